#pragma once

#include <vector>

#include "shop/TouchGoldData.h"

// The gold purchases' results in arrival order, kept while the gold purchase screen stays
// open.
class CTouchGoldHelper
{
public:
    CTouchGoldHelper() = default;
    virtual ~CTouchGoldHelper();
    CTouchGoldHelper(const CTouchGoldHelper&) = delete;
    CTouchGoldHelper& operator=(const CTouchGoldHelper&) = delete;

    void AddTouchGoldData(int nUse, int nRune, int nGold, int nMultiple);
    // Null outside the list.
    CTouchGoldData* GetTouchGoldData(int nIndex) const;
    int GetTouchGoldCount() const { return static_cast<int>(m_vecTouchGoldData.size()); }
    void ClearTouchGoldData();

private:
    std::vector<CTouchGoldData*> m_vecTouchGoldData;
};
