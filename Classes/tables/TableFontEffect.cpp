/*
 * Builds one label-effect record per row from three colour triples and two sizes; id 0 gives no
 * record.
 */
#include "tables/TableFontEffect.h"

#include "tables/FontEffectInfo.h"

// Alpha is fixed at 255, no column being read for it. Components are narrowed to a byte, so they
// must lie in 0 to 255: 256 would turn into 0.
engine::Color4B CTableFontEffect::ReadColor(const char* szRed, const char* szGreen, const char* szBlue) const
{
    return engine::Color4B(static_cast<uint8_t>(GetInt(szRed)), static_cast<uint8_t>(GetInt(szGreen)),
                           static_cast<uint8_t>(GetInt(szBlue)), 255);
}

CTableBaseInfo* CTableFontEffect::ReadRow()
{
    int nId = GetInt("ID");
    if (nId == 0)
        return nullptr;
    CFontEffectInfo* pInfo = new CFontEffectInfo();
    pInfo->SetId(nId);
    pInfo->SetOutlineColor(ReadColor("Rcolour", "Gcolour", "Bcolour"));
    pInfo->SetTextColor(ReadColor("textRcolour", "textGcolour", "textBcolour"));
    pInfo->SetShadowColor(ReadColor("shadeRcolour", "shadeGcolour", "shadeBcolour"));
    pInfo->SetOutlineSize(GetInt("size"));
    pInfo->SetShadowSize(GetInt("shadesize"));
    return pInfo;
}
