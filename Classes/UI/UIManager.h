#pragma once

#include <deque>
#include <vector>

#include "BaseSingleTon.h"
#include "SingleMgr.h"

namespace engine
{
class Node;
}

class CAnswerUI;
class CArenaBattleCardUI;
class CArenaRoundRankUI;
class CFinalContinueUI;
class CLoginAccountUI;
class CLoginGameUI;
class CLoginLogoUI;
class CLoginModifyPasswordUI;
class CLoginNoticeUI;
class CLoginRegisterUI;
class CMainUI;
class CMsgBoxYesNo;
class CStandUI;
class CUIBase;
class CUIImageMgr;
class CUpdateResourcesUI;

// Screen types 0 to 163; 163 also means that no screen is current.
enum EUIType : int
{
    EUIType_Min = 0,
    EUIType_MsgBoxYesNo = 8,
    EUIType_UpdateResourcesUI = 48,
    EUIType_LoadingUI = 59,
    EUIType_LoadFailUI = 83,
    EUIType_None = 163,
};

// The screen manager: at most one screen object per screen type, created on demand from
// its layout file, shown, hidden, ticked and released at the end of the frame.
class CUIManager : public CBaseSingleTon<CUIManager>, public CSingleMgr
{
public:
    // Creates the sprite-sheet manager and registers it as a sub-manager.
    CUIManager();
    ~CUIManager() override;
    CUIManager(const CUIManager&) = delete;
    CUIManager& operator=(const CUIManager&) = delete;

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

    // The operations below are virtual so that tests can record what the client states
    // ask of the screen manager.

    // Shows the type's screen as an overlay (current and last screen unchanged).
    virtual void ShowPanelDirect(EUIType eType);
    // Hides the type's screen when it is visible.
    virtual void HidePanelDirect(EUIType eType);
    // No screen is current or last any more.
    virtual void ClearCurUI();
    EUIType GetCurPanel() const { return m_eCurUIType; }
    EUIType GetLastPanel() const { return m_eLastUIType; }

    // Queues the type for release at the end of the frame, once; false for a type outside
    // 0 to 163. The screen keeps working until then.
    virtual bool ReleaseUI(EUIType eType);
    // The types waiting for release, in request order.
    const std::vector<EUIType>& GetReleaseQueue() const { return m_vecReleaseUI; }
    // Forgets the deletable screens counted against the client state's open-screen limit.
    virtual void ClearOpenUIQueue();

    CUIImageMgr* GetImageMgr() const { return m_pImageMgr; }
    // Ticks every existing screen once a second.
    void FrameOnMovePerSecond(float dt);

    // The screens that always exist.
    bool CreateInitAllUI();
    CLoginLogoUI* CreateLoginLogoUI();
    virtual CUpdateResourcesUI* CreateUpdateResourcesUI();
    // The message box (type 8), created when missing and hidden.
    virtual CMsgBoxYesNo* CreateYesNoMsgBox();
    CLoginNoticeUI* CreateLoginNoticeUI();
    // Each makes sure the screen of its type exists and returns it hidden, null when it
    // cannot be created.
    virtual CLoginGameUI* CreateLoginGameUI();                  // 49
    virtual CLoginAccountUI* CreateLoginAccountUI();            // 51
    virtual CLoginRegisterUI* CreateLoginRegisterUI();          // 81
    virtual CLoginModifyPasswordUI* CreateModeifyPasswordUI();  // 82
    virtual CMainUI* CreateMainUI();                            // 4
    virtual CStandUI* CreateStandUI();                          // 5
    virtual CAnswerUI* CreateAnswerUI();                        // 6
    virtual CArenaRoundRankUI* CreateArenaRoundRankUI();        // 90
    virtual CArenaBattleCardUI* CreateArenaBattleCardUI();      // 91
    virtual CFinalContinueUI* CreateFinalContinueUI();          // 105

    // Set by the exit callback of the publisher SDK: the next frame starts the platform
    // login again.
    void RequestReLogin() { m_bReLoginRequest = true; }
    bool IsReLoginRequested() const { return m_bReLoginRequest; }

private:
    static bool IsValidType(EUIType eType) { return eType >= EUIType_Min && eType <= EUIType_None; }

    std::vector<EUIType> m_vecReleaseUI;
    engine::Node* m_pMainLayout = nullptr;
    CUIImageMgr* m_pImageMgr = nullptr;
    EUIType m_eCurUIType = EUIType_None;
    EUIType m_eLastUIType = EUIType_None;
    std::deque<EUIType> m_dequeOpenUI;
    bool m_bReLoginRequest = false;
};
