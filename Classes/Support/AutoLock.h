#ifndef CLASSES_SUPPORT_AUTOLOCK_H
#define CLASSES_SUPPORT_AUTOLOCK_H

// Scoped lock over a mutex pointer. A null pointer locks nothing, so code that may run
// without a mutex (a queue used from one thread only) needs no second path.
template <class TMutex>
class CAutoLock
{
public:
    explicit CAutoLock(TMutex* pMutex)
        : m_pMutex(pMutex)
        , m_bLocked(false)
    {
        Lock();
    }
    ~CAutoLock() { UnLock(); }

    CAutoLock(const CAutoLock&) = delete;
    CAutoLock& operator=(const CAutoLock&) = delete;

    void Lock()
    {
        if (m_pMutex != nullptr && !m_bLocked)
        {
            m_pMutex->lock();
            m_bLocked = true;
        }
    }

    void UnLock()
    {
        if (m_pMutex != nullptr && m_bLocked)
        {
            m_bLocked = false;
            m_pMutex->unlock();
        }
    }

    bool IsLocked() const { return m_bLocked; }

private:
    TMutex* m_pMutex;
    bool m_bLocked;
};

#endif
