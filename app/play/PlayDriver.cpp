/*
 * Drives the game along a fixed list of steps, each tied to a screen, by injecting touches at the
 * centres of widgets. BuildRoad fills the list in the constructor. BeforeFrame works on the step
 * at m_nStep: it waits for the screen, lets it settle, then calls the step's act until that
 * returns true and Advance moves on. The whole fight is one step, whose act PlayExchange is called
 * again for each bead and answer. The settle counter and the touch gap are shared by the steps and
 * set anew by Advance.
 */
#include "play/PlayDriver.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <thread>
#include <typeinfo>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/HttpClient.h"
#include "engine/Widget.h"
#include "engine/desktop/DesktopGameSdk.h"

#include "UI/battle/FightOverUI.h"
#include "UI/battle/RelivePropmpt.h"
#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/dungeon/FubenBaseUI.h"
#include "UI/dungeon/FubenUI.h"
#include "UI/framework/MsgBoxYesNo.h"
#include "UI/framework/UIBase.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardData.h"
#include "tables/Question.h"

namespace play
{

namespace
{

// Control tags of the screens on the road, as their layouts give them.
const int TAG_NOTICE_CONFIRM = 13;
const int TAG_START_SERVER_PANEL = 11;
const int TAG_START_SELECT_SERVER = 17;
const int TAG_START_ENTER = 19;
const int TAG_START_ENTER_2 = 42;
const int TAG_SERVER_ROW_LEFT = 27;
const int TAG_MAIN_BOTTOM_BAR = 3;
const int TAG_MAIN_DUNGEON = 33;
const int TAG_HELPERS_NONE = 4662;
const int TAG_AFFIRM_BEGIN = 4418;
const int TAG_MSG_BOX_CANCEL = 25;
// Only a few touches a second of real time.
const std::chrono::microseconds REAL_FRAME(16667);

CUIManager* UI()
{
    return CUIManager::m_pInstance;
}

// Shown on screen: it and every parent visible.
bool Shown(const engine::Node* pNode)
{
    // A null node passes, as the loop does not run, so callers test the pointer first.
    for (; pNode != nullptr; pNode = pNode->getParent())
        if (!pNode->isVisible())
            return false;
    return true;
}

// Each tag is looked up on the widget found before it. A missing link makes the result null from
// there on; an empty list gives the root itself.
engine::Widget* Path(engine::Widget* pRoot, std::initializer_list<int> tags)
{
    engine::Widget* pWidget = pRoot;
    for (int nTag : tags)
        pWidget = pWidget != nullptr ? pWidget->getWidgetChildByTag(nTag) : nullptr;
    return pWidget;
}

engine::Widget* ScreenPath(EUIType eType, std::initializer_list<int> tags)
{
    CUIBase* pScreen = UI() != nullptr ? UI()->GetUI(eType) : nullptr;
    return pScreen != nullptr ? Path(pScreen->GetRootWidget(), tags) : nullptr;
}

// The first shown widget below the root with the tag, depth first.
engine::Widget* FirstShown(engine::Widget* pRoot, int nTag)
{
    if (pRoot == nullptr || !pRoot->isVisible())
        return nullptr;
    if (pRoot->getTag() == nTag && Shown(pRoot))
        return pRoot;
    // A child that is no Widget casts to null and ends its branch, so widgets below a plain node
    // are not found.
    for (engine::Node* pChild : pRoot->getChildren())
        if (engine::Widget* pFound = FirstShown(dynamic_cast<engine::Widget*>(pChild), nTag))
            return pFound;
    return nullptr;
}

std::string ClassName(const CUIBase* pScreen)
{
    if (pScreen == nullptr)
        return "?";
    int nStatus = 0;
    // __cxa_demangle returns a malloc buffer that the caller must free, hence std::free as the
    // deleter. The returned string is copied before that happens; if demangling fails, the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> pName(
        abi::__cxa_demangle(typeid(*pScreen).name(), nullptr, nullptr, &nStatus), std::free);
    return nStatus == 0 && pName ? pName.get() : typeid(*pScreen).name();
}

// A screen counts from the frame it is shown, before its scene has entered (the logo may go in
// its second frame).
bool ScreenShownNow(EUIType eType)
{
    CUIBase* pScreen = UI() != nullptr ? UI()->GetUI(eType) : nullptr;
    return pScreen != nullptr && pScreen->GetVisible() && Shown(pScreen);
}

engine::DesktopGameSdk* DesktopSdk()
{
    return dynamic_cast<engine::DesktopGameSdk*>(engine::IGameSdk::getInstance());
}

bool SdkLoginPending()
{
    engine::DesktopGameSdk* pSdk = DesktopSdk();
    return pSdk != nullptr && pSdk->getLoginAskCount() > pSdk->getLoginAnswerCount();
}

// A live hero of the fight answers to the bead's element.
bool BeadMovesAHero(int nProp)
{
    CBattleHelper* pFight = ThePlayer() != nullptr ? ThePlayer()->GetBattleHelper() : nullptr;
    for (int nSlot = 1; pFight != nullptr && nSlot <= CBattleHelper::MAX_HERO_SLOT; ++nSlot)
    {
        const CCardData* pCard = pFight->GetCardData(nSlot);
        if (pCard != nullptr && !pCard->IsDead() &&
            CBattleMgr::PropContain(nProp, pCard->GetCardMainProperty()))
            return true;
    }
    return false;
}

bool SdkLoginAnswered()
{
    engine::DesktopGameSdk* pSdk = DesktopSdk();
    // Without the desktop SDK there is no login to wait for, so this is true. With it, 0 asks and
    // 0 answers is still false: one answer must have come.
    return pSdk == nullptr || (pSdk->getLoginAnswerCount() > 0 && !SdkLoginPending());
}

} // namespace

