/*
 * Resolves skill uses in a fight between hero slots and enemy slots. A cast method checks the
 * caster, opens a battle data record through CBattleMgr and walks the skill's elements; target
 * selection turns an element into slots, and a skill function changes health or buffs and writes
 * the outcome into a sub effect. Enemies carry two numbers, a place from 1 to MAX_ENEMY_PLACE and
 * a slot, which is the place plus ENEMY_SLOT_OFFSET, so results must be converted before slots are
 * used. Cards have to be loaded before a cast, and a caster's hurt sum restarts with a new use
 * because heals by hurt read it.
 */
#include "battle/BattleHelper.h"
#include "game/Roots.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "Support/Log.h"
#include "Support/Utility.h"
#include "arena/TrialCom.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/CalculateHelper.h"
#include "battle/PerAnswerCardEffectMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "tables/BufferParam.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/FubenBase.h"
#include "tables/SkillParam.h"
#include "tables/TableDataMgr.h"

namespace
{

// Values of the dynamic data's fight kind. IsPvpFight treats both alike, while LoadSlot restores
// saved health and anger for the crusade alone.
const int FIGHT_KIND_PVP = 7;
const int FIGHT_KIND_CRUSADE = 8;
// What a slot that never began a skill use reads as its hurt.
const float NO_HURT_ENTRY = 10000.0f;
// RoundPick starts its search for the lowest counter here, so a counter above 100 cannot tie as
// the lowest; when only such cards are left, CombatPick decides.
const int ROUND_PICK_START = 100;
// CombatPick starts here in the same way: when all combat values are above 100000 no card ties,
// and the picks go to the lowest numbers.
const int COMBAT_PICK_START = 100000;
// The control buff whose chance an immune-to-control buff lowers.
const int CONTROL_BUFF_ID = 5;
// The buff record's state that makes RollBuffTargets scale the chance in PvP and crusade fights.
const int BUFF_STATE_STUN = 1;

// Compared with the nFuncType of the skill data and written to an effect's nType, so a changed
// number would break the match with the skill table.
enum EFuncType
{
    FUNC_DAMAGE = 1,
    FUNC_HEAL = 2,
    FUNC_ADD_BUFF = 3,
    FUNC_RELIVE = 4,
    FUNC_REMOVE_BUFF = 5,
    FUNC_PER_HURT = 6,
    // DataCountFits has no count for this type, so an element carrying it is skipped by the
    // resolving loops.
    FUNC_NOTHING = 7,
    FUNC_DEADLY_HURT = 8,
    FUNC_HURT_HEAL = 9,
    FUNC_ELEMENT_HURT = 10,
};

// Camps are seen from the caster: CAMP_OTHER means enemy slots for a hero and hero slots for an
// enemy.
enum ECamp
{
    CAMP_OTHER = 1,
    CAMP_OWN = 2,
    CAMP_BOTH = 3,
    CAMP_SELF = 4,
};

const CSkillParam* FindSkill(int nSkill)
{
    return FindRecord<CSkillParam>(TABLE_SKILL, nSkill);
}

// A null card gives a null record, so callers can look up the record first and test card and
// record afterwards.
const CCardParam* FindCardRecord(const CCardData* pCard)
{
    return pCard != nullptr ? FindRecord<CCardParam>(TABLE_CARD, pCard->GetCardItemID()) : nullptr;
}

// Null while the game logic does not exist; the skill uses test it before they open a battle data
// record.
CBattleMgr* Flow()
{
    return Logic() != nullptr ? Logic()->GetBattleMgr() : nullptr;
}

// PvP and crusade fights by player number slot 8.
bool IsPvpFight()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return false;
    const int nKind = pPlayer->GetDynamicData()->GetFightKind();
    return nKind == FIGHT_KIND_PVP || nKind == FIGHT_KIND_CRUSADE;
}

SDamageResult RunFormula(int nId, CCardData* pAttacker, CCardData* pDefender, float fParam)
{
    // Callers read the result without a test, so a missing helper has to yield a default result.
    CCalculateHelper* pHelper = Logic() != nullptr ? Logic()->GetCalculateHelper() : nullptr;
    return pHelper != nullptr ? pHelper->CalculateFormulas(nId, pAttacker, pDefender, fParam)
                              : SDamageResult();
}

// v times the hit multiplier when it is above 1.
int MultiplyHits(int nValue, int nHitNums)
{
    // A multiplier of 0 or 1 changes nothing: 120 with 3 hits gives 360, 120 with 0 hits stays
    // 120. The product is formed in long long and clamped because it can exceed int.
    return nHitNums > 1 ? ClampToInt(static_cast<long long>(nValue) * nHitNums) : nValue;
}

// Up to the next multiple of the unit.
int RoundUpToUnit(int nValue, int nUnit)
{
    // The unit must not be 0; DamageValue and the damage preview refuse units below 1 first. For
    // 123 and a unit of 10 the rest is 3, so the result is 123 + 10 - 3 = 130, while 120 has no
    // rest and stays.
    const long long nRest = nValue % nUnit;
    return nRest != 0 ? ClampToInt(static_cast<long long>(nValue) + nUnit - nRest) : nValue;
}

// The data counts each function type takes.
bool DataCountFits(int nType, size_t nCount)
{
    // The resolving loops ask this before they touch the values, so code behind it may index them
    // by the layouts below.
    switch (nType)
    {
        // Rounding unit, formula, coefficient; five values add a card element and the factor used
        // against targets of that element.
        case FUNC_DAMAGE:
            return nCount == 3 || nCount == 5;
        // Formula, then the coefficient its result is multiplied by.
        case FUNC_HEAL:
            return nCount == 2;
        // Buff id, then the chance against targets of element 1, 2 and 3.
        case FUNC_ADD_BUFF:
            return nCount == 4;
        // One value each: the share of full health a relive gives, the parameter handed to the per
        // hurt formula, and the share of the dealt hurt that is healed.
        case FUNC_RELIVE:
        case FUNC_PER_HURT:
        case FUNC_HURT_HEAL:
            return nCount == 1;
        // A list of buff ids to remove.
        case FUNC_REMOVE_BUFF:
            return nCount >= 1;
        // Deadly hurt holds a health threshold, a formula and a multiple; element hurt holds a
        // formula, an element and a multiple. The formula therefore sits at index 1 in one and at
        // index 0 in the other.
        case FUNC_DEADLY_HURT:
        case FUNC_ELEMENT_HURT:
            return nCount == 3;
        default:
            return false;
    }
}

// A plain membership test, also used by RemoveBuffFunc on buff ids.
bool HasElement(const std::vector<int>& vRange, int nElement)
{
    return std::find(vRange.begin(), vRange.end(), nElement) != vRange.end();
}

// Moves the entries the test picks out of the list, in their order.
template <class Pred>
std::vector<int> MoveOut(std::vector<int>& vFrom, Pred pick)
{
    std::vector<int> vMoved;
    std::vector<int> vKept;
    for (int n : vFrom)
        (pick(n) ? vMoved : vKept).push_back(n);
    // The source keeps what was not picked, so repeated calls split one list into groups without
    // listing an entry twice.
    vFrom.swap(vKept);
    return vMoved;
}

void Append(std::vector<int>& vTo, const std::vector<int>& vFrom)
{
    vTo.insert(vTo.end(), vFrom.begin(), vFrom.end());
}

} // namespace

// The helper owns one card object per slot for its whole life. Loading and resetting a slot change
// the object's content, so pointers from GetCardData stay valid until the helper is destroyed.
CBattleHelper::CBattleHelper()
{
    // Slot numbers index the array directly; entry 0 is no slot and stays null.
    m_pCards[0] = nullptr;
    for (int nSlot = MIN_SLOT; nSlot <= MAX_SLOT; ++nSlot)
        m_pCards[nSlot] = new CCardData();
}

CBattleHelper::~CBattleHelper()
{
    for (CCardData*& pCard : m_pCards)
    {
        delete pCard;
        pCard = nullptr;
    }
}

// The format must take two integers, the slot and the chosen-target flag.
void CBattleHelper::ResetSlots(int nFirst, int nLast, const char* szFormat)
{
    Log* pLog = CGameLogicMgr::m_pInstance != nullptr ? CGameLogicMgr::m_pInstance->GetLog() : nullptr;
    for (int nSlot = nFirst; nSlot <= nLast; ++nSlot)
    {
        CCardData* pCard = m_pCards[nSlot];
        if (pCard == nullptr)
            continue;
        // Written before the reset, so the line shows the flag the fight left behind.
        if (pLog != nullptr)
            pLog->WriteDebugLog(szFormat, nSlot, pCard->GetBattleParam().m_bChosenTarget ? 1 : 0);
        pCard->ResetCardData();
    }
}

void CBattleHelper::ResetBattleParam()
{
    ResetSlots(MIN_SLOT, MAX_HERO_SLOT, "ResetBattleParam:%d, value:%d");
}

void CBattleHelper::ResetAIBattleParam()
{
    ResetSlots(MAX_HERO_SLOT + 1, MAX_SLOT, "ResetAIBattleParam:%d, value:%d");
}

// Fills a slot for a fight and enters it in the live map of its side. False means the card is not
// in the fight: the player, the card record or the slot is missing, the id is not positive, or the
// health comes out at 0 or less.
bool CBattleHelper::LoadSlot(int nSlot, int nCardId, MobParam::EMobType eType, int nStars, int nLevel,
                             const std::vector<int>& vEquip, bool bEnemy)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CCardData* pCard = GetCardData(nSlot);
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    if (pPlayer == nullptr || nCardId <= 0 || pParam == nullptr || pCard == nullptr)
        return false;

    // Id, level, stars and equipment have to be set before RefreshProperty, because the health
    // read further down comes from the refreshed properties.
    pCard->SetCardItemID(nCardId);
    // Stars and equipment count for heroes and for enemies that are player cards; for other
    // enemies both arguments are ignored.
    if (!bEnemy || eType == MobParam::MOB_PLAYER)
    {
        pCard->SetLevel(nLevel);
        pCard->SetStars(nStars);
        for (int nEquipSlot : vEquip)
            pCard->AddEquip(nEquipSlot, 0);
    }
    else
    {
        // Monsters have no level column: they fight at level 1.
        pCard->SetLevel(1);
    }
    pCard->RefreshProperty();
    CardBattleParam& battle = pCard->GetBattleParam();
    // The skill functions find a card's side, hurt sum and live entry through this number, so it
    // must equal the slot.
    battle.m_nBattlePos = nSlot;
    if (bEnemy)
    {
        // Starting values of the two counters UseAISkill reads: the wait for the common skill and
        // the wait for the active one.
        battle.m_nSkillRound = pParam->GetSkillRound();
        battle.m_nActiveSkillRound = pParam->GetSkillRound2();
    }

    int nHp = TruncToInt(pCard->GetPropertyValue(CCardData::PROP_HP));
    CDynamicData* pNumbers = pPlayer->GetDynamicData();
    // A crusade carries health and anger from fight to fight. A card without a saved entry starts
    // with full health, and one saved with 0 health is refused below.
    if (pNumbers->GetFightKind() == FIGHT_KIND_CRUSADE)
    {
        CTrialCom* pTrial = pPlayer->GetTrialCom();
        if (bEnemy)
        {
            if (const STrialCheckPointCardInfo* pSaved = pTrial->GetCheckPointCardInfoByCardItemId(nCardId))
            {
                nHp = pSaved->nHp;
                pCard->SetCurAngerNums(pSaved->nAnger);
            }
        }
        else if (const STrialCardInfo* pSaved = pTrial->GetMyCardInfoByCardId(nCardId))
        {
            nHp = pSaved->nHp;
            pCard->SetCurAngerNums(pSaved->nAnger);
        }
    }
    // Runs after the saved values, so a positive stage bonus replaces the saved anger rather than
    // adding to it.
    if (const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, pNumbers->GetCurFubenId()))
    {
        const int nBonus = bEnemy ? pStage->GetAnger2() : pStage->GetAnger1();
        if (nBonus > 0)
            pCard->SetCurAngerNums(nBonus);
    }

    battle.m_nHp = nHp;
    // A card without health must not reach the live map, which ApplyDamage counts to find the last
    // kill.
    if (nHp <= 0)
        return false;
    if (bEnemy)
        AddAILiveParam(nSlot);
    else
        AddHeroLiveParam(nSlot);
    return true;
}

