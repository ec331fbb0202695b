/*
 * Maps the picture columns of a row onto the named pictures of one element record. Each row gives
 * a record, whatever its id.
 */
#include "tables/TableProperty.h"

#include "tables/PropertyPicture.h"

CTableBaseInfo* CTableProperty::ReadRow()
{
    CPropertyPicture* pInfo = new CPropertyPicture();
    pInfo->SetId(GetInt("id"));
    // The column names do not tell which picture they hold, so this pairing is what defines
    // "image" to "image10"; swapping two lines swaps the pictures.
    pInfo->SetAnswerBead(GetView("image"));
    pInfo->SetPropertyBead(GetView("image2"));
    pInfo->SetPropertyHeadPic(GetView("image3"));
    pInfo->SetPlayerProBloodBg(GetView("image4"));
    pInfo->SetMobProBlood(GetView("image5"));
    pInfo->SetMainUIButtom(GetView("image6"));
    pInfo->SetCardFrame(GetView("image7"));
    pInfo->SetFightBg(GetView("image8"));
    pInfo->SetPictureBox(GetView("image9"));
    pInfo->SetItemPieceBox(GetView("image10"));
    pInfo->SetItemMatrailPic(GetView("itemimagebg"));
    pInfo->SetCardRim(GetView("cardside"));
    // Mind the numbers: "cardgem2" fills CardGem, and "cardgem1" fills CardGem1 further down.
    pInfo->SetCardGem(GetView("cardgem2"));
    pInfo->SetEquipAdd(GetView("equipadd"));
    pInfo->SetEquipState(GetView("equipstate"));
    pInfo->SetEquipSide(GetView("equipside"));
    pInfo->SetCardGem1(GetView("cardgem1"));
    pInfo->SetSide(GetView("side"));
    pInfo->SetReelPieceBox(GetView("equipchip"));
    pInfo->SetRoundBg(GetView("roundbg"));
    return pInfo;
}
