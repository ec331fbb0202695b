/*
 * Owns the game's data tables in an array indexed by table number and fills them from files in
 * several phases. Each phase passes new tables to ReadTable or ReadTableBase, which register them
 * in free slots, cut the file and build the records. When a slot is already taken, the registered
 * table stays and the newcomer is deleted after its work. Lookups go through GetTable, which
 * answers null for a bad number or an unread table, and the text helpers turn that into defaults.
 * Some readers change records of tables read earlier, so the order of the reads matters.
 */
#include "tables/TableDataMgr.h"

#include "Support/Log.h"
#include "tables/ChannelConfig.h"
#include "tables/ItemParam.h"
#include "tables/SerialTable.h"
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
#include "tables/TextConfig.h"
#include "tables/UIConfig.h"

namespace
{

// DataFile("buff") gives "Data/buff.tab".
std::string DataFile(const char* szName)
{
    return std::string("Data/") + szName + ".tab";
}

void LogRefusedNumber(const char* szOperation, int nTable)
{
    // The message is dropped when no log exists at that moment.
    if (Log* pLog = Log::Current())
        pLog->WriteDebugLog("CTableDataMgr::%s: table number %d refused", szOperation, nTable);
}

} // namespace

// A null slot means the number is free; registration and lookups both rely on it.
CTableDataMgr::CTableDataMgr()
{
    for (CTableBase*& pTable : m_pTables)
        pTable = nullptr;
}

CTableDataMgr::~CTableDataMgr()
{
    for (CTableBase*& pTable : m_pTables)
    {
        delete pTable;
        // Cleared at once, so that a lookup made while a later table is being destroyed finds null
        // and not a freed table.
        pTable = nullptr;
    }
}

void CTableDataMgr::ReadFirstGameConfig()
{
    // CTableConfig serves two files: GameConfig here and Config in ReadAllTable, each under its
    // own number.
    ReadTable(TABLE_GAME_CONFIG, new CTableConfig(), DataFile("GameConfig"));
    // At the root of the resource folder, found through the search paths.
    ReadTable(TABLE_CHANNEL_CONFIG, new CChannelConfig(), "ChannelConfig.tab");
}

void CTableDataMgr::ReadVersionConfig()
{
    ReadTable(TABLE_VERSION, new CTableVersion(), DataFile("version"));
}

void CTableDataMgr::ReadAhead()
{
    ReadTable(TABLE_UI_IMAGE, new CTableUIImage(), DataFile("UIImage"));
    ReadTable(TABLE_UI_CONFIG, new CTableUIConfig(), DataFile("UIConfig"));
    ReadTable(TABLE_FONT_EFFECT, new CTableFontEffect(), DataFile("textcolour"));
}

void CTableDataMgr::ReadTextConfig()
{
    ReadTable(TABLE_TEXT_CONFIG, new CTableTextConfig(), DataFile("textconfig"));
}

