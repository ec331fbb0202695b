#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// The options of one option set: texts (answertext.tab) or pictures (answerimage.tab).
//
// Tens of thousands of sets are loaded at start, so the options are kept in one string,
// each after its length, rather than as a vector of strings with a block each.
class CAnswerTextData : public CTableBaseInfo
{
public:
    static constexpr int MAX_OPTION = 20;

    // An empty text is not an option.
    void SetAnswerTextData(std::string_view text);
    // The bytes an option takes in the record (its length, then the text).
    static size_t StoredSize(std::string_view text);
    // Room for options of this many stored bytes, so that adding them takes no growth.
    void Reserve(size_t nBytes) { m_strTexts.reserve(m_strTexts.size() + nBytes); }
    int GetSize() const { return m_nCount; }
    // Option i from 1; the empty string outside 1 to the size.
    std::string GetAnswerTextData(int i) const;
    // Gives back the room kept for options to come once every option is set.
    void ShrinkToFit() { m_strTexts.shrink_to_fit(); }

private:
    int m_nCount = 0;
    // Each option: its length in 7-bit groups, low first (the top bit marks another), then
    // its bytes.
    std::string m_strTexts;
};
