// (1) Skill uses resolved per second on a full fight state: six heroes against five
// monsters, every skill a damage element and a buff roll, so buffs are laid, replaced and
// carried by most cards. (2) A whole fight of ten rounds of five monsters resolved exchange
// by exchange without staging, in microseconds.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Support/Log.h"
#include "Support/Utility.h"
#include "battle/BattleData.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "battle/CalculateHelper.h"
#include "battle/ClientBattleCache.h"
#include "battle/PerAnswerCardEffectMgr.h"
#include "engine/FileUtils.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/CardData.h"
#include "tables/BufferParam.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/SkillParam.h"
#include "tables/TableDataMgr.h"

#include "support/TableRecords.h"
#include "support/TempDir.h"

namespace
{

using testsupport::AddTableRecord;

// Builds a complete fight from in-memory table records and process-wide singletons, then times how
// it is resolved without any scene. The roots object fills the tables and the fight cache in its
// constructor and takes the singletons down in its destructor, so a benchmark holds one for its
// whole run. Both benchmarks enter the fight with RealEnterFuBen and then share one exchange step:
// drop the old results, let the heroes act, then the monsters, then run the buff round for both
// sides.
const int HERO_SKILL = 10;
const int MONSTER_SKILL = 20;
const int ROUNDS = 10;

// The roots a fight needs, over tables filled here, with the log stopped (the debug lines of
// every target choice would otherwise dominate).
class CFightRoots
{
public:
    // The singletons are put in place before anything uses them: records go in through the table
    // manager, fighters through the player's fight cache. The fixed seed starts each run from the
    // same random state.
    CFightRoots()
    {
        engine::FileUtils::getInstance()->setDataRoot(m_data.path());
        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        CGameLogicMgr::m_pInstance->GetLog()->StopLog();
        CGameLogicMgr::m_pInstance->GetCalculateHelper()->RegisterFormulas();
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        CPlayer::m_pInstance = new CPlayer();
        SeedRandom(7);

        const std::vector<int> vAll = {1, 2, 3};
        CSkillParam* pHeroSkill = AddTableRecord<CSkillParam>(TABLE_SKILL, HERO_SKILL);
        pHeroSkill->SetSelectCamp(0, 1);
        pHeroSkill->SetSelectNum(0, 2);
        pHeroSkill->SetSelectRange(0, vAll);
        pHeroSkill->AddFuncProp(0, 1, {10.0f, 1.0f, 1.2f});
        pHeroSkill->SetSelectCamp(1, 1);
        pHeroSkill->SetSelectNum(1, 2);
        pHeroSkill->SetSelectRange(1, vAll);
        // Element 1 has function type 3, and its first value, 30, is the id of a buff record added
        // below; the monsters' skill refers to 31 in the same way.
        pHeroSkill->AddFuncProp(1, 3, {30.0f, 0.6f, 0.6f, 0.6f});
        CSkillParam* pMonsterSkill = AddTableRecord<CSkillParam>(TABLE_SKILL, MONSTER_SKILL);
        pMonsterSkill->SetSelectCamp(0, 1);
        pMonsterSkill->SetSelectNum(0, 2);
        pMonsterSkill->SetSelectRange(0, vAll);
        pMonsterSkill->AddFuncProp(0, 1, {1.0f, 2.0f, 1.0f});
        pMonsterSkill->SetSelectCamp(1, 1);
        pMonsterSkill->SetSelectNum(1, 1);
        pMonsterSkill->SetSelectRange(1, vAll);
        pMonsterSkill->AddFuncProp(1, 3, {31.0f, 0.5f, 0.5f, 0.5f});
        CBufferParam* pWeaken = AddTableRecord<CBufferParam>(TABLE_BUFF, 30);
        pWeaken->SetLifeRound(2);
        pWeaken->AddExtraProp(3, 0.9f);
        CBufferParam* pBurn = AddTableRecord<CBufferParam>(TABLE_BUFF, 31);
        pBurn->SetLifeRound(3);
        pBurn->AddExtraProp(1, 0.95f);

        for (int nSlot = 1; nSlot <= 6; ++nSlot)
        {
            CCardParam* pHero = AddTableRecord<CCardParam>(TABLE_CARD, nSlot);
            pHero->SetCardKind(CCardParam::CARD_KIND_HERO);
            pHero->SetHeroType(nSlot);
            pHero->SetCardPropValue(0, 1000000.0f);
            pHero->SetCardPropValue(1, 400.0f + 50.0f * static_cast<float>(nSlot));
            pHero->SetCardPropValue(10, 200.0f);
            // Elements cycle 2, 3, 1, 2, 3, 1 over slots 1 to 6; the same expression gives the
            // monsters at places 1 to 5 the elements 2, 3, 1, 2, 3.
            pHero->SetAttr(nSlot % 3 + 1);
            pHero->SetSkill1(HERO_SKILL);
            MobParam fighter;
            fighter.m_nPos = nSlot;
            fighter.m_nCardId = nSlot;
            fighter.m_eType = MobParam::MOB_PLAYER;
            fighter.m_nLevel = 1;
            CPlayer::m_pInstance->GetClientBattleCache()->AddAttackParam(fighter);
        }
        for (int nPlace = 1; nPlace <= 5; ++nPlace)
        {
            CCardParam* pMonster = AddTableRecord<CCardParam>(TABLE_CARD, 900 + nPlace);
            pMonster->SetCardKind(CCardParam::CARD_KIND_MONSTER);
            pMonster->SetCardPropValue(0, 3000.0f + 500.0f * static_cast<float>(nPlace));
            pMonster->SetCardPropValue(1, 150.0f);
            pMonster->SetCardPropValue(4, 100.0f);
            pMonster->SetAttr(nPlace % 3 + 1);
            pMonster->SetSkill1(MONSTER_SKILL);
            // The same card is appended at this place for rounds 0 to 9, so one record for each of
            // the ids 901 to 905 serves all ten rounds.
            for (int nRound = 0; nRound < ROUNDS; ++nRound)
                CPlayer::m_pInstance->GetClientBattleCache()->AppendParam(nRound, nPlace, 900 + nPlace);
        }
        Fight().SetRoundCount(ROUNDS);
    }

