#pragma once

// The player's right and total answers per question class, from the login replies.
class CIndividualStatistics
{
public:
    CIndividualStatistics() = default;
};
