#pragma once

#include "UIBase.h"

namespace engine
{
class EventListenerTouchOneByOne;
class Node;
}

// The touch trail (screen type 132): a full-screen overlay that builds its own root
// instead of reading a layout, and listens to every touch without swallowing it, so the
// screens below get the same touches.
class CMouseMoveUI : public CUIBase
{
public:
    CMouseMoveUI() = default;
    ~CMouseMoveUI() override;

    // Binds the screen to a new layout of the design-resolution size, then adds the touch
    // node and the listener.
    bool Init();
    void CreateTouchPanel();
    // At most one listener: a registered one is removed first.
    void AddTouchEvent();
    void RemoveListener();
    bool ReleaseUI() override;
    void OnShowPanel() override;

    engine::EventListenerTouchOneByOne* GetTouchListener() const { return m_pTouchListener; }

private:
    engine::EventListenerTouchOneByOne* m_pTouchListener = nullptr;
    engine::Node* m_pTouchNode = nullptr;
};
