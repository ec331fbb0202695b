/*
 * Plays the reveal of a card on request of a "Card_Show" message. PlayCardShowEffect fills the
 * screen with the card body scaled to nothing and starts the opening effect. When that ends,
 * OnOpenEffectEnd brings the body to full size, starts the loop effect and allows touches. A
 * closing touch hides the screen and posts the key that came with the message, so the sender can
 * go on. The two effect ids are 0 while nothing is running, and they tell a current effect's end
 * from an outdated one.
 */
#include "UI/cards/CardShowUI.h"

#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/cards/CardWholeBodyUI.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/quiz/AnswerMgr.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"

namespace
{
// The chips text is one short line.
const size_t CHIPS_TEXT_MAX = 255;

constexpr auto Show = &CUIToolHelper::ShowCtrl;
} // namespace

CCardShowUI::~CCardShowUI()
{
    // Unregistered first, so that no message can reach the object once it is gone.
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RemoveRegister(this);
    if (m_pWholeBody != nullptr)
    {
        // The body's root hangs under this screen's root, so it is taken out before the body is
        // released.
        if (m_pWholeBody->GetRoot() != nullptr)
            m_pWholeBody->GetRoot()->removeFromParent();
        m_pWholeBody->ReleaseUI();
        m_pWholeBody->release();
    }
}

bool CCardShowUI::InitUI(engine::Widget* pRoot)
{
    CUIBase::InitUI(pRoot);
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RegisterMsg("Card_Show", this, &CCardShowUI::PlayCardShowEffect);
    return true;
}

bool CCardShowUI::ReleaseUI()
{
    m_nOpenEffect = 0;
    m_nProcessEffect = 0;
    return CUIBase::ReleaseUI();
}

bool CCardShowUI::DoDataExchange()
{
    BindCtrl(m_pBodyPos, TAG_BODY_POS);
    BindCtrl(m_pChips, TAG_CHIPS);
    BindCtrl(m_pChipsCompanion, TAG_CHIPS_COMPANION);
    BindCtrl(m_pOpenNode, TAG_OPEN_EFFECT);
    BindCtrl(m_pLoopNode, TAG_LOOP_EFFECT);
    BindCtrl(m_pClose, TAG_CLOSE);
    BindCtrl(m_pName, TAG_NAME);
    BindCtrl(m_pBead, TAG_BEAD);
    if (m_pWholeBody == nullptr && m_pRoot != nullptr)
    {
        CCardWholeBodyUI* pBody = new CCardWholeBodyUI();
        if (pBody->InitUI())
        {
            m_pWholeBody = pBody;
            engine::Layout* pBodyRoot = pBody->GetRoot();
            pBodyRoot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            if (m_pBodyPos != nullptr)
                pBodyRoot->setPosition(m_pBodyPos->getPosition());
            pBodyRoot->setVisible(true);
            m_pRoot->addChild(pBodyRoot);
        }
        else
            pBody->release();
    }
    CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
    const float fScale = pConfig != nullptr ? pConfig->GetFloat(EConfig_CardShowScale) : 0.0f;
    // A missing, zero or negative setting becomes 1, because a scale of 0 would keep the card
    // invisible after the opening.
    m_fFinalScale = fScale > 0.0f ? fScale : 1.0f;
    return true;
}

bool CCardShowUI::DoEventAdd()
{
    // The root and the close button share one handler, so a touch on the background closes the
    // screen as well.
    return AddTouchEvents<CCardShowUI>(
        {{m_pRoot, &CCardShowUI::OnTouchClose}, {m_pClose, &CCardShowUI::OnTouchClose}});
}

void CCardShowUI::StopReveal()
{
    // Cleared first: a stopped effect must not be taken for the current one.
    const int nOpen = m_nOpenEffect;
    const int nLoop = m_nProcessEffect;
    m_nOpenEffect = 0;
    m_nProcessEffect = 0;
    if (nOpen != 0)
        StopEffectEvent(nOpen);
    if (nLoop != 0)
        StopEffectEvent(nLoop);
}

