/*
 * Lists game servers two to a row, the recent ones from stored slots and the full list from an
 * HTTP reply. InitUI sends the request and reads the slots; the reply later shows the screen and
 * rebuilds the full list, while OnShowPanel rebuilds the recent one. Both lists are filled from
 * m_list, whose entries are handed to the rows by address. Row objects are kept and reused between
 * refreshes.
 */
#include "UI/login/LoginSelectServerUI.h"

#include "engine/HttpClient.h"
#include "engine/ListView.h"

#include "UI/framework/UIManager.h"
#include "UI/login/ServerListItemUI.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"

CLoginSelectServerUI::CLoginSelectServerUI()
    : m_pAlive(std::make_shared<int>(0))
{
    m_list.Clear();
    // This object holds a reference to each row and pager from here until the destructor releases
    // them, so the other methods use them without null checks.
    for (CServerListItemUI*& pRow : m_arrLatestRows)
        pRow = new CServerListItemUI();
    m_pLatestPager = new CListViewEx();
    m_pAllPager = new CListViewEx();
}

CLoginSelectServerUI::~CLoginSelectServerUI()
{
    // Dropping this reference expires the weak pointer in a pending request, so a late reply does
    // not call into the destroyed screen.
    m_pAlive.reset();
    for (CServerListItemUI* pRow : m_vecAllRows)
        pRow->release();
    for (CServerListItemUI* pRow : m_arrLatestRows)
        pRow->release();
    m_pLatestPager->release();
    m_pAllPager->release();
}

bool CLoginSelectServerUI::InitUI(engine::Widget* pRoot)
{
    CUIBase::InitUI(pRoot);
    CheckServerListFile();
    return true;
}

bool CLoginSelectServerUI::DoDataExchange()
{
    BindCtrl(m_pBack, 5);
    BindCtrl(m_pLatestPanel, m_pBack, 30);
    BindCtrl(m_pLatestList, m_pLatestPanel, 31);
    BindCtrl(m_pAllPanel, m_pBack, 33);
    BindCtrl(m_pAllList, m_pAllPanel, 40);
    if (m_pLatestList != nullptr)
    {
        m_pLatestPager->PushListView(m_pLatestList, 0, 0, 2, true, true, engine::ScrollView::Direction::BOTH);
        m_pLatestPager->AddListenerEvent(this, &CLoginSelectServerUI::ListViewExLatestCallBack);
    }
    if (m_pAllList != nullptr)
    {
        m_pAllPager->PushListView(m_pAllList, 0, 0, 2, true, true, engine::ScrollView::Direction::BOTH);
        m_pAllPager->AddListenerEvent(this, &CLoginSelectServerUI::ListViewExAllCallBack);
    }
    return true;
}

void CLoginSelectServerUI::OnShowPanel()
{
    // Before a successful reply there is nothing to do here, and the loading screen stays.
    if (!m_bReceived)
        return;
    RefreshLatestServerListData(0);
    HidePanelDirect(EUIType_LoadingUI);
}

void CLoginSelectServerUI::CheckServerListFile()
{
    m_list.Clear();
    std::weak_ptr<int> pWeak = m_pAlive;
    SServerList::SendListRequest(
        [this, pWeak](engine::HttpClient* pClient, engine::HttpResponse* pResponse)
        {
            if (!pWeak.expired())
                GetServerListCallBack(pClient, pResponse);
        });
    // A slot keeps its number: an empty slot 1 leaves recent slot 1 empty.
    for (int nSlot = 1; nSlot <= SServerList::MAX_RECENT; ++nSlot)
    {
        // nRecentCount is a number of filled slots, not an end index: with slots 1 and 3 filled it
        // is 2, while the data sit at indexes 0 and 2.
        if (SServerList::ReadSlot(nSlot, m_list.arrRecent[nSlot - 1]))
            ++m_list.nRecentCount;
    }
}

