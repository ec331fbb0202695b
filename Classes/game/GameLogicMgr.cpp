/*
 * Builds, starts, drives and destroys the game's helpers and managers from one root object. The
 * constructor creates them in a fixed order, installs the table row hooks, registers some managers
 * with the base class and starts the log; Init then runs the steps that need all of them in place.
 * FrameOnMove moves the clock first, then a few helpers, then the registered managers. Destruction
 * stops and unregisters the managers before freeing anything, in reverse order of creation.
 */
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
#include "game/Roots.h"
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
#include "tables/TableQuestion.h"
#include "tables/TableUIImage.h"
#include "tutorial/NewbieData.h"
#include "tutorial/NewbieLogic.h"

namespace
{
const char* const LOG_PATH = "/sdcard/corvanheim/clientLog.txt";
}

// Creates a member and records how to destroy it in one step, so the order of the calls is also
// the record of the teardown order. A member made without this call would miss that ordering.
template <class T, class... Args>
void CGameLogicMgr::CreateMember(std::unique_ptr<T>& pMember, Args&&... args)
{
    pMember = std::make_unique<T>(std::forward<Args>(args)...);
    // The lambda holds a reference to the pointer itself, not to the object. It must therefore be
    // given a field of this class, which lives as long as the list; a local pointer would leave it
    // dangling.
    m_vecDeleters.push_back([&pMember]() { pMember.reset(); });
}

CGameLogicMgr::CGameLogicMgr()
{
    // The order of these calls matters: a member can only be handed one created above it, and it
    // is destroyed before that one. Put a new member below whatever its constructor or destructor
    // uses.
    CreateMember(m_pTimeMgr);
    CreateMember(m_pCardUIHelper);
    CreateMember(m_pItemHelper);
    CreateMember(m_pAnswerRandMgr);
    CreateMember(m_pConfigMgr);
    CreateMember(m_pPosMgr);
    CreateMember(m_pPromptHelper);
    CreateMember(m_pEventMgr);
    // Receives the event manager as a raw pointer, so that one must already exist here; the
    // reverse teardown also keeps it alive until the effect manager is gone.
    CreateMember(m_pEffectMgr, m_pEventMgr.get());
    CreateMember(m_pBattleMgr);
    CreateMember(m_pCardActionMgr);
    CreateMember(m_pBattleCardMgr);
    CreateMember(m_pCalculateHelper);
    CreateMember(m_pAnswerMgr);
    CreateMember(m_pMainSecondaryHelper);
    CreateMember(m_pCardTalentEffMgr);
    CreateMember(m_pCardAngerEffMgr);
    CreateMember(m_pFriendHelper);
    CreateMember(m_pMsgYesNoHelper);
    CreateMember(m_pCardBufEffMgr);
    CreateMember(m_pUIToolHelper);
    CreateMember(m_pDropEffMgr);
    CreateMember(m_pMsgCenterMgr);
    CreateMember(m_pShopHelper);
    CreateMember(m_pSoundHelper);
    CreateMember(m_pEffectMoveHelper);
    CreateMember(m_pNetMessageCache);
    CreateMember(m_pPlistPngMgr);
    CreateMember(m_pLeisureActionMgr);
    CreateMember(m_pNewbieLogic);
    CreateMember(m_pLuaLogic);
    CreateMember(m_pClientStateMgr);
    CreateMember(m_pAniEffArmatureLoadMgr);
    CreateMember(m_pNewbieData);
    CreateMember(m_pMailHelper);
    CreateMember(m_pRechargeLogic);
    CreateMember(m_pGameConfigMgr);
    CreateMember(m_pLoginLogic);
    CreateMember(m_pCtrlActionMgr);
    CreateMember(m_pActivityHelper);
    CreateMember(m_pCardArmatureMgr);
    CreateMember(m_pBattleQueueHelper);
    CreateMember(m_pAnswerStatistical);
    CreateMember(m_pMopUpUIHelper);
    CreateMember(m_pATSkillUseHelper);
    CreateMember(m_pAnswerActivityHelper);
    CreateMember(m_pBossAnswerTalentLogic);
    CreateMember(m_pMemShow);
    CreateMember(m_pConAnswerBuffMgr);
    CreateMember(m_pPerAnswerCardEffectMgr);
    CreateMember(m_pActivityHelperEx);
    CreateMember(m_pFightResPreLoad);
    CreateMember(m_pMobPriorSelEffMgr);
    CreateMember(m_pMobAtkReviseEffectMgr);
    CreateMember(m_pTalkHelper);
    CreateMember(m_pTouchGoldHelper);
    CreateMember(m_pNoticeHelper);
    CreateMember(m_pEquipHelper);

    // The tables know no feature: their rows reach the quiz's question index and the
    // sprite-sheet index through these hooks, which find the logic root at each row.
    CTableQuestion::SetRowHook(
        [](CQuestion* pQuestion)
        {
            // The hook captures nothing and looks the root up for each row, so it never holds a
            // stale pointer. A row read while there is no root or no index is loaded but not
            // classified.
            if (Logic() != nullptr && Logic()->GetAnswerRandMgr() != nullptr)
                Logic()->GetAnswerRandMgr()->QuestionClassify(pQuestion);
        });
    // A sheet that cannot be indexed (a missing property list) still keeps its row.
    CTableUIImage::SetRowHook(
        [](CUIData* pData)
        {
            if (Logic() != nullptr && Logic()->GetPlistPngMgr() != nullptr)
                Logic()->GetPlistPngMgr()->ParsePlist(pData);
        });

    // Only raw pointers are registered; ownership stays with the unique_ptr fields. The destructor
    // therefore calls ClearMgr before it frees the members, or the base class would be left with
    // pointers to destroyed managers.
    RegisterMgr(m_pEventMgr.get());
    RegisterMgr(m_pEffectMgr.get());
    RegisterMgr(m_pBattleMgr.get());
    RegisterMgr(m_pCardActionMgr.get());
    RegisterMgr(m_pBattleCardMgr.get());
    RegisterMgr(m_pAnswerRandMgr.get());
    RegisterMgr(m_pAniEffArmatureLoadMgr.get());
    RegisterMgr(m_pActivityHelper.get());

    // The log exists before any configuration is read, so that every later step can write to it.
    m_pLog = std::make_unique<Log>();
    m_pLog->Init(LOG_PATH);
    m_pLog->StartLog();
}

