/*
 * Keeps the shops' refresh schedule, checks and reads currency balances, and draws a page of
 * goods. Configured points become hour and minute lists, then today's timestamps, which the
 * staleness check compares with a shop's last refresh time. RefShop ties these together: it resets
 * the day's paid count, may ask the server for goods, and copies goods and field ids into two
 * parallel lists, from which RefTaoBaoUI draws one page into reused cells. The const time queries
 * do not build the timestamps, so CheckConfigFlushTime has to run before them.
 */
#include "shop/ShopHelper.h"

#include <algorithm>
#include <cstdint>

#include <string>

#include "Support/Utility.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/shop/ShopItemInfoUI.h"
#include "UI/shop/ShopUI.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "core/TimeMgr.h"
#include "engine/ListView.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "shop/ShopSend.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/ItemParam.h"
#include "tables/Shop.h"
#include "tables/ShopParam.h"
#include "tables/TableDataMgr.h"

namespace
{

// Null before the game logic exists, so callers test the result before reading a time.
CTimeMgr* Clock()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetTimeMgr() : nullptr;
}

// These ids are cast to EPrompt in ShowShortage, where zero is kept free to mean that no tip is
// shown.
const int PROMPT_COUPON_SHORT = 49;
const int PROMPT_PLAZA_COIN_SHORT = 62;
const int PROMPT_PVP_COIN_SHORT = 74;
const int PROMPT_CRUSADE_COIN_SHORT = 75;

void ShowShortage(int nPrompt)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (nPrompt != 0 && pLogic != nullptr && pLogic->GetPromptHelper() != nullptr)
        pLogic->GetPromptHelper()->PromptInfo(static_cast<EPrompt>(nPrompt));
}
} // namespace

// ReleaseUI has to come first, while the cell is still held; release then gives up the reference
// kept since CreateItemInfoUI.
CShopHelper::~CShopHelper()
{
    for (CShopItemInfoUI* pCell : m_vecItemInfo)
    {
        pCell->ReleaseUI();
        pCell->release();
    }
}

// Each currency picks its balance and its shortage prompt, and the tip is shown in one place after
// the switch. Holding exactly the amount counts as enough.
bool CShopHelper::CheckMoney(ECurrencyType eCurrency, int nAmount)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return false;
    const CDynamicData* pData = pPlayer->GetDynamicData();
    bool bEnough = false;
    // Rune leaves this at zero, which ShowShortage takes as no tip.
    int nPrompt = 0;
    switch (eCurrency)
    {
        case CURRENCY_GOLD:
            // The amount sign-extended, as the 64-bit balance is compared with it.
            bEnough = pData->GetGold() >= static_cast<uint64_t>(static_cast<int64_t>(nAmount));
            nPrompt = EPrompt_GoldShort;
            break;
        case CURRENCY_RUNE:
            bEnough = pData->GetRune() >= nAmount;
            break;
        case CURRENCY_COUPON:
            bEnough = pData->GetSlot(CDynamicData::SLOT_COUPON) >= nAmount;
            nPrompt = PROMPT_COUPON_SHORT;
            break;
        case CURRENCY_PLAZA_COIN:
        {
            const CQuestionDataMgr* pMine =
                pPlayer->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(EQuestionplazaUI_Me);
            bEnough = pMine != nullptr && pMine->GetGoodAllCount() >= nAmount;
            nPrompt = PROMPT_PLAZA_COIN_SHORT;
            break;
        }
        case CURRENCY_PVP_COIN:
            bEnough = pPlayer->m_PVPCom.GetPvpCoin() >= nAmount;
            nPrompt = PROMPT_PVP_COIN_SHORT;
            break;
        case CURRENCY_CRUSADE_COIN:
            bEnough = pPlayer->GetTrialCom()->GetCrusadeCoin() >= nAmount;
            nPrompt = PROMPT_CRUSADE_COIN_SHORT;
            break;
        default:
            // Items are checked by the purchase itself.
            return false;
    }
    if (!bEnough)
        ShowShortage(nPrompt);
    return bEnough;
}

