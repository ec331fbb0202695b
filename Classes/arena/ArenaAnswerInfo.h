#pragma once

// One replayed answer of the current question, shown on the participants' answer panel.
struct ArenaAnswerInfo
{
    int m_nCardId = 0;    // the participant's captain
    float m_fTime = 0.0f; // the participant's time of the round in seconds; 0 for an empty slot
    bool m_bRight = false;
};
