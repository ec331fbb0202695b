#include "MsgHandleDataMgr.h"

CMsgHandleDataMgr::CMsgHandleDataMgr(unsigned short uFirstId, unsigned short uLastId)
    : m_uFirstId(uFirstId),
      m_uLastId(uLastId),
      // The slot count is computed in 16-bit arithmetic, as the ids are.
      m_vecHandle(static_cast<unsigned short>(uLastId - uFirstId + 1), nullptr)
{
}
