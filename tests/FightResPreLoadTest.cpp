/*
 * Drives the fight preloader over a line-up and tables that the tests fill, then checks which
 * files it holds. Files are reached through a chain: the line-up names cards, cards name skills, a
 * skill names its skill effect, and that names effect combination rows whose parts carry the file
 * paths. The fixture also adds answer effects, which load whatever the line-up is. Armature uses
 * are counted by a separate loader that can release them with a delay, so some checks have to step
 * frames first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/BattleFixture.h"
#include "support/BattleSceneFixture.h"

#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"

#include "UI/framework/AniEffArmatureLoadMgr.h"
#include "UI/framework/UIManager.h"
#include "battle/FightResPreLoad.h"
#include "game/ClientStateMgr.h"
#include "game/Roots.h"
#include "player/BattleQueue.h"
#include "player/CardContainer.h"
#include "tables/EffectCombin.h"
#include "tables/FlyWord.h"
#include "tables/PerAnswerEffectEx.h"
#include "tables/SkillEffect.h"
#include "tables/SkillParam.h"

namespace
{

// The same strings go into the table rows and serve as keys for the use counts and the preloader's
// sets, so a path must be spelled identically in both.
const char* const ARM_RIGHT = "Effect/wrong/right.ExportJson";
const char* const ARM_WRONG = "Effect/wrong/wrong.ExportJson";
const char* const ARM_SKILL = "Effect/skill/skill.ExportJson";
const char* const ARM_BUFF = "Effect/buff/buff.ExportJson";
const char* const ARM_PERFECT = "Effect/perfect/perfect.ExportJson";
const char* const PTC_SPARK = "Effect/spark.plist";
const char* const PTC_FIRE = "Effect/fire_hit.plist";
const char* const PTC_WATER = "Effect/water_hit.plist";
const char* const PTC_HEAL = "Effect/heal.plist";

// The player's line-up over tables the test fills, the sample effect files of res/, and
// the managers ticking after each frame.
class FightResPreLoadTest : public testsupport::BattleSceneTest
{
protected:
    void SetUp() override
    {
        BattleSceneTest::SetUp();
        // The answer effects: two armatures, and particles one of which two rows share.
        Combin(104, {{1, ARM_RIGHT}});
        Combin(105, {{1, ARM_WRONG}});
        Combin(103, {{0, PTC_SPARK}});
        // This row repeats the armature of row 104 and adds a new particle. Its third part has
        // type 2, and the sets expected below contain no trace of it.
        Combin(106, {{1, ARM_RIGHT}, {0, PTC_FIRE}, {2, "Effect/other/kind.ExportJson"}});
        Combin(123, {{0, PTC_SPARK}});
    }

    // One part of a combination row. Files given with type 1 are expected among the armatures,
    // those with type 0 among the particles.
    struct SPart
    {
        int nType;
        const char* szFile;
    };
    void Combin(int nId, const std::vector<SPart>& vParts)
    {
        CEffectCombin* pRow = AddRecord<CEffectCombin>(TABLE_EFFECT_COMBIN, nId);
        for (const SPart& part : vParts)
        {
            CEffectCombin::SEffect effect;
            effect.nType = part.nType;
            effect.strFile = part.szFile;
            pRow->PushEffect(effect);
        }
    }
    // A skill staged by a skill effect of the same id.
    CSkillEffect* Skill(int nId, int nCast, int nPrepare, int nPrepare2, int nPerfectEffect = 0)
    {
        CSkillParam* pSkill = AddRecord<CSkillParam>(TABLE_SKILL, nId);
        pSkill->SetSkillEffectId(nId);
        pSkill->SetPerfectEffect(nPerfectEffect);
        // The effect row is returned so that a test can go on to set its function types and
        // effects.
        CSkillEffect* pEffect = AddRecord<CSkillEffect>(TABLE_SKILL_EFFECT, nId);
        pEffect->SetCastEffect(nCast);
        pEffect->SetPrepareEffect(nPrepare);
        pEffect->SetPrepareEffect2(nPrepare2);
        return pEffect;
    }
    // An owned card of the record in the line-up position.
    CCardParam* LineUp(int nPos, int nCardId)
    {
        // The returned record is still without skills or a picture. Tests fill it in afterwards,
        // which works because they do so before calling the preloader.
        CCardParam* pRecord = AddCard(nCardId, nCardId, CCardParam::CARD_KIND_HERO, 100.0f, 10.0f);
        Player().GetCardContainer()->AddCard(nCardId, 1, 1, true, EAddCardSource_Default);
        Player().GetBattleQueue()->SetBattleCardParam(nPos, nCardId);
        return pRecord;
    }

    CFightResPreLoad& Preload() { return *CGameLogicMgr::m_pInstance->GetFightResPreLoad(); }
    CAniEffArmatureLoadMgr& Loader() { return *CGameLogicMgr::m_pInstance->GetAniEffArmatureLoadMgr(); }
    // Reduces the particle map to its file names, so that a test can compare it with an expected
    // set in one step.
    std::set<std::string> Particles()
    {
        std::set<std::string> set;
        for (const auto& entry : Preload().GetParticles())
            set.insert(entry.first);
        return set;
    }
    void RunFor(float fSeconds)
    {
        // Time passes in whole frames, so a span is rounded up: 0.02 seconds runs two frames, at t
        // = 0 and t = 1/60.
        for (float t = 0.0f; t < fSeconds; t += 1.0f / 60.0f)
            engine::Director::getInstance()->step(1.0f / 60.0f);
    }
};

TEST_F(FightResPreLoadTest, AnEmptyLineUpPreloadsTheAnswerEffectsOnly)
{
    // Row 107 names a usable armature, but nothing in the line-up or the answer effects points to
    // it. Its use count of 0 shows that a row's mere presence in the table loads nothing.
    Combin(107, {{1, ARM_SKILL}});
    Preload().LoadRes();
    EXPECT_EQ((std::set<std::string>{ARM_RIGHT, ARM_WRONG}), Preload().GetArmatures());
    EXPECT_EQ((std::set<std::string>{PTC_FIRE, PTC_SPARK}), Particles());
    EXPECT_EQ(1, Loader().GetUseCount(ARM_RIGHT)) << "one use, though two rows name it";
    EXPECT_EQ(1, Loader().GetUseCount(ARM_WRONG));
    EXPECT_EQ(0, Loader().GetUseCount(ARM_SKILL));

    // A second load adds nothing that is held already.
    Preload().LoadRes();
    EXPECT_EQ(1, Loader().GetUseCount(ARM_RIGHT));
}

TEST_F(FightResPreLoadTest, TheLineUpsSkillsLoadOnceAndWhatIsMissingLoadsNothing)
{
    Combin(201, {{1, ARM_SKILL}});   // the shared skill's bullet
    Combin(202, {{0, PTC_WATER}});   // its prepare effect
    Combin(211, {{1, ARM_BUFF}});    // the per-answer skill's bullet
    Combin(212, {{0, PTC_HEAL}});    // its second prepare effect
    Combin(221, {{1, ARM_PERFECT}}); // a per-answer card effect whose row prepares nothing
    Combin(222, {{0, "Effect/never.plist"}});
    Skill(11, 201, 202, 0);
    Skill(12, 211, 0, 212);
    // Skill 13 has no cast or prepare effects, so the per-answer card effect 31 is all it could
    // bring in.
    Skill(13, 0, 0, 0, 31);
    AddRecord<CPerAnswerEffectEx>(TABLE_PER_ANSWER_EFFECT_EX, 31)->SetEffect(221);
    CCardParam* pFirst = LineUp(1, 1);
    pFirst->SetSkill1(11);
    pFirst->SetPerfectAnswer(12);
    pFirst->SetPerfectAnswer1(13);
    // Cards 1 and 2 share skill 11, so loading per card instead of per file would give ARM_SKILL a
    // use count of 2.
    LineUp(2, 2)->SetSkill1(11);
    LineUp(3, 3)->SetSkill1(99); // no such skill
    // LineUp is bypassed because it would create the card record that this case needs to be
    // absent. Like the unknown skill 99, the card must be passed over without stopping the load.
    Player().GetCardContainer()->AddCard(4, 1, 1, true, EAddCardSource_Default);
    Player().GetBattleQueue()->SetBattleCardParam(4, 4); // no card record

    Preload().LoadRes();
    // Skill 11 brings ARM_SKILL through 201 and PTC_WATER through 202; skill 12 brings ARM_BUFF
    // through 211 and PTC_HEAL through 212. The remaining files are those of the answer effects.
    EXPECT_EQ((std::set<std::string>{ARM_BUFF, ARM_RIGHT, ARM_SKILL, ARM_WRONG}), Preload().GetArmatures());
    EXPECT_EQ((std::set<std::string>{PTC_FIRE, PTC_HEAL, PTC_SPARK, PTC_WATER}), Particles());
    EXPECT_EQ(1, Loader().GetUseCount(ARM_SKILL));
    EXPECT_EQ(0, Loader().GetUseCount(ARM_PERFECT));

    // Once its row prepares something, the per-answer card effect loads too; a particle
    // file that cannot be read is not kept.
    FindRecord<CPerAnswerEffectEx>(TABLE_PER_ANSWER_EFFECT_EX, 31)->SetEffectPrepare(222);
    // No unload comes in between: a repeated load looks at the rows again and adds what has become
    // reachable since.
    Preload().LoadRes();
    EXPECT_EQ(1u, Preload().GetArmatures().count(ARM_PERFECT));
    EXPECT_EQ(0u, Particles().count("Effect/never.plist"));
}

TEST_F(FightResPreLoadTest, UnloadingReleasesEverythingAndTheNextLoadStartsAgain)
{
    CCardParam* pCard = LineUp(1, 1);
    pCard->SetImage1("card.png");
    Preload().LoadRes();
    Preload().PreLoadCardModelPic();
    RunFor(0.02f); // the frame's end lets go of what the loads made
    const std::string strPicture = CUIManager::GetIconFullFile("card.png");
    // Sprites are keyed by the full icon path, the same key the texture cache uses, and not by the
    // bare image name set on the card.
    ASSERT_EQ(1u, Preload().GetSprites().count(strPicture));
    ASSERT_NE(nullptr, engine::TextureCache::getInstance()->getTextureForKey(strPicture));

    Preload().UnloadRes();
    EXPECT_TRUE(Preload().GetArmatures().empty());
    EXPECT_TRUE(Preload().GetParticles().empty());
    EXPECT_TRUE(Preload().GetSprites().empty());
    // The texture has to be gone right after the unload, with no frame in between. Armatures
    // differ: they are first marked as pending and need the frames run below before they are
    // released.
    EXPECT_EQ(nullptr, engine::TextureCache::getInstance()->getTextureForKey(strPicture));
    EXPECT_TRUE(Loader().IsUnloadPending(ARM_RIGHT));
    RunFor(0.15f);
    EXPECT_FALSE(Loader().IsUnloadPending(ARM_RIGHT));
    EXPECT_EQ(0, Loader().GetUseCount(ARM_RIGHT));

    Preload().LoadRes();
    // A count of 1 shows that the earlier use was really given back; a leftover use would make it
    // 2.
    EXPECT_EQ(1, Loader().GetUseCount(ARM_RIGHT));
    EXPECT_EQ(2u, Preload().GetParticles().size());
}

TEST_F(FightResPreLoadTest, TheFightStateLoadsOnEntryAndReleasesOnLeave)
{
    Combin(201, {{1, ARM_SKILL}});
    Skill(11, 201, 0, 0);
    LineUp(1, 1)->SetSkill1(11);
    CClientStateMgr* pStates = CGameLogicMgr::m_pInstance->GetClientStateMgr();
    CUIManager::m_pInstance = new CUIManager();
    pStates->EnterState(EClientState_Fight);
    EXPECT_EQ(1, Loader().GetUseCount(ARM_SKILL));
    // Skill 11 adds just an armature, so the two particles are the spark and fire files of the
    // answer effects.
    EXPECT_EQ(2u, Preload().GetParticles().size());
    pStates->EnterState(EClientState_Main);
    EXPECT_TRUE(Preload().GetArmatures().empty());
    EXPECT_TRUE(Preload().GetParticles().empty());
    // No frames are run after the state change, so the release must already be complete here,
    // unlike after a bare UnloadRes, which leaves the armature pending for a while.
    EXPECT_EQ(0, Loader().GetUseCount(ARM_SKILL));
    EXPECT_FALSE(Loader().IsUnloadPending(ARM_SKILL)) << "the leave cleans the loader at once";
}

TEST_F(FightResPreLoadTest, TheUnusedLoadersKeepOneNodePerFile)
{
    AddRecord<CFlyWord>(TABLE_FLY_WORD, 2)->SetEffect("Font/font_vip.fnt");
    AddRecord<CFlyWord>(TABLE_FLY_WORD, 4)->SetEffect("Font/font_zs.fnt");
    AddRecord<CFlyWord>(TABLE_FLY_WORD, 5)->SetEffect("Font/font_vip.fnt");
    AddRecord<CFlyWord>(TABLE_FLY_WORD, 6); // no font
    Preload().PreLoadAllFlyWord();
    // Four rows give two labels: rows 2 and 5 share a font, and row 6 has none.
    EXPECT_EQ(2u, Preload().GetLabels().size());

    Combin(231, {{1, ARM_SKILL}});
    Combin(232, {{0, PTC_WATER}});
    // Both skills have no cast or prepare effects, which leaves the function effect as the sole
    // source of a file.
    CSkillEffect* pCommon = Skill(11, 0, 0, 0);
    pCommon->SetFuncType(0, 1);
    pCommon->SetFuncEffectID(0, 231);
    CSkillEffect* pPerAnswer = Skill(12, 0, 0, 0);
    // Type and effect id belong together by index. The common skill uses index 0 and this one
    // index 1, so the check does not rest on the first slot alone.
    pPerAnswer->SetFuncType(1, 1);
    pPerAnswer->SetFuncEffectID(1, 232);
    CCardParam* pFirst = LineUp(1, 1);
    pFirst->SetSkill1(11);
    pFirst->SetPerfectAnswer(12);
    pFirst->SetImage1("card.png");
    LineUp(2, 2)->SetImage1("card.png");
    LineUp(3, 3);
    Preload().PreLoadCommonHitEffect();
    // LoadRes is not called in this test, so the answer effects are absent. The set holds what the
    // first card's Skill1 leads to, while the file behind its PerfectAnswer waits for the next
    // call.
    EXPECT_EQ((std::set<std::string>{ARM_SKILL}), Preload().GetArmatures());
    Preload().PreLoadPerAnswerHitEffect();
    EXPECT_EQ((std::set<std::string>{PTC_WATER}), Particles());
    Preload().PreLoadCardModelPic();
    // Cards 1 and 2 name the same picture and card 3 names none, which leaves one sprite.
    EXPECT_EQ(1u, Preload().GetSprites().size());
}

} // namespace
