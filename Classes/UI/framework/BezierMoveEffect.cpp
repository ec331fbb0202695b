/*
 * Builds a randomly bent path for a node from one row of the bezier table. CreateAction places two
 * control points along the straight line from start to end, pushes both sideways and hands the
 * curve to CAccBezier. StartAction puts the node on the start point when one was given. A missing
 * row is replaced by fixed default values, so a curve is still made.
 */
#include "UI/framework/BezierMoveEffect.h"

#include <algorithm>

#include "engine/BezierConfig.h"
#include "engine/Node.h"

#include "Support/Utility.h"
#include "UI/framework/AccBezier.h"
#include "tables/BezierData.h"
#include "tables/ETable.h"
#include "tables/TableDataMgr.h"

namespace
{
// The curve a missing bezier row stands for.
CBezierData DefaultBezier()
{
    CBezierData data;
    data.m_fPt1Dis = 0.33f;
    data.m_fPt2Dis = 0.66f;
    data.m_fPt1OffMin = 50.0f;
    data.m_fPt1OffMax = 100.0f;
    data.m_fPt1OffMin2 = 50.0f;
    data.m_fPt1OffMax2 = 100.0f;
    data.m_fPt2OffMin = 50.0f;
    data.m_fPt2OffMax = 50.0f;
    data.m_fPt2OffMin2 = 50.0f;
    data.m_fPt2OffMax2 = 50.0f;
    return data;
}

// Orders the bounds before drawing, so a row may give them either way round: -50 and -100 become a
// draw from -100 to -50.
float RandomBetween(float fA, float fB)
{
    return Random(std::min(fA, fB), std::max(fA, fB));
}
} // namespace

CBezierMoveEffect::CBezierMoveEffect(engine::Node* pNode, const engine::Vec2& ptStart,
                                     const engine::Vec2& ptEnd, float fDuration, int nBezierId, float fDelay,
                                     bool bFlag)
    : CActionBaseEffect(EEventType_Move, pNode, fDelay, bFlag)
    , m_ptStart(ptStart)
    , m_ptEnd(ptEnd)
    , m_fDuration(fDuration)
    , m_nBezierId(nBezierId)
    , m_bHasStart(true)
{
}

CBezierMoveEffect::CBezierMoveEffect(engine::Node* pNode, const engine::Vec2& ptEnd, float fDuration,
                                     int nBezierId, float fDelay, bool bFlag)
    : CActionBaseEffect(EEventType_Move, pNode, fDelay, bFlag)
    , m_ptEnd(ptEnd)
    , m_fDuration(fDuration)
    , m_nBezierId(nBezierId)
    , m_bHasStart(false)
{
}

const CBezierData* CBezierMoveEffect::GetBezierData(int nId)
{
    // A missing table manager gives null just like a missing row, and CreateAction then uses the
    // default curve.
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    return pTables != nullptr ? pTables->GetData<CBezierData>(TABLE_BEZIER, nId) : nullptr;
}

engine::FiniteTimeAction* CBezierMoveEffect::CreateAction()
{
    const engine::Vec2 ptStart = m_bHasStart ? m_ptStart : engine::Vec2(0.0f, 0.0f);
    const engine::Vec2 ptDelta = m_ptEnd - ptStart;
    const CBezierData* pRow = GetBezierData(m_nBezierId);
    const CBezierData fallback = DefaultBezier();
    const CBezierData& data = pRow != nullptr ? *pRow : fallback;

    // The distances are fractions of the path, not lengths: from (0, 0) to (300, 0) the default
    // 0.33 and 0.66 give (99, 0) and (198, 0).
    engine::Vec2 ptControl1 = ptStart + ptDelta * data.m_fPt1Dis;
    engine::Vec2 ptControl2 = ptStart + ptDelta * data.m_fPt2Dis;

    // A quarter turn counter-clockwise of the path's direction; straight up for no path.
    float fLength = ptDelta.length();
    // Dividing by the length makes this a unit vector, so the row's offsets are real distances
    // whatever the path length. A path to (300, 0) gives (0, 1). The length test avoids a division
    // by zero when start and end are the same.
    engine::Vec2 ptSide =
        fLength > 0.0f ? engine::Vec2(-ptDelta.y, ptDelta.x) / fLength : engine::Vec2(0.0f, 1.0f);

    float fOffset1 = 0.0f;
    float fOffset2 = 0.0f;
    // One draw picks the set of ranges for both control points, so they never mix the two sets.
    // The sign of an offset decides the side: a negative one pushes against ptSide. The default
    // row has positive ranges in both sets and so bends to the same side on either draw.
    if (Random(0, 1) == 0)
    {
        fOffset1 = RandomBetween(data.m_fPt1OffMin, data.m_fPt1OffMax);
        fOffset2 = RandomBetween(data.m_fPt2OffMin, data.m_fPt2OffMax);
    }
    else
    {
        fOffset1 = RandomBetween(data.m_fPt1OffMin2, data.m_fPt1OffMax2);
        fOffset2 = RandomBetween(data.m_fPt2OffMin2, data.m_fPt2OffMax2);
    }
    ptControl1 += ptSide * fOffset1;
    ptControl2 += ptSide * fOffset2;
    m_ptControl1 = ptControl1;
    m_ptControl2 = ptControl2;

    engine::BezierConfig config;
    config.endPosition = m_ptEnd;
    config.controlPoint_1 = ptControl1;
    config.controlPoint_2 = ptControl2;
    return CAccBezier::create(m_fDuration, config);
}

void CBezierMoveEffect::StartAction()
{
    if (m_bHasStart && m_pNode != nullptr)
        m_pNode->setPosition(m_ptStart);
}
