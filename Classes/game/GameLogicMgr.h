#pragma once

#include <string>

#include "core/BaseSingleTon.h"
#include "core/SingleMgr.h"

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
    ~CGameLogicMgr() override;

    bool Init() override;
    void Stop() override;
    void FrameOnMove(float dt) override;

    CTimeMgr* GetTimeMgr() const { return m_pTimeMgr; }
    CCardUIHelper* GetCardUIHelper() const { return m_pCardUIHelper; }
    CItemHelper* GetItemHelper() const { return m_pItemHelper; }
    CAnswerRandMgr* GetAnswerRandMgr() const { return m_pAnswerRandMgr; }
    CConfigMgr* GetConfigMgr() const { return m_pConfigMgr; }
    CPosMgr* GetPosMgr() const { return m_pPosMgr; }
    CPromptHelper* GetPromptHelper() const { return m_pPromptHelper; }
    CEventMgr* GetEventMgr() const { return m_pEventMgr; }
    CEffectMgr* GetEffectMgr() const { return m_pEffectMgr; }
    CBattleMgr* GetBattleMgr() const { return m_pBattleMgr; }
    CCardActionMgr* GetCardActionMgr() const { return m_pCardActionMgr; }
    CBattleCardMgr* GetBattleCardMgr() const { return m_pBattleCardMgr; }
    CCalculateHelper* GetCalculateHelper() const { return m_pCalculateHelper; }
    CAnswerMgr* GetAnswerMgr() const { return m_pAnswerMgr; }
    CMainSecondaryHelper* GetMainSecondaryHelper() const { return m_pMainSecondaryHelper; }
    CCardTalentEffMgr* GetCardTalentEffMgr() const { return m_pCardTalentEffMgr; }
    CCardAngerEffMgr* GetCardAngerEffMgr() const { return m_pCardAngerEffMgr; }
    CFriendHelper* GetFriendHelper() const { return m_pFriendHelper; }
    CMsgYesNoHelper* GetMsgYesNoHelper() const { return m_pMsgYesNoHelper; }
    CCardBufEffMgr* GetCardBufEffMgr() const { return m_pCardBufEffMgr; }
    CUIToolHelper* GetUIToolHelper() const { return m_pUIToolHelper; }
    CDropEffMgr* GetDropEffMgr() const { return m_pDropEffMgr; }
    CMsgCenterMgr* GetMsgCenterMgr() const { return m_pMsgCenterMgr; }
    CShopHelper* GetShopHelper() const { return m_pShopHelper; }
    CSoundHelper* GetSoundHelper() const { return m_pSoundHelper; }
    CEffectMoveHelper* GetEffectMoveHelper() const { return m_pEffectMoveHelper; }
    CNetMessageCache* GetNetMessageCache() const { return m_pNetMessageCache; }
    CPlistPngMgr* GetPlistPngMgr() const { return m_pPlistPngMgr; }
    CLeisureActionMgr* GetLeisureActionMgr() const { return m_pLeisureActionMgr; }
    CNewbieLogic* GetNewbieLogic() const { return m_pNewbieLogic; }
    CLuaLogic* GetLuaLogic() const { return m_pLuaLogic; }
    CClientStateMgr* GetClientStateMgr() const { return m_pClientStateMgr; }
    CAniEffArmatureLoadMgr* GetAniEffArmatureLoadMgr() const { return m_pAniEffArmatureLoadMgr; }
    CNewbieData* GetNewbieData() const { return m_pNewbieData; }
    CMailHelper* GetMailHelper() const { return m_pMailHelper; }
    CRechargeLogic* GetRechargeLogic() const { return m_pRechargeLogic; }
    CGameConfigMgr* GetGameConfigMgr() const { return m_pGameConfigMgr; }
    CLoginLogic* GetLoginLogic() const { return m_pLoginLogic; }
    CCtrlActionMgr* GetCtrlActionMgr() const { return m_pCtrlActionMgr; }
    CActivityHelper* GetActivityHelper() const { return m_pActivityHelper; }
    CCardArmatureMgr* GetCardArmatureMgr() const { return m_pCardArmatureMgr; }
    CBattleQueueHelper* GetBattleQueueHelper() const { return m_pBattleQueueHelper; }
    CAnswerStatistical* GetAnswerStatistical() const { return m_pAnswerStatistical; }
    CMopUpUIHelper* GetMopUpUIHelper() const { return m_pMopUpUIHelper; }
    CATSkillUseHelper* GetATSkillUseHelper() const { return m_pATSkillUseHelper; }
    CAnswerActivityHelper* GetAnswerActivityHelper() const { return m_pAnswerActivityHelper; }
    CBossAnswerTalentLogic* GetBossAnswerTalentLogic() const { return m_pBossAnswerTalentLogic; }
    CMemShow* GetMemShow() const { return m_pMemShow; }
    CConAnswerBuffMgr* GetConAnswerBuffMgr() const { return m_pConAnswerBuffMgr; }
    CPerAnswerCardEffectMgr* GetPerAnswerCardEffectMgr() const { return m_pPerAnswerCardEffectMgr; }
    CActivityHelperEx* GetActivityHelperEx() const { return m_pActivityHelperEx; }
    CFightResPreLoad* GetFightResPreLoad() const { return m_pFightResPreLoad; }
    CMobPriorSelEffMgr* GetMobPriorSelEffMgr() const { return m_pMobPriorSelEffMgr; }
    CMobAtkReviseEffectMgr* GetMobAtkReviseEffectMgr() const { return m_pMobAtkReviseEffectMgr; }
    CTalkHelper* GetTalkHelper() const { return m_pTalkHelper; }
    CTouchGoldHelper* GetTouchGoldHelper() const { return m_pTouchGoldHelper; }
    CNoticeHelper* GetNoticeHelper() const { return m_pNoticeHelper; }
    CEquipHelper* GetEquipHelper() const { return m_pEquipHelper; }
    Log* GetLog() const { return m_pLog; }

    // The name of the server chosen on the login screen.
    const std::string& GetServerName() const { return m_strServerName; }
    void SetServerName(const std::string& strName) { m_strServerName = strName; }

