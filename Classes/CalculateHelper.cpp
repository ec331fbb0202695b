/*
 * Registering the formulas has an empty body, so calling it changes no state.
 */
#include "CalculateHelper.h"

void CCalculateHelper::RegisterFormulas()
{
}
