#pragma once

#include <string>

namespace engine
{
class Node;
}

// One bead's change record: the frame of its current element picture and the two sprites
// of a running change (old picture, new picture).
struct SChangeBeadEffectInfo
{
    std::string strFrameName;
    bool bLoaded = false;
    engine::Node* pOldSprite = nullptr;
    engine::Node* pNewSprite = nullptr;
};
