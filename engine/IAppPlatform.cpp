#include "engine/IAppPlatform.h"

#include "engine/DesktopAppPlatform.h"

namespace engine {

namespace {
IAppPlatform* s_pPlatform = nullptr;
}

IAppPlatform* IAppPlatform::getInstance() {
    static DesktopAppPlatform s_desktop;
    return s_pPlatform != nullptr ? s_pPlatform : &s_desktop;
}

void IAppPlatform::setInstance(IAppPlatform* pPlatform) { s_pPlatform = pPlatform; }

} // namespace engine
