/*
 * Keeps one colour per quality id and looks it up by that id.
 */
#include "tables/TableNameQuality.h"

#include <cstdint>

#include "tables/NameQuality.h"

CTableBaseInfo* CTableNameQuality::ReadRow()
{
    int nId = GetInt("ID");
    if (nId < 1)
        return nullptr;
    CNameQuality* pInfo = new CNameQuality();
    pInfo->SetId(nId);
    // Each cast keeps the low 8 bits: 256 becomes 0 and -1 becomes 255.
    pInfo->SetColor(static_cast<uint8_t>(GetInt("R")), static_cast<uint8_t>(GetInt("G")),
                    static_cast<uint8_t>(GetInt("B")));
    return pInfo;
}

int CTableNameQuality::GetNameColor(int nNameQuality) const
{
    // A dynamic_cast of null gives null, so a missing row needs no test of its own.
    const CNameQuality* pInfo = dynamic_cast<const CNameQuality*>(FindData(nNameQuality));
    return pInfo != nullptr ? pInfo->GetColor() : WHITE;
}
