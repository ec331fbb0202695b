#pragma once

#include "Support/FormatArg.h"

// How the login tells the player: a message box with one confirm button and a text of the
// text table, or a floating prompt of the prompt table. Nothing without the roots.
void ShowLoginMessage(int nTextId, const CFormatArgs& vecArgs = CFormatArgs());
void ShowLoginPrompt(int nPromptId);
