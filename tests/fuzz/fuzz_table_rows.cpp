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

#include "TableArticleData.h"
#include "TableBuff.h"
#include "TableCardExp.h"
#include "TableConAnswerBuf.h"
#include "TableConfig.h"
#include "TableFubenBase.h"
#include "TableHeroCard.h"
#include "TableInbornSkillParam.h"
#include "TableMonsterCard.h"
#include "TableNotice.h"
#include "TablePerAnswerEffect.h"
#include "TablePerAnswerEffectEx.h"
#include "TablePrompt.h"
#include "TableRandomPlayerName.h"
#include "TableReliveGold.h"
#include "TableRestrainCoef.h"
#include "TableSDKChannel.h"
#include "TableSceneSayData.h"
#include "TableSceneShow.h"
#include "TableSceneStandData.h"
#include "TableServerErrorConfig.h"
#include "TableSkillEffect.h"
#include "TableSoundData.h"
#include "TableTextConfig.h"
#include "TableUIConfig.h"
#include "TableUpperCardGap.h"
#include "TableVersion.h"
#include "InterruptTable.h"
#include "TableBaseInfo.h"
#include "fuzz/FuzzCheck.h"

namespace
{
typedef std::function<CTableBase*()> TMake;
struct STable
{
    const char* szName;
    TMake make;
};

const std::vector<STable>& Tables()
{
    static const std::vector<STable> s_tables = {
        {"ArticleData", [] { return new CTableArticleData(); }},
        {"Buff", [] { return new CTableBuff(); }},
        {"CardExp", [] { return new CTableCardExp(); }},
        {"ConAnswerBuf", [] { return new CTableConAnswerBuf(); }},
        {"Config", [] { return new CTableConfig(); }},
        {"FubenBase", [] { return new CTableFubenBase(); }},
        {"HeroCard", [] { return new CTableHeroCard(); }},
        {"InbornSkillParam", [] { return new CTableInbornSkillParam(); }},
        {"MonsterCard", [] { return new CTableMonsterCard(); }},
        {"Notice", [] { return new CTableNotice(); }},
        {"PerAnswerEffect", [] { return new CTablePerAnswerEffect(); }},
        {"PerAnswerEffectEx", [] { return new CTablePerAnswerEffectEx(); }},
        {"Prompt", [] { return new CTablePrompt(); }},
        {"RandomPlayerName", [] { return new CTableRandomPlayerName(); }},
        {"ReliveGold", [] { return new CTableReliveGold(); }},
        {"RestrainCoef", [] { return new CTableRestrainCoef(); }},
        {"SDKChannel", [] { return new CTableSDKChannel(); }},
        {"SceneSayData", [] { return new CTableSceneSayData(); }},
        {"SceneShow", [] { return new CTableSceneShow(); }},
        {"SceneStandData", [] { return new CTableSceneStandData(); }},
        {"ServerErrorConfig", [] { return new CTableServerErrorConfig(); }},
        {"SkillEffect", [] { return new CTableSkillEffect(); }},
        {"SoundData", [] { return new CTableSoundData(); }},
        {"TextConfig", [] { return new CTableTextConfig(); }},
        {"UIConfig", [] { return new CTableUIConfig(); }},
        {"UpperCardGap", [] { return new CTableUpperCardGap(); }},
        {"Version", [] { return new CTableVersion(); }},
    };
    return s_tables;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    const std::vector<STable>& tables = Tables();
    const std::string strInput(reinterpret_cast<const char*>(pData), nSize);
    const size_t nLineEnd = strInput.find('\n');
    const std::string strName = strInput.substr(0, nLineEnd);
    const STable* pChosen = &tables[pData[0] % tables.size()];
    for (const STable& table : tables)
        if (strName == table.szName)
            pChosen = &table;
    std::unique_ptr<CTableBase> pTable(pChosen->make());
    pTable->InitFromText(nLineEnd == std::string::npos ? strInput : strInput.substr(nLineEnd + 1), 1);
    const int nRows = pTable->GetRowCount();
    pTable->ReadRows(nullptr, 2);
    FUZZ_CHECK(pTable->GetRowCount() == 0);

    const int nKept = pTable->GetInfoCount();
    FUZZ_CHECK(nKept >= 0);
    int nRecords = 0;
    for (int i = 0; i < nKept; ++i)
    {
        const CTableBaseInfo* pInfo = pTable->GetDataByIndex(i);
        if (pInfo == nullptr)
            continue;
        ++nRecords;
        FUZZ_CHECK(pTable->FindData(pInfo->GetId()) == pInfo);
    }
    if (const CInterruptTable* pMap = dynamic_cast<const CInterruptTable*>(pTable.get()))
    {
        for (const auto& entry : pMap->GetAllData())
        {
            FUZZ_CHECK(entry.second != nullptr && entry.second->GetId() == entry.first);
            FUZZ_CHECK(pTable->FindData(entry.first) == entry.second);
            ++nRecords;
        }
    }
    FUZZ_CHECK(nRecords <= (nRows > 2 ? nRows - 2 : 0));
    FUZZ_CHECK(pTable->GetDataByIndex(-1) == nullptr && pTable->GetDataByIndex(nKept) == nullptr);
    return 0;
}
