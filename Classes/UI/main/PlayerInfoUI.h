#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class LoadingBar;
class Text;
}

// The player information panel (screen type 133), shown while the player holds the bars'
// player-info area: level, exp, id, the clock and the stamina purchases of the day.
class CPlayerInfoUI : public CUIBase
{
public:
    static constexpr int CLASS_COUNT = 8;

    CPlayerInfoUI() = default;

    bool DoDataExchange() override;
    void OnShowPanel() override;
    void OnHidePanel() override;
    // Bar and text of each question class 1 to 8: the player's correct rate in percent.
    void SetQuestionParamUI();
    // The clock text is refreshed once per whole second of accumulated frame time, however
    // long a single frame was.
    void FrameOnMove(float dt) override;

    bool IsClockRunning() const { return m_bClockRunning; }

private:
    void RefreshClock();

    bool m_bClockRunning = false;
    float m_fClock = 0.0f;
    engine::Text* m_pLevelText = nullptr;
    engine::Text* m_pExpText = nullptr;
    engine::Text* m_pLevelText2 = nullptr;
    engine::Text* m_pIdText = nullptr;
    engine::Text* m_pClockText = nullptr;
    engine::LoadingBar* m_pClassBar[CLASS_COUNT] = {};
    engine::Text* m_pClassText[CLASS_COUNT] = {};
    engine::Text* m_pThewBuyText = nullptr;
};
