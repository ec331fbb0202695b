/*
 * Handles the server's replies about activities: entering a fight, its result, a ranking, and the
 * entry counts with best scores. The handlers that parse here read the body into locals, test the
 * package state and the lying-count flag once at the end, and only then write to the player or the
 * activity helper. Showing a panel or starting the fight comes last, when the data it needs is
 * stored. The fight result is handed whole to the battle handler.
 */
#include "dungeon/ActivityHandle.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/EngineLog.h"

#include "UI/framework/UIManager.h"
#include "battle/BattleHandle.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "battle/ClientBattleCache.h"
#include "battle/FightStartParam.h"
#include "core/ReplyLog.h"
#include "dungeon/ActivityHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "social/FriendHelper.h"
#include "tables/FubenBase.h"

namespace
{
const unsigned short REPLY_ENTER_ACTIVITY = 30197;
const unsigned short REPLY_FINISH_ACTIVITY = 30198;
const unsigned short REPLY_RANK_DATA = 30199;
const unsigned short REPLY_ACTIVITY_SCORE = 30200;

// The longest ranking name taken.
const unsigned short NAME_BYTES = 1024;
// The least a ranking row takes: 15 card values, the name's count, four values, a u64, an
// int and a u64.
const unsigned ROW_BYTES = 15 * 4 + 2 + 4 * 4 + 8 + 4 + 8;

const SReplyLog REPLY_LOG = {"CActivityHandle", __FILE__};

// bLying means a count promised more entries than the bytes can hold; any other failure is
// described by the body's length.
std::string BadBodyText(const _SDynamicNetPackage& pack, bool bLying)
{
    return bLying ? CHandleBase::LongCountText(pack)
                  : "the " + std::to_string(pack.GetLength()) + "-byte body is short or malformed";
}

// Null while there is no logic root; callers have to test it.
CActivityHelper* Activities()
{
    return Logic() != nullptr ? Logic()->GetActivityHelper() : nullptr;
}
} // namespace

void CActivityHandle::RegistAllSysTemHandle()
{
    RegistHandle(REPLY_ENTER_ACTIVITY, &CActivityHandle::ReceiveEnterActivity);
    RegistHandle(REPLY_FINISH_ACTIVITY, &CActivityHandle::ReceiveFinishActivity);
    RegistHandle(REPLY_RANK_DATA, &CActivityHandle::ReceiveRankData);
    RegistHandle(REPLY_ACTIVITY_SCORE, &CActivityHandle::ReceiveActivityScore);
}

