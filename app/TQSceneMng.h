#pragma once
// The scene manager: owns the home scene and the game scene and every switch
// between them, behind the cloud transition; starts the game after the launch,
// runs the one-second game tick (server time, the player's timers, the lives
// notification) and keeps the resource lists of "res.json". Other subsystems
// reach the current scenes through it. Created on first use; engine-thread only.
#include <string>

#include "common/json11/json11.h"
#include "engine/base/Ref.h"
#include "engine/base/WeakRef.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine
class MNorGameScene;
class MMainUsedScene;
class QCoreLayer;

enum SceneType {
    SceneType_Game = 0,
    SceneType_LevelMap = 1,
    SceneType_Home = 3,
};

class TQSceneMng : public engine::Ref {
public:
    static constexpr int kCloudZOrder = 60001;
    static constexpr int kPromptZOrder = 10002;
    static constexpr const char* kResListFile = "res.json";
    static constexpr const char* kTickKey = "TQSceneMng_gameTickPerSecond";
    // Largest "res.json" read (bytes).
    static constexpr size_t kMaxResListBytes = 4u * 1024u * 1024u;

    static TQSceneMng* getInstance();
    static void destoryInstance();

    // Called once by the launch hook.
    void startGame();
    bool isGameStarted() const { return _started; }

    // The cloud transition to the scene the SceneType value names.
    void startScene(int type);
    // Makes the home scene current and starts its loading screen.
    void openHomeScreen();
    // A fresh game scene at once, without the cloud (a level restart).
    void reStartGame();
    // Builds and runs a game scene without a transition.
    void startMainGame();
    // Drops the game scene and clears the in-level flag.
    void resetGameByGameVideo();

    // The game scene of the open level; none outside a level.
    MNorGameScene* getGameScene() const { return _gameScene; }
    MMainUsedScene* getUIScene() const { return _homeScene; }
    // The scene popups go on: the game scene while a level is open, else the
    // home scene; none before either exists (not the director's running scene,
    // which lags behind during a switch).
    engine::Scene* getCurrentScene() const;
    void setUIScene(MMainUsedScene* scene);
    // Also forgets the home scene.
    void setGameScene(MNorGameScene* scene);
    // 1 from the moment a game scene is built until the home scene shows again.
    int getGameState() const { return _inLevel; }
    int getSceneType() const { return _sceneType; }
    // False from startScene until the cloud has left the screen.
    bool getIsStartFinished() const { return _isStartFinished; }
    // The cloud layer while a transition runs, else none.
    QCoreLayer* getCloudLayer() const { return _cloudLayer; }

    // The parsed "res.json"; an empty value when it was missing or damaged.
    const json11::Json& getResJson() const { return _resJson; }
    void readResConfig();
    // A resource-list document from its text; an empty value (logged) when the
    // text is not a JSON object.
    static json11::Json parseResConfig(const std::string& text);

    // Puts a popup on top of the game scene, else the home scene.
    void addUI2PromptLayer(engine::Node* node);
    void removeResource(int type);
    // The target scene's resources are loaded: uncovers it.
    virtual void onComplete();

    // Once a second with the elapsed seconds.
    void gameTickPerSecond(float dt);
    // Opens the level map scene (the level flow's next).
    void openUILevelScene(int offset);

    // ---- shader preview (development only; no flow of the game calls these) ----
    // The name the preview's program is cached under.
    static constexpr const char* kPreviewProgramKey = "TQSceneMng_uv_distortion_preview";
    // The home scene with a tinted sprite under the distortion program;
    // addShader2 then also runs a test scene with a bubble and a skeleton.
    void addShader2();
    void addShader3();
    void addShader4();
    // Adds dt to the shader clock and sets "u_time" on the preview program and
    // on the program named "gradient".
    void updatesche(float dt);
    float getShaderClock() const { return _shaderClock; }

private:
    TQSceneMng() = default;
    ~TQSceneMng() override;

    void runScene(engine::Scene* scene);
    void startSceneFinished(int previousType);
    void startSceneAdFinished();
    void loadResource();
    void openNewScene();
    MNorGameScene* newGameScene();
    void dropCloud();
    // The three previews: the variant number (2, 3 or 4) picks files and values.
    engine::Node* addShaderPreview(int variant);

    MMainUsedScene* _homeScene = nullptr;  // retained
    MNorGameScene* _gameScene = nullptr;   // retained
    QCoreLayer* _cloudLayer = nullptr;     // retained while a transition runs
    int _inLevel = 0;
    int _sceneType = SceneType_Home;
    bool _isStartFinished = true;
    bool _started = false;
    bool _firstStartFlag = false;
    float _shaderClock = 0.f;
    json11::Json _resJson;
    static TQSceneMng* s_instance;
};
