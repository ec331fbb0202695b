/*
 * Plays the result of a draw as a chain of effects. Messages clear the screen, append entries to
 * three parallel vectors (id, reveal, owned) and start the opening, whose end starts a repeating
 * loop effect and the dealing. DealNext flies one icon from the loop's anchor to its place; the
 * next deal follows a pause or, after a card reveal, the close message of the card screen. Finish
 * then shows the buttons and opens them to touches. ClearUI has to run before a new set is pushed,
 * because the pushes only append.
 */
#include "UI/cards/TreasureBoxShowUI.h"

#include <cstdint>
#include <string>

#include "engine/Button.h"
#include "engine/Layout.h"
#include "engine/Text.h"

#include "Support/Log.h"
#include "Support/TextFormat.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/cards/TreasureBoxUI.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/ScaleEffect.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/framework/WaitEffect.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/DynamicData.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/EffectCombin.h"
#include "tables/ItemParam.h"
#include "tables/TableDataMgr.h"

// An icon's index is also its anchor's index: entry i of a larger draw lands on anchor i, and a
// draw of one uses SINGLE_ANCHOR.
const int CTreasureBoxShowUI::TAG_ANCHORS[CTreasureBoxShowUI::ANCHOR_COUNT] = {188, 199, 200, 201, 202, 203,
                                                                               204, 205, 206, 207, 208};

namespace
{
const size_t LINE_MAX = 255;
const float EXTRA_ICON_SIZE = 120.0f;

// The debug lines are written in the GBK code page the log viewers of the team read.
const char* const LOG_DRAWN_CARD = "\xb3\xe9\xbf\xa8\xbb\xf1\xb5\xc3\xbf\xa8\xc5\xc6: %d";
const char* const LOG_DRAWN_ITEM = "\xb3\xe9\xbf\xa8\xbb\xf1\xb5\xc3\xb5\xc0\xbe\xdf: %d";

CConfigMgr* Config()
{
    return Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
}

constexpr auto Show = &CUIToolHelper::ShowCtrl;

int CountOf(const CMsgParam& param)
{
    // The object pointer carries the count itself and is not dereferenced here, so a sender must
    // cast the number into the pointer.
    return static_cast<int>(reinterpret_cast<intptr_t>(param.GetObj()));
}

// Balance divided by price; a price of 0 or below pays for nothing.
uint64_t DrawsFor(uint64_t uBalance, int nPrice)
{
    // Integer division counts whole draws: 950 at a price of 300 gives 3. The sign test comes
    // before the cast, which would turn a negative price into a huge divisor.
    return nPrice > 0 ? uBalance / static_cast<uint64_t>(nPrice) : 0;
}
} // namespace

CTreasureBoxShowUI::~CTreasureBoxShowUI()
{
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RemoveRegister(this);
    // Effects hold the icons' root widgets, so they are cleared before the icons are destroyed.
    ClearEffectEvent();
    for (CCardUI*& pIcon : m_vecIcons)
        CCardUI::Destroy(pIcon);
}

bool CTreasureBoxShowUI::InitUI(engine::Widget* pRoot)
{
    return CUIBase::InitUI(pRoot);
}

bool CTreasureBoxShowUI::ReleaseUI()
{
    return CUIBase::ReleaseUI();
}

engine::Widget* CTreasureBoxShowUI::GetAnchor(int nIndex) const
{
    return nIndex >= 0 && nIndex < ANCHOR_COUNT ? m_pAnchors[nIndex] : nullptr;
}

