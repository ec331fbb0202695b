/*
 * Checks how tab-separated text turns into rows and cells, first through the plain reader and then
 * through loaders that find columns by name. Short literals pin the line, cell and number rules,
 * while files in a temporary directory cover the size limits and large tables. ParseRows gives the
 * plain copy that results are compared with. The limits and the log sink are global, so the test
 * that changes them puts them back at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support/PageAllocator.h"
#include "engine/EngineLog.h"
#include "engine/Limits.h"
#include "support/TempDir.h"
#include "tables/CSV.h"
#include "tables/KeyLoader.h"
#include "tables/TableBaseLoader.h"

namespace
{

typedef std::vector<std::vector<std::string>> Rows;

// Copies the rows into plain vectors, so that the result outlives the local reader and compares
// with ==.
Rows ParseRows(const std::string& strText)
{
    CSV csv;
    csv.SetSeparator('\t');
    csv.Parse(strText.data(), strText.size());
    Rows rows;
    for (int i = 0; i < csv.GetRowCount(); ++i)
        rows.push_back(*csv.GetRow(i));
    return rows;
}

} // namespace

TEST(TabReader, LineAndCellRules)
{
    struct Case
    {
        const char* szName;
        std::string strText;
        Rows expected;
    };
    // A CR ends a line and an LF directly after it is swallowed; any other LF is cell text. In
    // "x\r\r\ny" the first CR ends "x", the second ends an empty line and takes the LF with it,
    // and "y" counts without a line end. An empty line is one empty cell, not zero cells.
    const Case cases[] = {
        {"cells", "p\tq\tr\r", {{"p", "q", "r"}}},
        {"empty middle cell", "p\t\tr\r", {{"p", "", "r"}}},
        {"trailing separator", "p\tq\t\r", {{"p", "q", ""}}},
        {"CR LF", "x\r\ny\r", {{"x"}, {"y"}}},
        {"CR alone", "x\ry", {{"x"}, {"y"}}},
        {"lone LF stays in the cell", "x\ny\r", {{"x\ny"}}},
        {"LF-only file is one line", "a\tb\nc\td\n", {{"a", "b\nc", "d\n"}}},
        {"CR CR LF", "x\r\r\ny", {{"x"}, {""}, {"y"}}},
        {"ends with CR LF", "x\r\n", {{"x"}}},
        {"empty line", "a\r\rb\r", {{"a"}, {""}, {"b"}}},
        {"no quoting or trimming", " \"a\tb\" \r", {{" \"a", "b\" "}}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseRows(c.strText), c.expected) << c.szName;
}

TEST(TabReader, CellAccessOutsideTheFileReadsEmpty)
{
    CSV csv;
    std::string strText = "a\tb\r1\r";
    // No separator is set here, so this also relies on tab being the default.
    csv.Parse(strText.data(), strText.size());
    EXPECT_EQ(csv.GetRowCount(), 2);
    EXPECT_EQ(csv.GetColumnCount(), 2);
    // Row 1 holds only "1": column 1 lies within the column count of 2 but past the end of this
    // row.
    EXPECT_EQ(csv.GetCell(1, 1), "");
    EXPECT_EQ(csv.GetCell(2, 0), "");
    EXPECT_EQ(csv.GetCell(-1, 0), "");
    EXPECT_EQ(csv.GetCell(0, -1), "");
    EXPECT_EQ(csv.GetRow(2), nullptr);
    csv.Clear();
    EXPECT_EQ(csv.GetColumnCount(), 0);
}

TEST(TabReader, TypedReadings)
{
    struct Case
    {
        const char* szCell;
        int nInt;
        float fFloat;
        bool bBool;
    };
    // Numbers are read from the front as far as they go: "4x2" gives 4, "yes" gives 0. The flag
    // follows the integer, not the float, so "0.5" is false. An integer too large for int stops at
    // 2147483647 while the float keeps its size.
    const Case cases[] = {
        {"42", 42, 42.0f, true},
        {" 42", 42, 42.0f, true},
        {"4x2", 4, 4.0f, true},
        {"-7", -7, -7.0f, true},
        {"12ab", 12, 12.0f, true},
        {"1.9", 1, 1.9f, true},
        {"2", 2, 2.0f, true},
        {"-3", -3, -3.0f, true},
        {"0.5", 0, 0.5f, false},
        {"true", 0, 0.0f, false},
        {"yes", 0, 0.0f, false},
        {"", 0, 0.0f, false},
        {"99999999999", 2147483647, 99999999999.0f, true},
    };
    for (const Case& c : cases)
    {
        // The line in front puts the tested cell at row 1, and the closing CR makes the empty case
        // a real row with one empty cell.
        std::string strText = std::string("h\r") + c.szCell + "\r";
        CSV csv;
        csv.Parse(strText.data(), strText.size());
        EXPECT_EQ(csv.GetCellInt(1, 0), c.nInt) << c.szCell;
        EXPECT_FLOAT_EQ(csv.GetCellFloat(1, 0), c.fFloat) << c.szCell;
        EXPECT_EQ(csv.GetCellBool(1, 0), c.bBool) << c.szCell;
    }
}

TEST(TabReader, ColumnNames)
{
    // Line 0 has three cells: only three names count; the first "ID" wins.
    std::string strText = "0\t0\t0\r\nID\tName\tID\tExtra\r\n7\tseven\t8\t9\r\n";
    CKeyLoader loader;
    loader.InitFromText(strText.data(), strText.size(), 1, '\t');
    EXPECT_EQ(loader.GetColCount(), 3);
    // The count takes in the line before the names and the name line itself, so data starts at row
    // 2.
    EXPECT_EQ(loader.GetRowCount(), 3);
    EXPECT_EQ(loader.GetCol("ID"), 0);
    EXPECT_EQ(loader.GetCol("Name"), 1);
    EXPECT_EQ(loader.GetCol("Extra"), -1);
    EXPECT_EQ(loader.GetCol("Missing"), -1);
    EXPECT_EQ(loader.GetInt(2, "ID"), 7);
    EXPECT_EQ(loader.GetString(2, "Name"), "seven");
    EXPECT_EQ(loader.GetString(2, "Missing"), "");
    EXPECT_EQ(loader.GetInt(2, "Missing"), 0);
}

TEST(TabReader, FewerNamesThanCellsGiveTheEmptyName)
{
    // Line 1 names two of four columns; the third one registers as the empty name and the
    // fourth, also empty, cannot be reached.
    std::string strText = "a\tb\tc\td\rID\tText\r1\tone\tthird\tfourth\r";
    CKeyLoader loader;
    loader.InitFromText(strText.data(), strText.size(), 1, '\t');
    EXPECT_EQ(loader.GetCol(""), 2);
    EXPECT_EQ(loader.GetString(2, ""), "third");
    EXPECT_EQ(loader.GetString(2, "Text"), "one");
}

namespace
{

class CRowEcho : public CTableBaseLoader
{
public:
    CTableBaseInfo* ReadRow() override
    {
        // Look-ups by name without a row number use the current read row, which ReadOneRow or
        // SetReadRow has to set first.
        m_vSeen.push_back(GetString("Text") + "/" + std::to_string(GetInt("ID")));
        return nullptr;
    }
    std::vector<std::string> m_vSeen;
};

} // namespace

TEST(TabReader, LoaderReadsRowsByNameAndClears)
{
    CRowEcho loader;
    // Row 0 is filler, row 1 the names, row 2 the data and row 3 the empty line made by the last
    // CR.
    loader.InitFromText("x\tx\rText\tID\rhello\t3\r\r", 1);
    ASSERT_EQ(loader.GetRowCount(), 4);
    for (int nRow = 2; nRow < loader.GetRowCount(); ++nRow)
        loader.ReadOneRow(nRow);
    // The empty line inside the data part reads empty and 0.
    EXPECT_EQ(loader.m_vSeen, (std::vector<std::string>{"hello/3", "/0"}));
    EXPECT_EQ(loader.GetReadRow(), 3);
    loader.ClearData();
    EXPECT_EQ(loader.GetRowCount(), 0);
    // Pointing at a row that no longer exists must still read empty.
    loader.SetReadRow(2);
    EXPECT_EQ(loader.GetString("Text"), "");
}

// A hostile or broken table costs what it holds, and a file beyond the limits none at all.
TEST(TabReader, RowsHoldOnlyTheirCellsAndOversizedFilesReadAsMissing)
{
    testsupport::TempDir dir;
    // Row 0 is wide; the rows after it are not, and must not be sized like it.
    dir.writeFile("wide.tab", std::string(100000, '\t') + "\r" + std::string(1000, '\r'));
    CSV wide;
    wide.Init(dir.sub("wide.tab"), '\t');
    // 100000 tabs make 100001 cells in row 0, and the 1000 CRs after its end make 1000 rows of one
    // empty cell.
    ASSERT_EQ(wide.GetRowCount(), 1001);
    EXPECT_EQ(wide.GetColumnCount(), 100001);
    EXPECT_LE(wide.GetRow(1000)->capacity(), 1u);

    engine::Limits::get().m_nDataFileCells = 1000;
    engine::Limits::get().m_nDataFileBytes = 4096;
    // Two cells and 999 empty lines of one cell each make 1001 cells, one over the limit, in only
    // 1003 bytes. The next file breaks the other limit alone, with 2 + 4095 = 4097 bytes. The
    // third has 2 + 997 = 999 cells and must load.
    dir.writeFile("cells.tab", "a\tb\r" + std::string(999, '\r'));
    dir.writeFile("bytes.tab", "a\r" + std::string(4095, 'x'));
    dir.writeFile("fits.tab", "a\tb\r" + std::string(997, '\r'));
    std::vector<std::string> vLog;
    engine::EngineLogSink prevSink =
        engine::setEngineLogSink([&vLog](const std::string& line) { vLog.push_back(line); });
    for (const char* szName : {"cells.tab", "bytes.tab"})
    {
        SCOPED_TRACE(szName);
        vLog.clear();
        CSV csv;
        csv.Init(dir.sub(szName), '\t');
        EXPECT_EQ(csv.GetRowCount(), 0);
        ASSERT_EQ(vLog.size(), 1u);
        EXPECT_NE(vLog[0].find(dir.sub(szName)), std::string::npos);
    }
    vLog.clear();
    CSV fits;
    fits.Init(dir.sub("fits.tab"), '\t');
    EXPECT_EQ(fits.GetRowCount(), 998);
    EXPECT_TRUE(vLog.empty());
    engine::setEngineLogSink(prevSink);
    engine::Limits::reset();
}

// A file large enough for its rows to be kept in a page block reads as the same text does from
// memory, and a loader's views are the cells its strings copy.
TEST(TabReader, LargeFilesAndCellViewsReadAsTheText)
{
    std::string strText = "#\t#\t#\r\nID\tName\tList\r\n";
    for (int n = 1; strText.size() < 3 * PAGE_BLOCK_BYTES; ++n)
        strText +=
            std::to_string(n) + "\tname " + std::to_string(n) + "\t" + std::to_string(n % 7) + "|2\r\n";
    testsupport::TempDir dir;
    dir.writeFile("big.tab", strText);
    CSV fromFile;
    fromFile.Init(dir.sub("big.tab"), '\t');
    // The same text parsed from memory is the reference for the rows read from the file.
    const Rows rows = ParseRows(strText);
    ASSERT_EQ(fromFile.GetRowCount(), static_cast<int>(rows.size()));
    for (int i = 0; i < fromFile.GetRowCount(); ++i)
        ASSERT_EQ(static_cast<std::vector<std::string>>(*fromFile.GetRow(i)), rows[static_cast<size_t>(i)])
            << i;

    CRowEcho loader;
    loader.Init(dir.sub("big.tab"), 1);
    loader.SetReadRow(loader.GetRowCount() - 1);
    EXPECT_EQ(loader.GetView("Name"), loader.GetString("Name"));
    EXPECT_EQ(loader.GetView("Name"), rows.back()[1]);
    EXPECT_EQ(loader.GetView(std::string("List")), rows.back()[2]);
    EXPECT_TRUE(loader.GetView("Missing").empty());
    // A null name is treated like an unknown column.
    EXPECT_TRUE(loader.GetView(nullptr).empty());
    loader.ClearData();
    EXPECT_TRUE(loader.GetView("Name").empty());
}
