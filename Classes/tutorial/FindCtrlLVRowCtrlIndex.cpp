/*
 * Picks a list row's child by position, counted from 0 over all child nodes.
 */
#include "tutorial/FindCtrlLVRowCtrlIndex.h"

#include "engine/Widget.h"

engine::Widget* CFindCtrlLVRowCtrlIndex::FindControl()
{
    engine::Widget* pRow = FindListViewCtrl(GetParamInt(0), GetParamInt(1));
    const int nIndex = GetParamInt(2);
    if (pRow == nullptr || nIndex < 0 || static_cast<size_t>(nIndex) >= pRow->getChildrenCount())
        return nullptr;
    // The position may hold a node that is not a Widget; that gives null too.
    return dynamic_cast<engine::Widget*>(pRow->getChildren()[static_cast<size_t>(nIndex)]);
}
