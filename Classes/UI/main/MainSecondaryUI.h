#pragma once

#include <string>

#include "engine/ScrollView.h"
#include "engine/Vec2.h"

#include "UI/framework/UIBase.h"

namespace engine
{
class Button;
class ImageView;
class Text;
}

class CMsgParam;

// The home panel (screen type 54) between the main bars: the line-up in use in five member
// slots on a horizontal scroll view that a swipe switches to the next or previous saved
// line-up, the buttons into the features with their red dots, and the function icons that
// stay grey until the player's level opens them. Controls live under the panel (tag 4);
// a slot's controls under its slot panel, which the line-up view holds.
class CMainSecondaryUI : public CUIBase
{
public:
    static constexpr int SLOT_COUNT = 5;
    static constexpr int ADVANCE_PIC_COUNT = 3;

    CMainSecondaryUI() = default;
    ~CMainSecondaryUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;
    void OnHidePanel() override {}

    // Each setter does nothing for a slot outside 0..4 or a missing control.
    void SetBattleQueueText(int nIndex);
    void SetTeamCombatValue(int nValue);
    // "LV:" and the level.
    void SetBattleMemberLevel(int nSlot, int nLevel);
    // The card picture from a file of the UI picture folder, loaded asynchronously.
    void SetBattleMemberPic(int nSlot, const std::string& strFile);
    void setBattleMemberArmature(int nSlot, const std::string& strFile, const std::string& strAction,
                                 float fScale, int nOffset);
    void SetBattleMemberPicPos(int nSlot, const engine::Vec2& pos);
    // Sprite-sheet pictures: the slot panel's bottom, the picture box, the element and the
    // stars.
    void SetBattleMemberButtomPic(int nSlot, const std::string& strFrame);
    void SetPictureBox(int nSlot, const std::string& strFrame);
    void SetProperyPic(int nSlot, const std::string& strFrame);
    void SetCardStar(int nSlot, const std::string& strFrame);
    // An empty name hides the three advance pictures; otherwise all three show it.
    void SetBattleMemberJinJiePic(int nSlot, const std::string& strFrame);
    void IsShowProperty(int nSlot, bool bShow);
    void IsShowNullMember(int nSlot, bool bShow);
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
    struct SMemberSlot
    {
        engine::Widget* pPanel = nullptr;
        engine::Text* pLevel = nullptr;
        engine::Widget* pHolder = nullptr;
        engine::ImageView* pCardPic = nullptr;
        engine::ImageView* pPicBox = nullptr;
        engine::ImageView* pElement = nullptr;
        engine::Widget* pEmpty = nullptr;
        engine::ImageView* pStar = nullptr;
        engine::ImageView* pAdvance[ADVANCE_PIC_COUNT] = {};
        engine::Widget* pNotGoBattle = nullptr;
    };

    static bool IsIconOpen(const engine::ImageView* pIcon);
    static void CountIconOpen(engine::ImageView* pIcon, int nFuncRow);
    SMemberSlot* Slot(int nSlot) { return nSlot >= 0 && nSlot < SLOT_COUNT ? &m_arrSlot[nSlot] : nullptr; }
    void BindSlot(int nSlot);
    void SetUpScrollView(engine::ScrollView* pView);
    void UpdateOpenState(CMsgParam& param);
    void ShowByLevel();
    // A locked feature answers with tip 63 and the level of its function-open row.
    void PromptLocked(int nFuncRow);
    void OpenTasks(int nKind);

    void OnQueueSwipe(engine::Ref* pSender, engine::ScrollviewEventType eType);
    void OnPageSwipe(engine::Ref* pSender, engine::ScrollviewEventType eType);
    void OnLeader(engine::Ref* pSender, engine::TouchEventType eType);
    void OnMember(engine::Ref* pSender, engine::TouchEventType eType);
    void OnChangeQueue(engine::Ref* pSender, engine::TouchEventType eType);
    void OnQuestionPlaza(engine::Ref* pSender, engine::TouchEventType eType);
    void OnShop(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTournament(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTasks(engine::Ref* pSender, engine::TouchEventType eType);
    void OnRewards(engine::Ref* pSender, engine::TouchEventType eType);
    void OnRechargeRewards(engine::Ref* pSender, engine::TouchEventType eType);
    void OnFriends(engine::Ref* pSender, engine::TouchEventType eType);
    void OnMail(engine::Ref* pSender, engine::TouchEventType eType);
    void OnSignIn(engine::Ref* pSender, engine::TouchEventType eType);
    void OnSettings(engine::Ref* pSender, engine::TouchEventType eType);
    void OnRecharge(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTouchGold(engine::Ref* pSender, engine::TouchEventType eType);
    void OnItemPackage(engine::Ref* pSender, engine::TouchEventType eType);
    void OnGuild(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Widget* m_pPanel = nullptr;
    engine::ScrollView* m_pQueueView = nullptr;
    SMemberSlot m_arrSlot[SLOT_COUNT];
    engine::Text* m_pCombatText = nullptr;
    engine::Text* m_pQueueText = nullptr;
    engine::Button* m_pChangeQueueBtn = nullptr;
    engine::Button* m_pQuestionPlazaBtn = nullptr;
    engine::Button* m_pTaskBtn = nullptr;
    engine::Button* m_pFriendBtn = nullptr;
    engine::Button* m_pSettingsBtn = nullptr;
    engine::Widget* m_pCtrl414 = nullptr;
    engine::Button* m_pShopBtn = nullptr;
    engine::Button* m_pRewardBtn = nullptr;
    engine::Button* m_pSignInBtn = nullptr;
    engine::Button* m_pMailBtn = nullptr;
    engine::Button* m_pRechargeBtn = nullptr;
    engine::Button* m_pGuildBtn = nullptr;
    engine::ImageView* m_pGuildPic = nullptr;
    engine::Button* m_pTournamentBtn = nullptr;
    engine::Button* m_pItemPackageBtn = nullptr;
    engine::Button* m_pTouchGoldBtn = nullptr;
    engine::Button* m_pRechargeRewardBtn = nullptr;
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
    engine::ScrollView* m_pPageView = nullptr;
    engine::Widget* m_pPage1 = nullptr;
    engine::Widget* m_pPage2 = nullptr;
};
