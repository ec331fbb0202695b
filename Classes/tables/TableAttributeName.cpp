/*
 * Reads how each property is named, coloured and sized, and answers by id with a default when
 * there is no row, so callers need no null check.
 */
#include "tables/TableAttributeName.h"

#include <cstdint>

#include "tables/AttributeName.h"

CTableBaseInfo* CTableAttributeName::ReadRow()
{
    int nId = GetInt("id");
    // Id 0 is a valid property; only negative ids are skipped.
    if (nId < 0)
        return nullptr;
    CAttributeName* pInfo = new CAttributeName();
    pInfo->SetId(nId);
    pInfo->SetName(GetView("name"));
    // The cast keeps the low 8 bits, so that a channel cannot spill into its neighbour: 300
    // becomes 44.
    int r = static_cast<uint8_t>(GetInt("Rcolor1"));
    int g = static_cast<uint8_t>(GetInt("Gcolor1"));
    int b = static_cast<uint8_t>(GetInt("Bcolor1"));
    // Red is the lowest byte: 255, 128, 0 packs to 0x0080FF.
    pInfo->SetColor(r | (g << 8) | (b << 16));
    pInfo->SetFontSize(GetInt("textsize"));
    return pInfo;
}

std::string CTableAttributeName::GetAttributeName(int nId) const
{
    // A dynamic_cast of null gives null, so a missing row falls through to the default.
    const CAttributeName* pInfo = dynamic_cast<const CAttributeName*>(FindData(nId));
    return pInfo != nullptr ? pInfo->GetName() : std::string();
}

int CTableAttributeName::GetAttributeColor(int nId) const
{
    const CAttributeName* pInfo = dynamic_cast<const CAttributeName*>(FindData(nId));
    return pInfo != nullptr ? pInfo->GetColor() : WHITE;
}

int CTableAttributeName::GetAttributeFontSize(int nId) const
{
    const CAttributeName* pInfo = dynamic_cast<const CAttributeName*>(FindData(nId));
    return pInfo != nullptr ? pInfo->GetFontSize() : DEFAULT_FONT_SIZE;
}
