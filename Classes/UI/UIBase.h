#pragma once

#include "engine/Layer.h"

namespace engine
{
class Widget;
}

// Base of every screen: a layer that owns the root widget read from the screen's layout
// file. It is bound to its root once; a derived screen binds its controls by their tags in
// DoDataExchange and adds its touch handlers in DoEventAdd.
class CUIBase : public engine::Layer
{
public:
    CUIBase() = default;
    ~CUIBase() override = default;

    // Stores the root, then binds the controls and adds the handlers; true whatever they
    // return.
    virtual bool InitUI(engine::Widget* pRoot);
    virtual bool DoDataExchange() { return true; }
    virtual bool DoEventAdd() { return true; }

protected:
    // Not retained: the widget lives while it is a child of one of the manager's layers.
    engine::Widget* m_pRoot = nullptr;
};
