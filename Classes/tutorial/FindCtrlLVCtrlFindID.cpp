/*
 * Finds a control in a list whose rows hold two cells. Each row's direct children are compared
 * with a value, the index of the match picks the cell, and the control is then sought inside that
 * cell. A row that matches but lacks the control does not end the search.
 */
#include "tutorial/FindCtrlLVCtrlFindID.h"

#include "engine/ListView.h"

namespace
{
const int TAG_LEFT_CELL = 84;
const int TAG_RIGHT_CELL = 85;
} // namespace

engine::Widget* CFindCtrlLVCtrlFindID::FindControl()
{
    engine::ListView* pList = SeekListView(GetParamInt(0));
    if (pList == nullptr)
        return nullptr;
    const int nValue = GetParamInt(1);
    // Kept from row to row: a later row without the value reuses the last cell found.
    int nCell = -1;
    for (engine::Widget* pRow : pList->getItems())
    {
        const std::vector<engine::Node*>& vecChildren = pRow->getChildren();
        for (size_t i = 0; i < vecChildren.size(); ++i)
        {
            // There is no break, so the last matching child wins: user data 7, 7 with value 7
            // gives index 1, the right cell.
            if (dynamic_cast<engine::Widget*>(vecChildren[i]) != nullptr &&
                vecChildren[i]->getIntUserData() == nValue)
                nCell = static_cast<int>(i);
        }
        if (nCell == -1)
            continue;
        engine::Widget* pWidget = SeekChild(pRow, GetParamInt(2));
        // An index of 2 or more takes neither branch, and the last tag is then sought directly
        // under the first one.
        if (nCell == 0)
            pWidget = SeekChild(pWidget, TAG_LEFT_CELL);
        else if (nCell == 1)
            pWidget = SeekChild(pWidget, TAG_RIGHT_CELL);
        if (engine::Widget* pFound = SeekChild(pWidget, GetParamInt(3)))
            return pFound;
    }
    return nullptr;
}
