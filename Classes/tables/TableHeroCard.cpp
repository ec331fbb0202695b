/*
 * Reads each row with an id from 1 up into a hero card record. The parts that both card files
 * share are static and take the loader or the cell text as an argument, so that another table
 * class can apply them to its own row; ReadRow passes itself for the same purpose.
 */
#include "tables/TableHeroCard.h"

#include <array>
#include <string>
#include <vector>

#include "Support/Utility.h"
#include "tables/CardParam.h"

namespace
{

// Property slot of each "data" + n column, n = 1 to 16; slots 15 and 16 have no column.
const int s_nDataSlot[16] = {0, 1, 8, 9, 10, 11, 12, 13, 2, 3, 4, 5, 6, 7, 14, 17};

} // namespace

// Column n goes to slot s_nDataSlot[n - 1]: "data3" fills slot 8 and "data16" slot 17. The columns
// do not follow the slot order, so the map has to change along with the file's columns or the slot
// numbers.
void CTableHeroCard::ReadPropValues(const CTableBaseLoader& loader, CCardParam* pCard)
{
    static const std::array<std::string, 16> s_aData = CTableBaseLoader::NumberedNames<16>("data");
    for (int n = 1; n <= 16; ++n)
        pCard->SetCardPropValue(s_nDataSlot[n - 1], loader.GetFloat(s_aData[n - 1].c_str()));
}

// Hands over each piece in cell order; the filter on ids sits in PushAnswerTalent, so "12|0|15"
// leaves 12 and 15.
void CTableHeroCard::ReadAnswerTalents(const std::string& strCell, CCardParam* pCard)
{
    if (strCell.empty())
        return;
    std::vector<std::string> vPieces;
    SplitString(strCell, vPieces, '|');
    for (const std::string& strPiece : vPieces)
        pCard->PushAnswerTalent(xStrToInt(strPiece.c_str()));
}

CTableBaseInfo* CTableHeroCard::ReadRow()
{
    int nId = GetInt("ID");
    if (nId < 1)
        return nullptr;
    CCardParam* pCard = new CCardParam();
    pCard->SetId(nId);
    pCard->SetImage1(GetView("image1"));
    pCard->SetImage2(GetView("image2"));
    pCard->SetArmatureFile(GetView("File"));
    pCard->SetArmatureAction(GetView("Action"));
    // The kind is a constant rather than a column, as the rows read here are all heroes.
    pCard->SetCardKind(CCardParam::CARD_KIND_HERO);
    pCard->SetName(GetView("name"));
    pCard->SetNameColor(GetInt("namecolor"));
    pCard->SetHeroType(GetInt("heroid"));
    pCard->SetFirstStar(GetInt("firststar"));
    pCard->SetSkill1(GetInt("skill1"));
    pCard->SetTalentSkill(GetInt("talentskill"));
    pCard->SetSkill2(GetInt("skill2"));
    pCard->SetPerfectAnswer1(GetInt("perfectanswer1"));
    pCard->SetPerfectAnswer(GetInt("perfectanswer"));
    pCard->SetPvpPerfectAnswer1(GetInt("pvpperfectanswer1"));
    pCard->SetPerfectSkillEffect(GetInt("PerfectSkillEffect"));
    pCard->SetMaxLevel(GetInt("maxlv"));
    pCard->SetAttr(GetInt("attr"));
    pCard->SetCost(GetInt("cost"));
    pCard->SetSource(GetInt("source"));
    ReadPropValues(*this, pCard);
    pCard->SetX(GetFloat("x"));
    pCard->SetY(GetFloat("y"));
    pCard->SetCardSource(GetString("origin"));
    pCard->SetExplain(GetView("explain"));
    pCard->SetPvpSkill1(GetInt("pvpskill1"));
    pCard->SetPvpSkill2(GetInt("pvpskill2"));
    pCard->SetArmatrueScale(GetFloat("Zoom"));
    pCard->SetArmatureOffset(GetInt("Offset"));
    float fMonsterScale = GetFloat("monsterscale");
    // A cell of 0 keeps the scale the record was constructed with.
    if (fMonsterScale != 0.0f)
        pCard->SetMonsterScale(fMonsterScale);
    static const std::array<std::string, 5> s_aStarHp = NumberedNames<5>("starhp");
    static const std::array<std::string, 5> s_aStarAtk = NumberedNames<5>("staratk");
    // Stars count from 1 and the name arrays from 0, so star 1 takes its columns from index 0.
    for (int nStar = 1; nStar <= 5; ++nStar)
    {
        pCard->SetHpGrowCoefficient(nStar, GetFloat(s_aStarHp[nStar - 1].c_str()));
        pCard->SetAtkGrowCoefficient(nStar, GetFloat(s_aStarAtk[nStar - 1].c_str()));
    }
    ReadAnswerTalents(GetString("answertalent"), pCard);
    return pCard;
}
