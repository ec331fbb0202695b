/*
 * Turns each row with an id of 0 or more into a stage record. Most cells are copied as they stand.
 * The list cells go through helpers that split them and store the result only when it has the
 * expected shape, so a malformed cell leaves that part of the record as constructed while the rest
 * of the row is still read. Two of the helpers also report a wrong count in a message box.
 */
#include "tables/TableFubenBase.h"

#include <array>

#include "engine/MessageBox.h"
#include "tables/CSV.h"
#include "tables/FubenBase.h"

namespace
{

const char* const TAB_ERROR_TITLE = "Tab Error!";

const size_t ROUND_COLUMNS = 30;

// Pieces are visited as views into the cell and converted on the spot, so no string is built for
// them.
std::vector<int> ReadIntList(std::string_view cell, char cSeparator)
{
    std::vector<int> vValues;
    CSV::ForEachPiece(cell, cSeparator,
                      [&vValues](std::string_view piece) { vValues.push_back(CSV::PieceToInt(piece)); });
    return vValues;
}

// Takes the odds only as a complete set that sums to 100: "20|30|50" is stored, while "20|30|40"
// is dropped without a message.
void ReadBeadOdds(std::string_view cell, CFubenBase* pStage)
{
    std::vector<int> vOdds = ReadIntList(cell, '|');
    if (vOdds.empty())
        return;
    if (vOdds.size() != CFubenBase::BEAD_ODDS_COUNT)
    {
        engine::MessageBox("scenedate.tab odds error!", TAB_ERROR_TITLE);
        return;
    }
    // Summed wide so that huge values cannot wrap around to 100.
    long long nSum = 0;
    for (int n : vOdds)
        nSum += n;
    if (nSum == 100)
        pStage->SetBeadOdds(vOdds[0], vOdds[1], vOdds[2]);
}

// Only the number of types is checked, not their values; their order is kept.
void ReadAnswerTypes(std::string_view cell, CFubenBase* pStage)
{
    std::vector<int> vTypes = ReadIntList(cell, '|');
    if (vTypes.empty())
        return;
    if (vTypes.size() != CFubenBase::ANSWER_TYPE_COUNT)
    {
        engine::MessageBox("scenedate.tab answertype error!", TAB_ERROR_TITLE);
        return;
    }
    pStage->SetAnswerTypes(vTypes);
}

// Flattens the drops into pairs: "11|2&12|1" becomes 11, 2, 12, 1. A part with a single number is
// skipped and pieces past the second are ignored, so the list has an even length.
void ReadSweepDrops(std::string_view cell, CFubenBase* pStage)
{
    std::vector<int> vPairs;
    CSV::ForEachPiece(cell, '&',
                      [&vPairs](std::string_view part)
                      {
                          std::vector<int> vPieces = ReadIntList(part, '|');
                          if (vPieces.size() >= 2)
                          {
                              vPairs.push_back(vPieces[0]);
                              vPairs.push_back(vPieces[1]);
                          }
                      });
    if (!vPairs.empty())
        pStage->SetSweepDrops(vPairs);
}

} // namespace

// Gathers the values in a local array first, so that a failing cell leaves vOdds untouched. Each
// value is narrowed to 16 bits and has to fit in them.
bool CTableFubenBase::ParseBeadInitRatio(std::string_view cell, std::vector<int16_t>& vOdds)
{
    int16_t aValues[CFubenBase::INIT_ODDS_COUNT];
    size_t nCount = 0;
    CSV::ForEachPiece(cell, '|',
                      [&](std::string_view piece)
                      {
                          // Surplus pieces are counted but not stored: an eighth would run past
                          // the array, yet it must still make the count wrong.
                          if (nCount < CFubenBase::INIT_ODDS_COUNT)
                              aValues[nCount] = static_cast<int16_t>(CSV::PieceToInt(piece));
                          ++nCount;
                      });
    if (nCount != CFubenBase::INIT_ODDS_COUNT)
        return false;
    vOdds.assign(aValues, aValues + nCount);
    return true;
}

