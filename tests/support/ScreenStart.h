#pragma once

class CUIManager;

namespace engine
{
class Layout;
class Scene;
} // namespace engine

namespace testsupport
{

// Gives the screen manager a new 640 x 960 main layout in the scene and initialises it, as the
// boot scene does; returns the layout.
engine::Layout* StartScreenManager(CUIManager* pUI, engine::Scene* pScene);

// From now on every frame ticks the event manager, then the screen manager, as the boot scene
// does. Scheduled under pOwner: unscheduleUpdate(pOwner) stops it.
void TickScreensEachFrame(void* pOwner);

} // namespace testsupport
