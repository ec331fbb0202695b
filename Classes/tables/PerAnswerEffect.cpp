/*
 * Builds the added function on the first call; later calls return the same object, which the
 * effect owns and callers must not delete.
 */
#include "tables/PerAnswerEffect.h"

SPerAnswerAddFunc* CPerAnswerEffect::CreatePerAnswerAddFunc()
{
    if (!m_pAddFunc)
        m_pAddFunc.reset(new SPerAnswerAddFunc());
    return m_pAddFunc.get();
}
