/*
 * Drives the card detail screen and the experience feeding screen through their real widgets and
 * checks what the player would see and which requests reach a loopback server. The base fixture
 * builds the global managers, tables, player and server for one test and destroys them again; the
 * feeding fixture adds experience items, canned replies and an open feeding panel. Actions enter
 * by injected touches, direct handler calls or message bodies handed to the registered reply
 * handler. Results are read back from widgets by tag, from running effects, from the newest tip
 * and from the frames the server recorded. Real network time and scheduler time are separate, so
 * helpers pump both until a condition holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "devserver/LoopbackGameServer.h"
#include "support/ConsoleCapture.h"
#include "support/ScreenStart.h"
#include "support/TableRecords.h"
#include "support/WidgetFixture.h"

#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/LoadingBar.h"
#include "engine/RichText.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"

#include "Net/NetLogic.h"
#include "Support/MsgHandleDataMgr.h"
#include "UI/cards/CardAddExpUI.h"
#include "UI/cards/CardInfoUI.h"
#include "UI/cards/CardListItemUI.h"
#include "UI/cards/CardOriginSourceUI.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/CardWholeBodyUI.h"
#include "UI/cards/EquipHeadBig.h"
#include "UI/cards/EquipHeadSmall.h"
#include "UI/cards/ItemDetailUI.h"
#include "UI/framework/AttributeFlyWord.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/MsgBoxYesNo.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/PromptBox.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/shop/TouchGoldUI.h"
#include "cards/CardHelper.h"
#include "cards/CardUIHelper.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "player/PropsContainer.h"
#include "tables/AnswerTalent.h"
#include "tables/CardLevelParam.h"
#include "tables/CardParam.h"
#include "tables/EquipAdvance.h"
#include "tables/EquipParam.h"
#include "tables/ItemParam.h"
#include "tables/Prompt.h"
#include "tables/SkillParam.h"
#include "tables/TableAttributeName.h"
#include "tables/TableConfig.h"
#include "tables/TableDataMgr.h"
#include "tables/TableEffectCombin.h"
#include "tables/TablePrompt.h"

// The card detail screen on its shipped layout with the repository's configuration, texts,
// prompts and effect combinations, and a loopback game server.

namespace
{
using Server = CLoopbackGameServer;
using Bytes = Server::Bytes;
using testsupport::AddTableRecord;
using testsupport::Body;

const int CARD = 11;      // owned, level 10, 3 stars, hero 1; advances to 12
const int NEXT_CARD = 12; // hero 1
const int OTHER_HERO = 13;
const int UNOWNED = 21; // hero 2, first star 2
const int STAR_ITEM = 501;
const int FIRST_EQUIP = 2001; // slot n wants FIRST_EQUIP + n
const int MATERIAL = 601;
const int GROWTH = 7;
const int SKILL_ACTIVE = 901;
const int SKILL_PERFECT = 902;
const int SKILL_LATER = 903;

// Records the string of messages posted to it, in order of arrival, so that a check can compare
// both the content and the number of posts. It derives from the engine's Ref because it is
// registered with the message centre as a target together with a member function.
class CKeyLog : public engine::Ref
{
public:
    void OnPost(CMsgParam& param) { m_vStrings.push_back(param.GetString()); }
    std::vector<std::string> m_vStrings;
};

// Holds one complete game environment per test. GoogleTest builds a new fixture object for each
// test, so table records, bag and server frames changed in one body do not reach the next,
// provided SetUp and TearDown stay symmetrical.
class CardDetailTest : public WidgetFixture
{
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        engine::AudioEngine::destroyInstance();
        // The resource folder is added before the tables are read, because the reads below use
        // relative names.
        engine::FileUtils::getInstance()->addSearchPath(std::string(TEST_SOURCE_DIR) + "/res");
        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
        pTables->ReadAhead();
        pTables->ReadTextConfig();
        pTables->ReadTable(TABLE_CONFIG, new CTableConfig(), "Data/Config.tab");
        pTables->ReadTable(TABLE_PROMPT, new CTablePrompt(), "Data/Prompt.tab");
        pTables->ReadTable(TABLE_EFFECT_COMBIN, new CTableEffectCombin(), "Data/EffectCombin.tab");
        pTables->ReadTable(TABLE_ATTRIBUTE_NAME, new CTableAttributeName(), "Data/attrname.tab");
        FillCards();
        m_pUI = new CUIManager();
        // The global pointer must be set before the screens start, since DestroyInstance in
        // TearDown and code that reaches the manager through m_pInstance depend on it.
        CUIManager::m_pInstance = m_pUI;
        m_pMain = testsupport::StartScreenManager(m_pUI, m_pScene);
        m_pUI->CreateYesNoMsgBox();
        // The per-frame update is registered with the fixture as its key; TearDown unschedules
        // with the same key.
        testsupport::TickScreensEachFrame(this);
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        // The server has to run before its port is read two lines below, and the address must be
        // in place before Init of the network manager.
        ASSERT_TRUE(m_server.Start());
        CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
        pNet->SetServerAddress(Server::GetAddress(), m_server.GetPort());
        pNet->SetConnectWaits(300, 100);
        pNet->SetPollInterval(1);
        ASSERT_TRUE(CGameNetMgr::m_pInstance->Init());
        CPlayer::m_pInstance = new CPlayer();
        // Player level 20 lies above the card's level 10, so feeding is not stopped by the
        // player's level unless a test raises the card to 20.
        Numbers().SetSlot(CDynamicData::SLOT_LEVEL, 20);
        Numbers().SetGold(1000);
        m_pCard = Cards().AddCard(CARD, 10, 3, true, EAddCardSource_Default);
        // Catches calls meant for the script side; the advance tests expect exactly one string
        // here.
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RegisterMsg("Exe_LuaFunction", &m_lua,
                                                                   &CKeyLog::OnPost);
    }

    void TearDown() override
    {
        m_server.Stop();
        // The log is a member of the fixture, so it is taken out of the message centre while that
        // centre still exists and before the log itself goes away.
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RemoveRegister(&m_lua);
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        // The screens go first, while the network, player, tables and game logic they were built
        // on are still there; the game logic manager goes last because the others were created
        // after it.
        CUIManager::DestroyInstance();
        CGameNetMgr::DestroyInstance();
        CPlayer::DestroyInstance();
        CTableDataMgr::DestroyInstance();
        CGameLogicMgr::DestroyInstance();
        engine::AudioEngine::destroyInstance();
        // Static calls, made once the screens are gone and before the base fixture tears down the
        // rest.
        CCardListItemUI::ReleaseTemplate();
        CEquipHeadSmall::ReleaseTemplate();
        CEquipHeadBig::ReleaseTemplate();
        CCardUI::ReleaseTemplate();
        CCardWholeBodyUI::ReleaseTemplate();
        WidgetFixture::TearDown();
    }

    // Adds a hero record whose growth depends on the star alone: life 10 × star and attack 2 ×
    // star, so star 3 gives 30 and 6. Records made here therefore differ only in hero, base life
    // and base attack, and the expected values in the tests can be worked out by hand. The record
    // is returned so that callers can add skills or costs.
    static CCardParam* AddCardRecord(int nCardId, int nHero, float fLife, float fAttack)
    {
        CCardParam* pParam = AddTableRecord<CCardParam>(TABLE_CARD, nCardId);
        pParam->SetHeroType(nHero);
        pParam->SetCardKind(CCardParam::CARD_KIND_HERO);
        pParam->SetAttr(1);
        pParam->SetName("card " + std::to_string(nCardId));
        pParam->SetFirstStar(1);
        pParam->SetCardPropValue(0, fLife);
        pParam->SetCardPropValue(1, fAttack);
        for (int nStar = 1; nStar <= 5; ++nStar)
        {
            pParam->SetHpGrowCoefficient(nStar, 10.0f * nStar);
            pParam->SetAtkGrowCoefficient(nStar, 2.0f * nStar);
        }
        return pParam;
    }

    void FillCards()
    {
        CCardParam* pParam = AddCardRecord(CARD, 1, 100.0f, 10.0f);
        // The row index is the star to be reached, not the star held: a card with 3 stars reads
        // row 4, which asks for 40 chips and 400 gold. The star raise and header tests depend on
        // these numbers.
        for (int nStar = 1; nStar <= 5; ++nStar)
            pParam->SetCardEvolutionNeedParam(nStar, STAR_ITEM, 10 * nStar, 100 * nStar);
        pParam->SetAdvanceCardId(NEXT_CARD);
        pParam->SetAdvanceMoney(300);
        pParam->SetSkill2(SKILL_ACTIVE);
        pParam->SetPerfectAnswer(SKILL_PERFECT);
        for (int nSlot = 0; nSlot < 6; ++nSlot)
        {
            pParam->SetCardAdvanceNeedEquip(nSlot, FIRST_EQUIP + nSlot);
            CEquipParam* pEquip = AddTableRecord<CEquipParam>(TABLE_EQUIP, FIRST_EQUIP + nSlot);
            // Need level 5 is below the owned card's level 10, so level blocks no slot until a
            // test raises it.
            pEquip->SetNeedLevel(5);
            pEquip->SetGrowthId(GROWTH);
            pEquip->SetEquipPropValue(1, 5.0f); // attack
            pEquip->SetEquipPropValue(10, 2.0f);
        }
        AddTableRecord<CEquipAdvance>(TABLE_EQUIP_ADVANCE, GROWTH);
        AddCardRecord(NEXT_CARD, 1, 300.0f, 30.0f);
        AddCardRecord(OTHER_HERO, 3, 1.0f, 1.0f)->SetSkill2(SKILL_LATER);
        CCardParam* pUnowned = AddCardRecord(UNOWNED, 2, 200.0f, 20.0f);
        pUnowned->SetFirstStar(2);
        // This 7 is the last term of the combat sum that the header test works out for the unowned
        // card.
        pUnowned->SetCardPropValue(8, 7.0f);
        for (int nId : {SKILL_ACTIVE, SKILL_PERFECT, SKILL_LATER})
        {
            CSkillParam* pSkill = AddTableRecord<CSkillParam>(TABLE_SKILL, nId);
            pSkill->SetName("skill " + std::to_string(nId));
            pSkill->SetTips("tips " + std::to_string(nId));
            pSkill->SetNeedAnger(4);
        }
        // Only levels 1 and 10 get a need here, for the unowned card shown at level 1 and the
        // owned one at level 10. A test that moves a card to another level adds its own row.
        AddTableRecord<CardLevelParam>(TABLE_CARD_EXP, 1)->SetExp(50);
        AddTableRecord<CardLevelParam>(TABLE_CARD_EXP, 10)->SetExp(200);
    }

    // The three accessors return references through the player instance, so they are valid only
    // between its creation in SetUp and its destruction in TearDown.
    static CDynamicData& Numbers() { return *CPlayer::m_pInstance->GetDynamicData(); }
    static CCardContainer& Cards() { return *CPlayer::m_pInstance->GetCardContainer(); }
    static CPropsContainer& Bag() { return *CPlayer::m_pInstance->GetPropsContainer(); }
    CCardInfoUI* Info() { return m_pUI->FindUI<CCardInfoUI>(EUIType_CardInfoUI); }

    // Opens the detail from a card bag row, as the player does.
    CCardInfoUI* OpenFromBag(int nCardId)
    {
        // The row is a local that is destroyed on return; the panel it opens belongs to the UI
        // manager, which is why the result is looked up by type and not taken from the row.
        CCardListItemUI row;
        EXPECT_TRUE(row.InitUI());
        row.SetPackageOwnCardUI(0, nCardId);
        row.CardHeadClick(row.GetHeadHolder(0), engine::TOUCH_EVENT_ENDED);
        return Info();
    }

    // The detail shown for the card in the view and trigger modes.
    CCardInfoUI* Open(int nCardId, int nView = 1, int nTrigger = 1)
    {
        // The panel is shown first so that Info() finds it, and the view mode is set before the
        // refresh because the refresh reads it to choose the buttons.
        m_pUI->ShowPanel(EUIType_CardInfoUI);
        CCardInfoUI* pInfo = Info();
        pInfo->m_nNoSendCardType = nView;
        pInfo->RefreshUIByItemID(nCardId, nTrigger);
        return pInfo;
    }

    engine::Widget* Ctrl(int nTag) { return Info()->GetRootWidget()->getWidgetChildByTag(nTag); }
    // Looks inside the page and not the whole screen, so the tag is resolved among that page's own
    // children. The page must exist, as the result of the first lookup is used unchecked.
    engine::Widget* PageCtrl(int nPage, int nTag) { return Ctrl(nPage)->getWidgetChildByTag(nTag); }
    std::string TextOf(engine::Widget* pWidget)
    {
        auto* pText = dynamic_cast<engine::Text*>(pWidget);
        return pText != nullptr ? pText->getString() : "<none>";
    }
    // A missing widget counts as hidden. Checks that something is not shown therefore also pass
    // when the tag does not exist.
    bool Shown(engine::Widget* pWidget) { return pWidget != nullptr && pWidget->isVisible(); }
    float Percent(int nTag)
    {
        // The tag must belong to a loading bar, since the cast is used without a null check.
        return static_cast<float>(dynamic_cast<engine::LoadingBar*>(Ctrl(nTag))->getPercent());
    }

    // Sends the touch through the event dispatcher at the widget's position, so hit testing and
    // touch enabling take part, unlike tests that call a handler directly. The assertion returns
    // only from this helper, not from the calling test.
    static void Tap(engine::Widget* pButton)
    {
        ASSERT_NE(nullptr, pButton);
        engine::EventDispatcher* pEvents = engine::Director::getInstance()->getEventDispatcher();
        pEvents->injectTouchBegan(1, pButton->getWorldPosition());
        pEvents->injectTouchEnded(1, pButton->getWorldPosition());
    }

    // The text of the newest tip; "" without one.
    static std::string LastTip()
    {
        // The newest tip is the last in the list, and its text is joined from the text elements of
        // its rich text, so colour changes inside a prompt do not matter. Callers run one frame
        // between the action and this read.
        CPromptHelper* pTips = CGameLogicMgr::m_pInstance->GetPromptHelper();
        CPromptBox* pBox = pTips->GetTips().empty() ? nullptr : pTips->GetTipBox(pTips->GetTips().back());
        std::string strText;
        if (pBox == nullptr || pBox->GetRichText() == nullptr)
            return strText;
        for (engine::RichElement* pElement : pBox->GetRichText()->getElements())
            if (auto* pPart = dynamic_cast<engine::RichElementText*>(pElement))
                strText += pPart->getText();
        return strText;
    }
    static std::string PromptText(int nId)
    {
        // A missing row yields an empty string, so comparing with LastTip relies on the prompt
        // table holding that row.
        const CPrompt* pRow = CTableDataMgr::m_pInstance->GetData<CPrompt>(TABLE_PROMPT, nId);
        return pRow != nullptr ? pRow->GetInfo() : "";
    }
    void Confirm()
    {
        // Presses confirm on the box directly. The screen's own checks, such as the one for gold,
        // run from this call, so their effect can be tested right after it.
        CMsgBoxYesNo* pBox = m_pUI->FindUI<CMsgBoxYesNo>(EUIType_MsgBoxYesNo);
        ASSERT_NE(nullptr, pBox);
        pBox->ClickConfirm(nullptr, engine::TOUCH_EVENT_ENDED);
    }

    // Frames with the network ticked until the condition holds (at most three seconds).
    static bool PumpUntil(const std::function<bool()>& condition)
    {
        // One pass ticks the network by 0.016 s, then the game by 0.02 s, and sleeps 1 ms so that
        // the server thread can work. Effects lasting seconds thus finish in far less real time.
        // The condition is evaluated several times per pass and once more at the end, so it must
        // have no side effects.
        for (int i = 0; i < 3000 && !condition(); ++i)
        {
            CGameNetMgr::m_pInstance->FrameOnMove(0.016f);
            frames(1, 0.02f);
            if (!condition())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    std::vector<unsigned> Requests()
    {
        std::vector<unsigned> v;
        // Message 38 is left out, so tests can compare the list with exactly the requests their
        // own actions caused.
        for (const Server::SFrame& frame : m_server.GetFrames())
            if (frame.nMsgId != 38)
                v.push_back(frame.nMsgId);
        return v;
    }

    // The screen's running effects of a class.
    template <class T>
    std::vector<T*> Effects()
    {
        std::vector<T*> v;
        // The cast gives null both for an event of another class and for an id whose event is no
        // longer found, so ids of finished effects drop out of the result.
        for (int nId : Info()->GetEffectEvents())
            if (auto* p = dynamic_cast<T*>(CGameLogicMgr::m_pInstance->GetEventMgr()->FindEvent(nId)))
                v.push_back(p);
        return v;
    }
    int Combinations(int nId)
    {
        // Counts the running combinations with this id, which lets a test tell one effect from two
        // of the same kind, or see that it has ended.
        int n = 0;
        for (CEffectCombinEvent* p : Effects<CEffectCombinEvent>())
            n += p->GetCombinId() == nId ? 1 : 0;
        return n;
    }
    std::vector<std::string> Words()
    {
        std::vector<std::string> v;
        for (CAttributeFlyWord* p : Effects<CAttributeFlyWord>())
            v.push_back(p->GetAttribute());
        // The order of the events is not part of what is checked, so the words are sorted;
        // expected lists must be sorted the same way.
        std::sort(v.begin(), v.end());
        return v;
    }
    static bool Reply(unsigned short uId, const Bytes& body)
    {
        // Hands the body straight to the handler registered for the message, without request or
        // socket, so its result is there when the call returns. The handler takes a mutable
        // pointer, hence the copy, and a 16-bit length, so a body must stay below 65536 bytes. A
        // message without a handler returns false.
        HandleFun pFun = CGameNetMgr::m_pInstance->GetMsgHandleDataMgr()->GetSystemHandle(uId);
        Bytes copy = body;
        return pFun != nullptr && pFun(uId, 0, 0, 0, copy.data(), static_cast<unsigned short>(copy.size()));
    }
    static std::string AttrWord(int nProp, int nValue)
    {
        // Takes the property name from the shipped table, so expected words follow its texts.
        // AttrWord(1, 20) is the name of property 1 followed by "+20".
        const CTableAttributeName* pNames =
            CTableDataMgr::m_pInstance->FindTable<CTableAttributeName>(TABLE_ATTRIBUTE_NAME);
        return pNames->GetAttributeName(nProp) + "+" + std::to_string(nValue);
    }

    CUIManager* m_pUI = nullptr;
    engine::Layout* m_pMain = nullptr;
    Server m_server;
    // Borrowed from the player's card container, and set again by SetUp for each test.
    CCardData* m_pCard = nullptr;
    CKeyLog m_lua;
};
} // namespace

// Walks the star raise through its three outcomes in order: chips missing, gold missing, success.
// The card has 3 stars, so row 4 applies, with 40 chips and 400 gold.
TEST_F(CardDetailTest, StarRaiseFromTheBagChecksChipsAndGoldThenStagesTheResult)
{
    CCardInfoUI* pInfo = OpenFromBag(CARD);
    ASSERT_NE(nullptr, pInfo);
    ASSERT_TRUE(m_pUI->IsVisible(EUIType_CardInfoUI));
    EXPECT_EQ(1, pInfo->GetMode());

    // Too few chips: prompt 23, no box.
    Tap(Ctrl(130));
    frames(1);
    EXPECT_EQ(PromptText(EPrompt_StarRaiseCheck), LastTip());
    // Type 0 means that no question has been asked yet on this fresh helper.
    EXPECT_EQ(0, CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->GetType());

    // Chips enough, gold short: the box with the cost; confirm gives prompt 17 and nothing goes out.
    Bag().AddProps(STAR_ITEM, 40, EItemSource_Default);
    // 399 is one short of the 400 needed. The box still opens, which shows that gold is checked on
    // confirm and not on the tap.
    Numbers().SetGold(399);
    Tap(Ctrl(130));
    EXPECT_EQ(CCardInfoUI::TEXT_STAR_ADD, CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->GetType());
    Confirm();
    frames(1);
    EXPECT_EQ(PromptText(EPrompt_GoldShort), LastTip());

    // Enough gold: request 100, then the reply stages effect 142 before the result.
    Numbers().SetGold(1000);
    // The reply is set before the tap so that it is ready when the request arrives. Its body
    // carries the card and its new star count, 4.
    m_server.SetReply(100, {Server::SStep::Write(Server::MakeFrame(30074, Body().Ints({CARD, 4})))});
    Tap(Ctrl(130));
    Confirm();
    ASSERT_TRUE(PumpUntil([this] { return m_pCard->GetStars() == 4; }));
    // A single 100 in the whole list also proves that the two refused attempts above sent nothing.
    EXPECT_EQ(std::vector<unsigned>{100}, Requests());
    EXPECT_FALSE(pInfo->IsTouchAllowed());
    // The data already has the fourth star while the result panel is still hidden: the effect
    // plays first, and touches stay locked until it ends.
    EXPECT_EQ(1, Combinations(CCardInfoUI::EFFECT_STAR));
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_StrengthSucUI));
    // Back and the slots are refused while it plays.
    Tap(Ctrl(38));
    // Calling the slot handler directly shows that the refusal comes from the handler itself and
    // not from the touch dispatcher.
    pInfo->OnClickEquip(pInfo->GetEquipInfo(0));
    EXPECT_EQ(EUIType_CardInfoUI, m_pUI->GetCurPanel());
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_ItemDetailUI));

    ASSERT_TRUE(PumpUntil([pInfo] { return pInfo->IsTouchAllowed(); }));
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_StrengthSucUI));
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_CardInfoUI));
    EXPECT_EQ(0, Combinations(CCardInfoUI::EFFECT_STAR));
}

// Follows an advance from the button to the result: request, six flying icons, card effect with
// words, then the switch to the new card.
TEST_F(CardDetailTest, AdvanceFliesTheSlotIconsThenShowsTheNewCardAndTheResult)
{
    for (int nSlot = 0; nSlot < 6; ++nSlot)
        m_pCard->LoadEquip(nSlot, FIRST_EQUIP + nSlot, 0);
    // The equipment is loaded straight into the card, so the totals must be recomputed before the
    // screen reads them.
    m_pCard->RefreshProperty();
    // Overrides the cost of 300 from the shared records, which would otherwise bring up the
    // question box.
    CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, CARD)->SetAdvanceMoney(0);
    // The gain words need this screen to exist; the equip test shows that without it none are
    // raised.
    m_pUI->CreateGetUI(EUIType_TouchGoldUI, true);
    CCardInfoUI* pInfo = Open(CARD);

    // Cost 0: request 101 at once, no box.
    m_server.SetReply(101, {Server::SStep::Write(Server::MakeFrame(30075, Body().I(CARD)))});
    Tap(Ctrl(129));
    EXPECT_EQ(0, CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->GetType());
    // The icons appear only after the reply has come back over the socket, hence the wait.
    ASSERT_TRUE(PumpUntil([pInfo] { return pInfo->GetFlyingIcons().size() == 6; }));
    EXPECT_EQ(std::vector<unsigned>{101}, Requests());
    // The starts are staggered by 0.15 s per icon: 0, 0.15, 0.30 and so on up to 0.75. Sorting
    // makes the check independent of the order of the events.
    std::vector<float> vDelays;
    for (CMoveEffect* pMove : Effects<CMoveEffect>())
        vDelays.push_back(pMove->GetDelay());
    std::sort(vDelays.begin(), vDelays.end());
    ASSERT_EQ(6u, vDelays.size());
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(i * 0.15f, vDelays[i], 1e-4f);

    // At the first arrival: effect 119 and one word per property that grew (life and attack).
    ASSERT_TRUE(PumpUntil([this] { return Combinations(CCardInfoUI::EFFECT_ADVANCE) == 1; }));
    const CCardData* pNew = Cards().GetCardDataByItemID(NEXT_CARD);
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(NEXT_CARD, pInfo->GetAdvanceCardId());
    // The gains are the differences of the base values, 300 - 100 and 30 - 10, because both cards
    // share the same growth per star. The attack of 5 on each of the six pieces of equipment does
    // not enter the words.
    std::vector<std::string> vGrown{AttrWord(0, 200), AttrWord(1, 20)};
    std::sort(vGrown.begin(), vGrown.end());
    EXPECT_EQ(vGrown, Words());
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_AdvanceSucUI));

    // Touches come back only at the end of the staging; by then the result is open, the screen
    // shows the new card and the script call has been posted once.
    ASSERT_TRUE(PumpUntil([pInfo] { return pInfo->IsTouchAllowed(); }));
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_AdvanceSucUI));
    EXPECT_EQ(NEXT_CARD, pInfo->GetItemId());
    EXPECT_EQ("card 12", TextOf(Ctrl(13)));
    EXPECT_EQ(std::vector<std::string>{"cardAdvanceSuc"}, m_lua.m_vStrings);
    // The icons remain in the list after landing and are merely hidden.
    for (engine::Widget* pIcon : pInfo->GetFlyingIcons())
        EXPECT_FALSE(pIcon->isVisible());
}

// Five filled slots are refused with a prompt before any question; the sixth lets the tap reach
// the question, because the cost of 300 is not zero.
TEST_F(CardDetailTest, AdvanceChecksTheSlotsAndAsksForTheCost)
{
    for (int nSlot = 0; nSlot < 5; ++nSlot)
        m_pCard->LoadEquip(nSlot, FIRST_EQUIP + nSlot, 0);
    Open(CARD);
    Tap(Ctrl(129));
    frames(1);
    EXPECT_EQ(PromptText(EPrompt_CardAdvanceCheck), LastTip());
    EXPECT_EQ(0, CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->GetType());

    m_pCard->LoadEquip(5, FIRST_EQUIP + 5, 0);
    Tap(Ctrl(129));
    EXPECT_EQ(CCardInfoUI::TEXT_ADVANCE, CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->GetType());
    // The box was not confirmed, so nothing may have been sent.
    EXPECT_TRUE(Requests().empty());
}

TEST_F(CardDetailTest, AnAdvanceWithoutFlyingIconsStillEndsOnTheResult)
{
    // No slot widget has a root: nothing flies, and the card effect starts on the next frame.
    CCardInfoUI* pInfo = new CCardInfoUI();
    // The screen is registered by hand and not shown through ShowPanel, which is how its slots
    // come to have no widgets.
    ASSERT_TRUE(m_pUI->_RegistUI(EUIType_CardInfoUI, pInfo));
    CMsgParam before(CARD);
    // The order matters: the first call gets the old card while it still exists, then the card
    // data is advanced, then the second call gets the new card id.
    pInfo->CardAdvanceSucBefore(before);
    CPlayer::m_pInstance->GetCardHelper()->RealCardAdvance(CARD);
    CMsgParam after(NEXT_CARD);
    pInfo->CardAdvanceSucAfter(after);
    EXPECT_TRUE(pInfo->GetFlyingIcons().empty());
    // Touches are locked even though nothing flies, so the lock must be released by the end of the
    // card effect; a start that waited for an arriving icon would leave the screen locked.
    EXPECT_FALSE(pInfo->IsTouchAllowed());
    ASSERT_TRUE(PumpUntil([pInfo] { return pInfo->IsTouchAllowed(); }));
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_AdvanceSucUI));
    EXPECT_EQ(std::vector<std::string>{"cardAdvanceSuc"}, m_lua.m_vStrings);
}

TEST_F(CardDetailTest, TheHeaderFollowsOwnershipAndStarsAndAModeOfZeroOnlySetsTheButtons)
{
    CCardInfoUI* pInfo = Open(CARD);
    EXPECT_EQ("card 11", TextOf(Ctrl(13)));
    EXPECT_EQ("LV10", TextOf(Ctrl(14)));
    EXPECT_EQ("0/200", TextOf(Ctrl(18)));
    EXPECT_TRUE(Shown(Ctrl(16)));
    EXPECT_EQ("0/40", TextOf(Ctrl(136))); // the fourth star's chips
    EXPECT_EQ(std::to_string(m_pCard->GetCardCombatValue()), TextOf(Ctrl(21)));
    // Turns the five star widgets into a string such as "***..", so one comparison covers the
    // number and the position of the lit stars.
    const auto stars = [this]
    {
        std::string s;
        for (int nTag = 719; nTag <= 723; ++nTag)
            s += Shown(PageCtrl(633, nTag)) ? "*" : ".";
        return s;
    };
    EXPECT_EQ("***..", stars());
    // In view mode 1 the star raise and material buttons are there, and the two buttons of view
    // mode 2 are hidden.
    EXPECT_TRUE(Shown(Ctrl(130)) && Shown(Ctrl(134)) && !Shown(Ctrl(929)) && !Shown(Ctrl(928)));

    // Mode 0: only the buttons follow the view mode.
    pInfo->m_nNoSendCardType = 2;
    // A different card id is passed on purpose: with trigger mode 0 the screen must keep card 11
    // and its former mode 1 and ignore the id.
    pInfo->RefreshUIByItemID(UNOWNED, 0);
    EXPECT_EQ(CARD, pInfo->GetItemId());
    EXPECT_EQ(1, pInfo->GetMode());
    EXPECT_EQ("card 11", TextOf(Ctrl(13)));
    EXPECT_TRUE(!Shown(Ctrl(130)) && !Shown(Ctrl(38)) && Shown(Ctrl(929)) && Shown(Ctrl(928)));

    // Not owned: level 1, the level-1 need, no bars, its first stars, combat at 11 growth steps.
    pInfo->RefreshUIByItemID(UNOWNED, 1);
    EXPECT_EQ("LV1", TextOf(Ctrl(14)));
    EXPECT_EQ("0/50", TextOf(Ctrl(18)));
    EXPECT_FALSE(Shown(Ctrl(16)));
    EXPECT_FALSE(Shown(Ctrl(136)) || Shown(Ctrl(138)) || Shown(Ctrl(133)));
    EXPECT_EQ("**...", stars());
    // life 200 + 11 × 20, attack 20 + 11 × 4: 420 × 0.263 + 64 + 7
    EXPECT_EQ("181", TextOf(Ctrl(21)));

    // Five stars: the mark, a full bar, no material or star-add button.
    m_pCard->SetStars(5);
    pInfo->m_nNoSendCardType = 1;
    // Stars set directly on the card data appear only after a refresh.
    pInfo->RefreshUIByItemID(CARD, 1);
    EXPECT_EQ("*****", stars());
    EXPECT_TRUE(Shown(Ctrl(138)));
    EXPECT_FALSE(Shown(Ctrl(136)) || Shown(Ctrl(130)) || Shown(Ctrl(134)));
    EXPECT_FLOAT_EQ(100.0f, Percent(133));
}

// A need of zero or less must give a full bar and not a division by it. The first case is the
// ordinary one: 10 of 40 chips is 25 percent and 0 of 200 experience is 0.
TEST_F(CardDetailTest, NeedsOfNothingShowFullBars)
{
    struct SCase
    {
        int nExpNeed;
        int nChipNeed;
        int nChipsHeld;
        float fExpBar;
        float fChipBar;
    };
    const SCase cases[] = {
        {200, 40, 10, 0.0f, 25.0f}, {0, 0, 0, 100.0f, 100.0f}, {-5, -1, 3, 100.0f, 100.0f}};
    int nCardId = 50;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nExpNeed);
        CTableDataMgr::m_pInstance->GetData<CardLevelParam>(TABLE_CARD_EXP, 10)->SetExp(c.nExpNeed);
        // A new card id for each case, also used as its hero number, keeps the cases from sharing
        // a record or a hero.
        ++nCardId;
        // Row 2 is filled because the card is added with 1 star and the chip bar looks at the next
        // one.
        AddCardRecord(nCardId, nCardId, 1.0f, 1.0f)
            ->SetCardEvolutionNeedParam(2, STAR_ITEM, c.nChipNeed, 400);
        Cards().AddCard(nCardId, 10, 1, true, EAddCardSource_Default);
        // Empties the bag of chips left by the previous case, so the number held is exactly that
        // of the current one.
        Bag().DeleteProps(STAR_ITEM, Bag().GetPropsNum(STAR_ITEM));
        Bag().AddProps(STAR_ITEM, c.nChipsHeld, EItemSource_Default);
        Open(nCardId);
        EXPECT_FLOAT_EQ(c.fExpBar, Percent(16));
        EXPECT_FLOAT_EQ(c.fChipBar, Percent(133));
    }
}

TEST_F(CardDetailTest, BackFollowsTheTriggerModeAndCloseWorksDuringAStaging)
{
    struct SCase
    {
        int nTrigger;
        EUIType eBack;
    };
    // The trigger mode tells the screen where it was opened from, and back returns there. With
    // mode 3 the detail stays the current panel.
    const SCase cases[] = {{5, EUIType_SetBattleLeaderUI},
                           {6, EUIType_SetBattleMemberUI},
                           {1, EUIType_CardPackageUI},
                           {3, EUIType_CardInfoUI}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nTrigger);
        // View mode 1 is used because the back button is hidden in view mode 2.
        Open(CARD, 1, c.nTrigger);
        Tap(Ctrl(38));
        EXPECT_EQ(c.eBack, m_pUI->GetCurPanel());
    }
    // While the star effect plays back does nothing and close still leads back.
    CCardInfoUI* pInfo = Open(CARD, 2, 1);
    pInfo->PlayAdvanceEffect();
    // The view mode is switched while the effect runs, and SetNoSendCardType applies it to the
    // buttons without a full refresh. That brings up the back button for this tap, and further
    // down the close button for the last one.
    pInfo->m_nNoSendCardType = 1;
    pInfo->SetNoSendCardType();
    Tap(Ctrl(38));
    EXPECT_EQ(EUIType_CardInfoUI, m_pUI->GetCurPanel());
    pInfo->m_nNoSendCardType = 2;
    pInfo->SetNoSendCardType();
    Tap(Ctrl(928));
    EXPECT_EQ(EUIType_CardPackageUI, m_pUI->GetCurPanel());
}

// A card without a skill of its own borrows it from another card of the same hero and marks it.
// Cards 31 and 32 share hero 5, card 41 is alone with hero 6, and card 42 of hero 7 holds a skill
// that must not leak into the others.
TEST_F(CardDetailTest, TheSkillPageShowsLaterFormsOfTheSameHeroInGrey)
{
    const int NO_SKILL = 31, LATER = 32, LONE = 41, STRANGER = 42;
    AddCardRecord(NO_SKILL, 5, 1.0f, 1.0f);
    CCardParam* pLater = AddCardRecord(LATER, 5, 1.0f, 1.0f);
    pLater->SetSkill2(SKILL_LATER);
    pLater->SetPerfectAnswer(SKILL_PERFECT);
    AddCardRecord(LONE, 6, 1.0f, 1.0f);
    AddCardRecord(STRANGER, 7, 1.0f, 1.0f)->SetSkill2(SKILL_LATER);
    struct SCase
    {
        int nCardId;
        const char* szActive; // "" hidden
        bool bActiveGrey;
        bool bLabels; // label and anger need
        bool bActiveMark;
        const char* szPerfect;
        bool bPerfectMark;
    };
    // Card 11 shows its own skills without marks. Card 31 shows the skills of card 32, the active
    // one grey, without label and anger need. Card 41 has nothing to show.
    const SCase cases[] = {
        {CARD, "skill 901", false, true, false, "skill 902", false},
        {NO_SKILL, "skill 903", true, false, true, "skill 902", true},
        {LONE, "", false, false, false, "", false},
    };
    const engine::Color3B grey(166, 166, 166);
    const engine::Color3B cyan(0, 255, 255);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nCardId);
        Open(c.nCardId, 2);
        engine::Widget* pName = PageCtrl(141, 31);
        // An empty expected name means that the widget must be hidden; its text is then not
        // compared.
        EXPECT_EQ(*c.szActive != '\0', Shown(pName));
        if (*c.szActive != '\0')
        {
            EXPECT_EQ(c.szActive, TextOf(pName));
            EXPECT_EQ(c.bActiveGrey ? grey : cyan, pName->getColor());
        }
        EXPECT_EQ(c.bLabels, Shown(PageCtrl(141, 33)));
        EXPECT_EQ(c.bLabels, Shown(PageCtrl(141, 39)));
        EXPECT_EQ(c.bActiveMark, Shown(PageCtrl(141, 335)));
        EXPECT_EQ(*c.szPerfect != '\0', Shown(PageCtrl(141, 398)));
        if (*c.szPerfect != '\0')
        {
            EXPECT_EQ(c.szPerfect, TextOf(PageCtrl(141, 398)));
        }
        EXPECT_EQ(c.bPerfectMark, Shown(PageCtrl(141, 495)));
    }
    // The comma operator opens the card first and then looks up the widget, so the anger need of 4
    // is read from the freshly filled page.
    EXPECT_EQ("4", TextOf((Open(CARD, 2), PageCtrl(141, 39))));
}

TEST_F(CardDetailTest, ThePropertyPageSplitsOwnValuesFromTheEquipmentBonus)
{
    CEquipParam* pEquip = CTableDataMgr::m_pInstance->GetData<CEquipParam>(TABLE_EQUIP, FIRST_EQUIP);
    // Property 10 is raised from 2 to 12 so that its bonus cannot be confused with the attack
    // bonus of 5.
    pEquip->SetEquipPropValue(10, 12.0f);
    m_pCard->LoadEquip(0, FIRST_EQUIP, 0);
    // Without the recomputation the loaded equipment would not yet count in the card's totals.
    m_pCard->RefreshProperty();
    Open(CARD);
    Tap(Ctrl(164));
    EXPECT_TRUE(Shown(Ctrl(142)));
    EXPECT_FALSE(Shown(Ctrl(141)));
    // Own value and bonus are separate texts: the 12 appears only as a bonus while the own value
    // stays 0.
    EXPECT_EQ("+12", TextOf(PageCtrl(142, 242))); // property 10
    EXPECT_TRUE(Shown(PageCtrl(142, 242)));
    EXPECT_EQ("0", TextOf(PageCtrl(142, 147)));
    EXPECT_FALSE(Shown(PageCtrl(142, 244))); // property 14: no bonus
    EXPECT_EQ("+5", TextOf(PageCtrl(142, 811)));
    EXPECT_EQ("130", TextOf(PageCtrl(142, 813))); // 10 + 6 × 20 without the equipment
    EXPECT_FALSE(Shown(PageCtrl(142, 808)));
    // 2 per star × 3 stars. The 20 steps in the attack value above are level 10 plus 10, just as
    // level 1 gives 11 steps for the unowned card.
    EXPECT_EQ("6", TextOf(PageCtrl(142, 144))); // attack growth of 3 stars

    // Not owned: growth of star 1, values of the first star (2), every value 0 without bonus.
    Open(UNOWNED, 2);
    EXPECT_EQ("2", TextOf(PageCtrl(142, 144)));
    EXPECT_EQ("10", TextOf(PageCtrl(142, 145)));
    // Attack 20 + 11 × 4 = 64 and life 200 + 11 × 20 = 420 use the growth of star 2, while the
    // growth texts above show star 1, with 2 and 10.
    EXPECT_EQ("64", TextOf(PageCtrl(142, 813)));
    EXPECT_EQ("420", TextOf(PageCtrl(142, 810)));
    // The two tag arrays run in parallel: entry i of one is the value and entry i of the other is
    // the bonus of the same property.
    for (int i = 0; i < CCardInfoUI::PAGE_PROPS; ++i)
    {
        EXPECT_EQ("0", TextOf(PageCtrl(142, CCardInfoUI::PAGE_PROP_VALUE_TAG[i])));
        EXPECT_FALSE(Shown(PageCtrl(142, CCardInfoUI::PAGE_PROP_BONUS_TAG[i])));
    }
    EXPECT_FALSE(Shown(PageCtrl(142, 811)) || Shown(PageCtrl(142, 808)));
    Tap(Ctrl(163));
    EXPECT_TRUE(Shown(Ctrl(141)));
}

// Sets the six slots up in six different states and compares all eight marks of each, so a mark
// wrongly left on is noticed as well as a missing one.
TEST_F(CardDetailTest, SlotMarksFollowWornHeldLevelListedAndCompositable)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    // Returns the live table record, so changes made through it affect what the screen reads on
    // its next refresh.
    const auto equip = [pTables](int nSlot)
    { return pTables->GetData<CEquipParam>(TABLE_EQUIP, FIRST_EQUIP + nSlot); };
    m_pCard->LoadEquip(0, FIRST_EQUIP, 0); // worn
    Bag().AddProps(FIRST_EQUIP + 1, 1, EItemSource_Default);
    Bag().AddProps(FIRST_EQUIP + 2, 1, EItemSource_Default);
    // 15 is above the card's level of 10, which turns the green plus of a held piece into the
    // yellow one.
    equip(2)->SetNeedLevel(15); // held, level too low
    // slot 3: neither held nor listed
    equip(4)->PushStuff(MATERIAL, 2); // listed, its materials held
    Bag().AddProps(MATERIAL, 2, EItemSource_Default);
    equip(5)->PushStuff(MATERIAL + 1, 1); // listed, materials missing
    struct SMarks
    {
        bool bNull, bCan, bGreen, bDis, bYellow, bCompose, bGrey, bFrame;
    };
    // Only the worn slot 0 has a frame and a coloured icon. Slot 5 looks like slot 3: being listed
    // does not help while the materials are missing.
    const SMarks expected[6] = {
        {false, false, false, false, false, false, false, true},
        {false, true, true, false, false, false, true, false},
        {false, false, false, true, true, false, true, false},
        {true, false, false, false, false, false, true, false},
        {false, false, true, false, false, true, true, false},
        {true, false, false, false, false, false, true, false},
    };
    CCardInfoUI* pInfo = Open(CARD);
    const auto check = [pInfo](int nSlot, const SMarks& m)
    {
        SCOPED_TRACE(nSlot);
        CEquipHeadBig* pSlot = pInfo->GetEquipInfo(nSlot);
        EXPECT_EQ(m.bNull, pSlot->GetNullEquip()->isVisible());
        EXPECT_EQ(m.bCan, pSlot->GetCanEquip()->isVisible());
        EXPECT_EQ(m.bGreen, pSlot->GetAddGreen()->isVisible());
        EXPECT_EQ(m.bDis, pSlot->GetDisEquip()->isVisible());
        EXPECT_EQ(m.bYellow, pSlot->GetAddYellow()->isVisible());
        EXPECT_EQ(m.bCompose, pSlot->GetCanCompose()->isVisible());
        EXPECT_EQ(m.bGrey, pSlot->GetIcon()->isGray());
        EXPECT_EQ(m.bFrame, pSlot->GetFrame()->isVisible());
        EXPECT_EQ(FIRST_EQUIP + nSlot, pSlot->GetEquipId());
        EXPECT_EQ(CCardInfoUI::TAG_SLOT_FIRST + nSlot + CCardInfoUI::SLOT_TAG_OFFSET,
                  pSlot->GetRootWidget()->getTag());
    };
    for (int nSlot = 0; nSlot < 6; ++nSlot)
        check(nSlot, expected[nSlot]);
    // Compositable at too low a level: dis-equip and yellow plus.
    equip(4)->SetNeedLevel(15);
    // The marks are worked out on refresh, so the raised need level shows only after this call.
    pInfo->RefreshUIByItemID(CARD, 1);
    check(4, {false, false, false, true, true, false, true, false});
    // The item detail keeps the last slot's triple.
    CItemDetailUI* pDetail = m_pUI->FindUI<CItemDetailUI>(EUIType_ItemDetailUI);
    ASSERT_NE(nullptr, pDetail);
    // The slots are handed over in order from 0 to 5, so the last one remains: card 11, equipment
    // 2006, slot 5.
    EXPECT_EQ(CARD, pDetail->GetCrossCardId());
    EXPECT_EQ(FIRST_EQUIP + 5, pDetail->GetCrossEquipId());
    EXPECT_EQ(5, pDetail->GetCrossSlot());

    // Quick equip: enabled while a slot can be filled or composited, disabled when none can.
    auto* pQuick = dynamic_cast<engine::Button*>(Ctrl(433));
    EXPECT_TRUE(pQuick->isTouchEnabled());
    // Removes the pieces for slots 1 and 2 and the materials for slot 4. Slot 0 is already worn,
    // and slots 3 and 5 could not be filled before, so nothing is left to equip.
    Bag().DeleteProps(FIRST_EQUIP + 1, 1);
    Bag().DeleteProps(FIRST_EQUIP + 2, 1);
    Bag().DeleteProps(MATERIAL, 2);
    pInfo->RefreshUIByItemID(CARD, 1);
    EXPECT_FALSE(pQuick->isTouchEnabled());
    EXPECT_FALSE(pQuick->isBright());
}

TEST_F(CardDetailTest, SlotTouchesOpenTheEquipmentViewExceptInViewModeTwo)
{
    for (int nView : {0, 1, 2})
    {
        SCOPED_TRACE(nView);
        CCardInfoUI* pInfo = Open(CARD, nView);
        // The detail panel may still be open from the previous view mode; hiding it makes its
        // visibility depend on this tap alone.
        m_pUI->HidePanelDirect(EUIType_ItemDetailUI);
        Tap(pInfo->GetEquipInfo(3)->GetRootWidget());
        CItemDetailUI* pDetail = m_pUI->FindUI<CItemDetailUI>(EUIType_ItemDetailUI);
        EXPECT_EQ(nView != 2, pDetail != nullptr && pDetail->GetVisible());
        // With view mode 2 no panel was opened, so there is no content to compare.
        if (nView == 2)
            continue;
        EXPECT_EQ(3, pInfo->GetLastTouchedSlot());
        EXPECT_TRUE(Shown(pDetail->GetRootWidget()->getWidgetChildByTag(CItemDetailUI::TAG_SLOT_PANEL)));
        EXPECT_EQ(CARD, pDetail->GetCardId());
        EXPECT_EQ(FIRST_EQUIP + 3, pDetail->GetItemId());
        EXPECT_EQ(3, pDetail->GetSlot());
    }
}

// Feeds the two equip replies directly to their handlers and checks where the effect plays and
// which gains are raised. Clicking a slot beforehand sets the touched slot, on which the single
// equip reply plays its effect.
TEST_F(CardDetailTest, EquipRepliesPlayTheSlotEffectAndRaiseTheGainsAsWords)
{
    CCardInfoUI* pInfo = Open(CARD);
    for (int nSlot : {0, 1, 3})
        Bag().AddProps(FIRST_EQUIP + nSlot, 1, EItemSource_Default);

    // Without the gold-touch screen: the effect but no word.
    pInfo->OnClickEquip(pInfo->GetEquipInfo(1));
    ASSERT_TRUE(Reply(30076, Body().Ints({CARD, 1})));
    EXPECT_EQ(1, Combinations(CCardInfoUI::EFFECT_EQUIP));
    EXPECT_TRUE(Words().empty());
    // 120 frames of 0.05 s are 6 s of game time, enough for the effects to end so that the next
    // count starts from zero.
    frames(120, 0.05f);

    // Put on: effect 118 on the touched slot, one word per property of that equipment.
    m_pUI->CreateGetUI(EUIType_TouchGoldUI, true);
    // Clears slot 1 and puts another piece in the bag, so the same equip reply can be played
    // again, now with the screen for the words present.
    m_pCard->DeleteAllEquip();
    Bag().AddProps(FIRST_EQUIP + 1, 1, EItemSource_Default);
    pInfo->OnClickEquip(pInfo->GetEquipInfo(1));
    ASSERT_TRUE(Reply(30076, Body().Ints({CARD, 1})));
    std::vector<CEffectCombinEvent*> vEffects = Effects<CEffectCombinEvent>();
    ASSERT_EQ(1u, vEffects.size());
    EXPECT_EQ(pInfo->GetEquipInfo(1)->GetRootWidget(), vEffects[0]->GetNode());
    std::vector<std::string> vOne{AttrWord(1, 5), AttrWord(10, 2)};
    std::sort(vOne.begin(), vOne.end());
    EXPECT_EQ(vOne, Words());
    EXPECT_EQ(2, m_pUI->FindUI<CTouchGoldUI>(EUIType_TouchGoldUI)->GetWordFlag());
    frames(120, 0.05f);

    // Quick equip of slots 0 and 3: two effects, words of the summed gain.
    ASSERT_TRUE(Reply(30081, Body().Ints({CARD, 2, 0, 3})));
    EXPECT_EQ(2, Combinations(CCardInfoUI::EFFECT_EQUIP));
    // Two pieces of 5 attack and 2 of property 10 give 10 and 4. The piece already worn in slot 1
    // is not counted again.
    std::vector<std::string> vSum{AttrWord(1, 10), AttrWord(10, 4)};
    std::sort(vSum.begin(), vSum.end());
    EXPECT_EQ(vSum, Words());
}

namespace
{
const int EXP_ITEMS[] = {305, 301, 304, 302, 303}; // bag order; the four smallest get slots

// The feeding screen over the owned card, with five kinds of experience item in the bag and
// each feed answered by the loopback server.
class CardFeedingTest : public CardDetailTest
{
protected:
    void SetUp() override
    {
        // The base fixture has to run first, as the bag, the tables, the server and the message
        // centre used below are created there.
        CardDetailTest::SetUp();
        for (int nId : EXP_ITEMS)
        {
            CItemParam* pItem = AddTableRecord<CItemParam>(TABLE_ITEM, nId);
            pItem->SetType(CCardAddExpUI::ITEM_TYPE_EXP);
            pItem->SetCardExp(10 * nId);
            // Five of a kind cover the four feeds that the timing test makes in total.
            Bag().AddProps(nId, 5, EItemSource_Default);
        }
        AddTableRecord<CItemParam>(TABLE_ITEM, 310)->SetType(CCardAddExpUI::ITEM_TYPE_EXP); // no experience
        // Both feed requests get the same answer: card, item, count 1, level 10 and experience 20.
        // The values are totals and not gains, so repeated replies leave the experience at 20.
        for (unsigned uRequest : {98u, 108u})
            m_server.SetReply(
                uRequest,
                {Server::SStep::Write(Server::MakeFrame(30072, Body().Ints({CARD, FEED_ITEM, 1, 10, 20})))});
        // One entry per processed reply, which is how the tests count feeds that really completed.
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RegisterMsg("CardAddExp_AddExp", &m_replies,
                                                                   &CKeyLog::OnPost);
        // The panel is shown before the item is chosen, because the choice is sent as a message
        // that the open screen must receive.
        m_pUI->ShowPanel(EUIType_CardAddExpUI);
        Select(FEED_ITEM);
    }
    void TearDown() override
    {
        // Removed before the base fixture destroys the message centre.
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RemoveRegister(&m_replies);
        CardDetailTest::TearDown();
    }

    static constexpr int FEED_ITEM = 301;

    CCardAddExpUI* Feeding() { return m_pUI->FindUI<CCardAddExpUI>(EUIType_CardAddExpUI); }
    static void Select(int nItemId)
    {
        CMsgParam param(nItemId);
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg("CardAddExp_SetItem", param);
    }
    CCardListItemUI* Row() { return CGameLogicMgr::m_pInstance->GetCardUIHelper()->GetPoolItem(0); }
    // Calls the row's button handler directly with the given phase, so a test can hold a press for
    // as long as it likes between began and ended.
    void Press(engine::TouchEventType eType) { Row()->ButtonClickGridOne(Row()->GetCellButton(0), eType); }
    // Scheduler time in steps of 0.01 s; every feed sent is answered before time goes on.
    void Advance(float fSeconds)
    {
        // Half a step is added before the cut to an integer, so a float quotient just under a
        // whole number, such as 19.999 for 0.2 s, still gives 20 steps.
        for (int i = 0; i < static_cast<int>(fSeconds / 0.01f + 0.5f); ++i)
        {
            frames(1, 0.01f);
            AwaitReply();
        }
    }
    void AwaitReply()
    {
        for (int i = 0; i < 3000 && Feeding()->IsReplyPending(); ++i)
        {
            // Ticks the network by zero seconds, so waiting for a reply costs real time but does
            // not move the hold timers.
            CGameNetMgr::m_pInstance->FrameOnMove(0.0f);
            if (Feeding()->IsReplyPending())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    size_t Sent(unsigned uRequest)
    {
        size_t n = 0;
        for (unsigned uId : Requests())
            n += uId == uRequest ? 1 : 0;
        return n;
    }

    CKeyLog m_replies;
};
} // namespace

TEST_F(CardFeedingTest, TapsHoldsAndEarlyReleasesFeedByTheDelayAndTheInterval)
{
    // Start delay 0.5 s, interval 0.25 s (configuration rows 137 and 138).
    struct SCase
    {
        const char* szName;
        float fHold;
        size_t nFeeds;
    };
    // A release within the delay feeds once. A hold of 1.35 s feeds at 0.75, 1.0 and 1.25 s, so 3
    // times. A release at 0.6 s falls after the delay but before the first interval ends at 0.75 s
    // and feeds nothing.
    const SCase cases[] = {
        {"tap", 0.2f, 1},
        {"held for the delay and three intervals", 0.5f + 3 * 0.25f + 0.1f, 3},
        {"released before the first interval ends", 0.6f, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        // The reply log runs across all cases, so each case counts only what was added since this
        // point.
        const size_t nBefore = m_replies.m_vStrings.size();
        testsupport::ConsoleCapture console;
        Press(engine::TOUCH_EVENT_BEGAN);
        EXPECT_EQ(CARD, Feeding()->GetPressedCard());
        Advance(c.fHold);
        Press(engine::TOUCH_EVENT_ENDED);
        AwaitReply();
        // Another second of game time after the release shows that no timer goes on feeding.
        Advance(1.0f);
        EXPECT_EQ(c.nFeeds, m_replies.m_vStrings.size() - nBefore);
        EXPECT_NE(std::string::npos, console.text().find("CCardAddExpUI::ClickStart\n"));
        EXPECT_NE(std::string::npos, console.text().find("CCardAddExpUI::ClickEnd\n"));
        EXPECT_EQ(c.nFeeds > 0, console.text().find("CCardAddExpUI::CardAddexp\n") != std::string::npos);
    }
    // 1 + 3 + 0 feeds from the three cases, all in the normal mode and none as a fill request.
    EXPECT_EQ(4u, Sent(98));
    EXPECT_EQ(0u, Sent(108));
    EXPECT_EQ(20, m_pCard->GetExp());
}

TEST_F(CardFeedingTest, AHeldPressWithoutRepliesSendsOneFeedAndFillModeAsksToFill)
{
    // An empty list of steps means that the server takes the request and sends nothing back.
    m_server.SetReply(108, {});
    Tap(Feeding()
            ->GetRootWidget()
            ->getWidgetChildByTag(CCardAddExpUI::TAG_ITEM_PANEL)
            ->getWidgetChildByTag(CCardAddExpUI::TAG_FILL));
    ASSERT_TRUE(Feeding()->IsFillMode());
    Press(engine::TOUCH_EVENT_BEGAN);
    // 2 s of holding would be enough for several feeds, but the one reply still pending holds back
    // the rest.
    for (int i = 0; i < 40; ++i)
    {
        frames(1, 0.05f);
        CGameNetMgr::m_pInstance->FrameOnMove(0.0f);
    }
    // Waits for a second frame that should not come, so that a surplus request would have time to
    // arrive before the count.
    m_server.WaitForFrames(2, 300);
    EXPECT_EQ(1u, Sent(108));
    EXPECT_EQ(0u, Sent(98));
    EXPECT_TRUE(Feeding()->IsReplyPending());
    // A cancelled press sends nothing more.
    testsupport::ConsoleCapture console;
    Press(engine::TOUCH_EVENT_CANCELED);
    EXPECT_FALSE(Feeding()->IsPressing());
    // The capture starts after the press, so the cancel line must be the only output.
    EXPECT_EQ("CCardAddExpUI::ClickCancle\n", console.text());
}

// Two reasons for not feeding: a card at the player's level 20 with 100 of 100 experience, and an
// empty stock of the chosen item. Only the second raises a prompt.
TEST_F(CardFeedingTest, AFullCardGetsNothingAndRunningOutOfItemsEndsThePressWithPrompt22)
{
    // At the player's level with a full bar: nothing is sent.
    m_pCard->SetLevel(20);
    CTableDataMgr::m_pInstance->GetData<CardLevelParam>(TABLE_CARD_EXP, 10)->SetExp(200);
    AddTableRecord<CardLevelParam>(TABLE_CARD_EXP, 20)->SetExp(100);
    m_pCard->SetExp(100);
    Press(engine::TOUCH_EVENT_BEGAN);
    Press(engine::TOUCH_EVENT_ENDED);
    EXPECT_FALSE(Feeding()->IsReplyPending());

    // Items gone: prompt 22.
    m_pCard->SetLevel(10);
    m_pCard->SetExp(0);
    Bag().DeleteProps(FEED_ITEM, 5);
    Press(engine::TOUCH_EVENT_BEGAN);
    Press(engine::TOUCH_EVENT_ENDED);
    frames(1);
    EXPECT_EQ(PromptText(EPrompt_CardFeed), LastTip());
    EXPECT_FALSE(Feeding()->IsPressing());
    // Nothing is expected, so the server is given a moment before the empty list is taken as
    // proof.
    m_server.WaitForFrames(1, 200);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(CardFeedingTest, TheFourSmallestExperienceKindsGetSlotsAndAnUnknownItemDrawsNone)
{
    // The list is sorted by item id although the bag order differs. All five kinds are in it, but
    // with four slots item 305 gets none, and item 310 is missing because it is not in the bag.
    EXPECT_EQ((std::vector<int>{301, 302, 303, 304, 305}), Feeding()->GetExpItems());
    for (int i = 0; i < CCardAddExpUI::ITEM_SLOTS; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Feeding()->GetItemWidget(i)->GetRoot()->isVisible());
        EXPECT_EQ(301 + i, Feeding()->GetItemWidget(i)->GetRoot()->getIntUserData());
        // SetUp chose item 301, which sits in slot 0.
        EXPECT_EQ(i == 0, Feeding()->GetSelectBox(i)->isVisible());
    }
    // A tap on a slot selects its item; an item without experience changes only the choice.
    Tap(Feeding()->GetItemWidget(2)->GetRoot());
    EXPECT_EQ(303, Feeding()->GetChosenItem());
    EXPECT_TRUE(Feeding()->GetSelectBox(2)->isVisible());
    Select(310);
    EXPECT_EQ(310, Feeding()->GetChosenItem());
    // Item 310 has no slot to highlight, so the box stays on slot 2 while the choice moves on.
    EXPECT_TRUE(Feeding()->GetSelectBox(2)->isVisible());

    // One item without a record empties the whole list and hides all slots, including those of the
    // five known items.
    Bag().AddProps(99, 1, EItemSource_Default); // no item record
    Feeding()->RefreshItems();
    EXPECT_TRUE(Feeding()->GetExpItems().empty());
    for (int i = 0; i < CCardAddExpUI::ITEM_SLOTS; ++i)
        EXPECT_FALSE(Feeding()->GetItemWidget(i)->GetRoot()->isVisible());
}

// Follows the round trip from the card's upgrade button to the bag, on to feeding and back. The
// return panel and card are stored in the feeding screen when the button is tapped, so they
// survive the stop at the bag.
TEST_F(CardFeedingTest, TheUpgradeButtonLeadsThroughTheBagAndFeedingBackToTheCard)
{
    EXPECT_EQ(EUIType_ItemPackageUI, Feeding()->GetReturnUI()); // the item bag until told otherwise
    Open(CARD);
    Tap(Ctrl(821));
    EXPECT_EQ(EUIType_ItemPackageUI, m_pUI->GetCurPanel());
    EXPECT_EQ(EUIType_CardInfoUI, Feeding()->GetReturnUI());
    EXPECT_EQ(CARD, Feeding()->GetReturnCard());
    m_pUI->ShowPanel(EUIType_CardAddExpUI);
    Tap(Feeding()->GetRootWidget()->getWidgetChildByTag(CCardAddExpUI::TAG_BACK));
    EXPECT_EQ(EUIType_CardInfoUI, m_pUI->GetCurPanel());
    EXPECT_EQ(CARD, Info()->GetItemId());
    EXPECT_EQ(1, Info()->GetMode());
}

TEST_F(CardDetailTest, TheCardEffectStartsAtTheFirstArrivalWhateverItsSlot)
{
    for (int nSlot = 0; nSlot < 6; ++nSlot)
        m_pCard->LoadEquip(nSlot, FIRST_EQUIP + nSlot, 0);
    m_pCard->RefreshProperty();
    CCardInfoUI* pInfo = Open(CARD);
    // Slot 0 has no place on the screen: five icons fly, the first from slot 1.
    pInfo->GetEquipInfo(0)->GetRootWidget()->removeFromParent();
    // The reply is handed over without a request, so the icons already exist when the call
    // returns.
    ASSERT_TRUE(Reply(30075, Body().I(CARD)));
    ASSERT_EQ(5u, pInfo->GetFlyingIcons().size());
    // Slot 0 sends no icon, so an effect tied to slot 0 would not start and the touches would
    // remain locked; that they are released shows that the first arrival counts.
    ASSERT_TRUE(PumpUntil([pInfo] { return pInfo->IsTouchAllowed(); }));
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_AdvanceSucUI));
    EXPECT_EQ(NEXT_CARD, pInfo->GetItemId());
    for (engine::Widget* pIcon : pInfo->GetFlyingIcons())
        EXPECT_FALSE(pIcon->isVisible());
}

TEST_F(CardDetailTest, MaterialAndAcquireListTheSourcesOfTheNextStarsChips)
{
    // Registered in advance so that the test keeps a typed pointer and can read the item the
    // screen was last given.
    auto* pSource = new CCardOriginSourceUI();
    ASSERT_TRUE(m_pUI->_RegistUI(EUIType_CardOriginSourceUI, pSource));
    Open(CARD);
    Tap(Ctrl(134));
    EXPECT_EQ(STAR_ITEM, pSource->m_nItemID); // the fourth star's chips
    // Row 1 is filled although this card's first star is 2: for a card not owned the source list
    // reads the row of star 1.
    CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, UNOWNED)
        ->SetCardEvolutionNeedParam(1, 777, 5, 0);
    Open(UNOWNED, 2);
    Tap(Ctrl(929));
    EXPECT_EQ(777, pSource->m_nItemID); // not owned: the first star's
    // Five stars: nothing to list, the previous content stays.
    m_pCard->SetStars(5);
    Open(CARD, 2);
    Tap(Ctrl(929));
    // 777 is left over from the tap before, which shows that the source screen was not given a new
    // item.
    EXPECT_EQ(777, pSource->m_nItemID);
}
