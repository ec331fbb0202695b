#include "shop/ShopHelper.h"

#include <cstdint>

#include <string>

#include "Support/Utility.h"
#include "UI/framework/PromptHelper.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "tables/ConfigMgr.h"

namespace
{

CTimeMgr* Clock()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetTimeMgr() : nullptr;
}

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

bool CShopHelper::CheckMoney(ECurrencyType eCurrency, int nAmount)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return false;
    const CDynamicData* pData = pPlayer->GetDynamicData();
    bool bEnough = false;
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
        if (vecPoint.size() != 2)
            continue;
        m_vecFlushHour.push_back(StringToInt(vecPoint[0]));
        m_vecFlushMinute.push_back(StringToInt(vecPoint[1]));
    }
}

void CShopHelper::SetFlushTime()
{
    m_vecFlushTime.clear();
    CTimeMgr* pClock = Clock();
    if (pClock == nullptr)
        return;
    const unsigned int uMidnight = pClock->GetEarlyTimestamp();
    for (size_t i = 0; i < m_vecFlushHour.size() && i < m_vecFlushMinute.size(); ++i)
        m_vecFlushTime.push_back(
            uMidnight + static_cast<unsigned int>(m_vecFlushHour[i] * 3600 + m_vecFlushMinute[i] * 60));
}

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

void CShopHelper::CheckConfigFlushTime()
{
    if (m_vecFlushHour.empty() || m_vecFlushMinute.empty())
        FindFlushTime();
    CheckFlushTime();
}

bool CShopHelper::IsCanFlushShop(EShopType eShop)
{
    CheckConfigFlushTime();
    return CheckQuickFlushTime(eShop);
}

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
    return uLast < m_vecFlushTime.back();
}
