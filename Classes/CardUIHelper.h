#pragma once

// Card lists of the card screens and pickers, with the shared card-list rows they reuse.
class CCardUIHelper
{
public:
    CCardUIHelper() = default;

    // Every frame, from the game-logic root: while the shared rows are being released,
    // frees them one by one.
    void OnFrameMove(float dt);

    // Makes sure the shared card-list rows exist and stops a release under way.
    void CreateItemUI();
    // Starts freeing the shared rows, a few each frame.
    void ReleaseItemUI();
};
