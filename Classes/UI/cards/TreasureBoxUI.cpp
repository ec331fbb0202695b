/*
 * Runs the two card-draw panels and keeps the showcase card turning. OnShowPanel picks the next
 * showcase card, fills both panels and starts the flip, and from then on each finished effect
 * calls OnFlipStepEnd, which plays the following step until OnHidePanel or the destructor clears
 * the effects. FrameOnMove separately keeps the free-draw timer current. The draw buttons go
 * through CheckMaxLine, then DrawFriend or DrawRune, which compare the balance with the configured
 * price and send a request; nothing is deducted here. The flip state, the showcase card and its
 * base scales are shared by the showcase methods.
 */
#include "UI/cards/TreasureBoxUI.h"

#include <cstdint>
#include <string>

#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/cards/CardWholeBodyUI.h"
#include "UI/framework/ConfirPrompt.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/ScaleEffect.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/framework/WaitEffect.h"
#include "UI/main/MainSecondaryHelper.h"
#include "UI/shop/RechargePrompt.h"
#include "cards/TreasureBoxSend.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardContainer.h"
#include "player/DynamicData.h"
#include "tables/BoxRandom.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/SkillParam.h"
#include "tables/TableDataMgr.h"

const int CTreasureBoxUI::TAG_HIDDEN[CTreasureBoxUI::HIDDEN_COUNT] = {58, 78, 79, 80, 81};

namespace
{
// Prices, points and the timer are short lines.
const size_t LINE_MAX = 255;

// The values must stay consecutive with FLIP_REST last: OnFlipStepEnd moves on by adding 1 and
// wraps to FLIP_FOLD from FLIP_REST.
enum EFlipStep
{
    FLIP_FOLD = 1,   // blank the texts, fold to the edge
    FLIP_BACK = 2,   // the back face opens
    FLIP_UNBACK = 3, // the back folds again
    FLIP_FRONT = 4,  // the next card opens
    FLIP_REST = 5,   // texts, the showcase effect and a rest
};

CConfigMgr* Config()
{
    return Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
}

// Gives 0 while there is no time manager.
unsigned int Now()
{
    return Logic() != nullptr && Logic()->GetTimeMgr() != nullptr ? Logic()->GetTimeMgr()->GetTimestamp() : 0;
}

CDynamicData* Numbers()
{
    return ThePlayer() != nullptr ? ThePlayer()->GetDynamicData() : nullptr;
}

// Seconds until the next free rune draw; 0 or below once it is due.
long long FreeDrawLeft()
{
    // Both times are widened and signed before the subtraction, so an overdue draw comes out
    // negative instead of wrapping round: a slot of 100 at time 160 gives -60.
    CDynamicData* pData = Numbers();
    if (pData == nullptr)
        return 0;
    return static_cast<long long>(pData->GetSlot(CDynamicData::SLOT_FREE_DRAW_TIME)) -
           static_cast<long long>(Now());
}

constexpr auto SetText = &CUIToolHelper::SetCtrlText;

constexpr auto Show = &CUIToolHelper::ShowCtrl;

std::string SkillName(int nSkillId)
{
    // An id with no skill record gives an empty name, so a card lacking a skill still fills its
    // other texts.
    const CSkillParam* pSkill = FindRecord<CSkillParam>(TABLE_SKILL, nSkillId);
    return pSkill != nullptr ? pSkill->GetName() : std::string();
}

std::string TwoDecimals(float fValue)
{
    return CTextFormat::Format("%.2f", {static_cast<double>(fValue)}, LINE_MAX);
}
} // namespace

CTreasureBoxUI::~CTreasureBoxUI()
{
    // The effects go first because the flip effects work on the showcase's root, which is given up
    // below.
    ClearEffectEvent();
    if (m_pShowcase != nullptr)
    {
        // The root is detached from the holder while the showcase can still return it; the final
        // release drops the reference taken by new in DoDataExchange.
        if (m_pShowcase->GetRoot() != nullptr)
            m_pShowcase->GetRoot()->removeFromParent();
        m_pShowcase->ReleaseUI();
        m_pShowcase->release();
    }
}

bool CTreasureBoxUI::InitUI(engine::Widget* pRoot)
{
    return CUIBase::InitUI(pRoot);
}

bool CTreasureBoxUI::ReleaseUI()
{
    return CUIBase::ReleaseUI();
}

