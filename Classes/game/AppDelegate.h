#pragma once

#include "engine/Application.h"

// The application delegate: window, design resolution and frame rate at launch, and what
// the game does when it goes to the background and comes back.
class AppDelegate : public engine::Application
{
public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
