#pragma once

#include "UI/framework/ListViewEx.h"
#include "UI/framework/UIBase.h"
#include "UI/social/FriendListItemUI.h"

namespace engine
{
class ListView;
class Slider;
class Text;
class TextField;
}

class CInputStrategy;

// The friend screen (screen type 36): the friends and applications tabs, signature editing,
// player search and one page of rows from the friend store.
class CFriendListUI : public CUIBase
{
public:
    CFriendListUI() = default;
    ~CFriendListUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    // Above every widget of the screen, so that it sees touches first while a field is focused.
    static constexpr int INPUT_LAYER_Z = 1111111;

    // Friend mode (true) or application mode.
    void FriendListControl(bool bFriendMode);
    // The page shown and the page count, as "page/count".
    void SetPage(int nPage, int nCount);
    int GetPage() const { return m_nPage; }
    int GetPageCount() const { return m_nPageCount; }
    engine::ListView* GetFriendList() const { return m_pList; }
    void SetThisUIType(Friend_List_Type eType) { m_eType = eType; }
    Friend_List_Type GetThisUIType() const { return m_eType; }
    void RefreshApplyNum();
    // The friend count and maximum, as "count/maximum".
    void SetMaxFriendShow(int nCount, int nMax);
    void RefreshFriendNum(int nDeltaCount, int nDeltaMax);
    // Gifts given today and taken today, as "given/taken".
    void RefreshGiveGetPowerShow();
    // The outcome of a signature change: kept (true) or refused (the field stays editable).
    void SetPersonalSign(bool bAccepted);

private:
    void OnFriendTab(engine::Ref* pSender, engine::TouchEventType eType);
    void OnApplyTab(engine::Ref* pSender, engine::TouchEventType eType);
    void OnChangeSign(engine::Ref* pSender, engine::TouchEventType eType);
    void OnConfirmSign(engine::Ref* pSender, engine::TouchEventType eType);
    void OnCancelSign(engine::Ref* pSender, engine::TouchEventType eType);
    void OnSearch(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTurnPage(enumTurnPage eTurn);
    void ShowSignButtons(bool bEditing);
    void HighlightTab(bool bFriends);

    engine::Widget* m_pFriendTab = nullptr;
    engine::Widget* m_pApplyTab = nullptr;
    engine::TextField* m_pSignField = nullptr;
    engine::Widget* m_pChangeSign = nullptr;
    engine::Widget* m_pConfirmSign = nullptr;
    engine::Widget* m_pCancelSign = nullptr;
    engine::Widget* m_pAutoAccept = nullptr;
    engine::TextField* m_pSearchField = nullptr;
    engine::Widget* m_pSearch = nullptr;
    engine::ListView* m_pList = nullptr;
    engine::Slider* m_pSlider = nullptr;
    engine::Text* m_pPageText = nullptr;
    engine::Text* m_pFriendNumText = nullptr;
    engine::Text* m_pGiftText = nullptr;
    engine::Widget* m_pApplyDot = nullptr;
    engine::Widget* m_pFriendDecor = nullptr;
    engine::Widget* m_pApplyDecor[3] = {};
    engine::Widget* m_pSpare = nullptr;

    CListViewEx* m_pListViewEx = nullptr;
    // Keeps the focus among the signature and search fields.
    CInputStrategy* m_pInput = nullptr;
    int m_nPage = 1;
    int m_nPageCount = 1;
    Friend_List_Type m_eType = Friend_List_Type_Friend;
    int m_nFriendNum = 0;
    int m_nFriendMax = 0;
    // The auto-accept box's state; its control is kept hidden.
    bool m_bAutoAccept = false;
};
