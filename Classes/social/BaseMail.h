/*
 * Holds one mail as plain values with a list of attachments. AddMailInfo sets the scalar fields in
 * one call, AddArticle appends attachments one by one, and ClearMail returns the object to its
 * defaults for reuse. Sent time, age and the read and taken marks can be changed singly
 * afterwards.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "social/ArticleStruct.h"
#include "social/EMailType.h"

// One mail of the page on display.
class CBaseMail
{
public:
    CBaseMail() = default;
    virtual ~CBaseMail() = default;
    virtual void ClearMail();

    void AddMailInfo(int nKind, uint64_t uSentTime, bool bRead, uint64_t uMailId, uint64_t uSenderId,
                     uint64_t uSpare, const std::string& strContent, bool bTaken, int nSpare1,
                     const std::string& strSenderName, int nSpare2, uint64_t uAge);
    void AddArticle(const ArticleStruct& article) { m_vArticles.push_back(article); }
    int GetMailArticleCount() const { return static_cast<int>(m_vArticles.size()); }
    // The pointer refers into the vector, so AddArticle or ClearMail can invalidate it; null when
    // i is negative or not below the count.
    const ArticleStruct* GetMailArticle(int i) const;

    int GetKind() const { return m_nKind; }
    // Every kind but the player's counts as system mail; the default kind makes an empty mail a
    // player's.
    bool IsSystemMail() const { return m_nKind != EMailType_Player; }
    uint64_t GetSentTime() const { return m_uSentTime; }
    void SetSentTime(uint64_t uTime) { m_uSentTime = uTime; }
    bool IsRead() const { return m_bRead; }
    void SetRead(bool bRead) { m_bRead = bRead; }
    uint64_t GetMailId() const { return m_uMailId; }
    uint64_t GetSenderId() const { return m_uSenderId; }
    const std::string& GetContent() const { return m_strContent; }
    bool IsTaken() const { return m_bTaken; }
    void SetTaken(bool bTaken) { m_bTaken = bTaken; }
    const std::string& GetSenderName() const { return m_strSenderName; }
    uint64_t GetAge() const { return m_uAge; }
    void SetAge(uint64_t uAge) { m_uAge = uAge; }

private:
    int m_nKind = EMailType_Player;
    uint64_t m_uSentTime = 0;
    bool m_bRead = false;
    uint64_t m_uMailId = 0;
    uint64_t m_uSenderId = 0;
    uint64_t m_uSpare = 0;
    std::string m_strContent;
    std::vector<ArticleStruct> m_vArticles;
    bool m_bTaken = false;
    int m_nSpare1 = 0;
    int m_nSpare2 = 0;
    std::string m_strSenderName;
    uint64_t m_uAge = 0;
};
