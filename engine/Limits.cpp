/*
 * Holds one process-wide set of limits, filled with defaults when get is first called. reset
 * stores each value atomically, but not the set as a whole.
 */
#include "engine/Limits.h"

namespace engine
{

Limits::Limits()
{
    setDefaults();
}

Limits& Limits::get()
{
    // Built once, even if several threads arrive here first together.
    static Limits s_limits;
    return s_limits;
}

void Limits::reset()
{
    get().setDefaults();
}

void Limits::setDefaults()
{
    Limits& limits = *this;
    limits.m_nLuaInstructions = 200000000ull;
    limits.m_nLuaMemoryBytes = 256u * 1024u * 1024u;
    limits.m_nPackageEntries = 20000;
    limits.m_nPackageBytes = 1024ull * 1024ull * 1024ull;
    limits.m_nVersionReplySeconds = 5;
    limits.m_nDataFileBytes = 64u * 1024u * 1024u;
    limits.m_nDataFileCells = 4000000;
    limits.m_nStalledFrameMs = 30000;
    limits.m_nFramesPerPass = 64;
}

} // namespace engine
