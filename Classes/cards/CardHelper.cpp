#include "cards/CardHelper.h"
#include "game/Roots.h"

#include "game/Player.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "player/PropsContainer.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/EquipParam.h"
#include "tables/ItemParam.h"
#include "tables/TableDataMgr.h"

namespace
{

int BagCount(int nItemId)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    return pPlayer != nullptr ? pPlayer->GetPropsContainer()->GetPropsNum(nItemId) : 0;
}

// The owned card and its record, or false.
bool FindOwnedCard(int nCardId, CCardData*& pCard, const CCardParam*& pParam)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return false;
    pCard = pPlayer->GetCardContainer()->GetCardDataByItemID(nCardId);
    pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    return pCard != nullptr && pParam != nullptr;
}

} // namespace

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

bool CCardHelper::CheckCardState(int nCardId) const
{
    CCardData* pCard = nullptr;
    const CCardParam* pParam = nullptr;
    if (!FindOwnedCard(nCardId, pCard, pParam))
        return false;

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
    return pEquip != nullptr && pCard->GetLevel() >= pEquip->GetNeedLevel();
}

bool CCardHelper::CheckCardEquipState(int nCardId) const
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
        if (nNeedId > 0 && BagCount(nNeedId) <= 0 && CheckEquipComposeMaterial(nNeedId))
            return true;
    }
    return false;
}

bool CCardHelper::CheckEquipComposeMaterial(int nEquipId) const
{
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, nEquipId);
    if (pEquip == nullptr || pEquip->GetStuffSize() == 0)
        return false;
    for (int i = 0; i < pEquip->GetStuffSize(); ++i)
    {
        const int nMaterial = pEquip->GetStuff(i);
        const long long nNeed = pEquip->GetStuffCount(i);
        if (BagCount(nMaterial) >= nNeed)
            continue;
        if (nMaterial <= MAX_ITEM_ID)
        {
            // A short item counts as covered when its own recipe's material is in the bag.
            const CItemParam* pItem = FindRecord<CItemParam>(TABLE_ITEM, nMaterial);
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
        const long long nHeld = BagCount(nMaterial);
        const long long nSubHeld = BagCount(nSubMaterial);
        const bool bExact = nSubCount > 0 && nNeed == nHeld + nSubHeld / nSubCount;
        if (!bExact && nNeed * nSubCount > nSubHeld)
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
        if (FindRecord<CEquipParam>(TABLE_EQUIP, pCard->GetCurEquipID(nSlot)) != nullptr)
            continue;
        const CEquipParam* pNeed =
            FindRecord<CEquipParam>(TABLE_EQUIP, pParam->GetCardAdvanceNeedEquip(nSlot));
        if (pNeed == nullptr)
            continue;
        const bool bMatch = nId <= MAX_ITEM_ID ? pNeed->GetStuffSize() > 0 && pNeed->GetStuff(0) == nId
                                               : pNeed->GetId() == nId;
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
    for (const auto& entry : pPlayer->GetCardContainer()->GetCardMap())
    {
        if (entry.second != nullptr && CheckCardCanEquip(entry.second->GetCardItemID(), nId))
            return true;
    }
    return false;
}
