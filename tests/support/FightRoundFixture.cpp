/*
 * Sets up a complete fight inside a test, plays it frame by frame and records what appears on the
 * battle scene. SetUp builds the engine, the data tables, the screens and a connection to a local
 * server; Deliver sends a server frame and pumps the network until the client has handled it.
 * Answer resolves one exchange in the battle core and starts its staging, after which Step
 * advances the engine and Record compares the scene with what was known a frame earlier. The
 * recorded times share one clock, m_fNow, measured from the moment m_fAnswer was taken. TearDown
 * undoes all this in an order that keeps the owners alive until their users are gone.
 */
#include "support/FightRoundFixture.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Layout.h"
#include "engine/LoadingBar.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TextBMFont.h"

#include "Net/NetLogic.h"
#include "UI/battle/StandUI.h"
#include "UI/cards/CardUI.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/AttackEvent.h"
#include "battle/BattleCardMgr.h"
#include "battle/ConAnswerBuffMgr.h"
#include "battle/PerAnswerCardEffectMgr.h"
#include "battle/SceneMgr.h"
#include "core/MsgParam.h"
#include "core/TimeLog.h"
#include "game/ClientStateMgr.h"
#include "game/GameNetMgr.h"
#include "tables/ActionData.h"
#include "tables/AnswerTextData.h"
#include "tables/BindPos.h"
#include "tables/CardParam.h"
#include "tables/CardStanInfoData.h"
#include "tables/ConfigInfo.h"
#include "tables/ConfigMgr.h"
#include "tables/FlyWord.h"
#include "tables/FubenBase.h"
#include "tables/HeroAppearData.h"
#include "tables/Question.h"
#include "tables/SceneShow.h"
#include "tables/SceneStandData.h"
#include "tables/SkillEffect.h"
#include "tables/UIConfig.h"

namespace testsupport
{

namespace
{

using Bytes = CLoopbackGameServer::Bytes;

// Appends the value as four bytes, lowest first, whatever the byte order of the machine: 258
// becomes 2, 1, 0, 0. The cast to an unsigned type comes before the shift so that negative values
// keep their bit pattern, -1 giving four bytes of 255.
void PutInt(Bytes& bytes, int nValue)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<unsigned char>(static_cast<uint32_t>(nValue) >> (8 * i)));
}

// A card panel of the battle scene at (x, y), 100 x 140, with its health bar.
std::string Panel(int nTag, int nX, int nY)
{
    return R"({"class": "Layout", "tag": )" + std::to_string(nTag) + R"(, "x": )" + std::to_string(nX) +
           R"(, "y": )" + std::to_string(nY) +
           R"(, "width": 100, "height": 140, "children": [{"class": "LoadingBar", "tag": 2, "percent": 100}]})";
}

