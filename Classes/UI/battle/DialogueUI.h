#pragma once

#include "UI/framework/UIBase.h"

// The in-fight overlay: progress, round tips, boss entry and treasure box (screen type 2).
class CDialogueUI : public CUIBase
{
public:
    CDialogueUI() = default;

    // The overlay's progress bar and texts come with its own build; until then these only
    // lead on as the fight flow needs.
    // The treasure-box step after round 1 (0) or round 2 (1).
    virtual void TreaBoxFlow(int nStep) { (void)nStep; }
    // The next round's beads and question.
    virtual void AswerFlow() {}
    // Hidden, its progress cancelled.
    virtual void ForceExit() {}

    int GetShowProgress() const { return m_nShowProgress; }
    void SetShowProgress(int nProgress) { m_nShowProgress = nProgress; }
    void SetDialogueVisible(bool bVisible) { SetPanelVisible(bVisible); }
    // The progress reached at the start of that round.
    void ShowBattleProgress(int nRound) { m_nShowProgress = nRound; }

private:
    int m_nShowProgress = 0;
};
