#pragma once

// Answer talents of the bosses.
class CBossAnswerTalentLogic
{
public:
    CBossAnswerTalentLogic() = default;

    // Releases the boss talent's display; none is shown before the talents are built.
    void LeaveFight() {}
    // Forgets the boss answer talents of the previous fight or round; the fight's bosses
    // bring their own.
    void Reset() {}
    // Ends the boss talent display when a fight is left early; none is shown yet.
    void ForceExit() {}
};
