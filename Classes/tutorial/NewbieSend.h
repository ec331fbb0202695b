#pragma once

// Sender of the tutorial requests. Keeps no state.
class CNewbieSend
{
public:
    // Request 178, the saved tutorial step (u32), after the link message that opens a
    // connection only when none is alive; not kept for resend, no wait panel. The result of
    // the send.
    static bool SendNewbieStep(unsigned int uStep);
    // Request 179, a completed step the server verifies; sent as 178 is.
    static bool SendNewbieSpacialStep(unsigned int uStep);
};
