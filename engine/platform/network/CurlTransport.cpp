/*
 * Runs downloads on worker threads that take jobs from a shared queue. start queues a job and adds
 * or wakes a worker; the worker fetches with the lock released and passes the result to the job's
 * completion on its own thread. The mutex guards the queue, the worker list and the idle count,
 * while m_stopping is atomic because running transfers read it without the lock. Destruction drops
 * queued jobs, aborts running ones and joins the workers.
 */
#include "engine/platform/network/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {
struct Transfer {
    std::vector<unsigned char> data;
    size_t cap = 0;
    bool tooLarge = false;
    const std::atomic<bool>* stopping = nullptr;
};

// Returning less than n makes libcurl end the transfer with a write error; tooLarge lets fetch
// tell this from other failures.
size_t onBytes(char* bytes, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Answers without a length are cut off here, before they can grow past the cap in memory.
    if (t->data.size() + n > t->cap) {
        t->tooLarge = true;
        return 0;
    }
    t->data.insert(t->data.end(), bytes, bytes + n);
    return n;
}

// A non-zero return makes libcurl abort, which is how the destructor ends a running transfer.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->stopping->load() ? 1 : 0;
}

void initCurlOnce() {
    // curl_global_init is not thread-safe; every transport goes through here first.
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}
}  // namespace

CurlTransport::CurlTransport(const DownloaderHints& hints) : m_hints(hints) {
    // With 0, start would never create a worker and jobs would stay queued.
    if (m_hints.maxParallelTasks == 0) m_hints.maxParallelTasks = 1;
    initCurlOnce();
}

CurlTransport::~CurlTransport() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex, so a worker about to sleep cannot miss the wake-up.
        m_stopping = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    // A thread cannot join itself, so the transport must not be destroyed from a completion
    // running on a worker.
    for (auto& worker : m_workers) worker.join();
}

void CurlTransport::start(const DownloadTask& task, Completion done) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_jobs.push_back(Job{task, std::move(done)});
    // Threads are made on demand and kept until destruction. When the limit is reached and all are
    // busy, the notify wakes nobody and the job waits for a worker to return to the queue.
    if (m_idleWorkers == 0 && m_workers.size() < m_hints.maxParallelTasks)
        m_workers.emplace_back([this] { runWorker(); });
    else
        m_wake.notify_one();
}

void CurlTransport::runWorker() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        ++m_idleWorkers;
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        --m_idleWorkers;
        if (m_stopping) return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        DownloadResult result = fetch(job.task);
        // Runs without the lock, so done may call start.
        if (!m_stopping) job.done(std::move(result));
        lock.lock();
    }
}

DownloadResult CurlTransport::fetch(const DownloadTask& task) {
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return DownloadResult::failure(DownloadTask::kErrorNetwork, CURLE_FAILED_INIT,
                                       "curl_easy_init failed");

    Transfer transfer;
    transfer.cap = m_hints.maxBytes;
    transfer.stopping = &m_stopping;
    char errorText[CURL_ERROR_SIZE] = {0};
    const long timeoutMs = static_cast<long>(m_hints.timeoutSeconds) * 1000L;

    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, task.requestURL.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals, which do not suit a process with several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
    // With the default 30 seconds, the whole transfer gets 30000 ms and connecting at most 10000
    // ms.
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 10000L));
    // Refused up front when the answer announces its length.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_hints.maxBytes));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    // Without this libcurl would not call onProgress.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "sizzlewick");

    CURLcode code = curl_easy_perform(h);
    auto describe = [&](CURLcode c) { return std::string(errorText[0] ? errorText : curl_easy_strerror(c)); };

    // Comes before the general codes: a cut made by onBytes arrives as a write error and would
    // otherwise count as a network failure.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return DownloadResult::tooLarge(m_hints.maxBytes);
    if (code == CURLE_OPERATION_TIMEDOUT)
        return DownloadResult::failure(DownloadTask::kErrorTimeout, code, describe(code));
    if (code != CURLE_OK) return DownloadResult::failure(DownloadTask::kErrorNetwork, code, describe(code));

    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // Redirects are already followed, so this is the last answer's status: a 404 gives
    // kErrorHttpStatus with internal code 404.
    if (status < 200 || status > 299)
        return DownloadResult::failure(DownloadTask::kErrorHttpStatus, static_cast<int>(status),
                                       "the server answered with status " + std::to_string(status));
    return DownloadResult::success(std::move(transfer.data));
}

}  // namespace engine
