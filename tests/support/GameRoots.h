#pragma once

#include <memory>

#include "support/TempDir.h"

namespace testsupport
{

// A clean run for tests that build root objects or the boot scene: resource and data
// folders of their own (the resource folder is empty), and on destruction every root
// object, the director and the engine singletons the start-up touches are destroyed, so
// that nothing leaks into the next test.
class GameRootsEnvironment
{
public:
    GameRootsEnvironment();
    ~GameRootsEnvironment();
    GameRootsEnvironment(const GameRootsEnvironment&) = delete;
    GameRootsEnvironment& operator=(const GameRootsEnvironment&) = delete;

    const TempDir& data() const { return m_data; }
    const TempDir& resources() const { return m_resources; }

    // Destroys the ten root objects (in reverse order of creation).
    static void DestroyRoots();

private:
    TempDir m_resources;
    TempDir m_data;
};

} // namespace testsupport
