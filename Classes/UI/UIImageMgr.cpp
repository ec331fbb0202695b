#include "UIImageMgr.h"

void CUIImageMgr::Clean()
{
    // Sheets are loaded only once screens are built from their layouts, so none waits yet.
}
