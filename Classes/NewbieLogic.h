#pragma once

// The tutorial step engine: knows which steps are complete and advances on the game's
// message-centre keys.
class CNewbieLogic
{
public:
    CNewbieLogic() = default;

    // Runs first in the game-logic root's Init.
    bool Init();

    // The tutorial step on screen; -1 for none. The screen manager resets it before it
    // goes back to the login.
    int GetShowNewbie() const { return m_nShowNewbie; }
    void SetShowNewbie(int nStep) { m_nShowNewbie = nStep; }

private:
    int m_nShowNewbie = -1;
};
