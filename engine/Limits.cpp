#include "engine/Limits.h"

namespace engine
{

Limits& Limits::get()
{
    static Limits s_limits;
    return s_limits;
}

void Limits::reset()
{
    get() = Limits();
}

} // namespace engine