// Builds the battle scene's layout as JSON text. Six hero panels stand at y 100 and five monster
// panels at y 600, panel i starting at x = 100 * (i - 1), so the sixth one spans 500 to 600 and
// still fits the width of 640.
std::string StandLayout()
{
    std::string strHeroes;
    for (int i = 1; i <= 6; ++i)
        strHeroes += (i > 1 ? "," : "") + Panel(i, 100 * (i - 1), 100);
    std::string strMonsters;
    for (int i = 1; i <= 5; ++i)
        strMonsters += (i > 1 ? "," : "") + Panel(i, 100 * (i - 1), 600);
    std::string strAnger;
    // The separator depends on 166 being the first tag of the list. With another tag in front, the
    // text would begin with a comma and lack one before 166, and the JSON would no longer parse.
    for (int nTag : {166, 167, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196})
        strAnger += (nTag != 166 ? "," : "") + std::string(R"({"class": "ImageView", "tag": )") +
                    std::to_string(nTag) + "}";
    return R"({"root": {"class": "Layout", "name": "StandUI", "tag": 1, "width": 640, "height": 960, "children": [
        {"class": "Layout", "tag": 43, "width": 640, "height": 960},
        {"class": "Layout", "tag": 42, "width": 640, "height": 960},
        {"class": "Layout", "tag": 45, "children": [)" +
           strHeroes + R"(]},
        {"class": "Layout", "tag": 44, "children": [)" +
           strMonsters + R"(]},
        {"class": "Text", "tag": 198, "text": ""},
        {"class": "Layout", "tag": 332, "children": [
          {"class": "Text", "tag": 266, "text": "9"}, {"class": "Text", "tag": 341, "text": "9"},
          {"class": "Text", "tag": 342, "text": "9"}, {"class": "Button", "tag": 333, "visible": false},
          {"class": "ImageView", "tag": 337}, {"class": "ImageView", "tag": 1573}]},
        {"class": "Layout", "tag": 930, "children": [
          {"class": "Text", "tag": 931}, {"class": "ImageView", "tag": 932}, {"class": "Text", "tag": 933}]},
        {"class": "Layout", "tag": 165, "children": [)" +
           strAnger + R"(]}]}})";
}

} // namespace

// The order matters: the scene runs before the base set-up, the layout files and table rows are
// written before the managers that work from them are initialised, and the frame tick is scheduled
// last, when all the roots it drives exist. The game logic root is used below without being
// created here, so this relies on the base set-up.
void FightRoundTest::SetUp()
{
    engine::Director::destroyInstance();
    engine::Director* pDirector = engine::Director::getInstance();
    pDirector->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, 640, 960), 1.0f));
    pDirector->getOpenGLView()->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FIXED_WIDTH);
    m_pScene = engine::Scene::create();
    pDirector->runWithScene(m_pScene);
    BattleTest::SetUp();
    WriteLayouts();
    // The test's own folder comes first, so a layout written by WriteLayouts or UseScreen wins
    // over a file of the same name in res/, while everything else still falls through to the
    // repository.
    engine::FileUtils::getInstance()->setSearchPaths({m_res.path(), std::string(TEST_SOURCE_DIR) + "/res"});
    FillTables();

    CGameLogicMgr::m_pInstance->GetBattleCardMgr()->Init();
    CTimeLog::m_pInstance = new CTimeLog();
    CSceneMgr::m_pInstance = new CSceneMgr();
    CUIManager::m_pInstance = new CUIManager();
    m_pMain = engine::Layout::create();
    m_pMain->setContentSize(engine::Size(640, 960));
    m_pScene->addChild(m_pMain);
    CUIManager::m_pInstance->SetMainLayer(m_pMain);
    CUIManager::m_pInstance->Init();

    // The server starts before the client is configured because the port comes from the running
    // server. A failed ASSERT_TRUE leaves SetUp at once; the test body is then skipped but
    // TearDown still runs, and finds m_mapPosts empty because the recorders are made further down.
    CGameNetMgr::m_pInstance = new CGameNetMgr();
    ASSERT_TRUE(m_server.Start());
    CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
    pNet->SetServerAddress(CLoopbackGameServer::GetAddress(), m_server.GetPort());
    pNet->SetConnectWaits(300, 100);
    pNet->SetPollInterval(1);
    ASSERT_TRUE(CGameNetMgr::m_pInstance->Init());
    for (const char* szKey : {"Msg_CallBack", "Exe_LuaFunction", "Pass_Battle"})
    {
        // The map keeps the reference that new gives, and TearDown releases it. Posts hands out
        // the recorder's own list, so the recorder has to live as long as the test body.
        m_mapPosts[szKey] = new CKeyRecorder();
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RegisterMsg(szKey, m_mapPosts[szKey],
                                                                   &CKeyRecorder::OnPost);
    }

    // The boot scene's frame order: game logic (with its sub-managers), network, screens.
    pDirector->getScheduler()->scheduleUpdate(this, 0, false,
                                              [](float dt)
                                              {
                                                  // The roots are looked up again on each frame and
                                                  // not captured, so a root that has been destroyed
                                                  // and nulled is skipped. With the network between
                                                  // the other two, what it hands over is there for the
                                                  // screens' tick in the same frame and for the game
                                                  // logic's tick in the next.
                                                  if (CGameLogicMgr::m_pInstance != nullptr)
                                                      CGameLogicMgr::m_pInstance->FrameOnMove(dt);
                                                  if (CGameNetMgr::m_pInstance != nullptr)
                                                      CGameNetMgr::m_pInstance->FrameOnMove(dt);
                                                  if (CUIManager::m_pInstance != nullptr)
                                                      CUIManager::m_pInstance->FrameOnMove(dt);
                                              });
}

