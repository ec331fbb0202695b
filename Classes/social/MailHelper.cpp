/*
 * Collects the mails of one page and puts them on screen. ReceiveMailLogic gathers them one by
 * one, and the last leads through ShowMailUI to RefreshMailListData, which fills a fixed set of
 * reused rows. The store owns its mails, so a pointer from a getter dies when the next page clears
 * them.
 */
#include "social/MailHelper.h"

#include "engine/ListView.h"

#include "UI/framework/ConfirPrompt.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryHelper.h"
#include "UI/social/MailListItemUI.h"
#include "UI/social/MailListUI.h"
#include "UI/social/MailSendUI.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/ConfigMgr.h"

namespace
{
const int TEXT_BOX_FULL = 112;
}

CMailHelper::CMailHelper()
{
    // The rows are built once and serve every page; the destructor gives up this reference with
    // release() rather than delete.
    for (auto& pRow : m_Rows)
        pRow = new CMailListItemUI();
    for (auto& pMail : m_Spare)
        pMail = std::make_unique<CBaseMail>();
}

CMailHelper::~CMailHelper()
{
    for (CMailListItemUI* pRow : m_Rows)
        pRow->release();
}

CMailListItemUI* CMailHelper::GetListItem(int i) const
{
    return i >= 0 && i < SPARE_MAILS ? m_Rows[static_cast<size_t>(i)] : nullptr;
}

void CMailHelper::DecreaseNoReadMailNum()
{
    // Stops at zero, so a repeated reply cannot turn the count negative.
    if (m_nNoReadMailNum > 0)
        --m_nNoReadMailNum;
    if (Logic() != nullptr && Logic()->GetMainSecondaryHelper() != nullptr)
        Logic()->GetMainSecondaryHelper()->UpdataMainPageRedPoint();
}

void CMailHelper::AddMail(CBaseMail* pMail)
{
    // Null is dropped here, which lets the loops over m_vMails use each entry untested.
    if (pMail != nullptr)
        m_vMails.emplace_back(pMail);
}

void CMailHelper::MailHelperClear()
{
    // The two ids go with the mails, while page numbers and the unread count stay.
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
    // Reads the blank mails made in the constructor, not the shown page.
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
    // With nPageMails 3 the indexes run 0, 1, 2: index 0 clears the old page, and index 2 shows
    // the list because 2 + 1 equals 3.
    if (nIndex < 1)
        MailHelperClear();
    // AddMail takes over the raw pointer, so the unique_ptr must let go or the mail would be freed
    // twice.
    AddMail(pMail.release());
    if (nIndex + 1 == nPageMails)
        ShowMailUI(nTotal, nPage, nPages);
}

void CMailHelper::ShowMailUI(int nTotal, int nPage, int nPages)
{
    m_nTotal = nTotal;
    CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
    // Reaching the capacity already counts as full: at a capacity of 50, a total of 50 prompts and
    // 49 does not.
    if (pConfig != nullptr && nTotal >= pConfig->GetInt(EConfig_MailBoxCapacity) &&
        Logic()->GetMsgYesNoHelper() != nullptr)
        Logic()->GetMsgYesNoHelper()->PromptInfo(CConfirPrompt::Create("", TEXT_BOX_FULL));
    if (Screens() == nullptr)
        return;
    Screens()->ShowPanel(EUIType_MailListUI);
    if (CMailListUI* pList = Screens()->FindUI<CMailListUI>(EUIType_MailListUI))
        pList->SetMailTotal(nTotal);
    RefreshMailListData(nPage, nPages);
}

void CMailHelper::RefreshMailListData(int nPage, int nPages)
{
    CMailListUI* pList = CUIManager::FindScreen<CMailListUI>(EUIType_MailListUI);
    engine::ListView* pView = pList != nullptr ? pList->GetListView() : nullptr;
    if (pView == nullptr)
        return;
    // The same row objects are pushed again below, so the old items have to leave the view first.
    pView->removeAllItems();
    pList->SetShowPage(nPage, nPages, GetNowPageMailNum());
    m_nCurPage = nPage;
    m_nPageCount = nPages;
    for (CMailListItemUI* pRow : m_Rows)
        pRow->InitUI();
    // Rows end at SPARE_MAILS: of 25 stored mails the last five get no row.
    for (int i = 0; i < GetNowPageMailNum() && i < SPARE_MAILS; ++i)
    {
        CMailListItemUI* pRow = m_Rows[static_cast<size_t>(i)];
        if (pRow->GetRoot() == nullptr)
            continue;
        pRow->SetMailId(m_vMails[static_cast<size_t>(i)]->GetMailId());
        pRow->AddMailInfoToList(m_vMails[static_cast<size_t>(i)].get());
        pView->pushBackCustomItem(pRow->GetRoot());
    }
}

void CMailHelper::OpenMail(const CBaseMail* pMail)
{
    if (pMail == nullptr || Screens() == nullptr)
        return;
    Screens()->ShowPanel(EUIType_MailSendUI);
    // Set before the reader is looked up, so the recipient changes even when no reader is found.
    m_uReceiverId = pMail->GetSenderId();
    CMailSendUI* pReader = Screens()->FindUI<CMailSendUI>(EUIType_MailSendUI);
    if (pReader == nullptr)
        return;
    pReader->ShowMail(*pMail);
    if (pMail->IsSystemMail())
        m_uShowSystemMailId = pMail->GetMailId();
}

void CMailHelper::MarkMailTaken(uint64_t uMailId, uint64_t uNow)
{
    if (CBaseMail* pMail = GetMailByDBId(uMailId))
    {
        // A mail outside the loaded page is not found and nothing changes. The age restarts at 0
        // to match the new time.
        pMail->SetTaken(true);
        pMail->SetSentTime(uNow);
        pMail->SetAge(0);
    }
}
