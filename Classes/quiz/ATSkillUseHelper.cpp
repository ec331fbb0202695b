/*
 * Maps effect kinds to skill objects it owns and routes a spent talent to the matching one. The
 * constructor fills the map, UseSkill() reads the kind from the talent's record and passes the
 * talent id on, and the destructor deletes the skills.
 */
#include "quiz/ATSkillUseHelper.h"

#include <string>

#include "Support/Log.h"
#include "game/Roots.h"
#include "quiz/ATChangeBead.h"
#include "quiz/ATChangeOneEasyQues.h"
#include "quiz/ATChangeOneQuestion.h"
#include "quiz/ATChangeQuesType.h"
#include "quiz/ATRemoveTwoWrong.h"
#include "quiz/ATShowRight.h"
#include "tables/AnswerTalent.h"

CATSkillUseHelper::CATSkillUseHelper()
{
    RegisterSkillUser(EAnswerTalentEffect_ChangeQuesType, new CATChangeQuesType());
    RegisterSkillUser(EAnswerTalentEffect_ChangeBead, new CATChangeBead());
    RegisterSkillUser(EAnswerTalentEffect_ShowRight, new CATShowRight());
    RegisterSkillUser(EAnswerTalentEffect_RemoveTwoWrong, new CATRemoveTwoWrong());
    RegisterSkillUser(EAnswerTalentEffect_ChangeOneQuestion, new CATChangeOneQuestion());
    RegisterSkillUser(EAnswerTalentEffect_ChangeOneEasyQues, new CATChangeOneEasyQues());
}

CATSkillUseHelper::~CATSkillUseHelper()
{
    for (auto& entry : m_mapSkills)
        delete entry.second;
}

bool CATSkillUseHelper::RegisterSkillUser(EAnswerTalentEffect eKind, CATSkillBase* pSkill)
{
    if (pSkill == nullptr)
        return false;
    // The first skill registered for a kind stays. The refused one is deleted below, so the
    // caller's pointer must not be used after false.
    if (m_mapSkills.count(eKind) != 0)
    {
        if (Log* pLog = Log::Current())
            pLog->WriteDebugLog("RegisterSkillUser Check Repeat:" + std::to_string(static_cast<int>(eKind)));
        delete pSkill;
        return false;
    }
    m_mapSkills[eKind] = pSkill;
    return true;
}

CATSkillBase* CATSkillUseHelper::GetSkillUser(EAnswerTalentEffect eKind) const
{
    auto it = m_mapSkills.find(eKind);
    return it != m_mapSkills.end() ? it->second : nullptr;
}

int CATSkillUseHelper::UseSkill(int nTalentId)
{
    const CAnswerTalent* pTalent = FindRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, nTalentId);
    if (pTalent == nullptr)
        return 0;
    // The table's number is cast unchecked; a kind with no entry in the map, such as 4, finds null
    // here and ends as 0.
    CATSkillBase* pSkill = GetSkillUser(static_cast<EAnswerTalentEffect>(pTalent->GetEffect1()));
    return pSkill != nullptr ? pSkill->UseSkill(nTalentId) : 0;
}
