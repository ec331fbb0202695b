/*
 * Decides from the player record, the bag and the tables whether a card or equipment operation is
 * possible, and changes that record once the operation has gone through. The checks only read;
 * those about an owned card start with FindOwnedCard, which pairs the card's live data with its
 * table record. The Real operations change card, bag and gold first and tell the screens last,
 * since a screen redrawn earlier would show the old values. RealEquipCompose also reads
 * m_nComposeFrom, which links its reply to the button that started the request.
 */
#include "cards/CardHelper.h"
#include "game/Roots.h"

#include <string>

#include "UI/cards/CardInfoUI.h"
#include "UI/cards/ItemDetailUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "cards/CardUIHelper.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "core/TDLogic.h"
#include "dungeon/FubenMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/BattleQueueHelper.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "player/PropsContainer.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/EquipAdvance.h"
#include "tables/EquipParam.h"
#include "tables/ItemParam.h"
#include "tables/TableDataMgr.h"

// The header has its own slot count for IsEquipSlot, while the loops below run to the card's
// count. If the two drifted apart, a number could pass the range test without being a slot of the
// card, so the build stops here instead.
static_assert(CCardHelper::EQUIP_SLOTS == CCardData::EQUIP_SLOT_COUNT, "one slot count");

namespace
{

// Gives 0 without a player, so the result alone cannot tell a missing player from an empty bag.
int BagCount(int nItemId)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    return pPlayer != nullptr ? pPlayer->GetPropsContainer()->GetPropsNum(nItemId) : 0;
}

// The owned card and its record, or false.
bool FindOwnedCard(int nCardId, CCardData*& pCard, const CCardParam*& pParam)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    // On this path the out parameters keep what the caller gave them, and a later failure may
    // leave one set and the other null. Callers start both at null and read them only after true.
    if (pPlayer == nullptr)
        return false;
    pCard = pPlayer->GetCardContainer()->GetCardDataByItemID(nCardId);
    pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    // True also proves that the player exists, so the Real operations can call LowerGold, PlayerId
    // and ChangeCardState afterwards without testing again.
    return pCard != nullptr && pParam != nullptr;
}

void Prompt(EPrompt eId)
{
    CGameLogicMgr* pLogic = Logic();
    if (pLogic != nullptr && pLogic->GetPromptHelper() != nullptr)
        pLogic->GetPromptHelper()->PromptInfo(eId);
}

void PostInt(const char* szKey, int nValue)
{
    CMsgParam param(nValue);
    PostMsg(szKey, param);
}

// Gold is one unsigned value: a cost above what is held (a stale local copy) leaves 0
// instead of wrapping round to a fortune.
void LowerGold(long long nCost)
{
    // The player pointer is used untested: callers must have established it first.
    CDynamicData* pNumbers = CPlayer::m_pInstance->GetDynamicData();
    const uint64_t uGold = pNumbers->GetGold();
    // A negative cost counts as 0; cast straight to unsigned it would become a huge number and
    // wipe out the gold.
    const uint64_t uCost = nCost > 0 ? static_cast<uint64_t>(nCost) : 0;
    // Holding 500 with a cost of 300 leaves 200; holding 300 with a cost of 500 fails the
    // comparison and leaves 0.
    pNumbers->SetGold(uGold > uCost ? uGold - uCost : 0);
}

uint64_t PlayerId()
{
    return CPlayer::m_pInstance->GetPlayerId();
}

void RefreshCardInfo(int nCardId, int nMode)
{
    if (CCardInfoUI* pInfo = CUIManager::FindScreen<CCardInfoUI>(EUIType_CardInfoUI))
        pInfo->RefreshUIByItemID(nCardId, nMode);
}

void ChangeCardState()
{
    CPlayer::m_pInstance->GetCardContainer()->ChangeCardState();
}

// Fills an empty slot with its advance-need equipment from the bag; true when it was filled.
bool FillSlot(CCardData* pCard, const CCardParam* pParam, int nSlot)
{
    const int nNeedId = pParam->GetCardAdvanceNeedEquip(nSlot);
    // A need of 0 or less, or an id without an equipment record, means that nothing can go into
    // this slot.
    if (nNeedId <= 0 || FindRecord<CEquipParam>(TABLE_EQUIP, nNeedId) == nullptr)
        return false;
    // The item leaves the bag only after the card has taken the equipment. In the reverse order a
    // refusal by AddEquip would cost the player the item for nothing.
    if (!pCard->AddEquip(nSlot, 0))
        return false;
    pCard->RefreshProperty();
    CPlayer::m_pInstance->GetPropsContainer()->DeleteProps(nNeedId, 1);
    return true;
}

