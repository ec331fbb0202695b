/*
 * Sends the star-raising request for the card the prompt holds.
 */
#include "UI/cards/CardStarAddConfirm.h"

#include "cards/CardSend.h"

void CCardStarAddConfirm::SendRequest()
{
    CCardSend::SendCardStarAdd(m_nCardId);
}
