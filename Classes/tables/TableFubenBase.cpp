#include "tables/TableFubenBase.h"

#include "Support/Utility.h"
#include "engine/MessageBox.h"
#include "tables/FubenBase.h"

namespace
{

const char* const TAB_ERROR_TITLE = "Tab Error!";

std::vector<int> ReadIntList(const std::string& strCell, char cSeparator)
{
    std::vector<std::string> vPieces;
    SplitString(strCell, vPieces, cSeparator);
    std::vector<int> vValues;
    for (const std::string& strPiece : vPieces)
        vValues.push_back(xStrToInt(strPiece.c_str()));
    return vValues;
}

void ReadBeadOdds(const std::string& strCell, CFubenBase* pStage)
{
    std::vector<int> vOdds = ReadIntList(strCell, '|');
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

void ReadAnswerTypes(const std::string& strCell, CFubenBase* pStage)
{
    std::vector<int> vTypes = ReadIntList(strCell, '|');
    if (vTypes.empty())
        return;
    if (vTypes.size() != CFubenBase::ANSWER_TYPE_COUNT)
    {
        engine::MessageBox("scenedate.tab answertype error!", TAB_ERROR_TITLE);
        return;
    }
    pStage->SetAnswerTypes(vTypes);
}

void ReadSweepDrops(const std::string& strCell, CFubenBase* pStage)
{
    std::vector<std::string> vParts;
    SplitString(strCell, vParts, '&');
    for (const std::string& strPart : vParts)
    {
        std::vector<int> vPieces = ReadIntList(strPart, '|');
        if (vPieces.size() >= 2)
            pStage->AddSweepDrop(vPieces[0], vPieces[1]);
    }
}

} // namespace

bool CTableFubenBase::ParseBeadInitRatio(const std::string& strCell, std::vector<int16_t>& vOdds)
{
    std::vector<int> vValues = ReadIntList(strCell, '|');
    if (vValues.size() != CFubenBase::INIT_ODDS_COUNT)
        return false;
    vOdds.clear();
    for (int n : vValues)
        vOdds.push_back(static_cast<int16_t>(n));
    return true;
}

CTableBaseInfo* CTableFubenBase::ReadRow()
{
    int nId = GetInt("sceneid");
    if (nId < 0)
        return nullptr;
    CFubenBase* pStage = new CFubenBase();
    pStage->SetId(nId);
    pStage->SetName(GetString("name"));
    pStage->SetSceneType(GetInt("scenetype"));
    pStage->SetBoss(GetInt("boss"));
    pStage->AddBoss(GetInt("boss"));
    pStage->AddBoss(GetInt("boss2"));
    pStage->AddBoss(GetInt("boss3"));
    pStage->SetThew(GetInt("tili"));
    pStage->SetNum(GetInt("num"));
    pStage->SetStars(3);
    pStage->SetMap(GetInt("map"));
    pStage->SetNeedLevel(GetInt("lv"));
    pStage->SetStory(GetString("story"));
    pStage->SetNeedSword(GetInt("needsword"));
    for (int i = 1; i <= 4; ++i)
        pStage->SetMonster(i, GetInt("monster" + std::to_string(i)));
    pStage->SetCardDrop(GetInt("carddrop"));
    for (int i = 1; i <= 4; ++i)
        pStage->SetDrop(i, GetInt("drop" + std::to_string(i)));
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
    for (int n = 1; n <= 30; ++n)
    {
        if (GetInt("round" + std::to_string(n)) > 0)
            ++nRounds;
    }
    pStage->SetRoundCount(nRounds);
    ReadBeadOdds(GetString("odds"), pStage);
    ReadAnswerTypes(GetString("answertype"), pStage);
    pStage->SetDifficult(GetInt("difficult"));
    ReadSweepDrops(GetString("sweepdrop"), pStage);
    pStage->SetSweep(GetInt("sweep") != 0);
    for (int i = 1; i <= CFubenBase::INIT_ODDS_GROUPS; ++i)
    {
        std::vector<int16_t> vOdds;
        if (ParseBeadInitRatio(GetString("initialodds" + std::to_string(i)), vOdds))
            pStage->SetInitBeadOdds(i, vOdds);
    }
    return pStage;
}
