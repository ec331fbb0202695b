#pragma once

#include <functional>

namespace engine
{

// The platform's application object. One instance at a time; the platform entry makes
// it and calls run().
class Application
{
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Launches, then drives Director::step with the animation interval once per
    // frame: paced in real time, or as fast as possible. nFrames 0 runs until the
    // director is ended. beforeFrame(n) is called before frame n (counted from 1).
    // Returns 0, or 1 when the launch fails.
    int run(unsigned long nFrames, bool bRealTime,
            const std::function<void(unsigned long)>& beforeFrame = nullptr);

    // Loop iterations made by run(), and the game time those frames advanced (frames
    // in which the director was stopped advance nothing).
    unsigned long getFramesRun() const { return m_nFramesRun; }
    // run() returns before its next frame, the scene left running (beforeFrame may call it).
    void stopRunning() { m_bStopRequested = true; }
    unsigned long getFramesStepped() const { return m_nFramesStepped; }
    double getSimulatedSeconds() const { return m_dSimulatedSeconds; }

    // Ends the process with the status through the exit function, std::exit unless one
    // was set. Whatever must finish first (threads, files) is finished by the caller.
    // Returns only when a replaced exit function returns.
    static void exitProcess(int nStatus);
    // Replaces the exit function (tests record the call instead of ending); an empty one
    // restores std::exit. Returns the previous one.
    static std::function<void(int)> setExitFunction(std::function<void(int)> fnExit);

private:
    unsigned long m_nFramesRun = 0;
    unsigned long m_nFramesStepped = 0;
    double m_dSimulatedSeconds = 0.0;
    bool m_bStopRequested = false;
};

} // namespace engine
