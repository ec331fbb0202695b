/*
 * Runs two effect sequences during an arena fight: answer slots that slide in, reveal their result
 * and slide out together, and a banner that crosses the screen for a participant who has passed. A
 * running move is known by the id PlayEffectEvent returned, with 0 for none, and the end callbacks
 * compare ids to find their slot or to drop an outdated banner. The slide count tells which
 * slide-in is the last one. ResetUIData puts slots, banner and background back to their starting
 * state, and the slide-in relies on the start positions it sets.
 */
#include "UI/arena/ArenaParticipantAnswerUI.h"

#include "engine/Layout.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/cards/CardUI.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/framework/WaitEffect.h"
#include "arena/ArenaHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"

namespace
{
// Panel, head holder, result panel, right mark, wrong mark of each slot.
const int SLOT_TAGS[CArenaParticipantAnswerUI::SLOT_COUNT][5] = {
    {900, 871, 937, 872, 873}, {905, 876, 938, 875, 874}, {909, 879, 941, 878, 877},
    {910, 882, 942, 881, 880}, {911, 885, 943, 884, 883}, {912, 888, 944, 887, 886},
    {913, 891, 945, 890, 889}, {914, 894, 946, 893, 892}, {915, 897, 947, 896, 895}};
const int TAG_PASSED_PANEL = 980;
const int TAG_BANNER = 983;
const int TAG_BANNER_TEXT = 982;
const int TAG_BANNER_HEAD = 981;
const int TAG_BACKDROP = 869;
const int TEXT_PASSED = 97;
const int EFFECT_PASSED_BACKGROUND = 129;
const float HEAD_SCALE = 0.5f;
const float SLIDE_TIME = 1.0f;
const float SLIDE_DELAY = 3.0f;
const float SLIDE_DELAY_STEP = 0.5f;
const float BANNER_MOVE_TIME = 0.5f;
const float BANNER_SHOWN_TIME = 2.0f;

// Null without a player, so callers check the result before using it.
CArenaHelper* Arena()
{
    return ThePlayer() != nullptr ? ThePlayer()->GetArenaHelper() : nullptr;
}

CCardUI* MakeHead(engine::Widget* pHolder)
{
    CCardUI* pCard = CCardUI::CreateInHolder(pHolder, ECardUIType_CardHead);
    if (pCard != nullptr && pCard->GetRoot() != nullptr)
        pCard->GetRoot()->setScale(HEAD_SCALE);
    return pCard;
}

// Takes the pointer by reference so that it is null afterwards and a second call does nothing. The
// card's UI is released before the reference to the card itself is given up.
void ReleaseHead(CCardUI*& pCard)
{
    if (pCard == nullptr)
        return;
    pCard->ReleaseUI();
    pCard->release();
    pCard = nullptr;
}
} // namespace

CArenaParticipantAnswerUI::~CArenaParticipantAnswerUI()
{
    for (SSlot& slot : m_slot)
        ReleaseHead(slot.pCard);
    ReleaseHead(m_pBannerCard);
}

