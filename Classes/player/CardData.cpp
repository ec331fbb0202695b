/*
 * Computes a card's eighteen properties from table records and keeps them in two arrays: a base
 * part, and a dynamic part shared by talents, equipment and buffs. RefreshProperty rebuilds both
 * in a fixed order, while buffs change the dynamic part in between and are undone entry by entry
 * when they end. Table lookups go by the stored card, equipment or buff id, and a failed lookup
 * gives a default or leaves the state as it was. Changing the card id, level, stars or equipment
 * doesn't touch the properties until RefreshProperty runs.
 */
#include "player/CardData.h"
#include "game/Roots.h"

#include "Support/Utility.h"
#include "cards/EquipData.h"
#include "tables/BufferParam.h"
#include "tables/CardLevelParam.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/EquipAdvance.h"
#include "tables/EquipParam.h"
#include "tables/InbornSkillParam.h"
#include "tables/SkillParam.h"
#include "tables/TableDataMgr.h"

namespace
{

const int BUFF_STATE_IMMUNE_CONTROL = 2;
const int PASSIVE_OPE_VALUE = 1; // the ratio is the value itself, else a share of the property

} // namespace

// The plain members have no initial values of their own, so this reset is what first gives them
// defined ones.
CCardData::CCardData()
{
    ResetCardData();
}

// Health and attack scale their base by a per-mille bonus, and the dynamic amount is added after
// scaling. With base health 1000, bonuses of 100 and 50 and dynamic health 200, the result is 1000
// * 1.15 + 200 = 1350. The other properties are plain sums of the two parts.
float CCardData::GetPropertyValue(int nIndex) const
{
    if (!IsProp(nIndex))
        return 0.0f;
    if (nIndex == PROP_HP)
        return m_fBaseProp[PROP_HP] *
                   (1.0f + (m_fBaseProp[PROP_HP_BONUS] + m_fDynamicProp[PROP_HP_BONUS]) / 1000.0f) +
               m_fDynamicProp[PROP_HP];
    if (nIndex == PROP_ATTACK)
        return m_fBaseProp[PROP_ATTACK] *
                   (1.0f + (m_fBaseProp[PROP_ATTACK_BONUS] + m_fDynamicProp[PROP_ATTACK_BONUS]) / 1000.0f) +
               m_fDynamicProp[PROP_ATTACK];
    return m_fBaseProp[nIndex] + m_fDynamicProp[nIndex];
}

float CCardData::GetEquipPropertyValue(int nIndex) const
{
    return IsProp(nIndex) ? m_fDynamicProp[nIndex] : 0.0f;
}

float CCardData::GetBaseProperty(int nIndex) const
{
    return IsProp(nIndex) ? m_fBaseProp[nIndex] : 0.0f;
}

// Health is weighted by 0.263 and the other properties count in full, so the loop starts at 1.
// Health 1010 and attack 200 with the rest at 0 give 265.63 + 200 = 465.63 before TruncToInt. The
// two bonus properties count twice: inside health or attack, and as summands of their own.
int CCardData::GetCardCombatValue() const
{
    float fSum = 0.263f * GetPropertyValue(PROP_HP);
    for (int i = 1; i < PROP_COUNT; ++i)
        fSum += GetPropertyValue(i);
    return TruncToInt(fSum);
}

// Same weights over the dynamic part alone, so talents and active buffs count here as well as
// equipment. The bonuses aren't multiplied into health or attack here.
int CCardData::GetCardEquipCombatValue() const
{
    float fSum = 0.263f * GetEquipPropertyValue(PROP_HP);
    for (int i = 1; i < PROP_COUNT; ++i)
        fSum += GetEquipPropertyValue(i);
    return TruncToInt(fSum);
}

void CCardData::AddDynamicProperty(int nIndex, float fValue)
{
    if (IsProp(nIndex))
        m_fDynamicProp[nIndex] += fValue;
}

