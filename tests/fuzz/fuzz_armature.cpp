// The armature reader on any text: refused, or armatures whose bones are named and
// unique, whose parents lead to the armature without a cycle (parents come before
// their children), and whose movements keep their key frames and events in order
// inside the movement's frames.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ArmatureData.h"
#include "engine/ArmatureDataManager.h"
#include "engine/EngineLog.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::setEngineLogSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strText(reinterpret_cast<const char*>(pData), nSize);
    std::vector<std::shared_ptr<engine::ArmatureData>> armatures;
    std::vector<std::string> sheets;
    if (!engine::ArmatureDataManager::parse(strText, "Effect/fuzz.ExportJson", armatures, sheets))
        return 0;
    for (const auto& pArmature : armatures)
    {
        FUZZ_CHECK(pArmature && !pArmature->name.empty());
        FUZZ_CHECK(pArmature->frameRate > 0.0f && pArmature->frameRate <= 1000.0f);
        std::set<std::string> seen;
        for (const engine::BoneData& bone : pArmature->bones)
        {
            FUZZ_CHECK(!bone.name.empty() && seen.count(bone.name) == 0);
            FUZZ_CHECK(bone.parent.empty() || seen.count(bone.parent) == 1);
            seen.insert(bone.name);
            FUZZ_CHECK(pArmature->findBone(bone.name) == &bone);
        }
        std::set<std::string> movements;
        for (const engine::MovementData& movement : pArmature->movements)
        {
            FUZZ_CHECK(!movement.name.empty() && movements.insert(movement.name).second);
            FUZZ_CHECK(movement.frames >= 0 && movement.frames <= 1000000 && movement.speed >= 0.0f);
            for (const auto& entry : movement.bones)
            {
                int nLast = -1;
                for (const engine::KeyFrameData& key : entry.second)
                {
                    FUZZ_CHECK(key.frame >= nLast && key.frame >= 0 && key.frame <= movement.frames);
                    nLast = key.frame;
                }
            }
            int nLast = -1;
            for (const engine::MovementEventData& event : movement.events)
            {
                FUZZ_CHECK(event.frame >= nLast);
                nLast = event.frame;
            }
        }
    }
    return 0;
}
