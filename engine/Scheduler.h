#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{

// Frame scheduler. One update() per frame: first the functions posted for the main
// thread, then the every-frame updates in priority order (lower first, then in the
// order they were scheduled), then the interval timers in the order they were
// scheduled. Every update and timer sees dt multiplied by the time scale.
//
// Callbacks may schedule and unschedule anything, themselves included: an entry
// unscheduled during a pass is not called again in that pass, and an entry scheduled
// during a pass first runs in the next frame.
class Scheduler
{
public:
    // repeat == REPEAT_FOREVER fires until unscheduled; otherwise a timer fires
    // repeat + 1 times.
    static constexpr unsigned REPEAT_FOREVER = 0xfffffffeu;
    // Priority of the action manager: its actions advance before every other update.
    static constexpr int PRIORITY_SYSTEM = -2147483647 - 1;

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // A timer for target under key: first fires after delay (when delay > 0) or after
    // one interval, then every interval. interval 0 fires every frame. Scheduling an
    // existing key of the same target replaces that timer.
    void schedule(std::function<void(float)> callback, void* pTarget, float fInterval, unsigned nRepeat,
                  float fDelay, bool bPaused, const std::string& strKey);
    void schedule(std::function<void(float)> callback, void* pTarget, float fInterval, bool bPaused,
                  const std::string& strKey);
    void unschedule(const std::string& strKey, void* pTarget);
    bool isScheduled(const std::string& strKey, void* pTarget) const;

    // One every-frame update per target; scheduling it again replaces it.
    void scheduleUpdate(void* pTarget, int nPriority, bool bPaused, std::function<void(float)> callback);
    void unscheduleUpdate(void* pTarget);
    bool isUpdateScheduled(void* pTarget) const;

    void unscheduleAllForTarget(void* pTarget);
    void unscheduleAll();

    void pauseTarget(void* pTarget);
    void resumeTarget(void* pTarget);
    bool isTargetPaused(void* pTarget) const;

    void setTimeScale(float fTimeScale) { m_fTimeScale = fTimeScale; }
    float getTimeScale() const { return m_fTimeScale; }

    // Thread-safe. Runs at the start of the next update(), in posting order; a function
    // posted by such a function runs in the frame after.
    void performFunctionInMainThread(std::function<void()> function);

    void update(float dt);

private:
    struct UpdateEntry
    {
        void* pTarget;
        int nPriority;
        bool bPaused;
        bool bRemoved;
        std::function<void(float)> callback;
    };
    struct Timer
    {
        void* pTarget;
        std::string strKey;
        std::function<void(float)> callback;
        float fInterval;
        float fDelay;
        float fElapsed;
        unsigned nRepeat;
        unsigned nTimesExecuted;
        bool bUseDelay;
        bool bPaused;
        bool bRemoved;
    };
    // What a target has scheduled, so that look-ups by target never scan every entry.
    struct TargetEntries
    {
        UpdateEntry* pUpdate = nullptr;
        std::vector<Timer*> vecTimers; // live timers, in no particular order
    };

    void runMainThreadFunctions();
    void insertUpdate(std::unique_ptr<UpdateEntry> pEntry);
    void fireTimer(Timer& timer, float dt);
    void tickTimer(Timer& timer, float dt);
    void removeTimer(Timer& timer);
    void removeUpdate(UpdateEntry& entry);
    TargetEntries* findTarget(void* pTarget) const;
    void forgetTargetIfEmpty(void* pTarget);
    // Drops removed entries once they are at least half of a list (never during a
    // pass), so that each removal costs O(1) amortised, and moves the entries scheduled
    // during a pass into place.
    void collectGarbage(bool bAll);

    // Entries live on the heap, so that pointers to them stay valid while the lists
    // grow; a removed entry is only marked until it is collected.
    std::vector<std::unique_ptr<UpdateEntry>> m_vecUpdates;
    std::vector<std::unique_ptr<UpdateEntry>> m_vecPendingUpdates;
    std::vector<std::unique_ptr<Timer>> m_vecTimers;
    std::vector<std::unique_ptr<Timer>> m_vecPendingTimers;
    size_t m_nRemovedUpdates = 0;
    size_t m_nRemovedTimers = 0;
    std::unordered_map<void*, TargetEntries> m_mapTargets;
    bool m_bUpdating = false;
    float m_fTimeScale = 1.0f;

    std::mutex m_mutexFunctions;
    std::vector<std::function<void()>> m_vecFunctions;
};

} // namespace engine
