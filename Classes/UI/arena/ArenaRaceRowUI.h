#pragma once

#include <map>

#include "UI/framework/UIBase.h"

namespace engine
{
class Layout;
}

class CArenaPlayer;
class CCardUI;

// What the rows of the race lists (participants, round ranking) share: a clone of their row
// layout (each made once and kept for the run), the captain's head, the own-row mark, the
// line-up button that carries the participant's index, and the slide into the list.
class CArenaRaceRowUI : public CUIBase
{
public:
    ~CArenaRaceRowUI() override;

    // Once: clones the row template and binds; false without a template.
    bool InitRow();
    float GetLayoutX() const { return m_fLayoutX; }

    // Row j of a race list slides in from the right, j × 0.1 s after the others, shown when it
    // starts to move.
    static void SlideIn(CUIBase* pRowScreen, float fLayoutX, int j, float fRowHeight);
    // Draws a participant's captain with its stars into a head; only for a card of the table.
    static void ShowCaptain(CCardUI* pHead, EUIType eOwner, const CArenaPlayer& player);
    // The row template of a layout-only type, made on first use.
    static engine::Widget* GetTemplate(EUIType eRowType);
    // Tests drop the shared templates between runs; the game keeps them.
    static void ReleaseTemplates();

protected:
    CArenaRaceRowUI(EUIType eRowType, EUIType eOwner);

    // The head into its holder, and the line-up button's handler.
    void BindRow(engine::Widget* pHeadHolder, engine::Widget* pOwnMark, engine::Widget* pLineUp);
    bool AddLineUpTouch();
    // Empty head, row hidden, no participant on the button, own-row mark hidden.
    void ResetRow();
    // The captain, the index on the button and the own-row mark of the participant.
    void ShowRowParticipant(const CArenaPlayer& player);

    CCardUI* m_pHead = nullptr;

private:
    void OnLineUp(engine::Ref* pSender, engine::TouchEventType eType);

    static std::map<EUIType, engine::Layout*> m_mapTemplate;

    EUIType m_eRowType;
    EUIType m_eOwner;
    engine::Widget* m_pOwnMark = nullptr;
    engine::Widget* m_pLineUp = nullptr;
    float m_fLayoutX = 0.0f;
};
