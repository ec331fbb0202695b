/*
 * Turns an item's source text into a set of stage ids.
 */
#include "tables/ItemParam.h"

#include <vector>

#include "Support/Utility.h"

void CItemParam::SetItemSource(const std::string& strText)
{
    std::vector<std::string> vPieces;
    SplitString(strText, vPieces, '|');
    // Starts from the ids already held, so calls add up: "3|5" and then "5|8" give 3, 5, 8.
    std::set<int> setIds = m_setOrigin.Get();
    for (const std::string& strPiece : vPieces)
        setIds.insert(StringToInt(strPiece));
    m_setOrigin.Set(setIds);
}
