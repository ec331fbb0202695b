#pragma once

#include <algorithm>
#include <utility>
#include <vector>

// A small map from int keys to values kept as one sorted array: a record's few entries by
// star or level cost their own bytes, not a tree node each.
template <typename T>
class CFlatIdMap
{
public:
    // Like std::map::emplace: a key already held keeps its value.
    void Emplace(int nKey, const T& value)
    {
        auto it = LowerBound(nKey);
        if (it == m_vEntries.end() || it->first != nKey)
            m_vEntries.insert(it, std::make_pair(nKey, value));
    }
    // The value of the key, null when it is not held.
    const T* Find(int nKey) const
    {
        auto it = std::lower_bound(m_vEntries.begin(), m_vEntries.end(), nKey,
                                   [](const std::pair<int, T>& entry, int n) { return entry.first < n; });
        return it != m_vEntries.end() && it->first == nKey ? &it->second : nullptr;
    }
    void ShrinkToFit() { m_vEntries.shrink_to_fit(); }

private:
    typename std::vector<std::pair<int, T>>::iterator LowerBound(int nKey)
    {
        return std::lower_bound(m_vEntries.begin(), m_vEntries.end(), nKey,
                                [](const std::pair<int, T>& entry, int n) { return entry.first < n; });
    }

    std::vector<std::pair<int, T>> m_vEntries;
};