bool CActivityHandle::ReceiveEnterActivity(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                           void* pBody, unsigned short uLength)
{
    if (!IsReplyBody(uId, REPLY_ENTER_ACTIVITY, pBody, uLength))
        return false;
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CFriendHelper* pFriends = Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr;
    if (pPlayer == nullptr || pFriends == nullptr)
        return false;

    _SDynamicNetPackage pack(pBody, uLength);
    const int nStage = pack.Pop<int>();
    const int nRoundCount = pack.Pop<int>();
    // Rounds and cards are collected in this local object, so a refusal further down leaves the
    // player as it was. The cards follow the rounds in the body and can be read only when the
    // rounds were read in full.
    CFightStartParam fight;
    bool bLying = false;
    if (pack.IsOk() && fight.ReadRounds(pack, bLying))
        fight.ReadCards(pack, bLying);
    if (!pack.IsOk() || bLying)
        return REPLY_LOG.Refuse("ReceiveEnterActivity", BadBodyText(pack, bLying));
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage);
    if (pStage == nullptr)
        return REPLY_LOG.Refuse("ReceiveEnterActivity",
                                "stage " + std::to_string(nStage) + " is not in the stage table");
    // An empty text means the cards passed; otherwise the text is the reason that gets logged.
    const std::string strBadCards = fight.CheckCards();
    if (!strBadCards.empty())
        return REPLY_LOG.Refuse("ReceiveEnterActivity", strBadCards);
    // UnownedCard gives 0 when no card is missing, so a nonzero value is the id to report.
    if (const int nUnowned = fight.UnownedCard(*pPlayer))
    {
        engine::engineLog("CActivityHandle::ReceiveEnterActivity: card " + std::to_string(nUnowned) +
                          " is not owned");
        return false;
    }

    // From here on the reply is applied and nothing returns false any more. The old fight
    // parameters and the slot range, both ends included, are cleared first, and then this fight's
    // stage, rounds and cards are stored.
    CDynamicData* pData = pPlayer->GetDynamicData();
    pPlayer->GetClientBattleCache()->ResetFubenParam();
    for (int nSlot = CDynamicData::SLOT_BOX1_FOLLOWS; nSlot <= CDynamicData::SLOT_RELIVE_COUNT; ++nSlot)
        pData->SetSlot(nSlot, 0);
    pData->SetSlot(CDynamicData::SLOT_CUR_FUBEN, nStage);
    pPlayer->GetBattleHelper()->SetRoundCount(nRoundCount);
    fight.ApplyRounds(*pPlayer);
    fight.ApplyCards(*pPlayer, *pFriends);

    // An activity's stages carry the activity's id as their owner.
    if (CActivityHelper* pActivity = Activities())
    {
        // The count belongs to the activity, not the stage: two stages with the same owner id
        // share one count, so entering each once adds 2.
        const int nActivity = pStage->GetOwnerId();
        pActivity->SetGoActivityNum(nActivity, pActivity->GetGoActivityNum(nActivity) + 1);
    }
    // Logic() cannot be null here, since pFriends was got through it. The fight starts last
    // because its stage, rounds and cards must already be in place; without a battle manager the
    // reply still counts as handled.
    if (Logic()->GetBattleMgr() != nullptr)
        Logic()->GetBattleMgr()->FightProcess();
    return true;
}

bool CActivityHandle::ReceiveFinishActivity(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                            void* pBody, unsigned short uLength)
{
    if (!IsReplyBody(uId, REPLY_FINISH_ACTIVITY, pBody, uLength))
        return false;
    // Reading and applying are left to the battle handler; the last argument marks the result as
    // an activity's.
    return CBattleHandle::ApplyFightResult("ReceiveFinishActivity", pBody, uLength, true);
}

