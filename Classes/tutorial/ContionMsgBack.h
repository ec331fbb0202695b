#pragma once

#include "tutorial/Contion.h"

// True when the tutorial's last reply id is the parameter taken as a 16-bit number.
class CContionMsgBack : public CContion
{
public:
    bool CheckContion(std::string& strParam) override;
};
