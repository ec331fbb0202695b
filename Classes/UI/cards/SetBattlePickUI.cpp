/*
 * Runs the flow shared by the line-up pickers. Showing selects the "all" filter, a tab refills the
 * list through the card UI helper by list kind, and confirming calls the subclass's ApplyChoice.
 * The kind and the tip's tag come from the subclass constructor, so they are known before
 * DoDataExchange binds the controls.
 */
#include "UI/cards/SetBattlePickUI.h"

#include "engine/ListView.h"

#include "cards/CardUIHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "player/BattleQueueHelper.h"

namespace
{
CCardUIHelper* Lists()
{
    return Logic() != nullptr ? Logic()->GetCardUIHelper() : nullptr;
}

CBattleQueueHelper* Queues()
{
    return Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
}
} // namespace

CSetBattlePickUI::CSetBattlePickUI(int nListKind, int nSliderTag, int nTipTag)
    : CCardTabListUI(nSliderTag)
    , m_nListKind(nListKind)
    , m_nTipTag(nTipTag)
{
}

bool CSetBattlePickUI::DoDataExchange()
{
    CCardTabListUI::DoDataExchange();
    BindCtrl(m_pConfirm, TAG_CONFIRM);
    BindCtrl(m_pBack, TAG_BACK);
    BindCtrl(m_pCrusadeTip, m_nTipTag);
    return true;
}

bool CSetBattlePickUI::DoEventAdd()
{
    CCardTabListUI::DoEventAdd();
    return AddTouchEvents<CSetBattlePickUI>(
        {{m_pConfirm, &CSetBattlePickUI::OnConfirm}, {m_pBack, &CSetBattlePickUI::OnBack}});
}

void CSetBattlePickUI::OnShowPanel()
{
    if (Lists() != nullptr)
        Lists()->m_eOpenUIType = -1;
    SetSelectButton(FILTER_ALL);
    // Without a queue helper the tip is hidden rather than left as it was.
    if (m_pCrusadeTip != nullptr)
        m_pCrusadeTip->setVisible(Queues() != nullptr && Queues()->GetNowBattleQueueIndex() == CRUSADE_QUEUE);
}

void CSetBattlePickUI::OnHidePanel()
{
    if (Lists() != nullptr)
        Lists()->m_eOpenUIType = -1;
    ClearList();
}

void CSetBattlePickUI::OnTab(int nFilter)
{
    if (m_pList != nullptr)
        m_pList->requestRefreshView();
    if (Lists() != nullptr)
        Lists()->RefreshCardList(m_nListKind, nFilter);
    SetSelectButton(nFilter);
    m_pListViewEx->SetListToTop();
}

void CSetBattlePickUI::OnConfirm(engine::Ref*, engine::TouchEventType eType)
{
    // The result is not used: this handler does nothing more, whether or not the choice was
    // written.
    if (IsTouchEnded(eType))
        ApplyChoice();
}

void CSetBattlePickUI::OnBack(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    if (Queues() != nullptr)
        Queues()->ShowBattleQueueCallbackUI();
    // Cleared here too, so the list is emptied without relying on OnHidePanel.
    ClearList();
}
