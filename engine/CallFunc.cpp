#include "engine/CallFunc.h"

namespace engine
{

CallFunc* CallFunc::create(std::function<void()> function)
{
    CallFunc* pRet = new CallFunc();
    pRet->m_function = std::move(function);
    pRet->autorelease();
    return pRet;
}

void CallFunc::update(float)
{
    if (m_function)
    {
        // A copy: the function may stop the action that holds it.
        std::function<void()> function = m_function;
        function();
    }
}

CallFunc* CallFunc::clone() const
{
    CallFunc* pRet = create(m_function);
    pRet->setTag(m_nTag);
    return pRet;
}

} // namespace engine
