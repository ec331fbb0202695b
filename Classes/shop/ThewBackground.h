#pragma once

#include "Support/Synchronizate.h"

// Posted when the application returns to the foreground: recalculates the stamina
// regeneration on the main thread.
class CThewBackground : public CSynchronizate
{
public:
    CThewBackground() = default;

    void DoSynchronizate() override;
};
