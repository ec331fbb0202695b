/*
 * Drives the prompt helper with table ids and checks where each message ends up: as a short-lived
 * tip on its own layer, in one of two notice queues, or nowhere. The tests send a prompt, run
 * frames so that effects and timers advance, then read back the live tip ids and the text in their
 * boxes. A tip's box can be looked up only while the tip is alive, so the tests go by id and do
 * not keep box pointers. The last test opens the prompt panel and closes it through its OK
 * handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PromptFixture.h"

#include "engine/Layout.h"
#include "engine/Text.h"

#include "Support/FormatArg.h"
#include "UI/framework/NoticeHelper.h"
#include "UI/framework/PromptBox.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/PromptUI.h"
#include "tables/Notice.h"
#include "tables/Prompt.h"

namespace
{

class PromptHelperTest : public PromptFixture
{
protected:
    CPromptHelper* Helper() { return CGameLogicMgr::m_pInstance->GetPromptHelper(); }
    CNoticeHelper* Notices() { return CGameLogicMgr::m_pInstance->GetNoticeHelper(); }
    engine::Layout* TipLayer() { return m_pUI->GetLayerWidget(CPromptHelper::TIP_LAYER_DEPTH); }
    std::vector<unsigned> Tips() { return {Helper()->GetTips().begin(), Helper()->GetTips().end()}; }
    std::string TipText(unsigned uId)
    {
        CPromptBox* pBox = Helper()->GetTipBox(uId);
        // A fixed text for a missing box lets a test compare a removed tip like a live one.
        return pBox != nullptr ? RichString(pBox->GetRichText()) : "(gone)";
    }
    // A tip, then one frame so its effects start.
    unsigned Tip(EPrompt eId, const CFormatArgs& vecArgs = CFormatArgs())
    {
        Helper()->PromptInfo(eId, vecArgs);
        frames(1);
        // This is the newest live tip, not proof that this call made one: a prompt that shows
        // nothing while an older tip is up returns the older id.
        return Helper()->GetTips().empty() ? 0u : Helper()->GetTips().back();
    }
};

TEST_F(PromptHelperTest, AChannelOneRowShowsATipWithTheValue)
{
    std::string strMissing = MissingCtrlLines([this] { Tip(static_cast<EPrompt>(7), {50}); });
    EXPECT_EQ("", strMissing);
    ASSERT_EQ(1u, Tips().size());
    EXPECT_EQ("Spent 50 rune", TipText(Tips()[0]));
    EXPECT_EQ(TipLayer(), Helper()->GetTipBox(Tips()[0])->GetRoot()->getParent());

    // Still 1 s, fade 0.5 s: then the tip is off the screen and no longer counts.
    Run(1.7f);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(0u, TipLayer()->getChildrenCount());
}

TEST_F(PromptHelperTest, FourTipsInQuickSuccessionPushTheThirdOut)
{
    const unsigned u1 = Tip(static_cast<EPrompt>(7), {1});
    // The height is read before the second tip arrives, so it is the resting place from which the
    // later move is measured.
    const float fY = Helper()->GetTipBox(u1)->GetRoot()->getPositionY();
    const unsigned u2 = Tip(static_cast<EPrompt>(7), {2});
    const unsigned u3 = Tip(static_cast<EPrompt>(7), {3});
    // Each was pushed up once, when the next one came.
    EXPECT_EQ((std::vector<unsigned>{u1, u2, u3}), Tips());
    EXPECT_EQ(1u, Helper()->GetMovedTips().count(u1));
    EXPECT_EQ(1u, Helper()->GetMovedTips().count(u2));
    EXPECT_EQ(0u, Helper()->GetMovedTips().count(u3));

    const unsigned u4 = Tip(static_cast<EPrompt>(7), {4});
    // The newest tip gives up its place, not the oldest: with 1, 2 and 3 on screen, the fourth
    // leaves 1, 2 and 4.
    EXPECT_EQ((std::vector<unsigned>{u1, u2, u4}), Tips());
    EXPECT_EQ("(gone)", TipText(u3));
    EXPECT_EQ("Spent 4 rune", TipText(u4));
    EXPECT_EQ(3u, TipLayer()->getChildrenCount());
    // Longer than the 0.2 s move but well inside the 1 s stay, so the first tip has come to rest
    // and its box still exists.
    Run(0.3f);
    // The move of 60 over 0.2 s happened once for the first tip.
    EXPECT_FLOAT_EQ(fY + 60.0f, Helper()->GetTipBox(u1)->GetRoot()->getPositionY());
}

TEST_F(PromptHelperTest, FourTipsInOneFrameLeaveThreeThatFadeAway)
{
    for (int i = 1; i <= 4; ++i)
        Helper()->PromptInfo(static_cast<EPrompt>(7), {i});
    ASSERT_EQ(3u, Tips().size());
    EXPECT_EQ("Spent 1 rune", TipText(Tips()[0]));
    EXPECT_EQ("Spent 2 rune", TipText(Tips()[1]));
    EXPECT_EQ("Spent 4 rune", TipText(Tips()[2]));
    Run(2.0f);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(0u, TipLayer()->getChildrenCount());
}

TEST_F(PromptHelperTest, OtherChannelsQueueOrShowNothing)
{
    struct SCase
    {
        int nId;
        CFormatArgs vecArgs;
        size_t nTips;
        size_t nNotices;
    };
    const std::string strEmpty;
    const SCase cases[] = {{15, {}, 0, 1},        // channel 2: queued, nothing shown
                           {16, {}, 0, 0},        // channel 3: nothing
                           {4242, {}, 0, 0},      // no row
                           {8, {strEmpty}, 0, 0}, // an empty text
                           {12, {}, 1, 0}};       // channel 1 without values: plain text
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nId);
        // The cases share one helper and nothing is cleared between them, so each is judged by the
        // difference it makes. The notice queued by id 15 is still there when the later cases run.
        const size_t nTipsBefore = Tips().size();
        const size_t nNoticesBefore = Helper()->GetNoticeCount();
        Tip(static_cast<EPrompt>(c.nId), c.vecArgs);
        EXPECT_EQ(c.nTips, Tips().size() - nTipsBefore);
        EXPECT_EQ(c.nNotices, Helper()->GetNoticeCount() - nNoticesBefore);
    }
}

TEST_F(PromptHelperTest, NoticesReplaceTheMarksInOrderAndComeOutOldestFirst)
{
    Helper()->AddNotice(static_cast<EPrompt>(14), {"Ann", "3"});
    // One value for two marks: the second mark becomes empty text, which leaves two spaces in "Bo
    // sent  gifts".
    Helper()->AddNotice(static_cast<EPrompt>(14), {"Bo"});
    Helper()->PromptInfo(static_cast<EPrompt>(8), {"from the server"});
    CPromptHelper::SPrompt prompt;
    std::vector<std::string> vecTexts;
    while (Helper()->PopNotice(prompt))
        vecTexts.push_back(prompt.strText);
    EXPECT_EQ((std::vector<std::string>{"Ann sent 3 gifts", "Bo sent  gifts", "from the server"}), vecTexts);
}

TEST_F(PromptHelperTest, TableNoticesQueueOnlyAnnouncementsOfTheBarType)
{
    // Ids 1 (type 3) and 2 (type 2): each draw asks for one of them.
    for (int i = 0; i < 20; ++i)
        Helper()->AddTableNotice();
    // Both bounds are strict: at least one draw must have queued its notice and at least one must
    // have been dropped, or the filter was not exercised.
    const size_t nQueued = Notices()->GetNoticeCount();
    EXPECT_GT(nQueued, 0u);
    EXPECT_LT(nQueued, 20u);
    CNoticeHelper::SNotice notice;
    while (Notices()->PopNotice(notice))
        EXPECT_EQ("Shown", notice.strText);
}

TEST_F(PromptHelperTest, ThePromptPanelShowsItsContentAndClosesOnOK)
{
    CPromptUI* pPanel = nullptr;
    EXPECT_EQ("",
              MissingCtrlLines(
                  [&] { pPanel = dynamic_cast<CPromptUI*>(m_pUI->CreateGetUI(EUIType_PromptUI, true)); }));
    ASSERT_NE(nullptr, pPanel);
    // The content is set between creating and showing the panel, so this also checks that showing
    // it does not reset the text.
    pPanel->SetContent("Feedback received");
    m_pUI->ShowPanelDirect(EUIType_PromptUI);
    // The text is read from the widget itself, so the check covers what is drawn and not just what
    // the panel stored.
    auto* pContent = dynamic_cast<engine::Text*>(pPanel->GetRootWidget()->getWidgetChildByTag(90));
    ASSERT_NE(nullptr, pContent);
    EXPECT_EQ("Feedback received", pContent->getString());
    pPanel->ClickOK(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_PromptUI));
}

} // namespace
