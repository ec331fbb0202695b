#include "UI/quiz/AnswerMgr.h"

#include "game/Roots.h"
#include "tables/AnswerTextData.h"
#include "tables/AnswerType.h"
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

std::string CAnswerMgr::GetAnswerTypeImage(int nClass) const
{
    const CAnswerType* pRow = FindRecord<CAnswerType>(TABLE_ANSWER_TYPE, nClass);
    return pRow != nullptr ? pRow->GetAnswerImage() : std::string();
}

std::string CAnswerMgr::GetAnswerText(int nSet, int nIndex) const
{
    const CAnswerTextData* pSet = FindRecord<CAnswerTextData>(TABLE_ANSWER_TEXT, nSet);
    return pSet != nullptr ? pSet->GetAnswerTextData(nIndex) : std::string();
}

int CAnswerMgr::GetTextNums(int nSet) const
{
    const CAnswerTextData* pSet = FindRecord<CAnswerTextData>(TABLE_ANSWER_TEXT, nSet);
    return pSet != nullptr ? pSet->GetSize() : 0;
}

int CAnswerMgr::GetImageNums(int nSet) const
{
    const CAnswerTextData* pSet = FindRecord<CAnswerTextData>(TABLE_ANSWER_IMAGE, nSet);
    return pSet != nullptr ? pSet->GetSize() : 0;
}
