#pragma once

#include <string>

struct ArticleStruct;

// Sender of the mail requests. Keeps no state.
class CMailSend
{
public:
    CMailSend() = default;

    // Request 191, a system mail with one attachment, after the link message; not kept for
    // resend, no wait panel. Body: i32 kind, i32 count, i32 id, the text as counted text
    // with its zero, u64 recipient. Nothing is sent for a kind of 0 or less, and with one
    // log line for a text that does not fit a request. The result of the send.
    // Request 189, one page of the mail list: i32 page, i32 flag (1 from the home panel,
    // 0 for page turns); after the link message, with the wait panel, not kept.
    bool SendAskMailData(int nPage, int nFlag);
    bool SendSystemMail(const ArticleStruct& article, const std::string& strText,
                        unsigned long long uRecipient);
};
