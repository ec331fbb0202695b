#include "tables/CSV.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cstring>
#include <string>

#include "Support/Log.h"
#include "Support/Utility.h"
#include "engine/EngineLog.h"
#include "engine/FileUtils.h"
#include "engine/Limits.h"

namespace
{

// Cells are addressed by 32-bit offsets.
const size_t kMaxText = UINT32_MAX;

// The file found through the resource search paths, marked files already decoded.
engine::Data ReadDataFile(const std::string& strFileName)
{
    if (strFileName.empty())
        return engine::Data();
    return engine::FileUtils::getInstance()->getDataFromFile(strFileName);
}

const uint64_t kOnes = 0x0101010101010101ull;
const uint64_t kLow7 = 0x7f7f7f7f7f7f7f7full;

// The top bit of every byte of w that is zero, exactly (no borrow between bytes).
uint64_t ZeroBytes(uint64_t w)
{
    return ~(((w & kLow7) + kLow7) | w | kLow7);
}

bool IsLittleEndian()
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    return true;
#else
    return false;
#endif
}

int LowestByte(uint64_t m)
{
#if defined(__GNUC__)
    return __builtin_ctzll(m) >> 3;
#else
    int n = 0;
    while ((m & 0x80) == 0)
    {
        m >>= 8;
        ++n;
    }
    return n;
#endif
}

// Separators and CRs of a text, counted a word at a time.
CSV::SCutCount CountCuts(const char* pText, size_t nLen, char cSep)
{
    CSV::SCutCount count;
    const uint64_t uSep = kOnes * static_cast<unsigned char>(cSep);
    const uint64_t uCr = kOnes * static_cast<unsigned char>('\r');
    size_t nAt = 0;
    for (; nAt + 8 <= nLen; nAt += 8)
    {
        uint64_t w;
        std::memcpy(&w, pText + nAt, 8);
        const uint64_t uCrs = ZeroBytes(w ^ uCr);
        // One bit per byte: the product sums them into the top byte.
        count.nCuts += static_cast<size_t>((((ZeroBytes(w ^ uSep) | uCrs) >> 7) * kOnes) >> 56);
        count.nCrs += static_cast<size_t>(((uCrs >> 7) * kOnes) >> 56);
    }
    for (; nAt < nLen; ++nAt)
    {
        count.nCuts += pText[nAt] == cSep || pText[nAt] == '\r';
        count.nCrs += pText[nAt] == '\r';
    }
    return count;
}

// Whether a file of these bytes stays inside the data-file limits: a table is read once at
// start-up, so one oversized or hostile file must not take the memory of the whole run.
bool WithinLimits(const std::string& strFileName, const char* pText, size_t nLen, const CSV::SCutCount& count)
{
    const engine::Limits& limits = engine::Limits::get();
    if (nLen > limits.m_nDataFileBytes)
    {
        engine::engineLog("CSV: " + strFileName + " has " + std::to_string(nLen) + " bytes, more than " +
                          std::to_string(limits.m_nDataFileBytes) + "; it reads as missing");
        return false;
    }
    // A line of n separators has n + 1 cells; text after the last CR is a line of its own.
    size_t nCells = count.nCuts;
    const bool bEndsLine = nLen > 0 && (pText[nLen - 1] == '\r' ||
                                        (nLen > 1 && pText[nLen - 2] == '\r' && pText[nLen - 1] == '\n'));
    if (nLen > 0 && !bEndsLine)
        ++nCells;
    if (nCells > limits.m_nDataFileCells)
    {
        engine::engineLog("CSV: " + strFileName + " has more than " +
                          std::to_string(limits.m_nDataFileCells) + " cells; it reads as missing");
        return false;
    }
    return true;
}

// A short cell as a terminated text for the C readings; longer ones go through a string.
template <class F>
auto WithTerminated(std::string_view text, F read)
{
    char buf[64];
    if (text.size() < sizeof(buf))
    {
        std::memcpy(buf, text.data(), text.size());
        buf[text.size()] = 0;
        return read(static_cast<const char*>(buf));
    }
    std::string str(text);
    return read(str.c_str());
}

} // namespace

CSV::Row::operator std::vector<std::string>() const
{
    std::vector<std::string> vCells;
    vCells.reserve(m_nCount);
    for (size_t i = 0; i < m_nCount; ++i)
        vCells.emplace_back((*this)[i]);
    return vCells;
}

