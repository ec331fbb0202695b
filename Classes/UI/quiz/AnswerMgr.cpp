/*
 * Turns answers in the quiz into skill use in the fight, and looks up the pictures and texts that
 * the quiz shows. The skill methods read the answer state and the combo from the answer screen,
 * choose the cards whose property fits the bead, and pass slot, skill and hit count to the battle
 * helper. The enemy methods mostly share CollectMobs, which gives the living enemies in acting
 * order and ends the fight when no hero is left. UseActiveSkill either changes beads, joins a
 * running attack sequence or starts the panel movement for a skill. The remaining getters are
 * table lookups that give an empty string or 0 for a missing row.
 */
#include "UI/quiz/AnswerMgr.h"

#include <algorithm>

#include "Support/Log.h"
#include "Support/Utility.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "battle/CardAngerEffMgr.h"
#include "battle/ClientBattleCache.h"
#include "battle/ConAnswerBuffMgr.h"
#include "battle/SceneMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "tables/AnswerTextData.h"
#include "tables/AnswerType.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/PropertyPicture.h"
#include "tables/SkillParam.h"

namespace
{
CAnswerUI* FindAnswer()
{
    return CUIManager::FindScreen<CAnswerUI>(EUIType_AnswerUI);
}

CStandUI* FindStand()
{
    return CUIManager::FindScreen<CStandUI>(EUIType_StandUI);
}

CBattleHelper* Fight()
{
    return ThePlayer() != nullptr ? ThePlayer()->GetBattleHelper() : nullptr;
}

// A slot can hold card data without a card in it, so a positive item id is required as well as not
// being dead.
bool IsLiveCard(const CCardData* pCard)
{
    return pCard != nullptr && pCard->GetCardItemID() > 0 && !pCard->IsDead();
}

const CCardParam* CardRecord(const CCardData* pCard)
{
    return pCard != nullptr ? FindRecord<CCardParam>(TABLE_CARD, pCard->GetCardItemID()) : nullptr;
}

// The number of consecutive answers sets the hit count; without the buff manager a skill hits
// once.
int HitNums(const CAnswerUI& answer)
{
    CConAnswerBuffMgr* pBuff = Logic() != nullptr ? Logic()->GetConAnswerBuffMgr() : nullptr;
    return pBuff != nullptr ? pBuff->GetDoubleHitNums(answer.GetConAnswerNum()) : 1;
}

bool BothSidesLive(const CBattleHelper& fight)
{
    return fight.GetHeroLiveNum() > 0 && fight.GetAILiveNum() > 0;
}

// The first non-empty bead-change list of the skill's two elements.
const std::vector<SChangePropData>* ChangeList(int nSkill)
{
    const CSkillParam* pSkill = FindRecord<CSkillParam>(TABLE_SKILL, nSkill);
    if (pSkill == nullptr)
        return nullptr;
    for (int nElement = 0; nElement < CSkillParam::ELEMENT_COUNT; ++nElement)
    {
        const std::vector<SChangePropData>* pList = pSkill->GetChangePropDataList(nElement);
        if (pList != nullptr && !pList->empty())
            return pList;
    }
    return nullptr;
}

void WriteLog(const std::string& strLine)
{
    if (Log* pLog = Logic() != nullptr ? Logic()->GetLog() : nullptr)
        pLog->WriteDebugLog(strLine);
}
} // namespace

