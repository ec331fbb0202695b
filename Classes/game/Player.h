#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "UI/quiz/AnswerInfo.h"
#include "arena/ArenaHelper.h"
#include "arena/FinalMgr.h"
#include "arena/PVPCom.h"
#include "arena/TrialCom.h"
#include "battle/BattleHelper.h"
#include "battle/ClientBattleCache.h"
#include "cards/CardHelper.h"
#include "core/BaseSingleTon.h"
#include "core/SingleMgr.h"
#include "dungeon/FubenMgr.h"
#include "dungeon/SignInMgr.h"
#include "dungeon/TaskMgr.h"
#include "player/BattleQueue.h"
#include "player/CardContainer.h"
#include "player/DynamicData.h"
#include "player/PropsContainer.h"
#include "quiz/IndividualStatistics.h"
#include "quiz/NewExamLogic.h"
#include "quiz/QuestionPiazzaMgr.h"
#include "shop/RechargeCom.h"
#include "shop/ShopCom.h"
#include "shop/ThewHelper.h"
#include "tutorial/NewbieCom.h"

class CBattleMgr;
class CFightOverUI;
class CStandUI;
class CTimeMgr;

// Everything the client knows about the logged-in player: the identity echoed in request
// headers, the numbers, owned cards, line-up, item bag and one state object per feature.
// Each frame it applies the month, day and hour resets; it finishes a login and returns to
// the login screen, prepares a fight and its rounds, and answers questions about the current
// stage. Main thread only.
class CPlayer : public CBaseSingleTon<CPlayer>, public CSingleMgr
{
public:
    // Stage kinds of the stage table's "scenetype"; any other value is a dungeon stage.
    enum EFubenType
    {
        FUBEN_TYPE_ACTIVITY = 4,
        FUBEN_TYPE_ARENA = 5,
        FUBEN_TYPE_FINAL = 6,
        FUBEN_TYPE_PVP = 7,
        FUBEN_TYPE_CRUSADE = 8,
    };

    CPlayer();
    ~CPlayer() override = default;

    // Builds the list of hero cards not owned yet from the card table.
    bool Init() override;
    void Stop() override;
    // Month, day and hour resets, the home panel's free-draw dot, the stamina countdown.
    void FrameOnMove(float dt) override;

    uint64_t GetPlayerId() const { return m_uPlayerId; }
    void SetPlayerId(uint64_t uId) { m_uPlayerId = uId; }
    uint32_t GetRoleId() const { return m_uRoleId; }
    void SetRoleId(uint32_t uId) { m_uRoleId = uId; }
    uint32_t GetWorldId() const { return m_uWorldId; }
    void SetWorldId(uint32_t uId) { m_uWorldId = uId; }
    const std::string& GetRoleName() const { return m_strRoleName; }
    void SetRoleName(const std::string& strName) { m_strRoleName = strName; }
    bool IsGuest() const { return m_bGuest; }
    void SetGuest(bool bGuest) { m_bGuest = bGuest; }

    CAnswerInfo* GetAnswerInfo() { return &m_AnswerInfo; }
    CCardContainer* GetCardContainer() { return &m_CardContainer; }
    CBattleQueue* GetBattleQueue() { return &m_BattleQueue; }
    CBattleHelper* GetBattleHelper() { return &m_BattleHelper; }
    CDynamicData* GetDynamicData() { return &m_DynamicData; }
    CClientBattleCache* GetClientBattleCache() { return &m_ClientBattleCache; }
    CPropsContainer* GetPropsContainer() { return &m_PropsContainer; }
    CFubenMgr* GetFubenMgr() { return &m_FubenMgr; }
    CThewHelper* GetThewHelper() { return &m_ThewHelper; }
    CShopCom* GetShopCom() { return &m_ShopCom; }
    CSignInMgr* GetSignInMgr() { return &m_SignInMgr; }
    CNewExamLogic* GetNewExamLogic() { return &m_NewExamLogic; }
    CIndividualStatistics* GetIndividualStatistics() { return &m_IndividualStatistics; }
    CTaskMgr* GetTaskMgr() { return &m_TaskMgr; }
    CArenaHelper* GetArenaHelper() { return &m_ArenaHelper; }
    CCardHelper* GetCardHelper() { return &m_CardHelper; }
    CFinalMgr* GetFinalMgr() { return &m_FinalMgr; }
    CTrialCom* GetTrialCom() { return &m_TrialCom; }
    CPVPCom* GetPVPCom() { return &m_PVPCom; }

