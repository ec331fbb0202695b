/*
 * Keeps the installed platform implementation in one file-local pointer, null until set and never
 * deleted here.
 */
#include "engine/IAppPlatform.h"

namespace engine
{

namespace
{
IAppPlatform* s_pPlatform = nullptr;
}

IAppPlatform* IAppPlatform::getInstance()
{
    return s_pPlatform;
}

void IAppPlatform::setInstance(IAppPlatform* pPlatform)
{
    s_pPlatform = pPlatform;
}

} // namespace engine
