#pragma once

#include <vector>

#include "tables/TableBaseInfo.h"

// The odds of the question difficulties at one difficulty level (beaddifficuley.tab): three
// lists of three weights.
class CAnswerDiff : public CTableBaseInfo
{
public:
    static constexpr int LIST_COUNT = 3;
    static constexpr int LIST_SIZE = 3;

    // List 1 to 3 ("one", "two", "three"); an empty list outside.
    void SetList(int nList, const std::vector<int>& vValues);
    const std::vector<int>& GetList(int nList) const;

private:
    std::vector<int> m_vList[LIST_COUNT];
};
