#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services_test {

// A tiny HTTP/1.1 server on 127.0.0.1 and a free port, for the downloader's tests. Each connection gets
// one answer and is closed. It stops when destroyed, and by itself after its lifetime, so a test that
// goes wrong cannot leave it running.
class LoopbackHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool sendLength = true;  // false: the body ends when the connection closes
        bool stall = false;      // read the request, then answer nothing
    };

    explicit LoopbackHttpServer(std::chrono::seconds lifetime = std::chrono::seconds(30));
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void route(const std::string& path, Answer answer);
    std::string url(const std::string& path) const;
    int requestsServed() const { return m_served.load(); }

private:
    void serve();
    void answer(int fd);

    int m_listenFd = -1;
    int m_port = 0;
    std::chrono::steady_clock::time_point m_deadline;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_served{0};
    std::mutex m_mutex;
    std::map<std::string, Answer> m_routes;
    std::thread m_thread;
    std::vector<std::thread> m_connections;
};

}  // namespace services_test
