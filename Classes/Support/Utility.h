#ifndef CLASSES_SUPPORT_UTILITY_H
#define CLASSES_SUPPORT_UTILITY_H

#include <string>
#include <vector>

// Number and text conversions with fixed formats, list splitting, placeholder replacement,
// a file-name helper and the process-wide random numbers of fights, quizzes and effects.

// Random numbers: one 48-bit generator (srand48/lrand48) for the whole process, main thread only.
void InitRandom();               // seeds with the current Unix time in seconds
void SeedRandom(long nSeed);     // a fixed seed, so that a run can be replayed
long RandomRaw();                // one raw draw, 0 to 2^31 - 1
int Random();                    // 0 to 100 inclusive
float RandomFloat();             // Random() / 100: 0.00 to 1.00 in steps of 0.01
int Random(int nLow, int nHigh); // inclusive; nLow without drawing when nHigh <= nLow
float Random(float fLow, float fHigh);

std::string IntToString(int nValue);
std::string Int64ToString(unsigned long long uValue);
std::string FloatToString(float fValue); // two decimals

// Readers: the leading number of the text (after blanks, with an optional sign), 0 when there
// is none; values beyond the result type's range are clamped to it.
int StringToInt(const std::string& str);
int StringToInt(const char* sz);
float StringToFloat(const std::string& str);
float StringToFloat(const char* sz);
long long StringToInt64(const std::string& str);
// A whole text that is an unsigned 64-bit decimal (blanks around it allowed, no sign): true
// with the value; false, with uValue unchanged, for anything else or a value beyond 2^64 - 1.
bool ParseUInt64(const std::string& str, unsigned long long& uValue);

// Toward zero, clamped to the int range (NaN gives 0): a float read from a data file may lie
// beyond what an int holds.
int TruncToInt(double dValue);
// A difference or product computed wide, held inside the int range: server numbers may lie
// anywhere in theirs.
int ClampToInt(long long nValue);
// New minus old of two unsigned 64-bit amounts (gold), held inside the int range.
int ClampedDifference(unsigned long long uNew, unsigned long long uOld);

int xStrToInt(const char* sz); // -1 for a null or empty text
int xStrToInt(char* sz);
float xStrToFloat(const char* sz); // 0 for a null or empty text
float xStrToFloat(char* sz);
const char* xIntToStr(int nValue); // one shared buffer, overwritten by the next call

// Clears vecParts; an empty text gives no parts, otherwise every piece between separators is a
// part, empty pieces and the piece after the last separator included.
void SplitString(const std::string& strText, std::vector<std::string>& vecParts, char cSeparator);

// The n-th placeholder becomes the n-th value; placeholders beyond the values are removed.
std::string ReplaceString(const std::string& strText, const std::vector<std::string>& vecValues,
                          char cPlaceholder);

// The part of a path after its last '/' and before its last '.'.
std::string FindName(const std::string& strPath);

#endif
