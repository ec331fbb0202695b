/*
 * Plays the loot of a fight as a chain of timed events in which the end callback of one step
 * starts the next. Monster drops wait, fly out as boxes, rest, open, and send their loot up and
 * then to the counter; the treasure box waits, plays its opening effect and then sends a coin and
 * an item along the same last two steps. The ids of pending events and the objects on screen are
 * held in member sets. Each callback first takes its own id out, and EndCheck reports the end once
 * all those sets are empty.
 */
#include "battle/DropEffMgr.h"
#include "game/Roots.h"

#include <algorithm>

#include "engine/FadeOut.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/Sprite.h"
#include "engine/Widget.h"

#include "Support/Log.h"
#include "UI/battle/StandUI.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/ScaleEffect.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WaitEffect.h"
#include "UI/quiz/AnswerMgr.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "battle/ClientBattleCache.h"
#include "battle/PosMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/DynamicData.h"
#include "tables/CardParam.h"
#include "tables/CardStanInfoData.h"
#include "tables/ConfigMgr.h"
#include "tables/EquipParam.h"
#include "tables/ItemParam.h"
#include "tables/PropertyPicture.h"
#include "tables/SceneStandData.h"
#include "tables/TableDataMgr.h"

namespace
{

// The box disappears this long after its opening fade.
const float BOX_REMOVE_DELAY = 0.1f;
// Used both to fetch the layer widget and as the drawing order of loot inside it.
const int WIDGET_LAYER_DEPTH = 7;
const int BOX_ICON_DEPTH = 100;
const int BIND_MONSTER_DROP = 12;
const int BIND_SCREEN_TREASURE = 16;
const int TREASURE_COMBIN_ID = 132;
// The screen type the loot icons are drawn for, and the one their card heads pass on.
const EUIType LOOT_UI_TYPE = EUIType_StandUI;
// Past the last type: the card heads of the loot load no screen's sheets.
const EUIType LOOT_HEAD_UI_TYPE = EUIType_Count;
const char* const UI_IMAGE_FOLDER = "UI/ui_image_kv/";
const char* const MONEY_PICTURE = "UI/ui_image_kv/item/huobi_jinbi.png";
const char* const MISSING_PICTURE = "/cc_2x2_white_image";

std::string ConfigString(int nId)
{
    CGameLogicMgr* pLogic = Logic();
    return pLogic != nullptr && pLogic->GetConfigMgr() != nullptr ? pLogic->GetConfigMgr()->GetString(nId)
                                                                  : std::string();
}

void DebugLog(const char* szFormat, int nId)
{
    CGameLogicMgr* pLogic = Logic();
    if (pLogic != nullptr && pLogic->GetLog() != nullptr)
        pLogic->GetLog()->WriteDebugLog(szFormat, nId);
}

// Takes over the effect: when there is no effect manager it is released here, so the caller must
// not touch it after a 0. Callers read 0 as a step that will never call back and clean up at once.
int PlayThroughEffectMgr(CEffectBaseEvent* pEffect)
{
    CGameLogicMgr* pLogic = Logic();
    if (pLogic == nullptr || pLogic->GetEffectMgr() == nullptr)
    {
        pEffect->release();
        return 0;
    }
    return pLogic->GetEffectMgr()->PlayEffect(pEffect);
}

CBattleHelper* Fight()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    return pPlayer != nullptr ? pPlayer->GetBattleHelper() : nullptr;
}

// The world position of a counter in the space of the node's parent.
engine::Vec2 CounterPointFor(engine::Node* pNode, engine::Widget* pTarget)
{
    // The node and the counter may hang under different parents, so the position goes through
    // world space. Without a parent a position is taken as world space already.
    engine::Node* pTargetParent = pTarget->getParent();
    const engine::Vec2 ptWorld = pTargetParent != nullptr
                                     ? pTargetParent->convertToWorldSpace(pTarget->getPosition())
                                     : pTarget->getPosition();
    engine::Node* pParent = pNode->getParent();
    return pParent != nullptr ? pParent->convertToNodeSpace(ptWorld) : ptWorld;
}
} // namespace

// --- SImageDropInfo

void SImageDropInfo::StopEffect()
{
    // Id 0 means there is no glow. The id is reset even when the effect has already ended, so a
    // second call does nothing.
    if (nEffectId == 0)
        return;
    CGameLogicMgr* pLogic = Logic();
    if (pLogic != nullptr && pLogic->GetEffectMgr() != nullptr &&
        pLogic->GetEffectMgr()->ContainEffect(nEffectId))
        pLogic->GetEffectMgr()->StopEffect(nEffectId);
    nEffectId = 0;
}

void SImageDropInfo::PlayEffect(engine::Widget* pImage)
{
    // An image has one glow at most, so the former one is stopped first.
    StopEffect();
    if (pImage == nullptr)
        return;
    nEffectId = PlayThroughEffectMgr(
        new CEffectCombinEvent(GLOW_COMBIN_ID, pImage, engine::Vec2(0.0f, 0.0f), 0.0f, 0.0f, false));
}

void SImageDropInfo::OutFadeEffect(float fSeconds)
{
    CGameLogicMgr* pLogic = Logic();
    if (nEffectId == 0 || pLogic == nullptr || pLogic->GetEffectMgr() == nullptr ||
        !pLogic->GetEffectMgr()->ContainEffect(nEffectId) || pLogic->GetEventMgr() == nullptr)
        return;
    // The id is kept after the fade starts, so StopEffect can still end the glow when the box is
    // removed.
    if (auto* pGlow = dynamic_cast<CEffectCombinEvent*>(pLogic->GetEventMgr()->FindEvent(nEffectId)))
        pGlow->OutFade(fSeconds);
}

