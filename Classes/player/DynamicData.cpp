/*
 * Stores the player's numbers in one slot array with bounds-checked access, and layers the special
 * cases on top. Gold is joined from two slots on reading and split on writing, while the level and
 * stamina setters also notify analytics, the exam or the screens. Writing those slots through
 * SetSlot skips these effects.
 */
#include "player/DynamicData.h"

#include <limits>

#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/framework/UIManager.h"
#include "core/MsgCenterMgr.h"
#include "core/TDLogic.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "quiz/NewExamLogic.h"

namespace
{

const int EXAM_CLOSE_LEVEL = 200;

} // namespace

CDynamicData::CDynamicData()
{
    for (int i = 0; i < SLOT_COUNT; ++i)
        m_nSlot[i] = InitialValue(i);
}

// Shared by the constructor and ClearDynamicData, so both give a slot the same starting value.
int CDynamicData::InitialValue(int nSlot)
{
    switch (nSlot)
    {
        case SLOT_CUR_FUBEN:
        case SLOT_CUR_MAP:
            return -1;
        case SLOT_NOVICE_QUESTIONS:
            return 1;
        default:
            return 0;
    }
}

int CDynamicData::GetSlot(int nSlot) const
{
    return IsSlot(nSlot) ? m_nSlot[nSlot] : 0;
}

void CDynamicData::SetSlot(int nSlot, int nValue)
{
    if (IsSlot(nSlot))
        m_nSlot[nSlot] = nValue;
}

void CDynamicData::AddSlot(int nSlot, int nDelta)
{
    if (!IsSlot(nSlot))
        return;
    // The sum is formed in 64 bits, where two 32-bit values can't overflow, and then clamped.
    const long long nSum = static_cast<long long>(m_nSlot[nSlot]) + nDelta;
    if (nSum > std::numeric_limits<int32_t>::max())
        m_nSlot[nSlot] = std::numeric_limits<int32_t>::max();
    else if (nSum < std::numeric_limits<int32_t>::min())
        m_nSlot[nSlot] = std::numeric_limits<int32_t>::min();
    else
        m_nSlot[nSlot] = static_cast<int32_t>(nSum);
}

void CDynamicData::ClearDynamicData()
{
    for (int i = 0; i < SLOT_RELIVE_COUNT; ++i)
    {
        if (i == SLOT_RESERVED_3 || i == SLOT_RESERVED_7)
            continue;
        m_nSlot[i] = InitialValue(i);
    }
    m_strSignature.clear();
}

void CDynamicData::SetCurLevel(int nLevel)
{
    const int nOldLevel = m_nSlot[SLOT_LEVEL];
    // An old level of 0 means none was stored yet: 0 to 30 reports nothing, 30 to 31 does.
    if (nOldLevel > 0 && nOldLevel < nLevel)
    {
        const uint64_t uPlayerId = CPlayer::m_pInstance != nullptr ? CPlayer::m_pInstance->GetPlayerId() : 0;
        CTDLogic::GetInstance()->LevelUp(AnalyticsAccountId(), AnalyticsDate(), uPlayerId, nLevel);
    }

    // Stored before the message goes out, so handlers reading the level see the new one.
    m_nSlot[SLOT_LEVEL] = nLevel;

    if (nLevel == EXAM_CLOSE_LEVEL && CPlayer::m_pInstance != nullptr)
        CPlayer::m_pInstance->GetNewExamLogic()->CloseExam();

    PostMsg("update_open");
}

void CDynamicData::SetCurThew(int nThew)
{
    m_nSlot[SLOT_THEW] = nThew;
    if (CFubenBaseListUI* pList = CUIManager::FindScreen<CFubenBaseListUI>(EUIType_FubenBaseListUI))
        pList->RefreshFubenBaseThew();
}

uint64_t CDynamicData::GetGold() const
{
    // Going through uint32_t stops sign extension: a gold of 3000000000 sits in the low slot as
    // -1294967296 and would otherwise fill the high word with ones.
    return static_cast<uint64_t>(static_cast<uint32_t>(m_nSlot[SLOT_GOLD_LOW])) |
           (static_cast<uint64_t>(static_cast<uint32_t>(m_nSlot[SLOT_GOLD_HIGH])) << 32);
}

void CDynamicData::SetGold(uint64_t uGold)
{
    m_nSlot[SLOT_GOLD_LOW] = static_cast<int32_t>(static_cast<uint32_t>(uGold & 0xFFFFFFFFu));
    m_nSlot[SLOT_GOLD_HIGH] = static_cast<int32_t>(static_cast<uint32_t>(uGold >> 32));
}

void CDynamicData::AddGold(uint64_t uGold)
{
    const uint64_t uOld = GetGold();
    const uint64_t uMax = std::numeric_limits<uint64_t>::max();
    // Comparing with the room left avoids an overflowing sum.
    SetGold(uGold > uMax - uOld ? uMax : uOld + uGold);
}

bool CDynamicData::SpendGold(uint64_t uGold)
{
    const uint64_t uOld = GetGold();
    if (uGold > uOld)
        return false;
    SetGold(uOld - uGold);
    return true;
}