CGameLogicMgr::~CGameLogicMgr()
{
    // Stopping comes first, while every member still exists, because a manager being stopped may
    // still use the others.
    Stop();
    ClearMgr();
    // Members go in reverse order of creation, so none outlives one it was built after; each
    // pointer reads null once its member is gone. The log goes last because the others may still
    // write to it.
    for (auto it = m_vecDeleters.rbegin(); it != m_vecDeleters.rend(); ++it)
        (*it)();
    // The entries refer to fields that are now empty, and nothing may run them again.
    m_vecDeleters.clear();
    m_pLog.reset();
}

bool CGameLogicMgr::Init()
{
    // These three are not started by the base class through registration, so they are called by
    // name, before the registered managers. No result is checked and the method returns true in
    // every case.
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
    // The clock advances before anything else, so the helpers and managers below work with this
    // frame's time. The results of the two reads that follow are not used here.
    m_pTimeMgr->Tick();
    m_pTimeMgr->GetCurTime();
    m_pTimeMgr->GetTickTime();
    if (m_pCardUIHelper != nullptr)
        m_pCardUIHelper->OnFrameMove(dt);
    if (m_pMemShow != nullptr)
        m_pMemShow->FrameMove(dt);
    if (m_pRechargeLogic != nullptr)
        m_pRechargeLogic->FrameMove(dt);
    // The registered managers run last, after the helpers called by name, and get the same frame
    // time.
    CSingleMgr::FrameOnMove(dt);
}