void CLoginSelectServerUI::GetServerListCallBack(engine::HttpClient* pClient, engine::HttpResponse* pResponse)
{
    if (pClient == nullptr || pResponse == nullptr || !pResponse->isSucceed())
        return;
    // Set before the screen is shown, because OnShowPanel returns early while it is false and
    // would leave the recent list unfilled.
    m_bReceived = true;
    ShowPanelDirect(EUIType_LoginSelectServerUI);
    HidePanelDirect(EUIType_LoadingUI);
    const std::string& strBody = GetHttpResponse(pResponse);
    // An empty body still leaves the screen shown, but the full list stays as it was.
    if (strBody.empty())
        return;
    m_list.vecServers.clear();
    SServerList::Parse(strBody, m_list.vecServers);
    m_list.nCount = static_cast<int>(m_list.vecServers.size());
    // Runs after Parse because the rows receive addresses of vector elements, which would dangle
    // if the vector grew afterwards.
    RefreshAllServerListData(0);
}

const std::string& CLoginSelectServerUI::GetHttpResponse(engine::HttpResponse* pResponse)
{
    // Kept in a member so that the returned reference stays valid after the call; the next call
    // overwrites it.
    m_strResponse = pResponse != nullptr ? pResponse->getResponseDataString() : std::string();
    return m_strResponse;
}

CServerListItemUI* CLoginSelectServerUI::AllRow(size_t nIndex)
{
    // The pool only grows; rows made for a longer list wait here for reuse.
    while (m_vecAllRows.size() <= nIndex)
        m_vecAllRows.push_back(new CServerListItemUI());
    return m_vecAllRows[nIndex];
}

void CLoginSelectServerUI::RefreshAllServerListData(int nUnused)
{
    (void)nUnused;
    if (m_pAllList != nullptr)
        m_pAllList->removeAllItems();
    const size_t nCount = m_list.vecServers.size();
    m_nAllRowsUsed = 0;
    // Five servers give the pairs (0, 1), (2, 3) and (4, none), so m_nAllRowsUsed ends at 3.
    for (size_t i = 0; i < nCount; i += 2)
    {
        CServerListItemUI* pRow = AllRow(m_nAllRowsUsed++);
        pRow->InitUI(&m_list.vecServers[i], i + 1 < nCount ? &m_list.vecServers[i + 1] : nullptr);
        if (m_pAllList != nullptr && pRow->GetRowWidget() != nullptr)
            m_pAllList->pushBackCustomItem(pRow->GetRowWidget());
    }
}

void CLoginSelectServerUI::RefreshLatestServerListData(int nUnused)
{
    (void)nUnused;
    if (m_pLatestList != nullptr)
        m_pLatestList->removeAllItems();
    for (int nRow = 0; nRow < 2; ++nRow)
    {
        // Row 0 takes slots 1 and 2, row 1 slots 3 and 4. A slot without a name is passed as null,
        // so its side stays empty and its neighbour does not move up.
        SServerInfo* pLeft = &m_list.arrRecent[nRow * 2];
        SServerInfo* pRight = &m_list.arrRecent[nRow * 2 + 1];
        CServerListItemUI* pRow = m_arrLatestRows[nRow];
        pRow->InitUI(pLeft->strName.empty() ? nullptr : pLeft, pRight->strName.empty() ? nullptr : pRight);
        if (m_pLatestList != nullptr && pRow->GetRowWidget() != nullptr)
            m_pLatestList->pushBackCustomItem(pRow->GetRowWidget());
    }
}

void CLoginSelectServerUI::SetPage(int nCurrent, int nCount)
{
    m_nCurPage = nCurrent;
    m_nPageCount = nCount;
    m_strPage = std::to_string(nCurrent) + "/" + std::to_string(nCount);
}

void CLoginSelectServerUI::SetSelectServerInfo(SServerInfo* pInfo)
{
    // Copied, so the choice outlives a rebuild of the list; null keeps the earlier choice.
    if (pInfo != nullptr)
        m_chosen = *pInfo;
}

CServerListItemUI* CLoginSelectServerUI::GetAllRow(size_t nIndex) const
{
    // Bounded by the rows in use, not the pool: after a drop from five servers to two, index 1
    // gives null although three rows exist.
    return nIndex < m_nAllRowsUsed ? m_vecAllRows[nIndex] : nullptr;
}

CServerListItemUI* CLoginSelectServerUI::GetLatestRow(size_t nIndex) const
{
    return nIndex < 2 ? m_arrLatestRows[nIndex] : nullptr;
}
