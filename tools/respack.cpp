// respack: marks resource files (compressed and enciphered, as the client reads
// them) and decodes marked files back, so a resource folder can be made and
// checked without the game.

#include <getopt.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "OptionError.h"
#include "Support/AES.h"

#ifndef CLIENT_PROGRAM_VERSION
#define CLIENT_PROGRAM_VERSION "0"
#endif

namespace fs = std::filesystem;

namespace
{

const char kUsage[] = "Usage:\n"
                      "  respack [KEY OPTIONS] [mark] PATH [-o OUT]\n"
                      "  respack [KEY OPTIONS] decode IN -o OUT\n"
                      "  respack --help | --version\n"
                      "\n"
                      "mark (the default command) marks PATH: a file, or every file below a folder.\n"
                      "Files already marked and empty files are left as they are (the client reads\n"
                      "unmarked files unchanged). Without -o files are marked in place; with -o a\n"
                      "file is written to OUT, and a folder is mirrored into the folder OUT, skipped\n"
                      "files copied unchanged.\n"
                      "\n"
                      "decode writes the content of the marked file IN to OUT.\n"
                      "\n"
                      "The built-in resource key and IV are used unless a key and --iv are given:\n"
                      "  --key-file FILE  the key (48 hex digits) from FILE, blanks around it ignored\n"
                      "  --key HEX        the key on the command line (other users can see it in ps)\n"
                      "  --iv TEXT        the initialisation vector (16 characters)\n"
                      "Options take their value as --opt VALUE or --opt=VALUE.\n"
                      "\n"
                      "Exit status: 0 on success, 1 when a file could not be read, written or\n"
                      "decoded, 2 on a usage error.\n";

typedef std::vector<unsigned char> Bytes;

// Why the last file operation failed, for messages.
std::string Why(int nError)
{
    return std::strerror(nError);
}

// Reads the whole file; on failure nError says why.
bool ReadAll(const fs::path& path, Bytes& out, int& nError)
{
    std::error_code ec;
    // Opening a directory for reading can succeed and fail only at the first read, so it is
    // refused here with its own error code.
    if (fs::is_directory(path, ec))
    {
        nError = EISDIR;
        return false;
    }
    FILE* pFile = std::fopen(path.c_str(), "rb");
    if (pFile == nullptr)
    {
        nError = errno;
        return false;
    }
    out.clear();
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), pFile)) > 0)
        out.insert(out.end(), buf, buf + n);
    bool bOk = !std::ferror(pFile);
    nError = bOk ? 0 : errno;
    std::fclose(pFile);
    return bOk;
}

// Writes through a temporary file beside the target so a failed write never
// leaves half a file in place; on failure nError says why.
bool WriteAll(const fs::path& path, const Bytes& data, int& nError)
{
    std::error_code ec;
    // A bare file name has no parent to create. A failure here is left to fopen, which then
    // reports it.
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), ec);
    // The suffix is appended to the whole name, so a/b.dat goes through a/b.dat.respack-tmp;
    // staying in the same folder lets rename replace the target in one step.
    fs::path tmp = path;
    tmp += ".respack-tmp";
    FILE* pFile = std::fopen(tmp.c_str(), "wb");
    if (pFile == nullptr)
    {
        nError = errno;
        return false;
    }
    bool bOk = std::fwrite(data.data(), 1, data.size(), pFile) == data.size() && std::fflush(pFile) == 0;
    nError = bOk ? 0 : errno;
    // fclose comes first in the condition so that the stream is closed even after a failed write;
    // the earlier error is then kept.
    if (std::fclose(pFile) != 0 && bOk)
    {
        bOk = false;
        nError = errno;
    }
    if (bOk && std::rename(tmp.c_str(), path.c_str()) != 0)
    {
        bOk = false;
        nError = errno;
    }
    if (!bOk)
        fs::remove(tmp, ec);
    return bOk;
}

// What became of one file. Only MARK_FAILED makes the exit status 1; empty and already marked
// files count as success.
enum EMarkResult
{
    MARK_DONE,
    MARK_ALREADY,
    MARK_EMPTY,
    MARK_FAILED
};

