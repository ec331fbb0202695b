/*
 * Runs the update as a loop driven by the downloader's callbacks. DownAndDecompression(true) sets
 * the working version to the one after the stored version and starts a transfer; onSuccess stores
 * that version and, while the server's is newer, steps on and starts the next. The loop leaves
 * through a restart prompt or a retry prompt, and a retry repeats the same working version.
 * GetAssetManager must run first, because DownAndDecompression does not create the downloader
 * itself.
 */
#include "game/UpdateResources.h"

#include <cstdio>

#include "Support/Utility.h"
#include "UI/framework/ConfirPrompt.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/YesNoPrompt.h"
#include "UI/game/CloseGame.h"
#include "UI/game/UpdateResourcesUI.h"
#include "UI/game/UpdateRetryPrompt.h"
#include "core/Platform.h"
#include "engine/Console.h"
#include "game/GameLogicMgr.h"
#include "tables/GameConfigMgr.h"
#include "tables/TableDataMgr.h"

namespace
{
const unsigned int CONNECTION_TIMEOUT_SECONDS = 20;
const int VERSION_NUMBER_COUNT = 4;
const int VERSION_NUMBER_CARRY = 256;

// Negative, zero or positive as a is older than, equal to or newer than b.
int CompareVersions(const std::vector<int>& vecA, const std::vector<int>& vecB)
{
    for (int i = 0; i < VERSION_NUMBER_COUNT; ++i)
    {
        if (vecA[i] != vecB[i])
            return vecA[i] < vecB[i] ? -1 : 1;
    }
    return 0;
}
} // namespace

CUpdateResources* CUpdateResources::s_pInstance = nullptr;

CUpdateResources* CUpdateResources::GetInstance()
{
    if (s_pInstance == nullptr)
        s_pInstance = new CUpdateResources();
    return s_pInstance;
}

void CUpdateResources::DestroyInstance()
{
    SetInstance(nullptr);
}

void CUpdateResources::StopDownload()
{
    // Reads the pointer directly instead of calling GetInstance, so stopping does not create an
    // instance.
    if (s_pInstance != nullptr && s_pInstance->m_pAssetManager != nullptr)
        s_pInstance->m_pAssetManager->stopConnection();
}

void CUpdateResources::SetInstance(CUpdateResources* pInstance)
{
    CUpdateResources* pOld = s_pInstance;
    // The new pointer is in place before the old object is released, so code run by its destructor
    // no longer finds it here. Setting the same instance again releases nothing.
    s_pInstance = pInstance;
    if (pOld != nullptr && pOld != pInstance)
        pOld->release();
}

CUpdateResources::~CUpdateResources()
{
    delete m_pAssetManager;
    m_pAssetManager = nullptr;
}

std::string CUpdateResources::GetConfigString(int nId) const
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CGameConfigMgr* pConfig = pLogic != nullptr ? pLogic->GetGameConfigMgr() : nullptr;
    return pConfig != nullptr ? pConfig->GetString(nId) : std::string();
}

void CUpdateResources::ShowPrompt(int nTextId)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    // The box is looked up before a prompt is created, so no prompt is made with nowhere to show
    // it.
    CMsgYesNoHelper* pBox = pLogic != nullptr ? pLogic->GetMsgYesNoHelper() : nullptr;
    if (pBox == nullptr)
        return;
    // The text row also picks the prompt's class, and with it what confirming does; a row other
    // than these two gets the plain confirm prompt.
    CYesNoPrompt* pPrompt = nullptr;
    if (nTextId == TEXT_UPDATE_FINISHED)
        pPrompt = CCloseGame::Create(std::string());
    else if (nTextId == TEXT_UPDATE_RETRY)
        pPrompt = CUpdateRetryPrompt::Create(std::string());
    else
        pPrompt = CConfirPrompt::Create(std::string());
    pPrompt->PromptParam(nTextId);
    pBox->PromptInfo(pPrompt);
}

bool CUpdateResources::UpdateResourcesInit()
{
    GetAssetManager();
    return true;
}

