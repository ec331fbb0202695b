/*
 * Keeps one process-wide pointer, unlocked, which stays null until an implementation is installed.
 */
#include "engine/ITdLogic.h"

namespace engine
{

namespace
{
ITdLogic* s_pLogic = nullptr;
}

ITdLogic* ITdLogic::getInstance()
{
    return s_pLogic;
}

void ITdLogic::setInstance(ITdLogic* pLogic)
{
    s_pLogic = pLogic;
}

} // namespace engine
