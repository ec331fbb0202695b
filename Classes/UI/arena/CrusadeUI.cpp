/*
 * Draws the crusade map from CTrialCom and turns touches on it into requests. A refresh picks the
 * chapter, clears all points, and then shows the points up to the current check point and the
 * boxes up to the next reward. Boxes and captain heads carry their point index as int user data,
 * which the touch handlers read back from the sender and compare with the current state. Changing
 * the chapter only swaps panels, because a refresh draws the points of all chapters. The two
 * effect ids are kept so that a redraw or a hide can stop the effects.
 */
#include "UI/arena/CrusadeUI.h"

#include <string>

#include "engine/Layout.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"

#include "UI/cards/CardUI.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/main/MainUI.h"
#include "arena/CrusadeSend.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/DynamicData.h"
#include "shop/ShopHelper.h"
#include "shop/ShopSend.h"
#include "tables/ConfigMgr.h"

namespace
{
const int TAG_MAP_SCROLL = 4;
const int TAG_CHAPTER_PANEL[CCrusadeUI::CHAPTER_COUNT] = {5, 78, 102};
const int TAG_CHAPTER_MARK[CCrusadeUI::CHAPTER_COUNT] = {42, 43, 44};
// The tables by point run through the chapters in order, five points each. Point 7 belongs to
// chapter 1, so its box 91 and its point 88 are looked up in panel 78.
const int TAG_BOX[CCrusadeUI::POINT_COUNT] = {25, 30, 33,  36,  39,  83,  87, 91,
                                              95, 99, 107, 111, 115, 119, 123};
const int TAG_POINT[CCrusadeUI::POINT_COUNT] = {18, 28, 31,  34,  37,  80,  84, 88,
                                                92, 96, 104, 108, 112, 116, 120};
const int TAG_POINT_IMAGE[CCrusadeUI::POINT_COUNT] = {47, 49, 50,  51,  52,  82,  86, 90,
                                                      94, 98, 106, 110, 114, 118, 122};
// Beaten marks have consecutive tags, one for each point: point 0 uses 163 and point 14 uses 177.
const int TAG_BEATEN_FIRST = 163;
// Next-chapter buttons in chapter panels 0 and 1, previous-chapter ones in panels 1 and 2.
const int TAG_NEXT_CHAPTER[CCrusadeUI::CHAPTER_COUNT - 1] = {45, 101};
const int TAG_PREV_CHAPTER[CCrusadeUI::CHAPTER_COUNT - 1] = {126, 125};
const int TAG_BOTTOM = 9;
const int TAG_RULE = 10;
const int TAG_SHOP = 24;
const int TAG_RESTART = 11;
const int TAG_RESTART_LEFT = 14;
const int TAG_BACK = 40;
const int EFFECT_FIGHT = 150;
const int EFFECT_BOX = 151;
const int VIP_RESTART_LEVEL = 7;
const int CRUSADE_SHOP = 6;
// Negative, so that the index tests in OnBox and OnCaptain reject a widget that stands for no
// point.
const int NO_POINT = -1;

// Gives null when there is no player. RefreshCheckPoint and RefreshRewardCheckPoint use the result
// untested and rely on RefreshUI having checked it.
CTrialCom* Trial()
{
    return ThePlayer() != nullptr ? ThePlayer()->GetTrialCom() : nullptr;
}

// Integer division: points 0 to 4 give chapter 0, 5 to 9 chapter 1 and 10 to 14 chapter 2.
int PointChapter(int nPoint)
{
    return nPoint / CTrialCom::CHECK_POINTS_PER_CHAPTER;
}

// Does nothing when the main screen is not found.
void SetMainDown(bool bShow)
{
    if (CMainUI* pMain = CUIManager::FindScreen<CMainUI>(EUIType_MainUI))
        pMain->ShowMainDown(bShow);
}
} // namespace

