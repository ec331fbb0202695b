#pragma once

#include "engine/Ref.h"

class CCardUI;
class CFinishActivityInfo;

namespace engine
{
class Layout;
class Widget;
}

// One row of an activity stage's ranking: a clone of row template 108 with the player's
// name, rank, three values and up to five card heads.
class CActivityListItemUI : public engine::Ref
{
public:
    static const int TAG_BUTTON = 2;
    static const int TAG_SECOND = 3;
    static const int TAG_NAME = 5;
    static const int TAG_THIRD = 6;
    static const int TAG_RANK = 17;
    static const int TAG_FIRST = 18;
    static const int TAG_FIRST_CARD = 19; // to 23

    CActivityListItemUI() = default;
    ~CActivityListItemUI() override;
    CActivityListItemUI(const CActivityListItemUI&) = delete;
    CActivityListItemUI& operator=(const CActivityListItemUI&) = delete;

    // Clones the template once; false without it.
    bool InitUI();
    void AddActivityInfoToList(const CFinishActivityInfo& info);
    // Lets go of the row's widgets (the row can be made again).
    void ReleaseUI();
    engine::Layout* GetRoot() const { return m_pRoot; }
    CCardUI* GetCard(int nIndex) const { return nIndex >= 0 && nIndex < 5 ? m_pCards[nIndex] : nullptr; }

    // Tests drop the shared template between runs; the game keeps it.
    static void ReleaseTemplate();

private:
    engine::Widget* Ctrl(int nTag) const;

    static engine::Layout* m_pTemplate;

    engine::Layout* m_pRoot = nullptr;
    CCardUI* m_pCards[5] = {};
};
