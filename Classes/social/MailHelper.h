#pragma once

#include <cstdint>

// The mail store of the shown page, its page numbers and the unread count.
class CMailHelper
{
public:
    CMailHelper() = default;

    void SetNoReadMailNum(int nCount) { m_nNoReadMailNum = nCount; }
    int GetNoReadMailNum() const { return m_nNoReadMailNum; }
    // The player the composer sends to: a read mail's sender or the friend shown in detail.
    void SetMailReceiverId(uint64_t uPlayerId) { m_uReceiverId = uPlayerId; }
    uint64_t GetMailReceiverId() const { return m_uReceiverId; }

private:
    int m_nNoReadMailNum = 0;
    uint64_t m_uReceiverId = 0;
};
