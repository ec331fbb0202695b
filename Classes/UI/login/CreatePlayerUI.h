#pragma once

#include <string>

#include "engine/TextField.h"
#include "engine/Vec2.h"

#include "UI/framework/UIBase.h"

namespace engine
{
class Button;
class ImageView;
} // namespace engine

class CInputStrategy;

// The hero type of a new role.
enum EPlayerType : int
{
    EPlayerType_Hero0 = 0,
    EPlayerType_Hero1 = 1,
    EPlayerType_Hero2 = 2,
};

// The character creation (screen type 52): the role name, typed or drawn from the
// random-name table, is sent with the hero type. The panel rises while the input method
// is attached, so the keyboard leaves the field in view.
class CCreatePlayerUI : public CUIBase
{
public:
    static constexpr int INPUT_LAYER_Z = 1111111;

    CCreatePlayerUI() = default;

    // The chosen hero type; the screen manager passes it each time it makes sure the
    // screen exists.
    void ShowPlayerType(EPlayerType eType);
    EPlayerType GetPlayerType() const { return m_ePlayerType; }

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    // Act on touch began.
    void ClickEnterGame(engine::Ref* pSender, engine::TouchEventType eType);
    void ClickRandomPlayerName(engine::Ref* pSender, engine::TouchEventType eType);
    // Text-field events: attach and detach of the input method.
    void ClickInputName(engine::Ref* pSender, engine::TextFieldEventType eType);
    void MovePanelToUp();
    void MovePanelToDown();

    engine::TextField* GetNameField() const { return m_pNameField; }
    const engine::Vec2& GetRestPos() const { return m_ptRest; }
    const engine::Vec2& GetRaisedPos() const { return m_ptRaised; }
    const std::string& GetRandomName() const { return m_strRandomName; }
    int GetMoveId() const { return m_nMoveId; }
    float GetMoveTime() const { return m_fMoveTime; }

private:
    EPlayerType m_ePlayerType = EPlayerType_Hero0;
    engine::Vec2 m_ptRest;
    engine::Vec2 m_ptRaised;
    int m_nMoveId = 0;
    CInputStrategy* m_pInput = nullptr;
    float m_fMoveTime = 1.0f;
    std::string m_strRandomName;

    engine::Widget* m_pUnused = nullptr;
    engine::Button* m_pEnterBtn = nullptr;
    engine::Widget* m_pNamePanel = nullptr;
    engine::TextField* m_pNameField = nullptr;
    engine::Button* m_pRandomBtn = nullptr;
    engine::ImageView* m_arrImages[3] = {nullptr, nullptr, nullptr};
};
