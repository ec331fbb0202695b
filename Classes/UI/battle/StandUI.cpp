/*
 * Runs the battle field's card panels, hero slots 1 to 6 and monster slots from 7 up to
 * CARD_SLOT_COUNT, with their blood bars, moves, touches and stage timers. DoDataExchange binds
 * the panels and stores the slot minus 1 in them, which the touch handlers read back; the stand
 * loaders then place and scale them. Animations go through PlayEffectEvent, and the end callback
 * of one event starts the next step of a sequence. Several sequences call that callback themselves
 * when no event carries it, so that the fight does not stall. FrameOnMove advances the animated
 * parts by frame, while FrameOnMovePerSecond counts down a player-against-player fight.
 */
#include "UI/battle/StandUI.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "engine/Armature.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/LoadingBar.h"
#include "engine/RenderTexture.h"
#include "engine/Skin.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/TextBMFont.h"
#include "engine/Widget.h"

#include "Support/Log.h"
#include "Support/TextFormat.h"
#include "Support/Utility.h"
#include "UI/battle/ExitFightPrompt.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/CardWholeBodyUI.h"
#include "UI/framework/AniEffArmatureLoadMgr.h"
#include "UI/framework/AnimationEffect.h"
#include "UI/framework/ConfirPrompt.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EffectCombinFollowEvent.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/MsgBoxYesNo.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/ScaleEffect.h"
#include "UI/framework/TipsPrompt.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WaitEffect.h"
#include "UI/quiz/AnswerMgr.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "UI/quiz/AnswerUI.h"
#include "arena/ArenaHelper.h"
#include "battle/BaseAction.h"
#include "battle/BattleCardMgr.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "battle/BoneActionSimple.h"
#include "battle/CardActionMgr.h"
#include "battle/CardAngerEffMgr.h"
#include "battle/CardBufEffMgr.h"
#include "battle/ClientBattleCache.h"
#include "battle/DropEffMgr.h"
#include "battle/FlyWordEffectCombin.h"
#include "battle/LeisureActionMgr.h"
#include "battle/MobPriorSelEffMgr.h"
#include "battle/PosMgr.h"
#include "battle/SceneMgr.h"
#include "cards/CardArmatureMgr.h"
#include "core/LuaLogic.h"
#include "core/MsgCenterMgr.h"
#include "core/TimeMgr.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueue.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "quiz/BossAnswerTalentLogic.h"
#include "social/CommondSend.h"
#include "tables/ActionData.h"
#include "tables/BufferParam.h"
#include "tables/CardParam.h"
#include "tables/CardStanInfoData.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/FubenBase.h"
#include "tables/HeroAppearData.h"
#include "tables/SceneStandData.h"
#include "tables/SkillParam.h"
#include "tables/TableDataMgr.h"
#include "tables/UpperCardData.h"
#include "tutorial/NewbieData.h"

namespace
{
// The hero head's fade when the hero steps out to cast and back.
const float HEAD_FADE_TIME = 0.1f;

// The lit mark of each of the eight anger places, and the place behind it.
const int ANGER_MARK_TAGS[CStandUI::ANGER_MARK_COUNT] = {167, 184, 186, 188, 190, 192, 194, 196};
// Read in step with ANGER_MARK_TAGS: entry k is the backing of mark k, for example 183 behind 184.
// InitAngerUI walks both tables with one index, so an entry added or moved in one needs the same
// change in the other.
const int ANGER_PLACE_TAGS[CStandUI::ANGER_MARK_COUNT] = {166, 183, 185, 187, 189, 191, 193, 195};
// Where the streak words stand on the streak anchor, and their scale.
const engine::Vec2 STREAK_WORD_ANCHOR(45.0f, 10.0f);
const float STREAK_WORD_SCALE = 0.35f;

CMobPriorSelEffMgr* PriorMarker()
{
    return Logic() != nullptr ? Logic()->GetMobPriorSelEffMgr() : nullptr;
}

// Null until the game logic object exists. The users here fall back to 0 in that case, so a
// missing configuration gives moves without length or delay instead of a null access.
CConfigMgr* Config()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetConfigMgr() : nullptr;
}

// Decides, among other things, who owns the TAG_MONEY_DROP text: in this kind of fight it shows
// the remaining time, otherwise the money dropped. Without a player the answer is no.
bool IsPvpFight()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    return pPlayer != nullptr && pPlayer->GetDynamicData()->GetSlot(CBattleMgr::FIGHT_KIND_SLOT) == 7;
}

// A dynamic_cast of null yields null, so a missing control and a control that is no text are both
// passed over. Callers rely on this and hand in lookup results without testing them.
void SetText(engine::Widget* pWidget, const std::string& strText)
{
    if (engine::Text* pText = dynamic_cast<engine::Text*>(pWidget))
        pText->setString(strText);
}

void SetShown(engine::Widget* pWidget, bool bShow)
{
    if (pWidget != nullptr)
        pWidget->setVisible(bShow);
}
} // namespace

// The three word rows live as long as this object and are reused for each streak and round wave.
// ReleaseUI merely stops them; the destructor gives them up.
CStandUI::CStandUI()
    : m_pStreakWords(new CFlyWordEffectCombin())
    , m_pRoundWaveLeft(new CFlyWordEffectCombin())
    , m_pRoundWaveRight(new CFlyWordEffectCombin())
{
}

CStandUI::~CStandUI()
{
    // The constructor has filled these three, so they need no null test, unlike the card slots
    // below, which stay empty until a stand layout creates their cards.
    for (CFlyWordEffectCombin* pRow : {m_pStreakWords, m_pRoundWaveLeft, m_pRoundWaveRight})
        pRow->release();
    for (CCardUI*& pCard : m_pHeroCard)
    {
        // Slots count from 1, so index 0 stays empty, as does any slot whose card was not created;
        // the test passes over both.
        if (pCard == nullptr)
            continue;
        pCard->ReleaseUI();
        pCard->release();
        pCard = nullptr;
    }
    for (CCardWholeBodyUI*& pCard : m_pMobCard)
    {
        if (pCard == nullptr)
            continue;
        pCard->ReleaseUI();
        pCard->release();
        pCard = nullptr;
    }
}

// Gives the stand record for a number of heroes: 3 heroes take entry 2, which is 61, and 6 heroes
// take 1. A count outside 1 to 6 gives 0.
int CStandUI::GetHeroStandLayout(int nCardCount)
{
    static const int LAYOUTS[HERO_SLOT_COUNT] = {101, 81, 61, 41, 21, 1};
    return nCardCount >= 1 && nCardCount <= HERO_SLOT_COUNT ? LAYOUTS[nCardCount - 1] : 0;
}

engine::Widget* CStandUI::Ctrl(int nTag) const
{
    return m_pRoot != nullptr ? m_pRoot->getWidgetChildByTag(nTag) : nullptr;
}

// Looks inside the drop panel, not in the whole root, since child tags such as 1 or 3 repeat
// between panels. The result is null when either the panel or the child is absent.
engine::Widget* CStandUI::DropCtrl(int nTag) const
{
    engine::Widget* pPanel = Ctrl(TAG_DROP_PANEL);
    return pPanel != nullptr ? pPanel->getWidgetChildByTag(nTag) : nullptr;
}

void CStandUI::OnShowPanel()
{
    const bool bPvp = IsPvpFight();
    if (bPvp)
    {
        // Minutes from the configuration, held within what the seconds count can hold.
        const long long nSeconds =
            static_cast<long long>(Config() != nullptr ? Config()->GetInt(EConfig_PvpFightMinutes) : 0) * 60;
        // A configured 5 gives 300 seconds. A missing or negative entry gives 0, and with 0
        // MoveTime returns at once, so such a fight is not ended by the clock.
        m_nPvpSeconds = static_cast<int>(std::max<long long>(0, std::min<long long>(nSeconds, INT32_MAX)));
        showPVPRemainTime();
    }
    for (int nPos = HERO_SLOT_COUNT + 1; nPos <= CARD_SLOT_COUNT; ++nPos)
    {
        engine::Text* pText = nullptr;
        engine::Widget* pBg = nullptr;
        // The result is ignored on purpose: FindRoundCtrls fills each pointer on its own, so the
        // text can be switched even where the panel has no background image.
        FindRoundCtrls(nPos, pText, pBg);
        SetShown(pText, bPvp);
    }
    SetShown(DropCtrl(TAG_NOT_PVP), !bPvp);
    SetShown(DropCtrl(TAG_PVP), bPvp);
}

// Places the hero panels by the record that fits the number of queued cards, creates their head
// cards and notes the record's scale as the one ShowCard returns to. The container's place is
// noted last, for CloseStandUI to put it back.
void CStandUI::LoadPlayerStandPos()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pPlayer == nullptr || pTables == nullptr)
        return;
    const int nLayout = GetHeroStandLayout(static_cast<int>(pPlayer->GetBattleQueue()->GetQueueMap().size()));
    const CCardStanInfoData* pStand = pTables->GetData<CCardStanInfoData>(TABLE_CARD_STAND_INFO, nLayout);
    // The record is tested in the loop condition and not by an early return, so that the
    // container's home place below is still noted when no record fits.
    for (int nPos = 1; nPos <= HERO_SLOT_COUNT && pStand != nullptr; ++nPos)
    {
        const CStandCard* pPlace = pStand->GetHeroStandCard(nPos);
        engine::Widget* pPanel = m_pCardPanel[nPos];
        if (pPlace == nullptr || pPanel == nullptr)
            continue;
        pPanel->setPosition(engine::Vec2(pPlace->m_fX, pPlace->m_fY));
        SaveHeroCardInfo(nPos, pPanel);
        pPanel->setScale(pPlace->m_fStand);
        m_fInitScale[nPos] = pPlace->m_fStand;
    }
    if (m_pHeroContainer != nullptr)
    {
        m_ptHeroContainerHome = m_pHeroContainer->getPosition();
        m_bHasContainerHome = true;
    }
}

// Creates the head card of a slot once; a second layout load finds the slot filled and keeps the
// card with its picture. The panel carries the card's root node, while this object holds the card
// itself until its destructor.
void CStandUI::SaveHeroCardInfo(int nPos, engine::Widget* pPanel)
{
    if (nPos < 1 || nPos > HERO_SLOT_COUNT || m_pHeroCard[nPos] != nullptr)
        return;
    CCardUI* pCard = new CCardUI();
    if (!pCard->InitUI(ECardUIType_CardHead) || pCard->GetRoot() == nullptr)
    {
        // A card that failed to build gives up its one reference here and the slot stays null,
        // which FindCardInfo hands on and its callers test.
        pCard->release();
        return;
    }
    pPanel->addChild(pCard->GetRoot());
    m_pHeroCard[nPos] = pCard;
}

CCardUI* CStandUI::FindCardInfo(int nPos) const
{
    return nPos >= 1 && nPos <= HERO_SLOT_COUNT ? m_pHeroCard[nPos] : nullptr;
}

// The fade runs on the picture alone, so the panel with its blood bar stays visible. ForceExit
// fades all six back in, because a fight may be broken off between this call and its counterpart.
void CStandUI::HeroCardHeadPicFadeOut(int nPos)
{
    const CCardUI* pCard = FindCardInfo(nPos);
    if (pCard != nullptr && pCard->GetHeadPicture() != nullptr)
        pCard->GetHeadPicture()->runAction(engine::FadeOut::create(HEAD_FADE_TIME));
}

void CStandUI::HeroCardHeadPicFadeIn(int nPos)
{
    const CCardUI* pCard = FindCardInfo(nPos);
    if (pCard != nullptr && pCard->GetHeadPicture() != nullptr)
        pCard->GetHeadPicture()->runAction(engine::FadeIn::create(HEAD_FADE_TIME));
}

void CStandUI::SetSee(bool bSee)
{
    SetShown(Ctrl(TAG_COVER), bSee);
}

void CStandUI::ShowExitBtn(bool bShow)
{
    SetShown(DropCtrl(TAG_EXIT_BTN), bShow);
}

void CStandUI::ShowKeZhi(bool bShow)
{
    SetShown(GetKeZhiImage(), bShow);
}

// Lights the first nCount marks: 3 lights entries 0 to 2 of the tag table, and 10 lights all
// eight. The number kept for GetAngerShown is held within 0 to 8 and is set even when the panel is
// missing.
void CStandUI::ShowAnger(int nCount)
{
    m_nAngerShown = std::max(0, std::min(ANGER_MARK_COUNT, nCount));
    engine::Widget* pPanel = Ctrl(TAG_ANGER_PANEL);
    for (int k = 0; k < ANGER_MARK_COUNT && pPanel != nullptr; ++k)
        SetShown(pPanel->getWidgetChildByTag(ANGER_MARK_TAGS[k]), k < nCount);
}

// Shows the eight backing places and puts out the eight marks, so the stored count must go back to
// 0 with them; ShowAnger then only switches the marks.
void CStandUI::InitAngerUI()
{
    engine::Widget* pPanel = nullptr;
    BindCtrl(pPanel, TAG_ANGER_PANEL);
    for (int k = 0; k < ANGER_MARK_COUNT; ++k)
    {
        engine::ImageView* pPlace = nullptr;
        engine::ImageView* pMark = nullptr;
        SetShown(BindCtrl(pPlace, pPanel, ANGER_PLACE_TAGS[k]), true);
        SetShown(BindCtrl(pMark, pPanel, ANGER_MARK_TAGS[k]), false);
    }
    m_nAngerShown = 0;
}

int CStandUI::GetAngerShown() const
{
    return m_nAngerShown;
}

void CStandUI::ClearDropNum()
{
    SetText(DropCtrl(TAG_CARD_DROP), "0");
    SetText(DropCtrl(TAG_ITEM_DROP), "0");
    // In a player-against-player fight this text holds the remaining time written by
    // showPVPRemainTime, so a reset must leave it alone.
    if (!IsPvpFight())
        SetText(DropCtrl(TAG_MONEY_DROP), "0");
}

void CStandUI::ShowItemDropNums(int n)
{
    SetText(DropCtrl(TAG_ITEM_DROP), n > 0 ? std::to_string(n) : std::string("0"));
}

void CStandUI::ShowCardDropNums(int n)
{
    SetText(DropCtrl(TAG_CARD_DROP), n > 0 ? std::to_string(n) : std::string("0"));
}

void CStandUI::ShowMoneyDrop(int n)
{
    // The same text shows the clock in a player-against-player fight; writing money there would
    // replace the time until the next second.
    if (!IsPvpFight())
        SetText(DropCtrl(TAG_MONEY_DROP), n > 0 ? std::to_string(n) : std::string("0"));
}

// Writes the round against the stage's maximum, for example 2/5, with a negative round shown as 0.
// A missing player makes the maximum 0.
void CStandUI::SetRoundNum(int nRound)
{
    engine::Widget* pText = Ctrl(TAG_ROUND_TEXT);
    if (pText == nullptr)
        return;
    const int nMax = CPlayer::m_pInstance != nullptr ? CPlayer::m_pInstance->GetCurFubenMaxBout() : 0;
    SetText(pText, std::to_string(std::max(0, nRound)) + "/" + std::to_string(nMax));
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    // The scripts are told after the text is set. Without the round text the method has returned
    // already, so they are not told either.
    if (pLogic != nullptr && pLogic->GetMsgCenterMgr() != nullptr)
        pLogic->GetMsgCenterMgr()->DispatchMsg("Exe_LuaFunction", "Fighting_Process");
}

void CStandUI::SetActivityShow(bool bShow)
{
    engine::Widget* pPanel = Ctrl(TAG_ACTIVITY_PANEL);
    if (pPanel == nullptr)
        return;
    engine::Widget* pRound = pPanel->getWidgetChildByTag(TAG_ACTIVITY_ROUND);
    engine::Widget* pMark = pPanel->getWidgetChildByTag(TAG_ACTIVITY_MARK);
    engine::Widget* pCountdown = pPanel->getWidgetChildByTag(TAG_ACTIVITY_COUNTDOWN);
    // All three controls are needed before anything changes, so the panel cannot appear half
    // switched.
    if (pRound == nullptr || pMark == nullptr || pCountdown == nullptr)
        return;
    // An activity without a time limit counts rounds only.
    const bool bUntimed = bShow && m_fActivityTime <= 0.0f;
    pPanel->setVisible(bShow);
    pRound->setVisible(bShow);
    pCountdown->setVisible(bShow && !bUntimed);
    pMark->setVisible(bShow && !bUntimed);
}

