/*
 * Owns the feature handlers and takes a received packet through one path: HandleMsg checks the id
 * range, the base class's ProcessMessage runs the reply function, and OnProcessMessageDone
 * announces the reply and clears the wait panels. The handler table serves both the function
 * lookup and the push check; without a table the lookup gives null and the check gives false.
 */
#include "game/HandleMgr.h"

#include "Support/DataPacket.h"
#include "UI/framework/UIManager.h"
#include "arena/ArenaHandle.h"
#include "arena/CrusadeHandle.h"
#include "arena/PvpHandle.h"
#include "battle/BattleHandle.h"
#include "cards/CardHandle.h"
#include "cards/TreasureBoxHandle.h"
#include "core/MsgCenterMgr.h"
#include "dungeon/ActivityHandle.h"
#include "dungeon/SignInHandle.h"
#include "game/GmCommandHandle.h"
#include "game/Roots.h"
#include "login/LoginHandle.h"
#include "quiz/QuestionHandle.h"
#include "shop/RechargeHandle.h"
#include "shop/ShopHandle.h"
#include "social/CommondHandle.h"
#include "social/FriendHandle.h"
#include "social/MailHandle.h"
#include "tutorial/NewbieHandle.h"

CHandleMgr::CHandleMgr()
{
    RegistHandleBase(new CLoginHandle());
    RegistHandleBase(new CBattleHandle());
    RegistHandleBase(new CGmCommandHandle());
    RegistHandleBase(new CCardHandle());
    RegistHandleBase(new CFriendHandle());
    RegistHandleBase(new CShopHandle());
    RegistHandleBase(new CTreasureBoxHandle());
    RegistHandleBase(new CCommondHandle());
    RegistHandleBase(new CSignInHandle());
    RegistHandleBase(new CNewbieHandle());
    RegistHandleBase(new CMailHandle());
    RegistHandleBase(new CRechargeHandle());
    RegistHandleBase(new CArenaHandle());
    RegistHandleBase(new CActivityHandle());
    RegistHandleBase(new CQuestionHandle());
    RegistHandleBase(new CPvpHandle());
    RegistHandleBase(new CCrusadeHandle());
}

// The list holds raw pointers, so a handler registered here must come from new and be deleted
// nowhere else.
CHandleMgr::~CHandleMgr()
{
    for (CHandleBase* pHandle : GetHandleList())
        delete pHandle;
}

HandleFun CHandleMgr::GetSystemHandle(unsigned short uId)
{
    CMsgHandleDataMgr* pTable = GetHandleTable();
    return pTable != nullptr ? pTable->GetSystemHandle(uId) : nullptr;
}

bool CHandleMgr::KeepsPanels(unsigned short uId) const
{
    CMsgHandleDataMgr* pTable = GetHandleTable();
    return pTable != nullptr && pTable->IsPushReply(uId);
}

void CHandleMgr::OnProcessMessageDone(unsigned short uId, unsigned int uWord0)
{
    (void)uWord0;
    PostMsg("Msg_CallBack", static_cast<int>(uId));
    // The message above goes out for pushes too; just the hiding is skipped, so a push that
    // arrives while a request is waiting leaves that request's wait panel up.
    if (KeepsPanels(uId))
        return;
    CUIManager* pUI = CUIManager::m_pInstance;
    if (pUI == nullptr)
        return;
    pUI->HidePanelDirect(EUIType_LoadingUI);
    pUI->HidePanelDirect(EUIType_LoadFailUI);
}

void CHandleMgr::HandleMsg(DataPacket& packet)
{
    // All 32 bits: an id such as 95537 shares its low half with 30001 and is not a reply.
    if (packet.m_nMsgId < FIRST_REPLY_ID || packet.m_nMsgId > LAST_REPLY_ID)
        return;
    if (!ProcessMessage(&packet))
        return;
    // Narrowing loses nothing here: the range check has already held the id to at most 35000,
    // below 65536.
    OnProcessMessageDone(static_cast<unsigned short>(packet.m_nMsgId), packet.m_nWord0);
}
