#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Layout;
class Text;
}

class CArenaPlayer;
class CCardUI;

// One row of the race participants (screen 87): a clone of the row template (layout type 88,
// made once and kept for the run) with the participant's captain, name and level.
class CArenaParticipantBaseUI : public CUIBase
{
public:
    CArenaParticipantBaseUI() = default;
    ~CArenaParticipantBaseUI() override;

    // Once: clones the template and binds; false without a template.
    bool InitRow();
    bool DoDataExchange() override;
    bool DoEventAdd() override;

    void ResetUIData();
    void SetParticipant(const CArenaPlayer& player);
    float GetLayoutX() const { return m_fLayoutX; }

    // Row j of a race list slides in from the right, j × 0.1 s after the others, shown when it
    // starts to move.
    static void SlideIn(CUIBase* pRowScreen, float fLayoutX, int j, float fRowHeight);
    // Draws a participant's captain with its stars into a head; only for a card of the table.
    static void ShowCaptain(CCardUI* pHead, EUIType eOwner, const CArenaPlayer& player);

    static engine::Widget* GetTemplate();
    static void ReleaseTemplate();

private:
    void OnLineUp(engine::Ref* pSender, engine::TouchEventType eType);

    static engine::Layout* m_pTemplate;

    engine::Widget* m_pHeadHolder = nullptr;
    engine::Widget* m_pOwnMark = nullptr;
    engine::Text* m_pName = nullptr;
    engine::Widget* m_pLineUp = nullptr;
    engine::Text* m_pLevel = nullptr;
    CCardUI* m_pHead = nullptr;
    float m_fLayoutX = 0.0f;
};
