/*
 * Builds fades that end at opacity 255; clone copies the tag, while reverse gives an untagged
 * FadeOut of the same duration.
 */
#include "engine/FadeIn.h"

#include "engine/FadeOut.h"

namespace engine
{

FadeIn* FadeIn::create(float fDuration)
{
    FadeIn* pRet = new FadeIn();
    pRet->initWithDuration(fDuration, 255);
    pRet->autorelease();
    return pRet;
}

FadeIn* FadeIn::clone() const
{
    FadeIn* pRet = create(m_fDuration);
    pRet->setTag(m_nTag);
    return pRet;
}

FadeTo* FadeIn::reverse() const
{
    return FadeOut::create(m_fDuration);
}

} // namespace engine