// Takes hero slots only; an enemy slot is refused instead of being loaded with hero rules.
bool CBattleHelper::SetConfigtBattle(int nSlot, int nCardId, MobParam::EMobType eType, int nStars, int nLevel,
                                     const std::vector<int>& vEquip)
{
    if (nSlot < MIN_SLOT || nSlot > MAX_HERO_SLOT)
        return false;
    return LoadSlot(nSlot, nCardId, eType, nStars, nLevel, vEquip, false);
}

// Takes a place, not a slot, and converts it once here.
bool CBattleHelper::SetAIConfigBattle(int nPlace, int nCardId, MobParam::EMobType eType, int nStars,
                                      int nLevel, const std::vector<int>& vEquip)
{
    if (nPlace < 1 || nPlace > MAX_ENEMY_PLACE)
        return false;
    return LoadSlot(nPlace + ENEMY_SLOT_OFFSET, nCardId, eType, nStars, nLevel, vEquip, true);
}

// The bounds check lets callers pass computed numbers, such as a place plus the offset, and test a
// single null.
CCardData* CBattleHelper::GetCardData(int nSlot) const
{
    if (nSlot < MIN_SLOT || nSlot > MAX_SLOT)
        return nullptr;
    return m_pCards[nSlot];
}

// The index starts at 0, and an index outside the list reads as 0.
int CBattleHelper::GetMonsterDiePos(int i) const
{
    if (i < 0 || static_cast<size_t>(i) >= m_vMonsterDie.size())
        return 0;
    return m_vMonsterDie[static_cast<size_t>(i)];
}

// Keeps the list free of duplicates, so a slot reported twice in a round is stored once.
void CBattleHelper::PushCurRoundMonsterDie(int nSlot)
{
    if (!IsCurRoundMonsterDie(nSlot))
        m_vCurRoundDie.push_back(nSlot);
}

bool CBattleHelper::IsCurRoundMonsterDie(int nSlot) const
{
    return std::find(m_vCurRoundDie.begin(), m_vCurRoundDie.end(), nSlot) != m_vCurRoundDie.end();
}

// An empty slot still has a card object, with item id 0, so a null test alone would take it for a
// living card.
bool CBattleHelper::IsLive(const CCardData* pCard)
{
    return pCard != nullptr && pCard->GetCardItemID() != 0 && !pCard->IsDead();
}

// ---- Fight state ------------------------------------------------------------------------

int CBattleHelper::GetMobPriorAttackPos() const
{
    // The lowest place wins if several are marked. A marked enemy that has died is passed over,
    // and 0 then means that the player has no valid choice.
    for (int nPlace = 1; nPlace <= MAX_ENEMY_PLACE; ++nPlace)
    {
        const CCardData* pCard = GetPlaceCard(nPlace);
        if (IsLive(pCard) && pCard->GetBattleParam().m_bChosenTarget)
            return nPlace;
    }
    return 0;
}

// Ready means no stun, an active counter of 0 and a second skill in the record. Asking is not free
// of effects: a stunned card is reported to the answer card effects.
bool CBattleHelper::MobCansUseActiveSkill(int nPlace)
{
    if (nPlace < 1 || nPlace > MAX_ENEMY_PLACE)
        return false;
    CCardData* pCard = GetPlaceCard(nPlace);
    if (pCard == nullptr)
        return false;
    if (pCard->GetBattleParam().HaveDizzinessBuff())
    {
        if (Logic() != nullptr && Logic()->GetPerAnswerCardEffectMgr() != nullptr)
            Logic()->GetPerAnswerCardEffectMgr()->AddHaveDizzinessCard(pCard);
        return false;
    }
    const CCardParam* pRecord = FindCardRecord(pCard);
    return pRecord != nullptr && pCard->GetBattleParam().m_nActiveSkillRound == 0 &&
           pRecord->GetSkill2() >= 1;
}

// Living enemies with a ready active skill act first, and both groups keep ascending places. With
// places 1, 2 and 3 alive and only 3 ready, the order is 3, 1, 2. The output is cleared first.
void CBattleHelper::GetEnemyActionOrder(std::vector<int>& vPlaces)
{
    std::vector<int> vLater;
    vPlaces.clear();
    for (int nPlace = 1; nPlace <= MAX_ENEMY_PLACE; ++nPlace)
    {
        if (!IsLive(GetPlaceCard(nPlace)))
            continue;
        (MobCansUseActiveSkill(nPlace) ? vPlaces : vLater).push_back(nPlace);
    }
    Append(vPlaces, vLater);
}

// Adds to the sum of the current use, so a skill that hits several targets collects the hurt of
// them all. Numbers that are no slot are ignored.
void CBattleHelper::PushPosHurt(int nSlot, float fValue)
{
    if (nSlot >= MIN_SLOT && nSlot <= MAX_SLOT)
        m_mapPosHurt[nSlot] += fValue;
}

float CBattleHelper::GetPosHurt(int nSlot) const
{
    auto it = m_mapPosHurt.find(nSlot);
    return it != m_mapPosHurt.end() ? it->second : NO_HURT_ENTRY;
}

// Has to run before the elements of a use are resolved. It also creates the entry, after which
// GetPosHurt no longer answers NO_HURT_ENTRY for this slot.
void CBattleHelper::ClearPosHurt(int nSlot)
{
    // The caster of a new use has dealt nothing yet: a heal by hurt before any damage heals 0.
    if (nSlot >= MIN_SLOT && nSlot <= MAX_SLOT)
        m_mapPosHurt[nSlot] = 0.0f;
}

// Counts hurt dealt by hero slots to enemy slots; hits from enemies, or on heroes, leave the total
// alone.
void CBattleHelper::CalTotalHurt(CCardData* pAttacker, CCardData* pTarget, int nValue)
{
    if (pAttacker == nullptr || pTarget == nullptr)
        return;
    const int nFrom = pAttacker->GetBattleParam().m_nBattlePos;
    if (nFrom < MIN_SLOT || nFrom > MAX_HERO_SLOT || pTarget->GetBattleParam().m_nBattlePos <= MAX_HERO_SLOT)
        return;
    // Summed in long long and clamped, so a long fight saturates the total instead of wrapping it.
    m_nTotalHurt = ClampToInt(static_cast<long long>(m_nTotalHurt) + nValue);
}

// Dead and empty slots gain no anger, so a card gathers none while it is dead.
void CBattleHelper::IncHeroCardAngerNums()
{
    for (int nSlot = MIN_SLOT; nSlot <= MAX_HERO_SLOT; ++nSlot)
    {
        if (IsLive(m_pCards[nSlot]))
            m_pCards[nSlot]->IncCurAngerNums();
    }
}

void CBattleHelper::IncEnemoyPlayerCardAngerNums()
{
    for (int nSlot = MAX_HERO_SLOT + 1; nSlot <= MAX_SLOT; ++nSlot)
    {
        if (IsLive(m_pCards[nSlot]))
            m_pCards[nSlot]->IncCurAngerNums();
    }
}

// Ignores enemy slots, so a wrong number cannot clear the other side; ClearEnemoyPlayerCardAnger
// is the counterpart.
void CBattleHelper::ClearHeroCardAnger(int nSlot)
{
    if (nSlot >= MIN_SLOT && nSlot <= MAX_HERO_SLOT && m_pCards[nSlot] != nullptr)
        m_pCards[nSlot]->SetCurAngerNums(0);
}

void CBattleHelper::ClearEnemoyPlayerCardAnger(int nSlot)
{
    if (nSlot > MAX_HERO_SLOT && nSlot <= MAX_SLOT && m_pCards[nSlot] != nullptr)
        m_pCards[nSlot]->SetCurAngerNums(0);
}

void CBattleHelper::ClearAllHeroCardAnger()
{
    for (int nSlot = MIN_SLOT; nSlot < MAX_HERO_SLOT; ++nSlot)
        ClearHeroCardAnger(nSlot);
}

void CBattleHelper::ClearAllEnemoyPlayerAnger()
{
    for (int nSlot = MAX_HERO_SLOT + 1; nSlot <= MAX_SLOT; ++nSlot)
        ClearEnemoyPlayerCardAnger(nSlot);
}

// A dead or empty slot reads as 0 whatever its card object still holds.
int CBattleHelper::GetHeroCardAngerNums(int nSlot) const
{
    if (nSlot < MIN_SLOT || nSlot > MAX_HERO_SLOT || !IsLive(m_pCards[nSlot]))
        return 0;
    return m_pCards[nSlot]->GetCurAngerNums();
}

// Unlike the anger methods this does not ask whether the card lives; dead and empty enemy slots
// are advanced too.
void CBattleHelper::IncAICardActiveSkillCD()
{
    for (int nSlot = MAX_HERO_SLOT + 1; nSlot <= MAX_SLOT; ++nSlot)
    {
        if (m_pCards[nSlot] != nullptr)
            m_pCards[nSlot]->AddAnswerNum();
    }
}

// Runs one buff round for one side, living cards only. False is returned for any other party
// value, before a card is touched.
bool CBattleHelper::DoBufferRound(BattleParty eParty)
{
    int nFirst = 0;
    int nLast = 0;
    if (eParty == BattleParty_Player)
    {
        nFirst = MIN_SLOT;
        nLast = MAX_HERO_SLOT;
    }
    else if (eParty == BattleParty_Enemy)
    {
        nFirst = MAX_HERO_SLOT + 1;
        nLast = MAX_SLOT;
    }
    else
    {
        return false;
    }
    for (int nSlot = nFirst; nSlot <= nLast; ++nSlot)
    {
        CCardData* pCard = m_pCards[nSlot];
        if (!IsLive(pCard))
            continue;
        std::vector<int> vEnded;
        pCard->DoCardBufferRound(vEnded);
        if (vEnded.empty() || Flow() == nullptr)
            continue;
        // The buffs are already gone from the card here; this entry is what tells the battle flow
        // which ones ended on the slot.
        Flow()->CreateDelBufferInfo(nSlot)->vBuffIds = vEnded;
    }
    return true;
}

// Covers the hero slots; the ids handed back by the clearing are dropped, so nothing is shown for
// them.
void CBattleHelper::ClearBuffer()
{
    if (CPlayer::m_pInstance == nullptr)
        return;
    for (int nSlot = MIN_SLOT; nSlot <= MAX_HERO_SLOT; ++nSlot)
    {
        std::vector<int> vRemoved;
        if (m_pCards[nSlot] != nullptr)
            m_pCards[nSlot]->ClearAllBuffer(true, vRemoved);
    }
}

void CBattleHelper::DoBattleFinish()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr || pPlayer->GetBattleQueue() == nullptr || pPlayer->GetTrialCom() == nullptr)
        return;
    // The crusade data is updated before the loop below, while the hero cards still hold their
    // battle data.
    if (pPlayer->GetCurFubenType() == CPlayer::FUBEN_TYPE_CRUSADE)
        pPlayer->GetTrialCom()->UpdateBattleData(pPlayer->IsRoundNumsMax());
    for (int nSlot = MIN_SLOT; nSlot <= MAX_HERO_SLOT; ++nSlot)
    {
        if (m_pCards[nSlot] != nullptr)
            m_pCards[nSlot]->ResetCardBattleData();
    }
}

// ---- Target selection -------------------------------------------------------------------

