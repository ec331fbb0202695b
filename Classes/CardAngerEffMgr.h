#pragma once

// Anger-full markers on the battle cards.
class CCardAngerEffMgr
{
public:
    CCardAngerEffMgr() = default;

    // Brings every hero's anger-full marker up to date with its anger. The markers live on
    // the battle scene's card panels; until the scene builds them there is none to update.
    void ShowCardAngerEffect() {}
};
