#pragma once

#include "core/BaseMgr.h"
#include "quiz/QuestionDataMgr.h"

// The plaza tabs, one question pool each.
enum EQuestionplazaUI_Type : int
{
    EQuestionplazaUI_None = -1,
    EQuestionplazaUI_All = 0,
    EQuestionplazaUI_Good = 1, // most liked
    EQuestionplazaUI_Active = 2,
    EQuestionplazaUI_Me = 3, // the player's own questions
};

// The question plaza: the questions players submitted and liked, one pool per tab, living
// as long as the plaza. The plaza replies fill it.
class CQuestionPiazzaMgr : public CBaseMgr
{
public:
    static const int POOL_COUNT = 4;

    CQuestionPiazzaMgr() = default;

    // The tab's pool; null outside 0 to 3.
    CQuestionDataMgr* GetQuestionplazaDataMgr(int nTab)
    {
        return nTab >= 0 && nTab < POOL_COUNT ? &m_arrPool[nTab] : nullptr;
    }

private:
    CQuestionDataMgr m_arrPool[POOL_COUNT];
};
