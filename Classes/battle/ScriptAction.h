#pragma once

#include "battle/BaseAction.h"

// An action of Action.tab type 1. Nothing plays such scripts, so it ends when its start
// delay is over, with one log line, rather than holding its fight event for ever.
class CScriptAction : public CBaseAction
{
public:
    CScriptAction(CActionData* pData, engine::Node* pNode, float fDelay, bool bFlag);

    bool RunAction() override;
    void SingleActionEnd() override { StopAction(); }
};