bool CTreasureBoxShowUI::DoDataExchange()
{
    BindCtrl(m_pClose, TAG_CLOSE);
    for (int i = 0; i < ANCHOR_COUNT; ++i)
    {
        // The anchors only mark places. Their size is copied for the icons and they are hidden; a
        // missing anchor keeps its default size entry.
        if (BindCtrl(m_pAnchors[i], TAG_ANCHORS[i]) == nullptr)
            continue;
        m_anchorSizes[i] = m_pAnchors[i]->getContentSize();
        m_pAnchors[i]->setVisible(false);
    }
    BindCtrl(m_pAgainSingle, TAG_AGAIN_SINGLE);
    BindCtrl(m_pAgainTen, TAG_AGAIN_TEN);
    BindCtrl(m_pFriendMark, TAG_FRIEND_MARK);
    BindCtrl(m_pRuneMark, TAG_RUNE_MARK);
    BindCtrl(m_pBalance, TAG_BALANCE);
    BindCtrl(m_pTips, TAG_TIPS);
    BindCtrl(m_pOpenAnchor, TAG_OPEN_EFFECT);
    BindCtrl(m_pLoopAnchor, TAG_LOOP_EFFECT);
    // Runs after the anchors are bound, because GetCardItem reads their sizes and positions.
    // Starting at the pool's present size makes a repeated exchange add nothing.
    for (int i = static_cast<int>(m_vecIcons.size()); i < ANCHOR_COUNT; ++i)
        GetCardItem(i);
    return true;
}

bool CTreasureBoxShowUI::DoEventAdd()
{
    AddTouchEvents<CTreasureBoxShowUI>({{m_pClose, &CTreasureBoxShowUI::OnClose},
                                        {m_pAgainSingle, &CTreasureBoxShowUI::OnAgainSingle},
                                        {m_pAgainTen, &CTreasureBoxShowUI::OnAgainTen}});
    if (CMsgCenterMgr* pMsg = MsgCenter())
    {
        pMsg->RegisterMsg("TreasureBoxShow_ClearUI", this, &CTreasureBoxShowUI::ClearUI);
        pMsg->RegisterMsg("TreasureBoxShow_PushCard", this, &CTreasureBoxShowUI::PushCard);
        pMsg->RegisterMsg("TreasureBoxShow_PushItem", this, &CTreasureBoxShowUI::PushItem);
        pMsg->RegisterMsg("TreasureBoxShow_StartEffect", this, &CTreasureBoxShowUI::StartEffect);
        // OnMoveEnd sends this same key to the card screen as the message for its closing, which
        // is how the dealing resumes.
        pMsg->RegisterMsg(CLOSE_KEY, this, &CTreasureBoxShowUI::CardShowEnd);
    }
    return true;
}

void CTreasureBoxShowUI::OnHidePanel()
{
    // The ids and the flight map are reset before the effects are cleared, so a late end of the
    // opening, the loop or a flight matches nothing and starts no further step.
    m_nOpenEffect = 0;
    m_nLoopEffect = 0;
    m_mapMoveEntry.clear();
    ClearEffectEvent();
}

CCardUI* CTreasureBoxShowUI::GetCardItem(int nIndex)
{
    if (nIndex < 0 || m_pRoot == nullptr)
        return nullptr;
    // The pool grows one icon at a time up to the index asked for, so asking for 3 with two icons
    // present creates 2 and 3.
    while (static_cast<int>(m_vecIcons.size()) <= nIndex)
    {
        const int nNew = static_cast<int>(m_vecIcons.size());
        CCardUI* pIcon = CCardUI::CreateInHolder(m_pRoot, ECardUIType_CardHead);
        // Stored before the root is checked: an icon without a root still takes its slot, which
        // keeps pool and anchor indices equal and lets the loop end.
        m_vecIcons.push_back(pIcon);
        engine::Layout* pIconRoot = pIcon->GetRoot();
        if (pIconRoot == nullptr)
            continue;
        pIconRoot->setVisible(false);
        engine::Widget* pAnchor = GetAnchor(nNew);
        if (pAnchor != nullptr)
        {
            pIconRoot->setContentSize(m_anchorSizes[nNew]);
            pIconRoot->setPosition(pAnchor->getPosition());
        }
        else
        {
            // Icons beyond the last anchor have no place of their own and get a fixed size at the
            // origin.
            pIconRoot->setContentSize(engine::Size(EXTRA_ICON_SIZE, EXTRA_ICON_SIZE));
            pIconRoot->setPosition(engine::Vec2(0, 0));
        }
    }
    return m_vecIcons[static_cast<size_t>(nIndex)];
}

