/*
 * Follows a chain of tags down from each list row and compares the user data of the widget at its
 * end.
 */
#include "tutorial/FindCtrlLVFind.h"

#include "engine/ListView.h"

engine::Widget* CFindCtrlLVFind::FindControl()
{
    engine::ListView* pList = SeekListView(GetParamInt(0));
    if (pList == nullptr)
        return nullptr;
    const int nValue = GetParamInt(1);
    for (engine::Widget* pRow : pList->getItems())
    {
        engine::Widget* pWidget = pRow;
        // With only two parameters the loop does not run and the row itself is compared.
        for (int i = 2; i < GetParamCount() && pWidget != nullptr; ++i)
            pWidget = SeekChild(pWidget, GetParamInt(i));
        if (pWidget != nullptr && pWidget->getIntUserData() == nValue)
            return pWidget;
    }
    return nullptr;
}
