/*
 * Maps a slot to its seven widget tags, from a table for slots 0 to 2 and by formula beyond.
 */
#include "UI/dungeon/FubenItem.h"

void FubenItem::TagsOf(int nSlot, int (&nTags)[7])
{
    // Root, name, star text, level lock, open, passed, star picture.
    static const int FIRST[3][7] = {
        {31, 34, 38, 63, 74, 75, 37}, {32, 35, 40, 64, 76, 77, 39}, {33, 36, 42, 65, 78, 79, 41}};
    if (nSlot >= 0 && nSlot < 3)
    {
        for (int i = 0; i < 7; ++i)
            nTags[i] = FIRST[nSlot][i];
        return;
    }
    // Slot 4 starts at 97; its picture, listed last, is 99.
    const int r = 90 + 7 * (nSlot - 3);
    const int offsets[7] = {0, 1, 3, 4, 5, 6, 2};
    for (int i = 0; i < 7; ++i)
        nTags[i] = r + offsets[i];
}
