#include "tables/TableProperty.h"

#include "tables/PropertyPicture.h"

CTableBaseInfo* CTableProperty::ReadRow()
{
    CPropertyPicture* pInfo = new CPropertyPicture();
    pInfo->SetId(GetInt("id"));
    pInfo->SetAnswerBead(GetString("image"));
    pInfo->SetPropertyBead(GetString("image2"));
    pInfo->SetPropertyHeadPic(GetString("image3"));
    pInfo->SetPlayerProBloodBg(GetString("image4"));
    pInfo->SetMobProBlood(GetString("image5"));
    pInfo->SetMainUIButtom(GetString("image6"));
    pInfo->SetCardFrame(GetString("image7"));
    pInfo->SetFightBg(GetString("image8"));
    pInfo->SetPictureBox(GetString("image9"));
    pInfo->SetItemPieceBox(GetString("image10"));
    pInfo->SetItemMatrailPic(GetString("itemimagebg"));
    pInfo->SetCardRim(GetString("cardside"));
    pInfo->SetCardGem(GetString("cardgem2"));
    pInfo->SetEquipAdd(GetString("equipadd"));
    pInfo->SetEquipState(GetString("equipstate"));
    pInfo->SetEquipSide(GetString("equipside"));
    pInfo->SetCardGem1(GetString("cardgem1"));
    pInfo->SetSide(GetString("side"));
    pInfo->SetReelPieceBox(GetString("equipchip"));
    pInfo->SetRoundBg(GetString("roundbg"));
    return pInfo;
}