// The flag is kept even where the slot has no card or picture yet. IsCardPictureGray therefore
// answers with the last request, not with what is drawn.
void CStandUI::SetCardPictureGray(int nPos, bool bGray)
{
    if (nPos < 1 || nPos > HERO_SLOT_COUNT)
        return;
    m_bGray[nPos] = bGray;
    if (CCardUI* pCard = m_pHeroCard[nPos])
        if (pCard->GetHeadPicture() != nullptr)
            pCard->GetHeadPicture()->setGray(bGray);
}

bool CStandUI::IsCardPictureGray(int nPos) const
{
    return nPos >= 1 && nPos <= HERO_SLOT_COUNT && m_bGray[nPos];
}

// Serves monster slots only; a hero slot gives null. The movement plays on the first armature
// among the panel's direct children, and that node is returned so the caller can tell whether
// anything plays.
engine::Node* CStandUI::ArmuturePlayAction(int nPos, const std::string& strMovement)
{
    engine::Widget* pPanel = nPos > HERO_SLOT_COUNT ? GetCardPanel(nPos) : nullptr;
    if (pPanel == nullptr)
        return nullptr;
    for (engine::Node* pChild : pPanel->getChildren())
    {
        if (engine::Armature* pArmature = dynamic_cast<engine::Armature*>(pChild))
        {
            pArmature->getAnimation()->play(strMovement, -1, 0);
            return pArmature;
        }
    }
    return nullptr;
}

// Both outputs are set on each call, to null where the control is missing, and the result is true
// only when both exist. Callers that ignore the result must therefore take null pointers, as
// SetShown does.
bool CStandUI::FindRoundCtrls(int nPos, engine::Text*& pText, engine::Widget*& pBg) const
{
    engine::Widget* pPanel = GetCardPanel(nPos);
    pText = pPanel != nullptr ? dynamic_cast<engine::Text*>(pPanel->getWidgetChildByTag(TAG_PANEL_ROUND_TEXT))
                              : nullptr;
    pBg = pPanel != nullptr ? pPanel->getWidgetChildByTag(TAG_PANEL_ROUND_BG) : nullptr;
    return pText != nullptr && pBg != nullptr;
}

// Monster slots start at 7 while the blinkers start at 0, so slot 7 uses blinker 0 and slot 9 uses
// blinker 2. A slot outside the monster range gives null.
CMobASRoundColorChange* CStandUI::FindRoundBlinker(int nPos)
{
    return nPos > HERO_SLOT_COUNT && nPos <= CARD_SLOT_COUNT ? &m_RoundBlinker[nPos - HERO_SLOT_COUNT - 1]
                                                             : nullptr;
}

// Sets the text that counts the rounds to a monster's active skill. It is shown only for a card
// whose record names a second skill, and it blinks when one round is left.
void CStandUI::ShowMobActiveSkillRound()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pPlayer == nullptr || pTables == nullptr)
        return;
    for (int nPos = HERO_SLOT_COUNT + 1; nPos <= CARD_SLOT_COUNT; ++nPos)
    {
        engine::Text* pText = nullptr;
        engine::Widget* pBg = nullptr;
        if (!FindRoundCtrls(nPos, pText, pBg))
            continue;
        // Cannot be null here, since the loop runs over exactly the slots FindRoundBlinker
        // accepts; the calls below depend on that.
        CMobASRoundColorChange* pBlinker = FindRoundBlinker(nPos);
        CCardData* pCard = pPlayer->GetBattleHelper()->GetCardData(nPos);
        if (pCard == nullptr || pCard->GetCardItemID() <= 0)
        {
            pText->setVisible(false);
            pBg->setVisible(false);
            continue;
        }
        const CCardParam* pRecord = pTables->GetData<CCardParam>(TABLE_CARD, pCard->GetCardItemID());
        const bool bShow = pRecord != nullptr && pRecord->GetSkill2() > 0;
        pText->setVisible(bShow);
        pBg->setVisible(bShow);
        const int nLeft = pCard->GetBattleParam().m_nActiveSkillRound;
        if (bShow)
            pText->setString(CTextFormat::Format(pTables->GetConfigText(TEXT_ACTIVE_SKILL_ROUND), {nLeft}));
        // A counter that is hidden, or has more than one round left, is set back as well, so
        // blinking from the previous round does not go on.
        if (bShow && nLeft == 1)
            pBlinker->SetStart();
        else
            pBlinker->SetNone();
    }
}

// Goes by whether the slot holds a card and does not look at the second skill as
// ShowMobActiveSkillRound does. Empty slots stay hidden even when bShow is true.
void CStandUI::ShowOrHideSkillRound(bool bShow)
{
    CPlayer* pPlayer = ThePlayer();
    for (int nPos = HERO_SLOT_COUNT + 1; nPos <= CARD_SLOT_COUNT; ++nPos)
    {
        engine::Text* pText = nullptr;
        engine::Widget* pBg = nullptr;
        FindRoundCtrls(nPos, pText, pBg);
        CCardData* pCard = pPlayer != nullptr ? pPlayer->GetBattleHelper()->GetCardData(nPos) : nullptr;
        const bool bVisible = bShow && pCard != nullptr && pCard->GetCardItemID() > 0;
        SetShown(pText, bVisible);
        SetShown(pBg, bVisible);
    }
}

void CStandUI::SetMobAsRoundColorStart(engine::Text* pText)
{
    // The blinker is found by the text it was given in DoDataExchange. The null test keeps a null
    // argument from matching a blinker whose panel had no round text.
    for (CMobASRoundColorChange& blinker : m_RoundBlinker)
        if (pText != nullptr && blinker.GetText() == pText)
            blinker.SetStart();
}

void CStandUI::SetMobAsRoundColorNone(engine::Text* pText)
{
    for (CMobASRoundColorChange& blinker : m_RoundBlinker)
        if (pText != nullptr && blinker.GetText() == pText)
            blinker.SetNone();
}

void CStandUI::ShowTotalHurt(int nPos, int nValue)
{
    m_nTotalHurtPos = nPos;
    m_nTotalHurt = nValue;
    m_TotalHurt.ShowHurtValue(nPos, nValue);
}

// Hides the panel and also shrinks it to scale 0, which SaveHeroCardSizePosInfo reads as an absent
// hero. Bring the card back through ShowCard, which restores the stand scale; setVisible alone
// would leave it shrunk to nothing.
bool CStandUI::HideCard(int nPos)
{
    engine::Widget* pPanel = GetCardPanel(nPos);
    if (pPanel == nullptr)
        return false;
    pPanel->setVisible(false);
    pPanel->setScale(0.0f);
    return true;
}

// Finds the slot from the ended event: the id leads to the action, the action to its node, and the
// node is compared with the panels. The event must still be known to the event manager when this
// runs, otherwise nothing is hidden.
void CStandUI::OnCardMoveToActionEnd(int nId)
{
    CGameLogicMgr* pLogic = Logic();
    auto* pAction = pLogic != nullptr && pLogic->GetEventMgr() != nullptr
                        ? dynamic_cast<CBaseAction*>(pLogic->GetEventMgr()->FindEvent(nId))
                        : nullptr;
    if (pAction == nullptr || pAction->GetNode() == nullptr)
        return;
    for (int nPos = 1; nPos <= CARD_SLOT_COUNT; ++nPos)
    {
        if (m_pCardPanel[nPos] != pAction->GetNode())
            continue;
        HideCard(nPos);
        // The buff marks are managed apart from the panel and would stay on the field after the
        // card has gone.
        if (pLogic->GetCardBufEffMgr() != nullptr)
            pLogic->GetCardBufEffMgr()->SetEffectVisible(nPos, false);
        return;
    }
}

bool CStandUI::ShowCard(int nPos)
{
    engine::Widget* pPanel = GetCardPanel(nPos);
    if (pPanel == nullptr)
        return false;
    pPanel->setVisible(true);
    pPanel->setScale(GetInitCardScale(nPos));
    return true;
}

// Binds the controls and puts the screen into its empty state. The containers must come first
// because the panels are searched inside them, and the panels must come before the round texts,
// which are their children.
bool CStandUI::DoDataExchange()
{
    BindCtrl(m_pSpecialEffects, TAG_SPECIAL_EFFECTS);
    BindCtrl(m_pHeroContainer, TAG_HERO_CONTAINER);
    BindCtrl(m_pMonsterContainer, TAG_MONSTER_CONTAINER);
    if (m_pSpecialEffects != nullptr)
        if (engine::Widget* pChild = m_pSpecialEffects->getWidgetChildByTag(1))
            pChild->setVisible(false);
    for (int nPos = 1; nPos <= CARD_SLOT_COUNT; ++nPos)
    {
        engine::Widget* pContainer = nPos <= HERO_SLOT_COUNT ? m_pHeroContainer : m_pMonsterContainer;
        // Panel tags start at 1 in each container, so monster slot 7 is the child with tag 1 of
        // the monster container.
        const int nTag = nPos <= HERO_SLOT_COUNT ? nPos : nPos - HERO_SLOT_COUNT;
        BindCtrl(m_pCardPanel[nPos], pContainer, nTag);
        if (m_pCardPanel[nPos] != nullptr)
        {
            // The touch handlers read the slot back from the panel.
            m_pCardPanel[nPos]->setIntUserData(nPos - 1);
            // A long press on a hero needs every release reported at once.
            if (nPos <= HERO_SLOT_COUNT)
                m_pCardPanel[nPos]->setClickGuardExempt(true);
            // The scale from the layout file serves as the initial one until a stand record
            // replaces it, so ShowCard has a usable value before any record is loaded.
            m_fInitScale[nPos] = m_pCardPanel[nPos]->getScale();
        }
    }
    InitAngerUI();
    for (int nPos = HERO_SLOT_COUNT + 1; nPos <= CARD_SLOT_COUNT; ++nPos)
    {
        engine::Text* pText = nullptr;
        engine::Widget* pBg = nullptr;
        FindRoundCtrls(nPos, pText, pBg);
        FindRoundBlinker(nPos)->Init(pText);
    }
    // From here on the combo parts start hidden: the buff display, the streak words through a
    // streak of 0, the total hurt and two further streak controls.
    SetCRBufAttrVisible(false);
    RefreshContinusRight(0);
    m_TotalHurt.InitUI(m_pRoot);
    m_TotalHurt.SetVisible(false);
    SetShown(FindStreakCtrl(TAG_STREAK_HIDDEN_2), false);
    SetShown(FindStreakCtrl(TAG_STREAK_HIDDEN_1), false);
    return true;
}

bool CStandUI::ReleaseUI()
{
    CUIBase::ReleaseUI();
    if (Logic() != nullptr && Logic()->GetLeisureActionMgr() != nullptr)
        Logic()->GetLeisureActionMgr()->StopAllMobLeisure();
    // The texts belong to the controls released above; a blinker that kept one would point at a
    // control that is no longer this screen's.
    for (CMobASRoundColorChange& blinker : m_RoundBlinker)
        blinker.Init(nullptr);
    for (CFlyWordEffectCombin* pRow : {m_pStreakWords, m_pRoundWaveLeft, m_pRoundWaveRight})
        pRow->Stop();
    return true;
}

// Hides the panels and both containers and puts the hero container back where LoadPlayerStandPos
// found it, so that a container shifted during the fight opens in the right place next time. The
// place is used only once it has been noted.
void CStandUI::CloseStandUI()
{
    for (int nPos = 1; nPos <= CARD_SLOT_COUNT; ++nPos)
        if (m_pCardPanel[nPos] != nullptr)
            m_pCardPanel[nPos]->setVisible(false);
    if (m_pHeroContainer != nullptr)
    {
        m_pHeroContainer->setVisible(false);
        if (m_bHasContainerHome)
            m_pHeroContainer->setPosition(m_ptHeroContainerHome);
    }
    if (m_pMonsterContainer != nullptr)
        m_pMonsterContainer->setVisible(false);
    if (CMobPriorSelEffMgr* pMarker = PriorMarker())
        pMarker->SetEffectVisible(false);
}

// Shows the hero panels but only the container of the monsters. Monster panels, which CloseStandUI
// hid one by one, come back through OpenStandUI(nPos), so empty monster slots are not shown.
bool CStandUI::OpenStandUI()
{
    for (int nPos = 1; nPos <= HERO_SLOT_COUNT; ++nPos)
        if (m_pCardPanel[nPos] != nullptr)
            m_pCardPanel[nPos]->setVisible(true);
    if (m_pHeroContainer != nullptr)
        m_pHeroContainer->setVisible(true);
    if (m_pMonsterContainer != nullptr)
        m_pMonsterContainer->setVisible(true);
    if (CMobPriorSelEffMgr* pMarker = PriorMarker())
        pMarker->SetEffectVisible(true);
    return true;
}

// Starts an effect at a bind point of the card and lets it follow the panel. The slot and bind id
// are stored on the event so that it can be recognised later. The result is the event id, or 0
// when the panel or parent is missing.
int CStandUI::PlayCardFollowEffect(int nPos, int nCombinId, int nBindId, engine::Widget* pParent)
{
    engine::Widget* pPanel = GetCardPanel(nPos);
    if (pPanel == nullptr || pParent == nullptr)
        return 0;
    CEffectCombinFollowEvent* pEffect =
        new CEffectCombinFollowEvent(nCombinId, pParent, GetCardBindPos(nPos, nBindId), 0.0f, 0.0f, false);
    // The follow target and the marks are set before the event is handed over, since it may start
    // working as soon as it is played.
    pEffect->SetFollow(pPanel);
    pEffect->SetTypeId(nBindId);
    pEffect->SetBattlePos(nPos);
    pEffect->GetUserTag1().SetInt(nPos);
    return PlayEffectEvent(pEffect);
}

engine::Widget* CStandUI::GetCardPanel(int nPos) const
{
    return nPos >= 1 && nPos <= CARD_SLOT_COUNT ? m_pCardPanel[nPos] : nullptr;
}

engine::Vec2 CStandUI::GetCardPos(int nPos) const
{
    const engine::Widget* pPanel = GetCardPanel(nPos);
    return pPanel != nullptr ? pPanel->getPosition() : engine::Vec2(0.0f, 0.0f);
}

engine::Size CStandUI::GetCardSizeByPos(int nPos) const
{
    const engine::Widget* pPanel = GetCardPanel(nPos);
    return pPanel != nullptr ? pPanel->getContentSize() : engine::Size(0.0f, 0.0f);
}

float CStandUI::GetCardCurScale(int nPos) const
{
    const engine::Widget* pPanel = GetCardPanel(nPos);
    return pPanel != nullptr ? pPanel->getScale() : 1.0f;
}

// The scale of the stand layout, whatever the panel has at the moment. GetCardCurScale is its
// counterpart and reads 0 for a panel that HideCard has shrunk.
float CStandUI::GetInitCardScale(int nPos) const
{
    return GetCardPanel(nPos) != nullptr ? m_fInitScale[nPos] : 1.0f;
}

engine::LoadingBar* CStandUI::GetBloodLoading(int nPos) const
{
    const engine::Widget* pPanel = GetCardPanel(nPos);
    return pPanel != nullptr ? dynamic_cast<engine::LoadingBar*>(pPanel->getWidgetChildByTag(TAG_PANEL_BLOOD))
                             : nullptr;
}

// A slot without a bar reads as 0, the same as an empty bar, so 0 alone does not prove that a card
// has no blood left.
int CStandUI::GetBloodPercent(int nPos) const
{
    const engine::LoadingBar* pBar = GetBloodLoading(nPos);
    return pBar != nullptr ? static_cast<int>(pBar->getPercent()) : 0;
}

// Sets the bar of a slot either at once or by easing over the next frames. The result is true in
// each case, also without a bar, so it says nothing about whether something was drawn.
bool CStandUI::SetBlood(int nPercent, int nPos, bool bAnimate)
{
    engine::LoadingBar* pBar = GetBloodLoading(nPos);
    if (pBar == nullptr)
        return true;
    // A target the bar cannot show would never count as reached.
    const int nTo = std::max(0, std::min(100, nPercent));
    if (bAnimate)
    {
        SetvcLoadingbarValue(pBar, nTo, nPos);
        return true;
    }
    // An easing still under way would write its own value over the new one in the next frame, so
    // it is set idle before the bar is set directly.
    ClearVcLoadingbarState(pBar);
    SetBarPercent(nPos, static_cast<float>(nTo));
    return true;
}

int CStandUI::SetvcLoadingbarValue(engine::LoadingBar* pBar, int nPercent, int nPos)
{
    if (SLoadingBarValueChange* pEntry = AddvcLoadingbar(pBar, nPos))
        pEntry->PushValue(nPercent);
    return nPercent;
}

