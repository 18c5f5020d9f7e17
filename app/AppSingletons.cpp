#include "AppSingletons.h"

#include "SingletonRegistry.h"
#include "engine/base/EngineConfig.h"
#include "engine/network/HttpClient.h"

void resetAppSingletons() {
    engine::EngineConfig::resetForTest();
    // The HTTP client first: an answer still on its way must not reach a
    // dropped module (the level updates, say).
    engine::HttpClient::resetForTest();
    SingletonRegistry::resetAll();
}
