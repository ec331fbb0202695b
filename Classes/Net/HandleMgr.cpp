/*
 * Creates the feature handlers and passes them to the base list, which keeps plain pointers; this
 * class owns them until its destructor. Nothing is registered in the table here: that waits for
 * RegistAllSysTemHandle, after SetHandleTable.
 */
#include "HandleMgr.h"

#include "ActivityHandle.h"
#include "ArenaHandle.h"
#include "BattleHandle.h"
#include "CardHandle.h"
#include "CommondHandle.h"
#include "CrusadeHandle.h"
#include "FriendHandle.h"
#include "GmCommandHandle.h"
#include "LoginHandle.h"
#include "MailHandle.h"
#include "NewbieHandle.h"
#include "PvpHandle.h"
#include "QuestionHandle.h"
#include "RechargeHandle.h"
#include "ShopHandle.h"
#include "SignInHandle.h"
#include "TreasureBoxHandle.h"

CHandleMgr::CHandleMgr()
{
    // List order is registration order, so if two handlers claim one reply id, the earlier one
    // here keeps it.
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

CHandleMgr::~CHandleMgr()
{
    // Runs before the base destructor, while the list is still filled.
    for (CHandleBase* pHandle : GetHandleList())
        delete pHandle;
}
