#pragma once

// Answer talents of the bosses.
class CBossAnswerTalentLogic
{
public:
    CBossAnswerTalentLogic() = default;
};
