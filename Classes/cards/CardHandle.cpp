/*
 * Turns the server's confirmations of card and equipment operations into changes on the player's
 * side. RegistAllSysTemHandle ties each reply id to one static function, and these run a common
 * course: IsOwnReply checks id, body, player and length, the fields are popped in the order they
 * were sent, slots and counts are checked where present, and only then is anything reported or
 * changed. The change is left to the card rules behind Rules(), except in Card_AddExp, which
 * updates the card and the item stock directly.
 */
#include "cards/CardHandle.h"

#include <string>
#include <vector>

#include "Support/DynamicNetPackage.h"
#include "UI/cards/AdvanceSucUI.h"
#include "UI/cards/CardInfoUI.h"
#include "UI/framework/UIManager.h"
#include "cards/CardHelper.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "core/ReplyLog.h"
#include "core/TDLogic.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardData.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"

namespace
{
const unsigned short REPLY_ADD_EXP = 30072;
const unsigned short REPLY_CALL_CARD = 30073;
const unsigned short REPLY_STAR_ADD = 30074;
const unsigned short REPLY_ADVANCE = 30075;
const unsigned short REPLY_PUT_ON = 30076;
const unsigned short REPLY_LEVEL_UP = 30077;
const unsigned short REPLY_PIECE_COMPOSE = 30079;
const unsigned short REPLY_EQUIP_COMPOSE = 30080;
const unsigned short REPLY_QUICK_EQUIP = 30081;

const SReplyLog REPLY_LOG = {"Card", __FILE__};

// The reply is this function's, with a body of at least its minimum length, and the player
// record exists. A short body is refused with one log line.
bool IsOwnReply(unsigned short uId, unsigned short uOwnId, const void* pBody, unsigned short uLength,
                unsigned short uMinLength)
{
    // The length test comes last, so its log line is written only for a reply that is otherwise
    // this function's, with a player present.
    return CHandleBase::IsReplyBody(uId, uOwnId, pBody, uLength) && ThePlayer() != nullptr &&
           (uLength >= uMinLength || REPLY_LOG.RefuseReply(uId, "body too short", uLength));
}

bool IsSlot(unsigned short uId, int nSlot)
{
    if (CCardHelper::IsEquipSlot(nSlot))
        return true;
    REPLY_LOG.RefuseReply(uId, "slot outside 0 to 5", nSlot);
    return false;
}

// Reads the player without a test, so it may be called only after IsOwnReply has passed.
CCardHelper* Rules()
{
    return CPlayer::m_pInstance->GetCardHelper();
}

// Reports the equipment that the card's table row names for the slot. A card without a row is left
// out of analytics, but the caller still goes on to the card rules.
void PutOnAnalytics(int nCardId, int nSlot)
{
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    if (pParam != nullptr)
        CTDLogic::GetInstance()->PutonEquip(AnalyticsAccountId(), AnalyticsDate(),
                                            CPlayer::m_pInstance->GetPlayerId(), nCardId,
                                            pParam->GetCardAdvanceNeedEquip(nSlot));
}
} // namespace

void CCardHandle::RegistAllSysTemHandle()
{
    // Each id here must match the one its function passes to IsOwnReply; with a mismatch every
    // such reply would be refused.
    RegistHandle(REPLY_ADD_EXP, &CCardHandle::Card_AddExp);
    RegistHandle(REPLY_CALL_CARD, &CCardHandle::Card_Call);
    RegistHandle(REPLY_STAR_ADD, &CCardHandle::Card_StarAdd);
    RegistHandle(REPLY_ADVANCE, &CCardHandle::Card_Advance);
    RegistHandle(REPLY_PUT_ON, &CCardHandle::Equip_PutOn);
    RegistHandle(REPLY_LEVEL_UP, &CCardHandle::Equip_LevelUp);
    RegistHandle(REPLY_PIECE_COMPOSE, &CCardHandle::Piece_Compose);
    RegistHandle(REPLY_EQUIP_COMPOSE, &CCardHandle::Equip_Compose);
    RegistHandle(REPLY_QUICK_EQUIP, &CCardHandle::Equip_Quick);
}