// A refused number is logged and the remaining files are still read. Running this phase again does
// not replace tables: ReadTable fills a new object and drops it, while ReadTableBase reads into
// the registered table once more.
void CTableDataMgr::ReadAllTable()
{
    // Both card files before cardjinjie, which completes their records; scenedate before
    // scenemap, which writes map ids into the stages and builds table 15, and before
    // activityinfor, which writes activity ids into them; taskcount before task, whose tasks
    // join their counters.
    ReadTable(TABLE_CONFIG, new CTableConfig(), DataFile("Config"));
    ReadTable(TABLE_FLY_WORD, new CTableFlyWord(), DataFile("FlyWord"));
    ReadTable(TABLE_SHAKE, new CTableShake(), DataFile("Shake"));
    // The item reader only parses; the plain CSerialTable beside it is what gets registered and
    // keeps the records.
    ReadTableBase(TABLE_ITEM, new CTableItem(), new CSerialTable(), DataFile("item"));
    ReadTable(TABLE_PLAYER_LEVEL, new CTablePlayerData(), DataFile("playerdate"));
    ReadTableBase(TABLE_CARD, new CTableHeroCard(), new CSerialTable(), DataFile("carddata"));
    // The slot is taken by the carddata table, so the CSerialTable made here is deleted and the
    // monster records join the hero records. Both kinds are then looked up under TABLE_CARD and
    // share one range of ids.
    ReadTableBase(TABLE_CARD, new CTableMonsterCard(), new CSerialTable(), DataFile("monsterdata"));
    ReadTable(TABLE_BUFF, new CTableBuff(), DataFile("buff"));
    ReadTable(TABLE_SKILL_EFFECT, new CTableSkillEffect(), DataFile("SkillEffect"));
    ReadTable(TABLE_SKILL, new CTableSkillParam(), DataFile("skilldate"));
    // scenedate also holds the stand entries (25): its rows are cut once and read into
    // both tables, the stand entries right after the stages (no reader in between looks
    // at them).
    CTableBase* pStand = new CTableSceneStandData();
    // pStand is only lent to this call as the next reader; it gets its owner when the next line
    // registers it.
    ReadTable(TABLE_FUBEN_BASE, new CTableFubenBase(), DataFile("scenedate"), 0, FIRST_DATA_ROW, pStand);
    // The file name must equal the one above, because taken rows are used only for the same name
    // and key row.
    ReadTable(TABLE_SCENE_STAND, pStand, DataFile("scenedate"));
    ReadTable(TABLE_FUBEN, new CTableFuben(), DataFile("scenemap"));
    ReadTable(TABLE_BIND_POS, new CTableBindPos(), DataFile("BindPos"));
    ReadTable(TABLE_EFFECT_COMBIN, new CTableEffectCombin(), DataFile("EffectCombin"));
    ReadTable(TABLE_ACTION, new CTableAction(), DataFile("Action"));
    ReadTable(TABLE_ANSWER_TEXT, new CTableAnswerText(), DataFile("answertext"));
    ReadTable(TABLE_ANSWER_IMAGE, new CTableAnswerImage(), DataFile("answerimage"));
    ReadTable(TABLE_ANSWER_TYPE, new CTableAnswerType(), DataFile("answertype"));
    ReadTable(TABLE_PROPERTY, new CTableProperty(), DataFile("attrtype"));
    ReadTable(TABLE_BEZIER, new CTableBezier(), DataFile("bezier"));
    ReadTable(TABLE_UPPER_CARD_GAP, new CTableUpperCardGap(), DataFile("uppercardgap"));
    ReadTable(TABLE_QUESTION, new CTableQuestion(), DataFile("answer"));
    ReadTable(TABLE_SCENE_SAY, new CTableSceneSayData(), DataFile("scenesay"));
    ReadTable(TABLE_PROMPT, new CTablePrompt(), DataFile("Prompt"));
    ReadTable(TABLE_HERO_APPEAR, new CTableHeroAppearData(), DataFile("moveui"));
    ReadTable(TABLE_CARD_STAND_INFO, new CTableCardStanInfoData(), DataFile("StandUI"));
    ReadTable(TABLE_ARTICLE, new CTableArticleData(), DataFile("Sceneprice"));
    ReadTable(TABLE_SCENE_SHOW, new CTableSceneShow(), DataFile("SceneConfig"));
    ReadTable(TABLE_INBORN_SKILL, new CTableInbornSkillParam(), DataFile("talentdate"));
    // TABLE_CARD is already taken, so this reader is never registered: it completes the cards
    // found there and ReadTable then deletes it.
    ReadTable(TABLE_CARD, new CTableCardAdvanceData(), DataFile("cardjinjie"));
    ReadTable(TABLE_SHOP_PARAM, new CTableShopParam(), DataFile("shopitem"));
    ReadTable(TABLE_SHOP, new CTableShop(), DataFile("shop"));
    ReadTable(TABLE_CARD_EXP, new CTableCardExp(), DataFile("cardexp"));
    ReadTable(TABLE_ACTIVITY, new CTableActivity(), DataFile("activityinfor"));
    ReadTable(TABLE_BUY_THEW, new CTableBuyThew(), DataFile("buyphysical"));
    ReadTable(TABLE_BOX_RANDOM, new CTableBoxRandom(), DataFile("lotteryrare"));
    ReadTable(TABLE_PACKAGE, new CTablePackageData(), DataFile("cardpackage"));
    ReadTable(TABLE_ANSWER_DIFF, new CTableDiff(), DataFile("beaddifficuley"));
    ReadTable(TABLE_SOUND, new CTableSoundData(), DataFile("sounddata"));
    ReadTable(TABLE_SIGN_IN, new CTableSignIn(), DataFile("signin"));
    ReadTable(TABLE_NEWBIE, new CTableNewbie(), DataFile("Newbie"));
    ReadTable(TABLE_NEWBIE_CONTION, new CTableNewbieContion(), DataFile("NewbieContion"));
    ReadTable(TABLE_PLOT, new CTablePlot(), DataFile("Plot"));
    ReadTable(TABLE_TASK_COUNT_TYPE, new CTableTaskCountType(), DataFile("taskcount"));
    ReadTable(TABLE_TASK, new CTableTask(), DataFile("task"));
    ReadTable(TABLE_RECHARGE, new CTableRecharge(), DataFile("vip"));
    ReadTable(TABLE_ARENA, new CTableArenaData(), DataFile("arena"));
    ReadTable(TABLE_FINAL, new CTableFinalData(), DataFile("final"));
    ReadTableBase(TABLE_EQUIP, new CTableEquip(), new CSerialTable(), DataFile("equip"));
    ReadTable(TABLE_ATTRIBUTE_NAME, new CTableAttributeName(), DataFile("attrname"));
    ReadTable(TABLE_EQUIP_ADVANCE, new TableEquipAdvance(), DataFile("equipqianghua"));
    ReadTable(TABLE_EQUIP_NEED, new TableEquipNeed(), DataFile("equipqianghua_need"));
    ReadTable(TABLE_SERVER_ERROR, new CTableServerErrorConfig(), DataFile("ServerErrorTxt"));
    ReadTable(TABLE_RANK_REWARD, new CTableRankReward(), DataFile("topprize"));
    ReadTable(TABLE_RANDOM_NAME, new CTableRandomPlayerName(), DataFile("Randomname"));
    ReadTable(TABLE_TASK_EXP, new CTableTaskExp(), DataFile("taskexp"));
    ReadTable(TABLE_MAIL, new CTableMailData(), DataFile("mail"));
    ReadTable(TABLE_ANSWER_TALENT, new CTableAnswerTalent(), DataFile("answertalent"));
    ReadTable(TABLE_NAME_QUALITY, new CTableNameQuality(), DataFile("ItemQuality"));
    ReadTable(TABLE_RELIVE_GOLD, new CTableReliveGold(), DataFile("revive_needgold"));
    ReadTable(TABLE_RESTRAIN_COEF, new CTableRestrainCoef(), DataFile("attrdata"));
    ReadTable(TABLE_FUNC_OPEN, new CTableFuncOpen(), DataFile("function_open"));
    ReadTable(TABLE_CON_ANSWER_BUF, new CTableConAnswerBuf(), DataFile("answercombo"));
    ReadTable(TABLE_PER_ANSWER_EFFECT, new CTablePerAnswerEffect(), DataFile("PerfectSkillEffect"));
    ReadTable(TABLE_PER_ANSWER_EFFECT_EX, new CTablePerAnswerEffectEx(), DataFile("PerfectEffect"));
    ReadTable(TABLE_NOTICE, new CTableNotice(), DataFile("announcement"));
    ReadTable(TABLE_GOLD_CONSUME, new CTableGoldConsume(), DataFile("goldconsume"));
    ReadTable(TABLE_NOVICE_QUESTION, new CTableNoviceQuestion(), DataFile("answertest"));
    ReadTable(TABLE_SDK_CHANNEL, new CTableSDKChannel(), DataFile("sdkChannel"));
}

