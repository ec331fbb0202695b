#include "UI/battle/StandUI.h"

#include <algorithm>

#include "engine/Armature.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/LoadingBar.h"
#include "engine/Text.h"
#include "engine/TextBMFont.h"
#include "engine/Widget.h"

#include "Support/TextFormat.h"
#include "Support/Utility.h"
#include "UI/cards/CardUI.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EffectCombinFollowEvent.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/BattleCardMgr.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "battle/FlyWordEffectCombin.h"
#include "battle/LeisureActionMgr.h"
#include "battle/MobPriorSelEffMgr.h"
#include "battle/PosMgr.h"
#include "core/MsgCenterMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueue.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "tables/ActionData.h"
#include "tables/BufferParam.h"
#include "tables/CardParam.h"
#include "tables/CardStanInfoData.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/TableDataMgr.h"

namespace
{
// The hero head's fade when the hero steps out to cast and back.
const float HEAD_FADE_TIME = 0.1f;
// How far above its place a hero stands while it casts.
const float CAST_RISE = 20.0f;

// The lit mark of each of the eight anger places, and the place behind it.
const int ANGER_MARK_TAGS[CStandUI::ANGER_MARK_COUNT] = {167, 184, 186, 188, 190, 192, 194, 196};
const int ANGER_PLACE_TAGS[CStandUI::ANGER_MARK_COUNT] = {166, 183, 185, 187, 189, 191, 193, 195};
// Where the streak words stand on the streak anchor, and their scale.
const engine::Vec2 STREAK_WORD_ANCHOR(45.0f, 10.0f);
const float STREAK_WORD_SCALE = 0.35f;

CMobPriorSelEffMgr* PriorMarker()
{
    return Logic() != nullptr ? Logic()->GetMobPriorSelEffMgr() : nullptr;
}

CConfigMgr* Config()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetConfigMgr() : nullptr;
}

bool IsPvpFight()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    return pPlayer != nullptr && pPlayer->GetDynamicData()->GetSlot(CBattleMgr::FIGHT_KIND_SLOT) == 7;
}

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

CStandUI::CStandUI()
    : m_pStreakWords(new CFlyWordEffectCombin())
    , m_pRoundWaveLeft(new CFlyWordEffectCombin())
    , m_pRoundWaveRight(new CFlyWordEffectCombin())
{
}

CStandUI::~CStandUI()
{
    for (CFlyWordEffectCombin* pRow : {m_pStreakWords, m_pRoundWaveLeft, m_pRoundWaveRight})
        pRow->release();
    for (CCardUI*& pCard : m_pHeroCard)
    {
        if (pCard == nullptr)
            continue;
        pCard->ReleaseUI();
        pCard->release();
        pCard = nullptr;
    }
}

int CStandUI::GetHeroStandLayout(int nCardCount)
{
    static const int LAYOUTS[HERO_SLOT_COUNT] = {101, 81, 61, 41, 21, 1};
    return nCardCount >= 1 && nCardCount <= HERO_SLOT_COUNT ? LAYOUTS[nCardCount - 1] : 0;
}

engine::Widget* CStandUI::Ctrl(int nTag) const
{
    return m_pRoot != nullptr ? m_pRoot->getWidgetChildByTag(nTag) : nullptr;
}

engine::Widget* CStandUI::DropCtrl(int nTag) const
{
    engine::Widget* pPanel = Ctrl(TAG_DROP_PANEL);
    return pPanel != nullptr ? pPanel->getWidgetChildByTag(nTag) : nullptr;
}

void CStandUI::OnShowPanel()
{
    const bool bPvp = IsPvpFight();
    SetShown(DropCtrl(TAG_NOT_PVP), !bPvp);
    SetShown(DropCtrl(TAG_PVP), bPvp);
}

void CStandUI::LoadPlayerStandPos()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pPlayer == nullptr || pTables == nullptr)
        return;
    const int nLayout = GetHeroStandLayout(static_cast<int>(pPlayer->GetBattleQueue()->GetQueueMap().size()));
    const CCardStanInfoData* pStand = pTables->GetData<CCardStanInfoData>(TABLE_CARD_STAND_INFO, nLayout);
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

