/*
 * Writes small configuration tables, loads them through the table manager and checks what the two
 * configuration readers return. The readers are made before the tables are loaded and look rows up
 * at the time of each call, so the same object first gives defaults and later the loaded values.
 * Missing rows read as zero, false or empty text. The last test also reads back the log file to
 * see which refused formats are reported and that key texts stay out of it.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "Support/Log.h"
#include "support/TableRegistryTest.h"
#include "tables/ConfigMgr.h"
#include "tables/GameConfigMgr.h"
#include "tables/TableDataMgr.h"

namespace
{

// Adds nothing to its base; it gives these tests their own suite name.
class ConfigMgrTest : public testsupport::TableRegistryTest
{
};

} // namespace

TEST_F(ConfigMgrTest, RowsReadAsTheTypeAsked)
{
    WriteData("Config",
              {{"ID", "Text"}, {"1", "2.5"}, {"2", "0.5"}, {"3", "-7px"}, {"4", "text"}, {"5", ""}});
    CConfigMgr config;
    EXPECT_EQ(config.GetInt(1), 0); // nothing before the tables are read
    Tables().ReadAllTable();
    struct Case
    {
        int nId;
        int nInt;
        float fFloat;
        bool bBool;
        const char* szText;
    };
    // Numbers are taken from the start of the text, so "-7px" reads as -7 and "text" as 0. The
    // boolean follows the integer reading, not the float: "0.5" has the integer 0 and is false.
    // Row 6 is not in the table and reads like the empty row 5.
    const Case cases[] = {
        {1, 2, 2.5f, true, "2.5"},   {2, 0, 0.5f, false, "0.5"}, {3, -7, -7.0f, true, "-7px"},
        {4, 0, 0.0f, false, "text"}, {5, 0, 0.0f, false, ""},    {6, 0, 0.0f, false, ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(config.GetInt(c.nId), c.nInt) << c.nId;
        EXPECT_FLOAT_EQ(config.GetFloat(c.nId), c.fFloat) << c.nId;
        EXPECT_EQ(config.GetBool(c.nId), c.bBool) << c.nId;
        EXPECT_EQ(config.GetString(c.nId), c.szText) << c.nId;
    }
    // Among the rows written only row 1 has the integer 2, which ties this enumerator to id 1.
    EXPECT_EQ(config.GetInt(EConfig_FlyWordMax), 2);
}

TEST_F(ConfigMgrTest, VersionAndServerSwitches)
{
    CConfigMgr config;
    EXPECT_EQ(config.GetVersion(), "0.0.0.0");
    // The version is taken from row 1, so a file holding only row 2 leaves the default in place.
    WriteData("version", {{"ID", "Text"}, {"2", "2.0.0.0"}});
    Tables().ReadVersionConfig();
    EXPECT_EQ(config.GetVersion(), "0.0.0.0");
    // A new manager starts without the rows just read. The config object is kept across the swap
    // and must find the new manager by itself.
    CTableDataMgr::DestroyInstance();
    CTableDataMgr::m_pInstance = new CTableDataMgr();
    WriteData("version", {{"ID", "Text"}, {"1", "1.2.3.4"}});
    Tables().ReadVersionConfig();
    EXPECT_EQ(config.GetVersion(), "1.2.3.4");

    EXPECT_EQ(config.GetServerSwitch(0), 0);
    config.SetServerSwitch(1, -2, 3);
    EXPECT_EQ(config.GetServerSwitch(0), 1);
    EXPECT_EQ(config.GetServerSwitch(1), -2);
    EXPECT_EQ(config.GetServerSwitch(2), 3);
    // Only indexes 0 to 2 hold switches; the next one reads 0.
    EXPECT_EQ(config.GetServerSwitch(3), 0);
}

TEST_F(ConfigMgrTest, GameAndChannelConfiguration)
{
    CGameConfigMgr config;
    EXPECT_EQ(config.GetChannelInt(1), 0);
    WriteData("GameConfig", {{"ID", "Text"}, {"4", "5"}, {"31", "/sdcard/corvanheim/Resources/"}});
    // A single row with id 1 gives a data count of 2 below, because the count covers places 0 and
    // 1.
    WriteResource("ChannelConfig.tab", testsupport::TabText({{"ID", "Text"}, {"1", "1001"}}));
    Tables().ReadFirstGameConfig();
    EXPECT_EQ(config.GetInt(EGameConfig_ConnectTimeout), 5);
    EXPECT_EQ(config.GetString(EGameConfig_SearchPath), "/sdcard/corvanheim/Resources/");
    EXPECT_EQ(config.GetString(5), "");
    EXPECT_EQ(config.GetChannelInt(EChannelConfig_Channel), 1001);
    EXPECT_EQ(config.GetChannelString(1), "1001");
    EXPECT_EQ(config.GetChannelString(2), "");
    // The channel file lies at the root, not in Data/.
    EXPECT_EQ(Tables().GetDataCount(TABLE_CHANNEL_CONFIG), 2);
}

TEST_F(ConfigMgrTest, FormatRowsGoThroughTheCheckedFormatter)
{
    std::string strLongValue(3000, 'x');
    // The markers in each row fix the kinds of argument it accepts. Row 19 wants a text and then
    // an integer, so 7 and "x" are refused; row 14 wants an integer third and is given "c".
    WriteData("GameConfig", {{"ID", "Text"},
                             {"12", "http://pay/?a=%s&c=%d&sign=%s"},
                             {"13", "secret-payment-key"},
                             {"14", "%s%s%d"},
                             {"19", "user=%s&id=%d"},
                             {"20", "pw-key-%s"},
                             {"21", ""}});
    Tables().ReadFirstGameConfig();
    std::string strLogPath = m_dir.sub("config_log.txt");
    CGameConfigMgr config;
    std::string strLong;
    {
        Log log;
        log.Init(strLogPath.c_str());
        log.StartLog();
        EXPECT_EQ(config.SprintfString(12, "x", 7, "abc"), "http://pay/?a=x&c=7&sign=abc");
        // No fixed buffer: a long result comes back whole.
        strLong = config.SprintfString(12, strLongValue, 1, "s");
        EXPECT_EQ(config.SprintfString(21, "x", 7), ""); // empty row, whatever the arguments
        EXPECT_EQ(config.SprintfString(99, "x"), "");    // missing row
        EXPECT_EQ(config.SprintfString(19, 7, "x"), ""); // arguments of the wrong kinds
        EXPECT_EQ(config.SprintfString(20, 5), "");      // a key row, refused
        EXPECT_EQ(config.SprintfString(14, "a", "b", "c"), "");
        log.StopLog();
    }
    // The expected length is the format with its short arguments filled in, plus the 3000
    // characters of the long one.
    EXPECT_EQ(strLong.size(), std::string("http://pay/?a=&c=1&sign=s").size() + strLongValue.size());
    std::string strLog = testsupport::TempDir::readFile(strLogPath);
    size_t nLines = 0;
    for (char c : strLog)
        nLines += c == '\n';
    // Three lines match the three refused calls, on rows 19, 20 and 14. The empty row 21 and the
    // missing row 99 return empty text without logging.
    EXPECT_EQ(nLines, 3u) << strLog;
    EXPECT_NE(strLog.find("row 19"), std::string::npos) << strLog;
    EXPECT_NE(strLog.find("row 20"), std::string::npos) << strLog;
    // A refusal names the row by its number and must not quote the row's text.
    EXPECT_EQ(strLog.find("pw-key"), std::string::npos) << strLog;
    EXPECT_EQ(strLog.find("secret-payment-key"), std::string::npos) << strLog;
}