// Keeps one easing entry for each bar and creates it on first use. Entries are found by the bar
// and not by the slot, and they stay in the list when idle so that they can be used again.
SLoadingBarValueChange* CStandUI::AddvcLoadingbar(engine::LoadingBar* pBar, int nPos)
{
    if (pBar == nullptr)
        return nullptr;
    for (SLoadingBarValueChange& entry : m_listBarEase)
        if (entry.m_pBar == pBar)
            return &entry;
    SLoadingBarValueChange entry;
    entry.m_pBar = pBar;
    // A new entry takes the bar's present percentage as its target, so it counts as already
    // arrived until PushValue gives it somewhere to go.
    entry.m_nTarget = TruncToInt(pBar->getPercent());
    entry.m_nPos = nPos;
    m_listBarEase.push_back(entry);
    return &m_listBarEase.back();
}

void CStandUI::ClearVcLoadingbarState(engine::LoadingBar* pBar)
{
    for (SLoadingBarValueChange& entry : m_listBarEase)
        if (pBar != nullptr && entry.m_pBar == pBar)
            entry.SetIdle();
}

void CStandUI::UpdateVcLoadingbar(float dt)
{
    for (SLoadingBarValueChange& entry : m_listBarEase)
        entry.FrameMove(dt);
}

// Tells how long the easing of the slot's bar still takes. A bar that was never eased has no entry
// and gives 0, so a caller waiting for it can go on at once.
float CStandUI::GetLoadingBarVCRemain(int nPos) const
{
    for (const SLoadingBarValueChange& entry : m_listBarEase)
        if (entry.m_nPos == nPos)
            return entry.GetTimeReamin();
    return 0.0f;
}

void CStandUI::RefreshHeroCardsBlood()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    for (int nPos = 1; nPos <= HERO_SLOT_COUNT; ++nPos)
    {
        CCardData* pCard = pPlayer->GetBattleHelper()->GetCardData(nPos);
        if (pCard == nullptr || pCard->GetCardItemID() <= 0)
            continue;
        const double dMax = pCard->GetPropertyValue(CCardData::PROP_HP);
        // 200 of 800 points give 25 percent. A maximum of 0 shows a full bar, which also keeps the
        // division from running on zero. SetBlood holds the result within 0 to 100.
        const int nPercent =
            dMax > 0.0 ? TruncToInt(static_cast<double>(pCard->GetBattleParam().m_nHp) / dMax * 100.0) : 100;
        SetBlood(nPercent, nPos, false);
    }
}

void CStandUI::SetBarPercent(int nPos, float fPercent)
{
    if (engine::LoadingBar* pBar = GetBloodLoading(nPos))
        pBar->setPercent(fPercent);
    // A card action shows a copy of the panel meanwhile; its bar moves with the real one.
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetBattleCardMgr() != nullptr)
        for (engine::LoadingBar* pCopy : pLogic->GetBattleCardMgr()->GetLoadingBar(nPos))
            pCopy->setPercent(fPercent);
}

void CStandUI::FrameOnMove(float dt)
{
    UpDataActivityCountDown(dt);
    for (CMobASRoundColorChange& blinker : m_RoundBlinker)
        blinker.FrameMove(dt);
    m_TotalHurt.FrameMove(dt);
    UpdateVcLoadingbar(dt);
    ActiveSkillTipsShowLogic(dt);
}

// Uses the scale of the stand layout, so the point does not shift while the panel is being scaled
// or is shrunk to 0. GetCardBindPosEx is the same with the panel's present scale. Slots below 7
// are passed on as the hero side.
engine::Vec2 CStandUI::GetCardBindPos(int nPos, int nBindId) const
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (GetCardPanel(nPos) == nullptr || pLogic == nullptr || pLogic->GetPosMgr() == nullptr)
        return engine::Vec2(0.0f, 0.0f);
    return pLogic->GetPosMgr()->FindEffectPos(nBindId, GetCardPos(nPos), GetCardSizeByPos(nPos), nPos < 7,
                                              GetInitCardScale(nPos));
}

engine::Vec2 CStandUI::GetCardBindPosEx(int nPos, int nBindId) const
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (GetCardPanel(nPos) == nullptr || pLogic == nullptr || pLogic->GetPosMgr() == nullptr)
        return engine::Vec2(0.0f, 0.0f);
    return pLogic->GetPosMgr()->FindEffectPos(nBindId, GetCardPos(nPos), GetCardSizeByPos(nPos), nPos < 7,
                                              GetCardCurScale(nPos));
}

engine::Vec2 CStandUI::GetPerfectEffectCardBindPos(int nPos, int nBindId) const
{
    engine::Vec2 pt = GetCardBindPosEx(nPos, nBindId);
    // A hero may be lifted at this moment, so its height is taken from the place where it belongs.
    // A monster's present position is used as it is.
    const float fPlaceY =
        nPos >= 1 && nPos <= HERO_SLOT_COUNT ? getPlayerCardOrignPosition(nPos).y : GetCardPos(nPos).y;
    // Replaces the bind point's height with the middle of the card: a place at 100 with a card 160
    // high gives 180. The x of the bind point is kept.
    pt.y = fPlaceY + GetCardSizeByPos(nPos).height * 0.5f;
    return pt;
}

CEffectCombinEvent* CStandUI::PlayDieEffect(int nPos, int nCombinId, float fDelay)
{
    if (m_pSpecialEffects == nullptr || GetCardPanel(nPos) == nullptr || nCombinId <= 0)
        return nullptr;
    CEffectCombinEvent* pEffect = new CEffectCombinEvent(
        nCombinId, m_pSpecialEffects, GetCardBindPos(nPos, 2), nPos < 7 ? 180.0f : 0.0f, fDelay, false);
    // The extra reference keeps the object alive through PlayEffectEvent, even if the event is
    // refused. It is given back below, so the caller receives a pointer it does not own, and null
    // when nothing plays.
    pEffect->retain();
    const bool bPlayed = PlayEffectEvent(pEffect) != 0;
    pEffect->release();
    return bPlayed ? pEffect : nullptr;
}

bool CStandUI::HeroCardPlayCastAction(int nPos, int nBeadClass, float fSeconds)
{
    return CastHeroTo(nPos, GetHeroCardCastMoveTo(nPos, nBeadClass), fSeconds);
}

bool CStandUI::HeroCardPlayActiveCastAction(int nPos, int nBeadClass, float fSeconds)
{
    return CastHeroTo(nPos, GetHeroCardActiveCastMoveTo(nPos, nBeadClass), fSeconds);
}

// Notes where the hero stands now as the place to return to. It must run before the cast moves the
// panel, or the hero would come back to the cast position.
void CStandUI::SaveHeroCardCastPos(int nPos)
{
    engine::Widget* pPanel = nPos >= 1 && nPos <= HERO_SLOT_COUNT ? m_pCardPanel[nPos] : nullptr;
    if (pPanel == nullptr)
        return;
    m_ptHeroPlace[nPos] = pPanel->getPosition();
    m_bHasHome[nPos] = true;
}

bool CStandUI::CastHeroTo(int nPos, const engine::Vec2& ptTarget, float fSeconds)
{
    engine::Widget* pPanel = nPos >= 1 && nPos <= HERO_SLOT_COUNT ? m_pCardPanel[nPos] : nullptr;
    // The point (0, 0) is how GetHeroCardCastMoveTo and GetHeroCardActiveCastMoveTo say that there
    // is no target, so it is never moved to.
    if (pPanel == nullptr || (ptTarget.x == 0.0f && ptTarget.y == 0.0f))
        return false;
    SaveHeroCardCastPos(nPos);
    // The flag records that the drawing order was raised by the next line. Each way back lowers
    // the order only while the flag is set and then clears it, which keeps raising and lowering in
    // pairs.
    m_bHeroAway[nPos] = true;
    pPanel->setLocalZOrder(pPanel->getLocalZOrder() + 1);
    PlayEffectEvent(new CMoveEffect(pPanel, ptTarget, fSeconds, 0.0f, false));
    return true;
}

// Sends the hero back to the noted place and returns the running move, or null when the hero was
// not out. The flag is cleared when the move starts, so a restore during the move does not lower
// the drawing order again.
CEffectBaseEvent* CStandUI::HeroCardCastBack(int nPos, float fSeconds)
{
    engine::Widget* pPanel = nPos >= 1 && nPos <= HERO_SLOT_COUNT ? m_pCardPanel[nPos] : nullptr;
    if (pPanel == nullptr || !m_bHeroAway[nPos])
        return nullptr;
    m_bHeroAway[nPos] = false;
    pPanel->setLocalZOrder(pPanel->getLocalZOrder() - 1);
    CMoveEffect* pMove = new CMoveEffect(pPanel, m_ptHeroPlace[nPos], fSeconds, 0.0f, false);
    PlayEffectEvent(pMove);
    return pMove;
}

// Judges by the position and not by m_bHeroAway: a hero on its way back still counts as away.
// Before a first cast no place is known and the answer is no.
bool CStandUI::IsHeroAway(int nPos) const
{
    const engine::Widget* pPanel = nPos >= 1 && nPos <= HERO_SLOT_COUNT ? m_pCardPanel[nPos] : nullptr;
    if (pPanel == nullptr || !m_bHasHome[nPos])
        return false;
    const engine::Vec2 pt = pPanel->getPosition();
    return pt.x != m_ptHeroPlace[nPos].x || pt.y != m_ptHeroPlace[nPos].y;
}

// Brings back the heroes that are off their places and lets the fight go on when the last one has
// arrived. Without animation the panels jump, nStarted stays 0 and the fight manager is told at
// once.
void CStandUI::RestoreAfterPlayerAttack(bool bAnimate)
{
    CConfigMgr* pConfig = Config();
    const float fTime = pConfig != nullptr ? pConfig->GetFloat(EConfig_HeroMoveTime) : 0.0f;
    int nStarted = 0;
    for (int nPos = 1; nPos <= HERO_SLOT_COUNT; ++nPos)
    {
        engine::Widget* pPanel = m_pCardPanel[nPos];
        if (pPanel == nullptr || !IsHeroAway(nPos))
            continue;
        // A hero on its way back after HeroCardCastBack is away by position but has its drawing
        // order lowered already, hence the separate flag test.
        if (m_bHeroAway[nPos])
            pPanel->setLocalZOrder(pPanel->getLocalZOrder() - 1);
        m_bHeroAway[nPos] = false;
        if (!bAnimate)
        {
            pPanel->setPosition(m_ptHeroPlace[nPos]);
            continue;
        }
        ++nStarted;
        PlayEffectEvent(new CMoveEffect(pPanel, m_ptHeroPlace[nPos], fTime, this,
                                        &CStandUI::OnRestoreAfterPlayerAttackEnd, 0.0f, false));
    }
    // Added and not assigned, so that moves still running from an earlier call stay in the count,
    // as their end callbacks will arrive as well.
    m_nRestoreMoves += nStarted;
    if (nStarted == 0)
    {
        // Nothing moves back, so no move end would let the fight go on.
        CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
        if (pLogic != nullptr && pLogic->GetBattleMgr() != nullptr)
            pLogic->GetBattleMgr()->FightEventEndCallBack(0);
    }
}

// Does the same return moves as the animated RestoreAfterPlayerAttack but without end callbacks:
// the fight manager is not told and m_nRestoreMoves stays untouched. Use it where something else
// continues the fight.
void CStandUI::RestoreAfterPlayerAttackEx()
{
    CConfigMgr* pConfig = Config();
    const float fTime = pConfig != nullptr ? pConfig->GetFloat(EConfig_HeroMoveTime) : 0.0f;
    for (int nPos = 1; nPos <= HERO_SLOT_COUNT; ++nPos)
    {
        engine::Widget* pPanel = m_pCardPanel[nPos];
        if (pPanel == nullptr || !IsHeroAway(nPos))
            continue;
        if (m_bHeroAway[nPos])
            pPanel->setLocalZOrder(pPanel->getLocalZOrder() - 1);
        m_bHeroAway[nPos] = false;
        PlayEffectEvent(new CMoveEffect(pPanel, m_ptHeroPlace[nPos], fTime, 0.0f, false));
    }
}

// Puts each hero on its waiting place, or on the place of its last cast when no waiting place is
// known. A hero with neither is left where it is.
void CStandUI::RestoreHeroCardAfterFight(bool bAnimate)
{
    CConfigMgr* pConfig = Config();
    const float fDelay = pConfig != nullptr ? pConfig->GetFloat(EConfig_HeroMoveTime) : 0.0f;
    for (int nPos = 1; nPos <= HERO_SLOT_COUNT; ++nPos)
    {
        engine::Widget* pPanel = m_pCardPanel[nPos];
        // Before the heroes came in the only place known is where a hero cast from.
        const bool bWait = m_bHasWaitPlace[nPos];
        if (pPanel == nullptr || (!bWait && !m_bHasHome[nPos]))
            continue;
        if (m_bHeroAway[nPos])
            pPanel->setLocalZOrder(pPanel->getLocalZOrder() - 1);
        m_bHeroAway[nPos] = false;
        const engine::Vec2 ptPlace = bWait ? m_ptWaitPlace[nPos] : m_ptHeroPlace[nPos];
        // The move has duration 0 and the hero move time as its delay, so the panel stays where it
        // is for that time and then jumps.
        if (bAnimate)
            PlayEffectEvent(new CMoveEffect(pPanel, ptPlace, 0.0f, fDelay, false));
        else
            pPanel->setPosition(ptPlace);
    }
}

void CStandUI::OnRestoreAfterPlayerAttackEnd(int nId)
{
    (void)nId;
    // Ignores an end that arrives when nothing is being waited for, which would otherwise push the
    // count below zero.
    if (m_nRestoreMoves <= 0)
        return;
    // With three heroes returning, the first two ends stop here and the third one lets the fight
    // go on, whichever order they arrive in.
    if (--m_nRestoreMoves > 0)
        return;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetBattleMgr() != nullptr)
        pLogic->GetBattleMgr()->FightEventEndCallBack(0);
}

engine::Widget* CStandUI::FindStreakCtrl(int nTag) const
{
    engine::Widget* pRoot = GetRootWidget();
    engine::Widget* pPanel = pRoot != nullptr ? pRoot->getWidgetChildByTag(TAG_STREAK_PANEL) : nullptr;
    return pPanel != nullptr ? pPanel->getWidgetChildByTag(nTag) : nullptr;
}

// Replaces a running streak effect with a new one and returns its event id, kept for
// StopConAnswerEffect. An id of 0 means that nothing plays.
int CStandUI::PlayConAnswerEffect(int nEffect)
{
    StopConAnswerEffect();
    engine::Widget* pAnchor = FindStreakCtrl(TAG_STREAK_ANCHOR);
    if (pAnchor == nullptr || nEffect <= 0)
        return 0;
    engine::Vec2 ptOffset(0.0f, 0.0f);
    if (CConfigMgr* pConfig = Config())
    {
        std::vector<std::string> vParts;
        // The offset is one text of the form x|y, so 10|-5 shifts the effect by 10 and -5. Any
        // other number of parts leaves it at the anchor.
        SplitString(pConfig->GetString(EConfig_ComboEffectOffset), vParts, '|');
        if (vParts.size() == 2)
            ptOffset = engine::Vec2(xStrToFloat(vParts[0].c_str()), xStrToFloat(vParts[1].c_str()));
    }
    m_nConAnswerEffectId =
        PlayEffectEvent(new CEffectCombinEvent(nEffect, pAnchor, ptOffset, 0.0f, 0.0f, false));
    return m_nConAnswerEffectId;
}

// The stored id is cleared first, so a second call does nothing. The event manager is asked
// whether it still knows the id, because the effect may have ended on its own in the meantime.
void CStandUI::StopConAnswerEffect()
{
    const int nId = m_nConAnswerEffectId;
    m_nConAnswerEffectId = 0;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CEventMgr* pEvents = pLogic != nullptr ? pLogic->GetEventMgr() : nullptr;
    if (nId <= 0 || pEvents == nullptr || !pEvents->ContainEvent(nId))
        return;
    if (auto* pEffect = dynamic_cast<CEffectCombinEvent*>(pEvents->FindEvent(nId)))
        pEffect->StopPlay();
}

