/*
 * Shows one activity as a picture with its opening text and time, and opens its stage list when
 * touched. The owner builds the item with InitUI, then sets texts, tint and activity id; before
 * that the setters do nothing. The id travels as user data on the picture, and the touch handler
 * reads it back to refuse closed activities, check the level and pass the id on to the list
 * screen.
 */
#include "UI/dungeon/ActivityOutItem.h"

#include "engine/Layout.h"

#include "UI/cards/CardUI.h"
#include "UI/dungeon/ActivityFubenListUI.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIBase.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "dungeon/ActivityHelper.h"
#include "dungeon/ActivityHelperEx.h"
#include "dungeon/FubenMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "tables/ActivityData.h"
#include "tables/FubenBase.h"

engine::Layout* CActivityOutItem::m_pTemplate = nullptr;

namespace
{
void Prompt(EPrompt ePrompt)
{
    if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
        Logic()->GetPromptHelper()->PromptInfo(ePrompt);
}
} // namespace

CActivityOutItem::~CActivityOutItem()
{
    ReleaseUI();
}

void CActivityOutItem::ReleaseTemplate()
{
    if (m_pTemplate != nullptr)
        m_pTemplate->release();
    m_pTemplate = nullptr;
}

bool CActivityOutItem::InitUI()
{
    if (m_pRoot != nullptr)
        return true;
    m_pRoot = CCardUI::CloneTemplate(m_pTemplate, EUIType_ActivityOutItem);
    if (m_pRoot == nullptr)
        return false;
    CUIBase::BindCtrl(m_pOpening, m_pRoot, TAG_OPENING);
    CUIBase::BindCtrl(m_pTime, m_pRoot, TAG_TIME);
    // The listener captures this item, so the picture must not receive touches after the item is
    // gone; the destructor takes the root out of its parent through ReleaseUI.
    if (CUIBase::BindCtrl(m_pPicture, m_pRoot, TAG_PICTURE) != nullptr)
        m_pPicture->addTouchEventListener([this](engine::Ref* pSender, engine::TouchEventType eType)
                                          { OnPicture(pSender, eType); });
    return true;
}

void CActivityOutItem::ReleaseUI()
{
    if (m_pRoot != nullptr)
    {
        m_pRoot->removeFromParent();
        m_pRoot->release();
    }
    m_pRoot = nullptr;
    // These point into the root's widget tree and are not retained here, so they have to be
    // cleared together with it. The setters rely on null to know there is nothing to change.
    m_pOpening = m_pTime = m_pPicture = nullptr;
}

void CActivityOutItem::SetOpening(const std::string& strText)
{
    CUIToolHelper::SetCtrlText(m_pOpening, strText);
}

void CActivityOutItem::SetOpenTime(const std::string& strText)
{
    CUIToolHelper::SetCtrlText(m_pTime, strText);
}

void CActivityOutItem::SetColor(const engine::Color3B& color)
{
    if (m_pOpening != nullptr)
        m_pOpening->setColor(color);
}

void CActivityOutItem::SetActivityPic(const std::string& strPicture)
{
    if (m_pPicture != nullptr && Screens() != nullptr)
        Screens()->LoadCtrlTexture(m_pPicture, strPicture);
}

// Changes only the tint. Touches still arrive outside the window, and whether the activity opens
// depends on the id given to SetActivityId.
void CActivityOutItem::SetCanUse(bool bInWindow)
{
    if (m_pRoot == nullptr)
        return;
    if (bInWindow)
    {
        m_pRoot->setColor(engine::Color3B::WHITE);
        return;
    }
    CActivityHelperEx* pEx = Logic() != nullptr ? Logic()->GetActivityHelperEx() : nullptr;
    if (pEx == nullptr)
        return;
    // The three values are red, green and blue; the casts keep only the low eight bits, so each is
    // expected within 0 to 255.
    m_pRoot->setColor(engine::Color3B(static_cast<uint8_t>(pEx->GetColor(0)),
                                      static_cast<uint8_t>(pEx->GetColor(1)),
                                      static_cast<uint8_t>(pEx->GetColor(2))));
}

void CActivityOutItem::SetActivityId(int nUserData)
{
    if (m_pPicture != nullptr)
        m_pPicture->setIntUserData(nUserData);
}

void CActivityOutItem::OnPicture(engine::Ref* pSender, engine::TouchEventType eType)
{
    auto* pButton = dynamic_cast<engine::Widget*>(pSender);
    if (!CUIBase::IsTouchEnded(eType) || pButton == nullptr)
        return;
    const int nActivity = pButton->getIntUserData();
    // Both -1 and 0 mean that there is no activity to enter, and the player gets a prompt instead
    // of the list.
    if (nActivity == -1 || nActivity == 0)
    {
        Prompt(EPrompt_ActivityClosed);
        return;
    }
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr || Screens() == nullptr)
        return;
    const int nLevel = pPlayer->GetFubenMgr()->GetActivityOpenLevel(nActivity);
    // An open level of zero or less means no restriction. With an open level of 30, level 29 is
    // refused and level 30 gets in.
    if (nLevel > 0 && pPlayer->GetDynamicData()->GetCurLevel() < nLevel)
    {
        Prompt(EPrompt_EntryCheck);
        return;
    }
    auto* pList =
        dynamic_cast<CActivityFubenListUI*>(Screens()->CreateGetUI(EUIType_ActivityFubenListUI, true));
    if (pList == nullptr)
        return;
    // The id goes to the screen and to the helper before the panel is shown, because filling the
    // list reads it from there.
    pList->SetActivityId(nActivity);
    if (CActivityHelper* pHelper = Logic()->GetActivityHelper())
        pHelper->m_nCurActivityId = nActivity;
    Screens()->ShowPanel(EUIType_ActivityFubenListUI);
    // The first stage decides whether the activity has a ranking.
    const CActivityData* pActivity = FindRecord<CActivityData>(TABLE_ACTIVITY, nActivity);
    if (pActivity == nullptr)
        return;
    // Stages without a record are passed over, so the first one that has a record sets the button.
    // This comes after ShowPanel because filling the list sets the same button from each stage in
    // turn.
    for (int nStage : pActivity->GetFubenIds())
    {
        if (const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage))
        {
            pList->SetRankButtonShow(pStage->GetActivityType() > 0);
            break;
        }
    }
}
