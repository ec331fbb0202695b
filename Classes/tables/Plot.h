#pragma once

#include <string>
#include <string_view>

#include "engine/Vec2.h"
#include "tables/TableBaseInfo.h"

// One story line of the story panel (Plot.tab).
class CPlot : public CTableBaseInfo
{
public:
    void SetInfo(std::string_view str) { m_strInfo.assign(str.data(), str.size()); }
    const std::string& GetInfo() const { return m_strInfo; }
    // Which sub-panel of the story panel shows the line (1 to 4).
    void SetPanelType(int n) { m_nPanelType = n; }
    int GetPanelType() const { return m_nPanelType; }
    void SetPos(const engine::Vec2& pt) { m_ptPos = pt; }
    const engine::Vec2& GetPos() const { return m_ptPos; }
    void SetContent(std::string_view str) { m_strContent.assign(str.data(), str.size()); }
    const std::string& GetContent() const { return m_strContent; }
    void SetHead(std::string_view str) { m_strHead.assign(str.data(), str.size()); }
    const std::string& GetHead() const { return m_strHead; }
    void SetTime(float f) { m_fTime = f; }
    float GetTime() const { return m_fTime; }
    void SetSoundId(int n) { m_nSoundId = n; }
    int GetSoundId() const { return m_nSoundId; }
    // The negation of the file's "Visible" cell, as the story panel passes it on.
    void SetVisible(bool b) { m_bVisible = b; }
    bool IsVisible() const { return m_bVisible; }

private:
    std::string m_strInfo;
    int m_nPanelType = 0;
    engine::Vec2 m_ptPos;
    std::string m_strContent;
    std::string m_strHead;
    float m_fTime = 0.0f;
    int m_nSoundId = 0;
    bool m_bVisible = false;
};