CCrusadeUI::~CCrusadeUI()
{
    for (CCardUI*& pHead : m_pCaptain)
        CCardUI::Destroy(pHead);
}

bool CCrusadeUI::DoDataExchange()
{
    BindCtrl(m_pMapScroll, TAG_MAP_SCROLL);
    for (int c = 0; c < CHAPTER_COUNT; ++c)
    {
        BindCtrl(m_pChapterPanel[c], m_pMapScroll, TAG_CHAPTER_PANEL[c]);
        BindCtrl(m_pChapterMark[c], TAG_CHAPTER_MARK[c]);
    }
    // Each step covers both directions between chapters c and c + 1, which is why the previous
    // button is looked up in the panel after the one with the next button.
    for (int c = 0; c + 1 < CHAPTER_COUNT; ++c)
    {
        BindCtrl(m_pNextChapter[c], m_pChapterPanel[c], TAG_NEXT_CHAPTER[c]);
        BindCtrl(m_pPrevChapter[c], m_pChapterPanel[c + 1], TAG_PREV_CHAPTER[c]);
    }
    for (int i = 0; i < POINT_COUNT; ++i)
    {
        // Point controls are searched inside their chapter's panel, and image and mark inside the
        // point, so the outer control must be bound first.
        engine::Widget* pChapter = m_pChapterPanel[PointChapter(i)];
        BindCtrl(m_pBox[i], pChapter, TAG_BOX[i]);
        BindCtrl(m_pPoint[i], pChapter, TAG_POINT[i]);
        BindCtrl(m_pPointImage[i], m_pPoint[i], TAG_POINT_IMAGE[i]);
        BindCtrl(m_pBeaten[i], m_pPoint[i], TAG_BEATEN_FIRST + i);
        engine::Widget* pImage = m_pPointImage[i];
        engine::Widget* pParent =
            pImage != nullptr ? dynamic_cast<engine::Widget*>(pImage->getParent()) : nullptr;
        // A head is created once for each point; when the controls are bound again, the existing
        // one stays.
        if (m_pCaptain[i] != nullptr || pParent == nullptr)
            continue;
        m_pCaptain[i] = CCardUI::CreateInHolder(pParent, ECardUIType_CardHead);
        engine::Layout* pHead = m_pCaptain[i]->GetRoot();
        if (pHead == nullptr)
            continue;
        // Centred on the point image, drawn just above it.
        const engine::Size& size = pHead->getContentSize();
        const engine::Vec2& anchor = pHead->getAnchorPoint();
        // Moves the head by its own anchor so that its centre falls on the image's position. A
        // head 100 wide with anchor x 0 goes 50 to the left; with anchor 0.5 it is not shifted.
        pHead->setPosition(engine::Vec2(pImage->getPosition().x - (0.5f - anchor.x) * size.width,
                                        pImage->getPosition().y - (0.5f - anchor.y) * size.height));
        pHead->setLocalZOrder(pImage->getLocalZOrder() + 1);
        pHead->setTouchEnabled(true);
    }
    BindCtrl(m_pBottom, TAG_BOTTOM);
    BindCtrl(m_pRule, m_pBottom, TAG_RULE);
    BindCtrl(m_pShop, m_pBottom, TAG_SHOP);
    BindCtrl(m_pRestart, m_pBottom, TAG_RESTART);
    BindCtrl(m_pRestartLeft, m_pBottom, TAG_RESTART_LEFT);
    BindCtrl(m_pBack, TAG_BACK);
    return true;
}