// Accepts null because the quick equip passes the result of a card lookup straight in.
void PostEquipAll(const CCardData* pCard)
{
    if (pCard != nullptr && pCard->IsEquipAll())
        PostMsg("Exe_LuaFunction", "cardEquipAll");
}

} // namespace

// Looks only at the merge items, not at whether the card is owned already; CheckCallCard is the
// check that asks about ownership.
bool CCardHelper::CheckNoGetCardState(int nCardId) const
{
    if (CPlayer::m_pInstance == nullptr)
        return false;
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    // A card without a merge need cannot be summoned at all.
    if (pParam == nullptr || pParam->GetCardMergeNeedItemID() <= 0)
        return false;
    return BagCount(pParam->GetCardMergeNeedItemID()) >= pParam->GetCardMergeNeedItemNum();
}

// Two separate reasons can give true: enough material for the next star, or slots that pass the
// loop. A failed star test does not end the check, it only moves on to the slots.
bool CCardHelper::CheckCardState(int nCardId) const
{
    CCardData* pCard = nullptr;
    const CCardParam* pParam = nullptr;
    if (!FindOwnedCard(nCardId, pCard, pParam))
        return false;

    // At five stars this becomes 6. The item lookup is still made, but the range test in the
    // condition keeps its result from counting.
    const int nNextStar = pCard->GetStars() + 1;
    const int nStarItem = pParam->GetCardEvolutionNeedItemID(nNextStar);
    if (nNextStar <= MAX_STARS && nStarItem > 0 &&
        BagCount(nStarItem) >= pParam->GetCardEvolutionNeedItemNum(nNextStar))
        return true;

    const bool bHasAdvance = pParam->GetAdvanceCardId() > 0;
    for (int nSlot = 0; nSlot < CCardData::EQUIP_SLOT_COUNT; ++nSlot)
    {
        const int nEquipId = pCard->GetCurEquipID(nSlot);
        const int nNeedId = pParam->GetCardAdvanceNeedEquip(nSlot);
        // One empty slot settles the slot part, whatever the others hold.
        if (nEquipId == 0)
            return false;
        if (bHasAdvance ? nEquipId != nNeedId : nEquipId == nNeedId)
            return false;
    }
    return true;
}

bool CCardHelper::CheckCardLevelByEquip(int nCardId, int nEquipId) const
{
    CCardData* pCard = nullptr;
    const CCardParam* pParam = nullptr;
    if (!FindOwnedCard(nCardId, pCard, pParam))
        return false;
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, nEquipId);
    // Equality is enough: a level 20 card passes for equipment that needs 20.
    return pEquip != nullptr && pCard->GetLevel() >= pEquip->GetNeedLevel();
}

bool CCardHelper::CheckCardEquipState(int nCardId) const
{
    CCardData* pCard = nullptr;
    const CCardParam* pParam = nullptr;
    if (!FindOwnedCard(nCardId, pCard, pParam))
        return false;
    // The first slot that qualifies ends the search. The tests on slot and bag come before
    // CheckCardLevelByEquip, which has to find the card and the equipment record again.
    for (int nSlot = 0; nSlot < CCardData::EQUIP_SLOT_COUNT; ++nSlot)
    {
        if (pCard->GetCurEquipID(nSlot) > 0)
            continue;
        const int nNeedId = pParam->GetCardAdvanceNeedEquip(nSlot);
        if (nNeedId > 0 && BagCount(nNeedId) > 0 && CheckCardLevelByEquip(nCardId, nNeedId))
            return true;
    }
    return false;
}

bool CCardHelper::CheckCardEquipCompound(int nCardId) const
{
    CCardData* pCard = nullptr;
    const CCardParam* pParam = nullptr;
    if (!FindOwnedCard(nCardId, pCard, pParam))
        return false;
    for (int nSlot = 0; nSlot < CCardData::EQUIP_SLOT_COUNT; ++nSlot)
    {
        if (pCard->GetCurEquipID(nSlot) > 0)
            continue;
        const int nNeedId = pParam->GetCardAdvanceNeedEquip(nSlot);
        // The bag test is the opposite of the one in CheckCardEquipState, so one slot cannot
        // satisfy both checks. The card's level plays no part here.
        if (nNeedId > 0 && BagCount(nNeedId) <= 0 && CheckEquipComposeMaterial(nNeedId))
            return true;
    }
    return false;
}