// Unwinds SetUp from the outside in: the server and the frame tick stop first, so nothing drives
// the roots while they are taken apart. The held labels and the recorders go next, then the game
// logic, the base fixture's state and finally the director with its scene.
void FightRoundTest::TearDown()
{
    m_server.Stop();
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    for (engine::TextBMFont* pLabel : m_vSeenLabels)
        pLabel->release();
    m_vSeenLabels.clear();
    for (auto& entry : m_mapPosts)
    {
        // The message centre was given this raw pointer, so the registration is removed before the
        // reference is dropped. The loop must also run before DestroyInstance, as it reaches the
        // centre through the game logic root.
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RemoveRegister(entry.second);
        entry.second->release();
    }
    m_mapPosts.clear();
    // The events go while the scene they play on still exists.
    CGameLogicMgr::DestroyInstance();
    CCardUI::ReleaseTemplate();
    BattleTest::TearDown();
    engine::Director::destroyInstance();
    engine::ArmatureDataManager::destroyInstance();
}

void FightRoundTest::WriteLayouts()
{
    m_res.writeFile("UI/StandUI.ExportJson", StandLayout());
    const std::string strPlain = R"({"root": {"class": "Layout", "tag": 1, "width": 640, "height": 960}})";
    m_res.writeFile("UI/FubenDialogue.ExportJson", strPlain);
    // The answer screen on the repository's own layout.
    std::ifstream answer(std::string(TEST_SOURCE_DIR) + "/res/UI/AnswerUI.ExportJson");
    // The whole file is read through stream iterators. If the source cannot be opened they yield
    // an empty string, so an empty layout is written, and it hides any other file of that name
    // further down the search path.
    m_res.writeFile("UI/AnswerUI.ExportJson",
                    std::string(std::istreambuf_iterator<char>(answer), std::istreambuf_iterator<char>()));
}