void CStandUI::SaveHeroCardInfo(int nPos, engine::Widget* pPanel)
{
    if (nPos < 1 || nPos > HERO_SLOT_COUNT || m_pHeroCard[nPos] != nullptr)
        return;
    CCardUI* pCard = new CCardUI();
    if (!pCard->InitUI(ECardUIType_CardHead) || pCard->GetRoot() == nullptr)
    {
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

void CStandUI::ShowAnger(int nCount)
{
    m_nAngerShown = std::max(0, std::min(ANGER_MARK_COUNT, nCount));
    engine::Widget* pPanel = Ctrl(TAG_ANGER_PANEL);
    for (int k = 0; k < ANGER_MARK_COUNT && pPanel != nullptr; ++k)
        SetShown(pPanel->getWidgetChildByTag(ANGER_MARK_TAGS[k]), k < nCount);
}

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
    if (!IsPvpFight())
        SetText(DropCtrl(TAG_MONEY_DROP), "0");
}

void CStandUI::ShowItemDropNums(int n)
{
    SetText(DropCtrl(TAG_ITEM_DROP), n > 0 ? std::to_string(n) : std::string("0"));
}

void CStandUI::ShowMoneyDrop(int n)
{
    if (!IsPvpFight())
        SetText(DropCtrl(TAG_MONEY_DROP), n > 0 ? std::to_string(n) : std::string("0"));
}

void CStandUI::SetRoundNum(int nRound)
{
    engine::Widget* pText = Ctrl(TAG_ROUND_TEXT);
    if (pText == nullptr)
        return;
    const int nMax = CPlayer::m_pInstance != nullptr ? CPlayer::m_pInstance->GetCurFubenMaxBout() : 0;
    SetText(pText, std::to_string(std::max(0, nRound)) + "/" + std::to_string(nMax));
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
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
    if (pRound == nullptr || pMark == nullptr || pCountdown == nullptr)
        return;
    // An activity without a time limit counts rounds only.
    const bool bUntimed = bShow && m_fActivityTime <= 0.0f;
    pPanel->setVisible(bShow);
    pRound->setVisible(bShow);
    pCountdown->setVisible(bShow && !bUntimed);
    pMark->setVisible(bShow && !bUntimed);
}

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

bool CStandUI::FindRoundCtrls(int nPos, engine::Text*& pText, engine::Widget*& pBg) const
{
    engine::Widget* pPanel = GetCardPanel(nPos);
    pText = pPanel != nullptr ? dynamic_cast<engine::Text*>(pPanel->getWidgetChildByTag(TAG_PANEL_ROUND_TEXT))
                              : nullptr;
    pBg = pPanel != nullptr ? pPanel->getWidgetChildByTag(TAG_PANEL_ROUND_BG) : nullptr;
    return pText != nullptr && pBg != nullptr;
}

CMobASRoundColorChange* CStandUI::FindRoundBlinker(int nPos)
{
    return nPos > HERO_SLOT_COUNT && nPos <= CARD_SLOT_COUNT ? &m_RoundBlinker[nPos - HERO_SLOT_COUNT - 1]
                                                             : nullptr;
}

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
        if (bShow && nLeft == 1)
            pBlinker->SetStart();
        else
            pBlinker->SetNone();
    }
}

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

