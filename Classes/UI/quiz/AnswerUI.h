#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "UI/framework/UIBase.h"
#include "UI/quiz/AnswerTalentItemUI.h"
#include "UI/quiz/SChangeBeadEffectInfo.h"
#include "UI/quiz/SQuestion.h"
#include "player/PropsContainer.h"

namespace engine
{
class Button;
class ImageView;
class LoadingBar;
class Text;
class Widget;
} // namespace engine

class CFlyWordEffectCombin;
class CQuestion;

// The answer screen of a fight (screen type 6): four beads move in, the touched bead's
// question and options appear against the clock, the answer is judged right, wrong or
// perfect, the fight is told which heroes strike, and the screen steps aside while the
// exchange is fought. Lives for one fight.
class CAnswerUI : public CUIBase
{
public:
    static constexpr int BEAD_COUNT = 4;
    // Answer states; the same numbers are the result effects' combination ids.
    static constexpr int ANSWER_RIGHT = 104;
    static constexpr int ANSWER_WRONG = 105;
    static constexpr int ANSWER_PERFECT = 106;
    // The action of a bead change by an anger skill.
    static constexpr int ACTION_SKILL_BEAD_CHANGE = 17;

    // Layout tags.
    static const int TAG_ANSWER_AREA = 2;
    static const int TAG_TOPIC_HOLDER = 3;
    static const int TAG_MAIN_PANEL = 50;
    static const int TAG_BEAD_FIRST = 24;
    static const int TAG_BEAD_NOTE = 1;
    static const int TAG_BEAD_ELEMENT = 2;
    static const int TAG_BEAD_CLASS = 3;
    static const int TAG_BEAD_BG = 4;
    static const int TAG_TEXT_OPTION_FIRST = 1;
    static const int TAG_PIC_OPTION_FIRST = 5;
    static const int TAG_OPTION_PICTURE = 1;
    static const int TAG_OPTION_RIGHT = 5;
    static const int TAG_OPTION_WRONG = 6;
    static constexpr int TAG_TRUE = 762;
    static constexpr int TAG_FALSE = 758;
    static const int TAG_BIG_DEC_LEFT = 307;
    static const int TAG_BIG_DEC_RIGHT = 527;
    static const int TAG_SMALL_DEC_LEFT = 592;
    static const int TAG_SMALL_DEC_RIGHT = 593;
    static const int TAG_TALENT_TEXT_PANEL = 847;
    static const int TAG_TALENT_ICON_PANEL = 944;
    static const int TAG_TALENT_TEXT_FIRST = 848;
    static constexpr int TALENT_TEXT_COUNT = 6;
    static const int TAG_TALENT_GROUP_FIRST = 945;
    static constexpr int TALENT_GROUP_COUNT = 4;
    static const int TAG_TOOLS_PANEL = 1160;
    static const int TAG_TOPIC_PANEL = 178;
    static const int TAG_QUESTION_TEXT = 17;
    static const int TAG_AUTHOR_HEAD = 1328;
    static const int TAG_QUESTION_PIC = 50;
    static const int TAG_QUESTION_PIC_BG = 72;
    static const int TAG_CLASS_DESC = 457;
    static const int TAG_BAR_FIRST = 73;
    static const int TAG_BAR_SECOND = 658;
    static const int TAG_BAR_THIRD = 659;
    static const int TAG_COUNTDOWN_TEXT = 74;
    static const int TAG_AUTHOR_FRAME = 765;
    static const int TAG_AUTHOR_NAME = 766;
    static const int TAG_ACCURACY = 459;

    CAnswerUI();
    ~CAnswerUI() override;

    // Binds and, only when binding found every bead, option and true/false button, attaches
    // the touch listeners; no default click sound.
    bool InitUI(engine::Widget* pRoot) override;
    bool ReleaseUI() override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void FrameOnMove(float dt) override;
    void OnHidePanel() override;

    // --- answer talents and the paid answer tools
    static constexpr int TAG_TALENT_ICON_FIRST = 951;
    static constexpr int TAG_TALENT_NAME_FIRST = 955;
    static constexpr int TAG_TALENT_DIFF_HOLDER = 854;
    // Answer-talent records whose effects the tools play.
    static constexpr int TALENT_REMOVE_TWO_WRONG = 20;
    static constexpr int TALENT_SHOW_RIGHT = 21;
    // Texts of a talent spent twice in an exchange and of the rune-tool prompts.
    static constexpr int TEXT_TALENT_SPENT = 137;
    static constexpr int TEXT_BUY_SHOW_RIGHT = 164;
    static constexpr int TEXT_BUY_REMOVE_WRONG = 165;
    static constexpr int TEXT_RUNE_SHORT = 166;