bool CCrusadeUI::DoEventAdd()
{
    if (!AddTouchEvents<CCrusadeUI>({{m_pRestart, &CCrusadeUI::OnRestart},
                                     {m_pPrevChapter[0], &CCrusadeUI::OnPrevChapter},
                                     {m_pPrevChapter[1], &CCrusadeUI::OnPrevChapter},
                                     {m_pNextChapter[0], &CCrusadeUI::OnNextChapter},
                                     {m_pNextChapter[1], &CCrusadeUI::OnNextChapter},
                                     {m_pBack, &CCrusadeUI::OnBack},
                                     {m_pRule, &CCrusadeUI::OnRule},
                                     {m_pShop, &CCrusadeUI::OnShop}}))
        return false;
    for (int i = 0; i < POINT_COUNT; ++i)
    {
        if (!AddTouchEvent<CCrusadeUI>(m_pBox[i], &CCrusadeUI::OnBox))
            return false;
        // The touch goes to the head's root, the same widget that RefreshCheckPoint marks with the
        // point index, so OnCaptain can read the index from its sender.
        if (!AddTouchEvent<CCrusadeUI>(m_pCaptain[i] != nullptr ? m_pCaptain[i]->GetRoot() : nullptr,
                                       &CCrusadeUI::OnCaptain))
            return false;
    }
    return true;
}

// Works as a pair with OnHidePanel, which brings back the part of the main screen switched off
// here.
void CCrusadeUI::OnShowPanel()
{
    RefreshUI();
    SetMainDown(false);
}

void CCrusadeUI::OnHidePanel()
{
    StopEffects();
    SetMainDown(true);
}

CCardUI* CCrusadeUI::GetCaptainHead(int nPoint) const
{
    return nPoint >= 0 && nPoint < POINT_COUNT ? m_pCaptain[nPoint] : nullptr;
}

// Returns 0 without a player or configuration, so OnRestart then sends nothing.
int CCrusadeUI::GetRestartLimit()
{
    CPlayer* pPlayer = ThePlayer();
    const CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
    if (pPlayer == nullptr || pConfig == nullptr)
        return 0;
    // The higher level counts as included: VIP level 7 reads EConfig_TrialResetsVip, level 6 reads
    // EConfig_TrialResets.
    const bool bVip = pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_VIP_LEVEL) >= VIP_RESTART_LEVEL;
    return pConfig->GetInt(bVip ? EConfig_TrialResetsVip : EConfig_TrialResets);
}

void CCrusadeUI::RefreshUI()
{
    CTrialCom* pTrial = Trial();
    if (pTrial == nullptr)
        return;
    // Goes to the chapter of the next reward: reward 4 gives chapter 0, reward 5 chapter 1. A
    // refresh thus drops the chapter the player had turned to.
    pTrial->SetChapter(pTrial->GetNextReward() / CTrialCom::CHECK_POINTS_PER_CHAPTER);
    // Has to run before the two check point steps: they only switch things on and would leave old
    // marks, heads and effects in place.
    ResetMap();
    ShowChapter();
    ShowRestart();
    RefreshCheckPoint();
    RefreshRewardCheckPoint();
}

void CCrusadeUI::StopEffects()
{
    StopEffectEvent(m_nBoxEffect);
    StopEffectEvent(m_nFightEffect);
    m_nBoxEffect = 0;
    m_nFightEffect = 0;
}

// Puts every point into the unreached state. Besides hiding the head and locking the box, it takes
// away their index, so a touch on them leads to no request until a refresh assigns one again.
void CCrusadeUI::ResetMap()
{
    for (int i = 0; i < POINT_COUNT; ++i)
    {
        CUIToolHelper::ShowCtrl(m_pPointImage[i], false);
        if (m_pCaptain[i] != nullptr && m_pCaptain[i]->GetRoot() != nullptr)
        {
            m_pCaptain[i]->GetRoot()->setVisible(false);
            m_pCaptain[i]->GetRoot()->setIntUserData(NO_POINT);
        }
        CUIToolHelper::ShowCtrl(m_pBeaten[i], false);
        if (m_pBox[i] != nullptr)
        {
            m_pBox[i]->setIntUserData(NO_POINT);
            m_pBox[i]->setHighlighted(false);
            m_pBox[i]->setTouchEnabled(false);
        }
    }
    StopEffects();
}

