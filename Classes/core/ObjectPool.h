#pragma once

#include <cstddef>
#include <list>
#include <vector>

// A free-list pool. Every object it creates stays in its owner list until the pool is
// destroyed; objects handed out and returned only move in and out of the free list.
template <class T>
class CObjectPool
{
public:
    CObjectPool() = default;
    virtual ~CObjectPool()
    {
        for (T* pObject : m_vecOwner)
            delete pObject;
    }

    CObjectPool(const CObjectPool&) = delete;
    CObjectPool& operator=(const CObjectPool&) = delete;

    // The front of the free list; when the free list is empty, first creates nGrowStep new
    // objects at its end. Null only when nothing could be created (a growth step of 0).
    T* Malloc(unsigned int nGrowStep)
    {
        if (m_listFree.empty())
            Grow(nGrowStep);
        if (m_listFree.empty())
            return nullptr;
        T* pObject = m_listFree.front();
        m_listFree.pop_front();
        return pObject;
    }

    // Appends the object to the free list. Nothing checks where it came from or whether it
    // is free already; a null object is ignored.
    void Free(T* pObject)
    {
        if (pObject != nullptr)
            m_listFree.push_back(pObject);
    }

    void Grow(unsigned int nCount)
    {
        for (unsigned int i = 0; i < nCount; ++i)
        {
            T* pObject = new T();
            m_vecOwner.push_back(pObject);
            m_listFree.push_back(pObject);
        }
    }

    std::size_t GetOwnerCount() const { return m_vecOwner.size(); }
    std::size_t GetFreeCount() const { return m_listFree.size(); }

private:
    std::vector<T*> m_vecOwner;
    std::list<T*> m_listFree;
};
