/*
 * Runs the quiz exchange of a fight: the beads move in, the player picks one, answers the question
 * it brings, and the judged answer is handed on to the fight. Control passes through effect
 * callbacks, from HeroMoveCallBack over OnBeadMoveInEnd, ChoseHeroManage and ShowChose to
 * FinishAnswer and RWEndContinue. Running effects are remembered by id in sets and maps, and a
 * step goes on when its set is empty. Id 0 means that nothing was started, so the waiting step is
 * then called directly. Touch is opened and closed along the way to keep the steps in order.
 */
#include "UI/quiz/AnswerUI.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/LoadingBar.h"
#include "engine/Text.h"
#include "engine/Widget.h"

#include "Support/Log.h"
#include "Support/Utility.h"
#include "UI/battle/DialogueUI.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/ConfirPrompt.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/RotateEffect.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WaitEffect.h"
#include "UI/quiz/AnswerInfo.h"
#include "UI/quiz/AnswerMgr.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "UI/quiz/OtherAnswerUI.h"
#include "UI/quiz/UseATItemPrompt.h"
#include "arena/ArenaHelper.h"
#include "battle/BaseAction.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "battle/CardAngerEffMgr.h"
#include "battle/CardTalentEffMgr.h"
#include "battle/ConAnswerBuffMgr.h"
#include "battle/CtrlActionMgr.h"
#include "battle/FlyWordEffectCombin.h"
#include "battle/PerAnswerCardEffectMgr.h"
#include "battle/PosMgr.h"
#include "battle/SceneMgr.h"
#include "core/MsgCenterMgr.h"
#include "core/SoundHelper.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueue.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "quiz/ATSkillUseHelper.h"
#include "quiz/AnswerStatistical.h"
#include "quiz/BossAnswerTalentLogic.h"
#include "quiz/IndividualStatistics.h"
#include "tables/AnswerTalent.h"
#include "tables/AnswerType.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/HeroAppearData.h"
#include "tables/NoviceQuestion.h"
#include "tables/Question.h"
#include "tables/TableDataMgr.h"
#include "tutorial/NewbieData.h"

namespace
{
const int SOUND_RIGHT = 11;
const int SOUND_WRONG = 10;
// The EFFECT_ ids go to CEffectCombinEvent, the POS_ ids to CPosMgr::FindEffectPos.
const int EFFECT_CHOSEN_HERO = 103;
const int EFFECT_BOSS_APPEAR = 111;
const int EFFECT_RECOMMEND = 134;
const int POS_RIGHT_WRONG = 20;
const int POS_PERFECT = 17;
const int POS_COMBO_WORDS = 19;
const int FLY_WORD_COMBO = 7;
const int TEXT_COMBO_FIRST = 156;
const int TEXT_COMBO_SECOND = 157;
const int FIGHT_KIND_ARENA = 5;
// The message box of a round without four question classes.
const int TEXT_NO_CLASS = 38;
const int FIGHT_KIND_PVP = 7;
const int FIGHT_KIND_CRUSADE = 8;
// The RULE_ ids are rows of TABLE_HERO_APPEAR; ProblemShowRule reads from them where a bead or
// option starts, where it ends and how long it takes.
const int RULE_BEADS_IN = 6;
const int RULE_CHOSEN_BEAD = 7;
const int RULE_OTHER_BEADS_OUT = 8;
const int RULE_TEXT_IN = 9;
const int RULE_TEXT_OUT = 10;
const int RULE_TEXT_RIGHT = 11;
const int RULE_TEXT_WRONG = 12;
const int RULE_PIC_IN = 13;
const int RULE_PIC_OUT = 14;
const int RULE_PIC_RIGHT = 15;
const int RULE_PIC_WRONG = 16;
// How far the true and false buttons are pushed aside, the true button to the left and the false
// button to the right.
const float RIGHT_WRONG_SHIFT = 500.0f;
const float RIGHT_WRONG_TIME = 0.5f;

// Also guards option positions, since TextOption and PicOption use it. The -1 that stands for no
// chosen bead or no right position fails the test.
bool IsBead(int nBead)
{
    return nBead >= 0 && nBead < CAnswerUI::BEAD_COUNT;
}

// Looked up afresh instead of being kept, so callers test the result for null.
CStandUI* Stand()
{
    return CUIManager::FindScreen<CStandUI>(EUIType_StandUI);
}

CBattleMgr* Flow()
{
    return Logic() != nullptr ? Logic()->GetBattleMgr() : nullptr;
}

CBattleHelper* Fight()
{
    return ThePlayer() != nullptr ? ThePlayer()->GetBattleHelper() : nullptr;
}

CAnswerMgr* Trigger()
{
    return Logic() != nullptr ? Logic()->GetAnswerMgr() : nullptr;
}

// Without a state manager the answer is false for whatever state is asked, so neither the normal
// nor the scripted branch is taken.
bool IsClientState(EClientState eState)
{
    CClientStateMgr* pStates = Logic() != nullptr ? Logic()->GetClientStateMgr() : nullptr;
    return pStates != nullptr && pStates->GetCurState() == eState;
}

void TellScripts(const char* szFunction)
{
    PostMsg("Exe_LuaFunction", szFunction);
}

void PlaySound(int nId)
{
    if (Logic() != nullptr && Logic()->GetSoundHelper() != nullptr)
        Logic()->GetSoundHelper()->PlaySoundEffect(nId);
}

void WriteLog(const std::string& strLine)
{
    if (Log* pLog = Logic() != nullptr ? Logic()->GetLog() : nullptr)
        pLog->WriteDebugLog(strLine);
}

void SetVisible(engine::Node* pNode, bool bVisible)
{
    if (pNode != nullptr)
        pNode->setVisible(bVisible);
}

void SetTouch(engine::Widget* pWidget, bool bEnable)
{
    if (pWidget != nullptr)
        pWidget->setTouchEnabled(bEnable);
}

// An effect position of the screen (not of a card).
engine::Vec2 ScreenEffectPos(int nId)
{
    // Without a position manager the effect goes to the origin.
    CPosMgr* pPos = Logic() != nullptr ? Logic()->GetPosMgr() : nullptr;
    return pPos != nullptr
               ? pPos->FindEffectPos(nId, engine::Vec2(0.0f, 0.0f), engine::Size(0.0f, 0.0f), true, 1.0f)
               : engine::Vec2(0.0f, 0.0f);
}

bool OtherAnsweredRight()
{
    return Fight() != nullptr && Fight()->GetOtherCurRoundRight();
}

// Keeps one decimal: 12.34 becomes "12.3".
std::string FormatSeconds(float fSeconds)
{
    char szText[32];
    std::snprintf(szText, sizeof(szText), "%.1f", static_cast<double>(fSeconds));
    return szText;
}

// The doubled percent sign prints one: 85 becomes "85%".
std::string FormatPercent(int nPercent)
{
    char szText[32];
    std::snprintf(szText, sizeof(szText), "%d%%", nPercent);
    return szText;
}

CAnswerInfo* QuizState()
{
    return ThePlayer() != nullptr ? ThePlayer()->GetAnswerInfo() : nullptr;
}

CMsgYesNoHelper* MsgBox()
{
    return Logic() != nullptr ? Logic()->GetMsgYesNoHelper() : nullptr;
}

COtherAnswerUI* OtherPanel()
{
    return CUIManager::FindScreen<COtherAnswerUI>(EUIType_OtherAnswerUI);
}

bool OtherPlayerChoosesTalent()
{
    return ThePlayer() != nullptr && ThePlayer()->PlayOtherPlayerChoseTalent();
}
} // namespace

namespace
{
// Plays the action on the widget with the end callback; 0 when the action cannot be made.
template <class T>
int PlayWidgetAction(CUIBase& screen, engine::Widget* pWidget, int nAction, T* pReceiver,
                     void (T::*pEnd)(int))
{
    CCtrlActionMgr* pActions = Logic() != nullptr ? Logic()->GetCtrlActionMgr() : nullptr;
    CBaseAction* pAction = pWidget != nullptr && pActions != nullptr
                               ? pActions->CreateAction(pWidget, nAction, true, 0.0f, false)
                               : nullptr;
    if (pAction == nullptr)
        return 0;
    // The end callback receives the id returned below, so callers can use that id as the key for
    // what they have to finish.
    pAction->RegisterCallBack(pReceiver, pEnd);
    return screen.PlayEffectEvent(pAction);
}
} // namespace

CAnswerUI::CAnswerUI()
    : m_pComboWords(new CFlyWordEffectCombin())
{
}

CAnswerUI::~CAnswerUI()
{
    // Given back through release(), not delete.
    m_pComboWords->release();
}

// --- set-up

bool CAnswerUI::InitUI(engine::Widget* pRoot)
{
    m_pRoot = pRoot;
    const bool bBound = DoDataExchange();
    // Listeners are attached only after a complete binding, so DoEventAdd can count on its beads,
    // options and true and false buttons.
    if (bBound)
        DoEventAdd();
    return bBound;
}

// Binds parents before their children, because the lookups take the parent as their starting
// point. Only the beads, the options and the true and false buttons decide the result; other
// widgets may be missing without failing the set-up.
bool CAnswerUI::DoDataExchange()
{
    BindCtrl(m_pAnswerArea, TAG_ANSWER_AREA);
    BindCtrl(m_pTopicHolder, TAG_TOPIC_HOLDER);
    BindCtrl(m_pMainPanel, TAG_MAIN_PANEL);
    bool bAll = true;
    for (int i = 0; i < BEAD_COUNT; ++i)
    {
        // A miss is noted but the binding goes on, so that the remaining widgets still get their
        // pointers.
        if (BindCtrl(m_pBead[i], m_pMainPanel, TAG_BEAD_FIRST + i) == nullptr)
            bAll = false;
        if (BindCtrl(m_pTextOption[i], m_pMainPanel, TAG_TEXT_OPTION_FIRST + i) == nullptr)
            bAll = false;
        if (BindCtrl(m_pPicOption[i], m_pMainPanel, TAG_PIC_OPTION_FIRST + i) == nullptr)
            bAll = false;
    }
    if (BindCtrl(m_pTrue, m_pMainPanel, TAG_TRUE) == nullptr ||
        BindCtrl(m_pFalse, m_pMainPanel, TAG_FALSE) == nullptr)
        bAll = false;
    BindCtrl(m_pBigDecLeft, m_pMainPanel, TAG_BIG_DEC_LEFT);
    BindCtrl(m_pBigDecRight, m_pMainPanel, TAG_BIG_DEC_RIGHT);
    BindCtrl(m_pSmallDecLeft, m_pMainPanel, TAG_SMALL_DEC_LEFT);
    BindCtrl(m_pSmallDecRight, m_pMainPanel, TAG_SMALL_DEC_RIGHT);
    BindCtrl(m_pTalentTextPanel, m_pMainPanel, TAG_TALENT_TEXT_PANEL);
    BindCtrl(m_pTalentIconPanel, m_pMainPanel, TAG_TALENT_ICON_PANEL);
    BindCtrl(m_pToolsPanel, m_pMainPanel, TAG_TOOLS_PANEL);
    // The result is not used: a layout without the tools panel does not fail the screen.
    m_AnswerTalentItemUI.InitUI(m_pToolsPanel, this);
    BindCtrl(m_pTopicPanel, m_pTopicHolder, TAG_TOPIC_PANEL);
    BindCtrl(m_pTalentDiffHolder, m_pTopicPanel, TAG_TALENT_DIFF_HOLDER);
    BindCtrl(m_pQuestionText, m_pTopicPanel, TAG_QUESTION_TEXT);
    BindCtrl(m_pAuthorHead, m_pTopicPanel, TAG_AUTHOR_HEAD);
    BindCtrl(m_pQuestionPic, m_pTopicPanel, TAG_QUESTION_PIC);
    BindCtrl(m_pQuestionPicBg, m_pTopicPanel, TAG_QUESTION_PIC_BG);
    BindCtrl(m_pClassDesc, m_pTopicPanel, TAG_CLASS_DESC);
    BindCtrl(m_pBar[0], m_pTopicPanel, TAG_BAR_FIRST);
    BindCtrl(m_pBar[1], m_pTopicPanel, TAG_BAR_SECOND);
    BindCtrl(m_pBar[2], m_pTopicPanel, TAG_BAR_THIRD);
    BindCtrl(m_pCountDownText, m_pTopicPanel, TAG_COUNTDOWN_TEXT);
    BindCtrl(m_pAuthorFrame, m_pTopicPanel, TAG_AUTHOR_FRAME);
    BindCtrl(m_pAuthorName, m_pTopicPanel, TAG_AUTHOR_NAME);
    BindCtrl(m_pAccuracy, m_pTopicPanel, TAG_ACCURACY);
    SetShowTextLTAlign();

    // The home positions have to be read before the moves at the end of this method push the
    // widgets away. RightWrongMoveIn later returns the buttons to these x values.
    if (m_pTrue != nullptr)
        m_fTrueX = m_pTrue->getPositionX();
    if (m_pFalse != nullptr)
        m_fFalseX = m_pFalse->getPositionX();
    if (m_pBigDecLeft != nullptr)
    {
        m_fBigDecLeftX = m_pBigDecLeft->getPositionX();
        m_fBigDecLeftY = m_pBigDecLeft->getPositionY();
    }
    if (m_pBigDecRight != nullptr)
        m_fBigDecRightX = m_pBigDecRight->getPositionX();
    // Read before MoveDownTopicPanel lowers the panel; taken later, the lowered place would become
    // the home that MoveUpTopicPanel rises to.
    if (m_pTopicPanel != nullptr)
        m_fTopicHomeY = m_pTopicPanel->getPositionY();
    // The screen starts with the topic panel hidden and lowered and with the small decorations and
    // the true and false buttons pushed aside, without animation.
    SetTopicPanelVisible(false);
    MoveDownTopicPanel(false);
    SmallDecMoveOut(false);
    RightWrongMoveOut(false);
    PlayBeadBgRotation();
    return bAll;
}

bool CAnswerUI::DoEventAdd()
{
    for (int i = 0; i < BEAD_COUNT; ++i)
    {
        if (m_pBead[i] == nullptr)
            return false;
        // The index is captured by value, so the listener knows its bead without a tag on the
        // widget.
        m_pBead[i]->addTouchEventListener([this, i](engine::Ref*, engine::TouchEventType eType)
                                          { OnBeadTouch(i, eType); });
    }
    // Text options answer as kind 0, picture options as kind 1.
    for (int nKind = 0; nKind < 2; ++nKind)
    {
        for (int i = 0; i < BEAD_COUNT; ++i)
        {
            engine::Widget* pOption = nKind == 0 ? m_pTextOption[i] : m_pPicOption[i];
            if (pOption == nullptr)
                return false;
            // The touch type is filtered here because ChoseTextOrViewAnswer does not get it.
            pOption->addTouchEventListener(
                [this, i, pOption, nKind](engine::Ref*, engine::TouchEventType eType)
                {
                    if (IsTouchEnded(eType))
                        ChoseTextOrViewAnswer(pOption, i, nKind);
                });
        }
    }
    if (!AddTouchEvents<CAnswerUI>({{m_pTrue, &CAnswerUI::ClickRight}, {m_pFalse, &CAnswerUI::ClickWrong}}))
        return false;
    // The talent buttons that the layout has.
    for (int nTag = TAG_TALENT_TEXT_FIRST; nTag < TAG_TALENT_TEXT_FIRST + TALENT_TEXT_COUNT; ++nTag)
        AddTouchEvent<CAnswerUI>(Child(m_pTalentTextPanel, nTag), &CAnswerUI::ClickTalentBtn);
    for (int nTag = TAG_TALENT_GROUP_FIRST; nTag < TAG_TALENT_GROUP_FIRST + TALENT_GROUP_COUNT; ++nTag)
        AddTouchEvent<CAnswerUI>(Child(m_pTalentIconPanel, nTag), &CAnswerUI::ClickTalentBtn);
    return true;
}

// The combo words are stopped before the base class releases the screen. The countdown and the
// move-in sets are reset afterwards, so that a reopened screen does not wait for effects of the
// previous one.
bool CAnswerUI::ReleaseUI()
{
    m_pComboWords->Stop();
    const bool bDone = CUIBase::ReleaseUI();
    m_fCountDownElapsed = 0.0f;
    m_nCountDownPhase = 0;
    m_setBeadMoveIn.clear();
    m_setOptionMoveIn.clear();
    return bDone;
}

void CAnswerUI::FrameOnMove(float dt)
{
    UpdateCountDown(dt);
}

void CAnswerUI::OnHidePanel()
{
    // The opponent's answer panel is a screen of its own and would stay open if it were not hidden
    // along with this one.
    HidePanelDirect(EUIType_OtherAnswerUI);
}

// --- helpers

engine::Widget* CAnswerUI::Child(engine::Widget* pParent, int nTag)
{
    // Accepts a null parent, so lookups can be chained: Child(Bead(9), tag) gives null when there
    // is no bead 9.
    return pParent != nullptr ? pParent->getWidgetChildByTag(nTag) : nullptr;
}

// An index out of range gives null, which Child, SetVisible and SetTouch accept.
engine::Widget* CAnswerUI::Bead(int nBead) const
{
    return IsBead(nBead) ? m_pBead[nBead] : nullptr;
}

engine::Widget* CAnswerUI::TextOption(int nPos) const
{
    return IsBead(nPos) ? m_pTextOption[nPos] : nullptr;
}

