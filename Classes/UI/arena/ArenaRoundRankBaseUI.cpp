/*
 * Fills one row of the round ranking with rank, previous rank, time and answer count, on top of
 * the head and button handling of the shared row class. SetRankData resets the row first and then
 * writes only what is known, so values without a source stay blank. Positions count from 0 inside
 * the code and from 1 on screen.
 */
#include "UI/arena/ArenaRoundRankBaseUI.h"

#include <string>

#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/AnswerParam.h"
#include "arena/ArenaPlayer.h"
#include "game/Roots.h"

namespace
{
const int TAG_LEVEL = 82;
const int TAG_NAME = 84;
const int TAG_HEAD = 87;
const int TAG_OWN_MARK = 3351;
const int TAG_TIME = 92;
const int TAG_RANK = 93;
const int TAG_PREV_RANK = 94;
const int TAG_RANK_UP = 102;
const int TAG_RANK_DOWN = 237;
const int TAG_RANK_SAME = 239;
const int TAG_ANSWERS = 103;
const int TAG_LINE_UP = 137;
const int TEXT_ROUND_TIME = 79;
const int TEXT_PREV_RANK = 78;

std::string Text(int nId, const CFormatArgs& vecArgs)
{
    return CTextFormat::Format(Tables() != nullptr ? Tables()->GetConfigText(nId) : std::string(), vecArgs);
}
} // namespace

CArenaRoundRankBaseUI::CArenaRoundRankBaseUI()
    : CArenaRaceRowUI(EUIType_ArenaRoundRankItem, EUIType_ArenaRoundRankUI)
{
}

bool CArenaRoundRankBaseUI::DoDataExchange()
{
    BindCtrl(m_pLevel, TAG_LEVEL);
    BindCtrl(m_pName, TAG_NAME);
    BindCtrl(m_pHeadHolder, TAG_HEAD);
    BindCtrl(m_pOwnMark, TAG_OWN_MARK);
    BindCtrl(m_pTime, TAG_TIME);
    BindCtrl(m_pRank, TAG_RANK);
    BindCtrl(m_pPrevRank, TAG_PREV_RANK);
    BindCtrl(m_pRankUp, TAG_RANK_UP);
    BindCtrl(m_pRankDown, TAG_RANK_DOWN);
    BindCtrl(m_pRankSame, TAG_RANK_SAME);
    BindCtrl(m_pAnswers, TAG_ANSWERS);
    BindCtrl(m_pLineUp, TAG_LINE_UP);
    BindRow(m_pHeadHolder, m_pOwnMark, m_pLineUp);
    return true;
}

bool CArenaRoundRankBaseUI::DoEventAdd()
{
    return AddLineUpTouch();
}

// Rank, name and level are not cleared here, because SetRankData overwrites them on each call.
void CArenaRoundRankBaseUI::ResetUIData()
{
    ResetRow();
    for (engine::Widget* pMark : {m_pRankUp, m_pRankDown, m_pRankSame})
        CUIToolHelper::ShowCtrl(pMark, false);
    for (engine::Text* pText : {m_pTime, m_pPrevRank, m_pAnswers})
        CUIToolHelper::SetCtrlText(pText, " ");
}

void CArenaRoundRankBaseUI::SetRankData(const CArenaPlayer& player, int nPos, int nPrevious, int nRound)
{
    ResetUIData();
    ShowRowParticipant(player);
    CUIToolHelper::SetCtrlText(m_pName, player.m_strName);
    CUIToolHelper::SetCtrlText(m_pLevel, std::to_string(player.m_nLevel));
    CUIToolHelper::SetCtrlText(m_pRank, std::to_string(nPos + 1));
    // Without a record for this round, time and answer count keep the blank text from the reset.
    if (const AnswerParam* pRecord = player.GetAnswerParamByRoundNum(nRound))
    {
        // Dividing by 100.0f keeps the fraction: 1234 becomes 12.34.
        CUIToolHelper::SetCtrlText(m_pTime, Text(TEXT_ROUND_TIME, {pRecord->m_nTime / 100.0f}));
        CUIToolHelper::SetCtrlText(m_pAnswers, std::to_string(pRecord->m_nAnswerNum));
    }
    if (nPrevious >= 0)
    {
        CUIToolHelper::SetCtrlText(m_pPrevRank, Text(TEXT_PREV_RANK, {nPrevious + 1}));
        // A smaller position is a better rank: from previous 4 to position 1 the up mark appears,
        // with 5 as the previous rank and 2 as the new one.
        engine::Widget* pMark = nPrevious > nPos ? m_pRankUp : (nPrevious < nPos ? m_pRankDown : m_pRankSame);
        CUIToolHelper::ShowCtrl(pMark, true);
    }
}
