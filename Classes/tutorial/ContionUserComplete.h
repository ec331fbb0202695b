#pragma once

#include "tutorial/Contion.h"

// True once the player has done what the shown step asks.
class CContionUserComplete : public CContion
{
public:
    bool CheckContion(std::string& strParam) override;
};
