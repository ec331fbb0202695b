#pragma once

// The question plaza: the questions players submitted and liked. The plaza replies fill it.
class CQuestionPiazzaMgr
{
public:
    CQuestionPiazzaMgr() = default;
};