    // The tool effects; true when the question got its marks (or, on a true/false question,
    // lost its wrong button). Also the talents' and the tool replies' effects.
    virtual bool RemoveTwoWrongResult(int nEffect);
    virtual bool ShowRightResultEffect(int nEffect);
    // Both tools on a true/false question: the wrong button goes.
    bool RemoveRWTwoWrongResult();
    void StopRightResultEffect();
    void StopRemoveWrongEffect();
    void SetATItemType(EATConsItemType eType) { m_eATItemType = eType; }
    EATConsItemType GetATItemType() const { return m_eATItemType; }
    CAnswerTalentItemUI* GetAnswerTalentItemUI() { return &m_AnswerTalentItemUI; }
    // The talent buttons and the tools become touchable or not.
    void SetTalentAndToolsTouchEnable(bool bEnable);
    virtual void HideAllTalentBtn();
    // The talent buttons of the phase (1 bead choice, 2 answering): icon groups for up to
    // four talents, text buttons for more, the filled ones at the end.
    void RefreshTalentBtn(int nPhase);
    void ClickTalentBtn(engine::Ref* pSender, engine::TouchEventType eType);
    void SetTalentBtnTouchEnable(bool bEnable);
    void SetTalentPanelVisible(bool bVisible);
    void SetIconTalentPanelVisible(bool bVisible);
    void RefreshCurTalentItemUI();
    int GetTalentPhase() const { return m_nTalentPhase; }
    int GetUsedTalent() const { return m_nUsedTalent; }
    void ClickATItemBtn(engine::Ref* pSender, engine::TouchEventType eType);
    void ClickATItemDiamonBtn(engine::Ref* pSender, engine::TouchEventType eType);
    // The options (or the true and false buttons), the talent buttons and the tools become
    // touchable.
    void SetAnswerBegin();
    // The question-swapping talents: the question and options play the action, then new
    // questions are drawn (the easier one at a lower difficulty).
    void ChangeOneQuestion(int nAction);
    void ChangeOneEasyQuestion(int nAction);
    int GetRunningQuestionChanges() const { return static_cast<int>(m_setQuestionChange.size()); }
    void PlayTalentDecDiffEff(int nEffect);
    void StopTalentDecDiffEff();
    // The boss talent's difficulty marks on the beads; the bead choice opens when the last
    // has appeared.
    void PlayBossTalentIncDiffEff(int nEffect);
    virtual void StopBossIncDiffEffect();
    bool CurIsRightWrongQuestion() const;
    int GetCurQuestionDiff() const;
    // Running marks: the right option's, the removed options', the easier question's and
    // the boss marks.
    int GetRightResultEffect() const { return m_nRightResultEffect; }
    int GetRemoveWrongMarkCount() const { return static_cast<int>(m_setRemoveWrong.size()); }
    int GetTalentDecDiffEffect() const { return m_nTalentDecDiffEffect; }
    int GetBossMarkCount() const { return static_cast<int>(m_setBossMark.size()); }

    // --- rounds and exchanges
    // A fight's first exchange comes; no bead chosen.
    void StartBattleRound();
    virtual void SetAnswerMainPanelVisible(bool bVisible);
    // Resets for the next choice and moves the beads in.
    virtual void HeroMoveCallBack();
    // The bead choice opens: beads touchable, options not, active skills allowed.
    void SetBeginFight();
    // After a skill cast during the answer: the question comes back.
    virtual void AnswerStateUseAsEnd();
    virtual void RestoreMainPanel();
    virtual void RestoreOtherPanel();
    // Hands the exchange over to the fight, once per answer.
    virtual void RWEndContinue();
    virtual void ResetConAnswerBuf();
    virtual void ForceExitFight();
    // The treasure-box step is over: the next round starts.
    virtual void FinishRandTreaBoxContinue();
    // The hero positions that cast their active skill in this exchange.
    bool FindUseActiveSkillPos(int nPos) const;
    void InsertUseActiveSkillPos(int nPos);
    void ClearUseActiveSkillPos() { m_vActiveSkillPos.clear(); }
    // The overlay's boss-appear effect (111 only plays) and its hand-over step, once a round.
    void AppearBossEffect(int nPos);
    void AppearBossEffectCallBack(int nId);

