/*
 * Reads ranking rewards and indexes each row as it loads, so that GetRewardId needs no scan of the
 * records. IndexRow files a row as a fixed range of ranks or as a share of the participants,
 * judging by its two bounds. The look-up uses the ranges for ranks before the share start and the
 * shares from there on.
 */
#include "tables/TableRankReward.h"

#include <string>
#include <vector>

#include "Support/Utility.h"
#include "tables/RankRewardData.h"

CTableBaseInfo* CTableRankReward::ReadRow()
{
    CRankRewardData* pInfo = new CRankRewardData();
    int nId = GetInt("id");
    pInfo->SetId(nId);
    pInfo->SetRewardId(nId);
    pInfo->SetType(GetInt("type"));
    pInfo->SetTop(GetFloat("top"));
    pInfo->SetBehind(GetFloat("behind"));
    pInfo->SetPrizeType(GetInt("prizetype"));
    std::vector<std::string> vParts;
    std::vector<std::string> vPieces;
    SplitString(GetString("prize1"), vParts, '&');
    for (const std::string& strPart : vParts)
    {
        SplitString(strPart, vPieces, '|');
        // "5|2&7" gives item 5 with count 2 and drops the lone "7". Of four pieces, only the first
        // two are used.
        if (vPieces.empty() || vPieces.size() % 2 != 0)
            continue;
        PropStruct prop;
        prop.nId = StringToInt(vPieces[0]);
        prop.nCount = StringToInt(vPieces[1]);
        pInfo->SetRewardProp(prop);
    }
    pInfo->SetMailId(GetInt("mailid "));
    pInfo->SetArenaMoney(GetInt("jjcmoney"));
    pInfo->SetPrize2(GetInt("prize2"));
    pInfo->SetPrize3(GetInt("prize3"));
    pInfo->SetCredit(GetInt("credit"));
    pInfo->SetUnit(GetInt("unit"));
    // The prize type is the outer key and the type the inner one; GetRewardId takes them as nKind
    // and nSubKind.
    IndexRow(nId, pInfo->GetPrizeType(), pInfo->GetType(), pInfo->GetTop(), pInfo->GetBehind());
    return pInfo;
}

void CTableRankReward::IndexRow(int nId, int nKind, int nSubKind, float fTop, float fBehind)
{
    SRankIndex& index = m_mapIndex[nKind][nSubKind];
    // Top 1 with behind 10 is the range 1 to 10; top 11 with behind 0.25 is a share that starts at
    // 11.
    if (fTop >= 1.0f && fBehind >= 1.0f)
    {
        index.vRange.push_back(SRankRange{TruncToInt(fTop), TruncToInt(fBehind), nId});
        return;
    }
    // The first start found stays; later share rows only add their share.
    if (fTop >= 1.0f && index.nShareStart == 0)
        index.nShareStart = TruncToInt(fTop);
    // A NaN share has no place in the ascending order.
    if (fBehind == fBehind)
        index.mapShare.emplace(fBehind, nId);
}

// Uses find, since operator[] would add an entry for each unknown kind.
const CTableRankReward::SRankIndex* CTableRankReward::FindIndex(int nKind, int nSubKind) const
{
    auto itKind = m_mapIndex.find(nKind);
    if (itKind == m_mapIndex.end())
        return nullptr;
    auto itSub = itKind->second.find(nSubKind);
    return itSub == itKind->second.end() ? nullptr : &itSub->second;
}

int CTableRankReward::GetRewardId(int nSubKind, int nRank, int nParticipants, int nKind) const
{
    const SRankIndex* pIndex = FindIndex(nKind, nSubKind);
    if (pIndex == nullptr)
        return 0;
    int nStart = pIndex->nShareStart;
    if (nStart == 0 || nRank < nStart)
    {
        for (const SRankRange& range : pIndex->vRange)
        {
            if (range.nLow <= nRank && nRank <= range.nHigh)
                return range.nId;
        }
        return 0;
    }
    // The ascending shares form adjoining bands, each starting where the last ended. With start
    // 11, 200 participants and shares 0.25 and 0.5, the bands end at 50 and 100, so rank 60 gets
    // the row of 0.5.
    int nLower = nStart;
    for (const auto& share : pIndex->mapShare)
    {
        int nUpper = TruncToInt(static_cast<float>(nParticipants) * share.first);
        if (nLower < nRank && nRank <= nUpper)
            return share.second;
        nLower = nUpper;
    }
    return 0;
}
