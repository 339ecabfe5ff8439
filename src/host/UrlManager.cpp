/*
 * Downloads pictures and hands each, as a texture, to the callback waiting under its id. A request
 * starts a download, raises the id's count in m_inFlight and, if the id is free, stores its
 * callback in m_waiting; the downloader later reports to onSuccess or onError, and both end in
 * finished, which lowers the count. An owner node is retained while its entry waits, so whatever
 * removes an entry must also release the owner.
 */
#include "host/UrlManager.h"

#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/platform/network/Downloader.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {
const char* kTag = "UrlManager";
UrlManager* s_instance = nullptr;
}  // namespace

UrlManager* UrlManager::shareUrlManager() {
    if (!s_instance) {
        s_instance = new UrlManager();
        s_instance->init();
        SingletonRegistry::add("UrlManager", &UrlManager::destroyInstance);
    }
    return s_instance;
}

void UrlManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

UrlManager::~UrlManager() {
    m_downloader.reset();  // delivers nothing more
    forgetAll();
}

bool UrlManager::init() {
    // The old downloader goes first, since its callbacks capture this and work on the maps emptied
    // next.
    m_downloader.reset();
    forgetAll();
    m_downloader = std::make_unique<Downloader>();
    m_downloader->onDataTaskSuccess = [this](const DownloadTask& task, std::vector<unsigned char>& data) {
        onSuccess(task, data);
    };
    m_downloader->onTaskError = [this](const DownloadTask& task, int code, int internalCode,
                                       const std::string& text) { onError(task, code, internalCode, text); };
    return true;
}

void UrlManager::startTexturetask(const std::string& url, const std::string& id, TextureCallback callback) {
    startTexturetask(url, id, nullptr, std::move(callback));
}

void UrlManager::startTexturetask(const std::string& url, const std::string& id, Node* owner,
                                  TextureCallback callback) {
    Log::debug(kTag, "&&&&&&&&&&&&&&& startTexturetask start ");
    // Counted and kept after the task is made: the downloader reports only in a later director step.
    m_downloader->createDownloadDataTask(url, id);
    ++m_inFlight[id];
    // The count rises even when the callback is dropped: two requests under one id leave a count
    // of 2 and one waiting entry.
    if (!m_waiting.count(id)) {
        if (owner) owner->retain();
        m_waiting[id] = Waiting{std::move(callback), owner};
    }
}

void UrlManager::onSuccess(const DownloadTask& task, std::vector<unsigned char>& data) {
    Log::debug(kTag, "&&&&&&&&&&&&&&& startTexturetask success ");
    Image* image = new Image();
    const bool decoded = !data.empty() && image->initWithImageData(data.data(), data.size());
    if (!decoded) {
        image->release();
        Log::warn(kTag, "%s (%s): the answer is no picture", task.requestURL.c_str(),
                  task.identifier.c_str());
        finished(task.identifier, false);
        return;
    }
    Texture2D* texture = new Texture2D();
    const bool made = texture->initWithImage(image);
    image->release();
    if (!made) {
        texture->release();
        finished(task.identifier, false);
        return;
    }

    auto found = m_waiting.find(task.identifier);
    if (found != m_waiting.end()) {
        // Taken out of the map before the call, so the callback may request the same id again and
        // have its new callback kept. The owner is released only afterwards, which keeps the
        // screen alive during the callback.
        Waiting waiting = std::move(found->second);
        m_waiting.erase(found);
        // Only a screen still on the stage is called back.
        if (!waiting.owner || waiting.owner->isRunning()) waiting.callback(texture);
        if (waiting.owner) waiting.owner->release();
    }
    finished(task.identifier, true);
    // Drops the manager's own reference; the texture is destroyed here unless someone retained it.
    // A late second picture, with nobody waiting under its id, ends this way too.
    texture->release();
}

void UrlManager::onError(const DownloadTask& task, int errorCode, int errorCodeInternal,
                         const std::string& errorText) {
    Log::debug(
        kTag,
        "&&&&&&&&&&&&&&& startTexturetask Failed to download : %s, identifier(%s) error code(%d), internal "
        "error code(%d) desc(%s)",
        task.requestURL.c_str(), task.identifier.c_str(), errorCode, errorCodeInternal, errorText.c_str());
    finished(task.identifier, false);
}

// With two downloads under one id, the first failure lowers the count from 2 to 1 and the callback
// stays. If the second fails too, the count entry is erased and the callback is forgotten.
void UrlManager::finished(const std::string& id, bool delivered) {
    auto flight = m_inFlight.find(id);
    if (flight != m_inFlight.end() && --flight->second <= 0) m_inFlight.erase(flight);
    // A failed download frees its id for a later request, unless another download under it may still
    // bring the picture.
    if (!delivered && !m_inFlight.count(id)) forget(id);
}

void UrlManager::forget(const std::string& id) {
    auto found = m_waiting.find(id);
    if (found == m_waiting.end()) return;
    Node* owner = found->second.owner;
    // Erased before the release, which may destroy the owner, so the map is already consistent if
    // its teardown comes back to this manager.
    m_waiting.erase(found);
    if (owner) owner->release();
}

void UrlManager::forgetAll() {
    std::map<std::string, Waiting> waiting;
    waiting.swap(m_waiting);
    for (auto& entry : waiting)
        if (entry.second.owner) entry.second.owner->release();
    // Both callers have destroyed the downloader by now, so no answer to these downloads can
    // arrive and lower a count.
    m_inFlight.clear();
}