    // --- touches
    // Touch of bead b: its start raises the bout counter, its end chooses the bead.
    void OnBeadTouch(int nBead, engine::TouchEventType eType);
    void ChoseHeroManage(int nBead);
    // Text (kind 0) or picture (kind 1) option k (0 to 3) touched.
    void ChoseTextOrViewAnswer(engine::Widget* pCtrl, int nPos, int nKind);
    void ClickRight(engine::Ref* pSender, engine::TouchEventType eType);
    void ClickWrong(engine::Ref* pSender, engine::TouchEventType eType);
    // A random bead, as if touched.
    void NewbieSelBead();
    // An anger skill interrupts the answer: a true/false question's buttons go out at once.
    void ASUseActiveSkillPerProc();
    // A hero's anger skill from the screen: the panel moves down, then the skill is fought.
    void StartActiveSkill(int nPos, int nSkill);
    // The scripted fight (client state 4) runs.
    static bool IsPlotState();

    // --- the opponent's answer panel (screen type 152), forwarded when it exists
    void SetOtherAnswerRight(bool bRight);
    void SetOtherAnswerIndex(int nPos);
    void SetOtherAnswerContent(const std::string& strText);
    // Shows the panel over the other screens, or hides it.
    void ShowOtherAnswer(bool bShow);
    // Draws the PvP or crusade opponent's result of the current question from its correct
    // rate for the class, records it for the fight and shows it on the panel.
    void ShowOtherAnswer();
    // The opponent's correct rate for the class in the current fight; 0 outside PvP and crusade.
    int GetOtherCorrectRate(int nClass) const;

    // --- countdown and judgement
    void BeginCountDown();
    void CancelCoutDown();
    void UpdateCountDown(float dt);
    void SetShowAnswerTime(bool bShow);
    int GetCountDownPhase() const { return m_nCountDownPhase; }
    float GetCountDownElapsed() const { return m_fCountDownElapsed; }
    float GetCountDownLimit() const { return m_fCountDownLimit; }
    // The position (0 to 3) whose option value is the right answer; -1 when none.
    int GetRightAnswerPos() const;
    // Judges option value v at position 1 to 4 (kind 0 text, 1 picture).
    void IsRight(int nValue, int nQuestionId, int nPos, int nKind);
    void FinishAnswer(bool bRight);
    void AnswerTimeOver();
    void FinishRandTreaBoxAnswer(bool bRight);
    void MoveDownMainPanel(int nDy);
    void MoveDownMainPanelForActiveSkill(int nDy, int nSlot, int nSkill);
    void MoveDownOtherAnswerPanel();
    bool PlayAnswerPerfectEffect();
    bool PlayPvpOtherCampPerfectEffect();
    int GetAnswerState() const { return m_nAnswerState; }
    int GetConAnswerNum() const { return m_nConAnswerNum; }
    CFlyWordEffectCombin* GetComboWords() const { return m_pComboWords; }
    bool IsHandOverDone() const { return m_bHandOverDone; }

    // --- bead colours
    virtual void HeroPropRand() { HeroPropRandEx(); }
    void HeroPropRandEx();
    virtual void HeroPropRandChosed();
    void PlotHeroPropRand();
    bool BossTalentPropRandChose();
    static int GetBeadInitRandProp(const std::vector<int16_t>& vWeights);
    static int RandPropOneColorNum(const class CFubenBase* pStage);
    void RandSingleColor();
    void LoadBeadPicture(int nBead);
    // Up to nCount beads (1 to 4) take sets of the list, with the change animation.
    void ChangeBeadProp(const std::vector<int>& vSets, int nCount, int nAction);
    void ChoseMaxHurtBead();
    // The four beads' backgrounds start spinning (once, when the controls are bound).
    void PlayBeadBgRotation();
    void StopRecommendEffect();
    int GetBeadProp(int nBead) const;
    void SetBeadProp(int nBead, int nProp);
    int GetRecommendBead() const { return m_nRecommendBead; }
    const SChangeBeadEffectInfo& GetChangeBeadInfo(int nBead) const;
    int GetRunningBeadChanges() const { return static_cast<int>(m_setBeadChange.size()); }

