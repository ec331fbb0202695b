/*
 * On confirmation, looks the stored question id up in the player's own pool and hands the record
 * it finds to the question sender.
 */
#include "UI/quiz/Question_DeleteQuestionPrompt.h"

#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "quiz/QuestionData.h"
#include "quiz/QuestionSend.h"

void CQuestion_DeleteQuestionPrompt::OnClickConfirBtn()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pPlayer == nullptr || pNet == nullptr || pNet->GetQuestionSend() == nullptr)
        return;
    CQuestionDataMgr* pMine = pPlayer->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(EQuestionplazaUI_Me);
    // Looking up by id at this moment allows for a list that changed while the prompt was open.
    CQuestionData* pData = pMine != nullptr ? pMine->GetQuestionDataFromQuestionID(m_nQuestionId) : nullptr;
    if (pData != nullptr)
        pNet->GetQuestionSend()->SendDeleteQuestion(pData);
}
