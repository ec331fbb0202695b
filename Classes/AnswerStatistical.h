#pragma once

// Right and total answers per question of the current fight.
class CAnswerStatistical
{
public:
    CAnswerStatistical() = default;
};
