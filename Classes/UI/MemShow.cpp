#include "MemShow.h"

void CMemShow::CreateText()
{
    // The label is a text widget on the screen manager's layers, which the screen
    // framework builds; without them there is nothing to attach it to.
}