    // Player, tables and logic manager go in the reverse order of their construction. The
    // temporary directory is a member, so it is destroyed after this body, when the file utilities
    // that were pointed at it are already gone.
    ~CFightRoots()
    {
        CPlayer::DestroyInstance();
        CTableDataMgr::DestroyInstance();
        CGameLogicMgr::DestroyInstance();
        engine::FileUtils::destroyInstance();
        InitRandom();
    }

    CBattleHelper& Fight() { return *CPlayer::m_pInstance->GetBattleHelper(); }
    CBattleMgr& Flow() { return *CGameLogicMgr::m_pInstance->GetBattleMgr(); }

    // What one right answer resolves, as the quiz orders it; the pending uses of the
    // exchange before are dropped as the staging would.
    int Exchange()
    {
        Flow().ClearBattleData();
        Flow().ClearDelBufferInfo();
        CGameLogicMgr::m_pInstance->GetPerAnswerCardEffectMgr()->ClearDizzinessCard();
        CBattleHelper& fight = Fight();
        fight.IncHeroCardAngerNums();
        fight.IncAICardActiveSkillCD();
        int nUses = 0;
        for (int nSlot = 1; nSlot <= 6; ++nSlot)
        {
            // When an earlier hero has killed the last monster, the remaining slots go through
            // UseLastSkill, so all six heroes still act.
            nUses += fight.GetAILiveNum() > 0 ? fight.UseSkill(nSlot, HERO_SKILL, 1)
                                              : fight.UseLastSkill(nSlot, HERO_SKILL, 1);
        }
        fight.SetLastKillPlace(0);
        std::vector<int> vOrder;
        // Asked for only after the heroes have acted, so the order reflects the monsters' state
        // after those hits.
        fight.GetEnemyActionOrder(vOrder);
        for (int nPlace : vOrder)
            nUses += fight.UseAISkill(nPlace);
        // Runs after both sides have acted, so buffs laid in this exchange are already in place
        // when it starts.
        fight.DoBufferRound(BattleParty_Player);
        fight.DoBufferRound(BattleParty_Enemy);
        return nUses;
    }

private:
    testsupport::TempDir m_data;
};

// The fight is entered once and not restarted, so buffs laid in one pass can carry over into the
// next. The rate is per skill use, not per pass, because the item count sums what Exchange
// returns.
void BM_SkillUsesFullFightState(benchmark::State& state)
{
    CFightRoots roots;
    CPlayer::m_pInstance->RealEnterFuBen();
    CBattleHelper& fight = roots.Fight();
    int64_t nUses = 0;
    for (auto _ : state)
    {
        // Everyone back to full health between passes, so all eleven keep acting.
        for (int nSlot = 1; nSlot <= 11; ++nSlot)
        {
            CCardData* pCard = fight.GetCardData(nSlot);
            // The refill sits inside the timed loop, so its small cost is part of each pass.
            pCard->GetBattleParam().m_nHp = static_cast<int>(pCard->GetPropertyValue(CCardData::PROP_HP));
            // Positions 1 to 6 are heroes and 7 to 11 monsters. Health alone is not enough:
            // Exchange asks for the number of live monsters, so the live lists are filled again
            // too.
            if (nSlot <= 6)
                fight.AddHeroLiveParam(nSlot);
            else
                fight.AddAILiveParam(nSlot);
        }
        nUses += roots.Exchange();
    }
    state.SetItemsProcessed(nUses);
}
BENCHMARK(BM_SkillUsesFullFightState)->Unit(benchmark::kMicrosecond);

void BM_WholeFightOfTenRounds(benchmark::State& state)
{
    CFightRoots roots;
    CBattleHelper& fight = roots.Fight();
    int64_t nExchanges = 0;
    for (auto _ : state)
    {
        CPlayer::m_pInstance->RealEnterFuBen();
        for (int nRound = 0; nRound < ROUNDS; ++nRound)
        {
            // Entering the fight already brings round 0, so only rounds 1 to 9 are started here.
            if (nRound > 0)
                CPlayer::m_pInstance->StartRound(nRound);
            // Nothing is healed between exchanges, so a round normally ends with its monsters
            // dead. The guard caps it at 100 exchanges, which bounds a whole fight at 1,000
            // instead of letting it hang.
            for (int nGuard = 0; fight.GetAILiveNum() > 0 && nGuard < 100; ++nGuard)
            {
                roots.Exchange();
                ++nExchanges;
            }
        }
        fight.DoBattleFinish();
        // Exchange clears pending uses only at its start, so those of the last exchange would
        // otherwise still be held when the next fight is entered.
        roots.Flow().ClearBattleData();
        roots.Flow().ClearDelBufferInfo();
    }
    state.counters["exchanges"] =
        benchmark::Counter(static_cast<double>(nExchanges), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeFightOfTenRounds)->Unit(benchmark::kMicrosecond);

} // namespace
