/*
 * Turns the body of a fight-start reply into plain lists, checks them, and only then writes them
 * to the player. The Read methods touch nothing but the package and this object's members, and
 * CheckCards and UnownedCard only look, so a reply can be refused before the fight cache or
 * line-up changes. ApplyRounds and ApplyCards do the writing. PopCount guards each list, so no
 * vector is sized from a count that the remaining bytes cannot back.
 */
#include "battle/FightStartParam.h"

#include <cstdint>

#include "battle/BattleHelper.h"
#include "battle/ClientBattleCache.h"
#include "game/Player.h"
#include "player/BattleQueue.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "social/FriendHelper.h"

MobParam CFightStartParam::MakeFighter(int nPos, const CCardData& card)
{
    MobParam fighter;
    fighter.m_nPos = nPos;
    fighter.m_nCardId = card.GetCardItemID();
    fighter.m_eType = MobParam::MOB_PLAYER;
    fighter.m_nLevel = card.GetLevel();
    fighter.m_nStars = card.GetStars();
    for (int nSlot = 0; nSlot < CCardData::EQUIP_SLOT_COUNT; ++nSlot)
    {
        // The list holds slot indexes, not equipment ids: with slots 0 and 2 filled it is {0, 2}.
        if (card.GetCurEquipID(nSlot) != 0)
            fighter.m_vEquip.push_back(nSlot);
    }
    return fighter;
}

// A false result with bLying unset means the package ran out before the count itself could be
// read.
bool CFightStartParam::PopCount(_SDynamicNetPackage& pack, unsigned nEntryBytes, int& nCount, bool& bLying)
{
    nCount = pack.Pop<int>();
    if (!pack.IsOk())
        return false;
    if (nCount < 0)
        nCount = 0;
    // Dividing the remainder avoids the overflow that multiplying the count could cause. With 100
    // bytes left and 12 per entry, 8 entries pass and 9 are refused. The cast is sound because
    // negatives were set to 0 above.
    if (static_cast<unsigned>(nCount) > pack.GetRemain() / nEntryBytes)
    {
        bLying = true;
        return false;
    }
    return true;
}

// An empty result can mean no drops or a failed read, so the caller has to look at the package
// state and bLying afterwards.
std::vector<DropParam> CFightStartParam::PopDrops(_SDynamicNetPackage& pack, bool& bLying)
{
    std::vector<DropParam> vDrops;
    int nCount = 0;
    if (!PopCount(pack, 8, nCount, bLying))
        return vDrops;
    vDrops.resize(nCount);
    for (DropParam& drop : vDrops)
        pack >> drop.nType >> drop.nId;
    return vDrops;
}

bool CFightStartParam::ReadRounds(_SDynamicNetPackage& pack, bool& bLying)
{
    int nRounds = 0;
    // A round is at least its index and its monster count; a monster at least its card id,
    // place and drop count.
    if (!PopCount(pack, 8, nRounds, bLying))
        return false;
    for (int i = 0; i < nRounds; ++i)
    {
        const int nRound = pack.Pop<int>();
        int nMobs = 0;
        if (!PopCount(pack, 12, nMobs, bLying))
            return false;
        std::vector<MobParam> vMobs(nMobs);
        for (MobParam& mob : vMobs)
        {
            pack >> mob.m_nCardId >> mob.m_nPos;
            mob.m_vDrop = PopDrops(pack, bLying);
            // Checked after every monster, so reading stops at the first bad one. Rounds completed
            // before that stay in m_vRounds, so the lists are only usable when the result is true.
            if (!pack.IsOk() || bLying)
                return false;
        }
        m_vRounds.emplace_back(nRound, std::move(vMobs));
    }
    return pack.IsOk();
}

bool CFightStartParam::ReadCards(_SDynamicNetPackage& pack, bool& bLying)
{
    // The count is of single values, not pairs, hence 4 bytes each.
    if (!PopCount(pack, 4, m_nValues, bLying))
        return false;
    // Stops before an unpaired last value: 5 values give two pairs and the fifth is not read.
    // m_nValues keeps the 5, from which CheckCards refuses the line-up.
    for (int i = 0; i + 1 < m_nValues; i += 2)
    {
        const int nCardId = pack.Pop<int>();
        const int nPos = pack.Pop<int>();
        m_vCards.emplace_back(nCardId, nPos);
    }
    return pack.IsOk();
}

std::string CFightStartParam::CheckCards() const
{
    // The values come in pairs; an odd count would leave a card without its position.
    if (m_nValues % 2 != 0)
        return std::to_string(m_nValues) + " card values do not make pairs";
    for (const auto& card : m_vCards)
    {
        if (card.second < CBattleQueue::MIN_POS || card.second > CBattleQueue::MAX_POS)
            return "card " + std::to_string(card.first) + " at line-up position " +
                   std::to_string(card.second);
    }
    return std::string();
}

int CFightStartParam::UnownedCard(CPlayer& player) const
{
    const CCardContainer* pCards = player.GetCardContainer();
    for (const auto& card : m_vCards)
    {
        if (pCards->GetCardDataByItemID(card.first) == nullptr)
            return card.first;
    }
    return 0;
}

void CFightStartParam::ApplyRounds(CPlayer& player) const
{
    CClientBattleCache* pCache = player.GetClientBattleCache();
    for (const auto& round : m_vRounds)
        pCache->AddIndexParam(round.first, round.second);
}

// Clears the old line-up first, then writes each card to both the battle queue and the attack
// queue under the same position.
void CFightStartParam::ApplyCards(CPlayer& player, CFriendHelper& friends) const
{
    CClientBattleCache* pCache = player.GetClientBattleCache();
    CBattleQueue* pQueue = player.GetBattleQueue();
    CCardContainer* pCards = player.GetCardContainer();
    pQueue->ResetQueue();
    pCache->ResetAttackQueue();
    int nLastPos = 0;
    for (const auto& card : m_vCards)
    {
        CCardData* pCard = pCards->GetCardDataByItemID(card.first);
        // A card that is not owned is passed over and does not move nLastPos.
        if (pCard == nullptr)
            continue;
        pQueue->SetBattleCardParam(card.second, pCard);
        pCache->AddAttackParam(CFightStartParam::MakeFighter(card.second, *pCard));
        nLastPos = card.second;
    }
    // The friend helper stands after the last card read, while that is still a position.
    const uint64_t uHelper = friends.GetHelpedFightFriend();
    // With cards at 1, 2 and 3 the helper gets 4; with no card placed it gets 1. After a card at 6
    // it would be 7, beyond MAX_POS, and the helper is left out.
    const int nHelperPos = nLastPos + 1;
    if (uHelper != 0 && friends.GetFriendHelpFight(uHelper) != nullptr && nHelperPos <= CBattleQueue::MAX_POS)
    {
        if (CCardData* pHelperCard = friends.GetFriendCard())
        {
            pQueue->SetBattleCardParam(nHelperPos, pHelperCard);
            friends.SetInFightBattle(true);
            pCache->AddAttackParam(CFightStartParam::MakeFighter(nHelperPos, *pHelperCard));
        }
    }
}