bool CArenaParticipantAnswerUI::DoDataExchange()
{
    for (int k = 0; k < SLOT_COUNT; ++k)
    {
        SSlot& slot = m_slot[k];
        BindCtrl(slot.pPanel, SLOT_TAGS[k][0]);
        // Head and result are searched below the panel, and both marks below the result, so the
        // order of these lookups matters.
        BindCtrl(slot.pHead, slot.pPanel, SLOT_TAGS[k][1]);
        BindCtrl(slot.pResult, slot.pPanel, SLOT_TAGS[k][2]);
        BindCtrl(slot.pRight, slot.pResult, SLOT_TAGS[k][3]);
        BindCtrl(slot.pWrong, slot.pResult, SLOT_TAGS[k][4]);
        // The layout position is the target of the slide-in and the base of the slide-out, so it
        // is read here, before ResetUIData moves the panel away.
        if (slot.pPanel != nullptr)
            slot.ptLayout = slot.pPanel->getPosition();
        // Checking for an existing card keeps a repeated binding from creating a second one and
        // losing the first.
        if (slot.pHead != nullptr && slot.pCard == nullptr)
            slot.pCard = MakeHead(slot.pHead);
    }
    BindCtrl(m_pPassedPanel, TAG_PASSED_PANEL);
    BindCtrl(m_pBanner, m_pPassedPanel, TAG_BANNER);
    BindCtrl(m_pBannerText, m_pBanner, TAG_BANNER_TEXT);
    BindCtrl(m_pBannerHead, m_pBanner, TAG_BANNER_HEAD);
    BindCtrl(m_pBackdrop, TAG_BACKDROP);
    if (m_pBanner != nullptr)
        m_ptBanner = m_pBanner->getPosition();
    if (m_pBannerHead != nullptr && m_pBannerCard == nullptr)
        m_pBannerCard = MakeHead(m_pBannerHead);
    if (m_pPassedPanel != nullptr)
        m_pPassedPanel->setTouchEnabled(true);
    return true;
}

bool CArenaParticipantAnswerUI::DoEventAdd()
{
    if (m_pPassedPanel == nullptr)
        return false;
    // The banners stop as soon as the finger touches, not when it leaves.
    m_pPassedPanel->addTouchEventListener([this](engine::Ref* pSender, engine::TouchEventType eType)
                                          { OnPassedTouch(pSender, eType); });
    return true;
}

void CArenaParticipantAnswerUI::OnShowPanel()
{
    ResetUIData();
}

// The distance that shifts a control by one design screen. It is 0 without the game logic or its
// configuration, and the slide-out target then equals the layout position.
float CArenaParticipantAnswerUI::DesignWidth()
{
    return Logic() != nullptr && Logic()->GetConfigMgr() != nullptr
               ? static_cast<float>(Logic()->GetConfigMgr()->GetInt(EConfig_DesignWidth))
               : 0.0f;
}

// A card id missing from the card table leaves the head with the picture it had.
void CArenaParticipantAnswerUI::ShowHead(CCardUI* pCard, int nCardId)
{
    if (pCard != nullptr && FindRecord<CCardParam>(TABLE_CARD, nCardId) != nullptr)
        pCard->SetCardHeadByCardId(EUIType_ArenaParticipantAnswerUI, nCardId);
}

void CArenaParticipantAnswerUI::ResetUIData()
{
    const float fWidth = DesignWidth();
    for (int k = 0; k < SLOT_COUNT; ++k)
    {
        SSlot& slot = m_slot[k];
        // The move is stopped before the panel is placed, since a running move would go on
        // changing the position.
        if (m_nSlotEffect[k] != 0)
            StopEffectEvent(m_nSlotEffect[k]);
        m_nSlotEffect[k] = 0;
        // Start positions lie 50 apart from the design width on: with a width of 640, slot 0
        // starts at x 640 and slot 3 at 790. Only y comes from the layout.
        if (slot.pPanel != nullptr)
            slot.pPanel->setPosition(engine::Vec2(fWidth + 50.0f * k, slot.ptLayout.y));
        CUIToolHelper::ShowCtrl(slot.pPanel, false);
        CUIToolHelper::ShowCtrl(slot.pResult, false);
        CUIToolHelper::ShowCtrl(slot.pRight, false);
        CUIToolHelper::ShowCtrl(slot.pWrong, false);
    }
    // A banner still moving would call back into the next question's sequence.
    StopBanner();
    if (m_nBackGroundEffect != 0)
        StopEffectEvent(m_nBackGroundEffect);
    m_nBackGroundEffect = 0;
    CUIToolHelper::ShowCtrl(m_pPassedPanel, false);
    CUIToolHelper::ShowCtrl(m_pBackdrop, false);
}

