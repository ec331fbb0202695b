#include "tables/SharedText.h"

#include <mutex>
#include <unordered_set>

namespace
{

struct SPool
{
    std::mutex mutex;
    std::unordered_set<std::string> setTexts;
};

// Never destroyed: records of static objects may still read their texts at exit.
SPool& Pool()
{
    static SPool* s_pPool = new SPool();
    return *s_pPool;
}

} // namespace

const std::string& CSharedText::Empty()
{
    static const std::string* s_pEmpty = new std::string();
    return *s_pEmpty;
}

void CSharedText::Set(const std::string& strText)
{
    if (strText.empty())
    {
        m_pText = &Empty();
        return;
    }
    SPool& pool = Pool();
    std::lock_guard<std::mutex> lock(pool.mutex);
    // Elements of an unordered set keep their address when it grows.
    m_pText = &*pool.setTexts.insert(strText).first;
}
