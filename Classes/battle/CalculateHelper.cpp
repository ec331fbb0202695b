/*
 * Computes damage and heal amounts from the properties of two cards, through a table of function
 * pointers indexed by formula id. RegisterFormulas fills the table, and CalculateFormulas calls
 * the entry for an id or returns the empty result. The three elemental formulas share
 * ElementDamage and differ only in the resistance they name. Bonus, resistance and rate properties
 * are in thousandths, so 250 stands for 25 percent.
 */
#include "battle/CalculateHelper.h"

#include "Support/Utility.h"
#include "battle/BattleHelper.h"
#include "game/Player.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "tables/ETable.h"
#include "tables/RestrainCoef.h"
#include "tables/TableDataMgr.h"

namespace
{

const int FIGHT_KIND_PVP = 7;
const int FIGHT_KIND_CRUSADE = 8;
const long CRITICAL_ROLL_STEPS = 1000;

// Tells whether the current fight is of one of the two kinds that use their own coefficient
// column; without a player it is not.
bool IsPvpFightKind()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return false;
    const int nKind = pPlayer->GetDynamicData()->GetFightKind();
    return nKind == FIGHT_KIND_PVP || nKind == FIGHT_KIND_CRUSADE;
}

SDamageResult ElementDamage(CCardData* pAttacker, CCardData* pDefender, int nResistProp)
{
    SDamageResult result;
    // Returning here also means that no random number is drawn when a card is missing.
    if (pAttacker == nullptr || pDefender == nullptr)
        return result;
    // With attack 200, attack bonus 100, resistance 250 and coefficient 1 this gives 200 * 1.1 *
    // 0.75 = 165. A resistance above 1000 would turn the amount negative, as nothing is clamped
    // here.
    const float fBase = pAttacker->GetPropertyValue(CCardData::PROP_ATTACK) *
                        (1.0f + pAttacker->GetPropertyValue(CCardData::PROP_ATTACK_BONUS) / 1000.0f) *
                        (1.0f - pDefender->GetPropertyValue(nResistProp) / 1000.0f) *
                        CCalculateHelper::GetCoefficient(pAttacker, pDefender);
    const float fCritRate = pAttacker->GetPropertyValue(CCardData::PROP_CRIT_RATE);
    // Critical resistance lowers only the chance, not the size of a critical hit. With rate 300
    // and resistance 100 the chance is 0.2, met by 200 of the 1000 possible rolls, and a base of
    // 165 becomes 165 * 1.3 = 214.5. A chance of 0 or less never succeeds, as the lowest roll is
    // 0.001; a chance of 1 or more always does.
    const float fChance = (fCritRate - pDefender->GetPropertyValue(CCardData::PROP_CRIT_RESIST)) / 1000.0f;
    // One of 0.001, 0.002, ... 1.000.
    const float fRoll = static_cast<float>(RandomRaw() % CRITICAL_ROLL_STEPS + 1) / 1000.0f;
    if (fChance >= fRoll)
    {
        result.fValue = fBase * (1.0f + fCritRate / 1000.0f);
        result.bCritical = true;
    }
    else
    {
        result.fValue = fBase;
    }
    return result;
}

} // namespace

SDamageResult CalculateFormualFire(CCardData* pAttacker, CCardData* pDefender, float /*fParam*/)
{
    return ElementDamage(pAttacker, pDefender, CCardData::PROP_FIRE_RESIST);
}

SDamageResult CalculateFormualThunder(CCardData* pAttacker, CCardData* pDefender, float /*fParam*/)
{
    return ElementDamage(pAttacker, pDefender, CCardData::PROP_THUNDER_RESIST);
}

SDamageResult CalculateFormualWater(CCardData* pAttacker, CCardData* pDefender, float /*fParam*/)
{
    return ElementDamage(pAttacker, pDefender, CCardData::PROP_WATER_RESIST);
}