// Goes one step deeper than CheckEquipCompose: a material the bag is short of can pass through its
// own recipe, but what that recipe needs must lie in the bag itself.
bool CCardHelper::CheckEquipComposeMaterial(int nEquipId) const
{
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, nEquipId);
    // An empty recipe has to be refused here, because the loop would find nothing to object to and
    // the method would end in true.
    if (pEquip == nullptr || pEquip->GetStuffSize() == 0)
        return false;
    for (int i = 0; i < pEquip->GetStuffSize(); ++i)
    {
        const int nMaterial = pEquip->GetStuff(i);
        // Kept in 64 bits so that multiplying it by a sub-recipe's count cannot overflow an int.
        const long long nNeed = pEquip->GetStuffCount(i);
        if (BagCount(nMaterial) >= nNeed)
            continue;
        // The id picks the table: 1000 is still an item, 1001 is equipment.
        if (nMaterial <= MAX_ITEM_ID)
        {
            // A short item counts as covered when its own recipe's material is in the bag.
            const CItemParam* pItem = FindRecord<CItemParam>(TABLE_ITEM, nMaterial);
            // If 3 of the item are needed and each takes 10 of its stuff, the bag must hold 30.
            if (pItem == nullptr || pItem->GetStuff() == 0 ||
                BagCount(pItem->GetStuff()) < nNeed * pItem->GetStuffCount())
                return false;
            continue;
        }
        // A short equipment: the entry at the same place of its own recipe.
        const CEquipParam* pSub = FindRecord<CEquipParam>(TABLE_EQUIP, nMaterial);
        if (pSub == nullptr)
            return false;
        const int nSubMaterial = pSub->GetStuff(i);
        const long long nSubCount = pSub->GetStuffCount(i);
        if (nSubMaterial == 0)
            return false; // the bag was short of the equipment itself
        // With 3 needed, 1 held, 5 sub-materials for each and 10 of them in the bag, 1 + 10 / 5 =
        // 3 covers the need. The division rounds down because an incomplete set composes nothing,
        // and testing nSubCount first keeps it from dividing by 0.
        const long long nHeld = BagCount(nMaterial);
        const long long nSubHeld = BagCount(nSubMaterial);
        // Enough when what is held plus what can be composed covers the need.
        const bool bCovered = nSubCount > 0 && nHeld + nSubHeld / nSubCount >= nNeed;
        // For a positive sub-count the product test merely agrees with bCovered being false. It
        // decides something only at a sub-count of 0, where the product is 0 and the entry passes.
        if (!bCovered && nNeed * nSubCount > nSubHeld)
            return false;
    }
    return true;
}

bool CCardHelper::CheckCardCanEquip(int nCardId, int nId) const
{
    CCardData* pCard = nullptr;
    const CCardParam* pParam = nullptr;
    if (!FindOwnedCard(nCardId, pCard, pParam))
        return false;
    for (int nSlot = 0; nSlot < CCardData::EQUIP_SLOT_COUNT; ++nSlot)
    {
        // Emptiness is judged by the record and not by the id, so a slot holding an id unknown to
        // the table counts as empty here, unlike in CheckCardEquipState.
        if (FindRecord<CEquipParam>(TABLE_EQUIP, pCard->GetCurEquipID(nSlot)) != nullptr)
            continue;
        const CEquipParam* pNeed =
            FindRecord<CEquipParam>(TABLE_EQUIP, pParam->GetCardAdvanceNeedEquip(nSlot));
        if (pNeed == nullptr)
            continue;
        // An item id such as 200 is compared with the first recipe entry only, an equipment id
        // such as 1500 with the needed equipment itself. The size test keeps GetStuff(0) away from
        // an equipment without a recipe.
        const bool bMatch = nId <= MAX_ITEM_ID ? pNeed->GetStuffSize() > 0 && pNeed->GetStuff(0) == nId
                                               : pNeed->GetId() == nId;
        // The first match decides alone: if the card's level is too low for it, the answer is
        // false and later slots are not tried.
        if (bMatch)
            return pCard->GetLevel() >= pNeed->GetNeedLevel();
    }
    return false;
}

