#pragma once

#include "tutorial/Contion.h"

// True when the screen named by the parameter is missing, has no root widget or is hidden.
class CContionPanelClose : public CContion
{
public:
    bool CheckContion(std::string& strParam) override;
};
