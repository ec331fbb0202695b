/*
 * Compares a price with the player's balance in the chosen currency and shows a tip when it falls
 * short. Each case of CheckMoney sets the result and a prompt number, and ShowShortage turns that
 * number into a tip, with 0 meaning none. Nothing is deducted here.
 */
#include "ShopHelper.h"

#include <cstdint>

#include "GameLogicMgr.h"
#include "Player.h"
#include "PromptHelper.h"

namespace
{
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
        // Leaves nPrompt at 0, which keeps ShowShortage silent.
        bEnough = pData->GetRune() >= nAmount;
        break;
    case CURRENCY_COUPON:
        bEnough = pData->GetSlot(CDynamicData::SLOT_COUPON) >= nAmount;
        nPrompt = PROMPT_COUPON_SHORT;
        break;
    case CURRENCY_PLAZA_COIN:
    {
        const CQuestionDataMgr* pMine = pPlayer->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(EQuestionplazaUI_Me);
        // Missing plaza data counts as too few coins and shows the same tip.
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