private:
    template <class T>
    static void DeleteMember(T*& pMember);

    CTimeMgr* m_pTimeMgr = nullptr;
    CCardUIHelper* m_pCardUIHelper = nullptr;
    CItemHelper* m_pItemHelper = nullptr;
    CAnswerRandMgr* m_pAnswerRandMgr = nullptr;
    CConfigMgr* m_pConfigMgr = nullptr;
    CPosMgr* m_pPosMgr = nullptr;
    CPromptHelper* m_pPromptHelper = nullptr;
    CEventMgr* m_pEventMgr = nullptr;
    CEffectMgr* m_pEffectMgr = nullptr;
    CBattleMgr* m_pBattleMgr = nullptr;
    CCardActionMgr* m_pCardActionMgr = nullptr;
    CBattleCardMgr* m_pBattleCardMgr = nullptr;
    CCalculateHelper* m_pCalculateHelper = nullptr;
    CAnswerMgr* m_pAnswerMgr = nullptr;
    CMainSecondaryHelper* m_pMainSecondaryHelper = nullptr;
    CCardTalentEffMgr* m_pCardTalentEffMgr = nullptr;
    CCardAngerEffMgr* m_pCardAngerEffMgr = nullptr;
    CFriendHelper* m_pFriendHelper = nullptr;
    CMsgYesNoHelper* m_pMsgYesNoHelper = nullptr;
    CCardBufEffMgr* m_pCardBufEffMgr = nullptr;
    CUIToolHelper* m_pUIToolHelper = nullptr;
    CDropEffMgr* m_pDropEffMgr = nullptr;
    CMsgCenterMgr* m_pMsgCenterMgr = nullptr;
    CShopHelper* m_pShopHelper = nullptr;
    CSoundHelper* m_pSoundHelper = nullptr;
    CEffectMoveHelper* m_pEffectMoveHelper = nullptr;
    CNetMessageCache* m_pNetMessageCache = nullptr;
    CPlistPngMgr* m_pPlistPngMgr = nullptr;
    CLeisureActionMgr* m_pLeisureActionMgr = nullptr;
    CNewbieLogic* m_pNewbieLogic = nullptr;
    CLuaLogic* m_pLuaLogic = nullptr;
    CClientStateMgr* m_pClientStateMgr = nullptr;
    CAniEffArmatureLoadMgr* m_pAniEffArmatureLoadMgr = nullptr;
    CNewbieData* m_pNewbieData = nullptr;
    CMailHelper* m_pMailHelper = nullptr;
    CRechargeLogic* m_pRechargeLogic = nullptr;
    CGameConfigMgr* m_pGameConfigMgr = nullptr;
    CLoginLogic* m_pLoginLogic = nullptr;
    CCtrlActionMgr* m_pCtrlActionMgr = nullptr;
    CActivityHelper* m_pActivityHelper = nullptr;
    CCardArmatureMgr* m_pCardArmatureMgr = nullptr;
    CBattleQueueHelper* m_pBattleQueueHelper = nullptr;
    CAnswerStatistical* m_pAnswerStatistical = nullptr;
    CMopUpUIHelper* m_pMopUpUIHelper = nullptr;
    CATSkillUseHelper* m_pATSkillUseHelper = nullptr;
    CAnswerActivityHelper* m_pAnswerActivityHelper = nullptr;
    CBossAnswerTalentLogic* m_pBossAnswerTalentLogic = nullptr;
    CMemShow* m_pMemShow = nullptr;
    CConAnswerBuffMgr* m_pConAnswerBuffMgr = nullptr;
    CPerAnswerCardEffectMgr* m_pPerAnswerCardEffectMgr = nullptr;
    CActivityHelperEx* m_pActivityHelperEx = nullptr;
    CFightResPreLoad* m_pFightResPreLoad = nullptr;
    CMobPriorSelEffMgr* m_pMobPriorSelEffMgr = nullptr;
    CMobAtkReviseEffectMgr* m_pMobAtkReviseEffectMgr = nullptr;
    CTalkHelper* m_pTalkHelper = nullptr;
    CTouchGoldHelper* m_pTouchGoldHelper = nullptr;
    CNoticeHelper* m_pNoticeHelper = nullptr;
    CEquipHelper* m_pEquipHelper = nullptr;
    Log* m_pLog = nullptr;
    std::string m_strServerName;
};
