#pragma once

#include <vector>

#include "Support/MsgHandleDataMgr.h"

class CHandleBase;
class DataPacket;

// A list of reply handlers and the call of one reply function per packet. It does not own
// the handlers.
class CHandleBaseMgr
{
public:
    CHandleBaseMgr() = default;
    virtual ~CHandleBaseMgr();

    virtual bool ReceiveMessage() { return true; }
    // Hands every listed handler the table and lets it register its reply functions, in list
    // order.
    virtual void RegistAllSysTemHandle();
    // The reply-function table the handlers register into; not owned.
    void SetHandleTable(CMsgHandleDataMgr* pTable) { m_pTable = pTable; }
    CMsgHandleDataMgr* GetHandleTable() const { return m_pTable; }
    // The reply function of an id; the base has none.
    virtual HandleFun GetSystemHandle(unsigned short uId);
    virtual int GetFps() { return 10; }
    // Calls the reply function of the packet's id with its header words and body. False,
    // after a line on standard output, when the id has no function; false for null.
    virtual bool ProcessMessage(DataPacket* pPacket);
    // After a reply function ran; the base does nothing.
    virtual void OnProcessMessageDone(unsigned short uId, unsigned int uWord0);

    // False for null.
    bool RegistHandleBase(CHandleBase* pHandle);

    const std::vector<CHandleBase*>& GetHandleList() const { return m_vecHandle; }

private:
    std::vector<CHandleBase*> m_vecHandle;
    CMsgHandleDataMgr* m_pTable = nullptr;
};