bool CActivityHandle::ReceiveRankData(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                      void* pBody, unsigned short uLength)
{
    if (!IsReplyBody(uId, REPLY_RANK_DATA, pBody, uLength))
        return false;
    CActivityHelper* pHelper = Activities();
    if (pHelper == nullptr)
        return false;

    _SDynamicNetPackage pack(pBody, uLength);
    const int nSelfRank = pack.Pop<int>();
    const int nSelfFirst = pack.Pop<int>();
    const int nSelfSecond = pack.Pop<int>();
    int nRows = 0;
    bool bLying = false;
    std::vector<CFinishActivityInfo> vRows;
    // The count is checked against the least size of a row, 98 bytes, before any row is read. As a
    // name adds to that, a row can still run past the end, so the loop tests the package too.
    if (pack.IsOk() && CFightStartParam::PopCount(pack, ROW_BYTES, nRows, bLying))
    {
        // Rows beyond RANK_ROWS are left unread. With 12 rows sent, 10 are read, while nRows stays
        // 12 for the checks below.
        for (int i = 0; i < nRows && i < CActivityHelper::RANK_ROWS && pack.IsOk(); ++i)
        {
            CFinishActivityInfo row;
            for (int k = 0; k < CFinishActivityInfo::CARD_COUNT; ++k)
                pack >> row.m_nCardId[k] >> row.m_nCardSecond[k] >> row.m_nCardStar[k];
            // Declared inside the loop and zeroed, so each name starts empty and ends in a null;
            // the extra byte is room for that null.
            char szName[NAME_BYTES + 1] = {};
            pack.PopDynamic<char>(szName, NAME_BYTES + 1);
            row.m_strName = szName;
            pack >> row.m_nFirstValue >> row.m_nSecondValue >> row.m_nKept1 >> row.m_nThirdValue;
            pack >> row.m_uKept2;
            // Sent as an int and kept as a float; popping a float would reinterpret the bits.
            row.m_fKept3 = static_cast<float>(pack.Pop<int>());
            pack >> row.m_uKept4;
            // The rank is not in the body but follows from the order: the first row is rank 1.
            row.m_nRank = i + 1;
            vRows.push_back(row);
        }
    }
    if (!pack.IsOk() || bLying)
        return REPLY_LOG.Refuse("ReceiveRankData", BadBodyText(pack, bLying));

    pHelper->m_nSelfRank = nSelfRank;
    pHelper->m_nSelfFirstValue = nSelfFirst;
    pHelper->m_nSelfSecondValue = nSelfSecond;
    // Rows past the new count keep their old contents. After 10 rows and then 3, the last seven
    // are stale, and it is this count that keeps them off the list.
    pHelper->m_nRankNum = nRows;
    // vRows holds at most RANK_ROWS entries, so the index is in range and the pointer is not null.
    for (size_t i = 0; i < vRows.size(); ++i)
        *pHelper->GetFinishActivityInfo(static_cast<int>(i)) = vRows[i];
    // A ranking of more rows than the screen holds is not shown.
    if (nRows > CActivityHelper::RANK_ROWS)
        return false;
    // The panel must be opened before the refresh, which looks the screen up and fills nothing if
    // it does not find it.
    ShowPanelDirect(EUIType_ActivityRankUI);
    pHelper->RefreshActivityRankListData();
    return true;
}

bool CActivityHandle::ReceiveActivityScore(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                           void* pBody, unsigned short uLength)
{
    if (!IsReplyBody(uId, REPLY_ACTIVITY_SCORE, pBody, uLength))
        return false;
    CActivityHelper* pHelper = Activities();
    if (pHelper == nullptr)
        return false;

    _SDynamicNetPackage pack(pBody, uLength);
    bool bLying = false;
    int nEntries = 0;
    std::vector<std::pair<int, GoActivityNum>> vEntries;
    std::vector<std::pair<int, ActivityScore>> vScores;
    // An entry is an id, a count and a time, 16 bytes together. The size is fixed, so a count that
    // passes this check covers the whole loop.
    if (CFightStartParam::PopCount(pack, 16, nEntries, bLying))
    {
        for (int i = 0; i < nEntries; ++i)
        {
            std::pair<int, GoActivityNum> entry;
            pack >> entry.first >> entry.second.nCount >> entry.second.uTime;
            vEntries.push_back(entry);
        }
        int nScores = 0;
        // An entry of stage 0 is its id alone.
        if (pack.IsOk() && CFightStartParam::PopCount(pack, 4, nScores, bLying))
        {
            // The check above used 4 bytes, the least an entry takes. An entry with a nonzero
            // stage also has a score and a time, so the body can end early and each round tests
            // the package.
            for (int i = 0; i < nScores && pack.IsOk(); ++i)
            {
                const int nStage = pack.Pop<int>();
                if (nStage == 0)
                    continue;
                ActivityScore score;
                pack >> score.nScore >> score.nTime;
                vScores.emplace_back(nStage, score);
            }
        }
    }
    if (!pack.IsOk() || bLying)
        return REPLY_LOG.Refuse("ReceiveActivityScore", BadBodyText(pack, bLying));

    // Entries are set one by one, with no clearing first, whereas the scores are cleared and then
    // filled from this reply.
    for (const auto& entry : vEntries)
        pHelper->SetGoActivityInfo(entry.first, entry.second);
    pHelper->ClearActivityScore();
    for (const auto& score : vScores)
        pHelper->AddActivityScore(score.first, score.second);
    if (Screens() != nullptr)
        Screens()->ShowPanel(EUIType_ActivityUI);
    return true;
}
