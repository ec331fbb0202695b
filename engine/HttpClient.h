#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine
{

class HttpClient;
class HttpResponse;

// One HTTP request as the caller describes it; copied when sent.
class HttpRequest
{
public:
    enum class Type
    {
        GET,
        POST
    };
    // Runs on the main thread with the client and the response (valid during the call).
    using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

    void setRequestType(Type type) { m_eType = type; }
    Type getRequestType() const { return m_eType; }
    void setUrl(const std::string& url) { m_strUrl = url; }
    const std::string& getUrl() const { return m_strUrl; }
    // The POST body (ignored for GET).
    void setRequestData(const char* data, std::size_t size)
    {
        m_strData.assign(data != nullptr ? data : "", data != nullptr ? size : 0);
    }
    void setRequestData(const std::string& data) { m_strData = data; }
    const std::string& getRequestData() const { return m_strData; }
    // Whole header lines, "Name: value".
    void setHeaders(const std::vector<std::string>& headers) { m_vecHeaders = headers; }
    const std::vector<std::string>& getHeaders() const { return m_vecHeaders; }
    void setTag(const std::string& tag) { m_strTag = tag; }
    const std::string& getTag() const { return m_strTag; }
    // Once the connection is open, the longest wait for the whole reply (0: only the client's
    // transfer limit).
    void setReplyTimeoutMs(long ms) { m_nReplyTimeoutMs = ms > 0 ? ms : 0; }
    long getReplyTimeoutMs() const { return m_nReplyTimeoutMs; }
    void setUserData(void* data) { m_pUserData = data; }
    void* getUserData() const { return m_pUserData; }
    void setResponseCallback(Callback callback) { m_callback = std::move(callback); }
    const Callback& getResponseCallback() const { return m_callback; }

private:
    Type m_eType = Type::GET;
    std::string m_strUrl;
    std::string m_strData;
    std::vector<std::string> m_vecHeaders;
    std::string m_strTag;
    void* m_pUserData = nullptr;
    long m_nReplyTimeoutMs = 0;
    Callback m_callback;
};

// The outcome of one request.
class HttpResponse
{
public:
    explicit HttpResponse(const HttpRequest& request)
        : m_request(request)
    {
    }

    const HttpRequest& getHttpRequest() const { return m_request; }
    // The transfer completed and the server answered with a 2xx status.
    bool isSucceed() const { return m_bSucceed; }
    // The final HTTP status (after redirects), 0 when no answer arrived.
    long getResponseCode() const { return m_nResponseCode; }
    // The body; empty when the transfer failed (a body over the cap is dropped whole).
    const std::vector<char>& getResponseData() const { return m_vecData; }
    std::string getResponseDataString() const { return std::string(m_vecData.begin(), m_vecData.end()); }
    // Header lines of the final answer, without line ends.
    const std::vector<std::string>& getResponseHeaders() const { return m_vecHeaders; }
    // Why the request failed; empty on success.
    const std::string& getErrorBuffer() const { return m_strError; }

private:
    friend class HttpClient;
    HttpRequest m_request;
    bool m_bSucceed = false;
    long m_nResponseCode = 0;
    std::vector<char> m_vecData;
    std::vector<std::string> m_vecHeaders;
    std::string m_strError;
};

// Asynchronous HTTP on libcurl. Requests run one after another on a worker thread that
// starts with the first request; each response is handed to the main thread and its
// callback runs there. By default responses wait in the client's own queue, which is
// drained from the director's main-thread function queue (once per frame while requests
// are outstanding; only the main thread ever touches the director), or by
// runPendingCallbacks() where no director runs. A poster set with setPoster() replaces
// both. Requests sent under a director that is destroyed before they complete are
// delivered by the next director once another request is sent.
//
// Only http and https are spoken, also across redirects (at most 5); certificates and host
// names are verified; proxies from the environment are not used. A body larger than the
// cap fails the request. destroyInstance() aborts the transfer in progress, drops queued
// requests and guarantees that no callback runs afterwards.
class HttpClient
{
public:
    // Hands a function to the main thread; called on the worker thread.
    using Poster = std::function<void(std::function<void()>)>;

    static HttpClient* getInstance();
    static void destroyInstance();

    // Main thread.
    void send(const HttpRequest& request);

    // Seconds, as the callers' configuration gives them; the millisecond forms are for tests.
    void setTimeoutForConnect(int seconds) { setConnectTimeoutMs(static_cast<long>(seconds) * 1000); }
    int getTimeoutForConnect() const { return static_cast<int>(m_nConnectTimeoutMs.load() / 1000); }
    // Limit on the whole transfer, from connecting to the last body byte.
    void setTimeoutForRead(int seconds) { setTotalTimeoutMs(static_cast<long>(seconds) * 1000); }
    int getTimeoutForRead() const { return static_cast<int>(m_nTotalTimeoutMs.load() / 1000); }
    void setConnectTimeoutMs(long ms) { m_nConnectTimeoutMs = ms > 0 ? ms : 1; }
    void setTotalTimeoutMs(long ms) { m_nTotalTimeoutMs = ms > 0 ? ms : 1; }

    void setMaxBodySize(std::size_t bytes) { m_nMaxBodySize = bytes; }
    std::size_t getMaxBodySize() const { return m_nMaxBodySize.load(); }

    // Replaces how responses reach the main thread; an empty function restores the
    // built-in queue.
    void setPoster(Poster poster);
    // Work outside the client (a downloader's worker) reports through it: post() hands a
    // function to the main thread the way responses go (any thread); retain() and release()
    // (main thread) count such work, so that the director keeps draining until it ends.
    void post(std::function<void()> fn);
    void retain();
    void release();

    // Runs the callbacks queued in the built-in queue; returns how many ran. Main thread.
    std::size_t runPendingCallbacks();
    // Requests sent whose callbacks have not run yet. Any thread.
    int getOutstandingCount() const { return m_nOutstanding.load(); }

    static const std::size_t kDefaultMaxBodySize;

private:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    struct Token
    {
    };
    class Pump;

    void workerLoop();
    void perform(HttpResponse& response);
    void deliver(std::unique_ptr<HttpResponse> response);
    void postToMain(std::function<void()> fn);
    bool hasPoster();
    // Main thread: asks the director to drain the built-in queue in its next frame.
    void armPump();

    std::atomic<long> m_nConnectTimeoutMs;
    std::atomic<long> m_nTotalTimeoutMs;
    std::atomic<std::size_t> m_nMaxBodySize;
    std::atomic<bool> m_bStopping{false};

    std::mutex m_requestMutex;
    std::condition_variable m_requestCv;
    std::deque<HttpRequest> m_queRequests;
    std::thread m_worker;

    std::mutex m_posterMutex;
    Poster m_poster;

    std::mutex m_mainMutex;
    std::deque<std::function<void()>> m_queMain;
    // Requests sent whose callbacks have not run yet.
    std::atomic<int> m_nOutstanding{0};
    // Main thread only: whether a pump waits in the director's queue, and which one.
    bool m_bPumpArmed = false;
    unsigned m_nPumpGeneration = 0;

    void* m_pMulti = nullptr; // the worker's curl multi handle (kept out of this header)

    // Callbacks hold a weak reference: once the client is gone they do nothing.
    std::shared_ptr<Token> m_pAlive;
};

} // namespace engine