bool CCardHandle::Card_AddExp(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                              unsigned short uLength)
{
    // Twenty bytes are five 4-byte integers; a longer body passes and its tail is ignored.
    if (!IsOwnReply(uId, REPLY_ADD_EXP, pBody, uLength, 20))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCardId = pack.Pop<int>();
    const int nItemId = pack.Pop<int>();
    const int nItemCount = pack.Pop<int>();
    const int nLevel = pack.Pop<int>();
    const int nExp = pack.Pop<int>();
    CCardData* pCard = CPlayer::m_pInstance->GetCardContainer()->GetCardDataByItemID(nCardId);
    if (pCard == nullptr)
        return false;
    // Compared before SetLevel overwrites the old level: a card at 10 with a reply of 12 counts as
    // a level-up, while one that stays at 10 sends no analytics and posts 0.
    const bool bLevelUp = nLevel > pCard->GetLevel();
    if (bLevelUp)
        CTDLogic::GetInstance()->HeroLevelUp(AnalyticsAccountId(), AnalyticsDate(),
                                             CPlayer::m_pInstance->GetPlayerId(), nCardId, nLevel);
    // Level and experience are set to the reply's values, not added to the old ones.
    // RefreshProperty follows both, so that it works from the new values.
    pCard->SetLevel(nLevel);
    pCard->SetExp(nExp);
    pCard->RefreshProperty();
    CPlayer::m_pInstance->GetPropsContainer()->DeleteProps(nItemId, nItemCount);
    CMsgParam param(bLevelUp ? 1 : 0);
    param.SetBool(bLevelUp);
    PostMsg("CardAddExp_AddExp", param);
    CPlayer::m_pInstance->GetCardContainer()->ChangeCardState();
    return true;
}

bool CCardHandle::Card_Call(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                            unsigned short uLength)
{
    if (!IsOwnReply(uId, REPLY_CALL_CARD, pBody, uLength, 4))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCardId = pack.Pop<int>();
    CTDLogic::GetInstance()->CallHero(AnalyticsAccountId(), AnalyticsDate(),
                                      CPlayer::m_pInstance->GetPlayerId(), nCardId);
    Rules()->RealCallCard(nCardId);
    return true;
}

bool CCardHandle::Card_StarAdd(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                               unsigned short uLength)
{
    if (!IsOwnReply(uId, REPLY_STAR_ADD, pBody, uLength, 8))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCardId = pack.Pop<int>();
    const int nStars = pack.Pop<int>();
    // Refused before the panel is shown or a message posted, so a bad count leaves the screen and
    // the card as they were.
    if (nStars < 1 || nStars > CCardHelper::MAX_STARS)
    {
        REPLY_LOG.RefuseReply(uId, "star count outside 1 to 5", nStars);
        return false;
    }
    ShowPanelDirect(EUIType_StrengthSucUI);
    // Both messages carry the same card id, so only their order around RealCardStarAdd tells the
    // two sides apart: left is posted before the stars change, right after.
    PostMsg("StrengthSuc_SetLeftCard", nCardId);
    Rules()->RealCardStarAdd(nCardId, nStars);
    PostMsg("StrengthSuc_SetRightCard", nCardId);
    HidePanelDirect(EUIType_StrengthSucUI);
    CCardInfoUI* pInfo = CUIManager::FindScreen<CCardInfoUI>(EUIType_CardInfoUI);
    if (pInfo != nullptr)
        pInfo->PlayAdvanceEffect();
    return true;
}

