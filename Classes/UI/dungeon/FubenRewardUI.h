#pragma once

#include "UI/framework/UIBase.h"

class CCardUI;

namespace engine
{
class Text;
}

// One reward slot of the star-reward row: the holder with its card icon and the count.
struct FubenStarRewardUI
{
    engine::Widget* pHolder = nullptr;
    engine::Text* pCount = nullptr;
    CCardUI* pCard = nullptr;

    // The holder and the count together.
    void SetVisible(bool bVisible);
};

// The chapter's star-reward row below the stage rows: a clone of the row template (layout
// type 75) that offers the lowest tier not yet taken, with the chapter's stars against the
// tier's need and the claim button, lit with a pointer once the need is met.
class CFubenRewardUI : public CUIBase
{
public:
    static const int SLOT_COUNT = 3;
    static const int TAG_CLAIM = 54;
    static const int TAG_HIDDEN = 101;
    static const int TAG_POINTER = 98;
    static const int TAG_STARS = 95;

    CFubenRewardUI() = default;
    ~CFubenRewardUI() override;

    // Clones the template once; false without a template.
    bool InitRow(engine::Widget* pTemplate);
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    // Fills the row for the chapter's lowest untaken tier.
    void SetRewardData(int nChapter);
    int GetChapter() const { return m_nChapter; }
    // The tier's star need shown; 0 when none is.
    int GetShownNeed() const { return m_nNeed; }
    const FubenStarRewardUI& GetSlot(int nIndex) const { return m_arrSlots[nIndex]; }
    engine::Widget* GetClaimButton() const { return m_pClaim; }

    // The claim pointer (effect combination 148) centred on the widget; the stage list keeps
    // its id to stop it.
    void PlayPointEffect(engine::Widget* pWidget);

private:
    void Reset();
    void GetReward(engine::Ref* pSender, engine::TouchEventType eType);

    int m_nChapter = -1;
    int m_nNeed = 0;
    engine::Widget* m_pBound = nullptr;
    engine::Widget* m_pClaim = nullptr;
    engine::Widget* m_pHidden = nullptr;
    engine::Widget* m_pPointer = nullptr;
    engine::Text* m_pStars = nullptr;
    FubenStarRewardUI m_arrSlots[SLOT_COUNT];
};