engine::AssetsManager* CUpdateResources::GetAssetManager()
{
    if (m_pAssetManager != nullptr)
        return m_pAssetManager;
    std::string strPackageUrl = GetConfigString(EGameConfig_PackageUrl);
    std::string strVersionFileUrl = GetConfigString(EGameConfig_FirstVersionFileUrl);
    std::string strPackageName = CPlatform::GetInstance()->GetPackageName();
    engine::consolePrintf("HelloWorld::InitGame:strPackageName = %s\n", strPackageName.c_str());
    std::string strSavePath;
    // A package name selects the app's private folder: com.example.game gives
    // /data/data/com.example.game/files/. An empty name falls back to the configured folder.
    if (!strPackageName.empty())
    {
        strSavePath = "/data/data/" + strPackageName + "/files/";
        engine::consolePrintf("HelloWorld::InitGame:strResourcesSavePath = %s\n", strSavePath.c_str());
    }
    else
    {
        strSavePath = GetConfigString(EGameConfig_DownloadFolder);
    }
    engine::consolePrintf("HelloWorld::InitGame:strResourcesSavePath1 = %s\n", strSavePath.c_str());
    m_pAssetManager = new engine::AssetsManager(strPackageUrl, strVersionFileUrl, strSavePath);
    // From here on the downloader reports to onProgress, onSuccess and onError of this object,
    // which also deletes it in the destructor.
    m_pAssetManager->setDelegate(this);
    m_pAssetManager->setConnectionTimeout(CONNECTION_TIMEOUT_SECONDS);
    return m_pAssetManager;
}

void CUpdateResources::SetVersionFileUrl()
{
    if (m_pAssetManager != nullptr)
        m_pAssetManager->setVersionFileUrl(GetConfigString(EGameConfig_VersionFileUrl));
}

bool CUpdateResources::IsNewVersions()
{
    return m_pAssetManager != nullptr && m_pAssetManager->checkUpdate();
}

std::string CUpdateResources::GetUserDefaultVersion()
{
    return m_pAssetManager != nullptr ? m_pAssetManager->getVersion() : std::string();
}

void CUpdateResources::SetUserDefaultVersion(const std::string& strVersion)
{
    if (m_pAssetManager != nullptr)
        m_pAssetManager->setVersion(strVersion);
}

std::string CUpdateResources::GetServerVersion()
{
    return m_pAssetManager != nullptr ? m_pAssetManager->getServerVersion() : std::string();
}

void CUpdateResources::reset()
{
    if (m_pAssetManager != nullptr)
        m_pAssetManager->deleteVersion();
}

bool CUpdateResources::DownAndDecompression(bool bFirst)
{
    engine::consolePrintf("CUpdateResources::DownAndDecompression Begin1\n");
    if (m_pAssetManager == nullptr)
        return false;
    engine::consolePrintf("CUpdateResources::DownAndDecompression Begin2\n");
    if (bFirst)
    {
        engine::consolePrintf("CUpdateResources::DownAndDecompression Begin3\n");
        // AnalysisVersion appends, so without this clear a second first run would hold eight
        // numbers and the four-number checks would fail.
        m_vecVersion.clear();
        AnalysisVersion(GetUserDefaultVersion(), m_vecVersion);
        SetVersion(3, GetVersion(3) + 1);
    }
    engine::consolePrintf("CUpdateResources::DownAndDecompression Begin4\n");
    // The version goes with the address: the package is signed for it and installs as it.
    m_pAssetManager->setPackageUrl(GetConfigString(EGameConfig_PackageUrl) + GetVersionStr() +
                                       GetConfigString(EGameConfig_PackageSuffix),
                                   GetVersionStr());
    // Errors found before any transfer are reported inside this call.
    m_pAssetManager->update();
    return true;
}

void CUpdateResources::RetryDownload()
{
    DownAndDecompression(false);
}

bool CUpdateResources::WhoBig(const std::string& strA, const std::string& strB)
{
    std::vector<int> vecA;
    std::vector<int> vecB;
    AnalysisVersion(strA, vecA);
    AnalysisVersion(strB, vecB);
    return CompareVersions(vecB, vecA) < 0;
}

void CUpdateResources::AnalysisVersion(const std::string& strText, std::vector<int>& vecOut)
{
    std::vector<std::string> vecParts;
    SplitString(strText, vecParts, '.');
    if (static_cast<int>(vecParts.size()) != VERSION_NUMBER_COUNT)
    {
        // Four zeros keep the promise of four numbers that CompareVersions relies on; 1.2.3
        // becomes 0.0.0.0.
        vecOut.insert(vecOut.end(), VERSION_NUMBER_COUNT, 0);
        return;
    }
    for (const std::string& strPart : vecParts)
        vecOut.push_back(StringToInt(strPart));
}

int CUpdateResources::GetVersion(int i) const
{
    // The working version is empty until the first DownAndDecompression(true), so the size is
    // checked along with the index.
    if (static_cast<int>(m_vecVersion.size()) != VERSION_NUMBER_COUNT || i < 0 || i >= VERSION_NUMBER_COUNT)
        return 0;
    return m_vecVersion[i];
}

