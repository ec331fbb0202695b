#pragma once

#include <memory>
#include <string>

#include "core/BaseSingleTon.h"
#include "core/TimeBase.h"

class CTimeLogData;

// A timing slot, 0 to 300; each timed request has its own.
enum ETimeLogType : int
{
    ETimeLogType_Min = 0,
    ETimeLogType_Login = 150,
    ETimeLogType_CreateName = 151,
    ETimeLogType_EnterFuben = 152,
    ETimeLogType_FightVictory = 153,
    ETimeLogType_FightFailure = 154,
    ETimeLogType_FubenStarReward = 155,
    ETimeLogType_BuyThew = 161,
    ETimeLogType_AddFriendByName = 163,
    ETimeLogType_Newbie = 164,
    ETimeLogType_ShopBuyGood = 166,
    ETimeLogType_ShopFlushGood = 167,
    ETimeLogType_SellItem = 168,
    ETimeLogType_InitSignIn = 169,
    ETimeLogType_SignIn = 170,
    ETimeLogType_SignInReward = 171,
    ETimeLogType_SignInPatch = 172,
    ETimeLogType_DrawFriend = 173,
    ETimeLogType_DrawFriendTen = 174,
    ETimeLogType_DrawRune = 175,
    ETimeLogType_DrawRuneTen = 176,
    ETimeLogType_DrawInfo = 177,
    ETimeLogType_DrawFriendPoint = 178,
    ETimeLogType_GetTaskData = 179,
    ETimeLogType_GetTaskReward = 180,
    ETimeLogType_NewbieTouch = 181,
    ETimeLogType_EnterArenaScene = 182,
    ETimeLogType_ArenaBattleCard = 183,
    ETimeLogType_ArenaBattleStart = 184,
    ETimeLogType_ArenaVictory = 185,
    ETimeLogType_FinalInit = 186,
    ETimeLogType_FinalTopDetailInit = 187,
    ETimeLogType_FinalStart = 188,
    ETimeLogType_FinalVictory = 189,
    ETimeLogType_FinalContinue = 190,
    ETimeLogType_FinalFail = 191,
    ETimeLogType_ArenaFail = 192,
    ETimeLogType_ArenaRankData = 193,
    ETimeLogType_GoodQuestion = 194,
    ETimeLogType_ArenaRankBattleQueue = 195,
    ETimeLogType_FubenStarRank = 196,
    ETimeLogType_GetPvpChallengeList = 197,
    ETimeLogType_PvpChallenge = 198,
    ETimeLogType_PvpChallengeWin = 199,
    ETimeLogType_PvpChallengeFail = 200,
    ETimeLogType_GetPvpChallengeInfo = 201,
    ETimeLogType_GetPvpRank = 202,
    ETimeLogType_GetPvpResultList = 203,
    ETimeLogType_AddPVPEnterNum = 204,
    ETimeLogType_ClearPVPCD = 205,
    ETimeLogType_GetDefenceBattleQueue = 206,
    ETimeLogType_PvpChallengeConfirm = 207,
    ETimeLogType_ResetFubenTimes = 216,
    ETimeLogType_UpdateNoviceQuestionNum = 217,
    ETimeLogType_AddVipPVPBuyNum = 218,
    ETimeLogType_Max = 300,
};

// Times requests from send to handled reply and writes the results to the debug log while
// switched on (configuration integer 71). A slot keeps only its last start and end. Every
// operation refuses a slot outside 0 to 300. A root object that is not ticked; main thread only.
class CTimeLog : public CBaseSingleTon<CTimeLog>, public CTimeBase
{
public:
    static const int SLOT_COUNT = ETimeLogType_Max + 1;

    // Every slot exists, with times 0 and no labels. From the first time log on, the reply
    // handlers' timings reach the root's one.
    CTimeLog();
    ~CTimeLog() override;
    CTimeLog(const CTimeLog&) = delete;
    CTimeLog& operator=(const CTimeLog&) = delete;

    void SetLogSwitch(bool bOn) { m_bLogSwitch = bOn; }
    bool GetLogSwitch() const { return m_bLogSwitch; }

    // Senders call it just before sending, with their own file, function and line.
    bool StartTime(ETimeLogType eType, const std::string& strFile, const std::string& strFunction, int nLine);
    // Reply functions call it once the reply is applied; logs the slot while switched on.
    bool EndTime(ETimeLogType eType, const std::string& strFile, const std::string& strFunction, int nLine);
    void LogTimeLog(ETimeLogType eType);
    CTimeLogData* GetTimeLogData(ETimeLogType eType) const;
    // Replaces the slot with a fresh one.
    bool RegistTimeLog(ETimeLogType eType);

    static bool IsValidType(ETimeLogType eType)
    {
        return eType >= ETimeLogType_Min && eType <= ETimeLogType_Max;
    }

private:
    // function + " " + file + " " + line + " "
    static std::string MakeLabel(const std::string& strFile, const std::string& strFunction, int nLine);
    static unsigned int Now();

    std::unique_ptr<CTimeLogData> m_arrData[SLOT_COUNT];
    bool m_bLogSwitch = false;
};
