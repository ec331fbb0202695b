/*
 * Starts at a list row and seeks each further tag below the previous find; without tags the row
 * itself is the result.
 */
#include "tutorial/FindCtrlLVRowCtrlFind.h"

engine::Widget* CFindCtrlLVRowCtrlFind::FindControl()
{
    engine::Widget* pWidget = FindListViewCtrl(GetParamInt(0), GetParamInt(1));
    for (int i = 2; i < GetParamCount() && pWidget != nullptr; ++i)
        pWidget = SeekChild(pWidget, GetParamInt(i));
    return pWidget;
}
