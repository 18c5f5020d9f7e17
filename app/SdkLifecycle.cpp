// The SDK's pause and resume handling. The SDK knows nothing of the game, so
// its lifecycle receivers are registered here, beside the app delegate.
#include "QuorvidSdk.h"
#include "common/support/AppLifecycleTable.h"

namespace {

void onBackground(AppLifecycle&) {
    QuorvidSdk::getInstance()->onAppEnterBackground();
}

void onForeground(AppLifecycle&) {
    QuorvidSdk::getInstance()->onAppEnterForeground();
}

const bool kLifecycle = AppLifecycleTable::add({
    {AppLifecycleEvent::Background, "QuorvidSdk::onAppEnterBackground", &onBackground},
    {AppLifecycleEvent::Foreground, "QuorvidSdk::onAppEnterForeground", &onForeground},
});

}  // namespace