// The lists are replaced only after a non-empty list string was read, so a missing configuration
// leaves the former points in place.
void CShopHelper::FindFlushTime()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CConfigMgr* pConfig = pLogic != nullptr ? pLogic->GetConfigMgr() : nullptr;
    if (pConfig == nullptr)
        return;
    const std::string strRows = pConfig->GetString(EConfig_ShopFlushPoints);
    if (strRows.empty())
        return;
    m_vecFlushHour.clear();
    m_vecFlushMinute.clear();
    std::vector<std::string> vecRows;
    SplitString(strRows, vecRows, '|');
    for (const std::string& strRow : vecRows)
    {
        std::vector<std::string> vecPoint;
        SplitString(pConfig->GetString(StringToInt(strRow)), vecPoint, '|');
        // A row without exactly two parts is dropped from both lists, which keeps an hour and its
        // minute at the same index. A row "9|30" gives hour 9 and minute 30.
        if (vecPoint.size() != 2)
            continue;
        m_vecFlushHour.push_back(StringToInt(vecPoint[0]));
        m_vecFlushMinute.push_back(StringToInt(vecPoint[1]));
    }
}

// The list is emptied before the clock is tested, so without a clock no times remain and
// CheckQuickFlushTime reports false.
void CShopHelper::SetFlushTime()
{
    m_vecFlushTime.clear();
    CTimeMgr* pClock = Clock();
    if (pClock == nullptr)
        return;
    const unsigned int uMidnight = pClock->GetEarlyTimestamp();
    // A point at 9:30 lies 9 * 3600 + 30 * 60 = 34200 seconds after midnight.
    for (size_t i = 0; i < m_vecFlushHour.size() && i < m_vecFlushMinute.size(); ++i)
        m_vecFlushTime.push_back(
            uMidnight + static_cast<unsigned int>(m_vecFlushHour[i] * 3600 + m_vecFlushMinute[i] * 60));
}

// The second time stands for the whole list. With points at 9:00 and 18:00, yesterday's 18:00 lies
// before today's midnight, so SetFlushTime runs; today's 18:00 keeps the list.
void CShopHelper::CheckFlushTime()
{
    if (m_vecFlushHour.empty() || m_vecFlushMinute.empty())
        return;
    CTimeMgr* pClock = Clock();
    // The times stay while they are today's; a schedule of one point is rebuilt each time.
    if (m_vecFlushTime.size() >= 2 && pClock != nullptr && m_vecFlushTime[1] >= pClock->GetEarlyTimestamp())
        return;
    SetFlushTime();
}

// When the configuration yields no points the lists stay empty, so the next call reads it again.
void CShopHelper::CheckConfigFlushTime()
{
    if (m_vecFlushHour.empty() || m_vecFlushMinute.empty())
        FindFlushTime();
    CheckFlushTime();
}

// The schedule is brought up to date first, because CheckQuickFlushTime only reads the stored
// times.
bool CShopHelper::IsCanFlushShop(EShopType eShop)
{
    CheckConfigFlushTime();
    return CheckQuickFlushTime(eShop);
}

// Walks the times with uPrev holding the latest point passed, which needs the configured points in
// ascending order. With points at 9:00 and 18:00 and the clock at 12:00, the walk stops at 18:00
// and the shop is stale if last refreshed before 9:00. At 8:00 it stops at once and midnight is
// the bound.
bool CShopHelper::CheckQuickFlushTime(EShopType eShop) const
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CTimeMgr* pClock = Clock();
    const CShopInfo* pShop = pPlayer != nullptr ? pPlayer->GetShopCom()->GetShopInfo(eShop) : nullptr;
    if (pShop == nullptr || pClock == nullptr || m_vecFlushTime.empty())
        return false;
    const unsigned int uLast = static_cast<unsigned int>(pShop->GetFlushTime());
    const unsigned int uNow = pClock->GetTimestamp();
    unsigned int uPrev = pClock->GetEarlyTimestamp();
    for (unsigned int uTime : m_vecFlushTime)
    {
        if (uTime > uNow)
            return uLast < uPrev;
        uPrev = uTime;
    }
    // Today's points have all passed, so the last one is the bound; a refresh exactly at that
    // second counts as fresh.
    return uLast < m_vecFlushTime.back();
}

