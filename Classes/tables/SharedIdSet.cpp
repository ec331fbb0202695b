#include "tables/SharedIdSet.h"

#include <mutex>

namespace
{

struct SPool
{
    std::mutex mutex;
    std::set<std::set<int>> setSets;
};

// Never destroyed: records of static objects may still read their sets at exit.
SPool& Pool()
{
    static SPool* s_pPool = new SPool();
    return *s_pPool;
}

} // namespace

const std::set<int>& CSharedIdSet::Empty()
{
    static const std::set<int>* s_pEmpty = new std::set<int>();
    return *s_pEmpty;
}

void CSharedIdSet::Set(const std::set<int>& setIds)
{
    if (setIds.empty())
    {
        m_pSet = &Empty();
        return;
    }
    SPool& pool = Pool();
    std::lock_guard<std::mutex> lock(pool.mutex);
    m_pSet = &*pool.setSets.insert(setIds).first;
}
