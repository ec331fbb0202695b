/*
 * Sends the advance request for the card id held here.
 */
#include "CardAdvance.h"

#include "CardSend.h"

void CCardAdvance::SendRequest()
{
    CCardSend::SendCardAdvance(m_nCardId);
}
