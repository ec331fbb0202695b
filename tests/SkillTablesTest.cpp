/*
 * Feeds small tab-separated tables, given as rows of strings under a header row, to the skill,
 * buff, talent and combo readers and checks the records they build. The cells are chosen at the
 * edges of the formats: blanks, zero types, lists of unequal length and mixed "|" and "&"
 * separators. Records are found by id and cast to their own type before their getters are read.
 * Two side channels are checked as well, the log file and the recorded message boxes, and both are
 * emptied first because they would otherwise carry over earlier entries.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "Support/Log.h"
#include "engine/MessageBox.h"
#include "support/TabFixture.h"
#include "tables/BufferParam.h"
#include "tables/ConAnswerBuf.h"
#include "tables/InbornSkillParam.h"
#include "tables/PerAnswerEffect.h"
#include "tables/PerAnswerEffectEx.h"
#include "tables/ReliveGold.h"
#include "tables/RestrainCoef.h"
#include "tables/SkillEffect.h"
#include "tables/SkillParam.h"
#include "tables/TableBuff.h"
#include "tables/TableConAnswerBuf.h"
#include "tables/TableInbornSkillParam.h"
#include "tables/TablePerAnswerEffect.h"
#include "tables/TablePerAnswerEffectEx.h"
#include "tables/TableReliveGold.h"
#include "tables/TableRestrainCoef.h"
#include "tables/TableSkillEffect.h"
#include "tables/TableSkillParam.h"

TEST(SkillTables, SkillEffectElementsAndHitSections)
{
    std::string strLogPath = ::testing::TempDir() + "skill_effect_log.txt";
    // A file left by an earlier run could hold the very text searched for at the end.
    std::remove(strLogPath.c_str());
    // Declared outside the block so the table outlives the log that is open while it loads.
    std::unique_ptr<CTableSkillEffect> pTable;
    {
        // The log has to be running during the read to catch the loader's complaint, and is
        // stopped before the file is read back.
        Log log;
        log.Init(strLogPath.c_str());
        log.StartLog();
        pTable = testsupport::ReadTabRows<CTableSkillEffect>(
            {{"Id", "Name", "CastEffectMoveBezier", "EffectType1", "EffectHit1", "EffectSpaceNum1",
              "EffectSpaceTime1", "ConcealCastEffect1", "EffectType2", "EffectSpaceNum2", "EffectSpaceTime2",
              "ConcealCastEffect2", "Shake2", "NextHitTrigger"},
             // Element 0 absent, element 1 with three sections and two times.
             {"3", "Fireball", "2", "0", "77", "5", "9|9", "1", "5", "3", "0.1|0.2", "1", "4", "1.25"},
             // No section count and no times: one section.
             {"4", "Slash", "", "2", "17", "0", "", "2", "", "", "", "", "", ""},
             // Three sections but one time: logged, kept as read.
             {"5", "Storm", "", "1", "", "3", "0.5", "", "", "", "", "", "", ""},
             {"0", "skipped", "", "", "", "", "", "", "", "", "", "", "", ""}});
        log.StopLog();
    }
    // The row with id 0 is in the input but makes no record.
    EXPECT_EQ(pTable->FindData(0), nullptr);

    auto* pFireball = dynamic_cast<CSkillEffect*>(pTable->FindData(3));
    ASSERT_NE(pFireball, nullptr);
    EXPECT_EQ(pFireball->GetName(), "Fireball");
    EXPECT_EQ(pFireball->GetCastEffectMoveBezier(), 2);
    EXPECT_FLOAT_EQ(pFireball->GetNextHitTrigger(), 1.25f);
    // EffectType1 is 0, which means no element, even though the other cells of that element are
    // filled.
    EXPECT_EQ(pFireball->GetElementEffect(0), nullptr);
    const SSkillElementEffect* pHit = pFireball->GetElementEffect(1);
    ASSERT_NE(pHit, nullptr);
    EXPECT_EQ(pHit->nFuncType, 5);
    // Three sections need two times, those between one hit and the next, so this row is consistent
    // and is not logged.
    EXPECT_EQ(pHit->nHitSecNums, 3);
    EXPECT_EQ(pHit->vHitSecTimes, (std::vector<float>{0.1f, 0.2f}));
    EXPECT_TRUE(pHit->bHideAttackEffect);
    EXPECT_EQ(pHit->nShakeId, 4);
    EXPECT_EQ(pFireball->GetElementEffect(2), nullptr);

    auto* pSlash = dynamic_cast<CSkillEffect*>(pTable->FindData(4));
    ASSERT_NE(pSlash, nullptr);
    ASSERT_NE(pSlash->GetElementEffect(0), nullptr);
    EXPECT_EQ(pSlash->GetElementEffect(0)->nEffectId, 17);
    // The cell holds 0, which is raised to one section; a single section needs no times.
    EXPECT_EQ(pSlash->GetElementEffect(0)->nHitSecNums, 1);
    EXPECT_TRUE(pSlash->GetElementEffect(0)->vHitSecTimes.empty());
    EXPECT_FALSE(pSlash->GetElementEffect(0)->bHideAttackEffect); // only exactly 1 hides

    auto* pStorm = dynamic_cast<CSkillEffect*>(pTable->FindData(5));
    ASSERT_NE(pStorm, nullptr);
    // Three sections call for two times and the row gives one. The mismatch is reported, but the
    // single value stays in the list.
    EXPECT_EQ(pStorm->GetElementEffect(0)->vHitSecTimes, (std::vector<float>{0.5f}));

    std::ifstream file(strLogPath);
    std::stringstream text;
    text << file.rdbuf();
    std::string strLog = text.str();
    // The log must name row 5 alone among the three records; the checks on 3 and 4 show that
    // consistent rows stay silent.
    EXPECT_NE(strLog.find("SkillEffect.tab id 5"), std::string::npos) << strLog;
    EXPECT_EQ(strLog.find("id 3"), std::string::npos) << strLog;
    EXPECT_EQ(strLog.find("id 4"), std::string::npos) << strLog;
}

TEST(SkillTables, BuffValuesPairWithTheirProperties)
{
    auto pTable = testsupport::ReadTabRows<CTableBuff>(
        {{"buff_id", "liferound", "effect", "prop_id", "state", "prop_value"},
         {"1", "3", "9", "", "2", "3.5"},        // one value naming its property
         {"2", "", "", "", "2", "20"},           // property 20 does not exist
         {"3", "", "", "1|2|3", "1", "10|20"},   // three properties, two values
         {"4", "", "", "0|17|18", "1", "5|6|7"}, // 18 is no property
         {"0", "", "", "", "", ""}});
    EXPECT_EQ(pTable->FindData(0), nullptr);
    struct Case
    {
        int nId;
        // A flat list that alternates property id and value: {0, 5, 17, 6} means property 0 gets 5
        // and property 17 gets 6.
        std::vector<float> vExpected;
    };
    // Buff 1 has no prop_id, so the whole part of 3.5 picks property 3 and the full 3.5 is its
    // value. By the same reading, buff 2 would pick property 20 and yields nothing. Buff 3 has
    // three ids for two values and loses the whole list, while buff 4 loses just the pair with id
    // 18.
    const Case cases[] = {
        {1, {3.0f, 3.5f}},
        {2, {}},
        {3, {}},
        {4, {0.0f, 5.0f, 17.0f, 6.0f}},
    };
    for (const Case& c : cases)
    {
        auto* pBuff = dynamic_cast<CBufferParam*>(pTable->FindData(c.nId));
        ASSERT_NE(pBuff, nullptr) << c.nId;
        std::vector<float> vProps;
        pBuff->GetExtraPropVector(vProps);
        EXPECT_EQ(vProps, c.vExpected) << c.nId;
        // No column of this table sets the flag, so this is the value a row gets without one.
        EXPECT_TRUE(pBuff->IsClear());
    }
    auto* pFirst = dynamic_cast<CBufferParam*>(pTable->FindData(1));
    EXPECT_EQ(pFirst->GetLifeRound(), 3);
    EXPECT_EQ(pFirst->GetEffect(), 9);
    EXPECT_EQ(pFirst->GetState(), 2);
}

// The trigger column decides which cells count: 1 makes a talent active and uses the select pairs,
// 0 makes it passive and uses passive_attributes. Rows 1 and 2 fill both kinds of cell to show
// that the other kind is ignored.
TEST(SkillTables, ActiveAndPassiveTalents)
{
    auto pTable = testsupport::ReadTabRows<CTableInbornSkillParam>(
        {{"talent_id", "trigger", "name", "prop_id", "select_attributes1", "prop_value1",
          "select_attributes2", "prop_value2", "select_attributes3", "prop_value3", "passive_attributes"},
         {"1", "1", "Rally", "1|2", "4", "1.5&2", "0", "9&9", "5", "2", "0.1|0.2&3"},
         {"2", "0", "Guard", "", "4", "1.5&2", "", "", "", "", "0.1|0.2&3"},
         {"3", "0", "Lazy", "", "", "", "", "", "", "", "0.5"},
         {"0", "1", "skipped", "", "", "", "", "", "", "", ""}});
    EXPECT_EQ(pTable->FindData(0), nullptr);

    auto* pActive = dynamic_cast<CInbornSkillParam*>(pTable->FindData(1));
    ASSERT_NE(pActive, nullptr);
    EXPECT_TRUE(pActive->IsActive());
    std::vector<int> vProp;
    EXPECT_TRUE(pActive->GetPropID(vProp));
    EXPECT_EQ(vProp, (std::vector<int>{1, 2}));
    // Looked up by the attribute number in the cell, not by column position. "1.5&2" splits into
    // the ratio 1.5 and the operation 2.
    const SInbornSelectRatio* pRatio = pActive->GetSelectRatioParam(4);
    ASSERT_NE(pRatio, nullptr);
    EXPECT_FLOAT_EQ(pRatio->fRatio, 1.5f);
    EXPECT_EQ(pRatio->nOpe, 2);
    // Attribute 0 marks an unused pair, so its "9&9" is dropped.
    EXPECT_EQ(pActive->GetSelectRatioParam(0), nullptr);
    EXPECT_EQ(pActive->GetSelectRatioParam(5), nullptr); // one piece only
    std::vector<float> vRatio;
    int nOpe = 0;
    // The row does have a well-formed passive cell, "0.1|0.2&3", but the talent is active.
    EXPECT_FALSE(pActive->GetPassiveRatioParam(vRatio, nOpe));

    auto* pPassive = dynamic_cast<CInbornSkillParam*>(pTable->FindData(2));
    ASSERT_NE(pPassive, nullptr);
    EXPECT_EQ(pPassive->GetSelectRatioParam(4), nullptr);
    EXPECT_FALSE(pPassive->GetPropID(vProp));
    // The part before "&" is split at "|" into the ratios 0.1 and 0.2, and the part after it is
    // the operation 3.
    ASSERT_TRUE(pPassive->GetPassiveRatioParam(vRatio, nOpe));
    EXPECT_EQ(vRatio, (std::vector<float>{0.1f, 0.2f}));
    EXPECT_EQ(nOpe, 3);

    auto* pLazy = dynamic_cast<CInbornSkillParam*>(pTable->FindData(3));
    ASSERT_NE(pLazy, nullptr);
    // "0.5" has no "&" part, so there is no operation and the cell is refused.
    EXPECT_FALSE(pLazy->GetPassiveRatioParam(vRatio, nOpe));
}

TEST(SkillTables, PerfectAnswerEffects)
{
    auto pTable = testsupport::ReadTabRows<CTablePerAnswerEffect>(
        {{"ID", "effect", "effect1", "camp1", "target1", "num1", "date1"},
         {"1", "11", "0", "2", "1|3", "2", "0.5|10"},
         {"2", "12", "4", "2", "1|3", "2", "0.5|10"},
         {"3", "13", "4", "1", "", "1", "1|2|3"}});
    auto* pPlain = dynamic_cast<CPerAnswerEffect*>(pTable->FindData(1));
    ASSERT_NE(pPlain, nullptr);
    // effect1 is 0, so no added function exists, although camp, targets and data are filled in.
    EXPECT_EQ(pPlain->GetPerAnswerAddFunc(), nullptr);
    auto* pAdded = dynamic_cast<CPerAnswerEffect*>(pTable->FindData(2));
    ASSERT_NE(pAdded, nullptr);
    const SPerAnswerAddFunc* pFunc = pAdded->GetPerAnswerAddFunc();
    ASSERT_NE(pFunc, nullptr);
    EXPECT_EQ(pFunc->nFuncType, 4);
    EXPECT_EQ(pFunc->nCamp, 2);
    EXPECT_EQ(pFunc->vTargets, (std::vector<int>{1, 3}));
    EXPECT_EQ(pFunc->nNum, 2);
    EXPECT_EQ(pFunc->vData, (std::vector<float>{0.5f, 10.0f}));
    // Asking to create the function again returns the existing one, so a pointer obtained earlier
    // still refers to the current object.
    EXPECT_EQ(pAdded->CreatePerAnswerAddFunc(), pFunc);
    auto* pThree = dynamic_cast<CPerAnswerEffect*>(pTable->FindData(3));
    ASSERT_NE(pThree, nullptr);
    // Two numbers are accepted, as in row 2; three leave the data empty, but the function itself
    // remains.
    EXPECT_TRUE(pThree->GetPerAnswerAddFunc()->vData.empty());

    auto pStaging = testsupport::ReadTabRows<CTablePerAnswerEffectEx>(
        {{"ID", "EffectType1", "EffectHitTrigger1", "EffectHitSound1"},
         {"0", "1", "1", "1"},
         {"2", "3", "0.75", "20001"}});
    EXPECT_EQ(pStaging->FindData(0), nullptr);
    auto* pEx = dynamic_cast<CPerAnswerEffectEx*>(pStaging->FindData(2));
    ASSERT_NE(pEx, nullptr);
    EXPECT_EQ(pEx->GetEffectType(), 3);
    EXPECT_FLOAT_EQ(pEx->GetHitTrigger(), 0.75f);
    EXPECT_EQ(pEx->GetHitSound(), 20001);
}

TEST(SkillTables, ComboRestraintAndReviveRowsSkipIdZero)
{
    // The id 0 rows in these three tables hold ordinary values, so it is the id that gets them
    // skipped and not blank cells. The id comes from combonum in the first table and from type in
    // the second.
    auto pCombo = testsupport::ReadTabRows<CTableConAnswerBuf>(
        {{"combonum", "Buff", "effect", "fight_combo"}, {"0", "1", "1", "1"}, {"3", "40", "7", "2"}});
    EXPECT_EQ(pCombo->FindData(0), nullptr);
    auto* pRun = dynamic_cast<CConAnswerBuf*>(pCombo->FindData(3));
    ASSERT_NE(pRun, nullptr);
    EXPECT_EQ(pRun->GetBuff(), 40);
    EXPECT_EQ(pRun->GetFightCombo(), 2);

    auto pCoef = testsupport::ReadTabRows<CTableRestrainCoef>(
        {{"type", "odds1", "odds2", "odds3"}, {"0", "9", "9", "9"}, {"1", "1.5", "0.75", "1.25"}});
    EXPECT_EQ(pCoef->FindData(0), nullptr);
    auto* pRelation = dynamic_cast<CRestrainCoef*>(pCoef->FindData(1));
    ASSERT_NE(pRelation, nullptr);
    EXPECT_FLOAT_EQ(pRelation->GetOdds1(), 1.5f);
    EXPECT_FLOAT_EQ(pRelation->GetOdds2(), 0.75f);
    EXPECT_FLOAT_EQ(pRelation->GetOdds3(), 1.25f);

    auto pRevive =
        testsupport::ReadTabRows<CTableReliveGold>({{"id", "gold"}, {"0", "1"}, {"1", "50"}, {"2", "100"}});
    EXPECT_EQ(pRevive->FindData(0), nullptr);
    EXPECT_EQ(dynamic_cast<CReliveGold*>(pRevive->FindData(2))->GetGold(), 100);
}

TEST(SkillTables, SkillElementsByFunctionType)
{
    // The record of message boxes is shared between tests, and the count of 0 at the end depends
    // on starting empty.
    engine::MessageBoxRecord::clear();
    auto pTable = testsupport::ReadTabRows<CTableSkillParam>(
        {{"ID", "level", "skilleffectid", "needanger", "name", "answerrelease", "DoubleHitNum",
          "DoubleHitTime", "camp1", "num1", "effect1", "date1", "target1", "camp2", "num2", "effect2",
          "date2", "target2"},
         // Property changes: two well-formed pairs and one piece without a bar; then "&" read as "|".
         {"101", "2", "3", "100", "Blaze", "1", "0", "0.25", "2", "5", "7", "1|0.25&10|0.5&3", "1|2.9||4",
          "1", "1", "3", "1&2|3", ""},
         // Values separated by "&"; a plain function of type 0; no double hit count.
         {"102", "", "", "", "Roar", "0", "-3", "", "", "", "5", "0.5&1|2", "", "", "", "0", "4|5", "6|"},
         {"0", "", "", "", "skipped", "", "", "", "", "", "", "", "", "", "", "", "", ""}});
    EXPECT_EQ(pTable->FindData(0), nullptr);

    auto* pBlaze = dynamic_cast<CSkillParam*>(pTable->FindData(101));
    ASSERT_NE(pBlaze, nullptr);
    EXPECT_EQ(pBlaze->GetLevel(), 2);
    EXPECT_EQ(pBlaze->GetSkillEffectId(), 3);
    EXPECT_EQ(pBlaze->GetNeedAnger(), 100);
    EXPECT_TRUE(pBlaze->IsAnswerRelease());
    // The cell holds 0; row 102 holds -3. Both are raised to 1.
    EXPECT_EQ(pBlaze->GetDoubleHitTimes(), 1);
    EXPECT_FLOAT_EQ(pBlaze->GetDoubleHitTime(), 0.25f);
    EXPECT_EQ(pBlaze->GetSelectCamp(0), 2);
    EXPECT_EQ(pBlaze->GetSelectNum(0), 5);
    std::vector<int> vRange;
    ASSERT_TRUE(pBlaze->GetSelectRange(0, vRange));
    // From "1|2.9||4": 2.9 loses its fraction and the empty piece in the middle counts as 0, so
    // positions are kept.
    EXPECT_EQ(vRange, (std::vector<int>{1, 2, 0, 4}));
    // Type 7 stores its data as property changes, so the plain values are absent and the list
    // below is present.
    EXPECT_EQ(pBlaze->GetFuncProp(0), nullptr);
    const std::vector<SChangePropData>* pChanges = pBlaze->GetChangePropDataList(0);
    ASSERT_NE(pChanges, nullptr);
    // "1|0.25&10|0.5&3" has three pieces, but the last has no bar and is dropped without a message
    // box. Odds are held as percentages: 0.25 becomes 25 and 0.5 becomes 50.
    ASSERT_EQ(pChanges->size(), 2u);
    EXPECT_EQ((*pChanges)[0].nPropId, 1);
    EXPECT_FLOAT_EQ((*pChanges)[0].fOdds, 25.0f);
    EXPECT_EQ((*pChanges)[1].nPropId, 10);
    EXPECT_FLOAT_EQ((*pChanges)[1].fOdds, 50.0f);
    const SSkillFuncData* pFunc = pBlaze->GetFuncProp(1);
    ASSERT_NE(pFunc, nullptr);
    EXPECT_EQ(pFunc->nFuncType, 3);
    // "1&2|3" gives three values because type 3 treats both separators alike. Type 5 in the next
    // row splits at "&" alone.
    EXPECT_EQ(pFunc->vValues, (std::vector<float>{1.0f, 2.0f, 3.0f}));
    // A blank target cell is still a success for an existing element, with an empty list; false is
    // returned for an element that does not exist.
    EXPECT_TRUE(pBlaze->GetSelectRange(1, vRange));
    EXPECT_TRUE(vRange.empty());

    auto* pRoar = dynamic_cast<CSkillParam*>(pTable->FindData(102));
    ASSERT_NE(pRoar, nullptr);
    EXPECT_EQ(pRoar->GetDoubleHitTimes(), 1);
    ASSERT_NE(pRoar->GetFuncProp(0), nullptr);
    EXPECT_EQ(pRoar->GetFuncProp(0)->nFuncType, 5);
    EXPECT_EQ(pRoar->GetFuncProp(0)->vValues, (std::vector<float>{0.5f, 1.0f})); // "1|2" reads as 1
    // Type 0 is a real function in this table, unlike in the effect tables above, where a zero
    // type means nothing is there.
    ASSERT_NE(pRoar->GetFuncProp(1), nullptr);
    EXPECT_EQ(pRoar->GetFuncProp(1)->nFuncType, 0);
    EXPECT_EQ(pRoar->GetFuncProp(1)->vValues, (std::vector<float>{4.0f, 5.0f}));
    EXPECT_TRUE(pRoar->GetSelectRange(1, vRange));
    EXPECT_EQ(vRange, (std::vector<int>{6})); // a bar at the end adds nothing
    EXPECT_EQ(pRoar->GetChangePropDataList(0), nullptr);

    // Elements outside 0 and 1 do not exist.
    EXPECT_EQ(pRoar->GetSkillFunParam(2), nullptr);
    // A missing element reads as camp 0 here, while an element made by a setter starts at -1.
    EXPECT_EQ(pRoar->GetSelectCamp(2), 0);
    EXPECT_FALSE(pRoar->GetSelectRange(-1, vRange));
    EXPECT_EQ(engine::MessageBoxRecord::getCount(), 0u);
}

TEST(SkillTables, SkillSettersKeepTheFirstFunctionAndReportUnequalLists)
{
    engine::MessageBoxRecord::clear();
    CSkillParam skill;
    // A new skill has no function parameters; AddFuncProp below creates those of element 0 on
    // first use.
    EXPECT_EQ(skill.GetSkillFunParam(0), nullptr);
    EXPECT_EQ(skill.GetSelectNum(0), 0);
    skill.AddFuncProp(0, 4, {1.0f});
    // The second call for the same element is ignored, so type 4 stays and 9 is lost.
    skill.AddFuncProp(0, 9, {2.0f});
    EXPECT_EQ(skill.GetFuncProp(0)->nFuncType, 4);
    EXPECT_EQ(skill.GetSkillFunParam(0)->GetCamp(), -1); // created by the setter, default camp
    // Two property ids against one value: nothing is stored, not even the first pair, and one
    // message box reports it.
    skill.AddChangePropData(1, {1, 2}, {10.0f});
    EXPECT_EQ(skill.GetChangePropDataList(1), nullptr);
    auto vBoxes = engine::MessageBoxRecord::getEntries();
    // An ASSERT, because the following lines read the first entry.
    ASSERT_EQ(vBoxes.size(), 1u);
    EXPECT_EQ(vBoxes[0].strMessage, "SkillFuncParam::SetChangePropSkillData, vProp != vOdds");
    EXPECT_EQ(vBoxes[0].strTitle, "Error");
    engine::MessageBoxRecord::clear();
    skill.SetDoubleHitTimes(0);
    // The setter applies the same lower limit of 1 as loading from a table does.
    EXPECT_EQ(skill.GetDoubleHitTimes(), 1);
    EXPECT_EQ(skill.GetSkillEffect(), nullptr); // no registry
}
