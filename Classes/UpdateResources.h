#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"

// The resource hot update: drives the engine's asset-update downloader that fetches and
// unpacks the missing resource packages one version after another.
class CUpdateResources : public engine::Ref
{
public:
    // Created on first use and never deleted.
    static CUpdateResources* GetInstance();

    // Creates the downloader; true.
    bool UpdateResourcesInit();
    void SetVersionFileUrl();
    // The downloader's update check; false without a downloader.
    bool IsNewVersions();
    // The version the downloader keeps in the user-default store; "" without a downloader.
    std::string GetUserDefaultVersion();
    // Stores a version as the downloader's; nothing without a downloader.
    void SetUserDefaultVersion(const std::string& strVersion);
    // The server's version text from the last update check; "" without a downloader.
    std::string GetServerVersion();
    bool HasAssetManager() const { return m_bHasAssetManager; }
    // Downloads and unpacks the package of the next version; false without a downloader.
    bool DownAndDecompression(bool bFirst);

    // True when, at some place, b's number is lower than a's (an element-wise test).
    bool WhoBig(const std::string& strA, const std::string& strB);
    // Appends four numbers: the four dot-separated parts, or four zeros for any other count.
    void AnalysisVersion(const std::string& strText, std::vector<int>& vecOut);

private:
    CUpdateResources() = default;
    ~CUpdateResources() override = default;

    // The engine build has no asset-update downloader yet, so none is ever created.
    bool m_bHasAssetManager = false;
};
