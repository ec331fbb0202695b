#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Button;
class ImageView;
class RichText;
class Text;
}

class CYesNoPrompt;

// The message box (screen type 8): shows one prompt object at a time and owns it. Its
// buttons call the prompt's confirm (left, centre and recharge) or cancel (right). A prompt
// whose action puts up another prompt stays alive until its action has returned; the box
// then closes only when it still holds that same prompt, so a prompt put up by the action
// stays shown.
class CMsgBoxYesNo : public CUIBase
{
public:
    CMsgBoxYesNo() = default;
    ~CMsgBoxYesNo() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnHidePanel() override;

    // Null is ignored. Destroys the prompt held before (unless it is the same) and shows
    // the prompt's content, title and buttons; the screen's user data becomes its type.
    void SetPromptInfo(CYesNoPrompt* pPrompt);
    CYesNoPrompt* GetPrompt() const { return m_pPrompt; }
    // The shown prompt's type while the box is visible, else 0.
    int GetType() const;
    void SetConfirmBtnEnable(bool bEnable);
    // Hides the box and enables the left confirm again; the prompt stays until replaced.
    void Hide();

    // Moves the content and the background to their base Y plus the offset.
    void SetYPos(float fY);
    void OffsetBackImage(float fDy);
    void RestorePos();

    void ClickConfirm(engine::Ref* pSender, engine::TouchEventType eType);
    void ClickCancel(engine::Ref* pSender, engine::TouchEventType eType);
    void ProcConfirm();
    void OnCancel();

    engine::RichText* GetRichText() const { return m_pRichText; }

private:
    void DropPrompt();

    engine::ImageView* m_pBackImage = nullptr;
    engine::Text* m_pTitle = nullptr;
    engine::Text* m_pContent = nullptr;
    engine::Button* m_pLeftConfirm = nullptr;
    engine::Button* m_pRightCancel = nullptr;
    engine::Button* m_pCenterConfirm = nullptr;
    engine::Button* m_pRecharge = nullptr;
    CYesNoPrompt* m_pPrompt = nullptr;
    engine::RichText* m_pRichText = nullptr;
    float m_fRichTextBaseY = 0.0f;
    float m_fBackBaseY = 0.0f;
};