engine::Widget* CAnswerUI::PicOption(int nPos) const
{
    return IsBead(nPos) ? m_pPicOption[nPos] : nullptr;
}

void CAnswerUI::ShowOptionMark(engine::Widget* pOption, int nTag, bool bShow)
{
    SetVisible(Child(pOption, nTag), bShow);
}

// Without a player this is 0, which matches none of the fight kinds compared with it.
int CAnswerUI::StageKind() const
{
    return ThePlayer() != nullptr ? ThePlayer()->GetDynamicData()->GetFightKind() : 0;
}

// In both kinds the opponent answers as well, so the answer handlers call ShowOtherAnswer before
// they judge the player.
bool CAnswerUI::IsPvpFight() const
{
    const int nKind = StageKind();
    return nKind == FIGHT_KIND_PVP || nKind == FIGHT_KIND_CRUSADE;
}

bool CAnswerUI::ReadsNoviceTable() const
{
    // The quiz core records which table the treasure box drew from; the count may have moved on.
    CAnswerRandMgr* pRand = Logic() != nullptr ? Logic()->GetAnswerRandMgr() : nullptr;
    // The screen's own flag has to be set too; once it is cleared after the answer, lookups go
    // back to the normal table.
    return m_bTreaBoxQuestion && pRand != nullptr && pRand->IsNoviceTreaBoxQuestion();
}

const CQuestion* CAnswerUI::FindQuestionRecord(int nQuestionId) const
{
    // Novice records are returned as CQuestion, so callers read both tables in the same way. They
    // have to test for null, as the id may have no record.
    if (ReadsNoviceTable())
        return FindRecord<CNoviceQuestion>(TABLE_NOVICE_QUESTION, nQuestionId);
    return FindRecord<CQuestion>(TABLE_QUESTION, nQuestionId);
}

// --- questions of the exchange

void CAnswerUI::SetQuestion(const SQuestion& question, int nBead)
{
    if (IsBead(nBead))
        m_aQuestion[nBead] = question;
}

void CAnswerUI::SetCurQuestion(int nBead)
{
    // A copy, not a reference: options changed later in m_aQuestion reach the judged question only
    // through another copy, as in ShowChose.
    if (IsBead(nBead))
        m_CurQuestion = m_aQuestion[nBead];
}

const SQuestion& CAnswerUI::GetQuestion(int nBead) const
{
    // The method returns a reference, so a bad index needs an empty object that outlives the call.
    static const SQuestion s_none;
    return IsBead(nBead) ? m_aQuestion[nBead] : s_none;
}

void CAnswerUI::SetAnswerTypePic(const std::string& strPicture, int nBead)
{
    if (!IsBead(nBead))
        return;
    // The name is kept even when the bead has no picture widget to load it into.
    m_aTypePic[nBead] = strPicture;
    if (auto* pPic = dynamic_cast<engine::ImageView*>(Child(m_pBead[nBead], TAG_BEAD_CLASS)))
        pPic->loadTexture(strPicture, engine::TextureResType::PLIST);
}

const std::string& CAnswerUI::GetAnswerTypePic(int nBead) const
{
    static const std::string s_none;
    return IsBead(nBead) ? m_aTypePic[nBead] : s_none;
}

// Changes a bead's class picture in two steps. The action plays once, OnClassPictureOutEnd swaps
// the picture and plays the same action again, and OnClassPictureInEnd shows the result. Several
// beads may change at the same time; m_mapClassChange leads from the running action to its bead,
// and the choice opens when the map is empty.
void CAnswerUI::PlayQuesTypeMoveOutAction(int nBead, int nClass, int nAction)
{
    (void)nClass;
    if (!IsBead(nBead))
        return;
    engine::Widget* pPicture = Child(m_pBead[nBead], TAG_BEAD_CLASS);
    m_aClassAction[nBead] = nAction;
    const int nId = PlayWidgetAction(*this, pPicture, nAction, this, &CAnswerUI::OnClassPictureOutEnd);
    if (nId == 0)
    {
        // The action cannot be made: the new picture shows at once and nothing is waited for.
        SetClassPictureFromSelection(nBead);
        if (m_mapClassChange.empty())
            OpenBeadChoiceUnlessTalent();
        return;
    }
    // The picture stays transparent during both actions; OnClassPictureInEnd sets it back to 255
    // for the bead it finds in the map.
    if (pPicture != nullptr)
        pPicture->setOpacity(0);
    m_mapClassChange[nId] = nBead;
}

void CAnswerUI::SetClassPictureFromSelection(int nBead)
{
    CAnswerRandMgr* pRand = Logic() != nullptr ? Logic()->GetAnswerRandMgr() : nullptr;
    if (pRand == nullptr || Trigger() == nullptr)
        return;
    // The class is read back from the selection, which stored it before the change began.
    SetAnswerTypePic(Trigger()->GetAnswerTypeImage(pRand->GetQcByIndex(nBead)), nBead);
}

void CAnswerUI::OnClassPictureOutEnd(int nId)
{
    // An id that is not in the map belongs to no class change and is ignored.
    auto it = m_mapClassChange.find(nId);
    if (it == m_mapClassChange.end())
        return;
    const int nBead = it->second;
    // The entry goes out under the first action's id and comes back under the second's, so the
    // bead counts as changing until the second action ends.
    m_mapClassChange.erase(it);
    SetClassPictureFromSelection(nBead);
    engine::Widget* pPicture = Child(m_pBead[nBead], TAG_BEAD_CLASS);
    const int nNext =
        PlayWidgetAction(*this, pPicture, m_aClassAction[nBead], this, &CAnswerUI::OnClassPictureInEnd);
    if (nNext != 0)
        m_mapClassChange[nNext] = nBead;
    else
        OnClassPictureInEnd(0);
}

void CAnswerUI::OnClassPictureInEnd(int nId)
{
    // Called with 0 when the second action could not be started. No entry has the key 0, so the
    // call then only checks whether other beads are still changing.
    auto it = m_mapClassChange.find(nId);
    const int nBead = it != m_mapClassChange.end() ? it->second : -1;
    if (it != m_mapClassChange.end())
        m_mapClassChange.erase(it);
    if (engine::Widget* pPicture = nBead >= 0 ? Child(m_pBead[nBead], TAG_BEAD_CLASS) : nullptr)
        pPicture->setOpacity(255);
    if (m_mapClassChange.empty())
        OpenBeadChoiceUnlessTalent();
}

void CAnswerUI::SetPropBeadWidgetTouchEnable(bool bEnable)
{
    m_bBeadTouchEnabled = bEnable;
    for (engine::Widget* pBead : m_pBead)
        SetTouch(pBead, bEnable);
}

// --- countdown

void CAnswerUI::BeginCountDown()
{
    // Starts a question's clock from zero, whatever an earlier question left behind.
    m_fCountDownElapsed = 0.0f;
    // The configured limit is read only while the field is still 0; a limit already there stays in
    // force.
    if (m_fCountDownLimit == 0.0f)
        m_fCountDownLimit = ConfigFloat(EConfig_AnswerTimeLimit);
    // Phase 0 is a stopped clock. Phases 1 to 3 belong to m_pBar[0] to m_pBar[2], so the bar index
    // is the phase minus 1.
    m_nCountDownPhase = 1;
    SetVisible(m_pBar[0], true);
    SetVisible(m_pCountDownText, true);
    SetVisible(m_pBar[1], false);
    SetVisible(m_pBar[2], false);
}

// Sets the elapsed time to 0, so callers first have to add it to m_fAnswerTime and let
// FinishAnswer read it; otherwise a slow right answer would pass as a perfect one.
void CAnswerUI::CancelCoutDown()
{
    for (engine::LoadingBar* pBar : m_pBar)
        SetVisible(pBar, false);
    SetVisible(m_pCountDownText, false);
    m_fCountDownElapsed = 0.0f;
    m_nCountDownPhase = 0;
}

// Affects only what is seen: the clock goes on, and the second and third bars are left as they
// are.
void CAnswerUI::SetShowAnswerTime(bool bShow)
{
    SetVisible(m_pBar[0], bShow);
    SetVisible(m_pCountDownText, bShow);
}

void CAnswerUI::UpdateCountDown(float dt)
{
    // A paused clock keeps its elapsed time and its phase; OnTopicPanelUpEnd can release the
    // pause.
    if (m_nCountDownPhase == 0 || m_bCountDownPaused)
        return;
    // The scheduler runs fights at the fight time scale; the countdown runs in real seconds.
    CClientStateMgr* pStates = Logic() != nullptr ? Logic()->GetClientStateMgr() : nullptr;
    const float fScale = pStates != nullptr ? pStates->GetTimeScale(true) : 1.0f;
    // Dividing by the scale undoes it: at double speed a frame of 0.04 adds 0.02 seconds.
    m_fCountDownElapsed += dt / fScale;
    // A limit not above 0 would make the percentage meaningless: it times out at once.
    if (m_fCountDownLimit <= 0.0f)
    {
        // Phase 3 with the elapsed time at the limit takes the last branch below in this same
        // frame. It returns before the division by the limit is reached.
        m_nCountDownPhase = 3;
        m_fCountDownElapsed = m_fCountDownLimit;
    }
    if (m_pCountDownText != nullptr)
        m_pCountDownText->setString(FormatSeconds(m_fCountDownLimit - m_fCountDownElapsed));
    // At most one phase step is made per frame. With a limit of 30 and a perfect window of 5, the
    // second bar takes over at 5 seconds, the third at 20, and the time is up at 30.
    if (m_nCountDownPhase == 1 && m_fCountDownElapsed >= ConfigFloat(EConfig_PerfectWindow))
    {
        m_nCountDownPhase = 2;
        SetVisible(m_pBar[0], false);
        SetVisible(m_pBar[1], true);
    }
    else if (m_nCountDownPhase == 2 && m_fCountDownElapsed >= m_fCountDownLimit - 10.0f)
    {
        m_nCountDownPhase = 3;
        SetVisible(m_pBar[1], false);
        SetVisible(m_pBar[2], true);
    }
    else if (m_nCountDownPhase == 3 && m_fCountDownElapsed >= m_fCountDownLimit)
    {
        // The clock is stopped before the timeout is judged, so it cannot fire again. As the
        // elapsed time is now 0, AnswerTimeOver adds the whole limit to the answer time.
        m_fCountDownElapsed = 0.0f;
        m_nCountDownPhase = 0;
        SetVisible(m_pBar[2], false);
        SetVisible(m_pCountDownText, false);
        AnswerTimeOver();
        return;
    }
    // The phase is 1 to 3 here, so the index is valid. The inner cast drops the fraction: 12.5
    // seconds left of 30 are 41.67 percent and show as 41.
    if (engine::LoadingBar* pBar = m_pBar[m_nCountDownPhase - 1])
        pBar->setPercent(static_cast<float>(
            static_cast<int>((m_fCountDownLimit - m_fCountDownElapsed) / m_fCountDownLimit * 100.0f)));
}

// --- judgement

int CAnswerUI::GetRightAnswerPos() const
{
    // Searches by value, since a position says nothing about the value shown there. With the
    // options 3, 1, 4, 2 and the right value 4 the result is position 2. An unknown answer, or one
    // that no option holds, gives -1.
    CAnswerRandMgr* pRand = Logic() != nullptr ? Logic()->GetAnswerRandMgr() : nullptr;
    const int nRight = pRand != nullptr ? pRand->QuestionAnswer(m_CurQuestion.m_nQuestionId) : 0;
    if (nRight <= 0)
        return -1;
    for (int k = 0; k < SQuestion::OPTION_COUNT; ++k)
    {
        if (m_CurQuestion.m_aOption[k] == nRight)
            return k;
    }
    return -1;
}

// Closes all ways to answer before judging, so that one question is answered once. The elapsed
// time is added before IsRight, and the countdown is cancelled after it, because FinishAnswer
// reads the elapsed time to tell a perfect answer.
void CAnswerUI::ChoseTextOrViewAnswer(engine::Widget* pCtrl, int nPos, int nKind)
{
    if (pCtrl == nullptr || !pCtrl->isVisible() || !IsBead(nPos))
        return;
    if (IsPvpFight())
    {
        // The panel is opened first and filled by the second call, whose setters do nothing while
        // the panel cannot be found. Both come before IsRight, since FinishAnswer reads whether
        // the opponent was right.
        ShowOtherAnswer(true);
        ShowOtherAnswer();
    }
    HideAllTalentBtn();
    m_AnswerTalentItemUI.SetVisible(false);
    StopRightResultEffect();
    m_bCanAnswer = false;
    SetAnswerBtnTouchEnable(false);
    SetRightWrongTouchEnable(false);
    m_fAnswerTime += m_fCountDownElapsed;
    // IsRight gets the option's value to judge and the position counted from 1, which is how the
    // rule entries are counted.
    IsRight(m_CurQuestion.m_aOption[nPos], m_CurQuestion.m_nQuestionId, nPos + 1, nKind);
    CancelCoutDown();
    if (StageKind() == FIGHT_KIND_ARENA && ThePlayer() != nullptr)
        ThePlayer()->GetArenaHelper()->SetIsAnswered(true);
}

// Sends away the options that are neither touched nor right. After a right answer both indexes are
// the same, so only that option stays. With nRight at -1 only the touched one stays.
void CAnswerUI::MoveOptions(int nTouched, int nRight, int nKind)
{
    const int nOutRule = nKind == 0 ? RULE_TEXT_OUT : RULE_PIC_OUT;
    for (int k = 0; k < BEAD_COUNT; ++k)
    {
        if (k != nTouched && k != nRight)
            ProblemShowRule(k + 1, nOutRule, nKind == 0 ? TextOption(k) : PicOption(k));
    }
}

void CAnswerUI::IsRight(int nValue, int nQuestionId, int nPos, int nKind)
{
    // Judges the touched option by its value and moves the options to match: a right one gets the
    // right move and mark, a wrong one gets the wrong mark while the right option is shown as
    // well.
    CAnswerRandMgr* pRand = Logic() != nullptr ? Logic()->GetAnswerRandMgr() : nullptr;
    const int nRightValue = pRand != nullptr ? pRand->QuestionAnswer(nQuestionId) : 0;
    const int nTouched = nPos - 1;
    const int nRightPos = GetRightAnswerPos();
    MoveOptions(nTouched, nRightPos, nKind);
    engine::Widget* pTouched = nKind == 0 ? TextOption(nTouched) : PicOption(nTouched);
    engine::Widget* pRightOption = nKind == 0 ? TextOption(nRightPos) : PicOption(nRightPos);
    // A right value of 0 means that the answer is not known; then no option is right, not even one
    // whose value is also 0.
    const bool bRight = nRightValue > 0 && nValue == nRightValue;
    if (bRight)
    {
        ProblemShowRule(nPos, nKind == 0 ? RULE_TEXT_RIGHT : RULE_PIC_RIGHT, pTouched);
        ShowOptionMark(pTouched, TAG_OPTION_RIGHT, true);
    }
    else
    {
        ProblemShowRule(nPos, nKind == 0 ? RULE_TEXT_WRONG : RULE_PIC_WRONG, pTouched);
        // Fewer than four options leave no right position: nothing to move or mark.
        if (nRightPos >= 0)
        {
            ProblemShowRule(nRightPos + 1, nKind == 0 ? RULE_TEXT_RIGHT : RULE_PIC_RIGHT, pRightOption);
            ShowOptionMark(pRightOption, TAG_OPTION_RIGHT, true);
        }
        ShowOptionMark(pTouched, TAG_OPTION_WRONG, true);
    }
    FinishAnswer(bRight);
    // The question has been judged, so later lookups read the normal table again.
    m_bTreaBoxQuestion = false;
    SetShowAnswerTime(false);
}

// Serves both buttons, since ClickWrong forwards to it; the sender tells which one was pressed.
void CAnswerUI::ClickRight(engine::Ref* pSender, engine::TouchEventType eType)
{
    engine::Widget* pCtrl = dynamic_cast<engine::Widget*>(pSender);
    if (!IsTouchEnded(eType) || pCtrl == nullptr || !pCtrl->isVisible())
        return;
    const bool bTrueButton = pCtrl == m_pTrue;
    m_bCanAnswer = false;
    SetRightWrongTouchEnable(false);
    RightWrongMoveOut(true);
    // Added while the elapsed time still stands; CancelCoutDown below sets it to 0.
    m_fAnswerTime += m_fCountDownElapsed;
    SetShowAnswerTime(false);
    const CQuestion* pQuestion = FindQuestionRecord(m_CurQuestion.m_nQuestionId);
    if (pQuestion == nullptr || pQuestion->GetClass() != QUESTION_CLASS_TRUE_FALSE)
        return;
    // The opponent answers every judged exchange, so its strike never rests on an old draw.
    if (IsPvpFight())
        ShowOtherAnswer();
    // In the record 2 stands for true and 1 for false. Pressing the true button on a record with 2
    // compares 2 with 2 and is right; the false button compares 2 with 1 and is wrong.
    FinishAnswer(pQuestion->GetAnswer1() == (bTrueButton ? 2 : 1));
    // Cancelled only now because FinishAnswer compares the elapsed time with the perfect window.
    CancelCoutDown();
    // Cleared last: the lookup above and the one in ShowOtherAnswer use this flag to choose the
    // table.
    m_bTreaBoxQuestion = false;
}

void CAnswerUI::ClickWrong(engine::Ref* pSender, engine::TouchEventType eType)
{
    ClickRight(pSender, eType);
}