void CCardData::ReduceDynamicProperty(int nIndex, float fValue)
{
    if (!IsProp(nIndex))
        return;
    m_fDynamicProp[nIndex] -= fValue;
    if (m_fDynamicProp[nIndex] < 0.0f)
        m_fDynamicProp[nIndex] = 0.0f;
}

void CCardData::AddAnswerNum()
{
    if (m_BattleParam.m_nActiveSkillRound > 0)
        --m_BattleParam.m_nActiveSkillRound;
}

// The record is looked up before anything is written, so on failure the old card id and hero type
// stay together as a matching pair.
bool CCardData::SetCardItemID(int nCardId)
{
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    if (pParam == nullptr)
        return false;
    m_nCardId = nCardId;
    m_nHeroType = pParam->GetHeroType();
    return true;
}

int CCardData::GetCardMaxLevel() const
{
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, m_nCardId);
    return pParam != nullptr ? pParam->GetMaxLevel() : 0;
}

int CCardData::GetCommonSkillID() const
{
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, m_nCardId);
    return pParam != nullptr ? pParam->GetSkill1() : 0;
}

int CCardData::GetInbornSkillID() const
{
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, m_nCardId);
    return pParam != nullptr ? pParam->GetTalentSkill() : 0;
}

int CCardData::GetActiveSkillID() const
{
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, m_nCardId);
    return pParam != nullptr ? pParam->GetSkill2() : 0;
}

int CCardData::GetCardEnhancedLevel() const
{
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, m_nCardId);
    return pParam != nullptr ? pParam->GetSource() : 0;
}

int CCardData::GetCardMainProperty() const
{
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, m_nCardId);
    return pParam != nullptr ? pParam->GetAttr() : -1;
}

int CCardData::GetCardLeaderShip() const
{
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, m_nCardId);
    return pParam != nullptr ? pParam->GetCost() : 0;
}

int CCardData::GetCardCurLevelMaxExp(int nLevel) const
{
    const CardLevelParam* pParam = FindRecord<CardLevelParam>(TABLE_CARD_EXP, nLevel);
    return pParam != nullptr ? pParam->GetExp() : 0;
}

void CCardData::LoadEquip(int nSlot, int nEquipId, int nLevel)
{
    if (!IsEquipSlot(nSlot))
        return;
    m_Equip[nSlot].m_nEquipId = nEquipId;
    m_Equip[nSlot].m_nLevel = nLevel;
}

// True says only that the slot index is valid; the equipment id in the slot isn't looked at.
bool CCardData::EquipIntensify(int nSlot, int nLevel)
{
    if (!IsEquipSlot(nSlot))
        return false;
    m_Equip[nSlot].m_nLevel = nLevel;
    return true;
}

int CCardData::GetCurEquipID(int nSlot) const
{
    return IsEquipSlot(nSlot) ? m_Equip[nSlot].m_nEquipId : 0;
}

int CCardData::GetCurEquipLevel(int nSlot) const
{
    return IsEquipSlot(nSlot) ? m_Equip[nSlot].m_nLevel : -1;
}

bool CCardData::AddEquip(int nSlot, int nLevel)
{
    if (!IsEquipSlot(nSlot))
        return false;
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, m_nCardId);
    if (pParam == nullptr)
        return false;
    const int nEquipId = pParam->GetCardAdvanceNeedEquip(nSlot);
    // Requiring a record here means equipment placed this way is found again by
    // CountEquipProperty, which skips ids without one. LoadEquip itself takes the id unchecked.
    if (nEquipId <= 0 || FindRecord<CEquipParam>(TABLE_EQUIP, nEquipId) == nullptr)
        return false;
    LoadEquip(nSlot, nEquipId, nLevel);
    return true;
}

void CCardData::DeleteAllEquip()
{
    for (CEquipData& equip : m_Equip)
        equip.ResetEquipData();
}

// Id 0 marks an empty slot; one such slot is enough for false.
bool CCardData::IsEquipAll() const
{
    for (const CEquipData& equip : m_Equip)
    {
        if (equip.m_nEquipId == 0)
            return false;
    }
    return true;
}

