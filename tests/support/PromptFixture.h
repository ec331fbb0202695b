/*
 * Prepares a running screen manager with small tables of its own, for tests of prompts, message
 * boxes and wait panels. SetUp writes the table files, creates the game-logic and table roots,
 * reads the files and then starts the screens, so a row must be in its file before the reads. From
 * then on time passes only as the test runs frames, through Run or the base fixture. The static
 * helpers turn captured output and rich text into plain strings that a test can compare.
 */
#pragma once

#include <string>

#include "support/ScreenStart.h"
#include "support/TabFixture.h"
#include "support/WidgetFixture.h"

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/Layout.h"
#include "engine/RichText.h"
#include "engine/Scheduler.h"

#include "UI/framework/EventMgr.h"
#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"
#include "tables/TableDataMgr.h"
#include "tables/TableNotice.h"
#include "tables/TablePrompt.h"
#include "tables/TableServerErrorConfig.h"

// Roots for the message box, the tips and the wait panels on the repository's own layouts
// (res/UI): game logic, tables, the screen manager with its layers in the running scene,
// ticked every frame as the boot scene does. Text, prompt, announcement and server-error
// rows are the test's own.
class PromptFixture : public WidgetFixture
{
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        engine::AudioEngine::destroyInstance();
        engine::FileUtils::getInstance()->addSearchPath(std::string(TEST_SOURCE_DIR) + "/res");
        using testsupport::TabText;
        // The first row names the columns and each later row follows that order, here and in the
        // tables below. A screen that a test opens by its configuration needs a row here.
        m_res.writeFile("Data/UIConfig.tab", TabText({{"Id", "Name", "Order", "Inside_plist"},
                                                      {"8", "MsgBoxYesNo", "9", ""},
                                                      {"28", "PromptBox", "8", ""},
                                                      {"59", "LoadingUI", "10", ""},
                                                      {"83", "LoadFailUI", "10", ""},
                                                      {"154", "PromptUI", "9", ""}}));
        // These two tables have a header and no rows, so that a read finds the file but no
        // records.
        m_res.writeFile("Data/UIImage.tab", TabText({{"Id", "Info", "Path", "DefaultLoad"}}));
        m_res.writeFile("Data/textcolour.tab", TabText({{"ID", "Rcolour"}}));
        // Texts with %d or %s are patterns to be filled in. Row 76 doubles its percent sign, as
        // printf needs for a plain one: formatted with 250 it reads "Blend for 250 gold, 100%
        // sure". Tests may compare these words, so changing one can break a test elsewhere.
        m_res.writeFile("Data/textconfig.tab", TabText({{"ID", "Text"},
                                                        {"40", "Leave the fight?"},
                                                        {"55", "Patch a day for %d rune?"},
                                                        {"76", "Blend for %d gold, 100%% sure"},
                                                        {"77", "Raise the stars for %d gold?"},
                                                        {"94", "Not enough rune"},
                                                        {"109", "Question sent"},
                                                        {"118", "Delete this question?"},
                                                        {"159", "Back to the login?"},
                                                        {"160", "Update finished, restart"},
                                                        {"161", "A new client is out"},
                                                        {"162", "Remove this friend?"},
                                                        {"164", "Show the right answer for %d rune?"},
                                                        {"165", "Remove two wrong answers for %d rune?"},
                                                        {"166", "Too little rune for the tool"},
                                                        {"171", "Sent back to the login"},
                                                        {"208", "Buy more challenges?"},
                                                        {"209", "Clear the cool-down?"},
                                                        {"219", "Advance for %d gold?"},
                                                        {"230", "Refresh the goods for %d?"},
                                                        {"900", "Download failed, retry?"},
                                                        {"901", "Bad row %s"}}));
        // The timing values are the same in each row, so the rows differ in text and channel
        // alone: 7, 12, 42 and 49 are on channel 1, rows 8, 14 and 15 on channel 2, and only 16 is
        // on channel 3. Row 8 is a bare %s, which lets a test pass in the whole text.
        m_res.writeFile("Data/Prompt.tab",
                        TabText({{"Id", "Info", "PromptTime", "FadeTime", "MoveTime", "MoveOffset",
                                  "ChannelID", "StillTime"},
                                 {"7", "Spent %d rune", "2", "0.5", "0.2", "60", "1", "1"},
                                 {"8", "%s", "2", "0.5", "0.2", "60", "2", "1"},
                                 {"12", "Stamina full", "2", "0.5", "0.2", "60", "1", "1"},
                                 {"14", "^ sent ^ gifts", "2", "0.5", "0.2", "60", "2", "1"},
                                 {"15", "Queued for the bar", "2", "0.5", "0.2", "60", "2", "1"},
                                 {"16", "Nowhere", "2", "0.5", "0.2", "60", "3", "1"},
                                 {"42", "No day to make up", "2", "0.5", "0.2", "60", "1", "1"},
                                 {"49", "Too few coupons", "2", "0.5", "0.2", "60", "1", "1"}}));
        // The two rows differ only in id, text and channel, 3 against 2, so a test can see which
        // channel was picked from the text alone.
        m_res.writeFile("Data/announcement.tab",
                        TabText({{"Id", "Info", "MoveTime", "MoveOffset", "ChannelID", "StillTime"},
                                 {"1", "Shown", "8", "-640", "3", "2"},
                                 {"2", "Other type", "8", "-640", "2", "2"}}));
        m_res.writeFile("Data/ServerErrorTxt.tab", TabText({{"ID", "Text"}, {"5", "Server says no"}}));
        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
        // Reads what was written above; the table registry has to exist by now, and the screens
        // are started only after the tables are filled.
        pTables->ReadAhead();
        pTables->ReadTextConfig();
        pTables->ReadTable(TABLE_PROMPT, new CTablePrompt(), "Data/Prompt.tab");
        pTables->ReadTable(TABLE_NOTICE, new CTableNotice(), "Data/announcement.tab");
        pTables->ReadTable(TABLE_SERVER_ERROR, new CTableServerErrorConfig(), "Data/ServerErrorTxt.tab");
        // Called from SetUp and not from a constructor, so an override in a derived fixture takes
        // effect. It may not rely on m_pUI or m_pMain, which are still null here.
        m_pUI = NewUIManager();
        CUIManager::m_pInstance = m_pUI;
        m_pMain = testsupport::StartScreenManager(m_pUI, m_pScene);
        // The tick is registered under this fixture's address, and TearDown must unschedule with
        // the same one.
        testsupport::TickScreensEachFrame(this);
    }

    void TearDown() override
    {
        // The tick goes first, or a later frame could reach a destroyed screen manager. The roots
        // then go in the reverse order of their creation: screens, tables, game logic.
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        CUIManager::DestroyInstance();
        CTableDataMgr::DestroyInstance();
        CGameLogicMgr::DestroyInstance();
        engine::AudioEngine::destroyInstance();
        WidgetFixture::TearDown();
    }

    // The screen manager the fixture runs; tests may put screens of their own in.
    virtual CUIManager* NewUIManager() { return new CUIManager(); }

    // Scheduler time in frames of dt.
    void Run(float fSeconds, float dt = 0.1f)
    {
        // Rounds to the nearest whole frame, since a float division can fall just short of a whole
        // number. With dt 0.1, 0.26 seconds give 2.6 + 0.5 = 3.1, so 3 frames; 0.04 seconds give
        // 0.9, so none.
        const int nFrames = static_cast<int>(fSeconds / dt + 0.5f);
        frames(nFrames, dt);
    }

    // The "relating dialog control invalid" lines written while the call ran.
    template <class F>
    static std::string MissingCtrlLines(F fn)
    {
        // Captures all standard output while fn runs, including failure messages of assertions
        // inside it, which then do not reach the console. GoogleTest allows one such capture at a
        // time, so fn must not start another.
        testing::internal::CaptureStdout();
        fn();
        std::string strOut = testing::internal::GetCapturedStdout();
        std::string strLines;
        size_t nPos = 0;
        while ((nPos = strOut.find("relating dialog control invalid", nPos)) != std::string::npos)
        {
            // The result holds one "x" for each hit, not the lines themselves: two messages give
            // "xx" and none gives "".
            strLines += "x";
            // Steps past the start of this hit; without it find would return the same position
            // forever.
            ++nPos;
        }
        return strLines;
    }

    // The texts of a rich text's elements, joined.
    static std::string RichString(engine::RichText* pRich)
    {
        std::string str;
        if (pRich == nullptr)
            return str;
        // Elements that are not text, such as images, add nothing, and a null rich text counts as
        // empty.
        for (engine::RichElement* pElement : pRich->getElements())
            if (auto* pText = dynamic_cast<engine::RichElementText*>(pElement))
                str += pText->getText();
        return str;
    }

    // The same object as CUIManager::m_pInstance, which TearDown destroys; this pointer is not
    // reset and must not be used after that.
    CUIManager* m_pUI = nullptr;
    engine::Layout* m_pMain = nullptr;
};
