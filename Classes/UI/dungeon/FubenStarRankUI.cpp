/*
 * Turns a ranking reply into a scrolled list of rows. The row objects are created with the screen
 * and live as long as it does; each reply empties the list, reads the own rank and stars, then
 * fills the rows in the order of the body and puts back only those it has read. The widget they
 * are cloned from is static and shared by all instances of the screen.
 */
#include "UI/dungeon/FubenStarRankUI.h"

#include <string>

#include "engine/ListView.h"
#include "engine/Text.h"

#include "Support/DynamicNetPackage.h"
#include "UI/dungeon/FubenStarRankBaseUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "game/Roots.h"
#include "tables/TableDataMgr.h"

engine::Widget* CFubenStarRankUI::m_pFubenStarRankBaseUITemplate = nullptr;

namespace
{
const int TAG_CLOSE = 29;
const int TAG_OWN = 36;
const int TAG_OWN_RANK = 38;
const int TAG_OWN_STARS = 40;
const int TAG_LIST = 43;
const int TEXT_NOT_RANKED = 195;

// One ranking row as the body holds it.
struct SRankRow
{
    char szName[CFubenStarRankUI::NAME_BYTES] = {};
    int nStars = 0;
    int nLevel = 0;
    int nCardId = 0;
    int nCardStar = 0;
};

// False when the row ends early or its name is refused; the reading stops there.
bool PopRow(_SDynamicNetPackage& pack, SRankRow& row)
{
    if (!pack.PopDynamic<char>(row.szName, CFubenStarRankUI::NAME_BYTES))
        return false;
    pack >> row.nStars >> row.nLevel >> row.nCardId >> row.nCardStar;
    // One check covers the four numbers read above, so a row that is only partly there is dropped
    // whole.
    return pack.IsOk();
}
} // namespace

CFubenStarRankUI::CFubenStarRankUI()
{
    for (int i = 0; i < ROW_COUNT; ++i)
        m_arrRows.push_back(new CFubenStarRankBaseUI());
}

CFubenStarRankUI::~CFubenStarRankUI()
{
    for (CFubenStarRankBaseUI* pRow : m_arrRows)
    {
        // The root is given back before the row, since the row may be gone after its own release.
        if (pRow->GetRootWidget() != nullptr)
            pRow->GetRootWidget()->release();
        pRow->release();
    }
}

bool CFubenStarRankUI::DoDataExchange()
{
    BindCtrl(m_pClose, TAG_CLOSE);
    BindCtrl(m_pOwn, TAG_OWN);
    BindCtrl(m_pOwnRank, m_pOwn, TAG_OWN_RANK);
    BindCtrl(m_pOwnStars, m_pOwn, TAG_OWN_STARS);
    BindCtrl(m_pList, TAG_LIST);
    if (m_pFubenStarRankBaseUITemplate == nullptr && Screens() != nullptr)
    {
        m_pFubenStarRankBaseUITemplate = Screens()->CreateWidget(EUIType_FubenStarRankItem);
        // The pointer is static and outlives this call, so it keeps its own reference; a later
        // screen finds it set and creates nothing.
        if (m_pFubenStarRankBaseUITemplate != nullptr)
            m_pFubenStarRankBaseUITemplate->retain();
    }
    return true;
}

bool CFubenStarRankUI::DoEventAdd()
{
    return AddTouchEvent<CFubenStarRankUI>(m_pClose, &CFubenStarRankUI::OnClose);
}

void CFubenStarRankUI::OnHidePanel()
{
    m_nTargetIndex = 0;
}

CFubenStarRankBaseUI* CFubenStarRankUI::GetRow(int nIndex) const
{
    return nIndex >= 0 && nIndex < ROW_COUNT ? m_arrRows[nIndex] : nullptr;
}

void CFubenStarRankUI::ReleaseTemplate()
{
    if (m_pFubenStarRankBaseUITemplate != nullptr)
        m_pFubenStarRankBaseUITemplate->release();
    // With the pointer null again, the next DoDataExchange creates a new template.
    m_pFubenStarRankBaseUITemplate = nullptr;
}

void CFubenStarRankUI::ShowFubenStarRank(_SDynamicNetPackage& pack)
{
    // Rows that already have their clone are left alone, so only the first reply with a template
    // does the cloning.
    for (CFubenStarRankBaseUI* pRow : m_arrRows)
        pRow->InitRow(m_pFubenStarRankBaseUITemplate);
    m_nTargetIndex = 0;
    if (m_pList != nullptr)
        m_pList->removeAllItems();

    const int nRank = pack.Pop<int>();
    const int nStars = pack.Pop<int>();
    // A body too short for both numbers leaves the list empty and the earlier rank and star texts
    // in place.
    if (!pack.IsOk())
        return;
    // Stored before the rows are filled, because SetFubenStarRankData reads it back through
    // GetMyRank to mark the player's own row.
    m_nMyRank = nRank;
    CUIToolHelper::SetCtrlText(
        m_pOwnRank, nRank < 0 ? (Tables() != nullptr ? Tables()->GetConfigText(TEXT_NOT_RANKED) : "")
                              : std::to_string(static_cast<long long>(nRank) + 1));
    CUIToolHelper::SetCtrlText(m_pOwnStars, std::to_string(nStars));

    // A body that ends after the own stars counts as zero rows, and a negative count also runs the
    // loop zero times.
    const int nCount = pack.GetRemain() > 0 ? pack.Pop<int>() : 0;
    for (int i = 0; i < nCount && i < ROW_COUNT && pack.IsOk() && pack.GetRemain() > 0; ++i)
    {
        SRankRow row;
        if (!PopRow(pack, row))
            break;
        CFubenStarRankBaseUI* pRow = m_arrRows[i];
        pRow->SetFubenStarRankData(i, row.nLevel, row.nStars, row.nCardId, row.nCardStar, row.szName);
        if (m_pList != nullptr && pRow->GetRootWidget() != nullptr)
            m_pList->pushBackCustomItem(pRow->GetRootWidget());
    }
    // An own rank of 0 to 49 becomes the row to scroll to; for an unranked player or one further
    // down, the target stays the first row.
    if (nRank >= 0 && nRank < ROW_COUNT)
        m_nTargetIndex = nRank;
    if (m_pList == nullptr)
        return;
    // The rows were only just added, so the list is refreshed before the scroll position is worked
    // out from it.
    m_pList->refreshView();
    const float fRow = m_pFubenStarRankBaseUITemplate != nullptr
                           ? m_pFubenStarRankBaseUITemplate->getContentSize().height
                           : 0.0f;
    m_fScrollPercent = CUIToolHelper::CenterRowPercent(m_pList, m_nTargetIndex, fRow);
    m_pList->jumpToPercentVertical(m_fScrollPercent);
}

void CFubenStarRankUI::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_FubenStarRankUI);
}
