#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/network/DownloadTransport.h"

namespace engine {

// The real HTTP client on libcurl: http and https only (redirects too), the size cap and the time-out of
// the hints, a small pool of threads of its own.
class CurlTransport : public DownloadTransport {
public:
    explicit CurlTransport(const DownloaderHints& hints);
    ~CurlTransport() override;

    void start(const DownloadTask& task, Completion done) override;

private:
    struct Job {
        DownloadTask task;
        Completion done;
    };

    void runWorker();
    DownloadResult fetch(const DownloadTask& task);

    DownloaderHints m_hints;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::vector<std::thread> m_workers;
    size_t m_idleWorkers = 0;
    std::atomic<bool> m_stopping{false};
};

}  // namespace engine
