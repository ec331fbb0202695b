/*
 * Scans the direct children of the list's rows, one level deep, for a user data value.
 */
#include "tutorial/FindCtrlLVFindChild.h"

#include "engine/ListView.h"

engine::Widget* CFindCtrlLVFindChild::FindControl()
{
    engine::ListView* pList = SeekListView(GetParamInt(0));
    if (pList == nullptr)
        return nullptr;
    const int nValue = GetParamInt(1);
    for (engine::Widget* pRow : pList->getItems())
    {
        for (engine::Node* pChild : pRow->getChildren())
        {
            // Children that are not widgets are skipped, even when their user data would match.
            engine::Widget* pWidget = dynamic_cast<engine::Widget*>(pChild);
            if (pWidget != nullptr && pWidget->getIntUserData() == nValue)
                return pWidget;
        }
    }
    return nullptr;
}
