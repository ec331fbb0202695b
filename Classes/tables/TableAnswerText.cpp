/*
 * Reads a row of numbered option columns into one record. ReadOptions takes the loader and column
 * prefix as arguments, so another table can use it for its own rows. It works in two passes, first
 * collecting views and adding up their stored size, then reserving that size and storing the texts
 * in column order.
 */
#include "tables/TableAnswerText.h"

#include <array>
#include <map>

#include "tables/AnswerTextData.h"
#include "tables/TableBaseLoader.h"

namespace
{

// The option columns of a prefix, "text1" to "text20": built once, not for every row.
const std::array<std::string, CAnswerTextData::MAX_OPTION>& OptionColumns(const std::string& strPrefix)
{
    // Map nodes do not move when other prefixes are added, so a returned reference stays valid.
    static std::map<std::string, std::array<std::string, CAnswerTextData::MAX_OPTION>> s_mapColumns;
    auto it = s_mapColumns.find(strPrefix);
    if (it == s_mapColumns.end())
    {
        it = s_mapColumns.emplace(strPrefix, std::array<std::string, CAnswerTextData::MAX_OPTION>()).first;
        // Columns count from 1 and the array from 0: "text1" sits at index 0.
        for (int n = 1; n <= CAnswerTextData::MAX_OPTION; ++n)
            it->second[static_cast<size_t>(n - 1)] = strPrefix + std::to_string(n);
    }
    return it->second;
}

} // namespace

CTableBaseInfo* CTableAnswerText::ReadOptions(const CTableBaseLoader& loader, const std::string& strPrefix)
{
    CAnswerTextData* pInfo = new CAnswerTextData();
    // The id is not checked, so every row gives a record.
    pInfo->SetId(loader.GetInt("id"));
    // The options are measured first so that their string is sized once.
    std::array<std::string_view, CAnswerTextData::MAX_OPTION> aTexts;
    size_t nBytes = 0;
    const std::array<std::string, CAnswerTextData::MAX_OPTION>& aColumns = OptionColumns(strPrefix);
    for (size_t i = 0; i < aColumns.size(); ++i)
    {
        // These are views, not copies: the loader's text must stay unchanged until the second loop
        // has stored them.
        aTexts[i] = loader.GetView(aColumns[i].c_str());
        nBytes += CAnswerTextData::StoredSize(aTexts[i]);
    }
    pInfo->Reserve(nBytes);
    for (std::string_view text : aTexts)
        pInfo->SetAnswerTextData(text);
    return pInfo;
}

CTableBaseInfo* CTableAnswerText::ReadRow()
{
    return ReadOptions(*this, "text");
}