CTableBaseInfo* CTableDataMgr::FindData(ETable eTable, int nId) const
{
    // One null test covers both a bad number and a table not read yet.
    CTableBase* pTable = GetTable(eTable);
    return pTable != nullptr ? pTable->FindData(nId) : nullptr;
}

CTableBase* CTableDataMgr::GetTable(ETable eTable) const
{
    // The range test must come before the indexing, since the enum value may lie outside the
    // array.
    return IsTableNumber(eTable) ? m_pTables[eTable] : nullptr;
}

// A table that is not there counts 0, so a loop from 0 to the count over GetDataByIndex does not
// run for it.
int CTableDataMgr::GetDataCount(ETable eTable) const
{
    CTableBase* pTable = GetTable(eTable);
    return pTable != nullptr ? pTable->GetInfoCount() : 0;
}

CTableBaseInfo* CTableDataMgr::GetDataByIndex(ETable eTable, int nIndex) const
{
    CTableBase* pTable = GetTable(eTable);
    return pTable != nullptr ? pTable->GetDataByIndex(nIndex) : nullptr;
}

std::string CTableDataMgr::GetConfigText(int nTextId) const
{
    CTextConfig* pText = GetData<CTextConfig>(TABLE_TEXT_CONFIG, nTextId);
    // Returned by value, so the caller's text does not depend on the table staying alive. An
    // unknown id gives an empty string.
    return pText != nullptr ? pText->GetText() : std::string();
}

