#pragma once

#include <string>
#include <vector>

#include "tables/TableBaseInfo.h"

// Scrolling speed, focus and shake of a fight background.
struct SSceneData
{
    float fSpeed = 1.0f;
    float fFocus = 0.0f;
    bool bQuake = false;
};

// One layer of the scrolling fight background, with its place in fight-background states 1 to 5.
struct StructRollSpriteInfo
{
    // Layer types.
    enum
    {
        TYPE_CEILING = 0,
        TYPE_FLOOR = 1,
        TYPE_WALL = 2,
        TYPE_FIRST_BACKGROUND = 4,
        TYPE_ARTICLE_TIER = 10,
        TYPE_OTHER = -1,
    };

    std::string strPicture;
    int nLayer = 0;
    float fX = 0.0f;
    float fY = 0.0f;
    float fAreaX = 0.0f;
    float fAreaY = 0.0f;
    int nType = TYPE_OTHER;
    std::string strPicture2;
    int nCount = 0;
    float fX2 = 0.0f;
    float fY2 = 0.0f;
    float fX3 = 0.0f;
    float fY3 = 0.0f;
    float fX4 = 0.0f;
    float fY4 = 0.0f;
    float fX5 = 0.0f;
    float fY5 = 0.0f;
    float fScale[5] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    bool bUpLayer = false;
};

// The scrolling background of a fight scene, layers in the order they were added.
class CSceneShow : public CTableBaseInfo
{
public:
    void SetSceneDataInfo(const SSceneData& data) { m_sceneData = data; }
    const SSceneData& GetSceneDataInfo() const { return m_sceneData; }
    void SetRollSpriteInfo(const StructRollSpriteInfo& info) { m_vRollSprite.push_back(info); }
    const std::vector<StructRollSpriteInfo>& GetRollSpriteInfo() const { return m_vRollSprite; }

private:
    SSceneData m_sceneData;
    std::vector<StructRollSpriteInfo> m_vRollSprite;
};
