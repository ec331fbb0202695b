#pragma once

#include <string>

#include "quiz/QuestionPiazzaMgr.h"

class CQuestionData;

// Sender of the question and plaza requests. Keeps no state. The plaza requests go to the
// world server, the like to the game server, each after its link message on a fresh
// connection, with the wait panel, and are not kept for resend. Each returns whether the
// request was queued.
class CQuestionSend
{
public:
    // The longest text a plaza record carries back: the reader's buffer holds 256 bytes
    // with the terminating zero.
    static constexpr size_t TEXT_MAX_BYTES = 255;

    CQuestionSend() = default;

    // Request 5013, one page of a tab: u32 tab, u32 page. Nothing is sent for a tab outside
    // 0 to 3 or a negative page.
    bool AskQuestionPiazza(EQuestionplazaUI_Type eTab, int nPage);
    // Request 162, liking a question: u32 question id.
    bool SendGoodQuestion(CQuestionData* pData);
    // Request 5015, deleting one of the player's own questions: u32 question id. False for
    // no question or without the network.
    bool SendDeleteQuestion(CQuestionData* pData);
    // Request 5012, a new question: the role name, the question and the four answers as
    // counted texts, i32 right answer (0 to 3), i32 card id of line-up position 1 (0 when
    // empty). Nothing is sent without the player record, for a right answer outside 0 to 3
    // or a text that could not be read back (above TEXT_MAX_BYTES).
    bool SendInputQuestion(const std::string& strQuestion, const std::string& strAnswer1,
                           const std::string& strAnswer2, const std::string& strAnswer3,
                           const std::string& strAnswer4, int nRight);
    // Request 5016, a gift code: the counted code with its terminating zero. Nothing is
    // sent for a code outside 1 to 8 bytes.
    bool SendGiftExchange(const std::string& strCode);
};
