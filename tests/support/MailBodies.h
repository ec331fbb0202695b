/*
 * Builds the byte bodies of mail replies field by field, in the order of the calls, for tests to
 * send through the loopback server. Both builders write the article count from the vector's size,
 * so the count and the entries after it agree.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/BodyBuilder.h"

// Bodies of the mail replies.
namespace testsupport
{
// The two builders write these fields in different orders: {1, 5, 20} goes out as 1, 5, 20 in
// MailMessage but as 1, 20, 5 in TakeMessage.
struct SArticle
{
    int nKind;
    int nCount;
    int nId;
};

// One 30158 message: the header, then the mail at the index (sender id 900 + id).
inline Body MailMessage(int nTotal, int nPage, int nPages, int nMails, uint64_t uId, int nKind, int nIndex,
                        const std::vector<SArticle>& vArticles = {}, bool bRead = false, bool bTaken = false,
                        const std::string& strSender = "sender", const std::string& strContent = "content",
                        uint64_t uAge = 60)
{
    Body body;
    body.Ints({nTotal, nPage, nPages, nMails});
    // With uId 7 the sender id written here is 907, so a test can tell the two ids apart.
    body.U64(uId).I(nKind).U64(1700000000).U64(uAge).I(bRead ? 1 : 0).U64(900 + uId).I(nIndex);
    body.I(static_cast<int>(vArticles.size()));
    for (const SArticle& article : vArticles)
        body.Ints({article.nKind, article.nCount, article.nId});
    body.I(bTaken ? 1 : 0).I(0).I(0).Text(strSender).Text(strContent);
    return body;
}

// One 30160 or 30164 message: id before count.
inline Body TakeMessage(uint64_t uId, int nLevel, int nExp, const std::vector<SArticle>& vArticles)
{
    Body body;
    body.U64(uId).I(static_cast<int>(vArticles.size())).I(nLevel).I(nExp);
    for (const SArticle& article : vArticles)
        body.Ints({article.nKind, article.nId, article.nCount});
    return body;
}
} // namespace testsupport
