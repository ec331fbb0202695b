/*
 * Runs the engine's HTTP client against a server on the loopback interface and checks what its
 * callbacks report. A test builds a request, send() attaches a callback that copies the response
 * into a shared Outcome, and waitAll() then pumps the client's queue until the outcomes are marked
 * done. The fixture recreates the client singleton for each test, so a timeout or body cap set in
 * one does not carry into the next. The server answers through route(), which picks a reply from
 * the request alone. One test lets the director's frames deliver the responses instead, and the
 * last one swaps in its own poster.
 */
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "devserver/LoopbackHttpServer.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using testsupport::LoopbackHttpServer;

namespace
{

// Values copied out of the response, so the checks do not depend on how long it lives. The start
// values tell "no callback yet" from a failure: nCode stays -1 until a callback stores a code,
// while a timed-out request stores 0.
struct Outcome
{
    bool bDone = false;
    bool bSucceed = false;
    long nCode = -1;
    std::string strBody;
    std::string strError;
    std::string strTag;
    std::thread::id threadId;
};

class EngineHttpClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Destroying first makes getInstance() build a new client even if something earlier left
        // one alive with its own settings.
        HttpClient::destroyInstance();
        m_pClient = HttpClient::getInstance();
        m_pClient->setConnectTimeoutMs(2000);
        m_pClient->setTotalTimeoutMs(5000);
        // The handler captures the fixture, so the server has to go before the fixture does;
        // TearDown sees to that.
        m_server = std::make_unique<LoopbackHttpServer>([this](const LoopbackHttpServer::Request& r)
                                                        { return route(r); });
    }
    void TearDown() override
    {
        // The client goes first: its worker is joined while the server still exists, so no request
        // is outstanding when the server shuts down.
        HttpClient::destroyInstance();
        m_server.reset();
    }

    // Reads only the request and touches no fixture member, so it does not matter which thread the
    // server calls it on. Fields left alone keep the reply's defaults; /list sets no status and
    // the client sees 200.
    LoopbackHttpServer::Reply route(const LoopbackHttpServer::Request& r)
    {
        LoopbackHttpServer::Reply reply;
        if (r.strTarget == "/list")
        {
            reply.strBody = "num = 1\r\n";
            reply.vecHeaders.push_back({"X-Served", "yes"});
        }
        else if (r.strTarget == "/test.api")
        {
            // The conditional binds last, so both the method and the body must match. A GET, or a
            // POST with another body, gets "fail" under the same status.
            reply.strBody = r.strMethod == "POST" && r.strBody == "test" ? "success" : "fail";
        }
        else if (r.strTarget == "/slow")
        {
            // Longer than the 200 ms limit of the timeout test but shorter than the fixture's 5000
            // ms, so only a test that lowers the limit sees a timeout.
            reply.nDelayMs = 3000;
        }
        else if (r.strTarget.compare(0, 6, "/bytes") == 0)
        {
            // "/bytes/N" announces its length, "/bytesN" streams it unannounced.
            reply.bSendLength = r.strTarget.compare(0, 7, "/bytes/") == 0;
            // The digits start after the prefix: index 7 for "/bytes/1000", index 6 for
            // "/bytes5000". std::stoul throws if no number follows.
            reply.strBody.assign(std::stoul(r.strTarget.substr(reply.bSendLength ? 7 : 6)), 'b');
        }
        else if (r.strTarget.compare(0, 7, "/go?to=") == 0)
        {
            // Everything after the 7 characters of "/go?to=" becomes the Location unchanged, so a
            // test can redirect to a path such as /list or to a full URL of another scheme.
            reply.nStatus = 302;
            reply.vecHeaders.push_back({"Location", r.strTarget.substr(7)});
        }
        else
        {
            reply.nStatus = 404;
            reply.strBody = "nothing here";
        }
        return reply;
    }

    // Takes the request by value, so the callback is set on a copy and the caller's request stays
    // as it was. The callback shares ownership of the outcome, which keeps it valid however late
    // the callback runs.
    std::shared_ptr<Outcome> send(HttpRequest request)
    {
        auto outcome = std::make_shared<Outcome>();
        request.setResponseCallback(
            [outcome](HttpClient*, HttpResponse* response)
            {
                outcome->bDone = true;
                outcome->bSucceed = response->isSucceed();
                outcome->nCode = response->getResponseCode();
                outcome->strBody = response->getResponseDataString();
                outcome->strError = response->getErrorBuffer();
                outcome->strTag = response->getHttpRequest().getTag();
                outcome->threadId = std::this_thread::get_id();
            });
        m_pClient->send(request);
        return outcome;
    }
    std::shared_ptr<Outcome> get(const std::string& url)
    {
        HttpRequest request;
        request.setUrl(url);
        return send(request);
    }
    // Plays the main loop: drains the client's queue until every outcome arrived.
    bool waitAll(const std::vector<std::shared_ptr<Outcome>>& outcomes)
    {
        // Ten seconds is more than the 5 second total timeout, so a single hanging request ends as
        // a failed outcome before this gives up.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;)
        {
            m_pClient->runPendingCallbacks();
            bool all = true;
            for (const auto& o : outcomes)
                all = all && o->bDone;
            if (all)
                return true;
            // Checked after the outcomes, so a batch completed in the last pass still counts as
            // arrived.
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Not owned. It dangles after destroyInstance(), so a test that destroys the client must fetch
    // it again before using it.
    HttpClient* m_pClient = nullptr;
    std::unique_ptr<LoopbackHttpServer> m_server;
};

TEST_F(EngineHttpClientTest, GetAndPostRoundTripOnTheMainThread)
{
    HttpRequest list;
    list.setUrl(m_server->url("/list"));
    list.setHeaders({"X-Client: test", "Accept: text/plain"});
    list.setTag("list");
    auto listed = send(list);

    HttpRequest open;
    open.setRequestType(HttpRequest::Type::POST);
    open.setUrl(m_server->url("/test.api"));
    open.setRequestData("test", 4);
    auto opened = send(open);
    auto missing = get(m_server->url("/nope"));
    auto redirected = get(m_server->url("/go?to=/list"));

    // Nothing reaches the caller until the main thread drains the queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(listed->bDone);
    ASSERT_TRUE(waitAll({listed, opened, missing, redirected}));

    EXPECT_TRUE(listed->bSucceed);
    EXPECT_EQ(listed->nCode, 200);
    EXPECT_EQ(listed->strBody, "num = 1\r\n");
    EXPECT_EQ(listed->strTag, "list");
    EXPECT_EQ(listed->threadId, std::this_thread::get_id());
    EXPECT_TRUE(opened->bSucceed);
    EXPECT_EQ(opened->strBody, "success");
    // An error status fails the request, yet its body is still delivered, unlike a body over the
    // cap.
    EXPECT_FALSE(missing->bSucceed);
    EXPECT_EQ(missing->nCode, 404);
    EXPECT_EQ(missing->strBody, "nothing here");
    EXPECT_TRUE(redirected->bSucceed);
    EXPECT_EQ(redirected->strBody, "num = 1\r\n");

    std::vector<LoopbackHttpServer::Request> seen = m_server->requests();
    // Four sends make five requests, because the redirect is followed by a second /list. The
    // indexes below rely on the requests reaching the server in the order they were sent.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].strMethod, "GET");
    EXPECT_EQ(seen[0].mapHeaders["x-client"], "test");
    EXPECT_EQ(seen[1].strMethod, "POST");
    EXPECT_EQ(seen[1].strBody, "test");
    EXPECT_EQ(seen[1].mapHeaders["content-length"], "4");
    // Without an Expect header the body goes out at once instead of waiting for a 100 Continue.
    EXPECT_EQ(seen[1].mapHeaders.count("expect"), 0u);
}

TEST_F(EngineHttpClientTest, ResponsesArriveInTheDirectorsFrames)
{
    // Same loop as waitAll(), but it only steps the director. Since runPendingCallbacks() is not
    // called here, delivery has to come from the frames themselves.
    auto stepUntil = [](const std::vector<std::shared_ptr<Outcome>>& outcomes)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;)
        {
            engine::Director::getInstance()->step(1.0f / 60.0f);
            bool all = true;
            for (const auto& o : outcomes)
                all = all && o->bDone;
            if (all)
                return true;
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    engine::Director::destroyInstance();
    engine::Director::getInstance();
    auto first = get(m_server->url("/list"));
    ASSERT_TRUE(stepUntil({first}));
    EXPECT_EQ(first->strBody, "num = 1\r\n");
    EXPECT_EQ(first->threadId, std::this_thread::get_id());

    // Outstanding when its director goes: the next director delivers it with the next request.
    auto orphan = get(m_server->url("/bytes/3"));
    engine::Director::destroyInstance();
    engine::Director::getInstance();
    auto next = get(m_server->url("/list"));
    ASSERT_TRUE(stepUntil({orphan, next}));
    EXPECT_EQ(orphan->strBody, "bbb");
    EXPECT_EQ(m_pClient->runPendingCallbacks(), 0u); // nothing was left in the built-in queue
    HttpClient::destroyInstance();
    engine::Director::destroyInstance();
}

TEST_F(EngineHttpClientTest, SlowServerTimesOut)
{
    m_pClient->setTotalTimeoutMs(200);
    auto slow = get(m_server->url("/slow"));
    ASSERT_TRUE(waitAll({slow}));
    EXPECT_FALSE(slow->bSucceed);
    // No status line arrived, so the code is 0; -1 would mean that the callback had not run.
    EXPECT_EQ(slow->nCode, 0);
    // Leaving out the first letter lets both "Timed out" and "timed out" match.
    EXPECT_NE(slow->strError.find("imed out"), std::string::npos) << slow->strError;
}

TEST_F(EngineHttpClientTest, BodiesOverTheCapAreRefusedWhole)
{
    m_pClient->setMaxBodySize(1000);
    struct Case
    {
        const char* path;
        bool ok;
    } cases[] = {
        {"/bytes/1000", true},  // exactly the cap
        {"/bytes/1001", false}, // announced by Content-Length
        {"/bytes5000", false},  // not announced: cut while it streams
        {"/bytes1000", true},
    };
    for (const Case& c : cases)
    {
        auto outcome = get(m_server->url(c.path));
        ASSERT_TRUE(waitAll({outcome})) << c.path;
        EXPECT_EQ(outcome->bSucceed, c.ok) << c.path;
        // A refused body arrives empty, not cut to its first 1000 bytes, even when part of it had
        // already streamed in.
        EXPECT_EQ(outcome->strBody.size(), c.ok ? 1000u : 0u) << c.path;
        if (!c.ok)
        {
            EXPECT_NE(outcome->strError.find("larger than 1000"), std::string::npos) << outcome->strError;
        }
    }
}

TEST_F(EngineHttpClientTest, OnlyHttpAndHttpsAreSpokenAlsoAcrossRedirects)
{
    // The refused schemes aim at the server's own port, so an attempt to connect would show in
    // connectionCount().
    std::string port = std::to_string(m_server->port());
    const std::string refused[] = {
        "file:///etc/passwd",
        "ftp://127.0.0.1:" + port + "/x",
        "gopher://127.0.0.1:" + port + "/",
        "dict://127.0.0.1:" + port + "/d",
        "",
        m_server->url("/go?to=file:///etc/passwd"),
        m_server->url("/go?to=ftp://127.0.0.1:" + port + "/x"),
    };
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (const std::string& url : refused)
        outcomes.push_back(get(url));
    ASSERT_TRUE(waitAll(outcomes));
    for (std::size_t i = 0; i < outcomes.size(); ++i)
    {
        EXPECT_FALSE(outcomes[i]->bSucceed) << refused[i];
        EXPECT_EQ(outcomes[i]->strBody, "") << refused[i];
        EXPECT_FALSE(outcomes[i]->strError.empty()) << refused[i];
    }
    // Only the two redirecting requests reached the server; no refused scheme was followed.
    EXPECT_EQ(m_server->requests().size(), 2u);
    EXPECT_EQ(m_server->connectionCount(), 2);
}

TEST_F(EngineHttpClientTest, DestroyStopsAtOnceAndNoCallbackRunsAfterwards)
{
    auto slow = get(m_server->url("/slow"));
    auto queued = get(m_server->url("/list"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the first one is in flight

    auto start = std::chrono::steady_clock::now();
    HttpClient::destroyInstance();
    // The bound lies below the 3 second delay of /slow, so waiting for that reply would fail the
    // check.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

    // A fresh server: the old one is still sitting on the slow request.
    m_server = std::make_unique<LoopbackHttpServer>([this](const LoopbackHttpServer::Request& r)
                                                    { return route(r); });
    m_pClient = HttpClient::getInstance();
    EXPECT_EQ(m_pClient->runPendingCallbacks(), 0u);
    EXPECT_FALSE(slow->bDone);
    EXPECT_FALSE(queued->bDone);

    // A response posted through a custom poster and run only after the client is gone does
    // nothing either.
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    // The poster is called off the main thread, hence the mutex. It captures locals by reference,
    // so the client must be destroyed before they leave scope.
    m_pClient->setPoster(
        [&](std::function<void()> fn)
        {
            std::lock_guard<std::mutex> lock(postedMutex);
            posted.push_back(std::move(fn));
        });
    auto late = get(m_server->url("/list"));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;)
    {
        {
            std::lock_guard<std::mutex> lock(postedMutex);
            // On a timeout the loop ends with nothing posted, and the size check below reports it
            // before posted[0] is touched.
            if (!posted.empty() || std::chrono::steady_clock::now() > deadline)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    HttpClient::destroyInstance(); // joins the worker: `posted` is ours alone from here
    m_pClient = nullptr;
    ASSERT_EQ(posted.size(), 1u);
    posted[0]();
    EXPECT_FALSE(late->bDone);
}

} // namespace