bool CCardHandle::Card_Advance(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                               unsigned short uLength)
{
    if (!IsOwnReply(uId, REPLY_ADVANCE, pBody, uLength, 4))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCardId = pack.Pop<int>();
    // Shown before the lookup that needs the result screen. Without that screen the function stops
    // early and RealCardAdvance is not reached.
    ShowPanelDirect(EUIType_AdvanceSucUI);
    CAdvanceSucUI* pResult = CUIManager::FindScreen<CAdvanceSucUI>(EUIType_AdvanceSucUI);
    if (pResult == nullptr)
        return false;
    pResult->ChangeBackground(nCardId);
    HidePanelDirect(EUIType_AdvanceSucUI);
    PostMsg("AdvanceSuc_SetLeftCard", nCardId);
    Rules()->RealCardAdvance(nCardId);
    return true;
}

bool CCardHandle::Equip_PutOn(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                              unsigned short uLength)
{
    if (!IsOwnReply(uId, REPLY_PUT_ON, pBody, uLength, 8))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCardId = pack.Pop<int>();
    const int nSlot = pack.Pop<int>();
    if (!IsSlot(uId, nSlot))
        return false;
    PutOnAnalytics(nCardId, nSlot);
    Rules()->RealEquipPutOn(nCardId, nSlot);
    return true;
}

bool CCardHandle::Equip_LevelUp(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                unsigned short uLength)
{
    // Twelve bytes for three integers and eight for the gold make the minimum of 20.
    if (!IsOwnReply(uId, REPLY_LEVEL_UP, pBody, uLength, 20))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    // Each field is popped in its own statement: C++ does not fix the order in which call
    // arguments are evaluated, so popping inside the call could swap them.
    const int nCardId = pack.Pop<int>();
    const int nSlot = pack.Pop<int>();
    const int nLevel = pack.Pop<int>();
    const unsigned long long uGold = pack.Pop<unsigned long long>();
    if (!IsSlot(uId, nSlot))
        return false;
    Rules()->RealEquipLevelUp(nCardId, nSlot, nLevel, uGold);
    return true;
}

bool CCardHandle::Piece_Compose(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                unsigned short uLength)
{
    if (!IsOwnReply(uId, REPLY_PIECE_COMPOSE, pBody, uLength, 4))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    // Popping inside the call is fine with a single field, as there is no order to lose.
    Rules()->RealPieceCompose(pack.Pop<int>());
    return true;
}

bool CCardHandle::Equip_Compose(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                unsigned short uLength)
{
    if (!IsOwnReply(uId, REPLY_EQUIP_COMPOSE, pBody, uLength, 4))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    Rules()->RealEquipCompose(pack.Pop<int>());
    return true;
}

bool CCardHandle::Equip_Quick(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                              unsigned short uLength)
{
    // Eight bytes cover the card and the count, so a reply with no slots passes and hands the
    // rules an empty list.
    if (!IsOwnReply(uId, REPLY_QUICK_EQUIP, pBody, uLength, 8))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCardId = pack.Pop<int>();
    const int nCount = pack.Pop<int>();
    // The body must hold every slot counted: a lying count would apply slots never sent.
    if (nCount < 0 || nCount > pack.GetRemain() / 4)
    {
        REPLY_LOG.RefuseReply(uId, "slot count does not match the body", nCount);
        return false;
    }
    // The count is bounded by the body here, and so is the reserve: a body of 20 bytes leaves 12
    // after the two integers, so a count of 3 passes and 4 is refused.
    std::vector<int> vSlots;
    vSlots.reserve(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i)
    {
        const int nSlot = pack.Pop<int>();
        if (!IsSlot(uId, nSlot))
            return false;
        vSlots.push_back(nSlot);
    }
    // A separate pass once every slot is checked, so one bad slot refuses the whole reply with
    // nothing reported or put on. Repeated slots are kept and reported each time.
    for (int nSlot : vSlots)
        PutOnAnalytics(nCardId, nSlot);
    Rules()->RealQuickEquip(nCardId, vSlots);
    return true;
}