CPlayDriver::CPlayDriver(const SOptions& options, Printer print)
    : m_options(options)
    , m_print(std::move(print))
    , m_lastFrame(std::chrono::steady_clock::now())
{
    BuildRoad();
}

bool CPlayDriver::ScreenCentre(engine::Widget* pWidget, float& fX, float& fY)
{
    engine::Director* pDirector = engine::Director::getInstance();
    if (pWidget == nullptr || pDirector->getOpenGLView() == nullptr)
        return false;
    // The centre is taken in the widget's own space, (50, 20) for a 100 by 40 widget, then carried
    // to the world and on to the screen.
    const engine::Size& size = pWidget->getContentSize();
    const engine::Vec2 world = pWidget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    const engine::Vec2 screen = pDirector->getOpenGLView()->convertWorldToScreen(world);
    fX = screen.x;
    fY = screen.y;
    return true;
}

bool CPlayDriver::Touch(engine::Widget* pWidget)
{
    float fX = 0.0f;
    float fY = 0.0f;
    if (pWidget == nullptr || !Shown(pWidget) || !ScreenCentre(pWidget, fX, fY))
        return false;
    engine::EventDispatcher* pDispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Both events share touch id 1 and the same point, so they form one tap. The true below means
    // that the tap was sent, not that a control reacted.
    pDispatcher->injectTouchBegan(1, engine::Vec2(fX, fY));
    pDispatcher->injectTouchEnded(1, engine::Vec2(fX, fY));
    return true;
}

std::string CPlayDriver::GetWaitingFor() const
{
    if (IsFinished())
        return std::string();
    return std::to_string(static_cast<int>(m_vSteps[m_nStep].eScreen)) + " " + m_vSteps[m_nStep].szName;
}

bool CPlayDriver::ScreenShown(EUIType eType) const
{
    return ScreenShownNow(eType);
}

void CPlayDriver::Pace()
{
    // While the game waits on the world outside, frames go no faster than real time, so that
    // its timers (the wait panel's 18 s) keep their meaning.
    const bool bWaiting = (UI() != nullptr && UI()->IsVisible(EUIType_LoadingUI)) ||
                          engine::HttpClient::getInstance()->getOutstandingCount() > 0 || SdkLoginPending();
    const auto now = std::chrono::steady_clock::now();
    // If the last frame was 5 ms ago, this sleeps for the remaining 11.667 ms; after a frame
    // longer than REAL_FRAME it does not sleep.
    if (bWaiting && now < m_lastFrame + REAL_FRAME)
        std::this_thread::sleep_until(m_lastFrame + REAL_FRAME);
    m_lastFrame = std::chrono::steady_clock::now();
}

