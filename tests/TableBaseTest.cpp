/*
 * Checks the two containers for table records: one that uses the id, less a key base, as an array
 * index, and one that maps sparse ids to records. Records are mostly pushed by hand; one test lets
 * the reading loop create them from text. PushInfo takes over the record whether it accepts or
 * refuses it, so the tests delete nothing themselves.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "Support/Log.h"
#include "tables/InterruptTable.h"
#include "tables/SerialTable.h"
#include "tables/TableBaseInfo.h"

namespace
{

// The record is on the heap because the table it is pushed to becomes its owner.
CTableBaseInfo* MakeInfo(int nId)
{
    CTableBaseInfo* pInfo = new CTableBaseInfo();
    pInfo->SetId(nId);
    return pInfo;
}

// A record that tells which row it came from, to see which of two equal ids was kept.
class CTagged : public CTableBaseInfo
{
public:
    explicit CTagged(int nTag)
        : m_nTag(nTag)
    {
    }
    int m_nTag;
};

// Reads "ID" into tagged records; the tag is the file row.
class CTaggedTable : public CSerialTable
{
public:
    // The reading loop pushes what this returns, so a row with a taken or negative id is refused
    // there and not here.
    CTableBaseInfo* ReadRow() override
    {
        CTagged* pInfo = new CTagged(GetReadRow());
        pInfo->SetId(GetInt("ID"));
        return pInfo;
    }
};

class CMapTable : public CInterruptTable
{
public:
    CTableBaseInfo* ReadRow() override { return nullptr; }
};

} // namespace

TEST(SerialTable, GapsAndIndexAccess)
{
    CSerialTable table;
    EXPECT_TRUE(table.PushInfo(MakeInfo(1)));
    EXPECT_TRUE(table.PushInfo(MakeInfo(4)));
    // The count is the highest id plus one, not the number of records: ids 1 and 4 make slots 0 to
    // 4, and the unused ones read null.
    EXPECT_EQ(table.GetInfoCount(), 5);
    for (int i : {0, 2, 3})
        EXPECT_EQ(table.GetDataByIndex(i), nullptr) << i;
    EXPECT_EQ(table.GetDataByIndex(4)->GetId(), 4);
    EXPECT_EQ(table.FindData(1)->GetId(), 1);
    EXPECT_EQ(table.FindData(5), nullptr);
    EXPECT_EQ(table.FindData(-1), nullptr);
    EXPECT_EQ(table.GetDataByIndex(-1), nullptr);
}

TEST(SerialTable, RefusedRecordsAreFreed)
{
    // Run under LeakSanitizer: every refused record must be deleted by the table.
    CSerialTable table;
    EXPECT_FALSE(table.PushInfo(nullptr));
    EXPECT_FALSE(table.PushInfo(MakeInfo(-1)));
    EXPECT_TRUE(table.PushInfo(MakeInfo(2)));
    EXPECT_FALSE(table.PushInfo(MakeInfo(2)));
    // This is the lowest int, written as a subtraction because 2147483648 does not fit in an int.
    EXPECT_FALSE(table.PushInfo(MakeInfo(-2147483647 - 1)));
    EXPECT_EQ(table.GetInfoCount(), 3);
}

TEST(SerialTable, IdAboveOneMillionIsRefusedWithOneLogLine)
{
    std::string strPath = ::testing::TempDir() + "serial_table_log.txt";
    // A file left by an earlier run would upset the line count below.
    std::remove(strPath.c_str());
    {
        Log log;
        log.Init(strPath.c_str());
        log.StartLog();
        CSerialTable table;
        EXPECT_TRUE(table.PushInfo(MakeInfo(CSerialTable::MAX_ID)));
        EXPECT_FALSE(table.PushInfo(MakeInfo(CSerialTable::MAX_ID + 1)));
        EXPECT_FALSE(table.PushInfo(MakeInfo(2147483647)));
        EXPECT_EQ(table.GetInfoCount(), CSerialTable::MAX_ID + 1);
        log.StopLog();
    }
    std::ifstream file(strPath);
    std::stringstream text;
    text << file.rdbuf();
    std::string strLog = text.str();
    EXPECT_NE(strLog.find("1000001"), std::string::npos);
    EXPECT_NE(strLog.find("2147483647"), std::string::npos);
    size_t nLines = 0;
    for (char c : strLog)
        nLines += c == '\n';
    // One line for each refused record, and none for MAX_ID itself, which is still accepted.
    EXPECT_EQ(nLines, 2u);
}

TEST(SerialTable, ReadingLoopKeepsTheFirstRowOfAnId)
{
    CTaggedTable table;
    table.InitFromText("0\r\nID\r\n3\r\n1\r\n3\r\n-4\r\n", 1);
    // Reading starts at row 2, behind the filler and the name line. Rows 2 to 5 hold the ids 3, 1,
    // 3 and -4: row 4 is refused as a duplicate and row 5 as negative, which leaves highest id 3
    // and a count of 4.
    table.ReadRows(nullptr, 2);
    EXPECT_EQ(table.GetInfoCount(), 4);
    EXPECT_EQ(static_cast<CTagged*>(table.FindData(3))->m_nTag, 2);
    EXPECT_EQ(static_cast<CTagged*>(table.FindData(1))->m_nTag, 3);
    EXPECT_EQ(table.GetRowCount(), 0); // the text is freed once read
}

TEST(SerialTable, KeyBaseShiftsTheIndex)
{
    CSerialTable table;
    table.SetKeyBase(10);
    EXPECT_TRUE(table.PushInfo(MakeInfo(12)));
    // With base 10, id 12 goes to slot 2, while id 9 would need slot -1. FindData takes the id,
    // GetDataByIndex the slot.
    EXPECT_FALSE(table.PushInfo(MakeInfo(9)));
    EXPECT_EQ(table.GetInfoCount(), 3);
    EXPECT_EQ(table.FindData(12)->GetId(), 12);
    EXPECT_EQ(table.GetDataByIndex(2)->GetId(), 12);
}

TEST(InterruptTable, MapKeepsSparseIdsButHasNoIndexAccess)
{
    CMapTable table;
    EXPECT_TRUE(table.PushInfo(MakeInfo(5000000)));
    EXPECT_TRUE(table.PushInfo(MakeInfo(-3)));
    EXPECT_FALSE(table.PushInfo(MakeInfo(5000000)));
    EXPECT_FALSE(table.PushInfo(nullptr));
    // Here the count is the number of records kept, whatever their ids.
    EXPECT_EQ(table.GetInfoCount(), 2);
    EXPECT_EQ(table.FindData(5000000)->GetId(), 5000000);
    EXPECT_EQ(table.FindData(-3)->GetId(), -3);
    EXPECT_EQ(table.FindData(1), nullptr);
    for (int i : {0, 1, 2})
        EXPECT_EQ(table.GetDataByIndex(i), nullptr);
}
