#include "tutorial/NewbieHandle.h"

void CNewbieHandle::RegistAllSysTemHandle()
{
    // A server push or the answer to a request sent without the wait panel: the panels of
    // another request under way stay.
    DeclarePushReply(30147);
}