// Ends a question nobody answered: it counts as wrong and as having taken the full time.
void CAnswerUI::AnswerTimeOver()
{
    m_bTreaBoxQuestion = false;
    // A tool purchase left open would refer to a question that is already over. Boxes of other
    // types are not touched.
    if (CMsgYesNoHelper* pBox = MsgBox())
    {
        const int nType = pBox->GetType();
        if (nType == TEXT_NO_CLASS || nType == TEXT_BUY_SHOW_RIGHT || nType == TEXT_BUY_REMOVE_WRONG)
            pBox->CloseMsgYesNoUI();
    }
    const int nRightPos = GetRightAnswerPos();
    // Text and picture options are both moved, as the kind in use is not known here. The out and
    // right rules never make a widget visible, so the hidden kind moves unseen.
    for (int k = 0; k < BEAD_COUNT; ++k)
    {
        if (k == nRightPos)
            continue;
        ProblemShowRule(k + 1, RULE_PIC_OUT, PicOption(k));
        ProblemShowRule(k + 1, RULE_TEXT_OUT, TextOption(k));
    }
    // Fewer than four options leave no right position: nothing to move or mark.
    if (nRightPos >= 0)
    {
        ProblemShowRule(nRightPos + 1, RULE_PIC_RIGHT, PicOption(nRightPos));
        ProblemShowRule(nRightPos + 1, RULE_TEXT_RIGHT, TextOption(nRightPos));
        ShowOptionMark(TextOption(nRightPos), TAG_OPTION_RIGHT, true);
    }
    // Has to come before FinishAnswer, which reads whether the opponent was right.
    if (IsPvpFight())
        ShowOtherAnswer();
    FinishAnswer(false);
    // The whole limit is added because UpdateCountDown has already set the elapsed time to 0.
    m_fAnswerTime += m_fCountDownLimit;
    const CQuestion* pQuestion = FindQuestionRecord(m_CurQuestion.m_nQuestionId);
    if (pQuestion != nullptr && pQuestion->GetClass() == QUESTION_CLASS_TRUE_FALSE)
        RightWrongMoveOut(true);
    m_bCanAnswer = false;
    StopRightResultEffect();
    if (StageKind() == FIGHT_KIND_ARENA && ThePlayer() != nullptr)
        ThePlayer()->GetArenaHelper()->HideArenaAnswerInfo();
    SetAnswerBtnTouchEnable(false);
    HidePanelDirect(EUIType_OtherAnswerUI);
    m_AnswerTalentItemUI.SetVisible(false);
    if (CStandUI* pStand = Stand())
        pStand->HideActiveSkillTips();
}

// The common end of an option answer, a true or false answer and a timeout. It counts the answer,
// starts the effects and moves the panels; the ends of the effects lead to RWEndContinue. A right
// answer needs m_fCountDownElapsed still in place, and in a player fight the opponent's answer
// must already be drawn.
void CAnswerUI::FinishAnswer(bool bRight)
{
    // Makes RWEndContinue work again for this answer. It has to be done before the effects start,
    // since the perfect branch may hand over within this call.
    m_bHandOverDone = false;
    CStandUI* pStand = Stand();
    if (pStand == nullptr)
        return;
    PlaySound(bRight ? SOUND_RIGHT : SOUND_WRONG);
    StopRemoveWrongEffect();
    StopTalentDecDiffEff();
    if (Logic()->GetAnswerStatistical() != nullptr)
        Logic()->GetAnswerStatistical()->PushStatisticalParam(m_CurQuestion.m_nQuestionId, bRight);
    if (ThePlayer() != nullptr)
        ThePlayer()->GetIndividualStatistics()->UpdateStatisticalParam(m_CurQuestion.m_nQuestionId, bRight);
    // A treasure box answer enters the statistics above but changes neither the combo nor the
    // fight's answer counts.
    if (pStand->IsTreaBoxShown())
    {
        FinishRandTreaBoxAnswer(bRight);
        return;
    }
    // After three right answers a fourth makes 4, while a wrong one starts again at 0.
    m_nConAnswerNum = bRight ? m_nConAnswerNum + 1 : 0;
    pStand->RefreshContinusRight(m_nConAnswerNum);
    CBattleHelper* pFight = Fight();
    if (pFight == nullptr)
        return;
    pFight->SetAnswerCount(pFight->GetAnswerCount() + 1);
    ClearUseActiveSkillPos();
    if (!IsPvpFight())
        pFight->IncAICardActiveSkillCD();
    m_nAnswerState = bRight ? ANSWER_RIGHT : ANSWER_WRONG;
    m_bPvpPerfectPrepared = false;
    m_bWaitOtherPerfect = false;
    // A right opponent always gets its perfect skill prepared, regardless of the time the player
    // took.
    if (IsPvpFight() && pFight->GetOtherCurRoundRight() && Trigger() != nullptr)
    {
        Trigger()->UsePVPPerfectSkillOtherPlayer();
        m_bPvpPerfectPrepared = true;
    }
    if (Flow() != nullptr)
        Flow()->ClearPerfectEvent();
    // Answering exactly at the end of the window still counts as perfect. The state moves on from
    // right to perfect, and bRight keeps telling both apart from wrong.
    if (m_nAnswerState == ANSWER_RIGHT && m_fCountDownElapsed <= ConfigFloat(EConfig_PerfectWindow))
    {
        m_nAnswerState = ANSWER_PERFECT;
        if (Trigger() != nullptr)
            Trigger()->PlayerUsePrefectSkill(m_nChosenProp);
        PlayAnswerPerfectEffectText();
    }
    else if (m_bPvpPerfectPrepared)
        m_bWaitOtherPerfect = PlayPvpOtherCampPerfectEffect();
    // Played after m_nAnswerState and m_bWaitOtherPerfect are settled: the end of this effect
    // reads both to decide whether to hand over, and it is called at once when the effect cannot
    // be played.
    PlayRightWrongEffect(bRight);
    if (CCardTalentEffMgr* pTalent = Logic()->GetCardTalentEffMgr())
    {
        if (bRight)
            pTalent->AddTalentSkillProp(m_nChosenProp);
        else
            pTalent->DeleteTalentSkill();
    }
    // There is no direct call when this wait cannot be played; only the combo words would be lost,
    // and nothing else waits for them.
    CWaitEffect* pWait = new CWaitEffect(m_pRoot, ConfigFloat(EConfig_ComboWordWait), false);
    pWait->RegisterCallBack(this, &CAnswerUI::OnComboWait);
    PlayEffectEvent(pWait);
    if (CConAnswerBuffMgr* pBuff = Logic()->GetConAnswerBuffMgr())
    {
        if (bRight)
            pBuff->AddBuff(m_nConAnswerNum);
        else
            pBuff->DelCurBuff();
    }
    // The hero cards and the main panel get the same distance, so they go down together. A perfect
    // answer uses the distance of a right one.
    const int nDown =
        ConfigInt(m_nAnswerState == ANSWER_WRONG ? EConfig_WrongMoveDown : EConfig_RightMoveDown);
    pStand->MoveDownHeroCardEnterFight(nDown, m_nChosenProp);
    if (bRight)
    {
        pFight->IncHeroCardAngerNums();
        pStand->ShowAnger(0);
        const bool bScripted = IsClientState(EClientState_PlotFight);
        if (Logic()->GetCardAngerEffMgr() != nullptr && (!bScripted || CNewbieData::CurPlotFight() == 2))
            Logic()->GetCardAngerEffMgr()->ShowCardAngerEffect();
        pFight->SetRightAnswerCount(pFight->GetRightAnswerCount() + 1);
    }
    MoveDownMainPanel(nDown);
    MoveDownOtherAnswerPanel();
}

void CAnswerUI::PlayAnswerPerfectEffectText()
{
    CStandUI* pStand = Stand();
    // Both sides are started in separate steps, so the opponent's effects play even when the
    // player's have already begun.
    const bool bPlayer = PlayAnswerPerfectEffect();
    const bool bOther = IsPvpFight() && OtherAnsweredRight() && PlayPvpOtherCampPerfectEffect();
    // The hand-over waits for the perfect effects. If neither side could start one, no end will
    // ever be reported, so it happens now.
    if (!bPlayer && !bOther)
        RWEndContinue();
    if (pStand == nullptr || pStand->GetSpecialEffects() == nullptr || Logic()->GetPosMgr() == nullptr)
        return;
    const engine::Vec2 ptCentre(static_cast<float>(ConfigInt(EConfig_DesignWidth)) / 2.0f,
                                static_cast<float>(ConfigInt(EConfig_DesignHeight)) / 2.0f);
    const engine::Vec2 ptPos =
        Logic()->GetPosMgr()->FindEffectPos(POS_PERFECT, ptCentre, engine::Size(0.0f, 0.0f), true, 1.0f);
    // The answer state doubles as the effect id, here as in PlayRightWrongEffect.
    PlayEffectEvent(new CEffectCombinEvent(ANSWER_PERFECT, pStand->GetSpecialEffects(), ptPos, 0.0f,
                                           ConfigFloat(EConfig_PerfectEffectDelay), false));
}

bool CAnswerUI::PlayAnswerPerfectEffect()
{
    // False, also without a manager, means to the callers that no effect is running and none has
    // to be waited for.
    CPerAnswerCardEffectMgr* pMgr = Logic() != nullptr ? Logic()->GetPerAnswerCardEffectMgr() : nullptr;
    return pMgr != nullptr && pMgr->AddAll(m_nChosenProp, ConfigFloat(EConfig_HeroMoveTime));
}

bool CAnswerUI::PlayPvpOtherCampPerfectEffect()
{
    CPerAnswerCardEffectMgr* pMgr = Logic() != nullptr ? Logic()->GetPerAnswerCardEffectMgr() : nullptr;
    return pMgr != nullptr && pMgr->AddMonsterAll(m_nChosenProp, ConfigFloat(EConfig_HeroMoveTime));
}

void CAnswerUI::PlayRightWrongEffect(bool bRight)
{
    CStandUI* pStand = Stand();
    engine::Node* pLayer = pStand != nullptr ? pStand->GetSpecialEffects() : nullptr;
    const engine::Vec2 ptPos = ScreenEffectPos(POS_RIGHT_WRONG);
    CEffectCombinEvent* pEffect =
        new CEffectCombinEvent(bRight ? ANSWER_RIGHT : ANSWER_WRONG, pLayer, ptPos, 0.0f, 0.0f, false);
    pEffect->RegisterCallBack(this, &CAnswerUI::OnRightWrongEffectEnd);
    // The id is kept only while the effect runs; OnRightWrongEffectEnd sets it back to 0.
    m_nRightWrongEffect = PlayEffectEvent(pEffect);
    // An effect that cannot be played never ends: the hand-over must not wait for it.
    if (m_nRightWrongEffect == 0)
        OnRightWrongEffectEnd(0);
}

void CAnswerUI::OnRightWrongEffectEnd(int nId)
{
    (void)nId;
    m_nRightWrongEffect = 0;
    // The opponent's perfect effects hand over when they end; when none could start there is
    // nothing to wait for.
    if (m_nAnswerState != ANSWER_PERFECT && !m_bWaitOtherPerfect)
        RWEndContinue();
}

void CAnswerUI::OnComboWait(int nId)
{
    (void)nId;
    CStandUI* pStand = Stand();
    // Words appear from the second right answer in a row. The number is read when the wait ends,
    // not when it began.
    if (m_nConAnswerNum <= 1 || pStand == nullptr)
        return;
    const engine::Vec2 ptPos = ScreenEffectPos(POS_COMBO_WORDS);
    m_pComboWords->InitParam(
        pStand->GetSpecialEffects(), ptPos, static_cast<CFlyWord::EFlyWord>(FLY_WORD_COMBO),
        ConfigFloat(EConfig_ComboWordParamA), ConfigFloat(EConfig_ComboWordParamB), 1.0f);
    // Sixteen characters hold a 32-bit number with its sign and the closing zero, at most 12.
    char szCombo[16];
    std::snprintf(szCombo, sizeof(szCombo), "%d", m_nConAnswerNum);
    m_pComboWords->PushText(szCombo);
    if (CTableDataMgr* pTables = CTableDataMgr::m_pInstance)
    {
        m_pComboWords->PushText(pTables->GetConfigText(TEXT_COMBO_FIRST));
        m_pComboWords->PushText(pTables->GetConfigText(TEXT_COMBO_SECOND));
    }
    m_pComboWords->Play(false);
}

// More than one effect end can lead here for the same answer. The first call does the work, and
// later ones return until FinishAnswer clears the flag.
void CAnswerUI::RWEndContinue()
{
    if (m_bHandOverDone)
        return;
    // Hidden before it is lowered, so the way down is not seen. The panel then waits below for the
    // next MoveUpTopicPanel.
    SetTopicPanelVisible(false);
    MoveDownTopicPanel(true);
    if (CSceneMgr::m_pInstance != nullptr)
        CSceneMgr::m_pInstance->SetBackGroundState(3, true);
    if (CStandUI* pStand = Stand())
    {
        pStand->MoveDownHeroCardOnAnswerEffectDone(ConfigInt(EConfig_TopicPanelMove));
        pStand->SetMobStandInfo(3);
    }
    m_bHandOverDone = true;
    HidePanelDirect(EUIType_OtherAnswerUI);
}

// The treasure box counterpart of FinishAnswer: it knows right and wrong but no perfect, and goes
// on in OnTreaBoxAnswerEffectEnd instead of RWEndContinue.
void CAnswerUI::FinishRandTreaBoxAnswer(bool bRight)
{
    CStandUI* pStand = Stand();
    if (pStand == nullptr || Fight() == nullptr)
        return;
    m_nAnswerState = bRight ? ANSWER_RIGHT : ANSWER_WRONG;
    const engine::Vec2 ptPos = ScreenEffectPos(POS_RIGHT_WRONG);
    CEffectCombinEvent* pEffect =
        new CEffectCombinEvent(m_nAnswerState, pStand->GetSpecialEffects(), ptPos, 0.0f, 0.0f, false);
    pEffect->RegisterCallBack(this, &CAnswerUI::OnTreaBoxAnswerEffectEnd);
    // Without a running effect there will be no end callback, so the next step is called here.
    if (PlayEffectEvent(pEffect) == 0)
        OnTreaBoxAnswerEffectEnd(0);
    MoveDownMainPanel(ConfigInt(bRight ? EConfig_RightMoveDown : EConfig_WrongMoveDown));
    MoveDownOtherAnswerPanel();
    // Box index 0 records its result in slot 33 and another index in slot 34, as 1 for right and 0
    // for wrong.
    const int nSlot = pStand->GetTreaBoxIndex() == 0 ? 33 : 34;
    // There is a player here, because Fight() returned a helper above.
    ThePlayer()->GetDynamicData()->SetSlot(nSlot, bRight ? 1 : 0);
}

void CAnswerUI::OnTreaBoxAnswerEffectEnd(int nId)
{
    (void)nId;
    SetTopicPanelVisible(false);
    MoveDownTopicPanel(true);
    CStandUI* pStand = Stand();
    if (pStand != nullptr)
        pStand->RemoveTreaBox();
    // A wrong answer goes straight on to the next round, while a right one first plays the box's
    // effect on the stand screen. Without that screen there is no effect to play.
    if (m_nAnswerState == ANSWER_WRONG || pStand == nullptr)
        FinishRandTreaBoxContinue();
    else
        pStand->PlayRandTreaBoxEffect();
}

void CAnswerUI::FinishRandTreaBoxContinue()
{
    CBattleHelper* pFight = Fight();
    // Begins the round after the current one: at round index 2 it starts round 3.
    if (pFight != nullptr)
        ThePlayer()->StartRound(pFight->GetRoundIndex() + 1);
    if (CDialogueUI* pOverlay = CUIManager::FindScreen<CDialogueUI>(EUIType_DialogueUI))
        pOverlay->AswerFlow();
    // Takes back the downward moves that FinishRandTreaBoxAnswer made.
    RestoreMainPanel();
    RestoreOtherPanel();
    SetAnswerMainPanelVisible(false);
}

void CAnswerUI::MoveDownMainPanel(int nDy)
{
    if (m_pRoot == nullptr)
        return;
    // The move names its start, the home place (0, 0), so a repeated call does not push the panel
    // lower: nDy 300 ends at y -300 every time.
    PlayEffectEvent(new CMoveEffect(m_pRoot, engine::Vec2(0.0f, 0.0f),
                                    engine::Vec2(0.0f, -static_cast<float>(nDy)),
                                    ConfigFloat(EConfig_HeroMoveTime), 0.0f, false));
}

void CAnswerUI::MoveDownMainPanelForActiveSkill(int nDy, int nSlot, int nSkill)
{
    // The end callback receives nothing but the effect id, so the slot and the skill wait here.
    m_nActiveSlot = nSlot;
    m_nActiveSkill = nSkill;
    // Without a panel to move the skill is fought at once.
    if (m_pRoot == nullptr)
    {
        OnActiveSkillMovePanelEnd(0);
        return;
    }
    CMoveEffect* pMove = new CMoveEffect(
        m_pRoot, engine::Vec2(0.0f, 0.0f), engine::Vec2(0.0f, -static_cast<float>(nDy)),
        ConfigFloat(EConfig_HeroMoveTime), this, &CAnswerUI::OnActiveSkillMovePanelEnd, 0.0f, false);
    if (PlayEffectEvent(pMove) == 0)
        OnActiveSkillMovePanelEnd(0);
}

