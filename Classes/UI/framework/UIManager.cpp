/*
 * Holds at most one screen object per type in m_pUI, builds it on first demand from its layout
 * file, hangs its root into a depth layer and shows, hides, ticks and releases it. Creation runs
 * through CreateUI, BuildUI and CreateUIOnPrivate, which also load the sprite sheets of the type.
 * ReleaseUI only queues a type; FrameOnMove destroys it later, and asking for the screen again
 * before that cancels the request. Pictures loaded in the background are matched to their widgets
 * through the first-in, first-out list m_listLoadTex.
 */
#include "UI/framework/UIManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/Button.h"
#include "engine/Console.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/ImageView.h"
#include "engine/Layer.h"
#include "engine/Layout.h"
#include "engine/LayoutReader.h"
#include "engine/LoadingBar.h"
#include "engine/TextureCache.h"

#include "Support/Log.h"
#include "UI/arena/ArenaBattleCardUI.h"
#include "UI/arena/ArenaConfirmUI.h"
#include "UI/arena/ArenaLeaguePromoteUI.h"
#include "UI/arena/ArenaLeagueRankBattleQueueUI.h"
#include "UI/arena/ArenaLeagueRankUI.h"
#include "UI/arena/ArenaLeagueUI.h"
#include "UI/arena/ArenaParticipantAnswerUI.h"
#include "UI/arena/ArenaParticipantUI.h"
#include "UI/arena/ArenaRoundRankUI.h"
#include "UI/arena/CrusadeRuleUI.h"
#include "UI/arena/CrusadeUI.h"
#include "UI/arena/FinalConfirmUI.h"
#include "UI/arena/FinalContinueUI.h"
#include "UI/arena/FinalUI.h"
#include "UI/arena/PVPDefendUI.h"
#include "UI/arena/PVPEnterUI.h"
#include "UI/arena/PVPFightConfirUI.h"
#include "UI/arena/PVPOverUI.h"
#include "UI/arena/PVPRankUI.h"
#include "UI/arena/PVPRewardListUI.h"
#include "UI/arena/PVPRoleBattleQueueInfoUI.h"
#include "UI/arena/PVPRuleUI.h"
#include "UI/arena/PVPTrialReadyFightUI.h"
#include "UI/arena/PVPUI.h"
#include "UI/battle/DialogueUI.h"
#include "UI/battle/FightOverUI.h"
#include "UI/battle/StandUI.h"
#include "UI/cards/AdvanceSucUI.h"
#include "UI/cards/CardAddExpUI.h"
#include "UI/cards/CardInfoUI.h"
#include "UI/cards/CardOriginSourceUI.h"
#include "UI/cards/CardPackageUI.h"
#include "UI/cards/CardShowUI.h"
#include "UI/cards/EquipAdvanceUI.h"
#include "UI/cards/EquipStrength.h"
#include "UI/cards/HeroAbstractUI.h"
#include "UI/cards/ItemDetailUI.h"
#include "UI/cards/ItemPackageUI.h"
#include "UI/cards/SetBattleLeaderUI.h"
#include "UI/cards/SetBattleMemberUI.h"
#include "UI/cards/StrengthSucUI.h"
#include "UI/cards/TreasureBoxShowUI.h"
#include "UI/cards/TreasureBoxUI.h"
#include "UI/dungeon/ActivityFubenListUI.h"
#include "UI/dungeon/ActivityRankUI.h"
#include "UI/dungeon/ActivityUI.h"
#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/dungeon/FubenStarRankUI.h"
#include "UI/dungeon/FubenSwordUI.h"
#include "UI/dungeon/FubenUI.h"
#include "UI/dungeon/MopUpSucceedUI.h"
#include "UI/dungeon/MopUpUI.h"
#include "UI/dungeon/RewardConfirmUI.h"
#include "UI/dungeon/SignInUI.h"
#include "UI/dungeon/TaskUI.h"
#include "UI/framework/LoadFailUI.h"
#include "UI/framework/LoadingUI.h"
#include "UI/framework/MouseMoveUI.h"
#include "UI/framework/MsgBoxYesNo.h"
#include "UI/framework/PlistPngMgr.h"
#include "UI/framework/PromptUI.h"
#include "UI/framework/UIImageMgr.h"
#include "UI/game/GmUI.h"
#include "UI/game/UpdateResourcesUI.h"
#include "UI/login/ChoosePlayerUI.h"
#include "UI/login/CreatePlayerUI.h"
#include "UI/login/LoginAccountUI.h"
#include "UI/login/LoginGameUI.h"
#include "UI/login/LoginLogoUI.h"
#include "UI/login/LoginModifyPasswordUI.h"
#include "UI/login/LoginNoticeUI.h"
#include "UI/login/LoginRegisterUI.h"
#include "UI/login/LoginSelectServerUI.h"
#include "UI/main/ExitGameUI.h"
#include "UI/main/MainSecondaryUI.h"
#include "UI/main/MainUI.h"
#include "UI/main/MsgLevelUpUI.h"
#include "UI/main/PlayerInfoUI.h"
#include "UI/main/SystemNoticeUI.h"
#include "UI/main/SystemSetUI.h"
#include "UI/main/SystemUI.h"
#include "UI/quiz/AnswerActivityUI.h"
#include "UI/quiz/AnswerUI.h"
#include "UI/quiz/InputQuestionUI.h"
#include "UI/quiz/OrdealShareUI.h"
#include "UI/quiz/OtherAnswerUI.h"
#include "UI/quiz/QuestionplazaShareUI.h"
#include "UI/quiz/QuestionplazaUI.h"
#include "UI/shop/GiftExchangeUI.h"
#include "UI/shop/RechargeUI.h"
#include "UI/shop/ShopBuyConfir.h"
#include "UI/shop/ShopBuyUI.h"
#include "UI/shop/ShopSellUI.h"
#include "UI/shop/ShopUI.h"
#include "UI/shop/ThewNoEnoughUI.h"
#include "UI/shop/TouchGoldItemInfoUI.h"
#include "UI/shop/TouchGoldUI.h"
#include "UI/shop/VipUI.h"
#include "UI/social/FriendFightAffirmUI.h"
#include "UI/social/FriendHelpFightUI.h"
#include "UI/social/FriendInfoUI.h"
#include "UI/social/FriendListUI.h"
#include "UI/social/HintAddFriendUI.h"
#include "UI/social/MailListUI.h"
#include "UI/social/MailSendUI.h"
#include "UI/social/NoticeUI.h"
#include "UI/social/ReceiveAllMailUI.h"
#include "UI/social/TalkPlayerChatUI.h"
#include "UI/social/TalkPrivateUI.h"
#include "UI/social/TalkSpeakUI.h"
#include "UI/social/TalkUI.h"
#include "UI/tutorial/NewbieUI.h"
#include "UI/tutorial/PlotUI.h"
#include "cards/CardArmatureMgr.h"
#include "core/LuaLogic.h"
#include "core/Platform.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GmCommandSend.h"
#include "game/Player.h"
#include "tables/TableDataMgr.h"
#include "tables/UIConfig.h"
#include "tutorial/NewbieLogic.h"

// The depth of each entry of m_pLayerWidget. Index and depth drift apart after 5: index 4 has
// depth 5, but index 5 has depth 7, and no layer has depth 6. Find a layer by its depth with
// GetLayerWidget, not by indexing.
const int CUIManager::LAYER_DEPTHS[CUIManager::LAYER_COUNT] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11};

