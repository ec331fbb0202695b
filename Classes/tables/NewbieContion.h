#pragma once

#include <string>
#include <vector>

#include "tables/TableBaseInfo.h"

// The kinds of tutorial start conditions.
enum EContionType
{
    CONTION_PLAYER_LEVEL = 1,
    CONTION_CHECK_POINT = 2,
    CONTION_UI_OPEN = 3,
    CONTION_UI_CLOSE = 4,
    CONTION_SERVER_REPLY = 5,
    CONTION_USER_COMPLETE = 6,
    CONTION_UI_DATA = 7,
};

// One start condition: its kind and parameter text.
struct SContion
{
    int nType = 0;
    std::string strParam;
};

// The start conditions of tutorial steps (NewbieContion.tab).
class CNewbieContion : public CTableBaseInfo
{
public:
    void AddContion(EContionType eType, const std::string& strParam);
    int GetContionCount() const { return static_cast<int>(m_vContion.size()); }
    // Condition i from 0; kind 0 and the empty text outside.
    int GetContionType(int i) const;
    std::string GetContionParam(int i) const;

private:
    std::vector<SContion> m_vContion;
};
