#pragma once

// Card effects triggered by each answer.
class CPerAnswerCardEffectMgr
{
public:
    CPerAnswerCardEffectMgr() = default;
};
