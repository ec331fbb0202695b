#pragma once

#include <array>
#include <atomic>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UI/framework/UIType.h"
#include "core/BaseSingleTon.h"
#include "core/SingleMgr.h"

namespace engine
{
class Layer;
class Layout;
class Node;
class Texture2D;
class Widget;
}

class CActivityFubenListUI;
class CActivityRankUI;
class CActivityUI;
class CAdvanceSucUI;
class CAnswerActivityUI;
class CAnswerUI;
class CArenaBattleCardUI;
class CArenaConfirmUI;
class CArenaLeaguePromoteUI;
class CArenaLeagueRankBattleQueueUI;
class CArenaLeagueRankUI;
class CArenaLeagueUI;
class CArenaParticipantAnswerUI;
class CArenaParticipantUI;
class CArenaRoundRankUI;
class CCardAddExpUI;
class CCardInfoUI;
class CCardOriginSourceUI;
class CCardPackageUI;
class CCardShowUI;
class CChoosePlayerUI;
class CCreatePlayerUI;
class CCrusadeRuleUI;
class CCrusadeUI;
class CDialogueUI;
class CEquipAdvanceUI;
class CEquipStrength;
class CExitGameUI;
class CFightOverUI;
class CFinalConfirmUI;
class CFinalContinueUI;
class CFinalUI;
class CFriendFightAffirmUI;
class CFriendHelpFightUI;
class CFriendInfoUI;
class CFriendListUI;
class CFubenBaseListUI;
class CFubenStarRankUI;
class CFubenSwordUI;
class CFubenUI;
class CGiftExchangeUI;
class CGmUI;
class CHeroAbstractUI;
class CHintAddFriendUI;
class CInputQuestionUI;
class CItemDetailUI;
class CItemPackageUI;
class CLoadFailUI;
class CLoadingUI;
class CLoginAccountUI;
class CLoginGameUI;
class CLoginLogoUI;
class CLoginModifyPasswordUI;
class CLoginNoticeUI;
class CLoginRegisterUI;
class CLoginSelectServerUI;
class CMailListUI;
class CMailSendUI;
class CMainSecondaryUI;
class CMainUI;
class CMopUpSucceedUI;
class CMopUpUI;
class CMouseMoveUI;
class CMsgBoxYesNo;
class CMsgLevelUpUI;
class CNewbieUI;
class CNoticeUI;
class COrdealShareUI;
class COtherAnswerUI;
class CPVPDefendUI;
class CPVPEnterUI;
class CPVPFightConfirUI;
class CPVPOverUI;
class CPVPRankUI;
class CPVPRewardListUI;
class CPVPRoleBattleQueueInfoUI;
class CPVPRuleUI;
class CPVPTrialReadyFightUI;
class CPVPUI;
class CPlayerInfoUI;
class CPlotUI;
class CPromptUI;
class CQuestionplazaShareUI;
class CQuestionplazaUI;
class CReceiveAllMailUI;
class CRechargeUI;
class CRewardConfirmUI;
class CSetBattleLeaderUI;
class CSetBattleMemberUI;
class CShopBuyConfir;
class CShopBuyUI;
class CShopSellUI;
class CShopUI;
class CSignInUI;
class CStandUI;
class CStrengthSucUI;
class CSystemNoticeUI;
class CSystemSetUI;
class CSystemUI;
class CTalkPlayerChatUI;
class CTalkPrivateUI;
class CTalkSpeakUI;
class CTalkUI;
class CTaskUI;
class CThewNoEnoughUI;
class CTouchGoldItemInfoUI;
class CTouchGoldUI;
class CTreasureBoxShowUI;
class CTreasureBoxUI;
class CUpdateResourcesUI;
class CVipUI;
class CUIBase;
class CUIImageMgr;

enum EDialogPromptType : int;
enum EPlayerType : int;

// One pending asynchronous picture load: the widget that gets the picture (null once the
// widget was destroyed) and the picture's file within the UI picture folder.
struct SThreadLoadTexInfo
{
    engine::Widget* pWidget;
    std::string strFile;
};