int CTreasureBoxShowUI::PlaceIndex(float fEntryCount) const
{
    // The float is the size of the whole draw. For more than one entry the place is the number
    // pushed so far, so the third push gets index 2; callers must ask before they append their own
    // entry.
    return fEntryCount == 1.0f ? SINGLE_ANCHOR : static_cast<int>(m_vecEntries.size());
}

void CTreasureBoxShowUI::HideAll()
{
    for (CCardUI* pIcon : m_vecIcons)
        Show(pIcon->GetRoot(), false);
    // The casts give the list one element type, which the braces need for deduction.
    for (engine::Widget* pWidget :
         {static_cast<engine::Widget*>(m_pAgainSingle), static_cast<engine::Widget*>(m_pAgainTen),
          static_cast<engine::Widget*>(m_pClose), m_pFriendMark, m_pRuneMark,
          static_cast<engine::Widget*>(m_pBalance), static_cast<engine::Widget*>(m_pTips)})
        Show(pWidget, false);
    m_bTouch = false;
}

void CTreasureBoxShowUI::ClearUI(CMsgParam& param)
{
    (void)param;
    HideAll();
    m_vecEntries.clear();
    m_vecReveal.clear();
    m_vecOwned.clear();
    // Counts into the vectors cleared above, so it has to restart with them.
    m_nDealt = 0;
}

void CTreasureBoxShowUI::PushCard(CMsgParam& param)
{
    const int nCardId = param.GetInt();
    const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    CCardUI* pIcon = GetCardItem(PlaceIndex(param.GetFloat()));
    if (pCard != nullptr && pIcon != nullptr)
    {
        // The flag marks a card drawn as its split item and amount instead of its head; the same
        // flag is stored as "owned" and passed on to the card screen.
        if (param.GetBool())
        {
            if (Logic() != nullptr && Logic()->GetItemHelper() != nullptr)
                Logic()->GetItemHelper()->ShowItem(pIcon,
                                                   static_cast<unsigned int>(pCard->GetCardSplitItemID()),
                                                   EUIType_TreasureBoxShowUI, pCard->GetCardSplitItemNum());
            pIcon->SetItemCountVisible(true);
        }
        else
            pIcon->SetCardHeadByCardId(EUIType_TreasureBoxShowUI, nCardId);
        // Stays hidden until DealNext launches it.
        Show(pIcon->GetRoot(), false);
    }
    // Appended even when the record or the icon is missing, so the three vectors stay the same
    // length and the later places do not shift. An unknown card gets no reveal and is dealt like
    // an item.
    m_vecEntries.push_back(nCardId);
    m_vecReveal.push_back(pCard != nullptr);
    m_vecOwned.push_back(param.GetBool());
    if (Log* pLog = Log::Current())
        pLog->WriteDebugLog(LOG_DRAWN_CARD, nCardId);
}

void CTreasureBoxShowUI::PushItem(CMsgParam& param)
{
    const int nId = param.GetInt();
    CCardUI* pIcon = GetCardItem(PlaceIndex(param.GetFloat()));
    CItemHelper* pItems = Logic() != nullptr ? Logic()->GetItemHelper() : nullptr;
    if (pIcon != nullptr)
    {
        if (pItems != nullptr)
        {
            // Items and equipment share one id space, so the item table decides which layout draws
            // the id.
            if (FindRecord<CItemParam>(TABLE_ITEM, nId) != nullptr)
                pItems->ShowItem(pIcon, static_cast<unsigned int>(nId), EUIType_TreasureBoxShowUI, 0);
            else
                pItems->ShowEquip(pIcon, static_cast<unsigned int>(nId), EUIType_TreasureBoxShowUI, 0);
        }
        // The 0 passed above is not the amount: ShowEquip shows a count only above 0, so the real
        // one is written and made visible here for both layouts.
        pIcon->SetItemCount(std::to_string(CountOf(param)));
        pIcon->SetItemCountVisible(true);
        Show(pIcon->GetRoot(), false);
    }
    m_vecEntries.push_back(nId);
    // Items open no card screen, so a pause after the launch leads to the next deal.
    m_vecReveal.push_back(false);
    m_vecOwned.push_back(false);
    if (Log* pLog = Log::Current())
        pLog->WriteDebugLog(LOG_DRAWN_ITEM, nId);
}

