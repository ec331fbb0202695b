/*
 * Runs HTTP requests one at a time on a worker thread and brings each result back to the main
 * thread. A request goes from send through m_queRequests to workerLoop, perform fills its
 * response, and deliver wraps the callback for postToMain, which uses the poster or m_queMain. A
 * Pump on the director's scheduler drains m_queMain and rearms itself while m_nOutstanding is
 * above zero. Each function handed to the main thread holds a weak reference to m_pAlive and does
 * nothing once the client is gone.
 */
#include "engine/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <curl/curl.h>

#include <strings.h>

#include <cctype>

#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace engine
{

const std::size_t HttpClient::kDefaultMaxBodySize = 16u * 1024u * 1024u;

namespace
{

HttpClient* g_pHttpClient = nullptr;
const long kMaxRedirects = 5;

bool hasWebScheme(const std::string& url)
{
    std::string lower;
    for (std::size_t i = 0; i < url.size() && i < 8; ++i)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    return lower.compare(0, 7, "http://") == 0 || lower.compare(0, 8, "https://") == 0;
}

// State shared by the two curl callbacks. The pointers refer to the response being filled, which
// must outlive the transfer; the cap is a copy, so changing it affects later requests only.
struct Transfer
{
    HttpResponse* pResponse;
    std::vector<char>* pData;
    std::vector<std::string>* pHeaders;
    std::size_t nMaxBody;
    bool bTooLarge = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    // Checked before inserting, so the buffer never exceeds the cap: with a cap of 100 and 90
    // bytes held, 10 more are accepted and 11 are refused.
    if (transfer->pData->size() + bytes > transfer->nMaxBody)
    {
        transfer->bTooLarge = true;
        return 0; // makes curl fail the transfer
    }
    transfer->pData->insert(transfer->pData->end(), data, data + bytes);
    return bytes;
}

// Curl passes one header line per call, without a terminating null. The return value must be the
// original byte count, not the trimmed length, or curl fails the transfer.
size_t writeHeader(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    std::string line(data, bytes);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    // A new status line starts the headers of the next answer (after a redirect).
    if (line.compare(0, 5, "HTTP/") == 0)
        transfer->pHeaders->clear();
    if (!line.empty())
        transfer->pHeaders->push_back(line);
    return bytes;
}

} // namespace

// One drain of the built-in queue, posted to the director's main-thread queue. When the
// director is destroyed with the pump still queued, the pump's destruction marks it gone
// so that the next send arms a new one.
class HttpClient::Pump
{
public:
    Pump(HttpClient* client, std::weak_ptr<Token> alive, unsigned generation)
        : m_pClient(client)
        , m_alive(std::move(alive))
        , m_nGeneration(generation)
    {
    }
    ~Pump() { disarm(); }

    void run()
    {
        if (m_alive.expired())
            return;
        // Disarm before the callbacks, so that a callback calling send can arm a new pump; the
        // armPump call below then finds it armed and does nothing.
        disarm();
        m_pClient->runPendingCallbacks();
        // A callback may have destroyed the client.
        if (m_alive.expired())
            return;
        if (m_pClient->m_nOutstanding > 0)
            m_pClient->armPump();
    }

private:
    void disarm()
    {
        // Only the newest pump may clear the flag. If pump 1 runs and a callback arms pump 2, the
        // later destruction of pump 1 sees generation 2 and leaves the flag set.
        if (!m_alive.expired() && m_pClient->m_nPumpGeneration == m_nGeneration)
            m_pClient->m_bPumpArmed = false;
    }

    HttpClient* m_pClient;
    std::weak_ptr<Token> m_alive;
    unsigned m_nGeneration;
};

HttpClient* HttpClient::getInstance()
{
    if (g_pHttpClient == nullptr)
        g_pHttpClient = new HttpClient();
    return g_pHttpClient;
}

void HttpClient::destroyInstance()
{
    // Blocks until the worker thread has ended. A later getInstance builds a new client with
    // default settings.
    delete g_pHttpClient;
    g_pHttpClient = nullptr;
}

HttpClient::HttpClient()
    : m_nConnectTimeoutMs(10000)
    , m_nTotalTimeoutMs(30000)
    , m_nMaxBodySize(kDefaultMaxBodySize)
    , m_pAlive(std::make_shared<Token>())
{
    static std::once_flag s_curlInit;
    // Global initialisation happens once per process, even when the client is destroyed and
    // created again.
    std::call_once(s_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_pMulti = curl_multi_init();
}

HttpClient::~HttpClient()
{
    // The order matters. The flag is set before the mutex is taken and the worker notified, so the
    // worker either sees it or is already waiting. The join comes before the multi handle is freed
    // and m_pAlive is reset, because the worker uses both.
    m_bStopping = true;
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_queRequests.clear();
    }
    m_requestCv.notify_all();
    if (m_pMulti != nullptr)
        curl_multi_wakeup(static_cast<CURLM*>(m_pMulti));
    if (m_worker.joinable())
        m_worker.join();
    if (m_pMulti != nullptr)
        curl_multi_cleanup(static_cast<CURLM*>(m_pMulti));
    m_pAlive.reset();
    std::lock_guard<std::mutex> lock(m_mainMutex);
    m_queMain.clear();
}

void HttpClient::send(const HttpRequest& request)
{
    if (m_bStopping)
        return;
    // Counted before the worker can see the request, so a quick delivery cannot take the count
    // below zero.
    ++m_nOutstanding;
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_queRequests.push_back(request);
        if (!m_worker.joinable())
            m_worker = std::thread(&HttpClient::workerLoop, this);
    }
    m_requestCv.notify_one();
    armPump();
}

