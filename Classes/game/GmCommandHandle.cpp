/*
 * Applies the server's replies to GM commands to the local player's data and refreshes the screens
 * that show it. RegistAllSysTemHandle ties each reply id to a handler, and the handlers share one
 * path: check the id, the body and the objects needed, read the values, confirm the body was long
 * enough, and then write. Nothing is changed before that last check passes. False means the reply
 * was refused; true means it was dealt with, even when it named an unknown card or stage and so
 * changed nothing. The order of the Pop calls is the order of the fields in the body.
 */
#include "game/GmCommandHandle.h"

#include <string>

#include "Support/DynamicNetPackage.h"
#include "UI/cards/TreasureBoxUI.h"
#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/dungeon/FubenUI.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainUI.h"
#include "arena/PvpSend.h"
#include "core/MsgCenterMgr.h"
#include "core/ReplyLog.h"
#include "dungeon/ActivityHelper.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardData.h"
#include "shop/RechargeLogic.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"
#include "tables/PlayerLevelParam.h"
#include "tables/TableDataMgr.h"
#include "tutorial/NewbieLogic.h"

namespace
{

// Shared by the handlers through IsBodyWhole, so their refusals carry the same tag and this source
// file's path.
const SReplyLog REPLY_LOG = {"GM", __FILE__};

// After the values were read: a body too short for them is refused with one log line.
bool IsBodyWhole(const _SDynamicNetPackage& pack, unsigned short uId)
{
    // One test after the last Pop covers all the reads before it. GmAddCard, for example, reads
    // two ints: a body that holds just the first one fails here, before any card is added.
    if (pack.IsOk())
        return true;
    return REPLY_LOG.RefuseReply(uId,
                                 "its body of " + std::to_string(pack.GetLength()) + " bytes is too short");
}

// Uses the player without testing it, so a handler may call this only after its opening guard has
// found m_pInstance set.
CDynamicData* Numbers()
{
    return CPlayer::m_pInstance->GetDynamicData();
}

void HideGmUI()
{
    // Does nothing when the UI manager doesn't exist, so handlers can call it without a check of
    // their own.
    if (CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->HidePanelDirect(EUIType_GmUI);
}

// The main screen's bars when they exist.
CMainUI* MainUI()
{
    // Gives null when the screen isn't there; callers test the result, store the data either way
    // and skip just the redraw.
    return CUIManager::FindScreen<CMainUI>(EUIType_MainUI);
}

// A dungeon screen that exists and is visible rebuilds its content.
template <class T>
void ReshowIfVisible(EUIType eType)
{
    // A hidden screen is left alone. For a visible one the show method is called directly, which
    // rebuilds the content without asking the UI manager to open the panel again.
    T* pUI = CUIManager::FindScreen<T>(eType);
    if (pUI != nullptr && pUI->GetVisible())
        pUI->OnShowPanel();
}

// Both the map screen and the stage list show stage progress, so a change of stars has to reach
// whichever of them is visible.
void RefreshDungeonScreens()
{
    ReshowIfVisible<CFubenUI>(EUIType_FubenUI);
    ReshowIfVisible<CFubenBaseListUI>(EUIType_FubenBaseListUI);
}
} // namespace

// Each id here is repeated as a constant in its handler's IsReplyBody check, so the two must
// change together. If GmAddCard were registered under another number, its check against 30032
// would no longer match the incoming id.
void CGmCommandHandle::RegistAllSysTemHandle()
{
    RegistHandle(30032, &CGmCommandHandle::GmAddCard);
    RegistHandle(30033, &CGmCommandHandle::GmSetLevel);
    RegistHandle(30034, &CGmCommandHandle::GmSetExp);
    RegistHandle(30035, &CGmCommandHandle::GmSetThew);
    RegistHandle(30036, &CGmCommandHandle::GmSetMoney);
    RegistHandle(30037, &CGmCommandHandle::GmSetRune);
    RegistHandle(30038, &CGmCommandHandle::GmSceneOpen);
    RegistHandle(30039, &CGmCommandHandle::GmSceneNumReset);
    RegistHandle(30040, &CGmCommandHandle::GmSceneStar);
    RegistHandle(30041, &CGmCommandHandle::GmAddItem);
    RegistHandle(30042, &CGmCommandHandle::GmAddFriendPoint);
    RegistHandle(30043, &CGmCommandHandle::GmWearEquip);
    RegistHandle(30044, &CGmCommandHandle::GmNewbieStep);
    // Listed out of numeric order, which does no harm: each entry is tied to its own id and not to
    // its position.
    RegistHandle(30051, &CGmCommandHandle::GmNewbieComStep);
    RegistHandle(30045, &CGmCommandHandle::GmResetArena);
    RegistHandle(30046, &CGmCommandHandle::GmSetArenaPoint);
    RegistHandle(30047, &CGmCommandHandle::GmResetActivityGoNum);
    RegistHandle(30048, &CGmCommandHandle::GmResetFinal);
    RegistHandle(30049, &CGmCommandHandle::GmRecharge);
    RegistHandle(30050, &CGmCommandHandle::GmPvp);
    RegistHandle(30052, &CGmCommandHandle::GmResetCrusade);
    RegistHandle(30053, &CGmCommandHandle::GmAddPvpCoin);
    RegistHandle(30054, &CGmCommandHandle::GmAddCrusadeMedal);
}

// Adds a card at the given level. The tables are needed as well as the player, because the card id
// is looked up before anything is created.
bool CGmCommandHandle::GmAddCard(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                 unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30032, pBody, uLength) || CPlayer::m_pInstance == nullptr ||
        Tables() == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCardId = pack.Pop<int>();
    const int nLevel = pack.Pop<int>();
    if (!IsBodyWhole(pack, uId))
        return false;
    // An id without a table row ends the work with true: the reply itself was well formed, there
    // is just no such card to add.
    if (Tables()->GetData<CCardParam>(TABLE_CARD, nCardId) == nullptr)
        return true;
    CCardData* pCard =
        CPlayer::m_pInstance->GetCardContainer()->AddCard(nCardId, nLevel, 1, false, EAddCardSource_Default);
    // AddCard can come back without a card, so the follow-up steps depend on its result.
    if (pCard != nullptr)
    {
        // Experience is set before the refresh, so the properties are worked out from the card's
        // final state.
        pCard->SetExp(0);
        pCard->RefreshProperty();
    }
    return true;
}

