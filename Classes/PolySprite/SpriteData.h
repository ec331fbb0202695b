#pragma once

// The grid a roll sprite draws: n x n cells over a band of the given size.
class CSpriteData
{
public:
    // Band kinds.
    enum
    {
        KIND_CEILING = 0,
        KIND_FLOOR = 1,
        KIND_LEFT_WALL = 2,
        KIND_RIGHT_WALL = 3,
    };

    // 0 until the grid is built.
    int m_nSize = 0;
    float m_fWidth = 0.0f;
    float m_fHeight = 0.0f;
    int m_nKind = KIND_CEILING;
};
