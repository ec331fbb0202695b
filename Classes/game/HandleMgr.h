#pragma once

#include "Net/HandleBaseMgr.h"

class DataPacket;

// The reply-handler registry: creates the seventeen feature handlers and lists them, and
// hands every received packet to the reply function of its id on the main thread.
class CHandleMgr : public CHandleBaseMgr
{
public:
    // Handled reply ids.
    static constexpr unsigned int FIRST_REPLY_ID = 30001;
    static constexpr unsigned int LAST_REPLY_ID = 35000;

    CHandleMgr();
    // Deletes the handlers it created.
    ~CHandleMgr() override;

    bool ReceiveMessage() override { return false; }
    // Looks the id up in the table handed over.
    HandleFun GetSystemHandle(unsigned short uId) override;
    // Posts "Msg_CallBack" with the reply id, then hides the wait and load-fail panels
    // unless the id is a server push or the answer to a request without a wait panel.
    void OnProcessMessageDone(unsigned short uId, unsigned int uWord0) override;

    // One received packet. An id outside 30001..35000 (all 32 bits of it) is dropped
    // silently; an id without a function is reported on standard output and posts
    // nothing; otherwise the function runs and OnProcessMessageDone follows, whatever the
    // function returned.
    void HandleMsg(DataPacket& packet);

    // True for the reply ids after which the panels stay as they are: those that their
    // handlers declared as pushes.
    bool KeepsPanels(unsigned short uId) const;
};
