#pragma once

#include "UI/framework/ListViewEx.h"
#include "UI/framework/UIBase.h"

namespace engine
{
class ListView;
class Slider;
class Text;
}

// The mail list (screen type 13): the rows of the page on display, the page numbers, the
// box fill and the take-all and delete-all buttons. The mail store fills the rows.
class CMailListUI : public CUIBase
{
public:
    CMailListUI() = default;
    ~CMailListUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnHidePanel() override;

    // "page/pages" (a page count below 1 reads 1) and "total/capacity".
    void SetShowPage(int nPage, int nPages, int nCount);
    void SetMailTotal(int nTotal) { m_nMailTotal = nTotal; }
    int GetMailTotal() const { return m_nMailTotal; }
    engine::ListView* GetListView() const { return m_pList; }
    void OnTurnPage(enumTurnPage eTurn);

private:
    void OnBack(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTakeAll(engine::Ref* pSender, engine::TouchEventType eType);
    void OnDeleteAll(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Widget* m_pBack = nullptr;
    engine::Widget* m_pTakeAll = nullptr;
    engine::Widget* m_pDeleteAll = nullptr;
    engine::ListView* m_pList = nullptr;
    engine::Slider* m_pSlider = nullptr;
    engine::Text* m_pPageText = nullptr;
    engine::Text* m_pBoxText = nullptr;
    CListViewEx* m_pListViewEx = nullptr;
    int m_nMailTotal = 0;
};