// --- CDropEffMgr

CDropEffMgr::~CDropEffMgr()
{
    // The event manager may outlive this manager: none of its events may call back here.
    DetachEvents(false);
    // Gives back the reference that CreateDropBoxImage took with retain; the parent's own
    // reference goes with removeFromParent.
    for (auto& entry : m_mapBoxes)
    {
        entry.first->removeFromParent();
        entry.first->release();
    }
    m_mapBoxes.clear();
    for (CCardUI* pLoot : m_setLoot)
    {
        if (pLoot->GetRoot() != nullptr)
            pLoot->GetRoot()->removeFromParent();
        pLoot->ReleaseUI();
        pLoot->release();
    }
    m_setLoot.clear();
    for (engine::Sprite* pCoin : m_setMoney)
    {
        pCoin->removeFromParent();
        pCoin->release();
    }
    m_setMoney.clear();
}

// Step callbacks get only an id and read what they work on from the tags of the event found here.
// If it is null, they have no object to carry on with.
CBaseEvent* CDropEffMgr::FindEvent(int nId)
{
    CGameLogicMgr* pLogic = Logic();
    return pLogic != nullptr && pLogic->GetEventMgr() != nullptr ? pLogic->GetEventMgr()->FindEvent(nId)
                                                                 : nullptr;
}

CStandUI* CDropEffMgr::GetStandUI()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    return pUI != nullptr ? pUI->FindUI<CStandUI>(EUIType_StandUI) : nullptr;
}

engine::Widget* CDropEffMgr::GetWidgetLayer()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    return pUI != nullptr ? pUI->GetLayerWidget(WIDGET_LAYER_DEPTH) : nullptr;
}

engine::Vec2 CDropEffMgr::TreasurePoint()
{
    CGameLogicMgr* pLogic = Logic();
    if (pLogic == nullptr || pLogic->GetPosMgr() == nullptr)
        return engine::Vec2(0.0f, 0.0f);
    return pLogic->GetPosMgr()->FindEffectPos(BIND_SCREEN_TREASURE, engine::Vec2(0.0f, 0.0f),
                                              engine::Size(0.0f, 0.0f), false, 1.0f);
}

bool CDropEffMgr::IsEffectEnd() const
{
    // The drop records in m_vDrops do not count: they stay after the show and are replaced by the
    // next push for the same position.
    return m_mapBoxes.empty() && m_setMoves.empty() && m_setLoot.empty() && m_setWaits.empty() &&
           m_nTreasureEffectId == 0 && m_setMoney.empty() && m_setScales.empty();
}

// --- drop records

SDropInfo* CDropEffMgr::GetDropInfo(int nPos)
{
    // The pointer leads into the vector, so it is valid only until the next push or erase.
    for (SDropInfo& drop : m_vDrops)
        if (drop.nPos == nPos)
            return &drop;
    return nullptr;
}

void CDropEffMgr::EreaseDropInfo(int nPos)
{
    m_vDrops.erase(std::remove_if(m_vDrops.begin(), m_vDrops.end(),
                                  [nPos](const SDropInfo& drop) { return drop.nPos == nPos; }),
                   m_vDrops.end());
}

void CDropEffMgr::PushDropInfo(int nPos, const std::vector<int>& vCards, const std::vector<int>& vItems)
{
    // One record per position: a new drop replaces the old one, so GetDropInfo cannot find a stale
    // record first.
    EreaseDropInfo(nPos);
    SDropInfo drop;
    drop.nPos = nPos;
    drop.vCardIds = vCards;
    drop.vItemIds = vItems;
    CalDopInfoPos(drop);
    m_vDrops.push_back(drop);
}

// The treasure form: it computes no places, because its loot appears at the treasure point. An
// item id of 0 or less means no item.
void CDropEffMgr::PushDropInfo(int nPos, int nMoney, int nItemId)
{
    EreaseDropInfo(nPos);
    SDropInfo drop;
    drop.nPos = nPos;
    drop.nMoney = nMoney;
    if (nItemId > 0)
        drop.vItemIds.push_back(nItemId);
    m_vDrops.push_back(drop);
}

void CDropEffMgr::CalDopInfoPos(SDropInfo& drop)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    // Each early return leaves the place lists empty, and the boxes then stay at their starting
    // point.
    if (pPlayer == nullptr || GetStandUI() == nullptr)
        return;
    const CSceneStandData* pStage =
        FindRecord<CSceneStandData>(TABLE_SCENE_STAND, pPlayer->GetDynamicData()->GetCurFubenId());
    if (pStage == nullptr)
        return;
    const CCardStanInfoData* pLayout = FindRecord<CCardStanInfoData>(
        TABLE_CARD_STAND_INFO, pStage->GetStand(pPlayer->GetBattleHelper()->GetRoundIndex()));
    const STreaboxPos* pPlaces = pLayout != nullptr ? pLayout->GetTreaboxPos(drop.nPos) : nullptr;
    if (pPlaces == nullptr)
        return;
    const int nCards = static_cast<int>(drop.vCardIds.size());
    const int nItems = static_cast<int>(drop.vItemIds.size());
    // The two parities match exactly when the total number of boxes is even. One item and one card
    // are both odd, so the shift applies; two items and one card differ, so it is 0.
    const float fShift = nCards % 2 == nItems % 2 ? pPlaces->fBoxShift : 0.0f;
    // Places the layout does not give stay uncomputed: those boxes open where they start.
    const int nPoints = static_cast<int>(pPlaces->vPoint.size());
    // Items take the first places and cards carry on after them. With 2 items, 2 cards and 3
    // points, the items get points 0 and 1, the first card gets point 2 and the second card gets
    // none.
    for (int i = 0; i < nItems && i < nPoints; ++i)
    {
        const engine::Vec2 pt = pPlaces->GetPoint(i);
        drop.vItemPos.push_back(engine::Vec2(pt.x + fShift, pt.y));
    }
    for (int i = 0; i < nCards && nItems + i < nPoints; ++i)
    {
        const engine::Vec2 pt = pPlaces->GetPoint(nItems + i);
        drop.vCardPos.push_back(engine::Vec2(pt.x + fShift, pt.y));
    }
}