void CTreasureBoxShowUI::StartEffect(CMsgParam& param)
{
    m_eShowType = param.GetInt() == EShowType_Rune ? EShowType_Rune : EShowType_Friend;
    CEffectCombinEvent* pOpen = new CEffectCombinEvent(
        COMBIN_OPEN, m_pRoot, m_pOpenAnchor != nullptr ? m_pOpenAnchor->getPosition() : engine::Vec2(0, 0),
        0.0f, 0.0f, false);
    // Registered before the effect is played, so its end cannot come before the callback is in
    // place.
    pOpen->RegisterCallBack(this, &CTreasureBoxShowUI::OnOpenEnd);
    m_nOpenEffect = PlayEffectEvent(pOpen);
    // An opening that cannot play must not hold the dealing up.
    if (m_nOpenEffect == 0)
        OnOpenEnd(0);
}

void CTreasureBoxShowUI::OnOpenEnd(int nId)
{
    // When the opening could not play, both ids are 0 and the call passes. After a hide the stored
    // id is 0, so the end of an old opening is turned away.
    if (nId != m_nOpenEffect)
        return;
    m_nOpenEffect = 0;
    StartLoop();
    // With nothing to deal no flight would ever end, so the buttons are shown straight away.
    if (m_vecEntries.empty())
        Finish();
    else
        DealNext();
}

void CTreasureBoxShowUI::StartLoop()
{
    // A missing row would end at once and restart every frame.
    if (Tables() == nullptr || Tables()->GetData<CEffectCombin>(TABLE_EFFECT_COMBIN, COMBIN_LOOP) == nullptr)
        return;
    CEffectCombinEvent* pLoop = new CEffectCombinEvent(
        COMBIN_LOOP, m_pRoot, m_pLoopAnchor != nullptr ? m_pLoopAnchor->getPosition() : engine::Vec2(0, 0),
        0.0f, 0.0f, false);
    pLoop->RegisterCallBack(this, &CTreasureBoxShowUI::OnLoopEnd);
    m_nLoopEffect = PlayEffectEvent(pLoop);
}

void CTreasureBoxShowUI::OnLoopEnd(int nId)
{
    // Only the loop restarts; the dealing goes on from its own ends.
    if (nId == 0 || nId != m_nLoopEffect)
        return;
    // Reset first, because StartLoop may return without a new loop and would leave the old id
    // behind.
    m_nLoopEffect = 0;
    StartLoop();
}

