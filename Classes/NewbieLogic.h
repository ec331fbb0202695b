#pragma once

// The tutorial step engine: knows which steps are complete and advances on the game's
// message-centre keys.
class CNewbieLogic
{
public:
    CNewbieLogic() = default;

    // Runs first in the game-logic root's Init.
    bool Init();

    // Records a step of the tutorial table as completed in its group of the player's
    // tutorial record; a step the table lacks is ignored.
    void AddSpacialStep(int nStep);
};
