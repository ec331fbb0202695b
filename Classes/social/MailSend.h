#pragma once

#include <cstdint>
#include <string>

struct ArticleStruct;

// Sender of the mail requests. Keeps no state. Every request follows the link message, is
// not kept for resend and, but for 191, shows the wait panel. Each returns the result of the
// send; false when nothing was sent.
class CMailSend
{
public:
    CMailSend() = default;

    // 188: the text as counted text with its zero, u64 recipient. Nothing is sent for an empty
    // text or recipient 0, and with one log line for a text that does not fit a request.
    bool SendMail(const std::string& strText, uint64_t uRecipient);
    // 189, one page of the mail list: i32 page, i32 flag (1 from the home panel, 0 for page
    // turns).
    bool SendAskMailData(int nPage, int nFlag);
    // 190: u64 mail id, 0 deleting all. A stored system mail whose attachments are not taken
    // is kept: prompt 46, nothing sent.
    bool DeleteMail(uint64_t uMailId);
    // 191, a system mail with one attachment: i32 kind, i32 count, i32 id, the text, u64
    // recipient; no wait panel. Nothing is sent for a kind of 0 or less or a text too long.
    bool SendSystemMail(const ArticleStruct& article, const std::string& strText,
                        unsigned long long uRecipient);
    // 192, take a mail's attachments; 193, the mail was read. Nothing is sent for id 0.
    bool GetMailArticle(uint64_t uMailId);
    bool HaveReadMail(uint64_t uMailId);
    // 194, take every mail's attachments: one byte 0; needs a player record.
    bool GetMailAll();
};