void CCrusadeUI::ShowChapter()
{
    const CTrialCom* pTrial = Trial();
    const int nChapter = pTrial != nullptr ? pTrial->GetChapter() : 0;
    for (int c = 0; c < CHAPTER_COUNT; ++c)
    {
        CUIToolHelper::ShowCtrl(m_pChapterPanel[c], c == nChapter);
        CUIToolHelper::ShowCtrl(m_pChapterMark[c], c == nChapter);
    }
    // A newly shown chapter starts at the bottom of the map, whatever the scroll position was
    // before.
    if (m_pMapScroll != nullptr)
        m_pMapScroll->jumpToBottom();
}

void CCrusadeUI::ShowRestart()
{
    const CTrialCom* pTrial = Trial();
    if (pTrial == nullptr)
        return;
    const int nLimit = GetRestartLimit();
    if (m_pRestart != nullptr)
    {
        // With a limit of 2 and 1 restart used, the button is enabled and the text reads 1; after
        // the second it is disabled and reads 0.
        m_pRestart->setEnabled(true);
        if (pTrial->GetResetCount() >= nLimit)
            m_pRestart->setEnabled(false);
    }
    CUIToolHelper::SetCtrlText(m_pRestartLeft, std::to_string(nLimit - pTrial->GetResetCount()));
}

void CCrusadeUI::RefreshCheckPoint()
{
    const CTrialCom* pTrial = Trial();
    const int nCheckPoint = pTrial->GetCheckPoint();
    const int nNextReward = pTrial->GetNextReward();
    // The bound on POINT_COUNT matters once the last point is beaten: with a check point of 15 the
    // loop ends at 14, so all points get the beaten mark and none the fight effect.
    for (int i = 0; i <= nCheckPoint && i < POINT_COUNT; ++i)
    {
        // An unclaimed reward holds back the next captain. With check point 3 and next reward 2,
        // points 0 to 2 are shown but the captain of point 3 is not; once the reward is taken and
        // both are 3, that captain appears.
        if (i <= nNextReward || nCheckPoint == nNextReward)
        {
            CUIToolHelper::ShowCtrl(m_pPointImage[i], true);
            const STrialCardParam* pCaptain = pTrial->GetCheckPointCaptainByIndex(i);
            CCardUI* pHead = m_pCaptain[i];
            // Without a card id the head stays hidden and keeps NO_POINT, so it cannot start a
            // challenge.
            if (pCaptain->nCardId > 0 && pHead != nullptr && pHead->GetRoot() != nullptr)
            {
                pHead->SetCardHeadByCardId(EUIType_CrusadeUI, pCaptain->nCardId);
                pHead->SetCardStar(EUIType_CrusadeUI, pCaptain->nStar);
                pHead->GetRoot()->setVisible(true);
                pHead->GetRoot()->setIntUserData(i);
            }
        }
        if (i == nCheckPoint)
        {
            engine::Widget* pImage = m_pPointImage[i];
            if (pImage == nullptr)
                continue;
            const engine::Size& size = pImage->getContentSize();
            m_nFightEffect = PlayEffectEvent(new CEffectCombinEvent(
                EFFECT_FIGHT, pImage, engine::Vec2(size.width * 0.5f, size.height * 0.5f), 0.0f, 0.0f,
                false));
        }
        else
            CUIToolHelper::ShowCtrl(m_pBeaten[i], true);
    }
}