// Lets every living hero card that fits the bead act, in slot order, then settles the round if no
// enemy is left.
void CAnswerMgr::PlayerUseSkill(int nProp)
{
    CAnswerUI* pAnswer = FindAnswer();
    CBattleHelper* pFight = Fight();
    if (pAnswer == nullptr || pFight == nullptr)
        return;
    const bool bPerfect = pAnswer->GetAnswerState() == CAnswerUI::ANSWER_PERFECT;
    const int nHits = HitNums(*pAnswer);
    for (int nSlot = CBattleHelper::MIN_SLOT; nSlot <= CBattleHelper::MAX_HERO_SLOT; ++nSlot)
    {
        const CCardData* pCard = pFight->GetCardData(nSlot);
        const CCardParam* pRecord = CardRecord(pCard);
        if (!IsLiveCard(pCard) || pRecord == nullptr ||
            !CBattleMgr::PropContain(nProp, pCard->GetCardMainProperty()))
            continue;
        // A perfect answer replaces the normal skill here; the additional skill for it comes from
        // PlayerUsePrefectSkill.
        const int nSkill = bPerfect ? pRecord->GetPerfectAnswer() : pRecord->GetSkill1();
        // Counted again for each card, since an earlier card in this loop may have brought down
        // the last enemy. The cards after it then go through UseLastSkill instead of UseSkill.
        if (pFight->GetAILiveNum() > 0)
            pFight->UseSkill(nSlot, nSkill, nHits);
        else
            pFight->UseLastSkill(nSlot, nSkill, nHits);
    }
    if (pFight->GetAILiveNum() > 0)
        return;
    // Enemy places count from 1 and are shifted by the offset to reach their card slots. The
    // chosen-target marks are cleared because the enemies they pointed at are all dead.
    for (int nPlace = 1; nPlace <= CBattleHelper::MAX_ENEMY_PLACE; ++nPlace)
    {
        if (CCardData* pMob = pFight->GetCardData(nPlace + CBattleHelper::ENEMY_SLOT_OFFSET))
            pMob->GetBattleParam().m_bChosenTarget = false;
    }
    // Only the last round ends the fight here; after an earlier one the method just returns.
    if (pFight->IsLastRound())
        pFight->DoBattleFinish();
}

// Adds a further skill after a perfect answer, for cards whose record names one with an id above
// 0. Nothing happens unless both sides still have living cards.
void CAnswerMgr::PlayerUsePrefectSkill(int nProp)
{
    CAnswerUI* pAnswer = FindAnswer();
    CBattleHelper* pFight = Fight();
    if (pAnswer == nullptr || pFight == nullptr || pAnswer->GetAnswerState() != CAnswerUI::ANSWER_PERFECT ||
        !BothSidesLive(*pFight))
        return;
    const int nHits = HitNums(*pAnswer);
    for (int nSlot = CBattleHelper::MIN_SLOT; nSlot <= CBattleHelper::MAX_HERO_SLOT; ++nSlot)
    {
        const CCardData* pCard = pFight->GetCardData(nSlot);
        const CCardParam* pRecord = CardRecord(pCard);
        if (IsLiveCard(pCard) && pRecord != nullptr && pRecord->GetPerfectAnswer1() > 0 &&
            CBattleMgr::PropContain(nProp, pCard->GetCardMainProperty()))
            pFight->UseSkill(nSlot, pRecord->GetPerfectAnswer1(), nHits);
    }
}

// Enemies that can use their active skill come first, and equal ones go by place. If only place 3
// of 1, 2 and 3 is ready, the order is 3, 1, 2. The comparison must stay a strict order, as the
// sort relies on it.
bool CAnswerMgr::SortMob(int nPlaceA, int nPlaceB)
{
    CBattleHelper* pFight = Fight();
    const bool bA = pFight != nullptr && pFight->MobCansUseActiveSkill(nPlaceA);
    const bool bB = pFight != nullptr && pFight->MobCansUseActiveSkill(nPlaceB);
    if (bA != bB)
        return bA;
    return nPlaceA < nPlaceB;
}

// Fills the list with the places of the round's living enemies. False means that the caller must
// not act: there is no fight, or no hero lives and the fight has been finished here. True with an
// empty list is possible and simply leaves the callers' loops with nothing to do.
bool CAnswerMgr::CollectMobs(std::vector<int>& vPlaces)
{
    CBattleHelper* pFight = Fight();
    if (pFight == nullptr)
        return false;
    std::vector<MobParam> vMobs;
    ThePlayer()->GetClientBattleCache()->GetIndexParam(pFight->GetRoundIndex(), vMobs);
    for (const MobParam& mob : vMobs)
    {
        // The place is checked before it is turned into a slot, so entries without a card or
        // outside the enemy places never reach the card lookup.
        if (mob.m_nCardId <= 0 || mob.m_nPos < 1 || mob.m_nPos > CBattleHelper::MAX_ENEMY_PLACE)
            continue;
        // A place is taken once even if the line-up names it twice, otherwise its enemy would act
        // twice in the turn.
        if (IsLiveCard(pFight->GetCardData(mob.m_nPos + CBattleHelper::ENEMY_SLOT_OFFSET)) &&
            std::find(vPlaces.begin(), vPlaces.end(), mob.m_nPos) == vPlaces.end())
            vPlaces.push_back(mob.m_nPos);
    }
    if (pFight->GetHeroLiveNum() <= 0)
    {
        pFight->DoBattleFinish();
        return false;
    }
    std::stable_sort(vPlaces.begin(), vPlaces.end(), &CAnswerMgr::SortMob);
    return true;
}