bool CTreasureBoxUI::DoDataExchange()
{
    // Each panel is bound before its children, since the children are looked up inside it.
    BindCtrl(m_pFriendPanel, TAG_FRIEND_PANEL);
    BindCtrl(m_pFriendPrice, m_pFriendPanel, TAG_FRIEND_PRICE);
    BindCtrl(m_pFriendPoints, m_pFriendPanel, TAG_FRIEND_POINTS);
    BindCtrl(m_pFriendDraws, m_pFriendPanel, TAG_FRIEND_DRAWS);
    BindCtrl(m_pFriendSingle, m_pFriendPanel, TAG_FRIEND_SINGLE);
    BindCtrl(m_pFriendTen, m_pFriendPanel, TAG_FRIEND_TEN);
    BindCtrl(m_pRunePanel, TAG_RUNE_PANEL);
    BindCtrl(m_pHolder, m_pRunePanel, TAG_SHOWCASE_HOLDER);
    BindCtrl(m_pEffectAnchor, m_pRunePanel, TAG_SHOWCASE_EFFECT);
    BindCtrl(m_pName, m_pRunePanel, TAG_SHOWCASE_NAME);
    for (int i = 0; i < HIDDEN_COUNT; ++i)
        BindCtrl(m_pHidden[i], m_pRunePanel, TAG_HIDDEN[i]);
    BindCtrl(m_pHpGrowth, m_pRunePanel, TAG_HP_GROWTH);
    BindCtrl(m_pAtkGrowth, m_pRunePanel, TAG_ATK_GROWTH);
    BindCtrl(m_pSkill1, m_pRunePanel, TAG_SKILL1);
    BindCtrl(m_pSkill2, m_pRunePanel, TAG_SKILL2);
    BindCtrl(m_pTimer, m_pRunePanel, TAG_FREE_TIMER);
    BindCtrl(m_pRuneSinglePrice, m_pRunePanel, TAG_RUNE_SINGLE_PRICE);
    BindCtrl(m_pRuneTenPrice, m_pRunePanel, TAG_RUNE_TEN_PRICE);
    BindCtrl(m_pRuneSingle, m_pRunePanel, TAG_RUNE_SINGLE);
    BindCtrl(m_pRuneTen, m_pRunePanel, TAG_RUNE_TEN);
    BindCtrl(m_pRedPoint, m_pRunePanel, TAG_RED_POINT);
    // A repeated call keeps the showcase already built instead of creating a second one.
    if (m_pShowcase != nullptr)
        return true;
    CCardWholeBodyUI* pShowcase = new CCardWholeBodyUI();
    // A showcase that fails to initialise doesn't fail the screen: m_pShowcase stays null, the
    // flip never starts, and the draw buttons work as usual.
    if (!pShowcase->InitUI())
    {
        pShowcase->release();
        return true;
    }
    m_pShowcase = pShowcase;
    engine::Layout* pBody = pShowcase->GetRoot();
    pShowcase->SetPictureCircleVisible(true); // the frame
    pShowcase->SetCardColourVisible(true);    // the bead
    // The centred anchor makes the card fold about its own middle when its x scale goes to 0, and
    // lets it sit at half the holder's size.
    pBody->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (m_pHolder != nullptr)
    {
        // Set before the size is read, because it can change the size the body reports.
        pBody->ignoreContentAdaptWithSize(true);
        const engine::Size& holder = m_pHolder->getContentSize();
        const engine::Size& body = pBody->getContentSize();
        pBody->setPosition(engine::Vec2(holder.width / 2, holder.height / 2));
        // The base scales fit the body to the holder, each axis by itself: a body 400 wide in a
        // holder 200 wide gets 0.5. A zero size falls back to 1 to avoid dividing by it. Every
        // flip step scales relative to these two values.
        m_fBaseScaleX = body.width > 0 ? holder.width / body.width : 1.0f;
        m_fBaseScaleY = body.height > 0 ? holder.height / body.height : 1.0f;
        pBody->setScaleX(m_fBaseScaleX);
        pBody->setScaleY(m_fBaseScaleY);
        m_pHolder->addChild(pBody);
    }
    return true;
}

bool CTreasureBoxUI::DoEventAdd()
{
    return AddTouchEvents<CTreasureBoxUI>({{m_pFriendSingle, &CTreasureBoxUI::OnFriendSingle},
                                           {m_pFriendTen, &CTreasureBoxUI::OnFriendTen},
                                           {m_pRuneSingle, &CTreasureBoxUI::OnRuneSingle},
                                           {m_pRuneTen, &CTreasureBoxUI::OnRuneTen}});
}