// Marks one file by reading it whole, changing the buffer and writing it to out. It prints the
// outcome itself, so callers only look at the result.
EMarkResult MarkOne(const AES& aes, const fs::path& in, const fs::path& out)
{
    Bytes data;
    int nError = 0;
    if (!ReadAll(in, data, nError))
    {
        std::fprintf(stderr, "respack: cannot read %s: %s\n", in.string().c_str(), Why(nError).c_str());
        return MARK_FAILED;
    }
    EMarkResult eResult = MARK_DONE;
    // Emptiness is tested first, so neither cipher call gets an empty buffer. The mark test comes
    // before EncodeData, so a file recognised as marked is not encoded again.
    if (data.empty())
        eResult = MARK_EMPTY;
    else if (aes.IsMarkFile((const char*)data.data(), (long)data.size()))
        eResult = MARK_ALREADY;
    else if (!aes.EncodeData(data))
    {
        std::fprintf(stderr, "respack: cannot mark %s: the cipher refused it\n", in.string().c_str());
        return MARK_FAILED;
    }
    // In place there is nothing to write for a skipped file. With a different out the untouched
    // buffer is still written, which puts skipped files into the mirrored folder too.
    if (eResult != MARK_DONE && in == out)
    {
        std::printf("skipped %s (%s)\n", in.string().c_str(),
                    eResult == MARK_EMPTY ? "empty" : "already marked");
        return eResult;
    }
    if (!WriteAll(out, data, nError))
    {
        std::fprintf(stderr, "respack: cannot write %s: %s\n", out.string().c_str(), Why(nError).c_str());
        return MARK_FAILED;
    }
    if (eResult == MARK_DONE)
        std::printf("marked %s\n", out.string().c_str());
    else
        std::printf("copied %s (%s)\n", out.string().c_str(),
                    eResult == MARK_EMPTY ? "empty" : "already marked");
    return eResult;
}

// Marks a file or a whole folder and returns the exit status. A failed file does not stop the
// others: the loop goes on and the status stays 1.
int Mark(const AES& aes, const fs::path& in, const fs::path& out)
{
    std::error_code ec;
    if (!fs::is_directory(in, ec))
        return MarkOne(aes, in, out) == MARK_FAILED ? 1 : 0;

    // The list is complete before the first write, because marking creates files and out may lie
    // below in; walking while writing could pick up the new ones.
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(in, ec), end; !ec && it != end; it.increment(ec))
    {
        if (it->is_regular_file(ec) &&
            it->path().filename().string().find(".respack-tmp") == std::string::npos)
            files.push_back(it->path());
    }
    if (ec)
    {
        std::fprintf(stderr, "respack: cannot list %s: %s\n", in.string().c_str(), ec.message().c_str());
        return 1;
    }
    std::sort(files.begin(), files.end());
    int nStatus = 0;
    for (const fs::path& file : files)
    {
        // With in "res" and out "new", res/ui/a.dat goes to new/ui/a.dat. In place the target
        // equals the file, which is the equality MarkOne tests for.
        fs::path target = out == in ? file : out / fs::relative(file, in, ec);
        if (MarkOne(aes, file, target) == MARK_FAILED)
            nStatus = 1;
    }
    return nStatus;
}

// Decodes one file in memory and returns the exit status. WriteAll is reached only after
// DecodeData has succeeded, so a failed decode leaves an existing out as it was.
int Decode(const AES& aes, const fs::path& in, const fs::path& out)
{
    Bytes data;
    int nError = 0;
    if (!ReadAll(in, data, nError))
    {
        std::fprintf(stderr, "respack: cannot read %s: %s\n", in.string().c_str(), Why(nError).c_str());
        return 1;
    }
    if (!aes.IsMarkFile((const char*)data.data(), (long)data.size()))
    {
        std::fprintf(stderr, "respack: %s is not a marked file\n", in.string().c_str());
        return 1;
    }
    if (!aes.DecodeData(data))
    {
        std::fprintf(stderr, "respack: %s does not decode: its payload does not decompress or decipher\n",
                     in.string().c_str());
        return 1;
    }
    if (!WriteAll(out, data, nError))
    {
        std::fprintf(stderr, "respack: cannot write %s: %s\n", out.string().c_str(), Why(nError).c_str());
        return 1;
    }
    return 0;
}

int UsageError(const std::string& strWhat)
{
    std::fprintf(stderr, "respack: %s\nTry 'respack --help' for more information.\n", strWhat.c_str());
    return 2;
}

