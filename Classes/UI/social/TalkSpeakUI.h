#pragma once

#include <string>

#include "UI/framework/UIBase.h"

namespace engine
{
class TextField;
}

class CInputStrategy;

// The chat input (screen type 144): a text field and its send button. World lines are
// limited to one per configured interval; private lines go to the target name.
class CTalkSpeakUI : public CUIBase
{
public:
    static constexpr int INPUT_LAYER_TAG = 1111111;

    CTalkSpeakUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    void SetMailContent(const std::string& strText);
    std::string GetMailContent() const;
    void SetPrivateName(const std::string& strName) { m_strPrivateName = strName; }
    const std::string& GetPrivateName() const { return m_strPrivateName; }

    void ButCallSend(engine::Ref* pSender, engine::TouchEventType eType);
    void ButCallClose(engine::Ref* pSender, engine::TouchEventType eType);

private:
    engine::Widget* m_pContainer = nullptr;
    engine::Widget* m_pSend = nullptr;
    engine::Widget* m_pClose = nullptr;
    engine::TextField* m_pField = nullptr;
    CInputStrategy* m_pInput = nullptr;
    std::string m_strPrivateName;
};
