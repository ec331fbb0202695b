#pragma once

#include "tables/TableBaseInfo.h"

// One question list of the new-player exam: question ids in slots 0 to 19.
class CNewExamParam : public CTableBaseInfo
{
public:
    static constexpr int SLOT_COUNT = 20;

    CNewExamParam();

    // Ignored outside slots 0 to 19.
    void SetIndexParam(int i, int nId);
    // -1 outside slots 0 to 19.
    int GetIDByIndex(int i) const;

private:
    int m_nId[SLOT_COUNT];
};
