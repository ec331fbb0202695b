/*
 * Offers a sweep of one stage, once or several times, and sends the choice. OnShowPanel works out
 * how many runs the second button stands for and stores that number on the button, where OnSeveral
 * reads it back. SetFubenBaseId has to come before the panel is shown, because the count and both
 * requests depend on that id.
 */
#include "UI/dungeon/MopUpUI.h"

#include <algorithm>
#include <string>

#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/shop/ThewNoEnoughUI.h"
#include "battle/BattleSend.h"
#include "dungeon/FubenMgr.h"
#include "dungeon/MopUpUIHelper.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "tables/FubenBase.h"
#include "tables/TableDataMgr.h"

namespace
{
const int TEXT_SWEEP_SEVERAL = 123;
}

bool CMopUpUI::DoDataExchange()
{
    BindCtrl(m_pThew, TAG_THEW);
    BindCtrl(m_pBound, TAG_BOUND);
    BindCtrl(m_pOnce, TAG_ONCE);
    BindCtrl(m_pSeveral, TAG_SEVERAL);
    BindCtrl(m_pCancel, TAG_CANCEL);
    return true;
}

bool CMopUpUI::DoEventAdd()
{
    return AddTouchEvents<CMopUpUI>(
        {{m_pOnce, &CMopUpUI::OnOnce}, {m_pSeveral, &CMopUpUI::OnSeveral}, {m_pCancel, &CMopUpUI::OnCancel}});
}

void CMopUpUI::OnShowPanel()
{
    CPlayer* pPlayer = ThePlayer();
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, m_nFubenBaseId);
    const FubenBaseData* pProgress =
        pPlayer != nullptr ? pPlayer->GetFubenMgr()->GetFubenBaseDataById(m_nFubenBaseId) : nullptr;
    if (pStage == nullptr || pProgress == nullptr)
        return;
    CUIToolHelper::SetCtrlText(m_pThew, std::to_string(pPlayer->GetDynamicData()->GetCurThew()));
    if (m_pSeveral == nullptr)
        return;
    int nCount = CMopUpUIHelper::MAX_MOP_NUM;
    // A limit of 0 means the entries are not limited, so the full MAX_MOP_NUM stays on offer.
    if (pStage->GetNum() != 0)
    {
        const int nRemain = pStage->GetNum() - pProgress->nEnterNum;
        // With one entry left this button would do the same as the single sweep, so it is hidden.
        // With a limit of 3 and 1 entry used it offers 2 runs; with 10 and 1 used, the 9 left are
        // cut to 5.
        if (nRemain == 1)
        {
            m_pSeveral->setVisible(false);
            return;
        }
        nCount = std::min(nRemain, CMopUpUIHelper::MAX_MOP_NUM);
    }
    const std::string strFormat = Tables() != nullptr ? Tables()->GetConfigText(TEXT_SWEEP_SEVERAL) : "";
    CUIToolHelper::SetCtrlText(m_pSeveral, CTextFormat::Format(strFormat, {nCount}));
    m_pSeveral->setIntUserData(nCount);
    m_pSeveral->setVisible(true);
}

void CMopUpUI::OnOnce(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        CBattleSend::SendMopUp(m_nFubenBaseId, 1);
}

void CMopUpUI::OnSeveral(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, m_nFubenBaseId);
    if (!IsTouchEnded(eType) || pPlayer == nullptr || pStage == nullptr || m_pSeveral == nullptr)
        return;
    const int nCount = m_pSeveral->getIntUserData();
    // A stage with no entries left stores 0 on the button, and the tap ends here.
    if (nCount < 1)
        return;
    // The product is widened so that it cannot overflow an int. Five runs at 6 stamina need 30: a
    // player with 30 may sweep, one with 29 gets the stamina dialog and nothing is sent.
    if (pPlayer->GetDynamicData()->GetCurThew() < static_cast<long long>(nCount) * pStage->GetThew())
    {
        if (Screens() != nullptr)
        {
            Screens()->SetDialogPromptType(EDialogPromptType_BuyThew);
            Screens()->ShowPanelDirect(EUIType_ThewNoEnoughUI);
        }
        return;
    }
    CBattleSend::SendMopUp(m_nFubenBaseId, nCount);
}

void CMopUpUI::OnCancel(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_MopUpUI);
}
