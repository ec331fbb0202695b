#include "game/GameLogicMgr.h"

#include "Net/NetMessageCache.h"
#include "Support/Log.h"
#include "UI/cards/ItemHelper.h"
#include "UI/framework/AniEffArmatureLoadMgr.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EffectMoveHelper.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/MemShow.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/NoticeHelper.h"
#include "UI/framework/PlistPngMgr.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/main/MainSecondaryHelper.h"
#include "UI/quiz/AnswerMgr.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "battle/BattleCardMgr.h"
#include "battle/BattleMgr.h"
#include "battle/CalculateHelper.h"
#include "battle/CardActionMgr.h"
#include "battle/CardAngerEffMgr.h"
#include "battle/CardBufEffMgr.h"
#include "battle/CardTalentEffMgr.h"
#include "battle/ConAnswerBuffMgr.h"
#include "battle/CtrlActionMgr.h"
#include "battle/DropEffMgr.h"
#include "battle/FightResPreLoad.h"
#include "battle/LeisureActionMgr.h"
#include "battle/MobAtkReviseEffectMgr.h"
#include "battle/MobPriorSelEffMgr.h"
#include "battle/PerAnswerCardEffectMgr.h"
#include "battle/PosMgr.h"
#include "cards/CardArmatureMgr.h"
#include "cards/CardUIHelper.h"
#include "cards/EquipHelper.h"
#include "core/LuaLogic.h"
#include "core/MsgCenterMgr.h"
#include "core/SoundHelper.h"
#include "core/TimeMgr.h"
#include "dungeon/ActivityHelper.h"
#include "dungeon/ActivityHelperEx.h"
#include "dungeon/MopUpUIHelper.h"
#include "game/ClientStateMgr.h"
#include "login/LoginLogic.h"
#include "player/BattleQueueHelper.h"
#include "quiz/ATSkillUseHelper.h"
#include "quiz/AnswerActivityHelper.h"
#include "quiz/AnswerStatistical.h"
#include "quiz/BossAnswerTalentLogic.h"
#include "shop/RechargeLogic.h"
#include "shop/ShopHelper.h"
#include "shop/TouchGoldHelper.h"
#include "social/FriendHelper.h"
#include "social/MailHelper.h"
#include "social/TalkHelper.h"
#include "tables/ConfigMgr.h"
#include "tables/GameConfigMgr.h"
#include "tutorial/NewbieData.h"
#include "tutorial/NewbieLogic.h"

namespace
{
const char* const LOG_PATH = "/sdcard/corvanheim/clientLog.txt";
}

CGameLogicMgr::CGameLogicMgr()
{
    m_pTimeMgr = new CTimeMgr();
    m_pCardUIHelper = new CCardUIHelper();
    m_pItemHelper = new CItemHelper();
    m_pAnswerRandMgr = new CAnswerRandMgr();
    m_pConfigMgr = new CConfigMgr();
    m_pPosMgr = new CPosMgr();
    m_pPromptHelper = new CPromptHelper();
    m_pEventMgr = new CEventMgr();
    m_pEffectMgr = new CEffectMgr(m_pEventMgr);
    m_pBattleMgr = new CBattleMgr();
    m_pCardActionMgr = new CCardActionMgr();
    m_pBattleCardMgr = new CBattleCardMgr();
    m_pCalculateHelper = new CCalculateHelper();
    m_pAnswerMgr = new CAnswerMgr();
    m_pMainSecondaryHelper = new CMainSecondaryHelper();
    m_pCardTalentEffMgr = new CCardTalentEffMgr();
    m_pCardAngerEffMgr = new CCardAngerEffMgr();
    m_pFriendHelper = new CFriendHelper();
    m_pMsgYesNoHelper = new CMsgYesNoHelper();
    m_pCardBufEffMgr = new CCardBufEffMgr();
    m_pUIToolHelper = new CUIToolHelper();
    m_pDropEffMgr = new CDropEffMgr();
    m_pMsgCenterMgr = new CMsgCenterMgr();
    m_pShopHelper = new CShopHelper();
    m_pSoundHelper = new CSoundHelper();
    m_pEffectMoveHelper = new CEffectMoveHelper();
    m_pNetMessageCache = new CNetMessageCache();
    m_pPlistPngMgr = new CPlistPngMgr();
    m_pLeisureActionMgr = new CLeisureActionMgr();
    m_pNewbieLogic = new CNewbieLogic();
    m_pLuaLogic = new CLuaLogic();
    m_pClientStateMgr = new CClientStateMgr();
    m_pAniEffArmatureLoadMgr = new CAniEffArmatureLoadMgr();
    m_pNewbieData = new CNewbieData();
    m_pMailHelper = new CMailHelper();
    m_pRechargeLogic = new CRechargeLogic();
    m_pGameConfigMgr = new CGameConfigMgr();
    m_pLoginLogic = new CLoginLogic();
    m_pCtrlActionMgr = new CCtrlActionMgr();
    m_pActivityHelper = new CActivityHelper();
    m_pCardArmatureMgr = new CCardArmatureMgr();
    m_pBattleQueueHelper = new CBattleQueueHelper();
    m_pAnswerStatistical = new CAnswerStatistical();
    m_pMopUpUIHelper = new CMopUpUIHelper();
    m_pATSkillUseHelper = new CATSkillUseHelper();
    m_pAnswerActivityHelper = new CAnswerActivityHelper();
    m_pBossAnswerTalentLogic = new CBossAnswerTalentLogic();
    m_pMemShow = new CMemShow();
    m_pConAnswerBuffMgr = new CConAnswerBuffMgr();
    m_pPerAnswerCardEffectMgr = new CPerAnswerCardEffectMgr();
    m_pActivityHelperEx = new CActivityHelperEx();
    m_pFightResPreLoad = new CFightResPreLoad();
    m_pMobPriorSelEffMgr = new CMobPriorSelEffMgr();
    m_pMobAtkReviseEffectMgr = new CMobAtkReviseEffectMgr();
    m_pTalkHelper = new CTalkHelper();
    m_pTouchGoldHelper = new CTouchGoldHelper();
    m_pNoticeHelper = new CNoticeHelper();
    m_pEquipHelper = new CEquipHelper();

    RegisterMgr(m_pEventMgr);
    RegisterMgr(m_pEffectMgr);
    RegisterMgr(m_pBattleMgr);
    RegisterMgr(m_pCardActionMgr);
    RegisterMgr(m_pBattleCardMgr);
    RegisterMgr(m_pAnswerRandMgr);
    RegisterMgr(m_pAniEffArmatureLoadMgr);
    RegisterMgr(m_pActivityHelper);

    // The log exists before any configuration is read, so that every later step can write to it.
    m_pLog = new Log();
    m_pLog->Init(LOG_PATH);
    m_pLog->StartLog();
}

