/*
 * Lists the activities as tiles that tell whether each is open and how long until it closes or
 * opens. A refresh runs EvaluateActivity on each record, copies the result into a tile taken from
 * the extended activity helper, lets that helper sort the tiles and then puts their roots into the
 * list view. Showing the panel starts a refresh, and so does a change of the clock's minute while
 * it is visible. The sort fields must be set on a tile before the sort, since the list is filled
 * from the sorted order.
 */
#include "UI/dungeon/ActivityUI.h"

#include <algorithm>
#include <vector>

#include "engine/Layout.h"
#include "engine/ListView.h"

#include "Support/TextFormat.h"
#include "UI/dungeon/ActivityOutItem.h"
#include "core/TimeMgr.h"
#include "dungeon/ActivityHelper.h"
#include "dungeon/ActivityHelperEx.h"
#include "dungeon/FubenMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "tables/ActivityData.h"

namespace
{
const int TEXT_NOT_OPEN = 6;
const int TEXT_OPEN = 16;
const int TEXT_OPENS_IN = 17;
const int TEXT_CLOSES_IN = 18;
const int TEXT_HOURS = 19;
const int TEXT_MINUTES = 20;
const int TEXT_OPEN_LEVEL = 23;
const int TEXT_DAYS = 35;

const engine::Color3B OPEN_COLOUR(255, 255, 255);
const engine::Color3B CLOSED_COLOUR(255, 0, 0);

// Without the tables the text is empty, so callers need no check of their own.
std::string Text(int nId)
{
    return Tables() != nullptr ? Tables()->GetConfigText(nId) : std::string();
}

// Text nFirst, the number, then text nUnit.
std::string Wait(int nFirst, long long nNumber, int nUnit)
{
    return Text(nFirst) + std::to_string(nNumber) + Text(nUnit);
}
} // namespace

bool CActivityUI::DoDataExchange()
{
    BindCtrl(m_pList, TAG_LIST);
    BindCtrl(m_pSlider, TAG_SLIDER);
    return true;
}

void CActivityUI::OnShowPanel()
{
    _RefreshActivityList();
    if (m_pList != nullptr)
        m_pList->jumpToTop();
}

void CActivityUI::OnHidePanel()
{
    if (m_pList != nullptr)
        m_pList->removeAllItems();
}

void CActivityUI::FrameOnMove(float)
{
    const CTimeMgr* pClock = Logic() != nullptr ? Logic()->GetTimeMgr() : nullptr;
    // Only the minute of the hour is compared, and it is not updated while the panel is hidden.
    // Reopening in another minute therefore refreshes once more on the next frame.
    if (pClock == nullptr || !GetVisible() || pClock->GetMinute() == m_nLastMinute)
        return;
    // The first frame only learns the minute.
    const bool bSeen = m_nLastMinute >= 0;
    m_nLastMinute = pClock->GetMinute();
    if (bSeen)
        _RefreshActivityList();
}

