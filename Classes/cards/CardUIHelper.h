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

    // The element filter of the card lists: 1, 2 or 3 one element, 7 all.
    void SetCardProperty(int nFilter) { m_nCardProperty = nFilter; }
    int GetCardProperty() const { return m_nCardProperty; }
    // The list of the picker about to be shown (1 card bag, 2 leader picker, 3 member
    // picker, 9 feeding list) with the filter; the picker draws it when shown. True.
    bool RefreshCardList(int nKind, int nFilter);
    int GetListKind() const { return m_nListKind; }

private:
    int m_nCardProperty = 7;
    int m_nListKind = 0;
};