void CPlayDriver::Reach(const SStep& step)
{
    const std::string strLine = "reached " + std::to_string(static_cast<int>(step.eScreen)) + " " +
                                ClassName(UI()->GetUI(step.eScreen));
    // The first 8 characters are the word "reached" and its space, so the list keeps just the type
    // and class.
    m_vReached.push_back(strLine.substr(8));
    if (m_print)
        m_print(strLine);
}

// Moves on by at most one step per call. The passed check comes before the visibility check
// because it is meant for a screen that may already be gone.
void CPlayDriver::BeforeFrame()
{
    Pace();
    // Past this check, and with the step's own screen shown, an act can use UI() and that screen
    // without testing for null.
    if (IsFinished() || UI() == nullptr)
        return;
    const SStep& step = m_vSteps[m_nStep];
    if (m_bReached && step.passed && step.passed())
    {
        Advance();
        return;
    }
    if (!ScreenShown(step.eScreen))
    {
        // Settling starts over when the screen goes away, but m_bReached stays set, so its return
        // is not reported again.
        m_nVisibleFrames = 0;
        return;
    }
    if (!m_bReached)
    {
        m_bReached = true;
        if (step.bPrint)
            Reach(step);
    }
    // A screen only passed through needs no settling.
    if (step.act && (++m_nVisibleFrames < m_options.nSettleFrames || (step.ready && !step.ready())))
        return;
    // The gap counts down only on frames that pass the settling and ready checks. With the
    // defaults 12 and 20, a step whose ready holds settles through visible frames 1 to 11, spends
    // 12 to 31 on the gap and first acts on frame 32.
    if (step.act && m_nGap > 0)
    {
        --m_nGap;
        return;
    }
    // An act that returns false is tried again on the next call, or after the gap if it set m_nGap
    // itself, as PlayExchange does.
    if (step.act && !step.act(*this))
        return;
    Advance();
}

void CPlayDriver::Advance()
{
    ++m_nStep;
    m_bReached = false;
    m_nVisibleFrames = 0;
    m_nGap = m_options.nTouchGapFrames;
}