bool HttpClient::hasPoster()
{
    std::lock_guard<std::mutex> lock(m_posterMutex);
    return static_cast<bool>(m_poster);
}

void HttpClient::armPump()
{
    // One waiting pump is enough for any number of requests, and a poster makes it unnecessary
    // because responses then bypass m_queMain.
    if (m_bPumpArmed || hasPoster())
        return;
    Director* director = Director::peekInstance();
    if (director == nullptr || director->getScheduler() == nullptr)
        return;
    auto pump = std::make_shared<Pump>(this, m_pAlive, ++m_nPumpGeneration);
    m_bPumpArmed = true;
    director->getScheduler()->performFunctionInMainThread([pump] { pump->run(); });
}

void HttpClient::setPoster(Poster poster)
{
    std::lock_guard<std::mutex> lock(m_posterMutex);
    m_poster = std::move(poster);
}

void HttpClient::postToMain(std::function<void()> fn)
{
    // The poster is copied under the lock and called outside it, so a poster that itself calls
    // setPoster does not deadlock on the mutex.
    Poster poster;
    {
        std::lock_guard<std::mutex> lock(m_posterMutex);
        poster = m_poster;
    }
    if (poster)
    {
        poster(std::move(fn));
        return;
    }
    std::lock_guard<std::mutex> lock(m_mainMutex);
    m_queMain.push_back(std::move(fn));
}

// Does not change m_nOutstanding: without retain, a function posted while nothing else is
// outstanding may wait in m_queMain with no pump to drain it.
void HttpClient::post(std::function<void()> fn)
{
    std::weak_ptr<Token> alive = m_pAlive;
    postToMain(
        [alive, fn]
        {
            if (!alive.expired())
                fn();
        });
}

void HttpClient::retain()
{
    ++m_nOutstanding;
    armPump();
}

void HttpClient::release()
{
    // A pump already armed still runs once, finds the count at zero and does not rearm.
    --m_nOutstanding;
}

std::size_t HttpClient::runPendingCallbacks()
{
    std::deque<std::function<void()>> pending;
    {
        std::lock_guard<std::mutex> lock(m_mainMutex);
        // Taking the whole queue lets callbacks run without the mutex, so they may post more work,
        // which waits for the next drain. The local queue also survives a callback that destroys
        // the client.
        pending.swap(m_queMain);
    }
    for (auto& fn : pending)
        fn();
    return pending.size();
}

void HttpClient::workerLoop()
{
    for (;;)
    {
        // The request is moved out under the lock, but the transfer runs after its release, so
        // send never waits for the network.
        HttpRequest request;
        {
            std::unique_lock<std::mutex> lock(m_requestMutex);
            m_requestCv.wait(lock, [this] { return m_bStopping.load() || !m_queRequests.empty(); });
            if (m_bStopping)
                return;
            request = std::move(m_queRequests.front());
            m_queRequests.pop_front();
        }
        auto response = std::make_unique<HttpResponse>(request);
        perform(*response);
        if (m_bStopping)
            return;
        deliver(std::move(response));
    }
}

void HttpClient::deliver(std::unique_ptr<HttpResponse> response)
{
    std::weak_ptr<Token> alive = m_pAlive;
    HttpClient* client = this;
    // std::function needs a copyable closure, which a captured unique_ptr would prevent.
    std::shared_ptr<HttpResponse> shared(std::move(response));
    postToMain(
        [alive, client, shared]
        {
            // The client is destroyed on the main thread too, so this check cannot race it.
            if (alive.expired())
                return;
            // Done before the callback, which may destroy the client; nothing here touches the
            // client afterwards.
            --client->m_nOutstanding;
            const HttpRequest::Callback& callback = shared->getHttpRequest().getResponseCallback();
            if (callback)
                callback(client, shared.get());
        });
}

