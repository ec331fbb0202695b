/*
 * Runs the shop screen between the player's touches, the shop helper and the shop requests. A tab
 * touch only sends a request; the goods are drawn when the Shop_RefTable message arrives and the
 * helper fills the list, and SetPageInfo records the page, page count and shop. Page turns, the
 * paid refresh, the balance and the countdown all work from those recorded values. The shop entry
 * held by the helper decides which tabs are offered and where the back button leads.
 */
#include "UI/shop/ShopUI.h"

#include <algorithm>

#include "engine/ListView.h"
#include "engine/Slider.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/shop/ReflushShopPrompt.h"
#include "UI/shop/ShopSellUI.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "shop/ShopHelper.h"
#include "shop/ShopSend.h"
#include "tables/ETable.h"
#include "tables/ItemParam.h"
#include "tables/Shop.h"
#include "tables/TableDataMgr.h"

namespace
{
// Tab tags in highlight order 1 to 7.
const int TAB_TAGS[CShopUI::TAB_COUNT] = {3, 82, 81, 4, 172, 173, 213};
// Per tab (highlight order): the shop it asks for and the highlight it sets (0 keeps it).
const int TAB_SHOP[CShopUI::TAB_COUNT] = {1, 3, 4, 2, 5, 6, 7};
// The three zeros belong to the Coupon, Pvp and Crusade tabs. UpdateConceal shows each of them
// alone for its own entry, and OnShowPanel has already highlighted it, so a touch has nothing to
// change.
const int TAB_HIGHLIGHT[CShopUI::TAB_COUNT] = {1, 2, 3, 0, 0, 0, 7};
const int TAG_PAGE = 6;
const int TAG_LIST = 5;
const int TAG_TIME = 9;
const int TAG_COIN_ICON = 10;
const int TAG_BALANCE = 11;
const int TAG_REFLUSH = 7;
const int TAG_SLIDER = 8;
const int TAG_BACK = 12;
const int VIP_PAID_REFLUSH = 4;
const int VIP_RUNE_TAB = 3;
const int TEXT_REFLUSH_HOUR = 193;
// isPropSell passes over bag items whose id is at or above this limit, before looking at their
// table row.
const int AUTO_SELL_ID_LIMIT = 1000;

CShopHelper* Helper()
{
    return Logic() != nullptr ? Logic()->GetShopHelper() : nullptr;
}

int VipLevel()
{
    return ThePlayer() != nullptr ? ThePlayer()->GetDynamicData()->GetVipLevel() : 0;
}
} // namespace

CShopUI::~CShopUI()
{
    // The message centre was given this object's pointer in InitUI, so it must be taken out before
    // the object goes, or a later message would call into freed memory.
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RemoveRegister(this);
    if (m_pListViewEx != nullptr)
        m_pListViewEx->release();
}

bool CShopUI::InitUI(engine::Widget* pRoot)
{
    CUIBase::InitUI(pRoot);
    if (CMsgCenterMgr* pMsg = MsgCenter())
    {
        pMsg->RegisterMsg("Shop_RefTable", this, &CShopUI::OnRefTable);
        pMsg->RegisterMsg("Shop_SetCalcFlushTime", this, &CShopUI::OnSetCalcFlushTime);
        pMsg->RegisterMsg("Shop_RefMoney", this, &CShopUI::OnRefMoney);
        pMsg->RegisterMsg("Shop_UpdateTime", this, &CShopUI::OnUpdateTime);
    }
    return true;
}

bool CShopUI::DoDataExchange()
{
    for (int i = 0; i < TAB_COUNT; ++i)
        BindCtrl(m_arrTab[i], TAB_TAGS[i]);
    BindCtrl(m_pPageText, TAG_PAGE);
    BindCtrl(m_pGoodsList, TAG_LIST);
    BindCtrl(m_pTimeText, TAG_TIME);
    BindCtrl(m_pCoinIcon, TAG_COIN_ICON);
    BindCtrl(m_pBalance, TAG_BALANCE);
    BindCtrl(m_pReflush, TAG_REFLUSH);
    BindCtrl(m_pSlider, TAG_SLIDER);
    BindCtrl(m_pBack, TAG_BACK);
    CUIToolHelper::ShowCtrl(m_pBalance, true);
    CUIToolHelper::ShowCtrl(m_pCoinIcon, true);
    if (m_pGoodsList != nullptr)
    {
        // The reference that comes with new belongs to this screen and is given back in the
        // destructor.
        m_pListViewEx = new CListViewEx();
        m_pListViewEx->PushListView(m_pGoodsList, 0, 0, 2, true, true,
                                    engine::ScrollView::Direction::VERTICAL);
        m_pListViewEx->PushSlider(m_pSlider);
        m_pListViewEx->AddListenerEvent(this, &CShopUI::OnTurnPage);
    }
    return true;
}

