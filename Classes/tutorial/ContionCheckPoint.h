#pragma once

#include "tutorial/Contion.h"

// True when the dungeon stage named by the parameter has been passed.
class CContionCheckPoint : public CContion
{
public:
    bool CheckContion(std::string& strParam) override;
};
