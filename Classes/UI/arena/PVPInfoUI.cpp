/*
 * Fills and shows one row that serves both the PvP ranking and the battle reports. Init must
 * succeed before the setters have controls to write to; it builds the row from a template shared
 * by all rows through a static pointer. SetShowContent then picks the group of controls for the
 * mode, and the other setters write single values or narrow what it made visible. Rows can be
 * refilled for another player, so a caller sets every value its mode shows, including the id that
 * the info button sends.
 */
#include "UI/arena/PVPInfoUI.h"

#include "engine/Layout.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "Support/Utility.h"
#include "UI/cards/CardUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/PvpSend.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"

namespace
{
const int TAG_INFO = 123;
const int TAG_WIN = 124;
const int TAG_LOSE = 139;
const int TAG_UP = 125;
const int TAG_DOWN = 126;
const int TAG_RANK = 127;
const int TAG_NAME = 131;
const int TAG_TIME = 132;
const int TAG_RANK_CHANGE = 1047;
const int TAG_FIGHT_CAPTION = 1238;
const int TAG_FIGHT = 1239;
const int TAG_LEVEL = 1237;
const int TAG_HEAD = 128;

const int TEXT_DAYS = 89;
const int TEXT_HOURS = 90;
const int TEXT_MINUTES = 91;
const uint64_t SECONDS_PER_DAY = 86400;
const uint64_t SECONDS_PER_HOUR = 3600;
const uint64_t SECONDS_PER_MINUTE = 60;
const int MODE_REPORTS = 1;

} // namespace

// Created by the first Init that finds it null and used by later rows; it holds one reference of
// its own until ReleaseTemplate.
engine::Layout* CPVPInfoUI::m_pTemplate = nullptr;

CPVPInfoUI::~CPVPInfoUI()
{
    // The head sits in a holder that belongs to the row's widgets, so it is destroyed before the
    // row's reference to the root is given up.
    CCardUI::Destroy(m_pHead);
    if (m_pRoot != nullptr)
        m_pRoot->release();
    m_pRoot = nullptr;
}

void CPVPInfoUI::ReleaseTemplate()
{
    if (m_pTemplate != nullptr)
        m_pTemplate->release();
    m_pTemplate = nullptr;
}

bool CPVPInfoUI::Init()
{
    if (m_pRoot != nullptr)
        return true;
    if (m_pTemplate == nullptr && Screens() != nullptr)
    {
        m_pTemplate = Screens()->CreateWidget(EUIType_PVPInfoUI);
        // The extra reference keeps the template alive between rows; ReleaseTemplate gives it
        // back.
        if (m_pTemplate != nullptr)
            m_pTemplate->retain();
    }
    if (!InitFromTemplate(m_pTemplate, EUIType_PVPInfoUI))
        return false;
    BindCtrl(m_pInfoBtn, TAG_INFO);
    BindCtrl(m_pWin, TAG_WIN);
    BindCtrl(m_pLose, TAG_LOSE);
    BindCtrl(m_pUp, TAG_UP);
    BindCtrl(m_pDown, TAG_DOWN);
    BindCtrl(m_pRank, TAG_RANK);
    BindCtrl(m_pName, TAG_NAME);
    BindCtrl(m_pTime, TAG_TIME);
    BindCtrl(m_pRankChange, TAG_RANK_CHANGE);
    BindCtrl(m_pFightCaption, TAG_FIGHT_CAPTION);
    BindCtrl(m_pFight, TAG_FIGHT);
    BindCtrl(m_pLevel, TAG_LEVEL);
    BindCtrl(m_pHeadHolder, TAG_HEAD);
    if (m_pHead == nullptr)
        m_pHead = CCardUI::CreateInHolder(m_pHeadHolder, ECardUIType_CardHead);
    AddTouchEvent<CPVPInfoUI>(m_pInfoBtn, &CPVPInfoUI::_OnClickRoleInfo);
    return true;
}

// Shows a whole group at once, both result marks and both arrows included. SetResult, ShowUpDown
// and SetUpDown must therefore come after it. Head, name and level belong to both modes and are
// not touched.
void CPVPInfoUI::SetShowContent(int nMode)
{
    const bool bReports = nMode == MODE_REPORTS;
    for (engine::Widget* pReport : {m_pWin, m_pLose, m_pUp, m_pDown, static_cast<engine::Widget*>(m_pTime),
                                    static_cast<engine::Widget*>(m_pRankChange)})
        CUIToolHelper::ShowCtrl(pReport, bReports);
    for (engine::Widget* pRanking :
         {static_cast<engine::Widget*>(m_pRank), m_pFightCaption, static_cast<engine::Widget*>(m_pFight)})
        CUIToolHelper::ShowCtrl(pRanking, !bReports);
}

