#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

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
    void Set(const T& value) { SetLike(value); }
    // Takes the pooled value equal to key (a view of a text, say), making a value of it
    // only when the pool has none yet.
    template <typename K>
    void SetLike(const K& key)
    {
        if (key.empty())
        {
            m_pValue = &Empty();
            return;
        }
        SPool& pool = Pool();
        std::lock_guard<std::mutex> lock(pool.mutex);
        // Elements of a set keep their address when it grows.
        auto it = pool.setValues.find(key);
        if (it == pool.setValues.end())
            it = pool.setValues.emplace(key).first;
        m_pValue = &*it;
    }

private:
    struct SPool
    {
        std::mutex mutex;
        std::set<T, std::less<>> setValues;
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
using CSharedIntList = CSharedValue<std::vector<int>>;
using CSharedShortList = CSharedValue<std::vector<int16_t>>;