    // The end of the login: the main screen.
    void LoadOver();
    // Clears the per-login state before the login replies fill it.
    void ResetMem();
    // Back to the login screen with the per-login state cleared (PvP, arena and crusade
    // states stay until the next login's ResetMem).
    void BackToLogin();

    // The player's side of a new fight from the fight cache, then round 0.
    void RealEnterFuBen();
    // The enemies of the round (from 0) from the fight cache.
    void StartRound(int nRound);

    // Fight results: the two lists are handed to the result screen as they are.
    void FubenFailure();
    void FubenVictory(int nPrevLevel, int nPrevThew, const std::vector<int>& vCards,
                      const std::vector<int>& vItems);
    void FinishActivity(int nPrevLevel, int nPrevThew, const std::vector<int>& vCards,
                        const std::vector<int>& vItems);
    void FinishArena(int nPrevLevel, int nPrevThew, const std::vector<int>& vCards,
                     const std::vector<int>& vItems);

    // The current stage (player number 9): its kind and its largest number of exchanges;
    // 0 without a record.
    int GetCurFubenType() const;
    int GetCurFubenMaxBout() const;
    // The fight has used up its exchanges (false once the last round is cleared or every
    // hero is down).
    bool IsRoundNumsMax();
    bool CurSceneCanRelive() const;
    bool CurSceneReliveTimesOver() const;
    // The price of the next relive is covered by the player's rune.
    bool CurRuneCanRelive() const;
    // The level's leadership covers the line-up's.
    bool CheckLeaderShip();
    bool PlayOtherPlayerAnswerTalent() const;
    bool PlayOtherPlayerChoseTalent();
    bool InFuBen() const { return false; }

    // A change of the calendar field runs the reset; the first frame after the login moved
    // the clock by a new server-time offset only takes the new values.
    void ResetMonthData();
    void ResetDayData();
    void ResetHourData();

    // Without getters: their owners reach them as members.
    CQuestionPiazzaMgr m_QuestionPiazzaMgr;
    CNewbieCom m_NewbieCom;
    CRechargeCom m_RechargeCom;
    CIndividualStatistics m_IndividualStatistics;
    CPVPCom m_PVPCom;

protected:
    // The game clock; tests give the record a clock of their own.
    virtual CTimeMgr* GetGameClock() const;
    // Takes the clock's month, day and hour as the ones last seen.
    void StoreClockDate();

private:
    // What ResetMem and BackToLogin both clear.
    void ClearLoginState();
    void LoadNoGetCards();
    // Shows the result of a won fight; the view the result screen builds differs by kind.
    void ShowVictory(int nPrevLevel, bool bPostLevelUp);
    // The round's enemies into the fight state, the battle manager and the battle scene.
    void LoadRoundEnemies(const std::vector<MobParam>& vMobs, CStandUI* pStand, CBattleMgr* pBattleMgr);
    // The result screen of a won stage or arena fight, started by its entry operation.
    void ShowVictory(int nPrevLevel, int nPrevThew, const std::vector<int>& vCards,
                     const std::vector<int>& vItems, void (CFightOverUI::*pEntry)());
    // The result screen (created hidden), with the reply's lists when given.
    static CFightOverUI* CreateFightOver();
    static CFightOverUI* CreateFightOver(const std::vector<int>& vCards, const std::vector<int>& vItems);
    static void CloseMsgBox();

    uint64_t m_uPlayerId = 0;
    uint32_t m_uRoleId = 0;
    uint32_t m_uWorldId = 0;
    std::string m_strRoleName;
    CAnswerInfo m_AnswerInfo;
    CCardContainer m_CardContainer;
    CBattleQueue m_BattleQueue;
    CBattleHelper m_BattleHelper;
    CDynamicData m_DynamicData;
    CClientBattleCache m_ClientBattleCache;
    CPropsContainer m_PropsContainer;
    CFubenMgr m_FubenMgr;
    CThewHelper m_ThewHelper;
    CShopCom m_ShopCom;
    CSignInMgr m_SignInMgr;
    CNewExamLogic m_NewExamLogic;
    CTaskMgr m_TaskMgr;
    CArenaHelper m_ArenaHelper;
    CCardHelper m_CardHelper;
    int m_nLastMonth = -1;
    int m_nLastDay = -1;
    int m_nLastHour = -1;
    CFinalMgr m_FinalMgr;
    bool m_bGuest = false;
    CTrialCom m_TrialCom;

    // The server-time offset the last seen date was taken with, and whether the next frame
    // takes the date again instead of resetting.
    long long m_nDateOffset = 0;
    bool m_bDateRebase = true;
};
