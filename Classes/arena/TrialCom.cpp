#include "arena/TrialCom.h"

#include "battle/BattleHelper.h"
#include "game/Player.h"
#include "player/CardData.h"

void CTrialCom::Reset()
{
    m_bLoaded = 0;
    m_nCrusadeCoin = 0;
    m_mapMyCards.clear();
    m_mapCheckPointCards.clear();
}

void CTrialCom::SetMyCardInfo(const STrialCardInfo& info)
{
    if (info.nCardId > 0)
        m_mapMyCards[info.nCardId] = info;
}

void CTrialCom::SetCheckPointCardInfo(const STrialCardInfo& info)
{
    if (info.nCardId > 0)
        m_mapCheckPointCards[info.nCardId] = info;
}

const STrialCardInfo* CTrialCom::Find(const std::map<int, STrialCardInfo>& mapCards, int nCardId)
{
    if (nCardId <= 0)
        return nullptr;
    auto it = mapCards.find(nCardId);
    return it != mapCards.end() ? &it->second : nullptr;
}

const STrialCardInfo* CTrialCom::GetMyCardInfoByCardId(int nCardId) const
{
    return Find(m_mapMyCards, nCardId);
}

const STrialCardInfo* CTrialCom::GetCheckPointCardInfoByCardItemId(int nCardId) const
{
    return Find(m_mapCheckPointCards, nCardId);
}

void CTrialCom::UpdateBattleData(bool bRoundLimit)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return;
    CBattleHelper* pFight = pPlayer->GetBattleHelper();
    for (int nSlot = CBattleHelper::MIN_SLOT; nSlot <= CBattleHelper::MAX_SLOT; ++nSlot)
    {
        const CCardData* pCard = pFight->GetCardData(nSlot);
        if (pCard == nullptr || pCard->GetCardItemID() == 0)
            continue;
        STrialCardInfo info;
        info.nCardId = pCard->GetCardItemID();
        info.nHp = bRoundLimit ? 0 : pCard->GetBattleParam().m_nHp;
        info.nAnger = pCard->GetCurAngerNums();
        if (nSlot <= CBattleHelper::MAX_HERO_SLOT)
            SetMyCardInfo(info);
        else
            SetCheckPointCardInfo(info);
    }
}
