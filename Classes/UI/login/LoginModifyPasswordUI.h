#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Button;
class Layout;
class Text;
class TextField;
} // namespace engine

class CInputStrategy;

// The password form (screen type 82), an overlay: changes the remembered account's password
// at the login strategy's service. It always checks its input.
class CLoginModifyPasswordUI : public CUIBase
{
public:
    CLoginModifyPasswordUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;
    // Each shows its message box and returns false at the first failing rule.
    bool CheckOldPassword();
    bool CheckNewPassword();
    void SendModifyPassword();

    void OnModifyBtnClick(engine::Ref* pSender, engine::TouchEventType eType);
    void OnCloseBtnClick(engine::Ref* pSender, engine::TouchEventType eType);

    static constexpr int INPUT_LAYER_Z = 1111111;

private:
    engine::Layout* m_pUserPanel = nullptr;
    engine::Text* m_pUserText = nullptr;
    engine::Layout* m_pOldPanel = nullptr;
    engine::Layout* m_pOldClip = nullptr;
    engine::TextField* m_pOldField = nullptr;
    engine::Layout* m_pNewPanel = nullptr;
    engine::Layout* m_pNewClip = nullptr;
    engine::TextField* m_pNewField = nullptr;
    engine::Layout* m_pAgainPanel = nullptr;
    engine::Layout* m_pAgainClip = nullptr;
    engine::TextField* m_pAgainField = nullptr;
    engine::Button* m_pChangeBtn = nullptr;
    engine::Button* m_pCloseBtn = nullptr;
    CInputStrategy* m_pInput = nullptr;
};
