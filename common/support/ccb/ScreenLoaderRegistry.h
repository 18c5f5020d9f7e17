#pragma once
// The screen classes' loaders under their class names. Each screen registers
// its loader from its own .cpp, at static initialisation:
//     const bool kScreenLoader = ScreenLoaderRegistry::add<MoreStepUILoader>("MoreStepUI");
// and every library QCoreLayer::getQCoreLayerLibrary makes knows them all.
// The game library is linked whole (CMakeLists.txt, game_whole), so no
// registering object is dropped for being unreferenced.
#include <string>
#include <vector>

#include "uifile/NodeLoaderLibrary.h"

class ScreenLoaderRegistry {
public:
    // Answers true (for the initialiser to hold); a name registered before
    // keeps its first loader, and the repeat is logged.
    template <class Loader>
    static bool add(const char* className) {
        return add(className, &make<Loader>);
    }
    static bool add(const char* className, zuvream::NodeLoaderMakers::Make make);
    // Every registered loader, by name. The same table for the whole process;
    // a later registration is added to it.
    static const zuvream::NodeLoaderMakers& makers();
    // The registered names, sorted.
    static std::vector<std::string> names();

private:
    template <class Loader>
    static zuvream::NodeLoader* make() {
        return Loader::create();
    }
};
