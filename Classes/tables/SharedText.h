#pragma once

#include <string>

// A text field that many records hold alike (an author, an icon or effect file, and the
// empty text): a record keeps a pointer to one copy in a process-wide pool instead of a
// string of its own. The pool keeps every text it was given until the process ends, so a
// reference from Get stays valid as long as any record could hand it out.
class CSharedText
{
public:
    CSharedText() = default;
    explicit CSharedText(const std::string& strText) { Set(strText); }

    const std::string& Get() const { return *m_pText; }
    void Set(const std::string& strText);

private:
    static const std::string& Empty();

    const std::string* m_pText = &Empty();
};
