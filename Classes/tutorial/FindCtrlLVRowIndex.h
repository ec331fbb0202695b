#pragma once

#include "tutorial/FindCtrlBase.h"

namespace engine
{
class ListView;
}

// A row of a list view found anywhere under the root: "list tag|row".
class CFindCtrlLVRowIndex : public CFindCtrlBase
{
public:
    engine::ListView* SeekListView(int nTag) const;
    static engine::Widget* FindListView(engine::ListView* pList, int nIndex);
    engine::Widget* FindListViewCtrl(int nTag, int nIndex) const;

protected:
    engine::Widget* FindControl() override;
};