void CAnswerUI::OnActiveSkillMovePanelEnd(int nId)
{
    (void)nId;
    CBattleMgr* pFlow = Flow();
    CBattleHelper* pFight = Fight();
    // Hero slots count from 1, so 0 or less means that no skill is waiting.
    if (pFlow == nullptr || pFight == nullptr || m_nActiveSlot <= 0)
        return;
    // The skill has to be entered before StartBattle runs the fight.
    pFlow->PushActiveSkillUse(m_nActiveSlot, m_nActiveSkill);
    pFight->UseSkill(m_nActiveSlot, m_nActiveSkill, 1);
    pFlow->StartBattle();
}

void CAnswerUI::RestoreMainPanel()
{
    // Names only the target, so the panel returns from wherever it stands.
    if (m_pRoot != nullptr)
        PlayEffectEvent(new CMoveEffect(m_pRoot, engine::Vec2(0.0f, 0.0f), ConfigFloat(EConfig_HeroMoveTime),
                                        0.0f, false));
}

void CAnswerUI::RestoreOtherPanel()
{
    COtherAnswerUI* pOther = OtherPanel();
    // Without a recorded home the panel has never been moved down by this screen, so there is
    // nothing to restore.
    if (pOther == nullptr || pOther->GetRootWidget() == nullptr || !m_bOtherHomeSet)
        return;
    PlayEffectEvent(new CMoveEffect(pOther->GetRootWidget(), m_ptOtherHome, ConfigFloat(EConfig_HeroMoveTime),
                                    0.0f, false));
}

void CAnswerUI::MoveDownOtherAnswerPanel()
{
    COtherAnswerUI* pOther = OtherPanel();
    engine::Widget* pRoot = pOther != nullptr ? pOther->GetRootWidget() : nullptr;
    if (pRoot == nullptr)
        return;
    // The home is recorded once, before the first move down; read again later, it could be a
    // lowered place, and the panel would sink further with each answer.
    if (!m_bOtherHomeSet)
    {
        m_ptOtherHome = pRoot->getPosition();
        m_bOtherHomeSet = true;
    }
    // Counted from the home, not from the current place: a home y of 400 and a distance of 100
    // give 300, however often it is called.
    const engine::Vec2 ptDown(m_ptOtherHome.x, m_ptOtherHome.y - ConfigFloat(EConfig_OtherPanelMoveDown));
    PlayEffectEvent(
        new CMoveEffect(pRoot, m_ptOtherHome, ptDown, ConfigFloat(EConfig_HeroMoveTime), 0.0f, false));
}

// This setter and the two after it do nothing while the opponent's panel cannot be found.
void CAnswerUI::SetOtherAnswerRight(bool bRight)
{
    if (COtherAnswerUI* pOther = OtherPanel())
        pOther->SetOtherAnswerRight(bRight);
}

void CAnswerUI::SetOtherAnswerIndex(int nPos)
{
    if (COtherAnswerUI* pOther = OtherPanel())
        pOther->SetOtherAnswerIndex(nPos);
}

void CAnswerUI::SetOtherAnswerContent(const std::string& strText)
{
    if (COtherAnswerUI* pOther = OtherPanel())
        pOther->SetOtherAnswerContent(strText);
}

void CAnswerUI::ShowOtherAnswer(bool bShow)
{
    if (bShow)
        ShowPanelDirect(EUIType_OtherAnswerUI);
    else
        HidePanelDirect(EUIType_OtherAnswerUI);
}

// The opponent's chance in percent to answer a question of this class, taken from the data of the
// fight kind. Fights without an opponent give 0.
int CAnswerUI::GetOtherCorrectRate(int nClass) const
{
    if (ThePlayer() == nullptr)
        return 0;
    if (StageKind() == FIGHT_KIND_PVP)
        return ThePlayer()->GetPVPCom()->GetChallengeRight(nClass);
    if (StageKind() == FIGHT_KIND_CRUSADE)
        return ThePlayer()->GetTrialCom()->GetCheckPointCorrectRateByType(nClass);
    return 0;
}

void CAnswerUI::ShowOtherAnswer()
{
    // Draws the opponent's answer and keeps the outcome in the fight helper, where FinishAnswer
    // reads it. The panel is filled to match, so what the player sees agrees with what is counted.
    const CQuestion* pQuestion = FindQuestionRecord(m_CurQuestion.m_nQuestionId);
    CBattleHelper* pFight = Fight();
    if (pQuestion == nullptr || pFight == nullptr)
        return;
    // With a rate of 70 the opponent is right on a roll of 70 or less.
    const bool bRight = GetOtherCorrectRate(pQuestion->GetClass()) >= Random(0, 100);
    pFight->SetOtherCurRoundRight(bRight);
    if (bRight)
        pFight->IncEnemoyPlayerCardAngerNums();
    SetOtherAnswerRight(bRight);
    CAnswerRandMgr* pRand = Logic() != nullptr ? Logic()->GetAnswerRandMgr() : nullptr;
    const int nRightValue = pRand != nullptr ? pRand->QuestionAnswer(m_CurQuestion.m_nQuestionId) : 0;
    std::vector<int> vCandidates;
    for (int k = 0; k < SQuestion::OPTION_COUNT; ++k)
    {
        // A right opponent can only choose the right option, a wrong one any of the others. With
        // the options 3, 1, 4, 2 and the right value 4, the candidates are position 2 or positions
        // 0, 1 and 3.
        if ((m_CurQuestion.m_aOption[k] == nRightValue) == bRight)
            vCandidates.push_back(k);
    }
    // No option fits the outcome, for example when none holds the right value. The outcome is
    // already stored; only the shown choice is left out.
    if (vCandidates.empty())
        return;
    const int nPos = vCandidates[Random(0, static_cast<int>(vCandidates.size()) - 1)];
    SetOtherAnswerIndex(nPos);
    if (Trigger() != nullptr)
        SetOtherAnswerContent(
            Trigger()->GetAnswerText(pQuestion->GetTextId(), m_CurQuestion.m_aOption[nPos]));
}

void CAnswerUI::ResetConAnswerBuf()
{
    // The combo lives in three places, the counter, its display and the buff, and they have to be
    // reset together.
    m_nConAnswerNum = 0;
    if (CStandUI* pStand = Stand())
        pStand->RefreshContinusRight(0);
    if (Logic() != nullptr && Logic()->GetConAnswerBuffMgr() != nullptr)
        Logic()->GetConAnswerBuffMgr()->DelCurBuff();
}

// --- the exchange

void CAnswerUI::StartBattleRound()
{
    // Makes OnBeadMoveInEnd try the fight-begin effect once, after the first beads of the round
    // are in.
    m_bFirstExchange = true;
    // With no bead chosen, no bead comes in late in ProblemShowRule, and HeroPropRandChosed draws
    // the sets of all beads instead of one.
    m_nChosenBeadIndex = -1;
    m_bBossAppearDone = false;
}

void CAnswerUI::SetAnswerMainPanelVisible(bool bVisible)
{
    SetVisible(m_pMainPanel, bVisible);
}

void CAnswerUI::HideAllAnswerHero()
{
    for (engine::Widget* pBead : m_pBead)
        SetVisible(pBead, false);
}

void CAnswerUI::HeroMoveCallBack()
{
    // Begins an exchange: the marks and options of the last question go, then the beads walk in,
    // and OnBeadMoveInEnd continues when the last one has arrived.
    HideAllRightWrongPic();
    SetTextVisible(true);
    SetViewContentVisible(false);
    for (int i = 0; i < BEAD_COUNT; ++i)
    {
        HideAnswerText(i);
        HideAnswerView(i);
    }
    HideAllAnswerHero();
    // The beads take touches only once the choice opens: a bead chosen while they move in, or
    // while the first exchange's fight-begin effect plays, would start an exchange that the
    // effect's end then opens the choice over again, and a second answer would be fought over
    // the first one's strikes.
    SetPropBeadWidgetTouchEnable(false);
    // Emptied before new moves are entered; an id left over from earlier moves might never be
    // reported, and the choice would stay closed.
    m_setBeadMoveIn.clear();
    m_mapBeadMove.clear();
    for (int i = 0; i < BEAD_COUNT; ++i)
        ProblemShowRule(i + 1, RULE_BEADS_IN, m_pBead[i]);
    // Phase 1 covers the time before a bead is chosen; ChoseHeroManage switches to phase 2.
    RefreshTalentBtn(1);
    m_AnswerTalentItemUI.RefreshBtn(1);
    // Follows the refreshes, so the buttons they have just shown are locked too. SetBeginFight
    // unlocks them.
    SetTalentAndToolsTouchEnable(false);
    // A talent may be used once per phase, so the memory of the last one is cleared here and again
    // in ChoseHeroManage.
    m_nUsedTalent = 0;
    SmallDecMoveOut(true);
    BigDecMoveIn();
    // No bead could move in: the choice opens now rather than never.
    if (m_setBeadMoveIn.empty())
        OnBeadMoveInEnd(0);
}

void CAnswerUI::PlayBeadBgRotation()
{
    // One full turn every configuration-73 seconds, for as long as a fight can last.
    const float fTurn = ConfigFloat(EConfig_BeadBgTurnTime);
    for (engine::Widget* pBead : m_pBead)
    {
        // 12960000 degrees are 36000 turns, played over 36000 times fTurn seconds. With fTurn at 2
        // a turn takes 2 seconds.
        if (engine::Widget* pBg = Child(pBead, TAG_BEAD_BG))
            PlayEffectEvent(new CRotateEffect(pBg, 12960000.0f, 12960000.0f, fTurn * 36000.0f, 0.0f, false));
    }
}

void CAnswerUI::OnBeadMoveInEnd(int nId)
{
    // Runs once for each bead that moved in, or once with 0 when none could. The id leads to the
    // bead, whose class picture then makes its turn.
    auto itBead = m_mapBeadMove.find(nId);
    if (itBead != m_mapBeadMove.end())
    {
        if (engine::Widget* pClass = Child(Bead(itBead->second), TAG_BEAD_CLASS))
        {
            // Adds the turn to the rotation that ProblemShowRule gave the picture at the start of
            // the move.
            const float fAngle = pClass->getRotation() + ConfigFloat(EConfig_ClassPicTurn);
            PlayEffectEvent(new CRotateEffect(pClass, fAngle, fAngle, ConfigFloat(EConfig_ClassPicTurnTime),
                                              0.0f, false));
        }
        m_mapBeadMove.erase(itBead);
    }
    m_setBeadMoveIn.erase(nId);
    // Beads arrive at different times; what follows has to wait for the last of them.
    if (!m_setBeadMoveIn.empty())
        return;
    m_bCanChose = true;
    TellScripts("Question_PlotFight");
    ChoseMaxHurtBead();
    if (m_bFirstExchange)
    {
        m_bFirstExchange = false;
        CStandUI* pStand = Stand();
        // If the fight-begin effect starts, the choice is not opened here; if it cannot, it opens
        // at once.
        if (pStand == nullptr || !pStand->PlayFightBeginEffect())
            OpenBeadChoiceUnlessTalent();
        return;
    }
    OpenBeadChoiceUnlessTalent();
}

// The common last step of the moves and changes that lock the beads. If the opponent's talent is
// being played, the choice is not opened from here.
void CAnswerUI::OpenBeadChoiceUnlessTalent()
{
    if (!OtherPlayerChoosesTalent())
        SetBeginFight();
}

// Opens the beads and keeps the options and the true and false buttons closed, so that no answer
// can come before a choice. ChoseHeroManage closes the beads again.
void CAnswerUI::SetBeginFight()
{
    SetPropBeadWidgetTouchEnable(true);
    SetAnswerBtnTouchEnable(false);
    SetRightWrongTouchEnable(false);
    HidePanelDirect(EUIType_OtherAnswerUI);
    SetTalentAndToolsTouchEnable(true);
    if (Flow() != nullptr)
        Flow()->SetCanUseActiveSkill(true);
}

void CAnswerUI::OnBeadTouch(int nBead, engine::TouchEventType eType)
{
    engine::Widget* pBead = Bead(nBead);
    if (pBead == nullptr || !pBead->isVisible())
        return;
    // Touching down counts the exchange and shows the number; the bead is chosen when the touch
    // ends. While an anger skill is running the count stays as it is.
    if (eType == engine::TOUCH_EVENT_BEGAN)
    {
        CBattleHelper* pFight = Fight();
        if (pFight != nullptr && (Flow() == nullptr || !Flow()->IsAngerSkillRunning()))
            pFight->SetExchangeCount(pFight->GetExchangeCount() + 1);
        if (CStandUI* pStand = Stand())
            pStand->SetRoundNum(pFight != nullptr ? pFight->GetExchangeCount() : 0);
        return;
    }
    if (IsTouchEnded(eType))
        ChoseHeroManage(nBead);
}

void CAnswerUI::NewbieSelBead()
{
    // Calls the choice directly, without the exchange counting of OnBeadTouch.
    ChoseHeroManage(Random(0, BEAD_COUNT - 1));
}

void CAnswerUI::ASUseActiveSkillPerProc()
{
    // Pushes the true and false buttons aside at once while an active skill is played.
    // AnswerStateUseAsEnd puts them back.
    if (CurIsRightWrongQuestion())
        RightWrongMoveOut(false);
}

void CAnswerUI::StartActiveSkill(int nPos, int nSkill)
{
    MoveDownMainPanelForActiveSkill(ConfigInt(EConfig_ActiveSkillMoveDown), nPos, nSkill);
}

bool CAnswerUI::IsPlotState()
{
    return IsClientState(EClientState_PlotFight);
}

// Turns a chosen bead into a question. Talents and tools switch to phase 2 and are locked, the
// beads leave, the question is drawn for the bead's class, and the topic panel rises when the
// first matching hero's effect arrives. The options follow after their own delay.
void CAnswerUI::ChoseHeroManage(int nBead)
{
    if (!IsBead(nBead))
        return;
    RefreshTalentBtn(2);
    m_AnswerTalentItemUI.RefreshBtn(2);
    SetTalentAndToolsTouchEnable(false);
    m_nUsedTalent = 0;
    m_bCanChose = false;
    StopRecommendEffect();
    SetPropBeadWidgetTouchEnable(false);
    // Active skills stay closed from here until SetBeginFight opens the next choice.
    if (Flow() != nullptr)
        Flow()->SetCanUseActiveSkill(false);
    for (int i = 0; i < BEAD_COUNT; ++i)
        ProblemShowRule(i + 1, i == nBead ? RULE_CHOSEN_BEAD : RULE_OTHER_BEADS_OUT, m_pBead[i]);
    // The talent skills, the hero card moves and the perfect effects of this exchange go by this
    // value.
    m_nChosenProp = m_aBeadProp[nBead];
    if (Logic() != nullptr && Logic()->GetCardTalentEffMgr() != nullptr)
        Logic()->GetCardTalentEffMgr()->AddTalentSkillEffect(m_nChosenProp);
    m_nFirstMatchPos = 0;
    CAnswerRandMgr* pRand = Logic() != nullptr ? Logic()->GetAnswerRandMgr() : nullptr;
    const int nClass = pRand != nullptr ? pRand->GetQcByIndex(nBead) : CAnswerInfo::NO_CLASS;
    CAnswerInfo* pInfo = ThePlayer() != nullptr ? ThePlayer()->GetAnswerInfo() : nullptr;
    // The draw below is handed pInfo, not the class, so the class has to be stored there first.
    if (pInfo != nullptr)
        pInfo->SetCurQuestionClass(nClass);
    m_nChosenBeadIndex = nBead;
    if (pRand != nullptr && pInfo != nullptr)
    {
        // A normal fight draws by the player's current difficulty, a scripted one from its plot.
        // In other states the bead keeps the question it has.
        if (IsClientState(EClientState_Fight))
            pRand->RandPlayerQuestion(pInfo, pInfo->GetDynamicDiff());
        else if (IsClientState(EClientState_PlotFight))
            pRand->RandPlotQuestion(pInfo);
    }
    // This call and the next read m_aQuestion[nBead], so both have to follow the draw.
    AppearOptionTime(nBead);
    SetCurQuestion(nBead);
    if (nClass != CAnswerInfo::NO_CLASS)
    {
        if (const CAnswerType* pType = FindRecord<CAnswerType>(TABLE_ANSWER_TYPE, nClass))
            SetAnswerTypeDesc(pType->GetName());
    }
    CBattleQueue* pQueue = ThePlayer() != nullptr ? ThePlayer()->GetBattleQueue() : nullptr;
    // Cleared before the loop, because an effect that cannot be played makes the arrival happen
    // inside it.
    m_bChosenHeroTriggered = false;
    m_bChosenHeroArrived = false;
    // Each living hero whose property fits the chosen one gets an effect, but only the first of
    // them raises the question.
    for (int nPos = 1; pQueue != nullptr && nPos <= CBattleHelper::MAX_HERO_SLOT; ++nPos)
    {
        const CCardData* pCard = pQueue->GetBattleCardData(nPos);
        if (pCard == nullptr || Flow() == nullptr || !Flow()->IsPlayerLive(nPos) ||
            !CBattleMgr::PropContain(m_nChosenProp, pCard->GetCardMainProperty()))
            continue;
        // Has to be set before PlayChosenHeroEffect, which compares its position with this one to
        // know whether it is the first.
        if (m_nFirstMatchPos == 0)
            m_nFirstMatchPos = nPos;
        PlayChosenHeroEffect(nPos);
    }
    // No hero fits, so there is no effect to wait for and the panel rises now.
    if (m_nFirstMatchPos == 0)
    {
        MoveUpTopicPanel();
        if (CStandUI* pStand = Stand())
            pStand->MoveUpHeroCardAfterChoseProp(m_nChosenProp);
    }
    BigDecMoveOut();
    SmallDecMoveIn();
    if (StageKind() == FIGHT_KIND_ARENA && ThePlayer() != nullptr)
        ThePlayer()->GetArenaHelper()->CreateArenaAnswerEffect();
}