namespace
{
// Screens that CreateUINumsLimit must not pick. CreateUIOnPrivate does not even put them in
// m_dequeOpenUI, so they use up none of the limit. An explicit ReleaseUI does not consult this
// list and still queues them.
const EUIType KEPT_UI_TYPES[] = {
    EUIType_LoadingUI,         EUIType_LoadFailUI,  EUIType_SystemNoticeUI, EUIType_NoticeUI,
    EUIType_ArenaBattleCardUI, EUIType_MsgBoxYesNo, EUIType_MouseMoveUI,    EUIType_GmUI};
const float FADE_IN_SECONDS = 0.05f;
// "Not enough hidden screens to release" in the GBK code page of the debug log.
const char* const LIMIT_NOT_REACHED =
    "\xc9\xbe\xb3\xfd\xb6\xe0\xd3\xe0\xb5\xc4\xbd\xe7\xc3\xe6\xce\xb4\xb4\xef"
    "\xb5\xbd\xb1\xea\xd7\xbc\xa3\xa1";

// Prefers the log of the game logic and falls back to the current one. Both may be missing, so
// callers test the result for null.
Log* DebugLog()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr && pLogic->GetLog() != nullptr ? pLogic->GetLog() : Log::Current();
}

// Decides whether DetachNode may clean up and whether _ReleaseUI may sweep the texture cache; a
// null director counts as the engine being gone.
bool IsEngineAlive()
{
    return engine::Director::peekInstance() != nullptr;
}

// Takes a node out of its parent, by default with a clean-up of its actions and timers;
// once the engine is gone there is nothing left to clean up, and the services a clean-up
// would reach no longer exist.
void DetachNode(engine::Node* pNode, bool bCleanup = true)
{
    if (pNode != nullptr && pNode->getParent() != nullptr)
        pNode->removeFromParentAndCleanup(bCleanup && IsEngineAlive());
}

// A widget's kind by its description.
enum class EPictureKind
{
    None,
    ImageView,
    LoadingBar,
    Layout,
    Button,
};

// Both the description and the real class must match, which is what allows SetPicture to use
// static_cast. A widget derived from Button that describes itself by another name therefore yields
// None and gets no picture. Null yields None as well.
EPictureKind PictureKind(engine::Widget* pWidget)
{
    if (pWidget == nullptr)
        return EPictureKind::None;
    const std::string strKind = pWidget->getDescription();
    if (strKind == "ImageView" && dynamic_cast<engine::ImageView*>(pWidget) != nullptr)
        return EPictureKind::ImageView;
    if (strKind == "LoadingBar" && dynamic_cast<engine::LoadingBar*>(pWidget) != nullptr)
        return EPictureKind::LoadingBar;
    if (strKind == "Layout" && dynamic_cast<engine::Layout*>(pWidget) != nullptr)
        return EPictureKind::Layout;
    if (strKind == "Button" && dynamic_cast<engine::Button*>(pWidget) != nullptr)
        return EPictureKind::Button;
    return EPictureKind::None;
}

// Sets a picture by kind; buttons only when bButtons (the synchronous and empty loads
// leave them alone).
void SetPicture(engine::Widget* pWidget, const std::string& strFile, engine::TextureResType eType,
                bool bButtons)
{
    // Each kind has its own setter, and a widget of no known kind, null included, is left as it
    // is. For a button only the normal state is replaced.
    switch (PictureKind(pWidget))
    {
        case EPictureKind::ImageView:
            static_cast<engine::ImageView*>(pWidget)->loadTexture(strFile, eType);
            break;
        case EPictureKind::LoadingBar:
            static_cast<engine::LoadingBar*>(pWidget)->loadTexture(strFile, eType);
            break;
        case EPictureKind::Layout:
            static_cast<engine::Layout*>(pWidget)->setBackGroundImage(strFile, eType);
            break;
        case EPictureKind::Button:
            if (bButtons)
                static_cast<engine::Button*>(pWidget)->loadTextureNormal(strFile, eType);
            break;
        case EPictureKind::None:
            break;
    }
}
} // namespace

CUIManager::CUIManager()
    : m_pImageMgr(new CUIImageMgr())
    , m_pLifeToken(std::make_shared<int>(0))
{
    // A null slot means that the type has no screen; GetUI and the loops over all types rely on
    // it.
    std::fill(std::begin(m_pUI), std::end(m_pUI), nullptr);
    RegisterMgr(m_pImageMgr);
    // create returns an object that the engine frees by itself unless someone holds it. The retain
    // keeps the base layer, the effect node and the layers alive while they have no parent, before
    // SetMainLayer or between two main layouts. The destructor gives back these references.
    m_pBaseLayer = engine::Layer::create();
    m_pBaseLayer->retain();
    m_pEffectNode = engine::Node::create();
    m_pEffectNode->retain();
    for (int i = 0; i < LAYER_COUNT; ++i)
    {
        m_pLayerWidget[i] = engine::Layout::create();
        m_pLayerWidget[i]->retain();
        m_pLayerWidget[i]->setLocalZOrder(LAYER_DEPTHS[i]);
    }
    m_pBaseLayer->setLocalZOrder(BASE_LAYER_DEPTH);
    m_pEffectNode->setLocalZOrder(EFFECT_NODE_DEPTH);
    m_vecKeepUI.assign(std::begin(KEPT_UI_TYPES), std::end(KEPT_UI_TYPES));
}

CUIManager::~CUIManager()
{
    // Pending picture loads and widget callbacks hold only a weak look at the manager.
    m_pLifeToken.reset();
    // The screens go while the layers still exist, since their roots hang in them.
    ReleaseAllUI();
    m_listLoadTex.clear();
    ClearMgr();
    delete m_pImageMgr;
    m_pImageMgr = nullptr;
    // Taken by reference so that the null is written back into m_pLayerWidget. Detaching first
    // gives up the reference of the parent, and release then gives up the one taken in the
    // constructor.
    for (engine::Layout*& pLayer : m_pLayerWidget)
    {
        DetachNode(pLayer);
        pLayer->release();
        pLayer = nullptr;
    }
    DetachNode(m_pEffectNode);
    m_pEffectNode->release();
    m_pEffectNode = nullptr;
    DetachNode(m_pBaseLayer);
    m_pBaseLayer->release();
    m_pBaseLayer = nullptr;
    m_pMainLayout = nullptr;
}

// Destroys the screens at once, without the queue that ReleaseUI uses, so it must not be called
// from inside a screen that has to go on running afterwards.
void CUIManager::ReleaseAllUI()
{
    for (int nType = 0; nType < EUIType_Count; ++nType)
    {
        CUIBase* pUI = m_pUI[nType];
        if (pUI == nullptr)
            continue;
        // The slot is emptied before the screen's own clean-up, so code that runs during ReleaseUI
        // and asks GetUI for this type finds nothing instead of a half-destroyed screen.
        m_pUI[nType] = nullptr;
        pUI->ClearAction();
        pUI->ReleaseUI();
        DetachNode(pUI->GetRootWidget());
        pUI->release();
    }
    // Cleared after the loop, because a screen may still queue types while it is released.
    m_vecReleaseUI.clear();
    m_dequeOpenUI.clear();
}

// --- registry and layers

