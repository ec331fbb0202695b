/*
 * Builds a story line from each row whose id is not 0.
 */
#include "tables/TablePlot.h"

#include <string>
#include <vector>

#include "Support/Utility.h"
#include "tables/Plot.h"

CTableBaseInfo* CTablePlot::ReadRow()
{
    int nId = GetInt("Id");
    if (nId == 0)
        return nullptr;
    CPlot* pInfo = new CPlot();
    pInfo->SetId(nId);
    pInfo->SetInfo(GetView("Info"));
    pInfo->SetPanelType(GetInt("PanelType"));
    std::vector<std::string> vPieces;
    SplitString(GetString("Pos"), vPieces, '|');
    // A position needs two parts: "100|250" gives (100, 250). With fewer, SetPos is not called;
    // parts after the second are ignored.
    if (vPieces.size() >= 2)
        pInfo->SetPos(engine::Vec2(StringToFloat(vPieces[0]), StringToFloat(vPieces[1])));
    pInfo->SetContent(GetView("Content"));
    pInfo->SetHead(GetView("Head"));
    pInfo->SetTime(GetFloat("Time"));
    pInfo->SetSoundId(GetInt("SoundId"));
    // Stored inverted: a true cell sets false.
    pInfo->SetVisible(!GetBool("Visible"));
    return pInfo;
}