bool CCardHelper::CheckCardEquipWear(int nId) const
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return false;
    // The answer needs just one card, so the walk stops at the first hit; entries without card
    // data are passed over.
    for (const auto& entry : pPlayer->GetCardContainer()->GetCardMap())
    {
        if (entry.second != nullptr && CheckCardCanEquip(entry.second->GetCardItemID(), nId))
            return true;
    }
    return false;
}

bool CCardHelper::CheckCallCard(int nCardId) const
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    if (pPlayer == nullptr || pParam == nullptr)
        return false;
    // Ownership goes by hero type and not by card id, so a different card of the same type also
    // blocks the call.
    if (pPlayer->GetCardContainer()->GetCardDataByItemType(pParam->GetHeroType()) != nullptr)
        return false;
    return BagCount(pParam->GetCardMergeNeedItemID()) >= pParam->GetCardMergeNeedItemNum();
}

// nGold is written only when the result is true and otherwise keeps the caller's value. The amount
// is reported, not compared with the gold held.
bool CCardHelper::CheckCardStarAdd(int nCardId, int& nGold, bool bPrompt) const
{
    CCardData* pCard = nullptr;
    const CCardParam* pParam = nullptr;
    if (!FindOwnedCard(nCardId, pCard, pParam))
        return false;
    const int nTarget = pCard->GetStars() + 1;
    // The range test comes first, so the record is not asked about a star past the limit. A card
    // at 4 stars is tested for star 5; at 5 stars the target is 6 and the condition fails at once.
    if (nTarget <= MAX_STARS &&
        BagCount(pParam->GetCardEvolutionNeedItemID(nTarget)) >= pParam->GetCardEvolutionNeedItemNum(nTarget))
    {
        nGold = pParam->GetCardEvolutionNeedMoney(nTarget);
        return true;
    }
    if (bPrompt)
        Prompt(nTarget <= MAX_STARS ? EPrompt_StarRaiseCheck : EPrompt_CardStarMax);
    return false;
}

bool CCardHelper::CheckCardAdvance(int nCardId, bool bPrompt) const
{
    CCardData* pCard = nullptr;
    const CCardParam* pParam = nullptr;
    if (!FindOwnedCard(nCardId, pCard, pParam))
        return false;
    if (pParam->GetAdvanceCardId() <= 0)
    {
        if (bPrompt)
            Prompt(EPrompt_CardAdvanceMax);
        return false;
    }
    for (int nSlot = 0; nSlot < CCardData::EQUIP_SLOT_COUNT; ++nSlot)
    {
        const int nNeedId = pParam->GetCardAdvanceNeedEquip(nSlot);
        // A need of 0 leaves the slot free to be empty or hold anything. Where there is a need, an
        // empty slot reads as an unequal id and is refused just like a wrong equipment.
        if (nNeedId != 0 && pCard->GetCurEquipID(nSlot) != nNeedId)
        {
            if (bPrompt)
                Prompt(EPrompt_CardAdvanceCheck);
            return false;
        }
    }
    return true;
}

// Counts direct materials only and never looks into their recipes. An equipment without a recipe
// passes, in contrast to CheckEquipComposeMaterial.
bool CCardHelper::CheckEquipCompose(int nEquipId) const
{
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, nEquipId);
    if (CPlayer::m_pInstance == nullptr || pEquip == nullptr)
        return false;
    for (int i = 0; i < pEquip->GetStuffSize(); ++i)
    {
        if (BagCount(pEquip->GetStuff(i)) < pEquip->GetStuffCount(i))
            return false;
    }
    return true;
}

bool CCardHelper::CheckCardEquip(int nCardId, int nSlot) const
{
    CCardData* pCard = nullptr;
    const CCardParam* pParam = nullptr;
    // The range test must stay in front, so that a bad slot number never reaches the card or its
    // record.
    if (!CCardHelper::IsEquipSlot(nSlot) || !FindOwnedCard(nCardId, pCard, pParam))
        return false;
    if (FindRecord<CEquipParam>(TABLE_EQUIP, pCard->GetCurEquipID(nSlot)) != nullptr)
        return false;
    const int nNeedId = pParam->GetCardAdvanceNeedEquip(nSlot);
    const CEquipParam* pNeed = FindRecord<CEquipParam>(TABLE_EQUIP, nNeedId);
    return pNeed != nullptr && BagCount(nNeedId) >= 1 && pCard->GetLevel() >= pNeed->GetNeedLevel();
}