void CUIManager::SetMainLayer(engine::Layout* pMainLayout)
{
    // The pointer is kept without a retain, so the owner of the layout must keep it alive or pass
    // another one. Null only forgets it: the layers stay under the parent they have.
    m_pMainLayout = pMainLayout;
    if (pMainLayout == nullptr)
        return;
    const engine::Size& size = pMainLayout->getContentSize();
    // Moving a node to a new parent must not clean it up, or the running actions and timers of the
    // screens below it would stop. That is why the three detach calls here pass false.
    DetachNode(m_pBaseLayer, false);
    pMainLayout->addChild(m_pBaseLayer, BASE_LAYER_DEPTH);
    for (int i = 0; i < LAYER_COUNT; ++i)
    {
        engine::Layout* pLayer = m_pLayerWidget[i];
        DetachNode(pLayer, false);
        pLayer->setContentSize(size);
        // Hiding this one layer hides whatever is hung below it, whatever visibility the children
        // have themselves.
        pLayer->setVisible(LAYER_DEPTHS[i] != HIDDEN_LAYER_DEPTH);
        pMainLayout->addChild(pLayer, LAYER_DEPTHS[i]);
    }
    DetachNode(m_pEffectNode, false);
    pMainLayout->addChild(m_pEffectNode, EFFECT_NODE_DEPTH);
}

// Returns null for a depth that is not in LAYER_DEPTHS, for example 6 or 12; GetWidgetByUI then
// turns to depth 1.
engine::Layout* CUIManager::GetLayerWidget(int nDepth) const
{
    for (int i = 0; i < LAYER_COUNT; ++i)
    {
        if (LAYER_DEPTHS[i] == nDepth)
            return m_pLayerWidget[i];
    }
    return nullptr;
}

CUIBase* CUIManager::GetUI(EUIType eType)
{
    return IsValidUIType(eType) ? m_pUI[eType] : nullptr;
}

// Stores the pointer without a retain: the slot takes over the reference from the creation, which
// _ReleaseUI or ReleaseAllUI gives back. An earlier screen in the slot would be overwritten
// without a release, so callers check first that the slot is empty.
bool CUIManager::_RegistUI(EUIType eType, CUIBase* pUI)
{
    if (!IsValidUIType(eType) || pUI == nullptr)
        return false;
    m_pUI[eType] = pUI;
    pUI->SetUIType(eType);
    return true;
}

// Empties the slot but does not release the screen. After a failed layout load BuildUI does that,
// as it still holds the new object.
bool CUIManager::_UnRegistUI(EUIType eType)
{
    if (!IsValidUIType(eType))
        return false;
    m_pUI[eType] = nullptr;
    return true;
}

// Depth 1 is the fallback in every doubtful case: no tables, an order reserved for the effect node
// or the hidden layer, or an order without a layer. An order of 6, for instance, ends at depth 1.
engine::Layout* CUIManager::GetWidgetByUI(EUIType eType) const
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    int nOrder = pTables != nullptr ? pTables->GetUIFileOrder(eType) : 1;
    if (nOrder == EFFECT_NODE_DEPTH || nOrder == HIDDEN_LAYER_DEPTH)
        nOrder = 1;
    engine::Layout* pLayer = GetLayerWidget(nOrder);
    return pLayer != nullptr ? pLayer : GetLayerWidget(1);
}

// The layer is chosen by the type stored in the screen, so _RegistUI must have run before, and the
// root must exist. The parent adds its own reference to the root; the screen object itself is not
// retained here.
bool CUIManager::AddChildPannel(CUIBase* pUI)
{
    if (pUI == nullptr || pUI->GetRootWidget() == nullptr)
        return false;
    engine::Layout* pLayer = GetWidgetByUI(pUI->GetUIType());
    if (pLayer == nullptr)
        return false;
    pLayer->addChild(pUI->GetRootWidget());
    return true;
}

// Takes only the root out of its layer. The screen stays in its slot and can be put back with
// AddChildPannel, though the detach has ended the actions and timers of the root. A screen without
// a root or parent also gives true.
bool CUIManager::RemoveChildPannel(CUIBase* pUI)
{
    if (pUI == nullptr)
        return false;
    DetachNode(pUI->GetRootWidget());
    return true;
}

// --- showing and hiding

void CUIManager::CallLuaHook(const char* szName, EUIType eType)
{
    // Without game logic or Lua logic the hook is skipped and the screen change goes on. Lua
    // receives the type as its plain enum number.
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetLuaLogic() != nullptr)
        pLogic->GetLuaLogic()->ExeLuaFunction(szName, static_cast<int>(eType));
}

void CUIManager::ShowPanel(EUIType eType)
{
    // A type that is already current returns here, so OnShowPanel and the Lua hook do not run a
    // second time.
    if (eType == m_eCurUIType)
        return;
    // The new screen is created before the old one is hidden: if creation fails, the current
    // screen stays up and both remembered types keep their values.
    CUIBase* pUI = CreateUI(eType);
    if (pUI == nullptr)
        return;
    CUIBase* pCur = GetUI(m_eCurUIType);
    if (pCur != nullptr && pCur->GetRootWidget() != nullptr)
    {
        pCur->OnHidePanel();
        HidePanelDirect(m_eCurUIType);
    }
    m_eLastUIType = m_eCurUIType;
    pUI->SetPanelVisible(true);
    // This screen must know its prompt type before OnShowPanel runs, so that it can already use it
    // there.
    if (eType == EUIType_ThewNoEnoughUI)
    {
        if (CThewNoEnoughUI* pThew = dynamic_cast<CThewNoEnoughUI*>(pUI))
            pThew->SetDialogPromptType(m_eDialogPromptType);
    }
    pUI->OnShowPanel();
    CallLuaHook("Show_Panel", eType);
    // Set last, so OnShowPanel and the Lua hook still find the previous type as the current one.
    m_eCurUIType = eType;
}

void CUIManager::ShowPanelDirect(EUIType eType)
{
    // Shows a screen on top of what is there: nothing is hidden, and m_eCurUIType and
    // m_eLastUIType stay as they are. A later ShowPanel will therefore not hide this one; it needs
    // HidePanelDirect.
    CUIBase* pUI = CreateUI(eType);
    if (pUI == nullptr)
        return;
    pUI->SetPanelVisible(true);
    if (eType == EUIType_ThewNoEnoughUI)
    {
        if (CThewNoEnoughUI* pThew = dynamic_cast<CThewNoEnoughUI*>(pUI))
            pThew->SetDialogPromptType(m_eDialogPromptType);
    }
    pUI->OnShowPanel();
    CallLuaHook("Show_Panel_Direct", eType);
}

void CUIManager::HidePanelDirect(EUIType eType)
{
    CUIBase* pUI = GetUI(eType);
    // A screen that is already hidden gets no second OnHidePanel and no Lua call, which lets the
    // creation helpers call this without checking. The current type is not reset, even when it is
    // the screen being hidden.
    if (pUI == nullptr || !pUI->GetVisible())
        return;
    pUI->SetPanelVisible(false);
    pUI->OnHidePanel();
    CallLuaHook("Hide_Panel_Direct", eType);
}

// With bHide a screen that exists already and is on view is hidden too, not only a newly built
// one.
CUIBase* CUIManager::CreateGetUI(EUIType eType, bool bHide)
{
    CUIBase* pUI = CreateUI(eType);
    if (pUI != nullptr && bHide)
        HidePanelDirect(eType);
    return pUI;
}

void CUIManager::ClearCurUI()
{
    // Only the two remembered types are reset; no screen is hidden or released.
    m_eCurUIType = EUIType_None;
    m_eLastUIType = EUIType_None;
}

bool CUIManager::IsVisible(EUIType eType)
{
    CUIBase* pUI = GetUI(eType);
    return pUI != nullptr && pUI->GetVisible();
}

// --- release and limits

bool CUIManager::ReleaseUI(EUIType eType)
{
    // Only queues the type, so a screen can ask for its own release from one of its callbacks: the
    // object lives on until FrameOnMove reaches the queue. Until then GetUI still returns it, and
    // CreateUI takes the request back. A second request for the same type adds no second entry.
    if (GetUI(eType) == nullptr)
        return false;
    if (std::find(m_vecReleaseUI.begin(), m_vecReleaseUI.end(), eType) == m_vecReleaseUI.end())
        m_vecReleaseUI.push_back(eType);
    return true;
}

