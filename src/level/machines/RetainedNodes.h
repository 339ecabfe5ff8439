#pragma once

#include <cstddef>
#include <vector>

// The node lists of a station hold a reference on each entry: taken when a node joins a list, given back
// when it leaves or the list is emptied.
class RetainedNodes {
public:
    RetainedNodes() = delete;

    template <typename T>
    static void append(std::vector<T*>& list, T* node) {
        node->retain();
        list.push_back(node);
    }

    template <typename T>
    static void erase(std::vector<T*>& list, size_t position) {
        T* node = list[position];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
        node->release();
    }

    template <typename T>
    static void replace(std::vector<T*>& list, size_t position, T* node) {
        node->retain();
        T* old = list[position];
        list[position] = node;
        old->release();
    }

    // The slot's entry of a list that a member without such nodes leaves empty; null then.
    template <typename T>
    static T* entryOf(const std::vector<T*>& list, int slot) {
        return list.empty() ? nullptr : list[static_cast<size_t>(slot)];
    }

    template <typename T>
    static void releaseAll(std::vector<T*>& list) {
        std::vector<T*> nodes;
        nodes.swap(list);
        for (T* node : nodes) node->release();
    }
    template <typename T, typename... Lists>
    static void releaseAll(std::vector<T*>& list, Lists&... lists) {
        releaseAll(list);
        releaseAll(lists...);
    }
};
