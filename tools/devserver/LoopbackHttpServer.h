#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport
{

// A minimal HTTP/1.1 server on 127.0.0.1 for the tests and the development server, on a
// port the system picks (or a given one; the constructor throws when it cannot listen). It serves
// one connection at a time, reads a request with an optional Content-Length body, answers
// through the handler and closes the connection.
class LoopbackHttpServer
{
public:
    struct Request
    {
        std::string strMethod;
        std::string strTarget;
        std::map<std::string, std::string> mapHeaders; // names in lower case
        std::string strBody;
    };
    struct Reply
    {
        int nStatus = 200;
        std::vector<std::pair<std::string, std::string>> vecHeaders;
        std::string strBody;
        bool bSendLength = true; // false: no Content-Length, the body ends when the connection closes
        int nDelayMs = 0;        // wait before answering (cut short when the server stops)
    };
    using Handler = std::function<Reply(const Request&)>;

    // nPort 0: the system picks the port.
    explicit LoopbackHttpServer(Handler handler, int nPort = 0);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return m_nPort; }
    // "http://127.0.0.1:<port>" + path
    std::string url(const std::string& path) const;
    std::vector<Request> requests() const;
    // Connections accepted, whether or not they carried a readable request.
    int connectionCount() const;

private:
    void run();
    void serve(int fd);

    Handler m_handler;
    int m_nListenFd = -1;
    int m_nWakePipe[2] = {-1, -1};
    int m_nPort = 0;
    bool m_bStop = false;
    mutable std::mutex m_mutex;
    std::condition_variable m_stopCv;
    std::vector<Request> m_vecRequests;
    int m_nConnections = 0;
    std::thread m_thread;
};

} // namespace testsupport