bool CCardHelper::CheckEquipAdvanceMaterial(int nEquipId) const
{
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, nEquipId);
    if (CPlayer::m_pInstance == nullptr || pEquip == nullptr)
        return false;
    const std::vector<int>& vStuff = pEquip->GetAdvanceStuff();
    // An empty list would slip through the loop as fulfilled, and an odd length means some id has
    // no count, so both are refused before any entry is read.
    if (vStuff.empty() || vStuff.size() % 2 != 0)
        return false;
    // Walks in pairs: 201, 5, 202, 3 asks for 5 of id 201 and 3 of id 202.
    for (size_t i = 0; i + 1 < vStuff.size(); i += 2)
    {
        if (BagCount(vStuff[i]) < vStuff[i + 1])
            return false;
    }
    return true;
}

float CCardHelper::GetEquipPropertyValue(int nProp, int nLevels, int nEquipId) const
{
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, nEquipId);
    if (pEquip == nullptr)
        return 0.0f;
    // The growth row is keyed by the record's growth id, not by the equipment id.
    const CEquipAdvance* pGrowth = FindRecord<CEquipAdvance>(TABLE_EQUIP_ADVANCE, pEquip->GetGrowthId());
    if (pGrowth == nullptr)
        return 0.0f;
    return pEquip->GetEquipPropValue(nProp) + pGrowth->GetPropAddValueToLevel(nProp, nLevels);
}

void CCardHelper::RealCallCard(int nCardId)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    if (pPlayer == nullptr || pParam == nullptr)
        return;
    CCardData* pCard = pPlayer->GetCardContainer()->AddCard(nCardId, 1, pParam->GetFirstStar(), false,
                                                            EAddCardSource_Default);
    // Without a new card nothing is charged: merge items and gold are taken only after AddCard has
    // returned one.
    if (pCard == nullptr)
        return;
    pCard->RefreshProperty();
    pPlayer->GetPropsContainer()->DeleteProps(pParam->GetCardMergeNeedItemID(),
                                              pParam->GetCardMergeNeedItemNum());
    LowerGold(pParam->GetCardMergeNeedMoney());
    CGameLogicMgr* pLogic = Logic();
    // Kind 1 is the bag list, and 7 lies outside the element filters 1 to 3, so no filter applies.
    // The list is built from the owned cards and the bag, so this has to follow AddCard and
    // DeleteProps.
    if (pLogic != nullptr && pLogic->GetCardUIHelper() != nullptr)
        pLogic->GetCardUIHelper()->RefreshCardList(1, 7);
    HidePanelDirect(EUIType_MsgBoxYesNo);
    PostMsg("Main_UpdateMoney");
    ShowPanelDirect(EUIType_CardShowUI);
    CMsgParam param(nCardId);
    param.SetBool(false);
    PostMsg("Card_Show", param);
}

// nStars is the star count to reach, not a number to add. Going from 2 to 3 passes 3, and item,
// count and gold are all read for star 3, just as CheckCardStarAdd reads them for its target.
void CCardHelper::RealCardStarAdd(int nCardId, int nStars)
{
    CCardData* pCard = nullptr;
    const CCardParam* pParam = nullptr;
    if (!FindOwnedCard(nCardId, pCard, pParam))
        return;
    CTDLogic::GetInstance()->HeroEvolution(AnalyticsAccountId(), AnalyticsDate(), PlayerId(), nCardId,
                                           nStars);
    CPlayer::m_pInstance->GetPropsContainer()->DeleteProps(pParam->GetCardEvolutionNeedItemID(nStars),
                                                           pParam->GetCardEvolutionNeedItemNum(nStars));
    LowerGold(pParam->GetCardEvolutionNeedMoney(nStars));
    pCard->SetStars(nStars);
    pCard->RefreshProperty();
    // The screen's own mode is handed back to it, so the redraw does not switch it to another one.
    if (CCardInfoUI* pInfo = CUIManager::FindScreen<CCardInfoUI>(EUIType_CardInfoUI))
        pInfo->RefreshUIByItemID(nCardId, pInfo->GetMode());
    ChangeCardState();
    PostMsg("Main_UpdateMoney");
}

