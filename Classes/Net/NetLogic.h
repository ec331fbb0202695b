#pragma once

#include <atomic>

// Connects the game logic on the main thread with the server connection: requests are
// queued for the network thread, replies are dispatched on the main thread once a frame.
class CNetLogic
{
public:
    CNetLogic() = default;
    ~CNetLogic() = default;

    // Reads the connect time-out; true.
    bool Init();
    // Sets the stop flag.
    void Stop();
    // Once per frame on the main thread: dispatches the replies received so far.
    void MainThread();

    bool IsStopped() const { return m_bStop.load(); }

private:
    void DispatchMsg();

    std::atomic<bool> m_bStop{false};
    int m_nConnectTimeOut = 0;
};