std::vector<int> CDropEffMgr::GetDropCardItemID(int nPos)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return {};
    // The cache is asked for the position less 6, so position 7 reads the drops of the monster
    // stored at place 1.
    return pPlayer->GetClientBattleCache()->GetDropCardItemID(pPlayer->GetBattleHelper()->GetRoundIndex(),
                                                              nPos - 6);
}

std::vector<int> CDropEffMgr::GetDropItemItemID(int nPos)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return {};
    return pPlayer->GetClientBattleCache()->GetDropItemItemID(pPlayer->GetBattleHelper()->GetRoundIndex(),
                                                              nPos - 6);
}

// --- look-ups

std::string CDropEffMgr::GetCardIcon(int nId)
{
    const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, nId);
    if (pCard == nullptr)
    {
        DebugLog("CDropEffMgr::GetCardIcon Error pCardParam == NULL itemid:%d", nId);
        return std::string();
    }
    return pCard->GetImage2();
}

std::string CDropEffMgr::GetCardFrame(int nId)
{
    const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, nId);
    if (pCard == nullptr)
    {
        DebugLog("CDropEffMgr::GetCardFrame Error pCardParam == NULL itemid:%d", nId);
        return std::string();
    }
    CGameLogicMgr* pLogic = Logic();
    // Without the element-picture table the frame is simply missing.
    return pLogic != nullptr && pLogic->GetAnswerMgr() != nullptr
               ? pLogic->GetAnswerMgr()->GetPlayerHeadPicBg(pCard->GetSource() + 1)
               : std::string();
}

// The number is the card's source plus 1, the same one GetCardFrame asks the frame picture for. A
// source of 2 gives 3; an unknown card gives 0. CreateLootWidget uses it as the rim.
int CDropEffMgr::GetCardLevel(int nId)
{
    const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, nId);
    if (pCard == nullptr)
    {
        DebugLog("CDropEffMgr::GetCardLevel Error pCardParam == NULL itemid:%d", nId);
        return 0;
    }
    return pCard->GetSource() + 1;
}

std::string CDropEffMgr::GetItemIcon(int nId)
{
    // The item table is asked first, so an id found in both tables counts as an item. GetItemFrame
    // and CreateLootWidget use the same order, which keeps picture, frame and widget in step.
    if (const CItemParam* pItem = FindRecord<CItemParam>(TABLE_ITEM, nId))
        return pItem->GetIcon();
    if (const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, nId))
        return pEquip->GetIcon();
    DebugLog("CDropEffMgr::GetItemIcon Error pItem == NULL itemid:%d", nId);
    return std::string();
}

std::string CDropEffMgr::GetItemFrame(int nId)
{
    if (FindRecord<CItemParam>(TABLE_ITEM, nId) != nullptr)
    {
        CGameLogicMgr* pLogic = Logic();
        return pLogic != nullptr && pLogic->GetItemHelper() != nullptr
                   ? pLogic->GetItemHelper()->GetItemBoxByItemId(static_cast<unsigned int>(nId))
                   : std::string();
    }
    if (const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, nId))
    {
        // Without the element-picture table the frame is simply missing.
        const CPropertyPicture* pRow = FindRecord<CPropertyPicture>(TABLE_PROPERTY, pEquip->GetQuality());
        return pRow != nullptr ? pRow->GetEquipSide() : std::string();
    }
    DebugLog("CDropEffMgr::GetItemFrame Error pItem == NULL itemid:%d", nId);
    return std::string();
}

bool CDropEffMgr::IsItem(int nId)
{
    return FindRecord<CItemParam>(TABLE_ITEM, nId) != nullptr;
}

engine::Sprite* CDropEffMgr::CreateMoneySprite()
{
    return engine::Sprite::create(MONEY_PICTURE);
}

engine::Sprite* CDropEffMgr::CreateItemSprite(int nId)
{
    const CItemParam* pItem = FindRecord<CItemParam>(TABLE_ITEM, nId);
    if (pItem == nullptr)
    {
        DebugLog("CDropEffMgr::CreateItemSprite Error pItem == NULL itemid:%d", nId);
        // An unknown id yields a placeholder picture here, where GetItemIcon returns an empty
        // name.
        return engine::Sprite::create(MISSING_PICTURE);
    }
    return engine::Sprite::create(UI_IMAGE_FOLDER + pItem->GetIcon());
}

