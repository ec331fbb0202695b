/*
 * Builds a scene as large as the director's window size; when init() fails, the scene is deleted
 * and create() returns nullptr.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine
{

Scene* Scene::create()
{
    Scene* pRet = new Scene();
    if (!pRet->init())
    {
        delete pRet;
        return nullptr;
    }
    pRet->autorelease();
    return pRet;
}

bool Scene::init()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace engine
