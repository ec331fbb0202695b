/*
 * Keeps the buff icons of one slot as pairs of buff id and effect id, and plays and stops the
 * effects through the static helpers of CCardBufEffMgr. Entries leave the list before their
 * effects are stopped, so the list does not change under a running loop.
 */
#include "battle/CardBufEff.h"

#include <algorithm>

#include "UI/framework/EffectCombinFollowEvent.h"
#include "battle/CardBufEffMgr.h"
#include "tables/BufferParam.h"
#include "tables/ETable.h"
#include "tables/TableDataMgr.h"

void SCardBufEff::Add(int nBuffId, float fDelay)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CBufferParam* pBuff =
        pTables != nullptr ? pTables->GetData<CBufferParam>(TABLE_BUFF, nBuffId) : nullptr;
    if (pBuff == nullptr || Find(nBuffId) || pBuff->GetEffect() <= 0)
        return;
    CEffectCombinFollowEvent* pEffect =
        CCardBufEffMgr::CreateCardEffect(nPos, pBuff->GetEffect(), pBuff->GetEffectPoint(), fDelay);
    if (pEffect == nullptr)
        return;
    SBufEffInfo info;
    info.nBuffId = nBuffId;
    // If the effect could not be played the id is 0, yet the buff is still listed and a second Add
    // for it is refused.
    info.nEffectId = CCardBufEffMgr::PlayCardEffect(pEffect);
    vBufEff.push_back(info);
}

void SCardBufEff::Del(int nBuffId)
{
    auto it = std::find_if(vBufEff.begin(), vBufEff.end(),
                           [nBuffId](const SBufEffInfo& info) { return info.nBuffId == nBuffId; });
    if (it == vBufEff.end())
        return;
    // Copied first, as the erase invalidates the iterator.
    const int nEffectId = it->nEffectId;
    vBufEff.erase(it);
    CCardBufEffMgr::StopCardEffect(nEffectId, nullptr);
}

void SCardBufEff::DelAll()
{
    std::vector<SBufEffInfo> vOld;
    vOld.swap(vBufEff);
    for (const SBufEffInfo& info : vOld)
        CCardBufEffMgr::StopCardEffect(info.nEffectId, nullptr);
}

void SCardBufEff::SetEffectVisible(bool bVisible)
{
    // An effect that has ended is not found and is skipped; its entry stays listed until Del or
    // DelAll.
    for (const SBufEffInfo& info : vBufEff)
        if (CEffectCombinFollowEvent* pEffect = CCardBufEffMgr::FindCardEffect(info.nEffectId))
            pEffect->SetVisible(bVisible);
}

bool SCardBufEff::Find(int nBuffId) const
{
    return std::any_of(vBufEff.begin(), vBufEff.end(),
                       [nBuffId](const SBufEffInfo& info) { return info.nBuffId == nBuffId; });
}
