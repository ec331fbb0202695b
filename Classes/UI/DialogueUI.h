#pragma once

#include "UIBase.h"

// The in-fight overlay: progress, round tips, boss entry and treasure box (screen type 2).
class CDialogueUI : public CUIBase
{
public:
    CDialogueUI() = default;

    int GetShowProgress() const { return m_nShowProgress; }
    void SetShowProgress(int nProgress) { m_nShowProgress = nProgress; }
    void SetDialogueVisible(bool bVisible) { SetPanelVisible(bVisible); }
    // The progress reached at the start of that round.
    void ShowBattleProgress(int nRound) { m_nShowProgress = nRound; }

private:
    int m_nShowProgress = 0;
};
