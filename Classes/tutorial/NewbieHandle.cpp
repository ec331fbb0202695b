#include "tutorial/NewbieHandle.h"

namespace
{
const unsigned short REPLY_NEWBIE_STEP = 30147;
}

void CNewbieHandle::RegistAllSysTemHandle()
{
    RegistHandle(REPLY_NEWBIE_STEP, &CNewbieHandle::NewbieStep);
    // A server push or the answer to a request sent without the wait panel: the panels of
    // another request under way stay.
    DeclarePushReply(REPLY_NEWBIE_STEP);
}

bool CNewbieHandle::NewbieStep(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                               unsigned short uLength)
{
    return uId == REPLY_NEWBIE_STEP && pBody != nullptr && uLength != 0;
}
