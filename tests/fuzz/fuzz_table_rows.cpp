// Every table reader on any text. The input's first line names the table (the
// class name without "CTable", e.g. "SkillEffect"; an unknown name picks one by
// its first byte), the rest is its data file (names on line 1, rows from line 2). Records are built from whatever the cells
// hold, lists and counts included, and every record the table keeps is found again
// by its id.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "tables/InterruptTable.h"
#include "tables/TableAction.h"
#include "tables/TableActivity.h"
#include "tables/TableAnswerImage.h"
#include "tables/TableAnswerTalent.h"
#include "tables/TableAnswerText.h"
#include "tables/TableAnswerType.h"
#include "tables/TableArenaData.h"
#include "tables/TableArticleData.h"
#include "tables/TableAttributeName.h"
#include "tables/TableBaseInfo.h"
#include "tables/TableBezier.h"
#include "tables/TableBindPos.h"
#include "tables/TableBoxRandom.h"
#include "tables/TableBuff.h"
#include "tables/TableBuyThew.h"
#include "tables/TableCardAdvanceData.h"
#include "tables/TableCardExp.h"
#include "tables/TableCardStanInfoData.h"
#include "tables/TableConAnswerBuf.h"
#include "tables/TableConfig.h"
#include "tables/TableDiff.h"
#include "tables/TableEffectCombin.h"
#include "tables/TableEquip.h"
#include "tables/TableEquipAdvance.h"
#include "tables/TableEquipNeed.h"
#include "tables/TableFinalData.h"
#include "tables/TableFlyWord.h"
#include "tables/TableFontEffect.h"
#include "tables/TableFuben.h"
#include "tables/TableFubenBase.h"
#include "tables/TableFuncOpen.h"
#include "tables/TableGoldConsume.h"
#include "tables/TableHeroAppearData.h"
#include "tables/TableHeroCard.h"
#include "tables/TableInbornSkillParam.h"
#include "tables/TableItem.h"
#include "tables/TableMailData.h"
#include "tables/TableMonsterCard.h"
#include "tables/TableNameQuality.h"
#include "tables/TableNewExamData.h"
#include "tables/TableNewbie.h"
#include "tables/TableNewbieContion.h"
#include "tables/TableNotice.h"
#include "tables/TableNoviceQuestion.h"
#include "tables/TablePackageData.h"
#include "tables/TablePerAnswerEffect.h"
#include "tables/TablePerAnswerEffectEx.h"
#include "tables/TablePlayerData.h"
#include "tables/TablePlot.h"
#include "tables/TablePrompt.h"
#include "tables/TableProperty.h"
#include "tables/TableQuesSmallType.h"
#include "tables/TableQuestion.h"
#include "tables/TableRandomPlayerName.h"
#include "tables/TableRankReward.h"
#include "tables/TableRecharge.h"
#include "tables/TableReliveGold.h"
#include "tables/TableRestrainCoef.h"
#include "tables/TableSDKChannel.h"
#include "tables/TableSceneSayData.h"
#include "tables/TableSceneShow.h"
#include "tables/TableSceneStandData.h"
#include "tables/TableServerErrorConfig.h"
#include "tables/TableShake.h"
#include "tables/TableShop.h"
#include "tables/TableShopField.h"
#include "tables/TableShopParam.h"
#include "tables/TableSignIn.h"
#include "tables/TableSkillEffect.h"
#include "tables/TableSkillParam.h"
#include "tables/TableSoundData.h"
#include "tables/TableTask.h"
#include "tables/TableTaskCountType.h"
#include "tables/TableTaskExp.h"
#include "tables/TableTextConfig.h"
#include "tables/TableUIConfig.h"
#include "tables/TableUIImage.h"
#include "tables/TableUpperCardGap.h"
#include "tables/TableVersion.h"

