/*
 * Builds small, repeatable fights for tests. SetUp registers the real damage formulas and seeds
 * the random numbers; a test may then swap single formula ids for the two simple ones here.
 * Skills, buffs and card records go into the global tables, and PutHero and PutMonster write a
 * card's record before they load the fight card from it. LastUse reads the outcome from the battle
 * manager's list.
 */
#include "support/BattleFixture.h"

#include <string>

#include "Support/Utility.h"
#include "game/GameLogicMgr.h"
#include "tables/ConfigInfo.h"
#include "tables/ConfigMgr.h"

namespace testsupport
{

namespace
{

// FixedFormula is a free function that cannot see the fixture, so its result travels through these
// two variables. They are shared by the ids using it: after UseFixedFormula(1, 50) and
// UseFixedFormula(2, 80) both ids give 80.
float s_fFixedValue = 0.0f;
bool s_bFixedCritical = false;

SDamageResult FixedFormula(CCardData*, CCardData*, float)
{
    SDamageResult result;
    result.fValue = s_fFixedValue;
    result.bCritical = s_bFixedCritical;
    return result;
}

SDamageResult AttackFormula(CCardData* pAttacker, CCardData*, float)
{
    SDamageResult result;
    // A missing attacker counts as attack 0 instead of being dereferenced.
    result.fValue = pAttacker != nullptr ? pAttacker->GetPropertyValue(CCardData::PROP_ATTACK) : 0.0f;
    return result;
}

} // namespace

void BattleTest::SetUp()
{
    PlayerTest::SetUp();
    Formulas().RegisterFormulas();
    // These variables outlive a test, so they are cleared to keep one test's value from reaching
    // the next.
    s_fFixedValue = 0.0f;
    s_bFixedCritical = false;
    SeedRandom(1);
}

void BattleTest::TearDown()
{
    InitRandom();
    PlayerTest::TearDown();
}

void BattleTest::UseFixedFormula(int nId, float fValue, bool bCritical)
{
    s_fFixedValue = fValue;
    s_bFixedCritical = bCritical;
    CGameLogicMgr::m_pInstance->GetCalculateHelper()->SetRegisterFormulas(nId, &FixedFormula);
}

void BattleTest::UseAttackFormula(int nId)
{
    CGameLogicMgr::m_pInstance->GetCalculateHelper()->SetRegisterFormulas(nId, &AttackFormula);
}

CSkillParam* BattleTest::AddSkill(int nId, const std::vector<SElementSpec>& vElements, int nDoubleHit,
                                  int nNeedAnger)
{
    CSkillParam* pSkill = AddRecord<CSkillParam>(TABLE_SKILL, nId);
    for (size_t i = 0; i < vElements.size(); ++i)
    {
        // The position in vElements becomes the element index, counted from 0, so the order of the
        // list matters.
        const int nElement = static_cast<int>(i);
        pSkill->SetSelectCamp(nElement, vElements[i].nCamp);
        pSkill->SetSelectNum(nElement, vElements[i].nNum);
        pSkill->SetSelectRange(nElement, vElements[i].vRange);
        pSkill->AddFuncProp(nElement, vElements[i].nType, vElements[i].vData);
    }
    pSkill->SetDoubleHitTimes(nDoubleHit);
    pSkill->SetNeedAnger(nNeedAnger);
    return pSkill;
}

CBufferParam* BattleTest::AddBuff(int nId, int nLife, int nState, const std::vector<float>& vProps)
{
    CBufferParam* pBuff = AddRecord<CBufferParam>(TABLE_BUFF, nId);
    pBuff->SetLifeRound(nLife);
    pBuff->SetState(nState);
    // vProps is a flat list of id and value pairs. {3, 0.5, 4} adds property 3 with 0.5, and the
    // trailing 4 is dropped because it has no value.
    for (size_t i = 0; i + 1 < vProps.size(); i += 2)
        pBuff->AddExtraProp(static_cast<int>(vProps[i]), vProps[i + 1]);
    return pBuff;
}

void BattleTest::SetConfigFloat(int nId, float fValue)
{
    // to_string writes six decimals, so 0.5 is stored as "0.500000" and anything finer is lost.
    AddRecord<CConfigInfo>(TABLE_CONFIG, nId)->SetInfo(std::to_string(fValue));
}

CCardParam* BattleTest::CardRecord(int nCardId, int nHeroType, int nKind, float fHp, float fAttack,
                                   int nElement)
{
    CCardParam* pCard = CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, nCardId);
    if (pCard == nullptr)
        return AddCard(nCardId, nHeroType, nKind, fHp, fAttack, nElement);
    // Only these fields are overwritten. The rest of an existing record, such as its first skill,
    // stays as it was until the caller sets it.
    pCard->SetHeroType(nHeroType);
    pCard->SetCardKind(nKind);
    pCard->SetCardPropValue(0, fHp);
    pCard->SetCardPropValue(1, fAttack);
    pCard->SetAttr(nElement);
    return pCard;
}

void BattleTest::PutEqualHurtHeroes()
{
    AddSkill(101, {{1, 1, {1, 2, 3}, 1, {1, 1, 1}}});
    // AttackFormula ignores the target and the elements, so two heroes with attack 10 get the same
    // result from it although their elements are 1 and 2.
    UseAttackFormula(1);
    PutHero(1, 1, 1000, 10, 1, 101);
    PutHero(2, 2, 1000, 10, 2, 101);
    PutMonster(1, 900, 5000, 10, 3);
    AddRecord<CConfigInfo>(TABLE_CONFIG, EConfig_RecommendBeadLevel)->SetInfo("10");
}

CCardData* BattleTest::PutHero(int nSlot, int nCardId, float fHp, float fAttack, int nElement, int nSkill1)
{
    // The card id doubles as the hero type, so heroes with different card ids differ in type too.
    // The default skill of 0 overwrites a skill left on a reused record.
    CardRecord(nCardId, nCardId, CCardParam::CARD_KIND_HERO, fHp, fAttack, nElement)->SetSkill1(nSkill1);
    EXPECT_TRUE(Fight().SetConfigtBattle(nSlot, nCardId, MobParam::MOB_PLAYER, 0, 1, {}));
    return Fight().GetCardData(nSlot);
}

CCardData* BattleTest::PutMonster(int nPlace, int nCardId, float fHp, float fAttack, int nElement,
                                  int nSkill1)
{
    CardRecord(nCardId, 0, CCardParam::CARD_KIND_MONSTER, fHp, fAttack, nElement)->SetSkill1(nSkill1);
    EXPECT_TRUE(Fight().SetAIConfigBattle(nPlace, nCardId, MobParam::MOB_TABLE, 0, 1, {}));
    // Monsters share the slot numbering with the heroes: place 1 is read back from slot 7.
    return Fight().GetCardData(nPlace + CBattleHelper::ENEMY_SLOT_OFFSET);
}

CBattleData* BattleTest::LastUse()
{
    const std::vector<CBattleData*>& vUses = Flow().GetBattleDataList();
    EXPECT_FALSE(vUses.empty());
    // EXPECT_FALSE does not stop the test, so an empty list has to yield null here; back() on it
    // would be undefined.
    return vUses.empty() ? nullptr : vUses.back();
}

} // namespace testsupport
