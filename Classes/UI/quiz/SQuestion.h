#pragma once

// One bead's question of an exchange: the question id and four option values, each a
// 1-based index into the question's answer set. All four stay 0 when fewer than four
// options could be drawn (true/false questions answer with their own buttons).
struct SQuestion
{
    static constexpr int OPTION_COUNT = 4;

    int m_nQuestionId = 0;
    int m_aOption[OPTION_COUNT] = {0, 0, 0, 0};
};
