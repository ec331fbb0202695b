/*
 * Sends the star request for the card id held here.
 */
#include "CardStarAddConfirm.h"

#include "CardSend.h"

void CCardStarAddConfirm::SendRequest()
{
    CCardSend::SendCardStarAdd(m_nCardId);
}