// nNeed is written only when true is returned, so callers must test the result before using it.
bool CCardData::GetAngerNeed(int& nNeed) const
{
    const int nSkillId = GetActiveSkillID();
    if (nSkillId <= 0)
        return false;
    const CSkillParam* pSkill = FindRecord<CSkillParam>(TABLE_SKILL, nSkillId);
    if (pSkill == nullptr)
        return false;
    nNeed = pSkill->GetNeedAnger();
    return true;
}

void CCardData::SetCurAngerNums(int nAnger)
{
    int nNeed = 0;
    if (GetAngerNeed(nNeed))
        m_nAnger = nAnger < nNeed ? nAnger : nNeed;
}

// With a need of 4, anger 2 becomes 3 and anger 4 stays 4. Anger already above the need, for
// instance after a change of card, is brought down to it.
void CCardData::IncCurAngerNums()
{
    int nNeed = 0;
    if (GetAngerNeed(nNeed))
        m_nAnger = m_nAnger + 1 < nNeed ? m_nAnger + 1 : nNeed;
}

void CCardData::AngerNumsMax()
{
    int nNeed = 0;
    if (GetAngerNeed(nNeed))
        m_nAnger = nNeed;
}

// Without a skill record the anger methods change nothing, so anger can't be counted up to this
// large substitute.
int CCardData::GetFullAngerNums() const
{
    int nNeed = 0;
    return GetAngerNeed(nNeed) ? nNeed : NO_ANGER_NEED;
}

// The record lists pairs of property index and value, and the value minus 1 is the amount added:
// the pair 10, 1.25 adds 0.25 to property 10. It is a plain amount, not a factor on the current
// value. Applying and undoing read the same record and skip the same entries, so a list of odd
// length has no effect either way.
void CCardData::ApplyBufferProps(int nBuffId, bool bApply)
{
    const CBufferParam* pParam = CardBattleParam::FindBuffer(nBuffId);
    if (pParam == nullptr)
        return;
    std::vector<float> vProps;
    pParam->GetExtraPropVector(vProps);
    if (vProps.size() % 2 != 0)
        return;
    for (size_t i = 0; i + 1 < vProps.size(); i += 2)
    {
        const int nIndex = TruncToInt(vProps[i]);
        if (!IsProp(nIndex))
            continue;
        if (bApply)
            AddDynamicProperty(nIndex, vProps[i + 1] - 1.0f);
        else
            ReduceDynamicProperty(nIndex, vProps[i + 1] - 1.0f);
    }
}

bool CCardData::AddCardBuffer(int nBuffId)
{
    // Removing first makes a repeated buff start its rounds afresh instead of stacking its
    // properties. An unknown id changes nothing, since DelCardBuffer also returns early on a
    // missing record.
    DelCardBuffer(nBuffId);
    const CBufferParam* pParam = CardBattleParam::FindBuffer(nBuffId);
    if (pParam == nullptr)
        return false;
    SCardBuffer buffer;
    buffer.nBuffId = nBuffId;
    buffer.nIndex = m_BattleParam.GetBufferIndex();
    buffer.nRoundsLeft = pParam->GetLifeRound();
    ApplyBufferProps(nBuffId, true);
    m_BattleParam.m_vBuffer.push_back(buffer);
    return true;
}

