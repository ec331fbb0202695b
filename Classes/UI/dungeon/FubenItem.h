#pragma once

namespace engine
{
class Text;
class Widget;
}

// One chapter slot of the dungeon map: its root (touchable, carrying the chapter id or -1)
// and the texts and star picture below it.
class FubenItem
{
public:
    // The tags of slot k: 31..33 for the first three, then seven a slot from 90.
    static void TagsOf(int nSlot, int (&nTags)[7]);

    engine::Widget* m_pRoot = nullptr;
    engine::Text* m_pName = nullptr;
    engine::Text* m_pStar = nullptr;
    engine::Text* m_pLevelLock = nullptr;
    engine::Text* m_pOpen = nullptr;
    engine::Text* m_pPassed = nullptr;
    engine::Widget* m_pStarPicture = nullptr;
};
