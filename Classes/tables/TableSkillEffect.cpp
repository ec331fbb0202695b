#include "tables/TableSkillEffect.h"

#include <string>
#include <vector>

#include "Support/Log.h"
#include "Support/Utility.h"
#include "tables/SkillEffect.h"

CTableBaseInfo* CTableSkillEffect::ReadRow()
{
    int nId = GetInt("Id");
    if (nId < 1)
        return nullptr;
    CSkillEffect* pInfo = new CSkillEffect();
    pInfo->SetId(nId);
    pInfo->SetName(GetString("Name"));
    pInfo->SetInfo(GetString("Info"));
    pInfo->SetPrepareAction(GetInt("PrepareAction"));
    pInfo->SetPrepareActionTrigger(GetFloat("PrepareActionTrigger"));
    pInfo->SetPrepareEffect(GetInt("PrepareEffect"));
    pInfo->SetPrepareEffect2(GetInt("PrepareEffect2"));
    pInfo->SetPrepareEffectTrigger(GetFloat("PrepareEffectTrigger"));
    pInfo->SetPrepareEffectTrigger2(GetFloat("PrepareEffectTrigger2"));
    pInfo->SetPrepareHitPos(GetInt("PrepareHitPos"));
    pInfo->SetPrepareHitPos2(GetInt("PrepareHitPos2"));
    pInfo->SetPrepareSound(GetInt("PrepareSound"));
    pInfo->SetPrepareSoundTrigger(GetFloat("PrepareSoundTrigger"));
    pInfo->SetCastAction(GetInt("CastAction"));
    pInfo->SetCastActionTrigger(GetFloat("CastActionTrigger"));
    pInfo->SetCastEffect(GetInt("CastEffect"));
    pInfo->SetCastEffectTrigger(GetFloat("CastEffectTrigger"));
    pInfo->SetCastEffectStart(GetInt("CastEffectStart"));
    pInfo->SetCastEffectEnd(GetInt("CastEffectEnd"));
    pInfo->SetCastEffectMoveDuration(GetFloat("CastEffectMoveDuration"));
    pInfo->SetCastSound(GetInt("CastSound"));
    pInfo->SetCastSoundTrigger(GetFloat("CastSoundTrigger"));
    pInfo->SetPrepareActionEffect(GetInt("PrepareActionEffect"));
    pInfo->SetPrepareActionEffectAction(GetFloat("PrepareActionEffectAction"));
    pInfo->SetPrepareActionHitPos(GetInt("PrepareActionHitPos"));
    pInfo->SetCastEffectMoveBezier(GetInt("CastEffectMoveBezier"));
    for (int nElement = 0; nElement < CSkillEffect::ELEMENT_COUNT; ++nElement)
    {
        std::string strN = std::to_string(nElement + 1);
        int nType = GetInt("EffectType" + strN);
        if (nType == 0)
            continue;
        pInfo->SetFuncType(nElement, nType);
        pInfo->SetFuncActionID(nElement, GetInt("EffectAction" + strN));
        pInfo->SetFuncActionTriggerTime(nElement, GetFloat("EffectActionTrigger" + strN));
        pInfo->SetFuncEffectID(nElement, GetInt("EffectHit" + strN));
        pInfo->SetFuncEffectTriggerTime(nElement, GetFloat("EffectHitTrigger" + strN));
        pInfo->SetFuncEffectPos(nElement, GetInt("EffectHitPos" + strN));
        pInfo->SetFuncSound(nElement, GetInt("EffectHitSound" + strN));
        pInfo->SetFuncSoundTriggerTime(nElement, GetFloat("EffectHitSoundTrigger" + strN));
        pInfo->SetHideAttackEffect(nElement, GetInt("ConcealCastEffect" + strN) == 1);
        int nSections = GetInt("EffectSpaceNum" + strN);
        if (nSections < 1)
            nSections = 1;
        pInfo->SetHitSecNums(nElement, nSections);
        std::vector<std::string> vTimes;
        SplitString(GetString("EffectSpaceTime" + strN), vTimes, '|');
        for (const std::string& strTime : vTimes)
            pInfo->PushHitSecTime(nElement, StringToFloat(strTime));
        if (static_cast<int>(vTimes.size()) != nSections - 1)
        {
            if (Log* pLog = Log::Current())
                pLog->WriteDebugLog("SkillEffect.tab id %d element %d: %d hit sections but %d section times",
                                    nId, nElement + 1, nSections, static_cast<int>(vTimes.size()));
        }
        pInfo->SetShakeID(nElement, GetInt("Shake" + strN));
    }
    pInfo->SetBackAction(GetInt("BackAction"));
    pInfo->SetBackActionHitTrigger1(GetFloat("BackActionHitTrigger1"));
    pInfo->SetBackActionHitTrigger2(GetFloat("BackActionHitTrigger2"));
    pInfo->SetDeathAction(GetInt("DeathAction"));
    pInfo->SetDeathEffect(GetInt("DeathEffect"));
    pInfo->SetDeathSound(GetInt("DeathSound"));
    pInfo->SetDeathActionHitTrigger(GetFloat("DeathActionHitTrigger"));
    pInfo->SetNextHitTrigger(GetFloat("NextHitTrigger"));
    pInfo->SetSkillName(GetString("SkillName"));
    pInfo->SetSkillNameTrigger(GetFloat("SkillNameTrigger"));
    pInfo->SetSkillNameHitPos(GetInt("SkillNameHitPos"));
    pInfo->SetSkillNameAction(GetInt("SkillNameAction"));
    pInfo->SetSkillNameActionTrigger(GetFloat("SkillNameActionTrigger"));
    pInfo->SetCardMoveYHitPos(GetInt("CardMoveYHitPos"));
    pInfo->SetCardMoveTime(GetFloat("CardMoveTime"));
    pInfo->SetCardBackTime(GetFloat("CardBackTime"));
    return pInfo;
}
