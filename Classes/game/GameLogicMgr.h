/*
 * Holds one object of each game subsystem behind a unique_ptr and lends it to the rest of the
 * program as a raw pointer. Callers such as the GM reply handlers start from the static
 * m_pInstance, test it for null, and then ask a getter for the helper they need. The object stays
 * owned here, so a borrowed pointer is good only while this root lives. The virtual Init, Stop and
 * FrameOnMove carry the root through its life. The chosen server's name is shared state kept
 * beside the helpers.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseSingleTon.h"
#include "core/SingleMgr.h"

// Forward declarations are enough because this header stores and returns pointers and never looks
// inside the types. A source file that calls a method on a helper has to include that helper's own
// header. This list, the getters and the fields follow one order, so a new subsystem needs an
// entry in all three, plus its creation in the constructor.
class CTimeMgr;
class CCardUIHelper;
class CItemHelper;
class CAnswerRandMgr;
class CConfigMgr;
class CPosMgr;
class CPromptHelper;
class CEventMgr;
class CEffectMgr;
class CBattleMgr;
class CCardActionMgr;
class CBattleCardMgr;
class CCalculateHelper;
class CAnswerMgr;
class CMainSecondaryHelper;
class CCardTalentEffMgr;
class CCardAngerEffMgr;
class CFriendHelper;
class CMsgYesNoHelper;
class CCardBufEffMgr;
class CUIToolHelper;
class CDropEffMgr;
class CMsgCenterMgr;
class CShopHelper;
class CSoundHelper;
class CEffectMoveHelper;
class CNetMessageCache;
class CPlistPngMgr;
class CLeisureActionMgr;
class CNewbieLogic;
class CLuaLogic;
class CClientStateMgr;
class CAniEffArmatureLoadMgr;
class CNewbieData;
class CMailHelper;
class CRechargeLogic;
class CGameConfigMgr;
class CLoginLogic;
class CCtrlActionMgr;
class CActivityHelper;
class CCardArmatureMgr;
class CBattleQueueHelper;
class CAnswerStatistical;
class CMopUpUIHelper;
class CATSkillUseHelper;
class CAnswerActivityHelper;
class CBossAnswerTalentLogic;
class CMemShow;
class CConAnswerBuffMgr;
class CPerAnswerCardEffectMgr;
class CActivityHelperEx;
class CFightResPreLoad;
class CMobPriorSelEffMgr;
class CMobAtkReviseEffectMgr;
class CTalkHelper;
class CTouchGoldHelper;
class CNoticeHelper;
class CEquipHelper;
class Log;

// The root game-logic manager: creates, owns and deletes the helpers and managers of every
// subsystem and ticks eight of them each frame.
class CGameLogicMgr : public CBaseSingleTon<CGameLogicMgr>, public CSingleMgr
{
public:
    // Creates every member in a fixed order, registers the sub-managers and starts the log.
    CGameLogicMgr();
    // Has to be defined in a source file where the helper types are complete: unique_ptr deletes
    // through the full type, and the types are merely declared here. Defaulting the destructor
    // inside this class would stop files that include just this header from compiling. The
    // constructor stays out of line for the same reason, since it must be able to destroy members
    // already built if a later step throws.
    ~CGameLogicMgr() override;

    // These three override virtuals of the bases, so the root can be driven through a base
    // pointer. Their signatures must stay in step with the base declarations, or override makes
    // the compiler reject them.
    bool Init() override;
    void Stop() override;
    void FrameOnMove(float dt) override;

    // The getters lend the pointer without passing on ownership, so a caller must not delete the
    // result or wrap it in another smart pointer. A getter returns null while its field is empty,
    // which is why callers test the helper as well as the root. Being const protects just the
    // root: the object behind the returned pointer can still be changed.
    CTimeMgr* GetTimeMgr() const { return m_pTimeMgr.get(); }
    CCardUIHelper* GetCardUIHelper() const { return m_pCardUIHelper.get(); }
    CItemHelper* GetItemHelper() const { return m_pItemHelper.get(); }
    CAnswerRandMgr* GetAnswerRandMgr() const { return m_pAnswerRandMgr.get(); }
    CConfigMgr* GetConfigMgr() const { return m_pConfigMgr.get(); }
    CPosMgr* GetPosMgr() const { return m_pPosMgr.get(); }
    CPromptHelper* GetPromptHelper() const { return m_pPromptHelper.get(); }
    CEventMgr* GetEventMgr() const { return m_pEventMgr.get(); }
    CEffectMgr* GetEffectMgr() const { return m_pEffectMgr.get(); }
    CBattleMgr* GetBattleMgr() const { return m_pBattleMgr.get(); }
    CCardActionMgr* GetCardActionMgr() const { return m_pCardActionMgr.get(); }
    CBattleCardMgr* GetBattleCardMgr() const { return m_pBattleCardMgr.get(); }
    CCalculateHelper* GetCalculateHelper() const { return m_pCalculateHelper.get(); }
    CAnswerMgr* GetAnswerMgr() const { return m_pAnswerMgr.get(); }
    CMainSecondaryHelper* GetMainSecondaryHelper() const { return m_pMainSecondaryHelper.get(); }
    CCardTalentEffMgr* GetCardTalentEffMgr() const { return m_pCardTalentEffMgr.get(); }
    CCardAngerEffMgr* GetCardAngerEffMgr() const { return m_pCardAngerEffMgr.get(); }
    CFriendHelper* GetFriendHelper() const { return m_pFriendHelper.get(); }
    CMsgYesNoHelper* GetMsgYesNoHelper() const { return m_pMsgYesNoHelper.get(); }
    CCardBufEffMgr* GetCardBufEffMgr() const { return m_pCardBufEffMgr.get(); }
    CUIToolHelper* GetUIToolHelper() const { return m_pUIToolHelper.get(); }
    CDropEffMgr* GetDropEffMgr() const { return m_pDropEffMgr.get(); }
    CMsgCenterMgr* GetMsgCenterMgr() const { return m_pMsgCenterMgr.get(); }
    CShopHelper* GetShopHelper() const { return m_pShopHelper.get(); }
    CSoundHelper* GetSoundHelper() const { return m_pSoundHelper.get(); }
    CEffectMoveHelper* GetEffectMoveHelper() const { return m_pEffectMoveHelper.get(); }
    // The network root uses this in two places: its resend hook points the cache at its own
    // network logic before handing it over, and its destructor detaches the cache again. Both
    // accept null here, since the two roots may exist apart from each other.
    CNetMessageCache* GetNetMessageCache() const { return m_pNetMessageCache.get(); }
    CPlistPngMgr* GetPlistPngMgr() const { return m_pPlistPngMgr.get(); }
    CLeisureActionMgr* GetLeisureActionMgr() const { return m_pLeisureActionMgr.get(); }
    // GmNewbieComStep adds tutorial steps through this pointer, and refuses its reply when it is
    // null.
    CNewbieLogic* GetNewbieLogic() const { return m_pNewbieLogic.get(); }
    CLuaLogic* GetLuaLogic() const { return m_pLuaLogic.get(); }
    CClientStateMgr* GetClientStateMgr() const { return m_pClientStateMgr.get(); }
    CAniEffArmatureLoadMgr* GetAniEffArmatureLoadMgr() const { return m_pAniEffArmatureLoadMgr.get(); }
    CNewbieData* GetNewbieData() const { return m_pNewbieData.get(); }
    CMailHelper* GetMailHelper() const { return m_pMailHelper.get(); }
    // GmRecharge treats this helper as optional: with a null pointer the new values are still
    // stored and just the recharge screen's refresh is skipped.
    CRechargeLogic* GetRechargeLogic() const { return m_pRechargeLogic.get(); }
    CGameConfigMgr* GetGameConfigMgr() const { return m_pGameConfigMgr.get(); }
    CLoginLogic* GetLoginLogic() const { return m_pLoginLogic.get(); }
    CCtrlActionMgr* GetCtrlActionMgr() const { return m_pCtrlActionMgr.get(); }
    // GmResetActivityGoNum depends on this helper and refuses its reply when it is null. It is a
    // separate object of a separate type from the one GetActivityHelperEx returns.
    CActivityHelper* GetActivityHelper() const { return m_pActivityHelper.get(); }
    CCardArmatureMgr* GetCardArmatureMgr() const { return m_pCardArmatureMgr.get(); }
    CBattleQueueHelper* GetBattleQueueHelper() const { return m_pBattleQueueHelper.get(); }
    CAnswerStatistical* GetAnswerStatistical() const { return m_pAnswerStatistical.get(); }
    CMopUpUIHelper* GetMopUpUIHelper() const { return m_pMopUpUIHelper.get(); }
    CATSkillUseHelper* GetATSkillUseHelper() const { return m_pATSkillUseHelper.get(); }
    CAnswerActivityHelper* GetAnswerActivityHelper() const { return m_pAnswerActivityHelper.get(); }
    CBossAnswerTalentLogic* GetBossAnswerTalentLogic() const { return m_pBossAnswerTalentLogic.get(); }
    CMemShow* GetMemShow() const { return m_pMemShow.get(); }
    CConAnswerBuffMgr* GetConAnswerBuffMgr() const { return m_pConAnswerBuffMgr.get(); }
    CPerAnswerCardEffectMgr* GetPerAnswerCardEffectMgr() const { return m_pPerAnswerCardEffectMgr.get(); }
    CActivityHelperEx* GetActivityHelperEx() const { return m_pActivityHelperEx.get(); }
    CFightResPreLoad* GetFightResPreLoad() const { return m_pFightResPreLoad.get(); }
    CMobPriorSelEffMgr* GetMobPriorSelEffMgr() const { return m_pMobPriorSelEffMgr.get(); }
    CMobAtkReviseEffectMgr* GetMobAtkReviseEffectMgr() const { return m_pMobAtkReviseEffectMgr.get(); }
    CTalkHelper* GetTalkHelper() const { return m_pTalkHelper.get(); }
    CTouchGoldHelper* GetTouchGoldHelper() const { return m_pTouchGoldHelper.get(); }
    CNoticeHelper* GetNoticeHelper() const { return m_pNoticeHelper.get(); }
    CEquipHelper* GetEquipHelper() const { return m_pEquipHelper.get(); }
    Log* GetLog() const { return m_pLog.get(); }

    // The name of the server chosen on the login screen.
    const std::string& GetServerName() const { return m_strServerName; }
    // Copies the text into the root, so the argument may be a temporary. GetServerName returns a
    // reference to this same string, so a reference held across this call shows the new name; a
    // caller who needs the old one must copy it first.
    void SetServerName(const std::string& strName) { m_strServerName = strName; }

private:
    // Creates a member and enters it in the deletion list.
    template <class T, class... Args>
    void CreateMember(std::unique_ptr<T>& pMember, Args&&... args);

    // The fields are unique_ptrs, which also makes the root impossible to copy. CreateMember
    // receives a field by reference so that it can fill it in place. Without an explicit order,
    // C++ destroys members in reverse order of declaration, so moving a field here changes what
    // happens to members that are still set when the destructor's body ends.
    std::unique_ptr<CTimeMgr> m_pTimeMgr;
    std::unique_ptr<CCardUIHelper> m_pCardUIHelper;
    std::unique_ptr<CItemHelper> m_pItemHelper;
    std::unique_ptr<CAnswerRandMgr> m_pAnswerRandMgr;
    std::unique_ptr<CConfigMgr> m_pConfigMgr;
    std::unique_ptr<CPosMgr> m_pPosMgr;
    std::unique_ptr<CPromptHelper> m_pPromptHelper;
    std::unique_ptr<CEventMgr> m_pEventMgr;
    std::unique_ptr<CEffectMgr> m_pEffectMgr;
    std::unique_ptr<CBattleMgr> m_pBattleMgr;
    std::unique_ptr<CCardActionMgr> m_pCardActionMgr;
    std::unique_ptr<CBattleCardMgr> m_pBattleCardMgr;
    std::unique_ptr<CCalculateHelper> m_pCalculateHelper;
    std::unique_ptr<CAnswerMgr> m_pAnswerMgr;
    std::unique_ptr<CMainSecondaryHelper> m_pMainSecondaryHelper;
    std::unique_ptr<CCardTalentEffMgr> m_pCardTalentEffMgr;
    std::unique_ptr<CCardAngerEffMgr> m_pCardAngerEffMgr;
    std::unique_ptr<CFriendHelper> m_pFriendHelper;
    std::unique_ptr<CMsgYesNoHelper> m_pMsgYesNoHelper;
    std::unique_ptr<CCardBufEffMgr> m_pCardBufEffMgr;
    std::unique_ptr<CUIToolHelper> m_pUIToolHelper;
    std::unique_ptr<CDropEffMgr> m_pDropEffMgr;
    std::unique_ptr<CMsgCenterMgr> m_pMsgCenterMgr;
    std::unique_ptr<CShopHelper> m_pShopHelper;
    std::unique_ptr<CSoundHelper> m_pSoundHelper;
    std::unique_ptr<CEffectMoveHelper> m_pEffectMoveHelper;
    // The cache holds a plain pointer to a network logic that CGameNetMgr owns. That root clears
    // the pointer before deleting its logic, so the cache isn't left pointing at a dead object.
    std::unique_ptr<CNetMessageCache> m_pNetMessageCache;
    std::unique_ptr<CPlistPngMgr> m_pPlistPngMgr;
    std::unique_ptr<CLeisureActionMgr> m_pLeisureActionMgr;
    std::unique_ptr<CNewbieLogic> m_pNewbieLogic;
    std::unique_ptr<CLuaLogic> m_pLuaLogic;
    std::unique_ptr<CClientStateMgr> m_pClientStateMgr;
    std::unique_ptr<CAniEffArmatureLoadMgr> m_pAniEffArmatureLoadMgr;
    std::unique_ptr<CNewbieData> m_pNewbieData;
    std::unique_ptr<CMailHelper> m_pMailHelper;
    std::unique_ptr<CRechargeLogic> m_pRechargeLogic;
    std::unique_ptr<CGameConfigMgr> m_pGameConfigMgr;
    std::unique_ptr<CLoginLogic> m_pLoginLogic;
    std::unique_ptr<CCtrlActionMgr> m_pCtrlActionMgr;
    std::unique_ptr<CActivityHelper> m_pActivityHelper;
    std::unique_ptr<CCardArmatureMgr> m_pCardArmatureMgr;
    std::unique_ptr<CBattleQueueHelper> m_pBattleQueueHelper;
    std::unique_ptr<CAnswerStatistical> m_pAnswerStatistical;
    std::unique_ptr<CMopUpUIHelper> m_pMopUpUIHelper;
    std::unique_ptr<CATSkillUseHelper> m_pATSkillUseHelper;
    std::unique_ptr<CAnswerActivityHelper> m_pAnswerActivityHelper;
    std::unique_ptr<CBossAnswerTalentLogic> m_pBossAnswerTalentLogic;
    std::unique_ptr<CMemShow> m_pMemShow;
    std::unique_ptr<CConAnswerBuffMgr> m_pConAnswerBuffMgr;
    std::unique_ptr<CPerAnswerCardEffectMgr> m_pPerAnswerCardEffectMgr;
    std::unique_ptr<CActivityHelperEx> m_pActivityHelperEx;
    std::unique_ptr<CFightResPreLoad> m_pFightResPreLoad;
    std::unique_ptr<CMobPriorSelEffMgr> m_pMobPriorSelEffMgr;
    std::unique_ptr<CMobAtkReviseEffectMgr> m_pMobAtkReviseEffectMgr;
    std::unique_ptr<CTalkHelper> m_pTalkHelper;
    std::unique_ptr<CTouchGoldHelper> m_pTouchGoldHelper;
    std::unique_ptr<CNoticeHelper> m_pNoticeHelper;
    std::unique_ptr<CEquipHelper> m_pEquipHelper;
    // Kept out of the deletion list, so running that list leaves the log alive for helpers that
    // are being torn down.
    std::unique_ptr<Log> m_pLog;
    // Declared after the helper pointers and therefore destroyed before them. It still exists
    // while the destructor's body runs, but a helper left to automatic destruction must not read
    // it.
    std::string m_strServerName;
    // One entry per member but the log, in creation order; the destructor runs them backwards.
    std::vector<std::function<void()>> m_vecDeleters;
};
