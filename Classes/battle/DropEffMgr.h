#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Vec2.h"

#include "core/BaseMgr.h"

namespace engine
{
class ImageView;
class Node;
class Sprite;
class Widget;
}

class CBaseEvent;
class CCardUI;
class CStandUI;

// One drop: the cards and items of a dying monster (slot 7 to 11), or the money and item
// of the treasure box (slot 0), with the places their boxes fly to.
struct SDropInfo
{
    int nPos = -1;
    int nMoney = 0;
    std::vector<int> vCardIds;
    std::vector<engine::Vec2> vCardPos;
    std::vector<int> vItemIds;
    std::vector<engine::Vec2> vItemPos;
    // Treasure-box opening effect id -> the point its contents come out at.
    std::map<int, engine::Vec2> mapBoxPos;
};

// One flying box on the battle scene and its glow.
struct SImageDropInfo
{
    static const int GLOW_COMBIN_ID = 113;

    int nKind = 0; // 1 card, 2 item
    int nId = 0;
    int nEffectId = 0;
    engine::ImageView* pIcon = nullptr;

    void StopEffect();
    // Restarts the glow on the image.
    void PlayEffect(engine::Widget* pImage);
    void OutFadeEffect(float fSeconds);
};

// Plays the drops of a fight: a dying monster's cards and items fall out as boxes that fly
// to their places, open and turn into icons that fly into the battle scene's counters; the
// treasure box between rounds does the same with its money and item. It counts what was
// shown in the fight state and tells the fight flow when the last animation has ended,
// because a round ends only after its drops. Every step that finds nothing to move removes
// what it made and runs the end check, so the end is always reported. Main thread only.
class CDropEffMgr : public CBaseMgr
{
public:
    static const int KIND_CARD = 1;
    static const int KIND_ITEM = 2;
    static const int TREASURE_SLOT = 0;

    CDropEffMgr() = default;
    ~CDropEffMgr() override;
    CDropEffMgr(const CDropEffMgr&) = delete;
    CDropEffMgr& operator=(const CDropEffMgr&) = delete;

    // A monster's drops after the delay; nothing when it drops nothing.
    void PlayDropBoxEffect(int nPos, float fDelay);
    // The treasure box's money and item after the delay. With neither above 0 there is
    // nothing to show and the treasure-box step is reported over at once (once the other
    // drops have ended).
    void PlayTreaboxDropEffect(int nMoney, int nItemId, float fDelay);
    // No box, move, loot icon, wait, treasure effect, coin or scale is left.
    bool IsEffectEnd() const;
    // Ends everything at once without reporting.
    void ForceExit();

    SDropInfo* GetDropInfo(int nPos);
    void EreaseDropInfo(int nPos);
    // Replaces the slot's drop and computes its places.
    void PushDropInfo(int nPos, const std::vector<int>& vCards, const std::vector<int>& vItems);
    // Replaces the slot's drop by the money and, above 0, one item (no places).
    void PushDropInfo(int nPos, int nMoney, int nItemId);

    // Icon look-ups; each logs a line and gives "" or 0 when the record is missing.
    static std::string GetCardIcon(int nId);
    static std::string GetCardFrame(int nId);
    static int GetCardLevel(int nId);
    static std::string GetItemIcon(int nId);
    static std::string GetItemFrame(int nId);
    static bool IsItem(int nId);
    static engine::Sprite* CreateMoneySprite();
    static engine::Sprite* CreateItemSprite(int nId);
    static engine::Sprite* CreateCardSprite(int nId);

    // The fight cache's drops of the slot's enemy place in the current round.
    static std::vector<int> GetDropCardItemID(int nPos);
    static std::vector<int> GetDropItemItemID(int nPos);

    // Effect callbacks.
    void OnPlayDropEffect(int nId);
    void TreaBoxMoveEnd(int nId);
    void OnOpen(int nId);
    void OnImageDelWaitEnd(int nId);
    void OnItemImageMove1End(int nId);
    void OnItemImageMoveEnd(int nId);
    void OnScaleEffectEnd(int nId);
    void OnTreaDropboxEffectEnd(int nId);
    void OnMoneyImageMove1End(int nId);
    void OnMoneyImageMoveEnd(int nId);

    const std::vector<SDropInfo>& GetDrops() const { return m_vDrops; }
    const std::map<engine::Widget*, SImageDropInfo>& GetBoxes() const { return m_mapBoxes; }
    const std::set<CCardUI*>& GetLootWidgets() const { return m_setLoot; }
    const std::set<engine::Sprite*>& GetMoneySprites() const { return m_setMoney; }
    std::size_t GetRunningCount() const { return m_setMoves.size() + m_setWaits.size() + m_setScales.size(); }
    int GetTreasureEffectId() const { return m_nTreasureEffectId; }
    bool IsTreasureDrop() const { return m_bTreasureDrop; }

private:
    void PlayDropEffect(int nPos, float fDelay);
    void CalDopInfoPos(SDropInfo& drop);
    void CreateDropBoxImage(const engine::Vec2& ptStart, int nPos, int nKind, int nId,
                            const engine::Vec2& ptPlace);
    // A card or item icon for the loot, rooted, or null when it has no picture or no root.
    CCardUI* CreateLootWidget(int nKind, int nId);
    // A plain wait on the widget layer, tracked among the waits; 0 when it cannot play.
    int PlayWait(float fDelay, engine::Widget* pBox, void (CDropEffMgr::*pCallBack)(int));
    // Rises the node by configuration float 128 over 127 seconds, registered with the
    // event manager and tracked among the moves; 0 when it cannot play.
    int PlayRise(engine::Node* pNode, void* pTag1, engine::Widget* pTarget,
                 void (CDropEffMgr::*pCallBack)(int));
    // Scales the node down and moves it onto the target counter; the move's id, 0 when it
    // cannot play.
    int PlayFlyToCounter(engine::Node* pNode, void* pTag1, engine::Widget* pTarget,
                         void (CDropEffMgr::*pMoveEnd)(int));
    void RemoveBox(engine::Widget* pBox);
    void RemoveLoot(CCardUI* pLoot);
    void RemoveMoney(engine::Sprite* pCoin);
    // Reports the end of every drop to the fight flow and, after a treasure drop, the end
    // of the treasure-box step to the battle scene.
    void EndCheck();
    // Drops this manager's callbacks from every event it still tracks; bStop also stops
    // them.
    void DetachEvents(bool bStop);

    static CBaseEvent* FindEvent(int nId);
    static CStandUI* GetStandUI();
    static engine::Widget* GetWidgetLayer();
    static engine::Vec2 TreasurePoint();

    std::vector<SDropInfo> m_vDrops;
    std::map<engine::Widget*, SImageDropInfo> m_mapBoxes;
    std::set<CCardUI*> m_setLoot;
    std::set<engine::Sprite*> m_setMoney;
    std::set<int> m_setMoves;
    std::set<int> m_setWaits;
    std::set<int> m_setScales;
    int m_nTreasureEffectId = 0;
    bool m_bTreasureDrop = false;
};
