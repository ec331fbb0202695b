/*
 * Builds the action object for an action id and, when a screen is given, hands it to that screen
 * to play. Every AddAction goes through CreateAction, which picks the class by the type in the
 * action's data. A null result means an unknown id or type.
 */
#include "battle/CtrlActionMgr.h"

#include "engine/Widget.h"

#include "UI/framework/UIBase.h"
#include "battle/BoneAction.h"
#include "battle/CardActionMgr.h"
#include "battle/ScriptAction.h"
#include "tables/ActionData.h"

CBaseAction* CCtrlActionMgr::CreateAction(engine::Widget* pWidget, int nActionId, bool bAttack, float fDelay,
                                          bool bFlag)
{
    CActionData* pData = CCardActionMgr::FindAction(nActionId);
    if (pData == nullptr)
        return nullptr;
    if (pData->GetType() == CActionData::ACTION_TYPE_BONE)
    {
        engine::Widget* pParent =
            pWidget != nullptr ? dynamic_cast<engine::Widget*>(pWidget->getParent()) : nullptr;
        return new CBoneAction(pData, bAttack, pWidget, pParent, fDelay, bFlag, -1);
    }
    if (pData->GetType() == CActionData::ACTION_TYPE_SCRIPT)
        return new CScriptAction(pData, pWidget, fDelay, bFlag);
    return nullptr;
}

CBaseAction* CCtrlActionMgr::AddAction(engine::Widget* pWidget, int nActionId, CUIBase* pScreen, float fDelay,
                                       bool bFlag)
{
    CBaseAction* pAction = CreateAction(pWidget, nActionId, true, fDelay, bFlag);
    // Without a screen the action is still created and returned, just not played.
    if (pAction != nullptr && pScreen != nullptr)
        pScreen->PlayEffectEvent(pAction);
    return pAction;
}

// Differs from the overload above only in the order of the last two arguments: (true, 0.5f) lands
// here with bFlag false, while (0.5f, true) takes the other one, which acts as the attacker.
CBaseAction* CCtrlActionMgr::AddAction(engine::Widget* pWidget, int nActionId, CUIBase* pScreen, bool bAttack,
                                       float fDelay)
{
    CBaseAction* pAction = CreateAction(pWidget, nActionId, bAttack, fDelay, false);
    if (pAction != nullptr && pScreen != nullptr)
        pScreen->PlayEffectEvent(pAction);
    return pAction;
}

CBaseAction* CCtrlActionMgr::AddAction(engine::Widget* pWidget, int nActionId)
{
    return CreateAction(pWidget, nActionId, true, 0.0f, false);
}
