#pragma once

#include <array>
#include <utility>
#include <vector>

#include "UI/framework/UIBase.h"

// The result of taking every mail attachment (screen type 15). It only displays: the gains
// are applied by the take replies of the mails taken.
class CReceiveAllMailUI : public CUIBase
{
public:
    // Totals of the attachment kinds 3 to 10, in that order.
    using Totals = std::array<int, 8>;
    using Entries = std::vector<std::pair<int, int>>; // id, count

    CReceiveAllMailUI() = default;

    void AddAllMail(const Entries& vItems, const Entries& vCards, const Totals& totals);
    const Entries& GetItems() const { return m_vItems; }
    const Entries& GetCards() const { return m_vCards; }
    const Totals& GetTotals() const { return m_Totals; }

private:
    Entries m_vItems;
    Entries m_vCards;
    Totals m_Totals = {};
};