// The first time later than now is the nearest one only while the points ascend. A point equal to
// now is passed over for the one after it.
unsigned int CShopHelper::GetFlushTime(EShopType eShop) const
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CTimeMgr* pClock = Clock();
    if (pPlayer == nullptr || pClock == nullptr || FindRecord<CShop>(TABLE_SHOP, eShop) == nullptr ||
        pPlayer->GetShopCom()->GetShopInfo(eShop) == nullptr)
        return 0;
    const unsigned int uNow = pClock->GetTimestamp();
    for (unsigned int uTime : m_vecFlushTime)
        if (uTime > uNow)
            return uTime - uNow;
    // At 22:00 this is 86400 - 79200 = 7200 seconds. The subtraction may wrap below zero, but
    // unsigned arithmetic comes out right once the day is added.
    return pClock->GetEarlyTimestamp() - uNow + 86400u;
}

bool CShopHelper::IsTodayFlush() const
{
    CTimeMgr* pClock = Clock();
    if (pClock == nullptr)
        return false;
    for (unsigned int uTime : m_vecFlushTime)
        if (uTime >= pClock->GetTimestamp())
            return true;
    return false;
}

// Times and hours are matched by index, since SetFlushTime builds the times in the order of the
// hours. With points at 9:00 and 18:00 the result is 18 at noon and 9 at 20:00.
int CShopHelper::GetFlushHour() const
{
    CTimeMgr* pClock = Clock();
    if (pClock != nullptr && IsTodayFlush())
    {
        for (size_t i = 0; i < m_vecFlushTime.size() && i < m_vecFlushHour.size(); ++i)
            if (m_vecFlushTime[i] >= pClock->GetTimestamp())
                return m_vecFlushHour[i];
    }
    return m_vecFlushHour.empty() ? 0 : m_vecFlushHour.front();
}

// The refresh time itself is left alone, so the count is zeroed again on each call until a time of
// today is stored.
void CShopHelper::CheckDayFirstFlush(EShopType eShop)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CTimeMgr* pClock = Clock();
    CShopInfo* pShop = pPlayer != nullptr ? pPlayer->GetShopCom()->GetShopInfo(eShop) : nullptr;
    if (pShop == nullptr || pClock == nullptr)
        return;
    if (static_cast<unsigned int>(pShop->GetFlushTime()) < pClock->GetEarlyTimestamp())
        pShop->SetFlushCount(0);
}

// The schedule is updated even without bAsk, so that later time queries find current values.
void CShopHelper::CheckReflushTaoBao(bool bAsk, EShopType eShop)
{
    CheckConfigFlushTime();
    CheckFlushTime();
    if (!bAsk)
        return;
    CPlayer* pPlayer = CPlayer::m_pInstance;
    const CShopInfo* pShop = pPlayer != nullptr ? pPlayer->GetShopCom()->GetShopInfo(eShop) : nullptr;
    if (pShop == nullptr)
        return;
    // A shop without goods is asked for whatever the schedule says; one with goods waits until it
    // is stale.
    if (pShop->GetShopItemCount() != 0 && !CheckQuickFlushTime(eShop))
        return;
    if (Logic() != nullptr && Logic()->GetMsgCenterMgr() != nullptr)
    {
        CMsgParam param;
        param.SetBool(false);
        Logic()->GetMsgCenterMgr()->DispatchMsg("Shop_SetCalcFlushTime", param);
    }
    CShopSend::RequestFlushGood(false, eShop);
}

void CShopHelper::RefShop(EShopType eShop, bool bAsk, unsigned int nPage)
{
    CheckDayFirstFlush(eShop);
    CheckReflushTaoBao(bAsk, eShop);
    // Emptied before the shop is looked up, so that a missing shop or row leaves no goods of the
    // previous shop behind.
    m_vecGoodsId.clear();
    m_vecFieldId.clear();
    CPlayer* pPlayer = CPlayer::m_pInstance;
    const CShopInfo* pShop = pPlayer != nullptr ? pPlayer->GetShopCom()->GetShopInfo(eShop) : nullptr;
    if (pShop == nullptr || FindRecord<CShop>(TABLE_SHOP, eShop) == nullptr)
        return;
    // Both ids are pushed in the same step, so one index in the two lists names the same goods
    // field.
    for (int i = 0; i < pShop->GetShopItemCount(); ++i)
    {
        m_vecGoodsId.push_back(static_cast<unsigned int>(pShop->GetShopItem(i)));
        m_vecFieldId.push_back(pShop->GetFieldItem(i));
    }
    RefTaoBaoUI(eShop, static_cast<int>(nPage));
}

