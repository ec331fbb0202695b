/*
 * Sets up a horizontal scroll view and turns a quick swipe on it into a step of 1, -1 or 0.
 */
#include "UI/main/LineUpStrip.h"

#include "engine/ScrollView.h"

#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/ConfigMgr.h"

namespace
{
const float BOUNCE_DISTANCE = 25.0f;
const float EVENT_INTERVAL = 2.0f;
} // namespace

void CLineUpStrip::SetUp(engine::ScrollView* pStrip)
{
    if (pStrip == nullptr)
        return;
    pStrip->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    pStrip->setBounceEnabled(true);
    pStrip->setUserBounceEnabled(true);
    pStrip->setUserBounceDistance(engine::Vec2(BOUNCE_DISTANCE, BOUNCE_DISTANCE));
    pStrip->setEventInterval(EVENT_INTERVAL);
}

int CLineUpStrip::SwipeStep(const engine::ScrollView* pStrip, int nEvent)
{
    if (nEvent != engine::SCROLLVIEW_EVENT_QUICK_RELEASE || pStrip == nullptr ||
        pStrip->getDirection() != engine::ScrollView::Direction::HORIZONTAL)
        return 0;
    // Without the configuration the distance is 0, so any horizontal movement counts as a swipe.
    const float fDistance =
        Logic() != nullptr && Logic()->GetConfigMgr() != nullptr
            ? static_cast<float>(Logic()->GetConfigMgr()->GetInt(EConfig_LineUpSwipeDistance))
            : 0.0f;
    const float fBegan = pStrip->getTouchStartLocation().x;
    const float fEnd = pStrip->getTouchEndLocation().x;
    // Both tests are strict: with a distance of 100 and a start at 300, an end at 150 gives 1, an
    // end at 450 gives -1 and an end at exactly 200 gives 0.
    if (fBegan - fDistance > fEnd)
        return 1;
    if (fBegan + fDistance < fEnd)
        return -1;
    return 0;
}
