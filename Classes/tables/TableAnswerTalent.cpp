/*
 * Builds an answer talent record from each row with an id of at least 1. Most columns are copied
 * as they are; "date1" is split into a list of numbers and an optional value, and its shape is
 * told from the number of pieces.
 */
#include "tables/TableAnswerTalent.h"

#include <string>
#include <vector>

#include "Support/Log.h"
#include "Support/Utility.h"
#include "tables/AnswerTalent.h"

CTableBaseInfo* CTableAnswerTalent::ReadRow()
{
    int nId = GetInt("Id");
    if (nId < 1)
        return nullptr;
    CAnswerTalent* pInfo = new CAnswerTalent();
    pInfo->SetId(nId);
    pInfo->SetType(GetInt("type"));
    pInfo->SetEffect1(GetInt("effect1"));
    pInfo->SetAction(GetInt("action"));
    pInfo->SetButtonName(GetView("buttonname"));
    pInfo->SetEffect(GetInt("effect"));
    pInfo->SetNameImage(GetView("nameimage"));
    pInfo->SetTips(GetView("tips"));
    pInfo->SetName(GetView("name"));
    pInfo->SetTriggerTime(GetFloat("effecttrigger"));

    // "a&b&c|value", or a single value as the only list entry.
    std::vector<std::string> vPieces;
    SplitString(GetString("date1"), vPieces, '|');
    std::vector<int> vList;
    // "3&5&8|20" gives the value 20 and the list 3, 5, 8; a plain "7" gives the list 7 and leaves
    // the value unset.
    if (vPieces.size() == 2)
    {
        pInfo->SetValue(xStrToInt(vPieces[1].c_str()));
        std::vector<std::string> vItems;
        SplitString(vPieces[0], vItems, '&');
        for (const std::string& strItem : vItems)
            vList.push_back(xStrToInt(strItem.c_str()));
    }
    else if (vPieces.size() == 1)
    {
        vList.push_back(xStrToInt(vPieces[0].c_str()));
    }
    else if (Log* pLog = Log::Current())
    {
        pLog->WriteDebugLog(std::string("CTableAnswerTalent::ReadRow(), Read Date1 Error!! Ele != 2"));
    }
    // Reached for a malformed cell too: the record is kept with an empty list.
    pInfo->SetList(vList);
    return pInfo;
}
