#pragma once

#include <mutex>
#include <set>
#include <string>

// A field that many records hold alike (an author, an icon or effect file, the stages an
// item drops from, and the empty value): a record keeps a pointer to one copy in a
// process-wide pool instead of a value of its own. The pool keeps every value it was
// given until the process ends, so a reference from Get stays valid as long as any
// record could hand it out.
template <typename T>
class CSharedValue
{
public:
    CSharedValue() = default;
    explicit CSharedValue(const T& value) { Set(value); }

    const T& Get() const { return *m_pValue; }
    void Set(const T& value)
    {
        if (value.empty())
        {
            m_pValue = &Empty();
            return;
        }
        SPool& pool = Pool();
        std::lock_guard<std::mutex> lock(pool.mutex);
        // Elements of a set keep their address when it grows.
        m_pValue = &*pool.setValues.insert(value).first;
    }

private:
    struct SPool
    {
        std::mutex mutex;
        std::set<T> setValues;
    };

    // Never destroyed: records of static objects may still read their values at exit.
    static SPool& Pool()
    {
        static SPool* s_pPool = new SPool();
        return *s_pPool;
    }
    static const T& Empty()
    {
        static const T* s_pEmpty = new T();
        return *s_pEmpty;
    }

    const T* m_pValue = &Empty();
};

using CSharedText = CSharedValue<std::string>;
using CSharedIdSet = CSharedValue<std::set<int>>;
