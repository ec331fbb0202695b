#pragma once

#include "UI/framework/UIBase.h"

// The modes of the shortage dialog.
enum EDialogPromptType : int
{
    EDialogPromptType_BuyThew = 0,
    EDialogPromptType_BuyReset = 1,
    EDialogPromptType_ResetNoRune = 2,
    EDialogPromptType_ResetUsedUpVip = 3,
    EDialogPromptType_ResetUsedUpTop = 4,
    EDialogPromptType_ThewNoRune = 5,
    EDialogPromptType_GoldUsedUpVip = 6,
    EDialogPromptType_GoldUsedUpTop = 7,
};

// The shortage dialog: stamina, stage resets and gold purchases (screen type 11).
class CThewNoEnoughUI : public CUIBase
{
public:
    CThewNoEnoughUI() = default;

    // The mode shown next; the screen manager sets it before every show.
    void SetDialogPromptType(EDialogPromptType eType) { m_eDialogPromptType = eType; }
    EDialogPromptType GetDialogPromptType() const { return m_eDialogPromptType; }

private:
    EDialogPromptType m_eDialogPromptType = EDialogPromptType_BuyThew;
};
