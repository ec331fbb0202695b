#pragma once

// The page the tournament screen shows.
enum FinalPageItem
{
    FinalPageItem_None = 0,
    FinalPageItem_Rank = 1,
    FinalPageItem_Description = 2,
    FinalPageItem_TopRank = 3,
};
