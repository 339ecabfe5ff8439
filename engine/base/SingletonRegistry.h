#pragma once

#include <functional>
#include <string>
#include <type_traits>

namespace engine {

// Every process-wide service registers how to reset itself when it is first created, so a test fixture
// can put the whole engine (and the game's singletons) back to a fresh start with one call.
class SingletonRegistry {
public:
    using Reset = std::function<void()>;

    // Registering a name again replaces its reset but keeps its place.
    static void add(const std::string& name, Reset reset);
    static bool contains(const std::string& name);
    // Runs every reset, the latest registered first (later services may hold objects of earlier ones).
    // The registrations stay: a service created again needs no new registration to be reset next time.
    static void resetAll();

    // The process-wide state of a service kept in statics, registered under name on its first use. The
    // statics belong to the type, so each service needs a class of its own.
    template <typename State>
    static State& registered(const char* name, void (*reset)()) {
        static_assert(std::is_class<State>::value, "a service's state needs a type of its own");
        static State state;
        static const bool added = (add(name, reset), true);
        (void)added;
        return state;
    }
};

}  // namespace engine
