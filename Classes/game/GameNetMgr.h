#pragma once

#include "core/BaseSingleTon.h"
#include "core/SingleMgr.h"

class CActivitySend;
class CArenaSend;
class CBattleSend;
class CCrusadeSend;
class CFriendSend;
class CGmCommandSend;
class CHandleMgr;
class CLoginSend;
class CMailSend;
class CMsgHandleDataMgr;
class CNetLogic;
class CPvpSend;
class CQuestionSend;
struct SNetLogicHooks;

// The network root: the reply-function table, the handler registry, the network logic and
// the feature senders.
class CGameNetMgr : public CBaseSingleTon<CGameNetMgr>, public CSingleMgr
{
public:
    CGameNetMgr();
    ~CGameNetMgr() override;

    // Registers the reply handlers, then starts the network logic.
    bool Init() override;
    void Stop() override;
    // Dispatches the replies received so far.
    void FrameOnMove(float dt) override;

    CMsgHandleDataMgr* GetMsgHandleDataMgr() const { return m_pMsgHandleDataMgr; }
    CHandleMgr* GetHandleMgr() const { return m_pHandleMgr; }
    CNetLogic* GetNetLogic() const { return m_pNetLogic; }
    CLoginSend* GetLoginSend() const { return m_pLoginSend; }
    CBattleSend* GetBattleSend() const { return m_pBattleSend; }
    CGmCommandSend* GetGmCommandSend() const { return m_pGmCommandSend; }
    CFriendSend* GetFriendSend() const { return m_pFriendSend; }
    CMailSend* GetMailSend() const { return m_pMailSend; }
    CArenaSend* GetArenaSend() const { return m_pArenaSend; }
    CActivitySend* GetActivitySend() const { return m_pActivitySend; }
    CQuestionSend* GetQuestionSend() const { return m_pQuestionSend; }
    CPvpSend* GetPvpSend() const { return m_pPvpSend; }
    CCrusadeSend* GetCrusadeSend() const { return m_pCrusadeSend; }

private:
    // What the network logic reaches above it, read from the roots at each use.
    SNetLogicHooks MakeNetLogicHooks();

    CMsgHandleDataMgr* m_pMsgHandleDataMgr = nullptr;
    CHandleMgr* m_pHandleMgr = nullptr;
    CLoginSend* m_pLoginSend = nullptr;
    CBattleSend* m_pBattleSend = nullptr;
    CGmCommandSend* m_pGmCommandSend = nullptr;
    CFriendSend* m_pFriendSend = nullptr;
    CNetLogic* m_pNetLogic = nullptr;
    CMailSend* m_pMailSend = nullptr;
    CArenaSend* m_pArenaSend = nullptr;
    CActivitySend* m_pActivitySend = nullptr;
    CQuestionSend* m_pQuestionSend = nullptr;
    CPvpSend* m_pPvpSend = nullptr;
    CCrusadeSend* m_pCrusadeSend = nullptr;
};