void CAnswerMgr::MobUseSkill()
{
    std::vector<int> vPlaces;
    if (!CollectMobs(vPlaces))
        return;
    // The helper can be used without a test, because CollectMobs returns true only when there is a
    // fight.
    for (int nPlace : vPlaces)
        Fight()->UseAISkill(nPlace);
}

// Each living enemy uses the PVP skill of its card record with a single hit; the bead property
// plays no part.
void CAnswerMgr::OtherPlayerUseSkill(int /*nProp*/)
{
    std::vector<int> vPlaces;
    if (!CollectMobs(vPlaces))
        return;
    for (int nPlace : vPlaces)
    {
        if (const CCardParam* pRecord =
                CardRecord(Fight()->GetCardData(nPlace + CBattleHelper::ENEMY_SLOT_OFFSET)))
            Fight()->OtherUseSkill(nPlace, pRecord->GetPvpSkill1(), 1);
    }
}

void CAnswerMgr::MobUseSkillPVP()
{
    std::vector<int> vPlaces;
    if (!CollectMobs(vPlaces))
        return;
    for (int nPlace : vPlaces)
    {
        // The record is only tested for existence; no skill id is passed, so the choice of skill
        // is left to the battle helper.
        if (CardRecord(Fight()->GetCardData(nPlace + CBattleHelper::ENEMY_SLOT_OFFSET)) != nullptr)
            Fight()->OtherUsePvpActiveSkill(nPlace);
    }
}

// Walks the round's line-up directly instead of through CollectMobs, so the enemies act in line-up
// order and a side without living cards just ends the call without finishing the fight.
void CAnswerMgr::UsePVPPerfectSkillOtherPlayer()
{
    CBattleHelper* pFight = Fight();
    if (pFight == nullptr || !BothSidesLive(*pFight) || FindStand() == nullptr)
        return;
    std::vector<MobParam> vMobs;
    ThePlayer()->GetClientBattleCache()->GetIndexParam(pFight->GetRoundIndex(), vMobs);
    for (const MobParam& mob : vMobs)
    {
        if (mob.m_nPos < 1 || mob.m_nPos > CBattleHelper::MAX_ENEMY_PLACE)
            continue;
        const CCardData* pCard = pFight->GetCardData(mob.m_nPos + CBattleHelper::ENEMY_SLOT_OFFSET);
        const CCardParam* pRecord = CardRecord(pCard);
        if (IsLiveCard(pCard) && pRecord != nullptr)
            pFight->OtherUseSkill(mob.m_nPos, pRecord->GetPvpPerfectAnswer1(), 1);
    }
}

// Adds up the hurt value of the common skill over the hero cards that fit the bead. No skill is
// used, so it serves as a figure only.
int CAnswerMgr::GetPlayerSkillHurt(int nProp) const
{
    CBattleHelper* pFight = Fight();
    if (pFight == nullptr)
        return 0;
    int nSum = 0;
    for (int nSlot = CBattleHelper::MIN_SLOT; nSlot <= CBattleHelper::MAX_HERO_SLOT; ++nSlot)
    {
        const CCardData* pCard = pFight->GetCardData(nSlot);
        if (pCard != nullptr && pCard->GetCardItemID() > 0 &&
            CBattleMgr::PropContain(nProp, pCard->GetCardMainProperty()))
            nSum += pFight->GetHeroSkillHurtValue(nSlot, pCard->GetCommonSkillID());
    }
    return nSum;
}