void CAnswerUI::PlayChosenHeroEffect(int nPos)
{
    // Only the first hero's effect has callbacks; the others are for show and nothing waits for
    // them.
    const bool bFirst = nPos == m_nFirstMatchPos;
    CStandUI* pStand = Stand();
    if (pStand == nullptr)
    {
        // Without the stand screen there is no layer to play on, so the arrival is taken as done.
        if (bFirst)
            ChosenHeroArrive();
        return;
    }
    CEffectCombinEvent* pEffect = new CEffectCombinEvent(EFFECT_CHOSEN_HERO, pStand->GetSpecialEffects(),
                                                         engine::Vec2(320.0f, 150.0f), 0.0f, 0.0f, false);
    if (bFirst)
    {
        pEffect->RegisterTriggerCallBack(this, &CAnswerUI::OnChosenHeroTrigger);
        pEffect->RegisterCallBack(this, &CAnswerUI::OnChosenHeroEffectEnd);
    }
    if (PlayEffectEvent(pEffect) == 0 && bFirst)
        ChosenHeroArrive();
}

void CAnswerUI::OnChosenHeroTrigger(int nId)
{
    (void)nId;
    if (m_bChosenHeroTriggered)
        return;
    // Tells OnChosenHeroEffectEnd that the flight has begun and that the wait below, not the end
    // of the effect, brings the arrival.
    m_bChosenHeroTriggered = true;
    // The particle's flight to the hero panel takes 0.3 s; its end is the arrival.
    CWaitEffect* pWait = new CWaitEffect(m_pRoot, 0.3f, false);
    pWait->RegisterCallBack(this, &CAnswerUI::OnChosenHeroArrive);
    if (PlayEffectEvent(pWait) == 0)
        ChosenHeroArrive();
}

void CAnswerUI::OnChosenHeroEffectEnd(int nId)
{
    (void)nId;
    // An effect that ends without firing its trigger still raises the question.
    if (!m_bChosenHeroTriggered)
        ChosenHeroArrive();
}

void CAnswerUI::OnChosenHeroArrive(int nId)
{
    (void)nId;
    ChosenHeroArrive();
}

void CAnswerUI::ChosenHeroArrive()
{
    // The end of the wait, the end of the effect and the direct calls can all lead here, but the
    // panel and the cards may rise only once per choice.
    if (m_bChosenHeroArrived)
        return;
    m_bChosenHeroArrived = true;
    MoveUpTopicPanel();
    if (CStandUI* pStand = Stand())
    {
        pStand->MoveUpHeroCardAfterChoseProp(m_nChosenProp);
        pStand->PlaySelectedCardEffect(m_nChosenProp);
    }
}

void CAnswerUI::AppearOptionTime(int nBead)
{
    // The question appears now and its options after the configured delay, which leaves time to
    // read.
    ShowQuestContent(nBead);
    // Carries the bead over to the callback, which gets nothing but the effect id.
    m_nOptionBead = nBead;
    CWaitEffect* pWait = new CWaitEffect(m_pRoot, ConfigFloat(EConfig_QuestionOptionDelay), false);
    pWait->RegisterCallBack(this, &CAnswerUI::OnAppearOptionTimeEnd);
    if (PlayEffectEvent(pWait) == 0)
        OnAppearOptionTimeEnd(0);
}

void CAnswerUI::OnAppearOptionTimeEnd(int nId)
{
    (void)nId;
    // The chosen bead makes room at the moment its options begin to move in.
    SetVisible(Bead(m_nOptionBead), false);
    ShowChose(m_nOptionBead);
}

void CAnswerUI::AnswerOptionIn()
{
    // Shows the options of entry 0 without the delay of AppearOptionTime.
    ShowChose(0);
}

void CAnswerUI::ShowQuestContent(int nBead)
{
    if (!IsBead(nBead) || ThePlayer() == nullptr)
        return;
    const CQuestion* pQuestion = FindQuestionRecord(m_aQuestion[nBead].m_nQuestionId);
    if (pQuestion == nullptr)
        return;
    // A question is shown either as text or as a picture. Text has priority, and the picture is
    // loaded only when the text is empty.
    const bool bText = !pQuestion->GetQuestion().empty();
    SetTextVisible(bText);
    if (bText)
        SetTextContent(pQuestion->GetQuestion());
    SetViewContentVisible(!bText);
    SetViewBackGroundVisible(!bText);
    if (!bText)
        SetViewContent(pQuestion->GetQuestionImage());
    SetViewAuthorHead(pQuestion->GetAuthorIcon());
    SetAuthorName(pQuestion->GetAuthor());
    SetAccuracy(pQuestion->GetRightOdds());
}

void CAnswerUI::ShowChose(int nBead)
{
    if (!IsBead(nBead) || ThePlayer() == nullptr)
        return;
    // A reference, because the repair of novice options below has to last in m_aQuestion.
    SQuestion& question = m_aQuestion[nBead];
    const bool bNovice = ReadsNoviceTable();
    const CQuestion* pQuestion = FindQuestionRecord(question.m_nQuestionId);
    // Emptied before the new moves are entered, so that OnOptionMoveInEnd waits for the options of
    // this question alone.
    m_setOptionMoveIn.clear();
    if (pQuestion != nullptr)
    {
        // The class decides first, then the image id: true and false buttons, picture options or
        // text options.
        if (pQuestion->GetClass() == QUESTION_CLASS_TRUE_FALSE)
            RightWrongMoveIn(true);
        else if (pQuestion->GetImageId() > 0)
        {
            for (int k = 0; k < BEAD_COUNT; ++k)
            {
                SetAnswerView(Trigger() != nullptr ? Trigger()->GetAnswerImagePath(pQuestion->GetImageId(),
                                                                                   question.m_aOption[k])
                                                   : std::string(),
                              k);
                ProblemShowRule(k + 1, RULE_PIC_IN, m_pPicOption[k]);
            }
        }
        else
        {
            if (bNovice)
            {
                // Novice options outside 1 to 4 are repaired: 3, or a free value of 1 to 4.
                for (int k = 0; k < SQuestion::OPTION_COUNT; ++k)
                {
                    // For the options 1, 0, 2, 0 the first 0 becomes 3. The second finds 3 taken
                    // and draws until it gets 4, the one value still free.
                    int& nValue = question.m_aOption[k];
                    if (nValue >= 1 && nValue <= 4)
                        continue;
                    auto taken = [&question, k](int v)
                    {
                        for (int j = 0; j < SQuestion::OPTION_COUNT; ++j)
                        {
                            if (j != k && question.m_aOption[j] == v)
                                return true;
                        }
                        return false;
                    };
                    nValue = 3;
                    if (taken(3))
                    {
                        // With four options the other three can block at most three of the four
                        // values, so the loop finds a free one.
                        do
                            nValue = Random(1, 4);
                        while (taken(nValue));
                    }
                }
            }
            for (int k = 0; k < BEAD_COUNT; ++k)
            {
                SetAnswerText(Trigger() != nullptr
                                  ? Trigger()->GetAnswerText(pQuestion->GetTextId(), question.m_aOption[k])
                                  : std::string(),
                              k);
                ProblemShowRule(k + 1, RULE_TEXT_IN, m_pTextOption[k]);
            }
            // The repair may have changed values after SetCurQuestion made its copy, so the
            // question is copied again. Otherwise the answer would be judged by other values than
            // those shown.
            if (m_nChosenBeadIndex == nBead || m_bTreaBoxQuestion)
                m_CurQuestion = question;
        }
        // No option could move in, so answering opens now. True and false questions are left out,
        // because OnRightWrongMoveInEnd opens them.
        if (pQuestion->GetClass() != QUESTION_CLASS_TRUE_FALSE && m_setOptionMoveIn.empty())
            OnOptionMoveInEnd(0);
    }
    SetShowAnswerTime(true);
    // The clock starts as the options begin to move in, not when they have arrived.
    BeginCountDown();
}

void CAnswerUI::OnOptionMoveInEnd(int nId)
{
    // The last option to arrive opens the answering. A call with 0 erases nothing and goes
    // straight to the test.
    m_setOptionMoveIn.erase(nId);
    if (!m_setOptionMoveIn.empty())
        return;
    OpenAnswering();
    TellScripts("Answer_PlotFight");
}

void CAnswerUI::OpenAnswering()
{
    m_bCanAnswer = true;
    // If the opponent's answer talent is being played, the touches are not opened from here.
    if (ThePlayer() != nullptr && ThePlayer()->PlayOtherPlayerAnswerTalent())
        return;
    SetAnswerBegin();
}

int CAnswerUI::ProblemShowRule(int nEntry, int nRule, engine::Widget* pCtrl)
{
    // Plays one entry of a rule on a widget and returns the id of the move, or 0 when there is no
    // widget, row or entry. Entries count from 1, so bead or option 0 uses entry 1.
    if (pCtrl == nullptr || nEntry < 1)
        return 0;
    const CHeroAppearData* pRow = FindRecord<CHeroAppearData>(TABLE_HERO_APPEAR, nRule);
    const StructShowHeroRule* pMove = pRow != nullptr ? pRow->GetShowHeroInfo(nEntry) : nullptr;
    if (pMove == nullptr)
        return 0;
    float fDelay = pMove->fStartTime;
    // The bead chosen last comes in later than the table says. With no bead chosen the index -1
    // gives entry 0, which does not exist, so none is delayed.
    if (nRule == RULE_BEADS_IN && nEntry == m_nChosenBeadIndex + 1)
        fDelay += ConfigFloat(EConfig_LastBeadInDelay);
    CMoveEffect* pEffect = nullptr;
    if (nRule == RULE_BEADS_IN)
    {
        // The starting angle of the class picture; OnBeadMoveInEnd turns it from here once the
        // bead has arrived.
        if (engine::Widget* pClass = Child(pCtrl, TAG_BEAD_CLASS))
            pClass->setRotation(ConfigFloat(EConfig_ClassPicRotation));
        // Moves in report their end because the next step waits for them; the other rules are
        // played without a callback.
        pEffect = new CMoveEffect(pCtrl, pMove->ptStart, pMove->ptEnd, pMove->fTime, this,
                                  &CAnswerUI::OnBeadMoveInEnd, fDelay, false);
    }
    else if (nRule == RULE_TEXT_IN || nRule == RULE_PIC_IN)
        pEffect = new CMoveEffect(pCtrl, pMove->ptStart, pMove->ptEnd, pMove->fTime, this,
                                  &CAnswerUI::OnOptionMoveInEnd, fDelay, false);
    else
        pEffect = new CMoveEffect(pCtrl, pMove->ptStart, pMove->ptEnd, pMove->fTime, fDelay, false);
    // Placed at the start before it is shown. The move may begin only after its delay, and until
    // then the widget would be seen at its old place.
    if (nRule == RULE_BEADS_IN || nRule == RULE_TEXT_IN || nRule == RULE_PIC_IN)
    {
        pCtrl->setPosition(pMove->ptStart);
        pCtrl->setVisible(true);
    }
    const int nId = PlayEffectEvent(pEffect);
    if (nId != 0 && nRule == RULE_BEADS_IN)
    {
        // The set tells when all beads are in, the map which bead has just arrived, counted from 0
        // again.
        m_setBeadMoveIn.insert(nId);
        m_mapBeadMove[nId] = nEntry - 1;
    }
    else if (nId != 0 && (nRule == RULE_TEXT_IN || nRule == RULE_PIC_IN))
        m_setOptionMoveIn.insert(nId);
    return nId;
}

void CAnswerUI::ChoseHeroPicMoveOut()
{
    // With no bead chosen they all leave by the rule for the others.
    for (int i = 0; i < BEAD_COUNT; ++i)
        ProblemShowRule(i + 1, RULE_OTHER_BEADS_OUT, m_pBead[i]);
}

void CAnswerUI::MoveUpTopicPanel()
{
    // Shown before it moves, as RWEndContinue left it hidden and lowered.
    SetTopicPanelVisible(true);
    const float fRise = ConfigFloat(EConfig_TopicPanelMove);
    // With a distance of 0 the panel is never lowered either, so it is already in place and only
    // the end step is needed.
    if (fRise == 0.0f || m_pTopicPanel == nullptr)
    {
        OnTopicPanelUpEnd(0);
        return;
    }
    CMoveEffect* pMove = new CMoveEffect(
        m_pTopicPanel, engine::Vec2(m_pTopicPanel->getPositionX(), m_fTopicHomeY),
        ConfigFloat(EConfig_TopicPanelUpTime), this, &CAnswerUI::OnTopicPanelUpEnd, 0.0f, false);
    if (PlayEffectEvent(pMove) == 0)
        OnTopicPanelUpEnd(0);
}

void CAnswerUI::OnTopicPanelUpEnd(int nId)
{
    (void)nId;
    m_bTopicUp = true;
    // The arrival opens the answering and lets the clock run only if that was asked for through
    // m_bQuestionOpen. The request is used up, so the next rise opens nothing by itself.
    if (!m_bQuestionOpen)
        return;
    m_bQuestionOpen = false;
    m_bCanAnswer = true;
    SetAnswerBtnTouchEnable(true);
    SetRightWrongTouchEnable(true);
    m_bCountDownPaused = false;
}

void CAnswerUI::MoveDownTopicPanel(bool bAnimate)
{
    const float fRise = ConfigFloat(EConfig_TopicPanelMove);
    if (fRise == 0.0f || m_pTopicPanel == nullptr)
        return;
    m_bTopicUp = false;
    // Counted from the home, so lowering a lowered panel changes nothing: a home y of 600 and a
    // distance of 200 always give 400.
    const engine::Vec2 ptDown(m_pTopicPanel->getPositionX(), m_fTopicHomeY - fRise);
    if (bAnimate)
        PlayEffectEvent(
            new CMoveEffect(m_pTopicPanel, ptDown, ConfigFloat(EConfig_HeroMoveTime), 0.0f, false));
    else
        m_pTopicPanel->setPosition(ptDown);
}

void CAnswerUI::SetTopicPanelVisible(bool bVisible)
{
    SetVisible(m_pTopicPanel, bVisible);
}

void CAnswerUI::SmallDecMoveIn()
{
    // The small decorations take the x of the big ones, which leave downwards in the same step of
    // the exchange.
    if (m_pSmallDecLeft != nullptr)
        PlayEffectEvent(new CMoveEffect(m_pSmallDecLeft,
                                        engine::Vec2(m_fBigDecLeftX, m_pSmallDecLeft->getPositionY()), 0.2f,
                                        0.0f, false));
    if (m_pSmallDecRight != nullptr)
        PlayEffectEvent(new CMoveEffect(m_pSmallDecRight,
                                        engine::Vec2(m_fBigDecRightX, m_pSmallDecRight->getPositionY()), 0.2f,
                                        0.0f, false));
}

void CAnswerUI::SmallDecMoveOut(bool bAnimate)
{
    // Changes only x, so each decoration keeps the height the layout gave it.
    auto place = [this, bAnimate](engine::Widget* pDec, float fX)
    {
        if (pDec == nullptr)
            return;
        const engine::Vec2 pt(fX, pDec->getPositionY());
        if (bAnimate)
            PlayEffectEvent(new CMoveEffect(pDec, pt, 0.2f, 0.0f, false));
        else
            pDec->setPosition(pt);
    };
    // Outside is 200 beyond the big decoration on each side: with the left one at 100, the small
    // one goes to -100.
    place(m_pSmallDecLeft, m_fBigDecLeftX - 200.0f);
    place(m_pSmallDecRight, m_fBigDecRightX + 200.0f);
}

void CAnswerUI::BigDecMoveIn()
{
    for (engine::Widget* pDec : {m_pBigDecLeft, m_pBigDecRight})
    {
        // Both sides use the height recorded from the left decoration, while x stays as it is.
        if (pDec != nullptr)
            PlayEffectEvent(
                new CMoveEffect(pDec, engine::Vec2(pDec->getPositionX(), m_fBigDecLeftY), 0.4f, 0.0f, false));
    }
}

void CAnswerUI::BigDecMoveOut()
{
    for (engine::Widget* pDec : {m_pBigDecLeft, m_pBigDecRight})
    {
        // Goes to 500 below the recorded height, so BigDecMoveIn finds the way back from the same
        // value.
        if (pDec != nullptr)
            PlayEffectEvent(new CMoveEffect(pDec, engine::Vec2(pDec->getPositionX(), m_fBigDecLeftY - 500.0f),
                                            0.4f, 0.0f, false));
    }
}

void CAnswerUI::MoveRightWrong(const engine::Vec2& ptTrue, const engine::Vec2& ptFalse, bool bAnimate,
                               void (CAnswerUI::*pEnd)(int))
{
    // Forgets an earlier move of the buttons; only the two started here are waited for. Callers
    // have to check both buttons for null.
    m_setRightWrongMove.clear();
    // Without animation pEnd is not called, so the buttons are placed but neither hidden nor
    // opened for touch.
    if (!bAnimate)
    {
        m_pFalse->setPosition(ptFalse);
        m_pTrue->setPosition(ptTrue);
        return;
    }
    for (const auto& move : {std::make_pair(m_pFalse, ptFalse), std::make_pair(m_pTrue, ptTrue)})
    {
        const int nId = PlayEffectEvent(
            new CMoveEffect(move.first, move.second, RIGHT_WRONG_TIME, this, pEnd, 0.0f, false));
        if (nId != 0)
            m_setRightWrongMove.insert(nId);
    }
    // Neither move could be played, so the end step is called here.
    if (m_setRightWrongMove.empty())
        (this->*pEnd)(0);
}

