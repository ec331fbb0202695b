#pragma once

#include <string>
#include <utility>
#include <vector>

#include "UI/framework/UIBase.h"

class CCardUI;
class CMsgParam;

namespace engine
{
class LoadingBar;
}

// The fight result screen (screen type 3) of a fight against a stage: the title, the stars,
// the gold and experience counted up, the player's experience bar filling, one row per
// fighting card, the drops and a helping friend's extra rewards, and by kind the activity
// time or the arena score and place. Its sequence is a chain of waits on the carrier widget;
// the buttons react once the done flag is set. Continue runs the way back (LeaveFight).
class CFightOverUI : public CUIBase
{
public:
    static const int TAG_VICTORY_TITLE = 2;
    static const int TAG_FAILURE_TITLE = 46;
    static const int TAG_STAR_PANEL = 3;
    static const int TAG_FIRST_STAR = 30; // to 32, in the star panel
    static const int TAG_STAGE_NAME = 5;
    static const int TAG_BOSS_NAME = 10;
    static const int TAG_GOLD = 11;
    static const int TAG_EXP = 12;
    static const int TAG_EXP_BAR = 4;
    static const int TAG_EXP_PERCENT = 115;
    static const int TAG_LEVEL = 7;
    static const int TAG_CARRIER = 96;
    static const int TAG_GO_ON = 1337;
    static const int TAG_FIGHT_AGAIN = 1338;
    static const int TAG_BEST_BELOW_THREE = 1577;
    static const int TAG_OWN_REWARDS = 1017;
    static const int TAG_FIRST_OWN_HOLDER = 1000; // to 1011
    static const int TAG_EXTRA_REWARDS = 1259;    // in the own rewards
    static const int TAG_FIRST_EXTRA_HOLDER = 1;  // to 12
    static const int TAG_EXTRA_FIRST_TEXT = 1266;
    static const int TAG_EXTRA_SECOND_TEXT = 1268;
    static const int TAG_FRIEND_TEXT = 1258;
    static const int TAG_FIRST_CARD_ROW = 1827; // to 1831
    static const int TAG_ACTIVITY = 1101;
    static const int TAG_ACTIVITY_TEXT = 1103;
    static const int TAG_ACTIVITY_MARK = 1104;
    static const int TAG_ARENA = 1105;
    static const int TAG_ARENA_SCORE = 1106;
    static const int TAG_ARENA_COUPON = 1340;
    static const int TAG_ARENA_RANK_EFFECT = 1109;
    static const int TAG_ARENA_FINAL_EFFECT = 1111;
    static const int TAG_ARENA_FIRST_PLACE = 1110; // place 1; places 2 to 10 are 1112 to 1120

    static const int STAR_COUNT = 3;
    static const int REWARD_SLOTS = 12;
    static const int CARD_ROWS = 5;
    static const int PLACE_MARKS = 10;

    // The controls of one card row.
    enum ERowCtrl
    {
        ROW_HEAD,
        ROW_LEVEL_UP,
        ROW_LEVEL,
        ROW_EXP_BAR,
        ROW_SECOND,
        ROW_EXP_GAIN,
        ROW_MAX,
        ROW_MAX_MORE,
        ROW_CTRL_COUNT
    };
    static const int ROW_TAGS[CARD_ROWS][ROW_CTRL_COUNT];

    // The timed steps, run by number at the end of their waits.
    enum EStep
    {
        STEP_GOLD,
        STEP_EXP,
        STEP_EXP_BAR,
        STEP_CARD_ROWS,
        STEP_OWN_REWARDS,
        STEP_EXTRA_REWARDS,
        STEP_LEVEL_UP,
        STEP_FAIL_CARD_ROWS,
    };

    CFightOverUI();
    ~CFightOverUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool ReleaseUI() override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void FrameOnMove(float dt) override;
    void OnShowPanel() override;

    // The reply's lists: per fighting card (card id, experience before, level before), and
    // the helping friend's extra rewards (kind, id, count).
    void SetCardExpList(const std::vector<int>& vList) { m_vCardExp = vList; }
    void SetExtraRewardList(const std::vector<int>& vList) { m_vExtraReward = vList; }
    // The stamina before the level-up refill and the level before the fight.
    void SetLastParam(int nThewBefore, int nLevelBefore);

    // The four sequences: a won stage, a lost fight, an activity stage, an arena fight.
    void SetFightVictory();
    void SetFightFailure();
    void FinishActivity();
    void FinishArena();
    void ShowActivityUI(bool bShow);

    void MouseClickGoOn(engine::Ref* pSender, engine::TouchEventType eType);
    void MouseClickFightAgain(engine::Ref* pSender, engine::TouchEventType eType);
    // From the result back into the game, by the kind of the stage just fought.
    void LeaveFight();
    // "FightOverShow": nothing sends it.
    void ClickUIOver(CMsgParam& param);

