/*
 * Holds raw pointers whose release is postponed until drain(). An object added twice is released
 * twice, so each entry must match one reference.
 */
#include "engine/PoolManager.h"

#include <algorithm>

#include "engine/Ref.h"

namespace engine
{

namespace
{
PoolManager* s_pPoolManager = nullptr;
}

PoolManager* PoolManager::getInstance()
{
    if (!s_pPoolManager)
    {
        s_pPoolManager = new PoolManager();
    }
    return s_pPoolManager;
}

void PoolManager::destroyInstance()
{
    // The destructor drains while the pointer is still set, so objects autoreleased meanwhile join
    // this same pool.
    delete s_pPoolManager;
    s_pPoolManager = nullptr;
}

PoolManager::~PoolManager()
{
    drain();
}

void PoolManager::addObject(Ref* pObject)
{
    if (pObject)
    {
        m_vecObjects.push_back(pObject);
    }
}

void PoolManager::drain()
{
    while (!m_vecObjects.empty())
    {
        std::vector<Ref*> vecNow;
        // Releasing may append to m_vecObjects, which would invalidate the loop's iterators;
        // swapping first avoids that.
        vecNow.swap(m_vecObjects);
        for (Ref* pObject : vecNow)
        {
            pObject->release();
        }
    }
}

bool PoolManager::contains(const Ref* pObject) const
{
    return std::find(m_vecObjects.begin(), m_vecObjects.end(), pObject) != m_vecObjects.end();
}

} // namespace engine
