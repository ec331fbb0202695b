#include "UI/cards/CardInfoUI.h"

#include "UI/framework/UIManager.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"

void CCardInfoUI::RefreshUIByItemID(int nCardId, int nTriggerMode)
{
    if (nTriggerMode == 0 || ThePlayer() == nullptr || FindRecord<CCardParam>(TABLE_CARD, nCardId) == nullptr)
        return;
    m_nItemId = nCardId;
    m_nMode = nTriggerMode;
}

void CCardInfoUI::PlayAdvanceEffect()
{
    // The staging ends in the star-raise result shown over this screen, filled by the keys
    // the reply posted.
    ShowPanelDirect(EUIType_StrengthSucUI);
}