int CBattleHelper::CompareRestraint(int nAttacker, int nDefender)
{
    // Rows are the attacker's element, columns the defender's, both from 1. The result 1 means the
    // attacker restrains, 2 the same element, 3 the attacker is restrained. Attacker 1 against
    // defender 2 reads row 0, column 1 and gives 1. PickByRestraint uses these numbers as its
    // order of preference.
    static const int s_nRelation[3][3] = {
        {2, 1, 3}, // fire: restrains thunder, restrained by water
        {3, 2, 1}, // thunder: restrains water
        {1, 3, 2}, // water: restrains fire
    };
    // 0 matches none of the three groups, so a card without a valid element is not chosen by
    // restraint.
    if (nAttacker < 1 || nAttacker > 3 || nDefender < 1 || nDefender > 3)
        return 0;
    return s_nRelation[nAttacker - 1][nDefender - 1];
}

// Here nElement is the index of a part of the skill, while vRange receives the card elements this
// part may select. An empty list counts as no range and gives null.
const CSkillParam* CBattleHelper::RangeSkill(int nSkill, int nElement, std::vector<int>& vRange)
{
    const CSkillParam* pSkill = FindSkill(nSkill);
    if (pSkill == nullptr || !pSkill->GetSelectRange(nElement, vRange) || vRange.empty())
        return nullptr;
    return pSkill;
}

// Appends matching slots in ascending order. A null pRange accepts any card element, and nOffset
// turns slots into places while the list is built.
void CBattleHelper::ScanSlots(const std::vector<int>* pRange, int nFirst, int nLast, bool bDead, int nOffset,
                              std::vector<int>& vOut, size_t nMax) const
{
    // The limit counts what vOut already held as well, so a capped scan expects an empty list.
    for (int nSlot = nFirst; nSlot <= nLast && vOut.size() < nMax; ++nSlot)
    {
        const CCardData* pCard = GetCardData(nSlot);
        if (pCard == nullptr || pCard->GetCardItemID() == 0 || pCard->IsDead() != bDead)
            continue;
        if (pRange != nullptr && !HasElement(*pRange, pCard->GetCardMainProperty()))
            continue;
        vOut.push_back(nSlot - nOffset);
    }
}

namespace
{
// One candidate range: the camp the element must select (with bSelfCamp, the self camp selects
// the caster instead), whether the player record must exist, the slots scanned, dead or live
// cards, what is subtracted from each slot found, and whether the element's target number caps
// the count.
struct SRangeRule
{
    int nCamp;
    bool bSelfCamp;
    bool bNeedPlayer;
    int nFirst;
    int nLast;
    bool bDead;
    int nOffset;
    bool bCapped;
};

const int FIRST_ENEMY_SLOT = CBattleHelper::MAX_HERO_SLOT + 1;

// By ERange.
const SRangeRule RANGE_RULES[] = {
    // GetRangeByReducehp: live enemies, as places.
    {CAMP_OTHER, false, true, FIRST_ENEMY_SLOT, CBattleHelper::MAX_SLOT, false,
     CBattleHelper::ENEMY_SLOT_OFFSET, false},
    // GetRangeByReducehpMob: live heroes.
    {CAMP_OTHER, false, false, CBattleHelper::MIN_SLOT, CBattleHelper::MAX_HERO_SLOT, false, 0, false},
    // GetRangeByAddhp: the caster, or live heroes.
    {CAMP_OWN, true, true, CBattleHelper::MIN_SLOT, CBattleHelper::MAX_HERO_SLOT, false, 0, false},
    // GetRangeByAddhpMob: the caster, or live enemies as slots.
    {CAMP_OWN, true, false, FIRST_ENEMY_SLOT, CBattleHelper::MAX_SLOT, false, 0, false},
    // GetMobRangeByAddhp: live enemies, as places.
    {CAMP_OWN, false, true, FIRST_ENEMY_SLOT, CBattleHelper::MAX_SLOT, false,
     CBattleHelper::ENEMY_SLOT_OFFSET, false},
    // GetRangeByRelive: dead heroes.
    {CAMP_OWN, false, true, CBattleHelper::MIN_SLOT, CBattleHelper::MAX_HERO_SLOT, true, 0, false},
    // GetRangeByReliveMob: dead enemies, as slots.
    {CAMP_OWN, false, false, FIRST_ENEMY_SLOT, CBattleHelper::MAX_SLOT, true, 0, false},
    // GetMobRangeByRelive: dead enemies, as places, at most the element's target number.
    {CAMP_OWN, false, true, FIRST_ENEMY_SLOT, CBattleHelper::MAX_SLOT, true, CBattleHelper::ENEMY_SLOT_OFFSET,
     true},
};
} // namespace

// Looks up the rule for the wanted range and scans by it. False means the skill part does not
// select this camp at all; true with nothing added means that it does, but no card fits.
bool CBattleHelper::GetRange(ERange eRange, int nCasterSlot, int nSkill, int nElement, std::vector<int>& vOut)
{
    // The enum value is the index, so RANGE_RULES needs one row per ERange value in the same
    // order.
    const SRangeRule& rule = RANGE_RULES[eRange];
    std::vector<int> vRange;
    const CSkillParam* pSkill = RangeSkill(nSkill, nElement, vRange);
    if (pSkill == nullptr || (rule.bNeedPlayer && CPlayer::m_pInstance == nullptr))
        return false;
    const int nCamp = pSkill->GetSelectCamp(nElement);
    // The caster is added as a slot. The rules that allow this have an offset of 0, so the list
    // does not mix slots and places.
    if (rule.bSelfCamp && nCamp == CAMP_SELF)
    {
        vOut.push_back(nCasterSlot);
        return true;
    }
    if (nCamp != rule.nCamp)
        return false;
    size_t nMax = static_cast<size_t>(-1);
    // For a capped rule a target number of 0 or less selects nobody.
    if (rule.bCapped)
    {
        const int nCount = pSkill->GetSelectNum(nElement);
        nMax = nCount > 0 ? static_cast<size_t>(nCount) : 0;
    }
    ScanSlots(&vRange, rule.nFirst, rule.nLast, rule.bDead, rule.nOffset, vOut, nMax);
    return true;
}

// The caster slot is passed as 0 because the rule has no self camp and does not read it. The
// results are places.
bool CBattleHelper::GetRangeByReducehp(int nSkill, int nElement, std::vector<int>& vOut)
{
    return GetRange(RANGE_REDUCEHP, 0, nSkill, nElement, vOut);
}

bool CBattleHelper::GetRangeByReducehpMob(int nSkill, int nElement, std::vector<int>& vOut)
{
    return GetRange(RANGE_REDUCEHP_MOB, 0, nSkill, nElement, vOut);
}

bool CBattleHelper::GetRangeByAddhp(int nCasterSlot, int nSkill, int nElement, std::vector<int>& vOut)
{
    return GetRange(RANGE_ADDHP, nCasterSlot, nSkill, nElement, vOut);
}

bool CBattleHelper::GetRangeByAddhpMob(int nCasterSlot, int nSkill, int nElement, std::vector<int>& vOut)
{
    return GetRange(RANGE_ADDHP_MOB, nCasterSlot, nSkill, nElement, vOut);
}

bool CBattleHelper::GetMobRangeByAddhp(int nSkill, int nElement, std::vector<int>& vOut)
{
    return GetRange(RANGE_MOB_ADDHP, 0, nSkill, nElement, vOut);
}

bool CBattleHelper::GetRangeByRelive(int nSkill, int nElement, std::vector<int>& vOut)
{
    return GetRange(RANGE_RELIVE, 0, nSkill, nElement, vOut);
}

bool CBattleHelper::GetRangeByReliveMob(int nSkill, int nElement, std::vector<int>& vOut)
{
    return GetRange(RANGE_RELIVE_MOB, 0, nSkill, nElement, vOut);
}

bool CBattleHelper::GetMobRangeByRelive(int nSkill, int nElement, std::vector<int>& vOut)
{
    return GetRange(RANGE_MOB_RELIVE, 0, nSkill, nElement, vOut);
}

// Returns the living cards of both sides as slots. The skill part must have a range and a known
// camp, but the elements in that range do not filter the cards.
bool CBattleHelper::GetRangeAll(int nSkill, int nElement, std::vector<int>& vOut)
{
    std::vector<int> vRange;
    const CSkillParam* pSkill = RangeSkill(nSkill, nElement, vRange);
    if (pSkill == nullptr)
        return false;
    const int nCamp = pSkill->GetSelectCamp(nElement);
    if (nCamp < CAMP_OTHER || nCamp > CAMP_SELF)
        return false;
    ScanSlots(nullptr, MIN_SLOT, MAX_SLOT, false, 0, vOut);
    return true;
}

// Like GetRangeAll, but a card's element has to be in the range, and the player record must exist.
bool CBattleHelper::GetRangeAllBySkillTarget(int nSkill, int nElement, std::vector<int>& vOut)
{
    std::vector<int> vRange;
    const CSkillParam* pSkill = RangeSkill(nSkill, nElement, vRange);
    if (pSkill == nullptr || CPlayer::m_pInstance == nullptr)
        return false;
    const int nCamp = pSkill->GetSelectCamp(nElement);
    if (nCamp < CAMP_OTHER || nCamp > CAMP_SELF)
        return false;
    ScanSlots(&vRange, MIN_SLOT, MAX_SLOT, false, 0, vOut);
    return true;
}

// Picks living heroes at random for a monster. The skill's element range is not looked at, unlike
// in GetRangeByReducehpMob.
bool CBattleHelper::GetReducehpByMob(int nSkill, int nElement, std::vector<int>& vOut)
{
    const CSkillParam* pSkill = FindSkill(nSkill);
    if (pSkill == nullptr || CPlayer::m_pInstance == nullptr || pSkill->GetSelectCamp(nElement) != CAMP_OTHER)
        return false;
    std::vector<int> vHeroes;
    ScanSlots(nullptr, MIN_SLOT, MAX_HERO_SLOT, false, 0, vHeroes);
    // Shuffles in place: entry i swaps with one of the entries 0 to i, so taking the first entries
    // afterwards gives a random choice without duplicates.
    for (size_t i = 1; i < vHeroes.size(); ++i)
    {
        const size_t j = static_cast<size_t>(RandomRaw()) % (i + 1);
        std::swap(vHeroes[i], vHeroes[j]);
    }
    const int nCount = pSkill->GetSelectNum(nElement);
    // A target number of 0 or less, or one not below the number of living heroes, takes all of
    // them. With 5 heroes, 2 takes two and 0 takes five.
    const size_t nTake = nCount > 0 && static_cast<size_t>(nCount) < vHeroes.size()
                             ? static_cast<size_t>(nCount)
                             : vHeroes.size();
    vOut.insert(vOut.end(), vHeroes.begin(), vHeroes.begin() + static_cast<long>(nTake));
    return true;
}

// Cuts the candidates down to nCount in place. nSlotOffset turns a candidate into a slot:
// ENEMY_SLOT_OFFSET for places, 0 for slots.
bool CBattleHelper::PickByRestraint(CCardData* pAttacker, int nCount, std::vector<int>& vCandidates,
                                    int nSlotOffset)
{
    // Nothing has to be chosen, so the list keeps its order, and the attacker may even be null.
    if (nCount >= static_cast<int>(vCandidates.size()))
        return true;
    if (pAttacker == nullptr || pAttacker->GetCardMainProperty() <= 0)
        return false;
    const int nElement = pAttacker->GetCardMainProperty();
    // Takes one relation group out of the candidates, so the three calls below see shrinking lists
    // and no card is chosen twice.
    auto relation = [&](int nRelation)
    {
        return MoveOut(vCandidates,
                       [&](int n)
                       {
                           const CCardData* pCard = GetCardData(n + nSlotOffset);
                           const int nTarget = pCard != nullptr ? pCard->GetCardMainProperty() : -1;
                           return CompareRestraint(nElement, nTarget) == nRelation;
                       });
    };
    // Restrained first, then the same element, then those that restrain the attacker.
    std::vector<int> vResult;
    int nLeft = nCount;
    for (int nRelation = 1; nRelation <= 3; ++nRelation)
    {
        // For example, 3 targets wanted with one restrained card, one of the same element and two
        // that restrain the attacker: the first two groups are taken whole, which leaves 1, and
        // RoundPick chooses between the last two.
        std::vector<int> vGroup = relation(nRelation);
        const int nSize = static_cast<int>(vGroup.size());
        if (nSize > nLeft)
        {
            RoundPick(vGroup, vResult, nLeft, nSlotOffset);
            nLeft = 0;
        }
        else
        {
            Append(vResult, vGroup);
            nLeft -= nSize;
        }
        if (nLeft == 0)
        {
            vCandidates.swap(vResult);
            return true;
        }
    }
    // Only cards of an element outside 1 to 3 are left.
    return false;
}

