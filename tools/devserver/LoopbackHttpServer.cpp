/*
 * Runs a small HTTP server on one background thread that accepts, parses, answers and closes, one
 * connection at a time. The constructor opens the listening socket and a wake pipe before starting
 * that thread; the destructor sets the stop flag, wakes the thread and joins it before closing the
 * descriptors. run accepts a connection and hands it to serve, which reads the request, records
 * it, calls the handler and sends the reply. The mutex guards the stop flag, the recorded requests
 * and the connection count.
 */
#include "devserver/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace testsupport
{

namespace
{

// Bodies above this are refused unread (requests of the client are a few bytes).
const std::size_t MAX_BODY_BYTES = 1u << 20;

const char* reasonFor(int status)
{
    switch (status)
    {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

void sendAll(int fd, const std::string& data)
{
    std::size_t sent = 0;
    while (sent < data.size())
    {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL makes a write to a
        // closed peer return an error instead of raising SIGPIPE, which by default ends the
        // process.
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

// Reads until `done` says the buffer is complete, the peer closes or 5 s pass.
template <typename Done>
bool readUntil(int fd, std::string& buffer, Done done)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char chunk[4096];
        ssize_t n = ::recv(fd, chunk, sizeof(chunk), 0);
        if (n <= 0)
            return false;
        buffer.append(chunk, static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler, int nPort)
    : m_handler(std::move(handler))
{
    if (nPort < 0 || nPort > 65535)
        throw std::runtime_error("bad port");
    m_nListenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_nListenFd < 0)
        throw std::runtime_error("socket failed");
    const int nOn = 1;
    setsockopt(m_nListenFd, SOL_SOCKET, SO_REUSEADDR, &nOn, sizeof(nOn));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<unsigned short>(nPort));
    socklen_t len = sizeof(addr);
    // getsockname overwrites addr with the bound address, which is how port 0 becomes the real
    // port. The pipe comes last, so a failure in this chain leaves only the listening socket to
    // close; the destructor does not run after a throw.
    if (bind(m_nListenFd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        listen(m_nListenFd, 16) != 0 ||
        getsockname(m_nListenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0 || pipe(m_nWakePipe) != 0)
    {
        close(m_nListenFd);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    m_nPort = ntohs(addr.sin_port);
    m_thread = std::thread(&LoopbackHttpServer::run, this);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    {
        // The flag is set under the lock that the delay in serve waits with, so the notification
        // cannot fall between its test of the flag and its sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_stopCv.notify_all();
    char byte = 1;
    if (write(m_nWakePipe[1], &byte, 1) < 0)
    {
        // The thread still sees m_bStop at its next poll timeout.
    }
    m_thread.join();
    close(m_nListenFd);
    close(m_nWakePipe[0]);
    close(m_nWakePipe[1]);
}

std::string LoopbackHttpServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_nPort) + path;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecRequests;
}

int LoopbackHttpServer::connectionCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nConnections;
}

void LoopbackHttpServer::run()
{
    for (;;)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_bStop)
                return;
        }
        // The read end of the pipe cuts the wait short on shutdown: continue leads back to the
        // flag test, which then returns.
        pollfd fds[2] = {{m_nListenFd, POLLIN, 0}, {m_nWakePipe[0], POLLIN, 0}};
        if (poll(fds, 2, 200) <= 0 || (fds[1].revents & POLLIN) != 0)
            continue;
        int fd = accept4(m_nListenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_nConnections;
        }
        serve(fd);
        close(fd);
    }
}

void LoopbackHttpServer::serve(int fd)
{
    std::string buffer;
    if (!readUntil(fd, buffer, [&] { return buffer.find("\r\n\r\n") != std::string::npos; }))
        return;
    std::size_t headEnd = buffer.find("\r\n\r\n");
    Request request;
    std::size_t lineEnd = buffer.find("\r\n");
    std::string requestLine = buffer.substr(0, lineEnd);
    // For "GET /a HTTP/1.1" the blanks are at 3 and 6, giving the method GET and the target /a.
    // With no blank at all sp1 + 1 wraps to 0, the second find also fails and the request is
    // dropped.
    std::size_t sp1 = requestLine.find(' ');
    std::size_t sp2 = requestLine.find(' ', sp1 + 1);
    if (sp1 == std::string::npos || sp2 == std::string::npos)
        return;
    request.strMethod = requestLine.substr(0, sp1);
    request.strTarget = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
    std::size_t pos = lineEnd + 2;
    // The last header line ends at headEnd itself, so pos then becomes headEnd + 2 and the loop
    // stops; with no headers pos starts there.
    while (pos < headEnd)
    {
        std::size_t end = buffer.find("\r\n", pos);
        std::string line = buffer.substr(pos, end - pos);
        std::size_t colon = line.find(':');
        if (colon != std::string::npos)
        {
            std::string name = line.substr(0, colon);
            for (char& c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            std::size_t valueStart = line.find_first_not_of(' ', colon + 1);
            request.mapHeaders[name] = valueStart == std::string::npos ? "" : line.substr(valueStart);
        }
        pos = end + 2;
    }
    std::size_t length = 0;
    auto it = request.mapHeaders.find("content-length");
    if (it != request.mapHeaders.end())
        length = std::strtoul(it->second.c_str(), nullptr, 10);
    if (length > MAX_BODY_BYTES)
        return;
    std::size_t bodyStart = headEnd + 4;
    // Body bytes may have arrived with the head, so the size is tested before any read. With
    // headEnd 50 and a length of 10, bodyStart is 54 and 64 bytes are awaited.
    if (!readUntil(fd, buffer, [&] { return buffer.size() >= bodyStart + length; }))
        return;
    request.strBody = buffer.substr(bodyStart, length);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecRequests.push_back(request);
    }

    // The handler runs on the server thread without the lock, so it may call requests(), whose
    // result already includes this request.
    Reply reply = m_handler(request);
    if (reply.nDelayMs > 0)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The lock is released while waiting, and a stop returns without sending the reply.
        if (m_stopCv.wait_for(lock, std::chrono::milliseconds(reply.nDelayMs), [this] { return m_bStop; }))
            return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.nStatus) + " " + reasonFor(reply.nStatus) + "\r\n";
    for (const auto& header : reply.vecHeaders)
        head += header.first + ": " + header.second + "\r\n";
    if (reply.bSendLength)
        head += "Content-Length: " + std::to_string(reply.strBody.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    sendAll(fd, head + reply.strBody);
    shutdown(fd, SHUT_WR);
}

} // namespace testsupport
