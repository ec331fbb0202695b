#pragma once

#include <vector>

// A reply function: message id, word0, word A, word B, body, body length. It checks that
// the body is not null, that the length is not 0 and that the id is its own before it reads
// anything, and returns false without any effect otherwise.
typedef bool (*HandleFun)(unsigned short, unsigned int, unsigned int, unsigned int, void*, unsigned short);

// The reply-function table: one slot per reply id from the first to the last id.
class CMsgHandleDataMgr
{
public:
    CMsgHandleDataMgr(unsigned short uFirstId, unsigned short uLastId);

    unsigned short GetFirstId() const { return m_uFirstId; }
    unsigned short GetLastId() const { return m_uLastId; }

    // The function registered for the id; null outside first..last or when it has none.
    HandleFun GetSystemHandle(unsigned short uId) const;
    // False for a null function, an id outside first..last or an id that already has a
    // function: the first registration of an id stays.
    bool RegistSystemHandle(unsigned short uId, HandleFun pFun);

    // Marks a reply id as one after which the wait and load-fail panels stay as they are: a
    // server push, or the answer to a request sent without the wait panel. False outside
    // first..last.
    bool DeclarePushReply(unsigned short uId);
    bool IsPushReply(unsigned short uId) const;

private:
    unsigned short m_uFirstId;
    unsigned short m_uLastId;
    std::vector<HandleFun> m_vecHandle;
    std::vector<bool> m_vecPush;
};