// Works in place: vPlaces comes in as the candidates and leaves as the chosen enemy places.
bool CBattleHelper::GetTargetByReducehp(CCardData* pAttacker, int nCount, std::vector<int>& vPlaces)
{
    return PickByRestraint(pAttacker, nCount, vPlaces, ENEMY_SLOT_OFFSET);
}

bool CBattleHelper::GetTargetByReducehpMob(CCardData* pAttacker, int nCount, std::vector<int>& vSlots)
{
    return PickByRestraint(pAttacker, nCount, vSlots, 0);
}

// Prefers cards whose common skill counter is lowest and takes groups of equal counters until
// nCount is reached. With counters 1, 1, 3, 3 and 3 wanted, both cards at 1 are taken, then
// CombatPick chooses one of the two at 3. vSet is used up on the way.
void CBattleHelper::RoundPick(std::vector<int>& vSet, std::vector<int>& vOut, int nCount, int nSlotOffset)
{
    auto counter = [&](int n)
    {
        const CCardData* pCard = GetCardData(n + nSlotOffset);
        // A missing card gets the highest counter, so it cannot win against a real one.
        return pCard != nullptr ? pCard->GetBattleParam().m_nSkillRound : INT_MAX;
    };
    while (nCount > 0)
    {
        int nLowest = ROUND_PICK_START;
        for (int n : vSet)
            nLowest = std::min(nLowest, counter(n));
        // Taking the tied cards out makes the next pass find the next higher counter, which is
        // what ends the loop.
        std::vector<int> vTied = MoveOut(vSet, [&](int n) { return counter(n) == nLowest; });
        const int nSize = static_cast<int>(vTied.size());
        if (nSize == 0)
        {
            // Every counter is above the start: the combat value decides among what is left.
            CombatPick(vSet, vOut, nCount, nSlotOffset);
            return;
        }
        if (nSize >= nCount)
        {
            if (nSize == nCount)
                Append(vOut, vTied);
            else
                CombatPick(vTied, vOut, nCount, nSlotOffset);
            return;
        }
        Append(vOut, vTied);
        nCount -= nSize;
    }
}

// Takes the cards with the lowest combat value. Ties and further picks are settled by number, not
// by the next combat value: among 500, 900 and 700 with 2 wanted, the 500 is taken and then the
// lower numbered of the other two.
void CBattleHelper::CombatPick(std::vector<int>& vSet, std::vector<int>& vOut, int nCount, int nSlotOffset)
{
    if (nCount <= 0)
        return;
    auto combat = [&](int n)
    {
        const CCardData* pCard = GetCardData(n + nSlotOffset);
        return pCard != nullptr ? pCard->GetCardCombatValue() : INT_MAX;
    };
    int nLowest = COMBAT_PICK_START;
    for (int n : vSet)
        nLowest = std::min(nLowest, combat(n));
    std::vector<int> vTied = MoveOut(vSet, [&](int n) { return combat(n) == nLowest; });
    const int nSize = static_cast<int>(vTied.size());
    if (nSize == nCount)
    {
        Append(vOut, vTied);
    }
    else if (nSize > nCount)
    {
        // More cards tie than are wanted, so the lowest numbers among them are taken.
        GetTargetByPos(vTied, vOut, nCount);
    }
    else
    {
        Append(vOut, vTied);
        // vSet has already lost the tied cards, so the rest is filled from the others without a
        // repeat.
        GetTargetByPos(vSet, vOut, nCount - nSize);
    }
}

void CBattleHelper::GetTargetByMobAttackRound(std::vector<int>& vPlaces, std::vector<int>& vOut, int nCount)
{
    RoundPick(vPlaces, vOut, nCount, ENEMY_SLOT_OFFSET);
}

void CBattleHelper::GetTargetByHeroAttackRound(std::vector<int>& vSlots, std::vector<int>& vOut, int nCount)
{
    RoundPick(vSlots, vOut, nCount, 0);
}

void CBattleHelper::GetTargetByMobAttack(std::vector<int>& vPlaces, std::vector<int>& vOut, int nCount)
{
    CombatPick(vPlaces, vOut, nCount, ENEMY_SLOT_OFFSET);
}

void CBattleHelper::GetTargetByHeroAttack(std::vector<int>& vSlots, std::vector<int>& vOut, int nCount)
{
    CombatPick(vSlots, vOut, nCount, 0);
}

// Takes the lowest numbers from a sorted copy without duplicates. The candidates stay as they are,
// and fewer than nCount are added when there are not enough.
void CBattleHelper::GetTargetByPos(std::vector<int>& vCandidates, std::vector<int>& vOut, int nCount)
{
    std::vector<int> vSorted = vCandidates;
    std::sort(vSorted.begin(), vSorted.end());
    vSorted.erase(std::unique(vSorted.begin(), vSorted.end()), vSorted.end());
    for (size_t i = 0; i < vSorted.size() && static_cast<int>(i) < nCount; ++i)
        vOut.push_back(vSorted[i]);
}

// Chooses the nCount cards with the smallest share of health left. Health 50/100, 300/400 and
// 20/200 gives 0.5, 0.75 and 0.1, so for 2 the first and third are chosen.
bool CBattleHelper::HealthPick(std::vector<int>& vCandidates, std::vector<int>& vOut, int nCount,
                               int nSlotOffset)
{
    // Nothing is written to vOut in this case although the answer is true, so callers must handle
    // "take everyone" before they call.
    if (nCount <= 0 || nCount >= static_cast<int>(vCandidates.size()))
        return true;
    std::vector<std::pair<float, int>> vShares;
    for (int n : vCandidates)
    {
        const CCardData* pCard = GetCardData(n + nSlotOffset);
        const float fMax = pCard != nullptr ? pCard->GetPropertyValue(CCardData::PROP_HP) : 0.0f;
        // A missing card reads as 0 too, so pCard cannot be null below this line. Without a
        // maximum there is no share to compare.
        if (fMax == 0.0f)
            continue;
        vShares.emplace_back(static_cast<float>(pCard->GetBattleParam().m_nHp) / fMax, n);
    }
    // The lowest shares; equal shares go to the lowest slot.
    std::sort(vShares.begin(), vShares.end());
    if (vShares.size() > static_cast<size_t>(nCount))
        vShares.resize(static_cast<size_t>(nCount));
    // Walking the candidates again keeps their order in the output, instead of the order of the
    // shares.
    for (int n : vCandidates)
    {
        for (const std::pair<float, int>& share : vShares)
        {
            if (share.second == n)
                vOut.push_back(n);
        }
    }
    // False when no candidate has a maximum health, which the healing code treats as no target.
    return !vShares.empty();
}

bool CBattleHelper::GetTargetByAddhp(std::vector<int>& vSlots, std::vector<int>& vOut, int nCount)
{
    if (CPlayer::m_pInstance == nullptr)
        return false;
    return HealthPick(vSlots, vOut, nCount, 0);
}

bool CBattleHelper::GetTargetByAddhpMob(std::vector<int>& vSlots, std::vector<int>& vOut, int nCount)
{
    return HealthPick(vSlots, vOut, nCount, 0);
}

bool CBattleHelper::GetMobTargetByAddhp(std::vector<int>& vPlaces, std::vector<int>& vOut, int nCount)
{
    if (CPlayer::m_pInstance == nullptr)
        return false;
    return HealthPick(vPlaces, vOut, nCount, ENEMY_SLOT_OFFSET);
}

// Finds the enemy places a hero's hit goes to. A living enemy marked by the player comes first and
// restraint fills the remaining targets; without a mark restraint decides alone. False means the
// skill part selects no enemies.
bool CBattleHelper::GetHeroCardReduceHpTargetList(CCardData* pCaster, int nSkill, int nElement,
                                                  std::vector<int>& vPlaces)
{
    const CSkillParam* pSkill = FindSkill(nSkill);
    if (pSkill == nullptr || !GetRangeByReducehp(nSkill, nElement, vPlaces))
        return false;
    const int nCount = pSkill->GetSelectNum(nElement);
    const int nPrior = GetMobPriorAttackPos();
    Log* pLog = GameLog();
    if (nPrior == 0)
    {
        if (pLog != nullptr)
            pLog->WriteDebugLog("GetHeroCardReduceHpTargetList 0 == nPriorPos");
        GetTargetByReducehp(pCaster, nCount, vPlaces);
        return true;
    }
    if (nCount == 1)
    {
        // The player's choice stands, whatever the skill's element list says.
        vPlaces.assign(1, nPrior);
        if (pLog != nullptr)
            pLog->WriteDebugLog("GetHeroCardReduceHpTargetList 1 == select_num target:%d", nPrior);
        return true;
    }
    // The chosen place leaves the candidates first, or it could be picked a second time. With 3
    // targets and place 4 chosen, 2 more are picked from the others and 4 goes to the front.
    vPlaces.erase(std::remove(vPlaces.begin(), vPlaces.end(), nPrior), vPlaces.end());
    if (GetTargetByReducehp(pCaster, nCount - 1, vPlaces))
        vPlaces.insert(vPlaces.begin(), nPrior);
    if (pLog != nullptr)
    {
        std::string strTargets;
        for (int nPlace : vPlaces)
            strTargets += "pos:" + std::to_string(nPlace);
        pLog->WriteDebugLog("GetHeroCardReduceHpTargetList 1 != select_num target:%s", strTargets.c_str());
    }
    return true;
}

// The enemy's counterpart has no marked target, so restraint decides alone; the results are hero
// slots.
bool CBattleHelper::GetMobCardReduceHpTargetList(CCardData* pCaster, int nSkill, int nElement,
                                                 std::vector<int>& vSlots)
{
    const CSkillParam* pSkill = FindSkill(nSkill);
    if (pSkill == nullptr || !GetRangeByReducehpMob(nSkill, nElement, vSlots))
        return false;
    GetTargetByReducehpMob(pCaster, pSkill->GetSelectNum(nElement), vSlots);
    return true;
}

// ---- Skill functions --------------------------------------------------------------------

void CBattleHelper::DoSkillFunc(CCardData* pCaster, CCardData* pTarget, int nSkill, int nElement,
                                SAttackEffect* pEffect, int nHitNums)
{
    // The target may be the caster itself, as for buffs without a range. A null card or effect
    // ends the call before anything changes.
    if (pEffect == nullptr || pCaster == nullptr || pTarget == nullptr)
        return;
    const CSkillParam* pSkill = FindSkill(nSkill);
    const SSkillFuncData* pFunc = pSkill != nullptr ? pSkill->GetFuncProp(nElement) : nullptr;
    if (pFunc == nullptr)
        return;
    // The functions below check their own data and leave the effect untouched when they refuse it.
    // A type without a case does nothing.
    switch (pFunc->nFuncType)
    {
        case FUNC_DAMAGE:
            DamageFunc(pCaster, pTarget, *pFunc, pEffect, nHitNums);
            break;
        case FUNC_HEAL:
            HealFunc(pCaster, pTarget, *pFunc, pEffect);
            break;
        case FUNC_ADD_BUFF:
            BuffFunc(pTarget, *pFunc, pEffect);
            break;
        case FUNC_RELIVE:
            ReliveFunc(pTarget, *pFunc, pEffect);
            break;
        case FUNC_REMOVE_BUFF:
            RemoveBuffFunc(pTarget, *pFunc, pEffect);
            break;
        case FUNC_PER_HURT:
            PerHurtFunc(pCaster, pTarget, *pFunc, pEffect);
            break;
        case FUNC_DEADLY_HURT:
            DeadlyHurtFunc(pCaster, pTarget, *pFunc, pSkill, pEffect, nHitNums);
            break;
        case FUNC_HURT_HEAL:
            HurtValuePerAddHpFunc(pCaster, pTarget, *pFunc, pSkill, pEffect);
            break;
        case FUNC_ELEMENT_HURT:
            SpeTargetHurtIncFunc(pCaster, pTarget, *pFunc, pSkill, pEffect, nHitNums);
            break;
        default:
            break;
    }
}

