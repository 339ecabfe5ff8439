#pragma once

class AppDelegate;

// The library's init entry and the holder that keeps the application delegate for the rest of the process.
class AppEntry {
public:
    // Called by the library's load hook with the host's JNI environment (not needed here; null on the
    // desktop). A second call replaces the held delegate and destroys the previous one.
    static void init(void* jniEnvironment);
    static AppDelegate* getDelegate();
    // Destroys the held delegate (tests).
    static void destroyDelegate();
};
