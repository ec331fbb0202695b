/*
 * Builds a small but complete screen environment for each test and takes it down again. SetUp
 * writes the resource files, creates the game logic, table and screen managers in that order, puts
 * a main layout into the scene and loads the recording script. From then on Run drives frames,
 * each of which ticks the managers, and TakeHooks returns what the script recorded. The managers
 * are global singletons, so TearDown has to stop the ticks before it destroys them.
 */
#pragma once

#include <string>
#include <vector>

#include <lua.hpp>

#include "support/ScreenStart.h"
#include "support/ScriptHooks.h"
#include "support/TabFixture.h"
#include "support/WidgetFixture.h"

#include "engine/AudioEngine.h"
#include "engine/Layout.h"
#include "engine/LuaEngine.h"
#include "engine/Scheduler.h"

#include "UI/framework/EventMgr.h"
#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"
#include "tables/TableConfig.h"
#include "tables/TableDataMgr.h"
#include "tables/TableSoundData.h"

// The widget fixture plus the roots that screens need (game logic, tables, screen manager
// with its layers under a main layout in the running scene), a small resource folder of
// layouts, sheets and tables, and a Lua script that records the screen hooks. Each frame
// ticks the event manager and the screen manager, as the boot scene does.
//
// UI configuration: the layout "Panel" (root tag 1; buttons 10 and 11, text 12, container
// 20 with button 21) serves many screen types; 0 and 71 are layout-only types, 44 names a
// layout file that does not exist, 31 has no row. Sheets: 0 default, 1 and 2 counted
// (both hold "shared_icon.png").
class ScreenFixture : public WidgetFixture
{
protected:
    // Button 21 sits inside container 20, so a lookup among the root's direct children does not
    // reach it. Button 11 has no title, which gives a case beside the titled button 10.
    static constexpr const char* PANEL_LAYOUT = R"({"root": {"class": "Layout", "name": "Panel", "tag": 1,
        "width": 640, "height": 960, "children": [
          {"class": "Button", "tag": 10, "x": 100, "y": 100, "width": 80, "height": 40, "title": "A",
           "titleColor": [255, 230, 120]},
          {"class": "Button", "tag": 11, "x": 300, "y": 100, "width": 80, "height": 40},
          {"class": "Text", "tag": 12, "x": 320, "y": 900, "text": "Title", "color": [120, 200, 255]},
          {"class": "Layout", "tag": 20, "x": 0, "y": 400, "width": 640, "height": 200, "children": [
            {"class": "Button", "tag": 21, "x": 500, "y": 100, "width": 80, "height": 40}]}]}})";

    void SetUp() override
    {
        WidgetFixture::SetUp();
        // Drops what an earlier test left in the script and audio engines; the next getInstance
        // starts a new one.
        engine::LuaEngine::destroyInstance();
        engine::AudioEngine::destroyInstance();
        // The files must be on disk before ReadTables opens them.
        WriteResources();
        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        ReadTables();
        CUIManager::m_pInstance = new CUIManager();
        m_pUI = CUIManager::m_pInstance;
        m_pMain = testsupport::StartScreenManager(m_pUI, m_pScene);
        // "hooks" has to start as a string, since appending to nil is a Lua error. Each function
        // adds one entry ending in a semicolon: Show_Panel_Direct(9) after Show_Panel(4) leaves
        // "show 4;direct 9;".
        engine::LuaEngine::getInstance()->executeString(
            "hooks = ''\n"
            "function Show_Panel(t) hooks = hooks .. 'show ' .. t .. ';' end\n"
            "function Show_Panel_Direct(t) hooks = hooks .. 'direct ' .. t .. ';' end\n"
            "function Hide_Panel_Direct(t) hooks = hooks .. 'hide ' .. t .. ';' end\n");
        // Scheduled under this fixture's address, the key with which TearDown stops it.
        testsupport::TickScreensEachFrame(this);
    }

    void TearDown() override
    {
        // First of all: the tick reads the game logic and screen manager instances on every frame,
        // and both are destroyed below.
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        // The managers go in the reverse order of their creation, so the screens are gone before
        // the tables and the game logic.
        CUIManager::DestroyInstance();
        CTableDataMgr::DestroyInstance();
        CGameLogicMgr::DestroyInstance();
        engine::LuaEngine::destroyInstance();
        engine::AudioEngine::destroyInstance();
        WidgetFixture::TearDown();
    }

    void WriteResources()
    {
        using testsupport::TabText;
        // The first row holds the column names. Inside_plist refers to the ids in UIImage.tab:
        // types 9 and 10 share sheet 1, so one can close while the other still uses it, and type
        // 44 pairs its absent layout with sheet 2.
        m_res.writeFile("Data/UIConfig.tab", TabText({{"Id", "Name", "Order", "Inside_plist"},
                                                      {"0", "CardIcon", "1", ""},
                                                      {"4", "Panel", "3", "0"},
                                                      {"8", "Panel", "9", ""},
                                                      {"9", "Panel", "2", "1"},
                                                      {"10", "Panel", "2", "1"},
                                                      {"11", "Panel", "4", ""},
                                                      {"13", "Panel", "2", ""},
                                                      {"17", "Panel", "2", ""},
                                                      {"21", "Panel", "2", ""},
                                                      {"25", "Panel", "6", ""},
                                                      {"26", "Panel", "12", ""},
                                                      {"27", "Panel", "8", ""},
                                                      {"44", "Missing", "2", "2"},
                                                      {"54", "Panel", "2", ""},
                                                      {"59", "Panel", "10", ""},
                                                      {"61", "Panel", "3", ""},
                                                      {"63", "Panel", "8", ""},
                                                      {"71", "BootBack", "1", ""},
                                                      {"83", "Panel", "10", ""},
                                                      {"91", "Panel", "5", ""},
                                                      {"132", "Panel", "11", ""}}));
        // Only sheet 0 has DefaultLoad set. The paths are bare file names; WriteSheet puts the
        // files into UI/ui_image_kv.
        m_res.writeFile("Data/UIImage.tab", TabText({{"Id", "Info", "Path", "DefaultLoad"},
                                                     {"0", "default", "common.plist", "1"},
                                                     {"1", "shared", "shared.plist", "0"},
                                                     {"2", "other", "other.plist", "0"}}));
        // The text colours match PANEL_LAYOUT: row 1 has 255, 230, 120 like the title of button
        // 10, and row 2 has 120, 200, 255 like text 12. Change them together.
        m_res.writeFile(
            "Data/textcolour.tab",
            TabText({{"ID", "Rcolour", "Gcolour", "Bcolour", "textRcolour", "textGcolour", "textBcolour",
                      "shadeRcolour", "shadeGcolour", "shadeBcolour", "size", "shadesize"},
                     {"1", "40", "20", "0", "255", "230", "120", "0", "0", "0", "2", "2"},
                     {"2", "0", "30", "60", "120", "200", "255", "10", "10", "10", "3", "4"}}));
        m_res.writeFile("Data/Config.tab", TabText({{"ID", "Text"}, {"52", "0.2"}}));
        m_res.writeFile("Data/sounddata.tab",
                        TabText({{"sound_id", "sound_type", "sound_name"}, {"0", "2", "Sound/click.wav"}}));
        m_res.writeFile("UI/Panel.ExportJson", PANEL_LAYOUT);
        m_res.writeFile("UI/CardIcon.ExportJson", R"({"root": {"class": "Layout", "name": "card", "tag": 1,
            "width": 100, "height": 100}})");
        m_res.writeFile("UI/BootBack.ExportJson",
                        R"({"root": {"class": "Layout", "name": "back", "width": 640,
            "height": 960, "children": [{"class": "Layout", "name": "Panel_765", "width": 640, "height": 960}]}})");
        // shared_frame.png and other_only.png each occur in one sheet, so they tell which sheet is
        // loaded where shared_icon.png cannot.
        WriteSheet("common", {"common_bg.png"});
        WriteSheet("shared", {"shared_icon.png", "shared_frame.png"});
        WriteSheet("other", {"shared_icon.png", "other_only.png"});
    }

    void WriteSheet(const std::string& strName, const std::vector<std::string>& vecFrames)
    {
        // Every frame gets the same 16 x 16 corner of the 32 x 32 picture, as the names are what
        // sets them apart. Names go into the XML unescaped, so they must not hold characters such
        // as & or <.
        std::string strText = "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
        for (const std::string& strFrame : vecFrames)
            strText +=
                "<key>" + strFrame + "</key><dict><key>frame</key><string>{{0,0},{16,16}}</string></dict>\n";
        strText += "</dict>\n<key>metadata</key><dict><key>textureFileName</key><string>" + strName +
                   ".png</string></dict>\n</dict>\n</plist>\n";
        m_res.writeFile("UI/ui_image_kv/" + strName + ".plist", strText);
        writePng("UI/ui_image_kv/" + strName + ".png", 32, 32);
    }

    void ReadTables()
    {
        // Needs the table manager instance and the written files, so SetUp calls it after both.
        CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
        pTables->ReadAhead();
        pTables->ReadTable(TABLE_CONFIG, new CTableConfig(), "Data/Config.tab");
        pTables->ReadTable(TABLE_SOUND, new CTableSoundData(), "Data/sounddata.tab");
    }

    // The hooks the script saw since the last call, e.g. "show 54;hide 61;".
    std::string TakeHooks() { return testsupport::TakeScriptHooks(); }

    // Frames of 0.1 s.
    void Run(int nFrames) { frames(nFrames, 0.1f); }

    // The same object as CUIManager::m_pInstance. TearDown destroys it through the singleton and
    // leaves this pointer as it is, so a derived TearDown must finish with it before calling the
    // base.
    CUIManager* m_pUI = nullptr;
    engine::Layout* m_pMain = nullptr;
};
