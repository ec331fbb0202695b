/*
 * Entering a state simply overwrites the stored one, with no check of the transition and no
 * notification to other code.
 */
#include "ClientStateMgr.h"

void CClientStateMgr::EnterState(EClientState eState)
{
    m_eCurState = eState;
}
