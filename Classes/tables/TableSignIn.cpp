/*
 * Reads one month of sign-in rewards into a new record. ReadRow passes each section cell and each
 * day cell to a helper, which splits the text and stores the result by index. A malformed piece is
 * skipped, and the rest of the month is still read.
 */
#include "tables/TableSignIn.h"

#include <vector>

#include "Support/Utility.h"
#include "tables/SignInRewardData.h"

void CTableSignIn::SetAddUpRewardBySection(CSignInRewardData* pRecord, const std::string& strText,
                                           int nSection)
{
    if (pRecord == nullptr || nSection < 0 || nSection >= CSignInRewardData::SECTION_COUNT)
        return;
    std::vector<std::string> vParts;
    SplitString(strText, vParts, '&');
    std::vector<std::string> vPieces;
    // i is both the part's position and its slot, so a skipped part leaves a gap: with three slots
    // or more, "1|5|10&x&2|6|20" fills slots 0 and 2 and leaves slot 1 untouched. Parts beyond
    // SECTION_SLOTS are ignored.
    for (int i = 0; i < static_cast<int>(vParts.size()) && i < CSignInRewardData::SECTION_SLOTS; ++i)
    {
        SplitString(vParts[i], vPieces, '|');
        if (vPieces.empty() || vPieces.size() % 3 != 0)
            continue;
        SSignInReward reward;
        reward.nKind = StringToInt(vPieces[0]);
        reward.nId = StringToInt(vPieces[1]);
        reward.nCount = StringToInt(vPieces[2]);
        pRecord->SetAddUpReward(nSection, i, reward);
    }
}

void CTableSignIn::SetDayRewardByDay(CSignInRewardData* pRecord, const std::string& strText, int nDay)
{
    if (pRecord == nullptr || nDay < 0 || nDay >= CSignInRewardData::DAY_COUNT)
        return;
    std::vector<std::string> vPieces;
    SplitString(strText, vPieces, '|');
    // Must come before the fixed indexes 0 to 4 below, which need at least five pieces.
    if (vPieces.empty() || vPieces.size() % 5 != 0)
        return;
    SSignInReward reward;
    reward.nKind = StringToInt(vPieces[0]);
    reward.nId = StringToInt(vPieces[1]);
    reward.nCount = StringToInt(vPieces[2]);
    reward.nBadge = StringToInt(vPieces[3]);
    reward.nValue = StringToInt(vPieces[4]);
    pRecord->SetDayReward(nDay, reward);
}

CTableBaseInfo* CTableSignIn::ReadRow()
{
    int nMonth = GetInt("ID");
    if (nMonth <= 0)
        return nullptr;
    CSignInRewardData* pInfo = new CSignInRewardData();
    pInfo->SetId(nMonth);
    // Listed in section order; raising SECTION_COUNT without adding names would leave null
    // pointers at the end.
    static const char* const s_szSection[CSignInRewardData::SECTION_COUNT] = {
        "FiveAward", "TenAward", "FifteenAward", "TwentyAward", "TwentyfiveAward"};
    for (int nSection = 0; nSection < CSignInRewardData::SECTION_COUNT; ++nSection)
        SetAddUpRewardBySection(pInfo, GetString(s_szSection[nSection]), nSection);
    // Days count from 0 in the record and from 1 in the columns: nDay 0 reads "Signin1".
    for (int nDay = 0; nDay < CSignInRewardData::DAY_COUNT; ++nDay)
        SetDayRewardByDay(pInfo, GetString("Signin" + std::to_string(nDay + 1)), nDay);
    return pInfo;
}
