#include "TableDataMgr.h"

// No table class is registered for any phase yet; a phase with no tables reads nothing and
// every look-up misses.

void CTableDataMgr::ReadFirstGameConfig()
{
}

void CTableDataMgr::ReadVersionConfig()
{
}

void CTableDataMgr::ReadAhead()
{
}

void CTableDataMgr::ReadTextConfig()
{
}

void CTableDataMgr::ReadAllTable()
{
}
