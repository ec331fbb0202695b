#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace engine
{

// Bounds on what outside input (scripts, downloads, data files, peers) may cost the client.
// One process-wide set read where the work is done, by the main thread, the network thread
// and the download worker; tests lower them (each value is atomic, so at any time).
class Limits
{
public:
    // Lua: instructions one call from native code may run, and the Lua heap it may reach.
    std::atomic<std::uint64_t> m_nLuaInstructions;
    std::atomic<std::size_t> m_nLuaMemoryBytes;

    // Update packages: entries and unpacked bytes a package's directory may declare.
    std::atomic<std::uint64_t> m_nPackageEntries;
    std::atomic<std::uint64_t> m_nPackageBytes;
    // The version check waits this long for the reply once its connection is open.
    std::atomic<unsigned int> m_nVersionReplySeconds;

    // Data files (tables): larger files or more cells read as missing.
    std::atomic<std::size_t> m_nDataFileBytes;
    std::atomic<std::size_t> m_nDataFileCells;

    // Game connection: a frame begun and not completed for this long closes the connection;
    // one pass of the network thread reads at most this many frames before it sends.
    std::atomic<unsigned int> m_nStalledFrameMs;
    std::atomic<unsigned int> m_nFramesPerPass;

    static Limits& get();
    // Back to the defaults.
    static void reset();

private:
    Limits();
    void setDefaults();
};

} // namespace engine
