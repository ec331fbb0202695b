/*
 * Builds fades that end at opacity 0; clone copies the tag, while reverse gives an untagged FadeIn
 * of the same duration.
 */
#include "engine/FadeOut.h"

#include "engine/FadeIn.h"

namespace engine
{

FadeOut* FadeOut::create(float fDuration)
{
    FadeOut* pRet = new FadeOut();
    pRet->initWithDuration(fDuration, 0);
    pRet->autorelease();
    return pRet;
}

FadeOut* FadeOut::clone() const
{
    FadeOut* pRet = create(m_fDuration);
    pRet->setTag(m_nTag);
    return pRet;
}

FadeTo* FadeOut::reverse() const
{
    return FadeIn::create(m_fDuration);
}

} // namespace engine
