#pragma once

#include <string>
#include <vector>

#include "tables/TableBaseInfo.h"

// One line of a stage's round tips.
struct SText
{
    int nPlayerId = 0;
    std::string strText;
};

// The round tips of a stage (id = the stage id).
class CSceneSayData : public CTableBaseInfo
{
public:
    void SetData(int nPlayerId, const std::string& strText);
    // Entry i, or null outside the entries.
    const SText* GetStructText(int nIndex) const;
    int GetTextCount() const { return static_cast<int>(m_vText.size()); }

private:
    std::vector<SText> m_vText;
};