CSV::CSV()
    : m_cSeparator('\t')
{
}

CSV::~CSV() {}

int CSV::Init(const std::string& strFileName, char cSeparator)
{
    m_cSeparator = cSeparator;
    engine::Data data = ReadDataFile(strFileName);
    const char* pText = reinterpret_cast<const char*>(data.getBytes());
    // The size is checked before anything is counted.
    const SCutCount count = data.getSize() <= engine::Limits::get().m_nDataFileBytes
                                ? CountCuts(pText, data.getSize(), cSeparator)
                                : SCutCount();
    if (!WithinLimits(strFileName, pText, data.getSize(), count))
        return 0;
    if (!m_vText.empty() || data.getSize() > kMaxText)
    {
        Parse(pText, data.getSize());
        return 0;
    }
    // The file's own buffer becomes the text the cells point into.
    m_vText = data.takeVector();
    CutRows(0, &count);
    return 0;
}

void CSV::Parse(std::vector<unsigned char>&& vText)
{
    if (!m_vText.empty() || vText.size() > kMaxText)
    {
        Parse(reinterpret_cast<const char*>(vText.data()), vText.size());
        return;
    }
    m_vText = std::move(vText);
    CutRows(0, nullptr);
}

void CSV::Parse(const char* pText, size_t nLen)
{
    const size_t nFrom = m_vText.size();
    if (Append(pText, nLen))
        CutRows(nFrom, nullptr);
}

bool CSV::Append(const char* pText, size_t nLen)
{
    if (pText == nullptr || nLen == 0)
        return false;
    if (nLen > kMaxText - m_vText.size())
    {
        if (Log* pLog = Log::Current())
            pLog->WriteDebugLog("CSV: text of %zu bytes is too long, not read", nLen);
        return false;
    }
    m_vText.insert(m_vText.end(), pText, pText + nLen);
    return true;
}

void CSV::CutRows(size_t nFrom, const SCutCount* pKnown)
{
    const char* const pBase = reinterpret_cast<const char*>(m_vText.data());
    const size_t nEnd = m_vText.size();
    const char cSep = m_cSeparator;
    const uint64_t uSep = kOnes * static_cast<unsigned char>(cSep);
    const uint64_t uCr = kOnes * static_cast<unsigned char>('\r');
    auto hits = [&](size_t nAt)
    {
        uint64_t w;
        std::memcpy(&w, pBase + nAt, 8);
        return ZeroBytes(w ^ uSep) | ZeroBytes(w ^ uCr);
    };
    // Counting the rows first sizes their vector once; the count is cheap next to the cut.
    const SCutCount count = pKnown != nullptr ? *pKnown : CountCuts(pBase + nFrom, nEnd - nFrom, cSep);
    m_vRows.reserve(m_vRows.size() + count.nCrs + 1);

    size_t nRowStart = nFrom;
    uint32_t nSeparators = 0; // in the row being cut
    size_t nNext = nFrom;     // where the next cell begins
    auto onHit = [&](size_t nPos)
    {
        // A hit inside a CR LF already taken (only when the separator is LF).
        if (nPos < nNext)
            return;
        nNext = nPos + 1;
        if (pBase[nPos] != '\r')
        {
            ++nSeparators;
            return;
        }
        m_vRows.push_back(
            Row(this, static_cast<uint32_t>(nRowStart), static_cast<uint32_t>(nPos), nSeparators + 1));
        nSeparators = 0;
        if (nNext < nEnd && pBase[nNext] == '\n')
            ++nNext;
        nRowStart = nNext;
    };

    size_t nPos = nFrom;
    if (IsLittleEndian())
    {
        // Eight bytes at a time: the separators and CRs of a word are found together.
        for (; nPos + 8 <= nEnd; nPos += 8)
        {
            uint64_t m = hits(nPos);
            while (m != 0)
            {
                onHit(nPos + static_cast<size_t>(LowestByte(m)));
                m &= m - 1;
            }
        }
    }
    for (; nPos < nEnd; ++nPos)
    {
        if (pBase[nPos] == cSep || pBase[nPos] == '\r')
            onHit(nPos);
    }
    // Text after the last CR is the last line unless it is empty.
    if (nNext < nEnd || nSeparators > 0)
        m_vRows.push_back(
            Row(this, static_cast<uint32_t>(nRowStart), static_cast<uint32_t>(nEnd), nSeparators + 1));
}

