#pragma once

#include "core/BaseMgr.h"

class CBaseAction;
class CUIBase;

namespace engine
{
class Widget;
}

// Card-action moves (Action.tab) on widgets of any screen.
class CCtrlActionMgr : public CBaseMgr
{
public:
    CCtrlActionMgr() = default;

    // A bone action on the widget inside its parent (null when the parent is no widget)
    // for type 0, a script action for type 1; null otherwise.
    CBaseAction* CreateAction(engine::Widget* pWidget, int nActionId, bool bAttack, float fDelay, bool bFlag);
    // Created with the acting side and played through the screen when both exist.
    CBaseAction* AddAction(engine::Widget* pWidget, int nActionId, CUIBase* pScreen, float fDelay,
                           bool bFlag);
    CBaseAction* AddAction(engine::Widget* pWidget, int nActionId, CUIBase* pScreen, bool bAttack,
                           float fDelay);
    // Created with the acting side and no delay, not played.
    CBaseAction* AddAction(engine::Widget* pWidget, int nActionId);
};
