/*
 * Fills one staging record for a skill from a table row. Columns that occur once are copied
 * straight into setters; the numbered columns are read in a loop over the effect elements, where
 * the element's type decides whether the rest of its columns are read at all. The back, death and
 * skill name columns of the whole row follow the loop. A mismatch between hit sections and section
 * times is logged, and the record is still returned.
 */
#include "tables/TableSkillEffect.h"

#include <array>
#include <string>
#include <vector>

#include "Support/Log.h"
#include "Support/Utility.h"
#include "tables/SkillEffect.h"

CTableBaseInfo* CTableSkillEffect::ReadRow()
{
    int nId = GetInt("Id");
    // Tested before the allocation, so a rejected row leaves nothing to free.
    if (nId < 1)
        return nullptr;
    CSkillEffect* pInfo = new CSkillEffect();
    pInfo->SetId(nId);
    pInfo->SetName(GetView("Name"));
    pInfo->SetInfo(GetView("Info"));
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
    const size_t N = CSkillEffect::ELEMENT_COUNT;
    // One line of names per kind of column, one name per element. The position in this list is the
    // number passed to name() below, so a new kind belongs at the end, or the calls must be
    // renumbered. Being static, the strings are built on the first accepted row only.
    static const std::array<std::array<std::string, N>, 12> s_aNames = {
        NumberedNames<N>("EffectType"),          NumberedNames<N>("EffectAction"),
        NumberedNames<N>("EffectActionTrigger"), NumberedNames<N>("EffectHit"),
        NumberedNames<N>("EffectHitTrigger"),    NumberedNames<N>("EffectHitPos"),
        NumberedNames<N>("EffectHitSound"),      NumberedNames<N>("EffectHitSoundTrigger"),
        NumberedNames<N>("ConcealCastEffect"),   NumberedNames<N>("EffectSpaceNum"),
        NumberedNames<N>("EffectSpaceTime"),     NumberedNames<N>("Shake"),
    };
    for (int nElement = 0; nElement < CSkillEffect::ELEMENT_COUNT; ++nElement)
    {
        // The returned pointer stays valid after the call because it points into the static table.
        // With nElement 0, name(3) is the first "EffectHit" column.
        auto name = [nElement](size_t nKind)
        { return s_aNames[nKind][static_cast<size_t>(nElement)].c_str(); };
        int nType = GetInt(name(0));
        // Type 0 marks an unused element, which keeps the record's defaults. The loop goes on
        // rather than stopping, since a later element may be in use.
        if (nType == 0)
            continue;
        pInfo->SetFuncType(nElement, nType);
        pInfo->SetFuncActionID(nElement, GetInt(name(1)));
        pInfo->SetFuncActionTriggerTime(nElement, GetFloat(name(2)));
        pInfo->SetFuncEffectID(nElement, GetInt(name(3)));
        pInfo->SetFuncEffectTriggerTime(nElement, GetFloat(name(4)));
        pInfo->SetFuncEffectPos(nElement, GetInt(name(5)));
        pInfo->SetFuncSound(nElement, GetInt(name(6)));
        pInfo->SetFuncSoundTriggerTime(nElement, GetFloat(name(7)));
        // Only the value 1 sets the flag; 0 and other numbers clear it.
        pInfo->SetHideAttackEffect(nElement, GetInt(name(8)) == 1);
        int nSections = GetInt(name(9));
        // An element has at least one section, so 0 or a negative number counts as 1.
        if (nSections < 1)
            nSections = 1;
        pInfo->SetHitSecNums(nElement, nSections);
        std::vector<std::string> vTimes;
        SplitString(GetString(name(10)), vTimes, '|');
        for (const std::string& strTime : vTimes)
            pInfo->PushHitSecTime(nElement, StringToFloat(strTime));
        // The times lie between sections, one fewer than the sections: 3 sections fit "0.2|0.3".
        // On a mismatch both stay in the record as read, so code that pairs them can't assume that
        // the sizes agree.
        if (static_cast<int>(vTimes.size()) != nSections - 1)
        {
            // Without a current log the mismatch passes silently. The message counts elements from
            // 1.
            if (Log* pLog = Log::Current())
                pLog->WriteDebugLog("SkillEffect.tab id %d element %d: %d hit sections but %d section times",
                                    nId, nElement + 1, nSections, static_cast<int>(vTimes.size()));
        }
        pInfo->SetShakeID(nElement, GetInt(name(11)));
    }
    pInfo->SetBackAction(GetInt("BackAction"));
    pInfo->SetBackActionHitTrigger1(GetFloat("BackActionHitTrigger1"));
    pInfo->SetBackActionHitTrigger2(GetFloat("BackActionHitTrigger2"));
    pInfo->SetDeathAction(GetInt("DeathAction"));
    pInfo->SetDeathEffect(GetInt("DeathEffect"));
    pInfo->SetDeathSound(GetInt("DeathSound"));
    pInfo->SetDeathActionHitTrigger(GetFloat("DeathActionHitTrigger"));
    pInfo->SetNextHitTrigger(GetFloat("NextHitTrigger"));
    pInfo->SetSkillName(GetView("SkillName"));
    pInfo->SetSkillNameTrigger(GetFloat("SkillNameTrigger"));
    pInfo->SetSkillNameHitPos(GetInt("SkillNameHitPos"));
    pInfo->SetSkillNameAction(GetInt("SkillNameAction"));
    pInfo->SetSkillNameActionTrigger(GetFloat("SkillNameActionTrigger"));
    pInfo->SetCardMoveYHitPos(GetInt("CardMoveYHitPos"));
    pInfo->SetCardMoveTime(GetFloat("CardMoveTime"));
    pInfo->SetCardBackTime(GetFloat("CardBackTime"));
    return pInfo;
}
