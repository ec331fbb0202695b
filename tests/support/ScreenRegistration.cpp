#include <gtest/gtest.h>

#include "game/ScreenRegistry.h"

namespace
{
// Every test that builds a screen manager finds the game's screens registered, as the
// boot scene registers them before it creates the manager.
class CScreenRegistration : public ::testing::Environment
{
public:
    void SetUp() override { RegisterAllScreens(); }
};

[[maybe_unused]] ::testing::Environment* const g_pScreenRegistration =
    ::testing::AddGlobalTestEnvironment(new CScreenRegistration());
} // namespace
