#pragma once

#include "tutorial/Contion.h"

// "type|value": true when the screen's own user data is the value; a screen not (fully) made counts as true.
class CContionPanelData : public CContion
{
public:
    bool CheckContion(std::string& strParam) override;
};