void CStandUI::ShowCRBufAttr(int nBuffId)
{
    engine::Widget* pPicture = FindStreakCtrl(TAG_COMBO_BUFF_PICTURE);
    engine::Widget* pValue = FindStreakCtrl(TAG_COMBO_BUFF_VALUE);
    if (pPicture == nullptr || pValue == nullptr)
        return;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CBufferParam* pBuff =
        pTables != nullptr ? pTables->GetData<CBufferParam>(TABLE_BUFF, nBuffId) : nullptr;
    std::vector<float> vProps;
    if (pBuff != nullptr)
        pBuff->GetExtraPropVector(vProps);
    // The buff is displayed only when its record gives exactly two extra values, the second being
    // the amount. A missing record leaves the list empty and so hides picture and value.
    const bool bShow = vProps.size() == 2;
    pPicture->setVisible(bShow);
    pValue->setVisible(bShow);
    if (!bShow)
        return;
    // A hot-updated buff row may hold a value beyond the int range.
    const std::string strText = std::to_string(TruncToInt(vProps[1] / 1000.0 * 100.0)) + "%";
    // The layout may use either kind of text control for the value, and the two share no common
    // type with setString here, so each is tried in turn.
    if (auto* pText = dynamic_cast<engine::Text*>(pValue))
        pText->setString(strText);
    else if (auto* pFont = dynamic_cast<engine::TextBMFont*>(pValue))
        pFont->setString(strText);
}

void CStandUI::SetCRBufAttrVisible(bool bVisible)
{
    SetShown(FindStreakCtrl(TAG_COMBO_BUFF_FRAME), bVisible);
    SetShown(FindStreakCtrl(TAG_COMBO_BUFF_PICTURE), bVisible);
    SetShown(FindStreakCtrl(TAG_COMBO_BUFF_VALUE), bVisible);
}

// Shows the number of right answers in a row, followed by two words from the text table. The old
// words are stopped before anything else, so they also vanish when the streak has gone back to 0
// or the anchor is missing.
void CStandUI::RefreshContinusRight(int nStreak)
{
    // The flag is set on the table's own record, so it holds for whatever else plays this action
    // and not just for the words started below.
    if (CActionData* pAction = FindRecord<CActionData>(TABLE_ACTION, ACTION_STREAK_WORD))
        pAction->SetKeepPlay(true);
    m_pStreakWords->Stop();
    engine::Widget* pAnchor = FindStreakCtrl(TAG_STREAK_ANCHOR);
    if (pAnchor == nullptr)
        return;
    if (nStreak == 0)
    {
        pAnchor->setVisible(false);
        return;
    }
    pAnchor->setVisible(true);
    CConfigMgr* pConfig = Config();
    // The row is reused, so its place, kind and step are given afresh before the words are pushed;
    // the words then appear in the order of the pushes.
    m_pStreakWords->InitParam(pAnchor, STREAK_WORD_ANCHOR, CFlyWord::FLY_WORD_STREAK,
                              pConfig != nullptr ? pConfig->GetFloat(EConfig_StreakWordStep) : 0.0f, 0.0f,
                              STREAK_WORD_SCALE);
    CTableDataMgr* pTables = Tables();
    m_pStreakWords->PushText(std::to_string(nStreak));
    m_pStreakWords->PushText(pTables != nullptr ? pTables->GetConfigText(TEXT_STREAK_FIRST) : std::string());
    m_pStreakWords->PushText(pTables != nullptr ? pTables->GetConfigText(TEXT_STREAK_SECOND) : std::string());
    m_pStreakWords->Play(true);
}

namespace
{
const int VICTORY_COMBIN_ID = 121;
const int BIND_RESULT_EFFECT = 16;
} // namespace

CEffectCombinEvent* CStandUI::PlayBattleVictoryEffect()
{
    return PlayBattleFailEffect(VICTORY_COMBIN_ID);
}

// Plays whichever result combination it is given; PlayBattleVictoryEffect uses it with its own id.
// The caller gets null when nothing plays and otherwise a pointer it does not own.
CEffectCombinEvent* CStandUI::PlayBattleFailEffect(int nCombinId)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (m_pSpecialEffects == nullptr || nCombinId <= 0 || pLogic == nullptr || pLogic->GetPosMgr() == nullptr)
        return nullptr;
    // A result effect belongs to no card, so position and size are passed as zero and the bind
    // point alone decides the place.
    const engine::Vec2 ptPos = pLogic->GetPosMgr()->FindEffectPos(
        BIND_RESULT_EFFECT, engine::Vec2(0.0f, 0.0f), engine::Size(0.0f, 0.0f), true, 1.0f);
    CEffectCombinEvent* pEffect =
        new CEffectCombinEvent(nCombinId, m_pSpecialEffects, ptPos, 0.0f, 0.0f, false);
    pEffect->retain();
    const bool bPlayed = PlayEffectEvent(pEffect) != 0;
    pEffect->release();
    return bPlayed ? pEffect : nullptr;
}

void CStandUI::OnRandTreaBoxEffectEnd(int nId)
{
    (void)nId;
    CUIManager* pUI = CUIManager::m_pInstance;
    if (CAnswerUI* pAnswer = pUI != nullptr ? pUI->FindUI<CAnswerUI>(EUIType_AnswerUI) : nullptr)
        pAnswer->FinishRandTreaBoxContinue();
}

// --- the exchange moves

namespace
{
const int EFFECT_FIGHT_BEGIN = 128;
const int EFFECT_SELECTED_CARD = 123;
const int CONFIG_ENTRY_SHIFT = 6;
const int CONFIG_ENTRY_DELAY = 7;
const int CONFIG_ENTRY_TIME = 8;
const int CONFIG_CHOSEN_EXTRA = 11;
const int CONFIG_HERO_RISE = 24;
const int CONFIG_HERO_RISE_TIME = 25;

float ConfigFloatOf(int nId)
{
    return Config() != nullptr ? Config()->GetFloat(nId) : 0.0f;
}

CAnswerUI* AnswerScreen()
{
    return Screens() != nullptr ? Screens()->FindUI<CAnswerUI>(EUIType_AnswerUI) : nullptr;
}

// The hero of the slot fights in this exchange for the bead's set.
bool HeroActsFor(int nSlot, int nProp)
{
    CBattleMgr* pFlow = Logic() != nullptr ? Logic()->GetBattleMgr() : nullptr;
    const CCardData* pCard =
        ThePlayer() != nullptr ? ThePlayer()->GetBattleHelper()->GetCardData(nSlot) : nullptr;
    return pCard != nullptr && pFlow != nullptr && pFlow->IsPlayerLive(nSlot) &&
           CBattleMgr::PropContain(nProp, pCard->GetCardMainProperty());
}

// Reads the client's battle cache, whereas HeroActsFor asks the battle helper. A slot counts only
// when the cached card id also has a record in the card table.
bool HasFightCard(int nSlot)
{
    if (ThePlayer() == nullptr)
        return false;
    const MobParam* pParam = ThePlayer()->GetClientBattleCache()->GetAttackParam(nSlot);
    return pParam != nullptr && FindRecord<CCardParam>(TABLE_CARD, pParam->m_nCardId) != nullptr;
}
} // namespace

// Rows run down from 5 for one card to 1 for five cards, while six cards use row 17. A count
// outside that range gives 0.
int CStandUI::GetHeroAppearRow(int nCardCount)
{
    static const int s_aRows[HERO_SLOT_COUNT] = {5, 4, 3, 2, 1, 17};
    return nCardCount >= 1 && nCardCount <= HERO_SLOT_COUNT ? s_aRows[nCardCount - 1] : 0;
}

// Brings the heroes in by the appearance record for the number of queued cards. The move of the
// record's last entry carries the callback that starts the next step, AllHeroMoveDown.
void CStandUI::HeroShowRules()
{
    if (ThePlayer() == nullptr)
        return;
    int nCount = 0;
    for (int nPos = CBattleQueue::MIN_POS; nPos <= CBattleQueue::MAX_POS; ++nPos)
        nCount += ThePlayer()->GetBattleQueue()->GetBattleCardData(nPos) != nullptr ? 1 : 0;
    const CHeroAppearData* pRow = FindRecord<CHeroAppearData>(TABLE_HERO_APPEAR, GetHeroAppearRow(nCount));
    const int nEntries = pRow != nullptr ? pRow->GetSize() : 0;
    bool bCarried = false;
    for (int i = 1; i <= HERO_SLOT_COUNT && i <= nEntries; ++i)
    {
        const StructShowHeroRule* pMove = pRow->GetShowHeroInfo(i);
        engine::Widget* pPanel = m_pCardPanel[i];
        if (pMove == nullptr || pPanel == nullptr)
            continue;
        // The start place is set at once because the move itself waits for its own start time;
        // until then the panel would stand at its old place.
        pPanel->setPosition(pMove->ptStart);
        // Only the last entry reports its end; the others are not waited for. A hero whose move
        // runs longer than that one would still be moving when AllHeroMoveDown reads its position.
        CMoveEffect* pEffect =
            i == nEntries ? new CMoveEffect(pPanel, pMove->ptEnd, pMove->fTime, this,
                                            &CStandUI::PlayActionCallBack, pMove->fStartTime, false)
                          : new CMoveEffect(pPanel, pMove->ptEnd, pMove->fTime, pMove->fStartTime, false);
        if (PlayEffectEvent(pEffect) != 0 && i == nEntries)
            bCarried = true;
    }
    if (Logic() != nullptr && Logic()->GetCardAngerEffMgr() != nullptr &&
        (CNewbieData::CurPlotFight() == 0 || CNewbieData::CurPlotFight() == 2))
        Logic()->GetCardAngerEffMgr()->ShowCardAngerEffect();
    // No move carries the end: the heroes drop at once instead of the fight waiting for ever.
    if (!bCarried)
        PlayActionCallBack(0);
}

void CStandUI::PlayActionCallBack(int nId)
{
    (void)nId;
    AllHeroMoveDown();
}

void CStandUI::AllHeroMoveDown()
{
    const float fShift = ConfigFloatOf(CONFIG_ENTRY_SHIFT);
    const float fDelay = ConfigFloatOf(CONFIG_ENTRY_DELAY);
    const float fTime = ConfigFloatOf(CONFIG_ENTRY_TIME);
    bool bCarried = false;
    for (int nPos = 1; nPos <= HERO_SLOT_COUNT; ++nPos)
    {
        engine::Widget* pPanel = m_pCardPanel[nPos];
        if (pPanel == nullptr)
            continue;
        // The shift is added, so its sign decides the direction: from 100 a shift of -40 ends at
        // 60. It counts from the position the panel has now.
        const engine::Vec2 ptEnd(pPanel->getPositionX(), pPanel->getPositionY() + fShift);
        // The sixth panel carries the end of the whole step whether or not a hero stands there,
        // since all six move with the same time and delay.
        CMoveEffect* pEffect = nPos == HERO_SLOT_COUNT
                                   ? new CMoveEffect(pPanel, ptEnd, fTime, this,
                                                     &CStandUI::AllHeroMoveDownCallBack, fDelay, false)
                                   : new CMoveEffect(pPanel, ptEnd, fTime, fDelay, false);
        if (PlayEffectEvent(pEffect) != 0 && nPos == HERO_SLOT_COUNT)
            bCarried = true;
    }
    // Without the sixth panel nothing would end the entry.
    if (!bCarried)
        AllHeroMoveDownCallBack(0);
}

// Ends the entry. The places reached now become the waiting places that getPlayerCardOrignPosition
// and RestoreHeroCardAfterFight use later, so they are noted before the answer screen is told to
// go on.
void CStandUI::AllHeroMoveDownCallBack(int nId)
{
    (void)nId;
    for (int nPos = 1; nPos <= HERO_SLOT_COUNT; ++nPos)
    {
        if (m_pCardPanel[nPos] == nullptr)
            continue;
        m_ptWaitPlace[nPos] = m_pCardPanel[nPos]->getPosition();
        m_bHasWaitPlace[nPos] = true;
    }
    if (CAnswerUI* pAnswer = AnswerScreen())
        pAnswer->HeroMoveCallBack();
    // Measures the row from where the panels stand now; the cast targets are computed from these
    // numbers.
    SaveHeroCardSizePosInfo();
}

// Lifts the heroes after a bead was chosen, those that act for it a little more than the rest.
// With a rise of 30 and an extra of 10 acting heroes go up by 40 and others by 30.
// RevertMoveUpHeroCardAfterChoseProp takes exactly this back.
void CStandUI::MoveUpHeroCardAfterChoseProp(int nProp)
{
    const float fRise = ConfigFloatOf(CONFIG_HERO_RISE);
    const float fExtra = ConfigFloatOf(CONFIG_CHOSEN_EXTRA);
    const float fTime = ConfigFloatOf(CONFIG_HERO_RISE_TIME);
    for (int nPos = 1; nPos <= HERO_SLOT_COUNT; ++nPos)
    {
        engine::Widget* pPanel = m_pCardPanel[nPos];
        if (pPanel == nullptr || !HasFightCard(nPos))
            continue;
        const float fUp = fRise + (HeroActsFor(nPos, nProp) ? fExtra : 0.0f);
        PlayEffectEvent(new CMoveEffect(
            pPanel, engine::Vec2(pPanel->getPositionX(), pPanel->getPositionY() + fUp), fTime, 0.0f, false));
    }
    if (CSceneMgr::m_pInstance != nullptr)
        CSceneMgr::m_pInstance->SetBackGroundState(2, true);
    SetMobStandInfo(2);
}

void CStandUI::PlaySelectedCardEffect(int nProp)
{
    for (int nPos = 1; nPos <= HERO_SLOT_COUNT; ++nPos)
    {
        if (m_pCardPanel[nPos] == nullptr || !HasFightCard(nPos) || !HeroActsFor(nPos, nProp))
            continue;
        PlayEffectEvent(new CEffectCombinEvent(EFFECT_SELECTED_CARD, m_pSpecialEffects,
                                               GetCardBindPos(nPos, 2), 0.0f, 0.0f, false));
    }
}

// Lowers the heroes for the fight by nDrop, and those that act for the bead also by the extra they
// were lifted with. nProp must be the bead used for the lift, or the row ends up uneven.
void CStandUI::MoveDownHeroCardEnterFight(int nDrop, int nProp)
{
    const float fDelay = ConfigFloatOf(EConfig_HeroMoveTime);
    const float fExtra = ConfigFloatOf(CONFIG_CHOSEN_EXTRA);
    for (int nPos = 1; nPos <= HERO_SLOT_COUNT; ++nPos)
    {
        engine::Widget* pPanel = m_pCardPanel[nPos];
        if (pPanel == nullptr || !HasFightCard(nPos))
            continue;
        const float fDown = static_cast<float>(nDrop) + (HeroActsFor(nPos, nProp) ? fExtra : 0.0f);
        // The target is worked out now but applied only after the delay, and then in one jump
        // because the duration is 0. A position set in between is overwritten.
        PlayEffectEvent(new CMoveEffect(pPanel,
                                        engine::Vec2(pPanel->getPositionX(), pPanel->getPositionY() - fDown),
                                        0.0f, fDelay, false));
    }
}

// Moves all six panels, also those without a fight card, because the sixth one carries the
// callback that starts the exchange.
void CStandUI::MoveDownHeroCardOnAnswerEffectDone(int nDrop)
{
    const float fTime = ConfigFloatOf(EConfig_HeroMoveTime);
    bool bCarried = false;
    for (int nPos = 1; nPos <= HERO_SLOT_COUNT; ++nPos)
    {
        engine::Widget* pPanel = m_pCardPanel[nPos];
        if (pPanel == nullptr)
            continue;
        const engine::Vec2 ptEnd(pPanel->getPositionX(), pPanel->getPositionY() - static_cast<float>(nDrop));
        CMoveEffect* pEffect = nPos == HERO_SLOT_COUNT
                                   ? new CMoveEffect(pPanel, ptEnd, fTime, this,
                                                     &CStandUI::OnMoveDownHeroCardAedEnd, 0.0f, false)
                                   : new CMoveEffect(pPanel, ptEnd, fTime, 0.0f, false);
        if (PlayEffectEvent(pEffect) != 0 && nPos == HERO_SLOT_COUNT)
            bCarried = true;
    }
    // Without the sixth panel the exchange starts at once rather than never.
    if (!bCarried)
        OnMoveDownHeroCardAedEnd(0);
}

// Starts the exchange in a fixed order: the player's skills, the other side's, the buff round of
// both sides, then the battle itself. The skills are triggered first so that StartBattle finds
// them prepared.
void CStandUI::OnMoveDownHeroCardAedEnd(int nId)
{
    (void)nId;
    CAnswerUI* pAnswer = AnswerScreen();
    CAnswerMgr* pTrigger = Logic() != nullptr ? Logic()->GetAnswerMgr() : nullptr;
    if (pAnswer == nullptr || pTrigger == nullptr || ThePlayer() == nullptr)
        return;
    CBattleHelper* pFight = ThePlayer()->GetBattleHelper();
    const int nProp = pAnswer->GetChosenProp();
    // A wrong answer costs the player the attack, but the rest of the exchange goes on.
    if (pAnswer->GetAnswerState() != CAnswerUI::ANSWER_WRONG)
        pTrigger->PlayerUseSkill(nProp);
    const int nKind = ThePlayer()->GetDynamicData()->GetFightKind();
    // For kinds other than 7 and 8 the monsters attack each time. In those two the other side
    // attacks only if its own answer this round was right.
    if (nKind != 7 && nKind != 8)
        pTrigger->MobUseSkill();
    else if (pFight->GetOtherCurRoundRight())
    {
        pTrigger->OtherPlayerUseSkill(nProp);
        pTrigger->MobUseSkillPVP();
    }
    pFight->DoBufferRound(BattleParty_Player);
    pFight->DoBufferRound(BattleParty_Enemy);
    if (Logic()->GetBattleMgr() != nullptr)
        Logic()->GetBattleMgr()->StartBattle();
}

