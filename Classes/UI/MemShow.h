#pragma once

// The on-screen memory readout.
class CMemShow
{
public:
    CMemShow() = default;

    // Creates the label once, on the screen manager's layer of depth 7.
    void CreateText();
    // Called every frame by the game-logic root; the readout is updated only on request.
    void FrameMove(float dt) { (void)dt; }
};