void CCrusadeUI::RefreshRewardCheckPoint()
{
    const CTrialCom* pTrial = Trial();
    const int nCheckPoint = pTrial->GetCheckPoint();
    const int nNextReward = pTrial->GetNextReward();
    // With check point 3 and next reward 2, boxes 0 and 1 are highlighted as already taken and box
    // 2 gets the effect and accepts touches. With both at 3, box 3 is skipped because its point is
    // not beaten yet.
    for (int i = 0; i <= nNextReward && i < POINT_COUNT; ++i)
    {
        engine::Widget* pBox = m_pBox[i];
        if (pBox == nullptr || i >= nCheckPoint)
            continue;
        if (i == nNextReward)
        {
            pBox->setIntUserData(i);
            pBox->setTouchEnabled(true);
            const engine::Size& size = pBox->getContentSize();
            m_nBoxEffect = PlayEffectEvent(new CEffectCombinEvent(
                EFFECT_BOX, pBox, engine::Vec2(size.width * 0.5f, size.height), 0.0f, 0.0f, false));
        }
        else
            pBox->setHighlighted(true);
    }
}

// Does not check the range itself. The buttons keep to it: chapter 0 has no previous button and
// chapter 2 no next one.
void CCrusadeUI::ChangeChapter(int nStep)
{
    CTrialCom* pTrial = Trial();
    if (pTrial == nullptr)
        return;
    pTrial->SetChapter(pTrial->GetChapter() + nStep);
    ShowChapter();
}

void CCrusadeUI::OnRestart(engine::Ref*, engine::TouchEventType eType)
{
    const CTrialCom* pTrial = Trial();
    // The limit is tested again here, so sending does not depend on the button having been
    // disabled in time.
    if (IsTouchEnded(eType) && pTrial != nullptr && GetRestartLimit() - pTrial->GetResetCount() > 0)
        CCrusadeSend::SendCrusadeRestart();
}

void CCrusadeUI::OnPrevChapter(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        ChangeChapter(-1);
}

void CCrusadeUI::OnNextChapter(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        ChangeChapter(1);
}

void CCrusadeUI::OnBack(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanel(EUIType_PVPEnterUI);
}

void CCrusadeUI::OnRule(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        ShowPanelDirect(EUIType_CrusadeRuleUI);
}

void CCrusadeUI::OnShop(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Logic() == nullptr || Logic()->GetShopHelper() == nullptr)
        return;
    // The entry is set and the goods are requested before the shop is shown, so the shop screen
    // opens with the crusade entry already in place.
    Logic()->GetShopHelper()->SetShopEntry(CShopHelper::SHOP_ENTRY_CRUSADE);
    CShopSend::RequestFlushGood(false, static_cast<EShopType>(CRUSADE_SHOP));
    if (Screens() != nullptr)
        Screens()->ShowPanel(EUIType_ShopUI);
}

void CCrusadeUI::OnBox(engine::Ref* pSender, engine::TouchEventType eType)
{
    const CTrialCom* pTrial = Trial();
    const engine::Node* pBox = dynamic_cast<const engine::Node*>(pSender);
    if (!IsTouchEnded(eType) || pTrial == nullptr || pBox == nullptr)
        return;
    const int nIndex = pBox->getIntUserData();
    // The index dates from the last redraw, so it is compared with the current state. Box 2 is
    // requested only while the next reward is 2 and the check point is 3.
    if (nIndex >= 0 && nIndex == pTrial->GetNextReward() && pTrial->GetCheckPoint() == nIndex + 1)
        CCrusadeSend::SendCrusadeGetCheckPointReward(nIndex);
}

void CCrusadeUI::OnCaptain(engine::Ref* pSender, engine::TouchEventType eType)
{
    const CTrialCom* pTrial = Trial();
    const engine::Node* pHead = dynamic_cast<const engine::Node*>(pSender);
    if (!IsTouchEnded(eType) || pTrial == nullptr || pHead == nullptr)
        return;
    const int nIndex = pHead->getIntUserData();
    if (nIndex < 0)
        return;
    // At check point 3, a touch on head 3 asks for the fight and one on head 1 only for a view of
    // that point. A later index sends nothing.
    if (nIndex == pTrial->GetCheckPoint())
        CCrusadeSend::SendCrusadeCheckPointChallenge(nIndex);
    else if (nIndex < pTrial->GetCheckPoint())
        CCrusadeSend::SendCrusadeCheckPointView(nIndex);
}
