#include "app/AppEntry.h"

#include <memory>

#include "app/AppDelegate.h"
#include "engine/base/Log.h"

namespace {
std::unique_ptr<AppDelegate>& holder() {
    static std::unique_ptr<AppDelegate> delegate;
    return delegate;
}
}  // namespace

void AppEntry::init(void* /*jniEnvironment*/) {
    engine::Log::debug("main", "init entry: creating the application delegate");
    // The new delegate exists before the old one goes, so it stays the application instance.
    holder() = std::make_unique<AppDelegate>();
}

AppDelegate* AppEntry::getDelegate() {
    return holder().get();
}

void AppEntry::destroyDelegate() {
    holder().reset();
}
