#pragma once

#include <cstdint>

#include "UI/framework/ListViewEx.h"
#include "UI/framework/UIBase.h"

class CFriendInfo;
class CFriendListItemUI;

namespace engine
{
class ListView;
class Slider;
class Text;
}

// The fight-helper list (screen type 38): one page of helper candidates, the fight without a
// helper, and at most one recommended friend and one recommended non-friend whose card
// counters the stage's first boss.
class CFriendHelpFightUI : public CUIBase
{
public:
    CFriendHelpFightUI() = default;
    ~CFriendHelpFightUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    void SetPage(int nPage, int nCount);
    int GetPage() const { return m_nPage; }
    int GetPageCount() const { return m_nPageCount; }
    engine::ListView* GetFriendList() const { return m_pList; }
    // Slot 0 the recommended friend, 1 the recommended non-friend; other slots are ignored.
    void SetRecommend(int nSlot, uint64_t uPlayerId);
    uint64_t GetRecommend(int nSlot) const;
    void ClearRecommend();
    // The element of the first boss of the stage being prepared; 0 without one.
    int GetBossProperty() const;

    // A drawn helper row is marked when its card counters the boss and its slot is free or
    // already holds it.
    void OfferRecommend(CFriendListItemUI& row, const CFriendInfo& info);
    // A helper row was touched: on to the confirmation of the stage's kind.
    void ChooseHelper(uint64_t uPlayerId);

private:
    void OnNoHelper(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTurnPage(enumTurnPage eTurn);
    // Screen 39 (or the arena confirmation for arena stages) with the helper or none.
    static void OpenConfirm(const CFriendInfo* pHelper);

    engine::Text* m_pPageText = nullptr;
    engine::ListView* m_pList = nullptr;
    engine::Slider* m_pSlider = nullptr;
    engine::Widget* m_pNoHelper = nullptr;
    CListViewEx* m_pListViewEx = nullptr;
    int m_nPage = 1;
    int m_nPageCount = 1;
    uint64_t m_uRecommend[2] = {};
};
