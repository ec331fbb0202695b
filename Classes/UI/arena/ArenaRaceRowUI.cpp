/*
 * Holds the common part of the race list rows: layout templates shared per row type, the captain's
 * head, the line-up button and the slide-in. InitRow has to succeed before a row can be filled or
 * moved. ResetRow hides the row, and the start of its slide shows it again. The participant's
 * index travels in the button's user data to the line-up display.
 */
#include "UI/arena/ArenaRaceRowUI.h"

#include "engine/Layout.h"

#include "UI/arena/ArenaBattleCardUI.h"
#include "UI/cards/CardUI.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/ArenaPlayer.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"

namespace
{
const float SLIDE_TIME = 0.5f;
const float SLIDE_STEP = 0.1f;
const int LAST_ROW = 9;
} // namespace

std::map<EUIType, engine::Layout*> CArenaRaceRowUI::m_mapTemplate;

CArenaRaceRowUI::CArenaRaceRowUI(EUIType eRowType, EUIType eOwner)
    : m_eRowType(eRowType)
    , m_eOwner(eOwner)
{
}

CArenaRaceRowUI::~CArenaRaceRowUI()
{
    if (m_pHead != nullptr)
    {
        m_pHead->ReleaseUI();
        m_pHead->release();
    }
    if (m_pRoot != nullptr)
        m_pRoot->release();
    m_pRoot = nullptr;
}

engine::Widget* CArenaRaceRowUI::GetTemplate(EUIType eRowType)
{
    // A reference into the map, so the new template is stored by the assignment below. A failed
    // creation leaves null there, and the next call tries again.
    engine::Layout*& pTemplate = m_mapTemplate[eRowType];
    if (pTemplate == nullptr && Screens() != nullptr)
    {
        pTemplate = Screens()->CreateWidget(eRowType);
        // The extra reference keeps the template alive between rows until ReleaseTemplates gives
        // it back.
        if (pTemplate != nullptr)
            pTemplate->retain();
    }
    return pTemplate;
}

void CArenaRaceRowUI::ReleaseTemplates()
{
    for (auto& entry : m_mapTemplate)
    {
        if (entry.second != nullptr)
            entry.second->release();
    }
    m_mapTemplate.clear();
}

bool CArenaRaceRowUI::InitRow()
{
    if (m_pRoot != nullptr)
        return true;
    if (!InitFromTemplate(GetTemplate(m_eRowType), m_eRowType))
        return false;
    // Read once, before any slide shifts the row, since later slides use it as their resting
    // place.
    m_fLayoutX = m_pRoot->getPositionX();
    return true;
}

void CArenaRaceRowUI::BindRow(engine::Widget* pHeadHolder, engine::Widget* pOwnMark, engine::Widget* pLineUp)
{
    m_pOwnMark = pOwnMark;
    m_pLineUp = pLineUp;
    if (m_pHead == nullptr)
        m_pHead = CCardUI::CreateInHolder(pHeadHolder, ECardUIType_CardHead);
}

bool CArenaRaceRowUI::AddLineUpTouch()
{
    return AddTouchEvent<CArenaRaceRowUI>(m_pLineUp, &CArenaRaceRowUI::OnLineUp);
}

void CArenaRaceRowUI::ResetRow()
{
    if (m_pHead != nullptr && m_pHead->GetHeadPicture() != nullptr)
        m_pHead->SetHeadPicture(m_eOwner, "");
    if (m_pRoot != nullptr)
        m_pRoot->setVisible(false);
    // -1 stands for no participant; ShowRowParticipant replaces it with the real index.
    if (m_pLineUp != nullptr)
        m_pLineUp->setIntUserData(-1);
    CUIToolHelper::ShowCtrl(m_pOwnMark, false);
}

void CArenaRaceRowUI::ShowRowParticipant(const CArenaPlayer& player)
{
    ShowCaptain(m_pHead, m_eOwner, player);
    if (m_pLineUp != nullptr)
        m_pLineUp->setIntUserData(player.m_nIndex);
    CUIToolHelper::ShowCtrl(m_pOwnMark, player.m_nIndex == CArenaPlayer::PLAYER_INDEX);
}

void CArenaRaceRowUI::ShowCaptain(CCardUI* pHead, EUIType eOwner, const CArenaPlayer& player)
{
    const ArenaCardParam& captain = player.GetCaptainCardParam();
    if (pHead != nullptr && pHead->GetRoot() != nullptr &&
        FindRecord<CCardParam>(TABLE_CARD, captain.m_nCardId) != nullptr)
        pHead->SetCardHeadByFriendInfo(eOwner, captain.m_nCardId, captain.m_nStar, "");
}

void CArenaRaceRowUI::SlideIn(CUIBase* pRowScreen, float fLayoutX, int j, float fRowHeight)
{
    engine::Widget* pRow = pRowScreen != nullptr ? pRowScreen->GetRootWidget() : nullptr;
    if (pRow == nullptr)
        return;
    const float fWidth = Logic() != nullptr && Logic()->GetConfigMgr() != nullptr
                             ? static_cast<float>(Logic()->GetConfigMgr()->GetInt(EConfig_DesignWidth))
                             : 0.0f;
    // Counts down from a fixed last row, as y grows upwards: with a height of 100, row 0 rests at
    // 900 and row 9 at 0, however many rows are filled.
    const float fY = (LAST_ROW - j) * fRowHeight;
    pRow->setPosition(engine::Vec2(fLayoutX + fWidth, fY));
    // Row 9 starts after 0.9 s and arrives at 1.4 s.
    CMoveEffect* pMove = new CMoveEffect(pRow, engine::Vec2(fLayoutX, fY), SLIDE_TIME, SLIDE_STEP * j, false);
    pMove->AddStartCallBack(pRowScreen, [pRow](int) { pRow->setVisible(true); });
    // The row tracks its own move, so the move cannot outlive the row it calls back.
    pRowScreen->PlayEffectEvent(pMove);
}

void CArenaRaceRowUI::OnLineUp(engine::Ref* pSender, engine::TouchEventType eType)
{
    engine::Widget* pButton = dynamic_cast<engine::Widget*>(pSender);
    if (IsTouchEnded(eType) && pButton != nullptr)
        CArenaBattleCardUI::ShowParticipant(pButton->getIntUserData());
}
