/*
 * Shows the saved defence line-up and leads from a tapped slot to its editing. OnShowPanel first
 * makes that line-up the current one, then draws the heads, the fight value and the leader's skill
 * from CBattleQueueHelper. The screen keeps no card ids of its own, so each showing reads the
 * line-up afresh.
 */
#include "UI/arena/PVPDefendUI.h"

#include <string>

#include "engine/Layout.h"
#include "engine/Text.h"

#include "UI/arena/PVPFightConfirUI.h"
#include "UI/cards/CardUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "player/BattleQueueHelper.h"
#include "tables/CardParam.h"
#include "tables/SkillEffect.h"
#include "tables/SkillParam.h"

namespace
{
const int TAG_CONTAINER = 147;
const int TAG_CLOSE = 206;
const int TAG_FIGHT = 152;
const int TAG_LEAD_SKILL = 160;
const int TAG_SLOT[CPVPDefendUI::CARD_COUNT] = {154, 155, 156, 157, 158};
const int QUEUE = CBattleQueueHelper::PVP_DEFENCE_INDEX;

CBattleQueueHelper* Queues()
{
    return Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
}
} // namespace

CPVPDefendUI::~CPVPDefendUI()
{
    // The heads were created by this screen in DoDataExchange, so it destroys them itself.
    for (CCardUI*& pHead : m_pHead)
        CCardUI::Destroy(pHead);
}

bool CPVPDefendUI::DoDataExchange()
{
    BindCtrl(m_pContainer, TAG_CONTAINER);
    BindCtrl(m_pCloseBtn, TAG_CLOSE);
    BindCtrl(m_pFight, TAG_FIGHT);
    BindCtrl(m_pLeadSkill, TAG_LEAD_SKILL);
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        BindCtrl(m_pSlot[i], TAG_SLOT[i]);
        if (m_pSlot[i] != nullptr)
        {
            m_pSlot[i]->setTouchEnabled(true);
            // Each slot carries its own index, from which OnClickCard, the handler shared by all
            // five, learns which place was tapped.
            m_pSlot[i]->setIntUserData(i);
        }
        if (m_pHead[i] == nullptr)
            m_pHead[i] = CCardUI::CreateInHolder(m_pSlot[i], ECardUIType_CardHead);
    }
    return true;
}

bool CPVPDefendUI::DoEventAdd()
{
    AddTouchEvent<CPVPDefendUI>(m_pCloseBtn, &CPVPDefendUI::OnClickCloseBtn);
    for (engine::Widget* pSlot : m_pSlot)
        AddTouchEvent<CPVPDefendUI>(pSlot, &CPVPDefendUI::OnClickCard);
    return true;
}

void CPVPDefendUI::OnShowPanel()
{
    if (Queues() != nullptr)
        Queues()->SetNowBattleQueueIndex(QUEUE);
    ShowDefendQueue();
    CalcFight();
    // Place 0 of the line-up is the leader, so its card supplies the skill name.
    if (Queues() != nullptr)
        SetLeadSkill(Queues()->GetBattleQueueCardItemID(QUEUE, 0));
}

void CPVPDefendUI::ShowDefendQueue()
{
    CBattleQueueHelper* pQueues = Queues();
    for (int i = 0; i < CARD_COUNT && pQueues != nullptr; ++i)
    {
        if (m_pHead[i] == nullptr || m_pHead[i]->GetRoot() == nullptr)
            continue;
        const int nCardId = pQueues->GetBattleQueueCardItemID(QUEUE, i);
        // An id of 0 or less means an empty place. Its head is only hidden, and since visibility
        // is set on every pass, it returns once the place is filled; the slot around it can still
        // be tapped.
        if (nCardId > 0)
            m_pHead[i]->SetCardHeadByItemID(EUIType_PVPDefendUI, nCardId);
        m_pHead[i]->GetRoot()->setVisible(nCardId > 0);
    }
}

void CPVPDefendUI::CalcFight()
{
    if (Queues() != nullptr)
        CUIToolHelper::SetCtrlText(m_pFight, std::to_string(Queues()->GetQueueCombatValueById(QUEUE)));
}

void CPVPDefendUI::SetLeadSkill(int nCardId)
{
    const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    // The skill is looked up in two steps, card record and then its first skill, and a failure in
    // either ends here.
    const CSkillParam* pSkill =
        pCard != nullptr ? FindRecord<CSkillParam>(TABLE_SKILL, pCard->GetSkill1()) : nullptr;
    if (pSkill == nullptr)
        return;
    const CSkillEffect* pShow = pSkill->GetSkillEffect();
    CUIToolHelper::SetCtrlText(m_pLeadSkill, pShow != nullptr ? pShow->GetName() : std::string());
}

void CPVPDefendUI::OnClickCloseBtn(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_PVPDefendUI);
}

void CPVPDefendUI::OnClickCard(engine::Ref* pSender, engine::TouchEventType eType)
{
    engine::Widget* pSlot = dynamic_cast<engine::Widget*>(pSender);
    // The last argument names this screen to the line-up editor, beside the line-up and the place
    // to edit.
    if (IsTouchEnded(eType) && pSlot != nullptr)
        CPVPFightConfirUI::EditLineUp(QUEUE, pSlot->getIntUserData(), EUIType_PVPDefendUI);
}
