// Writes the seed corpus of every fuzz target: valid inputs (and a few refused
// ones) made with the project's own writers, laid out the way each target reads
// its input. Usage: fuzz_seeds FOLDER (one sub-folder per target, rewritten).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Net/TCPSocket.h"
#include "Support/AES.h"
#include "Support/DataPacket.h"
#include "Support/DynamicNetPackage.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/UserDefault.h"
#include "fastlz.h"
#include "devserver/LoopbackGameServer.h"
#include "support/UpdateFixture.h"

namespace
{
typedef std::vector<unsigned char> Bytes;
typedef CLoopbackGameServer Server;

std::map<std::string, std::vector<Bytes>> g_seeds;

Bytes Text(const std::string& str)
{
    return Bytes(str.begin(), str.end());
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    return Server::Join(std::vector<Bytes>(parts));
}

void Add(const std::string& strTarget, const Bytes& seed)
{
    g_seeds[strTarget].push_back(seed);
}

// The socket's frame cutter: start offset, capacity (both big-endian, capacity 0
// for the largest frame), then the bytes held.
void TcpFrames()
{
    const Bytes a = Server::MakeFrame(30001, {1, 2, 3}, 9, 8, 7);
    const Bytes b = Server::MakeFrameOfLength(30002, 300);
    auto add = [](unsigned nStart, unsigned nCapacity, const Bytes& held)
    {
        Add("tcp_frames",
            Cat({{static_cast<unsigned char>(nStart >> 8), static_cast<unsigned char>(nStart),
                  static_cast<unsigned char>(nCapacity >> 8), static_cast<unsigned char>(nCapacity)},
                 held}));
    };
    add(0, 0, Cat({a, b}));
    add(0x8000 | 10, 0, Cat({b, a})); // the body straddles the ring's end
    add(0x8000 | 1, 0, Cat({a, a}));  // the length field straddles it
    add(0, 0, Cat({a, Server::MakeRawFrame(24, 30001, {}, {0xFF, 0xFF, 0xFF, 0xFE})}));
    add(0, 0, Cat({a, Server::MakeRawFrame(0x00010018, 30001, {})}));
    add(0, 0, Bytes(b.begin(), b.begin() + 100)); // not yet whole
    add(0, 100, b);                               // larger than the caller's buffer
    add(1234, 0, Server::MakeFrameOfLength(30003, TCPSocket::MAX_FRAME));
}

// The packet parser: a stream of frames.
void DataPackets()
{
    DataPacket packet;
    packet.m_nMsgId = 30022;
    packet.m_nWord0 = 77;
    const unsigned char body[] = {0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 'a', 'b', 'c', 0};
    packet.m_Body.write(body, sizeof(body));
    DataBuffer built;
    packet.buildInto(built);
    const Bytes frame(built.getData(), built.getData() + built.getLength());
    Add("data_packet", frame);
    Add("data_packet", Cat({frame, Server::MakeFrame(30001, {}), Server::MakeFrameOfLength(30005, 64)}));
    Add("data_packet", Cat({frame, Bytes(frame.begin(), frame.begin() + 10)}));
    Add("data_packet", Server::MakeRawFrame(24, 30001, {}, {0xFF, 0xFF, 0xFF, 0xFE}));
    Add("data_packet", Server::MakeRawFrame(20, 30001, {}));
}

// The body codec: step count, steps, then a body written with the codec's writer.
Bytes Body(const std::vector<unsigned char>& steps, _SDynamicNetPackage& writer)
{
    Bytes seed;
    seed.push_back(static_cast<unsigned char>(steps.size()));
    seed.insert(seed.end(), steps.begin(), steps.end());
    seed.insert(seed.end(), writer.GetBytes(), writer.GetBytes() + writer.GetLength());
    return seed;
}

void NetBodies()
{
    // Steps (low nibble kind, high nibble parameter): 2 int, 4 u64, 0 byte,
    // 0x19 text of 32, 0x2B int array of 32 bytes, 0x0C list of (int, u64, text of 32).
    {
        _SDynamicNetPackage writer;
        writer << 42 << 1234567890123ull << static_cast<unsigned char>(7);
        writer.PushDynamic("hello", 6);
        const int ints[] = {1, -2, 3};
        writer.PushDynamic(ints, sizeof(ints));
        writer << 2;
        for (int i = 0; i < 2; ++i)
        {
            writer << i << static_cast<unsigned long long>(1000 + i);
            writer.PushDynamic("name", 5);
        }
        Add("net_body", Body({0x02, 0x04, 0x00, 0x19, 0x2B, 0x0C}, writer));
    }
    {
        // A text that fills its buffer exactly, one that is too long, a short tail.
        _SDynamicNetPackage writer;
        writer.PushDynamic("0123456789abcde", 16);
        writer.PushDynamic("0123456789abcdef", 16);
        writer << static_cast<unsigned char>(1);
        Add("net_body", Body({0x09, 0x09, 0x02}, writer));
    }
    {
        // A list count that the remaining bytes cannot hold.
        _SDynamicNetPackage writer;
        writer << 100000 << 1;
        Add("net_body", Body({0x0C, 0x02}, writer));
    }
}

// The tab reader: separator byte (below 0x80 for a tab), then the text.
void TabFiles()
{
    auto add = [](const std::string& strText) { Add("tab_reader", Cat({{0}, Text(strText)})); };
    add("ID\tName\tValue\tList\r\nid\tname\tvalue\tlist\r\n1\tone\t1.5\t1|2&3|4\r\n2\ttwo\t-3\t\r\n");
    add("ID\tID\tNote\r\nid\tid\tnote\r\n7\t8\tline one\nline two\r\n9\r\n\r\n");
    add("A\rB\r\n\r\nC\tD");
    Add("tab_reader", Cat({{0xA6}, Text("x\xA6y\xA6z\r\n1\xA6\xA6\x33")}));
}

// The table readers: the table's name on the first line, then its data file.
void TableRows()
{
    auto add = [](const std::string& strTable, const std::vector<std::string>& vNames,
                  const std::vector<std::vector<std::string>>& vRows)
    {
        std::string strText = strTable + "\n";
        auto line = [&strText](const std::vector<std::string>& vCells)
        {
            for (size_t i = 0; i < vCells.size(); ++i)
                strText += (i ? "\t" : "") + vCells[i];
            strText += "\r\n";
        };
        line(vNames);
        line(vNames);
        for (const std::vector<std::string>& vRow : vRows)
            line(vRow);
        Add("table_rows", Text(strText));
    };
    add("Buff", {"buff_id", "liferound", "effect", "effectpoint", "prop_id", "state", "prop_value"},
        {{"1", "2", "3", "4", "1|2|3", "0", "10|20|30"}, {"2", "1", "0", "0", "5", "1", "0.5"}});
    add("InbornSkillParam",
        {"talent_id", "trigger", "effect", "effectpoint", "tips", "name", "prop_id", "select_attributes",
         "prop_value1", "prop_value2", "passive_attributes"},
        {{"7", "1", "2", "3", "tip", "talent", "1|2", "1", "1&2&3", "4&5", "10|20&3"}});
    add("PerAnswerEffect",
        {"ID", "EffectPrepare", "PreparePoint", "effect", "effectpoint", "effect1", "camp1", "target1",
         "num1", "date1"},
        {{"3", "1", "2", "3", "4", "5", "1", "1|2|3", "2", "100|200"}});
    add("FubenBase",
        {"sceneid", "name", "scenetype", "boss", "boss2", "boss3", "tili", "num", "map", "lv", "monster",
         "carddrop", "drop", "odds", "answertype", "sweepdrop", "initialodds"},
        {{"101", "stage", "1", "5", "6", "7", "6", "3", "2", "10", "1|2|3&4|5|6", "1|2&3|4", "7|8",
          "10|20|30", "1|2", "1|2&3|4", "50|50"}});
    add("UIConfig", {"Id", "Name", "Order", "Inside_plist"}, {{"1", "Main", "2", "a.plist|b.plist"}});
    add("SkillEffect",
        {"Id", "Name", "EffectType1", "EffectSpaceNum1", "EffectSpaceTime1", "EffectType2", "EffectSpaceNum2",
         "EffectSpaceTime2"},
        {{"11", "slash", "1", "3", "0.1|0.2", "2", "5", "0.1"}});
    add("SoundData", {"sound_id", "sound_type", "sound_name"},
        {{"1", "1", "a.mp3"}, {"5000000", "2", "b.mp3"}});
}

// The marked-file decoder: mode byte, then a file, a payload, ciphertext or content.
void MarkedFiles()
{
    AES aes;
    const Bytes content = Text("ID\tName\r\nid\tname\r\n1\tmarked table\r\n");
    Bytes marked(content);
    if (!aes.EncodeData(marked))
    {
        std::fprintf(stderr, "fuzz_seeds: encoding failed\n");
        std::exit(1);
    }
    long nCipher = 0;
    char* pCipher = aes.Encrypt(reinterpret_cast<const char*>(content.data()),
                                static_cast<long>(content.size()), nCipher);
    const Bytes cipher(pCipher, pCipher + nCipher);
    delete[] pCipher;

    Add("marked_file", Cat({{0}, marked}));
    Add("marked_file", Cat({{0}, content}));
    Add("marked_file", Cat({{1}, Bytes(marked.begin() + AES::HEADER_LENGTH, marked.end())}));
    Add("marked_file", Cat({{2}, cipher}));
    Add("marked_file", Cat({{3}, content}));
    // A mark whose length does not match: not a marked file.
    Bytes wrong(marked);
    wrong[AES::MARK_LENGTH] ^= 1;
    Add("marked_file", Cat({{0}, wrong}));
}

// The FastLZ decoder: output bound (big-endian), then the block.
void FastLZBlocks()
{
    std::string strText;
    for (int i = 0; i < 40; ++i)
        strText += "card " + std::to_string(i % 7) + " level " + std::to_string(i) + "\n";
    const Bytes raw = Text(strText);
    for (int nLevel = 1; nLevel <= 2; ++nLevel)
    {
        Bytes packed(raw.size() * 2 + 66);
        const int n = fastlz_compress_level(nLevel, raw.data(), static_cast<int>(raw.size()), packed.data());
        packed.resize(static_cast<size_t>(n));
        const unsigned nExact = static_cast<unsigned>(raw.size());
        Add("fastlz",
            Cat({{static_cast<unsigned char>(nExact >> 8), static_cast<unsigned char>(nExact)}, packed}));
        Add("fastlz", Cat({{0, static_cast<unsigned char>(nExact / 2)}, packed}));
    }
    Add("fastlz", Cat({{0x10, 0}, Text("abc")}));
}

// The user-default store: files the store itself wrote, and one it refuses.
void UserDefaultFiles(const std::string& strScratch)
{
    engine::FileUtils::getInstance()->setDataRoot(strScratch);
    const std::string strFile =
        engine::FileUtils::getInstance()->getWritablePath() + engine::UserDefault::kFileName;
    auto read = [&strFile]()
    {
        std::ifstream in(strFile, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    engine::UserDefault::destroyInstance();
    engine::UserDefault* pStore = engine::UserDefault::getInstance();
    pStore->flush();
    Add("user_default", read());
    pStore->setBoolForKey("MusicState", true);
    pStore->setBoolForKey("EffectState", false);
    pStore->setIntegerForKey("ServerPort", 8001);
    pStore->setFloatForKey("Volume", 0.75f);
    pStore->setStringForKey("ServerIp", "127.0.0.1");
    pStore->setStringForKey("line\tbreaks", "a\\b\nc\rd");
    Add("user_default", read());
    Add("user_default", Text("engine-userdefault 1 2\nkey\tvalue\n"));
    engine::UserDefault::destroyInstance();
}

// The checked formatter: argument count, (kind, value) per argument, a 2-byte
// limit, then the row.
void FormatRows()
{
    struct SArg
    {
        unsigned char byKind;
        Bytes value;
    };
    auto le = [](unsigned long long n, int nBytes)
    {
        Bytes out;
        for (int i = 0; i < nBytes; ++i)
            out.push_back(static_cast<unsigned char>(n >> (8 * i)));
        return out;
    };
    auto text = [](const std::string& str) {
        return Cat({{static_cast<unsigned char>(str.size())}, Text(str)});
    };
    auto dbl = [](double d)
    {
        unsigned char bytes[8];
        std::memcpy(bytes, &d, 8);
        return Bytes(bytes, bytes + 8);
    };
    auto add = [](const std::vector<SArg>& args, unsigned nLimit, const std::string& strRow)
    {
        Bytes seed{static_cast<unsigned char>(args.size())};
        for (const SArg& arg : args)
            seed = Cat({seed, {arg.byKind}, arg.value});
        seed = Cat({seed,
                    {static_cast<unsigned char>(nLimit), static_cast<unsigned char>(nLimit >> 8)},
                    Text(strRow)});
        Add("text_format", seed);
    };
    add({{0, le(12, 4)}, {8, text("gold")}}, 0xFFFF, "You gained %d %s.");
    add({{4, dbl(99.5)}}, 0xFFFF, "%5.1f%% done");
    add({{1, le(255, 4)}, {2, le(static_cast<unsigned long long>(-5ll), 8)}, {6, le('A', 1)}}, 0xFFFF,
        "%#x %+lld %c");
    add({{0, le(8, 4)}, {0, le(3, 4)}, {8, text("left")}}, 0xFFFF, "[%-*.*s]");
    add({{8, text("\xE5\x8D\xA1\xE7\x89\x8C")}}, 4, "%s");
    add({{0, le(1, 4)}}, 0xFFFF, "%s needs a text");
    add({}, 0xFFFF, "plain %d text");
}

// The list-cell tokenizer: separator, then the cell.
void SepCells()
{
    Add("sep_reader", Text("|1|2||3"));
    Add("sep_reader", Text("&1|2&3|4&"));
    Add("sep_reader", Text("||"));
    Add("sep_reader", Cat({Text("|"), Bytes(250, 'x'), Text("|y")}));
    // Update packages: a good one, one that climbs out, one with a link, a cut one.
    using testsupport::MakeZip;
    using testsupport::ZipEntry;
    const std::string good =
        MakeZip({{"Data/a.tab", "1\t2\r\n"}, {"Script/", "", ZipEntry::FOLDER}, {"Script/b.lua", "x = 1"}});
    Add("archive", Text(good));
    Add("archive", Text(MakeZip({{"../x", "out"}})));
    Add("archive", Text(MakeZip({{"ok.txt", "in"}, {"l", "/etc", ZipEntry::LINK}})));
    Add("archive", Text(good.substr(0, good.size() / 2)));
    // Notice values, a zero byte, then the prompt text with its placeholders.
    Add("notice_replace", Cat({Text("Ayla\n3"), Bytes(1, 0), Text("^ won ^ times!")}));
    Add("notice_replace", Cat({Text("1"), Bytes(1, 0), Text("^^^ more than values")}));
    Add("notice_replace", Cat({Bytes(1, 0), Text("no values: ^")}));
}

// The engine's readers of resource files, each in the form the engine's formats take.
const char kSheet[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
    "  <key>frames</key>\n  <dict>\n"
    "    <key>icon_ok.png</key>\n    <dict>\n"
    "      <key>frame</key><string>{{0,0},{32,24}}</string>\n"
    "      <key>offset</key><string>{1,-1}</string>\n"
    "      <key>rotated</key><false/>\n"
    "      <key>sourceSize</key><string>{34,26}</string>\n    </dict>\n"
    "    <key>icon_no.png</key>\n    <dict>\n"
    "      <key>frame</key><string>{{32,0},{24,32}}</string>\n"
    "      <key>rotated</key><true/>\n    </dict>\n  </dict>\n"
    "  <key>metadata</key>\n  <dict>\n"
    "    <key>textureFileName</key><string>sheet.png</string>\n  </dict>\n</dict>\n</plist>\n";
const char kParticle[] = "<plist version=\"1.0\"><dict>"
                         "<key>maxParticles</key><integer>40</integer>"
                         "<key>duration</key><real>-1</real>"
                         "<key>particleLifespan</key><real>0.8</real>"
                         "<key>particleLifespanVariance</key><real>0.2</real>"
                         "<key>emissionRate</key><real>50</real>"
                         "<key>textureFileName</key><string>spark.png</string>"
                         "</dict></plist>";

void EngineFiles()
{
    Add("plist", Text(kSheet));
    Add("plist", Text(kParticle));
    Add("plist", Text("<plist version=\"1.0\"><array><integer>-7</integer><real>2.5e3</real><true/>"
                      "<string>a &amp; b</string><data>AAEC</data><array/><dict/></array></plist>"));
    Add("sprite_sheet", Text(kSheet));
    Add("particle", Text(kParticle));
    Add("particle", Text("<plist version=\"1.0\"><dict><key>maxParticles</key><integer>100000</integer>"
                         "<key>duration</key><real>0.5</real><key>particleLifespan</key><real>0</real>"
                         "</dict></plist>"));
    Add("bmfont",
        Text("info face=\"Arial\" size=32\ncommon lineHeight=36 base=29 scaleW=256 scaleH=256 pages=1\n"
             "page id=0 file=\"digits.png\"\nchars count=2\n"
             "char id=48 x=0 y=0 width=20 height=30 xoffset=1 yoffset=2 xadvance=22\n"
             "char id=19968 x=20 y=0 width=30 height=30 xoffset=0 yoffset=2 xadvance=32\n"
             "kernings count=1\nkerning first=48 second=19968 amount=-2\n"));
    Add("layout",
        Text("{\"spriteSheets\": [\"UI/common.plist\"], \"root\": {\"class\": \"Layout\", \"name\": "
             "\"Panel_1\", \"tag\": 1, \"width\": 640, \"height\": 960, \"children\": ["
             "{\"class\": \"Button\", \"tag\": 2, \"x\": 10, \"normal\": \"b.png\", \"title\": \"OK\"},"
             "{\"class\": \"Text\", \"text\": \"hi\", \"fontSize\": 20, \"color\": [255, 0, 0]},"
             "{\"class\": \"ListView\", \"direction\": 1, \"gravity\": 5, \"children\": ["
             "{\"class\": \"ImageView\", \"image\": \"i.png\", \"resourceType\": 1}]},"
             "{\"class\": \"TextBMFont\", \"fntFile\": \"Font/digits.fnt\", \"text\": \"0\"},"
             "{\"class\": \"Slider\", \"percent\": 40}, {\"class\": \"LoadingBar\", \"percent\": 120}]}}"));
    Add("armature",
        Text("{\"frameRate\": 60, \"spriteSheets\": [\"hero0.plist\"], \"armatures\": [{\"name\": \"hero\", "
             "\"bones\": [{\"name\": \"body\", \"parent\": \"\", \"display\": \"hero_body.png\"},"
             "{\"name\": \"arm\", \"parent\": \"body\", \"x\": 5, \"width\": 10, \"height\": 30}],"
             "\"movements\": [{\"name\": \"Attack\", \"frames\": 30, \"speed\": 1.0, \"loop\": false,"
             "\"durationTo\": 2, \"bones\": [{\"name\": \"body\", \"frames\": [{\"frame\": 0, \"x\": 0},"
             "{\"frame\": 30, \"x\": 40, \"visible\": false}]}],"
             "\"events\": [{\"frame\": 15, \"name\": \"hit\"}]}]}]}"));
    for (int nSide : {1, 5})
    {
        std::vector<unsigned char> pixels(static_cast<size_t>(nSide * 3 * 4));
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<unsigned char>(i * 37);
        const Bytes png = engine::Image::encodePng(pixels.data(), nSide, 3);
        Add("png_header", png);
        if (nSide == 5)
            Add("png_header", Bytes(png.begin(), png.begin() + 40));
    }
}

// The version parser: two versions, one a line.
void Versions()
{
    Add("version", Text("1.0.2.15\n1.0.3.0"));
    Add("version", Text("2.10.0.1\n2.9.99.1"));
    Add("version", Text("1.0.2\n-1.0.0.4294967296"));
}

// The battle's replies: the reply's index (30022, 30023, ... in the order of the target's
// table), then its body in the codec's little-endian layout.
Bytes Ints(std::initializer_list<int> values)
{
    Bytes out;
    for (int nValue : values)
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<unsigned char>(static_cast<uint32_t>(nValue) >> (8 * i)));
    return out;
}

void BattleReplies()
{
    // Fight parameters of stage 101: two rounds of monsters with drops, three heroes.
    Add("battle_replies",
        Cat({Bytes{0}, Ints({3, 101, 2, 1, 0, 2, 0, 2}), Ints({0, 2, 5001, 1, 2, 1, 1002, 2, 77, 5002, 3, 0}),
             Ints({1, 1, 5001, 2, 1, 2, 88}), Ints({6, 1001, 1, 1002, 2, 1003, 3})}));
    // A victory: level, exp, stamina, gold (8 bytes), drops, card results.
    Add("battle_replies", Cat({Bytes{1}, Ints({5, 6, 120, 40, 5000, 0, 200, 101, 2, 3}),
                               Ints({2, 1, 1004, 2, 61, 63, 0, 70, 15, 1, 1001, 500, 8, 0})}));
    Add("battle_replies", Cat({Bytes{2}, Ints({120, 200})}));
    Add("battle_replies", Cat({Bytes{3}, Ints({11, 1, 3, 2, 4, 61, 2})}));
    Add("battle_replies", Cat({Bytes{4}, Ints({1500, 0})}));
    Add("battle_replies", Cat({Bytes{5}, Ints({80})}));
    Add("battle_replies", Cat({Bytes{6}, Ints({101, 2, 6, 10, 30, 900, 0, 100, 1, 61, 2})}));
    Add("battle_replies", Cat({Bytes{7}, Bytes{0}, Ints({20, 2})}));
    Add("battle_replies", Cat({Bytes{8}, Ints({1, 2})}));
    Add("battle_replies", Cat({Bytes{9}, Ints({2, 10})}));
}

// The GM replies: the reply's index from 30032, then its values.
void GmReplies()
{
    const std::initializer_list<int> values[] = {
        {11, 4}, {7, 0}, {2, 90}, {60}, {5000, 0}, {80},           {},  {},     {101, 3}, {61, 2}, {15}, {11},
        {2},     {},     {1},     {3},  {},        {10, 2, 30, 4}, {4}, {1, 3}, {},       {12},    {9}};
    for (size_t i = 0; i < sizeof(values) / sizeof(values[0]); ++i)
        Add("gm_replies", Cat({Bytes{static_cast<unsigned char>(i)}, Ints(values[i]), Ints({0})}));
}

// The shop and recharge replies: the reply's index (30098 to 30101, then 30167 to 30170),
// then its body.
Bytes Counted(const std::string& strText)
{
    const size_t nCount = strText.size() + 1;
    return Cat({Bytes{static_cast<unsigned char>(nCount), static_cast<unsigned char>(nCount >> 8)},
                Text(strText), Bytes{0}});
}

// The arena and tournament replies: the reply's index (30177 to 30189), then its body.
void ArenaReplies()
{
    Bytes field = Cat({Bytes{0}, Ints({1, 1})});
    for (int i = 0; i < 9; ++i)
        field =
            Cat({field, Counted("p"), Ints({20, 11, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 500, 3})});
    Add("arena_replies", field);
    Add("arena_replies", Cat({Bytes{1}, Ints({2, 11, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})}));
    const Bytes result = Ints({1, 2, 2, 3, 5, 4, 6, 30, 1, 1200, 77, 40, 5000, 0, 900, 120, 66, 13, 250});
    Add("arena_replies", Cat({Bytes{3}, result, Ints({301, 3, 2, 1, 1, 11, 71, 0, 9, 3, 1, 11, 500, 7, 0}),
                              Bytes{1}, Ints({1, 42, 0, 0, 1500}), Counted("top")}));
    Add("arena_replies", Cat({Bytes{10}, result, Ints({0, 0, 0, 0, 0, 0, 0})}));
    Add("arena_replies", Cat({Bytes{6}, Ints({2, 3, 1, 1, 1, 0, 1, 11, 3})}));
    Add("arena_replies", Cat({Bytes{7}, Ints({2, 700, 0})}));
    Add("arena_replies", Cat({Bytes{8}, Ints({2, 700, 0, 5})}));
    Add("arena_replies", Cat({Bytes{11}, Ints({1, 2, 1, 3, 0, 42, 0, 1500}), Counted("top")}));
    Add("arena_replies", Cat({Bytes{12}, Ints({11, 3, 10, 11, 2, 9})}));
}

// The PvP replies: the reply's index (30207 to 30217, then 30219), then its body.
void PvpReplies()
{
    Add("pvp_replies", Cat({Bytes{0}, Ints({3, 1, 1000, 0, 2}), Bytes{1}, Ints({0, 11, 2, 4, 900, 7, 0}),
                            Counted("rival")}));
    Add("pvp_replies", Cat({Bytes{1}, Ints({9, 1200, 0, 0, 0,  11, 5,  2,  0,  0,  0,  11, 6,
                                            3, 0,    0, 0, 50, 60, 70, 80, 90, 40, 30, 20}),
                            Counted("rival")}));
    Add("pvp_replies", Cat({Bytes{1}, Ints({4})}));
    Add("pvp_replies", Cat({Bytes{2}, Ints({2, 300, 5000, 0, 40})}));
    Add("pvp_replies", Cat({Bytes{4}, Ints({11, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3, 800}), Counted("rival")}));
    Add("pvp_replies", Cat({Bytes{5}, Ints({3, 11, 2, 0, 900, 20, 7, 0}), Counted("top")}));
    Add("pvp_replies", Cat({Bytes{6}, Ints({1, 1, 0, 7, 0, 11, 2, 5, 3, 20, 1000, 0}), Counted("rival")}));
    Add("pvp_replies", Cat({Bytes{7}, Ints({2, 300, 4})}));
    Add("pvp_replies", Cat({Bytes{8}, Ints({0, 300, 1000, 0})}));
    Add("pvp_replies", Cat({Bytes{9}, Ints({11, 0, 0, 12, 0, 0})}));
    Add("pvp_replies", Cat({Bytes{10}, Ints({9, 3}), Counted("a"), Counted("b")}));
    Add("pvp_replies", Cat({Bytes{11}, Ints({0, 300, 4, 1})}));
}

// The crusade replies: the reply's index (30237 to 30244), then its body.
void CrusadeReplies()
{
    Add("crusade_replies", Cat({Bytes{0}, Ints({3, 2, 1, 2, 11, 4, 2, 12, 5, 3})}));
    Add("crusade_replies",
        Cat({Bytes{1}, Ints({1, 1, 1, 11, 20, 1, 12, 5, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 31}),
             Counted("rival")}));
    Add("crusade_replies",
        Cat({Bytes{2}, Ints({1, 3, 1, 12, 50, 2, 10, 20, 30, 40, 50, 60, 70, 80, 12, 5, 3, 40, 2, 90, 0, 0, 0,
                             0, 0, 0, 0,  0,  0, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0, 0, 0,  0, 0,  0, 33}),
             Counted("boss")}));
    Bytes confirm = Cat({Bytes{3}, Ints({1})});
    for (int i = 0; i < 10; ++i)
        confirm = Cat({confirm, Counted("t")});
    Add("crusade_replies", confirm);
    Add("crusade_replies", Cat({Bytes{4}, Ints({70, 4, 12, 6, 2})}));
    Add("crusade_replies", Cat({Bytes{5}, Ints({60, 3})}));
    Add("crusade_replies", Cat({Bytes{6}, Ints({3, 501, 2, 0, 0, 0, 0, 0, 0, 0, 0, 12, 5000, 0, 25})}));
    Add("crusade_replies", Cat({Bytes{7}, Ints({2, 0, 0, 1, 1, 11, 4, 2})}));
}

void ShopReplies()
{
    Add("shop_replies", Cat({Bytes{0}, Ints({1}), Bytes{0}, Ints({4, 1, 2, 0})}));
    Add("shop_replies", Cat({Bytes{0}, Ints({1}), Bytes{0}, Ints({4, 8, 1, 2, 6, 7})}));
    Add("shop_replies", Cat({Bytes{1}, Ints({1, 10, 1, 1717200000, 2, 1, 3, 0, 2, 5, 1})}));
    Add("shop_replies", Cat({Bytes{2}, Ints({600, 3})}));
    Add("shop_replies", Cat({Bytes{3}, Ints({5, 20, 1, 1717200000, 480, 1, 9, 5, 0})}));
    Add("shop_replies", Cat({Bytes{4}, Ints({300, 4, 150, 2, 1}), Counted("a"), Ints({2}), Counted("")}));
    Add("shop_replies", Cat({Bytes{5}, Counted("&x=1/../"), Counted("o2"), Counted("o3")}));
    Add("shop_replies", Cat({Bytes{6}, Counted(""), Counted("order"), Counted("1")}));
    Add("shop_replies", Cat({Bytes{7}, Ints({1})}));
}

// The card replies: the reply's index among the nine, then its values.
void CardReplies()
{
    const std::initializer_list<int> values[] = {{11, 501, 2, 12, 40}, {11},  {11, 4}, {11},         {11, 2},
                                                 {11, 2, 3},           {601}, {2001},  {11, 2, 1, 4}};
    for (size_t i = 0; i < sizeof(values) / sizeof(values[0]); ++i)
        Add("card_replies", Cat({Bytes{static_cast<unsigned char>(i)}, Ints(values[i]), Ints({0, 0})}));
}

// The draw replies: the reply's index among the six, then its body (entries are byte kind,
// byte owned, u32 id, u32 count).
Bytes DrawEntry(unsigned char byKind, unsigned char byOwned, int nId, int nCount)
{
    return Cat({Bytes{byKind, byOwned}, Ints({nId, nCount})});
}

// The question replies: the reply's index (33012, 33013, 33014, 33016, 33017, 30125, 30162),
// then its body; a page of two records, one with a text too long for its buffer.
void QuestionReplies()
{
    auto record = [](int nId, const std::string& strQuestion)
    {
        return Cat({Ints({nId}), Bytes{1}, Counted(strQuestion), Counted("a"), Counted("b"), Counted("c"),
                    Counted("d"), Ints({1}), Counted("author"), Ints({0, 1700000000, 0, 3, 0, 1})});
    };
    Add("question_replies", Cat({Bytes{0}, Ints({1})}));
    Add("question_replies",
        Cat({Bytes{1}, Ints({0, 0, 2, 2}), record(7, "Q?"), record(8, std::string(300, 'x'))}));
    Add("question_replies", Cat({Bytes{3}, Ints({3, 4, 50})}));
    Add("question_replies", Cat({Bytes{4}, Ints({1, 7, 3})}));
    Add("question_replies", Cat({Bytes{5}, Ints({1, 7, 9})}));
    Add("question_replies", Cat({Bytes{6}, Ints({41})}));
    Add("account_replies", Cat({Bytes{0}, Text("1")}));
    Add("account_replies", Cat({Bytes{1}, Text("301")}));
    Add("account_replies", Cat({Bytes{2}, Text("{\"result\": \"103\"}")}));
}

void DrawReplies()
{
    Add("draw_replies", Cat({Bytes{0}, DrawEntry(0, 0, 601, 2)}));
    Add("draw_replies", Cat({Bytes{1}, Ints({0}), DrawEntry(1, 0, 12, 1)}));
    Add("draw_replies", Cat({Bytes{1}, Ints({30}), DrawEntry(1, 1, 11, 1)}));
    Add("draw_replies", Cat({Bytes{2}, Ints({2}), DrawEntry(0, 0, 601, 1), DrawEntry(2, 0, 601, 1)}));
    Add("draw_replies", Cat({Bytes{3}, Ints({3600})}));
    Add("draw_replies", Cat({Bytes{4}, Ints({250})}));
    Add("draw_replies", Cat({Bytes{5}, Ints({0})}));
    Add("draw_replies", Cat({Bytes{5}, Ints({3}), DrawEntry(0, 0, 601, 1)}));
}

// The reply table and the registry: a range and steps, a zero, then packets (u32 id, body
// length, body).
Bytes Le16(unsigned uValue)
{
    return Bytes{static_cast<unsigned char>(uValue), static_cast<unsigned char>(uValue >> 8)};
}

void HandlerRegistry()
{
    Add("handler_registry", Cat({Le16(30001), Le16(35000), Le16(30050), Bytes{1}, Le16(30050), Bytes{4},
                                 Le16(30050), Bytes{3}, Le16(35001), Bytes{1}, Le16(35001), Bytes{3}}));
    Add("handler_registry",
        Cat({Le16(30001), Le16(35000), Bytes{0}, Ints({30022}), Bytes{2, 1, 2}, Ints({95537}), Bytes{1, 7},
             Ints({35000}), Bytes{0}, Ints({30536}), Bytes{3, 1, 2, 3}, Ints({34000}), Bytes{0}}));
}

// The mail replies: the index of the reply from the handle's eight, then its body (u64
// values as two ints, texts counted with their zero).
Bytes CountedText(const std::string& str)
{
    return Cat({Le16(static_cast<unsigned>(str.size() + 1)), Text(str), Bytes{0}});
}

void MailReplies()
{
    Add("mail_replies", Cat({Bytes{0}, Bytes{0}}));
    Add("mail_replies",
        Cat({Bytes{1}, Ints({4, 1, 1, 2, 7, 0, 3, 100, 0, 60, 0, 0, 5, 0, 0, 1, 3, 50, 0, 0, 0, 0}),
             CountedText("name"), CountedText("content")}));
    Add("mail_replies", Cat({Bytes{1}, Ints({0, 2, 3, 0})}));
    Add("mail_replies", Cat({Bytes{3}, Ints({2, 0, 3, 4, 10, 5, 0, 0, 1, 11, 1, 2, 31, 4})}));
    Add("mail_replies", Cat({Bytes{4}, Ints({1, 0})}));
    Add("mail_replies", Cat({Bytes{5}, Ints({1, 31, 2, 1, 11, 1, 100, 2, 0, 3, 5, 0, 1, 1})}));
    Add("mail_replies", Cat({Bytes{6}, Ints({2, 0, 2, 4, 10, 3, 0, -7, 7, 0, 2})}));
}

// The common channel: 0 the notices (a prompt id, parameters of a signed byte kind and its
// value), 1 the mail counter, 2 a plain notice, 3 to 7 the chat replies.
void CommonReplies()
{
    Add("common_replies", Cat({Bytes{0}, Ints({2, 8, 3}), Bytes{7}, CountedText("Ann"), Bytes{3}, Ints({12}),
                               Bytes{9}, Ints({8, 1}), Bytes{5}, Ints({0x40200000})}));
    Add("common_replies", Cat({Bytes{1}, Ints({3})}));
    Add("common_replies", Cat({Bytes{2}, CountedText("Server restart at noon")}));
    Add("common_replies",
        Cat({Bytes{3}, Ints({2, 1717198200, 0}), CountedText("hi"), CountedText("Ann"), CountedText("Me")}));
    Add("common_replies", Cat({Bytes{4}, Ints({2, 3})}));
    Add("common_replies", Cat({Bytes{5}, Ints({0, 3})}));
    Add("common_replies", Cat({Bytes{6}, Ints({12}), CountedText("Ann")}));
    Add("common_replies", Cat({Bytes{7}, Ints({0, 8})}));
}

// The rich-text markup: coloured segments, plain ones, sizes out of range, line feeds.
// The activity and sign-in replies: the reply's index in the target's table, then its body.
void ActivityReplies()
{
    // 30197 on stage 902: one round of one monster, the owned card at position 1.
    Add("activity_replies", Cat({Bytes{0}, Ints({902, 1, 1, 0, 1, 1002, 1, 0, 2, 1001, 1})}));
    // 30199: the own row and one ranked row.
    Add("activity_replies",
        Cat({Bytes{2}, Ints({4, 50, 60, 1, 1001, 9, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
             CountedText("Ann"), Ints({40, 20, 1, 30, 2, 0, 3, 4, 0})}));
    // 30200: one entry record, a best result of stage 0 and one of stage 902.
    Add("activity_replies", Cat({Bytes{3}, Ints({1, 2, 3, 1717000000, 0, 2, 0, 902, 5, 30})}));
    Add("activity_replies", Cat({Bytes{4}, Ints({3, 14})}));
    Add("activity_replies", Cat({Bytes{5}, Ints({6, 5, 15, 1, 2000, 0})}));
    Add("activity_replies", Cat({Bytes{6}, Ints({6, 0, 2, 60, 3, 1002, 4, 61, 2, 4, 62, 1})}));
    Add("activity_replies", Cat({Bytes{7}, Ints({6, 6, 40, 2, 45})}));
}

void Markups()
{
    Add("markup", Text("2>24@Gold|plain|5>18@lost"));
    Add("markup", Text("1>0@tiny|3>999@huge|4>-5@neg|>@|a>b@c"));
    Add("markup", Text("first line\nsecond 2>20@line"));
}

bool WriteSeeds(const std::filesystem::path& folder)
{
    for (const auto& entry : g_seeds)
    {
        const std::filesystem::path dir = folder / entry.first;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (size_t i = 0; i < entry.second.size(); ++i)
        {
            char szName[32];
            std::snprintf(szName, sizeof(szName), "seed-%02zu", i + 1);
            std::ofstream out(dir / szName, std::ios::binary);
            out.write(reinterpret_cast<const char*>(entry.second[i].data()),
                      static_cast<std::streamsize>(entry.second[i].size()));
            if (!out)
                return false;
        }
        std::printf("%s: %zu seeds\n", entry.first.c_str(), entry.second.size());
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    std::string strTemplate = (std::filesystem::temp_directory_path() / "fuzz_seeds.XXXXXX").string();
    std::vector<char> name(strTemplate.begin(), strTemplate.end());
    name.push_back('\0');
    if (!mkdtemp(name.data()))
    {
        std::perror("mkdtemp");
        return 1;
    }
    TcpFrames();
    DataPackets();
    NetBodies();
    TabFiles();
    TableRows();
    MarkedFiles();
    FastLZBlocks();
    UserDefaultFiles(name.data());
    FormatRows();
    SepCells();
    EngineFiles();
    Versions();
    BattleReplies();
    GmReplies();
    ShopReplies();
    QuestionReplies();
    ArenaReplies();
    PvpReplies();
    CrusadeReplies();
    CardReplies();
    DrawReplies();
    HandlerRegistry();
    MailReplies();
    CommonReplies();
    ActivityReplies();
    Markups();
    std::filesystem::remove_all(name.data());
    return WriteSeeds(argv[1]) ? 0 : 1;
}
