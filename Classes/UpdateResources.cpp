/*
 * Holds the single update object: the update and version queries answer with fixed values, as no
 * downloader exists, and WhoBig compares two version texts through AnalysisVersion.
 */
#include "UpdateResources.h"

#include "Utility.h"

CUpdateResources* CUpdateResources::GetInstance()
{
    static CUpdateResources* s_pInstance = new CUpdateResources();
    return s_pInstance;
}

bool CUpdateResources::UpdateResourcesInit()
{
    return true;
}

void CUpdateResources::SetVersionFileUrl()
{
}

bool CUpdateResources::IsNewVersions()
{
    return false;
}

std::string CUpdateResources::GetUserDefaultVersion()
{
    return std::string();
}

void CUpdateResources::SetUserDefaultVersion(const std::string& strVersion)
{
    (void)strVersion;
}

std::string CUpdateResources::GetServerVersion()
{
    return std::string();
}

bool CUpdateResources::DownAndDecompression(bool bFirst)
{
    (void)bFirst;
    return false;
}

bool CUpdateResources::WhoBig(const std::string& strA, const std::string& strB)
{
    std::vector<int> vecA;
    std::vector<int> vecB;
    AnalysisVersion(strA, vecA);
    AnalysisVersion(strB, vecB);
    for (size_t i = 0; i < 4; ++i)
    {
        if (vecB[i] < vecA[i])
            return true;
    }
    return false;
}

void CUpdateResources::AnalysisVersion(const std::string& strText, std::vector<int>& vecOut)
{
    std::vector<std::string> vecParts;
    SplitString(strText, vecParts, '.');
    // Text such as 1.2.3 has three parts and counts as 0.0.0.0.
    if (vecParts.size() != 4)
    {
        vecOut.insert(vecOut.end(), 4, 0);
        return;
    }
    for (const std::string& strPart : vecParts)
        vecOut.push_back(StringToInt(strPart));
}
