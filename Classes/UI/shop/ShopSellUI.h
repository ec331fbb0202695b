#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "UI/framework/UIBase.h"

class CCardUI;

namespace engine
{
class Text;
}

// The sale of the bag's auto-sell items (screen type 160): four slots show the first items in
// id order, the sale covers every listed item.
class CShopSellUI : public CUIBase
{
public:
    static constexpr int SLOT_COUNT = 4;

    CShopSellUI() = default;
    ~CShopSellUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    // An id already listed is not listed twice (the shop offers the sale at every show).
    void AddSellItem(int nItemId)
    {
        if (std::find(m_vecItemId.begin(), m_vecItemId.end(), nItemId) == m_vecItemId.end())
            m_vecItemId.push_back(nItemId);
    }
    const std::vector<int>& GetSellItems() const { return m_vecItemId; }
    // The total price line.
    void SetTotal(uint64_t uTotal);
    // Sorts the list and fills the slots from it.
    void VectorSort();
    // The slots filled by the last VectorSort.
    int GetShownCount() const { return m_nShown; }

private:
    void OnSell(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);
    void ShowSlots(bool bShow);

    std::vector<int> m_vecItemId;
    engine::Widget* m_arrHolder[SLOT_COUNT] = {};
    CCardUI* m_arrIcon[SLOT_COUNT] = {};
    engine::Text* m_arrName[SLOT_COUNT] = {};
    engine::Text* m_pTotal = nullptr;
    engine::Widget* m_pSell = nullptr;
    engine::Widget* m_pClose = nullptr;
    int m_nShown = 0;
};
