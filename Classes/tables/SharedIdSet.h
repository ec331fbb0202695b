#pragma once

#include <set>

// A set of ids that many records hold alike (the stages an item drops from, mostly none):
// a record keeps a pointer to one copy in a process-wide pool instead of a tree of its own.
// The pool keeps every set it was given until the process ends.
class CSharedIdSet
{
public:
    const std::set<int>& Get() const { return *m_pSet; }
    void Set(const std::set<int>& setIds);

private:
    static const std::set<int>& Empty();

    const std::set<int>* m_pSet = &Empty();
};