// True means that the skill was accepted and the card's anger spent; false means that nothing was
// changed. Enemy slots, empty slots and cards without an active skill are refused.
bool CAnswerMgr::UseActiveSkill(int nSlot)
{
    CBattleHelper* pFight = Fight();
    CCardData* pCard = pFight != nullptr ? pFight->GetCardData(nSlot) : nullptr;
    if (pCard == nullptr || nSlot > CBattleHelper::MAX_HERO_SLOT || pCard->GetActiveSkillID() <= 0)
        return false;
    const int nSkill = pCard->GetActiveSkillID();
    // Has to come before the anger is cleared, so that a skill without a record does not cost the
    // card its anger.
    if (FindRecord<CSkillParam>(TABLE_SKILL, nSkill) == nullptr)
        return false;
    pFight->ClearHeroCardAnger(nSlot);
    CStandUI* pStand = FindStand();
    if (pStand != nullptr)
        pStand->ShowAnger(0);
    if (Logic()->GetCardAngerEffMgr() != nullptr)
        Logic()->GetCardAngerEffMgr()->Delete(nSlot);
    CAnswerUI* pAnswer = FindAnswer();
    // A bead-changing skill acts on the question choice and not on the enemies, so it returns
    // before any of the attack handling below.
    if (IsChangeQuestionSkill(nSkill))
    {
        if (pAnswer != nullptr && pAnswer->IsBeadChoiceOpen())
        {
            // Talents and tools are locked before the change starts, so they cannot be touched
            // while the beads are being replaced.
            pAnswer->SetTalentAndToolsTouchEnable(false);
            pAnswer->ChangeBeadProp(GetChangePropList(nSkill), 4, CAnswerUI::ACTION_SKILL_BEAD_CHANGE);
        }
        return true;
    }
    CBattleMgr* pFlow = Logic()->GetBattleMgr();
    const int nDown =
        Logic()->GetConfigMgr() != nullptr ? Logic()->GetConfigMgr()->GetInt(EConfig_ActiveSkillMoveDown) : 0;
    // Attack events are already waiting, so the skill joins them: its use is recorded, the skill
    // is carried out with one hit, and its event is appended to the sequence. The panels are not
    // moved in this case.
    if (pFlow != nullptr && !pFlow->GetAttackEvents().empty())
    {
        pFlow->PushActiveSkillUse(nSlot, nSkill);
        pFight->UseSkill(nSlot, nSkill, 1);
        pFlow->AppendActiveEvent(nSlot);
        return true;
    }
    // With no attack waiting, the skill is not used here. The panels move down first, and slot and
    // skill travel with the main panel's movement.
    if (pAnswer != nullptr)
        pAnswer->ChoseHeroPicMoveOut();
    if (pStand != nullptr)
        pStand->MoveDownHeroCardEnterFight(nDown, 0);
    if (pAnswer != nullptr)
    {
        pAnswer->MoveDownMainPanelForActiveSkill(nDown, nSlot, nSkill);
        pAnswer->MoveDownOtherAnswerPanel();
    }
    if (CSceneMgr::m_pInstance != nullptr)
        CSceneMgr::m_pInstance->SetBackGroundState(4, true);
    if (pStand != nullptr)
        pStand->SetMobStandInfo(4);
    return true;
}

bool CAnswerMgr::IsChangeQuestionSkill(int nSkill)
{
    return ChangeList(nSkill) != nullptr;
}

std::vector<int> CAnswerMgr::GetChangePropList(int nSkill)
{
    std::vector<int> vSets;
    const std::vector<SChangePropData>* pList = ChangeList(nSkill);
    if (pList == nullptr)
        return vSets;
    // Finds the set whose span holds the roll, adding the weights up as it goes. With weights 30
    // and 70, roll 29 falls in the first span (0 up to but not including 30) and roll 30 in the
    // second. A roll beyond the total gives -1.
    auto pick = [pList](int nRoll)
    {
        float fSum = 0.0f;
        for (const SChangePropData& pair : *pList)
        {
            if (fSum <= static_cast<float>(nRoll) && static_cast<float>(nRoll) < fSum + pair.fOdds)
                return pair.nPropId;
            fSum += pair.fOdds;
        }
        return -1;
    };
    // Weights that cover no roll at all would be drawn again for ever.
    bool bCovers = false;
    // Tries the whole rolls 1 to 99 and stops at the first that hits a set, which is enough to
    // know that the drawing below can end.
    for (int nRoll = 1; nRoll <= 99 && !bCovers; ++nRoll)
        bCovers = pick(nRoll) >= 0;
    if (!bCovers)
    {
        WriteLog("CAnswerMgr::GetChangePropList: the bead-change weights of skill " + std::to_string(nSkill) +
                 " cover no roll; the first set is taken");
        // The list has a first entry, because ChangeList returns only lists that are not empty.
        return std::vector<int>(4, pList->front().nPropId);
    }
    // Draws until four sets are found. Each draw is independent, so a set may repeat, and a roll
    // that hits no set is drawn again. Weights 20 and 30 leave rolls from 50 up without a set, so
    // about half the draws are repeated.
    while (vSets.size() < 4)
    {
        const int nSet = pick(static_cast<int>(Random(1.0f, 100.0f)));
        if (nSet >= 0)
            vSets.push_back(nSet);
    }
    return vSets;
}

