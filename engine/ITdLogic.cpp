#include "engine/ITdLogic.h"

#include "engine/DesktopTdLogic.h"

namespace engine {

namespace {
ITdLogic* s_pLogic = nullptr;
}

ITdLogic* ITdLogic::getInstance() {
    static DesktopTdLogic s_desktop;
    return s_pLogic != nullptr ? s_pLogic : &s_desktop;
}

void ITdLogic::setInstance(ITdLogic* pLogic) { s_pLogic = pLogic; }

} // namespace engine
