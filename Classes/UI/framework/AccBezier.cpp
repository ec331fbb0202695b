/*
 * Eases a bezier move in by squaring its progress: at half the time, 0.5, the curve is evaluated
 * at 0.25.
 */
#include "UI/framework/AccBezier.h"

CAccBezier* CAccBezier::create(float fDuration, const engine::BezierConfig& config)
{
    CAccBezier* pRet = new CAccBezier();
    pRet->initWithDuration(fDuration, config);
    pRet->m_toConfig = config;
    pRet->autorelease();
    return pRet;
}

void CAccBezier::update(float t)
{
    engine::BezierTo::update(t * t);
}

CAccBezier* CAccBezier::clone() const
{
    CAccBezier* pRet = create(m_fDuration, m_toConfig);
    pRet->setTag(m_nTag);
    return pRet;
}
