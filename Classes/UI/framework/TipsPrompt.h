#pragma once

#include <string>

#include "UI/framework/YesNoPrompt.h"

// A hint without buttons, laid out with line feeds; its raiser closes the box.
class CTipsPrompt : public CYesNoPrompt
{
public:
    static CTipsPrompt* Create(const std::string& strTitle) { return MakePrompt(new CTipsPrompt(strTitle)); }
    static CTipsPrompt* Create(int nTextId, const std::string& strText);
    bool IsEleLineFeed() override { return true; }

protected:
    using CYesNoPrompt::CYesNoPrompt;
};