// Fills the tables with the rows the default fight needs. Rows are added before others look them
// up: the skills exist before their staging is set through GetData, and the stage exists before
// SetUpQuiz amends it.
void FightRoundTest::FillTables()
{
    const struct
    {
        int nType;
        const char* szName;
        int nOrder;
    } screens[] = {{0, "CardUI", 1}, {2, "FubenDialogue", 3}, {5, "StandUI", 2}, {6, "AnswerUI", 4}};
    // The table row's key is the screen type and its name is the layout's file name without folder
    // and extension, as in the files WriteLayouts creates. The order values run from 1 for CardUI
    // through StandUI and FubenDialogue to 4 for AnswerUI.
    for (const auto& screen : screens)
    {
        CUIConfig* pConfig = AddRecord<CUIConfig>(TABLE_UI_CONFIG, screen.nType);
        pConfig->SetName(screen.szName);
        pConfig->SetOrder(screen.nOrder);
    }

    UseAttackFormula(1);
    const std::vector<int> vAll = {1, 2, 3};
    // The second number in each entry goes with the number of targets: 1 for skill 101, 2 for
    // skill 102, and 0 for skill 201, which strikes every hero.
    AddSkill(101, {{1, 1, vAll, 1, {1, 1, 1}}});
    AddSkill(102, {{1, 2, vAll, 1, {1, 1, 1}}});
    AddSkill(201, {{1, 0, {}, 1, {1, 1, 1}}});
    for (int nSkill : {101, 102, 201})
        CTableDataMgr::m_pInstance->GetData<CSkillParam>(TABLE_SKILL, nSkill)
            ->SetSkillEffectId(nSkill == 201 ? MOB_STAGING : HERO_STAGING);
    // Function type and trigger time share index 0, so they describe one and the same hit. The
    // times are part of what tests can expect in the recorded starts and bar steps; changing one
    // here shifts those records.
    CSkillEffect* pHero = AddRecord<CSkillEffect>(TABLE_SKILL_EFFECT, HERO_STAGING);
    pHero->SetFuncType(0, 1);
    pHero->SetFuncActionTriggerTime(0, 0.2f);
    pHero->SetNextHitTrigger(0.5f);
    pHero->SetBackActionHitTrigger1(1.0f);
    pHero->SetCardMoveTime(0.2f);
    CSkillEffect* pMob = AddRecord<CSkillEffect>(TABLE_SKILL_EFFECT, MOB_STAGING);
    pMob->SetFuncType(0, 1);
    pMob->SetFuncActionTriggerTime(0, 0.1f);
    pMob->SetNextHitTrigger(0.3f);
    pMob->SetBackActionHitTrigger1(0.6f);

    AddCard(WATER_HERO, 1, CCardParam::CARD_KIND_HERO, 800.0f, 200.0f, 3)->SetSkill1(102);
    AddCard(FIRE_HERO, 2, CCardParam::CARD_KIND_HERO, 1000.0f, 300.0f, 1)->SetSkill1(101);
    AddCard(THUNDER_MOB, 0, CCardParam::CARD_KIND_MONSTER, 500.0f, 100.0f, 2)->SetSkill1(201);
    AddCard(FIRE_MOB, 0, CCardParam::CARD_KIND_MONSTER, 250.0f, 150.0f, 1)->SetSkill1(201);
    CCardContainer* pCards = Player().GetCardContainer();
    pCards->AddCard(WATER_HERO, 1, 1, true, EAddCardSource_Default);
    pCards->AddCard(FIRE_HERO, 1, 1, true, EAddCardSource_Default);

    // Two heroes stand by layout 81.
    CCardStanInfoData* pStand =
        AddRecord<CCardStanInfoData>(TABLE_CARD_STAND_INFO, CStandUI::GetHeroStandLayout(2));
    for (int nPos = 1; nPos <= 6; ++nPos)
    {
        CStandCard place;
        place.m_nPos = nPos;
        place.m_fStand = 0.8f;
        // Each place is the middle of its hero panel in StandLayout: panel 3 spans 200 to 300, and
        // position 3 gives 50 + 100 * 2 = 250.
        place.m_fX = 50.0f + 100.0f * static_cast<float>(nPos - 1);
        place.m_fY = 120.0f;
        pStand->SetHeroStandCard(place);
    }
    CFubenBase* pStage = AddStage(STAGE);
    // Without its stand record a stage's rounds load no enemy.
    // Round 0 stands on the heroes' layout, which gives the heroes a place to cast from.
    AddRecord<CSceneStandData>(TABLE_SCENE_STAND, STAGE)->SetRound(0, 100, CStandUI::GetHeroStandLayout(2));
    pStage->SetSceneType(1);
    pStage->SetMap(STAGE_MAP);
    pStage->SetGradeMax(10);
    // The stage's background: a picture that quakes; without action 101 the quake ends at once.
    CSceneShow* pScene = AddRecord<CSceneShow>(TABLE_SCENE_SHOW, STAGE_MAP);
    SSceneData sceneData;
    sceneData.bQuake = true;
    pScene->SetSceneDataInfo(sceneData);
    StructRollSpriteInfo picture;
    picture.strPicture = "Scene/forest_sky.png";
    picture.nType = StructRollSpriteInfo::TYPE_FIRST_BACKGROUND;
    pScene->SetRollSpriteInfo(picture);

    // The words ride a short bone movement (40 frames) of the repository's resources.
    CActionData* pMotion = AddRecord<CActionData>(TABLE_ACTION, 1);
    pMotion->SetBoneFile("Effect/buff/buff.ExportJson");
    pMotion->SetBoneName("glow");
    pMotion->SetAttack("play");
    pMotion->SetDefense("play");
    // All sixteen word kinds point at action 1, the row added just above, so they share one
    // movement.
    for (int nKind = 1; nKind <= 16; ++nKind)
        AddRecord<CFlyWord>(TABLE_FLY_WORD, nKind)->SetAction(1);
    CBindPos* pCentre = AddRecord<CBindPos>(TABLE_BIND_POS, 2);
    pCentre->SetType(CBindPos::BIND_TYPE_CARD);
    pCentre->SetUpToDown(engine::Vec2(0.5f, 0.5f));
    pCentre->SetDownToUp(engine::Vec2(0.5f, 0.5f));
    SetConfigFloat(23, 0.4f);  // the heroes' way back
    SetConfigFloat(139, 0.1f); // the health bars' easing
}