bool CStandUI::HideCard(int nPos)
{
    engine::Widget* pPanel = GetCardPanel(nPos);
    if (pPanel == nullptr)
        return false;
    pPanel->setVisible(false);
    pPanel->setScale(0.0f);
    return true;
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
        const int nTag = nPos <= HERO_SLOT_COUNT ? nPos : nPos - HERO_SLOT_COUNT;
        BindCtrl(m_pCardPanel[nPos], pContainer, nTag);
        if (m_pCardPanel[nPos] != nullptr)
        {
            // The touch handlers read the slot back from the panel.
            m_pCardPanel[nPos]->setIntUserData(nPos - 1);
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
    for (CMobASRoundColorChange& blinker : m_RoundBlinker)
        blinker.Init(nullptr);
    for (CFlyWordEffectCombin* pRow : {m_pStreakWords, m_pRoundWaveLeft, m_pRoundWaveRight})
        pRow->Stop();
    return true;
}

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

int CStandUI::PlayCardFollowEffect(int nPos, int nCombinId, int nBindId, engine::Widget* pParent)
{
    engine::Widget* pPanel = GetCardPanel(nPos);
    if (pPanel == nullptr || pParent == nullptr)
        return 0;
    CEffectCombinFollowEvent* pEffect =
        new CEffectCombinFollowEvent(nCombinId, pParent, GetCardBindPos(nPos, nBindId), 0.0f, 0.0f, false);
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

int CStandUI::GetBloodPercent(int nPos) const
{
    const engine::LoadingBar* pBar = GetBloodLoading(nPos);
    return pBar != nullptr ? static_cast<int>(pBar->getPercent()) : 0;
}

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

SLoadingBarValueChange* CStandUI::AddvcLoadingbar(engine::LoadingBar* pBar, int nPos)
{
    if (pBar == nullptr)
        return nullptr;
    for (SLoadingBarValueChange& entry : m_listBarEase)
        if (entry.m_pBar == pBar)
            return &entry;
    SLoadingBarValueChange entry;
    entry.m_pBar = pBar;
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
    for (CMobASRoundColorChange& blinker : m_RoundBlinker)
        blinker.FrameMove(dt);
    m_TotalHurt.FrameMove(dt);
    UpdateVcLoadingbar(dt);
}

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
    const float fPlaceY = nPos >= 1 && nPos <= HERO_SLOT_COUNT ? m_ptHeroPlace[nPos].y : GetCardPos(nPos).y;
    pt.y = fPlaceY + GetCardSizeByPos(nPos).height * 0.5f;
    return pt;
}

CEffectCombinEvent* CStandUI::PlayDieEffect(int nPos, int nCombinId, float fDelay)
{
    if (m_pSpecialEffects == nullptr || GetCardPanel(nPos) == nullptr || nCombinId <= 0)
        return nullptr;
    CEffectCombinEvent* pEffect = new CEffectCombinEvent(
        nCombinId, m_pSpecialEffects, GetCardBindPos(nPos, 2), nPos < 7 ? 180.0f : 0.0f, fDelay, false);
    pEffect->retain();
    const bool bPlayed = PlayEffectEvent(pEffect) != 0;
    pEffect->release();
    return bPlayed ? pEffect : nullptr;
}

bool CStandUI::HeroCardPlayCastAction(int nPos, int nBeadClass, float fSeconds)
{
    (void)nBeadClass;
    engine::Widget* pPanel = nPos >= 1 && nPos <= HERO_SLOT_COUNT ? m_pCardPanel[nPos] : nullptr;
    if (pPanel == nullptr)
        return false;
    m_ptHeroPlace[nPos] = pPanel->getPosition();
    m_bHasHome[nPos] = true;
    m_bHeroAway[nPos] = true;
    pPanel->setLocalZOrder(pPanel->getLocalZOrder() + 1);
    const engine::Vec2 ptTarget(m_ptHeroPlace[nPos].x,
                                m_ptHeroPlace[nPos].y + pPanel->getContentSize().height + CAST_RISE);
    PlayEffectEvent(new CMoveEffect(pPanel, ptTarget, fSeconds, 0.0f, false));
    return true;
}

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

bool CStandUI::IsHeroAway(int nPos) const
{
    const engine::Widget* pPanel = nPos >= 1 && nPos <= HERO_SLOT_COUNT ? m_pCardPanel[nPos] : nullptr;
    if (pPanel == nullptr || !m_bHasHome[nPos])
        return false;
    const engine::Vec2 pt = pPanel->getPosition();
    return pt.x != m_ptHeroPlace[nPos].x || pt.y != m_ptHeroPlace[nPos].y;
}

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
    m_nRestoreMoves += nStarted;
    if (nStarted == 0)
    {
        // Nothing moves back, so no move end would let the fight go on.
        CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
        if (pLogic != nullptr && pLogic->GetBattleMgr() != nullptr)
            pLogic->GetBattleMgr()->FightEventEndCallBack(0);
    }
}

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

void CStandUI::RestoreHeroCardAfterFight(bool bAnimate)
{
    CConfigMgr* pConfig = Config();
    const float fDelay = pConfig != nullptr ? pConfig->GetFloat(EConfig_HeroMoveTime) : 0.0f;
    for (int nPos = 1; nPos <= HERO_SLOT_COUNT; ++nPos)
    {
        engine::Widget* pPanel = m_pCardPanel[nPos];
        if (pPanel == nullptr || !m_bHasHome[nPos])
            continue;
        if (m_bHeroAway[nPos])
            pPanel->setLocalZOrder(pPanel->getLocalZOrder() - 1);
        m_bHeroAway[nPos] = false;
        if (bAnimate)
            PlayEffectEvent(new CMoveEffect(pPanel, m_ptHeroPlace[nPos], 0.0f, fDelay, false));
        else
            pPanel->setPosition(m_ptHeroPlace[nPos]);
    }
}

void CStandUI::OnRestoreAfterPlayerAttackEnd(int nId)
{
    (void)nId;
    if (m_nRestoreMoves <= 0)
        return;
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
        SplitString(pConfig->GetString(EConfig_ComboEffectOffset), vParts, '|');
        if (vParts.size() == 2)
            ptOffset = engine::Vec2(xStrToFloat(vParts[0].c_str()), xStrToFloat(vParts[1].c_str()));
    }
    m_nConAnswerEffectId =
        PlayEffectEvent(new CEffectCombinEvent(nEffect, pAnchor, ptOffset, 0.0f, 0.0f, false));
    return m_nConAnswerEffectId;
}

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
    const bool bShow = vProps.size() == 2;
    pPicture->setVisible(bShow);
    pValue->setVisible(bShow);
    if (!bShow)
        return;
    // A hot-updated buff row may hold a value beyond the int range.
    const std::string strText = std::to_string(TruncToInt(vProps[1] / 1000.0 * 100.0)) + "%";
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

void CStandUI::RefreshContinusRight(int nStreak)
{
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

CEffectCombinEvent* CStandUI::PlayBattleFailEffect(int nCombinId)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (m_pSpecialEffects == nullptr || nCombinId <= 0 || pLogic == nullptr || pLogic->GetPosMgr() == nullptr)
        return nullptr;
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
