/*
 * Parses the reward text of a star count into a list of rewards.
 */
#include "tables/Fuben.h"

#include "Support/Utility.h"

void CFuben::AddStarReward(int nStars, const std::string& strText)
{
    if (nStars <= 0)
        return;
    std::vector<StarReward> vRewards;
    std::vector<std::string> vParts;
    SplitString(strText, vParts, '&');
    for (const std::string& strPart : vParts)
    {
        std::vector<std::string> vPieces;
        SplitString(strPart, vPieces, '|');
        // An incomplete part is dropped whole and the others still count: "1|0|500|2|0" has five
        // pieces and adds nothing.
        if (vPieces.size() % 3 != 0)
            continue;
        for (size_t i = 0; i < vPieces.size(); i += 3)
        {
            // The text has the id before the count but the struct declares them the other way
            // round, so filling by position would swap them.
            StarReward reward;
            reward.nKind = StringToInt(vPieces[i]);
            reward.nId = StringToInt(vPieces[i + 1]);
            reward.nCount = StringToInt(vPieces[i + 2]);
            vRewards.push_back(reward);
        }
    }
    m_mapStarReward[nStars] = vRewards;
}
