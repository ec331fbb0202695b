#pragma once

#include "BaseSingleTon.h"
#include "SingleMgr.h"

// The registry of all data tables. The data files are read in phases at start-up; Init,
// Stop and FrameOnMove have nothing to do.
class CTableDataMgr : public CBaseSingleTon<CTableDataMgr>, public CSingleMgr
{
public:
    CTableDataMgr() = default;

    // The game- and channel-configuration tables.
    void ReadFirstGameConfig();
    // The version table.
    void ReadVersionConfig();
    // The tables screens need before all others: UI pictures, UI configuration, text colours.
    void ReadAhead();
    // The text table.
    virtual void ReadTextConfig();
    // Every other table.
    void ReadAllTable();
};