void CArenaParticipantAnswerUI::ShowAnswerInfoEffect(int nPos, int nCardId, bool bRight, float fTime)
{
    (void)fTime;
    if (nPos < 0 || nPos >= SLOT_COUNT)
        return;
    SSlot& slot = m_slot[nPos];
    CUIToolHelper::ShowCtrl(m_pBackdrop, true);
    ShowHead(slot.pCard, nCardId);
    // The mark is chosen now but sits inside the result panel, which stays hidden until
    // ShowAnswerInfo runs at the end of the slide. The head therefore travels in without giving
    // the answer away.
    CUIToolHelper::ShowCtrl(bRight ? slot.pRight : slot.pWrong, true);
    if (slot.pPanel == nullptr)
        return;
    slot.pPanel->setVisible(true);
    if (m_nSlotEffect[nPos] != 0)
        StopEffectEvent(m_nSlotEffect[nPos]);
    // Position 2 waits 3.0 + 0.5 * 2 = 4.0 s and arrives at 5.0 s, so the slots come in one by one
    // in display order.
    m_nSlotEffect[nPos] = PlayEffectEvent(new CMoveEffect(slot.pPanel, slot.ptLayout, SLIDE_TIME, this,
                                                          &CArenaParticipantAnswerUI::ShowAnswerInfo,
                                                          SLIDE_DELAY + SLIDE_DELAY_STEP * nPos, false));
    // Only a move that received an id is counted, because the count goes down again in that move's
    // end callback.
    if (m_nSlotEffect[nPos] != 0)
        ++m_nSlideCount;
}

void CArenaParticipantAnswerUI::ShowAnswerInfo(int nId)
{
    OnEffectEventEnd(nId);
    int nSlot = -1;
    for (int k = 0; k < SLOT_COUNT; ++k)
    {
        if (m_nSlotEffect[k] == nId)
            nSlot = k;
    }
    // An id that matches no slot changes neither the count nor a result panel.
    if (nSlot < 0)
        return;
    // Cleared before the slide-out below may start, which would otherwise try to stop this
    // finished move by its old id.
    m_nSlotEffect[nSlot] = 0;
    CUIToolHelper::ShowCtrl(m_slot[nSlot].pResult, true);
    // The value before the decrement decides: three slides read 3, 2 and 1, and only the last one
    // starts the slide-out. If the arena helper does not report the question as answered by then,
    // the slots stay in place.
    const int nBefore = m_nSlideCount;
    --m_nSlideCount;
    CArenaHelper* pArena = Arena();
    if (nBefore <= 1 && pArena != nullptr && pArena->GetIsAnswered())
        PlayAnswerInfoHideEffect();
}

// Slide-outs end here and not in ShowAnswerInfo, so they neither reveal a result nor change the
// slide count.
void CArenaParticipantAnswerUI::OnSlotMoveEnd(int nId)
{
    OnEffectEventEnd(nId);
    for (int& nEffect : m_nSlotEffect)
    {
        if (nEffect == nId)
            nEffect = 0;
    }
}

void CArenaParticipantAnswerUI::PlayAnswerInfoHideEffect()
{
    const float fWidth = DesignWidth();
    for (int k = 0; k < SLOT_COUNT; ++k)
    {
        SSlot& slot = m_slot[k];
        if (slot.pPanel == nullptr)
            continue;
        if (m_nSlotEffect[k] != 0)
            StopEffectEvent(m_nSlotEffect[k]);
        m_nSlotEffect[k] = 0;
        // The target is one design width left of the layout place: x 100 with a width of 640 gives
        // -540. All slots leave at once, without a delay.
        m_nSlotEffect[k] = PlayEffectEvent(
            new CMoveEffect(slot.pPanel, engine::Vec2(slot.ptLayout.x - fWidth, slot.ptLayout.y), SLIDE_TIME,
                            this, &CArenaParticipantAnswerUI::OnSlotMoveEnd, 0.0f, false));
    }
    CUIToolHelper::ShowCtrl(m_pBackdrop, false);
}

