/*
 * Holds the pointer to the current application object and the hooks through which a platform
 * supplies the version, the API level and a way to open addresses. Each hook lives in a
 * function-local static, built on first use, so it can be set before any application object
 * exists. The platform's entry calls, launch, enterBackground and enterForeground, pass on to the
 * virtual methods that the game overrides.
 */
#include "engine/base/Application.h"

#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileWriteQueue.h"

namespace engine {

namespace {
Application* g_application = nullptr;
std::string& languageCode() {
    static std::string code = "en";
    return code;
}
std::function<std::string()>& versionSource() {
    static std::function<std::string()> source;
    return source;
}
}  // namespace

std::string Application::getVersion() {
    // The first pair of parentheses fetches the stored function, the second runs it; an empty one
    // is tested first because calling it would throw.
    return versionSource() ? versionSource()() : std::string();
}
void Application::setVersionSource(std::function<std::string()> source) {
    versionSource() = std::move(source);
}

namespace {
std::function<std::optional<int>()>& deviceApiLevelSource() {
    static std::function<std::optional<int>()> source;
    return source;
}
}  // namespace

std::optional<int> Application::getDeviceApiLevel() {
    // A missing source and a source that cannot say both give nullopt, so callers cannot tell them
    // apart.
    return deviceApiLevelSource() ? deviceApiLevelSource()() : std::nullopt;
}
void Application::setDeviceApiLevelSource(std::function<std::optional<int>()> source) {
    deviceApiLevelSource() = std::move(source);
}

namespace {
std::function<void(const std::string&)>& urlOpener() {
    static std::function<void(const std::string&)> opener;
    return opener;
}
}  // namespace

void Application::openURL(const std::string& url) {
    if (urlOpener()) {
        urlOpener()(url);
        return;
    }
    log("Application: no platform to open %s", url.c_str());
}
void Application::setUrlOpener(std::function<void(const std::string&)> opener) {
    urlOpener() = std::move(opener);
}

std::string Application::getCurrentLanguageCode() {
    return languageCode();
}
void Application::setCurrentLanguageCode(const std::string& code) {
    languageCode() = code;
}

Application* Application::getInstance() {
    return g_application;
}

Application::Application() {
    if (g_application) log("Application: a second application object replaces the first");
    g_application = this;
}

Application::~Application() {
    // An object that was already replaced must not clear the pointer to its successor.
    if (g_application == this) g_application = nullptr;
}

bool Application::launch() {
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

void Application::enterBackground() {
    // The game's hook goes first, so that what it saves here is still covered by the two writes
    // below.
    applicationDidEnterBackground();
    // The app may be killed in the background: what changed is written now.
    FileWriteQueue::shared().drain();
    UserDefault::flushPending();
}

void Application::enterForeground() {
    applicationWillEnterForeground();
}

}  // namespace engine