engine::Sprite* CDropEffMgr::CreateCardSprite(int nId)
{
    const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, nId);
    if (pCard == nullptr)
    {
        DebugLog("CDropEffMgr::CreateCardSprite Error pCardParam == NULL itemid:%d", nId);
        return engine::Sprite::create(MISSING_PICTURE);
    }
    return engine::Sprite::create(UI_IMAGE_FOLDER + pCard->GetImage2());
}

// --- playing

void CDropEffMgr::PlayDropBoxEffect(int nPos, float fDelay)
{
    const std::vector<int> vCards = GetDropCardItemID(nPos);
    const std::vector<int> vItems = GetDropItemItemID(nPos);
    // Returns before any state changes, so a monster without drops leaves the records alone and
    // reports no end.
    if (vCards.empty() && vItems.empty())
        return;
    PushDropInfo(nPos, vCards, vItems);
    m_bTreasureDrop = false;
    PlayDropEffect(nPos, fDelay);
}

void CDropEffMgr::PlayTreaboxDropEffect(int nMoney, int nItemId, float fDelay)
{
    // Set before the empty test because EndCheck reads it: a treasure box with nothing in it must
    // still report its step, or the flow would keep waiting for it.
    m_bTreasureDrop = true;
    if (nMoney <= 0 && nItemId <= 0)
    {
        EndCheck();
        return;
    }
    PushDropInfo(TREASURE_SLOT, nMoney, nItemId);
    PlayDropEffect(TREASURE_SLOT, fDelay);
}

// Starts a wait that carries a box in tag 1. The tag holds no reference of its own, so the
// callbacks look the box up in m_mapBoxes before they use it. After a 0 the callback never comes
// and the caller has to remove the box.
int CDropEffMgr::PlayWait(float fDelay, engine::Widget* pBox, void (CDropEffMgr::*pCallBack)(int))
{
    CWaitEffect* pWait = new CWaitEffect(GetWidgetLayer(), fDelay, false);
    if (pBox != nullptr)
        pWait->GetUserTag1().SetPointer(pBox);
    pWait->RegisterCallBack(this, pCallBack);
    const int nId = PlayThroughEffectMgr(pWait);
    if (nId != 0)
        m_setWaits.insert(nId);
    return nId;
}

void CDropEffMgr::PlayDropEffect(int nPos, float fDelay)
{
    CWaitEffect* pWait = new CWaitEffect(GetWidgetLayer(), fDelay, false);
    // Tag 1 holds the position as a number here, not a box pointer, which is why PlayWait is not
    // used.
    pWait->GetUserTag1().SetInt(nPos);
    pWait->RegisterCallBack(this, &CDropEffMgr::OnPlayDropEffect);
    const int nId = PlayThroughEffectMgr(pWait);
    if (nId != 0)
    {
        m_setWaits.insert(nId);
        return;
    }
    // The drop can never show.
    EreaseDropInfo(nPos);
    EndCheck();
}

void CDropEffMgr::OnPlayDropEffect(int nId)
{
    // Taken out first, so that the EndCheck at the end of the callback does not count this
    // finished wait as pending.
    m_setWaits.erase(nId);
    CBaseEvent* pWait = FindEvent(nId);
    const int nPos = pWait != nullptr ? static_cast<int>(pWait->GetUserTag1().GetInt()) : -1;
    SDropInfo* pDrop = pWait != nullptr ? GetDropInfo(nPos) : nullptr;
    CStandUI* pStand = GetStandUI();
    if (pDrop == nullptr || pStand == nullptr)
    {
        EndCheck();
        return;
    }
    if (nPos == TREASURE_SLOT)
    {
        const engine::Vec2 pt = TreasurePoint();
        CEffectCombinEvent* pOpen =
            new CEffectCombinEvent(TREASURE_COMBIN_ID, GetWidgetLayer(), pt, 0.0f, 0.0f, false);
        pOpen->RegisterCallBack(this, &CDropEffMgr::OnTreaDropboxEffectEnd);
        const int nOpenId = PlayThroughEffectMgr(pOpen);
        if (nOpenId != 0)
        {
            m_nTreasureEffectId = nOpenId;
            // The point is stored under the effect's id, so the loot later starts exactly where
            // the box opened.
            pDrop->mapBoxPos[nOpenId] = pt;
        }
        // Ends nothing while the opening effect runs, but keeps the flow from stalling when that
        // effect could not start.
        EndCheck();
        return;
    }
    const engine::Vec2 ptStart = pStand->GetCardBindPos(nPos, BIND_MONSTER_DROP);
    // Copies: making a box may not touch the drop list, but the lists stay safe if it does.
    const std::vector<int> vCards = pDrop->vCardIds;
    const std::vector<engine::Vec2> vCardPos = pDrop->vCardPos;
    const std::vector<int> vItems = pDrop->vItemIds;
    const std::vector<engine::Vec2> vItemPos = pDrop->vItemPos;
    // All boxes start from the monster's drop point. One without a computed place gets that point
    // as its target and so opens where it started.
    for (std::size_t i = 0; i < vCards.size(); ++i)
        CreateDropBoxImage(ptStart, nPos, KIND_CARD, vCards[i], i < vCardPos.size() ? vCardPos[i] : ptStart);
    for (std::size_t i = 0; i < vItems.size(); ++i)
        CreateDropBoxImage(ptStart, nPos, KIND_ITEM, vItems[i], i < vItemPos.size() ? vItemPos[i] : ptStart);
    EndCheck();
}

