/*
 * Shows another player's line-up from a network reply. RefreshData parses the body into a local
 * SQueueInfo and passes it to ShowInfo when the read succeeds. Opening the panel sends a default
 * SQueueInfo down the same path, which wipes the previous player's details. The card heads are
 * made while the controls are bound and are then reused for later replies.
 */
#include "UI/arena/PVPRoleBattleQueueInfoUI.h"

#include "engine/Layout.h"
#include "engine/Text.h"

#include "Net/HandleBase.h"
#include "Support/DynamicNetPackage.h"
#include "UI/arena/PVPFightConfirUI.h"
#include "UI/cards/CardUI.h"
#include "UI/framework/UIToolHelper.h"
#include "game/Roots.h"

namespace
{
const int TAG_NAME = 358;
const int TAG_RANK = 360;
const int TAG_FIGHT = 361;
const int TAG_CLOSE = 2607;
const int TAG_SLOT[CPVPRoleBattleQueueInfoUI::CARD_COUNT] = {2551, 2552, 2553, 2554, 2555};
} // namespace

CPVPRoleBattleQueueInfoUI::~CPVPRoleBattleQueueInfoUI()
{
    for (CCardUI*& pHead : m_pHead)
        CCardUI::Destroy(pHead);
}

bool CPVPRoleBattleQueueInfoUI::DoDataExchange()
{
    BindCtrl(m_pName, TAG_NAME);
    BindCtrl(m_pRank, TAG_RANK);
    BindCtrl(m_pFight, TAG_FIGHT);
    BindCtrl(m_pCloseBtn, TAG_CLOSE);
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        BindCtrl(m_pSlot[i], TAG_SLOT[i]);
        // The null check keeps the existing head if the controls are bound again, so none is
        // leaked.
        if (m_pHead[i] == nullptr)
            m_pHead[i] = CPVPFightConfirUI::CreateHeadOn(m_pSlot[i]);
    }
    return true;
}

bool CPVPRoleBattleQueueInfoUI::DoEventAdd()
{
    return AddTouchEvent<CPVPRoleBattleQueueInfoUI>(m_pCloseBtn,
                                                    &CPVPRoleBattleQueueInfoUI::OnCloseRoleInfoBtn);
}

void CPVPRoleBattleQueueInfoUI::OnShowPanel()
{
    ShowInfo(SQueueInfo());
}

bool CPVPRoleBattleQueueInfoUI::ReadData(_SDynamicNetPackage& pack, SQueueInfo& info)
{
    // An empty body counts as success and leaves the defaults in info.
    if (pack.GetRemain() == 0)
        return true;
    // The reads follow the wire order: five pairs of card id and star, then rank, fight power and
    // name.
    for (int i = 0; i < CARD_COUNT; ++i)
        pack >> info.nCardId[i] >> info.nStar[i];
    pack >> info.nRank >> info.nFight;
    info.strName = CHandleBase::PopText(pack);
    return pack.IsOk();
}

bool CPVPRoleBattleQueueInfoUI::RefreshData(_SDynamicNetPackage& pack)
{
    SQueueInfo info;
    if (!ReadData(pack, info))
        return false;
    ShowInfo(info);
    return true;
}

void CPVPRoleBattleQueueInfoUI::ShowInfo(const SQueueInfo& info)
{
    CUIToolHelper::SetCtrlText(m_pName, info.strName);
    // The rank arrives counted from 0, so 0 is shown as 1. The sum is made in 64 bits, so the
    // largest int cannot overflow.
    CUIToolHelper::SetCtrlText(m_pRank, std::to_string(static_cast<long long>(info.nRank) + 1));
    CUIToolHelper::SetCtrlText(m_pFight, std::to_string(info.nFight));
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        CCardUI* pHead = m_pHead[i];
        if (pHead == nullptr || pHead->GetRoot() == nullptr)
            continue;
        if (info.nCardId[i] > 0)
        {
            pHead->SetCardHeadByCardId(EUIType_PVPRoleBattleQueueInfoUI, info.nCardId[i]);
            pHead->SetCardStar(EUIType_PVPRoleBattleQueueInfoUI, info.nStar[i]);
        }
        // A slot with card id 0 hides its head, which may still carry the last player's card.
        pHead->GetRoot()->setVisible(info.nCardId[i] > 0);
    }
}

void CPVPRoleBattleQueueInfoUI::OnCloseRoleInfoBtn(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_PVPRoleBattleQueueInfoUI);
}