namespace
{
CShopUI* ShopScreen()
{
    return CUIManager::FindScreen<CShopUI>(EUIType_ShopUI);
}

engine::ListView* GoodsList()
{
    CShopUI* pScreen = ShopScreen();
    return pScreen != nullptr ? pScreen->GetGoodsList() : nullptr;
}
} // namespace

void CShopHelper::HideAllItem()
{
    engine::ListView* pList = GoodsList();
    for (CShopItemInfoUI* pCell : m_vecItemInfo)
    {
        engine::Widget* pRoot = pCell->GetRootWidget();
        if (pRoot == nullptr || pRoot->getParent() == nullptr)
            continue;
        // The index is looked up afresh for each cell, as a removal shifts the items behind it. A
        // root that hangs outside the list is detached from its parent instead.
        const int nIndex = pList != nullptr ? pList->getIndex(pRoot) : -1;
        if (nIndex >= 0)
            pList->removeItem(nIndex);
        else
            pRoot->removeFromParent();
    }
}

// A cell joins the kept list only after InitCell succeeds, so GetItemInfoUI does not hand out one
// whose setup failed.
CShopItemInfoUI* CShopHelper::CreateItemInfoUI()
{
    CShopItemInfoUI* pCell = new CShopItemInfoUI();
    if (!pCell->InitCell())
    {
        pCell->release();
        return nullptr;
    }
    m_vecItemInfo.push_back(pCell);
    return pCell;
}

CShopItemInfoUI* CShopHelper::GetItemInfoUI(int nIndex)
{
    if (nIndex < 0)
        return nullptr;
    // Cells are made in sequence until the index exists: index 2 with no cells yet makes three.
    while (static_cast<int>(m_vecItemInfo.size()) <= nIndex)
    {
        if (CreateItemInfoUI() == nullptr)
            return nullptr;
    }
    CShopItemInfoUI* pCell = m_vecItemInfo[static_cast<size_t>(nIndex)];
    engine::ListView* pList = GoodsList();
    // Appending puts the cell last, so the order on screen follows the order of the calls.
    // RefTaoBaoUI therefore takes all cells out first and asks for them with rising indexes.
    if (pList != nullptr && pCell->GetRootWidget()->getParent() == nullptr)
        pList->pushBackCustomItem(pCell->GetRootWidget());
    return pCell;
}

// Pages count from 1 and a cell carries two goods. With 25 goods, page 2 covers positions 20 to 24
// and uses cells 0, 1 and 2, the last one half filled.
void CShopHelper::RefTaoBaoUI(EShopType eShop, int nPage)
{
    const CShop* pRow = FindRecord<CShop>(TABLE_SHOP, eShop);
    if (pRow == nullptr)
        return;
    HideAllItem();
    const int nCount = static_cast<int>(std::min(m_vecGoodsId.size(), m_vecFieldId.size()));
    // Widened to 64 bits so that a large page number cannot overflow the product. Page 0 gives the
    // range -20 to 0, which draws nothing.
    const long long nFirst = static_cast<long long>(nPage) * GOODS_PER_PAGE - GOODS_PER_PAGE;
    const long long nLast = std::min<long long>(static_cast<long long>(nPage) * GOODS_PER_PAGE, nCount);
    CShopItemInfoUI* pCell = nullptr;
    for (long long i = std::max<long long>(nFirst, 0); i < nLast; ++i)
    {
        // On page 2, position 23 gives cell (23 - 20) / 2 = 1 and half (23 - 20) % 2 = 1.
        pCell = GetItemInfoUI(static_cast<int>((i - nFirst) / 2));
        if (pCell == nullptr)
            break;
        pCell->SetPanelVisible(true);
        const size_t uAt = static_cast<size_t>(i);
        pCell->SetItem(FindRecord<CShopParam>(TABLE_SHOP_PARAM, static_cast<int>(m_vecGoodsId[uAt])), eShop,
                       m_vecFieldId[uAt], static_cast<int>((i - nFirst) % 2));
    }
    // A page starts at an even position, so an odd end means that the last cell received only its
    // first half, as with 25 goods on page 2.
    if (pCell != nullptr && nLast % 2 == 1)
        pCell->isHideTwoPanel();

    CShopUI* pScreen = ShopScreen();
    if (pScreen == nullptr)
        return;
    // Rounds up: 25 goods give 1 + 1 = 2 pages, 40 give 2 and an empty shop gives 0.
    const int nPageCount = nCount / GOODS_PER_PAGE + (nCount % GOODS_PER_PAGE != 0 ? 1 : 0);
    pScreen->SetPageInfo(nPage, nPageCount, eShop);
    const ECurrencyType eShow = static_cast<ECurrencyType>(pRow->GetBuyMoneyType());
    pScreen->SetBalance(GetCurreyImage(eShow), GetCurrey(eShow, 0));
}

