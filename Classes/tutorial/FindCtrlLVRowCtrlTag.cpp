/*
 * Searches a list row's subtree for one tag; a missing row gives null.
 */
#include "tutorial/FindCtrlLVRowCtrlTag.h"

engine::Widget* CFindCtrlLVRowCtrlTag::FindControl()
{
    return SeekChild(FindListViewCtrl(GetParamInt(0), GetParamInt(1)), GetParamInt(2));
}
