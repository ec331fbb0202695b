#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Button;
class TextField;
} // namespace engine

// The gift code exchange (screen type 161): a code field, confirm and cancel. Both buttons
// act as the touch begins and hide the screen; the world server decides what a code brings.
class CGiftExchangeUI : public CUIBase
{
public:
    CGiftExchangeUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;

    // Sends a code of 1 to 8 bytes (request 5016); any other shows UI text 400.
    void Exchange(const std::string& strCode);

private:
    void OnConfirmTouched(engine::Ref* pSender, engine::TouchEventType eType);
    void OnCancelTouched(engine::Ref* pSender, engine::TouchEventType eType);

    engine::TextField* m_pCodeField = nullptr;
    engine::Button* m_pConfirmBtn = nullptr;
    engine::Button* m_pCancelBtn = nullptr;
};