// The screen manager: at most one screen object per screen type, created on demand from
// the layout file that the UI configuration names and placed in one of eleven layers under
// the scene's root layout; shown as the one current screen or as an overlay, hidden,
// ticked every frame and every second, limited per client state and released at the end
// of the frame. It owns its screens, the layers, the sprite-sheet manager and the pending
// picture loads, and frees them when it is destroyed.
//
// Screen types outside 0..163 are refused by every operation: they also come from data
// and scripts.
class CUIManager : public CBaseSingleTon<CUIManager>, public CSingleMgr
{
public:
    // Depths of the layers in the main layout: the base layer, ten layer widgets and the
    // fight effect node at depth 6.
    static constexpr int BASE_LAYER_DEPTH = 0;
    static constexpr int EFFECT_NODE_DEPTH = 6;
    static constexpr int HIDDEN_LAYER_DEPTH = 9;
    static constexpr int LAYER_COUNT = 10;
    static const int LAYER_DEPTHS[LAYER_COUNT];

    CUIManager();
    ~CUIManager() override;
    CUIManager(const CUIManager&) = delete;
    CUIManager& operator=(const CUIManager&) = delete;

    // --- screen factories: each subsystem registers its screen classes by type before
    // the first screen is made, so the framework names none of them.
    using ScreenFactory = CUIBase* (*)();
    static void RegisterScreen(EUIType eType, ScreenFactory pCreate);
    template <class T>
    static void RegisterScreen(EUIType eType)
    {
        RegisterScreen(eType, []() -> CUIBase* { return new T(); });
    }

    // --- registry and layers

    // Attaches the layers to the scene's root layout; null attaches nothing.
    void SetMainLayer(engine::Layout* pMainLayout);
    engine::Layout* GetMainLayer() const { return m_pMainLayout; }
    engine::Layer* GetBaseLayer() const { return m_pBaseLayer; }
    engine::Node* GetEffectNode() const { return m_pEffectNode; }
    // The layer widget of a depth (1 to 5, 7 to 11); null for any other depth.
    engine::Layout* GetLayerWidget(int nDepth) const;

    // The screen of the type; null for a type outside 0..163 or without a screen.
    virtual CUIBase* GetUI(EUIType eType);
    // GetUI with a check of the screen's class: null for a screen of another class.
    template <class T>
    T* FindUI(EUIType eType)
    {
        return dynamic_cast<T*>(GetUI(eType));
    }
    // FindUI on the running screen manager; null while there is none. Never creates a screen.
    template <class T>
    static T* FindScreen(EUIType eType)
    {
        return m_pInstance != nullptr ? m_pInstance->FindUI<T>(eType) : nullptr;
    }
    bool _RegistUI(EUIType eType, CUIBase* pUI);
    bool _UnRegistUI(EUIType eType);
    // The layer widget that the type's screens go into: the one of the UI configuration's
    // Order; depth 1 for 1, 6, 9, any other value and a type without a row.
    engine::Layout* GetWidgetByUI(EUIType eType) const;
    bool AddChildPannel(CUIBase* pUI);
    bool RemoveChildPannel(CUIBase* pUI);
    CUIImageMgr* GetImageMgr() const { return m_pImageMgr; }

    // --- showing and hiding

    // Makes the type the current screen: the current one is hidden, the new one shown;
    // nothing when it is current already or cannot be created.
    void ShowPanel(EUIType eType);
    // Shows the type's screen as an overlay (current and last screen unchanged).
    virtual void ShowPanelDirect(EUIType eType);
    // Hides the type's screen when it is visible.
    virtual void HidePanelDirect(EUIType eType);
    // CreateUI, hidden when asked.
    CUIBase* CreateGetUI(EUIType eType, bool bHide);
    EUIType GetCurPanel() const { return m_eCurUIType; }
    EUIType GetLastPanel() const { return m_eLastUIType; }
    // No screen is current or last any more.
    virtual void ClearCurUI();
    void SetDialogPromptType(EDialogPromptType eType) { m_eDialogPromptType = eType; }
    EDialogPromptType GetDialogPromptType() const { return m_eDialogPromptType; }
    bool IsVisible(EUIType eType);