std::string CTableDataMgr::GetItemText(int nItemId) const
{
    CItemParam* pItem = GetData<CItemParam>(TABLE_ITEM, nItemId);
    return pItem != nullptr ? pItem->GetOriginText() : std::string();
}

std::string CTableDataMgr::GetUIFileName(int nUIType) const
{
    CUIConfig* pConfig = GetData<CUIConfig>(TABLE_UI_CONFIG, nUIType);
    // A row named "Shop" gives "UI/Shop.ExportJson". With no row the result is empty, not a path
    // with a blank name, so callers can test for it.
    return pConfig != nullptr ? "UI/" + pConfig->GetName() + ".ExportJson" : std::string();
}

int CTableDataMgr::GetUIFileOrder(int nUIType) const
{
    CUIConfig* pConfig = GetData<CUIConfig>(TABLE_UI_CONFIG, nUIType);
    // A UI type without a row gets order 1.
    return pConfig != nullptr ? pConfig->GetOrder() : 1;
}

// Registers pTable only in a free slot and never replaces a table. True means the number is valid,
// not that pTable was registered; the caller has to compare the slot with its pointer to learn
// that. On false the caller still owns pTable.
bool CTableDataMgr::CheckTable(ETable eTable, CTableBase* pTable)
{
    if (!IsTableNumber(eTable))
        return false;
    if (m_pTables[eTable] == nullptr)
        m_pTables[eTable] = pTable;
    return true;
}

// Takes over pTable on every path: it ends up registered or deleted, so callers must not use the
// pointer afterwards unless they know the slot was free. pNext is not taken over and is not
// deleted here, even when the number is refused.
bool CTableDataMgr::ReadTable(ETable eTable, CTableBase* pTable, const std::string& strFileName, int nKeyBase,
                              int nFirstRow, CTableBase* pNext)
{
    if (pTable == nullptr)
        return false;
    if (!CheckTable(eTable, pTable))
    {
        LogRefusedNumber("ReadTable", eTable);
        delete pTable;
        return false;
    }
    // The file has to be cut before ReadRows can walk its rows. The table is registered by now if
    // its slot was free, so lookups of this number made while rows are read already reach it.
    pTable->ReadTable(strFileName, KEY_ROW, nKeyBase);
    pTable->ReadRows(pTable, nFirstRow, pNext);
    // A table read for a taken slot (a repeated phase, or a reader that only completes the
    // records of the registered table) has done its work and goes.
    if (m_pTables[eTable] != pTable)
        delete pTable;
    // True tells that the number was accepted; the result of reading the file is not part of it.
    return true;
}