namespace
{
// Common body of GmSetLevel and GmSetExp, whose replies both carry the level and then the
// experience. The caller passes its own id as uOwnId so that the id check still tells the two
// replies apart.
bool SetLevelAndExp(unsigned short uId, unsigned short uOwnId, void* pBody, unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, uOwnId, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nLevel = pack.Pop<int>();
    const int nExp = pack.Pop<int>();
    if (!IsBodyWhole(pack, uId))
        return false;
    // Both numbers are stored before the main screen redraws, so the level and the bar are drawn
    // from the same new state.
    Numbers()->SetCurLevel(nLevel);
    Numbers()->SetSlot(CDynamicData::SLOT_EXP, nExp);
    if (CMainUI* pMain = MainUI())
    {
        pMain->SetLevel();
        pMain->SetExpBar();
    }
    return true;
}
} // namespace

bool CGmCommandHandle::GmSetLevel(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                  unsigned short uLength)
{
    // The reply to a level change also brings the experience, so both are replaced together.
    return SetLevelAndExp(uId, 30033, pBody, uLength);
}

bool CGmCommandHandle::GmSetExp(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                unsigned short uLength)
{
    // Same layout as the level reply: the level comes first in the body even though the command is
    // about experience.
    return SetLevelAndExp(uId, 30034, pBody, uLength);
}

// Stores the new thew and, when it crosses the maximum for the player's level, switches the
// restore process off or on.
bool CGmCommandHandle::GmSetThew(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                 unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30035, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nThew = pack.Pop<int>();
    if (!IsBodyWhole(pack, uId))
        return false;
    // The maximum comes from the row for the current level. With no tables or no such row it
    // becomes 0, and then a change between values of zero or more counts as no crossing.
    const PlayerLevelParam* pLevel =
        Tables() != nullptr
            ? Tables()->GetData<PlayerLevelParam>(TABLE_PLAYER_LEVEL, Numbers()->GetCurLevel())
            : nullptr;
    const int nMax = pLevel != nullptr ? pLevel->GetMaxThew() : 0;
    // The old value must be read before the write below, since the crossing is found by comparing
    // the two.
    const int nOld = Numbers()->GetCurThew();
    Numbers()->SetCurThew(nThew);
    CThewHelper* pThew = CPlayer::m_pInstance->GetThewHelper();
    // Just a crossing of the maximum matters. With a maximum of 100, going from 80 to 120 clears
    // the restore state and posts the message, going from 120 to 80 starts restoring, and going
    // from 80 to 90 or from 120 to 130 does neither. Reaching exactly 100 counts as full.
    if (nOld < nMax && nThew >= nMax)
    {
        pThew->ClearThewParam();
        PostMsg("Main_ThewEnough");
    }
    else if (nOld >= nMax && nThew < nMax)
    {
        // Restoring starts with a whole interval, since a player who was full had no part of one
        // already run down.
        pThew->BeginThewRestore(CThewHelper::RESTORE_SECONDS);
    }
    return true;
}