void CAnswerUI::RightWrongMoveOut(bool bAnimate)
{
    if (m_pTrue == nullptr || m_pFalse == nullptr)
        return;
    // The shift counts from where the buttons stand: an x of 200 goes to -300 for the true button.
    // The way back uses the x recorded in DoDataExchange, not the opposite shift.
    MoveRightWrong(engine::Vec2(m_pTrue->getPositionX() - RIGHT_WRONG_SHIFT, m_pTrue->getPositionY()),
                   engine::Vec2(m_pFalse->getPositionX() + RIGHT_WRONG_SHIFT, m_pFalse->getPositionY()),
                   bAnimate, &CAnswerUI::OnRightWrongMoveOutEnd);
}

void CAnswerUI::OnRightWrongMoveOutEnd(int nId)
{
    m_setRightWrongMove.erase(nId);
    // The buttons are hidden only when both have left, so neither disappears halfway.
    if (!m_setRightWrongMove.empty())
        return;
    SetVisible(m_pTrue, false);
    SetVisible(m_pFalse, false);
}

void CAnswerUI::RightWrongMoveIn(bool bAnimate)
{
    if (m_pTrue == nullptr || m_pFalse == nullptr)
        return;
    // Shown first, since an earlier move out has hidden them.
    m_pTrue->setVisible(true);
    m_pFalse->setVisible(true);
    MoveRightWrong(engine::Vec2(m_fTrueX, m_pTrue->getPositionY()),
                   engine::Vec2(m_fFalseX, m_pFalse->getPositionY()), bAnimate,
                   &CAnswerUI::OnRightWrongMoveInEnd);
}

void CAnswerUI::OnRightWrongMoveInEnd(int nId)
{
    m_setRightWrongMove.erase(nId);
    // Touch opens only when both buttons are in place, so the faster one cannot be pressed early.
    if (!m_setRightWrongMove.empty())
        return;
    m_bCanAnswer = true;
    SetRightWrongTouchEnable(true);
    SetTalentAndToolsTouchEnable(true);
}

void CAnswerUI::AnswerStateUseAsEnd()
{
    // Brings the question back after an active skill: the true and false buttons at once or the
    // text options, then the topic panel and the hero cards.
    const CQuestion* pQuestion = FindQuestionRecord(m_CurQuestion.m_nQuestionId);
    if (pQuestion != nullptr && pQuestion->GetClass() == QUESTION_CLASS_TRUE_FALSE)
        RightWrongMoveIn(false);
    else
        for (engine::Widget* pText : m_pTextOption)
            SetVisible(pText, true);
    MoveUpTopicPanel();
    if (CStandUI* pStand = Stand())
    {
        pStand->RestoreHeroCardAfterFight(false);
        pStand->MoveUpHeroCardAfterChoseProp(m_nChosenProp);
    }
}

void CAnswerUI::ForceExitFight()
{
    // Comes first for two reasons: no end callback may continue the exchange, and the restoring
    // moves below are effects themselves that a later clearing would remove.
    ClearEffectEvent();
    if (m_bTopicUp)
        MoveDownTopicPanel(false);
    RestoreMainPanel();
    RestoreOtherPanel();
    SetTopicPanelVisible(false);
    HideAllAnswerHero();
    CancelCoutDown();
}

bool CAnswerUI::FindUseActiveSkillPos(int nPos) const
{
    // A position entered twice makes no difference to this test.
    return std::find(m_vActiveSkillPos.begin(), m_vActiveSkillPos.end(), nPos) != m_vActiveSkillPos.end();
}

void CAnswerUI::InsertUseActiveSkillPos(int nPos)
{
    m_vActiveSkillPos.push_back(nPos);
}

void CAnswerUI::AppearBossEffect(int nPos)
{
    CStandUI* pStand = Stand();
    if (pStand == nullptr)
        return;
    const engine::Vec2 pt = pStand->GetCardBindPos(nPos, ConfigInt(EConfig_BossAppearBindSet));
    PlayEffectEvent(
        new CEffectCombinEvent(EFFECT_BOSS_APPEAR, pStand->GetSpecialEffects(), pt, 0.0f, 0.0f, false));
}

void CAnswerUI::AppearBossEffectCallBack(int nId)
{
    (void)nId;
    // The overlay hands over once a round; a second call would walk the heroes in again.
    if (m_bBossAppearDone)
        return;
    m_bBossAppearDone = true;
    SetTextVisible(true);
    if (CStandUI* pStand = Stand())
    {
        pStand->SetSee(true);
        pStand->OpenStandUI();
        pStand->HeroShowRules();
    }
}

// --- setters

void CAnswerUI::SetTextVisible(bool bVisible)
{
    SetVisible(m_pQuestionText, bVisible);
}

void CAnswerUI::SetViewContentVisible(bool bVisible)
{
    SetVisible(m_pQuestionPic, bVisible);
}

void CAnswerUI::SetTextContent(const std::string& strText)
{
    if (m_pQuestionText != nullptr)
        m_pQuestionText->setString(strText);
}

void CAnswerUI::SetViewContent(const std::string& strPicture)
{
    if (m_pQuestionPic != nullptr)
        m_pQuestionPic->loadTexture(strPicture);
}

void CAnswerUI::SetViewBackGroundVisible(bool bVisible)
{
    SetVisible(m_pQuestionPicBg, bVisible);
}

void CAnswerUI::SetViewAuthorHead(const std::string& strPicture)
{
    if (m_pAuthorHead != nullptr)
        m_pAuthorHead->loadTexture(strPicture);
}

void CAnswerUI::SetAuthorName(const std::string& strName)
{
    // An author without a name hides the frame as well, so that no empty frame remains.
    const bool bAuthor = !strName.empty();
    SetVisible(m_pAuthorFrame, bAuthor);
    SetVisible(m_pAuthorName, bAuthor);
    if (bAuthor && m_pAuthorName != nullptr)
        m_pAuthorName->setString(strName);
}

void CAnswerUI::SetAccuracy(int nPercent)
{
    if (m_pAccuracy != nullptr)
        m_pAccuracy->setString(FormatPercent(nPercent));
}

void CAnswerUI::SetAnswerTypeDesc(const std::string& strDesc)
{
    if (m_pClassDesc != nullptr)
        m_pClassDesc->setString(strDesc);
}

void CAnswerUI::SetAnswerText(const std::string& strText, int nPos)
{
    // The text inside an option carries the same tag as the option itself, so the search starts at
    // the option and not at the main panel.
    if (auto* pText = dynamic_cast<engine::Text*>(Child(TextOption(nPos), TAG_TEXT_OPTION_FIRST + nPos)))
        pText->setString(strText);
}

void CAnswerUI::SetAnswerView(const std::string& strPicture, int nPos)
{
    // Unlike the texts, the pictures have one tag in common; the option they lie in tells them
    // apart.
    if (auto* pPic = dynamic_cast<engine::ImageView*>(Child(PicOption(nPos), TAG_OPTION_PICTURE)))
        pPic->loadTexture(strPicture);
}

void CAnswerUI::SetAllAnswerTextVisible(bool bVisible)
{
    for (engine::Widget* pOption : m_pTextOption)
        SetVisible(pOption, bVisible);
}

void CAnswerUI::HideAnswerHero(int nBead)
{
    SetVisible(Bead(nBead), false);
}

void CAnswerUI::ShowAllAnswerHero()
{
    for (engine::Widget* pBead : m_pBead)
        SetVisible(pBead, true);
}

void CAnswerUI::SetShowTextLTAlign()
{
    if (m_pQuestionText == nullptr)
        return;
    m_pQuestionText->setTextHorizontalAlignment(engine::TextHAlignment::LEFT);
    m_pQuestionText->setTextVerticalAlignment(engine::TextVAlignment::TOP);
}

void CAnswerUI::SetQuesSmallTypeVisible(bool bVisible, int nBead)
{
    SetVisible(Child(Bead(nBead), TAG_BEAD_NOTE), bVisible);
}

void CAnswerUI::SetQuesSmallTypeText(int nSmallType, int nBead)
{
    // No small-type table is read, so no name is ever found for a small type.
    (void)nSmallType;
    (void)nBead;
}

void CAnswerUI::AnswerOptionMoveOut()
{
    const CHeroAppearData* pRow = FindRecord<CHeroAppearData>(TABLE_HERO_APPEAR, RULE_TEXT_OUT);
    // Puts the text options at the start points of the text-out rule, at once and without an
    // effect.
    for (int k = 0; k < BEAD_COUNT && pRow != nullptr; ++k)
    {
        const StructShowHeroRule* pMove = pRow->GetShowHeroInfo(k + 1);
        if (pMove != nullptr && m_pTextOption[k] != nullptr)
            m_pTextOption[k]->setPosition(pMove->ptStart);
    }
}

void CAnswerUI::ChoseHeroWidgetMoveIn()
{
    const CHeroAppearData* pRow = FindRecord<CHeroAppearData>(TABLE_HERO_APPEAR, RULE_BEADS_IN);
    // Puts the beads where their move in begins, without starting it.
    for (int i = 0; i < BEAD_COUNT && pRow != nullptr; ++i)
    {
        const StructShowHeroRule* pMove = pRow->GetShowHeroInfo(i + 1);
        if (pMove != nullptr && m_pBead[i] != nullptr)
            m_pBead[i]->setPosition(pMove->ptStart);
    }
}

void CAnswerUI::HideAnswerText(int nPos)
{
    SetVisible(TextOption(nPos), false);
}

void CAnswerUI::HideAnswerView(int nPos)
{
    SetVisible(PicOption(nPos), false);
}

void CAnswerUI::HideAllRightWrongPic()
{
    for (int k = 0; k < BEAD_COUNT; ++k)
    {
        // Both kinds are cleared, since the next question may use the other one.
        for (engine::Widget* pOption : {m_pTextOption[k], m_pPicOption[k]})
        {
            ShowOptionMark(pOption, TAG_OPTION_RIGHT, false);
            ShowOptionMark(pOption, TAG_OPTION_WRONG, false);
        }
    }
}

void CAnswerUI::SetAnswerBtnTouchEnable(bool bEnable)
{
    // Text and picture options are switched together, so callers need not know which kind is
    // showing.
    for (int k = 0; k < BEAD_COUNT; ++k)
    {
        SetTouch(m_pTextOption[k], bEnable);
        SetTouch(m_pPicOption[k], bEnable);
    }
}

void CAnswerUI::SetRightWrongTouchEnable(bool bEnable)
{
    SetTouch(m_pTrue, bEnable);
    SetTouch(m_pFalse, bEnable);
}

const char* CAnswerUI::GetAuthorHead(int nBead) const
{
    // Reads the normal table whatever m_bTreaBoxQuestion says; GetNoviceAuthorHead does the same
    // for the novice table. Null means that there is no record.
    const CQuestion* pQuestion = FindRecord<CQuestion>(TABLE_QUESTION, GetQuestion(nBead).m_nQuestionId);
    return pQuestion != nullptr ? pQuestion->GetAuthorIcon().c_str() : nullptr;
}

const char* CAnswerUI::GetNoviceAuthorHead(int nBead) const
{
    const CNoviceQuestion* pQuestion =
        FindRecord<CNoviceQuestion>(TABLE_NOVICE_QUESTION, GetQuestion(nBead).m_nQuestionId);
    return pQuestion != nullptr ? pQuestion->GetAuthorIcon().c_str() : nullptr;
}

// --- bead colours

int CAnswerUI::GetBeadProp(int nBead) const
{
    // Gives 0 for an index that is no bead.
    return IsBead(nBead) ? m_aBeadProp[nBead] : 0;
}

void CAnswerUI::SetBeadProp(int nBead, int nProp)
{
    if (IsBead(nBead))
        m_aBeadProp[nBead] = nProp;
}

const SChangeBeadEffectInfo& CAnswerUI::GetChangeBeadInfo(int nBead) const
{
    static const SChangeBeadEffectInfo s_none;
    return IsBead(nBead) ? m_aChangeInfo[nBead] : s_none;
}

int CAnswerUI::GetBeadInitRandProp(const std::vector<int16_t>& vWeights)
{
    // The weights divide the numbers 1 to 100 into ranges. With 20, 30, 50 a roll of 35 misses 1
    // to 20, falls into 21 to 50 and returns 2. An empty list or a roll beyond the sum returns 0.
    const int nRoll = Random(1, 100);
    int nSum = 0;
    for (size_t i = 0; i < vWeights.size(); ++i)
    {
        if (nSum < nRoll && nRoll <= nSum + vWeights[i])
            return static_cast<int>(i) + 1;
        nSum += vWeights[i];
    }
    return 0;
}

int CAnswerUI::RandPropOneColorNum(const CFubenBase* pStage)
{
    if (pStage == nullptr)
        return 0;
    // Weights 50, 30, 20 and a roll of 60: the first range ends at 50, the second goes from 51 to
    // 80, so the result is 2. A weight of 0 or less takes no range; a roll outside all ranges
    // gives 0.
    const int nRoll = Random(1, 100);
    int nStart = 1;
    for (int i = 0; i < CFubenBase::BEAD_ODDS_COUNT; ++i)
    {
        const int nWeight = pStage->GetBeadOdds(i);
        if (nWeight <= 0)
            continue;
        if (nRoll >= nStart && nRoll <= nStart + nWeight - 1)
            return i + 1;
        nStart += nWeight;
    }
    return 0;
}

void CAnswerUI::RandSingleColor()
{
    // All beads but the last get different sets from 1 to 3, and the last may repeat one. As there
    // are only three values, this ends only while BEAD_COUNT is at most 4.
    for (int i = 0; i < BEAD_COUNT - 1; ++i)
    {
        int nSet = 0;
        bool bTaken = true;
        while (bTaken)
        {
            nSet = Random(1, 3);
            // Searches only the beads already drawn. For bead 0 that range is empty, so its first
            // draw stands.
            bTaken = std::find(m_aBeadProp, m_aBeadProp + i, nSet) != m_aBeadProp + i;
        }
        m_aBeadProp[i] = nSet;
    }
    m_aBeadProp[BEAD_COUNT - 1] = Random(1, 3);
    for (int i = 0; i < BEAD_COUNT; ++i)
        LoadBeadPicture(i);
}

void CAnswerUI::PlotHeroPropRand()
{
    CNewbieData* pNewbie = Logic() != nullptr ? Logic()->GetNewbieData() : nullptr;
    const int nBout = Fight() != nullptr ? Fight()->GetExchangeCount() : 0;
    const SRoundBeadColor* pColors = pNewbie != nullptr ? pNewbie->GetBeadColor(nBout) : nullptr;
    // The script has to name exactly one colour per bead for this exchange; otherwise the error is
    // logged and the beads all get set 1.
    if (pColors != nullptr && pColors->m_vColors.size() == BEAD_COUNT)
    {
        for (int i = 0; i < BEAD_COUNT; ++i)
            m_aBeadProp[i] = pColors->m_vColors[i];
    }
    else
    {
        WriteLog("PlotHeroPropRand Bead Color Config Error!");
        std::fill(m_aBeadProp, m_aBeadProp + BEAD_COUNT, 1);
    }
    for (int i = 0; i < BEAD_COUNT; ++i)
        LoadBeadPicture(i);
}

void CAnswerUI::HeroPropRandEx()
{
    // A scripted fight takes its sets from the script, a stage from its odds, and without a stage
    // record the simple draw is used.
    if (IsClientState(EClientState_PlotFight))
    {
        PlotHeroPropRand();
        return;
    }
    if (ThePlayer() == nullptr)
        return;
    const CFubenBase* pStage =
        FindRecord<CFubenBase>(TABLE_FUBEN_BASE, ThePlayer()->GetDynamicData()->GetCurFubenId());
    if (pStage == nullptr)
    {
        RandSingleColor();
        return;
    }
    int aSets[BEAD_COUNT];
    for (int i = 0; i < BEAD_COUNT; ++i)
        aSets[i] = GetBeadInitRandProp(pStage->GetInitBeadOdds(i + 1));
    // Shuffles by swapping each place with a random one up to itself, so a set drawn with one
    // bead's odds can end up on another bead.
    for (int p = 1; p < BEAD_COUNT; ++p)
        std::swap(aSets[p], aSets[RandomRaw() % (p + 1)]);
    for (int i = 0; i < BEAD_COUNT; ++i)
    {
        m_aBeadProp[i] = aSets[i];
        LoadBeadPicture(i);
    }
}

bool CAnswerUI::BossTalentPropRandChose()
{
    const CBossAnswerTalentLogic* pBoss = Logic() != nullptr ? Logic()->GetBossAnswerTalentLogic() : nullptr;
    // True tells HeroPropRandChosed that the boss talent has dealt with the draw, so the stage
    // odds are not used.
    if (pBoss == nullptr || pBoss->GetBeadPropList().empty())
        return false;
    const std::vector<int>& vSets = pBoss->GetBeadPropList();
    if (vSets.empty())
        return false;
    // Only the bead chosen last is redrawn; without one the sets stay as they are.
    if (IsBead(m_nChosenBeadIndex))
    {
        m_aBeadProp[m_nChosenBeadIndex] = vSets[Random(0, static_cast<int>(vSets.size()) - 1)];
        LoadBeadPicture(m_nChosenBeadIndex);
    }
    return true;
}

