#include "UI/dungeon/SignInPatchConfirm.h"

#include "dungeon/SignInSend.h"
#include "game/Player.h"

void CSignInPatchConfirm::OnClickConfirBtn()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return;
    // A short rune puts up the recharge prompt in place of this one.
    if (pPlayer->GetSignInMgr()->Patch() == CSignInMgr::RESULT_OK)
        CSignInSend::Patch();
}