void CTreasureBoxUI::FrameOnMove(float dt)
{
    (void)dt;
    // Limits the timer to one refresh per second of game time, however many frames pass; a hidden
    // screen does no work.
    if (!GetVisible() || Now() < m_uNextRefresh)
        return;
    CalFreeTime();
    m_uNextRefresh = Now() + 1;
}

void CTreasureBoxUI::OnShowPanel()
{
    CMainSecondaryHelper* pSecondary = Logic() != nullptr ? Logic()->GetMainSecondaryHelper() : nullptr;
    // The red point follows the secondary menu helper's free-draw state, and stays off when there
    // is no helper.
    SetShowRedPoint(pSecondary != nullptr && pSecondary->GetFreeChoseCard() != 0);
    // Moves on before drawing, so each opening presents the next card. RefCardUI and
    // RefCardImageUI read the id chosen here and must come after it.
    FinndCardIndex();
    RefCardUI();
    RefCardImageUI();
    // The fold blanks the texts just set until FLIP_REST fills them again. Without a showcase this
    // does nothing and the texts stay.
    PlayFlipStep(FLIP_FOLD);
    RefFriendUI();
    RefRuneCost();
    const long long nLeft = FreeDrawLeft();
    // An overdue draw is written as zero here, whereas CalFreeTime would leave whatever the timer
    // last showed.
    RefFreeTime(nLeft > 0 ? static_cast<unsigned int>(nLeft) : 0);
    // The request goes out once in the life of this object; hiding the screen doesn't reset the
    // flag.
    if (m_bFirstShow)
    {
        CTreasureBoxSend::RequestTreasureInfo();
        m_bFirstShow = false;
    }
}

void CTreasureBoxUI::OnHidePanel()
{
    // The flip cycle ends with the effects.
    m_nFlipEffect = 0;
    // The flip id is zeroed before this call, so an end callback arriving during the clearing is
    // ignored by OnFlipStepEnd and can't restart the cycle.
    ClearEffectEvent();
}

void CTreasureBoxUI::RefFriendUI()
{
    const int nPrice = ConfigInt(EConfig_DrawFriendPrice);
    const int nPoints = Numbers() != nullptr ? Numbers()->GetSlot(CDynamicData::SLOT_FRIEND_POINT) : 0;
    SetText(m_pFriendPrice, std::to_string(nPrice));
    SetText(m_pFriendPoints, std::to_string(nPoints));
    // Whole draws only: 250 points at a price of 100 give 2. A price of 0, as from a missing
    // setting, shows 0 rather than dividing by it.
    SetText(m_pFriendDraws, std::to_string(nPrice != 0 ? nPoints / nPrice : 0));
}

void CTreasureBoxUI::RefRuneCost()
{
    SetText(m_pRuneSinglePrice, CTextFormat::Format(UIText(TEXT_RUNE_SINGLE_PRICE),
                                                    {ConfigInt(EConfig_DrawRunePrice)}, LINE_MAX));
    SetText(m_pRuneTenPrice, CTextFormat::Format(UIText(TEXT_RUNE_TEN_PRICE),
                                                 {ConfigInt(EConfig_DrawRuneTenPrice)}, LINE_MAX));
}

void CTreasureBoxUI::RefFreeTime(unsigned int uSeconds)
{
    // For example, 3725 seconds give 1 hour with 125 left over, which is 2 minutes and 5 seconds.
    const unsigned int uHours = uSeconds / 3600;
    const unsigned int uRest = uSeconds % 3600;
    SetText(m_pTimer,
            CTextFormat::Format(UIText(TEXT_FREE_TIMER), {uHours, uRest / 60, uRest % 60}, LINE_MAX));
}

bool CTreasureBoxUI::CalFreeTime()
{
    const long long nLeft = FreeDrawLeft();
    // Exactly 0 still passes, so the timer gets to show zero before it stops being updated.
    if (nLeft < 0)
        return false;
    RefFreeTime(static_cast<unsigned int>(nLeft));
    return true;
}

void CTreasureBoxUI::SetShowRedPoint(bool bShow)
{
    Show(m_pRedPoint, bShow);
}