void CAnswerUI::HeroPropRandChosed()
{
    if (IsClientState(EClientState_PlotFight))
    {
        PlotHeroPropRand();
        return;
    }
    if (BossTalentPropRandChose() || ThePlayer() == nullptr)
        return;
    const CFubenBase* pStage =
        FindRecord<CFubenBase>(TABLE_FUBEN_BASE, ThePlayer()->GetDynamicData()->GetCurFubenId());
    if (pStage == nullptr)
    {
        RandSingleColor();
        return;
    }
    // No bead has been chosen yet, so there is no single one to replace and all of them are drawn.
    if (!IsBead(m_nChosenBeadIndex))
    {
        HeroPropRand();
        return;
    }
    // Result 1 draws a set from 1 to 3, result 2 one from 4 to 6, and result 3 gives 7. A result
    // of 0 keeps the set the bead has.
    const int n = RandPropOneColorNum(pStage);
    int& nSet = m_aBeadProp[m_nChosenBeadIndex];
    if (n == 1)
        nSet = Random(1, 3);
    else if (n == 2)
        nSet = Random(4, 6);
    else if (n == 3)
        nSet = 7;
    LoadBeadPicture(m_nChosenBeadIndex);
}

void CAnswerUI::LoadBeadPicture(int nBead)
{
    if (!IsBead(nBead) || Trigger() == nullptr)
        return;
    const std::string strElement = Trigger()->GetPropertyImage(m_aBeadProp[nBead]);
    if (auto* pPic = dynamic_cast<engine::ImageView*>(Child(m_pBead[nBead], TAG_BEAD_ELEMENT)))
        pPic->loadTexture(strElement, engine::TextureResType::PLIST);
    if (auto* pBg = dynamic_cast<engine::ImageView*>(Child(m_pBead[nBead], TAG_BEAD_BG)))
        pBg->loadTexture(Trigger()->GetBeadSideImage(m_aBeadProp[nBead]), engine::TextureResType::PLIST);
    // Recorded even when the bead has no picture widgets.
    m_aChangeInfo[nBead].strFrameName = strElement;
    m_aChangeInfo[nBead].bLoaded = true;
}

void CAnswerUI::ChangeBeadProp(const std::vector<int>& vSets, int nCount, int nAction)
{
    // An empty list has nothing to pick: the beads keep their sets and the choice opens.
    if (vSets.empty())
    {
        OpenBeadChoiceUnlessTalent();
        return;
    }
    if (nCount < 1 || nCount > BEAD_COUNT)
        return;
    const int nLast = static_cast<int>(vSets.size()) - 1;
    bool bChanged[BEAD_COUNT] = {};
    int nChanged = 0;
    // The first pass goes from left to right and takes beads whose drawn set differs from their
    // own, until nCount is reached.
    for (int i = 0; i < BEAD_COUNT; ++i)
    {
        const int nSet = vSets[Random(0, nLast)];
        if (nSet != m_aBeadProp[i] && nChanged < nCount)
        {
            m_aBeadProp[i] = nSet;
            bChanged[i] = true;
            ++nChanged;
        }
    }
    // The second pass fills up with beads not taken yet, even if their set stays the same. With
    // vSets {2}, nCount 2 and the beads 2, 1, 2, 2, the first pass takes bead 1 and the second
    // adds bead 0.
    for (int i = 0; i < BEAD_COUNT && nChanged < nCount; ++i)
    {
        if (bChanged[i])
            continue;
        m_aBeadProp[i] = vSets[Random(0, nLast)];
        bChanged[i] = true;
        ++nChanged;
    }
    // The recommendation was worked out for the old sets; ChangeBeadEnd makes a new one.
    StopRecommendEffect();
    SetPropBeadWidgetTouchEnable(false);
    for (int i = 0; i < BEAD_COUNT; ++i)
    {
        if (bChanged[i])
            StartBeadChange(i, nAction);
    }
}

void CAnswerUI::StartBeadChange(int nBead, int nAction)
{
    // Kept for the second stage, which plays the same action again after the picture has changed.
    m_aChangeAction[nBead] = nAction;
    engine::Widget* pElement = Child(m_pBead[nBead], TAG_BEAD_ELEMENT);
    SetVisible(Child(m_pBead[nBead], TAG_BEAD_BG), false);
    if (pElement != nullptr)
        pElement->setOpacity(0);
    // Entered before the action is made: if none can be made, the call runs through to
    // ChangeBeadEnd, which takes the entry out again.
    m_setBeadChange.insert(nBead);
    const int nId = PlayWidgetAction(*this, pElement, nAction, this, &CAnswerUI::OnChangeBeadStage1End);
    // An action that cannot be made shows the new picture at once.
    if (nId == 0)
        ChangeBeadStage2(nBead);
    else
        m_mapChangeStage1[nId] = nBead;
}

namespace
{
// The bead whose running action ended, forgotten; -1 for an action not waited for.
int TakeBead(std::map<int, int>& mapRunning, int nId)
{
    auto it = mapRunning.find(nId);
    if (it == mapRunning.end())
        return -1;
    const int nBead = it->second;
    mapRunning.erase(it);
    return nBead;
}
} // namespace

void CAnswerUI::OnChangeBeadStage1End(int nId)
{
    const int nBead = TakeBead(m_mapChangeStage1, nId);
    if (nBead >= 0)
        ChangeBeadStage2(nBead);
}

void CAnswerUI::ChangeBeadStage2(int nBead)
{
    // The new picture is loaded between the two actions, while the element is still transparent,
    // so the swap itself is not seen.
    LoadBeadPicture(nBead);
    engine::Widget* pElement = Child(m_pBead[nBead], TAG_BEAD_ELEMENT);
    const int nId =
        PlayWidgetAction(*this, pElement, m_aChangeAction[nBead], this, &CAnswerUI::OnChangeBeadStage2End);
    if (nId == 0)
        ChangeBeadEnd(nBead);
    else
        m_mapChangeStage2[nId] = nBead;
}

void CAnswerUI::OnChangeBeadStage2End(int nId)
{
    const int nBead = TakeBead(m_mapChangeStage2, nId);
    if (nBead >= 0)
        ChangeBeadEnd(nBead);
}

void CAnswerUI::ChangeBeadEnd(int nBead)
{
    m_setBeadChange.erase(nBead);
    // The beads are shown and the choice opens only when the last change has ended.
    if (!m_setBeadChange.empty())
        return;
    for (int i = 0; i < BEAD_COUNT; ++i)
    {
        if (engine::Widget* pElement = Child(m_pBead[i], TAG_BEAD_ELEMENT))
            pElement->setOpacity(255);
        SetVisible(Child(m_pBead[i], TAG_BEAD_BG), true);
    }
    // The sets are final now, so the recommendation is worked out before the player may choose.
    ChoseMaxHurtBead();
    OpenBeadChoiceUnlessTalent();
}

void CAnswerUI::ChoseMaxHurtBead()
{
    StopRecommendEffect();
    // Recommendations are given only below the configured level.
    if (ThePlayer() == nullptr || Trigger() == nullptr ||
        ThePlayer()->GetDynamicData()->GetCurLevel() >= ConfigInt(EConfig_RecommendBeadLevel))
        return;
    int nBest = -1;
    int nBestHurt = 0;
    for (int i = 0; i < BEAD_COUNT; ++i)
    {
        const int nHurt = Trigger()->GetPlayerSkillHurt(m_aBeadProp[i]);
        // Only a higher value replaces the best, so the first of equal beads wins and one without
        // damage is never recommended: 120, 200, 200, 0 gives bead 1.
        if (nHurt > nBestHurt)
        {
            nBest = i;
            nBestHurt = nHurt;
        }
    }
    m_nRecommendBead = nBest;
    engine::Widget* pBg = nBest >= 0 ? Child(m_pBead[nBest], TAG_BEAD_BG) : nullptr;
    engine::Widget* pElement = nBest >= 0 ? Child(m_pBead[nBest], TAG_BEAD_ELEMENT) : nullptr;
    if (pBg == nullptr || pElement == nullptr || IsClientState(EClientState_PlotFight))
        return;
    // The mark lies on the element, so its position counts from the element's centre plus the
    // configured offset.
    const engine::Size size = pElement->getContentSize();
    const engine::Vec2 pt(size.width / 2.0f + static_cast<float>(ConfigInt(EConfig_RecommendOffsetX)),
                          size.height / 2.0f + static_cast<float>(ConfigInt(EConfig_RecommendOffsetY)));
    m_nRecommendEffect =
        PlayEffectEvent(new CEffectCombinEvent(EFFECT_RECOMMEND, pElement, pt, 0.0f, 0.0f, false));
}

void CAnswerUI::StopRecommendEffect()
{
    // May be called when nothing is running; the id is 0 then.
    if (m_nRecommendEffect != 0)
        StopEffectEvent(m_nRecommendEffect);
    m_nRecommendEffect = 0;
    m_nRecommendBead = -1;
}

// --- answer talents

namespace
{
// An unknown talent gives effect 0.
int TalentEffect(int nTalentId)
{
    const CAnswerTalent* pTalent = FindRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, nTalentId);
    return pTalent != nullptr ? pTalent->GetEffect() : 0;
}

// The button's name with the uses left when two or more remain.
std::string TalentTitle(const CAnswerTalent& talent, int nUses, const char* szJoin)
{
    // With the name "Hint" and " " as joint, three uses give "Hint X3", while a single use gives
    // just "Hint".
    return nUses >= 2 ? talent.GetButtonName() + szJoin + "X" + std::to_string(nUses)
                      : talent.GetButtonName();
}

CEffectCombinEvent* FindCombin(int nId)
{
    CEventMgr* pEvents = Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
    // An event of another kind, or none at all, gives null.
    return pEvents != nullptr ? dynamic_cast<CEffectCombinEvent*>(pEvents->FindEvent(nId)) : nullptr;
}
} // namespace

void CAnswerUI::HideAllTalentBtn()
{
    for (int i = 0; i < TALENT_TEXT_COUNT; ++i)
        SetVisible(Child(m_pTalentTextPanel, TAG_TALENT_TEXT_FIRST + i), false);
    for (int i = 0; i < TALENT_GROUP_COUNT; ++i)
        SetVisible(Child(m_pTalentIconPanel, TAG_TALENT_GROUP_FIRST + i), false);
}

void CAnswerUI::SetTalentBtnTouchEnable(bool bEnable)
{
    for (int i = 0; i < TALENT_TEXT_COUNT; ++i)
        SetTouch(Child(m_pTalentTextPanel, TAG_TALENT_TEXT_FIRST + i), bEnable);
    for (int i = 0; i < TALENT_GROUP_COUNT; ++i)
        SetTouch(Child(m_pTalentIconPanel, TAG_TALENT_GROUP_FIRST + i), bEnable);
}

void CAnswerUI::SetTalentAndToolsTouchEnable(bool bEnable)
{
    SetTalentBtnTouchEnable(bEnable);
    m_AnswerTalentItemUI.SetBtnTouchEnable(bEnable);
}

void CAnswerUI::SetTalentPanelVisible(bool bVisible)
{
    SetVisible(m_pTalentTextPanel, bVisible);
}

void CAnswerUI::SetIconTalentPanelVisible(bool bVisible)
{
    SetVisible(m_pTalentIconPanel, bVisible);
}

void CAnswerUI::RefreshTalentBtn(int nPhase)
{
    // ClickTalentBtn refreshes the same phase again after a use, so the phase is kept.
    m_nTalentPhase = nPhase;
    HideAllTalentBtn();
    CAnswerInfo* pInfo = QuizState();
    if (pInfo == nullptr)
        return;
    const int n = pInfo->GetValidTalentNums(nPhase);
    // Up to four talents appear as groups with an icon and a name, five or more as text buttons;
    // only one of the two panels is visible.
    const bool bIcons = n < 5;
    SetIconTalentPanelVisible(bIcons);
    SetTalentPanelVisible(!bIcons);
    // The filled buttons end at the last one.
    const int nFirst = bIcons ? TALENT_GROUP_COUNT - n : TALENT_TEXT_COUNT - n;
    const int nLast = bIcons ? TALENT_GROUP_COUNT : TALENT_TEXT_COUNT;
    // With four places and two talents, places 2 and 3 are filled. More talents than places would
    // give a start below 0, so it is raised to 0 and the talents beyond the last place are not
    // shown.
    for (int i = std::max(nFirst, 0), j = 0; i < nLast; ++i, ++j)
    {
        const SCardAnswerTalent* pEntry = pInfo->GetValidCardTalent(nPhase, j);
        if (pEntry == nullptr)
            break;
        const CAnswerTalent* pTalent = FindRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, pEntry->m_nTalentId);
        if (!bIcons)
        {
            auto* pBtn = dynamic_cast<engine::Button*>(Child(m_pTalentTextPanel, TAG_TALENT_TEXT_FIRST + i));
            if (pBtn == nullptr)
                continue;
            if (pTalent != nullptr)
                pBtn->setTitleText(TalentTitle(*pTalent, pEntry->m_nUses, ""));
            pBtn->setVisible(true);
            // ClickTalentBtn reads the talent id back from here.
            pBtn->setIntUserData(pEntry->m_nTalentId);
            continue;
        }
        engine::Widget* pGroup = Child(m_pTalentIconPanel, TAG_TALENT_GROUP_FIRST + i);
        auto* pIcon = dynamic_cast<engine::ImageView*>(Child(pGroup, TAG_TALENT_ICON_FIRST + i));
        auto* pName = dynamic_cast<engine::Text*>(Child(pGroup, TAG_TALENT_NAME_FIRST + i));
        if (pGroup == nullptr || pIcon == nullptr || pName == nullptr)
            continue;
        if (pTalent != nullptr)
            pName->setString(TalentTitle(*pTalent, pEntry->m_nUses, " "));
        pGroup->setVisible(true);
        pGroup->setIntUserData(pEntry->m_nTalentId);
        // The icon shows the first of the cards that bring this talent.
        const CCardParam* pCard = pEntry->m_vCardIds.empty()
                                      ? nullptr
                                      : FindRecord<CCardParam>(TABLE_CARD, pEntry->m_vCardIds.front());
        if (pCard != nullptr && Screens() != nullptr)
            Screens()->LoadCtrlTexture(pIcon, pCard->GetImage2());
    }
}

void CAnswerUI::ClickTalentBtn(engine::Ref* pSender, engine::TouchEventType eType)
{
    auto* pBtn = dynamic_cast<engine::Widget*>(pSender);
    CAnswerInfo* pInfo = QuizState();
    if (!IsTouchEnded(eType) || pBtn == nullptr || !pBtn->isVisible() || pInfo == nullptr)
        return;
    const int nTalent = pBtn->getIntUserData();
    if (pInfo->GetCardTalentNums(nTalent) < 1)
        return;
    // The talent used last cannot be used again in the same phase, even with uses left; the player
    // gets a message instead.
    if (nTalent == m_nUsedTalent)
    {
        if (MsgBox() != nullptr)
            MsgBox()->PromptInfo(CConfirPrompt::Create("", TEXT_TALENT_SPENT));
        return;
    }
    // Locked before the skill runs, so that a second press cannot use another one meanwhile. If
    // the skill fails, the buttons open again and no use is taken.
    SetTalentAndToolsTouchEnable(false);
    CATSkillUseHelper* pSkills = Logic() != nullptr ? Logic()->GetATSkillUseHelper() : nullptr;
    if (pSkills == nullptr || pSkills->UseSkill(nTalent) == 0)
    {
        SetTalentAndToolsTouchEnable(true);
        return;
    }
    if (FindRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, nTalent) != nullptr)
        m_nUsedTalent = nTalent;
    pInfo->DecCardTalentNums(nTalent);
    // With uses left the buttons are rebuilt so that the title shows the new number. Otherwise
    // only this button goes, and the others keep their places.
    if (pInfo->GetCardTalentNums(nTalent) > 0)
        RefreshTalentBtn(m_nTalentPhase);
    else
    {
        pBtn->setVisible(false);
        pBtn->setTouchEnabled(false);
    }
    // The tools stay hidden while the phase offers talents, so using up the last one can bring
    // them out.
    m_AnswerTalentItemUI.RefreshBtn(m_nTalentPhase);
}

void CAnswerUI::RefreshCurTalentItemUI()
{
    m_AnswerTalentItemUI.RefreshBtn(m_nTalentPhase);
}

// --- answer tools

void CAnswerUI::ClickATItemBtn(engine::Ref* pSender, engine::TouchEventType eType)
{
    auto* pBtn = dynamic_cast<engine::Widget*>(pSender);
    if (!IsTouchEnded(eType) || pBtn == nullptr || !pBtn->isVisible())
        return;
    m_eATItemType = static_cast<EATConsItemType>(pBtn->getIntUserData());
    // The tools work on the options of the open question, so they wait until answering is allowed.
    if ((m_eATItemType != EATConsItemType_ShowRight && m_eATItemType != EATConsItemType_RemoveTwoWrong) ||
        !m_bCanAnswer)
        return;
    PayToolByItem(m_eATItemType);
}