// Builds the body as a flat run of 4-byte integers: seven leading values, the rounds with three
// values for each monster, then the line-up. The default fight takes 7 + 1 + 2 + 6 + 1 + 4 = 21
// integers, or 84 bytes. The round count is written as given, apart from the number of rounds
// listed, so the caller has to keep the two in step.
Bytes FightRoundTest::BattleParamBody(int nStage, int nRoundCount,
                                      const std::vector<std::vector<std::pair<int, int>>>& vRounds,
                                      const std::vector<std::pair<int, int>>& vCards, bool bBox1)
{
    Bytes body;
    // Arena entries, stage, round count, the two treasure-box flags and their values.
    for (int nValue : {0, nStage, nRoundCount, bBox1 ? 1 : 0, 0, 0, 0})
        PutInt(body, nValue);
    PutInt(body, static_cast<int>(vRounds.size()));
    for (std::size_t nRound = 0; nRound < vRounds.size(); ++nRound)
    {
        PutInt(body, static_cast<int>(nRound));
        PutInt(body, static_cast<int>(vRounds[nRound].size()));
        for (const auto& mob : vRounds[nRound])
        {
            PutInt(body, mob.first);
            PutInt(body, mob.second);
            PutInt(body, 0);
        }
    }
    // This count is in integers and not in cards, hence the doubling: two heroes are announced as
    // 4.
    PutInt(body, static_cast<int>(vCards.size() * 2));
    for (const auto& card : vCards)
    {
        PutInt(body, card.first);
        PutInt(body, card.second);
    }
    return body;
}

void FightRoundTest::DeliverBattleParam()
{
    Deliver(30022, BattleParamBody(STAGE, 1, {{{THUNDER_MOB, 1}, {FIRE_MOB, 2}}},
                                   {{WATER_HERO, 1}, {FIRE_HERO, 2}}));
}

