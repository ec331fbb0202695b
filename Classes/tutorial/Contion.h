#pragma once

#include <string>

// One kind of tutorial condition: tests one fact of the game from its parameter text and
// changes nothing.
class CContion
{
public:
    virtual ~CContion() = default;
    virtual bool CheckContion(std::string& strParam) = 0;
};