bool CShopUI::DoEventAdd()
{
    // All tabs share one handler, which finds the touched tab by comparing the sender with
    // m_arrTab.
    for (engine::Widget* pTab : m_arrTab)
        AddTouchEvent(pTab, &CShopUI::OnTab);
    return AddTouchEvents<CShopUI>({{m_pBack, &CShopUI::OnBack}, {m_pReflush, &CShopUI::OnReflush}});
}

void CShopUI::OnShowPanel()
{
    UpdateConceal();
    // From here on FrameOnMove watches the refresh countdown, until it runs out or the panel is
    // hidden.
    m_cCalcFlushTime = 1;
    UpdateTime();
    const int nEntry = Helper() != nullptr ? Helper()->GetShopEntry() : 0;
    static const int ENTRY_HIGHLIGHT[] = {0, EShopHightlight_Common, EShopHightlight_Pvp,
                                          EShopHightlight_Coupon, EShopHightlight_Crusade};
    // The entry value is used as an index into the table, so the range check also guards the
    // array; an entry outside it leaves the highlight as it was.
    if (nEntry >= CShopHelper::SHOP_ENTRY_HOME && nEntry <= CShopHelper::SHOP_ENTRY_CRUSADE)
        UpdateHighlight(ENTRY_HIGHLIGHT[nEntry]);
    isPropSell();
}

void CShopUI::OnHidePanel()
{
    HidePanelDirect(EUIType_ShopBuyConfir);
    // Stops the countdown check, so a hidden shop does not request goods when its time runs out.
    m_cCalcFlushTime = 0;
    if (Helper() != nullptr)
        Helper()->HideAllItem();
    if (m_pGoodsList != nullptr)
        m_pGoodsList->removeAllItems();
}

void CShopUI::UpdateConceal()
{
    // Starts with all tabs hidden, so nothing from an earlier entry stays visible; each case then
    // shows only its own. Highlights count from 1 and the array from 0, hence the - 1.
    for (engine::Widget* pTab : m_arrTab)
        CUIToolHelper::ShowCtrl(pTab, false);
    CUIToolHelper::ShowCtrl(m_pReflush, VipLevel() >= VIP_PAID_REFLUSH);
    switch (Helper() != nullptr ? Helper()->GetShopEntry() : 0)
    {
        case CShopHelper::SHOP_ENTRY_HOME:
            for (int nHighlight : {EShopHightlight_Common, EShopHightlight_Rune, EShopHightlight_Mystery,
                                   EShopHightlight_Seventh})
                CUIToolHelper::ShowCtrl(m_arrTab[nHighlight - 1], true);
            // The Rune tab was shown by the loop above and is hidden again for players below VIP
            // level 3.
            if (VipLevel() < VIP_RUNE_TAB)
                CUIToolHelper::ShowCtrl(m_arrTab[EShopHightlight_Rune - 1], false);
            break;
        case CShopHelper::SHOP_ENTRY_PVP:
            CUIToolHelper::ShowCtrl(m_arrTab[EShopHightlight_Pvp - 1], true);
            break;
        case CShopHelper::SHOP_ENTRY_LEAGUE:
            CUIToolHelper::ShowCtrl(m_arrTab[EShopHightlight_Coupon - 1], true);
            break;
        case CShopHelper::SHOP_ENTRY_CRUSADE:
            CUIToolHelper::ShowCtrl(m_arrTab[EShopHightlight_Crusade - 1], true);
            break;
        default:
            break;
    }
}

void CShopUI::UpdateHighlight(int nHighlight)
{
    // All tabs are checked before the first one changes, so the highlight is never half applied.
    for (engine::Widget* pTab : m_arrTab)
        if (pTab == nullptr)
            return;
    // The highlighted tab is the one set to not bright: for highlight 3, index 2 gets false and
    // the other six get true.
    for (int i = 0; i < TAB_COUNT; ++i)
        m_arrTab[i]->setBright(i != nHighlight - 1);
    m_nHighlight = nHighlight;
}