namespace
{
const int EFFECT_ACTIVITY_BEGIN = 153;
const int EFFECT_TREABOX_APPEAR = 131;
const int EFFECT_TREABOX_LAND = 120;
const int EFFECT_ROUND_WAVE = 156;
const int BIND_FIGHT_BEGIN = 3;
const int BIND_TREABOX = 16;
const int BIND_BOSS_FALL = 8;
const int BIND_WAVE_LEFT = 23;
const int BIND_WAVE_RIGHT = 24;
const int ACTION_AUTHOR_HEAD = 28;
const int CONFIG_BOX_FALL_HEIGHT = 61;
const int CONFIG_BOX_FALL_TIME = 62;
const int CONFIG_WAVE_WAIT = 157;
const int CONFIG_WAVE_LEFT_WAIT = 158;
const int CONFIG_WAVE_WORD_A = 235;
const int CONFIG_WAVE_WORD_B = 236;
const int NOVICE_BOX_LAST = 100;
const char* const TREABOX_PICTURE = "UI/ui_image_kv/item/UI_Luck_BaoXiang.png";
const int TAG_AUTHOR_FRAME = 1727;
const int TAG_AUTHOR_PICTURE = 1730;
const int FLY_WORD_WAVE_LEFT = 18;
const int FLY_WORD_WAVE_RIGHT = 19;

// Resolves a bind point that belongs to the screen and not to a card: position and size are zero
// and the scale is 1. Without the position manager the result is (0, 0).
engine::Vec2 EffectPos(int nBind)
{
    CPosMgr* pPos = Logic() != nullptr ? Logic()->GetPosMgr() : nullptr;
    return pPos != nullptr
               ? pPos->FindEffectPos(nBind, engine::Vec2(0.0f, 0.0f), engine::Size(0.0f, 0.0f), true, 1.0f)
               : engine::Vec2(0.0f, 0.0f);
}

const CFubenBase* CurStage()
{
    return ThePlayer() != nullptr
               ? FindRecord<CFubenBase>(TABLE_FUBEN_BASE, ThePlayer()->GetDynamicData()->GetCurFubenId())
               : nullptr;
}

// Pads both numbers to two digits, so 1 and 5 give 01:05. A larger number is not cut: 120 and 0
// give 120:00.
std::string TwoDigits(long long nFirst, long long nSecond)
{
    char szText[32];
    std::snprintf(szText, sizeof(szText), "%02lld:%02lld", nFirst, nSecond);
    return szText;
}

void ForceExitFight()
{
    if (Logic() != nullptr && Logic()->GetBattleMgr() != nullptr)
        Logic()->GetBattleMgr()->ForceExitFight();
}
} // namespace

// Plays the opening effect, with its own combination for an activity stage that has an activity
// type. There is no fallback here: false tells the caller that the end callback will not come.
bool CStandUI::PlayFightBeginEffect()
{
    if (ThePlayer() == nullptr)
        return false;
    const CFubenBase* pStage = CurStage();
    const bool bActivity = pStage != nullptr && pStage->GetSceneType() == CPlayer::FUBEN_TYPE_ACTIVITY &&
                           pStage->GetActivityType() > 0;
    CEffectCombinEvent* pEffect =
        new CEffectCombinEvent(bActivity ? EFFECT_ACTIVITY_BEGIN : EFFECT_FIGHT_BEGIN, m_pSpecialEffects,
                               EffectPos(BIND_FIGHT_BEGIN), 0.0f, 0.0f, false);
    pEffect->RegisterCallBack(this, &CStandUI::PlayFightBeginEffectCallBack);
    return PlayEffectEvent(pEffect) != 0;
}

void CStandUI::PlayFightBeginEffectCallBack(int nId)
{
    (void)nId;
    CAnswerUI* pAnswer = AnswerScreen();
    // The boss talent is tried first and the other player's talent only if none played. When
    // either one plays, the answer screen is not told to begin from here.
    if (pAnswer != nullptr && !PlayBossAnswerTalent() &&
        !(ThePlayer() != nullptr && ThePlayer()->PlayOtherPlayerChoseTalent()))
        pAnswer->SetBeginFight();
    if (Logic() != nullptr && Logic()->GetLuaLogic() != nullptr)
        Logic()->GetLuaLogic()->ExeLuaFunction("Fight_Begin");
}

// Goes through the monsters of the present round and plays the talent of the first one that has
// card type 1 or 2 and whose talent starts. One that does not start lets the next monster try.
bool CStandUI::PlayBossAnswerTalent()
{
    CBossAnswerTalentLogic* pBoss = Logic() != nullptr ? Logic()->GetBossAnswerTalentLogic() : nullptr;
    if (pBoss == nullptr || ThePlayer() == nullptr)
        return false;
    std::vector<MobParam> vMobs;
    ThePlayer()->GetClientBattleCache()->GetIndexParam(ThePlayer()->GetBattleHelper()->GetRoundIndex(),
                                                       vMobs);
    for (const MobParam& mob : vMobs)
    {
        const CCardParam* pRecord = FindRecord<CCardParam>(TABLE_CARD, mob.m_nCardId);
        if (pRecord != nullptr && (pRecord->GetType() == 1 || pRecord->GetType() == 2) &&
            pBoss->PlayTalent(mob.m_nCardId))
            return true;
    }
    return false;
}

void CStandUI::PlayBossFallEndEffect(int nPos)
{
    if (GetCardPanel(nPos) != nullptr)
        PlayEffectEvent(new CEffectCombinEvent(EFFECT_TREABOX_LAND, m_pSpecialEffects,
                                               GetCardBindPosEx(nPos, BIND_BOSS_FALL), 0.0f, 0.0f, false));
}

// Clears what a broken-off fight may leave behind: hero heads faded out for a cast, monsters in
// their idle motion and the treasure box.
void CStandUI::ForceExit()
{
    for (int nPos = 1; nPos <= HERO_SLOT_COUNT; ++nPos)
        HeroCardHeadPicFadeIn(nPos);
    if (Logic() != nullptr && Logic()->GetLeisureActionMgr() != nullptr)
        Logic()->GetLeisureActionMgr()->StopAllMobLeisure();
    RemoveTreaBoxSprite();
}

// --- the round wave

void CStandUI::PlayFightBeginEffectWaitEffectCallBack(int nId)
{
    (void)nId;
    // The round wave is a chain of events ending in PlayFightBeginEffectCallBack. Where a step's
    // event does not start, the step calls the next one itself, otherwise the fight would never
    // open.
    CEffectCombinEvent* pEffect =
        new CEffectCombinEvent(EFFECT_ROUND_WAVE, m_pSpecialEffects, EffectPos(22), 0.0f, 0.0f, false);
    pEffect->RegisterCallBack(this, &CStandUI::PlayBattleWaveEffectCallBack);
    if (PlayEffectEvent(pEffect) == 0)
        PlayBattleWaveEffectCallBack(0);
}

void CStandUI::PlayBattleWaveEffectCallBack(int nId)
{
    (void)nId;
    CWaitEffect* pWait = new CWaitEffect(m_pRoot, ConfigFloatOf(CONFIG_WAVE_WAIT), false);
    // The next step hangs on the start of this wait event, while PlayBattleWaveLeftActionCallBack
    // below hangs on the end of its wait.
    pWait->RegisterStartCallBack(this, &CStandUI::PlayBattleWaveEffectWaitEffectCallBack);
    if (PlayEffectEvent(pWait) == 0)
        PlayBattleWaveEffectWaitEffectCallBack(0);
}

void CStandUI::PlayBattleWaveEffectWaitEffectCallBack(int nId)
{
    (void)nId;
    if (m_pRoot == nullptr)
        return;
    m_pRoot->setVisible(true);
    // The round index counts from 0 and the display from 1, so index 0 is shown as 1.
    const int nRound = ThePlayer() != nullptr ? ThePlayer()->GetBattleHelper()->GetRoundIndex() + 1 : 1;
    char szRound[16];
    std::snprintf(szRound, sizeof(szRound), "%d", nRound);
    const float fA = ConfigFloatOf(CONFIG_WAVE_WORD_A);
    const float fB = ConfigFloatOf(CONFIG_WAVE_WORD_B);
    struct SWave
    {
        CFlyWordEffectCombin* pWords;
        int nBind;
        int nKind;
        void (CStandUI::*pEnd)(int);
    };
    // Two word rows show the same round number at two bind points. The end of the left row leads
    // on, after a further wait, to the opening of the fight.
    const SWave waves[] = {
        {m_pRoundWaveLeft, BIND_WAVE_LEFT, FLY_WORD_WAVE_LEFT, &CStandUI::PlayBattleWaveLeftActionCallBack},
        {m_pRoundWaveRight, BIND_WAVE_RIGHT, FLY_WORD_WAVE_RIGHT,
         &CStandUI::PlayBattleWaveRightActionCallBack}};
    for (const SWave& wave : waves)
    {
        // The rows are kept from round to round, so what is left of the last wave is stopped
        // before new parameters and text are given.
        wave.pWords->Stop();
        wave.pWords->InitParam(m_pRoot, EffectPos(wave.nBind), static_cast<CFlyWord::EFlyWord>(wave.nKind),
                               fA, fB, 1.0f);
        wave.pWords->PushText(szRound);
        // Copied into a local so that the callback holds the method pointer itself and not a
        // reference to the table, which is gone when this method returns.
        void (CStandUI::*pEnd)(int) = wave.pEnd;
        wave.pWords->SetCompletion([this, pEnd](int nEnd) { (this->*pEnd)(nEnd); });
        wave.pWords->Play(false);
    }
}

void CStandUI::PlayBattleWaveLeftActionCallBack(int nId)
{
    (void)nId;
    CWaitEffect* pWait = new CWaitEffect(m_pRoot, ConfigFloatOf(CONFIG_WAVE_LEFT_WAIT), false);
    pWait->RegisterCallBack(this, &CStandUI::PlayBattleWaveLeftActionWaitEffectCallBack);
    if (PlayEffectEvent(pWait) == 0)
        PlayBattleWaveLeftActionWaitEffectCallBack(0);
}

void CStandUI::PlayBattleWaveLeftActionWaitEffectCallBack(int nId)
{
    PlayFightBeginEffectCallBack(nId);
}

// --- the treasure box

int CStandUI::GetTreaBoxIndex() const
{
    return Logic() != nullptr && Logic()->GetBattleMgr() != nullptr
               ? Logic()->GetBattleMgr()->GetTreaBoxStep()
               : -1;
}

// Opens the treasure box question: draws a question, flies its author's head to the frame and lets
// the end of that flight show the question. When the head cannot be flown, the end step is called
// directly.
void CStandUI::PlayAppearTreaBoxEffect()
{
    PlayEffectEvent(new CEffectCombinEvent(EFFECT_TREABOX_APPEAR, m_pSpecialEffects,
                                           EffectPos(BIND_FIGHT_BEGIN), 0.0f, 0.0f, false));
    CAnswerUI* pAnswer = AnswerScreen();
    CAnswerRandMgr* pRand = Logic() != nullptr ? Logic()->GetAnswerRandMgr() : nullptr;
    if (pAnswer == nullptr || ThePlayer() == nullptr || pRand == nullptr)
        return;
    pAnswer->SetTreaBoxQuestion(true);
    std::string strHead;
    // Up to and including a count of 100 the novice questions are used, after that the picture
    // questions. The question is drawn before its author's head is asked for, as the head depends
    // on it.
    if (ThePlayer()->GetDynamicData()->GetSlot(CDynamicData::SLOT_NOVICE_QUESTIONS) <= NOVICE_BOX_LAST)
    {
        pRand->RandPlayerNoviceQuestion(ThePlayer()->GetAnswerInfo());
        CCommondSend::UpdateNoviceQuestionNum();
        const char* szHead = pAnswer->GetNoviceAuthorHead(0);
        strHead = szHead != nullptr ? szHead : "";
    }
    else
    {
        pRand->RandPlayerImageQuestion(ThePlayer()->GetAnswerInfo());
        const char* szHead = pAnswer->GetAuthorHead(0);
        strHead = szHead != nullptr ? szHead : "";
    }
    engine::Skin* pSkin = strHead.empty() ? nullptr : engine::Skin::create("UI/ui_image_kv/" + strHead);
    CActionData* pAction = CCardActionMgr::FindAction(ACTION_AUTHOR_HEAD);
    engine::Node* pLayer = Screens() != nullptr ? Screens()->GetEffectNode() : nullptr;
    engine::Widget* pFrame = engine::Widget::seekWidgetByTag(m_pRoot, TAG_AUTHOR_FRAME);
    int nId = 0;
    if (pSkin != nullptr && pAction != nullptr && pLayer != nullptr)
    {
        pSkin->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pLayer->addChild(pSkin);
        engine::Vec2 pt = pFrame != nullptr ? pFrame->getPosition() : engine::Vec2(0.0f, 0.0f);
        // The skin is anchored at its centre, so half its size is added to make its lower left
        // corner meet the frame's position: a frame at (100, 200) and a picture of 80 by 60 give
        // (140, 230).
        pt.x += pSkin->getContentSize().width / 2.0f;
        pt.y += pSkin->getContentSize().height / 2.0f;
        CBoneActionSimple* pBone = new CBoneActionSimple(pAction, pSkin, 0.0f, pt, 0.0f);
        pBone->RegisterStartCallBack(this, &CStandUI::OnAuthorHeadEffectStart);
        pBone->RegisterCallBack(this, &CStandUI::OnAuthorHeadEffectEnd);
        nId = PlayEffectEvent(pBone);
    }
    SetViewAuthorHead(strHead);
    // Without the head's picture or its action nothing would ask the question.
    if (nId == 0)
        OnAuthorHeadEffectEnd(0);
}

bool CStandUI::SetViewAuthorHead(const std::string& strHead)
{
    engine::Widget* pFrame = engine::Widget::seekWidgetByTag(m_pRoot, TAG_AUTHOR_FRAME);
    engine::Widget* pPicture = pFrame != nullptr ? pFrame->getWidgetChildByTag(TAG_AUTHOR_PICTURE) : nullptr;
    if (pPicture == nullptr)
        return false;
    if (Screens() != nullptr)
        Screens()->LoadCtrlTexture(pPicture, strHead);
    pFrame->setVisible(true);
    pPicture->setVisible(true);
    return true;
}

// The still picture in the frame is hidden while the flying copy of the same head is on the way,
// so that the head is not seen twice.
void CStandUI::OnAuthorHeadEffectStart(int nId)
{
    (void)nId;
    engine::Widget* pFrame = engine::Widget::seekWidgetByTag(m_pRoot, TAG_AUTHOR_FRAME);
    SetShown(pFrame, false);
    SetShown(pFrame != nullptr ? pFrame->getWidgetChildByTag(TAG_AUTHOR_PICTURE) : nullptr, false);
}

// Shows the box and then the question. The question class is set before the answer screen fills in
// its content.
void CStandUI::OnAuthorHeadEffectEnd(int nId)
{
    (void)nId;
    CAnswerUI* pAnswer = AnswerScreen();
    if (pAnswer == nullptr)
        return;
    ShowTreaBoxSprite();
    if (ThePlayer() != nullptr)
        ThePlayer()->GetAnswerInfo()->SetCurQuestionClass(QUESTION_CLASS_PICTURE);
    pAnswer->MoveUpTopicPanel();
    pAnswer->AnswerOptionIn();
    pAnswer->ShowQuestContent(0);
    pAnswer->SetCurQuestion(0);
}