namespace
{
// Runs one table reader over one input and checks that the records it keeps agree with its own
// look-ups. A fixed list pairs each table name with a factory, and the entry point picks a pair,
// builds a fresh table, hands it the text and has it turn the rows into records. The checks come
// after the rows are dropped, so they work on the records alone. Records are counted by index and,
// for tables that keep them in a map, through that map as well; the total is then held against the
// rows read.
typedef std::function<CTableBase*()> TMake;
// Pairs the name an input can ask for with the code that builds that table. The entry point keeps
// a pointer to the chosen pair, so pairs must stay in place while an input runs.
struct STable
{
    // Compared by content against a std::string, case and all; each name appears once in the list,
    // so at most one pair can match.
    const char* szName;
    // Each call allocates a new table that the caller must delete.
    TMake make;
};

// Hands out the one shared list by reference. An entry's position matters as well as its name: an
// unknown name is mapped to a position, so inserting, removing or reordering entries changes which
// table such inputs reach.
const std::vector<STable>& Tables()
{
    // Built on the first call and kept for the rest of the run, so later inputs don't construct it
    // again.
    static const std::vector<STable> s_tables = {
        {"Action", [] { return new CTableAction(); }},
        {"Activity", [] { return new CTableActivity(); }},
        {"AnswerImage", [] { return new CTableAnswerImage(); }},
        {"AnswerTalent", [] { return new CTableAnswerTalent(); }},
        {"AnswerText", [] { return new CTableAnswerText(); }},
        {"AnswerType", [] { return new CTableAnswerType(); }},
        {"ArenaData", [] { return new CTableArenaData(); }},
        {"ArticleData", [] { return new CTableArticleData(); }},
        {"AttributeName", [] { return new CTableAttributeName(); }},
        {"Bezier", [] { return new CTableBezier(); }},
        {"BindPos", [] { return new CTableBindPos(); }},
        {"BoxRandom", [] { return new CTableBoxRandom(); }},
        {"Buff", [] { return new CTableBuff(); }},
        {"BuyThew", [] { return new CTableBuyThew(); }},
        {"CardAdvanceData", [] { return new CTableCardAdvanceData(); }},
        {"CardExp", [] { return new CTableCardExp(); }},
        {"CardStanInfoData", [] { return new CTableCardStanInfoData(); }},
        {"ConAnswerBuf", [] { return new CTableConAnswerBuf(); }},
        {"Config", [] { return new CTableConfig(); }},
        {"Diff", [] { return new CTableDiff(); }},
        {"EffectCombin", [] { return new CTableEffectCombin(); }},
        {"Equip", [] { return new CTableEquip(); }},
        {"EquipAdvance", [] { return new TableEquipAdvance(); }},
        {"EquipNeed", [] { return new TableEquipNeed(); }},
        {"FinalData", [] { return new CTableFinalData(); }},
        {"FlyWord", [] { return new CTableFlyWord(); }},
        {"FontEffect", [] { return new CTableFontEffect(); }},
        {"Fuben", [] { return new CTableFuben(); }},
        {"FubenBase", [] { return new CTableFubenBase(); }},
        {"FuncOpen", [] { return new CTableFuncOpen(); }},
        {"GoldConsume", [] { return new CTableGoldConsume(); }},
        {"HeroAppearData", [] { return new CTableHeroAppearData(); }},
        {"HeroCard", [] { return new CTableHeroCard(); }},
        {"InbornSkillParam", [] { return new CTableInbornSkillParam(); }},
        {"Item", [] { return new CTableItem(); }},
        {"MailData", [] { return new CTableMailData(); }},
        {"MonsterCard", [] { return new CTableMonsterCard(); }},
        {"NameQuality", [] { return new CTableNameQuality(); }},
        {"NewExamData", [] { return new CTableNewExamData(); }},
        {"Newbie", [] { return new CTableNewbie(); }},
        {"NewbieContion", [] { return new CTableNewbieContion(); }},
        {"Notice", [] { return new CTableNotice(); }},
        {"NoviceQuestion", [] { return new CTableNoviceQuestion(); }},
        {"PackageData", [] { return new CTablePackageData(); }},
        {"PerAnswerEffect", [] { return new CTablePerAnswerEffect(); }},
        {"PerAnswerEffectEx", [] { return new CTablePerAnswerEffectEx(); }},
        {"PlayerData", [] { return new CTablePlayerData(); }},
        {"Plot", [] { return new CTablePlot(); }},
        {"Prompt", [] { return new CTablePrompt(); }},
        {"Property", [] { return new CTableProperty(); }},
        {"QuesSmallType", [] { return new CTableQuesSmallType(); }},
        {"Question", [] { return new CTableQuestion(); }},
        {"RandomPlayerName", [] { return new CTableRandomPlayerName(); }},
        {"RankReward", [] { return new CTableRankReward(); }},
        {"Recharge", [] { return new CTableRecharge(); }},
        {"ReliveGold", [] { return new CTableReliveGold(); }},
        {"RestrainCoef", [] { return new CTableRestrainCoef(); }},
        {"SDKChannel", [] { return new CTableSDKChannel(); }},
        {"SceneSayData", [] { return new CTableSceneSayData(); }},
        {"SceneShow", [] { return new CTableSceneShow(); }},
        {"SceneStandData", [] { return new CTableSceneStandData(); }},
        {"ServerErrorConfig", [] { return new CTableServerErrorConfig(); }},
        {"Shake", [] { return new CTableShake(); }},
        {"Shop", [] { return new CTableShop(); }},
        {"ShopField", [] { return new CTableShopField(); }},
        {"ShopParam", [] { return new CTableShopParam(); }},
        {"SignIn", [] { return new CTableSignIn(); }},
        {"SkillEffect", [] { return new CTableSkillEffect(); }},
        {"SkillParam", [] { return new CTableSkillParam(); }},
        {"SoundData", [] { return new CTableSoundData(); }},
        {"Task", [] { return new CTableTask(); }},
        {"TaskCountType", [] { return new CTableTaskCountType(); }},
        {"TaskExp", [] { return new CTableTaskExp(); }},
        {"TextConfig", [] { return new CTableTextConfig(); }},
        {"UIConfig", [] { return new CTableUIConfig(); }},
        {"UIImage", [] { return new CTableUIImage(); }},
        {"UpperCardGap", [] { return new CTableUpperCardGap(); }},
        {"Version", [] { return new CTableVersion(); }},
    };
    return s_tables;
}
} // namespace