void CAnswerUI::PayToolByItem(EATConsItemType eKind)
{
    if (ThePlayer() == nullptr)
        return;
    CPropsContainer* pBag = ThePlayer()->GetPropsContainer();
    const int nItem = pBag->GetATItemID(eKind);
    if (nItem <= 0)
        return;
    // Hidden as well as locked, because the tool calls SetAnswerBegin, which turns the touch of
    // these buttons on again.
    m_AnswerTalentItemUI.SetBtnTouchEnable(false);
    m_AnswerTalentItemUI.SetVisible(false);
    const bool bShowRight = eKind == EATConsItemType_ShowRight;
    const bool bApplied = bShowRight ? ShowRightResultEffect(TalentEffect(TALENT_SHOW_RIGHT))
                                     : RemoveTwoWrongResult(TalentEffect(TALENT_REMOVE_TWO_WRONG));
    // Only a tool that worked is charged.
    if (!bApplied || !pBag->DeleteProps(nItem, 1))
        return;
    // One slot records which item was used, the other counts the uses.
    CDynamicData* pData = ThePlayer()->GetDynamicData();
    pData->SetSlot(bShowRight ? CDynamicData::SLOT_SHOW_RIGHT_ITEM : CDynamicData::SLOT_REMOVE_TWO_ITEM,
                   nItem);
    pData->AddSlot(bShowRight ? CDynamicData::SLOT_SHOW_RIGHT_NUM : CDynamicData::SLOT_REMOVE_TWO_NUM, 1);
}

void CAnswerUI::ClickATItemDiamonBtn(engine::Ref* pSender, engine::TouchEventType eType)
{
    auto* pBtn = dynamic_cast<engine::Widget*>(pSender);
    if (!IsTouchEnded(eType) || pBtn == nullptr || !pBtn->isVisible())
        return;
    // This method only asks; nothing is paid here. The chosen tool is kept for the time after the
    // prompt.
    m_eATItemType = static_cast<EATConsItemType>(pBtn->getIntUserData());
    if (m_eATItemType != EATConsItemType_ShowRight && m_eATItemType != EATConsItemType_RemoveTwoWrong)
        return;
    if (MsgBox() == nullptr || ThePlayer() == nullptr)
        return;
    const int nPrice = m_eATItemType == EATConsItemType_ShowRight ? CUseATItemPrompt::SHOW_RIGHT_COST
                                                                  : CUseATItemPrompt::REMOVE_TWO_WRONG_COST;
    CUseATItemPrompt* pPrompt = CUseATItemPrompt::Create("");
    // Too few runes show another text and lock the confirm button. Holding exactly the price is
    // enough.
    const bool bAffordable = ThePlayer()->GetDynamicData()->GetSlot(CDynamicData::SLOT_RUNE) >= nPrice;
    if (bAffordable)
        pPrompt->PromptParam(m_eATItemType == EATConsItemType_ShowRight ? TEXT_BUY_SHOW_RIGHT
                                                                        : TEXT_BUY_REMOVE_WRONG,
                             {nPrice});
    else
        pPrompt->PromptParam(TEXT_RUNE_SHORT);
    MsgBox()->PromptInfo(pPrompt);
    MsgBox()->SetConfirmBtnEnable(bAffordable);
}

void CAnswerUI::SetAnswerBegin()
{
    // Opens only the controls that belong to the current question, then the talents and tools.
    if (CurIsRightWrongQuestion())
        SetRightWrongTouchEnable(true);
    else
        SetAnswerBtnTouchEnable(true);
    SetTalentAndToolsTouchEnable(true);
}

bool CAnswerUI::CurIsRightWrongQuestion() const
{
    const CQuestion* pQuestion = FindQuestionRecord(m_CurQuestion.m_nQuestionId);
    // A question without a record does not count as true or false, so it is treated as one with
    // options.
    return pQuestion != nullptr && pQuestion->GetClass() == QUESTION_CLASS_TRUE_FALSE;
}

int CAnswerUI::GetCurQuestionDiff() const
{
    const CQuestion* pQuestion = FindQuestionRecord(m_CurQuestion.m_nQuestionId);
    return pQuestion != nullptr ? pQuestion->GetDifficulty() : 0;
}

bool CAnswerUI::RemoveRWTwoWrongResult()
{
    // With two buttons, showing the right one and removing the wrong one come to the same, so both
    // tools end here.
    const CQuestion* pQuestion = FindQuestionRecord(m_CurQuestion.m_nQuestionId);
    if (pQuestion == nullptr)
        return false;
    // "answer1" 1 (false) makes the true button the wrong one, 2 the false button.
    if (pQuestion->GetAnswer1() == 1)
        SetVisible(m_pTrue, false);
    else if (pQuestion->GetAnswer1() == 2)
        SetVisible(m_pFalse, false);
    return true;
}

engine::Vec2 CAnswerUI::AnswerAreaPos(engine::Widget* pWidget) const
{
    if (pWidget == nullptr || pWidget->getParent() == nullptr || m_pAnswerArea == nullptr)
        return engine::Vec2(0.0f, 0.0f);
    // A widget's position is given in its parent's space. It goes through world space into that of
    // the answer area, where the mark is attached.
    return m_pAnswerArea->convertToNodeSpace(
        pWidget->getParent()->convertToWorldSpace(pWidget->getPosition()));
}

bool CAnswerUI::ShowRightResultEffect(int nEffect)
{
    SetAnswerBegin();
    if (CurIsRightWrongQuestion())
        return RemoveRWTwoWrongResult();
    // False tells PayToolByItem not to charge the item, since there is no option to mark.
    const int nRight = GetRightAnswerPos();
    if (nRight < 0)
        return false;
    // Only one id is kept, so an older mark has to be stopped before the new one takes its place.
    StopRightResultEffect();
    CEffectCombinEvent* pMark =
        new CEffectCombinEvent(nEffect, m_pAnswerArea, AnswerAreaPos(TextOption(nRight)), 0.0f, 0.0f, false);
    pMark->RegisterCallBack(this, &CAnswerUI::OnRightResultEnd);
    m_nRightResultEffect = PlayEffectEvent(pMark);
    return true;
}

void CAnswerUI::OnRightResultEnd(int nId)
{
    ForgetEffect(m_nRightResultEffect, nId);
}

void CAnswerUI::ForgetEffect(int& nKept, int nEnded)
{
    // Only the kept effect clears the field; the late end of an older one must not lose the id of
    // its successor.
    if (nEnded == nKept)
        nKept = 0;
}

void CAnswerUI::StopKeptEffect(int& nKept)
{
    if (nKept != 0)
        StopEffectEvent(nKept);
    nKept = 0;
}

void CAnswerUI::StopRightResultEffect()
{
    StopKeptEffect(m_nRightResultEffect);
}

bool CAnswerUI::RemoveTwoWrongResult(int nEffect)
{
    // Returns true when the tool counts as used, which is what PayToolByItem charges for.
    SetAnswerBegin();
    if (CurIsRightWrongQuestion())
        return RemoveRWTwoWrongResult();
    const int nRight = GetRightAnswerPos();
    if (nRight < 0)
        return false;
    StopRemoveWrongEffect();
    const CQuestion* pQuestion = FindQuestionRecord(m_CurQuestion.m_nQuestionId);
    if (pQuestion == nullptr)
        return true;
    int nMarked = 0;
    for (int k = 0; k < SQuestion::OPTION_COUNT && nMarked < 2; ++k)
    {
        // With the options 4, 2, 1, 3 and the right value 1, value 4 is passed over and the
        // options at positions 1 and 3 are marked.
        const int nValue = m_CurQuestion.m_aOption[k];
        // Outside picture questions only the options of values 2 and 3 are taken.
        if (k == nRight || (pQuestion->GetClass() != QUESTION_CLASS_PICTURE && nValue != 2 && nValue != 3))
            continue;
        engine::Widget* pOption = TextOption(k);
        const engine::Size size = pOption != nullptr ? pOption->getContentSize() : engine::Size(0.0f, 0.0f);
        CEffectCombinEvent* pMark = new CEffectCombinEvent(
            nEffect, pOption, engine::Vec2(size.width / 2.0f, size.height / 2.0f), 0.0f, 0.0f, false);
        pMark->RegisterStartCallBack(this, &CAnswerUI::OnHeldMarkStart);
        pMark->RegisterCallBack(this, &CAnswerUI::OnRemoveWrongEnd);
        const int nId = PlayEffectEvent(pMark);
        // The marks are held and do not go by themselves, so their ids are needed to stop them
        // later.
        if (nId != 0)
            m_setRemoveWrong.insert(nId);
        ++nMarked;
    }
    return true;
}

void CAnswerUI::OnHeldMarkStart(int nId)
{
    // The mark stays where it is until it is stopped.
    if (CEffectCombinEvent* pMark = FindCombin(nId))
        pMark->SetPauseFrame(true);
}

void CAnswerUI::StopMarks(std::set<int>& setMarks)
{
    // Works on a copy and empties the original first, because stopping an effect may call its end
    // callback, which erases from that same set.
    const std::set<int> setRunning = setMarks;
    setMarks.clear();
    for (int nId : setRunning)
        StopEffectEvent(nId);
}

void CAnswerUI::OnRemoveWrongEnd(int nId)
{
    m_setRemoveWrong.erase(nId);
}

void CAnswerUI::StopRemoveWrongEffect()
{
    StopMarks(m_setRemoveWrong);
}

// --- question swaps

void CAnswerUI::ChangeOneQuestion(int nAction)
{
    StartQuestionChange(nAction, false);
}

void CAnswerUI::ChangeOneEasyQuestion(int nAction)
{
    StartQuestionChange(nAction, true);
}

void CAnswerUI::PlayQuestionChangeAction(engine::Widget* pCtrl, int nAction)
{
    CCtrlActionMgr* pActions = Logic() != nullptr ? Logic()->GetCtrlActionMgr() : nullptr;
    CBaseAction* pAction = pCtrl != nullptr && pActions != nullptr
                               ? pActions->CreateAction(pCtrl, nAction, true, 0.0f, false)
                               : nullptr;
    if (pAction == nullptr)
        return;
    // The ids are collected so that OnQuestionChangeEnd can tell when the last widget has
    // finished.
    pAction->RegisterCallBack(this, &CAnswerUI::OnQuestionChangeEnd);
    if (const int nId = PlayEffectEvent(pAction))
        m_setQuestionChange.insert(nId);
}

void CAnswerUI::StartQuestionChange(int nAction, bool bEasy)
{
    // Closes the answers, removes the marks of the old question and plays the action on its
    // widgets. The new question is drawn in OnQuestionChangeEnd after the last action.
    const bool bTrueFalse = CurIsRightWrongQuestion();
    if (bTrueFalse)
        SetRightWrongTouchEnable(false);
    else
        SetAnswerBtnTouchEnable(false);
    HidePanelDirect(EUIType_OtherAnswerUI);
    StopRightResultEffect();
    HideAllRightWrongPic();
    StopRemoveWrongEffect();
    // Kept until the actions have ended, when it decides how the new question is drawn.
    m_bEasyChange = bEasy;
    m_setQuestionChange.clear();
    const CQuestion* pQuestion = FindQuestionRecord(m_CurQuestion.m_nQuestionId);
    if (m_pQuestionText != nullptr && pQuestion != nullptr)
    {
        // The action plays on the text or the picture, whichever shows the question.
        PlayQuestionChangeAction(!pQuestion->GetQuestion().empty()
                                     ? static_cast<engine::Widget*>(m_pQuestionText)
                                     : m_pQuestionPic,
                                 nAction);
        if (bTrueFalse)
        {
            // A tool may have hidden one of the buttons for the old question; the new one needs
            // both.
            SetVisible(m_pTrue, true);
            SetVisible(m_pFalse, true);
        }
        else
        {
            for (engine::Widget* pText : m_pTextOption)
                PlayQuestionChangeAction(pText, nAction);
        }
    }
    // Nothing to wait for: the new question comes at once.
    if (m_setQuestionChange.empty())
        OnQuestionChangeEnd(0);
}

void CAnswerUI::OnQuestionChangeEnd(int nId)
{
    m_setQuestionChange.erase(nId);
    // The texts change only when all actions have ended, so old and new parts are not mixed.
    if (!m_setQuestionChange.empty())
        return;
    SetAnswerBegin();
    CAnswerRandMgr* pRand = Logic() != nullptr ? Logic()->GetAnswerRandMgr() : nullptr;
    CAnswerInfo* pInfo = QuizState();
    if (pRand != nullptr && pInfo != nullptr)
    {
        if (m_bEasyChange)
        {
            CATSkillUseHelper* pSkills = Logic()->GetATSkillUseHelper();
            const int nRemembered = pSkills != nullptr ? pSkills->GetRememberedDiff() : 0;
            // m_CurQuestion is still the old question here, so its difficulty is lowered by the
            // remembered amount: 5 less 2 asks for 3, while 1 less 2 stops at 0.
            pRand->RandPlayerQuesByDiff(pInfo, std::max(GetCurQuestionDiff() - nRemembered, 0));
        }
        else if (IsClientState(EClientState_Fight))
            pRand->RandPlayerQuestion(pInfo, pInfo->GetDynamicDiff());
        else if (IsClientState(EClientState_PlotFight))
            pRand->RandPlotQuestion(pInfo);
    }
    const int nBead = m_nChosenBeadIndex;
    // The new question is read from the chosen bead's entry in m_aQuestion, shown and then copied
    // for judging.
    ShowQuestContent(nBead);
    SetCurQuestion(nBead);
    const CQuestion* pQuestion = FindQuestionRecord(m_CurQuestion.m_nQuestionId);
    if (pQuestion == nullptr || Trigger() == nullptr)
        return;
    // The options stay where they are and only get new contents.
    for (int k = 0; k < SQuestion::OPTION_COUNT; ++k)
    {
        if (pQuestion->GetImageId() > 0)
            SetAnswerView(Trigger()->GetAnswerImagePath(pQuestion->GetImageId(), m_CurQuestion.m_aOption[k]),
                          k);
        else
            SetAnswerText(Trigger()->GetAnswerText(pQuestion->GetTextId(), m_CurQuestion.m_aOption[k]), k);
    }
}

// --- difficulty marks

void CAnswerUI::PlayTalentDecDiffEff(int nEffect)
{
    // Stopping also hides the holder, so it has to come before the holder is shown.
    StopTalentDecDiffEff();
    if (m_pTalentDiffHolder == nullptr)
        return;
    m_pTalentDiffHolder->setVisible(true);
    const engine::Size size = m_pTalentDiffHolder->getContentSize();
    CEffectCombinEvent* pMark = new CEffectCombinEvent(
        nEffect, m_pTalentDiffHolder, engine::Vec2(size.width / 2.0f, size.height / 2.0f), 0.0f, 0.0f, false);
    pMark->RegisterCallBack(this, &CAnswerUI::OnTalentDecDiffEnd);
    m_nTalentDecDiffEffect = PlayEffectEvent(pMark);
}

void CAnswerUI::OnTalentDecDiffEnd(int nId)
{
    ForgetEffect(m_nTalentDecDiffEffect, nId);
}

void CAnswerUI::StopTalentDecDiffEff()
{
    // Called by FinishAnswer too, so the mark does not outlast its question.
    StopKeptEffect(m_nTalentDecDiffEffect);
    SetVisible(m_pTalentDiffHolder, false);
}

void CAnswerUI::PlayBossTalentIncDiffEff(int nEffect)
{
    m_nBossEffect = nEffect;
    for (int i = 0; i < BEAD_COUNT; ++i)
    {
        if (m_pBead[i] == nullptr)
            continue;
        // The marks appear one after another: bead 0 after 0.2 seconds, bead 1 after 0.4, and so
        // on.
        CWaitEffect* pWait = new CWaitEffect(m_pRoot, 0.2f * static_cast<float>(i + 1), false);
        pWait->RegisterCallBack(this, &CAnswerUI::OnBossMarkWaitEnd);
        if (const int nId = PlayEffectEvent(pWait))
            m_mapBossWait[nId] = i;
    }
    // Not one wait could be started, so no callback would open the choice later.
    if (m_mapBossWait.empty())
        OpenBeadChoiceUnlessTalent();
}

void CAnswerUI::OnBossMarkWaitEnd(int nId)
{
    auto it = m_mapBossWait.find(nId);
    if (it == m_mapBossWait.end())
        return;
    engine::Widget* pBead = Bead(it->second);
    // Taken out before the test at the end, so that the last wait finds the map empty.
    m_mapBossWait.erase(it);
    if (pBead != nullptr)
    {
        const engine::Size size = pBead->getContentSize();
        // The mark sits 20 inside the far corner: on a bead of 120 by 120 it is at (100, 100).
        CEffectCombinEvent* pMark = new CEffectCombinEvent(
            m_nBossEffect, pBead, engine::Vec2(size.width - 20.0f, size.height - 20.0f), 0.0f, 0.0f, false);
        pMark->RegisterStartCallBack(this, &CAnswerUI::OnHeldMarkStart);
        pMark->RegisterCallBack(this, &CAnswerUI::OnBossMarkEnd);
        if (const int nMark = PlayEffectEvent(pMark))
            m_setBossMark.insert(nMark);
    }
    // The choice opens after the last wait. The marks are held on their beads, so their end is not
    // waited for.
    if (m_mapBossWait.empty())
        OpenBeadChoiceUnlessTalent();
}

void CAnswerUI::OnBossMarkEnd(int nId)
{
    m_setBossMark.erase(nId);
}

void CAnswerUI::StopBossIncDiffEffect()
{
    // Held marks stay until they are stopped here.
    StopMarks(m_setBossMark);
}
