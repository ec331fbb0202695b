/*
 * Confirming this box sends the advance request for its stored card id.
 */
#include "UI/cards/CardAdvance.h"

#include "cards/CardSend.h"

void CCardAdvance::SendRequest()
{
    CCardSend::SendCardAdvance(m_nCardId);
}