void CStandUI::ShowTreaBoxSprite()
{
    RemoveTreaBoxSprite();
    if (m_pRoot == nullptr)
        return;
    engine::Sprite* pBox = engine::Sprite::create(TREABOX_PICTURE);
    // If the picture cannot be loaded an empty sprite takes its place, so the fall and its landing
    // effect still run in the usual order.
    if (pBox == nullptr)
        pBox = engine::Sprite::create();
    pBox->setScale(1.5f);
    m_pRoot->addChild(pBox);
    // The root owns the sprite as its child; this is only a borrowed pointer, valid until
    // RemoveTreaBoxSprite clears it.
    m_pTreaBox = pBox;
    const engine::Vec2 ptLand = EffectPos(BIND_TREABOX);
    // The box starts above its landing place by the configured height, and the move below brings
    // it down to ptLand.
    pBox->setPosition(engine::Vec2(ptLand.x, ptLand.y + ConfigFloatOf(CONFIG_BOX_FALL_HEIGHT)));
    CMoveEffect* pFall = new CMoveEffect(pBox, ptLand, ConfigFloatOf(CONFIG_BOX_FALL_TIME), this,
                                         &CStandUI::OnTreaBoxFallEnd, 0.0f, false);
    PlayEffectEvent(pFall);
}

void CStandUI::OnTreaBoxFallEnd(int nId)
{
    (void)nId;
    engine::Vec2 pt = EffectPos(BIND_TREABOX);
    // The landing effect belongs at the foot of the box, so half the sprite's height is taken off:
    // 80 high puts it 40 lower. Without a sprite it plays at the landing place itself.
    if (m_pTreaBox != nullptr)
        pt.y -= m_pTreaBox->getContentSize().height / 2.0f;
    PlayEffectEvent(new CEffectCombinEvent(EFFECT_TREABOX_LAND, m_pSpecialEffects, pt, 0.0f, 0.0f, false));
}

void CStandUI::RemoveTreaBoxSprite()
{
    if (m_pTreaBox == nullptr)
        return;
    m_pTreaBox->removeFromParent();
    // Taking the sprite from its parent may destroy it, so the pointer is cleared for the next
    // ShowTreaBoxSprite or OnTreaBoxFallEnd.
    m_pTreaBox = nullptr;
}

void CStandUI::PlayRandTreaBoxEffect()
{
    const CFubenBase* pStage = CurStage();
    const int nIndex = GetTreaBoxIndex();
    CDropEffMgr* pDrops = Logic() != nullptr ? Logic()->GetDropEffMgr() : nullptr;
    if (pStage == nullptr || nIndex == -1 || pDrops == nullptr || ThePlayer() == nullptr)
        return;
    // Step 0 takes the first box and dynamic slot 31, any later step the second box and slot 32.
    // Step -1, which GetTreaBoxIndex gives without a battle manager, has already left above.
    const int nBox = nIndex == 0 ? pStage->GetDrop15() : pStage->GetDrop25();
    const int nValue = ThePlayer()->GetDynamicData()->GetSlot(nIndex == 0 ? 31 : 32);
    pDrops->PlayTreaboxDropEffect(nBox, nValue, 0.0f);
}

// --- timers

void CStandUI::UpDataActivityCountDown(float dt)
{
    // Runs only during an activity fight with a time limit; a limit of 0 or less means untimed, as
    // in SetActivityShow.
    if (m_nActivityFight == 0 || m_fActivityTime <= 0.0f)
        return;
    m_fActivityUseTime += dt;
    const float fRemain = m_fActivityTime - m_fActivityUseTime;
    engine::Widget* pPanel = Ctrl(TAG_ACTIVITY_PANEL);
    engine::Widget* pText = pPanel != nullptr ? pPanel->getWidgetChildByTag(TAG_ACTIVITY_COUNTDOWN) : nullptr;
    if (fRemain <= 0.0f)
    {
        ForceExitFight();
        m_fActivityUseTime = 0.0f;
        // Clearing the mark keeps the forced exit from being asked for again in the next frame.
        m_nActivityFight = 0;
        SetText(pText, "00:00");
        return;
    }
    const long long nSeconds = static_cast<long long>(fRemain);
    // With a limit of 90 seconds and 24.5 used, 65.5 remain and the text reads 01:05. Hours have
    // no place in it, so the minutes start again at 00 after 59.
    SetText(pText, TwoDigits(nSeconds / 60 % 60, nSeconds % 60));
}

void CStandUI::showPVPRemainTime()
{
    // Written into the money text, which has no other use in this kind of fight. Minutes are not
    // wrapped here, so 5400 seconds read 90:00.
    SetText(DropCtrl(TAG_MONEY_DROP), TwoDigits(m_nPvpSeconds / 60, m_nPvpSeconds % 60));
}

// Takes one second off for each call and ignores dt, so it must be called once a second, as
// FrameOnMovePerSecond does. It forces the exit on reaching 0; a count that began at 0 returns
// above and forces nothing.
void CStandUI::MoveTime(float dt)
{
    (void)dt;
    if (m_nPvpSeconds <= 0)
        return;
    --m_nPvpSeconds;
    showPVPRemainTime();
    if (m_nPvpSeconds == 0)
        ForceExitFight();
}

void CStandUI::FrameOnMovePerSecond(float dt)
{
    if (IsPvpFight())
        MoveTime(dt);
}

bool CStandUI::saveScreenShop()
{
    if (!engine::RenderTexture::saveRunningSceneToFile("screenshot.png"))
        return false;
    ShowPanelDirect(EUIType_OrdealShareUI);
    return true;
}

// --- stand layouts and card widgets

namespace
{
const int CONFIG_STAR_ROW_ODD = 65;
const int CONFIG_STAR_ROW_EVEN = 66;
const int STAR_COUNT = 6;
// Indexed by slot minus 7. A row's six stars have tags in sequence from STAR_FIRST_TAGS: slot 8
// uses row 863 with stars 649 to 654. Both tables must keep the same slot order.
const int STAR_ROW_TAGS[CStandUI::MOB_SLOT_COUNT] = {865, 863, 864, 1448, 1463};
const int STAR_FIRST_TAGS[CStandUI::MOB_SLOT_COUNT] = {614, 649, 655, 1449, 1464};
const int CAST_ROW_RISE = 20;
const int CONFIG_ROW_Y_DROP = 21;

const CCardParam* CardRecordOf(int nCardId)
{
    return FindRecord<CCardParam>(TABLE_CARD, nCardId);
}

int FightCardId(int nPos)
{
    const MobParam* pParam =
        ThePlayer() != nullptr ? ThePlayer()->GetClientBattleCache()->GetAttackParam(nPos) : nullptr;
    return pParam != nullptr ? pParam->m_nCardId : 0;
}

void LoadImage(engine::Widget* pWidget, const std::string& strPicture)
{
    if (engine::ImageView* pImage = dynamic_cast<engine::ImageView*>(pWidget))
        pImage->loadTexture(strPicture, engine::TextureResType::PLIST);
}
} // namespace

// Gives the stand record for a number of opponents: 1 gives 205 and 5 gives 201. A count outside 1
// to 5 gives 0.
int CStandUI::GetPvpStandLayout(int nCardCount)
{
    static const int LAYOUTS[MOB_SLOT_COUNT] = {205, 204, 203, 202, 201};
    return nCardCount >= 1 && nCardCount <= MOB_SLOT_COUNT ? LAYOUTS[nCardCount - 1] : 0;
}

const CStandCard* CStandUI::GetStandInfo(int nLayout, int nPos)
{
    const CCardStanInfoData* pRow = FindRecord<CCardStanInfoData>(TABLE_CARD_STAND_INFO, nLayout);
    return pRow != nullptr ? pRow->GetHeroStandCard(nPos) : nullptr;
}

engine::Vec2 CStandUI::GetInitCardPos(int nPos) const
{
    const CStandCard* pPlace = GetStandInfo(m_nHeroStandLayout, nPos);
    return pPlace != nullptr ? engine::Vec2(pPlace->m_fX, pPlace->m_fY) : engine::Vec2(0.0f, 0.0f);
}

// Applies one place of a stand record to a panel. The slot comes from the record itself and
// decides whether a whole-body monster card or a hero head is created.
void CStandUI::SetCardInfo(const CStandCard* pPlace, engine::Widget* pPanel, bool bScale)
{
    if (pPlace == nullptr || pPanel == nullptr)
        return;
    pPanel->setPosition(engine::Vec2(pPlace->m_fX, pPlace->m_fY));
    if (pPlace->m_nPos > HERO_SLOT_COUNT)
        SaveMonsterCardInfo(pPlace->m_nPos, pPlace, pPanel);
    else
        SaveHeroCardInfo(pPlace->m_nPos, pPanel);
    // The slot number comes from table data and indexes m_fInitScale, so its range is checked here
    // before it is used.
    if (bScale && pPlace->m_nPos >= 1 && pPlace->m_nPos <= CARD_SLOT_COUNT)
    {
        pPanel->setScale(pPlace->m_fStand);
        m_fInitScale[pPlace->m_nPos] = pPlace->m_fStand;
    }
}

// Creates the monster's card once per slot but sets the round text's scale on each call, as that
// differs between layouts. pPlace must not be null; SetCardInfo has tested it.
void CStandUI::SaveMonsterCardInfo(int nPos, const CStandCard* pPlace, engine::Widget* pPanel)
{
    if (nPos <= HERO_SLOT_COUNT || nPos > CARD_SLOT_COUNT || pPanel == nullptr)
        return;
    if (m_pMobCard[nPos] == nullptr)
    {
        CCardWholeBodyUI* pCard = new CCardWholeBodyUI();
        if (pCard->InitUI() && pCard->GetRoot() != nullptr)
        {
            SetShown(pCard->GetFrame(), false);
            SetShown(pCard->GetBead(), false);
            pPanel->addChild(pCard->GetRoot());
            m_pMobCard[nPos] = pCard;
        }
        else
            pCard->release();
    }
    if (engine::Widget* pText = pPanel->getWidgetChildByTag(TAG_PANEL_ROUND_TEXT))
        pText->setScale(pPlace->m_fText);
}

// Remembers the layout as well as applying it: MobStatePlace later takes the places for choosing,
// fighting and active skills from the same record.
void CStandUI::LoadMobStandPos(int nLayout)
{
    m_nMobStandLayout = nLayout;
    for (int nPos = HERO_SLOT_COUNT + 1; nPos <= CARD_SLOT_COUNT; ++nPos)
        SetCardInfo(GetStandInfo(nLayout, nPos), m_pCardPanel[nPos], true);
}

void CStandUI::LoadPvpMobStandPos(int nCount)
{
    LoadMobStandPos(GetPvpStandLayout(nCount));
}

CCardWholeBodyUI* CStandUI::FindMonsterCardInfo(int nPos) const
{
    return nPos > HERO_SLOT_COUNT && nPos <= CARD_SLOT_COUNT ? m_pMobCard[nPos] : nullptr;
}

void CStandUI::SetCardPictureByID(int nCardId, int nPos)
{
    const CCardParam* pRecord = CardRecordOf(nCardId);
    if (pRecord == nullptr)
        return;
    if (nPos > HERO_SLOT_COUNT)
    {
        CCardWholeBodyUI* pCard = FindMonsterCardInfo(nPos);
        if (pCard == nullptr)
            return;
        // A monster with an armature file is shown animated, one without it as a still picture.
        // Hero slots below use the second image of the record as their head.
        if (!pRecord->GetArmatureFile().empty())
            pCard->SetArmuture(pRecord->GetArmatureFile(), pRecord->GetArmatureAction(),
                               pRecord->GetArmatrueScale(), pRecord->GetArmatureOffset());
        else
            pCard->SetPicture(EUIType_StandUI, pRecord->GetImage1());
        return;
    }
    if (CCardUI* pCard = FindCardInfo(nPos))
        pCard->SetHeadPicture(EUIType_StandUI, pRecord->GetImage2());
}

bool CStandUI::HeroCardArmaturePlayCastAction(int nPos, int nBeadClass, float fSeconds)
{
    const CCardParam* pRecord =
        nPos >= 1 && nPos <= HERO_SLOT_COUNT ? CardRecordOf(FightCardId(nPos)) : nullptr;
    CAniEffArmatureLoadMgr* pFiles = Logic() != nullptr ? Logic()->GetAniEffArmatureLoadMgr() : nullptr;
    const engine::Vec2 ptTarget = GetHeroCardCastMoveTo(nPos, nBeadClass);
    // The order of the tests matters: a record exists only for a slot within 1 to 6, so the panel
    // array is read with a valid index, and the file is loaded last, once everything else allows
    // the move.
    if (pRecord == nullptr || pRecord->GetArmatureFile().empty() || pFiles == nullptr ||
        m_pCardPanel[nPos] == nullptr || (ptTarget.x == 0.0f && ptTarget.y == 0.0f) ||
        !pFiles->Load(pRecord->GetArmatureFile()))
        return false;
    engine::Armature* pArmature =
        engine::Armature::create(CAnimationEffect::ArmatureNameOf(pRecord->GetArmatureFile()));
    if (pArmature == nullptr)
        return false;
    SaveHeroCardCastPos(nPos);
    return PlayEffectEvent(new CMoveEffect(pArmature, ptTarget, fSeconds, 0.0f, false)) != 0;
}

void CStandUI::SetCardPicture(int nPos)
{
    if (ThePlayer() != nullptr)
        SetCardPictureByID(FightCardId(nPos), nPos);
}

// Hero slots get the head picture of their fight card; other slots go through SetCardPicture,
// which chooses the whole-body picture.
void CStandUI::SetCardHead(int nPos)
{
    if (nPos < 1 || nPos > HERO_SLOT_COUNT)
    {
        SetCardPicture(nPos);
        return;
    }
    if (CCardUI* pCard = FindCardInfo(nPos))
        pCard->SetCardHeadByItemID(EUIType_StandUI, FightCardId(nPos));
}

void CStandUI::SetCardStart(int nPos)
{
    CCardUI* pCard = FindCardInfo(nPos);
    const MobParam* pParam =
        ThePlayer() != nullptr ? ThePlayer()->GetClientBattleCache()->GetAttackParam(nPos) : nullptr;
    if (pCard != nullptr && pParam != nullptr)
        pCard->SetCardStar(EUIType_StandUI, pParam->m_nStars);
}

int CStandUI::GetCardPropByItemID(int nCardId)
{
    const CCardParam* pRecord = CardRecordOf(nCardId);
    return pRecord != nullptr ? pRecord->GetAttr() : 0;
}

bool CStandUI::SetPlayerBloodBgPic(int nCardId, int nPos)
{
    engine::Widget* pPanel = nPos >= 1 && nPos <= HERO_SLOT_COUNT ? m_pCardPanel[nPos] : nullptr;
    CAnswerMgr* pPictures = Logic() != nullptr ? Logic()->GetAnswerMgr() : nullptr;
    if (pPanel == nullptr || pPictures == nullptr)
        return false;
    LoadImage(pPanel->getWidgetChildByTag(3), pPictures->GetPlayerBloodBgPic(GetCardPropByItemID(nCardId)));
    return true;
}

bool CStandUI::SetMobBloodPic(int nCardId, int nPos)
{
    engine::LoadingBar* pBar = nPos > HERO_SLOT_COUNT ? GetBloodLoading(nPos) : nullptr;
    CAnswerMgr* pPictures = Logic() != nullptr ? Logic()->GetAnswerMgr() : nullptr;
    if (pBar == nullptr || pPictures == nullptr)
        return false;
    pBar->loadTexture(pPictures->GetMobBloodPic(GetCardPropByItemID(nCardId)), engine::TextureResType::PLIST);
    return true;
}

void CStandUI::SetCardRim(int nCardId, int nPos)
{
    if (CCardUI* pCard = FindCardInfo(nPos); pCard != nullptr && CardRecordOf(nCardId) != nullptr)
        pCard->SetCardRim(EUIType_StandUI, 0);
}

void CStandUI::SetCardPictureCircle(const std::string& strFrame, int nPos)
{
    if (CCardUI* pCard = FindCardInfo(nPos))
        pCard->SetPictureCircle(EUIType_StandUI, strFrame, false);
}

void CStandUI::SetCardPictureCircle(int nCardId, int nPos)
{
    CAnswerMgr* pPictures = Logic() != nullptr ? Logic()->GetAnswerMgr() : nullptr;
    if (pPictures != nullptr && CardRecordOf(nCardId) != nullptr)
        SetCardPictureCircle(pPictures->GetPlayerHeadPicBg(GetCardPropByItemID(nCardId)), nPos);
}

void CStandUI::SetCardColour(const std::string& strFrame, int nPos)
{
    if (CCardUI* pCard = FindCardInfo(nPos))
        pCard->SetCardColour(EUIType_StandUI, strFrame);
}

void CStandUI::SetCardColour(int nCardId, int nPos)
{
    CAnswerMgr* pPictures = Logic() != nullptr ? Logic()->GetAnswerMgr() : nullptr;
    if (pPictures != nullptr && CardRecordOf(nCardId) != nullptr)
        SetCardColour(pPictures->GetPlayerHeadBeadPic(GetCardPropByItemID(nCardId)), nPos);
}

