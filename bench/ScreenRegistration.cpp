#include "game/ScreenRegistry.h"

namespace
{
// The benchmarks build screen managers as the boot scene does, after the screens are registered.
[[maybe_unused]] const bool g_bScreensRegistered = (RegisterAllScreens(), true);
} // namespace