void CPVPInfoUI::SetResult(bool bWon)
{
    CUIToolHelper::ShowCtrl(m_pWin, bWon);
    CUIToolHelper::ShowCtrl(m_pLose, !bWon);
}

// Ranks count from 0, so 0 is shown as "1". Widening before the addition keeps the largest int
// from overflowing.
void CPVPInfoUI::SetRank(int nRank)
{
    CUIToolHelper::SetCtrlText(m_pRank, std::to_string(static_cast<long long>(nRank) + 1));
}

void CPVPInfoUI::SetName(const std::string& strName)
{
    CUIToolHelper::SetCtrlText(m_pName, strName);
}

// Uses the largest unit that fits and drops the remainder: 90000 seconds give 1 day, 86399 give 23
// hours, 3599 give 59 minutes and 20 give 1 minute. Only the day count can outgrow an int, so only
// it is clamped.
std::string CPVPInfoUI::AgeText(uint64_t uSeconds)
{
    if (uSeconds / SECONDS_PER_DAY >= 1)
        return CTextFormat::Format(UIText(TEXT_DAYS),
                                   {ClampToInt(static_cast<long long>(uSeconds / SECONDS_PER_DAY))});
    if (uSeconds / SECONDS_PER_HOUR >= 1)
        return CTextFormat::Format(UIText(TEXT_HOURS), {static_cast<int>(uSeconds / SECONDS_PER_HOUR)});
    const uint64_t uMinutes = uSeconds / SECONDS_PER_MINUTE;
    return CTextFormat::Format(UIText(TEXT_MINUTES), {static_cast<int>(uMinutes >= 1 ? uMinutes : 1)});
}

void CPVPInfoUI::SetTime(uint64_t uTime)
{
    // Without a clock the time now is 0, which makes the age 0 and the text one minute.
    const uint64_t uNow =
        Logic() != nullptr && Logic()->GetTimeMgr() != nullptr ? Logic()->GetTimeMgr()->GetTimestamp() : 0;
    // A fight stamped after the clock counts as just now.
    CUIToolHelper::SetCtrlText(m_pTime, AgeText(uNow > uTime ? uNow - uTime : 0));
}

// A card id below 1 hides the head. The last line shows it again, which matters when a row that
// had no head is refilled.
void CPVPInfoUI::SetHead(int nCardId, int nStar)
{
    if (m_pHead == nullptr || m_pHead->GetRoot() == nullptr)
        return;
    if (nCardId < 1)
    {
        m_pHead->GetRoot()->setVisible(false);
        return;
    }
    m_pHead->SetCardHeadByItemID(EUIType_PVPInfoUI, nCardId);
    m_pHead->SetCardStar(EUIType_PVPInfoUI, nStar);
    m_pHead->GetRoot()->setVisible(true);
}

void CPVPInfoUI::SetUpDownRank(int nChange)
{
    CUIToolHelper::SetCtrlText(m_pRankChange, std::to_string(nChange));
}

void CPVPInfoUI::SetUpDown(bool bUp)
{
    CUIToolHelper::ShowCtrl(m_pUp, bUp);
    CUIToolHelper::ShowCtrl(m_pDown, !bUp);
}

// Switches both arrows together with the number, so SetUpDown has to follow a true call to leave
// just one arrow.
void CPVPInfoUI::ShowUpDown(bool bShown)
{
    CUIToolHelper::ShowCtrl(m_pUp, bShown);
    CUIToolHelper::ShowCtrl(m_pDown, bShown);
    CUIToolHelper::ShowCtrl(m_pRankChange, bShown);
}

void CPVPInfoUI::SetBattlePower(int nFight)
{
    CUIToolHelper::SetCtrlText(m_pFight, std::to_string(nFight));
}

void CPVPInfoUI::SetLevel(int nLevel)
{
    CUIToolHelper::SetCtrlText(m_pLevel, std::to_string(nLevel));
}

void CPVPInfoUI::_OnClickRoleInfo(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        CPvpSend::SendGetPvpChallengeInfo(m_uDBID);
}
