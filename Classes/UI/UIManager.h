#pragma once

#include "BaseSingleTon.h"
#include "SingleMgr.h"

namespace engine
{
class Node;
}

class CLoginLogoUI;
class CLoginNoticeUI;
class CUpdateResourcesUI;

// Screen types 0 to 163; 163 also means that no screen is current.
enum EUIType
{
    EUIType_LoadingUI = 59,
    EUIType_LoadFailUI = 83,
    EUIType_None = 163,
};

// The screen manager: at most one screen object per screen type, created on demand from
// its layout file, shown, hidden, ticked and released at the end of the frame.
class CUIManager : public CBaseSingleTon<CUIManager>, public CSingleMgr
{
public:
    CUIManager() = default;

    // The scene's root layout, under which the screen layers are placed.
    void SetMainLayer(engine::Node* pMainLayout);
    engine::Node* GetMainLayer() const { return m_pMainLayout; }

    // A new widget tree read from the type's layout file, owned by the caller; null when
    // the type has no layout file or it cannot be read.
    engine::Node* CreateWidget(EUIType eType);

    // Makes the type the current screen; nothing when it cannot be created.
    void ShowPanel(EUIType eType);
    // Shows the type's screen as an overlay (the current screen stays); nothing when it
    // cannot be created.
    virtual void ShowPanelDirect(EUIType eType);
    // Hides the type's screen; nothing when it has none or it is hidden already.
    virtual void HidePanelDirect(EUIType eType);
    // Ticks every existing screen once a second.
    void FrameOnMovePerSecond(float dt);

    // The screens that always exist.
    bool CreateInitAllUI();
    CLoginLogoUI* CreateLoginLogoUI();
    CUpdateResourcesUI* CreateUpdateResourcesUI();
    CLoginNoticeUI* CreateLoginNoticeUI();

    // Set by the exit callback of the publisher SDK: the next frame starts the platform
    // login again.
    void RequestReLogin() { m_bReLoginRequest = true; }
    bool IsReLoginRequested() const { return m_bReLoginRequest; }

private:
    engine::Node* m_pMainLayout = nullptr;
    bool m_bReLoginRequest = false;
};
