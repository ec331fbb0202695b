/*
 * Walks a list until a row with a matching direct child turns up, then seeks a control inside the
 * left cell of that row and the following ones.
 */
#include "tutorial/FindCtrlLVCtrlFindIDChild.h"

#include "engine/ListView.h"

namespace
{
const int TAG_LEFT_CELL = 84;
}

engine::Widget* CFindCtrlLVCtrlFindIDChild::FindControl()
{
    engine::ListView* pList = SeekListView(GetParamInt(0));
    if (pList == nullptr)
        return nullptr;
    const int nTag = GetParamInt(2);
    bool bMatched = false;
    for (engine::Widget* pRow : pList->getItems())
    {
        for (engine::Node* pChild : pRow->getChildren())
        {
            if (dynamic_cast<engine::Widget*>(pChild) != nullptr && pChild->getIntUserData() == 0)
                bMatched = true;
        }
        if (!bMatched)
            continue;
        // SeekChild passes null on, so a row without the left cell simply leads to the next row.
        if (engine::Widget* pFound = SeekChild(SeekChild(pRow, TAG_LEFT_CELL), nTag))
            return pFound;
    }
    return nullptr;
}