// The key of a key file: its text without the blanks and line ends around it.
bool ReadKeyFile(const std::string& strPath, std::string& strKey)
{
    Bytes data;
    int nError = 0;
    if (!ReadAll(strPath, data, nError))
    {
        std::fprintf(stderr, "respack: cannot read key file %s: %s\n", strPath.c_str(), Why(nError).c_str());
        return false;
    }
    strKey.assign(data.begin(), data.end());
    const char* const szBlanks = " \t\r\n";
    size_t nFirst = strKey.find_first_not_of(szBlanks);
    // For a blank, "ab" and a line end, nFirst is 1 and the last kept position 2, so the length is
    // 2 - 1 + 1 = 2. All-blank text becomes an empty key, which is left to SetKeyIv to judge.
    strKey = nFirst == std::string::npos
                 ? std::string()
                 : strKey.substr(nFirst, strKey.find_last_not_of(szBlanks) - nFirst + 1);
    return true;
}

// The values start at 256, above the character codes, so these long-only options cannot clash with
// 'h', 'o' or the ':' and '?' that getopt_long returns for errors.
enum EOption
{
    EOption_Key = 256,
    EOption_KeyFile,
    EOption_Iv,
    EOption_Version,
};

// A null flag makes getopt_long return the last column, so --output and --help share the cases of
// -o and -h. The all-null row ends the table.
const option LONG_OPTIONS[] = {
    {"key", required_argument, nullptr, EOption_Key},
    {"key-file", required_argument, nullptr, EOption_KeyFile},
    {"iv", required_argument, nullptr, EOption_Iv},
    {"output", required_argument, nullptr, 'o'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, EOption_Version},
    {nullptr, 0, nullptr, 0},
};

} // namespace

int main(int argc, char** argv)
{
    std::string strKey, strKeyFile, strIv, strOut;
    bool bKey = false, bKeyFile = false, bIv = false, bOut = false;
    // This turns off getopt's own messages, as the default case below reports errors itself. The
    // leading ':' in the option string makes a missing value return ':' instead of '?'.
    opterr = 0;
    int nOption;
    while ((nOption = getopt_long(argc, argv, ":ho:", LONG_OPTIONS, nullptr)) != -1)
    {
        switch (nOption)
        {
            case 'h':
                std::fputs(kUsage, stdout);
                return 0;
            case EOption_Version:
                std::printf("respack %s\n", CLIENT_PROGRAM_VERSION);
                return 0;
            case EOption_Key:
                strKey = optarg;
                bKey = true;
                break;
            case EOption_KeyFile:
                strKeyFile = optarg;
                bKeyFile = true;
                break;
            case EOption_Iv:
                strIv = optarg;
                bIv = true;
                break;
            case 'o':
                strOut = optarg;
                bOut = true;
                break;
            default:
                return UsageError(optionerror::Describe(nOption, optopt, argv[optind - 1]));
        }
    }
    // glibc's getopt_long by default moves operands behind the options as it scans, so PATH -o OUT
    // also leaves just PATH from optind on.
    std::vector<std::string> args(argv + optind, argv + argc);

    if (bKey && bKeyFile)
        return UsageError("give only one of --key and --key-file");
    if ((bKey || bKeyFile) != bIv)
        return UsageError("a key (--key or --key-file) and --iv go together");
    if (bKeyFile && !ReadKeyFile(strKeyFile, strKey))
        return 1;
    AES aes;
    // The pairing check above makes bIv imply a key, so testing it alone is enough.
    if (bIv && !aes.SetKeyIv(strKey, strIv))
        return UsageError("the key needs 48 hex digits and --iv 16 characters");

    std::string strCommand = "mark";
    // Only the first operand can name the command, so a file called decode has to be given as
    // "mark decode" or "./decode".
    if (!args.empty() && (args[0] == "mark" || args[0] == "decode"))
    {
        strCommand = args[0];
        args.erase(args.begin());
    }
    if (args.size() != 1)
        return UsageError(args.empty() ? "no input path given" : "one input path expected");
    const fs::path in = args[0];

    if (strCommand == "decode")
    {
        if (!bOut)
            return UsageError("decode needs -o OUT");
        return Decode(aes, in, strOut);
    }
    // Passing in as out is what selects marking in place.
    return Mark(aes, in, bOut ? fs::path(strOut) : in);
}
