/*
 * Runs four element tabs over one card list. Binding finds the controls and hooks the list and
 * slider to the paging companion, so it has to come before the tab listeners are added. A finished
 * touch on a tab only passes that tab's filter to OnTab; highlighting the tab and refilling the
 * list are up to the derived screen. The chosen filter is not kept in a field here: it is read
 * back from the highlighted button.
 */
#include "UI/cards/CardTabListUI.h"

#include "engine/Button.h"
#include "engine/ListView.h"
#include "engine/Slider.h"

namespace
{
// Entry i must name the filter of m_pTabs[i] as bound in DoDataExchange. Filter values are not
// indexes: FILTER_ALL is 7 but sits at 0, so GetTab(7) returns m_pTabs[0].
const int FILTERS[4] = {CCardTabListUI::FILTER_ALL, CCardTabListUI::FILTER_FIRE,
                        CCardTabListUI::FILTER_THUNDER, CCardTabListUI::FILTER_WATER};
} // namespace

CCardTabListUI::CCardTabListUI(int nSliderTag)
    : m_pListViewEx(new CListViewEx())
    , m_nSliderTag(nSliderTag)
{
}

CCardTabListUI::~CCardTabListUI()
{
    // Gives back the reference that came with new in the constructor.
    m_pListViewEx->release();
}

bool CCardTabListUI::DoDataExchange()
{
    BindCtrl(m_pTabs[0], TAG_TAB_ALL);
    BindCtrl(m_pTabs[1], TAG_TAB_FIRE);
    BindCtrl(m_pTabs[2], TAG_TAB_THUNDER);
    BindCtrl(m_pTabs[3], TAG_TAB_WATER);
    BindCtrl(m_pList, TAG_LIST);
    BindCtrl(m_pSlider, m_nSliderTag);
    if (m_pList != nullptr)
    {
        m_pListViewEx->PushListView(m_pList, 0, 0, 2, true, true, engine::ScrollView::Direction::VERTICAL);
        m_pListViewEx->PushSlider(m_pSlider);
        m_pListViewEx->AddListenerEvent(this, &CCardTabListUI::ListViewExCallBack);
    }
    return true;
}

bool CCardTabListUI::DoEventAdd()
{
    return AddTouchEvents<CCardTabListUI>({{m_pTabs[0], &CCardTabListUI::ButtonShowAllEvent},
                                           {m_pTabs[1], &CCardTabListUI::ButtonShowFireEvent},
                                           {m_pTabs[2], &CCardTabListUI::ButtonShowThunderEvent},
                                           {m_pTabs[3], &CCardTabListUI::ButtonShowWaterEvent}});
}

engine::Button* CCardTabListUI::GetTab(int nFilter) const
{
    for (int i = 0; i < 4; ++i)
    {
        if (FILTERS[i] == nFilter)
            return m_pTabs[i];
    }
    return nullptr;
}

void CCardTabListUI::SetSelectButton(int nFilter)
{
    // All four are checked before any is changed, so a layout lacking one tab keeps its look
    // instead of being half reset.
    for (engine::Button* pTab : m_pTabs)
    {
        if (pTab == nullptr)
            return;
    }
    for (engine::Button* pTab : m_pTabs)
        pTab->setBrightStyle(engine::BrightStyle::NORMAL);
    if (engine::Button* pTab = GetTab(nFilter))
        pTab->setBrightStyle(engine::BrightStyle::HIGHLIGHT);
}

int CCardTabListUI::GetSelectedFilter() const
{
    for (int i = 0; i < 4; ++i)
    {
        if (m_pTabs[i] != nullptr && m_pTabs[i]->getBrightStyle() == engine::BrightStyle::HIGHLIGHT)
            return FILTERS[i];
    }
    return 0;
}

void CCardTabListUI::ClearList()
{
    if (m_pList != nullptr)
        m_pList->removeAllItems();
}

void CCardTabListUI::ButtonShowAllEvent(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        OnTab(FILTER_ALL);
}

void CCardTabListUI::ButtonShowFireEvent(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        OnTab(FILTER_FIRE);
}

void CCardTabListUI::ButtonShowThunderEvent(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        OnTab(FILTER_THUNDER);
}

void CCardTabListUI::ButtonShowWaterEvent(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        OnTab(FILTER_WATER);
}
