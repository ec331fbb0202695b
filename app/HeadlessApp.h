#pragma once

#include "engine/Application.h"

// The application until the game's own boot scene exists: sets up the view as the
// game will and runs an empty scene.
class HeadlessApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
