#pragma once

// Red dots and line-up switching of the home panel.
class CMainSecondaryHelper
{
public:
    CMainSecondaryHelper() = default;

    // The not-in-battle marks of the home panel: with n cards in the current saved line-up
    // and m owned cards, the free slots n..4 that could take a card (only slot 0 for an
    // empty line-up).
    void PlayBattleSpecialEffect();
    // The free-draw red dot of the home panel, redrawn when the panel exists.
    void FreeChoseCardRedPoint() {}
};