void CShopUI::UpdateTime()
{
    CShopHelper* pHelper = Helper();
    if (pHelper == nullptr || Tables() == nullptr)
        return;
    int nHour = pHelper->GetFlushHour();
    // A refresh at midnight that is not today's is written as hour 24 instead of 0.
    if (!pHelper->IsTodayFlush() && nHour == 0)
        nHour = 24;
    CUIToolHelper::SetCtrlText(m_pTimeText,
                               CTextFormat::Format(Tables()->GetConfigText(TEXT_REFLUSH_HOUR), {nHour}));
}

void CShopUI::isPropSell()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr || Screens() == nullptr)
        return;
    CPropsContainer* pBag = pPlayer->GetPropsContainer();
    unsigned long long uTotal = 0;
    for (int i = 0; i < pBag->GetItemCount(); ++i)
    {
        const int nId = pBag->GetItemId(i);
        if (nId >= AUTO_SELL_ID_LIMIT)
            continue;
        const CItemParam* pItem = FindRecord<CItemParam>(TABLE_ITEM, nId);
        if (pItem == nullptr)
            break;
        if (pItem->GetAutoSell() != 1)
            continue;
        // The count is widened before the multiplication, so a large stack at a high price does
        // not overflow an int. Only positive worth is added, because a negative value would wrap
        // the unsigned total.
        const long long nWorth = static_cast<long long>(pBag->GetPropsNum(nId)) * pItem->GetSellPrice();
        if (nWorth > 0)
            uTotal += static_cast<unsigned long long>(nWorth);
        CShopSellUI* pSell = Screens()->FindUI<CShopSellUI>(EUIType_ShopSellUI);
        if (pSell == nullptr)
            pSell = dynamic_cast<CShopSellUI*>(Screens()->CreateGetUI(EUIType_ShopSellUI, true));
        if (pSell == nullptr)
            return;
        // The total is a running sum passed on with each item: stacks worth 30 and 100 set it to
        // 30, then to 130, so the last item leaves the full price. Total and id go in before the
        // show, since showing the panel draws the slots from the list.
        pSell->SetTotal(uTotal);
        pSell->AddSellItem(nId);
        Screens()->ShowPanelDirect(EUIType_ShopSellUI);
    }
}

void CShopUI::SetPageInfo(int nPage, int nPageCount, EShopType eShop)
{
    m_nPage = nPage;
    m_nPageCount = nPageCount;
    m_eShopType = eShop;
    const int nShownCount = std::max(nPageCount, 1);
    // Only the text is clamped; the members keep the raw values for OnTurnPage. An empty shop with
    // 0 pages reads "1/1", and page 5 of 3 reads "3/3".
    const int nShownPage = std::max(std::min(nPage, nPageCount), 1);
    CUIToolHelper::SetCtrlText(m_pPageText, std::to_string(nShownPage) + "/" + std::to_string(nShownCount));
}

void CShopUI::SetBalance(const std::string& strIcon, uint64_t uBalance)
{
    // With an empty icon name the old picture stays, while the number below is still updated.
    if (!strIcon.empty() && m_pCoinIcon != nullptr && Screens() != nullptr)
        Screens()->LoadCtrlTexture(m_pCoinIcon, strIcon);
    CUIToolHelper::SetCtrlText(m_pBalance, std::to_string(uBalance));
}

void CShopUI::ListToTop()
{
    if (m_pGoodsList != nullptr)
        m_pGoodsList->jumpToTop();
}

void CShopUI::FrameOnMove(float)
{
    CShopHelper* pHelper = Helper();
    if (m_cCalcFlushTime == 0 || pHelper == nullptr)
        return;
    // Time is left until the next refresh of the shop on display, so there is nothing to request
    // yet.
    if (pHelper->GetFlushTime(m_eShopType) > 0)
        return;
    if (CMsgCenterMgr* pMsg = MsgCenter())
    {
        CMsgParam param;
        param.SetBool(false);
        pMsg->DispatchMsg("Shop_SetCalcFlushTime", param);
    }
    // Clearing the flag makes this a single request instead of one per frame. The message above
    // already clears it through OnSetCalcFlushTime, but this line also covers the case without a
    // message centre. The check resumes on the next show or on a message carrying true.
    m_cCalcFlushTime = 0;
    CShopSend::RequestFlushGood(false, m_eShopType);
}

