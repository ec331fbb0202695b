/*
 * Builds the network side of the game and connects its parts. Replies travel from the network
 * logic, run once per frame, through the dispatch hook to the handler registry, which looks up
 * functions in the table it was given. The hooks let the network logic reach the login sender, the
 * player and the message cache without knowing these classes. Construction must come before Init,
 * and teardown runs in the opposite order.
 */
#include "game/GameNetMgr.h"

#include "Net/NetLogic.h"
#include "Net/NetMessageCache.h"
#include "Support/MsgHandleDataMgr.h"
#include "arena/ArenaSend.h"
#include "arena/CrusadeSend.h"
#include "arena/PvpSend.h"
#include "battle/BattleSend.h"
#include "dungeon/ActivitySend.h"
#include "game/GameLogicMgr.h"
#include "game/GmCommandSend.h"
#include "game/HandleMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "login/LoginSend.h"
#include "quiz/QuestionSend.h"
#include "social/FriendSend.h"
#include "social/MailSend.h"

CGameNetMgr::CGameNetMgr()
{
    // The table comes first because the registry is given a pointer to it and doesn't get a copy
    // from this code.
    m_pMsgHandleDataMgr = new CMsgHandleDataMgr(CHandleMgr::FIRST_REPLY_ID, CHandleMgr::LAST_REPLY_ID);
    m_pHandleMgr = new CHandleMgr();
    m_pHandleMgr->SetHandleTable(m_pMsgHandleDataMgr);
    m_pLoginSend = new CLoginSend();
    m_pBattleSend = new CBattleSend();
    m_pGmCommandSend = new CGmCommandSend();
    m_pFriendSend = new CFriendSend();
    m_pNetLogic = new CNetLogic();
    m_pMailSend = new CMailSend();
    m_pArenaSend = new CArenaSend();
    m_pActivitySend = new CActivitySend();
    m_pQuestionSend = new CQuestionSend();
    m_pPvpSend = new CPvpSend();
    m_pCrusadeSend = new CCrusadeSend();
    // Set last, when the objects the hooks reach have been built. Several lambdas capture this, so
    // they must not be called after this root is gone.
    m_pNetLogic->SetHooks(MakeNetLogicHooks());
}

SNetLogicHooks CGameNetMgr::MakeNetLogicHooks()
{
    SNetLogicHooks hooks;
    hooks.fnShowWait = []() { ShowPanelDirect(EUIType_LoadingUI); };
    // The sender is looked up at call time, and a missing one counts as a failed check.
    hooks.fnLinkCheck = [this](EConnectType eType)
    { return m_pLoginSend != nullptr && m_pLoginSend->SendLink(eType); };
    hooks.fnWorldLinkCheck = [this](EConnectType eType)
    { return m_pLoginSend != nullptr && m_pLoginSend->SendWorldLink(eType); };
    hooks.fnPlayerIds = [](uint32_t& uRoleId, uint32_t& uWorldId)
    {
        CPlayer* pPlayer = ThePlayer();
        // Without a player both output numbers keep their old values, so the caller must look at
        // the result before using them.
        if (pPlayer == nullptr)
            return false;
        uRoleId = pPlayer->GetRoleId();
        uWorldId = pPlayer->GetWorldId();
        return true;
    };
    // The cache belongs to the logic root, which may come and go apart from this one; it
    // resends through the network logic that last used it.
    hooks.fnResendCache = [this]() -> CNetMessageCache*
    {
        CNetMessageCache* pCache = Logic() != nullptr ? Logic()->GetNetMessageCache() : nullptr;
        if (pCache != nullptr)
            pCache->SetNetLogic(m_pNetLogic);
        return pCache;
    };
    hooks.fnDispatch = [this](DataPacket& packet)
    {
        if (m_pHandleMgr != nullptr)
            m_pHandleMgr->HandleMsg(packet);
    };
    return hooks;
}

CGameNetMgr::~CGameNetMgr()
{
    // Stop first: it reaches the network logic, which must still exist.
    Stop();
    // The cache may already serve another network logic, so it is detached just when it still
    // points at this one. The comparison has to happen before the delete below.
    CNetMessageCache* pCache = Logic() != nullptr ? Logic()->GetNetMessageCache() : nullptr;
    if (pCache != nullptr && pCache->GetNetLogic() == m_pNetLogic)
        pCache->SetNetLogic(nullptr);
    // Exact reverse of creation: the network logic goes while the login sender and registry its
    // hooks use still exist, and the registry goes before its table.
    delete m_pCrusadeSend;
    delete m_pPvpSend;
    delete m_pQuestionSend;
    delete m_pActivitySend;
    delete m_pArenaSend;
    delete m_pMailSend;
    delete m_pNetLogic;
    delete m_pFriendSend;
    delete m_pGmCommandSend;
    delete m_pBattleSend;
    delete m_pLoginSend;
    delete m_pHandleMgr;
    delete m_pMsgHandleDataMgr;
    m_pCrusadeSend = nullptr;
    m_pPvpSend = nullptr;
    m_pQuestionSend = nullptr;
    m_pActivitySend = nullptr;
    m_pArenaSend = nullptr;
    m_pMailSend = nullptr;
    m_pNetLogic = nullptr;
    m_pFriendSend = nullptr;
    m_pGmCommandSend = nullptr;
    m_pBattleSend = nullptr;
    m_pLoginSend = nullptr;
    m_pHandleMgr = nullptr;
    m_pMsgHandleDataMgr = nullptr;
}

bool CGameNetMgr::Init()
{
    // Handlers must be in place before the network starts, or an early reply would find no
    // function.
    m_pHandleMgr->RegistAllSysTemHandle();
    m_pNetLogic->Init();
    CSingleMgr::Init();
    return true;
}

void CGameNetMgr::Stop()
{
    // The destructor calls Stop again even if the owner has already done so, so this path must
    // bear running twice.
    if (m_pNetLogic != nullptr)
        m_pNetLogic->Stop();
    CSingleMgr::Stop();
}

void CGameNetMgr::FrameOnMove(float dt)
{
    // Runs before the sub-managers, so their tick in this frame already sees what the replies
    // changed.
    m_pNetLogic->MainThread();
    CSingleMgr::FrameOnMove(dt);
}
