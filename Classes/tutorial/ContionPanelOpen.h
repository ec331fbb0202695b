#pragma once

#include "tutorial/Contion.h"

// True when the screen named by the parameter exists and its root widget is visible.
class CContionPanelOpen : public CContion
{
public:
    bool CheckContion(std::string& strParam) override;
};