CTableBaseInfo* CTableFubenBase::ReadRow()
{
    // The column names are built once, on the first row, and shared by the rows after it.
    static const std::array<std::string, 4> s_aMonster = NumberedNames<4>("monster");
    static const std::array<std::string, 4> s_aDrop = NumberedNames<4>("drop");
    static const std::array<std::string, ROUND_COLUMNS> s_aRound = NumberedNames<ROUND_COLUMNS>("round");
    static const std::array<std::string, CFubenBase::INIT_ODDS_GROUPS> s_aInitOdds =
        NumberedNames<CFubenBase::INIT_ODDS_GROUPS>("initialodds");

    int nId = GetInt("sceneid");
    // Id 0 is a usable stage here; only negative ids are refused.
    if (nId < 0)
        return nullptr;
    CFubenBase* pStage = new CFubenBase();
    pStage->SetId(nId);
    pStage->SetName(GetView("name"));
    pStage->SetSceneType(GetInt("scenetype"));
    const int nBoss = GetInt("boss");
    pStage->SetBoss(nBoss);
    const int nBoss2 = GetInt("boss2");
    // The first boss is kept both alone and at the head of the list. Zeros stay in the list, so
    // "boss3" is at index 2 even without a second boss.
    pStage->SetBossList({nBoss, nBoss2, GetInt("boss3")});
    pStage->SetThew(GetInt("tili"));
    pStage->SetNum(GetInt("num"));
    // The star count is fixed, not read from the file; the map table adds it to the total of the
    // map that lists the stage.
    pStage->SetStars(3);
    pStage->SetMap(GetInt("map"));
    pStage->SetNeedLevel(GetInt("lv"));
    pStage->SetStory(GetView("story"));
    pStage->SetNeedSword(GetInt("needsword"));
    for (int i = 1; i <= 4; ++i)
        pStage->SetMonster(i, GetInt(s_aMonster[i - 1].c_str()));
    pStage->SetCardDrop(GetInt("carddrop"));
    for (int i = 1; i <= 4; ++i)
        pStage->SetDrop(i, GetInt(s_aDrop[i - 1].c_str()));
    pStage->SetExp(GetInt("exp"));
    pStage->SetMoney(GetInt("money"));
    pStage->SetAnswerTime(GetFloat("answertime"));
    pStage->SetRate15(GetInt("rate1.5"));
    pStage->SetRate25(GetInt("rate2.5"));
    pStage->SetDrop15(GetInt("drop1.5"));
    pStage->SetDrop25(GetInt("drop2.5"));
    pStage->SetHeroExp(GetInt("heroexp"));
    pStage->SetBossScene(GetInt("bossscene") > 0);
    pStage->SetGradeMax(GetInt("gradeMax"));
    pStage->SetReviveNum(static_cast<int16_t>(GetInt("revivenum")));
    pStage->SetActivityType(GetInt("activitytype"));
    pStage->SetAnger1(GetInt("anger1"));
    pStage->SetAnger2(GetInt("anger2"));
    int nRounds = 0;
    // Counts the columns above 0 wherever they stand: 5, 0, 7 makes two rounds, as a gap does not
    // end the count.
    for (const std::string& strRound : s_aRound)
    {
        if (GetInt(strRound.c_str()) > 0)
            ++nRounds;
    }
    pStage->SetRoundCount(nRounds);
    ReadBeadOdds(GetView("odds"), pStage);
    ReadAnswerTypes(GetView("answertype"), pStage);
    pStage->SetDifficult(GetInt("difficult"));
    ReadSweepDrops(GetView("sweepdrop"), pStage);
    pStage->SetSweep(GetInt("sweep") != 0);
    // The groups are independent: a cell without seven values leaves only its own group unset.
    for (int i = 1; i <= CFubenBase::INIT_ODDS_GROUPS; ++i)
    {
        std::vector<int16_t> vOdds;
        if (ParseBeadInitRatio(GetView(s_aInitOdds[i - 1].c_str()), vOdds))
            pStage->SetInitBeadOdds(i, vOdds);
    }
    return pStage;
}