void CArenaParticipantAnswerUI::ShowPassedEffect(const std::string& strName, int nCardId)
{
    if (m_pBanner == nullptr || m_pBannerText == nullptr || m_pBannerHead == nullptr)
        return;
    // Only one banner runs at a time. The new one stays hidden until OnBannerStart, so it does not
    // show at the place where the last one stopped.
    StopBanner();
    m_pBanner->setVisible(false);
    const std::string strFormat = Tables() != nullptr ? Tables()->GetConfigText(TEXT_PASSED) : std::string();
    CUIToolHelper::SetCtrlText(m_pBannerText, CTextFormat::Format(strFormat, {strName}));
    ShowHead(m_pBannerCard, nCardId);
    const float fWidth = DesignWidth();
    // The banner enters from one design width to the right. With 0.5 s in, 2.0 s waiting and 0.5 s
    // out, a full pass takes 3.0 s.
    CMoveEffect* pMove =
        new CMoveEffect(m_pBanner, engine::Vec2(m_ptBanner.x + fWidth, m_ptBanner.y), m_ptBanner,
                        BANNER_MOVE_TIME, this, &CArenaParticipantAnswerUI::OnBannerIn, 0.0f, false);
    pMove->RegisterStartCallBack(this, &CArenaParticipantAnswerUI::OnBannerStart);
    m_nBannerEffect = PlayEffectEvent(pMove);
}

void CArenaParticipantAnswerUI::OnBannerStart(int)
{
    CUIToolHelper::ShowCtrl(m_pBanner, true);
}

void CArenaParticipantAnswerUI::OnBannerIn(int nId)
{
    OnEffectEventEnd(nId);
    // A banner that was stopped or replaced no longer matches the stored id and must not start the
    // second half of the pass.
    if (nId != m_nBannerEffect || m_pBanner == nullptr)
        return;
    m_nBannerEffect = PlayEffectEvent(
        new CMoveEffect(m_pBanner, engine::Vec2(m_ptBanner.x - DesignWidth(), m_ptBanner.y), BANNER_MOVE_TIME,
                        this, &CArenaParticipantAnswerUI::OnBannerOut, BANNER_SHOWN_TIME, false));
}

void CArenaParticipantAnswerUI::OnBannerOut(int nId)
{
    OnEffectEventEnd(nId);
    if (nId != m_nBannerEffect)
        return;
    // Cleared before the arena helper is told, so that a banner started from within that call
    // keeps its new id.
    m_nBannerEffect = 0;
    if (CArenaHelper* pArena = Arena())
        pArena->ShowPassedInfo();
}

void CArenaParticipantAnswerUI::StopBanner()
{
    // The id is cleared before the stop, so a callback raised by the stop itself would find no
    // match and end there.
    const int nId = m_nBannerEffect;
    m_nBannerEffect = 0;
    if (nId != 0)
        StopEffectEvent(nId);
}

void CArenaParticipantAnswerUI::ShowPassedBackGroundEffect()
{
    if (m_pPassedPanel == nullptr || m_pBanner == nullptr)
        return;
    // Half the banner's size gives the effect's position inside the passed panel: 600 by 200 leads
    // to (300, 100).
    const engine::Size size = m_pBanner->getContentSize();
    m_nBackGroundEffect = PlayEffectEvent(
        new CEffectCombinEvent(EFFECT_PASSED_BACKGROUND, m_pPassedPanel,
                               engine::Vec2(size.width * 0.5f, size.height * 0.5f), 0.0f, 0.0f, false));
    m_pPassedPanel->setVisible(true);
}

void CArenaParticipantAnswerUI::RemovePassedEffect()
{
    CUIToolHelper::ShowCtrl(m_pPassedPanel, false);
    const int nBack = m_nBackGroundEffect;
    m_nBackGroundEffect = 0;
    if (nBack != 0)
        StopEffectEvent(nBack);
    StopBanner();
}

void CArenaParticipantAnswerUI::OnPassedTouch(engine::Ref*, engine::TouchEventType eType)
{
    if (eType != engine::TOUCH_EVENT_BEGAN)
        return;
    if (CArenaHelper* pArena = Arena())
        pArena->ResetPassedEffect();
}
