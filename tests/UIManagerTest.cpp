/*
 * Checks the screen manager: switching and overlaying screens, creating them from table rows,
 * releasing them at the end of a frame, and loading their pictures and sprite sheets. Most
 * switching tests register journal panels, whose show and hide calls land in one shared list, and
 * compare that list with the hook text collected by the fixture. The other tests let the manager
 * build the real classes from the fixture's tables and layouts. Releases, logout requests and
 * finished pictures take effect in a frame, so a test has to call Run before it looks for their
 * results.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/ScreenFixture.h"

#include "engine/ImageView.h"
#include "engine/LoadingBar.h"
#include "engine/PoolManager.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include "UI/dungeon/ActivityUI.h"
#include "UI/framework/MouseMoveUI.h"
#include "UI/framework/MsgBoxYesNo.h"
#include "UI/framework/UIBase.h"
#include "UI/framework/UIImageMgr.h"
#include "UI/shop/ThewNoEnoughUI.h"
#include "game/ClientStateMgr.h"
#include "game/Player.h"
#include "tutorial/NewbieLogic.h"

namespace
{

// A screen that writes its show and hide calls into a journal.
class CJournalPanel : public CUIBase
{
public:
    // The journal is kept by reference and shared by all panels of a test, so calls from different
    // screens appear in their true order. It has to outlive every panel that can still be shown or
    // hidden.
    explicit CJournalPanel(std::vector<std::string>& vecJournal)
        : m_vecJournal(vecJournal)
    {
    }
    void OnShowPanel() override { m_vecJournal.push_back("onshow " + std::to_string(GetUIType())); }
    void OnHidePanel() override { m_vecJournal.push_back("onhide " + std::to_string(GetUIType())); }
    // Ticks are counted rather than journalled, so that running frames does not disturb the
    // comparison of show and hide calls.
    void FrameOnMove(float) override { ++m_nFrames; }
    void FrameOnMovePerSecond(float) override { ++m_nSeconds; }

    int m_nFrames = 0;
    int m_nSeconds = 0;

private:
    std::vector<std::string>& m_vecJournal;
};

class UIManagerTest : public ScreenFixture
{
protected:
    // SetPanelVisible changes the visibility without calling OnShowPanel or OnHidePanel, so a
    // panel made here leaves the journal empty whichever value bVisible has.
    CJournalPanel* MakePanel(EUIType eType, bool bVisible = true)
    {
        CJournalPanel* pPanel = new CJournalPanel(m_vecJournal);
        EXPECT_EQ(pPanel, m_pUI->CreateUI(eType, pPanel));
        m_pUI->AddChildPannel(pPanel);
        pPanel->SetPanelVisible(bVisible);
        return pPanel;
    }
    // The swap empties the journal, so each check sees just the calls made since the one before.
    std::vector<std::string> TakeJournal()
    {
        std::vector<std::string> vec;
        vec.swap(m_vecJournal);
        return vec;
    }

    std::vector<std::string> m_vecJournal;
};

using Journal = std::vector<std::string>;

// A switch hides the old screen, shows the new one and moves the old type into GetLastPanel. The
// numbers in the journal and in the hooks are the enum values: 9 is the activity screen, 10 the
// list.
TEST_F(UIManagerTest, ShowPanelSwitchesFromAVisibleOrAHiddenScreen)
{
    CJournalPanel* pA = MakePanel(EUIType_ActivityUI);
    CJournalPanel* pB = MakePanel(EUIType_ActivityFubenListUI, false);
    m_pUI->ShowPanel(EUIType_ActivityUI);
    EXPECT_EQ(Journal{"onshow 9"}, TakeJournal());
    EXPECT_EQ("show 9;", TakeHooks());

    // The same type again: nothing at all.
    m_pUI->ShowPanel(EUIType_ActivityUI);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ("", TakeHooks());

    // From a visible screen: hidden twice over, one hook for it.
    m_pUI->ShowPanel(EUIType_ActivityFubenListUI);
    EXPECT_EQ((Journal{"onhide 9", "onhide 9", "onshow 10"}), TakeJournal());
    EXPECT_EQ("hide 9;show 10;", TakeHooks());
    EXPECT_FALSE(pA->GetVisible());
    EXPECT_TRUE(pB->GetVisible());
    EXPECT_EQ(EUIType_ActivityFubenListUI, m_pUI->GetCurPanel());
    EXPECT_EQ(EUIType_ActivityUI, m_pUI->GetLastPanel());

    // From a screen that was hidden meanwhile: one OnHidePanel, no hook for it.
    m_pUI->HidePanelDirect(EUIType_ActivityFubenListUI);
    // Hiding directly leaves type 10 current but writes its own entries; they are dropped here so
    // that the next check holds the switch alone.
    TakeJournal();
    TakeHooks();
    m_pUI->ShowPanel(EUIType_ActivityUI);
    EXPECT_EQ((Journal{"onhide 10", "onshow 9"}), TakeJournal());
    EXPECT_EQ("show 9;", TakeHooks());

    // A type that cannot be created changes nothing.
    m_pUI->ShowPanel(EUIType_ShopUI);
    EXPECT_EQ(EUIType_ActivityUI, m_pUI->GetCurPanel());
    // An empty journal means that the manager found out about the failure before it hid the
    // current screen.
    EXPECT_TRUE(TakeJournal().empty());
}

// ShowPanelDirect and HidePanelDirect work on one screen and leave both the current and the last
// type as they are. Showing repeats its calls on a visible screen, while hiding does nothing on a
// hidden one.
TEST_F(UIManagerTest, DirectOverlaysLeaveTheCurrentScreenAlone)
{
    MakePanel(EUIType_ActivityUI);
    CJournalPanel* pOverlay = MakePanel(EUIType_CardInfoUI);
    m_pUI->ShowPanel(EUIType_ActivityUI);
    TakeJournal();
    TakeHooks();

    m_pUI->ShowPanelDirect(EUIType_CardInfoUI);
    EXPECT_EQ(Journal{"onshow 17"}, TakeJournal()) << "shown again although visible";
    EXPECT_EQ("direct 17;", TakeHooks());
    m_pUI->HidePanelDirect(EUIType_CardInfoUI);
    m_pUI->HidePanelDirect(EUIType_CardInfoUI);
    EXPECT_EQ(Journal{"onhide 17"}, TakeJournal()) << "a hidden screen gets no call";
    EXPECT_EQ("hide 17;", TakeHooks());
    EXPECT_FALSE(pOverlay->GetVisible());

    // Hiding the current screen directly keeps it current.
    m_pUI->HidePanelDirect(EUIType_ActivityUI);
    EXPECT_EQ(EUIType_ActivityUI, m_pUI->GetCurPanel());
    // The one ShowPanel call started from no screen at all, so None is still the last type; the
    // direct calls added nothing to it.
    EXPECT_EQ(EUIType_None, m_pUI->GetLastPanel());
}

TEST_F(UIManagerTest, TheShortageDialogGetsThePendingModeBeforeItShows)
{
    // The dialog does not exist yet, so the manager has to hold the mode and hand it over when
    // ShowPanelDirect creates the screen.
    m_pUI->SetDialogPromptType(EDialogPromptType_ThewNoRune);
    m_pUI->ShowPanelDirect(EUIType_ThewNoEnoughUI);
    CThewNoEnoughUI* pDialog = m_pUI->FindUI<CThewNoEnoughUI>(EUIType_ThewNoEnoughUI);
    ASSERT_NE(nullptr, pDialog);
    EXPECT_EQ(EDialogPromptType_ThewNoRune, pDialog->GetDialogPromptType());
}

TEST_F(UIManagerTest, ReleasesWaitForTheEndOfTheFrameAndANewCreationCancelsThem)
{
    CJournalPanel* pPanel = MakePanel(EUIType_ActivityUI, false);
    engine::Widget* pRoot = pPanel->GetRootWidget();
    // The row of this type has order 2, which puts its root into layer 2.
    EXPECT_EQ(m_pUI->GetLayerWidget(2), pRoot->getParent());
    EXPECT_FALSE(m_pUI->ReleaseUI(EUIType_ShopUI)) << "no screen";
    EXPECT_TRUE(m_pUI->ReleaseUI(EUIType_ActivityUI));
    EXPECT_TRUE(m_pUI->ReleaseUI(EUIType_ActivityUI));
    // Both release calls report success, yet the type is queued once; a second entry would name a
    // screen that is already gone.
    EXPECT_EQ(std::vector<EUIType>{EUIType_ActivityUI}, m_pUI->GetReleaseQueue());

    // Shown again in the same frame: the same object, no longer queued.
    m_pUI->ShowPanel(EUIType_ActivityUI);
    EXPECT_TRUE(m_pUI->GetReleaseQueue().empty());
    Run(1);
    EXPECT_EQ(pPanel, m_pUI->GetUI(EUIType_ActivityUI));
    // The cancelled release did not cost the screen its tick in this frame.
    EXPECT_EQ(1, pPanel->m_nFrames);

    // Queued and left alone: gone at the end of the frame, root and all.
    m_pUI->ReleaseUI(EUIType_ActivityUI);
    EXPECT_EQ(pPanel, m_pUI->GetUI(EUIType_ActivityUI)) << "still working until the end of the frame";
    // From here on pPanel and pRoot point to destroyed objects and must not be used; the checks
    // below ask the manager instead.
    Run(1);
    EXPECT_EQ(nullptr, m_pUI->GetUI(EUIType_ActivityUI));
    EXPECT_TRUE(m_pUI->GetReleaseQueue().empty());
    EXPECT_EQ(0u, m_pUI->GetLayerWidget(2)->getChildrenCount());

    // Created anew from its layout afterwards.
    CUIBase* pNew = m_pUI->CreateUI(EUIType_ActivityUI);
    ASSERT_NE(nullptr, dynamic_cast<CActivityUI*>(pNew));
}

TEST_F(UIManagerTest, EveryScreenIsTickedEachFrameAndEachSecond)
{
    CJournalPanel* pShown = MakePanel(EUIType_ActivityUI);
    CJournalPanel* pHidden = MakePanel(EUIType_CardInfoUI, false);
    Run(3);
    // The second tick is driven by hand. The count of 1 below shows that the three frames did not
    // add any of their own.
    m_pUI->FrameOnMovePerSecond(1.0f);
    EXPECT_EQ(3, pShown->m_nFrames);
    EXPECT_EQ(3, pHidden->m_nFrames);
    EXPECT_EQ(1, pHidden->m_nSeconds);
}

TEST_F(UIManagerTest, TheMainScreenStateKeepsFiveHiddenScreensOpen)
{
    CGameLogicMgr::m_pInstance->GetClientStateMgr()->EnterState(EClientState_Main);
    // Entering the state may already have opened screens, so the queue is cleared to let the count
    // start from nothing.
    m_pUI->ClearOpenUIQueue();
    // Kept types and the main screen bars never enter the count.
    m_pUI->CreateLoadingUI();
    m_pUI->CreateYesNoMsgBox();
    m_pUI->CreateMainUI();
    EXPECT_TRUE(m_pUI->GetOpenUIQueue().empty());

    // Five hidden deletable screens, the second one shown.
    const EUIType types[] = {EUIType_ActivityUI, EUIType_ActivityFubenListUI, EUIType_MailListUI,
                             EUIType_CardInfoUI, EUIType_CardPackageUI};
    for (EUIType eType : types)
        m_pUI->CreateGetUI(eType, true);
    m_pUI->ShowPanelDirect(EUIType_ActivityFubenListUI);
    EXPECT_TRUE(m_pUI->GetReleaseQueue().empty());
    // Five is the limit that is still allowed: all of them stay in the queue and nothing is marked
    // for release.
    EXPECT_EQ(5u, m_pUI->GetOpenUIQueue().size());

    // A sixth: the oldest hidden goes at the end of the frame.
    m_pUI->CreateGetUI(EUIType_ItemPackageUI, true);
    // The queue now holds six entries with the activity screen in front. It is hidden, so it is
    // the one to go.
    EXPECT_EQ(std::vector<EUIType>{EUIType_ActivityUI}, m_pUI->GetReleaseQueue());
    // A seventh: the shown one moves to the back, the next hidden one goes.
    m_pUI->CreateGetUI(EUIType_ItemDetailUI, true);
    // The list screen is now the oldest but visible, so it is passed over and the mail screen
    // behind it is taken. Both releases are still waiting for the end of the frame.
    EXPECT_EQ((std::vector<EUIType>{EUIType_ActivityUI, EUIType_MailListUI}), m_pUI->GetReleaseQueue());
    Run(1);
    EXPECT_EQ(nullptr, m_pUI->GetUI(EUIType_ActivityUI));
    EXPECT_EQ(nullptr, m_pUI->GetUI(EUIType_MailListUI));
    EXPECT_NE(nullptr, m_pUI->GetUI(EUIType_ActivityFubenListUI));
    EXPECT_NE(nullptr, m_pUI->GetUI(EUIType_LoadingUI));
    EXPECT_NE(nullptr, m_pUI->GetUI(EUIType_MsgBoxYesNo));
    EXPECT_NE(nullptr, m_pUI->GetUI(EUIType_MainUI));

    for (EUIType eType : {EUIType_LoadingUI, EUIType_LoadFailUI, EUIType_SystemNoticeUI, EUIType_NoticeUI,
                          EUIType_ArenaBattleCardUI, EUIType_MsgBoxYesNo, EUIType_MouseMoveUI, EUIType_GmUI})
        EXPECT_FALSE(m_pUI->CanDelUI(eType)) << eType;
    // The main screen may be deleted, even though creating it above did not put it into the open
    // queue.
    EXPECT_TRUE(m_pUI->CanDelUI(EUIType_MainUI));
}

TEST_F(UIManagerTest, LayersSitAtTheirDepthsAndTheOrderPicksOne)
{
    // Twelve children: the base layer at 0, the effect node at 6 and ten layer widgets at 1 to 5
    // and 7 to 11.
    ASSERT_EQ(12u, m_pMain->getChildrenCount());
    EXPECT_EQ(m_pUI->GetBaseLayer(), m_pMain->getChildren()[0]);
    EXPECT_EQ(m_pUI->GetEffectNode(), m_pMain->getChildren()[6]);
    for (int nDepth : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11})
    {
        ASSERT_NE(nullptr, m_pUI->GetLayerWidget(nDepth));
        EXPECT_EQ(nDepth, m_pUI->GetLayerWidget(nDepth)->getLocalZOrder());
        // Layer 9 is the one that starts hidden.
        EXPECT_EQ(nDepth != 9, m_pUI->GetLayerWidget(nDepth)->isVisible());
    }
    // Depth 6 belongs to the effect node, so there is no layer widget to return; callers have to
    // expect null here.
    EXPECT_EQ(nullptr, m_pUI->GetLayerWidget(6));

    // Order 2, 3 and 10 name their layers; 6, 9, 12 and a missing row fall back to 1.
    const std::pair<EUIType, int> cases[] = {
        {EUIType_ActivityUI, 2},    {EUIType_SystemUI, 3},    {EUIType_LoadingUI, 10},
        {EUIType_ItemPackageUI, 1}, {EUIType_MsgBoxYesNo, 1}, {EUIType_ItemDetailUI, 1},
        {EUIType_ShopUI, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_pUI->GetLayerWidget(c.second), m_pUI->GetWidgetByUI(c.first)) << c.first;
}

TEST_F(UIManagerTest, CreationFailsCleanlyAndARetryWorks)
{
    // No row; a row whose layout file is missing; a layout-only type; no class at all.
    for (EUIType eType : {EUIType_ShopUI, EUIType_FubenUI, EUIType_CardUI, static_cast<EUIType>(1)})
    {
        EXPECT_EQ(nullptr, m_pUI->CreateUI(eType)) << eType;
        EXPECT_EQ(nullptr, m_pUI->GetUI(eType)) << eType;
    }
    EXPECT_EQ(nullptr, m_pUI->CreateFubenUI());
    // A failed creation must not leave a root behind in a layer, nor an entry in the open queue.
    for (int nDepth : {1, 2, 3, 4, 5})
        EXPECT_EQ(0u, m_pUI->GetLayerWidget(nDepth)->getChildrenCount());
    EXPECT_TRUE(m_pUI->GetOpenUIQueue().empty());

    // This is the file that the row of the type names. Once it exists the same call works, so the
    // earlier failure was not remembered.
    m_res.writeFile("UI/Missing.ExportJson", PANEL_LAYOUT);
    EXPECT_NE(nullptr, m_pUI->CreateFubenUI());
    EXPECT_NE(nullptr, m_pUI->GetUI(EUIType_FubenUI));
    EXPECT_FALSE(m_pUI->GetUI(EUIType_FubenUI)->GetVisible()) << "created hidden";
}

// CreateWidget hands out a bare layout with no parent and no screen object behind it, so GetUI
// still finds nothing for the type. A type without a row gives null.
TEST_F(UIManagerTest, LayoutOnlyTypesGiveTemplatesThatNobodyRegisters)
{
    engine::Layout* pCard = m_pUI->CreateWidget(EUIType_CardUI);
    ASSERT_NE(nullptr, pCard);
    EXPECT_EQ("card", pCard->getName());
    EXPECT_EQ(nullptr, pCard->getParent());
    EXPECT_EQ(nullptr, m_pUI->GetUI(EUIType_CardUI));
    EXPECT_EQ(nullptr, m_pUI->CreateWidget(EUIType_ShopUI));
}

TEST_F(UIManagerTest, DedicatedTypesExistOnlyThroughTheirOwnOperation)
{
    // The general CreateUI refuses this type as long as it does not exist. After the dedicated
    // call it returns the existing box.
    EXPECT_EQ(nullptr, m_pUI->CreateUI(EUIType_MsgBoxYesNo));
    CMsgBoxYesNo* pBox = m_pUI->CreateYesNoMsgBox();
    ASSERT_NE(nullptr, pBox);
    EXPECT_EQ(pBox, m_pUI->CreateUI(EUIType_MsgBoxYesNo));
    EXPECT_EQ(pBox, m_pUI->FindUI<CMsgBoxYesNo>(EUIType_MsgBoxYesNo));
    EXPECT_EQ(nullptr, m_pUI->FindUI<CActivityUI>(EUIType_MsgBoxYesNo)) << "the class is checked";
}

TEST_F(UIManagerTest, TheTouchTrailIsMadeOnceAndReused)
{
    // The type has no screen yet, so ShowPanel has to create the trail before it can show it.
    m_pUI->ShowPanel(EUIType_MouseMoveUI);
    CMouseMoveUI* pTrail = m_pUI->FindUI<CMouseMoveUI>(EUIType_MouseMoveUI);
    ASSERT_NE(nullptr, pTrail);
    EXPECT_TRUE(pTrail->GetVisible());
    m_pUI->CreateInitAllUI();
    EXPECT_EQ(pTrail, m_pUI->GetUI(EUIType_MouseMoveUI));
    // One child in layer 11 proves that CreateInitAllUI did not add a second trail beside the
    // first.
    EXPECT_EQ(1u, m_pUI->GetLayerWidget(11)->getChildrenCount());
    EXPECT_EQ(EUIType_MouseMoveUI, m_pUI->GetCurPanel());
    // The other screens of the initial set are created along with the trail but stay hidden until
    // they are wanted.
    for (EUIType eType : {EUIType_LoadingUI, EUIType_NoticeUI, EUIType_SystemNoticeUI, EUIType_LoadFailUI,
                          EUIType_ArenaBattleCardUI, EUIType_MsgBoxYesNo})
    {
        ASSERT_NE(nullptr, m_pUI->GetUI(eType)) << eType;
        EXPECT_FALSE(m_pUI->GetUI(eType)->GetVisible()) << eType;
    }
}

TEST_F(UIManagerTest, TypesOutsideTheRangeAreRefusedEverywhere)
{
    CUIBase* pStray = new CUIBase();
    // The enum value is cast from an int, so negative and too large values can reach every entry
    // point. Each one has to refuse them before it uses the type as an index.
    for (int nType : {-1, -164, 164, 1000})
    {
        SCOPED_TRACE(nType);
        EUIType eType = static_cast<EUIType>(nType);
        EXPECT_EQ(nullptr, m_pUI->GetUI(eType));
        EXPECT_EQ(nullptr, m_pUI->CreateUI(eType));
        EXPECT_EQ(nullptr, m_pUI->CreateUI(eType, pStray));
        EXPECT_EQ(nullptr, m_pUI->CreateWidget(eType));
        // A refused screen stays with the caller: pStray is offered twice for each of the four
        // values and still needs exactly one release at the end.
        EXPECT_FALSE(m_pUI->_RegistUI(eType, pStray));
        EXPECT_FALSE(m_pUI->_UnRegistUI(eType));
        EXPECT_FALSE(m_pUI->ReleaseUI(eType));
        EXPECT_FALSE(m_pUI->_ReleaseUI(eType));
        // These calls return nothing, so the proof is that no screen became current and, after the
        // loop, that no hook was called.
        m_pUI->ShowPanel(eType);
        m_pUI->ShowPanelDirect(eType);
        m_pUI->HidePanelDirect(eType);
        m_pUI->PushDynamicPlistID(eType, 1);
        m_pUI->LoadPlist(eType);
        EXPECT_EQ(EUIType_None, m_pUI->GetCurPanel());
    }
    EXPECT_EQ("", TakeHooks());
    pStray->release();
}

TEST_F(UIManagerTest, ALogoutRequestFromAnotherThreadActsInTheNextFrame)
{
    CPlayer::m_pInstance = new CPlayer();
    CGameLogicMgr::m_pInstance->GetClientStateMgr()->EnterState(EClientState_Main);
    std::thread caller([this]() { m_pUI->RequestLogout(); });
    // Joining first makes the next two checks exact: the request is stored, but the state has not
    // changed, because the change is left to the frame on this thread.
    caller.join();
    EXPECT_TRUE(m_pUI->IsLogoutRequested());
    EXPECT_EQ(EClientState_Main, CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState());
    Run(1);
    EXPECT_FALSE(m_pUI->IsLogoutRequested());
    EXPECT_EQ(EClientState_Login, CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState());
    EXPECT_EQ(-1, CGameLogicMgr::m_pInstance->GetNewbieLogic()->GetShowNewbie());
    CPlayer::DestroyInstance();
}

// --- pictures

TEST_F(UIManagerTest, PictureLoadsCompleteInRequestOrderWhenOneFails)
{
    engine::ImageView* pFirst = engine::ImageView::create();
    engine::ImageView* pFailing = engine::ImageView::create();
    engine::LoadingBar* pThird = engine::LoadingBar::create();
    engine::ImageView* pGone = engine::ImageView::create();
    for (engine::Widget* pWidget : std::vector<engine::Widget*>{pFirst, pFailing, pThird, pGone})
        m_pMain->addChild(pWidget);
    m_pUI->LoadCtrlTexture(pFirst, "icon.png");
    m_pUI->LoadCtrlTexture(pFailing, "no_such_picture.png");
    m_pUI->LoadCtrlTexture(pGone, "icon.png");
    m_pUI->LoadCtrlTexture(pThird, "bar.png");
    m_pUI->LoadCtrlTexture(nullptr, "icon.png");
    // Five calls give four entries: the one with a null widget is not queued.
    EXPECT_EQ(4u, m_pUI->GetPendingLoads().size());
    // Destroyed before any picture arrived.
    m_pMain->removeChild(pGone);
    // The pool still holds a reference from create, so removeChild alone does not destroy the
    // widget; draining the pool does.
    engine::PoolManager::getInstance()->drain();
    // Index 2 is the third request, the one for pGone. Its entry stays in its place with a null
    // widget, which keeps the order of the others.
    auto itGone = std::next(m_pUI->GetPendingLoads().begin(), 2);
    EXPECT_EQ(nullptr, itGone->pWidget);

    // With the loader idle every result is in, so a single frame can finish the whole queue, the
    // failed and the orphaned request included.
    engine::TextureCache::getInstance()->waitForLoaderIdle();
    Run(1);
    EXPECT_TRUE(m_pUI->GetPendingLoads().empty());
    EXPECT_EQ("UI/ui_image_kv/icon.png", pFirst->getTextureFile());
    EXPECT_EQ("", pFailing->getTextureFile());
    EXPECT_EQ("UI/ui_image_kv/bar.png", pThird->getTextureFile());
    EXPECT_EQ(0, pThird->getOpacity()) << "fading in";
    Run(2);
    EXPECT_EQ(255, pThird->getOpacity());
}

TEST_F(UIManagerTest, ASharedSheetWaitsTenSecondsAfterItsLastUser)
{
    CUIImageMgr* pImages = m_pUI->GetImageMgr();
    engine::SpriteFrameCache* pFrames = engine::SpriteFrameCache::getInstance();
    EXPECT_TRUE(pImages->IsLoaded(0)) << "the default sheet is loaded by Init";
    m_pUI->CreateUI(EUIType_ActivityUI);
    m_pUI->CreateUI(EUIType_ActivityFubenListUI);
    // Both screens use sheet 1, so it is counted twice and survives the release of the first one.
    EXPECT_EQ(2, pImages->GetLoadCount(1));

    m_pUI->ReleaseUI(EUIType_ActivityUI);
    Run(1);
    EXPECT_EQ(1, pImages->GetLoadCount(1));
    m_pUI->ReleaseUI(EUIType_ActivityFubenListUI);
    Run(1);
    // With no user left the sheet no longer counts as loaded, but its frames stay in the cache
    // while it waits for deletion.
    EXPECT_FALSE(pImages->IsLoaded(1));
    EXPECT_TRUE(pImages->FindWaitDelPList(1));

    // Back within the wait: nothing is read again.
    m_pUI->FrameOnMove(9.0f);
    m_pUI->CreateUI(EUIType_ActivityUI);
    EXPECT_EQ(1, pImages->GetLoadCount(1));
    // Using the sheet again takes it off the waiting list and discards the time already waited.
    EXPECT_FALSE(pImages->FindWaitDelPList(1));
    m_pUI->ReleaseUI(EUIType_ActivityUI);
    Run(1);
    // The wait started anew: 9.0 s from before plus 9.5 s would be over ten, yet the frame is
    // still there. One more second ends it.
    m_pUI->FrameOnMove(9.5f);
    EXPECT_NE(nullptr, pFrames->getSpriteFrameByName("shared_frame.png"));
    m_pUI->FrameOnMove(1.0f);
    EXPECT_EQ(nullptr, pFrames->getSpriteFrameByName("shared_frame.png"));
    EXPECT_FALSE(pImages->FindWaitDelPList(1));

    // The default sheet is never counted.
    pImages->LoadUIImage(0u);
    pImages->UnLoadUIImage(0u);
    pImages->UnLoadUIImage(0u);
    // One load and two unloads leave the count at 1, so unbalanced calls cannot drop the default
    // sheet.
    EXPECT_EQ(1, pImages->GetLoadCount(0));
}

TEST_F(UIManagerTest, AFrameInTwoSheetsComesFromTheLowerOne)
{
    engine::ImageView* pImage = engine::ImageView::create();
    m_pMain->addChild(pImage);
    m_pUI->LoadPlistTexture(EUIType_ActivityUI, pImage, "shared_icon.png");
    // No screen was created here, so the single count comes from the picture, which loads the
    // sheet it needs.
    EXPECT_EQ(1, m_pUI->GetImageMgr()->GetLoadCount(1));
    EXPECT_FALSE(m_pUI->GetImageMgr()->IsLoaded(2));
    EXPECT_EQ(engine::TextureResType::PLIST, pImage->getTextureResType());
    m_pUI->LoadPlistTexture(EUIType_ActivityUI, pImage, "nowhere.png");
    // A name that is in no sheet leaves the picture that was set before.
    EXPECT_EQ("shared_icon.png", pImage->getTextureFile());
}

} // namespace
