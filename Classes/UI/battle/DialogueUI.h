#pragma once

#include <map>
#include <string>

#include "UI/battle/SceneProShowHelper.h"
#include "UI/framework/UIBase.h"

namespace engine
{
class ImageView;
class LoadingBar;
class Text;
class Widget;
} // namespace engine

class CAnswerUI;
class CStandUI;

// The in-fight overlay (screen type 2): between rounds the fight's progress bar counts to
// the round's rate, the round's monsters fall into the battle scene and the answer screen
// takes over; before a treasure-box step it counts to the box's rate; each round start
// shows a round tip with a speaker portrait and, in the last round, the bosses' entry. The
// bar counts on from the value it showed last.
class CDialogueUI : public CUIBase
{
public:
    static constexpr int TAG_PORTRAIT = 3;
    static constexpr int TAG_TIP_TEXT = 4;
    static constexpr int TAG_TIP_FRAME = 5;
    static constexpr int TAG_PROGRESS_PANEL = 6;
    // Children of the progress panel.
    static constexpr int TAG_PROGRESS_BAR = 1;
    static constexpr int TAG_PROGRESS_MARK = 2;
    static constexpr int TAG_PROGRESS_TEXT = 3;

    // The scene-say row of the round tips.
    static constexpr int ROUND_TIP_SAY = 1;
    static constexpr int SHAKE_MOB_FALL = 21;
    static constexpr float PROGRESS_SECONDS = 1.5f;
    static constexpr float MOB_FALL_DELAY = 1.2f;
    // The plot fight's progress of its first and second round.
    static constexpr int PLOT_RATE_FIRST = 20;
    static constexpr int PLOT_RATE_SECOND = 40;
    static constexpr int FIRST_MOB_SLOT = 7;
    static constexpr int LAST_MOB_SLOT = 11;

    CDialogueUI();
    ~CDialogueUI() override;

    // Binds the controls and adds the (no) handlers only when every control was found.
    bool InitUI(engine::Widget* pRoot) override;
    // Cancels the progress counts after the base release.
    bool ReleaseUI() override;
    bool DoDataExchange() override;
    bool DoEventAdd() override { return true; }
    void FrameOnMove(float dt) override { (void)dt; }

    // The value shown last goes back to 0.
    void ClearData();
    int GetShowProgress() const { return m_nShowProgress; }
    void SetShowProgress(int nProgress) { m_nShowProgress = nProgress; }

    // The portrait, the tip text and frame, the progress panel and its number.
    void SetDialogueVisible(bool bVisible);
    void SetShowText(const std::string& strText);
    // False without the portrait.
    bool SetPeoplePicture(const std::string& strPicture);

    // Entry nIndex of scene-say row nSay: its text, and its speaker's armature (or picture)
    // in the portrait.
    void ShowRoundTip(int nSay, int nIndex);
    // Counts to the rate of the current stage's round nRound, then hands over to the answer
    // screen; the round's monsters fall in meanwhile.
    void ShowBattleProgress(int nRound);
    // The next round: beads and question classes rolled, the overlay back with the round's
    // progress, the background quaking.
    virtual void AswerFlow();
    // The treasure-box step after round 1 (0) or round 2 (1): the progress counts to the
    // box's rate, then the box appears.
    virtual void TreaBoxFlow(int nStep);
    // In the last round, every boss of the round enters on the answer screen.
    void PlayBossAppearEffect();
    // The answer screen takes over.
    void AppearMobEffectEnd();
    // A forced exit: hidden, counts and effects stopped; nothing is handed over.
    virtual void ForceExit();

    // End callbacks of the timed steps.
    void OnProgressEnd(int nId);
    void OnTreaBoxProgressEnd(int nId);
    void OnHandOverWaitEnd(int nId);
    void OnMobFallDelayEnd(int nId);
    void OnMobFallStart(int nId);
    void OnBossFallEnd(int nId);

    CSceneProShowHelper& GetProgressHelper() { return m_ProShow; }
    engine::LoadingBar* GetProgressBar() const { return m_pProgressBar; }
    engine::Text* GetProgressText() const { return m_pProgressText; }
    engine::ImageView* GetPortrait() const { return m_pPortrait; }
    engine::Text* GetTipText() const { return m_pTipText; }

private:
    static CStandUI* Stand();
    static CAnswerUI* Answer();
    // The answer screen's panel for what comes next: its options and question hidden.
    static void HideAnswerContent(CAnswerUI* pAnswer);
    // The overlay with its texts over the answer screen, whose panel and question are hidden.
    void ShowOverAnswer(CAnswerUI* pAnswer);
    // Counts from the value shown last to nRate, which becomes the value shown last.
    void CountTo(int nRate, void (CDialogueUI::*pEnd)(int));
    void MobFallDelay();
    void AppearMobFall();
    void OnMobFallEnd();
    void QuakeBackground();

    CSceneProShowHelper m_ProShow;
    int m_nShowProgress = 0;
    // Running fall moves: event id -> monster slot.
    std::map<int, int> m_mapFall;
    int m_nLastFallId = 0;

    engine::ImageView* m_pPortrait = nullptr;
    engine::Text* m_pTipText = nullptr;
    engine::Widget* m_pTipFrame = nullptr;
    engine::Widget* m_pProgressPanel = nullptr;
    engine::LoadingBar* m_pProgressBar = nullptr;
    engine::Widget* m_pProgressMark = nullptr;
    engine::Text* m_pProgressText = nullptr;
};
