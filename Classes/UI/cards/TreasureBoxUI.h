#pragma once

#include "UI/framework/UIBase.h"

class CCardWholeBodyUI;

namespace engine
{
class Button;
class ImageView;
class Layout;
class Text;
}

// The card-draw screen (screen type 30): the friend panel (price, friend points, single and ten
// friend draws paid in gold) and the rune panel (a showcase card flipping through the drawable
// cards of table 38, the single and ten rune draws, the time left to the next free rune draw
// and its red point). A draw button checks the card bag and the price and sends the request;
// the reply opens the draw result screen over this one.
class CTreasureBoxUI : public CUIBase
{
public:
    static const int TAG_FRIEND_PANEL = 97;
    static const int TAG_RUNE_PANEL = 98;
    static const int TAG_FRIEND_PRICE = 56;
    static const int TAG_FRIEND_POINTS = 57;
    static const int TAG_FRIEND_DRAWS = 39;
    static const int TAG_FRIEND_SINGLE = 21;
    static const int TAG_FRIEND_TEN = 147;
    static const int TAG_SHOWCASE_HOLDER = 16;
    static const int TAG_SHOWCASE_EFFECT = 14;
    static const int TAG_SHOWCASE_NAME = 26;
    static const int TAG_HP_GROWTH = 83;
    static const int TAG_ATK_GROWTH = 84;
    static const int TAG_SKILL1 = 85;
    static const int TAG_SKILL2 = 86;
    static const int TAG_FREE_TIMER = 22;
    static const int TAG_RUNE_SINGLE_PRICE = 32;
    static const int TAG_RUNE_TEN_PRICE = 31;
    static const int TAG_RUNE_SINGLE = 35;
    static const int TAG_RUNE_TEN = 33;
    static const int TAG_RED_POINT = 190;
    static const int HIDDEN_COUNT = 5; // controls hidden at every showcase change
    static const int TAG_HIDDEN[HIDDEN_COUNT];

    static const int TEXT_RUNE_SINGLE_PRICE = 24;
    static const int TEXT_FREE_TIMER = 25;
    static const int TEXT_RUNE_TEN_PRICE = 26;
    static const int TEXT_BAG_FULL = 57;
    static const int COMBIN_SHOWCASE = 114;
    static constexpr float FLIP_TIME = 0.5f;
    static constexpr float SHOWCASE_REST = 2.5f;

    CTreasureBoxUI() = default;
    ~CTreasureBoxUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool ReleaseUI() override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void FrameOnMove(float dt) override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    // The friend panel: price, points and how many draws the points pay for.
    void RefFriendUI();
    void RefRuneCost();
    // Hours, minutes and seconds of the time left.
    void RefFreeTime(unsigned int uSeconds);
    // False, leaving the timer as it is, once the free draw is due.
    bool CalFreeTime();
    void SetShowRedPoint(bool bShow);
    // True, after the bag-full prompt, when the owned cards fill the card bag.
    static bool CheckMaxLine(int nTextId = TEXT_BAG_FULL);

    // The checks and requests of the four draws, shared with the result screen's draw-again
    // buttons.
    static void DrawFriend(bool bTen);
    static void DrawRune(bool bTen);

    CCardWholeBodyUI* GetShowcase() const { return m_pShowcase; }
    int GetShowcaseIndex() const { return m_nShowcaseIndex; }
    int GetShowcaseCardId() const { return m_nShowcaseCardId; }
    int GetFlipStep() const { return m_nFlipStep; }
    bool IsFirstShow() const { return m_bFirstShow; }
    float GetBaseScaleX() const { return m_fBaseScaleX; }
    float GetBaseScaleY() const { return m_fBaseScaleY; }

private:
    // The next table 38 row after the shown one whose card table 9 holds; the showcase stays
    // when none does.
    void FinndCardIndex();
    void RefCardUI();
    void RefCardImageUI();
    void BlankCardUI();
    // One step of the endless flip; each step's effect ends into the next.
    void PlayFlipStep(int nStep);
    void OnFlipStepEnd(int nId);

    void OnFriendSingle(engine::Ref* pSender, engine::TouchEventType eType);
    void OnFriendTen(engine::Ref* pSender, engine::TouchEventType eType);
    void OnRuneSingle(engine::Ref* pSender, engine::TouchEventType eType);
    void OnRuneTen(engine::Ref* pSender, engine::TouchEventType eType);

    CCardWholeBodyUI* m_pShowcase = nullptr;
    float m_fBaseScaleX = 1.0f;
    float m_fBaseScaleY = 1.0f;
    int m_nShowcaseIndex = -1;
    int m_nShowcaseCardId = 0;
    unsigned int m_uNextRefresh = 0;
    bool m_bFirstShow = true;
    int m_nFlipStep = 0;
    int m_nFlipEffect = 0;

    engine::Layout* m_pFriendPanel = nullptr;
    engine::Layout* m_pRunePanel = nullptr;
    engine::Text* m_pFriendPrice = nullptr;
    engine::Text* m_pFriendPoints = nullptr;
    engine::Text* m_pFriendDraws = nullptr;
    engine::Button* m_pFriendSingle = nullptr;
    engine::Button* m_pFriendTen = nullptr;
    engine::Widget* m_pHolder = nullptr;
    engine::Widget* m_pEffectAnchor = nullptr;
    engine::Text* m_pName = nullptr;
    engine::Widget* m_pHidden[HIDDEN_COUNT] = {};
    engine::Text* m_pHpGrowth = nullptr;
    engine::Text* m_pAtkGrowth = nullptr;
    engine::Text* m_pSkill1 = nullptr;
    engine::Text* m_pSkill2 = nullptr;
    engine::Text* m_pTimer = nullptr;
    engine::Text* m_pRuneSinglePrice = nullptr;
    engine::Text* m_pRuneTenPrice = nullptr;
    engine::Button* m_pRuneSingle = nullptr;
    engine::Button* m_pRuneTen = nullptr;
    engine::Widget* m_pRedPoint = nullptr;
};
