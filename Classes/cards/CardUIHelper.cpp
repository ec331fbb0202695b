#include "cards/CardUIHelper.h"

void CCardUIHelper::OnFrameMove(float dt)
{
    // No shared rows exist before the card screens create them, so nothing is pending.
    (void)dt;
}

void CCardUIHelper::CreateItemUI()
{
    // The rows are built from the card row layout, which no screen type can load yet.
}

void CCardUIHelper::ReleaseItemUI()
{
    // Nothing was created, so nothing is to be freed.
}

bool CCardUIHelper::RefreshCardList(int nKind, int nFilter)
{
    m_nListKind = nKind;
    m_nCardProperty = nFilter;
    return true;
}
