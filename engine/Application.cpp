/*
 * Runs the frame loop and holds two pieces of process-wide state, the current application and the
 * exit function. run() resets its counters, launches, then in each frame checks whether the
 * director has ended, calls beforeFrame, checks for a stop request and steps the director.
 * Real-time pacing comes after the step.
 */
#include "engine/Application.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/Director.h"

namespace engine
{

namespace
{
Application* s_pApplication = nullptr;

std::function<void(int)>& exitFunction()
{
    static std::function<void(int)> s_fnExit;
    return s_fnExit;
}
}

Application::Application()
{
    s_pApplication = this;
}

Application::~Application()
{
    // A newer Application may have taken over the pointer and must stay registered when an older
    // one is destroyed.
    if (s_pApplication == this)
    {
        s_pApplication = nullptr;
    }
}

Application* Application::getInstance()
{
    return s_pApplication;
}

void Application::exitProcess(int nStatus)
{
    // Called through a copy, so the function may call setExitFunction while it is running.
    std::function<void(int)> fnExit = exitFunction();
    if (fnExit)
    {
        fnExit(nStatus);
        return;
    }
    std::exit(nStatus);
}

std::function<void(int)> Application::setExitFunction(std::function<void(int)> fnExit)
{
    std::function<void(int)> fnPrevious = std::move(exitFunction());
    exitFunction() = std::move(fnExit);
    return fnPrevious;
}

int Application::run(unsigned long nFrames, bool bRealTime,
                     const std::function<void(unsigned long)>& beforeFrame)
{
    m_nFramesRun = 0;
    m_nFramesStepped = 0;
    m_dSimulatedSeconds = 0.0;
    // Cleared before the launch, so a stop requested during launching still takes effect in the
    // first frame.
    m_bStopRequested = false;
    if (!applicationDidFinishLaunching())
    {
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    Clock::time_point next = Clock::now();
    while (nFrames == 0 || m_nFramesRun < nFrames)
    {
        Director* pDirector = Director::getInstance();
        if (pDirector->isEnded())
        {
            break;
        }
        ++m_nFramesRun;
        if (beforeFrame)
        {
            beforeFrame(m_nFramesRun);
        }
        if (m_bStopRequested)
        {
            break;
        }
        double dInterval = pDirector->getAnimationInterval();
        if (pDirector->isAnimating())
        {
            ++m_nFramesStepped;
            m_dSimulatedSeconds += dInterval;
        }
        pDirector->step(static_cast<float>(dInterval));
        if (bRealTime)
        {
            // Deadlines build on the previous deadline, so late wake-ups do not add up. With an
            // interval of 0.1 s and 0.03 s of work, the sleep lasts about 0.07 s.
            next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dInterval));
            Clock::time_point now = Clock::now();
            if (next > now)
            {
                std::this_thread::sleep_until(next);
            }
            else
            {
                next = now; // fell behind: do not try to catch up with a burst of frames
            }
        }
    }
    return 0;
}

} // namespace engine
