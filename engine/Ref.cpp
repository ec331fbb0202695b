/*
 * Counts references inside the object and deletes it when the last one is dropped, either directly
 * or later through the pool.
 */
#include "engine/Ref.h"

#include <cassert>

#include "engine/PoolManager.h"

namespace engine
{

void Ref::retain()
{
    assert(m_nReferenceCount > 0);
    ++m_nReferenceCount;
}

void Ref::release()
{
    assert(m_nReferenceCount > 0);
    if (--m_nReferenceCount == 0)
    {
        delete this;
    }
}

Ref* Ref::autorelease()
{
    PoolManager::getInstance()->addObject(this);
    return this;
}

} // namespace engine
