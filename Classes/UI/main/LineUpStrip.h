#pragma once

namespace engine
{
class ScrollView;
}

// The swipeable strip of line-up heads on the fight confirmations (arena race, tournament).
class CLineUpStrip
{
public:
    // Horizontal, bouncing 25 points both ways, a release within 2 s counting as quick.
    static void SetUp(engine::ScrollView* pStrip);
    // The line-up step of a scroll event: after a quick release of a horizontal strip, +1
    // for a drag that ends more than the configured distance (integer 420) left of its start,
    // -1 for one that ends as far right, 0 otherwise.
    static int SwipeStep(const engine::ScrollView* pStrip, int nEvent);
};