void CDropEffMgr::CreateDropBoxImage(const engine::Vec2& ptStart, int nPos, int nKind, int nId,
                                     const engine::Vec2& ptPlace)
{
    CStandUI* pStand = GetStandUI();
    engine::Widget* pLayer = pStand != nullptr ? pStand->GetDropLayer() : nullptr;
    engine::ImageView* pBox = pLayer != nullptr ? engine::ImageView::create() : nullptr;
    if (pBox == nullptr)
        return;
    // The manager's own reference, so the box stays valid in m_mapBoxes whatever happens to its
    // parent. RemoveBox gives it back.
    pBox->retain();
    pLayer->addChild(pBox);
    pBox->setPosition(ptStart);
    SImageDropInfo info;
    info.nKind = nKind;
    info.nId = nId;
    info.PlayEffect(pBox);
    info.pIcon = engine::ImageView::create(UI_IMAGE_FOLDER + ConfigString(EConfig_DropBoxClosed));
    if (info.pIcon != nullptr)
        pBox->addChild(info.pIcon, BOX_ICON_DEPTH);
    // The map gets a copy, so the glow id and the icon must be filled in before this line.
    m_mapBoxes[pBox] = info;
    pBox->setTouchEnabled(false);
    pBox->setEnabled(true);
    pBox->setIntUserData(nPos);

    CMoveEffect* pMove = new CMoveEffect(pBox, ptPlace, ConfigFloat(EConfig_DropBoxFlight), this,
                                         &CDropEffMgr::TreaBoxMoveEnd, 0.0f, false);
    pMove->GetUserTag1().SetPointer(pBox);
    // If the flight cannot start, no callback would ever remove the box; m_mapBoxes would never
    // become empty and the end of the drop would never be reported.
    const int nMoveId = PlayThroughEffectMgr(pMove);
    if (nMoveId != 0)
        m_setMoves.insert(nMoveId);
    else
        RemoveBox(pBox);
}

void CDropEffMgr::TreaBoxMoveEnd(int nId)
{
    m_setMoves.erase(nId);
    CBaseEvent* pMove = FindEvent(nId);
    auto* pBox = pMove != nullptr ? pMove->GetUserTag1().GetPointerAs<engine::Widget>() : nullptr;
    // Looking up the address first means a box that was removed in the meantime is never
    // dereferenced.
    if (pBox != nullptr && m_mapBoxes.count(pBox) != 0 &&
        PlayWait(ConfigFloat(EConfig_DropBoxRest), pBox, &CDropEffMgr::OnOpen) == 0)
        RemoveBox(pBox);
    EndCheck();
}

// Opens a box: it fades the box out, creates the loot in its place, raises the drop counter and
// sends the loot on its way. From here the box and the loot live separately, each with its own
// pending event.
void CDropEffMgr::OnOpen(int nId)
{
    m_setWaits.erase(nId);
    CBaseEvent* pWait = FindEvent(nId);
    auto* pBox = pWait != nullptr ? pWait->GetUserTag1().GetPointerAs<engine::Widget>() : nullptr;
    auto it = pBox != nullptr ? m_mapBoxes.find(pBox) : m_mapBoxes.end();
    CStandUI* pStand = GetStandUI();
    if (pStand == nullptr)
        return;
    if (it == m_mapBoxes.end())
    {
        EndCheck();
        return;
    }
    const float fFade = ConfigFloat(EConfig_DropBoxOpenFade);
    // The record and the position are copied now, because RemoveBox below erases the map entry and
    // may destroy the box.
    const SImageDropInfo info = it->second;
    const engine::Vec2 ptBox = pBox->getPosition();
    // The box is removed shortly after its fade: a fade of 0.5 seconds gives a wait of 0.6.
    if (PlayWait(fFade + BOX_REMOVE_DELAY, pBox, &CDropEffMgr::OnImageDelWaitEnd) == 0)
    {
        RemoveBox(pBox);
    }
    else
    {
        if (info.pIcon != nullptr)
        {
            info.pIcon->loadTexture(UI_IMAGE_FOLDER + ConfigString(EConfig_DropBoxOpened));
            info.pIcon->runAction(engine::FadeOut::create(fFade));
        }
        // Only this branch may use the iterator, since RemoveBox in the other one has made it
        // invalid.
        it->second.OutFadeEffect(fFade);
    }

    CCardUI* pLoot = CreateLootWidget(info.nKind, info.nId);
    engine::Widget* pLayer = GetWidgetLayer();
    if (pLoot != nullptr && pLayer != nullptr)
    {
        engine::Layout* pRoot = pLoot->GetRoot();
        pRoot->setScale(ConfigFloat(EConfig_DropLootScale));
        const engine::Size size = pRoot->getContentSize();
        // Centres the loot on the box by going back half its size: a box at (300, 200) and a root
        // of 100 by 120 give (250, 140), before the configured offsets are added.
        pRoot->setPosition(engine::Vec2(ptBox.x - size.width * 0.5f + ConfigFloat(EConfig_DropLootOffsetX),
                                        ptBox.y - size.height * 0.5f + ConfigFloat(EConfig_DropLootOffsetY)));
        pLayer->addChild(pRoot, WIDGET_LAYER_DEPTH);
        m_setLoot.insert(pLoot);
    }
    else if (pLoot != nullptr)
    {
        // Without a layer the loot was never attached or put in m_setLoot, so RemoveLoot would
        // ignore it and it is released directly.
        pLoot->ReleaseUI();
        pLoot->release();
        pLoot = nullptr;
    }

    if (info.nKind == KIND_CARD || info.nKind == KIND_ITEM)
    {
        if (CBattleHelper* pFight = Fight())
        {
            // Counted when the box opens, not when the loot arrives, and also when no picture
            // could be made, so the number does not depend on the animation.
            pFight->SetDropItemNum(pFight->GetDropItemNum() + 1);
            pStand->ShowItemDropNums(pFight->GetDropItemNum());
        }
        engine::Widget* pCounter = pStand->GetItemDropNum();
        if (pLoot != nullptr && (pCounter == nullptr || PlayRise(pLoot->GetRoot(), pLoot, pCounter,
                                                                 &CDropEffMgr::OnItemImageMove1End) == 0))
            RemoveLoot(pLoot);
    }
    else if (pLoot != nullptr)
    {
        RemoveLoot(pLoot);
    }
    EndCheck();
}

