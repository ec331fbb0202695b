#pragma once

#include "core/BaseSingleTon.h"
#include "core/SingleMgr.h"

// The dialogue-data root. It holds nothing and registers no sub-managers, so its Init,
// Stop and FrameOnMove forward to an empty list.
class CDialogLogicDataMgr : public CBaseSingleTon<CDialogLogicDataMgr>, public CSingleMgr
{
public:
    CDialogLogicDataMgr() = default;
};
