/*
 * Splits a find parameter into parts and hands the search to the subclass's FindControl without
 * arguments, which reads the root and the parts from members. The child helpers return null for a
 * null widget, so a search can chain them without a check after each step.
 */
#include "tutorial/FindCtrlBase.h"

#include "Support/Utility.h"
#include "engine/Widget.h"

engine::Widget* CFindCtrlBase::FindControl(engine::Widget* pRoot, const std::string& strParam)
{
    if (pRoot == nullptr)
        return nullptr;
    // Set before the virtual call because subclasses start from it; it stays set afterwards and is
    // good only while that widget lives.
    m_pRoot = pRoot;
    SplitString(strParam, m_vecParam, '|');
    return FindControl();
}

std::string CFindCtrlBase::GetParamString(int i) const
{
    if (i < 0 || i >= GetParamCount())
        return std::string();
    return m_vecParam[static_cast<size_t>(i)];
}

int CFindCtrlBase::GetParamInt(int i) const
{
    const std::string str = GetParamString(i);
    return str.empty() ? 0 : StringToInt(str);
}

engine::Widget* CFindCtrlBase::FindChild(engine::Widget* pWidget, int nTag)
{
    if (pWidget == nullptr)
        return nullptr;
    // A child that is not a Widget comes back as null, just like a missing one.
    return dynamic_cast<engine::Widget*>(pWidget->getChildByTag(nTag));
}

engine::Widget* CFindCtrlBase::FindChild(engine::Widget* pWidget, const std::string& strName)
{
    if (pWidget == nullptr)
        return nullptr;
    return dynamic_cast<engine::Widget*>(pWidget->getChildByName(strName));
}

engine::Widget* CFindCtrlBase::SeekChild(engine::Widget* pWidget, int nTag)
{
    if (pWidget == nullptr)
        return nullptr;
    return engine::Widget::seekWidgetByTag(pWidget, nTag);
}
