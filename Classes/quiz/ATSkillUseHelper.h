#pragma once

// Skills of the answer talents.
class CATSkillUseHelper
{
public:
    CATSkillUseHelper() = default;
};
