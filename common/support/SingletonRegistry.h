#pragma once
// The resets of the game's singletons. Every singleton registers its reset the
// moment it is created (in getInstance/shared, where the instance is made);
// classes whose state is static members register at load time. resetAll(),
// behind resetAppSingletons(), then puts everything back to load-time state,
// newest first, with no hand-kept list. Engine-thread only.
//
//   X* X::getInstance() {
//       if (!s_instance) {
//           s_instance.reset(new X());
//           REGISTER_SINGLETON_RESET(X);
//       }
//       return s_instance.get();
//   }
//
// tests/app/SingletonRegistryTest.cpp fails for a class with an instance
// accessor or a resetForTest that registers nowhere.
#include <string>
#include <vector>

class SingletonRegistry {
public:
    using Reset = void (*)();

    // Registers reset under the class name (the first registration of a name
    // stays) and notes that the singleton was created.
    static void add(const char* className, Reset reset);
    // Runs every registered reset, the latest registered first. A singleton
    // created again by another's reset is reset once more, so none keeps state
    // made during the teardown. Registrations stay.
    static void resetAll();
    // Class names in the order they registered.
    static std::vector<std::string> registeredNames();
    static bool isRegistered(const std::string& className);
};

// In the code that creates the instance; needs a static resetForTest().
#define REGISTER_SINGLETON_RESET(Class) SingletonRegistry::add(#Class, [] { Class::resetForTest(); })

// At namespace scope in each .cpp that defines static state of the class (a
// file of a static library is linked, and its registration made, only when
// something uses it; a registration elsewhere could be left out).
#define REGISTER_STATIC_STATE_RESET(Class)                                        \
    [[maybe_unused]] static const bool kStaticStateResetRegistered_##Class = [] { \
        SingletonRegistry::add(#Class, [] { Class::resetForTest(); });            \
        return true;                                                              \
    }()