void CTreasureBoxShowUI::DealNext()
{
    const int nEntries = static_cast<int>(m_vecEntries.size());
    if (m_nDealt >= nEntries)
        return;
    const int nEntry = m_nDealt;
    // Must follow the same rule as PlaceIndex, or the flight would move a different icon from the
    // one the push drew.
    const int nIndex = nEntries == 1 ? SINGLE_ANCHOR : nEntry;
    CCardUI* pIcon = GetCardItem(nIndex);
    engine::Layout* pIconRoot = pIcon != nullptr ? pIcon->GetRoot() : nullptr;
    // Advanced before the steps below, some of which can lead back into DealNext; the same entry
    // would otherwise be dealt again.
    ++m_nDealt;
    if (pIconRoot == nullptr)
    {
        m_mapMoveEntry[0] = nEntry;
        OnMoveEnd(0);
        return;
    }
    const float fFlight = Config() != nullptr ? Config()->GetFloat(EConfig_DrawFlightTime) : 0.0f;
    const engine::Vec2 start = m_pLoopAnchor != nullptr ? m_pLoopAnchor->getPosition() : engine::Vec2(0, 0);
    engine::Widget* pAnchor = GetAnchor(nIndex);
    const engine::Vec2 end = pAnchor != nullptr ? pAnchor->getPosition() : engine::Vec2(0, 0);
    pIconRoot->setVisible(true);
    pIconRoot->setPosition(start);
    pIconRoot->setScale(0.0f);
    // Growth and flight share one duration, so the icon reaches full size as it arrives.
    PlayEffectEvent(new CScaleEffect(pIconRoot, 1.0f, 1.0f, fFlight, 0.0f, false));
    CMoveEffect* pMove =
        new CMoveEffect(pIconRoot, start, end, fFlight, this, &CTreasureBoxShowUI::OnMoveEnd, 0.0f, false);
    const int nMove = PlayEffectEvent(pMove);
    // OnMoveEnd receives only an effect id, so the map ties that id to the entry. A flight that
    // did not start is filed under 0 and looked up at once.
    m_mapMoveEntry[nMove] = nEntry;
    if (nMove == 0)
    {
        // Nothing would end the flight: the icon lands at once.
        pIconRoot->setPosition(end);
        pIconRoot->setScale(1.0f);
        OnMoveEnd(0);
        return;
    }
    // A card to reveal starts no pause, since the next deal waits for CardShowEnd. The last entry
    // needs none either. Otherwise the pause runs beside the flight, so several icons can be in
    // the air at once.
    if (m_nDealt < nEntries && !m_vecReveal[static_cast<size_t>(nEntry)])
    {
        const float fPause = Config() != nullptr ? Config()->GetFloat(EConfig_DrawPause) : 0.0f;
        CWaitEffect* pPause = new CWaitEffect(m_pRoot, fPause, false);
        pPause->RegisterCallBack(this, &CTreasureBoxShowUI::OnPauseEnd);
        // A pause that cannot play is skipped by dealing directly; the nested calls are bounded by
        // the number of entries.
        if (PlayEffectEvent(pPause) == 0)
            DealNext();
    }
}

void CTreasureBoxShowUI::OnPauseEnd(int nId)
{
    (void)nId;
    DealNext();
}

void CTreasureBoxShowUI::OnMoveEnd(int nId)
{
    // An id missing from the map belongs to a flight dropped by OnHidePanel. Erasing the found one
    // makes each flight count once.
    auto it = m_mapMoveEntry.find(nId);
    if (it == m_mapMoveEntry.end())
        return;
    const size_t nEntry = static_cast<size_t>(it->second);
    m_mapMoveEntry.erase(it);
    // ClearUI empties the entries but not the map, so a flight can outlast the set it came from.
    if (nEntry >= m_vecEntries.size())
        return;
    if (m_vecReveal[nEntry])
    {
        ShowPanelDirect(EUIType_CardShowUI);
        // The card screen gets the card id, the message to send on closing and the owned flag.
        CMsgParam param(m_vecEntries[nEntry]);
        param.SetString(CLOSE_KEY);
        param.SetBool(m_vecOwned[nEntry]);
        if (CMsgCenterMgr* pMsg = MsgCenter())
            pMsg->DispatchMsg("Card_Show", param);
        return;
    }
    // Only the landing of the last entry finishes: index 9 in a draw of ten. Earlier landings do
    // nothing here, because the pauses carry the dealing on.
    if (nEntry + 1 == m_vecEntries.size())
        Finish();
}

void CTreasureBoxShowUI::CardShowEnd(CMsgParam& param)
{
    (void)param;
    // The closed card may have been the last entry, in which case no further landing would call
    // Finish.
    if (m_nDealt < static_cast<int>(m_vecEntries.size()))
        DealNext();
    else
        Finish();
}

