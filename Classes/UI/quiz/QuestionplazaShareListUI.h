#pragma once

#include <string>

#include "UI/framework/UIBase.h"

namespace engine
{
class Text;
}

// One question title of the share panel: a clone of the shared row layout (type 130), whose
// template is made on first use and kept.
class CQuestionplazaShareListUI : public CUIBase
{
public:
    CQuestionplazaShareListUI() = default;
    ~CQuestionplazaShareListUI() override;

    // Clones once; false without a template.
    bool InitUI();
    using CUIBase::InitUI;
    bool DoDataExchange() override;
    bool ReleaseUI() override;
    void SetQuestionTitle(const std::string& strTitle);

    static engine::Widget* m_pPanelTemplate;

private:
    engine::Text* m_pTitle = nullptr;
};
