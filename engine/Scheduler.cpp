/*
 * Runs posted functions, every-frame updates and interval timers once per update(). The lists own
 * the entries, while the target map holds plain pointers to the live ones for quick look-up.
 * Removal happens in two steps: an entry is marked and taken out of the map at once, but its
 * memory stays until collectGarbage() runs outside a pass. Entries scheduled during a pass wait in
 * pending lists, which the same function merges afterwards. The removal counters must match the
 * number of marked entries, since they decide when a sweep is worthwhile.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine
{

Scheduler::~Scheduler() = default;

// The returned pointer stays valid when other targets are added, but not once this target is
// erased from the map.
Scheduler::TargetEntries* Scheduler::findTarget(void* pTarget) const
{
    auto it = m_mapTargets.find(pTarget);
    return it == m_mapTargets.end() ? nullptr : const_cast<TargetEntries*>(&it->second);
}

// May erase the target's entries, so a pointer obtained from findTarget() must not be used after
// this call.
void Scheduler::forgetTargetIfEmpty(void* pTarget)
{
    auto it = m_mapTargets.find(pTarget);
    if (it != m_mapTargets.end() && it->second.pUpdate == nullptr && it->second.vecTimers.empty())
    {
        m_mapTargets.erase(it);
    }
}

// Marks the timer and unlinks it from its target; the object itself survives, because its own
// callback may be running. The early return keeps a second removal from being counted twice.
void Scheduler::removeTimer(Timer& timer)
{
    if (timer.bRemoved)
    {
        return;
    }
    timer.bRemoved = true;
    ++m_nRemovedTimers;
    if (TargetEntries* pEntries = findTarget(timer.pTarget))
    {
        auto& vec = pEntries->vecTimers;
        auto it = std::find(vec.begin(), vec.end(), &timer);
        if (it != vec.end())
        {
            *it = vec.back();
            // The last pointer has filled the gap, which avoids shifting the rest; this list needs
            // no order.
            vec.pop_back();
        }
        forgetTargetIfEmpty(timer.pTarget);
    }
}

void Scheduler::removeUpdate(UpdateEntry& entry)
{
    if (entry.bRemoved)
    {
        return;
    }
    entry.bRemoved = true;
    ++m_nRemovedUpdates;
    if (TargetEntries* pEntries = findTarget(entry.pTarget))
    {
        if (pEntries->pUpdate == &entry)
        {
            pEntries->pUpdate = nullptr;
        }
        forgetTargetIfEmpty(entry.pTarget);
    }
}

void Scheduler::schedule(std::function<void(float)> callback, void* pTarget, float fInterval,
                         unsigned nRepeat, float fDelay, bool bPaused, const std::string& strKey)
{
    if (!callback)
    {
        return;
    }
    // Removing the old timer first keeps the key unique within the target. The new one starts with
    // no elapsed time and no executions.
    unschedule(strKey, pTarget);
    std::unique_ptr<Timer> pTimer(new Timer());
    Timer& timer = *pTimer;
    timer.pTarget = pTarget;
    timer.strKey = strKey;
    timer.callback = std::move(callback);
    timer.fInterval = std::max(0.0f, fInterval);
    timer.fDelay = std::max(0.0f, fDelay);
    timer.fElapsed = 0.0f;
    timer.nRepeat = nRepeat;
    timer.nTimesExecuted = 0;
    timer.bUseDelay = timer.fDelay > 0.0f;
    timer.bPaused = bPaused;
    timer.bRemoved = false;
    // The plain pointer stays correct after ownership moves into a list, because only the
    // unique_ptr moves and not the timer.
    m_mapTargets[pTarget].vecTimers.push_back(&timer);
    (m_bUpdating ? m_vecPendingTimers : m_vecTimers).push_back(std::move(pTimer));
}

void Scheduler::schedule(std::function<void(float)> callback, void* pTarget, float fInterval, bool bPaused,
                         const std::string& strKey)
{
    schedule(std::move(callback), pTarget, fInterval, REPEAT_FOREVER, 0.0f, bPaused, strKey);
}

void Scheduler::unschedule(const std::string& strKey, void* pTarget)
{
    TargetEntries* pEntries = findTarget(pTarget);
    if (pEntries == nullptr)
    {
        return;
    }
    for (Timer* pTimer : pEntries->vecTimers)
    {
        if (pTimer->strKey == strKey)
        {
            // A target holds at most one live timer per key.
            removeTimer(*pTimer);
            // The loop has to end here: removeTimer() changes the list being walked and may erase
            // the target's entries altogether.
            break;
        }
    }
    collectGarbage(false);
}

bool Scheduler::isScheduled(const std::string& strKey, void* pTarget) const
{
    const TargetEntries* pEntries = findTarget(pTarget);
    if (pEntries == nullptr)
    {
        return false;
    }
    for (const Timer* pTimer : pEntries->vecTimers)
    {
        if (pTimer->strKey == strKey)
        {
            return true;
        }
    }
    return false;
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> pEntry)
{
    // Finds the place behind all entries of equal priority, so they keep their scheduling order:
    // adding 0 to priorities 0, 0, 5 puts it third.
    auto it = std::upper_bound(m_vecUpdates.begin(), m_vecUpdates.end(), pEntry->nPriority,
                               [](int nPriority, const std::unique_ptr<UpdateEntry>& e)
                               { return nPriority < e->nPriority; });
    m_vecUpdates.insert(it, std::move(pEntry));
}

void Scheduler::scheduleUpdate(void* pTarget, int nPriority, bool bPaused,
                               std::function<void(float)> callback)
{
    if (!callback)
    {
        return;
    }
    unscheduleUpdate(pTarget);
    std::unique_ptr<UpdateEntry> pEntry(
        new UpdateEntry{pTarget, nPriority, bPaused, false, std::move(callback)});
    m_mapTargets[pTarget].pUpdate = pEntry.get();
    if (m_bUpdating)
    {
        m_vecPendingUpdates.push_back(std::move(pEntry));
    }
    else
    {
        insertUpdate(std::move(pEntry));
    }
}

void Scheduler::unscheduleUpdate(void* pTarget)
{
    TargetEntries* pEntries = findTarget(pTarget);
    if (pEntries != nullptr && pEntries->pUpdate != nullptr)
    {
        // The entries may be gone after this call, so they are not touched again.
        removeUpdate(*pEntries->pUpdate);
        collectGarbage(false);
    }
}

bool Scheduler::isUpdateScheduled(void* pTarget) const
{
    const TargetEntries* pEntries = findTarget(pTarget);
    return pEntries != nullptr && pEntries->pUpdate != nullptr;
}

void Scheduler::unscheduleAllForTarget(void* pTarget)
{
    TargetEntries* pEntries = findTarget(pTarget);
    if (pEntries == nullptr)
    {
        return;
    }
    // Marked here and the target forgotten at once: removeTimer would edit the list
    // being walked.
    if (pEntries->pUpdate != nullptr && !pEntries->pUpdate->bRemoved)
    {
        pEntries->pUpdate->bRemoved = true;
        ++m_nRemovedUpdates;
    }
    for (Timer* pTimer : pEntries->vecTimers)
    {
        if (!pTimer->bRemoved)
        {
            pTimer->bRemoved = true;
            ++m_nRemovedTimers;
        }
    }
    // Only the look-up data goes here; the marked entries still belong to the lists until they are
    // collected.
    m_mapTargets.erase(pTarget);
    collectGarbage(false);
}

void Scheduler::unscheduleAll()
{
    for (auto* pList : {&m_vecUpdates, &m_vecPendingUpdates})
    {
        for (auto& pEntry : *pList)
        {
            pEntry->bRemoved = true;
        }
    }
    for (auto* pList : {&m_vecTimers, &m_vecPendingTimers})
    {
        for (auto& pTimer : *pList)
        {
            pTimer->bRemoved = true;
        }
    }
    // Every entry is now marked, including those marked earlier, so the counters are set to the
    // full sizes instead of being increased.
    m_nRemovedUpdates = m_vecUpdates.size() + m_vecPendingUpdates.size();
    m_nRemovedTimers = m_vecTimers.size() + m_vecPendingTimers.size();
    m_mapTargets.clear();
    collectGarbage(true);
}

// Sets flags only. A paused timer is not ticked, so it keeps its elapsed time and continues from
// there when resumed.
void Scheduler::pauseTarget(void* pTarget)
{
    if (TargetEntries* pEntries = findTarget(pTarget))
    {
        if (pEntries->pUpdate != nullptr)
        {
            pEntries->pUpdate->bPaused = true;
        }
        for (Timer* pTimer : pEntries->vecTimers)
        {
            pTimer->bPaused = true;
        }
    }
}

void Scheduler::resumeTarget(void* pTarget)
{
    if (TargetEntries* pEntries = findTarget(pTarget))
    {
        if (pEntries->pUpdate != nullptr)
        {
            pEntries->pUpdate->bPaused = false;
        }
        for (Timer* pTimer : pEntries->vecTimers)
        {
            pTimer->bPaused = false;
        }
    }
}

bool Scheduler::isTargetPaused(void* pTarget) const
{
    const TargetEntries* pEntries = findTarget(pTarget);
    if (pEntries == nullptr)
    {
        return false;
    }
    if (pEntries->pUpdate != nullptr && !pEntries->pUpdate->bPaused)
    {
        return false;
    }
    for (const Timer* pTimer : pEntries->vecTimers)
    {
        if (!pTimer->bPaused)
        {
            return false;
        }
    }
    // Reached when nothing is running: a target counts as paused only if it has at least one
    // entry.
    return pEntries->pUpdate != nullptr || !pEntries->vecTimers.empty();
}

void Scheduler::performFunctionInMainThread(std::function<void()> function)
{
    if (!function)
    {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutexFunctions);
    m_vecFunctions.push_back(std::move(function));
}

void Scheduler::runMainThreadFunctions()
{
    std::vector<std::function<void()>> vecNow;
    {
        std::lock_guard<std::mutex> lock(m_mutexFunctions);
        // Taking the whole list and releasing the lock before the calls lets a function post
        // another one without deadlock.
        vecNow.swap(m_vecFunctions);
    }
    for (auto& function : vecNow)
    {
        function();
    }
}

void Scheduler::fireTimer(Timer& timer, float dt)
{
    ++timer.nTimesExecuted;
    // A repeat count of 2 gives three calls: on the third, 3 > 2 removes the timer. Removal comes
    // before the callback, so the key is already free when the last call begins.
    if (timer.nRepeat != REPEAT_FOREVER && timer.nTimesExecuted > timer.nRepeat)
    {
        removeTimer(timer);
    }
    // The timer stays alive for the whole pass, even when the callback replaces or
    // unschedules it: entries are only freed between passes.
    timer.callback(dt);
}

void Scheduler::tickTimer(Timer& timer, float dt)
{
    timer.fElapsed += dt;
    if (timer.bUseDelay)
    {
        if (timer.fElapsed < timer.fDelay)
        {
            return;
        }
        // Time beyond the delay counts towards the intervals. With delay 1, interval 0.5 and a
        // step of 2.2, the timer fires once for the delay and twice for intervals, leaving about
        // 0.2.
        timer.fElapsed -= timer.fDelay;
        timer.bUseDelay = false;
        fireTimer(timer, timer.fDelay);
        // A zero interval must not reach the loop below, where the elapsed time would never
        // shrink.
        if (timer.fInterval <= 0.0f)
        {
            timer.fElapsed = 0.0f;
            return;
        }
    }
    else if (timer.fInterval <= 0.0f)
    {
        timer.fElapsed = 0.0f;
        fireTimer(timer, dt);
        return;
    }
    // Catch up on every interval that passed, so counted timers stay exact when the
    // time scale makes a frame longer than the interval.
    while (!timer.bRemoved && timer.fElapsed >= timer.fInterval)
    {
        // Subtracting instead of resetting carries the remainder into the next frame. The callback
        // receives the interval, not the frame time.
        timer.fElapsed -= timer.fInterval;
        fireTimer(timer, timer.fInterval);
    }
}

void Scheduler::update(float dt)
{
    // Runs before the updating flag is set, so whatever these functions schedule goes straight
    // into the main lists and can run in this same frame.
    runMainThreadFunctions();

    dt *= m_fTimeScale;
    m_bUpdating = true;
    // Lists only grow between passes (new entries wait in the pending lists) and
    // entries are only freed between passes, so indices and references stay valid.
    for (size_t i = 0; i < m_vecUpdates.size(); ++i)
    {
        UpdateEntry& entry = *m_vecUpdates[i];
        if (!entry.bRemoved && !entry.bPaused)
        {
            entry.callback(dt);
        }
    }
    for (size_t i = 0; i < m_vecTimers.size(); ++i)
    {
        Timer& timer = *m_vecTimers[i];
        if (!timer.bRemoved && !timer.bPaused)
        {
            tickTimer(timer, dt);
        }
    }
    // Has to be cleared before collecting, which does nothing while the flag is set and would
    // leave new entries pending.
    m_bUpdating = false;
    collectGarbage(false);
}

void Scheduler::collectGarbage(bool bAll)
{
    if (m_bUpdating)
    {
        return;
    }
    auto updateGone = [](const std::unique_ptr<UpdateEntry>& e) { return e->bRemoved; };
    auto timerGone = [](const std::unique_ptr<Timer>& t) { return t->bRemoved; };
    const size_t nUpdates = m_vecUpdates.size() + m_vecPendingUpdates.size();
    // With 10 entries, 4 removed ones wait and the fifth triggers the sweep. Passes skip the
    // marked entries in the meantime.
    if (m_nRemovedUpdates > 0 && (bAll || 2 * m_nRemovedUpdates >= nUpdates))
    {
        // remove_if keeps the order of the remaining entries, so the list stays sorted by
        // priority.
        m_vecUpdates.erase(std::remove_if(m_vecUpdates.begin(), m_vecUpdates.end(), updateGone),
                           m_vecUpdates.end());
        m_vecPendingUpdates.erase(
            std::remove_if(m_vecPendingUpdates.begin(), m_vecPendingUpdates.end(), updateGone),
            m_vecPendingUpdates.end());
        m_nRemovedUpdates = 0;
    }
    const size_t nTimers = m_vecTimers.size() + m_vecPendingTimers.size();
    if (m_nRemovedTimers > 0 && (bAll || 2 * m_nRemovedTimers >= nTimers))
    {
        m_vecTimers.erase(std::remove_if(m_vecTimers.begin(), m_vecTimers.end(), timerGone),
                          m_vecTimers.end());
        m_vecPendingTimers.erase(
            std::remove_if(m_vecPendingTimers.begin(), m_vecPendingTimers.end(), timerGone),
            m_vecPendingTimers.end());
        m_nRemovedTimers = 0;
    }
    // The merge happens even without a sweep. A pending entry that was already unscheduled moves
    // along with its mark and is still counted for a later sweep.
    for (auto& pEntry : m_vecPendingUpdates)
    {
        insertUpdate(std::move(pEntry));
    }
    m_vecPendingUpdates.clear();
    for (auto& pTimer : m_vecPendingTimers)
    {
        m_vecTimers.push_back(std::move(pTimer));
    }
    m_vecPendingTimers.clear();
}

} // namespace engine
