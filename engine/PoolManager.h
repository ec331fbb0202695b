#pragma once

#include <cstddef>
#include <vector>

namespace engine
{

class Ref;

// The autorelease pool. Each object added holds one pending release, dropped by
// drain(); the director drains once per frame.
class PoolManager
{
public:
    static PoolManager* getInstance();
    static void destroyInstance();

    void addObject(Ref* pObject);
    // Releases every pending object; objects autoreleased while draining (by
    // destructors) are released in the same call.
    void drain();
    bool contains(const Ref* pObject) const;
    size_t getPendingCount() const { return m_vecObjects.size(); }

private:
    PoolManager() = default;
    ~PoolManager();

    std::vector<Ref*> m_vecObjects;
};

} // namespace engine
