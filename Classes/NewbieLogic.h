#pragma once

// The tutorial step engine: knows which steps are complete and advances on the game's
// message-centre keys.
class CNewbieLogic
{
public:
    CNewbieLogic() = default;

    // Runs first in the game-logic root's Init.
    bool Init();
};
