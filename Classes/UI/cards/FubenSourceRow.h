#pragma once

#include "UI/framework/UIType.h"

namespace engine
{
class Text;
class Widget;
}

class CCardUI;

// One touchable stage row of the where-to-get lists (the where-to-get screen and the source
// panel of the equipment advance): the boss head, the map and stage names, today's entries
// and the map's difficulty. An open stage gives the row its id as user data; a closed one
// shows UI text 6 in red and keeps 0, so touching it does nothing.
class CFubenSourceRow
{
public:
    static const int TEXT_CLOSED = 6;
    static const int TEXT_DIFFICULTY_FIRST = 7; // 7 to 10 for difficulties 1 to 4

    CFubenSourceRow() = default;
    ~CFubenSourceRow();
    CFubenSourceRow(const CFubenSourceRow&) = delete;
    CFubenSourceRow& operator=(const CFubenSourceRow&) = delete;

    // Binds the row and its five controls by tag and puts a card head on the icon holder;
    // false without the row.
    bool Bind(engine::Widget* pParent, EUIType eType, int nRow, int nIcon, int nMap, int nStage, int nEntries,
              int nDifficulty);
    // Hidden, user data 0.
    void Reset();
    // Fills the row with the stage; false, leaving it as it was, without the stage or its map
    // record. The player's level counts only when bNeedLevel.
    bool Fill(int nStage, bool bNeedLevel);

    // Its map open and every earlier stage of it starred, and, when bNeedLevel, the player's
    // level at least the stage's.
    static bool IsStageOpen(int nStage, bool bNeedLevel);

    engine::Widget* GetRow() const { return m_pRow; }
    engine::Text* GetEntries() const { return m_pEntries; }

private:
    EUIType m_eType = EUIType_None;
    engine::Widget* m_pRow = nullptr;
    engine::Widget* m_pIconHolder = nullptr;
    CCardUI* m_pIcon = nullptr;
    engine::Text* m_pMap = nullptr;
    engine::Text* m_pStage = nullptr;
    engine::Text* m_pEntries = nullptr;
    engine::Text* m_pDifficulty = nullptr;
};
