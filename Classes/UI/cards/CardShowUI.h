#pragma once

#include <string>

#include "UI/framework/UIBase.h"

class CCardWholeBodyUI;
class CMsgParam;

namespace engine
{
class Button;
class ImageView;
class Text;
}

// The reveal of a card the player has just received (screen type 78). Whoever grants the
// card shows the screen directly and posts "Card_Show" {card id, already owned, close key}:
// an opening effect plays, the card appears, a background effect loops, and a card already
// owned tells into how many chips it was turned. A touch after the opening hides the screen
// and posts the close key, so that the caller goes on with its own sequence.
class CCardShowUI : public CUIBase
{
public:
    static const int TAG_BODY_POS = 6;
    static const int TAG_CHIPS = 338;
    static const int TAG_CHIPS_COMPANION = 339;
    static const int TAG_OPEN_EFFECT = 340;
    static const int TAG_LOOP_EFFECT = 341;
    static const int TAG_CLOSE = 342;
    static const int TAG_NAME = 344;
    static const int TAG_BEAD = 345;
    static const int COMBIN_OPEN = 138;
    static const int COMBIN_LOOP = 126;
    static const int TEXT_CHIPS = 128;

    CCardShowUI() = default;
    ~CCardShowUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool ReleaseUI() override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override {}
    void OnHidePanel() override;

    // "Card_Show": restarts the reveal; a reveal still running is stopped first.
    void PlayCardShowEffect(CMsgParam& param);
    // Allows touch; nothing registers it.
    void PlayCardShowEffectEnd(int nId);

    CCardWholeBodyUI* GetWholeBody() const { return m_pWholeBody; }
    bool IsTouchAllowed() const { return m_bTouchAllowed; }
    float GetFinalScale() const { return m_fFinalScale; }
    int GetOpenEffect() const { return m_nOpenEffect; }
    int GetProcessEffect() const { return m_nProcessEffect; }
    const std::string& GetCloseKey() const { return m_strCloseKey; }
    engine::Text* GetChipsText() const { return m_pChips; }
    engine::Widget* GetChipsCompanion() const { return m_pChipsCompanion; }
    engine::Text* GetNameText() const { return m_pName; }
    engine::ImageView* GetBead() const { return m_pBead; }
    engine::Button* GetCloseButton() const { return m_pClose; }

private:
    // Draws the card at scale 0 with its name, bead and, when owned, the chips text; false
    // without its record.
    bool SetCardScale(int nCardId, bool bOwned);
    void OnOpenEffectEnd(int nId);
    void StopReveal();
    void OnTouchClose(engine::Ref* pSender, engine::TouchEventType eType);

    CCardWholeBodyUI* m_pWholeBody = nullptr;
    std::string m_strCloseKey;
    bool m_bTouchAllowed = true;
    float m_fFinalScale = 1.0f;
    int m_nOpenEffect = 0;
    int m_nProcessEffect = 0;

    engine::Widget* m_pBodyPos = nullptr;
    engine::Text* m_pChips = nullptr;
    engine::Widget* m_pChipsCompanion = nullptr;
    engine::Widget* m_pOpenNode = nullptr;
    engine::Widget* m_pLoopNode = nullptr;
    engine::Button* m_pClose = nullptr;
    engine::Text* m_pName = nullptr;
    engine::ImageView* m_pBead = nullptr;
};
