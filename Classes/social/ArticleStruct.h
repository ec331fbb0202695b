#pragma once

// One mail attachment or reward entry. Kinds: 1 card, 2 item or equipment, 3 gold, 4 rune,
// 5 level and experience, 6 coupons, 7 stamina, 8 shown only, 9 PvP coin, 10 crusade coin.
struct ArticleStruct
{
    int nCount = 0;
    int nId = 0;
    int nKind = 0;
};