// Sends one frame from the server and returns once the client has posted a new "Msg_CallBack". The
// first call also opens the connection. A failed assertion leaves only this method, so the calling
// test goes on unless it checks for the failure itself.
void FightRoundTest::Deliver(unsigned short uId, const Bytes& body)
{
    using Clock = std::chrono::steady_clock;
    CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
    // The server can send only once a client is connected. The login check makes the client
    // connect, and waiting for its first frame proves that the link is up before Send is called.
    if (m_server.GetAcceptCount() == 0)
    {
        ASSERT_TRUE(pNet->SendLoginLinkCheck(EConnectType_New));
        ASSERT_TRUE(m_server.WaitForFrames(1, 3000));
    }
    // Counting from here lets the method be called repeatedly: with one reply handled earlier, the
    // loop waits for the second and is not satisfied by the old one.
    const int nHandled = static_cast<int>(Posts("Msg_CallBack").size());
    ASSERT_TRUE(m_server.Send(CLoopbackGameServer::MakeFrame(uId, body)));
    // Replies are handed over by the network's frame tick; the fight's time does not run yet.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(3);
    // The sleep gives the network thread time to receive. The wall-clock limit ends the loop when
    // no reply arrives, and the assertion after it then reports the failure.
    while (static_cast<int>(Posts("Msg_CallBack").size()) == nHandled && Clock::now() < deadline)
    {
        CGameNetMgr::m_pInstance->FrameOnMove(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Must stay fatal and come first: it proves the list is not empty, which back() on the next
    // line needs.
    ASSERT_GT(static_cast<int>(Posts("Msg_CallBack").size()), nHandled);
    EXPECT_EQ(uId, Posts("Msg_CallBack").back().GetInt());
}

// Needs a fight already under way, since the battle scene and the card in each given slot are used
// without a null check. The battle core settles the whole exchange here, before any frame runs;
// StartBattle then only has the staging left to play, so Hp shows the final values at once while
// the bars follow over time.
void FightRoundTest::Answer(const std::vector<int>& vHeroes)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    pLogic->GetPerAnswerCardEffectMgr()->ClearDizzinessCard();
    // The chosen bead holds every element, so each hero given steps out to cast from the row.
    if (CAnswerUI* pAnswer = CUIManager::m_pInstance->FindUI<CAnswerUI>(EUIType_AnswerUI))
        pAnswer->SetChosenProp(7);
    Stand()->SaveHeroCardSizePosInfo();
    Fight().SetExchangeCount(Fight().GetExchangeCount() + 1);
    Fight().IncHeroCardAngerNums();
    // Read once before the loop, so all heroes of this answer strike with the same hit count.
    const int nHits = pLogic->GetConAnswerBuffMgr()->GetDoubleHitNums(1);
    for (int nSlot : vHeroes)
    {
        const int nSkill = Fight().GetCardData(nSlot)->GetCommonSkillID();
        // Asked again for each hero, because an earlier one in the list may have killed the last
        // enemy. If the first hero does so, the second goes through UseLastSkill.
        if (Fight().GetAILiveNum() > 0)
            Fight().UseSkill(nSlot, nSkill, nHits);
        else
            Fight().UseLastSkill(nSlot, nSkill, nHits);
    }
    // The enemies' order is fetched after the heroes have struck, so it reflects what their skills
    // did. With no hero left alive the enemies do not act at all.
    if (Fight().GetHeroLiveNum() > 0)
    {
        std::vector<int> vOrder;
        Fight().GetEnemyActionOrder(vOrder);
        for (int nPlace : vOrder)
            Fight().UseAISkill(nPlace);
    }
    Fight().DoBufferRound(BattleParty_Player);
    Fight().DoBufferRound(BattleParty_Enemy);

    // The records are emptied so that they describe this answer alone. The seen labels stay: a
    // word still on screen from the previous answer is not recorded a second time.
    m_vEventStarts.clear();
    m_vWords.clear();
    m_mapBarSteps.clear();
    m_mapEventSeen.clear();
    // Takes the present bars as the baseline, otherwise the first frame would report a step from 0
    // for each filled bar. Eleven positions match the six hero and five monster panels.
    for (int nPos = 1; nPos <= 11; ++nPos)
        m_mapLastBar[nPos] = Stand()->GetBloodPercent(nPos);
    m_fAnswer = m_fNow;
    Flow().StartBattle();
}

// The clock moves before the engine does and recording comes last, so an entry carries the time at
// the end of its frame. The first frame after Answer is therefore stamped about 0.017 and not 0.
void FightRoundTest::Step(float dt)
{
    m_fNow += dt;
    engine::Director::getInstance()->step(dt);
    Record();
}

// Runs whole frames until the end time is reached, so it may overshoot by part of a frame: from 0,
// a request for 0.02 s takes two frames and ends near 0.033. Zero or less runs nothing.
void FightRoundTest::RunFor(float fSeconds)
{
    const float fEnd = m_fNow + fSeconds;
    while (m_fNow < fEnd)
        Step();
}

// Compares the scene with the state kept from the last frame and stores only what is new. Without
// a battle scene it does nothing, so frames may be run before the fight is entered.
void FightRoundTest::Record()
{
    CStandUI* pStand = Stand();
    if (pStand == nullptr)
        return;
    const float fTime = m_fNow - m_fAnswer;
    // An event that has left the list is gone: a later one may be made at its address.
    const auto& vEvents = Flow().GetAttackEvents();
    for (auto it = m_mapEventSeen.begin(); it != m_mapEventSeen.end();)
    {
        if (std::find(vEvents.begin(), vEvents.end(), it->first) == vEvents.end())
            it = m_mapEventSeen.erase(it);
        else
            ++it;
    }
    for (CFightEventBase* pEvent : vEvents)
    {
        CAttackEvent* pAttack = dynamic_cast<CAttackEvent*>(pEvent);
        // An attack counts as started in the first frame it has running effects, not when it joins
        // the list. The tests run left to right, so a waiting event gets no entry in the map and
        // is looked at again next frame.
        if (pAttack == nullptr || pAttack->GetRunningEffects().empty() || m_mapEventSeen[pAttack])
            continue;
        m_mapEventSeen[pAttack] = true;
        m_vEventStarts.push_back({fTime, pAttack->GetBattlePos(), pAttack->GetSkillID()});
    }
    if (engine::Widget* pEffects = pStand->GetSpecialEffects())
    {
        for (engine::Node* pChild : pEffects->getChildren())
        {
            engine::TextBMFont* pLabel = dynamic_cast<engine::TextBMFont*>(pChild);
            // A hidden label is passed over without being marked as seen, so it is recorded later,
            // with the time and text of the first frame that shows it.
            if (pLabel == nullptr || !pLabel->isVisible() ||
                std::find(m_vSeenLabels.begin(), m_vSeenLabels.end(), pLabel) != m_vSeenLabels.end())
                continue;
            // Held so that no later word can take the address of one seen.
            pLabel->retain();
            // The list owns the reference taken above; TearDown releases each entry once.
            m_vSeenLabels.push_back(pLabel);
            m_vWords.push_back({fTime, pLabel->getString()});
        }
    }
    for (int nPos = 1; nPos <= 11; ++nPos)
    {
        const int nPercent = pStand->GetBloodPercent(nPos);
        // Only changes are stored. From a baseline of 100, frames showing 100, 90, 90 and 80 give
        // two steps, 90 and 80, and the last one is where the bar came to rest.
        if (m_mapLastBar[nPos] != nPercent)
            m_mapBarSteps[nPos].push_back({fTime, nPercent});
        m_mapLastBar[nPos] = nPercent;
    }
}

// Amends the stage and hero rows made by FillTables, so it can be called only after SetUp.
void FightRoundTest::SetUpQuiz()
{
    CFubenBase* pStage = CTableDataMgr::m_pInstance->GetData<CFubenBase>(TABLE_FUBEN_BASE, STAGE);
    pStage->SetAnswerTypes({25, 25, 25, 25, 0, 0, 0, 0});
    pStage->SetDifficult(1);
    // Every bead holds all three elements, so both heroes strike for it.
    for (int nGroup = 1; nGroup <= 4; ++nGroup)
        pStage->SetInitBeadOdds(nGroup, {0, 0, 0, 0, 0, 0, 100});
    // A perfect answer uses the heroes' perfect-answer skills.
    for (int nHero : {WATER_HERO, FIRE_HERO})
    {
        CCardParam* pCard = CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, nHero);
        pCard->SetPerfectAnswer(pCard->GetSkill1());
    }
    CAnswerTextData* pTexts = AddRecord<CAnswerTextData>(TABLE_ANSWER_TEXT, 5);
    for (const char* szText : {"one", "two", "three", "four", "five"})
        pTexts->SetAnswerTextData(szText);
    CAnswerRandMgr* pRand = CGameLogicMgr::m_pInstance->GetAnswerRandMgr();
    for (int nClass = 1; nClass <= 4; ++nClass)
    {
        // The questions get ids 41 to 44, one for each class, and share text row 5.
        CQuestion* pQuestion = AddRecord<CQuestion>(TABLE_QUESTION, 40 + nClass);
        pQuestion->SetQuestion("Question " + std::to_string(nClass));
        pQuestion->SetClass(static_cast<EQuestionClass>(nClass));
        pQuestion->SetDifficulty(1);
        pQuestion->SetTextId(5);
        pQuestion->SetRightAnswer(2);
        // Adding the table row does not tell the answer manager about the question, so each is
        // handed over here. InitMgr follows once all four are in.
        pRand->QuestionClassify(pQuestion);
    }
    ASSERT_TRUE(pRand->InitMgr());
    // Beads move in along row 6 to a row of their own, the text options along row 9 to two
    // rows of two, each in a tenth of a second; no two of them overlap.
    CHeroAppearData* pBeads = AddRecord<CHeroAppearData>(TABLE_HERO_APPEAR, 6);
    CHeroAppearData* pOptions = AddRecord<CHeroAppearData>(TABLE_HERO_APPEAR, 9);
    // The beads end at x 100, 240, 380 and 520 on y 200. The options end at (170, 190), (470,
    // 190), (170, 110) and (470, 110). The same rule object serves both tables, with only its end
    // point changed in between.
    for (int k = 0; k < 4; ++k)
    {
        StructShowHeroRule move;
        move.fTime = 0.1f;
        move.ptEnd = engine::Vec2(100.0f + 140.0f * static_cast<float>(k), 200.0f);
        pBeads->SetShowHeroRuleInfo(move);
        move.ptEnd = engine::Vec2(k % 2 == 0 ? 170.0f : 470.0f, k < 2 ? 190.0f : 110.0f);
        pOptions->SetShowHeroRuleInfo(move);
    }
    SetConfigFloat(EConfig_QuestionOptionDelay, 0.5f);
    SetConfigFloat(EConfig_AnswerTimeLimit, 30.0f);
    SetConfigFloat(EConfig_PerfectWindow, 5.0f);
    SetConfigFloat(EConfig_EnterFightTimeScale, 1.0f);
}

