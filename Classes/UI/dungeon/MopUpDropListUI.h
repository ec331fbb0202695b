#pragma once

#include <utility>
#include <vector>

#include "engine/Ref.h"

class CCardUI;
class CMsgParam;

namespace engine
{
class Layout;
class Text;
class Widget;
}

// The drop row of one sweep run, or of the stage's fixed sweep drops: a clone of the row
// template (layout type 117) whose five slots show the drops one after another, each with
// action 102. A dropped card waits for the card reveal to close ("PlayCardEffectEnd") before
// the next drop; only the row that waits goes on.
class CMopUpDropListUI : public engine::Ref
{
public:
    static const int SLOT_COUNT = 5;
    static const int TAG_DROPS = 168;
    static const int TAG_NOTHING = 167;
    static const int TAG_SLOT_FIRST = 169;

    CMopUpDropListUI() = default;
    ~CMopUpDropListUI() override;
    CMopUpDropListUI(const CMopUpDropListUI&) = delete;
    CMopUpDropListUI& operator=(const CMopUpDropListUI&) = delete;

    // Clones the shared template (made on first use), binds the row and subscribes to the
    // reveal's close; false without a template.
    bool Init();
    // Starts showing the run's drops (cards first, then items by ascending id), or the
    // nothing-dropped text.
    void SetMopNum(int nRun);
    // Starts showing the stage's fixed sweep drops, each count times the runs.
    void SetMopExtraItem();

    engine::Widget* GetRoot() const { return m_pRoot; }
    CCardUI* GetSlot(int nIndex) const
    {
        return nIndex >= 0 && nIndex < SLOT_COUNT ? m_arrCard[nIndex] : nullptr;
    }
    bool IsWaitCardShow() const { return m_bWaitCardShow; }

    // Tests drop the shared template between runs; the game keeps it.
    static void ReleaseTemplate();

private:
    void Reset();
    void ShowSlot(int nSlot);
    void DrawCard(int nSlot, int nCardId);
    void DrawItem(int nSlot, int nItemId, int nCount);
    void PlayCardEffectCallBack(int nId);
    void CardAddEffect(CMsgParam& param);
    void PlayItemEffectCallBack(int nId);
    void PlayEffectExtraCallBack(int nId);
    void PlayNothingCallBack(int nId);
    // The next drop after a slot's action: a card, else the next item, else the run ends.
    void NextItem();

    static engine::Layout* m_pPanelTemplate;

    int m_nMopNum = 0;
    int m_nSlotIndex = 0;
    int m_nCardIndex = 0;
    int m_nItemIndex = 0;
    int m_nExtraIndex = 0;
    bool m_bWaitCardShow = false;
    engine::Widget* m_pRoot = nullptr;
    engine::Widget* m_pDrops = nullptr;
    engine::Widget* m_arrHolder[SLOT_COUNT] = {};
    CCardUI* m_arrCard[SLOT_COUNT] = {};
    engine::Text* m_pNothing = nullptr;
    std::vector<int> m_vCards;
    std::vector<std::pair<int, int>> m_vItems; // item id, count, ascending ids
};
