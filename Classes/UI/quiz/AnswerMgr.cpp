#include "UI/quiz/AnswerMgr.h"

#include "game/Roots.h"
#include "tables/PropertyPicture.h"

const CPropertyPicture* CAnswerMgr::FindRow(int nRow)
{
    return FindRecord<CPropertyPicture>(TABLE_PROPERTY, nRow);
}

std::string CAnswerMgr::GetPlayerHeadBeadPic(int nElement) const
{
    const CPropertyPicture* pRow = FindRow(nElement);
    return pRow != nullptr ? pRow->GetPropertyBead() : std::string();
}

std::string CAnswerMgr::GetPlayerHeadPicBg(int nRow) const
{
    const CPropertyPicture* pRow = FindRow(nRow);
    return pRow != nullptr ? pRow->GetPropertyHeadPic() : std::string();
}

std::string CAnswerMgr::GetCardFramePic(int nRow) const
{
    const CPropertyPicture* pRow = FindRow(nRow);
    return pRow != nullptr ? pRow->GetCardFrame() : std::string();
}
