#pragma once

// The mail store of the shown page, its page numbers and the unread count.
class CMailHelper
{
public:
    CMailHelper() = default;

    void SetNoReadMailNum(int nCount) { m_nNoReadMailNum = nCount; }
    int GetNoReadMailNum() const { return m_nNoReadMailNum; }

private:
    int m_nNoReadMailNum = 0;
};