    // --- release and limits

    // Queues the type for release at the end of the frame, once; false when it has no
    // screen. The screen keeps working until then.
    virtual bool ReleaseUI(EUIType eType);
    bool EraseReleaseUI(EUIType eType);
    // Releases at once (the frame tick does it).
    bool _ReleaseUI(EUIType eType);
    // The types waiting for release, in request order.
    const std::vector<EUIType>& GetReleaseQueue() const { return m_vecReleaseUI; }
    // False for the screens that are never released (wait and load-fail panels, system
    // notice, notice bar, arena line-up panel, message box, touch trail, GM panel).
    bool CanDelUI(EUIType eType) const;
    // Forgets the deletable screens counted against the client state's open-screen limit.
    virtual void ClearOpenUIQueue();
    const std::deque<EUIType>& GetOpenUIQueue() const { return m_dequeOpenUI; }
    // Queues hidden deletable screens for release until the client state's limit holds.
    void CreateUINumsLimit(EUIType eNewType);

    // --- ticks and life

    // Every screen's tick, the queued releases (last request first), the logout and
    // re-login requests, then the sprite-sheet manager.
    void FrameOnMove(float dt) override;
    // Every screen's per-second tick.
    void FrameOnMovePerSecond(float dt);
    void OutputPlistLog();

    // Set by the publisher SDK's logout callback and by the boot scene's exit callback,
    // possibly outside the frame; the next frame tick acts on them.
    void RequestLogout() { m_bLogoutRequest.store(true); }
    bool IsLogoutRequested() const { return m_bLogoutRequest.load(); }
    void RequestReLogin() { m_bReLoginRequest.store(true); }
    bool IsReLoginRequested() const { return m_bReLoginRequest.load(); }

    // --- creation

    // The type's screen, created from its layout when missing (a queued release is
    // cancelled); null for a type without a screen class or one that cannot be built.
    CUIBase* CreateUI(EUIType eType);
    // Builds a freshly constructed screen from the type's layout; null on failure (the
    // caller keeps the object).
    CUIBase* CreateUI(EUIType eType, CUIBase* pUI);
    CUIBase* CreateUIOnPrivate(EUIType eType, CUIBase* pUI, const std::string& strFile);
    // A new widget tree read from the type's layout file after loading its sheets, owned
    // by the caller (autoreleased); null when the type has no layout file or it cannot be
    // read.
    engine::Layout* CreateWidget(EUIType eType);
    // The screens that always exist.
    bool CreateInitAllUI();

