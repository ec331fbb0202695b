#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Text;
}

// The result of a PvP fight (screen type 159): gold and PvP coin gained and the victory or
// defeat effect; continue asks for the challenge list again.
class CPVPOverUI : public CUIBase
{
public:
    static constexpr int EFFECT_WIN = 154;
    static constexpr int EFFECT_LOSE = 155;

    CPVPOverUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    // Written by the result reply before RefreshUI; they live until the next show or hide.
    void SetWin(bool bWin) { m_bWin = bWin; }
    void SetGoldGained(int nGold) { m_nGoldGained = nGold; }
    void SetCoinGained(int nCoin) { m_nCoinGained = nCoin; }
    int GetEffectId() const { return m_nEffectId; }
    // The values into their texts and the effect of the outcome on its holder.
    void RefreshUI();

private:
    void ResetValues();
    void OnClickContinueBtn(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Text* m_pGold = nullptr;
    engine::Text* m_pCoin = nullptr;
    engine::Widget* m_pContinueBtn = nullptr;
    engine::Widget* m_pEffectHolder = nullptr;
    int m_nEffectId = 0;
    int m_nGoldGained = 0;
    int m_nCoinGained = 0;
    bool m_bWin = false;
};
