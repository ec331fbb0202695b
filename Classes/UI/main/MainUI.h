#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Button;
class LoadingBar;
class Text;
class TextBMFont;
}

class CMsgParam;

// The main screen's top and bottom bars (screen type 4), kept for the whole run. The
// setters redraw one part of the top bar (tag 2) from the player's record; each does
// nothing when its control is missing. Other screens refresh it through the setters or the
// message-centre keys it registers in InitUI.
class CMainUI : public CUIBase
{
public:
    CMainUI() = default;
    ~CMainUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    void SetName();
    // Level text (204): player number 0.
    void SetLevel();
    // Exp bar (216): exp * 100 / the level row's exp to the next level, within 0..100; 0
    // without the row or for a need of 0 or less.
    void SetExpBar();
    // Stamina bar (217): stamina * 100 / the row's maximum, at most 100; then SetThew.
    void SetThewBar();
    void SetThew(int nCurrent, int nMaximum);
    // Timer text (210): "m:ss".
    void SetThewTime(int nMinutes, int nSeconds);
    // Gold text (226): the 64-bit gold. Rune text (227): player number 6.
    void SetGold();
    void SetRune();
    // VIP label (bitmap font over the VIP text 5085): player number 19.
    void SetVipLevel();
    engine::TextBMFont* GetVipLabel() const { return m_pVipLabel; }
    void SetShowChange(bool bShow);
    void ShowMainPageRed(bool bShow);
    void ShowFreeChoseCard(bool bShow);
    void ShowMainChat(bool bShow);
    void ShowMainDown(bool bShow);
    void CountArenaOpenState();
    bool IsArenaLocked() const { return m_bArenaLocked; }
    engine::Vec2 GetPos() const;

private:
    // The VIP label at the VIP text's place, scale and depth under the same parent.
    void CreateVipLabel();
    void OnVipInfo(CMsgParam& param);
    void OnThewAllRefresh(CMsgParam& param);
    void OnThewEnough(CMsgParam& param);
    void OnCheckCardState(CMsgParam& param);
    void OnUpdateMoney(CMsgParam& param);
    void OnUpdateMop(CMsgParam& param);

    void OnHome(engine::Ref* pSender, engine::TouchEventType eType);
    void OnDungeon(engine::Ref* pSender, engine::TouchEventType eType);
    void OnActivity(engine::Ref* pSender, engine::TouchEventType eType);
    void OnMessage(engine::Ref* pSender, engine::TouchEventType eType);
    void OnCardDraw(engine::Ref* pSender, engine::TouchEventType eType);
    void OnCardPackage(engine::Ref* pSender, engine::TouchEventType eType);
    void OnPvp(engine::Ref* pSender, engine::TouchEventType eType);
    void OnBuyThew(engine::Ref* pSender, engine::TouchEventType eType);
    void OnBuyRune(engine::Ref* pSender, engine::TouchEventType eType);
    void OnBuyGold(engine::Ref* pSender, engine::TouchEventType eType);
    void OnPlayerInfo(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Widget* m_pBottomBar = nullptr;
    engine::Button* m_pHomeBtn = nullptr;
    engine::Button* m_pDungeonBtn = nullptr;
    engine::Button* m_pActivityBtn = nullptr;
    engine::Button* m_pCardDrawBtn = nullptr;
    engine::Button* m_pCardPackageBtn = nullptr;
    engine::Widget* m_pCardStateMark = nullptr;
    engine::Widget* m_pMainPageRed = nullptr;
    engine::Widget* m_pFreeDrawMark = nullptr;
    engine::Button* m_pPvpBtn = nullptr;
    engine::Widget* m_pChatStrip = nullptr;
    engine::Button* m_pMessageBtn = nullptr;
    engine::Text* m_pChatText = nullptr;
    engine::Widget* m_pBottomBack = nullptr;
    engine::Widget* m_pTopBar = nullptr;
    engine::Text* m_pNameText = nullptr;
    engine::Text* m_pVipText = nullptr;
    // Drawn with the VIP bitmap font in place of the VIP text, which stays hidden.
    engine::TextBMFont* m_pVipLabel = nullptr;
    engine::Text* m_pLevelText = nullptr;
    engine::LoadingBar* m_pExpBar = nullptr;
    engine::LoadingBar* m_pThewBar = nullptr;
    engine::Text* m_pThewText = nullptr;
    engine::Text* m_pThewTimeText = nullptr;
    engine::Text* m_pGoldText = nullptr;
    engine::Text* m_pRuneText = nullptr;
    engine::Button* m_pBuyThewBtn = nullptr;
    engine::Button* m_pBuyRuneBtn = nullptr;
    engine::Button* m_pBuyGoldBtn = nullptr;
    engine::Widget* m_pPlayerInfoArea = nullptr;
    bool m_bArenaLocked = true;
};
