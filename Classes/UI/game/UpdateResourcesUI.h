#pragma once

#include "engine/AssetsManager.h"

#include "UI/framework/UIBase.h"

namespace engine
{
class LoadingBar;
class Text;
}

// The resource update screen (type 48): shows the download progress of the hot update.
// The downloader's reports reach it through CUpdateResources, so its own delegate
// operations stay empty.
class CUpdateResourcesUI : public CUIBase, public engine::AssetsManagerDelegateProtocol
{
public:
    static const int TAG_PROGRESS_TEXT = 18;
    static const int TAG_LOADING_BAR = 6;

    CUpdateResourcesUI() = default;
    ~CUpdateResourcesUI() override;

    bool DoDataExchange() override;

    // Bar and text show the percent ("42%"); nothing unless both controls exist.
    void SetProgress(int nPercent);

private:
    engine::Text* m_pProgressText = nullptr;
    engine::LoadingBar* m_pLoadingBar = nullptr;
};
