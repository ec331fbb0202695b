#pragma once

namespace engine
{
class Text;
}

// The on-screen memory readout: a label on the screen manager's layer of depth 7. The
// label is held while the readout lives, so it stays valid whether or not the layers go
// first.
class CMemShow
{
public:
    static constexpr int LAYER_DEPTH = 7;
    static constexpr int LABEL_Z_ORDER = 100;

    CMemShow() = default;
    ~CMemShow();
    CMemShow(const CMemShow&) = delete;
    CMemShow& operator=(const CMemShow&) = delete;

    // Creates the label once; without the screen manager's layer nothing is created.
    void CreateText();
    // The label shows the megabytes as "%dM".
    void ShowText(int nMegaBytes);
    // Called every frame by the game-logic root; the readout is updated only on request.
    void FrameMove(float dt) { (void)dt; }

    engine::Text* GetText() const { return m_pText; }

private:
    engine::Text* m_pText = nullptr;
    int m_nUnused = 0;
};
