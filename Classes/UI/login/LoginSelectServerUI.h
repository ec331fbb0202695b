#pragma once

#include <memory>
#include <string>
#include <vector>

#include "UI/framework/ListViewEx.h"
#include "UI/framework/UIBase.h"
#include "login/ServerList.h"

namespace engine
{
class HttpClient;
class HttpResponse;
class ListView;
} // namespace engine

class CServerListItemUI;

// The server choice (screen types 50 and 113): the recent servers and every listed server
// in rows of two. It shows itself when the list arrives.
class CLoginSelectServerUI : public CUIBase
{
public:
    CLoginSelectServerUI();
    ~CLoginSelectServerUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    void OnShowPanel() override;

    // Clears the list, sends the list GET and reads the recent servers of the store.
    void CheckServerListFile();
    void GetServerListCallBack(engine::HttpClient* pClient, engine::HttpResponse* pResponse);
    const std::string& GetHttpResponse(engine::HttpResponse* pResponse);

    void RefreshAllServerListData(int nUnused);
    void RefreshLatestServerListData(int nUnused);

    void SetPage(int nCurrent, int nCount);
    void SetSelectServerInfo(SServerInfo* pInfo);
    void ListViewExLatestCallBack(enumTurnPage eTurn) { (void)eTurn; }
    void ListViewExAllCallBack(enumTurnPage eTurn) { (void)eTurn; }

    SServerList& GetServerList() { return m_list; }
    bool IsListReceived() const { return m_bReceived; }
    // Rows of all servers in use, and the two recent rows.
    size_t GetAllRowCount() const { return m_nAllRowsUsed; }
    CServerListItemUI* GetAllRow(size_t nIndex) const;
    CServerListItemUI* GetLatestRow(size_t nIndex) const;

private:
    CServerListItemUI* AllRow(size_t nIndex);

    SServerList m_list;
    bool m_bReceived = false;
    // Made on demand, one per two servers, so every listed server can be picked.
    std::vector<CServerListItemUI*> m_vecAllRows;
    size_t m_nAllRowsUsed = 0;
    CServerListItemUI* m_arrLatestRows[2] = {nullptr, nullptr};
    CListViewEx* m_pLatestPager = nullptr;
    CListViewEx* m_pAllPager = nullptr;
    int m_nCurPage = 0;
    int m_nPageCount = 0;
    std::string m_strPage;
    SServerInfo m_chosen;
    std::string m_strResponse;
    std::shared_ptr<int> m_pAlive;

    engine::Widget* m_pBack = nullptr;
    engine::Widget* m_pLatestPanel = nullptr;
    engine::ListView* m_pLatestList = nullptr;
    engine::Widget* m_pAllPanel = nullptr;
    engine::ListView* m_pAllList = nullptr;
};
