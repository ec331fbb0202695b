#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Button;
class Text;
}

// The level-up popup (screen type 12): stamina, level and friend limit before and after a
// level gain, and the function the new level opens. Whoever raises the level shows it and
// calls SetMsgParam with the stamina and the level from before.
class CMsgLevelUpUI : public CUIBase
{
public:
    // The function-open text keeps at most this many bytes, cut at a character boundary.
    static constexpr size_t FUNC_TEXT_MAX = 511;

    CMsgLevelUpUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;

    void SetMsgParam(int nThewBefore, int nLevelBefore);
    void RealSetParamUI(int nThewBefore, int nLevelBefore);

private:
    // Combination 116 on the effect anchor at (configuration int 118, 119).
    void PlayLevelUpEffect();
    void ButtonClickCancel(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Widget* m_pEffectAnchor = nullptr;
    engine::Text* m_pThewBefore = nullptr;
    engine::Text* m_pThewNow = nullptr;
    engine::Text* m_pLevelBefore = nullptr;
    engine::Text* m_pLevelNow = nullptr;
    engine::Text* m_pLevelBefore2 = nullptr;
    engine::Text* m_pLevelNow2 = nullptr;
    engine::Text* m_pFriendBefore = nullptr;
    engine::Text* m_pFriendNow = nullptr;
    engine::Button* m_pCloseBtn = nullptr;
    engine::Text* m_pFuncText = nullptr;
};