// Serves both to cancel a request when the screen is wanted again and to drop the entry once
// _ReleaseUI has done its work. False means that the type was not queued.
bool CUIManager::EraseReleaseUI(EUIType eType)
{
    auto it = std::find(m_vecReleaseUI.begin(), m_vecReleaseUI.end(), eType);
    if (it == m_vecReleaseUI.end())
        return false;
    m_vecReleaseUI.erase(it);
    return true;
}

// The real destruction behind ReleaseUI. The screen first stops its actions and frees its own
// things while its widgets still exist; then the root is detached, the sheets lose this user, and
// the slot and its reference go last. False means that there was no screen to destroy.
bool CUIManager::_ReleaseUI(EUIType eType)
{
    if (!IsValidUIType(eType))
        return false;
    CUIBase* pUI = m_pUI[eType];
    if (pUI == nullptr)
        return false;
    pUI->ClearAction();
    pUI->ReleaseUI();
    if (Log* pLog = DebugLog())
        pLog->WriteDebugLog("ReleaseUI :%d", static_cast<int>(eType));
    DetachNode(pUI->GetRootWidget());
    UnLoadPlist(eType);
    // The screen may have been replaced while it released itself; only its own slot goes.
    if (m_pUI[eType] == pUI)
        m_pUI[eType] = nullptr;
    pUI->release();
    // The sweep comes after the release, because textures held by the screen's widgets count as
    // used until those are gone. With no engine left the cache is not touched.
    if (IsEngineAlive())
        engine::TextureCache::getInstance()->removeUnusedTextures();
    return true;
}

bool CUIManager::CanDelUI(EUIType eType) const
{
    return std::find(m_vecKeepUI.begin(), m_vecKeepUI.end(), eType) == m_vecKeepUI.end();
}

void CUIManager::ClearOpenUIQueue()
{
    // Forgets the creation order only. The screens stay alive, but no longer count towards the
    // limit and are not chosen by it until they are created anew.
    m_dequeOpenUI.clear();
}

// Queues old hidden screens for release when the current client state allows fewer than are open.
// A negative limit means no limit, which is also the result when there is no state manager.
void CUIManager::CreateUINumsLimit(EUIType eNewType)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CClientStateMgr* pStates = pLogic != nullptr ? pLogic->GetClientStateMgr() : nullptr;
    int nLimit = pStates != nullptr ? pStates->GetCurStateMaxUI() : -1;
    if (nLimit < 0)
        return;
    int nCount = static_cast<int>(m_dequeOpenUI.size());
    if (nCount <= nLimit)
        return;
    int nExcess = nCount - nLimit;
    int nReleased = 0;
    // Looks at the front of the queue and either drops the entry or moves it to the back. Take a
    // limit of 2 and the queue A (visible), B (hidden), C (new), an excess of 1: A goes to the
    // back, then B is queued for release and the loop ends with C, A. Rotating means that the
    // queue is no longer strictly in order of creation.
    for (int nStep = 0; nStep < static_cast<int>(m_dequeOpenUI.size()) && nReleased < nExcess; ++nStep)
    {
        EUIType eType = m_dequeOpenUI.front();
        CUIBase* pUI = GetUI(eType);
        // The screen has gone by another way. Its entry is dropped, but not counted as released.
        if (pUI == nullptr)
        {
            m_dequeOpenUI.pop_front();
            continue;
        }
        // The new type is spared because its creator is about to use it and it may not be visible
        // yet.
        if (!pUI->GetVisible() && eType != eNewType && CanDelUI(eType))
        {
            ReleaseUI(eType);
            m_dequeOpenUI.pop_front();
            ++nReleased;
            continue;
        }
        m_dequeOpenUI.pop_front();
        m_dequeOpenUI.push_back(eType);
    }
    if (nReleased < nExcess)
    {
        if (Log* pLog = DebugLog())
            pLog->WriteDebugLog(std::string(LIMIT_NOT_REACHED));
    }
}

// --- ticks and life

void CUIManager::FrameOnMove(float dt)
{
    // Each slot is read afresh, since the tick of one screen may create others or empty slots.
    for (int nType = 0; nType < EUIType_Count; ++nType)
    {
        if (CUIBase* pUI = m_pUI[nType])
            pUI->FrameOnMove(dt);
    }
    // Releases run after the ticks, so a request made in a tick is met in the same frame, when no
    // screen is inside its FrameOnMove any more. Going backwards lets EraseReleaseUI remove the
    // entry at i without moving those still to come.
    for (int i = static_cast<int>(m_vecReleaseUI.size()) - 1; i >= 0; --i)
    {
        // A screen's release may change the queue.
        if (i >= static_cast<int>(m_vecReleaseUI.size()))
            continue;
        EUIType eType = m_vecReleaseUI[i];
        if (_ReleaseUI(eType))
            EraseReleaseUI(eType);
    }
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CNewbieLogic* pNewbie = pLogic != nullptr ? pLogic->GetNewbieLogic() : nullptr;
    // The flag is read and cleared in one atomic step, so a request is handled once and one raised
    // during the handling is kept for the next frame. Waiting for this point also means that the
    // change to the login happens after all screens have been ticked.
    if (m_bLogoutRequest.exchange(false))
    {
        engine::consolePrintf("CUIManager::FrameOnMove:Begin\n");
        if (pNewbie != nullptr)
            pNewbie->SetShowNewbie(-1);
        if (CPlayer::m_pInstance != nullptr)
            CPlayer::m_pInstance->BackToLogin();
        engine::consolePrintf("CUIManager::FrameOnMove::End\n");
    }
    // Handled after a logout, so if both flags are set, the player is taken back to the login
    // before the platform login starts.
    if (m_bReLoginRequest.exchange(false))
    {
        engine::consolePrintf("CUIManager::FrameOnMove:Begin\n");
        if (pNewbie != nullptr)
            pNewbie->SetShowNewbie(-1);
        CPlatform::GetInstance()->LoginGame();
        engine::consolePrintf("CUIManager::FrameOnMove::End\n");
    }
    // The base tick comes last. It reaches the image manager registered in the constructor, so a
    // sheet that lost its last user above starts its wait in this very frame.
    CSingleMgr::FrameOnMove(dt);
}

void CUIManager::FrameOnMovePerSecond(float dt)
{
    for (int nType = 0; nType < EUIType_Count; ++nType)
    {
        if (CUIBase* pUI = m_pUI[nType])
            pUI->FrameOnMovePerSecond(dt);
    }
}

void CUIManager::OutputPlistLog()
{
    if (m_pImageMgr != nullptr)
        m_pImageMgr->OutputImage();
}

// --- creation

CUIBase* CUIManager::NewUIObject(EUIType eType)
{
    // Gives a bare object that is neither registered nor filled with a layout; BuildUI does both.
    // Null means that no factory was registered for the type.
    ScreenFactory pCreate = IsValidUIType(eType) ? ScreenFactories()[eType] : nullptr;
    return pCreate != nullptr ? pCreate() : nullptr;
}

// The table is built on the first call, so RegisterScreen can be used during static initialisation
// in any order. The braces set every entry to null, which stands for no factory.
std::array<CUIManager::ScreenFactory, EUIType_Count>& CUIManager::ScreenFactories()
{
    static std::array<ScreenFactory, EUIType_Count> s_vFactories{};
    return s_vFactories;
}

