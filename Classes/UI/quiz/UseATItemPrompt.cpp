/*
 * Applies the answer tool the player confirmed and then books its rune price. The tool type held
 * by the answer screen selects both the effect and the price, and the effect's strength is read
 * from the talent table. Without an answer screen the confirmation does nothing.
 */
#include "UI/quiz/UseATItemPrompt.h"

#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerUI.h"
#include "game/Player.h"
#include "tables/AnswerTalent.h"
#include "tables/TableDataMgr.h"

namespace
{
// Gives 0 when the tables or the talent's row are missing, and the tool is still tried with that
// value.
int TalentEffect(int nTalentId)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CAnswerTalent* pTalent =
        pTables != nullptr ? pTables->GetData<CAnswerTalent>(TABLE_ANSWER_TALENT, nTalentId) : nullptr;
    return pTalent != nullptr ? pTalent->GetEffect() : 0;
}
} // namespace

void CUseATItemPrompt::OnClickConfirBtn()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    CAnswerUI* pAnswer = pUI != nullptr ? pUI->FindUI<CAnswerUI>(EUIType_AnswerUI) : nullptr;
    if (pAnswer == nullptr)
        return;
    pAnswer->GetAnswerTalentItemUI()->SetVisible(false);
    int nCost = 0;
    bool bApplied = false;
    switch (pAnswer->GetATItemType())
    {
        case EATConsItemType_ShowRight:
            bApplied = pAnswer->ShowRightResultEffect(TalentEffect(CAnswerUI::TALENT_SHOW_RIGHT));
            nCost = SHOW_RIGHT_COST;
            break;
        case EATConsItemType_RemoveTwoWrong:
            bApplied = pAnswer->RemoveTwoWrongResult(TalentEffect(CAnswerUI::TALENT_REMOVE_TWO_WRONG));
            nCost = REMOVE_TWO_WRONG_COST;
            break;
        default:
            break;
    }
    // Only a tool that worked is paid for.
    if (!bApplied || CPlayer::m_pInstance == nullptr)
        return;
    CDynamicData* pData = CPlayer::m_pInstance->GetDynamicData();
    // The price moves between two slots and their sum stays the same: showing the right answer
    // adds 10 to the tool slot and takes 10 from the rune slot.
    pData->AddSlot(CDynamicData::SLOT_TOOL_RUNE, nCost);
    pData->AddSlot(CDynamicData::SLOT_RUNE, -nCost);
}
