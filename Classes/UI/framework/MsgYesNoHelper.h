#pragma once

#include "engine/Ref.h"

class CMsgBoxYesNo;
class CYesNoPrompt;

// The entry point of the message box, held by the root logic manager.
class CMsgYesNoHelper : public engine::Ref
{
public:
    CMsgYesNoHelper() = default;

    // Hands the prompt to the message box and shows it; without the box the prompt is not
    // shown (and, autoreleased, goes away with the frame).
    void PromptInfo(CYesNoPrompt* pPrompt);
    // Hides the box; the prompt stays with it until the next one replaces it.
    void CloseMsgYesNoUI();
    // The shown prompt's type while the box is visible, else 0.
    int GetType();
    void SetConfirmBtnEnable(bool bEnable);

private:
    static CMsgBoxYesNo* GetMsgBox();
};