void CCardHelper::RealCardAdvance(int nCardId)
{
    CCardData* pCard = nullptr;
    const CCardParam* pParam = nullptr;
    if (!FindOwnedCard(nCardId, pCard, pParam) || pParam->GetAdvanceCardId() <= 0)
        return;
    // pParam stays the record of the card as it was before the advance, so target and price both
    // come from the old card.
    const int nTarget = pParam->GetAdvanceCardId();
    const long long nCost = pParam->GetAdvanceMoney();
    CFubenMgr* pFuben = CPlayer::m_pInstance->GetFubenMgr();
    // The stored way back to the card screen names the card by id. If it names this card it must
    // move to the new id, or the return would ask for a card under its old id.
    if (pFuben->m_nBackUIType == EUIType_CardInfoUI && pFuben->m_nBackParam == nCardId)
        pFuben->m_nBackParam = nTarget;
    CGameLogicMgr* pLogic = Logic();
    // Saved queues are lists of card ids, so the helper needs both the old and the new one.
    if (pLogic != nullptr && pLogic->GetBattleQueueHelper() != nullptr)
        pLogic->GetBattleQueueHelper()->ChangeCardItemId(nCardId, nTarget);
    LowerGold(nCost);
    pCard->SetCardItemID(nTarget);
    // The new card has equipment needs of its own, so the slots are emptied. RefreshProperty comes
    // after both changes in order to work from the new id and the cleared slots.
    pCard->DeleteAllEquip();
    pCard->RefreshProperty();
    // A target without a table record loses only the analytics report; the advance itself is
    // already done.
    if (const CCardParam* pNew = FindRecord<CCardParam>(TABLE_CARD, nTarget))
        CTDLogic::GetInstance()->HeroAdvance(AnalyticsAccountId(), AnalyticsDate(), PlayerId(), nTarget,
                                             pNew->GetSource());
    PostInt("AdvanceSuc_SetRightCard", nTarget);
    ChangeCardState();
    PostMsg("Main_UpdateMoney");
}

void CCardHelper::RealEquipPutOn(int nCardId, int nSlot)
{
    CCardData* pCard = nullptr;
    const CCardParam* pParam = nullptr;
    if (!CCardHelper::IsEquipSlot(nSlot) || !FindOwnedCard(nCardId, pCard, pParam))
        return;
    const int nNeedId = pParam->GetCardAdvanceNeedEquip(nSlot);
    // FillSlot makes the same test, but here it ends the call before any screen is touched,
    // whereas a refusal inside FillSlot still lets the screens refresh.
    if (nNeedId <= 0 || FindRecord<CEquipParam>(TABLE_EQUIP, nNeedId) == nullptr)
        return;
    FillSlot(pCard, pParam, nSlot);
    // The screens follow the confirmation even when the slot could not be filled.
    HidePanelDirect(EUIType_ItemDetailUI);
    RefreshCardInfo(nCardId, 1);
    PostMsg("CardInfo_EquipSuc");
    ChangeCardState();
    PostEquipAll(pCard);
}

bool CCardHelper::RealQuickEquip(int nCardId, int nSlot)
{
    CCardData* pCard = nullptr;
    const CCardParam* pParam = nullptr;
    if (!CCardHelper::IsEquipSlot(nSlot) || !FindOwnedCard(nCardId, pCard, pParam))
        return false;
    return FillSlot(pCard, pParam, nSlot);
}

void CCardHelper::RealQuickEquip(int nCardId, const std::vector<int>& vSlots)
{
    if (CPlayer::m_pInstance == nullptr || FindRecord<CCardParam>(TABLE_CARD, nCardId) == nullptr)
        return;
    // A slot that is out of range or cannot be filled is refused on its own, and the remaining
    // slots are still tried.
    for (int nSlot : vSlots)
        RealQuickEquip(nCardId, nSlot);
    HidePanelDirect(EUIType_ItemDetailUI);
    RefreshCardInfo(nCardId, 1);
    // The message takes a pointer to non-const data, hence a copy of the const list. The copy dies
    // when this method returns, so a receiver must not keep the pointer.
    std::vector<int> vPosted = vSlots;
    CMsgParam param(static_cast<void*>(&vPosted));
    PostMsg("CardInfo_QuickEquipSuc", param);
    ChangeCardState();
    PostEquipAll(CPlayer::m_pInstance->GetCardContainer()->GetCardDataByItemID(nCardId));
}