bool CGmCommandHandle::GmSetMoney(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                  unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30036, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    // Gold is read as an unsigned long long, unlike the int values of the other replies. The type
    // decides how many bytes are taken from the body, so it must match what the server writes.
    const unsigned long long uGold = pack.Pop<unsigned long long>();
    if (!IsBodyWhole(pack, uId))
        return false;
    Numbers()->SetGold(uGold);
    if (CMainUI* pMain = MainUI())
        pMain->SetGold();
    return true;
}

bool CGmCommandHandle::GmSetRune(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                 unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30037, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nRune = pack.Pop<int>();
    if (!IsBodyWhole(pack, uId))
        return false;
    // Replaces the stored amount: the reply carries the new total and not a difference.
    Numbers()->SetSlot(CDynamicData::SLOT_RUNE, nRune);
    if (CMainUI* pMain = MainUI())
        pMain->SetRune();
    return true;
}

// Gives three stars to each stage of the maps it finds. The body is checked but no value is read
// from it, so there is no length check either.
bool CGmCommandHandle::GmSceneOpen(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                   unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30038, pBody, uLength) || CPlayer::m_pInstance == nullptr ||
        Tables() == nullptr)
        return false;
    CFubenMgr* pFuben = CPlayer::m_pInstance->GetFubenMgr();
    const int nMapCount = Tables()->GetDataCount(TABLE_FUBEN);
    // The counter is used as a map id, not as an index, so the loop includes the count itself.
    // With three maps it tries ids 0 to 3, which covers numbering from 0 as well as from 1; an id
    // without a row is skipped.
    for (int nMap = 0; nMap <= nMapCount; ++nMap)
    {
        const CFuben* pMap = Tables()->GetData<CFuben>(TABLE_FUBEN, nMap);
        if (pMap == nullptr)
            continue;
        for (int nStage : pMap->GetFubenBaseSet())
            pFuben->SetFubenBaseStar(nStage, 3);
    }
    // Refreshed once after the loop, so the screens aren't rebuilt for each stage.
    RefreshDungeonScreens();
    return true;
}

bool CGmCommandHandle::GmSceneNumReset(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                       void* pBody, unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30039, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    // Resets the entry counts and then rebuilds the stage list alone; the map screen isn't
    // touched, as the stars stay the same.
    CPlayer::m_pInstance->GetFubenMgr()->ResetFubenBaseEnterNum();
    ReshowIfVisible<CFubenBaseListUI>(EUIType_FubenBaseListUI);
    return true;
}

bool CGmCommandHandle::GmSceneStar(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                   unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30040, pBody, uLength) || CPlayer::m_pInstance == nullptr ||
        Tables() == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nStage = pack.Pop<int>();
    const int nStars = pack.Pop<int>();
    if (!IsBodyWhole(pack, uId))
        return false;
    // An unknown stage gets no star entry and causes no redraw, yet the reply still counts as
    // handled.
    if (Tables()->GetData<CFubenBase>(TABLE_FUBEN_BASE, nStage) != nullptr)
    {
        CPlayer::m_pInstance->GetFubenMgr()->SetFubenBaseStar(nStage, nStars);
        RefreshDungeonScreens();
    }
    return true;
}

bool CGmCommandHandle::GmAddItem(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                 unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30041, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nItemId = pack.Pop<int>();
    const int nCount = pack.Pop<int>();
    if (!IsBodyWhole(pack, uId))
        return false;
    // The item source marks these items as coming from a GM command. No screen is refreshed from
    // here.
    CPlayer::m_pInstance->GetPropsContainer()->AddProps(nItemId, nCount, EItemSource_GM);
    return true;
}

