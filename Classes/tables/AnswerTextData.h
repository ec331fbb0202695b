#pragma once

#include <string>
#include <vector>

#include "tables/TableBaseInfo.h"

// The options of one option set: texts (answertext.tab) or pictures (answerimage.tab).
class CAnswerTextData : public CTableBaseInfo
{
public:
    static constexpr int MAX_OPTION = 20;

    // An empty text is not an option.
    void SetAnswerTextData(const std::string& strText);
    int GetSize() const { return static_cast<int>(m_vText.size()); }
    // Option i from 1; the empty string outside 1 to the size.
    std::string GetAnswerTextData(int i) const;

private:
    std::vector<std::string> m_vText;
};
