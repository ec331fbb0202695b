/*
 * Fills, resets and reads back one mail record, whose attachments are kept apart from the scalar
 * fields.
 */
#include "social/BaseMail.h"

// Copying a fresh object over this one also empties the attachment list.
void CBaseMail::ClearMail()
{
    *this = CBaseMail();
}

// Leaves m_vArticles alone, so a reused mail needs ClearMail first or it keeps its old
// attachments.
void CBaseMail::AddMailInfo(int nKind, uint64_t uSentTime, bool bRead, uint64_t uMailId, uint64_t uSenderId,
                            uint64_t uSpare, const std::string& strContent, bool bTaken, int nSpare1,
                            const std::string& strSenderName, int nSpare2, uint64_t uAge)
{
    m_nKind = nKind;
    m_uSentTime = uSentTime;
    m_bRead = bRead;
    m_uMailId = uMailId;
    m_uSenderId = uSenderId;
    m_uSpare = uSpare;
    m_strContent = strContent;
    m_bTaken = bTaken;
    m_nSpare1 = nSpare1;
    m_strSenderName = strSenderName;
    m_nSpare2 = nSpare2;
    m_uAge = uAge;
}

const ArticleStruct* CBaseMail::GetMailArticle(int i) const
{
    return i >= 0 && i < GetMailArticleCount() ? &m_vArticles[static_cast<size_t>(i)] : nullptr;
}
