#include "UI/arena/ArenaParticipantBaseUI.h"

#include <string>

#include "engine/Layout.h"
#include "engine/Text.h"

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
const int TAG_HEAD = 72;
const int TAG_OWN_MARK = 3352;
const int TAG_NAME = 70;
const int TAG_LINE_UP = 69;
const int TAG_LEVEL = 75;
const float SLIDE_TIME = 0.5f;
const float SLIDE_STEP = 0.1f;
const int LAST_ROW = 9;

} // namespace

engine::Layout* CArenaParticipantBaseUI::m_pTemplate = nullptr;

CArenaParticipantBaseUI::~CArenaParticipantBaseUI()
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

engine::Widget* CArenaParticipantBaseUI::GetTemplate()
{
    if (m_pTemplate == nullptr && Screens() != nullptr)
    {
        m_pTemplate = Screens()->CreateWidget(EUIType_ArenaParticipantItem);
        if (m_pTemplate != nullptr)
            m_pTemplate->retain();
    }
    return m_pTemplate;
}

void CArenaParticipantBaseUI::ReleaseTemplate()
{
    if (m_pTemplate != nullptr)
        m_pTemplate->release();
    m_pTemplate = nullptr;
}

bool CArenaParticipantBaseUI::InitRow()
{
    if (m_pRoot != nullptr)
        return true;
    if (!InitFromTemplate(GetTemplate(), EUIType_ArenaParticipantItem))
        return false;
    m_fLayoutX = m_pRoot->getPositionX();
    return true;
}

bool CArenaParticipantBaseUI::DoDataExchange()
{
    BindCtrl(m_pHeadHolder, TAG_HEAD);
    BindCtrl(m_pOwnMark, TAG_OWN_MARK);
    BindCtrl(m_pName, TAG_NAME);
    BindCtrl(m_pLineUp, TAG_LINE_UP);
    BindCtrl(m_pLevel, TAG_LEVEL);
    if (m_pHead == nullptr)
        m_pHead = CCardUI::CreateInHolder(m_pHeadHolder, ECardUIType_CardHead);
    return true;
}

bool CArenaParticipantBaseUI::DoEventAdd()
{
    return AddTouchEvent<CArenaParticipantBaseUI>(m_pLineUp, &CArenaParticipantBaseUI::OnLineUp);
}

void CArenaParticipantBaseUI::ResetUIData()
{
    if (m_pHead != nullptr && m_pHead->GetHeadPicture() != nullptr)
        m_pHead->SetHeadPicture(EUIType_ArenaParticipantUI, "");
    if (m_pRoot != nullptr)
        m_pRoot->setVisible(false);
    if (m_pLineUp != nullptr)
        m_pLineUp->setIntUserData(-1);
    CUIToolHelper::ShowCtrl(m_pOwnMark, false);
}

void CArenaParticipantBaseUI::ShowCaptain(CCardUI* pHead, EUIType eOwner, const CArenaPlayer& player)
{
    const ArenaCardParam& captain = player.GetCaptainCardParam();
    if (pHead != nullptr && pHead->GetRoot() != nullptr &&
        FindRecord<CCardParam>(TABLE_CARD, captain.m_nCardId) != nullptr)
        pHead->SetCardHeadByFriendInfo(eOwner, captain.m_nCardId, captain.m_nStar, "");
}

void CArenaParticipantBaseUI::SetParticipant(const CArenaPlayer& player)
{
    ResetUIData();
    ShowCaptain(m_pHead, EUIType_ArenaParticipantUI, player);
    CUIToolHelper::SetCtrlText(m_pName, player.m_strName);
    CUIToolHelper::SetCtrlText(m_pLevel, std::to_string(player.m_nLevel));
    if (m_pLineUp != nullptr)
        m_pLineUp->setIntUserData(player.m_nIndex);
    CUIToolHelper::ShowCtrl(m_pOwnMark, player.m_nIndex == CArenaPlayer::PLAYER_INDEX);
}

void CArenaParticipantBaseUI::SlideIn(CUIBase* pRowScreen, float fLayoutX, int j, float fRowHeight)
{
    engine::Widget* pRow = pRowScreen != nullptr ? pRowScreen->GetRootWidget() : nullptr;
    if (pRow == nullptr)
        return;
    const float fWidth = Logic() != nullptr && Logic()->GetConfigMgr() != nullptr
                             ? static_cast<float>(Logic()->GetConfigMgr()->GetInt(EConfig_DesignWidth))
                             : 0.0f;
    const float fY = (LAST_ROW - j) * fRowHeight;
    pRow->setPosition(engine::Vec2(fLayoutX + fWidth, fY));
    CMoveEffect* pMove = new CMoveEffect(pRow, engine::Vec2(fLayoutX, fY), SLIDE_TIME, SLIDE_STEP * j, false);
    pMove->AddStartCallBack(pRowScreen, [pRow](int) { pRow->setVisible(true); });
    // The row tracks its own move, so the move cannot outlive the row it calls back.
    pRowScreen->PlayEffectEvent(pMove);
}

void CArenaParticipantBaseUI::OnLineUp(engine::Ref* pSender, engine::TouchEventType eType)
{
    engine::Widget* pButton = dynamic_cast<engine::Widget*>(pSender);
    if (IsTouchEnded(eType) && pButton != nullptr)
        CArenaBattleCardUI::ShowParticipant(pButton->getIntUserData());
}