void CShopUI::OnTab(engine::Ref* pSender, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    for (int i = 0; i < TAB_COUNT; ++i)
    {
        if (m_arrTab[i] != pSender)
            continue;
        if (TAB_HIGHLIGHT[i] != 0)
            UpdateHighlight(TAB_HIGHLIGHT[i]);
        // The tab's position picks the shop: the second tab (tag 82) sets highlight 2 and asks for
        // shop 3. m_eShopType keeps the old shop until SetPageInfo reports the new one.
        CShopSend::RequestFlushGood(false, static_cast<EShopType>(TAB_SHOP[i]));
        return;
    }
}

void CShopUI::OnBack(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    // The player returns to the screen that matches the entry; with an unknown entry the touch
    // does nothing.
    switch (Helper() != nullptr ? Helper()->GetShopEntry() : 0)
    {
        case CShopHelper::SHOP_ENTRY_HOME:
            Screens()->ShowPanel(EUIType_MainSecondaryUI);
            break;
        case CShopHelper::SHOP_ENTRY_PVP:
            Screens()->ShowPanel(EUIType_PVPUI);
            break;
        case CShopHelper::SHOP_ENTRY_LEAGUE:
            Screens()->ShowPanel(EUIType_ArenaLeagueRankUI);
            break;
        case CShopHelper::SHOP_ENTRY_CRUSADE:
            Screens()->ShowPanel(EUIType_CrusadeUI);
            break;
        default:
            break;
    }
}

void CShopUI::OnReflush(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    const CShop* pRow = FindRecord<CShop>(TABLE_SHOP, m_eShopType);
    CPlayer* pPlayer = ThePlayer();
    CShopInfo* pShop = pPlayer != nullptr ? pPlayer->GetShopCom()->GetShopInfo(m_eShopType) : nullptr;
    if (pRow == nullptr || pShop == nullptr || Logic() == nullptr || Logic()->GetMsgYesNoHelper() == nullptr)
        return;
    // The price depends on how many refreshes were already made. The count is unsigned and is
    // capped at INT32_MAX, so that the cast cannot make it negative.
    const int nPrice =
        pRow->GetRefreshPrice(static_cast<int>(std::min<unsigned int>(pShop->GetFlushCount(), INT32_MAX)));
    CReflushShopPrompt* pPrompt = CReflushShopPrompt::Create(std::string());
    pPrompt->PromptParam(pRow->GetTipId(), {nPrice});
    // Nothing is requested here: the prompt receives the shop, the cost and the currency, and is
    // then handed to the yes/no helper.
    pPrompt->SetShopType(m_eShopType);
    pPrompt->SetCost(nPrice);
    pPrompt->SetCurrency(static_cast<ECurrencyType>(pRow->GetCurencyType()));
    Logic()->GetMsgYesNoHelper()->PromptInfo(pPrompt);
}

void CShopUI::OnTurnPage(enumTurnPage eTurn)
{
    CShopHelper* pHelper = Helper();
    if (pHelper == nullptr)
        return;
    // A left turn goes forward and a right turn goes back, within 1 and the page count. On page 1
    // of 3, left asks for page 2 and right is ignored. m_nPage itself changes only through
    // SetPageInfo.
    if (eTurn == TurnPage_QuickLeft && m_nPage < m_nPageCount)
        pHelper->RefShop(m_eShopType, false, static_cast<unsigned int>(m_nPage + 1));
    else if (eTurn == TurnPage_QuickRight && m_nPage > 1)
        pHelper->RefShop(m_eShopType, false, static_cast<unsigned int>(m_nPage - 1));
}

void CShopUI::OnRefTable(CMsgParam& param)
{
    // The message carries the shop type, and the list always restarts at page 1, whatever page was
    // open before.
    if (Helper() != nullptr)
        Helper()->RefShop(static_cast<EShopType>(param.GetInt()), true, 1);
}

void CShopUI::OnSetCalcFlushTime(CMsgParam& param)
{
    m_cCalcFlushTime = param.GetBool() ? 1 : 0;
}

void CShopUI::OnRefMoney(CMsgParam&)
{
    const CShop* pRow = FindRecord<CShop>(TABLE_SHOP, m_eShopType);
    CShopHelper* pHelper = Helper();
    if (pRow == nullptr || pHelper == nullptr)
        return;
    // The balance follows the currency the goods are bought with. The paid refresh reads its
    // currency from another column, GetCurencyType, so the two may differ.
    const ECurrencyType eShow = static_cast<ECurrencyType>(pRow->GetBuyMoneyType());
    SetBalance(pHelper->GetCurreyImage(eShow), pHelper->GetCurrey(eShow, pRow->GetBuyMoney()));
}

void CShopUI::OnUpdateTime(CMsgParam&)
{
    UpdateTime();
}