// Works out a hit without applying it, which lets UseLastSkill show a blow on a dead target. False
// means the data cannot be used.
bool CBattleHelper::DamageValue(CCardData* pCaster, CCardData* pTarget, const SSkillFuncData& func,
                                int nHitNums, int& nValue, bool& bCritical)
{
    const std::vector<float>& vData = func.vValues;
    if (vData.size() != 3 && vData.size() != 5)
        return false;
    const int nUnit = TruncToInt(vData[0]);
    const int nFormula = TruncToInt(vData[1]);
    const float fCoef = vData[2];
    // Written as a negated comparison so that a coefficient that is not a number is refused as
    // well.
    if (nUnit < 1 || nFormula < 1 || !(fCoef > 0.0f))
        return false;
    float fFactor = 1.0f;
    if (vData.size() == 5)
    {
        const int nElement = TruncToInt(vData[3]);
        if (nElement < 1)
            return false;
        // The bonus factor is checked only when it applies; against other elements the factor
        // stays 1.
        if (pTarget->GetCardMainProperty() == nElement)
        {
            if (!(vData[4] > 0.0f))
                return false;
            fFactor = vData[4];
        }
    }
    const SDamageResult result = RunFormula(nFormula, pCaster, pTarget, 0.0f);
    // The order matters: rounding comes before the hits. A formula result of 101 with coefficient
    // 1.5, factor 2 and unit 10 gives 303, then 310, and 2 hits make 620.
    nValue = RoundUpToUnit(TruncToInt(fCoef * result.fValue * fFactor), nUnit);
    nValue = MultiplyHits(nValue, nHitNums);
    bCritical = result.bCritical;
    return true;
}

// Applies one hit in a fixed order: the hurt sum, the minimum of 1, the total, the PvP ratio, then
// the health. The sum and the total therefore hold values before the PvP ratio.
void CBattleHelper::DamageFunc(CCardData* pCaster, CCardData* pTarget, const SSkillFuncData& func,
                               SAttackEffect* pEffect, int nHitNums)
{
    int nValue = 0;
    bool bCritical = false;
    if (!DamageValue(pCaster, pTarget, func, nHitNums, nValue, bCritical))
        return;
    // Recorded before the minimum is applied: a hit worth 0 still costs the target 1 health but
    // gives a later heal by hurt nothing.
    PushPosHurt(pCaster->GetBattleParam().m_nBattlePos, static_cast<float>(nValue));
    if (nValue <= 0)
        nValue = 1;
    CalTotalHurt(pCaster, pTarget, nValue);
    if (IsPvpFight())
        nValue = TruncToInt(ConfigFloat(EConfig_PvpHurtRatio) * static_cast<float>(nValue));
    pEffect->nType = FUNC_DAMAGE;
    pEffect->bCritical = bCritical;
    pEffect->vValues.push_back(nValue);
    ApplyDamage(pTarget, nValue, pEffect);
}

// Lowers the health and records whether the target died. A death also clears buffs and removes the
// slot from its live map, so damage has to go through here rather than change m_nHp directly.
void CBattleHelper::ApplyDamage(CCardData* pTarget, int nValue, SAttackEffect* pEffect)
{
    CardBattleParam& battle = pTarget->GetBattleParam();
    const float fMax = pTarget->GetPropertyValue(CCardData::PROP_HP);
    // The difference is kept in long long, so a large hit cannot wrap around to positive health.
    const long long nHp = static_cast<long long>(battle.m_nHp) - nValue;
    if (nHp > 0)
    {
        battle.m_nHp = ClampToInt(nHp);
        pEffect->vDied.push_back(false);
        if (fMax != 0.0f)
            pEffect->vHpShares.push_back(static_cast<float>(nHp) / fMax);
        return;
    }
    battle.m_nHp = 0;
    std::vector<int> vRemoved;
    pTarget->ClearAllBuffer(false, vRemoved);
    const int nSlot = battle.m_nBattlePos;
    if (nSlot <= MAX_HERO_SLOT)
    {
        DeleteHeroLiveParam(nSlot);
    }
    else
    {
        DeleteAILiveParam(nSlot);
        // Tested after the removal, so 0 means this enemy was the last one. The place is kept for
        // UseLastSkill, which aims at that corpse.
        if (GetAILiveNum() == 0)
            m_nLastKillPlace = nSlot - ENEMY_SLOT_OFFSET;
    }
    pEffect->vDied.push_back(true);
    pEffect->vHpShares.push_back(0.0f);
}

// Adds health up to the maximum. The effect gets the whole heal, not the part that fitted: 90 of
// 100 health with a heal of 30 shows 30, ends at 100 and gives a share of 1.
void CBattleHelper::ApplyHeal(CCardData* pTarget, int nType, float fHeal, SAttackEffect* pEffect)
{
    CardBattleParam& battle = pTarget->GetBattleParam();
    const float fMax = pTarget->GetPropertyValue(CCardData::PROP_HP);
    pEffect->nType = nType;
    pEffect->vValues.push_back(TruncToInt(fHeal));
    float fHp = static_cast<float>(battle.m_nHp) + fHeal;
    if (fHp > fMax)
        fHp = fMax;
    battle.m_nHp = TruncToInt(fHp);
    pEffect->vDied.push_back(false);
    if (fMax != 0.0f)
        pEffect->vHpShares.push_back(fHp / fMax);
}

void CBattleHelper::HealFunc(CCardData* pCaster, CCardData* pTarget, const SSkillFuncData& func,
                             SAttackEffect* pEffect)
{
    const std::vector<float>& vData = func.vValues;
    if (vData.size() != 2)
        return;
    const int nFormula = TruncToInt(vData[0]);
    if (nFormula < 1 || !(vData[1] > 0.0f))
        return;
    float fHeal = RunFormula(nFormula, pCaster, pTarget, 0.0f).fValue * vData[1];
    // The ratio is applied to the finished heal and cut to a whole number, so the shown value and
    // the health gained agree.
    if (IsPvpFight())
        fHeal = static_cast<float>(TruncToInt(ConfigFloat(EConfig_PvpCureRatio) * fHeal));
    ApplyHeal(pTarget, FUNC_HEAL, fHeal, pEffect);
}

// Adds the buff without a roll; where a chance applies, RollBuffTargets has already rolled it. One
// id is added per call.
void CBattleHelper::BuffFunc(CCardData* pTarget, const SSkillFuncData& func, SAttackEffect* pEffect)
{
    if (func.vValues.size() != 4)
        return;
    const int nBuffId = TruncToInt(func.vValues[0]);
    pTarget->AddCardBuffer(nBuffId);
    // The slot's entry of ended buffs from DoBufferRound may name this buff. It has just been
    // added again, so it must not be reported as ended.
    if (Flow() != nullptr)
        Flow()->EraseDelBufferInfo(pTarget->GetBattleParam().m_nBattlePos, nBuffId);
    pEffect->nType = FUNC_ADD_BUFF;
    pEffect->vBuffs.push_back(nBuffId);
}

// Shared by the check in ApplyToTargets and by ReliveFunc so that both judge by the same number. A
// maximum of 1000 and a share of 0.5 give 500; a maximum of 3 and a share of 0.25 give 0, which
// means no relive.
int CBattleHelper::ReliveHp(const CCardData* pTarget, const SSkillFuncData& func)
{
    if (pTarget == nullptr || func.vValues.size() != 1)
        return 0;
    return TruncToInt(pTarget->GetPropertyValue(CCardData::PROP_HP) * func.vValues[0]);
}

// Refuses before the effect is written, so no relive is staged for a card that would have no
// health.
void CBattleHelper::ReliveFunc(CCardData* pTarget, const SSkillFuncData& func, SAttackEffect* pEffect)
{
    if (func.vValues.size() != 1)
        return;
    const float fShare = func.vValues[0];
    const int nHp = ReliveHp(pTarget, func);
    if (nHp <= 0)
        return;
    // The relive fight event puts the card back into the live map when it plays.
    pTarget->GetBattleParam().m_nHp = nHp;
    pEffect->nType = FUNC_RELIVE;
    pEffect->vDied.push_back(false);
    pEffect->vValues.push_back(nHp);
    pEffect->vHpShares.push_back(fShare);
}

void CBattleHelper::RemoveBuffFunc(CCardData* pTarget, const SSkillFuncData& func, SAttackEffect* pEffect)
{
    if (func.vValues.empty())
        return;
    pEffect->nType = FUNC_REMOVE_BUFF;
    for (float fBuff : func.vValues)
    {
        const int nBuffId = TruncToInt(fBuff);
        pTarget->DelCardBuffer(nBuffId);
        // One effect serves all targets of the skill part, so an id is listed once however many
        // cards lose the buff.
        if (!HasElement(pEffect->vBuffs, nBuffId))
            pEffect->vBuffs.push_back(nBuffId);
    }
}

// Damage from the per hurt formula, with the skill's value as its parameter. Unlike DamageFunc it
// takes no hits or PvP ratio into account and does not add to the fight's total.
void CBattleHelper::PerHurtFunc(CCardData* pCaster, CCardData* pTarget, const SSkillFuncData& func,
                                SAttackEffect* pEffect)
{
    if (func.vValues.size() != 1)
        return;
    float fValue = RunFormula(CCalculateHelper::FORMULA_PER_HURT, pCaster, pTarget, func.vValues[0]).fValue;
    PushPosHurt(pCaster->GetBattleParam().m_nBattlePos, fValue);
    // The recorded hurt keeps the raw value; only the health loss is raised to at least 1.
    if (fValue < 1.0f)
        fValue = 1.0f;
    const int nValue = TruncToInt(fValue);
    pEffect->nType = FUNC_PER_HURT;
    pEffect->vValues.push_back(nValue);
    ApplyDamage(pTarget, nValue, pEffect);
}

// A hit that is multiplied when the target's share of health is at or below the threshold,
// measured before the hit.
void CBattleHelper::DeadlyHurtFunc(CCardData* pCaster, CCardData* pTarget, const SSkillFuncData& func,
                                   const CSkillParam* /*pSkill*/, SAttackEffect* pEffect, int nHitNums)
{
    const std::vector<float>& vData = func.vValues;
    if (vData.size() != 3)
        return;
    const float fThreshold = vData[0];
    const int nFormula = TruncToInt(vData[1]);
    const float fMultiple = vData[2];
    const float fMax = pTarget->GetPropertyValue(CCardData::PROP_HP);
    if (nFormula < 1 || !(fMultiple > 0.0f) || !(fMax > 0.0f))
        return;
    const float fShare = static_cast<float>(pTarget->GetBattleParam().m_nHp) / fMax;
    const SDamageResult result = RunFormula(nFormula, pCaster, pTarget, 0.0f);
    float fValue = result.fValue;
    // With a threshold of 0.3, a multiple of 2 and 25 of 100 health, the share 0.25 qualifies and
    // 80 becomes 160. At 50 health it stays 80.
    if (fShare <= fThreshold)
        fValue *= fMultiple;
    int nValue = TruncToInt(fValue);
    PushPosHurt(pCaster->GetBattleParam().m_nBattlePos, static_cast<float>(nValue));
    if (nValue <= 0)
        nValue = 1;
    nValue = MultiplyHits(nValue, nHitNums);
    CalTotalHurt(pCaster, pTarget, nValue);
    if (IsPvpFight())
        nValue = TruncToInt(ConfigFloat(EConfig_PvpHurtRatio) * static_cast<float>(nValue));
    pEffect->nType = FUNC_DEADLY_HURT;
    pEffect->bCritical = result.bCritical;
    pEffect->vValues.push_back(nValue);
    ApplyDamage(pTarget, nValue, pEffect);
}