    bool IsDone() const { return m_bDone; }
    bool IsVictory() const { return m_bVictory; }
    int GetStarStep() const { return m_nStarStep; }
    int GetRankStep() const { return m_nRankStep; }
    const std::vector<int>& GetOwnDropCards() const { return m_vOwnDropCards; }
    CCardUI* GetOwnRewardCard(int nIndex) const { return m_pOwnCard[nIndex]; }
    CCardUI* GetExtraRewardCard(int nIndex) const { return m_pExtraCard[nIndex]; }
    CCardUI* GetRowCard(int nRow) const { return m_pRowCard[nRow]; }

private:
    // A count-up of an integer text or of the experience bar's percentage.
    struct SCountUp
    {
        float fStart = 0.0f;
        float fCurrent = 0.0f;
        float fTarget = 0.0f;
        bool bRunning = false;
    };

    void ResetCountUps();
    void ResetUIVisible();
    void ShowStageNames();
    void ShowLevelTexts();
    void HideCardRows();
    void HideRewardHolders(engine::Widget* const* pHolders);

    // A wait on the carrier whose end runs the step.
    void PlayStep(EStep eStep, float fDelay);
    void OnStepEnd(int nId);
    void RunStep(EStep eStep);

    void PlayUpgradeEffect();
    void PlayStars();
    void OnStarEnd(int nId);
    void PlayArenaRank();
    void OnArenaRankEnd(int nId);
    // Action 14 on the widget with the handler as its end; false when it could not start.
    bool PlayMarkAction(engine::Widget* pWidget, void (CFightOverUI::*pOnEnd)(int));
    void ShowLevelUpMsg();

    void SetCardUIShow();
    void FailShowCard();
    // Fills the row's head, level, bar and gain; fades the row in as row nRow of the sequence.
    void FillCardRow(int nRow, int nCardId, int nLevel, int nExp, const std::string& strGain);
    void FadeInRow(int nRow);
    void OnRowLevelUpEnd(int nId);

    void ShowRewardMyself();
    void SetFriendUI();
    // Cards then items into the holders, each dropping in after its index's delay; the last
    // one's end runs the step (also when it cannot start), and with nothing the step follows
    // after 0.1 s. Returns the number of holders filled.
    int FillRewards(engine::Widget* const* pHolders, CCardUI* const* pCards, const std::vector<int>& vCards,
                    const std::vector<std::pair<int, int>>& vItems, EStep eNext, bool bCardShow);

    void TickCountUp(SCountUp& count, float fFrames, engine::Widget* pText);
    void TickBar(float fFrames);

    std::vector<int> m_vCardExp;
    std::vector<int> m_vExtraReward;
    std::vector<int> m_vOwnDropCards;
    int m_nStarStep = 0;
    int m_nStarActionId = 0;
    int m_nRankStep = 0;
    bool m_bDone = true;
    int m_nLastThew = 0;
    int m_nLastLevel = 0;
    bool m_bVictory = false;
    // The player's level has an experience requirement to show a percentage of.
    bool m_bPercentValid = false;
    SCountUp m_Gold;
    SCountUp m_Exp;
    SCountUp m_Bar;

    CCardUI* m_pOwnCard[REWARD_SLOTS] = {};
    CCardUI* m_pExtraCard[REWARD_SLOTS] = {};
    CCardUI* m_pRowCard[CARD_ROWS] = {};

    engine::Widget* m_pVictoryTitle = nullptr;
    engine::Widget* m_pFailureTitle = nullptr;
    engine::Widget* m_pStarPanel = nullptr;
    engine::Widget* m_pStar[STAR_COUNT] = {};
    engine::Widget* m_pStageName = nullptr;
    engine::Widget* m_pBossName = nullptr;
    engine::Widget* m_pGold = nullptr;
    engine::Widget* m_pExpText = nullptr;
    engine::LoadingBar* m_pExpBar = nullptr;
    engine::Widget* m_pExpPercent = nullptr;
    engine::Widget* m_pLevel = nullptr;
    engine::Widget* m_pCarrier = nullptr;
    engine::Widget* m_pGoOn = nullptr;
    engine::Widget* m_pFightAgain = nullptr;
    engine::Widget* m_pBestBelowThree = nullptr;
    engine::Widget* m_pOwnRewards = nullptr;
    engine::Widget* m_pOwnHolder[REWARD_SLOTS] = {};
    engine::Widget* m_pExtraRewards = nullptr;
    engine::Widget* m_pExtraHolder[REWARD_SLOTS] = {};
    engine::Widget* m_pExtraFirstText = nullptr;
    engine::Widget* m_pExtraSecondText = nullptr;
    engine::Widget* m_pFriendText = nullptr;
    engine::Widget* m_pCardRow[CARD_ROWS] = {};
    engine::Widget* m_pRowCtrl[CARD_ROWS][ROW_CTRL_COUNT] = {};
    engine::Widget* m_pActivity = nullptr;
    engine::Widget* m_pActivityText = nullptr;
    engine::Widget* m_pActivityMark = nullptr;
    engine::Widget* m_pArena = nullptr;
    engine::Widget* m_pArenaScore = nullptr;
    engine::Widget* m_pArenaCoupon = nullptr;
    engine::Widget* m_pRankEffect = nullptr;
    engine::Widget* m_pFinalEffect = nullptr;
    engine::Widget* m_pPlaceMark[PLACE_MARKS] = {};
};