    // --- question display
    void ShowQuestContent(int nBead);
    void ShowChose(int nBead);
    void AnswerOptionIn();
    void AppearOptionTime(int nBead);
    // Moves the control along entry n of a move rule; null when it cannot move.
    int ProblemShowRule(int nEntry, int nRule, engine::Widget* pCtrl);
    void ChoseHeroPicMoveOut();
    void MoveUpTopicPanel();
    void MoveDownTopicPanel(bool bAnimate);
    void SetTopicPanelVisible(bool bVisible);
    void SmallDecMoveIn();
    void SmallDecMoveOut(bool bAnimate);
    void BigDecMoveIn();
    void BigDecMoveOut();
    void RightWrongMoveIn(bool bAnimate);
    void RightWrongMoveOut(bool bAnimate);
    // The author head picture of the bead's question in the question or novice table; null
    // when the record is missing.
    const char* GetAuthorHead(int nBead) const;
    const char* GetNoviceAuthorHead(int nBead) const;
    // Setters of the question panel, the options (0 to 3) and the beads (0 to 3); other
    // indexes and missing controls do nothing.
    void SetTextVisible(bool bVisible);
    void SetTextContent(const std::string& strText);
    void SetViewContent(const std::string& strPicture);
    void SetViewContentVisible(bool bVisible);
    void SetViewBackGroundVisible(bool bVisible);
    void SetViewAuthorHead(const std::string& strPicture);
    // A non-empty name shows the name frame and the name; an empty one hides both.
    void SetAuthorName(const std::string& strName);
    void SetAccuracy(int nPercent);
    void SetAnswerTypeDesc(const std::string& strDesc);
    void SetAnswerText(const std::string& strText, int nPos);
    void SetAnswerView(const std::string& strPicture, int nPos);
    void HideAnswerText(int nPos);
    void HideAnswerView(int nPos);
    void SetAllAnswerTextVisible(bool bVisible);
    void HideAnswerHero(int nBead);
    void HideAllAnswerHero();
    void ShowAllAnswerHero();
    void HideAllRightWrongPic();
    void SetShowTextLTAlign();
    void SetQuesSmallTypeVisible(bool bVisible, int nBead);
    // The small-type names are not loaded by this client: the bead's note keeps its text.
    void SetQuesSmallTypeText(int nSmallType, int nBead);
    // The text options, or the beads, at the start points of their move-out, or move-in, rule.
    void AnswerOptionMoveOut();
    void ChoseHeroWidgetMoveIn();
    void SetAnswerBtnTouchEnable(bool bEnable);
    void SetRightWrongTouchEnable(bool bEnable);

    // --- the exchange's questions, one per bead (0 to 3; other beads are ignored)
    virtual void SetQuestion(const SQuestion& question, int nBead);
    void SetCurQuestion(int nBead);
    const SQuestion& GetQuestion(int nBead) const;
    const SQuestion& GetCurQuestion() const { return m_CurQuestion; }
    int GetChosenBeadIndex() const { return m_nChosenBeadIndex; }
    void SetChosenBeadIndex(int nBead) { m_nChosenBeadIndex = nBead; }
    // The chosen bead's element set (1 to 7).
    int GetChosenProp() const { return m_nChosenProp; }
    void SetChosenProp(int nProp) { m_nChosenProp = nProp; }
    bool IsTreaBoxQuestion() const { return m_bTreaBoxQuestion; }
    void SetTreaBoxQuestion(bool bTreaBox) { m_bTreaBoxQuestion = bTreaBox; }
    virtual void SetAnswerTypePic(const std::string& strPicture, int nBead);
    const std::string& GetAnswerTypePic(int nBead) const;
    // A talent changed the bead's class: the class picture turns to the new class.
    virtual void PlayQuesTypeMoveOutAction(int nBead, int nClass, int nAction);
    virtual void SetPropBeadWidgetTouchEnable(bool bEnable);
    bool IsPropBeadWidgetTouchEnabled() const { return m_bBeadTouchEnabled; }

    // --- public state the battle scene reads and writes
    // Answering open / bead choice open.
    bool IsCanAnswer() const { return m_bCanAnswer; }
    void SetCanAnswer(bool b) { m_bCanAnswer = b; }
    bool IsBeadChoiceOpen() const { return m_bCanChose; }
    void SetBeadChoiceOpen(bool b) { m_bCanChose = b; }
    // A skill was cast during the answer.
    bool IsQuestionOpen() const { return m_bQuestionOpen; }
    void SetQuestionOpen(bool bOpen) { m_bQuestionOpen = bOpen; }
    bool IsTopicPanelUp() const { return m_bTopicUp; }
    // The fight's cumulative answer time in seconds.
    void SetAnswerTime(float fSeconds) { m_fAnswerTime = fSeconds; }
    float GetAnswerTime() const { return m_fAnswerTime; }
    // The tutorial holds the answer clock while it explains.
    void PauseCountDown(bool bPause) { m_bCountDownPaused = bPause; }
    bool IsCountDownPaused() const { return m_bCountDownPaused; }

