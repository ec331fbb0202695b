#pragma once

#include <vector>

#include "support/PlayerFixture.h"

#include "battle/BattleData.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "battle/CalculateHelper.h"
#include "game/GameLogicMgr.h"
#include "player/CardData.h"
#include "tables/BufferParam.h"
#include "tables/CardParam.h"
#include "tables/SkillParam.h"

namespace testsupport
{

// One skill element as a table row gives it.
struct SElementSpec
{
    int nCamp = 1;
    int nNum = 1;
    std::vector<int> vRange;
    int nType = 0;
    std::vector<float> vData;
};

// A fight state of the player record over tables the test fills, with the real formulas
// registered. Formula ids can be replaced by deterministic ones.
class BattleTest : public PlayerTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    CBattleHelper& Fight() { return *Player().GetBattleHelper(); }
    CBattleMgr& Flow() { return *CGameLogicMgr::m_pInstance->GetBattleMgr(); }
    CCalculateHelper& Formulas() { return *CGameLogicMgr::m_pInstance->GetCalculateHelper(); }
    CDynamicData& Numbers() { return *Player().GetDynamicData(); }

    // Formula nId gives the value (and the critical flag) whatever the cards.
    static void UseFixedFormula(int nId, float fValue, bool bCritical = false);
    // Formula nId gives the attacker's attack.
    static void UseAttackFormula(int nId);

    CSkillParam* AddSkill(int nId, const std::vector<SElementSpec>& vElements, int nDoubleHit = 1,
                          int nNeedAnger = 0);
    CBufferParam* AddBuff(int nId, int nLife, int nState = 0, const std::vector<float>& vProps = {});
    void SetConfigFloat(int nId, float fValue);
    // The card record of the id, made or overwritten.
    CCardParam* CardRecord(int nCardId, int nHeroType, int nKind, float fHp, float fAttack, int nElement);
    // A card record and the fight card loaded from it: heroes in slots 1 to 6, monsters at
    // places 1 to 5 (slot place + 6). Full health.
    CCardData* PutHero(int nSlot, int nCardId, float fHp, float fAttack, int nElement, int nSkill1 = 0);
    CCardData* PutMonster(int nPlace, int nCardId, float fHp, float fAttack, int nElement, int nSkill1 = 0);
    // Heroes of elements 1 and 2 in slots 1 and 2 with the same one-enemy skill 101 against
    // one monster: bead sets holding 1 or 2 hurt alike. Players below level 10 are shown the
    // recommended bead.
    void PutEqualHurtHeroes();
    // The only pending use, or a failure.
    CBattleData* LastUse();
};

} // namespace testsupport
