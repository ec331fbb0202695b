#pragma once

// Puts the screens of this subsystem into the screen manager's factory table.
void RegisterFrameworkScreens();
