#include "social/MailHelper.h"

#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"

CMailHelper::CMailHelper()
{
    for (auto& pMail : m_Spare)
        pMail = std::make_unique<CBaseMail>();
}

void CMailHelper::DecreaseNoReadMailNum()
{
    if (m_nNoReadMailNum > 0)
        --m_nNoReadMailNum;
    if (Logic() != nullptr && Logic()->GetMainSecondaryHelper() != nullptr)
        Logic()->GetMainSecondaryHelper()->UpdataMainPageRedPoint();
}

void CMailHelper::AddMail(CBaseMail* pMail)
{
    if (pMail != nullptr)
        m_vMails.emplace_back(pMail);
}

void CMailHelper::MailHelperClear()
{
    m_vMails.clear();
    m_uReceiverId = 0;
    m_uShowSystemMailId = 0;
}

CBaseMail* CMailHelper::GetMailByDBId(uint64_t uMailId) const
{
    for (const auto& pMail : m_vMails)
        if (pMail->GetMailId() == uMailId)
            return pMail.get();
    return nullptr;
}

CBaseMail* CMailHelper::GetMailByIndex(int i) const
{
    return i >= 0 && i < GetNowPageMailNum() ? m_vMails[static_cast<size_t>(i)].get() : nullptr;
}

CBaseMail* CMailHelper::GetMail(int i) const
{
    return i >= 0 && i < SPARE_MAILS ? m_Spare[static_cast<size_t>(i)].get() : nullptr;
}

void CMailHelper::ReceiveMailLogic(int nTotal, int nPage, int nPages, int nPageMails, int nIndex,
                                   std::unique_ptr<CBaseMail> pMail)
{
    if (nPageMails <= 0 || pMail == nullptr)
    {
        MailHelperClear();
        ShowMailUI(nTotal, nPage, nPages);
        return;
    }
    if (nIndex < 1)
        MailHelperClear();
    AddMail(pMail.release());
    if (nIndex + 1 == nPageMails)
        ShowMailUI(nTotal, nPage, nPages);
}

void CMailHelper::ShowMailUI(int nTotal, int nPage, int nPages)
{
    m_nTotal = nTotal;
    if (Screens() != nullptr)
        Screens()->ShowPanel(EUIType_MailListUI);
    RefreshMailListData(nPage, nPages);
}

void CMailHelper::RefreshMailListData(int nPage, int nPages)
{
    m_nCurPage = nPage;
    m_nPageCount = nPages;
}

void CMailHelper::MarkMailTaken(uint64_t uMailId, uint64_t uNow)
{
    if (CBaseMail* pMail = GetMailByDBId(uMailId))
    {
        pMail->SetTaken(true);
        pMail->SetSentTime(uNow);
        pMail->SetAge(0);
    }
}
