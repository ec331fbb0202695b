/*
 * Fills one participant row by binding its own controls and leaving head, own-row mark and line-up
 * button to the shared row class. SetParticipant clears the row before it writes the new data.
 */
#include "UI/arena/ArenaParticipantBaseUI.h"

#include <string>

#include "engine/Text.h"

#include "UI/framework/UIToolHelper.h"
#include "arena/ArenaPlayer.h"

namespace
{
const int TAG_HEAD = 72;
const int TAG_OWN_MARK = 3352;
const int TAG_NAME = 70;
const int TAG_LINE_UP = 69;
const int TAG_LEVEL = 75;
} // namespace

CArenaParticipantBaseUI::CArenaParticipantBaseUI()
    : CArenaRaceRowUI(EUIType_ArenaParticipantItem, EUIType_ArenaParticipantUI)
{
}

bool CArenaParticipantBaseUI::DoDataExchange()
{
    BindCtrl(m_pHeadHolder, TAG_HEAD);
    BindCtrl(m_pOwnMark, TAG_OWN_MARK);
    BindCtrl(m_pName, TAG_NAME);
    BindCtrl(m_pLineUp, TAG_LINE_UP);
    BindCtrl(m_pLevel, TAG_LEVEL);
    // Runs after the lookups above, because BindRow receives the pointers themselves.
    BindRow(m_pHeadHolder, m_pOwnMark, m_pLineUp);
    return true;
}

bool CArenaParticipantBaseUI::DoEventAdd()
{
    return AddLineUpTouch();
}

void CArenaParticipantBaseUI::ResetUIData()
{
    ResetRow();
}

void CArenaParticipantBaseUI::SetParticipant(const CArenaPlayer& player)
{
    // The reset also hides the row; it becomes visible again when SlideIn starts its move.
    ResetUIData();
    ShowRowParticipant(player);
    CUIToolHelper::SetCtrlText(m_pName, player.m_strName);
    CUIToolHelper::SetCtrlText(m_pLevel, std::to_string(player.m_nLevel));
}
