// respack: marks resource files (compressed and enciphered, as the client reads
// them) and decodes marked files back, so a resource folder can be made and
// checked without the game.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "Support/AES.h"

namespace fs = std::filesystem;

namespace
{

const char kUsage[] = "Usage:\n"
                      "  respack [--key HEX --iv TEXT] [mark] PATH [-o OUT]\n"
                      "  respack [--key HEX --iv TEXT] decode IN -o OUT\n"
                      "  respack --help\n"
                      "\n"
                      "mark (the default command) marks PATH: a file, or every file below a folder.\n"
                      "Files already marked and empty files are left as they are (the client reads\n"
                      "unmarked files unchanged). Without -o files are marked in place; with -o a\n"
                      "file is written to OUT, and a folder is mirrored into the folder OUT, skipped\n"
                      "files copied unchanged.\n"
                      "\n"
                      "decode writes the content of the marked file IN to OUT.\n"
                      "\n"
                      "The built-in resource key and IV are used unless both --key (48 hex digits)\n"
                      "and --iv (16 characters) are given.\n"
                      "\n"
                      "Exit status: 0 on success, 1 when a file could not be read, written or\n"
                      "decoded, 2 on a usage error.\n";

typedef std::vector<unsigned char> Bytes;

bool ReadAll(const fs::path& path, Bytes& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes through a temporary file beside the target so a failed write never
// leaves half a file in place.
bool WriteAll(const fs::path& path, const Bytes& data)
{
    std::error_code ec;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".respack-tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write((const char*)data.data(), (std::streamsize)data.size());
        if (!out.flush())
        {
            out.close();
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec)
    {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

enum EMarkResult
{
    MARK_DONE,
    MARK_ALREADY,
    MARK_EMPTY,
    MARK_FAILED
};

EMarkResult MarkOne(const AES& aes, const fs::path& in, const fs::path& out)
{
    Bytes data;
    if (!ReadAll(in, data))
    {
        std::fprintf(stderr, "respack: cannot read %s\n", in.string().c_str());
        return MARK_FAILED;
    }
    EMarkResult eResult = MARK_DONE;
    if (data.empty())
        eResult = MARK_EMPTY;
    else if (aes.IsMarkFile((const char*)data.data(), (long)data.size()))
        eResult = MARK_ALREADY;
    else if (!aes.EncodeData(data))
    {
        std::fprintf(stderr, "respack: cannot mark %s\n", in.string().c_str());
        return MARK_FAILED;
    }
    if (eResult != MARK_DONE && in == out)
    {
        std::printf("skipped %s (%s)\n", in.string().c_str(),
                    eResult == MARK_EMPTY ? "empty" : "already marked");
        return eResult;
    }
    if (!WriteAll(out, data))
    {
        std::fprintf(stderr, "respack: cannot write %s\n", out.string().c_str());
        return MARK_FAILED;
    }
    if (eResult == MARK_DONE)
        std::printf("marked %s\n", out.string().c_str());
    else
        std::printf("copied %s (%s)\n", out.string().c_str(),
                    eResult == MARK_EMPTY ? "empty" : "already marked");
    return eResult;
}

int Mark(const AES& aes, const fs::path& in, const fs::path& out)
{
    std::error_code ec;
    if (!fs::is_directory(in, ec))
        return MarkOne(aes, in, out) == MARK_FAILED ? 1 : 0;

    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(in, ec), end; !ec && it != end; it.increment(ec))
    {
        if (it->is_regular_file(ec) &&
            it->path().filename().string().find(".respack-tmp") == std::string::npos)
            files.push_back(it->path());
    }
    if (ec)
    {
        std::fprintf(stderr, "respack: cannot list %s\n", in.string().c_str());
        return 1;
    }
    std::sort(files.begin(), files.end());
    int nStatus = 0;
    for (const fs::path& file : files)
    {
        fs::path target = out == in ? file : out / fs::relative(file, in, ec);
        if (MarkOne(aes, file, target) == MARK_FAILED)
            nStatus = 1;
    }
    return nStatus;
}

int Decode(const AES& aes, const fs::path& in, const fs::path& out)
{
    Bytes data;
    if (!ReadAll(in, data))
    {
        std::fprintf(stderr, "respack: cannot read %s\n", in.string().c_str());
        return 1;
    }
    if (!aes.IsMarkFile((const char*)data.data(), (long)data.size()))
    {
        std::fprintf(stderr, "respack: %s is not a marked file\n", in.string().c_str());
        return 1;
    }
    if (!aes.DecodeData(data))
    {
        std::fprintf(stderr, "respack: %s does not decode\n", in.string().c_str());
        return 1;
    }
    if (!WriteAll(out, data))
    {
        std::fprintf(stderr, "respack: cannot write %s\n", out.string().c_str());
        return 1;
    }
    return 0;
}

int UsageError(const char* pWhat)
{
    std::fprintf(stderr, "respack: %s\n\n%s", pWhat, kUsage);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string strKey, strIv, strOut;
    bool bKey = false, bIv = false, bOut = false;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
    {
        std::string a = argv[i];
        if (a == "--help" || a == "-h")
        {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == "--key" || a == "--iv" || a == "-o")
        {
            if (i + 1 >= argc)
                return UsageError((a + " needs a value").c_str());
            std::string v = argv[++i];
            if (a == "--key")
            {
                strKey = v;
                bKey = true;
            }
            else if (a == "--iv")
            {
                strIv = v;
                bIv = true;
            }
            else
            {
                strOut = v;
                bOut = true;
            }
        }
        else if (a.size() > 1 && a[0] == '-')
        {
            return UsageError(("unknown option " + a).c_str());
        }
        else
        {
            args.push_back(a);
        }
    }

    AES aes;
    if (bKey != bIv)
        return UsageError("--key and --iv go together");
    if (bKey && !aes.SetKeyIv(strKey, strIv))
        return UsageError("--key needs 48 hex digits and --iv 16 characters");

    std::string strCommand = "mark";
    if (!args.empty() && (args[0] == "mark" || args[0] == "decode"))
    {
        strCommand = args[0];
        args.erase(args.begin());
    }
    if (args.size() != 1)
        return UsageError("one input path expected");
    const fs::path in = args[0];

    if (strCommand == "decode")
    {
        if (!bOut)
            return UsageError("decode needs -o OUT");
        return Decode(aes, in, strOut);
    }
    return Mark(aes, in, bOut ? fs::path(strOut) : in);
}