void CStandUI::SetCardPos(const engine::Vec2& pt, int nPos)
{
    if (engine::Widget* pPanel = GetCardPanel(nPos))
        pPanel->setPosition(pt);
}

engine::Widget* CStandUI::GetPlayerBloodbgView(int nPos) const
{
    engine::Widget* pPanel = nPos <= HERO_SLOT_COUNT ? GetCardPanel(nPos) : nullptr;
    return pPanel != nullptr ? pPanel->getWidgetChildByTag(3) : nullptr;
}

engine::Widget* CStandUI::GetMobPropView(int nPos) const
{
    engine::Widget* pPanel = nPos > HERO_SLOT_COUNT ? GetCardPanel(nPos) : nullptr;
    return pPanel != nullptr ? pPanel->getWidgetChildByTag(4) : nullptr;
}

engine::Widget* CStandUI::GetMobActiveRoundBgImg(int nPos) const
{
    engine::Widget* pPanel = nPos > HERO_SLOT_COUNT ? GetCardPanel(nPos) : nullptr;
    return pPanel != nullptr ? pPanel->getWidgetChildByTag(TAG_PANEL_ROUND_BG) : nullptr;
}

engine::Text* CStandUI::GetMobActiveSkillRoundText(int nPos) const
{
    engine::Widget* pPanel = nPos > HERO_SLOT_COUNT ? GetCardPanel(nPos) : nullptr;
    return pPanel != nullptr ? dynamic_cast<engine::Text*>(pPanel->getWidgetChildByTag(TAG_PANEL_ROUND_TEXT))
                             : nullptr;
}

bool CStandUI::SetMobPropertyPic(int nCardId, int nPos)
{
    engine::Widget* pPanel = nPos > HERO_SLOT_COUNT ? GetCardPanel(nPos) : nullptr;
    CAnswerMgr* pPictures = Logic() != nullptr ? Logic()->GetAnswerMgr() : nullptr;
    if (pPanel == nullptr || pPictures == nullptr)
        return false;
    // The element picks both the bead and the round background, which keeps the two in matching
    // colours. An unknown card id gives element 0.
    const int nElement = GetCardPropByItemID(nCardId);
    LoadImage(pPanel->getWidgetChildByTag(4), pPictures->GetPlayerHeadBeadPic(nElement));
    LoadImage(pPanel->getWidgetChildByTag(TAG_PANEL_ROUND_BG), pPictures->GetMobRoungBg(nElement));
    return true;
}

void CStandUI::ShowMobStarLevel(int nCardId, int nPos, int nStars)
{
    if (nPos <= HERO_SLOT_COUNT || nPos > CARD_SLOT_COUNT || m_pRoot == nullptr)
        return;
    // A count of -1 asks for the stars the card starts with, read from its record; without a
    // record no star is shown.
    if (nStars == -1)
    {
        const CCardParam* pRecord = CardRecordOf(nCardId);
        nStars = pRecord != nullptr ? pRecord->GetFirstStar() : 0;
    }
    // A star row holds six stars; a larger count from a record or a reply shows them all.
    nStars = std::min(nStars, STAR_COUNT);
    const int k = nPos - HERO_SLOT_COUNT - 1;
    engine::Widget* pRow = engine::Widget::seekWidgetByTag(m_pRoot, STAR_ROW_TAGS[k]);
    if (pRow == nullptr)
        return;
    for (int i = 0; i < STAR_COUNT; ++i)
        SetShown(pRow->getWidgetChildByTag(STAR_FIRST_TAGS[k] + i), i < nStars);
    // An odd count and an even count use different row positions, so 3 stars and 4 stars place the
    // row differently. With no stars the row stays where it is.
    if (nStars >= 1 && Config() != nullptr)
        pRow->setPositionX(Config()->GetFloat(nStars % 2 == 1 ? CONFIG_STAR_ROW_ODD : CONFIG_STAR_ROW_EVEN));
}

bool CStandUI::OpenStandUI(int nPos)
{
    if (nPos <= HERO_SLOT_COUNT || nPos > CARD_SLOT_COUNT)
        return false;
    SetShown(m_pCardPanel[nPos], true);
    SetShown(m_pMonsterContainer, true);
    return true;
}

void CStandUI::SetActivityRound(int nRound)
{
    if (ThePlayer() == nullptr || ThePlayer()->GetCurFubenType() != CPlayer::FUBEN_TYPE_ACTIVITY)
        return;
    engine::Widget* pPanel = Ctrl(TAG_ACTIVITY_PANEL);
    if (pPanel != nullptr)
        SetText(pPanel->getWidgetChildByTag(TAG_ACTIVITY_ROUND), std::to_string(nRound));
}

// Where the hero belongs in the row, regardless of a lift or cast under way. The waiting place
// from the entry comes first, and the place of the last cast serves until that is known.
engine::Vec2 CStandUI::getPlayerCardOrignPosition(int nPos) const
{
    if (nPos < 1 || nPos > HERO_SLOT_COUNT)
        return engine::Vec2(0.0f, 0.0f);
    return m_bHasWaitPlace[nPos] ? m_ptWaitPlace[nPos] : m_ptHeroPlace[nPos];
}

// --- the hero row and the cast targets

void CStandUI::SaveHeroCardSizePosInfo()
{
    // The extremes are chosen so that the first panel counted replaces both. Panels at 100 and
    // 260, each 120 wide, give a row from 100 to 380. Panels at scale 0 are hidden heroes and are
    // left out.
    m_nRowLeft = 10000;
    m_nRowRight = -10000;
    for (int nPos = 1; nPos <= HERO_SLOT_COUNT; ++nPos)
    {
        const engine::Widget* pPanel = m_pCardPanel[nPos];
        if (pPanel == nullptr || pPanel->getScale() == 0.0f)
            continue;
        const engine::Size size = pPanel->getContentSize();
        m_nRowLeft = std::min(m_nRowLeft, static_cast<int>(pPanel->getPositionX()));
        m_nRowRight = std::max(m_nRowRight, static_cast<int>(pPanel->getPositionX() + size.width));
        // Width, height and y are taken from the last panel counted, so the computation assumes
        // hero panels of one size on one line.
        m_nRowCardWidth = static_cast<int>(size.width);
        m_nRowCardHeight = static_cast<int>(size.height);
        m_nRowY = static_cast<int>(pPanel->getPositionY());
    }
    m_nRowY -= Config() != nullptr ? Config()->GetInt(CONFIG_ROW_Y_DROP) : 0;
}

void CStandUI::SetHeroRowBox(int nLeft, int nRight, int nWidth, int nHeight, int nY)
{
    m_nRowLeft = nLeft;
    m_nRowRight = nRight;
    m_nRowCardWidth = nWidth;
    m_nRowCardHeight = nHeight;
    m_nRowY = nY;
}

// Works out where a hero stands while casting: the casting heroes form a centred group above the
// row, in slot order. The result (0, 0) means the hero does not cast, and CastHeroTo then refuses
// the move.
engine::Vec2 CStandUI::GetHeroCardCastMoveTo(int nPos, int nProp) const
{
    const engine::Vec2 ptNone(0.0f, 0.0f);
    if (nPos < 1 || nPos > HERO_SLOT_COUNT)
        return ptNone;
    std::vector<int> vCasting;
    bool bRow = false;
    for (int nSlot = 1; nSlot <= HERO_SLOT_COUNT; ++nSlot)
    {
        if (!HasFightCard(nSlot) || GetStandInfo(m_nMobStandLayout, nSlot) == nullptr)
            continue;
        bRow = true;
        if (HeroActsFor(nSlot, nProp))
            vCasting.push_back(nSlot);
    }
    if (!bRow || std::find(vCasting.begin(), vCasting.end(), nPos) == vCasting.end())
        return ptNone;
    const int n = static_cast<int>(vCasting.size());
    // Two to five casting heroes use gap rows 1 to 4; one or six use row 0. Without a record the
    // cards stand edge to edge.
    const int nGapRow = n >= 2 && n <= 5 ? n - 1 : 0;
    const CUpperCardData* pGap = FindRecord<CUpperCardData>(TABLE_UPPER_CARD_GAP, nGapRow);
    const int g = pGap != nullptr ? static_cast<int>(pGap->GetGap()) : 0;
    // Centres the group in the row. With a row from 100 to 700, three cards 100 wide and a gap of
    // 20, the start is 100 + (600 - 40 - 300) / 2 = 230, and the heroes stand at 230, 350 and 470.
    int x = m_nRowLeft + (m_nRowRight - m_nRowLeft - (n - 1) * g - n * m_nRowCardWidth) / 2;
    const int y = m_nRowY + m_nRowCardHeight + CAST_ROW_RISE;
    for (int nSlot : vCasting)
    {
        if (nSlot == nPos)
            break;
        x += g + static_cast<int>(GetCardSizeByPos(nSlot).width);
    }
    return engine::Vec2(static_cast<float>(x), static_cast<float>(y));
}

engine::Vec2 CStandUI::GetHeroCardActiveCastMoveTo(int nPos, int nProp) const
{
    (void)nProp;
    if (nPos < 1 || nPos > HERO_SLOT_COUNT)
        return engine::Vec2(0.0f, 0.0f);
    // One hero casts alone, in the middle of the row: from 100 to 700 with a card 100 wide this
    // gives 350. Unlike the group cast, the card's height is not added, so the hero rises only
    // slightly.
    return engine::Vec2(static_cast<float>(m_nRowLeft + (m_nRowRight - m_nRowLeft - m_nRowCardWidth) / 2),
                        static_cast<float>(m_nRowY + CAST_ROW_RISE));
}

// Takes back the lift of MoveUpHeroCardAfterChoseProp at once, without a move. It needs the same
// bead, and since HeroActsFor also asks whether a hero lives, it must run before the fight changes
// that.
void CStandUI::RevertMoveUpHeroCardAfterChoseProp(int nProp)
{
    const float fRise = ConfigFloatOf(CONFIG_HERO_RISE);
    const float fExtra = ConfigFloatOf(CONFIG_CHOSEN_EXTRA);
    for (int nPos = 1; nPos <= HERO_SLOT_COUNT; ++nPos)
    {
        engine::Widget* pPanel = m_pCardPanel[nPos];
        if (pPanel == nullptr || !HasFightCard(nPos))
            continue;
        pPanel->setPositionY(pPanel->getPositionY() - fRise - (HeroActsFor(nPos, nProp) ? fExtra : 0.0f));
    }
}

// --- the monsters' layouts

const CStandCard* CStandUI::MobStatePlace(int nState, int nPos) const
{
    const CCardStanInfoData* pRow = FindRecord<CCardStanInfoData>(TABLE_CARD_STAND_INFO, m_nMobStandLayout);
    if (pRow == nullptr)
        return nullptr;
    // States 0 and 2 share the ordinary places; 1 is for choosing, 3 for fighting and 4 for active
    // skills. Any other state gives null, which callers treat as leaving the monster alone.
    switch (nState)
    {
        case 0:
        case 2:
            return pRow->GetHeroStandCard(nPos);
        case 1:
            return pRow->GetMonsterChoseStandCard(nPos);
        case 3:
            return pRow->GetMonsterFightStandCard(nPos);
        case 4:
            return pRow->GetMonsterActiveSkillStandCard(nPos);
        default:
            return nullptr;
    }
}

void CStandUI::MoveMobPosTo(const CStandCard* pPlace, engine::Widget* pPanel)
{
    if (pPlace == nullptr || pPanel == nullptr || pPlace->m_nPos <= HERO_SLOT_COUNT)
        return;
    PlayEffectEvent(new CMoveEffect(pPanel, engine::Vec2(pPlace->m_fX, pPlace->m_fY),
                                    ConfigFloatOf(EConfig_HeroMoveTime), 0.0f, false));
}

// Moves and scales the monsters to the places of a state. Their idle motion is stopped first,
// because it moves the same panels, and starts again when the first scale effect ends.
void CStandUI::SetMobStandInfo(int nState)
{
    m_nMobStandState = nState;
    if (FindRecord<CCardStanInfoData>(TABLE_CARD_STAND_INFO, m_nMobStandLayout) == nullptr || nState > 4)
        return;
    CLeisureActionMgr* pBobbing = Logic() != nullptr ? Logic()->GetLeisureActionMgr() : nullptr;
    if (pBobbing != nullptr)
        pBobbing->StopAllMobLeisure();
    CBattleMgr* pFlow = Logic() != nullptr ? Logic()->GetBattleMgr() : nullptr;
    bool bFirst = true;
    for (int nPos = HERO_SLOT_COUNT + 1; nPos <= CARD_SLOT_COUNT; ++nPos)
    {
        const CStandCard* pPlace = MobStatePlace(nState, nPos);
        engine::Widget* pPanel = m_pCardPanel[nPos];
        if (pPlace == nullptr || pPanel == nullptr)
            continue;
        if (pFlow != nullptr && pFlow->IsMobLive(nPos))
        {
            CScaleEffect* pScale = new CScaleEffect(pPanel, pPlace->m_fStand, pPlace->m_fStand,
                                                    ConfigFloatOf(EConfig_HeroMoveTime), 0.0f, false);
            if (bFirst)
                pScale->RegisterCallBack(this, &CStandUI::SetMobStandInfoEnd);
            // The mark is cleared only when the effect really started. If it was refused, the next
            // living monster carries the callback instead, so the idle motion is sure to have
            // something that restarts it.
            if (PlayEffectEvent(pScale) != 0 && bFirst)
                bFirst = false;
        }
        else
            pPanel->setScale(0.0f);
        // A dead monster is shrunk to nothing but still moved, so its panel is in the right place
        // if the slot is filled again.
        MoveMobPosTo(pPlace, pPanel);
    }
    // No living monster scales: the bobbing starts again now.
    if (bFirst)
        SetMobStandInfoEnd(0);
}

void CStandUI::SetMobStandInfoEnd(int nId)
{
    (void)nId;
    if (Logic() != nullptr && Logic()->GetLeisureActionMgr() != nullptr)
        Logic()->GetLeisureActionMgr()->PlayAllMobLeisure();
}

// The same change of state without effects. Nothing has to be waited for, so the idle motion is
// not stopped but given the new places to swing around.
void CStandUI::SetMobStandInfoImme(int nState)
{
    m_nMobStandState = nState;
    CBattleMgr* pFlow = Logic() != nullptr ? Logic()->GetBattleMgr() : nullptr;
    for (int nPos = HERO_SLOT_COUNT + 1; nPos <= CARD_SLOT_COUNT; ++nPos)
    {
        const CStandCard* pPlace = MobStatePlace(nState, nPos);
        engine::Widget* pPanel = m_pCardPanel[nPos];
        if (pPlace == nullptr || pPanel == nullptr)
            continue;
        pPanel->setScale(pFlow != nullptr && pFlow->IsMobLive(nPos) ? pPlace->m_fStand : 0.0f);
        const engine::Vec2 pt(pPlace->m_fX, pPlace->m_fY);
        pPanel->setPosition(pt);
        if (Logic() != nullptr && Logic()->GetLeisureActionMgr() != nullptr)
            Logic()->GetLeisureActionMgr()->SetInitPos(nPos, pt);
    }
}

// --- touch

unsigned CStandUI::s_uLastActiveSkillTouch = 0;

namespace
{
const int STAGE_KIND_ACTIVITY = 4;
const int STAGE_KIND_ARENA = 5;
const int ACTIVITY_TYPE_QUIZ = 2;

CMsgYesNoHelper* MsgBox()
{
    return Logic() != nullptr ? Logic()->GetMsgYesNoHelper() : nullptr;
}

bool IsPlotFight()
{
    return Logic() != nullptr && Logic()->GetClientStateMgr() != nullptr &&
           Logic()->GetClientStateMgr()->IsPlotFightState();
}

int StageKind()
{
    return ThePlayer() != nullptr ? ThePlayer()->GetCurFubenType() : 0;
}

std::string TextLine(int nId, const CFormatArgs& vecArgs)
{
    return CTextFormat::Format(UIText(nId), vecArgs) + "\n";
}

void ShowCannotCast()
{
    if (MsgBox() != nullptr)
        MsgBox()->PromptInfo(CConfirPrompt::Create("", CStandUI::TEXT_CANNOT_CAST));
}

CCardData* FightCard(int nSlot)
{
    return ThePlayer() != nullptr ? ThePlayer()->GetBattleHelper()->GetCardData(nSlot) : nullptr;
}

const CSkillParam* ActiveSkillOf(const CCardData* pCard)
{
    return pCard != nullptr ? FindRecord<CSkillParam>(TABLE_SKILL, pCard->GetActiveSkillID()) : nullptr;
}

// The anger skill of the slot's fight card; null without one, and for a stunned card, which
// is told it cannot cast.
const CSkillParam* CastableSkill(int nSlot)
{
    const CCardData* pCard = FightCard(nSlot);
    if (pCard == nullptr)
        return nullptr;
    // This test has a side effect: it tells the player that the card cannot cast. Callers should
    // ask only when a cast is really intended.
    if (pCard->GetBattleParam().HaveDizzinessBuff())
    {
        ShowCannotCast();
        return nullptr;
    }
    return ActiveSkillOf(pCard);
}

// Full anger is read from the anger effect manager's list of slots and not worked out from the
// card's own counts.
bool HasFullAnger(int nSlot)
{
    return Logic() != nullptr && Logic()->GetCardAngerEffMgr() != nullptr &&
           Logic()->GetCardAngerEffMgr()->FindPos(nSlot);
}

void ResetArenaPassedEffect()
{
    if (StageKind() == STAGE_KIND_ARENA && ThePlayer() != nullptr)
        ThePlayer()->GetArenaHelper()->ResetPassedEffect();
}
} // namespace

