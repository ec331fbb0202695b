#pragma once

#include "core/BaseMgr.h"

class CActionData;
class CBaseAction;

namespace engine
{
class Node;
}

// Card-action moves (Action.tab) on the card panels of the battle scene, by battle slot:
// heroes (slots 1 to 6) play a row's 'Attack' movement, monsters its 'Defense' movement.
class CCardActionMgr : public CBaseMgr
{
public:
    CCardActionMgr() = default;

    // The Action.tab row, or null.
    static CActionData* FindAction(int nId);
    // Plays an action on the card panel of a slot; null when the slot has no card view or
    // panel, there is no battle scene or the action cannot be made.
    CBaseAction* AddAction(int nPos, int nActionId, float fDelay, bool bFlag);
    // A bone action inside the battle scene's root widget for type 0, a script action for
    // type 1; null otherwise.
    CBaseAction* CreateAction(bool bAttack, engine::Node* pNode, int nActionId, float fDelay, bool bFlag,
                              int nPos);

    void OnActionStart(int nId);
    void OnActionEnd(int nId);
};
