/*
 * Builds autoreleased skins from a picture file or a sprite frame name; if loading fails, the
 * half-made object is released and the caller gets null.
 */
#include "engine/Skin.h"

namespace engine
{

Skin* Skin::create(const std::string& strFile)
{
    Skin* pSkin = new Skin();
    if (!pSkin->initWithFile(strFile))
    {
        pSkin->release();
        return nullptr;
    }
    pSkin->autorelease();
    return pSkin;
}

Skin* Skin::createWithSpriteFrameName(const std::string& strFrameName)
{
    Skin* pSkin = new Skin();
    if (!pSkin->initWithSpriteFrameName(strFrameName))
    {
        pSkin->release();
        return nullptr;
    }
    pSkin->autorelease();
    return pSkin;
}

} // namespace engine
