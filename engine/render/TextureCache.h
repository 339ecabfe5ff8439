#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

namespace engine {

class Image;
class Texture2D;

// The textures by key (the full path of the file, or the name the caller gave when the file is not found).
// Asynchronous loads read and decode the file on a loader thread of their own, in the order they were asked
// for; every completion runs on the engine thread during a director step, with the texture or, when the file
// is missing or no picture, with null. A completion is never skipped, so nothing waits for ever on it.
class TextureCache {
public:
    using Callback = std::function<void(Texture2D*)>;

    static TextureCache* getInstance();
    static void destroyInstance();  // stops the loader; loads not yet read are dropped

    ~TextureCache();

    // Null (and a line in the log) when the file is missing or is not a PNG or JPEG.
    Texture2D* addImage(const std::string& path);
    // Caches a texture made from the image under the key (an existing one is returned as it is).
    Texture2D* addImage(Image* image, const std::string& key);
    // Adds a texture made by the caller under its key, keeping an existing one of that key.
    Texture2D* addTexture(Texture2D* texture, const std::string& key);
    void addImageAsync(const std::string& path, Callback callback);

    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    size_t getTextureCount() const { return m_textures.size(); }

    // Waits until the loader has read everything asked for so far; the completions then wait for the next
    // director step. False when the bound passed first.
    bool waitForAsyncLoads(std::chrono::milliseconds bound = std::chrono::milliseconds(5000));
    size_t pendingAsyncLoads() const;

private:
    struct Request {
        std::string path;
        Callback callback;
    };

    TextureCache() = default;
    std::string keyFor(const std::string& path) const;
    void loaderLoop();

    std::unordered_map<std::string, Texture2D*> m_textures;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Request> m_requests;
    size_t m_busy = 0;
    bool m_stopping = false;
    std::thread m_loader;
};

}  // namespace engine
