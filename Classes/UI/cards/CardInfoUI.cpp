#include "UI/cards/CardInfoUI.h"

#include <climits>

#include "UI/framework/UIManager.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "tables/AnswerTalent.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/SkillParam.h"

void CCardInfoUI::RefreshUIByItemID(int nCardId, int nTriggerMode)
{
    if (nTriggerMode == 0 || ThePlayer() == nullptr || FindRecord<CCardParam>(TABLE_CARD, nCardId) == nullptr)
        return;
    m_nItemId = nCardId;
    m_nMode = nTriggerMode;
}

void CCardInfoUI::PlayAdvanceEffect()
{
    // The staging ends in the star-raise result shown over this screen, filled by the keys
    // the reply posted.
    ShowPanelDirect(EUIType_StrengthSucUI);
}

int CCardInfoUI::GetNextUpgradeSkill(int nCardId, int nType)
{
    const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    if (pCard == nullptr || nType < skilltype_Active || nType > skilltype_Talent)
        return -1;
    // Ids are walked in 64 bits so that the last int id ends the walk instead of wrapping.
    for (long long nNext = static_cast<long long>(nCardId) + 1; nNext <= INT_MAX; ++nNext)
    {
        const CCardParam* pForm = FindRecord<CCardParam>(TABLE_CARD, static_cast<int>(nNext));
        if (pForm == nullptr || pForm->GetHeroType() != pCard->GetHeroType())
            return -1;
        int nFound = 0;
        bool bHas = false;
        switch (nType)
        {
            case skilltype_Active:
                nFound = pForm->GetSkill2();
                bHas = FindRecord<CSkillParam>(TABLE_SKILL, nFound) != nullptr;
                break;
            case skilltype_Perfect:
                nFound = pForm->GetPerfectAnswer();
                bHas = FindRecord<CSkillParam>(TABLE_SKILL, nFound) != nullptr;
                break;
            default:
                nFound = pForm->GetAnswerTalent();
                bHas = FindRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, nFound) != nullptr;
                break;
        }
        if (bHas)
            return nFound;
    }
    return -1;
}
