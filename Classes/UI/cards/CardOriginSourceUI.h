#pragma once

#include "UI/framework/UIBase.h"

// Where a card or item comes from (screen type 56). Its opener writes the id to list into
// m_nItemID, then calls OnShowPanel.
class CCardOriginSourceUI : public CUIBase
{
public:
    CCardOriginSourceUI() = default;

    // Ids of 1000 and above are equipment, lower ones items; 0 after closing.
    int m_nItemID = 0;
};
