#pragma once

#include <string>

#include "UIBase.h"

namespace engine
{
class Button;
class ImageView;
class Text;
}

class CMsgParam;

// The home panel (screen type 54) between the main bars: the line-up numbers, the
// buttons into the features with their red dots, and the function icons that stay grey
// until the player's level opens them. Controls live under the panel (tag 4).
class CMainSecondaryUI : public CUIBase
{
public:
    static constexpr int SLOT_COUNT = 5;

    CMainSecondaryUI() = default;
    ~CMainSecondaryUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    void SetBattleQueueText(int nIndex);
    void SetTeamCombatValue(int nValue);
    // Slots outside 0..4 are ignored.
    void SetNotGoBattlePicShow(int nSlot, bool bShow);
    bool IsNotGoBattlePicShown(int nSlot) const;
    void SetNormalTaskHL(bool bShow);
    void SetRewardHL(bool bShow);
    void SetMailRedPointShow(bool bShow);
    void SetFriendRedPointShow(bool bShow);
    void ChangeShopTips(bool bShow);
    void SetSignInRedPointShow(bool bShow);
    // Each function icon is grey and closed until the level reaches its function-open row
    // (tournament 2, question plaza 3, shop 4).
    void CountBossOpenState();
    void CountAnswerOpenState();
    void CountShopOpenState();
    bool IsBossOpen() const { return IsIconOpen(m_pBossIcon); }
    bool IsAnswerOpen() const { return IsIconOpen(m_pAnswerIcon); }
    bool IsShopOpen() const { return IsIconOpen(m_pShopIcon); }

private:
    static bool IsIconOpen(const engine::ImageView* pIcon);
    static void CountIconOpen(engine::ImageView* pIcon, int nFuncRow);
    void UpdateOpenState(CMsgParam& param);
    void ShowByLevel();

    void OnQuestionPlaza(engine::Ref* pSender, engine::TouchEventType eType);
    void OnSettings(engine::Ref* pSender, engine::TouchEventType eType);
    void OnRecharge(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTouchGold(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Widget* m_pPanel = nullptr;
    engine::Widget* m_pNotGoBattle[SLOT_COUNT] = {};
    engine::Text* m_pCombatText = nullptr;
    engine::Text* m_pQueueText = nullptr;
    engine::Button* m_pChangeQueueBtn = nullptr;
    engine::Button* m_pQuestionPlazaBtn = nullptr;
    engine::Button* m_pTaskBtn = nullptr;
    engine::Button* m_pFriendBtn = nullptr;
    engine::Button* m_pSettingsBtn = nullptr;
    engine::Button* m_pShopBtn = nullptr;
    engine::Button* m_pRewardBtn = nullptr;
    engine::Button* m_pSignInBtn = nullptr;
    engine::Button* m_pMailBtn = nullptr;
    engine::Button* m_pRechargeBtn = nullptr;
    engine::Button* m_pTouchGoldBtn = nullptr;
    engine::Widget* m_pTaskHL = nullptr;
    engine::Widget* m_pRewardHL = nullptr;
    engine::Widget* m_pMailRed = nullptr;
    engine::Widget* m_pFriendRed = nullptr;
    engine::Widget* m_pShopTip = nullptr;
    engine::Widget* m_pSignInRed = nullptr;
    engine::ImageView* m_pBossIcon = nullptr;
    engine::ImageView* m_pShopIcon = nullptr;
    engine::ImageView* m_pAnswerIcon = nullptr;
    engine::Widget* m_pShopCompanion = nullptr;
    engine::Widget* m_pAnswerCompanion = nullptr;
};
