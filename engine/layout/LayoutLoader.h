#pragma once

#include <map>
#include <string>

#include "engine/layout/LayoutData.h"

namespace engine {

class ActionTimeline;
class Node;

// Layouts by the key the game names them with, unchanged ("PauseView/PauseView.csb").
// The one rule from key to file: the layout of key K is the file K + ".json" in the asset tree (found like
// any asset: asset root, then the search paths), in the format of docs/layout-format.md.
// Layouts registered in code (LayoutBuilder) stand before files of the same key. A parsed file is kept, so
// each file is read once; a key without a layout gives null and a log line, never a stop.
class LayoutLoader {
public:
    static LayoutLoader* getInstance();
    static void destroyInstance();

    // A new node tree (autoreleased root) built from the layout, nested layouts included.
    static Node* createNode(const std::string& key);
    // A new time line of the layout, to run on a node and play; null when the layout is missing.
    static ActionTimeline* createTimeline(const std::string& key);

    // The key rule above: K + ".json", the rule of every descriptor.
    static std::string fileForKey(const std::string& key);

    void registerLayout(const std::string& key, LayoutDocument document);
    void unregisterLayout(const std::string& key);
    bool hasLayout(const std::string& key);
    // The layout of the key: registered, already read, or read now; null when there is none.
    LayoutDocumentPtr findDocument(const std::string& key);
    // Forgets registered and read layouts.
    void clear();

private:
    LayoutLoader() = default;
    Node* build(const LayoutNodeData& entry, int depth);
    Node* buildOne(const LayoutNodeData& entry, int depth);

    std::map<std::string, LayoutDocumentPtr> m_registered;
    std::map<std::string, LayoutDocumentPtr> m_read;
};

}  // namespace engine
