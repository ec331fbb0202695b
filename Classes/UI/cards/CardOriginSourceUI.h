#pragma once

#include "UI/framework/UIBase.h"

// Where a card or item comes from (screen type 56). Its opener names the item whose sources
// it lists, then shows it.
class CCardOriginSourceUI : public CUIBase
{
public:
    CCardOriginSourceUI() = default;

    void SetItemId(int nItemId) { m_nItemId = nItemId; }
    int GetItemId() const { return m_nItemId; }

private:
    int m_nItemId = 0;
};
