/*
 * Checks how the text tables turn rows of cells into typed records, and which rows they drop. Most
 * tests pass rows in memory to ReadTabRows and look records up by id; the first row names the
 * columns. The tables differ in whether they accept id 0 and in what their count means, so the
 * checks of one do not carry over to another. The last test loads a table through the global
 * managers instead, because its rows also fill the index from frame names to sheets.
 */
#include <gtest/gtest.h>

#include "UI/framework/PlistPngMgr.h"
#include "game/GameLogicMgr.h"
#include "support/GameRoots.h"
#include "support/TabFixture.h"
#include "tables/FontEffectInfo.h"
#include "tables/Notice.h"
#include "tables/Prompt.h"
#include "tables/RandomPlayerNameData.h"
#include "tables/SDKChannel.h"
#include "tables/ServerErrorText.h"
#include "tables/SoundParam.h"
#include "tables/TableDataMgr.h"
#include "tables/TableFontEffect.h"
#include "tables/TableNotice.h"
#include "tables/TablePrompt.h"
#include "tables/TableRandomPlayerName.h"
#include "tables/TableSDKChannel.h"
#include "tables/TableServerErrorConfig.h"
#include "tables/TableSoundData.h"
#include "tables/TableTextConfig.h"
#include "tables/TableUIConfig.h"
#include "tables/TableVersion.h"
#include "tables/TextConfig.h"
#include "tables/UIConfig.h"
#include "tables/UIData.h"
#include "tables/VersionData.h"

TEST(UITables, ScreenSheetListsKeepEmptyPiecesAsMinusOne)
{
    auto pTable = testsupport::ReadTabRows<CTableUIConfig>(
        {{"Id", "Name", "Order", "Inside_plist"}, {"4", "MainUI", "3", "3||5"}, {"8", "MsgBox", "9", ""}});
    auto* pMain = dynamic_cast<CUIConfig*>(pTable->FindData(4));
    ASSERT_NE(pMain, nullptr);
    EXPECT_EQ(pMain->GetName(), "MainUI");
    EXPECT_EQ(pMain->GetOrder(), 3);
    // The list is split at the bars: 3, an empty piece, 5. The empty piece becomes -1 instead of
    // vanishing, so the later entries keep their positions.
    EXPECT_EQ(pMain->GetInsidePlist(), (std::vector<int>{3, -1, 5}));
    auto* pBox = dynamic_cast<CUIConfig*>(pTable->FindData(8));
    ASSERT_NE(pBox, nullptr);
    // A cell that is empty as a whole gives an empty list and not a single -1.
    EXPECT_TRUE(pBox->GetInsidePlist().empty());
}

TEST(UITables, TipsAndNoticesSkipIdsBelowOne)
{
    auto pPrompts = testsupport::ReadTabRows<CTablePrompt>(
        {{"Id", "Info", "PromptTime", "FadeTime", "MoveTime", "MoveOffset", "ChannelID", "StillTime"},
         {"7", "Gold %d", "2.5", "0.5", "1", "40", "1", "0.25"},
         {"-2", "skipped", "", "", "", "", "", ""},
         {"0", "skipped", "", "", "", "", "", ""}});
    // The count is the highest id plus one, 7 + 1 = 8, and not the number of rows. A loop up to it
    // has to expect null for the gaps.
    EXPECT_EQ(pPrompts->GetInfoCount(), 8);
    auto* pTip = dynamic_cast<CPrompt*>(pPrompts->FindData(7));
    ASSERT_NE(pTip, nullptr);
    EXPECT_EQ(pTip->GetInfo(), "Gold %d");
    EXPECT_FLOAT_EQ(pTip->GetPromptTime(), 2.5f);
    EXPECT_FLOAT_EQ(pTip->GetFadeTime(), 0.5f);
    EXPECT_FLOAT_EQ(pTip->GetMoveTime(), 1.0f);
    EXPECT_EQ(pTip->GetMoveOffset(), 40);
    EXPECT_EQ(pTip->GetType(), PROMPT_TYPE_TIP);
    EXPECT_FLOAT_EQ(pTip->GetStillTime(), 0.25f);
    // Id 0 lies within the count, but its row was skipped, so the lookup gives null.
    EXPECT_EQ(pPrompts->FindData(0), nullptr);

    auto pNotices = testsupport::ReadTabRows<CTableNotice>(
        {{"Id", "Info", "MoveTime", "MoveOffset", "ChannelID", "StillTime"},
         {"1", "Maintenance", "8", "-640", "2", "3"},
         {"-1", "skipped", "", "", "", ""}});
    // The same rule as for the tips: the highest id is 1, so the count is 2 for a single record.
    EXPECT_EQ(pNotices->GetInfoCount(), 2);
    auto* pNotice = dynamic_cast<CNotice*>(pNotices->FindData(1));
    ASSERT_NE(pNotice, nullptr);
    // Offsets keep their sign.
    EXPECT_EQ(pNotice->GetMoveOffset(), -640);
    EXPECT_EQ(pNotice->GetType(), PROMPT_TYPE_NOTICE);
    EXPECT_FLOAT_EQ(pNotice->GetStillTime(), 3.0f);
}