// Covers the kept cells that are out of the list at the moment as well.
void CShopHelper::RefOverCount()
{
    for (CShopItemInfoUI* pCell : m_vecItemInfo)
    {
        pCell->RefOverCount(CShopItemInfoUI::HALF_LEFT);
        pCell->RefOverCount(CShopItemInfoUI::HALF_RIGHT);
    }
}

// Only CURRENCY_ITEM reads nItem. Gold is already unsigned and skips the clamp that the other
// balances go through.
uint64_t CShopHelper::GetCurrey(ECurrencyType eCurrency, int nItem) const
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return 0;
    const CDynamicData* pData = pPlayer->GetDynamicData();
    // Balances are ints that may be negative after a server's correction; they show as 0.
    auto AsBalance = [](long long n) { return n > 0 ? static_cast<uint64_t>(n) : uint64_t(0); };
    switch (eCurrency)
    {
        case CURRENCY_GOLD:
            return pData->GetGold();
        case CURRENCY_RUNE:
            return AsBalance(pData->GetRune());
        case CURRENCY_ITEM:
            return AsBalance(pPlayer->GetPropsContainer()->GetPropsNum(nItem));
        case CURRENCY_COUPON:
            return AsBalance(pData->GetSlot(CDynamicData::SLOT_COUPON));
        case CURRENCY_PLAZA_COIN:
        {
            const CQuestionDataMgr* pMine =
                pPlayer->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(EQuestionplazaUI_Me);
            return pMine != nullptr ? AsBalance(pMine->GetGoodCount()) : 0;
        }
        case CURRENCY_PVP_COIN:
            return AsBalance(pPlayer->m_PVPCom.GetPvpCoin());
        case CURRENCY_CRUSADE_COIN:
            return AsBalance(pPlayer->GetTrialCom()->GetCrusadeCoin());
        default:
            return 0;
    }
}

std::string CShopHelper::GetCurreyImage(ECurrencyType eCurrency) const
{
    static const EConfigType ICONS[] = {EConfig_IconGold,       EConfig_IconRune,      EConfig_IconItem,
                                        EConfig_IconCoupon,     EConfig_IconPlazaCoin, EConfig_IconPvpCoin,
                                        EConfig_IconCrusadeCoin};
    // Currencies count from 1 and the array from 0, so currency 3 takes entry 2, the item icon.
    // The array has to keep the order of the currency values, and a longer one needs the bound of
    // 7 raised too.
    const int nIndex = static_cast<int>(eCurrency) - 1;
    CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
    if (pConfig == nullptr || nIndex < 0 || nIndex >= 7)
        return std::string();
    return pConfig->GetString(ICONS[nIndex]);
}

// An item price has no fixed icon, so the picture comes from the cost item's own row; a missing
// row gives an empty string.
std::string CShopHelper::GetGoodsCoinImage(const CShopParam& goods) const
{
    if (goods.GetCurrencyType() != CURRENCY_ITEM)
        return GetCurreyImage(goods.GetCurrencyType());
    const CItemParam* pExchange = FindRecord<CItemParam>(TABLE_ITEM, static_cast<int>(goods.GetCostItem()));
    return pExchange != nullptr ? pExchange->GetIcon() : std::string();
}