void CPlayDriver::BuildRoad()
{
    auto touchOn = [](EUIType eType, std::initializer_list<int> tags)
    {
        // The tags are copied into a vector because an initializer_list does not own its array,
        // which is gone by the time the closure runs.
        std::vector<int> vTags(tags);
        return [eType, vTags](CPlayDriver&)
        {
            CUIBase* pScreen = UI()->GetUI(eType);
            engine::Widget* pWidget = pScreen != nullptr ? pScreen->GetRootWidget() : nullptr;
            for (int nTag : vTags)
                pWidget = pWidget != nullptr ? pWidget->getWidgetChildByTag(nTag) : nullptr;
            return Touch(pWidget);
        };
    };
    auto hidden = [](EUIType eType)
    { return [eType] { return UI() != nullptr && !UI()->IsVisible(eType); }; };

    // The order of the entries is the road. A screen may take several steps, such as the stage
    // list's title and then its fight button; the second of these sets bPrint to false so that the
    // screen is not reported again.
    m_vSteps = {
        {EUIType_LoginLogoUI, "CLoginLogoUI", nullptr, nullptr},
        {EUIType_LoginGameUI, "CLoginGameUI", nullptr, nullptr},
        {EUIType_LoginNoticeUI, "CLoginNoticeUI", nullptr,
         touchOn(EUIType_LoginNoticeUI, {TAG_NOTICE_CONFIRM})},
        {EUIType_LoginGameUI, "CLoginGameUI", hidden(EUIType_LoginNoticeUI),
         touchOn(EUIType_LoginGameUI, {TAG_START_SERVER_PANEL, TAG_START_SELECT_SERVER}), false},
        {EUIType_LoginSelectServerUI, "CLoginSelectServerUI", nullptr,
         [](CPlayDriver&)
         {
             // The row is searched by tag at any depth, not by path; while no such row is shown,
             // Touch gets null and the step tries again.
             CUIBase* pList = UI()->GetUI(EUIType_LoginSelectServerUI);
             return Touch(FirstShown(pList->GetRootWidget(), TAG_SERVER_ROW_LEFT));
         }},
        {EUIType_LoginGameUI, "CLoginGameUI",
         [] { return !UI()->IsVisible(EUIType_LoginSelectServerUI) && SdkLoginAnswered(); },
         [](CPlayDriver&)
         {
             engine::Widget* pEnter = ScreenPath(EUIType_LoginGameUI, {TAG_START_ENTER});
             return Touch(pEnter) || Touch(ScreenPath(EUIType_LoginGameUI, {TAG_START_ENTER_2}));
         },
         false},
        {EUIType_MainUI, "CMainUI", nullptr, nullptr},
        {EUIType_MainSecondaryUI, "CMainSecondaryUI", nullptr,
         touchOn(EUIType_MainUI, {TAG_MAIN_BOTTOM_BAR, TAG_MAIN_DUNGEON})},
        {EUIType_FubenUI, "CFubenUI", nullptr,
         [](CPlayDriver&)
         {
             CFubenUI* pMap = UI()->FindUI<CFubenUI>(EUIType_FubenUI);
             for (int i = 0; pMap != nullptr && i < CFubenUI::ITEM_COUNT; ++i)
             {
                 engine::Widget* pItem = pMap->GetItem(i).m_pRoot;
                 if (pItem != nullptr && Shown(pItem) && pItem->getIntUserData() > 0)
                     return Touch(pItem);
             }
             return false;
         }},
        {EUIType_FubenBaseListUI, "CFubenBaseListUI", nullptr,
         [](CPlayDriver&)
         {
             CFubenBaseListUI* pList = UI()->FindUI<CFubenBaseListUI>(EUIType_FubenBaseListUI);
             CFubenBaseUI* pRow = pList != nullptr && pList->GetRowCount() > 0 ? pList->GetRow(0) : nullptr;
             if (pRow == nullptr)
                 return false;
             // Touch refuses a missing or hidden title, so trying the six in turn finds the first
             // one this row shows.
             for (int nTag : {CFubenBaseUI::TAG_TITLE_1, CFubenBaseUI::TAG_TITLE_2, CFubenBaseUI::TAG_TITLE_3,
                              CFubenBaseUI::TAG_TITLE_BOSS_1, CFubenBaseUI::TAG_TITLE_BOSS_2,
                              CFubenBaseUI::TAG_TITLE_BOSS_3})
             {
                 if (Touch(Path(pRow->GetRootWidget(), {nTag})))
                     return true;
             }
             return false;
         }},
        {EUIType_FubenBaseListUI, "CFubenBaseListUI", nullptr,
         [](CPlayDriver&)
         {
             // Row 0 again, as in the step before; until its fight button shows, Touch fails and
             // the step waits.
             CFubenBaseListUI* pList = UI()->FindUI<CFubenBaseListUI>(EUIType_FubenBaseListUI);
             CFubenBaseUI* pRow = pList != nullptr && pList->GetRowCount() > 0 ? pList->GetRow(0) : nullptr;
             return pRow != nullptr && Touch(Path(pRow->GetRootWidget(), {CFubenBaseUI::TAG_FIGHT}));
         },
         false},
        {EUIType_FriendHelpFightUI, "CFriendHelpFightUI", nullptr,
         touchOn(EUIType_FriendHelpFightUI, {TAG_HELPERS_NONE})},
        {EUIType_FriendFightAffirmUI, "CFriendFightAffirmUI", nullptr,
         touchOn(EUIType_FriendFightAffirmUI, {TAG_AFFIRM_BEGIN})},
        {EUIType_StandUI, "CStandUI", nullptr, nullptr},
        // The answer screen may be gone before the result shows.
        {EUIType_AnswerUI, "CAnswerUI", nullptr, [](CPlayDriver& driver) { return driver.PlayExchange(); },
         true, [] { return ScreenShownNow(EUIType_FightOverUI); }},
        // The result screen is left by its go-on button once its sequence offers it; back on
        // the stage list, the road ends.
        {EUIType_FightOverUI, "CFightOverUI", nullptr,
         [](CPlayDriver&)
         {
             engine::Widget* pGoOn = ScreenPath(EUIType_FightOverUI, {CFightOverUI::TAG_GO_ON});
             // Touch checks visibility but not whether the button is enabled. Without that test
             // here, a tap sent too early would end the step with the result screen still open.
             return pGoOn != nullptr && pGoOn->isTouchEnabled() && Touch(pGoOn);
         }},
        {EUIType_FubenBaseListUI, "CFubenBaseListUI", nullptr, nullptr},
    };
}