TEST(UITables, RandomNamesCountTheSurnames)
{
    testsupport::TabRows vRows = {{"ID", "surname", "name"}};
    // Surnames and given names share one table in two separate id ranges: 1 to 50 fill the surname
    // column, 1000 to 1199 the name column.
    for (int i = 1; i <= 50; ++i)
        vRows.push_back({std::to_string(i), "S" + std::to_string(i), ""});
    for (int i = 1000; i < 1200; ++i)
        vRows.push_back({std::to_string(i), "", "N" + std::to_string(i)});
    auto pTable = testsupport::ReadTabRows<CTableRandomPlayerName>(vRows);
    // The 200 rows with an empty surname are not counted, so the result is 50 and not 250.
    EXPECT_EQ(pTable->GetSurnameCount(), 50);
    // This count follows the highest id again, 1199 + 1, although the ids 51 to 999 have no rows.
    EXPECT_EQ(pTable->GetInfoCount(), 1200);
    auto* pName = dynamic_cast<CRandomPlayerNameData*>(pTable->FindData(1199));
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pName->GetName(), "N1199");
    EXPECT_EQ(pName->GetSurname(), "");
}

TEST(UITables, SmallTextTables)
{
    auto pVersion =
        testsupport::ReadTabRows<CTableVersion>({{"ID", "Text"}, {"0", "9.9.9.9"}, {"2", "1.2.3.4"}});
    // Row 0 is in the data but is dropped, while id 1 has no row at all; both lookups give null.
    EXPECT_EQ(pVersion->FindData(0), nullptr);
    EXPECT_EQ(pVersion->FindData(1), nullptr);
    EXPECT_EQ(dynamic_cast<CVersionData*>(pVersion->FindData(2))->GetText(), "1.2.3.4");

    auto pChannels = testsupport::ReadTabRows<CTableSDKChannel>(
        {{"id", "channelid", "channelalias"}, {"0", "1", "skipped"}, {"3", "1007", "store"}});
    // Channels drop id 0 as well, even when the rest of the row is filled.
    EXPECT_EQ(pChannels->FindData(0), nullptr);
    auto* pChannel = dynamic_cast<CSDKChannel*>(pChannels->FindData(3));
    ASSERT_NE(pChannel, nullptr);
    EXPECT_EQ(pChannel->GetChannelId(), 1007);
    EXPECT_EQ(pChannel->GetAlias(), "store");

    auto pSounds = testsupport::ReadTabRows<CTableSoundData>({{"sound_id", "sound_type", "sound_name"},
                                                              {"100", "1", "Sound/bgm.mp3"},
                                                              {"20001", "2", "Sound/hit.wav"}});
    // Here the count is the number of records. With the rule of the tips table, id 20001 would
    // have made it 20002.
    EXPECT_EQ(pSounds->GetInfoCount(), 2);
    // Index 0 gives nothing although two records are loaded; sounds are found by id.
    EXPECT_EQ(pSounds->GetDataByIndex(0), nullptr);
    auto* pSound = dynamic_cast<SoundParam*>(pSounds->FindData(20001));
    ASSERT_NE(pSound, nullptr);
    EXPECT_EQ(pSound->GetFile(), "Sound/hit.wav");
    EXPECT_EQ(pSound->GetType(), 2);

    auto pTexts =
        testsupport::ReadTabRows<CTableTextConfig>({{"ID", "Text"}, {"0", "zero"}, {"5", "Owned: "}});
    // Unlike versions and channels, this table accepts id 0 as an ordinary record.
    EXPECT_EQ(dynamic_cast<CTextConfig*>(pTexts->FindData(0))->GetText(), "zero");
    // The trailing blank is part of the text and must survive reading, since cells are not
    // trimmed.
    EXPECT_EQ(dynamic_cast<CTextConfig*>(pTexts->FindData(5))->GetText(), "Owned: ");

    auto pErrors = testsupport::ReadTabRows<CTableServerErrorConfig>({{"ID", "Text"}, {"17", "Server busy"}});
    EXPECT_EQ(dynamic_cast<CServerErrorText*>(pErrors->FindData(17))->GetText(), "Server busy");
}

