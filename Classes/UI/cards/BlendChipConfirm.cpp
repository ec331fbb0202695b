/*
 * Confirming this box sends the call-card request for its stored card id.
 */
#include "UI/cards/BlendChipConfirm.h"

#include "cards/CardSend.h"

void CBlendChipConfirm::SendRequest()
{
    CCardSend::SendCallCard(m_nCardId);
}