// Builds the records of a table whose file is already cut. It neither registers nor deletes the
// table, so ownership stays where it was.
void CTableDataMgr::ReadTable(CTableBase* pTable, int nFirstRow)
{
    if (pTable != nullptr)
        pTable->ReadRows(pTable, nFirstRow);
}

// Consumes the reader, even when there is no target, and leaves the target alone. The two must be
// different objects, or the table that just received the records would be deleted with the reader.
void CTableDataMgr::ReadTable(CTableBase* pReader, CTableBase* pTarget, int nFirstRow)
{
    if (pReader == nullptr)
        return;
    if (pTarget != nullptr)
        pReader->ReadRows(pTarget, nFirstRow);
    delete pReader;
}

// Makes pTarget the table that really holds the records for this number. The pointer is passed by
// reference because a taken slot redirects it: the caller's own table is deleted and pTarget then
// names the registered one. On false pTarget is unchanged and still the caller's.
bool CTableDataMgr::CheckTableBase(ETable eTable, CTableBase*& pTarget)
{
    if (!IsTableNumber(eTable))
        return false;
    CTableBase* pRegistered = m_pTables[eTable];
    if (pRegistered == nullptr)
    {
        m_pTables[eTable] = pTarget;
        return true;
    }
    // A caller may pass the registered table itself, which must survive.
    if (pTarget != pRegistered)
        delete pTarget;
    pTarget = pRegistered;
    return true;
}

// Reads a file with one object and stores the records in another, which lets several files with
// different readers fill one table. Both pointers are taken over on every path: the reader is
// always deleted, and the target is registered, replaced by the registered table or deleted.
bool CTableDataMgr::ReadTableBase(ETable eTable, CTableBase* pReader, CTableBase* pTarget,
                                  const std::string& strFileName, int nKeyBase, int nFirstRow)
{
    if (pReader == nullptr || pTarget == nullptr || pReader == pTarget)
    {
        delete pReader;
        // When both pointers name one object the first delete has already freed it, so a second
        // one would free it twice.
        if (pTarget != pReader)
            delete pTarget;
        return false;
    }
    if (!CheckTableBase(eTable, pTarget))
    {
        LogRefusedNumber("ReadTableBase", eTable);
        delete pReader;
        // Still the table that was passed in, because CheckTableBase redirects the pointer only
        // for a valid number.
        delete pTarget;
        return false;
    }
    // Only the reader cuts the file; the target receives finished records and needs no rows of its
    // own.
    pReader->ReadTable(strFileName, KEY_ROW, nKeyBase);
    // This overload also deletes pReader, so it must not be touched after the call.
    ReadTable(pReader, pTarget, nFirstRow);
    return true;
}

// Puts a table in its slot without reading a file and, unlike CheckTable, replaces what is there.
// The old table is deleted, so record pointers obtained from it must no longer be used. Passing
// null empties the slot.
bool CTableDataMgr::CreateTable(ETable eTable, CTableBase* pTable)
{
    if (!IsTableNumber(eTable))
    {
        LogRefusedNumber("CreateTable", eTable);
        delete pTable;
        return false;
    }
    // Registering the same table again must not delete it, as the slot would then keep a freed
    // pointer.
    if (m_pTables[eTable] != pTable)
        delete m_pTables[eTable];
    m_pTables[eTable] = pTable;
    return true;
}