// Takes the first value of the first element that has any, cut to a whole number; 0 stands for a
// missing skill or one without values.
int CAnswerMgr::GetChangeQuestionProp(int nSkill)
{
    const CSkillParam* pSkill = FindRecord<CSkillParam>(TABLE_SKILL, nSkill);
    for (int nElement = 0; pSkill != nullptr && nElement < CSkillParam::ELEMENT_COUNT; ++nElement)
    {
        const SSkillFuncData* pFunc = pSkill->GetFuncProp(nElement);
        if (pFunc != nullptr && !pFunc->vValues.empty())
            return static_cast<int>(pFunc->vValues.front());
    }
    return 0;
}

// --- pictures

const CPropertyPicture* CAnswerMgr::FindRow(int nRow)
{
    return FindRecord<CPropertyPicture>(TABLE_PROPERTY, nRow);
}

namespace
{
// Takes the getter as a member pointer so that the test for a missing row is written once for all
// the picture methods. The result is a copy and stays valid apart from the table.
std::string PictureOf(const CPropertyPicture* pRow, const std::string& (CPropertyPicture::*pGet)() const)
{
    return pRow != nullptr ? (pRow->*pGet)() : std::string();
}
} // namespace

std::string CAnswerMgr::GetPlayerHeadBeadPic(int nElement) const
{
    return PictureOf(FindRow(nElement), &CPropertyPicture::GetPropertyBead);
}

std::string CAnswerMgr::GetPlayerHeadPicBg(int nRow) const
{
    return PictureOf(FindRow(nRow), &CPropertyPicture::GetPropertyHeadPic);
}

std::string CAnswerMgr::GetCardFramePic(int nRow) const
{
    return PictureOf(FindRow(nRow), &CPropertyPicture::GetCardFrame);
}

std::string CAnswerMgr::GetPropertyImage(int nProp) const
{
    return PictureOf(FindRow(nProp), &CPropertyPicture::GetAnswerBead);
}

std::string CAnswerMgr::GetBeadSideImage(int nProp) const
{
    return PictureOf(FindRow(nProp), &CPropertyPicture::GetSide);
}

std::string CAnswerMgr::GetPlayerBloodBgPic(int nElement) const
{
    return PictureOf(FindRow(nElement), &CPropertyPicture::GetPlayerProBloodBg);
}

std::string CAnswerMgr::GetMobBloodPic(int nElement) const
{
    return PictureOf(FindRow(nElement), &CPropertyPicture::GetMobProBlood);
}

std::string CAnswerMgr::GetFightBg(int nElement) const
{
    return PictureOf(FindRow(nElement), &CPropertyPicture::GetFightBg);
}

std::string CAnswerMgr::GetMobRoungBg(int nElement) const
{
    return PictureOf(FindRow(nElement), &CPropertyPicture::GetRoundBg);
}

std::string CAnswerMgr::GetAnswerTypeImage(int nClass) const
{
    const CAnswerType* pRow = FindRecord<CAnswerType>(TABLE_ANSWER_TYPE, nClass);
    return pRow != nullptr ? pRow->GetAnswerImage() : std::string();
}

std::string CAnswerMgr::GetAnswerText(int nSet, int nIndex) const
{
    const CAnswerTextData* pSet = FindRecord<CAnswerTextData>(TABLE_ANSWER_TEXT, nSet);
    return pSet != nullptr ? pSet->GetAnswerTextData(nIndex) : std::string();
}

std::string CAnswerMgr::GetAnswerImagePath(int nSet, int nIndex) const
{
    // Image sets use the same record type as text sets but live in their own table, so the same
    // set number can name different content in each.
    const CAnswerTextData* pSet = FindRecord<CAnswerTextData>(TABLE_ANSWER_IMAGE, nSet);
    return pSet != nullptr ? pSet->GetAnswerTextData(nIndex) : std::string();
}

int CAnswerMgr::GetTextNums(int nSet) const
{
    const CAnswerTextData* pSet = FindRecord<CAnswerTextData>(TABLE_ANSWER_TEXT, nSet);
    // A missing set counts as 0 entries, so a loop over the count needs no separate test.
    return pSet != nullptr ? pSet->GetSize() : 0;
}

int CAnswerMgr::GetImageNums(int nSet) const
{
    const CAnswerTextData* pSet = FindRecord<CAnswerTextData>(TABLE_ANSWER_IMAGE, nSet);
    return pSet != nullptr ? pSet->GetSize() : 0;
}
