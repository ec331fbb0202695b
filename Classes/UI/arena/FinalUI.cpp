#include "UI/arena/FinalUI.h"

#include <string>

#include "engine/Text.h"

#include "Support/DynamicNetPackage.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/FinalMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/DynamicData.h"
#include "tables/ConfigMgr.h"

namespace
{
const int TAG_ENTER_NUM = 491;
} // namespace

bool CFinalUI::DoDataExchange()
{
    BindCtrl(m_pEnterNum, TAG_ENTER_NUM);
    return true;
}

void CFinalUI::SetRankData(_SDynamicNetPackage& pack)
{
    CPlayer* pPlayer = ThePlayer();
    pack.Pop<int>(); // tournament id
    pack.Pop<int>(); // own rank
    const int nTotalHurt = pack.Pop<int>();
    if (pPlayer == nullptr || !pack.IsOk())
        return;
    pPlayer->GetFinalMgr()->m_nTotalHurt = nTotalHurt;
    ShowEnterNum();
}

void CFinalUI::RefreshFinalRankList(_SDynamicNetPackage& pack)
{
    (void)pack;
}

void CFinalUI::ShowEnterNum()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr || Logic() == nullptr || Logic()->GetConfigMgr() == nullptr)
        return;
    const int nLeft = Logic()->GetConfigMgr()->GetInt(EConfig_FinalEntriesDay) -
                      pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_FINAL_ENTRIES);
    CUIToolHelper::SetCtrlText(m_pEnterNum, std::to_string(nLeft));
}