// A second registration for a type replaces the first. It affects only screens built later, not
// one already in its slot.
void CUIManager::RegisterScreen(EUIType eType, ScreenFactory pCreate)
{
    if (IsValidUIType(eType))
        ScreenFactories()[eType] = pCreate;
}

// The common way to a screen by its type. An existing screen is returned as it is, visible or not,
// and any waiting release is cancelled; otherwise the caller would hold a screen that the next
// FrameOnMove destroys.
CUIBase* CUIManager::CreateUI(EUIType eType)
{
    if (!IsValidUIType(eType))
        return nullptr;
    if (CUIBase* pUI = GetUI(eType))
    {
        EraseReleaseUI(eType);
        return pUI;
    }
    // These four types are built by their own functions and need no registered factory. Some of
    // those also hide the screen, so ShowPanel and ShowPanelDirect make it visible explicitly
    // afterwards.
    switch (static_cast<int>(eType))
    {
        case EUIType_NewbieUI:
            return CreateNewbieUI();
        case EUIType_QuestionplazaUI:
            return CreateQuestionplazaUI();
        case EUIType_InputQuestionUI:
            return CreateInputQuestionUI();
        case EUIType_MouseMoveUI:
            return CreateMouseMoveUI();
        default:
            break;
    }
    CUIBase* pNew = NewUIObject(eType);
    if (pNew == nullptr)
        return nullptr;
    return BuildUI(eType, pNew);
}

// Takes over pNew in every case: either it ends up in the slot, or it is released here. The
// returned pointer may thus be another object than the one passed in, or null, and the caller must
// go on with the result and never with pNew.
CUIBase* CUIManager::BuildUI(EUIType eType, CUIBase* pNew)
{
    CUIBase* pUI = CreateUI(eType, pNew);
    if (pUI != pNew)
    {
        // Failed, or the type had a screen already: the new object is not used.
        pNew->release();
        return pUI;
    }
    // Only possible now, because the type that selects the layer and the root widget are set
    // inside CreateUI.
    AddChildPannel(pUI);
    return pUI;
}

// Looks up the layout file for a given object. It does not release pUI on failure or when it
// returns an existing screen; BuildUI recognises both by comparing the pointers.
CUIBase* CUIManager::CreateUI(EUIType eType, CUIBase* pUI)
{
    if (pUI == nullptr)
        return nullptr;
    if (CUIBase* pExisting = GetUI(eType))
        return pExisting;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    std::string strFile =
        pTables != nullptr && IsValidUIType(eType) ? pTables->GetUIFileName(eType) : std::string();
    if (strFile.empty())
        return nullptr;
    return CreateUIOnPrivate(eType, pUI, strFile);
}

CUIBase* CUIManager::CreateUIOnPrivate(EUIType eType, CUIBase* pUI, const std::string& strFile)
{
    // Checked again because this function can fill the slot and must not overwrite a screen that
    // is already there.
    if (CUIBase* pExisting = GetUI(eType))
        return pExisting;
    if (!IsValidUIType(eType) || strFile.empty() || pUI == nullptr)
        return nullptr;
    // The GM panel exists only where the deployment allows GM commands.
    if (eType == EUIType_GmUI && !CGmCommandSend::IsGmAllowed())
    {
        if (Log* pLog = DebugLog())
            pLog->WriteWarningLog(std::string("GM screen not created: GM commands are off"));
        return nullptr;
    }
    // Registered before InitUI, so the screen knows its type and can be found through GetUI while
    // it sets itself up. The sheets are loaded before the layout is read, so that the frames it
    // names are in the cache.
    _RegistUI(eType, pUI);
    LoadPlist(eType);
    engine::Widget* pRoot = engine::LayoutReader::widgetFromJsonFile(strFile);
    // Without a root the slot must be empty again, or GetUI would return a screen that has no
    // widgets. The null result makes BuildUI release the object.
    if (pRoot == nullptr)
    {
        _UnRegistUI(eType);
        return nullptr;
    }
    pUI->InitUI(pRoot);
    // Kept screens and the main screen never enter the queue, so neither can be chosen by the
    // limit or push another screen out.
    if (CanDelUI(eType) && eType != EUIType_MainUI)
    {
        m_dequeOpenUI.push_back(eType);
        CreateUINumsLimit(eType);
    }
    return pUI;
}

// Reads the layout of a type without making a screen: no slot is filled and nothing is attached,
// so the caller has to hang the result into a parent to keep it. Null is also returned when the
// root of the layout is not a Layout. LoadPlist counts one more user for the sheets of the type.
engine::Layout* CUIManager::CreateWidget(EUIType eType)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (!IsValidUIType(eType) || pTables == nullptr)
        return nullptr;
    std::string strFile = pTables->GetUIFileName(eType);
    if (strFile.empty())
        return nullptr;
    LoadPlist(eType);
    return dynamic_cast<engine::Layout*>(engine::LayoutReader::widgetFromJsonFile(strFile));
}

// Builds the kept screens ahead of their first use, all but the GM screen, which is only made on
// request. They are created hidden, except the mouse screen, whose visibility is left alone.
bool CUIManager::CreateInitAllUI()
{
    CreateLoadingUI();
    CreateNoticeUI();
    CreateSystemNoticeUI();
    CreateLoadFailUI();
    CreateArenaBattleCardUI();
    CreateYesNoMsgBox();
    CreateMouseMoveUI();
    return true;
}

// Gets or builds a screen and leaves its visibility alone, in spite of the name. The new object is
// handed to BuildUI, which releases it if the creation fails. The cast gives null if the slot
// holds a screen of another class than T.
template <class T>
T* CUIManager::CreateShownUI(EUIType eType)
{
    CUIBase* pUI = GetUI(eType);
    if (pUI != nullptr)
        EraseReleaseUI(eType);
    else
        pUI = BuildUI(eType, new T());
    return dynamic_cast<T*>(pUI);
}

// The result is hidden on every call, so using this as a plain getter takes a screen that is on
// view off it. Hiding a visible screen also runs its OnHidePanel and the Lua hook.
template <class T>
T* CUIManager::CreateHiddenUI(EUIType eType)
{
    T* pUI = CreateShownUI<T>(eType);
    if (pUI != nullptr)
        HidePanelDirect(eType);
    return pUI;
}

// For screens that do without a layout file: no sheets are loaded and the screen does not enter
// m_dequeOpenUI, so the limit never picks it. Init must have made the root before AddChildPannel,
// and _RegistUI must come before it too, as the layer depends on the type.
template <class T>
T* CUIManager::CreateOwnRootUI(EUIType eType)
{
    CUIBase* pUI = GetUI(eType);
    if (pUI != nullptr)
    {
        EraseReleaseUI(eType);
        return dynamic_cast<T*>(pUI);
    }
    T* pNew = new T();
    pNew->Init();
    _RegistUI(eType, pNew);
    AddChildPannel(pNew);
    return pNew;
}

CStandUI* CUIManager::CreateStandUI()
{
    CStandUI* pUI = CreateHiddenUI<CStandUI>(EUIType_StandUI);
    // Runs on every call, also when the screen existed already.
    if (pUI != nullptr)
        pUI->CloseStandUI();
    return pUI;
}

// This and the similar functions below tie a class to its type. The class must be the one that the
// registered factory makes for the same type: if CreateUI filled the slot first, a different class
// makes the cast fail and the result null.
CMainUI* CUIManager::CreateMainUI()
{
    return CreateHiddenUI<CMainUI>(EUIType_MainUI);
}

CAnswerUI* CUIManager::CreateAnswerUI()
{
    return CreateHiddenUI<CAnswerUI>(EUIType_AnswerUI);
}

CFightOverUI* CUIManager::CreateFightOverUI()
{
    return CreateHiddenUI<CFightOverUI>(EUIType_FightOverUI);
}

