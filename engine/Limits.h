#pragma once

#include <cstddef>
#include <cstdint>

namespace engine
{

// Bounds on what outside input (scripts, downloads, data files, peers) may cost the client.
// One process-wide set read where the work is done; tests lower them before that work
// starts (the network and download workers read them while they run).
class Limits
{
public:
    // Lua: instructions one call from native code may run, and the Lua heap it may reach.
    std::uint64_t m_nLuaInstructions = 200000000ull;
    std::size_t m_nLuaMemoryBytes = 256u * 1024u * 1024u;

    // Update packages: entries and unpacked bytes a package's directory may declare.
    std::uint64_t m_nPackageEntries = 20000;
    std::uint64_t m_nPackageBytes = 1024ull * 1024ull * 1024ull;
    // The version check waits this long for the reply once its connection is open.
    unsigned int m_nVersionReplySeconds = 5;

    // Data files (tables): larger files or more cells read as missing.
    std::size_t m_nDataFileBytes = 64u * 1024u * 1024u;
    std::size_t m_nDataFileCells = 4000000;

    // Game connection: a frame begun and not completed for this long closes the connection;
    // one pass of the network thread reads at most this many frames before it sends.
    unsigned int m_nStalledFrameMs = 30000;
    unsigned int m_nFramesPerPass = 64;

    static Limits& get();
    // Back to the values above.
    static void reset();
};

} // namespace engine
