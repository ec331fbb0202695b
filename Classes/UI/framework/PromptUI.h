#pragma once

#include <string>

#include "UI/framework/UIBase.h"

namespace engine
{
class Button;
class Text;
}

// A plain notice box with an OK button (screen type 154); its user sets the content before
// showing it.
class CPromptUI : public CUIBase
{
public:
    CPromptUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    void ShowPrompt(const std::string& strTitle);
    void ShowContent(const std::string& strContent);
    void SetContent(const std::string& strContent) { m_strContent = strContent; }
    const std::string& GetContent() const { return m_strContent; }

    void ClickOK(engine::Ref* pSender, engine::TouchEventType eType);

private:
    engine::Text* m_pTitle = nullptr;
    engine::Text* m_pContent = nullptr;
    engine::Button* m_pOK = nullptr;
    std::string m_strContent;
};
