#pragma once

#include <string>

class CQuestionData;

// Sender of the question and plaza requests. Keeps no state. The plaza requests go to the
// world server, after its link message on a fresh connection, with the wait panel, and are
// not kept for resend.
class CQuestionSend
{
public:
    CQuestionSend() = default;

    // Request 5015, deleting one of the player's own questions: u32 question id. False for
    // no question or without the network.
    bool SendDeleteQuestion(CQuestionData* pData);
    // Request 5016, a gift code: the counted code with its terminating zero. Nothing is
    // sent for a code outside 1 to 8 bytes.
    bool SendGiftExchange(const std::string& strCode);
};
