#pragma once

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "UI/framework/ListViewEx.h"
#include "UI/framework/UIBase.h"

class CCardUI;

namespace engine
{
class Layout;
class ListView;
}

// The result of taking every mail attachment (screen type 15), as icons five to a row. It
// only displays: the gains are applied by the take replies of the mails taken.
class CReceiveAllMailUI : public CUIBase
{
public:
    static constexpr int ICONS_PER_ROW = 5;
    // Totals of the attachment kinds 3 to 10, in that order.
    using Totals = std::array<int, 8>;
    using Entries = std::vector<std::pair<int, int>>; // id, count

    CReceiveAllMailUI() = default;
    ~CReceiveAllMailUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;

    // Cards (ascending id), items (ascending id), then the totals that are not 0, each in
    // the next slot.
    void AddAllMail(const Entries& vItems, const Entries& vCards, const Totals& totals);
    const Entries& GetItems() const { return m_vItems; }
    const Entries& GetCards() const { return m_vCards; }
    const Totals& GetTotals() const { return m_Totals; }
    // The last slot filled; -1 when empty.
    int GetSlotCount() const { return m_nSlot; }
    CCardUI* GetIcon(int nSlot) const;
    engine::Layout* GetRow(int nRow) const;
    void OnTurnPage(enumTurnPage) {}

private:
    void OnConfirm(engine::Ref* pSender, engine::TouchEventType eType);
    // The next slot's icon, placed in its row; null without the list or an icon.
    CCardUI* NextIcon();

    engine::ListView* m_pList = nullptr;
    engine::Widget* m_pConfirm = nullptr;
    CListViewEx* m_pListViewEx = nullptr;
    std::map<int, CCardUI*> m_mapIcons;
    std::map<int, engine::Layout*> m_mapRows;
    engine::Size m_iconSize;
    int m_nSlot = -1;
    Entries m_vItems;
    Entries m_vCards;
    Totals m_Totals = {};
};
