/*
 * Drives the notice bar by messages and by simulated frames, and checks which text moves, for how
 * long and what follows it. Showing the bar or dispatching "Notice_Msg" makes it pull a text from
 * the prompt helper, which gives queued notices or, at set pulls, an announcement row. The bar
 * keeps its line objects and marks them idle once they have crossed. The tests share the prompt
 * and notice rows made in SetUp, so a test that needs other texts changes those rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DungeonScreenFixture.h"
#include "support/NoticeBarText.h"
#include "support/TableRecords.h"

#include "engine/RichText.h"

#include "UI/framework/PromptHelper.h"
#include "UI/social/NoticeUI.h"
#include "core/MsgCenterMgr.h"
#include "social/TalkHelper.h"
#include "tables/ConfigInfo.h"
#include "tables/Notice.h"
#include "tables/Prompt.h"

// The notice bar in scheduler time: its pulls, its moves and its chat button.

namespace
{
using testsupport::AddTableRecord;

class NoticeMarqueeTest : public DungeonScreenFixture
{
protected:
    void SetUp() override
    {
        DungeonScreenFixture::SetUp();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        CPlayer::m_pInstance = new CPlayer();
        UseLayout(EUIType_NoticeUI, "NoticeUI");
        UseLayout(EUIType_TalkUI, "TalkUI");
        UseLayout(EUIType_TalkPlayerChatUI, "TalkPlayerChatUI");
        AddTableRecord<CConfigInfo>(TABLE_CONFIG, 51)->SetInfo("1");
        m_pNotice = AddTableRecord<CPrompt>(TABLE_PROMPT, 8);
        // The template is nothing but the "^" mark, which the queued text replaces, so "second"
        // moves as plain "second".
        m_pNotice->SetInfo("^");
        m_pNotice->SetType(2);
        m_pNotice->SetMoveTime(10.0f);
        for (int nId : {1, 2})
        {
            CNotice* pRow = AddTableRecord<CNotice>(TABLE_NOTICE, nId);
            pRow->SetInfo("announcement");
            pRow->SetType(3);
            pRow->SetMoveTime(10.0f);
        }
    }

    CNoticeUI* Bar()
    {
        // Showing the panel already makes the first pull, so a text queued after this call waits
        // for the next one.
        m_pUI->ShowPanelDirect(EUIType_NoticeUI);
        return m_pUI->FindUI<CNoticeUI>(EUIType_NoticeUI);
    }
    static CPromptHelper& Prompts() { return *CGameLogicMgr::m_pInstance->GetPromptHelper(); }
    static void NoticeMsg() { CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg("Notice_Msg"); }
    void Queue(const std::string& strText) { Prompts().AddNotice(EPrompt_NoticeText, {strText}); }
    static std::string Moving(CNoticeUI* pBar) { return testsupport::MovingNoticeText(*pBar); }
    // The result points into the bar's own lines and holds only while that list is unchanged. It
    // is null when every line is idle.
    static const CNoticeUI::SLine* MovingLine(CNoticeUI* pBar)
    {
        for (const CNoticeUI::SLine& line : pBar->GetLines())
            if (!line.bIdle)
                return &line;
        return nullptr;
    }
    static void SetAnnouncements(const std::string& strText)
    {
        // Both rows get the same text, so it does not matter which of them the announcement pull
        // picks.
        for (int nId : {1, 2})
            CTableDataMgr::m_pInstance->GetData<CNotice>(TABLE_NOTICE, nId)->SetInfo(strText);
    }
    static float Width() { return engine::Director::getInstance()->getWinSize().width; }

    CPrompt* m_pNotice = nullptr;
};
} // namespace

TEST_F(NoticeMarqueeTest, EveryFourthPullIsAnAnnouncementFoundOrNot)
{
    CNoticeUI* pBar = Bar(); // pull 1
    ASSERT_NE(nullptr, pBar);
    NoticeMsg(); // 2
    NoticeMsg(); // 3
    EXPECT_FALSE(pBar->IsPlaying());
    // At a count of 2 the next pull is the one that looks for an announcement.
    EXPECT_EQ(2, Prompts().GetNoticePullCount());
    NoticeMsg(); // 4: an announcement
    EXPECT_EQ("announcement", Moving(pBar));
    EXPECT_EQ(0, Prompts().GetNoticePullCount());
    EXPECT_EQ(1u, pBar->GetLines().size());
    EXPECT_TRUE(pBar->GetRootWidget()->getWidgetChildByTag(4233)->isVisible());
    const CNoticeUI::SLine* pLine = MovingLine(pBar);
    ASSERT_NE(nullptr, pLine);
    EXPECT_EQ(pLine->pNotice, pLine->pText->getUserData());

    // An empty announcement pull starts the count again too: three pulls later comes the next.
    frames(3, 50.0f);
    ASSERT_FALSE(pBar->IsPlaying());
    EXPECT_FALSE(pBar->GetRootWidget()->getWidgetChildByTag(4233)->isVisible());
    SetAnnouncements("");
    // The count is set by hand, so the pulls made while the frames ran do not matter. The next
    // pull is an announcement pull that finds only empty texts, yet it still puts the count back
    // to 0.
    Prompts().SetNoticePullCount(2);
    NoticeMsg();
    EXPECT_FALSE(pBar->IsPlaying());
    EXPECT_EQ(0, Prompts().GetNoticePullCount());
    SetAnnouncements("back");
    for (int i = 0; i < 2; ++i)
        NoticeMsg();
    EXPECT_FALSE(pBar->IsPlaying());
    NoticeMsg();
    EXPECT_EQ("back", Moving(pBar));
    // The idle widget was reused.
    EXPECT_EQ(1u, pBar->GetLines().size());
}

TEST_F(NoticeMarqueeTest, AScreenWideLineCrossesInTwiceItsMoveTime)
{
    CNoticeUI* pBar = Bar();
    ASSERT_NE(nullptr, pBar);
    CNoticeUI::SLine line;
    line.pText = engine::RichText::create();
    line.pText->setContentSize(engine::Size(Width(), 30.0f));
    line.pText->setPositionY(820.0f);
    line.pPrompt = m_pNotice;
    engine::Vec2 ptStart;
    engine::Vec2 ptEnd;
    float fTime = 0.0f;
    pBar->CalPoint(line, ptStart, ptEnd, fTime);
    // Positions are those of the line's centre. It starts half its width beyond the right edge and
    // ends half its width beyond the left one, so a line as wide as the screen travels two widths.
    EXPECT_FLOAT_EQ(1.5f * Width(), ptStart.x);
    EXPECT_FLOAT_EQ(-0.5f * Width(), ptEnd.x);
    EXPECT_FLOAT_EQ(820.0f, ptStart.y);
    // The move time of 10 is for one screen width, so two widths take 20. After the delay of 10
    // the line's tail has just come in at the right edge.
    EXPECT_FLOAT_EQ(20.0f, fTime);
    EXPECT_FLOAT_EQ(10.0f, pBar->CalNextTime(line));
    // Other records give no delay.
    line.pPrompt = nullptr;
    EXPECT_FLOAT_EQ(0.0f, pBar->CalNextTime(line));
}

TEST_F(NoticeMarqueeTest, TwoNoticesRunOneAfterTheOtherOldestFirst)
{
    CNoticeUI* pBar = Bar();
    ASSERT_NE(nullptr, pBar);
    // The long tail makes the first line wide enough for its move to outlast the wait by more than
    // the half second asserted below.
    const std::string strLong(40, 'x');
    Queue("first " + strLong);
    Queue("second");
    NoticeMsg();
    ASSERT_EQ("first " + strLong, Moving(pBar));
    const CNoticeUI::SLine* pLine = MovingLine(pBar);
    ASSERT_NE(nullptr, pLine);
    engine::Vec2 ptStart;
    engine::Vec2 ptEnd;
    float fMove = 0.0f;
    pBar->CalPoint(*pLine, ptStart, ptEnd, fMove);
    const float fNext = pBar->CalNextTime(*pLine);
    ASSERT_GT(fNext, 0.0f) << fMove;
    ASSERT_LT(fNext + 0.5f, fMove);
    frames(2, 0.01f);
    EXPECT_NEAR(ptStart.x, pLine->pText->getPositionX(), 5.0f);

    // The wait ends while the line still moves: nothing starts.
    frames(static_cast<int>((fNext + 0.2f) / 0.1f), 0.1f);
    // Rounding the frame count down loses less than 0.1 s of the 0.2 s added, so the wait is
    // surely over, while the asserted half second keeps the line on its way.
    EXPECT_TRUE(pBar->GetWaitTags().empty());
    EXPECT_EQ("first " + strLong, Moving(pBar));
    // The line's end starts the next at once, without another "Notice_Msg".
    frames(static_cast<int>((fMove - fNext) / 0.1f) + 3, 0.1f);
    EXPECT_EQ("second", Moving(pBar));
    // A notice leaves the queue when it starts to move, not when it has crossed.
    EXPECT_EQ(0u, Prompts().GetNoticeCount());
}

TEST_F(NoticeMarqueeTest, TheChatButtonTurnsTheChatOnEveryTime)
{
    CNoticeUI* pBar = Bar();
    ASSERT_NE(nullptr, pBar);
    // The chat panel is still open in the second pass, so the button has to switch the chat on
    // there too and not merely open the panel.
    for (int i = 0; i < 2; ++i)
    {
        CGameLogicMgr::m_pInstance->GetTalkHelper()->SetTalkOnOff(ETalkOnOffType_Off);
        const size_t nQueued = Queued();
        Tap(pBar->GetRootWidget()->getWidgetChildByTag(4232));
        EXPECT_EQ(nQueued + 2, Queued()) << i;
        EXPECT_EQ(ETalkOnOffType_On, CGameLogicMgr::m_pInstance->GetTalkHelper()->GetTalkOnOff());
        EXPECT_TRUE(m_pUI->IsVisible(EUIType_TalkUI)) << i;
    }
}