CGameLogicMgr::~CGameLogicMgr()
{
    Stop();
    ClearMgr();
    // Members go in reverse order of creation, so none outlives one it was built after;
    // the log goes last because the others may still write to it.
    DeleteMember(m_pEquipHelper);
    DeleteMember(m_pNoticeHelper);
    DeleteMember(m_pTouchGoldHelper);
    DeleteMember(m_pTalkHelper);
    DeleteMember(m_pMobAtkReviseEffectMgr);
    DeleteMember(m_pMobPriorSelEffMgr);
    DeleteMember(m_pFightResPreLoad);
    DeleteMember(m_pActivityHelperEx);
    DeleteMember(m_pPerAnswerCardEffectMgr);
    DeleteMember(m_pConAnswerBuffMgr);
    DeleteMember(m_pMemShow);
    DeleteMember(m_pBossAnswerTalentLogic);
    DeleteMember(m_pAnswerActivityHelper);
    DeleteMember(m_pATSkillUseHelper);
    DeleteMember(m_pMopUpUIHelper);
    DeleteMember(m_pAnswerStatistical);
    DeleteMember(m_pBattleQueueHelper);
    DeleteMember(m_pCardArmatureMgr);
    DeleteMember(m_pActivityHelper);
    DeleteMember(m_pCtrlActionMgr);
    DeleteMember(m_pLoginLogic);
    DeleteMember(m_pGameConfigMgr);
    DeleteMember(m_pRechargeLogic);
    DeleteMember(m_pMailHelper);
    DeleteMember(m_pNewbieData);
    DeleteMember(m_pAniEffArmatureLoadMgr);
    DeleteMember(m_pClientStateMgr);
    DeleteMember(m_pLuaLogic);
    DeleteMember(m_pNewbieLogic);
    DeleteMember(m_pLeisureActionMgr);
    DeleteMember(m_pPlistPngMgr);
    DeleteMember(m_pNetMessageCache);
    DeleteMember(m_pEffectMoveHelper);
    DeleteMember(m_pSoundHelper);
    DeleteMember(m_pShopHelper);
    DeleteMember(m_pMsgCenterMgr);
    DeleteMember(m_pDropEffMgr);
    DeleteMember(m_pUIToolHelper);
    DeleteMember(m_pCardBufEffMgr);
    DeleteMember(m_pMsgYesNoHelper);
    DeleteMember(m_pFriendHelper);
    DeleteMember(m_pCardAngerEffMgr);
    DeleteMember(m_pCardTalentEffMgr);
    DeleteMember(m_pMainSecondaryHelper);
    DeleteMember(m_pAnswerMgr);
    DeleteMember(m_pCalculateHelper);
    DeleteMember(m_pBattleCardMgr);
    DeleteMember(m_pCardActionMgr);
    DeleteMember(m_pBattleMgr);
    DeleteMember(m_pEffectMgr);
    DeleteMember(m_pEventMgr);
    DeleteMember(m_pPromptHelper);
    DeleteMember(m_pPosMgr);
    DeleteMember(m_pConfigMgr);
    DeleteMember(m_pAnswerRandMgr);
    DeleteMember(m_pItemHelper);
    DeleteMember(m_pCardUIHelper);
    DeleteMember(m_pTimeMgr);
    DeleteMember(m_pLog);
}

template <class T>
void CGameLogicMgr::DeleteMember(T*& pMember)
{
    delete pMember;
    pMember = nullptr;
}

bool CGameLogicMgr::Init()
{
    m_pNewbieLogic->Init();
    m_pLoginLogic->Init();
    m_pLuaLogic->Init();
    CSingleMgr::Init();
    return true;
}

void CGameLogicMgr::Stop()
{
    CSingleMgr::Stop();
}

void CGameLogicMgr::FrameOnMove(float dt)
{
    m_pTimeMgr->Tick();
    m_pTimeMgr->GetCurTime();
    m_pTimeMgr->GetTickTime();
    if (m_pCardUIHelper != nullptr)
        m_pCardUIHelper->OnFrameMove(dt);
    if (m_pMemShow != nullptr)
        m_pMemShow->FrameMove(dt);
    if (m_pRechargeLogic != nullptr)
        m_pRechargeLogic->FrameMove(dt);
    CSingleMgr::FrameOnMove(dt);
}