    // End callbacks of the screen's timed steps.
    void OnBeadMoveInEnd(int nId);
    void OnOptionMoveInEnd(int nId);
    void OnAppearOptionTimeEnd(int nId);
    void OnTopicPanelUpEnd(int nId);
    void OnRightWrongMoveInEnd(int nId);
    void OnRightWrongMoveOutEnd(int nId);
    void OnRightWrongEffectEnd(int nId);
    void OnComboWait(int nId);
    void OnTreaBoxAnswerEffectEnd(int nId);
    void OnChangeBeadStage1End(int nId);
    void OnChangeBeadStage2End(int nId);
    void OnChosenHeroTrigger(int nId);
    void OnChosenHeroArrive(int nId);
    void OnChosenHeroEffectEnd(int nId);
    void OnActiveSkillMovePanelEnd(int nId);
    void OnClassPictureOutEnd(int nId);
    void OnClassPictureInEnd(int nId);
    void OnRightResultEnd(int nId);
    void OnHeldMarkStart(int nId);
    void OnRemoveWrongEnd(int nId);
    void OnQuestionChangeEnd(int nId);
    void OnTalentDecDiffEnd(int nId);
    void OnBossMarkWaitEnd(int nId);
    void OnBossMarkEnd(int nId);

private:
    // The current question's record in the table it was drawn from; null when missing.
    const CQuestion* FindQuestionRecord(int nQuestionId) const;
    bool ReadsNoviceTable() const;
    engine::Widget* Bead(int nBead) const;
    engine::Widget* TextOption(int nPos) const;
    engine::Widget* PicOption(int nPos) const;
    static engine::Widget* Child(engine::Widget* pParent, int nTag);
    void ShowOptionMark(engine::Widget* pOption, int nTag, bool bShow);
    void MoveOptions(int nTouched, int nRight, int nKind);
    void PlayRightWrongEffect(bool bRight);
    void PlayAnswerPerfectEffectText();
    void OpenAnswering();
    void OpenBeadChoiceUnlessTalent();
    bool IsPvpFight() const;
    int StageKind() const;
    void StartBeadChange(int nBead, int nAction);
    void ChangeBeadStage2(int nBead);
    void ChangeBeadEnd(int nBead);
    void SetClassPictureFromSelection(int nBead);
    void PlayChosenHeroEffect(int nPos);
    // The first matching hero's effect arrived: the question rises with the heroes, once.
    void ChosenHeroArrive();
    // Both true/false buttons to their points; the end callback once both moves ended.
    void StopMarks(std::set<int>& setMarks);
    // A single kept effect id: cleared when that effect ends, or stopped and cleared.
    static void ForgetEffect(int& nKept, int nEnded);
    void StopKeptEffect(int& nKept);
    void StartQuestionChange(int nAction, bool bEasy);
    void PlayQuestionChangeAction(engine::Widget* pCtrl, int nAction);
    // The answer-area position of a widget's centre.
    engine::Vec2 AnswerAreaPos(engine::Widget* pWidget) const;
    void PayToolByItem(EATConsItemType eKind);
    void MoveRightWrong(const engine::Vec2& ptTrue, const engine::Vec2& ptFalse, bool bAnimate,
                        void (CAnswerUI::*pEnd)(int));