// Returns a widget with one reference that belongs to the caller, who passes it to m_setLoot or
// releases it. An unknown kind or an id without a picture gives null before anything is created.
CCardUI* CDropEffMgr::CreateLootWidget(int nKind, int nId)
{
    std::string strPicture;
    std::string strFrame;
    int nRim = 0;
    if (nKind == KIND_CARD)
    {
        strPicture = GetCardIcon(nId);
        strFrame = GetCardFrame(nId);
        nRim = GetCardLevel(nId);
    }
    else if (nKind == KIND_ITEM)
    {
        strPicture = GetItemIcon(nId);
        strFrame = GetItemFrame(nId);
    }
    if (strPicture.empty())
        return nullptr;
    CCardUI* pLoot = new CCardUI();
    CGameLogicMgr* pLogic = Logic();
    CItemHelper* pItems = pLogic != nullptr ? pLogic->GetItemHelper() : nullptr;
    // The kind and the table that knows the id decide which widget is set up: a card head, an item
    // image or an equipment picture.
    if (nKind == KIND_CARD)
    {
        if (pLoot->InitUI(ECardUIType_CardHead))
        {
            pLoot->SetHeadPicture(LOOT_HEAD_UI_TYPE, strPicture);
            if (!strFrame.empty())
                pLoot->SetPictureCircle(LOOT_UI_TYPE, strFrame, false);
            pLoot->SetCardRim(LOOT_UI_TYPE, nRim);
        }
    }
    else if (IsItem(nId))
    {
        if (pLoot->InitUI(ECardUIType_Image) && pItems != nullptr)
            pItems->ShowItem(pLoot, static_cast<unsigned int>(nId), LOOT_UI_TYPE, 1);
    }
    else if (pLoot->InitUI(ECardUIType_Equip) && pItems != nullptr)
    {
        pItems->ShowEquip(pLoot, static_cast<unsigned int>(nId), LOOT_UI_TYPE, 1);
    }
    // Guarantees callers a widget with a root, so they use GetRoot without testing it.
    if (pLoot->GetRoot() == nullptr)
    {
        pLoot->release();
        return nullptr;
    }
    return pLoot;
}

// Lifts the node by the configured height. Tag 1 carries the object and tag 2 the counter it will
// fly to next. The counter may be null here; the end callback tests it and then removes the object
// instead of letting it fly.
int CDropEffMgr::PlayRise(engine::Node* pNode, void* pTag1, engine::Widget* pTarget,
                          void (CDropEffMgr::*pCallBack)(int))
{
    CGameLogicMgr* pLogic = Logic();
    if (pNode == nullptr || pLogic == nullptr || pLogic->GetEventMgr() == nullptr)
        return 0;
    const engine::Vec2 pt = pNode->getPosition();
    CMoveEffect* pRise =
        new CMoveEffect(pNode, engine::Vec2(pt.x, pt.y + ConfigFloat(EConfig_DropRiseHeight)),
                        ConfigFloat(EConfig_DropRiseTime), this, pCallBack, 0.0f, false);
    pRise->GetUserTag1().SetPointer(pTag1);
    pRise->GetUserTag2().SetPointer(pTarget);
    const int nId = pLogic->GetEventMgr()->RegisterEvent(pRise);
    if (nId != 0)
        m_setMoves.insert(nId);
    return nId;
}

// Moves the node to the counter and scales it to its end size over the same time. Only the move
// decides success: a scale that fails to start just leaves the size as it is. pNode and pTarget
// must not be null, because their parents are read to find the target point.
int CDropEffMgr::PlayFlyToCounter(engine::Node* pNode, void* pTag1, engine::Widget* pTarget,
                                  void (CDropEffMgr::*pMoveEnd)(int))
{
    const float fTime = ConfigFloat(EConfig_DropMoveTime);
    const float fScale = ConfigFloat(EConfig_DropLootEndScale);
    CScaleEffect* pScale = new CScaleEffect(pNode, fScale, fScale, fTime, 0.0f, false);
    pScale->RegisterCallBack(this, &CDropEffMgr::OnScaleEffectEnd);
    const int nScaleId = PlayThroughEffectMgr(pScale);
    // Recorded separately because the scale may outlast the move; the end is reported only after
    // both are done.
    if (nScaleId != 0)
        m_setScales.insert(nScaleId);
    CMoveEffect* pMove =
        new CMoveEffect(pNode, CounterPointFor(pNode, pTarget), fTime, this, pMoveEnd, 0.0f, false);
    pMove->GetUserTag1().SetPointer(pTag1);
    const int nMoveId = PlayThroughEffectMgr(pMove);
    if (nMoveId != 0)
        m_setMoves.insert(nMoveId);
    return nMoveId;
}