bool CTreasureBoxUI::CheckMaxLine(int nTextId)
{
    CPlayer* pPlayer = ThePlayer();
    // A count equal to the capacity is already full. Without a player the answer is false, and the
    // draw methods then make their own check for player data.
    if (pPlayer == nullptr ||
        pPlayer->GetCardContainer()->GetCardCount() < ConfigInt(EConfig_CardBagCapacity))
        return false;
    if (Logic() != nullptr && Logic()->GetMsgYesNoHelper() != nullptr)
        Logic()->GetMsgYesNoHelper()->PromptInfo(CConfirPrompt::Create("", nTextId));
    // The result doesn't depend on the prompt: a full bag stops the draw even when no helper can
    // show the message.
    return true;
}

void CTreasureBoxUI::DrawFriend(bool bTen)
{
    CDynamicData* pData = Numbers();
    if (pData == nullptr)
        return;
    // The ten-draw price is a setting of its own, not ten times the single price.
    const int nPrice = ConfigInt(bTen ? EConfig_DrawFriendTenPrice : EConfig_DrawFriendPrice);
    // The balance is capped before the cast because a larger one would turn negative and read as
    // too little gold. A balance equal to the price is enough.
    if (static_cast<long long>(pData->GetGold() > INT64_MAX ? INT64_MAX : pData->GetGold()) < nPrice)
    {
        if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
            Logic()->GetPromptHelper()->PromptInfo(EPrompt_GoldShort);
        return;
    }
    if (bTen)
        CTreasureBoxSend::RequestCardByFriendTen();
    else
        CTreasureBoxSend::RequestCardByFriend();
}

void CTreasureBoxUI::DrawRune(bool bTen)
{
    CDynamicData* pData = Numbers();
    if (pData == nullptr)
        return;
    // A due free draw costs nothing: the server decides.
    const bool bShort = bTen ? pData->GetRune() < ConfigInt(EConfig_DrawRuneTenPrice)
                             : FreeDrawLeft() > 0 && pData->GetRune() < ConfigInt(EConfig_DrawRunePrice);
    if (bShort)
    {
        CRechargePrompt::ShowRuneShort();
        return;
    }
    if (bTen)
        CTreasureBoxSend::RequestCardByRuneTen();
    else
        CTreasureBoxSend::RequestCardByRuneSingle();
}

void CTreasureBoxUI::OnFriendSingle(engine::Ref*, engine::TouchEventType eType)
{
    // The bag is checked before the price, so a player short of both sees only the bag prompt. The
    // other three buttons keep the same order.
    if (IsTouchEnded(eType) && !CheckMaxLine())
        DrawFriend(false);
}

void CTreasureBoxUI::OnFriendTen(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && !CheckMaxLine())
        DrawFriend(true);
}

void CTreasureBoxUI::OnRuneSingle(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && !CheckMaxLine())
        DrawRune(false);
}

void CTreasureBoxUI::OnRuneTen(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && !CheckMaxLine())
        DrawRune(true);
}

void CTreasureBoxUI::FinndCardIndex()
{
    const int nRows = Tables() != nullptr ? Tables()->GetDataCount(TABLE_BOX_RANDOM) : 0;
    for (int i = 0; i < nRows; ++i)
    {
        // The search starts one past the current row and wraps. From the initial -1 it begins at
        // row 0; at row 2 of 3 it tries 0, 1, then 2, so the current row is the last resort. The
        // wider type keeps the addition from overflowing, and an empty table never reaches the
        // modulo.
        const int nIndex = static_cast<int>((static_cast<long long>(m_nShowcaseIndex) + 1 + i) % nRows);
        const CBoxRandom* pRow =
            dynamic_cast<const CBoxRandom*>(Tables()->GetDataByIndex(TABLE_BOX_RANDOM, nIndex));
        if (pRow == nullptr)
            continue;
        const int nCardId = static_cast<int>(pRow->GetCardId());
        // Index and id change together, and only for a row whose card exists, so the other
        // showcase methods can look the id up again.
        if (FindRecord<CCardParam>(TABLE_CARD, nCardId) == nullptr)
            continue;
        m_nShowcaseIndex = nIndex;
        m_nShowcaseCardId = nCardId;
        return;
    }
}

void CTreasureBoxUI::RefCardUI()
{
    const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, m_nShowcaseCardId);
    if (pCard == nullptr)
        return;
    SetText(m_pName, pCard->GetName());
    // Growth values are those of the card's first star, the level it starts from.
    SetText(m_pHpGrowth, TwoDecimals(pCard->GetHpGrowCoefficient(pCard->GetFirstStar())));
    SetText(m_pAtkGrowth, TwoDecimals(pCard->GetAtkGrowCoefficient(pCard->GetFirstStar())));
    SetText(m_pSkill1, SkillName(pCard->GetSkill1()));
    SetText(m_pSkill2, SkillName(pCard->GetSkill2()));
}

