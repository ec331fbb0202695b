/*
 * Queues bar announcements and hands them out one by one. Table rows pass the type and text filter
 * in NoticeInfo, while PushNotice appends without checks. PopNotice empties the queue first and
 * then falls back on the standing list.
 */
#include "UI/framework/NoticeHelper.h"

#include "tables/Notice.h"
#include "tables/TableDataMgr.h"

void CNoticeHelper::NoticeInfo(int nId)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    CNotice* pNotice = pTables != nullptr ? pTables->GetData<CNotice>(TABLE_NOTICE, nId) : nullptr;
    if (pNotice == nullptr)
        return;
    NoticeInfo(pNotice, pNotice->GetInfo());
}

void CNoticeHelper::NoticeInfo(CNotice* pNotice, const std::string& strText)
{
    if (pNotice == nullptr || strText.empty() || pNotice->GetType() != NOTICE_TYPE_BAR)
        return;
    NoticeNoticeInfo(pNotice, strText);
}

void CNoticeHelper::NoticeNoticeInfo(CNotice* pNotice, const std::string& strText)
{
    SNotice notice;
    notice.pNotice = pNotice;
    notice.strText = strText;
    PushNotice(notice);
}

void CNoticeHelper::PushNotice(const SNotice& notice)
{
    m_listNotice.push_back(notice);
}

bool CNoticeHelper::PopNotice(SNotice& notice)
{
    if (!m_listNotice.empty())
    {
        notice = m_listNotice.front();
        m_listNotice.pop_front();
        return true;
    }
    if (m_vecSystemNotice.empty())
        return false;
    // Standing entries are copied, not removed, so they repeat: with three of them the index goes
    // 0, 1, 2, and at 3 it is set back to 0 before the read.
    if (m_nSystemNoticeIndex < 0 || m_nSystemNoticeIndex >= static_cast<int>(m_vecSystemNotice.size()))
        m_nSystemNoticeIndex = 0;
    notice = m_vecSystemNotice[m_nSystemNoticeIndex++];
    return true;
}