TEST(UITables, LabelEffectsAreOpaqueColoursAndSkipIdZero)
{
    auto pTable = testsupport::ReadTabRows<CTableFontEffect>(
        {{"ID", "Rcolour", "Gcolour", "Bcolour", "textRcolour", "textGcolour", "textBcolour", "shadeRcolour",
          "shadeGcolour", "shadeBcolour", "size", "shadesize"},
         {"0", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
         {"1", "40", "20", "0", "255", "230", "120", "5", "6", "7", "2", "0"}});
    EXPECT_EQ(pTable->FindData(0), nullptr);
    auto* pEffect = dynamic_cast<CFontEffectInfo*>(pTable->FindData(1));
    ASSERT_NE(pEffect, nullptr);
    // The columns hold only red, green and blue; the alpha of 255 is added on reading. The plain
    // columns give the outline, the text columns the letters and the shade columns the shadow.
    EXPECT_EQ(pEffect->GetOutlineColor(), engine::Color4B(40, 20, 0, 255));
    EXPECT_EQ(pEffect->GetTextColor(), engine::Color4B(255, 230, 120, 255));
    EXPECT_EQ(pEffect->GetShadowColor(), engine::Color4B(5, 6, 7, 255));
    EXPECT_EQ(pEffect->GetOutlineSize(), 2);
    // A size of 0 from the row is kept and not replaced by the default of 3.
    EXPECT_EQ(pEffect->GetShadowSize(), 0);
    // A record that was not filled from a row has its own defaults. They differ from the sizes 2
    // and 0 above, which proves that those came from the row.
    CFontEffectInfo fresh;
    EXPECT_EQ(fresh.GetOutlineColor(), engine::Color4B::BLACK);
    EXPECT_EQ(fresh.GetOutlineSize(), 1);
    EXPECT_EQ(fresh.GetShadowSize(), 3);
}

TEST(UITables, SheetRowsReachTheSpriteSheetIndex)
{
    testsupport::GameRootsEnvironment env;
    // The sheet holds two frames, btn_ok.png and btn_no.png, nested under the key frames, which is
    // itself no frame name.
    env.resources().writeFile(
        "UI/ui_image_kv/common.plist",
        "<?xml version=\"1.0\"?><plist><dict><key>frames</key><dict>"
        "<key>btn_ok.png</key><dict/><key>btn_no.png</key><dict/></dict></dict></plist>");
    env.resources().writeFile("Data/UIImage.tab",
                              testsupport::TabText({{"Id", "Info", "Path", "DefaultLoad"},
                                                    {"0", "common", "common.plist", "1"},
                                                    {"1", "missing", "missing.plist", "0"},
                                                    {"2", "broken", "../Data/UIImage.tab", "0"}}));
    // The logic manager holds the index that reading the image table fills, so it has to exist
    // before ReadAhead runs.
    CGameLogicMgr::m_pInstance = new CGameLogicMgr();
    CTableDataMgr::m_pInstance = new CTableDataMgr();
    CTableDataMgr::m_pInstance->ReadAhead();
    // Rows whose sheet cannot be indexed still load.
    EXPECT_EQ(CTableDataMgr::m_pInstance->GetDataCount(TABLE_UI_IMAGE), 3);
    // The row of a sheet that is not there keeps its path and its flag; just its frames are absent
    // from the index.
    auto* pSheet = CTableDataMgr::m_pInstance->GetData<CUIData>(TABLE_UI_IMAGE, 1);
    ASSERT_NE(pSheet, nullptr);
    EXPECT_EQ(pSheet->GetPath(), "missing.plist");
    EXPECT_FALSE(pSheet->IsDefaultLoad());
    CPlistPngMgr* pIndex = CGameLogicMgr::m_pInstance->GetPlistPngMgr();
    // Sheet 0 is a valid answer, so callers have to compare with -1 to find out that a name is
    // unknown.
    EXPECT_EQ(pIndex->GetPlistID("btn_no.png"), 0);
    // Only the keys inside the inner dictionary are indexed, not the key that introduces it.
    EXPECT_EQ(pIndex->GetPlistID("frames"), -1);
    EXPECT_EQ(pIndex->GetPlistID("nothing.png"), -1);
    EXPECT_FALSE(pIndex->ParsePlist(nullptr));
}
