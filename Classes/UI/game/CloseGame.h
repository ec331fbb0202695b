#pragma once

#include <string>

#include "UI/framework/ConfirPrompt.h"

// Ends the game: the engine, the root managers' Stop, then the process with status 0.
class CCloseGame : public CConfirPrompt
{
public:
    static CCloseGame* Create(const std::string& strTitle) { return MakePrompt(new CCloseGame(strTitle)); }
    void OnClickConfirBtn() override;

protected:
    using CConfirPrompt::CConfirPrompt;
};
