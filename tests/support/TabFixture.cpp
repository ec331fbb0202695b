/*
 * Joins rows of cells into tab-separated table text.
 */
#include "support/TabFixture.h"

namespace testsupport
{

std::string TabText(const TabRows& vRows)
{
    std::string strText;
    size_t nCols = vRows.empty() ? 0 : vRows[0].size();
    for (size_t i = 0; i < nCols; ++i)
        strText += i == 0 ? "#" : "\t#";
    strText += "\r\n";
    for (const std::vector<std::string>& vRow : vRows)
    {
        for (size_t i = 0; i < vRow.size(); ++i)
        {
            if (i > 0)
                strText += '\t';
            strText += vRow[i];
        }
        strText += "\r\n";
    }
    return strText;
}

} // namespace testsupport