// Stops at the first panel that cannot take its handler and returns false, so a layout missing a
// card panel counts as a failure and its exit button is not connected.
bool CStandUI::DoEventAdd()
{
    for (int nPos = 1; nPos <= CARD_SLOT_COUNT; ++nPos)
    {
        if (!AddTouchEvent<CStandUI>(m_pCardPanel[nPos], nPos <= HERO_SLOT_COUNT
                                                             ? &CStandUI::ClickStandPanel
                                                             : &CStandUI::ClickMobStandPanel))
            return false;
    }
    return AddTouchEvent<CStandUI>(DropCtrl(TAG_EXIT_BTN), &CStandUI::ClickBtnExit);
}

// Tells a tap from a long press. The beginning of a touch may start the long press clock, a
// cancelled touch clears it, and a release either closes the tips or tries to cast the hero's
// anger skill.
void CStandUI::ClickStandPanel(engine::Ref* pSender, engine::TouchEventType eType)
{
    auto* pPanel = dynamic_cast<engine::Widget*>(pSender);
    if (pPanel == nullptr || !pPanel->isVisible())
        return;
    const int nSlot = pPanel->getIntUserData() + 1;
    CBattleHelper* pFight = ThePlayer() != nullptr ? ThePlayer()->GetBattleHelper() : nullptr;
    CBattleMgr* pFlow = Logic() != nullptr ? Logic()->GetBattleMgr() : nullptr;
    CAnswerUI* pAnswer = AnswerScreen();
    if (eType == engine::TOUCH_EVENT_BEGAN)
    {
        // A long press counts only while the player is choosing or answering and no attack is in
        // progress, so the tips do not open over a running exchange.
        if (pFight != nullptr && pFight->GetAILiveNum() > 0 && pAnswer != nullptr &&
            (pAnswer->IsBeadChoiceOpen() || pAnswer->IsCanAnswer()) && pFlow != nullptr &&
            pFlow->GetAttackEvents().empty())
        {
            m_nLongPressSlot = nSlot;
            m_fLongPressTime = 0.0f;
        }
        return;
    }
    if (eType == engine::TOUCH_EVENT_CANCELED)
    {
        HideActiveSkillTips();
        m_nLongPressSlot = 0;
        m_fLongPressTime = 0.0f;
        return;
    }
    if (!IsTouchEnded(eType))
        return;
    // Read before HideActiveSkillTips clears the mark; afterwards a long press could not be told
    // from a tap and its release would cast the skill.
    const bool bTipsWereOpen = m_bTipsOpen;
    HideActiveSkillTips();
    m_nLongPressSlot = 0;
    m_fLongPressTime = 0.0f;
    // The release of a long press only closes its tips.
    if (bTipsWereOpen || pFight == nullptr || pFight->GetAILiveNum() <= 0 || pFlow == nullptr)
        return;
    CTimeMgr* pClock = Logic()->GetTimeMgr();
    const unsigned uNow = pClock != nullptr ? pClock->GetCurTime() : 0;
    const float fInterval = Config() != nullptr ? Config()->GetFloat(EConfig_AngerTapInterval) : 0.0f;
    // The clock counts in thousandths of the configured interval's unit, so 0.5 blocks taps up to
    // 500 after the last one. The time is shared by all heroes, so a quick tap on a second hero is
    // dropped too.
    if (uNow - s_uLastActiveSkillTouch <= static_cast<unsigned>(std::max(fInterval, 0.0f) * 1000.0f))
        return;
    // Noted before it is known whether the tap casts anything, so a tap without full anger also
    // starts the interval anew.
    s_uLastActiveSkillTouch = uNow;
    // Two ways to cast: freely while the flow allows active skills, and otherwise only in the
    // middle of an answer, with a skill whose record permits that.
    if (pFlow->GetCanUseActiveSkill())
    {
        if (HasFullAnger(nSlot))
        {
            if (pAnswer == nullptr)
                return;
            // In a plot fight the tapped slot is handed to the answer screen before the skill is
            // checked, so it is recorded even when the cast is then refused.
            if (IsPlotFight())
                pAnswer->InsertUseActiveSkillPos(nSlot);
            if (CastableSkill(nSlot) == nullptr)
                return;
            if (Logic()->GetAnswerMgr() != nullptr)
                Logic()->GetAnswerMgr()->UseActiveSkill(nSlot);
            PlayCardActiveSkillEffect(nSlot);
            // The beads are locked once the skill is under way, so that no bead is chosen while it
            // plays.
            pAnswer->SetPropBeadWidgetTouchEnable(false);
        }
    }
    else
    {
        if (IsPlotFight())
            return;
        if (HasFullAnger(nSlot))
        {
            const CSkillParam* pSkill = CastableSkill(nSlot);
            if (pSkill == nullptr)
                return;
            if (!pSkill->IsAnswerRelease())
                ShowCannotCast();
            else
            {
                if (pAnswer == nullptr)
                    return;
                CastDuringAnswer(nSlot);
            }
        }
    }
    ResetArenaPassedEffect();
}

// Casts a skill in the middle of a question. The caller has already made sure that the answer
// screen exists, so it is not tested again here.
void CStandUI::CastDuringAnswer(int nSlot)
{
    CAnswerUI* pAnswer = AnswerScreen();
    CAnswerMgr* pTrigger = Logic()->GetAnswerMgr();
    if (pAnswer->IsCanAnswer())
    {
        pAnswer->SetAnswerBtnTouchEnable(false);
        pAnswer->ShowOtherAnswer(false);
        pAnswer->SetRightWrongTouchEnable(false);
        pAnswer->ASUseActiveSkillPerProc();
        // Marks the question as interrupted. Together with answering being switched off below,
        // this sends a second skill into the other branch, which casts without freezing the
        // question or lowering the heroes again.
        pAnswer->SetQuestionOpen(true);
        pAnswer->MoveDownTopicPanel(false);
        pAnswer->SetCanAnswer(false);
        pAnswer->SetTopicPanelVisible(false);
        pAnswer->PauseCountDown(true);
        pAnswer->SetAllAnswerTextVisible(false);
        // The heroes were lifted when the bead was chosen and would stand too high for the cast.
        // This must happen once per question, which is why the second branch leaves it out.
        RevertMoveUpHeroCardAfterChoseProp(pAnswer->GetChosenProp());
        if (pTrigger != nullptr)
            pTrigger->UseActiveSkill(nSlot);
        PlayCardActiveSkillEffect(nSlot);
        pAnswer->SetPropBeadWidgetTouchEnable(false);
    }
    else if (pAnswer->IsQuestionOpen())
    {
        // An earlier anger skill interrupted this answer already.
        if (pTrigger != nullptr)
            pTrigger->UseActiveSkill(nSlot);
        PlayCardActiveSkillEffect(nSlot);
    }
}

void CStandUI::ActiveSkillTipsShowLogic(float dt)
{
    if (m_nLongPressSlot == 0)
        return;
    m_fLongPressTime += dt;
    const float fPress = Config() != nullptr ? Config()->GetFloat(EConfig_LongPressTime) : 0.0f;
    if (m_fLongPressTime < fPress)
        return;
    const int nSlot = m_nLongPressSlot;
    // Cleared before the tips are shown, so one press opens them once; slot 0 means that no press
    // is being timed.
    m_nLongPressSlot = 0;
    m_fLongPressTime = 0.0f;
    ShowActiveSkillTips(nSlot);
}

void CStandUI::ShowActiveSkillTips(int nSlot)
{
    const CCardData* pCard = FightCard(nSlot);
    const CSkillParam* pSkill = ActiveSkillOf(pCard);
    // ActiveSkillOf gives null for a null card, so a skill that is not null also proves that pCard
    // may be used below.
    if (pSkill == nullptr || MsgBox() == nullptr)
        return;
    std::string strText = TextLine(TEXT_TIPS_NAME, {pSkill->GetName()});
    strText += TextLine(TEXT_TIPS_TEXT, {pSkill->GetTips()});
    // Lists the anger still missing and then the anger gathered: a need of 8 with 5 gathered gives
    // 3 and 5.
    strText += TextLine(TEXT_TIPS_ANGER,
                        {pSkill->GetNeedAnger() - pCard->GetCurAngerNums(), pCard->GetCurAngerNums()});
    const CCardParam* pRecord = FindRecord<CCardParam>(TABLE_CARD, pCard->GetCardItemID());
    const CSkillParam* pPerfect =
        pRecord != nullptr ? FindRecord<CSkillParam>(TABLE_SKILL, pRecord->GetPerfectAnswer()) : nullptr;
    if (pPerfect != nullptr)
    {
        strText += TextLine(TEXT_TIPS_PERFECT, {pPerfect->GetName()});
        strText += TextLine(TEXT_TIPS_TEXT, {pPerfect->GetTips()});
    }
    // The box is opened with TEXT_TIPS_NAME as its type, by which HideActiveSkillTips recognises
    // it later.
    MsgBox()->PromptInfo(CTipsPrompt::Create(TEXT_TIPS_NAME, strText));
    CMsgBoxYesNo* pBox =
        Screens() != nullptr ? Screens()->FindUI<CMsgBoxYesNo>(EUIType_MsgBoxYesNo) : nullptr;
    CAnswerUI* pAnswer = AnswerScreen();
    if (pBox != nullptr && pAnswer != nullptr)
    {
        if (pAnswer->IsCanAnswer())
            pBox->SetYPos(200.0f);
        pBox->OffsetBackImage(-15.0f);
    }
    m_bTipsOpen = true;
}

void CStandUI::HideActiveSkillTips()
{
    // The message box is shared with other prompts, so it is closed only when it shows the tips.
    // An exit question, for example, stays open when a hero panel is released.
    if (MsgBox() != nullptr && MsgBox()->GetType() == TEXT_TIPS_NAME)
        MsgBox()->CloseMsgYesNoUI();
    m_bTipsOpen = false;
}

void CStandUI::PlayCardActiveSkillEffect(int nSlot)
{
    engine::Widget* pPanel = GetCardPanel(nSlot);
    if (pPanel == nullptr)
        return;
    PlayEffectEvent(new CEffectCombinEvent(EFFECT_ACTIVE_SKILL, pPanel,
                                           engine::Vec2(pPanel->getContentSize().width / 2.0f, 0.0f), 0.0f,
                                           0.0f, false));
}

// A released tap on a monster chooses it as target, or drops it when it was chosen, and moves the
// target mark. If a bead is still to be chosen, the answer screen then picks one by itself.
void CStandUI::ClickMobStandPanel(engine::Ref* pSender, engine::TouchEventType eType)
{
    auto* pPanel = dynamic_cast<engine::Widget*>(pSender);
    if (IsPlotFight() || pPanel == nullptr || !pPanel->isVisible() || !IsTouchEnded(eType))
        return;
    // The value written here counts from 0, one lower than the slot that SelMobTarget logs for the
    // same tap.
    if (Logic()->GetLog() != nullptr)
        Logic()->GetLog()->WriteDebugLog("ClickMobStandPanel pos:%d", pPanel->getIntUserData());
    CAnswerUI* pAnswer = AnswerScreen();
    if (pAnswer == nullptr)
        return;
    const int nSlot = pPanel->getIntUserData() + 1;
    SelMobTarget(nSlot);
    if (PriorMarker() != nullptr)
        PriorMarker()->Play(nSlot);
    if (pAnswer->IsBeadChoiceOpen())
        pAnswer->ChoseMaxHurtBead();
}

void CStandUI::SelMobTarget(int nSlot)
{
    Log* pLog = Logic() != nullptr ? Logic()->GetLog() : nullptr;
    if (pLog != nullptr)
        pLog->WriteDebugLog("SelMobTarget pos:%d", nSlot);
    for (int nPos = HERO_SLOT_COUNT + 1; nPos <= CARD_SLOT_COUNT; ++nPos)
    {
        CCardData* pCard = FightCard(nPos);
        if (pCard == nullptr)
            continue;
        CardBattleParam& param = pCard->GetBattleParam();
        // Compares the card's own battle position and not the loop's slot. The matching card is
        // switched over and all others are cleared, so at most one target remains: tapping 9 after
        // 8 leaves only 9, and tapping 9 again leaves none.
        if (param.m_nBattlePos == nSlot)
        {
            if (pLog != nullptr)
                pLog->WriteDebugLog(param.m_bChosenTarget ? "== SelMobTarget pos:%d, set false"
                                                          : "== SelMobTarget pos:%d, set true",
                                    nSlot);
            param.m_bChosenTarget = !param.m_bChosenTarget;
        }
        else
        {
            if (pLog != nullptr)
                pLog->WriteDebugLog("!= SelMobTarget pos:%d, set false", nSlot);
            param.m_bChosenTarget = false;
        }
    }
}

void CStandUI::ClearMobTarget()
{
    for (int nPos = HERO_SLOT_COUNT + 1; nPos <= CARD_SLOT_COUNT; ++nPos)
    {
        if (CCardData* pCard = FightCard(nPos))
            pCard->GetBattleParam().m_bChosenTarget = false;
    }
}

// Acts when the touch begins, while the card panels wait for its end. Nothing happens in a plot
// fight or while the fight manager does not allow a forced exit.
void CStandUI::ClickBtnExit(engine::Ref* pSender, engine::TouchEventType eType)
{
    auto* pButton = dynamic_cast<engine::Widget*>(pSender);
    if (IsPlotFight() || pButton == nullptr || !pButton->isVisible() || eType != engine::TOUCH_EVENT_BEGAN)
        return;
    CBattleMgr* pFlow = Logic()->GetBattleMgr();
    if (pFlow == nullptr || !pFlow->GetCanForceExit() || MsgBox() == nullptr)
        return;
    std::string strTitle = UIText(TEXT_EXIT_TITLE);
    if (strTitle.empty())
        strTitle = " ";
    // The wording depends on the stage, as quiz activities and the arena have their own text;
    // every other stage keeps this one.
    int nText = TEXT_EXIT;
    if (StageKind() == STAGE_KIND_ACTIVITY)
    {
        const CFubenBase* pStage =
            FindRecord<CFubenBase>(TABLE_FUBEN_BASE, ThePlayer()->GetDynamicData()->GetCurFubenId());
        if (pStage != nullptr && pStage->GetActivityType() == ACTIVITY_TYPE_QUIZ)
            nText = TEXT_EXIT_QUIZ_ACTIVITY;
    }
    else if (StageKind() == STAGE_KIND_ARENA)
        nText = TEXT_EXIT_ARENA;
    CExitFightPrompt* pPrompt = CExitFightPrompt::Create(strTitle);
    pPrompt->PromptParam(nText);
    MsgBox()->PromptInfo(pPrompt);
}

void CStandUI::CardActiveSkillAngerPrompt(int nSlot)
{
    const CCardData* pCard = FightCard(nSlot);
    const CSkillParam* pSkill = ActiveSkillOf(pCard);
    if (pSkill == nullptr || FindRecord<CCardParam>(TABLE_CARD, pCard->GetCardItemID()) == nullptr ||
        MsgBox() == nullptr)
        return;
    CConfirPrompt* pPrompt = CConfirPrompt::Create("");
    // Names the anger still missing: a need of 8 with 5 gathered gives 3. The skill found above
    // also proves that the card exists.
    pPrompt->PromptParam(TEXT_ANGER_MISSING, {pSkill->GetNeedAnger() - pCard->GetCurAngerNums()});
    MsgBox()->PromptInfo(pPrompt);
}

void CStandUI::OnHideActiveSkillTipsEnd(int nId)
{
    (void)nId;
    if (MsgBox() != nullptr)
        MsgBox()->CloseMsgYesNoUI();
}
