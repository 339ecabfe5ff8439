/*
 * Keeps one reference for each cached texture and fills the cache either at once, on the calling
 * thread, or through a loader thread. The loader only reads and decodes; it hands the image to
 * EngineThread::perform in a closure that enters the texture in the map and calls the callback.
 * The mutex therefore guards the request queue, the busy count and the stop flag, but not
 * m_textures, which the loader itself does not touch.
 */
#include "engine/render/TextureCache.h"

#include <memory>
#include <vector>

#include "engine/base/EngineThread.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
std::unique_ptr<TextureCache>& holder() {
    static std::unique_ptr<TextureCache> instance;
    return instance;
}
}  // namespace

TextureCache* TextureCache::getInstance() {
    auto& h = holder();
    if (!h) {
        h.reset(new TextureCache());
        SingletonRegistry::add("TextureCache", &TextureCache::destroyInstance);
    }
    return h.get();
}

void TextureCache::destroyInstance() {
    holder().reset();
}

TextureCache::~TextureCache() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the lock, so that the loader cannot test its condition, miss the wake and then
        // sleep for good.
        m_stopping = true;
        m_requests.clear();
    }
    m_wake.notify_all();
    // The loader uses the mutex and the queue until it returns, so it has to end before the
    // members are destroyed. A file it is reading at that moment is finished first.
    if (m_loader.joinable()) m_loader.join();
    removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& path) const {
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    // A path that cannot be resolved serves as its own key.
    return full.empty() ? path : full;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    std::string key = keyFor(path);
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    Image image;
    if (!image.initWithImageFile(path)) return nullptr;
    return addImage(&image, key);
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    texture->setKey(key);
    m_textures[key] = texture;  // the cache keeps the creation reference
    return texture;
}

Texture2D* TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (!texture) return nullptr;
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    // The caller keeps its own reference and the cache takes another. When the key is already
    // taken, the argument is neither retained nor given the key.
    texture->retain();
    texture->setKey(key);
    m_textures[key] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, Callback callback) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back({path, std::move(callback)});
        // The first request starts the thread. Doing it under the lock keeps two callers from both
        // starting one.
        if (!m_loader.joinable()) m_loader = std::thread(&TextureCache::loaderLoop, this);
    }
    m_wake.notify_one();
}

void TextureCache::loaderLoop() {
    for (;;) {
        Request request;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_requests.empty(); });
            if (m_stopping) return;
            request = std::move(m_requests.front());
            m_requests.pop_front();
            // Raised before the lock is let go, so that a request taken from the queue still
            // counts as pending: two requests go from 2 + 0 to 1 + 1.
            ++m_busy;
        }
        std::string full = FileUtils::getInstance()->fullPathForFilename(request.path);
        std::string key = full.empty() ? request.path : full;
        // Released with the hand-off, also when the engine thread's queue is cleared before it runs.
        std::shared_ptr<Image> image(new Image(), [](Image* p) { p->release(); });
        if (!full.empty()) {
            std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(full);
            if (!image->initWithImageData(bytes.data(), bytes.size())) image.reset();
        } else {
            image.reset();
        }
        std::string path = request.path;
        Callback callback = std::move(request.callback);
        // Nothing of this cache is captured; the closure looks the instance up when it runs, so it
        // holds no pointer that could go stale.
        EngineThread::perform([key, path, image, callback]() {
            Texture2D* texture = nullptr;
            if (image) {
                // If the key was filled while the file was being decoded, the texture already
                // there is returned and the new image is dropped.
                texture = TextureCache::getInstance()->addImage(image.get(), key);
            } else {
                texture = TextureCache::getInstance()->getTextureForKey(key);
                if (!texture) Log::warn("Assets", "texture %s: missing or not a picture", path.c_str());
            }
            if (callback) callback(texture);
        });
        {
            // Lowered only after the hand-off, so that when waitForAsyncLoads sees zero, the
            // completions have already been passed to the engine thread.
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_busy;
        }
        m_idle.notify_all();
    }
}

bool TextureCache::waitForAsyncLoads(std::chrono::milliseconds bound) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_idle.wait_for(lock, bound, [this] { return m_requests.empty() && m_busy == 0; });
}

size_t TextureCache::pendingAsyncLoads() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.size() + m_busy;
}

// Tries the key as given first, then the full path it resolves to, so a short name finds a texture
// stored under its full path. An empty key or one starting with a slash gets no second try.
Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second;
    if (key.empty() || key.front() == '/') return nullptr;
    std::string full = FileUtils::getInstance()->fullPathForFilename(key);
    if (full.empty()) return nullptr;
    it = m_textures.find(full);
    return it == m_textures.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second == texture) {
            // This may free the texture, so a caller that goes on using the pointer needs a
            // reference of its own.
            it->second->release();
            m_textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    Texture2D* texture = getTextureForKey(key);
    if (texture) removeTexture(texture);
}

void TextureCache::removeAllTextures() {
    for (auto& entry : m_textures) entry.second->release();
    m_textures.clear();
}

}  // namespace engine