SDamageResult CalculateFormualCure(CCardData* pAttacker, CCardData* pDefender, float /*fParam*/)
{
    SDamageResult result;
    if (pAttacker == nullptr || pDefender == nullptr)
        return result;
    // Neither restraint nor a critical roll applies to a heal. Attack 200 with 100 for healing
    // given and 50 for healing taken yields 200 * 1.1 * 1.05 = 231.
    result.fValue = pAttacker->GetPropertyValue(CCardData::PROP_ATTACK) *
                    (1.0f + pAttacker->GetPropertyValue(CCardData::PROP_HEAL_GIVEN) / 1000.0f) *
                    (1.0f + pDefender->GetPropertyValue(CCardData::PROP_HEAL_TAKEN) / 1000.0f);
    return result;
}

SDamageResult CalculatePerHurt(CCardData* pAttacker, CCardData* pDefender, float fParam)
{
    SDamageResult result;
    if (pAttacker == nullptr || pDefender == nullptr)
        return result;
    // The parameter is a plain fraction, not thousandths: 800 current health and 0.25 give 200.
    // The attacker must exist but has no influence on the amount.
    result.fValue = static_cast<float>(pDefender->GetBattleParam().m_nHp) * fParam;
    return result;
}

CCalculateHelper::CCalculateHelper()
{
    // The array has no initial value of its own, and the lookups rely on null to recognise an
    // empty slot.
    for (DamageFormula& pFormula : m_pFormulas)
        pFormula = nullptr;
}

void CCalculateHelper::RegisterFormulas()
{
    // Ids start at 1, so slot 0 stays empty; CalculateFormulas turns id 0 away as well.
    SetRegisterFormulas(0, nullptr);
    SetRegisterFormulas(FORMULA_FIRE, &CalculateFormualFire);
    SetRegisterFormulas(FORMULA_THUNDER, &CalculateFormualThunder);
    SetRegisterFormulas(FORMULA_WATER, &CalculateFormualWater);
    SetRegisterFormulas(FORMULA_CURE, &CalculateFormualCure);
    SetRegisterFormulas(FORMULA_PER_HURT, &CalculatePerHurt);
}

bool CCalculateHelper::SetRegisterFormulas(int nId, DamageFormula pFormula)
{
    if (nId < 0 || nId >= FORMULA_COUNT)
        return false;
    // Replaces whatever the slot held; a null formula empties it, after which CalculateFormulas
    // gives the empty result for that id.
    m_pFormulas[nId] = pFormula;
    return true;
}

DamageFormula CCalculateHelper::GetDamamgeFormula(int nId) const
{
    if (nId < 0 || nId >= FORMULA_COUNT)
        return nullptr;
    return m_pFormulas[nId];
}

SDamageResult CCalculateHelper::CalculateFormulas(int nId, CCardData* pAttacker, CCardData* pDefender,
                                                  float fParam) const
{
    if (nId < 1 || nId >= FORMULA_COUNT || m_pFormulas[nId] == nullptr)
        return SDamageResult();
    return m_pFormulas[nId](pAttacker, pDefender, fParam);
}

float CCalculateHelper::GetCoefficient(CCardData* pAttacker, CCardData* pDefender)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pAttacker == nullptr || pDefender == nullptr || pTables == nullptr)
        return 1.0f;
    // The relation of the two main elements selects the record; the attacker's slot and the fight
    // kind below select the column.
    const int nRelation =
        CBattleHelper::CompareRestraint(pAttacker->GetCardMainProperty(), pDefender->GetCardMainProperty());
    const CRestrainCoef* pCoef = pTables->GetData<CRestrainCoef>(TABLE_RESTRAIN_COEF, nRelation);
    if (pCoef == nullptr)
        return 1.0f;
    // An attacker in a hero slot takes the first column in every kind of fight. The fight kind
    // matters only for attackers in other slots: the third column for kinds 7 and 8, the second
    // otherwise.
    const int nSlot = pAttacker->GetBattleParam().m_nBattlePos;
    if (nSlot >= CBattleHelper::MIN_SLOT && nSlot <= CBattleHelper::MAX_HERO_SLOT)
        return pCoef->GetOdds1();
    return IsPvpFightKind() ? pCoef->GetOdds3() : pCoef->GetOdds2();
}
