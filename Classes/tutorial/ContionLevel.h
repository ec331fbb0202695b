#pragma once

#include "tutorial/Contion.h"

// True once the player's level reaches the parameter; the unsigned comparison makes -1 unreachable.
class CContionLevel : public CContion
{
public:
    bool CheckContion(std::string& strParam) override;
};
