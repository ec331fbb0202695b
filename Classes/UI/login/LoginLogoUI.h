#pragma once

#include <cstdint>

#include "UI/framework/UIBase.h"

// The logo shown at start (screen type 47); after configuration int 26 seconds of wall
// clock it gives way to the start screen.
class CLoginLogoUI : public CUIBase
{
public:
    CLoginLogoUI() = default;

    bool InitUI(engine::Widget* pRoot) override;
    void FrameOnMove(float dt) override;
    // Wall-clock milliseconds of the game clock; tests replace it.
    virtual int64_t GetSystemTime();

    void PushButton(engine::Ref* pSender, engine::TouchEventType eType)
    {
        (void)pSender;
        (void)eType;
    }
    bool IsDone() const { return m_bDone; }

private:
    bool m_bDone = false;
    int64_t m_nStartTime = 0;
};
