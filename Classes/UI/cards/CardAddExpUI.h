#pragma once

#include <vector>

#include "UI/framework/UIBase.h"

class CCardListItemUI;
class CCardUI;
class CMsgParam;
class CTableBtn;

namespace engine
{
class Button;
class ImageView;
class Layout;
class ListView;
}

// The card feeding (screen type 94): up to four kinds of experience item from the bag, one of
// them chosen, over the owned cards in two-card rows filtered by four element tabs. A tap on a
// card feeds one item; a held press feeds one after the start delay and an interval, then one
// an interval after each reply, until the finger lifts, the card is full or the items run
// out. In fill mode each feed asks the server to fill the card.
class CCardAddExpUI : public CUIBase
{
public:
    static constexpr int ITEM_SLOTS = 4;
    static constexpr int TABS = 4;
    static constexpr int MAX_EXP_ITEM_ID = 999;
    static constexpr int ITEM_TYPE_EXP = 3;
    static const int TAG_TABS[TABS];
    static const int TAG_HOLDERS[ITEM_SLOTS];
    static const int TAG_BOXES[ITEM_SLOTS];
    static constexpr int TAG_LIST = 8;
    static constexpr int TAG_BACK = 12;
    static constexpr int TAG_ITEM_PANEL = 36;
    static constexpr int TAG_FILL = 52;
    static constexpr int TAG_FILL_MARK = 55;

    CCardAddExpUI();
    ~CCardAddExpUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool ReleaseUI() override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void FrameOnMove(float dt) override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    // The screen type its back button returns to (25 the item bag, 17 the card detail).
    void SetReturnUI(int nType) { m_nReturnUI = nType; }
    int GetReturnUI() const { return m_nReturnUI; }
    // The card the way back to the card detail shows.
    void SetReturnCard(int nCardId) { m_nReturnCard = nCardId; }
    int GetReturnCard() const { return m_nReturnCard; }

    // Tab index 0 all elements, 1 to 3 one element.
    void OnSelectBtn(unsigned nIndex);
    // The experience items of the bag again, the four smallest ids in the slots.
    void RefreshItems();
    // One feed of the chosen item to the pressed card.
    void AddExp();

    const std::vector<int>& GetExpItems() const { return m_vExpItems; }
    int GetChosenItem() const { return m_nChosenItem; }
    int GetPressedCard() const { return m_nPressedCard; }
    bool IsPressing() const { return m_bPressing; }
    bool IsReplyPending() const { return m_bReplyPending; }
    bool IsFillMode() const;
    CCardUI* GetItemWidget(int nSlot) const;
    engine::ImageView* GetSelectBox(int nSlot) const;

private:
    void OnClearItem(CMsgParam& param);
    void OnPushItem(CMsgParam& param);
    void OnStart(CMsgParam& param);
    void OnEnd(CMsgParam& param);
    void OnCancel(CMsgParam& param);
    void OnSetItem(CMsgParam& param);
    void OnAddExpReply(CMsgParam& param);

    void OnClickItem(int nItemId);
    void OnBack(engine::Ref* pSender, engine::TouchEventType eType);
    void OnFill(engine::Ref* pSender, engine::TouchEventType eType);

    void OnStartDelayEnd(int nId);
    void StartInterval();
    void OnIntervalEnd(int nId);
    // Stops the running wait without its callback.
    void StopWait();
    // The feed effect, bar, level and full mark of the pressed side after a reply.
    void UpdatePressedRow(bool bLevelUp);
    // The slot showing the item; -1 when none does.
    int SlotOf(int nItemId) const;

    CCardUI* m_pItems[ITEM_SLOTS] = {};
    std::vector<int> m_vExpItems;
    CTableBtn* m_pTabs = nullptr;
    int m_nChosenItem = 0;
    CCardUI* m_pPressedHead = nullptr;
    CCardListItemUI* m_pPressedRow = nullptr;
    int m_nPressedSide = 0;
    int m_nPressedCard = 0;
    bool m_bPressing = false;
    bool m_bReplyPending = false;
    bool m_bStartDelayRunning = false;
    bool m_bIntervalDone = false;
    int m_nCurWait = 0;
    float m_fStartDelay = 0.0f;
    float m_fInterval = 0.0f;
    int m_nReturnUI = 0;
    int m_nReturnCard = 0;

    engine::Button* m_pTabButtons[TABS] = {};
    engine::ListView* m_pList = nullptr;
    engine::Button* m_pBack = nullptr;
    engine::Layout* m_pItemPanel = nullptr;
    engine::ImageView* m_pHolders[ITEM_SLOTS] = {};
    engine::ImageView* m_pBoxes[ITEM_SLOTS] = {};
    engine::Button* m_pFill = nullptr;
    engine::Widget* m_pFillMark = nullptr;
    engine::Widget* m_pUnused[2] = {};
};