// Both conditions must hold in the same frame; either one alone keeps the frames running until the
// limit.
bool FightRoundTest::WaitForChoice(CAnswerUI* pAnswer)
{
    return RunUntil([&] { return pAnswer->IsPropBeadWidgetTouchEnabled() && pAnswer->IsBeadChoiceOpen(); },
                    5.0f);
}
engine::Widget* FightRoundTest::Main(CAnswerUI* pAnswer)
{
    return pAnswer->GetRootWidget()->getWidgetChildByTag(CAnswerUI::TAG_MAIN_PANEL);
}
// Returns true once an option has been touched, whether it was right or wrong. False means that
// the options did not open within 2 s of game time or that no right position was known, and then
// no option is touched.
bool FightRoundTest::AnswerBead(CAnswerUI* pAnswer, int nBead, bool bRight)
{
    pAnswer->OnBeadTouch(nBead, engine::TOUCH_EVENT_BEGAN);
    pAnswer->OnBeadTouch(nBead, engine::TOUCH_EVENT_ENDED);
    if (!RunUntil([&] { return pAnswer->IsCanAnswer(); }, 2.0f))
        return false;
    const int nRight = pAnswer->GetRightAnswerPos();
    if (nRight < 0)
        return false;
    // The wrong choice is the option after the right one, wrapping round at four: right position 3
    // gives 0.
    const int nPos = bRight ? nRight : (nRight + 1) % 4;
    pAnswer->ChoseTextOrViewAnswer(
        Main(pAnswer)->getWidgetChildByTag(CAnswerUI::TAG_TEXT_OPTION_FIRST + nPos), nPos, 0);
    return true;
}

