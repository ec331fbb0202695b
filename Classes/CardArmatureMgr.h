#pragma once

namespace engine
{
class Widget;
}

// Card armatures attached to widgets.
class CCardArmatureMgr
{
public:
    CCardArmatureMgr() = default;

    // Drops the armature attached to a widget that goes away or gets a new picture; no
    // armature is attached to widgets yet.
    void OnWidgetDel(engine::Widget* pWidget) { (void)pWidget; }
};
