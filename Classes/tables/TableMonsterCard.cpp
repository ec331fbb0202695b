/*
 * Turns a row into a card record of the monster kind. The property values and answer talents go
 * through static readers of CTableHeroCard, which fill the record made here, so a change to those
 * readers changes monsters as well.
 */
#include "tables/TableMonsterCard.h"

#include "tables/CardParam.h"
#include "tables/TableHeroCard.h"

CTableBaseInfo* CTableMonsterCard::ReadRow()
{
    int nId = GetInt("ID");
    // Tested before the allocation, so a refused row leaves nothing to free.
    if (nId < 1)
        return nullptr;
    CCardParam* pCard = new CCardParam();
    pCard->SetId(nId);
    // Heroes and monsters share the record class, so this kind is what marks the record as a
    // monster.
    pCard->SetCardKind(CCardParam::CARD_KIND_MONSTER);
    pCard->SetName(GetView("name"));
    pCard->SetFirstStar(GetInt("firststar"));
    pCard->SetSkill1(GetInt("skill1"));
    pCard->SetSkill2(GetInt("skill2"));
    pCard->SetMaxLevel(GetInt("maxlv"));
    pCard->SetAttr(GetInt("attr"));
    pCard->SetCost(GetInt("cost"));
    pCard->SetSource(GetInt("source"));
    pCard->SetSkillRound(GetInt("skillround"));
    pCard->SetSkillCd(GetInt("skillcd"));
    pCard->SetSkillRound2(GetInt("skillround2"));
    pCard->SetSkillCd2(GetInt("skillcd2"));
    pCard->SetImage1(GetView("image1"));
    pCard->SetImage2(GetView("image2"));
    pCard->SetArmatureFile(GetView("File"));
    pCard->SetArmatureAction(GetView("Action"));
    pCard->SetArmatrueScale(GetFloat("Zoom"));
    pCard->SetArmatureOffset(GetInt("Offset"));
    // Passing *this makes the hero reader take its cells from the current monster row.
    CTableHeroCard::ReadPropValues(*this, pCard);
    pCard->SetType(GetFloat("type"));
    pCard->SetPvpSkill1(GetInt("pvpskill1"));
    pCard->SetPvpSkill2(GetInt("pvpskill2"));
    pCard->SetExplain(GetView("explain"));
    CTableHeroCard::ReadAnswerTalents(GetString("monsteranswertalent"), pCard);
    pCard->SetAtkRevise(GetFloat("atk_revise"));
    return pCard;
}
