#include "shop/ThewBackground.h"

void CThewBackground::DoSynchronizate()
{
    // The stamina helper runs no countdown before a login fills the stamina, so there is
    // nothing to recalculate.
}
