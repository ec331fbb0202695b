#include "UI/social/ReceiveAllMailUI.h"

void CReceiveAllMailUI::AddAllMail(const Entries& vItems, const Entries& vCards, const Totals& totals)
{
    m_vItems = vItems;
    m_vCards = vCards;
    m_Totals = totals;
}