// For an immune-to-control buff the match is by state, so its whole group goes: if buffs 11 and 12
// both have that state, a call with 12 removes both. Other buffs match by id only. The record of
// the id passed in decides which rule applies, even when the card doesn't hold that buff.
void CCardData::DelCardBuffer(int nBuffId)
{
    const CBufferParam* pNew = CardBattleParam::FindBuffer(nBuffId);
    if (pNew == nullptr)
        return;
    const bool bImmune = pNew->GetState() == BUFF_STATE_IMMUNE_CONTROL;
    std::vector<SCardBuffer>& vBuffer = m_BattleParam.m_vBuffer;
    for (size_t i = 0; i < vBuffer.size();)
    {
        const CBufferParam* pOld = CardBattleParam::FindBuffer(vBuffer[i].nBuffId);
        const bool bMatch = pOld != nullptr && (bImmune ? pOld->GetState() == BUFF_STATE_IMMUNE_CONTROL
                                                        : vBuffer[i].nBuffId == nBuffId);
        if (!bMatch)
        {
            ++i;
            continue;
        }
        // The id is copied out before the erase, which moves the following entry into place i. For
        // the same reason i isn't advanced after a removal.
        const int nOldId = vBuffer[i].nBuffId;
        vBuffer.erase(vBuffer.begin() + static_cast<long>(i));
        ApplyBufferProps(nOldId, false);
    }
}

// Counts one round off each buff and ends those on their last one. A buff added with 3 rounds goes
// to 2, then 1, and the third call removes it and reports its id. Entries at 0 or below are never
// counted down, so they last until something else removes them.
void CCardData::DoCardBufferRound(std::vector<int>& vEnded)
{
    std::vector<SCardBuffer>& vBuffer = m_BattleParam.m_vBuffer;
    for (size_t i = 0; i < vBuffer.size();)
    {
        SCardBuffer& buffer = vBuffer[i];
        if (buffer.nRoundsLeft > 1)
        {
            --buffer.nRoundsLeft;
        }
        else if (buffer.nRoundsLeft == 1 && CardBattleParam::FindBuffer(buffer.nBuffId) != nullptr)
        {
            // The reference buffer no longer denotes this entry once it is erased, so the id must
            // be taken first.
            const int nId = buffer.nBuffId;
            vBuffer.erase(vBuffer.begin() + static_cast<long>(i));
            ApplyBufferProps(nId, false);
            vEnded.push_back(nId);
            continue;
        }
        ++i;
    }
}

// With bAll false only buffs whose record says IsClear go. Entries without a record stay even with
// bAll true, because their properties can't be looked up to be undone.
void CCardData::ClearAllBuffer(bool bAll, std::vector<int>& vRemoved)
{
    std::vector<SCardBuffer>& vBuffer = m_BattleParam.m_vBuffer;
    for (size_t i = 0; i < vBuffer.size();)
    {
        const CBufferParam* pParam = CardBattleParam::FindBuffer(vBuffer[i].nBuffId);
        if (pParam == nullptr || (!bAll && !pParam->IsClear()))
        {
            ++i;
            continue;
        }
        const int nId = vBuffer[i].nBuffId;
        vBuffer.erase(vBuffer.begin() + static_cast<long>(i));
        ApplyBufferProps(nId, false);
        vRemoved.push_back(nId);
    }
}

void CCardData::ResetProperty()
{
    for (int i = 0; i < PROP_COUNT; ++i)
    {
        m_fBaseProp[i] = 0.0f;
        m_fDynamicProp[i] = 0.0f;
    }
}

// The order matters. Buffs go first, since undoing them after the reset would subtract from fresh
// values. Talent shares read the base, so it must be in place, and equipment comes last so that a
// share doesn't include it. The buffs removed aren't put back.
void CCardData::RefreshProperty()
{
    std::vector<int> vRemoved;
    ClearAllBuffer(true, vRemoved);
    ResetProperty();
    CountBaseProperty();
    CountPassiveProperty();
    CountEquipProperty();
}