// Returns true only when the result screen shows. Every other path returns false after at most one
// touch, so the next call decides afresh from what is on screen.
bool CPlayDriver::PlayExchange()
{
    // The fight is over once its result shows.
    if (ScreenShown(EUIType_FightOverUI))
        return true;
    // A revive offer is declined by its cancel button.
    CMsgBoxYesNo* pBox = UI()->FindUI<CMsgBoxYesNo>(EUIType_MsgBoxYesNo);
    // The prompt's type tells a revive offer from other yes/no boxes, which are not touched here.
    if (pBox != nullptr && ScreenShown(EUIType_MsgBoxYesNo) &&
        dynamic_cast<CRelivePropmpt*>(pBox->GetPrompt()))
    {
        if (Touch(Path(pBox->GetRootWidget(), {TAG_MSG_BOX_CANCEL})))
            m_nGap = m_options.nTouchGapFrames;
        return false;
    }
    CAnswerUI* pAnswer = UI()->FindUI<CAnswerUI>(EUIType_AnswerUI);
    if (pAnswer == nullptr || !ScreenShown(EUIType_AnswerUI))
        return false;
    engine::Widget* pMain = Path(pAnswer->GetRootWidget(), {CAnswerUI::TAG_MAIN_PANEL});
    if (pAnswer->IsCanAnswer())
    {
        const SQuestion& question = pAnswer->GetCurQuestion();
        const CQuestion* pRecord = FindRecord<CQuestion>(TABLE_QUESTION, question.m_nQuestionId);
        engine::Widget* pChoice = nullptr;
        if (pRecord != nullptr && pRecord->GetClass() == QUESTION_CLASS_TRUE_FALSE)
        {
            // Answer 2 is "true".
            const bool bTrue = (pRecord->GetAnswer1() == 2) != m_options.bAnswerWrong;
            // The != above flips the choice when the fight is to be lost: answer 2 with
            // bAnswerWrong gives true != true, so the false button is touched.
            pChoice = Path(pMain, {bTrue ? CAnswerUI::TAG_TRUE : CAnswerUI::TAG_FALSE});
        }
        else
        {
            int nPos = pAnswer->GetRightAnswerPos();
            // A wrong answer is the position after the right one, wrapping from the last to 0. A
            // position of -1 becomes 0, so there is still an option to touch.
            if (m_options.bAnswerWrong || nPos < 0)
                nPos = (nPos + 1) % SQuestion::OPTION_COUNT;
            // A text question shows its text options, a picture question its pictures.
            pChoice = Path(pMain, {CAnswerUI::TAG_TEXT_OPTION_FIRST + nPos});
            if (pChoice == nullptr || !Shown(pChoice))
                pChoice = Path(pMain, {CAnswerUI::TAG_PIC_OPTION_FIRST + nPos});
        }
        // Options still moving in are waited for.
        if (pChoice != nullptr && pChoice->isTouchEnabled() && Touch(pChoice))
            m_nGap = m_options.nTouchGapFrames;
        return false;
    }
    // Only the heroes of the chosen bead's element strike: a bead one of them answers to is
    // taken first, any other only when none is offered.
    int nChoice = -1;
    for (int i = 0; i < CAnswerUI::BEAD_COUNT; ++i)
    {
        engine::Widget* pBead = Path(pMain, {CAnswerUI::TAG_BEAD_FIRST + i});
        // A bead that is missing, disabled or hidden is not on offer; with none on offer nChoice
        // stays -1 and nothing is touched in this call.
        if (pBead == nullptr || !pBead->isTouchEnabled() || !Shown(pBead))
            continue;
        // The first bead on offer is the fallback. If beads 0 and 2 are on offer and only 2 moves
        // a hero, nChoice goes from 0 to 2 and the loop stops; if neither does, it stays 0.
        if (nChoice < 0 || BeadMovesAHero(pAnswer->GetBeadProp(i)))
            nChoice = i;
        if (BeadMovesAHero(pAnswer->GetBeadProp(i)))
            break;
    }
    if (nChoice >= 0 && Touch(Path(pMain, {CAnswerUI::TAG_BEAD_FIRST + nChoice})))
        m_nGap = m_options.nTouchGapFrames;
    return false;
}

} // namespace play