// Heals by a share of what the caster dealt earlier in the same use, so the damaging parts must
// have a lower index in the skill. A sum of 400 and a share of 0.25 heal 100.
void CBattleHelper::HurtValuePerAddHpFunc(CCardData* pCaster, CCardData* pTarget, const SSkillFuncData& func,
                                          const CSkillParam* /*pSkill*/, SAttackEffect* pEffect)
{
    if (func.vValues.size() != 1)
        return;
    const float fHurt = GetPosHurt(pCaster->GetBattleParam().m_nBattlePos);
    if (fHurt < 0.0f)
        return;
    float fHeal = fHurt * func.vValues[0];
    if (IsPvpFight())
        fHeal = static_cast<float>(TruncToInt(ConfigFloat(EConfig_PvpCureRatio) * fHeal));
    ApplyHeal(pTarget, FUNC_HURT_HEAL, fHeal, pEffect);
}

// A hit that is multiplied against one card element. With element 2 and a multiple of 2, a result
// of 50 becomes 100 against element 2 and stays 50 against the others. It has no rounding unit.
void CBattleHelper::SpeTargetHurtIncFunc(CCardData* pCaster, CCardData* pTarget, const SSkillFuncData& func,
                                         const CSkillParam* /*pSkill*/, SAttackEffect* pEffect, int nHitNums)
{
    const std::vector<float>& vData = func.vValues;
    if (vData.size() != 3)
        return;
    const int nFormula = TruncToInt(vData[0]);
    const int nElement = TruncToInt(vData[1]);
    const float fMultiple = vData[2];
    if (nFormula < 1 || nElement < 1 || !(fMultiple > 0.0f))
        return;
    const SDamageResult result = RunFormula(nFormula, pCaster, pTarget, 0.0f);
    float fValue = result.fValue;
    if (pTarget->GetCardMainProperty() == nElement)
        fValue *= fMultiple;
    int nValue = MultiplyHits(TruncToInt(fValue), nHitNums);
    PushPosHurt(pCaster->GetBattleParam().m_nBattlePos, static_cast<float>(nValue));
    if (nValue <= 0)
        nValue = 1;
    CalTotalHurt(pCaster, pTarget, nValue);
    if (IsPvpFight())
        nValue = TruncToInt(ConfigFloat(EConfig_PvpHurtRatio) * static_cast<float>(nValue));
    pEffect->nType = FUNC_ELEMENT_HURT;
    pEffect->bCritical = result.bCritical;
    pEffect->vValues.push_back(nValue);
    ApplyDamage(pTarget, nValue, pEffect);
}

// ---- Damage previews --------------------------------------------------------------------

int CBattleHelper::GetReducehpSkillHurt(CCardData* pAttacker, CCardData* pTarget, int nSkill, int nElement)
{
    // Computes a hit for display and changes no health or sums. 0 stands for data or cards that
    // cannot be used. Hits and the PvP ratio are left out, so the number is that of a single plain
    // hit.
    const CSkillParam* pSkill = FindSkill(nSkill);
    const SSkillFuncData* pFunc = pSkill != nullptr ? pSkill->GetFuncProp(nElement) : nullptr;
    if (pFunc == nullptr || pFunc->nFuncType != FUNC_DAMAGE || pAttacker == nullptr || pTarget == nullptr)
        return 0;
    const std::vector<float>& vData = pFunc->vValues;
    if (vData.size() != 3 && vData.size() != 5)
        return 0;
    const int nUnit = TruncToInt(vData[0]);
    const int nFormula = TruncToInt(vData[1]);
    const float fCoef = vData[2];
    if (nUnit < 1 || nFormula < 1 || !(fCoef > 0.0f))
        return 0;
    float fFactor = 1.0f;
    if (vData.size() == 5)
    {
        const int nElementId = TruncToInt(vData[3]);
        if (nElementId < 1)
            return 0;
        if (pTarget->GetCardMainProperty() == nElementId)
        {
            if (!(vData[4] > 0.0f))
                return 0;
            fFactor = vData[4];
        }
    }
    // The preview draws its critical roll like a real hit but shows the plain hit.
    const SDamageResult result = RunFormula(nFormula, pAttacker, pTarget, 0.0f);
    float fValue = result.fValue;
    // Takes the critical bonus out again: with a crit rate of 500 the divisor is 1.5, and a
    // critical 300 shows as 200.
    if (result.bCritical)
        fValue /= 1.0f + pAttacker->GetPropertyValue(CCardData::PROP_CRIT_RATE) / 1000.0f;
    const int nValue = RoundUpToUnit(TruncToInt(fValue * fCoef * fFactor), nUnit);
    // Shows at least 1, as a real hit takes at least 1 before the PvP ratio.
    return nValue <= 0 ? 1 : nValue;
}

// Sums the preview over the skill's damage parts and their targets; the other kinds of hurt are
// not included. The sum is held in long long and clamped at the end.
int CBattleHelper::GetHeroSkillHurtValue(int nSlot, int nSkill)
{
    CCardData* pCard = GetCardData(nSlot);
    const CSkillParam* pSkill = FindSkill(nSkill);
    if (CPlayer::m_pInstance == nullptr || pCard == nullptr || pCard->GetCardItemID() <= 0 ||
        FindCardRecord(pCard) == nullptr || pSkill == nullptr || pCard->IsDead())
        return 0;
    long long nSum = 0;
    for (int nElement = 0; nElement < CSkillParam::ELEMENT_COUNT; ++nElement)
    {
        std::vector<int> vRange;
        const SSkillFuncData* pFunc = pSkill->GetFuncProp(nElement);
        if (!pSkill->GetSelectRange(nElement, vRange) || vRange.empty() || pFunc == nullptr ||
            pFunc->nFuncType != FUNC_DAMAGE || !DataCountFits(FUNC_DAMAGE, pFunc->vValues.size()))
            continue;
        std::vector<int> vPlaces;
        // The same selection a real cast uses, including the player's marked enemy. It has no
        // random step, so an unchanged fight gives the same targets.
        GetHeroCardReduceHpTargetList(pCard, nSkill, nElement, vPlaces);
        for (int nPlace : vPlaces)
        {
            if (nPlace >= 1 && nPlace <= MAX_ENEMY_PLACE)
                nSum += GetReducehpSkillHurt(pCard, GetPlaceCard(nPlace), nSkill, nElement);
        }
    }
    return ClampToInt(nSum);
}

// ---- Skill uses -------------------------------------------------------------------------

void CBattleHelper::ApplyToTargets(CCardData* pCaster, const CSkillParam* pSkill, int nElement,
                                   const std::vector<int>& vSlots, CBattleData* pData, int nHitNums)
{
    if (vSlots.empty())
        return;
    // One sub effect is shared by the targets of this part. It is created only once there is a
    // target, so a part that finds nobody leaves no empty entry.
    SAttackEffect* pEffect = pData->CreateSubEffect(nElement);
    const SSkillFuncData* pFunc = pSkill->GetFuncProp(nElement);
    for (int nSlot : vSlots)
    {
        CCardData* pTarget = GetCardData(nSlot);
        // A card brought back without health would be staged alive and counted dead.
        if (pFunc != nullptr && pFunc->nFuncType == FUNC_RELIVE && pTarget != nullptr &&
            ReliveHp(pTarget, *pFunc) <= 0)
        {
            if (Log* pLog = GameLog())
                pLog->WriteDebugLog("relive of slot %d by skill %d refused: no health", nSlot,
                                    pSkill->GetId());
            continue;
        }
        // Listed before the function runs, so a target stays listed even when the function refuses
        // its data.
        pEffect->vTargets.push_back(nSlot);
        DoSkillFunc(pCaster, pTarget, pSkill->GetId(), nElement, pEffect, nHitNums);
    }
}

// Rolls the buff for each target separately. It indexes the four values directly, so it may be
// called only after DataCountFits has accepted them.
void CBattleHelper::RollBuffTargets(CCardData* pCaster, const CSkillParam* pSkill, int nElement,
                                    const SSkillFuncData& func, const std::vector<int>& vSlots,
                                    CBattleData* pData, int nHitNums)
{
    if (vSlots.empty())
        return;
    SAttackEffect* pEffect = pData->CreateSubEffect(nElement);
    const int nBuffId = TruncToInt(func.vValues[0]);
    const CBufferParam* pBuff = FindRecord<CBufferParam>(TABLE_BUFF, nBuffId);
    const bool bPvpStun = IsPvpFight() && pBuff != nullptr && pBuff->GetState() == BUFF_STATE_STUN;
    for (int nSlot : vSlots)
    {
        CCardData* pTarget = GetCardData(nSlot);
        if (pTarget == nullptr)
            continue;
        // Drawn before the checks below, so a target skipped for its immunity or its element still
        // uses up one roll.
        const int nRoll = Random(0, 100);
        float fImmune = 1.0f;
        const CardBattleParam& battle = pTarget->GetBattleParam();
        // The immunity weakens this one control buff; other buffs keep their full chance.
        if (battle.HaveImmuneControlBuff() && nBuffId == CONTROL_BUFF_ID)
        {
            const int nImmuneId = battle.GetImmuneControlBuffID();
            const CBufferParam* pImmune =
                nImmuneId != -1 ? FindRecord<CBufferParam>(TABLE_BUFF, nImmuneId) : nullptr;
            // An immunity whose record cannot be found blocks the buff entirely, and the target is
            // not listed.
            if (pImmune == nullptr)
                continue;
            std::vector<float> vProps;
            pImmune->GetExtraPropVector(vProps);
            // The second property is the part of the chance taken away: with 0.25 a chance of 0.8
            // drops to 0.6. Any other property count leaves the chance as it is.
            if (vProps.size() == 2)
                fImmune = 1.0f - vProps[1];
        }
        const int nTargetElement = pTarget->GetCardMainProperty();
        // The element is the index of the chance and index 0 is the buff id, so a value outside 1
        // to 3 has no chance to read.
        if (nTargetElement < 1 || nTargetElement > 3)
            continue;
        float fChance = func.vValues[static_cast<size_t>(nTargetElement)] * fImmune;
        if (bPvpStun)
            fChance *= ConfigFloat(EConfig_PvpStunRatio);
        pEffect->vTargets.push_back(nSlot);
        // The roll is a percentage: 40 becomes 0.4 and succeeds against a chance of 0.5, while 60
        // fails.
        if (static_cast<float>(nRoll) * 0.01f <= fChance)
        {
            DoSkillFunc(pCaster, pTarget, pSkill->GetId(), nElement, pEffect, nHitNums);
        }
        else
        {
            // A miss is recorded as buff 0, so the buff list stays in step with the target list.
            pEffect->nType = FUNC_ADD_BUFF;
            pEffect->vBuffs.push_back(0);
        }
    }
}

// Finds the slots to heal. A part without a range heals the caster if bSelfWhenNoRange is set and
// nobody otherwise.
void CBattleHelper::HealTargets(int nSlot, const CSkillParam* pSkill, int nElement, bool bHero,
                                bool bSelfWhenNoRange, std::vector<int>& vSlots)
{
    std::vector<int> vRange;
    pSkill->GetSelectRange(nElement, vRange);
    if (vRange.empty())
    {
        if (bSelfWhenNoRange)
            vSlots.push_back(nSlot);
        return;
    }
    const int nSkill = pSkill->GetId();
    std::vector<int> vCandidates;
    if (!(bHero ? GetRangeByAddhp(nSlot, nSkill, nElement, vCandidates)
                : GetRangeByAddhpMob(nSlot, nSkill, nElement, vCandidates)))
        return;
    const int nCount = pSkill->GetSelectNum(nElement);
    // "Take everyone" is settled here because HealthPick would answer true without filling the
    // list.
    if (nCount <= 0 || nCount >= static_cast<int>(vCandidates.size()))
    {
        Append(vSlots, vCandidates);
        return;
    }
    std::vector<int> vPicked;
    if (bHero ? GetTargetByAddhp(vCandidates, vPicked, nCount)
              : GetTargetByAddhpMob(vCandidates, vPicked, nCount))
        Append(vSlots, vPicked);
}

