#pragma once

#include <vector>

// A reply function: message id, word0, word A, word B, body, body length.
typedef bool (*HandleFun)(unsigned short, unsigned int, unsigned int, unsigned int, void*, unsigned short);

// The reply-function table: one slot per reply id from the first to the last id.
class CMsgHandleDataMgr
{
public:
    CMsgHandleDataMgr(unsigned short uFirstId, unsigned short uLastId);

    unsigned short GetFirstId() const { return m_uFirstId; }
    unsigned short GetLastId() const { return m_uLastId; }

private:
    unsigned short m_uFirstId;
    unsigned short m_uLastId;
    std::vector<HandleFun> m_vecHandle;
};
