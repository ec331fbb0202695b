#include "UIBase.h"

bool CUIBase::InitUI(engine::Widget* pRoot)
{
    // The root goes first because derived bindings look their controls up in it.
    m_pRoot = pRoot;
    DoDataExchange();
    DoEventAdd();
    return true;
}
