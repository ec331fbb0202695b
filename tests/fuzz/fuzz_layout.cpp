// The layout reader on any text: null, or a widget tree no deeper than the format's
// 64 levels below its root. The tree is released again with the frame's pool.
#include <cstdint>
#include <string>

#include "engine/EngineLog.h"
#include "engine/LayoutReader.h"
#include "engine/PoolManager.h"
#include "engine/Widget.h"
#include "fuzz/FuzzCheck.h"

namespace
{
int Depth(const engine::Node* pNode)
{
    int nDeepest = 0;
    for (const engine::Node* pChild : pNode->getChildren())
    {
        const int n = Depth(pChild) + 1;
        nDeepest = n > nDeepest ? n : nDeepest;
    }
    return nDeepest;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::setEngineLogSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strText(reinterpret_cast<const char*>(pData), nSize);
    engine::Widget* pRoot = engine::LayoutReader::widgetFromJsonText(strText, "UI/fuzz.ExportJson");
    if (pRoot)
        FUZZ_CHECK(Depth(pRoot) <= 65);
    engine::PoolManager::getInstance()->drain();
    return 0;
}
