#pragma once

#include <string>

#include "UI/framework/UIBase.h"

namespace engine
{
class RichText;
class Text;
}

// The modes of the shortage dialog.
enum EDialogPromptType : int
{
    EDialogPromptType_BuyThew = 0,
    EDialogPromptType_BuyReset = 1,
    EDialogPromptType_ResetNoRune = 2,
    EDialogPromptType_ResetUsedUpVip = 3,
    EDialogPromptType_ResetUsedUpTop = 4,
    EDialogPromptType_ThewNoRune = 5,
    EDialogPromptType_GoldUsedUpVip = 6,
    EDialogPromptType_GoldUsedUpTop = 7,
};

// The shortage dialog (screen type 11): buying stamina or a stage reset with rune, and the
// notes that the day's purchases are used up or rune is short, with the way to the recharge
// or VIP screen. Each show lays out the mode last stored by the screen manager.
class CThewNoEnoughUI : public CUIBase
{
public:
    static const int TAG_PANEL = 27;
    static const int TAG_TOP = 29;
    static const int TAG_CONFIRM = 30;
    static const int TAG_CANCEL = 31;
    static const int TAG_BOTTOM = 32;
    static const int TAG_RECHARGE = 55;
    static const int TAG_VIP = 93;

    CThewNoEnoughUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    // The mode shown next; the screen manager sets it before every show.
    void SetDialogPromptType(EDialogPromptType eType) { m_nMode = eType; }
    int GetDialogPromptType() const { return m_nMode; }
    // The text laid over the top label; empty when none.
    const std::string& GetTopRichText() const { return m_strRichText; }

private:
    void OnConfirm(engine::Ref* pSender, engine::TouchEventType eType);
    void OnCancel(engine::Ref* pSender, engine::TouchEventType eType);
    void OnRecharge(engine::Ref* pSender, engine::TouchEventType eType);
    void OnVip(engine::Ref* pSender, engine::TouchEventType eType);

    void ShowBuyThew();
    void ShowBuyThewLimit();
    void ShowReset(int nMode);
    void ShowThewNoRune();
    void ShowGold(int nMode);
    void ConfirmBuyThew();
    void ConfirmReset();
    // Lays the dialog out again in another mode.
    void SwitchMode(EDialogPromptType eType);
    void SetRichText(const std::string& strText);
    void SetTop(const std::string& strText);
    void SetBottom(const std::string& strText);
    void ShowButtons(bool bConfirm, bool bCancel, bool bRecharge, bool bVip);
    void CentreConfirm();
    void Hide();

    engine::Widget* m_pPanel = nullptr;
    engine::Text* m_pTop = nullptr;
    engine::Widget* m_pConfirm = nullptr;
    engine::Widget* m_pCancel = nullptr;
    engine::Text* m_pBottom = nullptr;
    engine::Widget* m_pRecharge = nullptr;
    engine::Widget* m_pVip = nullptr;
    engine::RichText* m_pRichText = nullptr;
    std::string m_strRichText;
    int m_nMode = -1;
};
