#pragma once

#include <map>
#include <vector>

#include "engine/Size.h"

#include "UI/framework/UIBase.h"

class CCardUI;
class CMsgParam;

namespace engine
{
class Button;
class Text;
}

// What a card draw yielded (screen type 37). A draw reply shows it directly, clears it,
// pushes every drawn entry and starts its effect: an opening, then the icons fly one by one
// from a common start point to their places; a drawn card opens the card reveal (78) and the
// dealing goes on when the reveal closes. At the end the screen shows the balance of the draw
// kind, how many more draws it pays for, and the buttons to draw again or close.
class CTreasureBoxShowUI : public CUIBase
{
public:
    enum EShowType
    {
        EShowType_Friend = 0,
        EShowType_Rune = 1,
    };

    static const int TAG_CLOSE = 134;
    static const int ANCHOR_COUNT = 11; // anchors 0 to 9 for ten draws, 10 for a single one
    static const int SINGLE_ANCHOR = 10;
    static const int TAG_ANCHORS[ANCHOR_COUNT];
    static const int TAG_AGAIN_SINGLE = 209;
    static const int TAG_AGAIN_TEN = 210;
    static const int TAG_FRIEND_MARK = 211;
    static const int TAG_BALANCE = 212;
    static const int TAG_RUNE_MARK = 213;
    static const int TAG_TIPS = 214;
    static const int TAG_OPEN_EFFECT = 56;
    static const int TAG_LOOP_EFFECT = 156;
    static const int COMBIN_OPEN = 125;
    static const int COMBIN_LOOP = 126;
    static const int TEXT_FRIEND_TIPS = 30;
    static const int TEXT_RUNE_TIPS = 31;
    static const int TEXT_BAG_FULL = 42;
    static constexpr const char* CLOSE_KEY = "TreasureBox_CardShowEnd";

    CTreasureBoxShowUI() = default;
    ~CTreasureBoxShowUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool ReleaseUI() override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override {}
    void OnHidePanel() override;

    // "TreasureBoxShow_ClearUI"
    void ClearUI(CMsgParam& param);
    // "TreasureBoxShow_PushCard" {card id, entry count (float), already owned, count (object)}
    void PushCard(CMsgParam& param);
    // "TreasureBoxShow_PushItem" {id, entry count (float), count (object)}
    void PushItem(CMsgParam& param);
    // "TreasureBoxShow_StartEffect" {draw kind}
    void StartEffect(CMsgParam& param);
    // "TreasureBox_CardShowEnd", posted by the reveal when it closes.
    void CardShowEnd(CMsgParam& param);

    // The icon of a place, made when missing; null for a negative index.
    CCardUI* GetCardItem(int nIndex);
    // Never called: the tips, then only the single-draw icon's or every other icon's parent.
    void SingleShow(EShowType eType);
    void AllShow(EShowType eType);

    EShowType GetShowType() const { return m_eShowType; }
    bool IsTouchOn() const { return m_bTouch; }
    int GetDealtCount() const { return m_nDealt; }
    const std::vector<int>& GetEntries() const { return m_vecEntries; }
    const std::vector<bool>& GetRevealFlags() const { return m_vecReveal; }
    const std::vector<bool>& GetOwnedFlags() const { return m_vecOwned; }
    const std::vector<CCardUI*>& GetIcons() const { return m_vecIcons; }
    engine::Widget* GetAnchor(int nIndex) const;

private:
    int PlaceIndex(float fEntryCount) const;
    void HideAll();
    void ShowTips();
    void Finish();
    void OnOpenEnd(int nId);
    void StartLoop();
    void OnLoopEnd(int nId);
    // Deals the next entry when one is left.
    void DealNext();
    void OnMoveEnd(int nId);
    void OnPauseEnd(int nId);
    void DrawAgain(bool bTen);

    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);
    void OnAgainSingle(engine::Ref* pSender, engine::TouchEventType eType);
    void OnAgainTen(engine::Ref* pSender, engine::TouchEventType eType);

    std::vector<CCardUI*> m_vecIcons;
    EShowType m_eShowType = EShowType_Friend;
    bool m_bTouch = true;
    std::vector<int> m_vecEntries;
    std::vector<bool> m_vecReveal;
    std::vector<bool> m_vecOwned;
    engine::Size m_anchorSizes[ANCHOR_COUNT];
    int m_nDealt = 0;
    int m_nOpenEffect = 0;
    int m_nLoopEffect = 0;
    std::map<int, int> m_mapMoveEntry; // move effect id -> the entry it deals

    engine::Button* m_pClose = nullptr;
    engine::Widget* m_pAnchors[ANCHOR_COUNT] = {};
    engine::Button* m_pAgainSingle = nullptr;
    engine::Button* m_pAgainTen = nullptr;
    engine::Widget* m_pFriendMark = nullptr;
    engine::Widget* m_pRuneMark = nullptr;
    engine::Text* m_pBalance = nullptr;
    engine::Text* m_pTips = nullptr;
    engine::Widget* m_pOpenAnchor = nullptr;
    engine::Widget* m_pLoopAnchor = nullptr;
};
