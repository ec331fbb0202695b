#pragma once

#include <array>

#include "UI/framework/ListViewEx.h"
#include "UI/framework/UIBase.h"
#include "social/TalkHelper.h"

namespace engine
{
class Layout;
class ListView;
class Slider;
}

class CTalkPlayerChatUI;

// The chat panel (screen type 145): the stored lines of the channel shown, the channel tabs,
// the channel switch and the paging of the list.
class CTalkUI : public CUIBase
{
public:
    static constexpr int ROWS = CTalkHelper::MAX_LINES;

    CTalkUI() = default;
    ~CTalkUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    // The stored lines from the oldest up to the first of another channel than the one shown.
    void RefreshArenaRoundRankList();
    void UpdateSwitch();
    void UpdateHighlight(int nType);
    void SetCurPage(int nType, int nPage);
    int GetCurPage(int nType) const;
    void ListViewExQustionCallBack(enumTurnPage eTurn);
    CTalkPlayerChatUI* GetRow(int i) const;
    engine::ListView* GetListView() const { return m_pList; }

private:
    void ButCallWorld(engine::Ref* pSender, engine::TouchEventType eType);
    void ButCallUnion(engine::Ref* pSender, engine::TouchEventType eType);
    void ButCallPrivate(engine::Ref* pSender, engine::TouchEventType eType);
    void ButCallOpenChannel(engine::Ref* pSender, engine::TouchEventType eType);
    void ButCallCloseChannel(engine::Ref* pSender, engine::TouchEventType eType);
    void ButCallSpeak(engine::Ref* pSender, engine::TouchEventType eType);
    void ButCallClose(engine::Ref* pSender, engine::TouchEventType eType);
    // A tab: highlighted, the close-channel button shown, the page of the type asked for.
    void SelectTab(int nType, bool bCanSpeak);

    engine::Widget* m_pContainer = nullptr;
    engine::ListView* m_pList = nullptr;
    engine::Slider* m_pSlider = nullptr;
    engine::Widget* m_pWorldTab = nullptr;
    engine::Widget* m_pUnionTab = nullptr;
    engine::Widget* m_pPrivateTab = nullptr;
    engine::Widget* m_pOpenChannel = nullptr;
    engine::Widget* m_pCloseChannel = nullptr;
    engine::Widget* m_pSpeak = nullptr;
    engine::Widget* m_pClose = nullptr;
    std::array<int, CTalkHelper::TALK_TYPES> m_CurPage = {};
    std::array<CTalkPlayerChatUI*, ROWS> m_Rows = {};
    engine::Layout* m_pRowTemplate = nullptr;
    CListViewEx* m_pListViewEx = nullptr;
};