void CCardShowUI::PlayCardShowEffect(CMsgParam& param)
{
    if (m_pWholeBody == nullptr)
        return;
    // The stage result posts one reveal per card back to back: the earlier one's effects
    // would otherwise run on, and its loop for ever.
    StopReveal();
    // The message carries three values: the close key as its string, the card id as its number and
    // the owned flag as its bool.
    m_strCloseKey = param.GetString();
    // Locked until the opening has ended, so the reveal cannot be closed halfway.
    m_bTouchAllowed = false;
    if (!SetCardScale(param.GetInt(), param.GetBool()))
    {
        // Nothing to reveal: the caller waiting on the close key must still be let go on.
        m_bTouchAllowed = true;
        return;
    }
    CEffectCombinEvent* pOpen =
        new CEffectCombinEvent(COMBIN_OPEN, m_pOpenNode, engine::Vec2(0, 0), 0.0f, 0.0f, false);
    pOpen->RegisterCallBack(this, &CCardShowUI::OnOpenEffectEnd);
    m_nOpenEffect = PlayEffectEvent(pOpen);
    // Without the effect manager nothing would ever end the opening.
    if (m_nOpenEffect == 0)
        OnOpenEffectEnd(0);
}

// Fills the screen for the card and gives false, with nothing changed, when the card has no
// record.
bool CCardShowUI::SetCardScale(int nCardId, bool bOwned)
{
    const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    if (pCard == nullptr)
        return false;
    m_pWholeBody->SetCardAllShowByCardID(EUIType_CardShowUI, nCardId);
    // Scaled to nothing for now; OnOpenEffectEnd sets m_fFinalScale when the opening is over.
    m_pWholeBody->GetRoot()->setScale(0.0f);
    Show(m_pChips, bOwned);
    Show(m_pChipsCompanion, bOwned);
    if (m_pName != nullptr)
        m_pName->setString(pCard->GetName());
    CAnswerMgr* pAnswer = Logic() != nullptr ? Logic()->GetAnswerMgr() : nullptr;
    if (m_pBead != nullptr && pAnswer != nullptr && Screens() != nullptr)
        Screens()->LoadPlistTexture(EUIType_CardShowUI, m_pBead,
                                    pAnswer->GetPlayerHeadBeadPic(pCard->GetAttr()));
    // The chips line is shown and written only for a card already owned.
    if (bOwned && m_pChips != nullptr && Tables() != nullptr)
        m_pChips->setString(CTextFormat::Format(Tables()->GetConfigText(TEXT_CHIPS),
                                                {pCard->GetFirstStar(), pCard->GetCardSplitItemNum()},
                                                CHIPS_TEXT_MAX));
    return true;
}

void CCardShowUI::OnOpenEffectEnd(int nId)
{
    // Ignores the end of an effect that is no longer current. If effect 7 is stopped, StopReveal
    // has already set the id to 0, so a callback with 7 does nothing. The direct call with 0
    // passes, because the id is 0 then.
    if (nId != m_nOpenEffect)
        return;
    m_nOpenEffect = 0;
    if (m_pWholeBody != nullptr)
        m_pWholeBody->GetRoot()->setScale(m_fFinalScale);
    m_bTouchAllowed = true;
    // The loop's id is kept so that StopReveal can end it later.
    m_nProcessEffect = PlayEffectEvent(
        new CEffectCombinEvent(COMBIN_LOOP, m_pLoopNode, engine::Vec2(0, 0), 0.0f, 0.0f, false));
}

void CCardShowUI::PlayCardShowEffectEnd(int nId)
{
    (void)nId;
    m_bTouchAllowed = true;
}

void CCardShowUI::OnTouchClose(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType) || !m_bTouchAllowed)
        return;
    // One close per reveal: a second touch before the screen is gone must not post again.
    m_bTouchAllowed = false;
    // Hidden before the key is posted, so a receiver that starts the next reveal at once does not
    // get it hidden again.
    HidePanelDirect(EUIType_CardShowUI);
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->DispatchMsg(m_strCloseKey);
}

// The loop does not end by itself, so hiding has to stop it, along with an opening still playing.
void CCardShowUI::OnHidePanel()
{
    StopReveal();
}