// Monsters take their values straight from the record. Heroes grow health and attack by a
// star-dependent coefficient times level plus 10: at level 5, record health 100 and coefficient 2
// give 100 + 2 * 15 = 130. For another card kind the base array is left as it is.
void CCardData::CountBaseProperty()
{
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, m_nCardId);
    if (pParam == nullptr)
        return;
    if (pParam->GetCardKind() == CCardParam::CARD_KIND_MONSTER)
    {
        for (int i = 0; i < PROP_COUNT; ++i)
            m_fBaseProp[i] = pParam->GetCardPropValue(i);
    }
    else if (pParam->GetCardKind() == CCardParam::CARD_KIND_HERO)
    {
        const float fGrowLevels = static_cast<float>(m_nLevel + 10);
        m_fBaseProp[PROP_HP] =
            pParam->GetCardPropValue(PROP_HP) + pParam->GetHpGrowCoefficient(m_nStars) * fGrowLevels;
        m_fBaseProp[PROP_ATTACK] =
            pParam->GetCardPropValue(PROP_ATTACK) + pParam->GetAtkGrowCoefficient(m_nStars) * fGrowLevels;
        for (int i = PROP_ATTACK_BONUS; i < PROP_COUNT; ++i)
            m_fBaseProp[i] = pParam->GetCardPropValue(i);
    }
}

// Only a talent that isn't active counts, and lists of unequal length are dropped whole. Two share
// entries of 0.1 on a fire resistance of 200 add 20 and then 22, giving 242. The amounts pile onto
// the dynamic part, so a second call without ResetProperty would count the talent again.
void CCardData::CountPassiveProperty()
{
    const CInbornSkillParam* pTalent = FindRecord<CInbornSkillParam>(TABLE_INBORN_SKILL, GetInbornSkillID());
    if (pTalent == nullptr || pTalent->IsActive())
        return;
    std::vector<int> vPropId;
    std::vector<float> vRatio;
    int nOpe = 0;
    if (!pTalent->GetPropID(vPropId) || !pTalent->GetPassiveRatioParam(vRatio, nOpe) ||
        vPropId.size() != vRatio.size())
        return;
    for (size_t k = 0; k < vPropId.size(); ++k)
    {
        const int nIndex = vPropId[k];
        if (!IsProp(nIndex))
            continue;
        // A share applies to what the property holds so far: its base and earlier talent entries.
        const float fValue = nOpe == PASSIVE_OPE_VALUE ? vRatio[k] : vRatio[k] * GetPropertyValue(nIndex);
        AddDynamicProperty(nIndex, fValue);
    }
}

// Each slot adds the equipment's own values and then the growth for its level; without a growth
// record the first part still counts. This too adds to what is there, so it must follow a
// ResetProperty.
void CCardData::CountEquipProperty()
{
    for (const CEquipData& equip : m_Equip)
    {
        const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, equip.m_nEquipId);
        if (pEquip == nullptr)
            continue;
        for (int i = 0; i < PROP_COUNT; ++i)
            AddDynamicProperty(i, pEquip->GetEquipPropValue(i));
        const CEquipAdvance* pGrowth = FindRecord<CEquipAdvance>(TABLE_EQUIP_ADVANCE, pEquip->GetGrowthId());
        if (pGrowth == nullptr)
            continue;
        for (int i = 0; i < PROP_COUNT; ++i)
        {
            // The growth bands end at level 100; the sum never walks past them.
            const float fGrowth = pGrowth->GetPropAddValueToLevel(i, equip.m_nLevel);
            if (fGrowth != 0.0f)
                AddDynamicProperty(i, fGrowth);
        }
    }
}

void CCardData::ResetCardData()
{
    m_nAnger = 0;
    m_nCardId = 0;
    m_nHeroType = 0;
    m_nLevel = 1;
    m_nStars = 0;
    m_nExp = 0;
    m_nReserved = 1;
    std::vector<int> vRemoved;
    ClearAllBuffer(true, vRemoved);
    // Drops the entries ClearAllBuffer keeps for lack of a record. The properties are zeroed
    // afterwards, so nothing of those buffs remains.
    m_BattleParam.m_vBuffer.clear();
    ResetProperty();
    m_BattleParam.ResetBattle();
    DeleteAllEquip();
}

// Anger, level and equipment are held outside m_BattleParam and keep their values, as do the base
// properties.
void CCardData::ResetCardBattleData()
{
    m_BattleParam.ResetBattle();
    std::vector<int> vRemoved;
    ClearAllBuffer(true, vRemoved);
}