    // Each makes sure the screen of its type exists and returns it hidden (null when it
    // cannot be created).
    virtual CStandUI* CreateStandUI();                           // 5
    virtual CMainUI* CreateMainUI();                             // 4
    virtual CAnswerUI* CreateAnswerUI();                         // 6
    CFightOverUI* CreateFightOverUI();                           // 3
    CFubenUI* CreateFubenUI();                                   // 44
    CFubenBaseListUI* CreateFubenBaseListUI();                   // 45
    CSetBattleLeaderUI* CreateSetLeaderUI();                     // 29
    CCardPackageUI* CreateCardPackageUI();                       // 21
    CCardInfoUI* CreateCardInfoUI();                             // 17
    CSetBattleMemberUI* CreateSetMemberUI();                     // 53
    CItemPackageUI* CreateItemPackageUI();                       // 25
    CItemDetailUI* CreateItemDetailUI();                         // 26
    CMainSecondaryUI* CreateMainSecondaryUI();                   // 54
    CFriendListUI* CreateFriendUI();                             // 36
    CShopUI* CreateShopUI();                                     // 31
    CCardOriginSourceUI* CreateCardOriginSourceUI();             // 56
    CFriendInfoUI* CreateFriendInfoUI();                         // 40
    CFriendHelpFightUI* CreateFriendHelperUI();                  // 38
    CShopBuyConfir* CreateShopBuyConfir();                       // 32
    CActivityUI* CreateActivityUI();                             // 9
    CTreasureBoxUI* CreateTreasureBoxUI();                       // 30
    CActivityFubenListUI* CreateActivityFubenListUI();           // 10
    CLoadingUI* CreateLoadingUI();                               // 59
    CLoadFailUI* CreateLoadFailUI();                             // 83
    CThewNoEnoughUI* CreateThewNoEnoughUI();                     // 11
    CTreasureBoxShowUI* CreateTreasureBoxShowUI();               // 37
    CNoticeUI* CreateNoticeUI();                                 // 27
    CGmUI* CreateGmUI();                                         // 60
    CHintAddFriendUI* CreateHintAddFriendUI();                   // 67
    CSignInUI* CreateSignInUI();                                 // 33
    CSystemUI* CreateSystemUI();                                 // 61
    CSystemSetUI* CreateSystemSetUI();                           // 65
    CSystemNoticeUI* CreateSystemNoticeUI();                     // 63
    CPlotUI* CreatePlotUI();                                     // 74
    CChoosePlayerUI* CreateChoosePlayerUI();                     // 66
    CCardShowUI* CreateCardShowUI();                             // 78
    CTaskUI* CreateTaskUI();                                     // 79
    CFubenSwordUI* CreateFubenSwordUI();                         // 77
    CMailListUI* CreateMailListUI();                             // 13
    virtual CLoginAccountUI* CreateLoginAccountUI();             // 51
    virtual CLoginRegisterUI* CreateLoginRegisterUI();           // 81
    CMailSendUI* CreateMailSendUI();                             // 42
    virtual CLoginModifyPasswordUI* CreateModeifyPasswordUI();   // 82
    CRechargeUI* CreateRechargeUI();                             // 69
    CVipUI* CreateVipUI();                                       // 70
    CArenaParticipantUI* CreateArenaParticipantUI();             // 87
    virtual CArenaBattleCardUI* CreateArenaBattleCardUI();       // 91
    virtual CArenaRoundRankUI* CreateArenaRoundRankUI();         // 90
    CCardAddExpUI* CreateCardAddExpUI();                         // 94
    CFinalUI* CreateFinalUI();                                   // 102
    CFinalConfirmUI* CreateFinalConfirmUI();                     // 101
    CEquipStrength* CreateEquipStrengthUI();                     // 98
    CActivityRankUI* CreateActivityRankUI();                     // 107
    virtual CFinalContinueUI* CreateFinalContinueUI();           // 105
    CQuestionplazaUI* CreateQuestionplazaUI();                   // 96
    CArenaConfirmUI* CreateArenaConfirmUI();                     // 95
    CArenaParticipantAnswerUI* CreateArenaParticipantAnswerUI(); // 110
    virtual CMsgBoxYesNo* CreateYesNoMsgBox();                   // 8
    CAnswerActivityUI* CreateAnswerActivityUI();                 // 122
    CTalkSpeakUI* CreateTalkSpeakUI();                           // 144
    CTalkUI* CreateTalkUI();                                     // 145
    CTalkPlayerChatUI* CreateTalkPlayerChatUI();                 // 146
    CTalkPrivateUI* CreateTalkPrivateUI();                       // 147
    CPVPTrialReadyFightUI* CreatePVPTrialReadyFightUI();         // 155
    CShopSellUI* CreateShopSellUI();                             // 160
    CLoginSelectServerUI* CreateSelectServerUI();                // 113
    CReceiveAllMailUI* CreateReceiveAllMailUI();                 // 15

