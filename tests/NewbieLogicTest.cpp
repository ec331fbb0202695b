/*
 * Tests the engine that leads the player through tutorial steps by posting the keys it listens to
 * and recording the keys it posts in return. Table rows describe the steps; Newbie_Enter shows
 * one, then taps, player actions or server replies move it on, and a finished step is read back
 * from the player's record. The log is emptied by each read, so the order and number of posts can
 * be compared stage by stage. The text conversions are static and are tested at the end without
 * the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/ScreenFixture.h"
#include "support/TableRecords.h"

#include "UI/framework/UIBase.h"
#include "core/MsgCenterMgr.h"
#include "game/Player.h"
#include "tables/NewbieContion.h"
#include "tables/NewbieInfo.h"
#include "tables/Plot.h"
#include "tables/UIConfig.h"
#include "tutorial/NewbieLogic.h"

namespace
{

// Records the keys the step engine posts, with their int and text.

class CKeyRecorder : public engine::Ref
{
public:
    // One recorder is needed for each key, because the callback writes down the key it was built
    // with. The log is held by reference and must outlive the recorder.
    explicit CKeyRecorder(std::vector<std::string>& vecLog, std::string strKey)
        : m_vecLog(vecLog)
        , m_strKey(std::move(strKey))
    {
    }
    void OnPost(CMsgParam& param)
    {
        // The text is added only when there is some: "Exe_LuaFunction 0 newbieEnter" has one,
        // "Newbie_Complete 1" does not and ends without a space.
        m_vecLog.push_back(m_strKey + " " + std::to_string(param.m_nInt) +
                           (param.m_strText.empty() ? "" : " " + param.m_strText));
    }

private:
    std::vector<std::string>& m_vecLog;
    std::string m_strKey;
};

// Steps: 1 a story line (plot 10, "Delay" 0.5, "Time" 1.0, four units), 2 a story line with
// empty content, 3 a type-2 step on the same plot, 4 a highlight of button 10 of screen 10
// completed by the player, 5 the same completed by reply 30003, 6 completed by 30147,
// 7 "ServerVerify". Every step is in group 1.
class NewbieLogicTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        CPlayer::m_pInstance = new CPlayer();
        CUIConfig* pPlotRow = testsupport::AddTableRecord<CUIConfig>(TABLE_UI_CONFIG, EUIType_PlotUI);
        pPlotRow->SetName("Panel");
        pPlotRow->SetOrder(10);
        CPlot* pPlot = testsupport::AddTableRecord<CPlot>(TABLE_PLOT, 10);
        // Five bytes but four units, as C3 A9 is a single character. With the time of 1.0 s set
        // below, each unit gets 0.25 s.
        pPlot->SetContent("ab\xC3\xA9!"); // four units
        pPlot->SetTime(1.0f);
        // A row without content or time, which gives steps 2 and 7 a line that has nothing to
        // type.
        testsupport::AddTableRecord<CPlot>(TABLE_PLOT, 11);
        AddStep(1, 1, "10");
        Step(1)->SetDelayTime(0.5f);
        AddStep(2, 1, "11");
        AddStep(3, 2, "10");
        AddStep(4, 0, "");
        AddStep(5, 0, "")->SetCompleteContion(30003);
        AddStep(6, 0, "")->SetCompleteContion(30147);
        AddStep(7, 1, "11")->SetServerVerify(true);
        for (int nStep : {3, 4, 5, 6})
        {
            Step(nStep)->SetPanelId(EUIType_ActivityFubenListUI);
            Step(nStep)->SetFindType(1);
            Step(nStep)->SetFindParam("10");
        }
        // The target screen must exist and be visible when a highlight step is entered; with it
        // hidden, Newbie_HightCtrl is not posted, as a test below shows.
        CUIBase* pPanel = new CUIBase();
        m_pUI->CreateUI(EUIType_ActivityFubenListUI, pPanel);
        m_pUI->AddChildPannel(pPanel);
        pPanel->SetPanelVisible(true);
        Newbie()->Init();
        // These are the keys posted in answer to a step. Newbie_Enter, Click_Plot and the other
        // keys the tests post themselves are left out, so the log holds reactions only.
        for (const char* szKey : {"Newbie_HightCtrl", "Plot_Start", "Plot_SetContent", "Exe_LuaFunction",
                                  "Exe_LuaFunctionParam1", "Newbie_Complete"})
        {
            m_vecRecorders.push_back(new CKeyRecorder(m_vecLog, szKey));
            MsgCenter()->RegisterMsg(szKey, m_vecRecorders.back(), &CKeyRecorder::OnPost);
        }
    }
    void TearDown() override
    {
        // Each recorder is taken off the message centre before its reference is given up, so the
        // centre does not keep a pointer to a deleted object.
        for (CKeyRecorder* pRecorder : m_vecRecorders)
        {
            MsgCenter()->RemoveRegister(pRecorder);
            pRecorder->release();
        }
        CPlayer::DestroyInstance();
        ScreenFixture::TearDown();
    }

    // Returns the row so that a caller can chain the one setting that makes its step special. The
    // group is fixed at 1, and Done depends on that.
    CNewbieInfo* AddStep(int nStep, int nType, const char* szParam)
    {
        CNewbieInfo* pInfo = testsupport::AddTableRecord<CNewbieInfo>(TABLE_NEWBIE, nStep);
        pInfo->SetNewbieType(nType);
        pInfo->SetParam(szParam);
        pInfo->SetGroupId(1);
        return pInfo;
    }
    static CNewbieInfo* Step(int nStep)
    {
        return CTableDataMgr::m_pInstance->GetData<CNewbieInfo>(TABLE_NEWBIE, nStep);
    }
    static CNewbieLogic* Newbie() { return CGameLogicMgr::m_pInstance->GetNewbieLogic(); }
    static CMsgCenterMgr* MsgCenter() { return CGameLogicMgr::m_pInstance->GetMsgCenterMgr(); }
    static void Post(const char* szKey, int nValue) { MsgCenter()->DispatchMsg(szKey, nValue); }
    // The swap leaves the member empty but in place, so the references held by the recorders stay
    // good.
    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> vec;
        vec.swap(m_vecLog);
        return vec;
    }
    // Asks the player's saved progress and not the engine, so it stays true after another step is
    // shown.
    bool Done(int nStep) const { return CPlayer::m_pInstance->m_NewbieCom.IsStepDone(1, nStep); }

    std::vector<std::string> m_vecLog;
    std::vector<CKeyRecorder*> m_vecRecorders;
};

using Log = std::vector<std::string>;

TEST_F(NewbieLogicTest, StoryLineTypesInSchedulerTimeAndTwoTapsComplete)
{
    Post("Newbie_Enter", 1);
    EXPECT_EQ(1, Newbie()->GetShowNewbie());
    EXPECT_EQ(4, Newbie()->GetPlotUnitCount());
    EXPECT_FLOAT_EQ(0.25f, Newbie()->GetPlotUnitTime());
    ASSERT_NE(nullptr, m_pUI->GetUI(EUIType_PlotUI));
    EXPECT_TRUE(m_pUI->GetUI(EUIType_PlotUI)->GetVisible());
    EXPECT_EQ((Log{"Plot_Start 1", "Exe_LuaFunction 0 newbieEnter"}), TakeLog());

    frames(7, 0.1f); // the first unit after Delay plus one unit: 0.75 s
    EXPECT_EQ(0, Newbie()->GetPlotShownCount());
    // Seven frames made 0.7 s, just short of the first unit. Ten make 1.0 s and show one unit,
    // thirteen make 1.3 s and show two.
    frames(3, 0.1f);
    EXPECT_EQ((Log{"Plot_SetContent 0 a"}), TakeLog());
    frames(3, 0.1f);
    EXPECT_EQ((Log{"Plot_SetContent 0 ab"}), TakeLog());

    Post("Click_Plot", 1); // while typing: the whole text, no completion
    EXPECT_EQ((Log{"Plot_SetContent 0 ab\xC3\xA9!"}), TakeLog());
    EXPECT_FALSE(Done(1));
    frames(10, 0.1f); // the pending wait ends without more text
    EXPECT_EQ(Log{}, TakeLog());

    // The whole text is out now, so this tap finishes the step: it is recorded, the shown step
    // goes back to 0 and the panel hides.
    Post("Click_Plot", 1);
    Log log = TakeLog(); // nested posts: the recorders' order follows their addresses
    std::sort(log.begin(), log.end());
    EXPECT_EQ((Log{"Exe_LuaFunctionParam1 1 Newbie_Complete", "Newbie_Complete 1"}), log);
    EXPECT_TRUE(Done(1));
    EXPECT_EQ(0, Newbie()->GetShowNewbie());
    EXPECT_FALSE(m_pUI->GetUI(EUIType_PlotUI)->GetVisible());
}

TEST_F(NewbieLogicTest, TheShownStepIsEnteredAgainOnlyAfterTheReturnToLogin)
{
    Post("Newbie_Enter", 2);
    TakeLog();
    // Step 2 is still the shown one, so entering it again posts nothing and does not restart its
    // line.
    Post("Newbie_Enter", 2);
    EXPECT_EQ(Log{}, TakeLog());
    // With -1 as the shown step, number 2 no longer counts as already shown and can be entered
    // again.
    Newbie()->SetShowNewbie(-1);
    Post("Newbie_Enter", 2);
    EXPECT_EQ((Log{"Plot_Start 2", "Exe_LuaFunction 0 newbieEnter"}), TakeLog());
    Post("Newbie_Enter", 99); // not in the table
    EXPECT_EQ(2, Newbie()->GetShowNewbie());
    // Empty content: nothing to type, the first tap completes.
    EXPECT_EQ(0, Newbie()->GetPlotUnitCount());
    Post("Click_Plot", 2);
    EXPECT_TRUE(Done(2));
}

TEST_F(NewbieLogicTest, HighlightStepsCompleteByActionOrByTheirReply)
{
    Post("Newbie_Enter", 4);
    EXPECT_EQ((Log{"Newbie_HightCtrl 4", "Exe_LuaFunction 0 newbieEnter"}), TakeLog());
    EXPECT_TRUE(m_pUI->GetUI(EUIType_NewbieUI)->GetVisible());
    // Step 4 names no reply to wait for, so the player's action alone completes it.
    Post("Newbie_UserComplete", 4);
    EXPECT_TRUE(Done(4));
    TakeLog();

    // A type-2 step is never completed by tapping its story line.
    Post("Newbie_Enter", 3);
    Post("Click_Plot", 3);
    Post("Click_Plot", 3);
    EXPECT_FALSE(Done(3));

    // Step 3 is still open here; entering another step takes its place without completing it.
    Post("Newbie_Enter", 5);
    // Step 5 waits for reply 30003, so the action is only remembered. Reply 30001 is kept as the
    // last id but changes nothing else; 30003 then completes the step and the id returns to 0.
    Post("Newbie_UserComplete", 5);
    EXPECT_TRUE(Newbie()->IsUserComplete());
    EXPECT_FALSE(Done(5));
    Post("Msg_CallBack", 30001);
    EXPECT_EQ(30001, Newbie()->GetLastMsgID());
    EXPECT_FALSE(Done(5));
    Post("Msg_CallBack", 30003);
    EXPECT_TRUE(Done(5));
    EXPECT_EQ(0, Newbie()->GetLastMsgID());

    Post("Newbie_Enter", 6);
    // This reply is treated apart: although it is the one the step names, it does not complete the
    // step, and unlike 30001 it is not kept as the last id.
    Post("Msg_CallBack", 30147);
    EXPECT_FALSE(Done(6));
    EXPECT_EQ(0, Newbie()->GetLastMsgID());
}

TEST_F(NewbieLogicTest, ATargetScreenHiddenShowsNoPointerAndClosingStopsEntry)
{
    // With the target hidden, the step still becomes the shown one and the script hook is still
    // posted, but no highlight key goes out.
    m_pUI->GetUI(EUIType_ActivityFubenListUI)->SetPanelVisible(false);
    Post("Newbie_Enter", 4);
    EXPECT_EQ((Log{"Exe_LuaFunction 0 newbieEnter"}), TakeLog());
    EXPECT_EQ(4, Newbie()->GetShowNewbie());
    MsgCenter()->DispatchMsg("Newbie_Close");
    Newbie()->SetShowNewbie(-1);
    MsgCenter()->DispatchMsg("Newbie_Enter", 1); // enabled again by the key itself
    EXPECT_EQ(1, Newbie()->GetShowNewbie());
}

TEST_F(NewbieLogicTest, AStepRecordedTwiceKeepsOneEntryAndClearKeepsTheGroup)
{
    // Three calls leave a single entry: the second 4 is a duplicate, and 99 has no row, so it is
    // not recorded.
    Newbie()->AddSpacialStep(4);
    Newbie()->AddSpacialStep(4);
    Newbie()->AddSpacialStep(99);
    CNewbieGroup* pGroup = CPlayer::m_pInstance->m_NewbieCom.FindGroup(1);
    ASSERT_NE(nullptr, pGroup);
    EXPECT_EQ(1, pGroup->GetCompeleteCount());
    EXPECT_EQ(4u, pGroup->GetCompelete(0));
    // An index past the last entry gives 0 and not an error.
    EXPECT_EQ(0u, pGroup->GetCompelete(1));
    EXPECT_TRUE(Newbie()->IsComplete(4));
    EXPECT_FALSE(Newbie()->IsComplete(99));
    CPlayer::m_pInstance->m_NewbieCom.Clear();
    // Clearing empties the group but keeps the object, so the pointer taken before is still the
    // one found.
    EXPECT_EQ(pGroup, CPlayer::m_pInstance->m_NewbieCom.FindGroup(1));
    EXPECT_EQ(0, pGroup->GetCompeleteCount());
}

TEST_F(NewbieLogicTest, ConditionsOfAStepHoldOnlyWhenEveryOneHolds)
{
    CNewbieContion* pHolds = testsupport::AddTableRecord<CNewbieContion>(TABLE_NEWBIE_CONTION, 20);
    // Holds, because the fixture has made this screen visible.
    pHolds->AddContion(CONTION_UI_OPEN, std::to_string(EUIType_ActivityFubenListUI));
    CNewbieContion* pFails = testsupport::AddTableRecord<CNewbieContion>(TABLE_NEWBIE_CONTION, 21);
    pFails->AddContion(CONTION_UI_OPEN, std::to_string(EUIType_ActivityFubenListUI));
    // The first condition of this row holds and the level condition does not hold for the new
    // player, so the row as a whole must fail.
    pFails->AddContion(CONTION_PLAYER_LEVEL, "1");
    CNewbieContion* pUnknown = testsupport::AddTableRecord<CNewbieContion>(TABLE_NEWBIE_CONTION, 22);
    // No known condition has type 9, and an unknown one counts as not met.
    pUnknown->AddContion(static_cast<EContionType>(9), "");
    const struct
    {
        int nContion;
        bool bExpected;
    } cases[] = {{0, true}, {20, true}, {21, false}, {22, false}};
    // Step 4 is given each row in turn. A condition of 0 means there is none, and the step may
    // start.
    for (const auto& c : cases)
    {
        Step(4)->SetContion(c.nContion);
        EXPECT_EQ(c.bExpected, Newbie()->CheckContion(4)) << c.nContion;
    }
    EXPECT_FALSE(Newbie()->CheckContion(99));

    // The same row 20 now serves as the completion condition; it holds by itself, yet the answer
    // is false until step 4 is the shown one.
    Step(4)->SetCompleteContion(20);
    EXPECT_FALSE(Newbie()->CheckCompleteContion(4)); // not shown
    Post("Newbie_Enter", 4);
    EXPECT_TRUE(Newbie()->CheckCompleteContion(4));
}

TEST(NewbieTextTest, InvalidOrCutSequencesBecomeOneReplacementPerByte)
{
    // A broken sequence gives one U+FFFD for each of its bytes and does not swallow what follows:
    // in C3 78 the lead byte is replaced and the "x" is kept. E4 B8 lacks its third byte, so two
    // replacements come out.
    const struct
    {
        std::string strIn;
        std::u16string strUnits;
    } cases[] = {
        {"a\xC3\xA9", u"a\u00E9"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xE4\xB8", u"\uFFFD\uFFFD"},           // cut at the end
        {"\xC3x", u"\uFFFDx"},                   // missing continuation
        {"\xC0\x80", u"\uFFFD\uFFFD"},           // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // a surrogate
        {"\xFF", u"\uFFFD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.strUnits, CNewbieLogic::Utf8ToUtf16(c.strIn)) << c.strIn;
    // The units D83D DE00 go back to their four bytes. One half alone has no UTF-8 form and comes
    // out as EF BF BD, which is U+FFFD.
    EXPECT_EQ("\xF0\x9F\x98\x80", CNewbieLogic::Utf16ToUtf8(u"\U0001F600"));
    // Half of a pair, as the typewriter can cut it.
    EXPECT_EQ("\xEF\xBF\xBD", CNewbieLogic::Utf16ToUtf8(std::u16string(1, u'\xD83D')));
}

} // namespace