// Returns the recorder's live list, which grows with later posts and is gone after TearDown; copy
// it to compare before and after. An unknown key gives a shared empty list that outlives the call.
const std::vector<CMsgParam>& FightRoundTest::Posts(const std::string& strKey)
{
    static const std::vector<CMsgParam> s_vNone;
    auto it = m_mapPosts.find(strKey);
    return it != m_mapPosts.end() ? it->second->m_vParams : s_vNone;
}

// An empty slot gives -1, which keeps it apart from a card whose health is down to 0.
int FightRoundTest::Hp(int nSlot)
{
    const CCardData* pCard = Fight().GetCardData(nSlot);
    return pCard != nullptr ? pCard->GetBattleParam().m_nHp : -1;
}

EClientState FightRoundTest::State() const
{
    return CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState();
}

CStandUI* FightRoundTest::Stand()
{
    return CUIManager::m_pInstance != nullptr ? CUIManager::m_pInstance->FindUI<CStandUI>(EUIType_StandUI)
                                              : nullptr;
}

// Looks through all frames the server holds, so a request of the same id sent before the call is
// found at once, without running a frame. An empty result can also be a request that arrived with
// an empty body.
CLoopbackGameServer::Bytes FightRoundTest::RunUntilRequest(unsigned nMsgId, float fSeconds)
{
    CLoopbackGameServer::Bytes body;
    auto received = [&]
    {
        for (const CLoopbackGameServer::SFrame& frame : m_server.GetFrames())
            if (frame.nMsgId == nMsgId)
            {
                body = frame.body;
                return true;
            }
        return false;
    };
    if (RunUntil(received, fSeconds))
        return body;
    // Game time stands still here. Up to 300 waits of 10 ms make the 3 s, each ending early when
    // one more frame arrives, after which the frames are searched again.
    for (int nTry = 0; nTry < 300 && !received(); ++nTry)
        m_server.WaitForFrames(m_server.GetFrameCount() + 1, 10);
    return body;
}

void FightRoundTest::UseScreen(EUIType eType, const char* szName, int nOrder)
{
    const std::string strFile = std::string("UI/") + szName + ".ExportJson";
    m_res.writeFile(strFile, TempDir::readFile(std::string(TEST_SOURCE_DIR) + "/res/" + strFile));
    CUIConfig* pConfig = AddRecord<CUIConfig>(TABLE_UI_CONFIG, eType);
    pConfig->SetName(szName);
    pConfig->SetOrder(nOrder);
}

// Reuses the background row that FillTables made for STAGE_MAP. Only round 0 gets a stand entry,
// so a test with further rounds has to add theirs to the same record.
CFubenBase* FightRoundTest::AddFightStage(int nStage, int nKind)
{
    CFubenBase* pStage = AddStage(nStage);
    pStage->SetSceneType(nKind);
    pStage->SetMap(STAGE_MAP);
    AddRecord<CSceneStandData>(TABLE_SCENE_STAND, nStage)->SetRound(0, 100, CStandUI::GetHeroStandLayout(2));
    return pStage;
}

// Searches the whole widget tree below the screen's root, so the tag may belong to a nested
// control. The null checks let a test ask before the screen or even the screen manager exists.
engine::Widget* FightRoundTest::Ctrl(EUIType eType, int nTag)
{
    CUIBase* pUI = CUIManager::m_pInstance != nullptr ? CUIManager::m_pInstance->GetUI(eType) : nullptr;
    return pUI != nullptr ? engine::Widget::seekWidgetByTag(pUI->GetRootWidget(), nTag) : nullptr;
}

} // namespace testsupport
