#pragma once

#include <string>

#include "tables/TableBaseInfo.h"

// The picture and name of one question class (answertype.tab).
class CAnswerType : public CTableBaseInfo
{
public:
    void SetAnswerImage(const std::string& str) { m_strImage = str; }
    const std::string& GetAnswerImage() const { return m_strImage; }
    void SetName(const std::string& str) { m_strName = str; }
    const std::string& GetName() const { return m_strName; }

private:
    std::string m_strImage;
    std::string m_strName;
};
