#include "social/CommondHandle.h"

void CCommondHandle::RegistAllSysTemHandle()
{
    // A server push or the answer to a request sent without the wait panel: the panels of
    // another request under way stay.
    DeclarePushReply(30119);
    DeclarePushReply(30124);
}
