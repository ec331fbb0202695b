#include "tables/TableHeroCard.h"

#include <vector>

#include "Support/Utility.h"
#include "tables/CardParam.h"

namespace
{

// Property slot of each "data" + n column, n = 1 to 16; slots 15 and 16 have no column.
const int s_nDataSlot[16] = {0, 1, 8, 9, 10, 11, 12, 13, 2, 3, 4, 5, 6, 7, 14, 17};

} // namespace

void CTableHeroCard::ReadPropValues(const CTableBaseLoader& loader, CCardParam* pCard)
{
    for (int n = 1; n <= 16; ++n)
        pCard->SetCardPropValue(s_nDataSlot[n - 1], loader.GetFloat("data" + std::to_string(n)));
}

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
    pCard->SetImage1(GetString("image1"));
    pCard->SetImage2(GetString("image2"));
    pCard->SetArmatureFile(GetString("File"));
    pCard->SetArmatureAction(GetString("Action"));
    pCard->SetCardKind(CCardParam::CARD_KIND_HERO);
    pCard->SetName(GetString("name"));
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
    pCard->SetExplain(GetString("explain"));
    pCard->SetPvpSkill1(GetInt("pvpskill1"));
    pCard->SetPvpSkill2(GetInt("pvpskill2"));
    pCard->SetArmatrueScale(GetFloat("Zoom"));
    pCard->SetArmatureOffset(GetInt("Offset"));
    float fMonsterScale = GetFloat("monsterscale");
    if (fMonsterScale != 0.0f)
        pCard->SetMonsterScale(fMonsterScale);
    for (int nStar = 1; nStar <= 5; ++nStar)
    {
        std::string strStar = std::to_string(nStar);
        pCard->SetHpGrowCoefficient(nStar, GetFloat("starhp" + strStar));
        pCard->SetAtkGrowCoefficient(nStar, GetFloat("staratk" + strStar));
    }
    ReadAnswerTalents(GetString("answertalent"), pCard);
    return pCard;
}
