/*
 * Starts table-driven moves on the card panels of the battle scene and suspends a monster's idle
 * motion while its panel moves. AddAction finds the card view and panel of a slot, lets
 * CreateAction build the event that fits the row's type, and registers it with the event manager.
 * The start and end callbacks receive only the event id, so the slot travels in the action's first
 * user tag and is read back from there.
 */
#include "battle/CardActionMgr.h"

#include "engine/Widget.h"

#include "UI/battle/StandUI.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/UIManager.h"
#include "battle/BattleCardMgr.h"
#include "battle/BoneAction.h"
#include "battle/CardInfo.h"
#include "battle/LeisureActionMgr.h"
#include "battle/ScriptAction.h"
#include "game/GameLogicMgr.h"
#include "tables/ActionData.h"
#include "tables/TableDataMgr.h"

namespace
{
CStandUI* FindStandUI()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    return pUI != nullptr ? pUI->FindUI<CStandUI>(EUIType_StandUI) : nullptr;
}
} // namespace

CActionData* CCardActionMgr::FindAction(int nId)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    return pTables != nullptr ? pTables->GetData<CActionData>(TABLE_ACTION, nId) : nullptr;
}

CBaseAction* CCardActionMgr::CreateAction(bool bAttack, engine::Node* pNode, int nActionId, float fDelay,
                                          bool bFlag, int nPos)
{
    CActionData* pData = FindAction(nActionId);
    if (pData == nullptr)
        return nullptr;
    if (pData->GetType() == CActionData::ACTION_TYPE_BONE)
    {
        // Only a bone action needs a parent widget and a side. Without the battle scene the parent
        // is passed on as null.
        CStandUI* pStand = FindStandUI();
        engine::Widget* pParent = pStand != nullptr ? pStand->GetRootWidget() : nullptr;
        return new CBoneAction(pData, bAttack, pNode, pParent, fDelay, bFlag, nPos);
    }
    if (pData->GetType() == CActionData::ACTION_TYPE_SCRIPT)
        return new CScriptAction(pData, pNode, fDelay, bFlag);
    return nullptr;
}

CBaseAction* CCardActionMgr::AddAction(int nPos, int nActionId, float fDelay, bool bFlag)
{
    CStandUI* pStand = FindStandUI();
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    // Everything the action depends on is looked up before it is created, so a failed lookup
    // leaves no action object behind.
    if (pStand == nullptr || pLogic == nullptr || pLogic->GetEventMgr() == nullptr ||
        pLogic->GetBattleCardMgr() == nullptr)
        return nullptr;
    CCardInfo* pInfo = pLogic->GetBattleCardMgr()->FindCardInfo(nPos);
    if (pInfo == nullptr)
        return nullptr;
    engine::Node* pPanel = pStand->GetCardPanel(nPos);
    if (pPanel == nullptr)
        return nullptr;
    // The range test picks the side: slot 6 still attacks, slot 7 already defends.
    CBaseAction* pAction = CreateAction(nPos >= 1 && nPos <= 6, pPanel, nActionId, fDelay, bFlag, nPos);
    if (pAction == nullptr)
        return nullptr;
    // The tag and both callbacks must be in place before registration, since the callbacks read
    // the slot from the tag once the action starts.
    pAction->GetUserTag1().SetInt(nPos);
    pAction->RegisterStartCallBack(this, &CCardActionMgr::OnActionStart);
    pAction->RegisterCallBack(this, &CCardActionMgr::OnActionEnd);
    // An id of 0 means that the action was not accepted; the pointer is not used after that, nor
    // given to the card view.
    if (pLogic->GetEventMgr()->RegisterEvent(pAction) == 0)
        return nullptr;
    pInfo->AddAction(pAction);
    return pAction;
}

namespace
{
// The idle motion of the slot of a card action; null without the action or the manager.
CLeisureActionMgr* LeisureOfAction(int nId, int& nPos)
{
    // The action is found again by its id, so it must still be registered when a callback runs.
    // The slot is written only when the action is found; the callers use it only after a non-null
    // result.
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CBaseEvent* pAction = pLogic != nullptr && pLogic->GetEventMgr() != nullptr
                              ? pLogic->GetEventMgr()->FindEvent(nId)
                              : nullptr;
    if (pAction == nullptr)
        return nullptr;
    nPos = static_cast<int>(pAction->GetUserTag1().GetInt());
    return pLogic->GetLeisureActionMgr();
}
} // namespace

void CCardActionMgr::OnActionStart(int nId)
{
    // An enemy's idle motion pauses while an action moves its panel.
    int nPos = 0;
    if (CLeisureActionMgr* pLeisure = LeisureOfAction(nId, nPos))
        pLeisure->StopMobLeisure(nPos);
}

void CCardActionMgr::OnActionEnd(int nId)
{
    // Counterpart of OnActionStart: the idle motion stopped there resumes for the same slot.
    int nPos = 0;
    if (CLeisureActionMgr* pLeisure = LeisureOfAction(nId, nPos))
        pLeisure->PlayMobLeisure(nPos);
}