    EATConsItemType m_eATItemType = EATConsItemType_None;
    int m_nTalentPhase = 0;
    int m_nUsedTalent = 0;
    int m_nRightResultEffect = 0;
    int m_nTalentDecDiffEffect = 0;
    bool m_bEasyChange = false;
    std::set<int> m_setRemoveWrong;
    std::set<int> m_setQuestionChange;
    std::map<int, int> m_mapBossWait; // running wait id -> bead
    std::set<int> m_setBossMark;
    int m_nBossEffect = 0;
    CAnswerTalentItemUI m_AnswerTalentItemUI;
    CFlyWordEffectCombin* m_pComboWords;
    SQuestion m_aQuestion[BEAD_COUNT];
    SQuestion m_CurQuestion;
    std::string m_aTypePic[BEAD_COUNT];
    int m_aBeadProp[BEAD_COUNT] = {1, 2, 3, 1};
    SChangeBeadEffectInfo m_aChangeInfo[BEAD_COUNT];
    int m_aChangeAction[BEAD_COUNT] = {};
    int m_nChosenBeadIndex = -1;
    int m_nChosenProp = 0;
    int m_nFirstMatchPos = 0;
    int m_nAnswerState = 0;
    float m_fCountDownElapsed = 0.0f;
    int m_nCountDownPhase = 0;
    float m_fCountDownLimit = 0.0f;
    float m_fAnswerTime = 0.0f;
    int m_nConAnswerNum = 0;
    int m_nRecommendBead = -1;
    int m_nRecommendEffect = 0;
    int m_nRightWrongEffect = 0;
    bool m_bFirstExchange = false;
    bool m_bCountDownPaused = false;
    bool m_bCanAnswer = false;
    bool m_bCanChose = false;
    bool m_bTopicUp = false;
    bool m_bQuestionOpen = false;
    bool m_bHandOverDone = false;
    bool m_bTreaBoxQuestion = false;
    bool m_bBeadTouchEnabled = true;
    bool m_bPvpPerfectPrepared = false;
    // The opponent's perfect effects started; their end hands the exchange over.
    bool m_bWaitOtherPerfect = false;
    bool m_bBossAppearDone = false;
    std::vector<int> m_vActiveSkillPos;
    std::set<int> m_setBeadMoveIn;
    std::map<int, int> m_mapBeadMove; // running bead move-in id -> bead
    std::set<int> m_setOptionMoveIn;
    std::set<int> m_setRightWrongMove;
    std::set<int> m_setBeadChange;
    bool m_bChosenHeroTriggered = false;
    bool m_bChosenHeroArrived = false;
    std::map<int, int> m_mapChangeStage1; // running action id -> bead
    std::map<int, int> m_mapChangeStage2;
    std::map<int, int> m_mapClassChange; // running class-picture action id -> bead
    int m_aClassAction[BEAD_COUNT] = {};
    int m_nOptionBead = 0;
    int m_nActiveSlot = 0;
    int m_nActiveSkill = 0;

    engine::Widget* m_pAnswerArea = nullptr;
    engine::Widget* m_pTopicHolder = nullptr;
    engine::Widget* m_pMainPanel = nullptr;
    engine::Widget* m_pBead[BEAD_COUNT] = {};
    engine::Widget* m_pTextOption[BEAD_COUNT] = {};
    engine::Widget* m_pPicOption[BEAD_COUNT] = {};
    engine::Widget* m_pTrue = nullptr;
    engine::Widget* m_pFalse = nullptr;
    engine::Widget* m_pBigDecLeft = nullptr;
    engine::Widget* m_pBigDecRight = nullptr;
    engine::Widget* m_pSmallDecLeft = nullptr;
    engine::Widget* m_pSmallDecRight = nullptr;
    engine::Widget* m_pTalentTextPanel = nullptr;
    engine::Widget* m_pTalentIconPanel = nullptr;
    engine::Widget* m_pToolsPanel = nullptr;
    engine::Widget* m_pTalentDiffHolder = nullptr;
    engine::Widget* m_pTopicPanel = nullptr;
    engine::Text* m_pQuestionText = nullptr;
    engine::ImageView* m_pAuthorHead = nullptr;
    engine::ImageView* m_pQuestionPic = nullptr;
    engine::Widget* m_pQuestionPicBg = nullptr;
    engine::Text* m_pClassDesc = nullptr;
    engine::LoadingBar* m_pBar[3] = {};
    engine::Text* m_pCountDownText = nullptr;
    engine::Widget* m_pAuthorFrame = nullptr;
    engine::Text* m_pAuthorName = nullptr;
    engine::Text* m_pAccuracy = nullptr;
    float m_fTrueX = 0.0f;
    float m_fFalseX = 0.0f;
    float m_fBigDecLeftX = 0.0f;
    float m_fBigDecLeftY = 0.0f;
    float m_fBigDecRightX = 0.0f;
    float m_fTopicHomeY = 0.0f;
    bool m_bOtherHomeSet = false;
    engine::Vec2 m_ptOtherHome;
};