void CSV::CutCells(const Row& row) const
{
    m_vCutEnds.clear();
    m_vCutEnds.reserve(row.m_nCount);
    const char* const pBase = reinterpret_cast<const char*>(m_vText.data());
    const char cSep = m_cSeparator;
    // A row holds no CR, so every separator in it ends a cell. Cells are short: a word at a
    // time beats a call to memchr for each.
    size_t nPos = row.m_nStart;
    const size_t nEnd = row.m_nEnd;
    if (IsLittleEndian())
    {
        const uint64_t uSep = kOnes * static_cast<unsigned char>(cSep);
        for (; nPos + 8 <= nEnd; nPos += 8)
        {
            uint64_t w;
            std::memcpy(&w, pBase + nPos, 8);
            for (uint64_t m = ZeroBytes(w ^ uSep); m != 0; m &= m - 1)
                m_vCutEnds.push_back(static_cast<uint32_t>(nPos + static_cast<size_t>(LowestByte(m))));
        }
    }
    for (; nPos < nEnd; ++nPos)
    {
        if (pBase[nPos] == cSep)
            m_vCutEnds.push_back(static_cast<uint32_t>(nPos));
    }
    m_vCutEnds.push_back(row.m_nEnd);
    m_nCutRowStart = row.m_nStart;
}

bool CSV::Splite(const std::string& strLine, std::vector<std::string>& vCells) const
{
    const char* p = strLine.data();
    const char* pEnd = p + strLine.size();
    for (;;)
    {
        const char* pSep = static_cast<const char*>(memchr(p, m_cSeparator, pEnd - p));
        if (pSep == nullptr)
        {
            vCells.emplace_back(p, pEnd);
            return true;
        }
        vCells.emplace_back(p, pSep);
        p = pSep + 1;
    }
}

int CSV::GetColumnCount() const
{
    return m_vRows.empty() ? 0 : static_cast<int>(m_vRows[0].size());
}

std::string CSV::GetCell(int nRow, int nCol) const
{
    return CellRef(nRow, nCol);
}

int CSV::CellToInt(std::string_view text)
{
    // Plain decimal cells, the common case, are read here; anything else (blanks, signs,
    // trailing text, overflow) gets the C reading.
    if (text.empty())
        return 0;
    size_t i = 0;
    const bool bNegative = !text.empty() && text[0] == '-';
    if (bNegative)
        i = 1;
    if (i < text.size() && text.size() - i <= 9)
    {
        int n = 0;
        for (; i < text.size(); ++i)
        {
            const unsigned d = static_cast<unsigned char>(text[i]) - '0';
            if (d > 9)
                break;
            n = n * 10 + static_cast<int>(d);
        }
        if (i == text.size())
            return bNegative ? -n : n;
    }
    return WithTerminated(text, [](const char* sz) { return StringToInt(sz); });
}

float CSV::CellToFloat(std::string_view text)
{
    if (text.empty())
        return 0.0f;
    // Digits, a sign and a point only: from_chars rounds as strtod does.
    bool bSimple = text.size() < 64;
    for (char c : text)
    {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-'))
        {
            bSimple = false;
            break;
        }
    }
    if (bSimple)
    {
        double d = 0.0;
        const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), d);
        if (r.ec == std::errc() && r.ptr == text.data() + text.size() && d <= FLT_MAX && d >= -FLT_MAX)
            return static_cast<float>(d);
    }
    return WithTerminated(text, [](const char* sz) { return StringToFloat(sz); });
}

int CSV::GetCellInt(int nRow, int nCol) const
{
    return CellToInt(CellRef(nRow, nCol));
}

float CSV::GetCellFloat(int nRow, int nCol) const
{
    return CellToFloat(CellRef(nRow, nCol));
}

bool CSV::GetCellBool(int nRow, int nCol) const
{
    return GetCellInt(nRow, nCol) != 0;
}

void CSV::Clear()
{
    TPageVector<Row>().swap(m_vRows);
    std::vector<unsigned char>().swap(m_vText);
    std::vector<uint32_t>().swap(m_vCutEnds);
    m_nCutRowStart = NO_ROW;
}
