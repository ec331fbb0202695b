/*
 * Owns the player's cards, one for each hero type, and keeps a list of hero cards not yet
 * obtained. A new card is created, mapped and struck off that list, while a second card of the
 * same hero type is turned into split items. ChangeCardState boils both collections down to one
 * flag and announces it. Pointers handed out remain owned here and are dead after
 * ClearCardContainer.
 */
#include "player/CardContainer.h"

#include "Support/Log.h"
#include "cards/CardHelper.h"
#include "core/MsgCenterMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardData.h"
#include "player/PropsContainer.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/TableDataMgr.h"

namespace
{

const CCardParam* FindCardParam(int nCardId)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    return pTables != nullptr ? pTables->GetData<CCardParam>(TABLE_CARD, nCardId) : nullptr;
}

} // namespace

CCardContainer::~CCardContainer()
{
    ClearCardContainer();
}

CCardData* CCardContainer::GetCardDataByItemType(int nHeroType) const
{
    auto it = m_mapCards.find(nHeroType);
    return it != m_mapCards.end() ? it->second : nullptr;
}

// The map is keyed by hero type, so the card table is asked for the type first. The final id
// comparison is needed because several card ids can share a type: an id the hero had before
// advancing gives null.
CCardData* CCardContainer::GetCardDataByItemID(int nCardId) const
{
    const CCardParam* pParam = FindCardParam(nCardId);
    if (pParam == nullptr)
        return nullptr;
    CCardData* pCard = GetCardDataByItemType(pParam->GetHeroType());
    return pCard != nullptr && pCard->GetCardItemID() == nCardId ? pCard : nullptr;
}

// The returned card stays owned by the container. Null can mean a failed add or a duplicate that
// was split, so it does not prove that the player gained nothing.
CCardData* CCardContainer::AddCard(int nCardId, int nLevel, int nStars, bool bSilent, EAddCardSource eSource)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    const CCardParam* pParam = FindCardParam(nCardId);
    if (pPlayer == nullptr || pParam == nullptr || pParam->GetHeroType() <= 0)
        return nullptr;

    // A duplicate is recognised by hero type, so a different card id of the same hero is split as
    // well.
    if (GetCardDataByItemType(pParam->GetHeroType()) != nullptr)
    {
        const int nItemId = pParam->GetCardSplitItemID();
        const int nItemNum = pParam->GetCardSplitItemNum();
        // A card without split data gives nothing; the bag never gets item 0 or a count of 0.
        if (nItemId > 0 && nItemNum > 0)
            pPlayer->GetPropsContainer()->AddProps(nItemId, nItemNum, EItemSource_CardSplit);
        if (Log* pLog = GameLog())
            // "获得卡牌分解 卡牌Id = %d, 来源 = %d, 道具Id = %d, 数量 = %d" in the GBK code page.
            pLog->WriteDebugLog("\xbb\xf1\xb5\xc3\xbf\xa8\xc5\xc6\xb7\xd6\xbd\xe2 \xbf\xa8\xc5\xc6Id = %d, "
                                "\xc0\xb4\xd4\xb4 = %d, \xb5\xc0\xbe\xdfId = %d, \xca\xfd\xc1\xbf = %d",
                                nCardId, static_cast<int>(eSource), nItemId, nItemNum);
        return nullptr;
    }

    CCardData* pCard = new CCardData();
    pCard->SetCardItemID(nCardId);
    pCard->SetLevel(nLevel);
    pCard->SetStars(nStars);
    // Comes after id, level and stars are set, so that it works from the final values.
    pCard->RefreshProperty();
    if (Log* pLog = GameLog())
        // "获得卡牌, 来源 = %d, 卡牌Id = " in the GBK code page, then the card id.
        pLog->WriteDebugLog(
            "\xbb\xf1\xb5\xc3\xbf\xa8\xc5\xc6, \xc0\xb4\xd4\xb4 = %d, \xbf\xa8\xc5\xc6Id = %d",
            static_cast<int>(eSource), nCardId);
    // The duplicate branch has returned by now, so this key is free; overwriting an entry would
    // leak the old card.
    m_mapCards[pParam->GetHeroType()] = pCard;
    RemoveNoGetCard(nCardId);
    // A silent add leaves m_nCardState as it was, so after adding cards this way the caller has to
    // run ChangeCardState to bring it up to date.
    if (!bSilent)
        ChangeCardState();
    return pCard;
}

void CCardContainer::LoadNoGetCard(int nCardId)
{
    const CCardParam* pParam = FindCardParam(nCardId);
    if (pParam == nullptr || pParam->GetCardKind() != CCardParam::CARD_KIND_HERO ||
        pParam->GetFirstStar() <= 0)
        return;
    m_vNoGetCard.push_back(nCardId);
}

void CCardContainer::RemoveNoGetCard(int nCardId)
{
    const CCardParam* pParam = FindCardParam(nCardId);
    if (pParam == nullptr)
        return;
    for (auto it = m_vNoGetCard.begin(); it != m_vNoGetCard.end(); ++it)
    {
        const CCardParam* pEntry = FindCardParam(*it);
        // Compared by hero type, so gaining one card id of a hero also removes an entry listed
        // under another id.
        if (pEntry != nullptr && pEntry->GetHeroType() == pParam->GetHeroType())
        {
            // erase invalidates the iterator, so the loop must not go on after it.
            m_vNoGetCard.erase(it);
            return;
        }
    }
}

void CCardContainer::GetCardOIDVector(std::vector<int>& vCardIds) const
{
    // Appends to the vector without clearing it first.
    for (const auto& entry : m_mapCards)
        vCardIds.push_back(entry.second->GetCardItemID());
}

void CCardContainer::ChangeCardState()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return;
    CCardHelper* pRules = pPlayer->GetCardHelper();

    bool bState = false;
    for (const auto& entry : m_mapCards)
    {
        const int nCardId = entry.second->GetCardItemID();
        // GetCheckEquipID is read only after CheckCardEquipCompound has returned true for the same
        // card, so these calls must keep their order.
        if (pRules->CheckCardState(nCardId) || pRules->CheckCardEquipState(nCardId) ||
            (pRules->CheckCardEquipCompound(nCardId) &&
             pRules->CheckCardLevelByEquip(nCardId, pRules->GetCheckEquipID())))
        {
            bState = true;
            break;
        }
    }
    // Cards not yet obtained are checked only when no owned card has set the state; a single hit
    // is enough in either loop.
    if (!bState)
    {
        for (int nCardId : m_vNoGetCard)
        {
            if (pRules->CheckNoGetCardState(nCardId))
            {
                bState = true;
                break;
            }
        }
    }
    m_nCardState = bState ? 1 : 0;

    // Posted on each run, even if the flag is unchanged, and only after it is stored, so a
    // receiver reads the new value.
    PostMsg("Main_CheckCardState");
}

void CCardContainer::ClearCardContainer()
{
    // The map holds plain pointers, so clearing it alone would leak the cards. A battle line-up
    // that still maps these cards must not be used afterwards.
    for (auto& entry : m_mapCards)
        delete entry.second;
    m_mapCards.clear();
}