// Returns slots for either side. The hero's selection works in enemy places and is converted here,
// while the enemy's already yields hero slots.
void CBattleHelper::DamageTargets(CCardData* pCaster, int nSkill, int nElement, bool bHero,
                                  std::vector<int>& vSlots)
{
    std::vector<int> vFound;
    if (bHero)
    {
        GetHeroCardReduceHpTargetList(pCaster, nSkill, nElement, vFound);
        for (int nPlace : vFound)
        {
            if (nPlace >= 1 && nPlace <= MAX_ENEMY_PLACE)
                vSlots.push_back(nPlace + ENEMY_SLOT_OFFSET);
        }
        return;
    }
    GetMobCardReduceHpTargetList(pCaster, nSkill, nElement, vFound);
    for (int nSlot : vFound)
    {
        if (nSlot >= MIN_SLOT && nSlot <= MAX_HERO_SLOT)
            vSlots.push_back(nSlot);
    }
}

// Runs the parts of a skill in index order for heroes, and for enemies that cast by these rules.
// The order counts, since a heal by hurt reads what earlier parts dealt and later parts see the
// health and deaths left by earlier ones.
void CBattleHelper::ResolveElements(CCardData* pCaster, int nSlot, const CSkillParam* pSkill,
                                    CBattleData* pData, bool bHero)
{
    const int nSkill = pSkill->GetId();
    const int nHitNums = pData->m_nHitNums;
    for (int nElement = 0; nElement < CSkillParam::ELEMENT_COUNT; ++nElement)
    {
        std::vector<int> vRange;
        const SSkillFuncData* pFunc = pSkill->GetFuncProp(nElement);
        // An empty range passes this test on purpose: for heals and buffs it means the caster, and
        // the other selections refuse it themselves.
        if (!pSkill->GetSelectRange(nElement, vRange) || pFunc == nullptr ||
            !DataCountFits(pFunc->nFuncType, pFunc->vValues.size()))
            continue;
        const int nCamp = pSkill->GetSelectCamp(nElement);
        std::vector<int> vTargets;
        switch (pFunc->nFuncType)
        {
            case FUNC_DAMAGE:
            case FUNC_DEADLY_HURT:
            case FUNC_ELEMENT_HURT:
                DamageTargets(pCaster, nSkill, nElement, bHero, vTargets);
                break;
            case FUNC_HEAL:
            case FUNC_HURT_HEAL:
                // Only the plain heal falls back to the caster; a heal by hurt without a range
                // finds nobody.
                HealTargets(nSlot, pSkill, nElement, bHero, pFunc->nFuncType == FUNC_HEAL, vTargets);
                break;
            case FUNC_ADD_BUFF:
            case FUNC_REMOVE_BUFF:
                if (vRange.empty())
                {
                    // The caster's own buffs: it is not listed as a target.
                    DoSkillFunc(pCaster, pCaster, nSkill, nElement, pData->CreateSubEffect(nElement),
                                nHitNums);
                    continue;
                }
                // A camp that fits none of these branches, such as CAMP_SELF with a range given,
                // leaves the list empty and the part has no effect.
                if (nCamp == CAMP_OTHER)
                    DamageTargets(pCaster, nSkill, nElement, bHero, vTargets);
                else if (nCamp == CAMP_OWN && bHero)
                    GetRangeByAddhp(nSlot, nSkill, nElement, vTargets);
                else if (nCamp == CAMP_OWN)
                    GetRangeByAddhpMob(nSlot, nSkill, nElement, vTargets);
                else if (nCamp == CAMP_BOTH && pFunc->nFuncType == FUNC_ADD_BUFF)
                    GetRangeAllBySkillTarget(nSkill, nElement, vTargets);
                else if (nCamp == CAMP_BOTH)
                    GetRangeAll(nSkill, nElement, vTargets);
                if (pFunc->nFuncType == FUNC_ADD_BUFF)
                {
                    RollBuffTargets(pCaster, pSkill, nElement, *pFunc, vTargets, pData, nHitNums);
                    // RollBuffTargets has already applied the buff; falling through to
                    // ApplyToTargets would add it a second time, without a roll.
                    continue;
                }
                break;
            case FUNC_RELIVE:
                if (bHero)
                    GetRangeByRelive(nSkill, nElement, vTargets);
                else
                    GetRangeByReliveMob(nSkill, nElement, vTargets);
                break;
            case FUNC_PER_HURT:
                // The self camp makes the caster pay with its own health, which can kill it.
                if (nCamp == CAMP_SELF)
                    vTargets.push_back(nSlot);
                else
                    DamageTargets(pCaster, nSkill, nElement, bHero, vTargets);
                break;
            default:
                break;
        }
        ApplyToTargets(pCaster, pSkill, nElement, vTargets, pData, nHitNums);
    }
}

// The counterpart for monsters driven by UseAISkill. It aims at heroes by random choice instead of
// restraint, and its selections of the own side come back as places. Function types without a case
// find no targets and do nothing.
void CBattleHelper::ResolveMobElements(CCardData* pCaster, int nSlot, const CSkillParam* pSkill,
                                       CBattleData* pData)
{
    const int nSkill = pSkill->GetId();
    const int nHitNums = pData->m_nHitNums;
    for (int nElement = 0; nElement < CSkillParam::ELEMENT_COUNT; ++nElement)
    {
        std::vector<int> vRange;
        const SSkillFuncData* pFunc = pSkill->GetFuncProp(nElement);
        if (!pSkill->GetSelectRange(nElement, vRange) || pFunc == nullptr ||
            !DataCountFits(pFunc->nFuncType, pFunc->vValues.size()))
            continue;
        const int nCamp = pSkill->GetSelectCamp(nElement);
        std::vector<int> vTargets;
        std::vector<int> vPlaces;
        switch (pFunc->nFuncType)
        {
            case FUNC_DAMAGE:
                // Selects and applies on its own, hence the continue.
                MobReduceHpSkill(nSlot, nSkill, nElement);
                continue;
            case FUNC_HEAL:
                // Without a range the monster heals itself; its slot goes straight into vTargets
                // because vPlaces is for numbers that still need the offset.
                if (vRange.empty())
                {
                    vTargets.push_back(nSlot);
                    break;
                }
                if (GetMobRangeByAddhp(nSkill, nElement, vPlaces))
                {
                    const int nCount = pSkill->GetSelectNum(nElement);
                    std::vector<int> vPicked;
                    // A failed pick heals nobody.
                    if (nCount > 0 && nCount < static_cast<int>(vPlaces.size()))
                    {
                        if (!GetMobTargetByAddhp(vPlaces, vPicked, nCount))
                            vPicked.clear();
                        vPlaces.swap(vPicked);
                    }
                }
                break;
            case FUNC_ADD_BUFF:
                // Unlike in ResolveElements, a buff without a range is not given to the caster
                // here.
                if (vRange.empty())
                    continue;
                if (nCamp == CAMP_OTHER)
                    GetReducehpByMob(nSkill, nElement, vTargets);
                else if (nCamp == CAMP_OWN)
                    GetMobRangeByAddhp(nSkill, nElement, vPlaces);
                else if (nCamp == CAMP_BOTH)
                    GetRangeAllBySkillTarget(nSkill, nElement, vTargets);
                // Converted here because the continue below skips the shared conversion after the
                // switch.
                for (int nPlace : vPlaces)
                    vTargets.push_back(nPlace + ENEMY_SLOT_OFFSET);
                RollBuffTargets(pCaster, pSkill, nElement, *pFunc, vTargets, pData, nHitNums);
                continue;
            case FUNC_RELIVE:
                // The target number has already been applied inside this range, so no further pick
                // follows.
                GetMobRangeByRelive(nSkill, nElement, vPlaces);
                break;
            case FUNC_REMOVE_BUFF:
                if (nCamp == CAMP_OTHER)
                {
                    GetReducehpByMob(nSkill, nElement, vTargets);
                }
                else if (nCamp == CAMP_OWN)
                {
                    GetMobRangeByAddhp(nSkill, nElement, vPlaces);
                }
                else if (nCamp == CAMP_BOTH)
                {
                    GetRangeAll(nSkill, nElement, vTargets);
                    // The scan covers both sides and so finds the caster as well; a monster leaves
                    // its own buffs alone here.
                    vTargets.erase(std::remove(vTargets.begin(), vTargets.end(), nSlot), vTargets.end());
                }
                break;
            case FUNC_PER_HURT:
                GetReducehpByMob(nSkill, nElement, vTargets);
                break;
            default:
                break;
        }
        // vTargets may already hold slots; only the places get the offset.
        for (int nPlace : vPlaces)
            vTargets.push_back(nPlace + ENEMY_SLOT_OFFSET);
        ApplyToTargets(pCaster, pSkill, nElement, vTargets, pData, nHitNums);
    }
}

// The common path of UseSkill and OtherUseSkill. bHero picks the target rules. False means that no
// battle data was created and nothing was cast.
bool CBattleHelper::CastSkill(int nSlot, int nSkill, int nHitMultiple, bool bHero)
{
    CCardData* pCard = GetCardData(nSlot);
    if (pCard == nullptr)
        return false;
    // Cleared even if the cast is refused below, so hurt from an earlier use cannot feed a later
    // heal.
    ClearPosHurt(nSlot);
    if (pCard->GetCardItemID() == 0 || FindCardRecord(pCard) == nullptr)
        return false;
    const CSkillParam* pSkill = FindSkill(nSkill);
    if (pSkill == nullptr || pCard->IsDead())
        return false;
    // A stunned card loses this use; reporting it lets the answer card effects know.
    if (pCard->GetBattleParam().HaveDizzinessBuff())
    {
        if (Logic() != nullptr && Logic()->GetPerAnswerCardEffectMgr() != nullptr)
            Logic()->GetPerAnswerCardEffectMgr()->AddHaveDizzinessCard(pCard);
        return false;
    }
    CBattleMgr* pFlow = Flow();
    if (pFlow == nullptr)
        return false;
    CBattleData* pData = pFlow->CreateBattleData(nSkill);
    pData->m_nCasterPos = nSlot;
    // The skill's own repeat count multiplies the caller's: 2 with a skill that hits 3 times gives
    // 6, and a repeat count of 0 or 1 leaves 2.
    pData->m_nHitNums = MultiplyHits(nHitMultiple, pSkill->GetDoubleHitTimes());
    ResolveElements(pCard, nSlot, pSkill, pData, bHero);
    return true;
}

bool CBattleHelper::UseSkill(int nSlot, int nSkill, int nHitMultiple)
{
    Log* pLog = GameLog();
    if (nSlot < MIN_SLOT || nSlot > MAX_SLOT)
    {
        if (pLog != nullptr)
            pLog->WriteDebugLog("UseSkill函数中的 battle_pos:%d 越界", nSlot);
        return false;
    }
    if (GetCardData(nSlot) == nullptr)
    {
        if (pLog != nullptr)
            pLog->WriteDebugLog("UseSkill函数中的 battle_pos %d:  pCardData 为空", nSlot);
        return false;
    }
    return CastSkill(nSlot, nSkill, nHitMultiple, true);
}

// Casts for an enemy place by the rules of ResolveElements, so its hits choose heroes by restraint
// and not at random.
bool CBattleHelper::OtherUseSkill(int nPlace, int nSkill, int nHitMultiple)
{
    if (nPlace < 1 || nPlace > MAX_ENEMY_PLACE)
    {
        if (GameLog() != nullptr)
            GameLog()->WriteDebugLog("OtherUseSkill: place %d is not an enemy place", nPlace);
        return false;
    }
    if (CPlayer::m_pInstance == nullptr)
        return false;
    return CastSkill(nPlace + ENEMY_SLOT_OFFSET, nSkill, nHitMultiple, false);
}