    // Created or reused without hiding.
    CDialogueUI* CreateFubenDialogueUI();                     // 2
    CLoginLogoUI* CreateLoginLogoUI();                        // 47
    virtual CUpdateResourcesUI* CreateUpdateResourcesUI();    // 48
    CInputQuestionUI* CreateInputQuestionUI();                // 112
    CLoginNoticeUI* CreateLoginNoticeUI();                    // 134
    CCreatePlayerUI* CreateCreatePlayerUI(EPlayerType eType); // 52, then ShowPlayerType
    // The login screen is hidden or shown directly, without its hooks.
    virtual CLoginGameUI* CreateLoginGameUI();         // 49
    CLoginGameUI* CreateShowLoginGameUI();             // 49
    CFriendFightAffirmUI* CreateFriendFightAffirmUI(); // 39
    // Screens that build their own root instead of reading a layout.
    CNewbieUI* CreateNewbieUI();       // 76, hidden
    CMouseMoveUI* CreateMouseMoveUI(); // 132, reused when it exists
    // The plot screen when missing, then the tutorial overlay.
    CNewbieUI* CreateNoviceUI();

    // --- pictures

    // The type's sheets: its configured ones, then its dynamic ones.
    void LoadPlist(EUIType eType);
    void UnLoadPlist(EUIType eType);
    // The sheets a screen type uses: its configuration row's, then those added at run time.
    std::vector<unsigned int> GetPlistIds(EUIType eType) const;
    void PushDynamicPlistID(EUIType eType, int nId);
    // Sets a picture from a sheet frame (the sheet that holds it is loaded and stays).
    void LoadPlistTexture(EUIType eType, engine::Widget* pWidget, const std::string& strFrame);
    // Loads a single picture asynchronously; completions are matched to requests in
    // request order, and the widget fades in.
    void LoadCtrlTexture(engine::Widget* pWidget, const std::string& strFile);
    void LoadCtrlTextureSync(engine::Widget* pWidget, const std::string& strFile);
    void LoadCtrlEmptyTexture(engine::Widget* pWidget);
    static std::string GetIconFullFile(const std::string& strFile);
    // The destruction callback of widgets with pending loads.
    void OnWidgetDesCallBack(engine::Widget* pWidget);
    const std::list<SThreadLoadTexInfo>& GetPendingLoads() const { return m_listLoadTex; }

private:
    template <class T>
    T* CreateHiddenUI(EUIType eType);
    template <class T>
    T* CreateShownUI(EUIType eType);
    template <class T>
    T* CreateOwnRootUI(EUIType eType);
    // A new object of the type's screen class; null for types without one and for those
    // that only their dedicated operation creates.
    static CUIBase* NewUIObject(EUIType eType);
    static std::array<ScreenFactory, EUIType_Count>& ScreenFactories();
    // CreateUI(type, object), then the root into its layer; the object is released when
    // it is not the one registered.
    CUIBase* BuildUI(EUIType eType, CUIBase* pNew);
    void CallLuaHook(const char* szName, EUIType eType);
    void OnLoadTextureFinished(engine::Texture2D* pTexture);
    void ReleaseAllUI();

    CUIBase* m_pUI[EUIType_Count];
    std::vector<EUIType> m_vecReleaseUI;
    engine::Layout* m_pMainLayout = nullptr;
    CUIImageMgr* m_pImageMgr = nullptr;
    EUIType m_eCurUIType = EUIType_None;
    EUIType m_eLastUIType = EUIType_None;
    std::deque<EUIType> m_dequeOpenUI;
    EDialogPromptType m_eDialogPromptType = static_cast<EDialogPromptType>(0);
    engine::Layer* m_pBaseLayer = nullptr;
    engine::Node* m_pEffectNode = nullptr;
    engine::Layout* m_pLayerWidget[LAYER_COUNT];
    std::map<EUIType, std::vector<int>> m_mapDynamicPlist;
    std::list<SThreadLoadTexInfo> m_listLoadTex;
    std::vector<EUIType> m_vecKeepUI;
    std::atomic<bool> m_bLogoutRequest{false};
    std::atomic<bool> m_bReLoginRequest{false};
    // Callbacks that may outlive the manager (picture loads, widget destruction) hold a
    // weak look at it.
    std::shared_ptr<int> m_pLifeToken;
};
