#include "engine/base/Application.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
Application* g_application = nullptr;
std::string& languageCode() {
    static std::string code = "en";
    return code;
}
}  // namespace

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
    if (g_application == this) g_application = nullptr;
}

bool Application::launch() {
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

void Application::enterBackground() {
    applicationDidEnterBackground();
}

void Application::enterForeground() {
    applicationWillEnterForeground();
}

}  // namespace engine