// Casts the PvP active skill of an enemy card once its anger is full. The record's hit number is
// left as CreateBattleData set it.
bool CBattleHelper::OtherUsePvpActiveSkill(int nPlace)
{
    if (nPlace < 1 || nPlace > MAX_ENEMY_PLACE)
        return false;
    const int nSlot = nPlace + ENEMY_SLOT_OFFSET;
    CCardData* pCard = GetCardData(nSlot);
    ClearPosHurt(nSlot);
    const CCardParam* pRecord = FindCardRecord(pCard);
    if (!IsLive(pCard) || CPlayer::m_pInstance == nullptr || pRecord == nullptr)
        return false;
    const int nSkill = pRecord->GetPvpSkill2();
    const CSkillParam* pSkill = FindSkill(nSkill);
    // The anger must equal the needed amount exactly; any other value means no cast and keeps the
    // anger.
    if (pSkill == nullptr || pCard->GetCurAngerNums() != pSkill->GetNeedAnger() || nSkill < 1)
        return false;
    // The anger is spent before the stun check, so a stunned card loses it without casting.
    ClearEnemoyPlayerCardAnger(nSlot);
    if (pCard->GetBattleParam().HaveDizzinessBuff())
    {
        if (Logic() != nullptr && Logic()->GetPerAnswerCardEffectMgr() != nullptr)
            Logic()->GetPerAnswerCardEffectMgr()->AddHaveDizzinessCard(pCard);
        return false;
    }
    CBattleMgr* pFlow = Flow();
    if (pFlow == nullptr)
        return false;
    CBattleData* pData = pFlow->CreateBattleData(nSkill);
    pData->m_bActive = true;
    pData->m_nCasterPos = nSlot;
    ResolveElements(pCard, nSlot, pSkill, pData, false);
    return true;
}

// One turn of an enemy: in PvP and crusade fights the anger skill or nothing, otherwise the active
// skill when its counter is 0 and the record has one, else the common skill. False means that
// nothing was cast, which includes a turn spent waiting.
bool CBattleHelper::UseAISkill(int nPlace)
{
    if (nPlace < 1 || nPlace > MAX_ENEMY_PLACE)
        return false;
    const int nSlot = nPlace + ENEMY_SLOT_OFFSET;
    CCardData* pCard = GetCardData(nSlot);
    ClearPosHurt(nSlot);
    CPlayer* pPlayer = CPlayer::m_pInstance;
    const CCardParam* pRecord = FindCardRecord(pCard);
    if (!IsLive(pCard) || pPlayer == nullptr || pRecord == nullptr)
        return false;

    CardBattleParam& battle = pCard->GetBattleParam();
    int nSkill = 0;
    bool bActive = false;
    const int nKind = pPlayer->GetCurFubenType();
    if (nKind == CPlayer::FUBEN_TYPE_PVP || nKind == CPlayer::FUBEN_TYPE_CRUSADE)
    {
        nSkill = pRecord->GetPvpSkill2();
        const CSkillParam* pAnger = FindSkill(nSkill);
        if (pAnger == nullptr || pCard->GetCurAngerNums() != pAnger->GetNeedAnger() || nSkill < 1)
            return false;
        ClearEnemoyPlayerCardAnger(nSlot);
        bActive = true;
    }
    else if (battle.m_nActiveSkillRound != 0)
    {
        nSkill = pRecord->GetSkill1();
    }
    else if (pRecord->GetSkill2() >= 1)
    {
        nSkill = pRecord->GetSkill2();
        // Restarted before the stun check, so a stunned monster loses this use of its active
        // skill.
        battle.m_nActiveSkillRound = pRecord->GetSkillCd2();
        bActive = true;
    }
    else
    {
        nSkill = pRecord->GetSkill1();
    }

    // Comes before the wait below, so a stunned turn does not lower the common skill's counter.
    if (battle.HaveDizzinessBuff())
    {
        if (Logic() != nullptr && Logic()->GetPerAnswerCardEffectMgr() != nullptr)
            Logic()->GetPerAnswerCardEffectMgr()->AddHaveDizzinessCard(pCard);
        return false;
    }
    const CSkillParam* pSkill = FindSkill(nSkill);
    if (pSkill == nullptr)
    {
        if (GameLog() != nullptr)
            GameLog()->WriteDebugLog("UseAISkill GetData<CSkillParam> Failed [%d]", nSkill);
        return false;
    }
    // The common skill is cast when the counter is at 1. From 3, this call lowers it to 2, the
    // next one to 1, and the third casts. An active skill ignores the counter.
    if (!bActive && battle.m_nSkillRound != 1)
    {
        // The monster waits for its common skill.
        --battle.m_nSkillRound;
        return false;
    }
    CBattleMgr* pFlow = Flow();
    if (pFlow == nullptr)
        return false;
    CBattleData* pData = pFlow->CreateBattleData(nSkill);
    pData->m_bActive = bActive;
    // Must be set before the elements are resolved, because MobReduceHpSkill looks the record up
    // by slot and skill.
    pData->m_nCasterPos = nSlot;
    ResolveMobElements(pCard, nSlot, pSkill, pData);
    // Starts the next wait only after a common skill was cast; an active skill leaves the running
    // wait as it is.
    if (!bActive)
        battle.m_nSkillRound = pRecord->GetSkillCd();
    return true;
}

// Applies one damage part of a monster's skill to randomly chosen heroes. It creates no battle
// data itself, so UseAISkill must have opened the record first.
bool CBattleHelper::MobReduceHpSkill(int nSlot, int nSkill, int nElement)
{
    Log* pLog = GameLog();
    if (nSlot < MIN_SLOT || nSlot > MAX_SLOT)
    {
        if (pLog != nullptr)
            pLog->WriteDebugLog("MobReduceHpSkill: slot %d is not a battle slot", nSlot);
        return false;
    }
    const CSkillParam* pSkill = FindSkill(nSkill);
    if (pSkill == nullptr)
    {
        if (pLog != nullptr)
            pLog->WriteDebugLog("UseAISkill GetData<CSkillParam> Failed [%d]", nSkill);
        return false;
    }
    const SSkillFuncData* pFunc = pSkill->GetFuncProp(nElement);
    if (pFunc == nullptr || (pFunc->vValues.size() != 3 && pFunc->vValues.size() != 5))
        return false;
    std::vector<int> vHeroes;
    if (!GetReducehpByMob(nSkill, nElement, vHeroes))
        return false;
    // False without a record: there would be nothing to write the effects into.
    CBattleData* pData = Flow() != nullptr ? Flow()->GetBattleDataByPosSkillID(nSlot, nSkill) : nullptr;
    if (pData == nullptr)
        return false;
    ApplyToTargets(GetCardData(nSlot), pSkill, nElement, vHeroes, pData, pData->m_nHitNums);
    return true;
}

// A further skill use after the last enemy has fallen, aimed at the place ApplyDamage remembered.
// Damage is computed and shown only, while heals and the caster's self hurt take real effect.
// Function types without a case below are skipped.
bool CBattleHelper::UseLastSkill(int nSlot, int nSkill, int nHitMultiple)
{
    CCardData* pCard = GetCardData(nSlot);
    const CSkillParam* pSkill = FindSkill(nSkill);
    CBattleMgr* pFlow = Flow();
    if (CPlayer::m_pInstance == nullptr || !IsLive(pCard) || pSkill == nullptr || pFlow == nullptr)
        return false;
    ClearPosHurt(nSlot);
    const int nHitNums = MultiplyHits(nHitMultiple, pSkill->GetDoubleHitTimes());
    CBattleData* pData = pFlow->CreateBattleData(nSkill);
    pData->m_nCasterPos = nSlot;
    pData->m_nHitNums = nHitNums;
    // 0 or any other number outside the places means that no last kill is known, so there is no
    // corpse to hit. The battle data created above stays, without effects.
    if (m_nLastKillPlace < 1 || m_nLastKillPlace > MAX_ENEMY_PLACE)
        return false;
    const int nTargetSlot = m_nLastKillPlace + ENEMY_SLOT_OFFSET;
    CCardData* pTarget = GetCardData(nTargetSlot);
    if (pTarget == nullptr || pTarget->GetCardItemID() == 0)
        return false;

    // The blows land on the corpse: they are shown, and no health changes.
    auto record = [&](int nElement, int nType, int nValue)
    {
        SAttackEffect* pEffect = pData->CreateSubEffect(nElement);
        pEffect->nType = nType;
        pEffect->vTargets.push_back(nTargetSlot);
        pEffect->vValues.push_back(nValue <= 0 ? 1 : nValue);
        pEffect->vDied.push_back(true);
        pEffect->vHpShares.push_back(0.0f);
    };
    for (int nElement = 0; nElement < CSkillParam::ELEMENT_COUNT; ++nElement)
    {
        const SSkillFuncData* pFunc = pSkill->GetFuncProp(nElement);
        if (pFunc == nullptr || !DataCountFits(pFunc->nFuncType, pFunc->vValues.size()))
            continue;
        const std::vector<float>& vData = pFunc->vValues;
        switch (pFunc->nFuncType)
        {
            case FUNC_DAMAGE:
            {
                int nValue = 0;
                bool bCritical = false;
                if (DamageValue(pCard, pTarget, *pFunc, nHitNums, nValue, bCritical))
                    record(nElement, FUNC_DAMAGE, nValue);
                break;
            }
            case FUNC_DEADLY_HURT:
            {
                const int nFormula = TruncToInt(vData[1]);
                const float fMax = pTarget->GetPropertyValue(CCardData::PROP_HP);
                if (nFormula < 1 || !(vData[2] > 0.0f) || !(fMax > 0.0f))
                    break;
                float fValue = RunFormula(nFormula, pCard, pTarget, 0.0f).fValue;
                // ApplyDamage left the corpse at 0 health, so the share is 0 and a threshold of 0
                // or more brings in the multiple.
                if (static_cast<float>(pTarget->GetBattleParam().m_nHp) / fMax <= vData[0])
                    fValue *= vData[2];
                if (nHitNums > 1)
                    fValue *= static_cast<float>(nHitNums);
                record(nElement, FUNC_DEADLY_HURT, TruncToInt(fValue));
                break;
            }
            case FUNC_ELEMENT_HURT:
            {
                const int nFormula = TruncToInt(vData[0]);
                const int nElementId = TruncToInt(vData[1]);
                if (nFormula < 1 || nElementId < 1 || !(vData[2] > 0.0f))
                    break;
                float fValue = RunFormula(nFormula, pCard, pTarget, 0.0f).fValue;
                if (pTarget->GetCardMainProperty() == nElementId)
                    fValue *= vData[2];
                if (nHitNums > 1)
                    fValue *= static_cast<float>(nHitNums);
                record(nElement, FUNC_ELEMENT_HURT, TruncToInt(fValue));
                break;
            }
            case FUNC_HEAL:
            {
                std::vector<int> vTargets;
                // Resolved as for a hero, with the caster as the target when the part has no
                // range.
                HealTargets(nSlot, pSkill, nElement, true, true, vTargets);
                ApplyToTargets(pCard, pSkill, nElement, vTargets, pData, nHitNums);
                break;
            }
            case FUNC_PER_HURT:
                if (pSkill->GetSelectCamp(nElement) == CAMP_SELF)
                {
                    // The caster is alive, so its own hurt goes through the normal path and really
                    // costs health.
                    ApplyToTargets(pCard, pSkill, nElement, std::vector<int>(1, nSlot), pData, nHitNums);
                    break;
                }
                // The blow on the corpse gets the same minimum of 1 as in PerHurtFunc, applied
                // before the value is cut to an integer.
                record(nElement, FUNC_PER_HURT,
                       TruncToInt(std::max(
                           1.0f,
                           RunFormula(CCalculateHelper::FORMULA_PER_HURT, pCard, pTarget, vData[0]).fValue)));
                break;
            default:
                break;
        }
    }
    return true;
}
