#pragma once

#include <cstdint>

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

    // Records a step of the tutorial table as completed in its group of the player's
    // tutorial record; a step the table lacks is ignored.
    void AddSpacialStep(int nStep);

    // The last reply id the step conditions compare with, and whether the player has done
    // what the shown step asks.
    uint16_t GetLastMsgId() const { return m_nLastMsgId; }
    void SetLastMsgId(uint16_t nMsgId) { m_nLastMsgId = nMsgId; }
    bool IsUserComplete() const { return m_bUserComplete; }
    void SetUserComplete(bool bComplete) { m_bUserComplete = bComplete; }

private:
    int m_nShowNewbie = -1;
    uint16_t m_nLastMsgId = 0;
    bool m_bUserComplete = false;
};
