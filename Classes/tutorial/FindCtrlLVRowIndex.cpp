/*
 * Resolves a list by tag and then a row by index, in separate steps that the other list finders
 * reuse.
 */
#include "tutorial/FindCtrlLVRowIndex.h"

#include "engine/ListView.h"

engine::ListView* CFindCtrlLVRowIndex::SeekListView(int nTag) const
{
    // A widget that has the tag but is not a ListView counts as a missing list.
    return dynamic_cast<engine::ListView*>(SeekChild(m_pRoot, nTag));
}

engine::Widget* CFindCtrlLVRowIndex::FindListView(engine::ListView* pList, int nIndex)
{
    return pList != nullptr ? pList->getItem(nIndex) : nullptr;
}

engine::Widget* CFindCtrlLVRowIndex::FindListViewCtrl(int nTag, int nIndex) const
{
    return FindListView(SeekListView(nTag), nIndex);
}

engine::Widget* CFindCtrlLVRowIndex::FindControl()
{
    return FindListViewCtrl(GetParamInt(0), GetParamInt(1));
}