void CCardHelper::RealEquipLevelUp(int nCardId, int nSlot, int nLevel, uint64_t uGold)
{
    CCardData* pCard = nullptr;
    const CCardParam* pParam = nullptr;
    if (!CCardHelper::IsEquipSlot(nSlot) || !FindOwnedCard(nCardId, pCard, pParam))
        return;
    const int nNeedId = pParam->GetCardAdvanceNeedEquip(nSlot);
    if (nNeedId <= 0 || FindRecord<CEquipParam>(TABLE_EQUIP, nNeedId) == nullptr)
        return;
    // Gold is set to the total passed in, not lowered by a cost, and only when the card accepted
    // the level. The messages below go out either way.
    if (pCard->EquipIntensify(nSlot, nLevel))
    {
        pCard->RefreshProperty();
        CPlayer::m_pInstance->GetDynamicData()->SetGold(uGold);
    }
    // Three values share one message: the card id as the int, the equipment id as the float and
    // the slot as text. A float is exact for whole numbers up to 16777216, which bounds the ids
    // that can travel this way.
    CMsgParam param(nCardId);
    param.SetFloat(static_cast<float>(nNeedId));
    param.SetString(std::to_string(nSlot));
    PostMsg("EquipStrength_RefUI", param);
    PostMsg("EquipStrength_MsgBack");
    PostMsg("Main_UpdateMoney");
}

void CCardHelper::RealPieceCompose(int nItemId)
{
    const CItemParam* pItem =
        Tables() != nullptr ? Tables()->GetData<CItemParam>(TABLE_ITEM, nItemId) : nullptr;
    if (CPlayer::m_pInstance == nullptr || pItem == nullptr)
        return;
    // Takes the price and the material of exactly one item, matching the single item added below.
    LowerGold(pItem->GetComposeMoney());
    CPropsContainer* pBag = CPlayer::m_pInstance->GetPropsContainer();
    pBag->DeleteProps(pItem->GetStuff(), pItem->GetStuffCount());
    pBag->AddProps(nItemId, 1, EItemSource_Default);
    PostMsg("EquipAdvance_PieceCompose");
    PostMsg("Main_UpdateMoney");
}

void CCardHelper::RealEquipCompose(int nEquipId)
{
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, nEquipId);
    if (CPlayer::m_pInstance == nullptr || pEquip == nullptr)
        return;
    LowerGold(pEquip->GetComposeMoney());
    CPropsContainer* pBag = CPlayer::m_pInstance->GetPropsContainer();
    // Takes the direct recipe entries in full. The sub-recipes that CheckEquipComposeMaterial
    // considers are not composed on the way.
    for (int i = 0; i < pEquip->GetStuffSize(); ++i)
        pBag->DeleteProps(pEquip->GetStuff(i), pEquip->GetStuffCount(i));
    pBag->AddProps(nEquipId, 1, EItemSource_Default);
    // The cast gives null for a screen of another type as well as for none. Bag and gold are
    // settled by now, so leaving early skips only the screen work.
    CItemDetailUI* pDetail =
        Screens() != nullptr
            ? dynamic_cast<CItemDetailUI*>(Screens()->CreateGetUI(EUIType_ItemDetailUI, true))
            : nullptr;
    if (pDetail == nullptr)
        return;
    PostMsg("EquipAdvance_PieceCompose");
    CMsgParam param(0);
    param.SetFloat(static_cast<float>(nEquipId));
    PostMsg("CardInfo_Ref", param);
    PostMsg("Main_UpdateMoney");
    // The mark is cleared as it is used, so that one advance request steers one reply. It takes
    // precedence over the detail screen's own start mark.
    if (m_nComposeFrom == 1)
    {
        m_nComposeFrom = 0;
        pDetail->CrossEquipment();
        HidePanelDirect(EUIType_EquipAdvanceUI);
    }
    else if (pDetail->m_nStartMark == 1)
    {
        HidePanelDirect(EUIType_EquipAdvanceUI);
        CGameLogicMgr* pLogic = Logic();
        if (pLogic != nullptr && pLogic->GetItemHelper() != nullptr)
            pLogic->GetItemHelper()->ReflushItem(EItemType_Equip);
    }
}
