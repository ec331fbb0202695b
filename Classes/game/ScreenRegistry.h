#pragma once

// Fills the screen manager's factory table with every subsystem's screens; done before
// the first screen is made, wherever a screen manager is built.
void RegisterAllScreens();
