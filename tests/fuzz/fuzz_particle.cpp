// The particle-file reader on any file: refused, or a system within the format's
// limits that keeps no more particles alive than its maximum while it runs.
#include <cstdint>

#include "engine/ParticleSystem.h"
#include "engine/PoolManager.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFuzzFolder::Write("fuzz.plist", pData, nSize);
    engine::ParticleSystem* pSystem = engine::ParticleSystem::create("fuzz.plist");
    if (pSystem)
    {
        FUZZ_CHECK(pSystem->getTotalParticles() >= 0 && pSystem->getTotalParticles() <= 100000);
        for (int i = 0; i < 4; ++i)
        {
            pSystem->update(0.25f);
            FUZZ_CHECK(pSystem->getParticleCount() <= pSystem->getTotalParticles());
        }
    }
    engine::PoolManager::getInstance()->drain();
    return 0;
}