void CDropEffMgr::OnItemImageMove1End(int nId)
{
    m_setMoves.erase(nId);
    CBaseEvent* pRise = FindEvent(nId);
    auto* pLoot = pRise != nullptr ? pRise->GetUserTag1().GetPointerAs<CCardUI>() : nullptr;
    auto* pCounter = pRise != nullptr ? pRise->GetUserTag2().GetPointerAs<engine::Widget>() : nullptr;
    // Tests the pointer against the set before using it, since the loot may have been removed
    // while it was rising.
    if (pLoot != nullptr && m_setLoot.count(pLoot) != 0)
    {
        if (pCounter == nullptr ||
            PlayFlyToCounter(pLoot->GetRoot(), pLoot, pCounter, &CDropEffMgr::OnItemImageMoveEnd) == 0)
            RemoveLoot(pLoot);
    }
    EndCheck();
}

void CDropEffMgr::OnItemImageMoveEnd(int nId)
{
    m_setMoves.erase(nId);
    CBaseEvent* pMove = FindEvent(nId);
    auto* pLoot = pMove != nullptr ? pMove->GetUserTag1().GetPointerAs<CCardUI>() : nullptr;
    // No look-up is needed here, because RemoveLoot ignores loot that is no longer in the set.
    if (pLoot != nullptr)
        RemoveLoot(pLoot);
    EndCheck();
}

void CDropEffMgr::OnScaleEffectEnd(int nId)
{
    m_setScales.erase(nId);
    EndCheck();
}

void CDropEffMgr::OnImageDelWaitEnd(int nId)
{
    m_setWaits.erase(nId);
    CBaseEvent* pWait = FindEvent(nId);
    auto* pBox = pWait != nullptr ? pWait->GetUserTag1().GetPointerAs<engine::Widget>() : nullptr;
    if (pBox != nullptr)
        RemoveBox(pBox);
    EndCheck();
}

void CDropEffMgr::OnTreaDropboxEffectEnd(int nId)
{
    // Cleared before anything can return, otherwise IsEffectEnd would wait for this effect for
    // good.
    m_nTreasureEffectId = 0;
    SDropInfo* pDrop = GetDropInfo(TREASURE_SLOT);
    CStandUI* pStand = GetStandUI();
    engine::Widget* pLayer = GetWidgetLayer();
    if (pDrop == nullptr || pStand == nullptr || pLayer == nullptr)
    {
        EndCheck();
        return;
    }
    auto itPoint = pDrop->mapBoxPos.find(nId);
    const engine::Vec2 pt = itPoint != pDrop->mapBoxPos.end() ? itPoint->second : TreasurePoint();
    const bool bHasItem = !pDrop->vItemIds.empty();
    const int nMoney = pDrop->nMoney;
    // Values are copied out of the record, so the rest of the method does not depend on pDrop
    // staying valid.
    const std::vector<int> vItems = pDrop->vItemIds;
    const float fScale = ConfigFloat(EConfig_DropLootScale);
    engine::Vec2 ptItem = pt;

    if (nMoney > 0)
    {
        engine::Sprite* pCoin = CreateMoneySprite();
        if (pCoin != nullptr)
        {
            pCoin->retain();
            pLayer->addChild(pCoin, WIDGET_LAYER_DEPTH);
            m_setMoney.insert(pCoin);
            pCoin->setScale(fScale);
            // A coin and an item share the point side by side. A coin 80 wide at scale 0.5 has a
            // half width of 20, so the coin goes 20 to the right and the item 20 to the left.
            // Either one alone stays on the point.
            const float fHalf = pCoin->getContentSize().width * fScale * 0.5f;
            pCoin->setPosition(bHasItem ? engine::Vec2(pt.x + fHalf, pt.y) : pt);
            if (bHasItem)
                ptItem = engine::Vec2(pt.x - fHalf, pt.y);
        }
        if (CBattleHelper* pFight = Fight())
        {
            // The gold is added even when the coin picture could not be created.
            pFight->SetDropGold(pFight->GetDropGold() + nMoney);
            pStand->ShowMoneyDrop(pFight->GetDropGold());
        }
        if (pCoin != nullptr &&
            PlayRise(pCoin, pCoin, pStand->GetMoneyDropNum(), &CDropEffMgr::OnMoneyImageMove1End) == 0)
            RemoveMoney(pCoin);
    }

    // PushDropInfo stores at most one item for the treasure box, so this is the only case besides
    // an empty list.
    if (vItems.size() == 1)
    {
        CCardUI* pLoot = CreateLootWidget(KIND_ITEM, vItems[0]);
        if (pLoot != nullptr)
        {
            engine::Layout* pRoot = pLoot->GetRoot();
            pRoot->setPosition(ptItem);
            pRoot->setScale(fScale);
            // Anchored at its centre, so ptItem is used directly, without the half-size correction
            // that OnOpen makes.
            pRoot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            pLayer->addChild(pRoot, WIDGET_LAYER_DEPTH);
            m_setLoot.insert(pLoot);
            if (CBattleHelper* pFight = Fight())
            {
                pFight->SetDropItemNum(pFight->GetDropItemNum() + 1);
                pStand->ShowItemDropNums(pFight->GetDropItemNum());
            }
            // Returns 0 only when the rise could not start. With no counter the loot still rises,
            // and OnItemImageMove1End removes it afterwards.
            if (PlayRise(pRoot, pLoot, pStand->GetItemDropNum(), &CDropEffMgr::OnItemImageMove1End) == 0)
                RemoveLoot(pLoot);
        }
    }
    EndCheck();
}

