// Feeds arbitrary bytes to the layout reader and builds the node tree of whatever it accepts.
#include <cstdint>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/LayoutParser.h"
#include "engine/scene/Node.h"

// Runs one input: parse it, register it under a fixed name, build its nodes. A rejected input is a
// normal result and returns 0 as well; a crash is what counts as a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const bool quiet = (engine::Log::setQuiet(true), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    engine::LayoutDocument document;
    std::string error;
    if (!engine::LayoutParser::parse(text, document, error)) return 0;
    engine::LayoutLoader* loader = engine::LayoutLoader::getInstance();
    loader->registerLayout("Fuzz/Fuzz.csb", std::move(document));
    if (engine::Node* node = loader->createNode("Fuzz/Fuzz.csb")) (void)node->getChildrenCount();
    // Frees the autoreleased objects of this run, so that they do not pile up over many inputs.
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