void CUpdateResources::SetVersion(int i, int nValue)
{
    if (static_cast<int>(m_vecVersion.size()) != VERSION_NUMBER_COUNT || i < 0 || i >= VERSION_NUMBER_COUNT)
        return;
    // The test looks at the number already held, not at nValue: 255 can still become 256, while a
    // held 256 turns into 1 and nValue is dropped.
    if (m_vecVersion[i] < VERSION_NUMBER_CARRY)
    {
        m_vecVersion[i] = nValue;
        return;
    }
    m_vecVersion[i] = 1;
    if (i > 0)
        ++m_vecVersion[i - 1];
}

void CUpdateResources::AddVersion()
{
    if (static_cast<int>(m_vecVersion.size()) != VERSION_NUMBER_COUNT)
        return;
    for (int i = VERSION_NUMBER_COUNT - 1; i >= 0; --i)
    {
        if (m_vecVersion[i] < VERSION_NUMBER_CARRY)
        {
            ++m_vecVersion[i];
            return;
        }
        m_vecVersion[i] = 1;
    }
}

std::string CUpdateResources::GetVersionStr() const
{
    std::string strVersion;
    for (size_t i = 0; i < m_vecVersion.size(); ++i)
    {
        if (i > 0)
            strVersion += ".";
        strVersion += IntToString(m_vecVersion[i]);
    }
    return strVersion;
}

bool CUpdateResources::CheckVersionAfterDown()
{
    if (static_cast<int>(m_vecVersion.size()) != VERSION_NUMBER_COUNT)
        return false;
    std::vector<int> vecServer;
    AnalysisVersion(GetServerVersion(), vecServer);
    return CompareVersions(m_vecVersion, vecServer) < 0;
}

void CUpdateResources::onProgress(int nPercent)
{
    if (nPercent < 0 || CUIManager::m_pInstance == nullptr)
        return;
    CUIBase* pScreen = CUIManager::m_pInstance->GetUI(EUIType_UpdateResourcesUI);
    // The cast also gives null for a missing screen, so progress is dropped while the update
    // screen is not there.
    if (CUpdateResourcesUI* pUpdateUI = dynamic_cast<CUpdateResourcesUI*>(pScreen))
        pUpdateUI->SetProgress(nPercent);
}

void CUpdateResources::onSuccess()
{
    engine::consolePrintf("CUpdateResources::onSuccess Begin1\n");
    engine::consolePrintf("CUpdateResources::onSuccess Begin2\n");
    // Stored before the next transfer starts, so a later run goes on after this package even if
    // the next one fails.
    SetUserDefaultVersion(GetVersionStr());
    if (CheckVersionAfterDown())
    {
        // The step must come before the download, which builds its address from the working
        // version and would otherwise fetch the same package again.
        AddVersion();
        DownAndDecompression(false);
    }
    else
    {
        EndUpdate();
    }
    engine::consolePrintf("CUpdateResources::onSuccess End\n");
}

void CUpdateResources::onError(engine::AssetsManager::ErrorCode eCode)
{
    switch (eCode)
    {
        case engine::AssetsManager::ErrorCode::UNCOMPRESS:
            // A package that does not unpack is skipped: a.b.c.d goes on from a.(b+1).c.0.
            SetVersion(3, 0);
            SetVersion(1, GetVersion(1) + 1);
            onSuccess();
            break;
        case engine::AssetsManager::ErrorCode::NO_NEW_VERSION:
            EndUpdate();
            break;
        case engine::AssetsManager::ErrorCode::CREATE_FILE:
        case engine::AssetsManager::ErrorCode::NETWORK:
            // The working version stays as it is, so RetryDownload asks for the package that
            // failed.
            OnDownloadFailed();
            break;
    }
}

void CUpdateResources::EndUpdate()
{
    if (m_pAssetManager != nullptr)
        m_pAssetManager->stopConnection();
    if (CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->CreateYesNoMsgBox();
    // The prompt is given only a text row number, so the text table is read before it is shown.
    ReadTextTable();
    ShowPrompt(TEXT_UPDATE_FINISHED);
}

void CUpdateResources::OnDownloadFailed()
{
    ReadTextTable();
    if (CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->CreateYesNoMsgBox();
    ShowPrompt(TEXT_UPDATE_RETRY);
}

void CUpdateResources::ReadTextTable()
{
    // The game start skipped the text table; it is read once.
    if (m_bTextRead || CTableDataMgr::m_pInstance == nullptr)
        return;
    // Set only once the table manager exists; a call made too early leaves it false and a later
    // one tries again.
    m_bTextRead = true;
    CTableDataMgr::m_pInstance->ReadTextConfig();
}
