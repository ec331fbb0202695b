#pragma once

#include "UIBase.h"

namespace engine
{
class LoadingBar;
class Text;
}

// The main screen's top and bottom bars (screen type 4). The setters redraw one number of
// the top bar (tag 2) from the player's numbers; each does nothing when its control is
// missing.
class CMainUI : public CUIBase
{
public:
    CMainUI() = default;

    bool DoDataExchange() override;

    // Level text (204): player number 0.
    void SetLevel();
    // Exp bar (216): exp * 100 / the level row's exp to the next level; 0 without the row
    // or for a need of 0 or less.
    void SetExpBar();
    // Gold text (226): the 64-bit gold. Rune text (227): player number 6.
    void SetGold();
    void SetRune();

private:
    engine::Widget* m_pTopBar = nullptr;
    engine::Text* m_pLevelText = nullptr;
    engine::LoadingBar* m_pExpBar = nullptr;
    engine::Text* m_pGoldText = nullptr;
    engine::Text* m_pRuneText = nullptr;
};
