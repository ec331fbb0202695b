/*
 * Resets a ranking row by assigning a default-constructed one, so the member initialisers decide
 * the cleared values.
 */
#include "dungeon/FinishActivityInfo.h"

void CFinishActivityInfo::ClearActivityInfo()
{
    *this = CFinishActivityInfo();
}
