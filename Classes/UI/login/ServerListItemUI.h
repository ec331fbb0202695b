#pragma once

#include "engine/Color3B.h"
#include "engine/Layout.h"

#include "UI/framework/UIBase.h"
#include "login/ServerInfo.h"

namespace engine
{
class Button;
} // namespace engine

// One row of the server list with two server buttons; not a managed screen. Every row is
// a clone of one template made from the layout of screen type 113 and kept for the run.
class CServerListItemUI : public CUIBase
{
public:
    CServerListItemUI() = default;
    ~CServerListItemUI() override;

    using CUIBase::InitUI;
    // Fills the row; either server may be null (its button stays hidden).
    void InitUI(SServerInfo* pLeft, SServerInfo* pRight);
    engine::Widget* GetRowWidget() const { return m_pRow; }

    void ButtonLeftClick(engine::Ref* pSender, engine::TouchEventType eType);
    void ButtonRightClick(engine::Ref* pSender, engine::TouchEventType eType);

    // Moves the picked server to the front of the recent servers and rewrites their keys;
    // the server already in front changes nothing.
    static void RefreshLatestServer(SServerInfo* pInfo);

    const SServerInfo& GetLeftServer() const { return m_left; }
    const SServerInfo& GetRightServer() const { return m_right; }
    engine::Button* GetLeftButton() const { return m_pLeftBtn; }
    engine::Button* GetRightButton() const { return m_pRightBtn; }

    static void ReleaseTemplate();

private:
    void FillSide(const SServerInfo* pInfo, SServerInfo& kept, engine::Button* pButton, engine::Widget* pNew,
                  engine::Widget* pStatus);
    void Pick(const SServerInfo& info);

    static engine::Layout* m_pPanelTemplate;

    engine::Layout* m_pRow = nullptr;
    SServerInfo m_left;
    SServerInfo m_right;
    SServerInfo m_chosen;
    engine::Color3B m_leftColor = engine::Color3B::WHITE;
    engine::Color3B m_rightColor = engine::Color3B::WHITE;
    engine::Button* m_pLeftBtn = nullptr;
    engine::Button* m_pRightBtn = nullptr;
    engine::Widget* m_pLeftNew = nullptr;
    engine::Widget* m_pLeftStatus = nullptr;
    engine::Widget* m_pRightNew = nullptr;
    engine::Widget* m_pRightStatus = nullptr;
};
