#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace services_test {

namespace {
bool waitReadable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
}

void sendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client gave up (a cap or a time-out): fine
        sent += static_cast<size_t>(n);
    }
}

const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}
}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::chrono::seconds lifetime)
    : m_deadline(std::chrono::steady_clock::now() + lifetime) {
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0) throw std::runtime_error("socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_listenFd, 16) != 0)
        throw std::runtime_error("bind/listen failed");
    socklen_t len = sizeof addr;
    ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    m_stop = true;
    m_thread.join();
    for (auto& t : m_connections) t.join();
    ::close(m_listenFd);
}

void LoopbackHttpServer::route(const std::string& path, Answer answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_routes[path] = std::move(answer);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void LoopbackHttpServer::serve() {
    while (!m_stop && std::chrono::steady_clock::now() < m_deadline) {
        if (!waitReadable(m_listenFd, 20)) continue;
        int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        m_connections.emplace_back([this, fd] {
            answer(fd);
            ::close(fd);
        });
    }
    m_stop = true;
}

void LoopbackHttpServer::answer(int fd) {
    std::string request;
    char buf[2048];
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (m_stop || !waitReadable(fd, 20)) {
            if (m_stop) return;
            continue;
        }
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        request.append(buf, static_cast<size_t>(n));
    }
    // "GET /path HTTP/1.1"
    size_t start = request.find(' ') + 1;
    std::string path = request.substr(start, request.find(' ', start) - start);

    Answer a{404, "no such path", true, false};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_routes.find(path);
        if (it != m_routes.end()) a = it->second;
    }
    ++m_served;
    if (a.stall) {
        while (!m_stop && std::chrono::steady_clock::now() < m_deadline) {
            if (waitReadable(fd, 20) && ::recv(fd, buf, sizeof buf, 0) <= 0) return;  // the client left
        }
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(a.status) + " " + reason(a.status) + "\r\n";
    if (a.sendLength) head += "Content-Length: " + std::to_string(a.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    sendAll(fd, head);
    sendAll(fd, a.body);
}

}  // namespace services_test
