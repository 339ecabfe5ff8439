/*
 * Turns a download request into a task, hands it to a transport and brings the result back to the
 * engine thread, where deliver picks the success or error handler. The completion may be called on
 * any thread, so it touches no downloader member itself; it posts a step that finds the downloader
 * through a weak reference to its Core. Requests refused before reaching the transport take the
 * same way back. The transport comes from the caller, an installed factory or, failing both,
 * libcurl.
 */
#include "engine/platform/network/Downloader.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <climits>
#include <mutex>

#include "engine/base/EngineThread.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/platform/network/CurlTransport.h"

namespace engine {

DownloadResult DownloadResult::success(std::vector<unsigned char> bytes) {
    DownloadResult r;
    r.ok = true;
    r.data = std::move(bytes);
    return r;
}

DownloadResult DownloadResult::failure(int code, int internalCode, std::string text) {
    DownloadResult r;
    r.errorCode = code;
    r.errorCodeInternal = internalCode;
    r.errorText = std::move(text);
    return r;
}

DownloadResult DownloadResult::tooLarge(size_t cap) {
    // The internal code is an int: the default cap gives 8388608, while a cap of 3 GiB gives
    // INT_MAX.
    return failure(DownloadTask::kErrorTooLarge, static_cast<int>(std::min<size_t>(cap, INT_MAX)),
                   "the answer is larger than the size cap");
}

// Outlives the downloader only inside queued deliveries, which then find no owner and drop the result.
struct Downloader::Core {
    // Cleared by the destructor, so a delivery that still gets hold of the core sees that nobody
    // is left.
    Downloader* owner = nullptr;
};

namespace {
struct FactoryState {
    std::mutex mutex;
    Downloader::TransportFactory factory;
};

FactoryState& factoryState() {
    return SingletonRegistry::registered<FactoryState>("DownloaderTransport",
                                                       &Downloader::resetTransportFactory);
}

// Starts at 1, which leaves 0 to tasks that were not numbered here.
std::atomic<uint64_t> g_nextSerial{1};

bool isWebAddress(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return (lower.rfind("http://", 0) == 0 && url.size() > 7) ||
           (lower.rfind("https://", 0) == 0 && url.size() > 8);
}

std::unique_ptr<DownloadTransport> makeTransport(const DownloaderHints& hints) {
    Downloader::TransportFactory factory;
    {
        auto& s = factoryState();
        std::lock_guard<std::mutex> lock(s.mutex);
        // Copied so that the factory runs outside the lock and may itself call
        // setTransportFactory.
        factory = s.factory;
    }
    if (factory) return factory(hints);
    return std::make_unique<CurlTransport>(hints);
}
}  // namespace

void Downloader::setTransportFactory(TransportFactory factory) {
    auto& s = factoryState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.factory = std::move(factory);
}

Downloader::Downloader(const DownloaderHints& hints) : Downloader(hints, makeTransport(hints)) {}

Downloader::Downloader(const DownloaderHints& hints, std::unique_ptr<DownloadTransport> transport)
    : m_hints(hints), m_core(std::make_shared<Core>()), m_transport(std::move(transport)) {
    m_core->owner = this;
}

Downloader::~Downloader() {
    // Cut off first: completions that arrive while the transport shuts down then find no owner.
    m_core->owner = nullptr;
    m_core.reset();
    m_transport.reset();  // ends the transfers in flight before the hints and handlers go
}

std::shared_ptr<const DownloadTask> Downloader::createDownloadDataTask(const std::string& url,
                                                                       const std::string& identifier) {
    auto task = std::make_shared<DownloadTask>();
    task->identifier = identifier;
    task->requestURL = url;
    task->serial = g_nextSerial++;

    // Weak, so that a pending transfer does not keep the core alive. It is locked only in the
    // posted step, on the thread that also destroys the downloader.
    std::weak_ptr<Core> core = m_core;
    auto done = [core, task](DownloadResult result) {
        EngineThread::perform([core, task, result = std::move(result)]() mutable {
            auto alive = core.lock();
            if (alive && alive->owner) alive->owner->deliver(*task, result);
        });
    };
    if (!isWebAddress(url)) {
        // Reported like any other failure, later and on the engine thread, so callers have one path.
        done(DownloadResult::failure(DownloadTask::kErrorInvalidRequest, 0,
                                     "only http and https addresses are fetched"));
        return task;
    }
    // Reached when the caller or the factory gave a null transport.
    if (!m_transport) {
        done(DownloadResult::failure(DownloadTask::kErrorNetwork, 0, "no transport"));
        return task;
    }
    m_transport->start(*task, std::move(done));
    return task;
}

void Downloader::deliver(const DownloadTask& task, DownloadResult& result) {
    // Holds the cap even for a transport that does not apply it itself.
    if (result.ok && result.data.size() > m_hints.maxBytes)
        result = DownloadResult::tooLarge(m_hints.maxBytes);
    if (result.ok) {
        if (onDataTaskSuccess) onDataTaskSuccess(task, result.data);
        return;
    }
    Log::debug("Downloader", "%s (%s) failed: %d/%d %s", task.requestURL.c_str(), task.identifier.c_str(),
               result.errorCode, result.errorCodeInternal, result.errorText.c_str());
    if (onTaskError) onTaskError(task, result.errorCode, result.errorCodeInternal, result.errorText);
}

}  // namespace engine
