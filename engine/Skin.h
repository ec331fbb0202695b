#pragma once

#include <string>

#include "engine/Sprite.h"

namespace engine
{

// A sprite made to be shown by an armature bone.
class Skin : public Sprite
{
public:
    // Null when the picture or frame cannot be found.
    static Skin* create(const std::string& strFile);
    static Skin* createWithSpriteFrameName(const std::string& strFrameName);

    Skin() = default;
};

} // namespace engine
