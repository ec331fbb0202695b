/*
 * Draws a summary of received mail attachments as a grid of icons that is kept and reused from one
 * summary to the next. AddAllMail stores the lists it is given, asks NextIcon for one slot after
 * another and fills the icon it gets. NextIcon advances m_nSlot and creates icons and rows the
 * first time a slot needs them. OnConfirm resets that counter and empties the list but leaves both
 * maps filled, so the next summary draws into the same objects. The destructor gives up the
 * references held on them.
 */
#include "UI/social/ReceiveAllMailUI.h"

#include <algorithm>
#include <string>

#include "engine/Layout.h"
#include "engine/ListView.h"

#include "UI/cards/CardUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/social/MailListItemUI.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "social/ArticleStruct.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"

namespace
{
const int FIRST_TOTAL_KIND = 3;

// Works on a copy taken by value, so the caller's list keeps its order. Entries with equal ids are
// not merged, and their order among themselves is not defined.
CReceiveAllMailUI::Entries Sorted(CReceiveAllMailUI::Entries vEntries)
{
    std::sort(vEntries.begin(), vEntries.end(),
              [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });
    return vEntries;
}

void ShowCount(CCardUI* pIcon, int nCount)
{
    pIcon->SetItemCount(std::to_string(nCount));
    pIcon->SetItemCountVisible(true);
}
} // namespace

CReceiveAllMailUI::~CReceiveAllMailUI()
{
    if (m_pListViewEx != nullptr)
        m_pListViewEx->release();
    // ReleaseUI is called on the icon itself, so it has to come before the release that gives the
    // icon up. The rows below carry the reference taken by retain in NextIcon.
    for (auto& icon : m_mapIcons)
    {
        icon.second->ReleaseUI();
        icon.second->release();
    }
    for (auto& row : m_mapRows)
        row.second->release();
}

bool CReceiveAllMailUI::DoDataExchange()
{
    BindCtrl(m_pList, 59);
    BindCtrl(m_pConfirm, 58);
    if (m_pList != nullptr)
    {
        m_pListViewEx = new CListViewEx();
        m_pListViewEx->PushListView(m_pList, 0, 0, 2, true, true, engine::ScrollView::Direction::BOTH);
        m_pListViewEx->AddListenerEvent(this, &CReceiveAllMailUI::OnTurnPage);
    }
    return true;
}

bool CReceiveAllMailUI::DoEventAdd()
{
    return AddTouchEvent<CReceiveAllMailUI>(m_pConfirm, &CReceiveAllMailUI::OnConfirm);
}

// Looks up with find because operator[] would insert a null icon for an unknown slot.
CCardUI* CReceiveAllMailUI::GetIcon(int nSlot) const
{
    const auto it = m_mapIcons.find(nSlot);
    return it != m_mapIcons.end() ? it->second : nullptr;
}

engine::Layout* CReceiveAllMailUI::GetRow(int nRow) const
{
    const auto it = m_mapRows.find(nRow);
    return it != m_mapRows.end() ? it->second : nullptr;
}

CCardUI* CReceiveAllMailUI::NextIcon()
{
    if (m_pList == nullptr)
        return nullptr;
    const int nSlot = ++m_nSlot;
    CCardUI* pIcon = GetIcon(nSlot);
    if (pIcon == nullptr)
    {
        pIcon = new CCardUI();
        if (!pIcon->InitUI(ECardUIType_ItemMaterial))
        {
            pIcon->release();
            return nullptr;
        }
        m_mapIcons[nSlot] = pIcon;
    }
    pIcon->GetRoot()->setVisible(true);
    m_iconSize = pIcon->GetRoot()->getContentSize();
    const float fGap = Logic() != nullptr && Logic()->GetConfigMgr() != nullptr
                           ? static_cast<float>(Logic()->GetConfigMgr()->GetInt(EConfig_ItemBagGap))
                           : 0.0f;
    // Slots count from 0 but rows from 1: slot 7 lies in row 7 / 5 + 1 = 2, column 7 % 5 = 2. With
    // a gap of 10 and icons 100 wide, its x below is 10 + 2 * 110 = 230.
    const int nRowNumber = nSlot / ICONS_PER_ROW + 1;
    engine::Layout* pRow = GetRow(nRowNumber);
    if (pRow == nullptr)
    {
        pRow = engine::Layout::create();
        // Keeps the row alive after OnConfirm has removed it from the list.
        pRow->retain();
        m_mapRows[nRowNumber] = pRow;
    }
    pRow->setSize(engine::Size(m_pList->getContentSize().width, fGap + m_iconSize.height));
    // A slot maps to the same row every time, so a reused icon is still attached and must not be
    // added again.
    if (pIcon->GetRoot()->getParent() == nullptr)
        pRow->addChild(pIcon->GetRoot());
    pIcon->GetRoot()->setPosition(
        engine::Vec2(fGap + static_cast<float>(nSlot % ICONS_PER_ROW) * (fGap + m_iconSize.width), 0.0f));
    // True for the first icon of a row in each summary, since OnConfirm detaches the rows; later
    // icons find the row already listed.
    if (pRow->getParent() == nullptr)
        m_pList->pushBackCustomItem(pRow);
    m_pList->jumpToTop();
    return pIcon;
}

void CReceiveAllMailUI::AddAllMail(const Entries& vItems, const Entries& vCards, const Totals& totals)
{
    m_vItems = vItems;
    m_vCards = vCards;
    m_Totals = totals;
    // Kept icons past the new entries would show the last summary's gains.
    for (auto& icon : m_mapIcons)
        if (icon.first > m_nSlot)
            icon.second->GetRoot()->setVisible(false);
    for (const auto& card : Sorted(vCards))
    {
        const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, card.first);
        // A card without a table record is dropped before NextIcon is called, so it leaves no gap
        // in the grid.
        if (pCard == nullptr)
            continue;
        if (CCardUI* pIcon = NextIcon())
        {
            pIcon->SetCardHeadByFriendInfo(EUIType_ReceiveAllMailUI, card.first, pCard->GetFirstStar(), "");
            ShowCount(pIcon, card.second);
        }
    }
    CItemHelper* pItems = Logic() != nullptr ? Logic()->GetItemHelper() : nullptr;
    for (const auto& item : Sorted(vItems))
    {
        CCardUI* pIcon = NextIcon();
        if (pIcon == nullptr)
            continue;
        if (pItems != nullptr)
            pItems->ShowItem(pIcon, static_cast<unsigned int>(item.first), EUIType_ReceiveAllMailUI,
                             item.second);
        ShowCount(pIcon, item.second);
    }
    for (size_t i = 0; i < totals.size(); ++i)
    {
        if (totals[i] == 0)
            continue;
        CCardUI* pIcon = NextIcon();
        if (pIcon == nullptr)
            continue;
        ArticleStruct article;
        // Index 0 becomes kind 3 and index 7 kind 10, the order that Totals fixes.
        article.nKind = FIRST_TOTAL_KIND + static_cast<int>(i);
        article.nCount = totals[i];
        CMailListItemUI::DrawArticle(pIcon, article, EUIType_ReceiveAllMailUI);
        ShowCount(pIcon, totals[i]);
    }
}

void CReceiveAllMailUI::OnConfirm(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    // With the counter at -1 the next AddAllMail hides every kept icon and starts again at slot 0.
    m_nSlot = -1;
    if (m_pList != nullptr)
        m_pList->removeAllItems();
    HidePanelDirect(EUIType_ReceiveAllMailUI);
}
