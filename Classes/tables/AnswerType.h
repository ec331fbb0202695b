/*
 * Keeps its own copies of an image string and a name, both empty until set; the getters return
 * references, so a later set shows through them.
 */
#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// The picture and name of one question class (answertype.tab).
class CAnswerType : public CTableBaseInfo
{
public:
    void SetAnswerImage(std::string_view str) { m_strImage.assign(str.data(), str.size()); }
    const std::string& GetAnswerImage() const { return m_strImage; }
    void SetName(std::string_view str) { m_strName.assign(str.data(), str.size()); }
    const std::string& GetName() const { return m_strName; }

private:
    std::string m_strImage;
    std::string m_strName;
};
