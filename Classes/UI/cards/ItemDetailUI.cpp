#include "UI/cards/ItemDetailUI.h"

#include "UI/framework/PromptHelper.h"
#include "cards/CardHelper.h"
#include "cards/CardSend.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardData.h"
#include "player/PropsContainer.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/EquipParam.h"

void CItemDetailUI::CrossEquipment()
{
    CPlayer* pPlayer = ThePlayer();
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, m_nCrossEquipId);
    if (pPlayer == nullptr || pEquip == nullptr ||
        FindRecord<CCardParam>(TABLE_CARD, m_nCrossCardId) == nullptr)
        return;
    const CCardData* pCard = pPlayer->GetCardContainer()->GetCardDataByItemID(m_nCrossCardId);
    if (pCard == nullptr || pCard->GetCurEquipID(m_nCrossSlot) > 0)
        return;
    if (pPlayer->GetPropsContainer()->GetPropsNum(m_nCrossEquipId) > 0 &&
        !pPlayer->GetCardHelper()->CheckCardLevelByEquip(m_nCrossCardId, m_nCrossEquipId))
    {
        CGameLogicMgr* pLogic = Logic();
        if (pLogic != nullptr && pLogic->GetPromptHelper() != nullptr)
            pLogic->GetPromptHelper()->PromptInfo(EPrompt_Equip, CFormatArgs{pEquip->GetNeedLevel()});
        return;
    }
    CCardSend::SendPutOnEquip(m_nCrossCardId, m_nCrossSlot);
}
