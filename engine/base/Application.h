#pragma once
// The application base: the game derives from it and the platform calls its
// hooks: context attributes before the view exists, launch once the surface
// exists, then background and foreground as the app leaves and returns.
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Application {
public:
    // The one application object, or none before it is made.
    static Application* getInstance();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual void initGLContextAttrs() {}
    // Answers whether the launch succeeded.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // The device language as a two-letter code ("de"; Indonesian is "in",
    // Filipino "tl"); "en" until the platform sets it.
    static std::string getCurrentLanguageCode();
    static void setCurrentLanguageCode(const std::string& code);
    // The app's version text ("3.7") as the platform reports it, asked on every
    // call; empty while no platform is connected or when it cannot say.
    static std::string getVersion();
    // The platform's way to read it; none disconnects.
    static void setVersionSource(std::function<std::string()> source);
    // The device's Android API level as the platform reports it, asked on every
    // call; none while no platform is connected or when it cannot say.
    static std::optional<int> getDeviceApiLevel();
    // The platform's way to read it; none disconnects.
    static void setDeviceApiLevelSource(std::function<std::optional<int>()> source);
    // Asks the platform to open an address in the browser; logged and dropped
    // while no platform is connected.
    static void openURL(const std::string& url);
    static void setUrlOpener(std::function<void(const std::string&)> opener);

    // Called by the platform: context attributes, then the launch hook.
    bool launch();
    void enterBackground();
    void enterForeground();
};

}  // namespace engine
