#pragma once

#include "Net/HandleBase.h"

// Reply functions of the questions and the plaza (30125, 30162, 33012 to 33014, 33016, 33017).
class CQuestionHandle : public CHandleBase
{
public:
    CQuestionHandle() = default;
};
