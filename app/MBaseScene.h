#pragma once
// The base of every scene of the game: an engine scene with a small resource
// life cycle (configure, preload with a completion function, progress and
// completion from the preloader, unload). Owned by the director while it runs
// and by the scene manager, which keeps it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "AsyncProcessProtocol.h"
#include "common/json11/json11.h"
#include "engine/2d/Scene.h"

class LaunchProcess;
class LoadingLayer;

class MBaseScene : public engine::Scene, public AsyncProcessProtocol {
public:
    ~MBaseScene() override;
    bool init() override;

    virtual bool config() = 0;
    virtual bool initConfig() = 0;
    virtual void startLoading(const std::function<void()>& done) {}
    virtual void removeResource() {}
    void onComplete() override {}
    void updateTimerProcess(const char* name, float percent) override {}

    // The resource record: names by kind ("Music", "Texture", "Plist").
    void recordMusic(const std::string& name) { _resources[name] = "Music"; }
    void recordTexture(const std::string& name) { _resources[name] = "Texture"; }
    void recordPlist(const std::string& name) { _resources[name] = "Plist"; }
    const std::map<std::string, std::string>& getResourceRecord() const { return _resources; }
    // Drops the texture of every recorded name and empties the record.
    void removeAllTexture();

    LaunchProcess* getPreloader() const { return _preloader; }

    // The file names of the scene manager's resource list member ("resListGame"…):
    // of each element, the array of its first member, joined in order.
    static std::vector<json11::Json> collectResourceList(const std::string& member);
    // The same from a resource-list document; non-text names are left out.
    static std::vector<json11::Json> joinResourceList(const json11::Json& document,
                                                      const std::string& member);

protected:
    // Starts a retained preloader reporting to this scene on files.
    void startPreloader(std::vector<json11::Json> files);
    // Releases the preloader (after its completion).
    void releasePreloader();

    std::map<std::string, std::string> _resources;
    LoadingLayer* _loadingLayer = nullptr;  // the home scene's; retained while set
    std::function<void()> _done;

private:
    LaunchProcess* _preloader = nullptr;  // retained while it runs
};