// Each input gets its own table, so no record carries over to the next input. Returns 0 for every
// input that passes; a broken rule shows through FUZZ_CHECK.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    // The fallback choice below reads the first byte, so there must be one.
    if (nSize == 0)
        return 0;
    const std::vector<STable>& tables = Tables();
    // Built with an explicit length, so zero bytes inside the input stay part of the text.
    const std::string strInput(reinterpret_cast<const char*>(pData), nSize);
    // Without a line feed this is npos, and the name below becomes the whole input.
    const size_t nLineEnd = strInput.find('\n');
    const std::string strName = strInput.substr(0, nLineEnd);
    // The fallback, set first so that a table is chosen whatever the name. With the 78 entries
    // here, a first byte of 'z' (122) gives 122 % 78 = 44, which is PerAnswerEffect.
    const STable* pChosen = &tables[pData[0] % tables.size()];
    // Only an exact match replaces the fallback. "Item\r\n" gives the name "Item\r", which matches
    // nothing, so 'I' (73) picks position 73, TextConfig.
    for (const STable& table : tables)
        if (strName == table.szName)
            pChosen = &table;
    std::unique_ptr<CTableBase> pTable(pChosen->make());
    // With no line feed the whole input serves as the data too. When the line feed is the last
    // byte, substr starts at the string's end and gives an empty text, which is still valid.
    pTable->InitFromText(nLineEnd == std::string::npos ? strInput : strInput.substr(nLineEnd + 1), 1);
    // Must be taken before ReadRows, after which the count is expected to be 0. It includes the
    // two lines ahead of the records.
    const int nRows = pTable->GetRowCount();
    pTable->ReadRows(nullptr, 2);
    FUZZ_CHECK(pTable->GetRowCount() == 0);

    // Counts index positions, not records: a position may hold null, which the loop skips.
    const int nKept = pTable->GetInfoCount();
    FUZZ_CHECK(nKept >= 0);
    int nRecords = 0;
    for (int i = 0; i < nKept; ++i)
    {
        const CTableBaseInfo* pInfo = pTable->GetDataByIndex(i);
        if (pInfo == nullptr)
            continue;
        ++nRecords;
        // Comparing pointers rather than ids also rules out duplicates: if two positions held
        // different records with one id, the look-up could return only one of them and the other
        // would fail.
        FUZZ_CHECK(pTable->FindData(pInfo->GetId()) == pInfo);
    }
    // Tables of this kind expose their records through a map, so they are walked there too. For
    // other tables the cast gives null and the block is skipped.
    if (const CInterruptTable* pMap = dynamic_cast<const CInterruptTable*>(pTable.get()))
    {
        for (const auto& entry : pMap->GetAllData())
        {
            // The key must be the record's own id; otherwise a look-up by id would return a record
            // that claims another one.
            FUZZ_CHECK(entry.second != nullptr && entry.second->GetId() == entry.first);
            FUZZ_CHECK(pTable->FindData(entry.first) == entry.second);
            // Adds to the same total as the index loop, so a record reachable both ways would
            // count twice against the limit below.
            ++nRecords;
        }
    }
    // A row yields at most one record, and may yield none. Five rows allow up to 3 records; two
    // rows or fewer allow none, and the condition keeps the limit from going negative.
    FUZZ_CHECK(nRecords <= (nRows > 2 ? nRows - 2 : 0));
    // Probes just outside both ends; with nothing kept, the second probe is index 0.
    FUZZ_CHECK(pTable->GetDataByIndex(-1) == nullptr && pTable->GetDataByIndex(nKept) == nullptr);
    return 0;
}