bool CGmCommandHandle::GmAddFriendPoint(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                        void* pBody, unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30042, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nPoints = pack.Pop<int>();
    if (!IsBodyWhole(pack, uId))
        return false;
    // Adds to the current points where most handlers replace a value: with 30 points stored, a
    // reply of 20 leads to 50.
    Numbers()->AddSlot(CDynamicData::SLOT_FRIEND_POINT, nPoints);
    if (CTreasureBoxUI* pDraw = CUIManager::FindScreen<CTreasureBoxUI>(EUIType_TreasureBoxUI))
        pDraw->RefFriendUI();
    return true;
}

// Fills the equipment slots of a card the player already has. The body names the card by its table
// id.
bool CGmCommandHandle::GmWearEquip(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                   unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30043, pBody, uLength) || CPlayer::m_pInstance == nullptr ||
        Tables() == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCardId = pack.Pop<int>();
    if (!IsBodyWhole(pack, uId))
        return false;
    CCardData* pCard = CPlayer::m_pInstance->GetCardContainer()->GetCardDataByItemID(nCardId);
    // A card the player doesn't own, or one without a table row, is left alone and the reply still
    // counts as handled.
    if (pCard == nullptr || Tables()->GetData<CCardParam>(TABLE_CARD, nCardId) == nullptr)
        return true;
    // Goes through slots 0 to ADVANCE_EQUIP_COUNT - 1. The refresh waits until after the loop, so
    // the properties are worked out once with all the slots filled.
    for (int nSlot = 0; nSlot < CCardParam::ADVANCE_EQUIP_COUNT; ++nSlot)
        pCard->AddEquip(nSlot, 0);
    pCard->RefreshProperty();
    return true;
}

bool CGmCommandHandle::GmNewbieStep(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                    unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30044, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nStep = pack.Pop<int>();
    if (!IsBodyWhole(pack, uId))
        return false;
    // The step is stored before the message is posted, so a listener that reads it sees the new
    // one. The message is the level-up one, reused here although the level doesn't change.
    Numbers()->SetSlot(CDynamicData::SLOT_NEWBIE_STEP, nStep);
    PostMsg("Player_Levelup");
    HideGmUI();
    return true;
}

bool CGmCommandHandle::GmResetArena(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                    unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30045, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    // Sets the used arena entries back to zero. The target value is fixed, so nothing is read from
    // the body.
    Numbers()->SetSlot(CDynamicData::SLOT_ARENA_ENTRIES, 0);
    return true;
}

bool CGmCommandHandle::GmSetArenaPoint(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                       void* pBody, unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30046, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    // Read as a whole int although just its lowest byte is used below. A value of 256 therefore
    // gives false, because its low byte is 0, while 257 gives true.
    const int nValue = pack.Pop<int>();
    if (!IsBodyWhole(pack, uId))
        return false;
    // The flag is one byte wide: only the value's lowest byte counts.
    CPlayer::m_pInstance->GetArenaHelper()->SetIsAnswered((nValue & 0xFF) != 0);
    return true;
}