CFubenUI* CUIManager::CreateFubenUI()
{
    return CreateHiddenUI<CFubenUI>(EUIType_FubenUI);
}

CFubenBaseListUI* CUIManager::CreateFubenBaseListUI()
{
    return CreateHiddenUI<CFubenBaseListUI>(EUIType_FubenBaseListUI);
}

CSetBattleLeaderUI* CUIManager::CreateSetLeaderUI()
{
    return CreateHiddenUI<CSetBattleLeaderUI>(EUIType_SetBattleLeaderUI);
}

CCardPackageUI* CUIManager::CreateCardPackageUI()
{
    return CreateHiddenUI<CCardPackageUI>(EUIType_CardPackageUI);
}

CCardInfoUI* CUIManager::CreateCardInfoUI()
{
    return CreateHiddenUI<CCardInfoUI>(EUIType_CardInfoUI);
}

CSetBattleMemberUI* CUIManager::CreateSetMemberUI()
{
    return CreateHiddenUI<CSetBattleMemberUI>(EUIType_SetBattleMemberUI);
}

CItemPackageUI* CUIManager::CreateItemPackageUI()
{
    return CreateHiddenUI<CItemPackageUI>(EUIType_ItemPackageUI);
}

CItemDetailUI* CUIManager::CreateItemDetailUI()
{
    return CreateHiddenUI<CItemDetailUI>(EUIType_ItemDetailUI);
}

CMainSecondaryUI* CUIManager::CreateMainSecondaryUI()
{
    return CreateHiddenUI<CMainSecondaryUI>(EUIType_MainSecondaryUI);
}

CFriendListUI* CUIManager::CreateFriendUI()
{
    return CreateHiddenUI<CFriendListUI>(EUIType_FriendListUI);
}

CShopUI* CUIManager::CreateShopUI()
{
    return CreateHiddenUI<CShopUI>(EUIType_ShopUI);
}

CCardOriginSourceUI* CUIManager::CreateCardOriginSourceUI()
{
    return CreateHiddenUI<CCardOriginSourceUI>(EUIType_CardOriginSourceUI);
}

CFriendInfoUI* CUIManager::CreateFriendInfoUI()
{
    return CreateHiddenUI<CFriendInfoUI>(EUIType_FriendInfoUI);
}

CFriendHelpFightUI* CUIManager::CreateFriendHelperUI()
{
    return CreateHiddenUI<CFriendHelpFightUI>(EUIType_FriendHelpFightUI);
}

CShopBuyConfir* CUIManager::CreateShopBuyConfir()
{
    return CreateHiddenUI<CShopBuyConfir>(EUIType_ShopBuyConfir);
}

CActivityUI* CUIManager::CreateActivityUI()
{
    return CreateHiddenUI<CActivityUI>(EUIType_ActivityUI);
}

CTreasureBoxUI* CUIManager::CreateTreasureBoxUI()
{
    return CreateHiddenUI<CTreasureBoxUI>(EUIType_TreasureBoxUI);
}

CActivityFubenListUI* CUIManager::CreateActivityFubenListUI()
{
    return CreateHiddenUI<CActivityFubenListUI>(EUIType_ActivityFubenListUI);
}

CLoadingUI* CUIManager::CreateLoadingUI()
{
    return CreateHiddenUI<CLoadingUI>(EUIType_LoadingUI);
}

CLoadFailUI* CUIManager::CreateLoadFailUI()
{
    return CreateHiddenUI<CLoadFailUI>(EUIType_LoadFailUI);
}

CThewNoEnoughUI* CUIManager::CreateThewNoEnoughUI()
{
    return CreateHiddenUI<CThewNoEnoughUI>(EUIType_ThewNoEnoughUI);
}

CTreasureBoxShowUI* CUIManager::CreateTreasureBoxShowUI()
{
    return CreateHiddenUI<CTreasureBoxShowUI>(EUIType_TreasureBoxShowUI);
}

CNoticeUI* CUIManager::CreateNoticeUI()
{
    return CreateHiddenUI<CNoticeUI>(EUIType_NoticeUI);
}

// Gives null where GM commands are off, because CreateUIOnPrivate refuses the type; callers have
// to check.
CGmUI* CUIManager::CreateGmUI()
{
    return CreateHiddenUI<CGmUI>(EUIType_GmUI);
}

CHintAddFriendUI* CUIManager::CreateHintAddFriendUI()
{
    return CreateHiddenUI<CHintAddFriendUI>(EUIType_HintAddFriendUI);
}

CSignInUI* CUIManager::CreateSignInUI()
{
    return CreateHiddenUI<CSignInUI>(EUIType_SignInUI);
}

CSystemUI* CUIManager::CreateSystemUI()
{
    return CreateHiddenUI<CSystemUI>(EUIType_SystemUI);
}

CSystemSetUI* CUIManager::CreateSystemSetUI()
{
    return CreateHiddenUI<CSystemSetUI>(EUIType_SystemSetUI);
}

CSystemNoticeUI* CUIManager::CreateSystemNoticeUI()
{
    return CreateHiddenUI<CSystemNoticeUI>(EUIType_SystemNoticeUI);
}

CPlotUI* CUIManager::CreatePlotUI()
{
    return CreateHiddenUI<CPlotUI>(EUIType_PlotUI);
}

CChoosePlayerUI* CUIManager::CreateChoosePlayerUI()
{
    return CreateHiddenUI<CChoosePlayerUI>(EUIType_ChoosePlayerUI);
}

CCardShowUI* CUIManager::CreateCardShowUI()
{
    return CreateHiddenUI<CCardShowUI>(EUIType_CardShowUI);
}

CTaskUI* CUIManager::CreateTaskUI()
{
    return CreateHiddenUI<CTaskUI>(EUIType_TaskUI);
}

CFubenSwordUI* CUIManager::CreateFubenSwordUI()
{
    return CreateHiddenUI<CFubenSwordUI>(EUIType_FubenSwordUI);
}

CMailListUI* CUIManager::CreateMailListUI()
{
    return CreateHiddenUI<CMailListUI>(EUIType_MailListUI);
}

CLoginAccountUI* CUIManager::CreateLoginAccountUI()
{
    return CreateHiddenUI<CLoginAccountUI>(EUIType_LoginAccountUI);
}

CLoginRegisterUI* CUIManager::CreateLoginRegisterUI()
{
    return CreateHiddenUI<CLoginRegisterUI>(EUIType_LoginRegisterUI);
}

CMailSendUI* CUIManager::CreateMailSendUI()
{
    return CreateHiddenUI<CMailSendUI>(EUIType_MailSendUI);
}

CLoginModifyPasswordUI* CUIManager::CreateModeifyPasswordUI()
{
    return CreateHiddenUI<CLoginModifyPasswordUI>(EUIType_LoginModifyPasswordUI);
}

CRechargeUI* CUIManager::CreateRechargeUI()
{
    return CreateHiddenUI<CRechargeUI>(EUIType_RechargeUI);
}

CVipUI* CUIManager::CreateVipUI()
{
    return CreateHiddenUI<CVipUI>(EUIType_VipUI);
}

CArenaParticipantUI* CUIManager::CreateArenaParticipantUI()
{
    return CreateHiddenUI<CArenaParticipantUI>(EUIType_ArenaParticipantUI);
}

CArenaBattleCardUI* CUIManager::CreateArenaBattleCardUI()
{
    return CreateHiddenUI<CArenaBattleCardUI>(EUIType_ArenaBattleCardUI);
}

