#pragma once

// Convenience header: every geometry and colour type of the engine.
#include "engine/AffineTransform.h"
#include "engine/Color3B.h"
#include "engine/Color4B.h"
#include "engine/Rect.h"
#include "engine/Size.h"
#include "engine/Vec2.h"
