#include "tables/ItemParam.h"

#include <vector>

#include "Support/Utility.h"

void CItemParam::SetItemSource(const std::string& strText)
{
    std::vector<std::string> vPieces;
    SplitString(strText, vPieces, '|');
    for (const std::string& strPiece : vPieces)
        m_setOrigin.insert(StringToInt(strPiece));
}
