/*
 * Runs the base start step, then fails the play at once, still returning true.
 */
#include "battle/ScriptAction.h"

CScriptAction::CScriptAction(CActionData* pData, engine::Node* pNode, float fDelay, bool bFlag)
    : CBaseAction(pData, pNode, fDelay, bFlag)
{
}

bool CScriptAction::RunAction()
{
    CBaseAction::RunAction();
    FailPlay("script actions have no player");
    return true;
}
