/*
 * Collects decoration entries in call order, next to two float values that apply to the whole
 * list.
 */
#pragma once

#include <string>
#include <vector>

#include "tables/TableBaseInfo.h"

// One moving decoration of a fight scene.
struct StructArticleInfo
{
    std::string strPicture;
    int nLayer = 0;
    float fCreateSize = 0.0f;
    float fDieSize = 0.0f;
    float fSpeed = 0.0f;
    float fAddSpeed = 0.0f;
    float fCreateTime = 0.0f;
    float fLoop = 0.0f;
    float fX = 0.0f;
    float fY = 0.0f;
};

// The moving decorations of a scene.
class CArticleData : public CTableBaseInfo
{
public:
    void SetFadeOut(float f) { m_fFadeOut = f; }
    float GetFadeOut() const { return m_fFadeOut; }
    void SetPrestrain(float f) { m_fPrestrain = f; }
    float GetPrestrain() const { return m_fPrestrain; }
    // Appends a copy instead of replacing: two calls with the same info leave two entries. A call
    // may also move the vector's storage, so don't keep references to its elements across it.
    void SetArticleInfo(const StructArticleInfo& info) { m_vArticle.push_back(info); }
    const std::vector<StructArticleInfo>& GetArticleInfo() const { return m_vArticle; }

private:
    float m_fFadeOut = 0.0f;
    float m_fPrestrain = 0.0f;
    std::vector<StructArticleInfo> m_vArticle;
};
