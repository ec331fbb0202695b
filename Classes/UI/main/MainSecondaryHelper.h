#pragma once

#include <string>

#include "UI/framework/UIType.h"

// The home panel's helper, held by the root logic manager: fills the line-up slots,
// switches the saved line-up (also for the friend-helper, arena and tournament
// confirmations), and draws the main bars' main-page red dot and free-draw mark.
class CMainSecondaryHelper
{
public:
    CMainSecondaryHelper() = default;

    // The next (or previous) saved line-up for the screen becomes the current one, the line-up
    // in use is refilled from it and the screen (54, 39, 95 or 101) redraws its line-up.
    void ChangeBattleQueue(EUIType eScreen, bool bNext);
    // The line-up in use emptied and filled from the saved line-up: position i + 1 takes
    // its item i. False when the saved line-up holds more than five cards (the first five
    // are placed).
    bool FillBattleQueue(int nIndex);
    // The home panel's five slots from the line-up in use, then the not-in-battle marks.
    void RefreshBattleMemberLevel();
    // The not-in-battle marks of the home panel: with n cards in the current saved line-up
    // and m owned cards, the free slots n..4 that could take a card (only slot 0 for an
    // empty line-up).
    void PlayBattleSpecialEffect();
    // The main bars' main-page red dot: a finished task or reward, unread mail, friend
    // applications, a sign-in to make, or a shop refresh once the shop is open.
    void UpdataMainPageRedPoint();
    // The free-draw mark of the bars: shown (with the main-page red dot) once the next free
    // draw time (player number 12) is not later than now.
    void FreeChoseCardRedPoint();
    int GetFreeChoseCard() const { return m_nFreeChoseCard; }
    // The picture of 1 to 6 stars (configuration strings 54 to 59); "" for other counts.
    static std::string GetStarPicture(int nStars);

private:
    int m_nFreeChoseCard = 0;
};