void CTreasureBoxShowUI::ShowTips()
{
    CDynamicData* pData = ThePlayer() != nullptr ? ThePlayer()->GetDynamicData() : nullptr;
    if (pData == nullptr)
        return;
    const bool bRune = m_eShowType == EShowType_Rune;
    Show(m_pFriendMark, !bRune);
    Show(m_pRuneMark, bRune);
    // A negative rune amount counts as 0; cast directly, -1 would become a number of twenty
    // digits.
    const uint64_t uBalance =
        bRune ? static_cast<uint64_t>(pData->GetRune() > 0 ? pData->GetRune() : 0) : pData->GetGold();
    // Without a config the price is 0, for which DrawsFor answers 0 draws.
    const int nPrice =
        Config() != nullptr ? Config()->GetInt(bRune ? EConfig_DrawRunePrice : EConfig_DrawFriendPrice) : 0;
    if (m_pBalance != nullptr)
        m_pBalance->setString(std::to_string(uBalance));
    if (m_pTips != nullptr && Tables() != nullptr)
        m_pTips->setString(
            CTextFormat::Format(Tables()->GetConfigText(bRune ? TEXT_RUNE_TIPS : TEXT_FRIEND_TIPS),
                                {DrawsFor(uBalance, nPrice)}, LINE_MAX));
}

void CTreasureBoxShowUI::Finish()
{
    // The two marks are absent from the list below because ShowTips shows just the one that fits
    // the draw type.
    ShowTips();
    for (engine::Widget* pWidget :
         {static_cast<engine::Widget*>(m_pAgainSingle), static_cast<engine::Widget*>(m_pAgainTen),
          static_cast<engine::Widget*>(m_pClose), static_cast<engine::Widget*>(m_pBalance),
          static_cast<engine::Widget*>(m_pTips)})
        Show(pWidget, true);
    // Set last; until then the close and draw-again handlers ignore touches.
    m_bTouch = true;
}

void CTreasureBoxShowUI::SingleShow(EShowType eType)
{
    m_eShowType = eType;
    ShowTips();
    HideAll();
    CCardUI* pIcon = GetCardItem(SINGLE_ANCHOR);
    if (pIcon != nullptr && pIcon->GetRoot() != nullptr && pIcon->GetRoot()->getParent() != nullptr)
        pIcon->GetRoot()->getParent()->setVisible(true);
}

void CTreasureBoxShowUI::AllShow(EShowType eType)
{
    m_eShowType = eType;
    ShowTips();
    HideAll();
    // Leaves out the last icon of the pool: with eleven icons it visits 0 to 9. Adding to i
    // instead of subtracting from the size keeps an empty pool from wrapping around.
    for (size_t i = 0; i + 1 < m_vecIcons.size(); ++i)
    {
        engine::Layout* pIconRoot = m_vecIcons[i]->GetRoot();
        if (pIconRoot != nullptr && pIconRoot->getParent() != nullptr)
            pIconRoot->getParent()->setVisible(true);
    }
}

void CTreasureBoxShowUI::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || !m_bTouch)
        return;
    HidePanelDirect(EUIType_TreasureBoxShowUI);
    HideAll();
}

void CTreasureBoxShowUI::DrawAgain(bool bTen)
{
    // Checked before anything is torn down, so a refused draw leaves the present result on screen.
    if (CTreasureBoxUI::CheckMaxLine(TEXT_BAG_FULL))
        return;
    // Called directly to stop the loop and forget its flights before the next draw; the panel
    // itself is not hidden here.
    OnHidePanel();
    // The type stored by the last show decides the kind of draw, so a repeat stays with the same
    // one.
    if (m_eShowType == EShowType_Rune)
        CTreasureBoxUI::DrawRune(bTen);
    else
        CTreasureBoxUI::DrawFriend(bTen);
}

void CTreasureBoxShowUI::OnAgainSingle(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && m_bTouch)
        DrawAgain(false);
}

void CTreasureBoxShowUI::OnAgainTen(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && m_bTouch)
        DrawAgain(true);
}