// Works from the weekday and start hours of the record: first the windows of today, then the wait
// for a later day. It is not a pure query, because a window that is open or still to come today is
// also reported to the activity helper.
SActivityTileState CActivityUI::EvaluateActivity(int nActivity, const CActivityData& activity)
{
    SActivityTileState tile;
    tile.strOpening = Text(TEXT_NOT_OPEN);
    tile.strTime = " ";
    const CTimeMgr* pClock = Logic() != nullptr ? Logic()->GetTimeMgr() : nullptr;
    // Without a clock the tile stays not open, with a blank time and key 0.
    if (pClock == nullptr)
        return tile;
    CActivityHelper* pHelper = Logic()->GetActivityHelper();
    // Weekday 0 becomes 7, so that it follows 1 to 6 and the search for a later day in the same
    // week works.
    const int nToday = pClock->GetWeekDay() == 0 ? 7 : pClock->GetWeekDay();
    const int h = pClock->GetHour();
    const int m = pClock->GetMinute();
    // The duration is in minutes and is split into whole hours and a rest: 90 gives H = 1 and M =
    // 30.
    const int H = static_cast<int>(activity.GetLasting() / 60.0f);
    const int M = static_cast<int>(activity.GetLasting() - static_cast<float>(H * 60));

    const std::set<int>& setDays = activity.GetWeekdays();
    const int nFirstDay = setDays.empty() ? -1 : *setDays.begin();
    const bool bOpenToday = setDays.count(nToday) != 0;
    // upper_bound skips today itself; 0 means that no later day is left before the week wraps.
    auto itNext = setDays.upper_bound(nToday);
    const int nNextDay = itNext != setDays.end() ? *itNext : 0;

    if (bOpenToday)
    {
        // The first start hour whose window is not over decides the tile and returns; windows
        // already over fall through to the next one.
        for (int s : activity.GetHours())
        {
            const int e = s + H;
            if (h < s)
            {
                if (pHelper != nullptr)
                    pHelper->RefreshGoActivityInfo(nActivity, s, e);
                tile.strOpening = Text(TEXT_NOT_OPEN);
                // From two hours on the wait is in whole hours, below that in minutes to the full
                // hour: for a start at 12, 11:45 gives 15 minutes and key 900.
                if (s - h >= 2)
                {
                    tile.strTime = Wait(TEXT_OPENS_IN, s - h, TEXT_HOURS);
                    tile.uKey = static_cast<uint64_t>(s - h) * 3600;
                }
                else
                {
                    tile.strTime = Wait(TEXT_OPENS_IN, 60 - m, TEXT_MINUTES);
                    tile.uKey = static_cast<uint64_t>(60 - m) * 60;
                }
                return tile;
            }
            // The end includes the rest minutes: a start at 10 lasting 90 minutes has e = 11 and
            // stays open until 11:29.
            if (h < e || (h == e && m < M))
            {
                if (pHelper != nullptr)
                    pHelper->RefreshGoActivityInfo(nActivity, s, e);
                CPlayer* pPlayer = ThePlayer();
                const int nLevel =
                    pPlayer != nullptr ? pPlayer->GetFubenMgr()->GetActivityOpenLevel(nActivity) : 0;
                const int nOwnLevel = pPlayer != nullptr ? pPlayer->GetDynamicData()->GetCurLevel() : 0;
                // A level of 0 means no limit. A level that is too low changes the text and the
                // tint, but the tile still counts as in window.
                tile.bLevelAllows = !(nLevel > 0 && nLevel > nOwnLevel);
                tile.strOpening = tile.bLevelAllows ? Text(TEXT_OPEN)
                                                    : CTextFormat::Format(Text(TEXT_OPEN_LEVEL), {nLevel});
                // Two or more hours left are shown without the rest minutes. For the window from
                // 10 lasting 90 minutes, 10:20 gives r = 1 and 60 - 20 + 30 = 70 minutes, and
                // 11:10 gives r = 0 and 30 - 10 = 20 minutes.
                const int r = e - h;
                long long nLeft = 0;
                if (r >= 2)
                {
                    tile.strTime = Wait(TEXT_CLOSES_IN, r, TEXT_HOURS);
                    tile.uKey = static_cast<uint64_t>(r) * 3600;
                }
                else
                {
                    nLeft = r == 1 ? 60 - m + M : std::max(1, M - m);
                    tile.strTime = Wait(TEXT_CLOSES_IN, nLeft, TEXT_MINUTES);
                    tile.uKey = static_cast<uint64_t>(nLeft) * 60;
                }
                tile.bInWindow = true;
                return tile;
            }
            tile.strOpening = Text(TEXT_NOT_OPEN);
        }
    }

    // No window left today: the wait until the next one.
    const int d = nNextDay > 0 ? nNextDay - nToday : 7 - nToday + nFirstDay;
    if (d >= 2)
    {
        tile.strTime = Wait(TEXT_OPENS_IN, d, TEXT_DAYS);
        tile.uKey = static_cast<uint64_t>(d) * 86400;
        return tile;
    }
    const int f = bOpenToday && !activity.GetHours().empty() ? *activity.GetHours().begin() : -1;
    // When today is an opening day too, its first start hour is used for tomorrow: start 10 seen
    // at 12 gives 10 - 12 + 24 = 22 hours.
    const int hh = f - h + 24;
    if (hh >= 1)
    {
        tile.strTime = Wait(TEXT_OPENS_IN, hh, TEXT_HOURS);
        tile.uKey = static_cast<uint64_t>(hh) * 3600;
        return tile;
    }
    const int nMinutes = std::max(1, 60 - m);
    tile.strTime = Wait(TEXT_OPENS_IN, nMinutes, TEXT_MINUTES);
    tile.uKey = static_cast<uint64_t>(nMinutes) * 60;
    return tile;
}

void CActivityUI::_RefreshActivityList()
{
    CActivityHelperEx* pEx = Logic() != nullptr ? Logic()->GetActivityHelperEx() : nullptr;
    if (pEx == nullptr || Tables() == nullptr)
        return;
    if (m_pList != nullptr)
        m_pList->removeAllItems();
    // The helper's vector has to be emptied as well, or the tiles of the last refresh would be
    // sorted and listed again.
    pEx->ClearVecItem();
    // Every activity in ascending id: the ids start at 1, so walking 0 to the record count
    // less one would leave out the last.
    std::vector<const CActivityData*> vActivities;
    const int nCount = Tables()->GetDataCount(TABLE_ACTIVITY);
    for (int i = 0; i < nCount; ++i)
    {
        if (const auto* pActivity =
                dynamic_cast<const CActivityData*>(Tables()->GetDataByIndex(TABLE_ACTIVITY, i)))
            vActivities.push_back(pActivity);
    }
    std::sort(vActivities.begin(), vActivities.end(),
              [](const CActivityData* pA, const CActivityData* pB) { return pA->GetId() < pB->GetId(); });
    int nFilled = 0;
    for (const CActivityData* pActivity : vActivities)
    {
        // The tiles are limited, and because the records are in ascending id, those with the
        // highest ids are left out.
        if (nFilled >= CActivityHelperEx::TILE_COUNT)
            break;
        const int nActivity = pActivity->GetId();
        const SActivityTileState tile = EvaluateActivity(nActivity, *pActivity);
        CActivityOutItem* pItem = pEx->GetActivityOutItem(nFilled++);
        pItem->InitUI();
        pItem->SetColor(tile.bInWindow && tile.bLevelAllows ? OPEN_COLOUR : CLOSED_COLOUR);
        // The id follows the window alone, so a tile barred only by level still carries its
        // activity id, while a closed one carries -1.
        pItem->SetActivityId(tile.bInWindow ? nActivity : -1);
        pItem->SetOpening(tile.strOpening);
        pItem->SetOpenTime(tile.strTime);
        pItem->SetActivityPic(pActivity->GetImage());
        pItem->m_nInWindow = tile.bInWindow ? 1 : 0;
        pItem->m_uKey = tile.uKey;
        pItem->m_nActivityId = nActivity;
        pEx->PustItemInVec(pItem);
    }
    pEx->SortActivity();
    for (int i = 0; i < pEx->GetVecItemSize(); ++i)
    {
        CActivityOutItem* pItem = pEx->GetActivityOutItemAfterSort(i);
        pItem->SetCanUse(pItem->m_nInWindow != 0);
        if (m_pList != nullptr && pItem->GetRoot() != nullptr)
            m_pList->pushBackCustomItem(pItem->GetRoot());
    }
    if (m_pList != nullptr)
        m_pList->refreshView();
}
