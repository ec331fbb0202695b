#pragma once

namespace engine
{
class Text;
class Widget;
}

// One league block of the league overview (screen 119): the league's arenas with the current
// one marked, its icon and name, its lower limit and reward, and the current-league highlight.
// Not a screen: the overview binds and draws it.
class ArenaLeagueUnitUI
{
public:
    static constexpr int ARENA_COUNT = 3;

    // The tags of one block.
    struct STags
    {
        int nArena[ARENA_COUNT];
        int nMark[ARENA_COUNT];
        int nIcon;
        int nName;
        int nColour;
        int nLowerLimit;
        int nReward;
        int nHighlight;
        int nRoot;
        int nSpare; // bound, no use
    };

    ArenaLeagueUnitUI() = default;

    // Binds the block under its root, a child of the container; missing controls are reported.
    void Bind(engine::Widget* pContainer, const STags& tags);
    // Arena texts, marks and highlight hidden.
    void Reset();

    engine::Text* m_pArena[ARENA_COUNT] = {};
    engine::Widget* m_pMark[ARENA_COUNT] = {};
    engine::Widget* m_pIcon = nullptr;
    engine::Text* m_pName = nullptr;
    engine::Text* m_pColour = nullptr;
    engine::Text* m_pLowerLimit = nullptr;
    engine::Text* m_pReward = nullptr;
    engine::Widget* m_pHighlight = nullptr;
    engine::Widget* m_pRoot = nullptr;
    engine::Widget* m_pSpare = nullptr;
};