void CDropEffMgr::OnMoneyImageMove1End(int nId)
{
    m_setMoves.erase(nId);
    CBaseEvent* pRise = FindEvent(nId);
    auto* pCoin = pRise != nullptr ? pRise->GetUserTag1().GetPointerAs<engine::Sprite>() : nullptr;
    auto* pCounter = pRise != nullptr ? pRise->GetUserTag2().GetPointerAs<engine::Widget>() : nullptr;
    // The same guard as for loot: the coin's address must still be in m_setMoney before the coin
    // is used.
    if (pCoin != nullptr && m_setMoney.count(pCoin) != 0)
    {
        if (pCounter == nullptr ||
            PlayFlyToCounter(pCoin, pCoin, pCounter, &CDropEffMgr::OnMoneyImageMoveEnd) == 0)
            RemoveMoney(pCoin);
    }
    EndCheck();
}

void CDropEffMgr::OnMoneyImageMoveEnd(int nId)
{
    m_setMoves.erase(nId);
    CBaseEvent* pMove = FindEvent(nId);
    auto* pCoin = pMove != nullptr ? pMove->GetUserTag1().GetPointerAs<engine::Sprite>() : nullptr;
    if (pCoin != nullptr)
        RemoveMoney(pCoin);
    EndCheck();
}

// --- removal and the end

void CDropEffMgr::RemoveBox(engine::Widget* pBox)
{
    auto it = m_mapBoxes.find(pBox);
    if (it == m_mapBoxes.end())
        return;
    // The glow plays on the box, so it is stopped while the box still exists. The entry is erased
    // before the release, so the map never holds a pointer to a destroyed box.
    it->second.StopEffect();
    m_mapBoxes.erase(it);
    pBox->removeFromParent();
    pBox->release();
}

void CDropEffMgr::RemoveLoot(CCardUI* pLoot)
{
    // The erase doubles as the test for ownership: a second call for the same loot finds nothing
    // and cannot release it twice.
    if (m_setLoot.erase(pLoot) == 0)
        return;
    if (pLoot->GetRoot() != nullptr)
        pLoot->GetRoot()->removeFromParent();
    pLoot->ReleaseUI();
    pLoot->release();
}

void CDropEffMgr::RemoveMoney(engine::Sprite* pCoin)
{
    if (m_setMoney.erase(pCoin) == 0)
        return;
    pCoin->removeFromParent();
    pCoin->release();
}

// Called at the end of each step and harmless while anything is pending. Each call that finds
// everything empty tells the battle manager, so that one can hear of the end more than once.
void CDropEffMgr::EndCheck()
{
    if (!IsEffectEnd())
        return;
    // Read before the battle manager is told, because its handler may start another drop and
    // change the flag.
    const bool bTreasure = m_bTreasureDrop;
    CGameLogicMgr* pLogic = Logic();
    CBattleMgr* pBattle = pLogic != nullptr ? pLogic->GetBattleMgr() : nullptr;
    if (pBattle != nullptr)
        pBattle->OnCurFightDropEffectEnd(0);
    if (!bTreasure || pBattle == nullptr || pBattle->GetTreaBoxStep() == -1)
        return;
    // The treasure-box step is reported once.
    m_bTreasureDrop = false;
    if (CStandUI* pStand = GetStandUI())
        pStand->OnRandTreaBoxEffectEnd(0);
}

// Cuts the pending events loose from this manager. With bStop they are stopped too; without it
// they play on and simply no longer call back.
void CDropEffMgr::DetachEvents(bool bStop)
{
    CGameLogicMgr* pLogic = Logic();
    CEffectMgr* pEffects = pLogic != nullptr ? pLogic->GetEffectMgr() : nullptr;
    std::vector<int> vIds(m_setScales.begin(), m_setScales.end());
    vIds.insert(vIds.end(), m_setWaits.begin(), m_setWaits.end());
    vIds.insert(vIds.end(), m_setMoves.begin(), m_setMoves.end());
    if (m_nTreasureEffectId != 0)
        vIds.push_back(m_nTreasureEffectId);
    // The ids were copied and the members are cleared first, so anything that stopping an event
    // sets off finds no pending steps here.
    m_setScales.clear();
    m_setWaits.clear();
    m_setMoves.clear();
    m_nTreasureEffectId = 0;
    for (int nId : vIds)
    {
        CBaseEvent* pEvent = FindEvent(nId);
        if (pEvent == nullptr)
            continue;
        // Unregistered before the stop, so that stopping cannot run a step callback and start the
        // next step.
        pEvent->UnRegisterCallBack(this);
        if (bStop && pEffects != nullptr)
            pEffects->StopEffect(nId);
    }
}

// Drops everything at once without calling EndCheck, so neither the battle manager nor the stand
// screen is told of an end.
void CDropEffMgr::ForceExit()
{
    // Comes first, so no step can still fire for an object removed below.
    DetachEvents(true);
    m_vDrops.clear();
    m_bTreasureDrop = false;
    // Takes the first entry each time instead of iterating, because RemoveBox erases it from the
    // map. The two loops below work the same way.
    while (!m_mapBoxes.empty())
        RemoveBox(m_mapBoxes.begin()->first);
    while (!m_setLoot.empty())
        RemoveLoot(*m_setLoot.begin());
    while (!m_setMoney.empty())
        RemoveMoney(*m_setMoney.begin());
}
