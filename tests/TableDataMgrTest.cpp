/*
 * Checks the table registry, which keeps one table per ETable number and reads them from tab files
 * in phases. Most tests write small files with WriteData, run a phase or a single read, and then
 * look records up by table and id. They cover refused numbers, ownership of tables passed in,
 * typed look-ups, and the links that loading makes between tables. The last two tests load the
 * sample resources, plain and marked. The decode hook, log sink and message box record are shared
 * by the whole process, so tests clear or restore them.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Support/AES.h"
#include "engine/EngineLog.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "support/TabFixture.h"
#include "support/TableRegistryTest.h"
#include "support/TempDir.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"
#include "tables/FuBenType.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"
#include "tables/ItemParam.h"
#include "tables/SerialTable.h"
#include "tables/SkillParam.h"
#include "tables/TableConfig.h"
#include "tables/TableDataMgr.h"
#include "tables/TableHeroCard.h"

using testsupport::TabText;

namespace
{

// A configuration table that counts its deletions.
class CCountedTable : public CTableConfig
{
public:
    // Runs when the registry deletes the table through a base pointer, so each freed table adds
    // one.
    ~CCountedTable() override { ++s_nDeleted; }
    static int s_nDeleted;
};
int CCountedTable::s_nDeleted = 0;

class TableDataMgrTest : public testsupport::TableRegistryTest
{
};

} // namespace

TEST_F(TableDataMgrTest, NumbersOutsideTheRangeAreRefusedEverywhere)
{
    CTableDataMgr& tables = Tables();
    // The file exists and is readable, so a refusal below can only come from the table number.
    WriteData("Config", {{"ID", "Text"}, {"1", "one"}});
    for (int nTable : {-1, 79, INT_MIN, INT_MAX})
    {
        ETable eTable = static_cast<ETable>(nTable);
        EXPECT_EQ(tables.FindData(eTable, 1), nullptr) << nTable;
        EXPECT_EQ(tables.GetTable(eTable), nullptr) << nTable;
        EXPECT_EQ(tables.GetDataCount(eTable), 0) << nTable;
        EXPECT_EQ(tables.GetDataByIndex(eTable, 0), nullptr) << nTable;
        EXPECT_FALSE(tables.CheckTable(eTable, nullptr)) << nTable;
        // Refused tables are freed (LeakSanitizer watches).
        EXPECT_FALSE(tables.ReadTable(eTable, new CTableConfig(), "Data/Config.tab")) << nTable;
        EXPECT_FALSE(
            tables.ReadTableBase(eTable, new CTableHeroCard(), new CSerialTable(), "Data/Config.tab"));
        EXPECT_FALSE(tables.CreateTable(eTable, new CSerialTable())) << nTable;
    }
    // These numbers lie below 79, but nothing was read for them; look-ups must still give null and
    // 0.
    for (int nTable : {34, 50, 67})
    {
        EXPECT_EQ(tables.FindData(static_cast<ETable>(nTable), 1), nullptr);
        EXPECT_EQ(tables.GetDataCount(static_cast<ETable>(nTable)), 0);
    }
}

TEST_F(TableDataMgrTest, ATableReadForATakenSlotIsFreedAndTheFirstStays)
{
    CTableDataMgr& tables = Tables();
    // The counter is static and would otherwise carry over from an earlier use in the same
    // process.
    CCountedTable::s_nDeleted = 0;
    WriteData("Config", {{"ID", "Text"}, {"1", "first"}});
    EXPECT_TRUE(tables.ReadTable(TABLE_CONFIG, new CCountedTable(), "Data/Config.tab"));
    WriteData("Config", {{"ID", "Text"}, {"1", "second"}});
    // The result is true although the new table is thrown away, so success does not mean that the
    // table passed in is the one in force. The file was rewritten in between so that the text
    // tells which read was kept.
    EXPECT_TRUE(tables.ReadTable(TABLE_CONFIG, new CCountedTable(), "Data/Config.tab"));
    EXPECT_EQ(CCountedTable::s_nDeleted, 1);
    auto* pRow = tables.GetData<CConfigInfo>(TABLE_CONFIG, 1);
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->GetString(), "first");

    // The same for whole phases: the second game configuration read leaves the first in force.
    WriteData("GameConfig", {{"ID", "Text"}, {"33", "1.0.0.0"}});
    tables.ReadFirstGameConfig();
    WriteData("GameConfig", {{"ID", "Text"}, {"33", "9.9.9.9"}});
    tables.ReadFirstGameConfig();
    EXPECT_EQ(tables.GetData<CConfigInfo>(TABLE_GAME_CONFIG, 33)->GetString(), "1.0.0.0");

    // A created table replaces and frees what was in its slot.
    EXPECT_TRUE(tables.CreateTable(TABLE_CONFIG, new CSerialTable()));
    // One deletion for the table refused above and one for the table replaced here.
    EXPECT_EQ(CCountedTable::s_nDeleted, 2);
    EXPECT_EQ(tables.GetDataCount(TABLE_CONFIG), 0);
}

TEST_F(TableDataMgrTest, TypedLookUpsRefuseOtherClasses)
{
    CTableDataMgr& tables = Tables();
    WriteData("carddata", {{"ID", "name"}, {"5", "Ember"}});
    // The first object reads the file and the second receives the records. Only the second stays
    // in the slot; the reader is freed once the file is read.
    tables.ReadTableBase(TABLE_CARD, new CTableHeroCard(), new CSerialTable(), "Data/carddata.tab");
    EXPECT_NE(tables.GetData<CCardParam>(TABLE_CARD, 5), nullptr);
    // The record exists but is a CCardParam, so asking for another class gives null and not a
    // wrongly cast pointer.
    EXPECT_EQ(tables.GetData<CSkillParam>(TABLE_CARD, 5), nullptr);
    EXPECT_NE(tables.FindTable<CSerialTable>(TABLE_CARD), nullptr);
    EXPECT_EQ(tables.FindTable<CTableHeroCard>(TABLE_CARD), nullptr); // the reader is gone
}

TEST_F(TableDataMgrTest, CardAdvancementCompletesTheCardTable)
{
    WriteData("carddata", {{"ID", "name", "firststar"}, {"5", "Ember", "3"}, {"6", "Frost", "0"}});
    // Id 5 is also a card, and the card keeps its place: the name stays "Ember". Monster 900 goes
    // into the same table as the cards.
    WriteData("monsterdata", {{"ID", "name"}, {"5", "Ember twin"}, {"900", "Slime"}});
    // The first star chooses the columns for splitting and merging. Ember starts at 3, so "split3"
    // gives item 3001 times 10, and "starstuff3" with "starmoney3" gives 3001 times 20 for 1000.
    // The evolution needs take their column from the star asked for. The rows 901 and 0 match no
    // card and must not create one.
    WriteData("cardjinjie",
              {{"ID", "jinjieid", "needmoney", "split3", "starstuff3", "starmoney3", "starstuff1",
                "starmoney1", "starstuff2", "starmoney2", "split0", "stuff1", "stuff6"},
               {"5", "15", "5000", "3001|10", "3001|20", "1000", "3002|1", "100", "3002|1|9", "200", "",
                "5601", "5606"},
               {"6", "16", "100", "", "", "", "3003|2", "300", "", "", "3003|4", "5611", ""},
               {"901", "1", "1", "", "", "", "", "", "", "", "", "", ""},
               {"0", "1", "1", "", "", "", "", "", "", "", "", "", ""}});
    CTableDataMgr& tables = Tables();
    tables.ReadAllTable();

    // The highest id is monster 900, which makes 901 slots; the advancement row 901 adds none.
    EXPECT_EQ(tables.GetDataCount(TABLE_CARD), 901);
    EXPECT_EQ(tables.GetData<CCardParam>(TABLE_CARD, 5)->GetName(), "Ember");
    EXPECT_EQ(tables.GetData<CCardParam>(TABLE_CARD, 900)->GetCardKind(), CCardParam::CARD_KIND_MONSTER);
    EXPECT_EQ(tables.GetData<CCardParam>(TABLE_CARD, 901), nullptr);

    const CCardParam* pEmber = tables.GetData<CCardParam>(TABLE_CARD, 5);
    EXPECT_EQ(pEmber->GetAdvanceCardId(), 15);
    EXPECT_EQ(pEmber->GetAdvanceMoney(), 5000);
    EXPECT_EQ(pEmber->GetCardSplitItemID(), 3001);
    EXPECT_EQ(pEmber->GetCardSplitItemNum(), 10);
    EXPECT_EQ(pEmber->GetCardMergeNeedItemID(), 3001);
    EXPECT_EQ(pEmber->GetCardMergeNeedItemNum(), 20);
    EXPECT_EQ(pEmber->GetCardMergeNeedMoney(), 1000);
    EXPECT_EQ(pEmber->GetCardEvolutionNeedItemID(1), 3002);
    EXPECT_EQ(pEmber->GetCardEvolutionNeedMoney(1), 100);
    // The text is "3002|1|9", and a need is exactly an id and a count.
    EXPECT_EQ(pEmber->GetCardEvolutionNeedItemID(2), 0); // three pieces: no need
    EXPECT_EQ(pEmber->GetCardEvolutionNeedItemID(3), 3001);
    EXPECT_EQ(pEmber->GetCardAdvanceNeedEquip(0), 5601);
    // The index counts from 0 while the columns count from 1, so index 5 reads "stuff6".
    EXPECT_EQ(pEmber->GetCardAdvanceNeedEquip(5), 5606);

    // First star 0: no split and no merge need, but evolution needs and equipment.
    const CCardParam* pFrost = tables.GetData<CCardParam>(TABLE_CARD, 6);
    EXPECT_EQ(pFrost->GetAdvanceCardId(), 16);
    // Frost's "split0" holds "3003|4", yet a first star of 0 means that it is not used.
    EXPECT_EQ(pFrost->GetCardSplitItemID(), 0);
    EXPECT_EQ(pFrost->GetCardMergeNeedMoney(), 0);
    EXPECT_EQ(pFrost->GetCardEvolutionNeedItemNum(1), 2);
    EXPECT_EQ(pFrost->GetCardAdvanceNeedEquip(0), 5611);
}

TEST_F(TableDataMgrTest, MapsWriteTheirStagesAndDifficulties)
{
    WriteData("scenedate", {{"sceneid", "name"}, {"101", "a"}, {"102", "b"}, {"103", "c"}, {"201", "d"}});
    // The first two prizes differ only in "&" or "|" between the rewards and must read the same.
    // Stage 999 does not exist, difficulty 8 is the highest one accepted here, and the rows with
    // difficulty 9 and id -5 are skipped.
    WriteData("scenemap", {{"id", "dif", "frontmap", "sceneid", "starneed1", "prize1", "starneed2", "prize2",
                            "starneed3", "prize3", "name"},
                           {"1", "0", "", "101|102|103|999", "3", "1|0|100&3|5|1", "6", "1|0|100|3|5|1", "0",
                            "1|1|1", "Wood"},
                           {"2", "0", "1|-1|1", "103", "9", "1|2", "", "", "", "", "River"},
                           {"3", "8", "", "201", "", "", "", "", "", "", "Peak"},
                           {"4", "9", "", "201", "", "", "", "", "", "", "skipped"},
                           {"-5", "1", "", "201", "", "", "", "", "", "", "skipped"}});
    CTableDataMgr& tables = Tables();
    tables.ReadAllTable();

    const CFuben* pWood = tables.GetData<CFuben>(TABLE_FUBEN, 1);
    ASSERT_NE(pWood, nullptr);
    EXPECT_EQ(pWood->GetStarTotal(), 9);
    // Stage 999 is listed by the map but missing from the stage table, so it is left out.
    EXPECT_EQ(pWood->GetFubenBaseSet(), (std::set<int>{101, 102, 103}));
    const auto& rewards = pWood->GetStarReward();
    // The third prize needs 0 stars and therefore gets no entry.
    ASSERT_EQ(rewards.size(), 2u);
    for (int nStars : {3, 6})
    {
        // Both spellings give triples of kind, id and count: (1, 0, 100) and (3, 5, 1).
        const std::vector<StarReward>& v = rewards.at(nStars);
        ASSERT_EQ(v.size(), 2u) << nStars;
        EXPECT_EQ(v[0].nKind, 1);
        EXPECT_EQ(v[0].nId, 0);
        EXPECT_EQ(v[0].nCount, 100);
        EXPECT_EQ(v[1].nKind, 3);
        EXPECT_EQ(v[1].nId, 5);
        EXPECT_EQ(v[1].nCount, 1);
    }
    const CFuben* pRiver = tables.GetData<CFuben>(TABLE_FUBEN, 2);
    ASSERT_NE(pRiver, nullptr);
    // From "1|-1|1" the -1 is dropped and the repeated 1 falls together in the set.
    EXPECT_EQ(pRiver->GetFrontFuben(), (std::set<int>{1}));
    EXPECT_TRUE(pRiver->GetStarReward().at(9).empty()); // two pieces are no reward

    // A stage listed by two maps belongs to the one read last.
    EXPECT_EQ(tables.GetData<CFubenBase>(TABLE_FUBEN_BASE, 101)->GetOwnerId(), 1);
    // Map 1 still lists stage 103 in its own set, so a map's set and a stage's owner need not
    // agree.
    EXPECT_EQ(tables.GetData<CFubenBase>(TABLE_FUBEN_BASE, 103)->GetOwnerId(), 2);
    // Map 4 and map -5 name stage 201 in later rows, but skipped rows do not take a stage over.
    EXPECT_EQ(tables.GetData<CFubenBase>(TABLE_FUBEN_BASE, 201)->GetOwnerId(), 3);
    EXPECT_EQ(tables.GetData<CFuben>(TABLE_FUBEN, 4), nullptr);

    const CFuBenType* pNormal = tables.GetData<CFuBenType>(TABLE_FUBEN_TYPE, 0);
    ASSERT_NE(pNormal, nullptr);
    EXPECT_EQ(pNormal->GetFuBenSet(), (std::set<int>{1, 2}));
    EXPECT_EQ(tables.GetData<CFuBenType>(TABLE_FUBEN_TYPE, 8)->GetFuBenSet(), (std::set<int>{3}));
    // The types are indexed by difficulty, so the highest one used, 8, gives 9 slots.
    EXPECT_EQ(tables.GetDataCount(TABLE_FUBEN_TYPE), 9);
}

TEST_F(TableDataMgrTest, TextAndScreenLookUps)
{
    WriteData("textconfig", {{"ID", "Text"}, {"3", "Level %d"}});
    WriteData("UIConfig", {{"Id", "Name", "Order"}, {"4", "MainUI", "3"}});
    CTableDataMgr& tables = Tables();
    // The screen and text tables belong to these early phases, so ReadAllTable is not needed here.
    tables.ReadAhead();
    tables.ReadTextConfig();
    EXPECT_EQ(tables.GetConfigText(3), "Level %d");
    EXPECT_EQ(tables.GetConfigText(4), "");
    // The file name is built from the "Name" cell, with the folder in front and the extension
    // behind.
    EXPECT_EQ(tables.GetUIFileName(4), "UI/MainUI.ExportJson");
    EXPECT_EQ(tables.GetUIFileOrder(4), 3);
    EXPECT_EQ(tables.GetUIFileName(5), "");
    // An unknown screen gets order 1, not 0, and an empty file name.
    EXPECT_EQ(tables.GetUIFileOrder(5), 1);

    // No item table exists yet, and the look-up has to cope with that as well as with an unknown
    // id.
    EXPECT_EQ(tables.GetItemText(3001), "");
    tables.CreateTable(TABLE_ITEM, new CSerialTable());
    CItemParam* pItem = new CItemParam();
    // The id must be set before PushInfo, because the table files the record under it.
    pItem->SetId(3001);
    pItem->SetOriginText("Dropped in the forest");
    // From here the table owns pItem.
    tables.GetTable(TABLE_ITEM)->PushInfo(pItem);
    EXPECT_EQ(tables.GetItemText(3001), "Dropped in the forest");
    EXPECT_EQ(tables.GetItemText(3002), "");
}

TEST_F(TableDataMgrTest, AnEmptyResourceFolderLoadsNothingAndFailsNothing)
{
    CTableDataMgr& tables = Tables();
    tables.ReadFirstGameConfig();
    tables.ReadVersionConfig();
    tables.ReadAhead();
    tables.ReadTextConfig();
    tables.ReadAllTable();
    // Goes through all the slots, so a phase that leaves records behind without a file is noticed.
    for (int nTable = 0; nTable < TABLE_COUNT; ++nTable)
        EXPECT_EQ(tables.GetDataCount(static_cast<ETable>(nTable)), 0) << nTable;
    EXPECT_EQ(tables.GetConfigText(1), "");
}

TEST_F(TableDataMgrTest, TheSampleResourcesLoadWithoutErrors)
{
    UseResourceRoot(std::string(TEST_SOURCE_DIR) + "/res");
    // Boxes recorded by earlier tests would otherwise count as errors of this load.
    engine::MessageBoxRecord::clear();
    CTableDataMgr& tables = Tables();
    tables.ReadFirstGameConfig();
    tables.ReadVersionConfig();
    tables.ReadAhead();
    tables.ReadTextConfig();
    tables.ReadAllTable();
    EXPECT_EQ(engine::MessageBoxRecord::getCount(), 0u);
    for (ETable eTable : {TABLE_UI_IMAGE,
                          TABLE_CONFIG,
                          TABLE_GAME_CONFIG,
                          TABLE_TEXT_CONFIG,
                          TABLE_UI_CONFIG,
                          TABLE_CARD,
                          TABLE_BUFF,
                          TABLE_SKILL_EFFECT,
                          TABLE_SKILL,
                          TABLE_FUBEN_BASE,
                          TABLE_FUBEN,
                          TABLE_FUBEN_TYPE,
                          TABLE_SCENE_SAY,
                          TABLE_SCENE_STAND,
                          TABLE_PROMPT,
                          TABLE_ARTICLE,
                          TABLE_SCENE_SHOW,
                          TABLE_INBORN_SKILL,
                          TABLE_UPPER_CARD_GAP,
                          TABLE_CARD_EXP,
                          TABLE_SOUND,
                          TABLE_VERSION,
                          TABLE_FONT_EFFECT,
                          TABLE_SERVER_ERROR,
                          TABLE_RANDOM_NAME,
                          TABLE_RELIVE_GOLD,
                          TABLE_RESTRAIN_COEF,
                          TABLE_CON_ANSWER_BUF,
                          TABLE_PER_ANSWER_EFFECT,
                          TABLE_PER_ANSWER_EFFECT_EX,
                          TABLE_NOTICE,
                          TABLE_SDK_CHANNEL,
                          TABLE_CHANNEL_CONFIG})
        EXPECT_GT(tables.GetDataCount(eTable), 0) << eTable;

    // The samples hang together: every card's skills and every skill's staging exist.
    for (int i = 0; i < tables.GetDataCount(TABLE_CARD); ++i)
    {
        // Slots between used ids are null and the table gives out base pointers; the cast covers
        // both, since casting null gives null.
        const CCardParam* pCard = dynamic_cast<CCardParam*>(tables.GetDataByIndex(TABLE_CARD, i));
        if (pCard == nullptr)
            continue;
        const CSkillParam* pSkill = tables.GetData<CSkillParam>(TABLE_SKILL, pCard->GetSkill1());
        // This has to stop the test, because the next check reads through pSkill.
        ASSERT_NE(pSkill, nullptr) << pCard->GetId();
        EXPECT_NE(pSkill->GetSkillEffect(), nullptr) << pSkill->GetId();
    }
}

// The build marks some samples with its own key; through the installed decode hook they
// read exactly as their plain sources and the tables load as from the plain folder.
TEST_F(TableDataMgrTest, MarkedSampleResourcesDecodeThroughTheHook)
{
    engine::FileUtils* pFiles = engine::FileUtils::getInstance();
    // The hook sits on the shared file object, so it is taken out again at the end of the test.
    pFiles->setDecodeHook(&AES::DecodeResource);
    UseResourceRoot(TEST_STAGED_RES_DIR);
    const std::string strPlain = std::string(TEST_SOURCE_DIR) + "/res/Data/GameConfig.tab";
    const std::string strMarked = std::string(TEST_STAGED_RES_DIR) + "/Data/GameConfig.tab";

    std::vector<unsigned char> vRaw;
    {
        // Reads with the C library to get the bytes as they are on disk; getDataFromFile would
        // already decode them.
        std::FILE* pFile = std::fopen(strMarked.c_str(), "rb");
        ASSERT_NE(pFile, nullptr);
        unsigned char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, pFile)) > 0)
            vRaw.insert(vRaw.end(), buf, buf + n);
        std::fclose(pFile);
    }
    ASSERT_GT(vRaw.size(), 25u);
    // Shows that the staged file really carries the mark; otherwise the comparison below would
    // only compare two plain files.
    EXPECT_EQ(std::string(vRaw.begin(), vRaw.begin() + 21), "eqmdxb801898412oxlwii");

    engine::Data plain = pFiles->getDataFromFile(strPlain);
    engine::Data decoded = pFiles->getDataFromFile(strMarked);
    // Without this, two files that both failed to load would compare as equal and empty.
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(decoded.getBytes()), decoded.getSize()),
              std::string(reinterpret_cast<const char*>(plain.getBytes()), plain.getSize()));

    engine::MessageBoxRecord::clear();
    CTableDataMgr& tables = Tables();
    tables.ReadFirstGameConfig();
    tables.ReadTextConfig();
    EXPECT_EQ(engine::MessageBoxRecord::getCount(), 0u);
    EXPECT_GT(tables.GetDataCount(TABLE_GAME_CONFIG), 0);
    EXPECT_GT(tables.GetDataCount(TABLE_TEXT_CONFIG), 0);

    // Cut in half, the marked file is not passed on as text: it reads as missing, by name.
    testsupport::TempDir dir;
    // The front half keeps the start of the marked file, so only the missing rest can make it
    // fail.
    dir.writeFile("GameConfig.tab", std::string(vRaw.begin(), vRaw.begin() + vRaw.size() / 2));
    std::vector<std::string> vLog;
    engine::EngineLogSink prevSink =
        engine::setEngineLogSink([&vLog](const std::string& line) { vLog.push_back(line); });
    EXPECT_TRUE(pFiles->getDataFromFile(dir.sub("GameConfig.tab")).isNull());
    // The sink refers to the local vLog, so it is replaced before vLog goes out of scope.
    engine::setEngineLogSink(prevSink);
    // Exactly one line is expected, and the next check wants the file's path in it.
    ASSERT_EQ(vLog.size(), 1u);
    EXPECT_NE(vLog[0].find(dir.sub("GameConfig.tab")), std::string::npos);
    pFiles->setDecodeHook(nullptr);
}