void CTreasureBoxUI::RefCardImageUI()
{
    if (m_pShowcase == nullptr || FindRecord<CCardParam>(TABLE_CARD, m_nShowcaseCardId) == nullptr)
        return;
    m_pShowcase->SetCardAllShowByCardID(EUIType_TreasureBoxUI, m_nShowcaseCardId);
    // The root, picture and bead are switched on explicitly because FLIP_BACK hid the last two for
    // the card back.
    Show(m_pShowcase->GetRoot(), true);
    m_pShowcase->SetPictureVisible(true);
    m_pShowcase->SetCardColourVisible(true); // the bead
}

void CTreasureBoxUI::BlankCardUI()
{
    for (engine::Text* pText : {m_pName, m_pHpGrowth, m_pAtkGrowth, m_pSkill1, m_pSkill2})
        SetText(pText, " ");
    for (engine::Widget* pHidden : m_pHidden)
        Show(pHidden, false);
}

void CTreasureBoxUI::PlayFlipStep(int nStep)
{
    if (m_pShowcase == nullptr)
        return;
    engine::Layout* pBody = m_pShowcase->GetRoot();
    // Recorded before the effect starts, since OnFlipStepEnd works out the next step from it.
    m_nFlipStep = nStep;
    CWaitEffect* pEffect = nullptr;
    switch (nStep)
    {
        case FLIP_FOLD:
            BlankCardUI();
            // Starts from full width even when an earlier cycle was cut off halfway by hiding the
            // screen. With a base of 0.5 the x scale then runs 0.5, 0, -0.5, 0, 0.5 over the four
            // turning steps.
            pBody->setScaleX(m_fBaseScaleX);
            pEffect = new CScaleEffect(pBody, 0.0f, m_fBaseScaleY, FLIP_TIME, 0.0f, false);
            break;
        case FLIP_BACK:
            // The frame stays visible because the card-back picture is loaded into it; the rest of
            // the face is hidden so that it doesn't cover the back.
            m_pShowcase->SetPictureCircleVisible(true); // the frame
            m_pShowcase->SetPictureVisible(false);
            m_pShowcase->SetCardColourVisible(false); // the bead
            Show(m_pShowcase->GetStars(), false);
            m_pShowcase->SetCardRimVisble(false);
            if (Screens() != nullptr && Config() != nullptr)
                Screens()->LoadPlistTexture(EUIType_TreasureBoxUI, m_pShowcase->GetFrame(),
                                            Config()->GetString(EConfig_DrawCardBack));
            pEffect = new CScaleEffect(pBody, -m_fBaseScaleX, m_fBaseScaleY, FLIP_TIME, 0.0f, false);
            break;
        case FLIP_UNBACK:
            pEffect = new CScaleEffect(pBody, 0.0f, m_fBaseScaleY, FLIP_TIME, 0.0f, false);
            break;
        case FLIP_FRONT:
            // The card changes while its width is 0, so the swap isn't seen. Its texts wait for
            // FLIP_REST, when the card is fully open.
            FinndCardIndex();
            RefCardImageUI();
            pEffect = new CScaleEffect(pBody, m_fBaseScaleX, m_fBaseScaleY, FLIP_TIME, 0.0f, false);
            break;
        default:
            // The wait effect, not the showcase effect, carries the cycle on. Four turns of 0.5
            // seconds and a rest of 2.5 make one round 4.5 seconds.
            RefCardUI();
            PlayEffectEvent(new CEffectCombinEvent(COMBIN_SHOWCASE, m_pEffectAnchor, engine::Vec2(0, 0), 0.0f,
                                                   0.0f, false));
            pEffect = new CWaitEffect(pBody, SHOWCASE_REST, false);
            break;
    }
    pEffect->RegisterCallBack(this, &CTreasureBoxUI::OnFlipStepEnd);
    // Without the effect manager the cycle does not run: it never ends on its own.
    m_nFlipEffect = PlayEffectEvent(pEffect);
}

void CTreasureBoxUI::OnFlipStepEnd(int nId)
{
    // Only the effect started last may advance the flip; an end reported by an older one, or after
    // the id was zeroed, would otherwise run a second cycle beside the first.
    if (nId == 0 || nId != m_nFlipEffect)
        return;
    m_nFlipEffect = 0;
    PlayFlipStep(m_nFlipStep >= FLIP_REST ? FLIP_FOLD : m_nFlipStep + 1);
}
