#include "engine/Scheduler.h"

#include <algorithm>

namespace engine
{

Scheduler::~Scheduler() = default;

void Scheduler::schedule(std::function<void(float)> callback, void* pTarget, float fInterval,
                         unsigned nRepeat, float fDelay, bool bPaused, const std::string& strKey)
{
    if (!callback)
    {
        return;
    }
    unschedule(strKey, pTarget);
    Timer timer;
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
    if (m_bUpdating)
    {
        m_vecPendingTimers.push_back(std::move(timer));
    }
    else
    {
        m_vecTimers.push_back(std::move(timer));
    }
}

void Scheduler::schedule(std::function<void(float)> callback, void* pTarget, float fInterval, bool bPaused,
                         const std::string& strKey)
{
    schedule(std::move(callback), pTarget, fInterval, REPEAT_FOREVER, 0.0f, bPaused, strKey);
}

void Scheduler::unschedule(const std::string& strKey, void* pTarget)
{
    for (auto* pList : {&m_vecTimers, &m_vecPendingTimers})
    {
        for (Timer& timer : *pList)
        {
            if (!timer.bRemoved && timer.pTarget == pTarget && timer.strKey == strKey)
            {
                timer.bRemoved = true;
            }
        }
    }
    if (!m_bUpdating)
    {
        collectGarbage();
    }
}

bool Scheduler::isScheduled(const std::string& strKey, void* pTarget) const
{
    for (const auto* pList : {&m_vecTimers, &m_vecPendingTimers})
    {
        for (const Timer& timer : *pList)
        {
            if (!timer.bRemoved && timer.pTarget == pTarget && timer.strKey == strKey)
            {
                return true;
            }
        }
    }
    return false;
}

void Scheduler::insertUpdate(UpdateEntry&& entry)
{
    auto it = std::upper_bound(m_vecUpdates.begin(), m_vecUpdates.end(), entry.nPriority,
                               [](int nPriority, const UpdateEntry& e) { return nPriority < e.nPriority; });
    m_vecUpdates.insert(it, std::move(entry));
}

void Scheduler::scheduleUpdate(void* pTarget, int nPriority, bool bPaused,
                               std::function<void(float)> callback)
{
    if (!callback)
    {
        return;
    }
    unscheduleUpdate(pTarget);
    UpdateEntry entry{pTarget, nPriority, bPaused, false, std::move(callback)};
    if (m_bUpdating)
    {
        m_vecPendingUpdates.push_back(std::move(entry));
    }
    else
    {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::unscheduleUpdate(void* pTarget)
{
    for (auto* pList : {&m_vecUpdates, &m_vecPendingUpdates})
    {
        for (UpdateEntry& entry : *pList)
        {
            if (entry.pTarget == pTarget)
            {
                entry.bRemoved = true;
            }
        }
    }
    if (!m_bUpdating)
    {
        collectGarbage();
    }
}

bool Scheduler::isUpdateScheduled(void* pTarget) const
{
    for (const auto* pList : {&m_vecUpdates, &m_vecPendingUpdates})
    {
        for (const UpdateEntry& entry : *pList)
        {
            if (!entry.bRemoved && entry.pTarget == pTarget)
            {
                return true;
            }
        }
    }
    return false;
}

void Scheduler::unscheduleAllForTarget(void* pTarget)
{
    unscheduleUpdate(pTarget);
    for (auto* pList : {&m_vecTimers, &m_vecPendingTimers})
    {
        for (Timer& timer : *pList)
        {
            if (timer.pTarget == pTarget)
            {
                timer.bRemoved = true;
            }
        }
    }
    if (!m_bUpdating)
    {
        collectGarbage();
    }
}

void Scheduler::unscheduleAll()
{
    for (auto* pList : {&m_vecUpdates, &m_vecPendingUpdates})
    {
        for (UpdateEntry& entry : *pList)
        {
            entry.bRemoved = true;
        }
    }
    for (auto* pList : {&m_vecTimers, &m_vecPendingTimers})
    {
        for (Timer& timer : *pList)
        {
            timer.bRemoved = true;
        }
    }
    if (!m_bUpdating)
    {
        collectGarbage();
    }
}

void Scheduler::pauseTarget(void* pTarget)
{
    for (auto* pList : {&m_vecUpdates, &m_vecPendingUpdates})
    {
        for (UpdateEntry& entry : *pList)
        {
            if (entry.pTarget == pTarget)
            {
                entry.bPaused = true;
            }
        }
    }
    for (auto* pList : {&m_vecTimers, &m_vecPendingTimers})
    {
        for (Timer& timer : *pList)
        {
            if (timer.pTarget == pTarget)
            {
                timer.bPaused = true;
            }
        }
    }
}

void Scheduler::resumeTarget(void* pTarget)
{
    for (auto* pList : {&m_vecUpdates, &m_vecPendingUpdates})
    {
        for (UpdateEntry& entry : *pList)
        {
            if (entry.pTarget == pTarget)
            {
                entry.bPaused = false;
            }
        }
    }
    for (auto* pList : {&m_vecTimers, &m_vecPendingTimers})
    {
        for (Timer& timer : *pList)
        {
            if (timer.pTarget == pTarget)
            {
                timer.bPaused = false;
            }
        }
    }
}

bool Scheduler::isTargetPaused(void* pTarget) const
{
    bool bFound = false;
    for (const auto* pList : {&m_vecUpdates, &m_vecPendingUpdates})
    {
        for (const UpdateEntry& entry : *pList)
        {
            if (!entry.bRemoved && entry.pTarget == pTarget)
            {
                if (!entry.bPaused)
                {
                    return false;
                }
                bFound = true;
            }
        }
    }
    for (const auto* pList : {&m_vecTimers, &m_vecPendingTimers})
    {
        for (const Timer& timer : *pList)
        {
            if (!timer.bRemoved && timer.pTarget == pTarget)
            {
                if (!timer.bPaused)
                {
                    return false;
                }
                bFound = true;
            }
        }
    }
    return bFound;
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
    if (timer.nRepeat != REPEAT_FOREVER && timer.nTimesExecuted > timer.nRepeat)
    {
        timer.bRemoved = true;
    }
    // The callback may schedule new timers, which only ever go to the pending list,
    // so this reference stays valid; a copy keeps the callable alive should the
    // callback replace its own timer.
    std::function<void(float)> callback = timer.callback;
    callback(dt);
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
        timer.fElapsed -= timer.fDelay;
        timer.bUseDelay = false;
        fireTimer(timer, timer.fDelay);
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
        timer.fElapsed -= timer.fInterval;
        fireTimer(timer, timer.fInterval);
    }
}

void Scheduler::update(float dt)
{
    runMainThreadFunctions();

    dt *= m_fTimeScale;
    m_bUpdating = true;
    for (size_t i = 0; i < m_vecUpdates.size(); ++i)
    {
        UpdateEntry& entry = m_vecUpdates[i];
        if (!entry.bRemoved && !entry.bPaused)
        {
            std::function<void(float)> callback = entry.callback;
            callback(dt);
        }
    }
    for (size_t i = 0; i < m_vecTimers.size(); ++i)
    {
        Timer& timer = m_vecTimers[i];
        if (!timer.bRemoved && !timer.bPaused)
        {
            tickTimer(timer, dt);
        }
    }
    m_bUpdating = false;
    collectGarbage();
}

void Scheduler::collectGarbage()
{
    auto updateGone = [](const UpdateEntry& e) { return e.bRemoved; };
    auto timerGone = [](const Timer& t) { return t.bRemoved; };
    m_vecUpdates.erase(std::remove_if(m_vecUpdates.begin(), m_vecUpdates.end(), updateGone),
                       m_vecUpdates.end());
    m_vecTimers.erase(std::remove_if(m_vecTimers.begin(), m_vecTimers.end(), timerGone), m_vecTimers.end());
    for (UpdateEntry& entry : m_vecPendingUpdates)
    {
        if (!entry.bRemoved)
        {
            insertUpdate(std::move(entry));
        }
    }
    m_vecPendingUpdates.clear();
    for (Timer& timer : m_vecPendingTimers)
    {
        if (!timer.bRemoved)
        {
            m_vecTimers.push_back(std::move(timer));
        }
    }
    m_vecPendingTimers.clear();
}

} // namespace engine
