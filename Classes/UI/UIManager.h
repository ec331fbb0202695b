#pragma once

#include "BaseSingleTon.h"
#include "SingleMgr.h"

namespace engine
{
class Node;
}

class CLoginLogoUI;
class CLoginNoticeUI;
class CMsgBoxYesNo;
class CUIBase;
class CUpdateResourcesUI;

// Screen types 0 to 163; 163 also means that no screen is current.
enum EUIType
{
    EUIType_MsgBoxYesNo = 8,
    EUIType_UpdateResourcesUI = 48,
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

    // The screen of the type; null for a type above 163 or without a screen.
    virtual CUIBase* GetUI(EUIType eType);

    // Makes the type the current screen; nothing when it cannot be created.
    void ShowPanel(EUIType eType);
    // Ticks every existing screen once a second.
    void FrameOnMovePerSecond(float dt);

    // The screens that always exist.
    bool CreateInitAllUI();
    CLoginLogoUI* CreateLoginLogoUI();
    virtual CUpdateResourcesUI* CreateUpdateResourcesUI();
    // The message box (type 8), created when missing and hidden.
    virtual CMsgBoxYesNo* CreateYesNoMsgBox();
    CLoginNoticeUI* CreateLoginNoticeUI();

    // Set by the exit callback of the publisher SDK: the next frame starts the platform
    // login again.
    void RequestReLogin() { m_bReLoginRequest = true; }
    bool IsReLoginRequested() const { return m_bReLoginRequest; }

private:
    engine::Node* m_pMainLayout = nullptr;
    bool m_bReLoginRequest = false;
};
