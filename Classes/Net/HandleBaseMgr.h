#pragma once

#include <vector>

class CHandleBase;

// A list of reply handlers. It does not own them.
class CHandleBaseMgr
{
public:
    CHandleBaseMgr() = default;
    virtual ~CHandleBaseMgr();

    // Lets every listed handler register its reply functions, in list order.
    virtual void RegistAllSysTemHandle();

    // False for null.
    bool RegistHandleBase(CHandleBase* pHandle);

    const std::vector<CHandleBase*>& GetHandleList() const { return m_vecHandle; }

private:
    std::vector<CHandleBase*> m_vecHandle;
};