CArenaRoundRankUI* CUIManager::CreateArenaRoundRankUI()
{
    return CreateHiddenUI<CArenaRoundRankUI>(EUIType_ArenaRoundRankUI);
}

CCardAddExpUI* CUIManager::CreateCardAddExpUI()
{
    return CreateHiddenUI<CCardAddExpUI>(EUIType_CardAddExpUI);
}

CFinalUI* CUIManager::CreateFinalUI()
{
    return CreateHiddenUI<CFinalUI>(EUIType_FinalUI);
}

CFinalConfirmUI* CUIManager::CreateFinalConfirmUI()
{
    return CreateHiddenUI<CFinalConfirmUI>(EUIType_FinalConfirmUI);
}

CEquipStrength* CUIManager::CreateEquipStrengthUI()
{
    return CreateHiddenUI<CEquipStrength>(EUIType_EquipStrength);
}

CActivityRankUI* CUIManager::CreateActivityRankUI()
{
    return CreateHiddenUI<CActivityRankUI>(EUIType_ActivityRankUI);
}

CFinalContinueUI* CUIManager::CreateFinalContinueUI()
{
    return CreateHiddenUI<CFinalContinueUI>(EUIType_FinalContinueUI);
}

// CreateUI calls this as well, so a first request by type also yields the screen hidden.
CQuestionplazaUI* CUIManager::CreateQuestionplazaUI()
{
    return CreateHiddenUI<CQuestionplazaUI>(EUIType_QuestionplazaUI);
}

CArenaConfirmUI* CUIManager::CreateArenaConfirmUI()
{
    return CreateHiddenUI<CArenaConfirmUI>(EUIType_ArenaConfirmUI);
}

CArenaParticipantAnswerUI* CUIManager::CreateArenaParticipantAnswerUI()
{
    return CreateHiddenUI<CArenaParticipantAnswerUI>(EUIType_ArenaParticipantAnswerUI);
}

CMsgBoxYesNo* CUIManager::CreateYesNoMsgBox()
{
    return CreateHiddenUI<CMsgBoxYesNo>(EUIType_MsgBoxYesNo);
}

CAnswerActivityUI* CUIManager::CreateAnswerActivityUI()
{
    return CreateHiddenUI<CAnswerActivityUI>(EUIType_AnswerActivityUI);
}

CTalkSpeakUI* CUIManager::CreateTalkSpeakUI()
{
    return CreateHiddenUI<CTalkSpeakUI>(EUIType_TalkSpeakUI);
}

CTalkUI* CUIManager::CreateTalkUI()
{
    return CreateHiddenUI<CTalkUI>(EUIType_TalkUI);
}

CTalkPlayerChatUI* CUIManager::CreateTalkPlayerChatUI()
{
    return CreateHiddenUI<CTalkPlayerChatUI>(EUIType_TalkPlayerChatUI);
}

CTalkPrivateUI* CUIManager::CreateTalkPrivateUI()
{
    return CreateHiddenUI<CTalkPrivateUI>(EUIType_TalkPrivateUI);
}

CPVPTrialReadyFightUI* CUIManager::CreatePVPTrialReadyFightUI()
{
    return CreateHiddenUI<CPVPTrialReadyFightUI>(EUIType_PVPTrialReadyFightUI);
}

CShopSellUI* CUIManager::CreateShopSellUI()
{
    return CreateHiddenUI<CShopSellUI>(EUIType_ShopSellUI);
}

CLoginSelectServerUI* CUIManager::CreateSelectServerUI()
{
    return CreateHiddenUI<CLoginSelectServerUI>(EUIType_SelectServerUI);
}

CReceiveAllMailUI* CUIManager::CreateReceiveAllMailUI()
{
    return CreateHiddenUI<CReceiveAllMailUI>(EUIType_ReceiveAllMailUI);
}

// This and the next functions use CreateShownUI, so the screen keeps whatever visibility its
// InitUI or an earlier user gave it.
CDialogueUI* CUIManager::CreateFubenDialogueUI()
{
    return CreateShownUI<CDialogueUI>(EUIType_DialogueUI);
}

CLoginLogoUI* CUIManager::CreateLoginLogoUI()
{
    return CreateShownUI<CLoginLogoUI>(EUIType_LoginLogoUI);
}

CUpdateResourcesUI* CUIManager::CreateUpdateResourcesUI()
{
    return CreateShownUI<CUpdateResourcesUI>(EUIType_UpdateResourcesUI);
}

// Also reached from CreateUI, for which this type has no need of a factory.
CInputQuestionUI* CUIManager::CreateInputQuestionUI()
{
    return CreateShownUI<CInputQuestionUI>(EUIType_InputQuestionUI);
}

CLoginNoticeUI* CUIManager::CreateLoginNoticeUI()
{
    return CreateShownUI<CLoginNoticeUI>(EUIType_LoginNoticeUI);
}

// The player type is applied on every call, so an existing screen switches to the new one.
CCreatePlayerUI* CUIManager::CreateCreatePlayerUI(EPlayerType eType)
{
    CCreatePlayerUI* pUI = CreateShownUI<CCreatePlayerUI>(EUIType_CreatePlayerUI);
    if (pUI != nullptr)
        pUI->ShowPlayerType(eType);
    return pUI;
}

CLoginGameUI* CUIManager::CreateLoginGameUI()
{
    CLoginGameUI* pUI = CreateShownUI<CLoginGameUI>(EUIType_LoginGameUI);
    // Hides by setting the visibility directly. Unlike CreateHiddenUI this runs neither
    // OnHidePanel nor the Lua hook.
    if (pUI != nullptr)
        pUI->SetPanelVisible(false);
    return pUI;
}

// Uses the same slot as CreateLoginGameUI and differs only in the visibility. OnShowPanel and the
// Lua hook do not run, and the current type stays as it was.
CLoginGameUI* CUIManager::CreateShowLoginGameUI()
{
    CLoginGameUI* pUI = CreateShownUI<CLoginGameUI>(EUIType_LoginGameUI);
    if (pUI != nullptr)
        pUI->SetPanelVisible(true);
    return pUI;
}

// Hidden quietly, in the way of CreateLoginGameUI, with no OnHidePanel and no Lua call.
CFriendFightAffirmUI* CUIManager::CreateFriendFightAffirmUI()
{
    CFriendFightAffirmUI* pUI = CreateShownUI<CFriendFightAffirmUI>(EUIType_FriendFightAffirmUI);
    if (pUI != nullptr)
        pUI->SetPanelVisible(false);
    return pUI;
}

// Builds its root itself, then hides it; a call while the screen is on view hides it as well.
// CreateNoviceUI avoids that by looking for an existing screen first.
CNewbieUI* CUIManager::CreateNewbieUI()
{
    CNewbieUI* pUI = CreateOwnRootUI<CNewbieUI>(EUIType_NewbieUI);
    if (pUI != nullptr)
        HidePanelDirect(EUIType_NewbieUI);
    return pUI;
}

CMouseMoveUI* CUIManager::CreateMouseMoveUI()
{
    // The start-up makes it current before the resident set creates it again: the
    // existing screen is the one kept.
    return CreateOwnRootUI<CMouseMoveUI>(EUIType_MouseMoveUI);
}

// Makes sure that both the plot screen and the newbie screen exist and returns the latter. An
// existing newbie screen comes back untouched, so one that is showing stays on view.
CNewbieUI* CUIManager::CreateNoviceUI()
{
    if (GetUI(EUIType_PlotUI) == nullptr)
        CreatePlotUI();
    if (CNewbieUI* pUI = FindUI<CNewbieUI>(EUIType_NewbieUI))
        return pUI;
    return CreateNewbieUI();
}

// --- pictures

