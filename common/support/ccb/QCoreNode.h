#pragma once
// The base of nodes read from builder-format files (".ccbi") by the engine's
// own reader: binds named members and the "onCallFunc" timeline callback,
// plays named sequences with completion callbacks and start delays. The
// counterpart of QCoreLayer for that format, without buttons, touches,
// random rotation or a screen registry.
#include <functional>
#include <map>
#include <string>

#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"
#include "engine/builder/BuilderNodeLoader.h"
#include "engine/builder/BuilderReader.h"
#include "engine/builder/BuilderReaderDelegates.h"

class QCoreNode : public engine::Node,
                  public engine::builder::BuilderSelectorResolver,
                  public engine::builder::BuilderMemberVariableAssigner,
                  public engine::builder::BuilderNodeLoaderListener,
                  public engine::builder::BuilderAnimationManagerDelegate {
public:
    static QCoreNode* create();
    // Reads "<name>.ccbi" with the engine reader's default loaders (plus the
    // game's, and this class under name and "QCoreNode"); the root takes its
    // manager. None when the file gives no node, or a root of another class.
    static QCoreNode* Layer(const std::string& name);
    ~QCoreNode() override;

    // ---- reader hooks --------------------------------------------------------------
    // Menu-item and control selectors resolve nothing: a file's buttons cannot be wired here.
    virtual std::function<void(engine::Node*)> onResolveMenuItemSelector(engine::Ref* target,
                                                                         const std::string& name);
    virtual std::function<void(engine::Node*)> onResolveControlSelector(engine::Ref* target,
                                                                        const std::string& name);
    // "onCallFunc" on this node: onSelectorCallBack.
    std::function<void(engine::Node*)> onResolveBuilderCallFuncSelector(engine::Ref* target,
                                                                        const std::string& name) override;
    // Takes only its own target and not itself, no empty name, the first node of a name.
    bool onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                       engine::Node* node) override;
    void onBuilderNodeLoaded(engine::Node* node, engine::builder::BuilderNodeLoader* loader) override {}
    void completedAnimationSequenceNamed(const std::string& name) override;
    // Takes this node's own manager from the map (none without an entry).
    virtual void setAnimManager(engine::builder::BuilderAnimationManagerMap* managers);

    // ---- playing ---------------------------------------------------------------------
    // Seconds; 0 without a manager or for an unknown name.
    virtual float iAnimTime(std::string name);
    // Runs the sequence now, with no completion callback (resetVar first).
    virtual void iPlayAnim(const std::string& name);
    // The same, then callback once after the sequence's time, scheduled under key.
    virtual void iPlayAnim(const std::string& name, const std::function<void(float)>& callback,
                           const std::string& key);
    // The same, then the node leaves its parent after the sequence's time.
    virtual void iPlayAnimOnce(const std::string& name);
    // With delay > 0 the node hides for the delay and shows as the sequence starts.
    virtual void playAnim(const std::string& name, const std::function<void()>& callback = nullptr,
                          bool removeOnEnd = false, float delay = 0.f);
    virtual void playAnimN(const std::string& name, const std::function<void(engine::Node*)>& callback,
                           float delay = 0.f);
    virtual void playAnimDelayFinished();
    virtual float getAnimTime(const char* name);
    // Empties the completion and call-func callbacks and the removal flag.
    virtual void resetVar();

    void setAnimationSpeed(float speed);
    // The node bound under name; none when none is (or it is gone).
    engine::Node* getCoreLayer(const std::string& name) const;
    void onSelectorCallBack(engine::Node* sender);

    void onEnter() override;
    void onExit() override;

    std::function<void(engine::Node*)> callFuncCallBack;
    engine::builder::BuilderAnimationManager* getAnimManager() const { return animManager; }
    const std::string& getCurAnimName() const { return curAnimName; }

protected:
    QCoreNode() = default;

    engine::builder::BuilderAnimationManager* animManager = nullptr;
    std::map<std::string, engine::WeakRef<engine::Node>> memberVariables;
    std::string curAnimName;
    bool removeOnAnimEnd = false;
    std::function<void()> animEndCallBack;
    std::function<void(engine::Node*)> animEndNodeCallBack;
};

// Makes a QCoreNode and runs its set-up.
class QCoreNodeLoader : public engine::builder::BuilderNodeLoader {
public:
    static QCoreNodeLoader* create();
    engine::Node* createNode(engine::Node* parent, engine::builder::BuilderReader* reader) override;

private:
    QCoreNodeLoader() = default;
};