bool CGmCommandHandle::GmResetActivityGoNum(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                            void* pBody, unsigned short uLength)
{
    // This handler works on the logic root's activity helper and not on the player, so its guard
    // tests those two pointers instead of the player.
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (!CHandleBase::IsReplyBody(uId, 30047, pBody, uLength) || pLogic == nullptr ||
        pLogic->GetActivityHelper() == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nActivity = pack.Pop<int>();
    if (!IsBodyWhole(pack, uId))
        return false;
    pLogic->GetActivityHelper()->ResetGoActivityNum(nActivity);
    return true;
}

bool CGmCommandHandle::GmResetFinal(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                    unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30048, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    // The counterpart of GmResetArena for the final's entries, held in a slot of their own.
    Numbers()->SetSlot(CDynamicData::SLOT_FINAL_ENTRIES, 0);
    return true;
}

// Applies the result of a recharge: the rune total, the VIP level and the VIP experience replace
// the old values, and the fourth number is passed on to the player's recharge record.
bool CGmCommandHandle::GmRecharge(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                  unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30049, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nRune = pack.Pop<int>();
    const int nVipLevel = pack.Pop<int>();
    const int nVipExp = pack.Pop<int>();
    const int nPack = pack.Pop<int>();
    if (!IsBodyWhole(pack, uId))
        return false;
    Numbers()->SetSlot(CDynamicData::SLOT_RUNE, nRune);
    Numbers()->SetSlot(CDynamicData::SLOT_VIP_LEVEL, nVipLevel);
    Numbers()->SetSlot(CDynamicData::SLOT_VIP_EXP, nVipExp);
    CPlayer::m_pInstance->m_RechargeCom.AddRechargeTime(nPack);
    // Posted after the writes above, so that screens answering the message read the new VIP
    // values.
    PostMsg("Ref_VipInfo");
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    // The recharge screen is an extra: a missing logic root or helper doesn't turn the stored
    // recharge into a refused reply.
    if (pLogic != nullptr && pLogic->GetRechargeLogic() != nullptr)
        pLogic->GetRechargeLogic()->RefRechargeUI();
    if (CMainUI* pMain = MainUI())
    {
        pMain->SetGold();
        pMain->SetRune();
    }
    return true;
}

bool CGmCommandHandle::GmPvp(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                             unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30050, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nRank = pack.Pop<int>();
    if (!IsBodyWhole(pack, uId))
        return false;
    // The rank is stored first, and then a request goes back to the server through the PVP sender.
    // Without a network root the rank stays set and nothing is sent.
    CPlayer::m_pInstance->m_PVPCom.SetMyRank(nRank);
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pNet != nullptr && pNet->GetPvpSend() != nullptr)
        pNet->GetPvpSend()->SendPvpChallengeWin();
    return true;
}

// Adds the tutorial steps from nFirst up to, but not including, nEnd. The helper that takes the
// steps is part of the opening guard, since without it there would be nowhere to put them.
bool CGmCommandHandle::GmNewbieComStep(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                       void* pBody, unsigned short uLength)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (!CHandleBase::IsReplyBody(uId, 30051, pBody, uLength) || CPlayer::m_pInstance == nullptr ||
        pLogic == nullptr || pLogic->GetNewbieLogic() == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nFirst = pack.Pop<int>();
    const int nEnd = pack.Pop<int>();
    if (!IsBodyWhole(pack, uId))
        return false;
    // Only steps of the tutorial table count, so the walk goes over the table's records and
    // never over the server's range, however wide that is.
    CTableDataMgr* pTables = Tables();
    // With no tables the count is 0 and the loop adds nothing, but the message is still posted and
    // the GM panel is still hidden.
    const int nCount = pTables != nullptr ? pTables->GetDataCount(TABLE_NEWBIE) : 0;
    for (int i = 0; i < nCount; ++i)
    {
        const CTableBaseInfo* pStep = pTables->GetDataByIndex(TABLE_NEWBIE, i);
        // The first id is included and the last one isn't: a reply of 5 and 8 adds those of steps
        // 5, 6 and 7 that the table has. Equal or reversed bounds add none. Since the walk goes by
        // index, gaps between the ids don't matter.
        if (pStep != nullptr && pStep->GetId() >= nFirst && pStep->GetId() < nEnd)
            pLogic->GetNewbieLogic()->AddSpacialStep(pStep->GetId());
    }
    PostMsg("Player_Levelup");
    HideGmUI();
    return true;
}

bool CGmCommandHandle::GmResetCrusade(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                      void* pBody, unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30052, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    // Sets the crusade's reset counter to zero. As in the other plain resets, the body is checked
    // but not read.
    CPlayer::m_pInstance->GetTrialCom()->SetResetCount(0);
    return true;
}

bool CGmCommandHandle::GmAddPvpCoin(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                    unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30053, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nValue = pack.Pop<int>();
    if (!IsBodyWhole(pack, uId))
        return false;
    // The received number goes on as it came: no old amount is read or summed here. The fixed
    // first argument, 1, selects what SetChallengeRight changes.
    CPlayer::m_pInstance->m_PVPCom.SetChallengeRight(1, nValue);
    return true;
}

bool CGmCommandHandle::GmAddCrusadeMedal(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                         void* pBody, unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30054, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCoin = pack.Pop<int>();
    if (!IsBodyWhole(pack, uId))
        return false;
    // Here too the number is handed to a setter unchanged, so the reply has to carry the total and
    // not the amount gained.
    CPlayer::m_pInstance->GetTrialCom()->SetCrusadeCoin(nCoin);
    return true;
}
