#pragma once

#include "UI/framework/UIBase.h"

class CCardUI;
struct TaskReward;

namespace engine
{
class Layout;
}

// One row of the task screen: a clone of row template 80 with the task's name, description,
// progress, up to two rewards and either the claim button or the go-to button.
class CTaskBaseUI : public CUIBase
{
public:
    static const int TAG_FRAME = 2;
    static const int TAG_ICON = 3;
    static const int TAG_NAME = 4;
    static const int TAG_TIPS = 5;
    static const int TAG_PROGRESS = 6;
    static const int TAG_HIDDEN_1 = 7;
    static const int TAG_CLAIM = 11;
    static const int TAG_HIDDEN_2 = 13;
    static const int TAG_REWARDS = 23;
    static const int TAG_GO_TO = 29;
    static const int SLOT_COUNT = 2;

    CTaskBaseUI() = default;
    ~CTaskBaseUI() override;

    // Clones the row template (made once and kept); false without it.
    bool InitRow();
    bool DoEventAdd() override;
    void SetTaskData(int nTask);
    // The reward's picture into the image, or into the card icon for cards and items.
    static void _SetTaskIcon(engine::Widget* pImage, CCardUI* pCard, const TaskReward& reward);
    // The go-to table: the screen a task points to, with its parameter.
    static void ForwardUI(int nForwardUI, int nForwardData);

    // Tests drop the shared template between runs; the game keeps it.
    static void ReleaseTemplate();

private:
    void OnClaim(engine::Ref* pSender, engine::TouchEventType eType);
    void OnGoTo(engine::Ref* pSender, engine::TouchEventType eType);
    engine::Widget* Ctrl(int nTag) const;

    static engine::Layout* m_pTemplate;

    CCardUI* m_pIconCard = nullptr;
    CCardUI* m_pSlotCard[SLOT_COUNT] = {};
};
