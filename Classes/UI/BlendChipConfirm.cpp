/*
 * Sends the call request for the card id held here.
 */
#include "BlendChipConfirm.h"

#include "CardSend.h"

void CBlendChipConfirm::SendRequest()
{
    CCardSend::SendCallCard(m_nCardId);
}
