/*
 * Sizes each new layer from the Director's window size once, in init, so that size must be set
 * before create is called.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine
{

Layer* Layer::create()
{
    Layer* pRet = new Layer();
    if (!pRet->init())
    {
        delete pRet;
        return nullptr;
    }
    pRet->autorelease();
    return pRet;
}

bool Layer::init()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace engine
