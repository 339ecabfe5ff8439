#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/network/DownloadTransport.h"

namespace engine {

// Downloads into memory. Both handlers run on the engine thread (in a director step), read at delivery
// time, so they may be installed after the task was created. A downloader that is destroyed delivers
// nothing more. Create, use and destroy it on the engine thread.
class Downloader {
public:
    using SuccessHandler = std::function<void(const DownloadTask& task, std::vector<unsigned char>& data)>;
    using ErrorHandler = std::function<void(const DownloadTask& task, int errorCode, int errorCodeInternal,
                                            const std::string& errorText)>;
    using TransportFactory = std::function<std::unique_ptr<DownloadTransport>(const DownloaderHints&)>;

    explicit Downloader(const DownloaderHints& hints = DownloaderHints());
    Downloader(const DownloaderHints& hints, std::unique_ptr<DownloadTransport> transport);
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    std::shared_ptr<const DownloadTask> createDownloadDataTask(const std::string& url,
                                                               const std::string& identifier = "");

    SuccessHandler onDataTaskSuccess;
    ErrorHandler onTaskError;

    const DownloaderHints& hints() const { return m_hints; }

    // Which transport new downloaders use when none is given: tests install a scripted one, null
    // restores the real HTTP client.
    static void setTransportFactory(TransportFactory factory);
    static void resetTransportFactory() { setTransportFactory(nullptr); }

private:
    struct Core;
    void deliver(const DownloadTask& task, DownloadResult& result);

    DownloaderHints m_hints;
    std::shared_ptr<Core> m_core;
    std::unique_ptr<DownloadTransport> m_transport;
};

}  // namespace engine
