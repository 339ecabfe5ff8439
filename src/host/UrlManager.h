#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Downloader;
class Node;
class Texture2D;
struct DownloadTask;
}  // namespace engine

// Fetches the pictures of native advertisements: downloads a URL into memory, decodes it and hands the
// texture to the callback waiting under the request's id. Nothing is cached; every request downloads again.
// Engine thread only (the downloader delivers there).
class UrlManager {
public:
    // The texture is the manager's until the callback returns: keep it by retaining it.
    using TextureCallback = std::function<void(engine::Texture2D* texture)>;

    static UrlManager* shareUrlManager();
    // Forgets the manager and everything waiting (tests).
    static void destroyInstance();

    // A new downloader; whatever was waiting is forgotten.
    bool init();

    // At most one callback waits per id: a second request under a waiting id downloads, but its callback is
    // dropped and its picture goes to the first one's.
    void startTexturetask(const std::string& url, const std::string& id, TextureCallback callback);
    // As above, for a screen: the screen is kept alive until the picture arrives, and the callback runs only
    // if the screen is still on the stage then (a closed screen is never called back).
    void startTexturetask(const std::string& url, const std::string& id, engine::Node* owner,
                          TextureCallback callback);

    bool isWaiting(const std::string& id) const { return m_waiting.count(id) != 0; }
    size_t waitingCount() const { return m_waiting.size(); }

    ~UrlManager();

private:
    UrlManager() = default;
    UrlManager(const UrlManager&) = delete;
    UrlManager& operator=(const UrlManager&) = delete;

    struct Waiting {
        TextureCallback callback;
        engine::Node* owner = nullptr;  // retained while waiting
    };

    void onSuccess(const engine::DownloadTask& task, std::vector<unsigned char>& data);
    void onError(const engine::DownloadTask& task, int errorCode, int errorCodeInternal,
                 const std::string& errorText);
    // One download under id has ended; the waiting callback goes when it has failed and none is left.
    void finished(const std::string& id, bool delivered);
    void forget(const std::string& id);
    void forgetAll();

    std::unique_ptr<engine::Downloader> m_downloader;
    std::map<std::string, Waiting> m_waiting;
    std::map<std::string, int> m_inFlight;  // downloads started and not yet ended, by id
};
