/*
 * Turns the confirmation into a delete request for the question whose id the prompt carries.
 */
#include "Question_DeleteQuestionPrompt.h"

#include "GameNetMgr.h"
#include "Player.h"
#include "QuestionData.h"
#include "QuestionSend.h"

void CQuestion_DeleteQuestionPrompt::OnClickConfirBtn()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pPlayer == nullptr || pNet == nullptr || pNet->GetQuestionSend() == nullptr)
        return;
    // The id is looked up among the player's own questions at the click; if it is no longer there,
    // nothing is sent.
    CQuestionDataMgr* pMine = pPlayer->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(EQuestionplazaUI_Me);
    CQuestionData* pData = pMine != nullptr ? pMine->GetQuestionDataFromQuestionID(m_nQuestionId) : nullptr;
    if (pData != nullptr)
        pNet->GetQuestionSend()->SendDeleteQuestion(pData);
}
