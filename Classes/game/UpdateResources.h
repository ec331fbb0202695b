#pragma once

#include <string>
#include <vector>

#include "engine/AssetsManager.h"
#include "engine/Ref.h"

// The resource hot update: drives the engine's asset-update downloader that fetches and
// unpacks the missing resource packages one version after another, one package per
// download, and asks the player to restart the game at the end. Main thread only.
class CUpdateResources : public engine::AssetsManagerDelegateProtocol, public engine::Ref
{
public:
    // Text rows of the prompts: the update finished (restart), a download failed (retry).
    static const int TEXT_UPDATE_FINISHED = 160;
    static const int TEXT_UPDATE_RETRY = 900;

    // Created on first use; the game never deletes it.
    static CUpdateResources* GetInstance();
    // Releases the instance (tests; the next GetInstance makes a new one).
    static void DestroyInstance();
    // Stops a running download and waits for its worker, when there is one (the app's exit).
    static void StopDownload();

    // Creates the downloader; true.
    bool UpdateResourcesInit();
    // The downloader, created on first use with game-configuration strings 21 (package
    // address), 30 (version file) and the storage folder (string 25 without a package name).
    engine::AssetsManager* GetAssetManager();
    // The downloader's version file becomes game-configuration string 23.
    void SetVersionFileUrl();
    // The downloader's update check; false without a downloader.
    bool IsNewVersions();
    // The version the downloader keeps in the user-default store; "" without a downloader.
    std::string GetUserDefaultVersion();
    // Stores a version as the downloader's; nothing without a downloader.
    void SetUserDefaultVersion(const std::string& strVersion);
    // The server's version text from the last update check; "" without a downloader.
    std::string GetServerVersion();
    bool HasAssetManager() const { return m_pAssetManager != nullptr; }
    // Downloads and unpacks the package of the working version (first: the stored version
    // plus one); false without a downloader.
    bool DownAndDecompression(bool bFirst);
    // Downloads the working version's package again: the confirm of the retry prompt.
    void RetryDownload();
    // Deletes the downloader's stored version.
    void reset();

    // True when b is older than a, both read as four numbers and compared in order.
    bool WhoBig(const std::string& strA, const std::string& strB);
    // Appends four numbers: the four dot-separated parts (a part that is not a number reads
    // as 0), or four zeros for any other count.
    void AnalysisVersion(const std::string& strText, std::vector<int>& vecOut);

    // The working version: number i (0 without four numbers or outside 0 to 3).
    int GetVersion(int i) const;
    // Number i becomes the value while it is below 256; at 256 or more it becomes 1 and the
    // number on its left grows by 1.
    void SetVersion(int i, int nValue);
    // Adds 1 from the right; each number runs 1 to 256 before it carries.
    void AddVersion();
    std::string GetVersionStr() const;
    // True when the working version is older than the server's last version.
    bool CheckVersionAfterDown();

    void onError(engine::AssetsManager::ErrorCode eCode) override;
    void onProgress(int nPercent) override;
    void onSuccess() override;

protected:
    CUpdateResources() = default;
    ~CUpdateResources() override;

    // Tests put an instance of their own in place; the previous one is released.
    static void SetInstance(CUpdateResources* pInstance);

    // Game-configuration string nId.
    virtual std::string GetConfigString(int nId) const;
    // Shows the prompt with that text row through the message box.
    virtual void ShowPrompt(int nTextId);

private:
    // Restart prompt after the last package.
    void EndUpdate();
    // Retry prompt after a failed download.
    void OnDownloadFailed();
    void ReadTextTable();

    static CUpdateResources* s_pInstance;

    engine::AssetsManager* m_pAssetManager = nullptr;
    std::vector<int> m_vecVersion;
    bool m_bTextRead = false;
};