void HttpClient::perform(HttpResponse& response)
{
    const HttpRequest& request = response.getHttpRequest();
    if (!hasWebScheme(request.getUrl()))
    {
        response.m_strError = "refused: only http and https addresses are allowed";
        return;
    }
    CURL* curl = m_pMulti != nullptr ? curl_easy_init() : nullptr;
    if (curl == nullptr)
    {
        response.m_strError = "curl_easy_init failed";
        return;
    }
    Transfer transfer{&response, &response.m_vecData, &response.m_vecHeaders, m_nMaxBodySize.load(), false};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    bool hasExpect = false;
    for (const std::string& header : request.getHeaders())
    {
        headers = curl_slist_append(headers, header.c_str());
        if (header.size() >= 7 && strncasecmp(header.c_str(), "Expect:", 7) == 0)
            hasExpect = true;
    }
    // No "Expect: 100-continue" round trip before POST bodies.
    if (!hasExpect)
        headers = curl_slist_append(headers, "Expect:");

    curl_easy_setopt(curl, CURLOPT_URL, request.getUrl().c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    // Keeps curl from using signals for timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, m_nConnectTimeoutMs.load());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, m_nTotalTimeoutMs.load());
    // Rejects a body whose announced size is over the cap before it is read; writeBody catches
    // those that announce none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.nMaxBody));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, writeHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    if (request.getRequestType() == HttpRequest::Type::POST)
    {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // The explicit size lets a body contain zero bytes. Curl does not copy the body, so the
        // request inside the response must stay unchanged until the transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.getRequestData().size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.getRequestData().data());
    }
    else
    {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }

    // Driven through the multi interface so that destroyInstance() can wake the wait and
    // abort at once.
    CURLcode code = CURLE_ABORTED_BY_CALLBACK;
    CURLM* multi = static_cast<CURLM*>(m_pMulti);
    bool bReplyTimedOut = false;
    if (curl_multi_add_handle(multi, curl) == CURLM_OK)
    {
        using Clock = std::chrono::steady_clock;
        const long nReplyMs = request.getReplyTimeoutMs();
        bool bConnected = false;
        Clock::time_point connectedAt;
        int running = 1;
        while (!m_bStopping)
        {
            if (curl_multi_perform(multi, &running) != CURLM_OK || running == 0)
                break;
            // An upper bound only, as socket activity or a wakeup ends the poll sooner.
            int nWaitMs = 1000;
            if (nReplyMs > 0)
            {
                // A peer that accepts and then trickles must not hold the caller for the
                // whole transfer limit.
                curl_off_t connectTime = 0;
                if (!bConnected &&
                    curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connectTime) == CURLE_OK &&
                    connectTime > 0)
                {
                    bConnected = true;
                    connectedAt = Clock::now();
                }
                if (bConnected)
                {
                    long nSpent = static_cast<long>(
                        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - connectedAt)
                            .count());
                    if (nSpent >= nReplyMs)
                    {
                        bReplyTimedOut = true;
                        break;
                    }
                    // Never sleep past the reply limit: with 5000 ms allowed and 4700 spent, the
                    // wait is 300 ms.
                    nWaitMs = static_cast<int>(std::min<long>(nWaitMs, nReplyMs - nSpent));
                }
                else
                {
                    // The connection is noticed only between polls, so short waits keep
                    // connectedAt close to the real moment.
                    nWaitMs = 20;
                }
            }
            curl_multi_poll(multi, nullptr, 0, nWaitMs, nullptr);
        }
        // Only a finished transfer leaves a message. If stopping or the reply limit ended the
        // loop, code keeps its initial abort value.
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued))
        {
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == curl)
                code = msg->data.result;
        }
        curl_multi_remove_handle(multi, curl);
    }
    if (bReplyTimedOut)
    {
        code = CURLE_OPERATION_TIMEDOUT;
        std::snprintf(errorBuffer, sizeof(errorBuffer), "no whole reply within %ld ms of connecting",
                      request.getReplyTimeoutMs());
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.m_nResponseCode = status;
    // Curl reports success for any complete answer, so a 404 arrives here, keeps its body and
    // fails with "HTTP status 404", while a 204 succeeds.
    if (code == CURLE_OK)
    {
        response.m_bSucceed = status >= 200 && status < 300;
        if (!response.m_bSucceed)
            response.m_strError = "HTTP status " + std::to_string(status);
    }
    else
    {
        // A partial body is dropped, but the status and headers already received stay, so a failed
        // response can still carry code 200.
        response.m_vecData.clear();
        if (transfer.bTooLarge || code == CURLE_FILESIZE_EXCEEDED)
        {
            response.m_strError = "response body larger than " + std::to_string(transfer.nMaxBody) + " bytes";
        }
        else
        {
            response.m_strError = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
        }
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}

} // namespace engine