std::vector<unsigned int> CUIManager::GetPlistIds(EUIType eType) const
{
    // Joins the sheets of the configuration with those added by PushDynamicPlistID. LoadPlist and
    // UnLoadPlist both go by this list, so the user counts balance only if it is the same at both
    // times. An id named in both sources appears twice and is counted twice each way.
    std::vector<unsigned int> vIds;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    CUIConfig* pConfig = pTables != nullptr ? pTables->GetData<CUIConfig>(TABLE_UI_CONFIG, eType) : nullptr;
    if (pConfig != nullptr)
    {
        for (int nId : pConfig->GetInsidePlist())
        {
            // A negative id must not reach the cast: -1 would become 4294967295 with a 32-bit
            // unsigned int.
            if (nId >= 0)
                vIds.push_back(static_cast<unsigned int>(nId));
        }
    }
    auto it = m_mapDynamicPlist.find(eType);
    if (it != m_mapDynamicPlist.end())
    {
        for (int nId : it->second)
            vIds.push_back(static_cast<unsigned int>(nId));
    }
    return vIds;
}

// Adds one user to each sheet of the type. It must be paired with one UnLoadPlist, which
// _ReleaseUI calls for a registered screen.
void CUIManager::LoadPlist(EUIType eType)
{
    if (m_pImageMgr == nullptr || !IsValidUIType(eType))
        return;
    for (unsigned int uId : GetPlistIds(eType))
        m_pImageMgr->LoadUIImage(uId);
}

// Takes one user off each sheet. A sheet shared by two screens goes from 2 to 1 and stays loaded;
// only at 0 does the image manager start its wait.
void CUIManager::UnLoadPlist(EUIType eType)
{
    if (m_pImageMgr == nullptr || !IsValidUIType(eType))
        return;
    for (unsigned int uId : GetPlistIds(eType))
        m_pImageMgr->UnLoadUIImage(uId);
}

// Only notes the id; the sheet is loaded with the next LoadPlist of the type. The note outlives
// the screen, so a screen built again gets the sheet as well. Duplicates are dropped to keep it
// from being counted twice.
void CUIManager::PushDynamicPlistID(EUIType eType, int nId)
{
    if (!IsValidUIType(eType) || nId < 0)
        return;
    std::vector<int>& vecIds = m_mapDynamicPlist[eType];
    if (std::find(vecIds.begin(), vecIds.end(), nId) == vecIds.end())
        vecIds.push_back(nId);
}

// Sets a picture from a sheet when only the frame name is known: the index gives the id of the
// sheet that contains it. A name that the index does not know leaves the widget unchanged.
void CUIManager::LoadPlistTexture(EUIType eType, engine::Widget* pWidget, const std::string& strFrame)
{
    if (!IsValidUIType(eType) || pWidget == nullptr || strFrame.empty())
        return;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CPlistPngMgr* pIndex = pLogic != nullptr ? pLogic->GetPlistPngMgr() : nullptr;
    int nId = pIndex != nullptr ? pIndex->GetPlistID(strFrame) : -1;
    if (nId < 0)
        return;
    // Must come before SetPicture, which looks the frame up in the frame cache by its name.
    if (m_pImageMgr != nullptr)
        m_pImageMgr->LoadUIImage(static_cast<unsigned int>(nId));
    SetPicture(pWidget, strFrame, engine::TextureResType::PLIST, true);
}

// Sets a picture once the file has been read in the background; until then the widget keeps its
// old one. Two requests for one widget both stay in the list and are applied in turn, so the later
// file is the one that remains.
void CUIManager::LoadCtrlTexture(engine::Widget* pWidget, const std::string& strFile)
{
    if (pWidget == nullptr || strFile.empty() || PictureKind(pWidget) == EPictureKind::None)
        return;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetCardArmatureMgr() != nullptr)
        pLogic->GetCardArmatureMgr()->OnWidgetDel(pWidget);
    std::weak_ptr<int> token = m_pLifeToken;
    // The widget may be destroyed before its file is read. The callback then clears it from the
    // list, so OnLoadTextureFinished does not use a dangling pointer. The token is checked first
    // because this may no longer exist by then.
    pWidget->setDestructCallback(
        [this, token](engine::Widget* pGone)
        {
            if (!token.expired())
                OnWidgetDesCallBack(pGone);
        });
    // Entered before the request is made, because a completion that finds the list empty returns
    // without setting anything.
    m_listLoadTex.push_back(SThreadLoadTexInfo{pWidget, strFile});
    engine::TextureCache::getInstance()->addImageAsync(GetIconFullFile(strFile),
                                                       [this, token](engine::Texture2D* pTexture)
                                                       {
                                                           if (!token.expired())
                                                               OnLoadTextureFinished(pTexture);
                                                       });
}

void CUIManager::OnLoadTextureFinished(engine::Texture2D* pTexture)
{
    // Loads complete in request order, so this one belongs to the oldest request, whatever
    // texture it reports (null for a file that failed).
    (void)pTexture;
    if (m_listLoadTex.empty())
        return;
    SThreadLoadTexInfo info = m_listLoadTex.front();
    // Taken out even if the widget is gone; otherwise the next completed load would be given to
    // the wrong widget.
    m_listLoadTex.pop_front();
    if (info.pWidget == nullptr)
        return;
    // The picture is set by the same full path that was requested, so the texture just read is
    // found in the cache. The sweep must follow, since a texture that no widget uses yet would be
    // thrown out.
    SetPicture(info.pWidget, GetIconFullFile(info.strFile), engine::TextureResType::LOCAL, true);
    engine::TextureCache::getInstance()->removeUnusedTextures();
    // Starts fully transparent and fades in over 0.05 s, which softens the late change of the
    // picture.
    info.pWidget->setOpacity(0);
    info.pWidget->runAction(engine::FadeIn::create(FADE_IN_SECONDS));
}

// Sets the picture before returning, with no list entry and no fade. Buttons and unknown kinds
// leave early, so they do not cause a sweep of the texture cache either.
void CUIManager::LoadCtrlTextureSync(engine::Widget* pWidget, const std::string& strFile)
{
    if (pWidget == nullptr || strFile.empty())
        return;
    EPictureKind eKind = PictureKind(pWidget);
    if (eKind == EPictureKind::None || eKind == EPictureKind::Button)
        return;
    SetPicture(pWidget, GetIconFullFile(strFile), engine::TextureResType::LOCAL, false);
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void CUIManager::LoadCtrlEmptyTexture(engine::Widget* pWidget)
{
    // Replaces the picture by the cache's empty image. Null needs no check here, as SetPicture
    // ignores it.
    SetPicture(pWidget, engine::TextureCache::EMPTY_IMAGE_KEY, engine::TextureResType::LOCAL, false);
}

// Turns a name such as a.png into UI/ui_image_kv/a.png, the folder that also holds the sheets.
// Request and completion must both use it, or the path would not match the cached texture.
std::string CUIManager::GetIconFullFile(const std::string& strFile)
{
    return CUIImageMgr::IMAGE_FOLDER + strFile;
}

// Blanks every entry of the dying widget but leaves the entries in the list. Each stands for a
// load still under way: with requests X, Y, X and widget X gone, the list becomes null, Y, null,
// and the second completion still reaches Y. The pointer is only compared here, not used.
void CUIManager::OnWidgetDesCallBack(engine::Widget* pWidget)
{
    for (SThreadLoadTexInfo& info : m_listLoadTex)
    {
        if (info.pWidget == pWidget)
            info.pWidget = nullptr;
    }
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetCardArmatureMgr() != nullptr)
        pLogic->GetCardArmatureMgr()->OnWidgetDel(pWidget);
}
