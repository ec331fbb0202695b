#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "social/BaseMail.h"

class CMailListItemUI;

// The mail store of the shown page, its page numbers and the unread count.
class CMailHelper
{
public:
    static constexpr int SPARE_MAILS = 20;

    CMailHelper();
    ~CMailHelper();
    CMailHelper(const CMailHelper&) = delete;
    CMailHelper& operator=(const CMailHelper&) = delete;

    void SetNoReadMailNum(int nCount) { m_nNoReadMailNum = nCount; }
    int GetNoReadMailNum() const { return m_nNoReadMailNum; }
    // A first read or a take lowers the count; the client never raises it.
    void DecreaseNoReadMailNum();
    // The player the composer sends to: a read mail's sender or the friend shown in detail.
    void SetMailReceiverId(uint64_t uPlayerId) { m_uReceiverId = uPlayerId; }
    uint64_t GetMailReceiverId() const { return m_uReceiverId; }
    // The system mail open in the reader, whose attachments its take button asks for.
    void SetShowSystemMailId(uint64_t uMailId) { m_uShowSystemMailId = uMailId; }
    uint64_t GetShowSystemMailId() const { return m_uShowSystemMailId; }

    // Takes ownership.
    void AddMail(CBaseMail* pMail);
    void MailHelperClear();
    CBaseMail* GetMailByDBId(uint64_t uMailId) const;
    CBaseMail* GetMailByIndex(int i) const;
    int GetNowPageMailNum() const { return static_cast<int>(m_vMails.size()); }
    CBaseMail* GetMail(int i) const;

    int GetCurPage() const { return m_nCurPage; }
    int GetPageCount() const { return m_nPageCount; }

    // One 30158 mail, already read whole: an index below 1 starts a new page, the page's last
    // mail shows the list. With nPageMails 0 or less the page is emptied and shown empty.
    void ReceiveMailLogic(int nTotal, int nPage, int nPages, int nPageMails, int nIndex,
                          std::unique_ptr<CBaseMail> pMail);
    // Shows the list screen with the page's numbers.
    void ShowMailUI(int nTotal, int nPage, int nPages);
    // Fills the list screen's rows from the page; nothing without the list or its list view.
    void RefreshMailListData(int nPage, int nPages);
    // Shows the mail in the reader; its sender becomes the composer's recipient.
    void OpenMail(const CBaseMail* pMail);
    CMailListItemUI* GetListItem(int i) const;
    // The mail's attachments were taken at the given time.
    void MarkMailTaken(uint64_t uMailId, uint64_t uNow);

private:
    std::array<CMailListItemUI*, SPARE_MAILS> m_Rows = {};
    std::vector<std::unique_ptr<CBaseMail>> m_vMails;
    std::array<std::unique_ptr<CBaseMail>, SPARE_MAILS> m_Spare;
    uint64_t m_uReceiverId = 0;
    uint64_t m_uShowSystemMailId = 0;
    int m_nCurPage = 0;
    int m_nPageCount = 0;
    int m_nTotal = 0;
    int m_nNoReadMailNum = 0;
};
