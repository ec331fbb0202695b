/*
 * Goes down one level per tag; a missing child ends in null, and no tags at all return the root.
 */
#include "tutorial/FindCtrlTraversal.h"

#include "engine/Widget.h"

engine::Widget* CFindCtrlTraversal::FindControl()
{
    engine::Widget* pWidget = m_pRoot;
    for (int i = 0; i < GetParamCount() && pWidget != nullptr; ++i)
        pWidget = FindChild(pWidget, GetParamInt(i));
    return pWidget;
}
