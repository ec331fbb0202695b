#pragma once

#include "UI/framework/ListViewEx.h"
#include "UI/framework/UIBase.h"

class CMsgParam;

namespace engine
{
class ListView;
class LoadingBar;
class RichText;
class Text;
}

// The VIP screen (screen type 70): the VIP progress and, one page per VIP level, the
// privileges of that level. Every show starts at the player's own level.
class CVipUI : public CUIBase
{
public:
    CVipUI() = default;
    ~CVipUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    void RefCurVip();
    // The page of VIP level v: title, neighbour marks and privilege lines.
    void RefVipPanel(int nVip);
    void OnTurnPage(enumTurnPage eTurn);

    engine::ListView* GetPrivilegeList() const { return m_pList; }
    engine::RichText* GetTitleText() const { return m_pTitleRich; }
    engine::RichText* GetLevelUpText() const { return m_pLevelUpRich; }

private:
    void OnBack(engine::Ref* pSender, engine::TouchEventType eType);
    void OnRecharge(engine::Ref* pSender, engine::TouchEventType eType);
    void OnRefVip(CMsgParam& param);

    engine::Widget* m_pBack = nullptr;
    engine::Widget* m_pRecharge = nullptr;
    engine::Text* m_pVipLevel = nullptr;
    engine::LoadingBar* m_pBar = nullptr;
    engine::Text* m_pExp = nullptr;
    engine::Text* m_pLevelUp = nullptr;
    engine::Text* m_pTitle = nullptr;
    engine::Widget* m_pLeftMark = nullptr;
    engine::Text* m_pLeftText = nullptr;
    engine::Widget* m_pRightMark = nullptr;
    engine::Text* m_pRightText = nullptr;
    engine::ListView* m_pList = nullptr;
    engine::RichText* m_pLevelUpRich = nullptr;
    engine::RichText* m_pTitleRich = nullptr;
    CListViewEx* m_pListViewEx = nullptr;
};
