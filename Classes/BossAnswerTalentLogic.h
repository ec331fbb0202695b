#pragma once

// Answer talents of the bosses.
class CBossAnswerTalentLogic
{
public:
    CBossAnswerTalentLogic() = default;

    // Releases the boss talent's display; none is shown before the talents are built.
    void LeaveFight() {}
};
