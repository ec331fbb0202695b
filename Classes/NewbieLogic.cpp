/*
 * Init has nothing to set up and simply reports success.
 */
#include "NewbieLogic.h"

bool CNewbieLogic::Init()
{
    return true;
}
