#pragma once

#include <string>
#include <vector>

namespace engine
{
class Widget;
}

// How a tutorial step locates the control it points at.
enum EFindType
{
    FIND_TRAVERSAL = 1,
    FIND_LV_ROW_INDEX = 2,
    FIND_LV_ROW_CTRL_TAG = 3,
    FIND_LV_ROW_CTRL_INDEX = 4,
    FIND_LV_ROW_CTRL_FIND = 5,
    FIND_LV_FIND = 6,
    FIND_LV_FIND_CHILD = 7,
    FIND_LV_CTRL_FIND_ID = 8,
    FIND_LV_CTRL_FIND_ID_CHILD = 9,
};

// Locates a widget inside a screen's tree from the '|'-separated integers of a step's
// find parameter. Reads the tree only.
class CFindCtrlBase
{
public:
    virtual ~CFindCtrlBase() = default;

    // Null for a null root.
    engine::Widget* FindControl(engine::Widget* pRoot, const std::string& strParam);

    int GetParamCount() const { return static_cast<int>(m_vecParam.size()); }
    std::string GetParamString(int i) const; // empty outside the list
    int GetParamInt(int i) const;            // 0 for a missing or empty parameter

    static engine::Widget* FindChild(engine::Widget* pWidget, int nTag);
    static engine::Widget* FindChild(engine::Widget* pWidget, const std::string& strName);
    static engine::Widget* SeekChild(engine::Widget* pWidget, int nTag);

protected:
    virtual engine::Widget* FindControl() = 0;

    engine::Widget* m_pRoot = nullptr;
    std::vector<std::string> m_vecParam;
};
