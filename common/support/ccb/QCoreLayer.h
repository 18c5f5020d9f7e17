#pragma once
// The base of every screen, popup and widget drawn in a UI file. Layer(name)
// reads the file with the screen loader registry, so the file's root comes out
// as the screen class the file names; the screen then binds the file's named
// nodes and selectors, plays its timeline sequences by name and reports button
// clicks and touches to the callbacks its owner sets. Owned by the node it is
// added to.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/2d/Layer.h"
#include "engine/base/Log.h"
#include "engine/base/WeakKeyMap.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/Control.h"
#include "uifile/ZUVAnimationManager.h"
#include "uifile/ZUVAnimationManagerMap.h"
#include "uifile/ZUVReaderDelegates.h"

namespace zuvream {
class NodeLoader;
class NodeLoaderLibrary;
}  // namespace zuvream

class QCoreLayer : public engine::Layer,
                   public zuvream::ZUVSelectorResolver,
                   public zuvream::ZUVMemberVariableAssigner,
                   public zuvream::NodeLoaderListener,
                   public zuvream::ZUVAnimationManagerDelegate {
public:
    using LoaderMap = std::map<std::string, zuvream::NodeLoader*>;

    static QCoreLayer* create();
    // Public for the loaders, which construct and then set up.
    QCoreLayer() = default;
    ~QCoreLayer() override;

    // ---- loading ------------------------------------------------------------------
    // The root of the UI file name (".zuvream" added unless present), laid out
    // against the window, as the screen class the file names; none (logged)
    // when the file is missing, damaged or its root is no screen.
    static QCoreLayer* Layer(std::string name);
    // "<name>.zuvream" laid out against size.
    static QCoreLayer* Layer(const std::string& name, const engine::Size& size);
    // "<name>.ccbi.zuvream", with the given loaders added to the registry.
    static QCoreLayer* Layer(const std::string& name, const LoaderMap& loaders);
    // A new library: the reader's default loaders plus one per screen class.
    static zuvream::NodeLoaderLibrary* getQCoreLayerLibrary();

    // ---- reader callbacks -----------------------------------------------------------
    zuvream::MenuHandler onResolveZUVCCMenuItemSelector(engine::Ref* target,
                                                        const std::string& name) override;
    // "onButtonClick" on this screen resolves to onButtonClick.
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    // Counts every call; "onCallFunc" on this screen resolves to onSelectorCallBack.
    zuvream::CallFuncHandler onResolveZUVCCCallFuncSelector(engine::Ref* target,
                                                            const std::string& name) override;
    // Binds node under name when target is this screen; the first node of a
    // name and the first name of a node stay (while that node lives).
    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    bool onAssignZUVCustomProperty(engine::Ref* target, const std::string& name,
                                   const engine::Value& value) override;
    // Subclasses finish their set-up here.
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const std::string& name) override;

    // ---- timeline -----------------------------------------------------------------------
    // Takes this screen's manager from the map and hands the map on to the
    // screens bound as members; preloads the sounds of every sound channel.
    virtual void setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers);
    // Plays name once; callback on its completion; removeOnEnd removes the
    // screen first. With a delay the screen waits (shown or hidden as asked).
    virtual void playAnim(const std::string& name, const std::function<void()>& callback = nullptr,
                          bool removeOnEnd = false, float delay = 0.f, bool visibleDuringDelay = false);
    // As playAnim, the callback given the screen.
    virtual void playAnimN(const std::string& name,
                           const std::function<void(engine::Node*)>& callback = nullptr, float delay = 0.f,
                           bool visibleDuringDelay = false);
    virtual void playAnimDelayFinished();
    // Endless random rotation over prefix1 … prefixN; callback before every pick.
    virtual void playAnimInRange(const std::string& prefix, const std::function<void()>& callback = nullptr);
    // The same, number k drawn with weight weights[k - 1].
    virtual void playAnimInRangeWithArray(const std::string& prefix, std::vector<int>& weights);
    // Rotation over explicit sequence names.
    virtual void playAnimInRangeWithArray(std::vector<std::string>& names);
    // Seconds of that sequence; 0 without a manager or sequence.
    virtual float getAnimTime(const std::string& name);
    virtual void onButtonClick(engine::Ref* sender, engine::Control::EventType event);
    virtual void randomAnim();
    // Clears the play state (callbacks, rotation, counters, a pending start
    // delay); leaves members, input callbacks, curAnimName and resetAuto.
    virtual void resetVar();

    zuvream::ZUVAnimationManager* getCCBAnimationManager() const { return animManager; }
    // Empty without a manager or a running sequence.
    std::string getRunningSequenceName() const;
    zuvream::ZUVSequence* getCCBSequenceByName(const std::string& name) const;
    void setAnimationSpeed(float speed);
    void setResetAuto(bool flag) { resetAuto = flag; }
    void resetCcbAutoAnim(engine::Node*) {}
    const std::string& getFileName() const { return fileName; }

    // ---- members ---------------------------------------------------------------------------
    // The node bound under name as T; none, logged, when nothing is bound there,
    // the node is of another type or it has been deleted since (members are not
    // retained: the screen's tree owns them).
    template <class T>
    T* getCcbVarByName(const std::string& name) const {
        engine::Node* node = findMember(name);
        if (!node) return nullptr;
        T* typed = dynamic_cast<T*>(node);
        if (!typed) engine::log("screen %s: member %s is of another type", fileName.c_str(), name.c_str());
        return typed;
    }
    // Adds the handler for touch-up-inside of the control bound under name.
    void bindControlSelector(engine::Ref* target, const std::string& name, engine::Control::Handler handler);
    // The name bound to node, or "".
    std::string getCcbVariableNameByNode(engine::Node* node) const;

    // ---- input ----------------------------------------------------------------------------
    // Claims a touch inside (0, 0)–content size.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onEnter() override;
    void onExit() override;

    // Set by subclasses and owners.
    std::function<void(engine::Node*, int)> callFuncCallBack;
    std::function<void(engine::Ref*)> buttonClickCallBack;
    std::function<void()> touchBeganCallBack;
    std::function<void()> touchMovedCallBack;
    std::function<void()> touchEndedCallBack;

protected:
    // Fired "onCallFunc" timeline callbacks, counting down.
    void onSelectorCallBack(engine::Node* sender);
    // The node bound under name, or none (logged).
    engine::Node* findMember(const std::string& name) const;
    // Reads "<file>.zuvream" with the shared registry, the plain "QCoreLayer"
    // loader and the given loaders added; none (logged) on failure.
    static QCoreLayer* readScreenWith(const std::string& file, const LoaderMap& loaders);
    // Reads the file into a screen with the library; none (logged) on failure.
    static QCoreLayer* readScreen(zuvream::NodeLoaderLibrary* library, const std::string& file,
                                  const engine::Size* parentSize, const std::string& fileNameToKeep);

    zuvream::ZUVAnimationManager* animManager = nullptr;
    std::map<std::string, engine::WeakRef<engine::Node>> memberVariables;
    engine::WeakKeyMap<engine::Node, std::string> memberNames;
    std::string curAnimName;
    bool removeOnAnimEnd = false;
    std::function<void()> animEndCallBack;
    std::function<void(engine::Node*)> animEndNodeCallBack;
    int32_t callFuncCount = 0;
    int32_t rangeCount = 0;
    bool inRangeMode = false;
    bool resetAuto = false;
    std::string rangePrefix;
    std::vector<int32_t> rangeWeights;
    std::vector<std::string> rangeNames;
    std::string fileName;

private:
    // Counts the sequences whose name contains prefix and makes the first pick.
    void startRange(const std::string& prefix);
    void setAnimManagerAtDepth(const zuvream::ZUVAnimationManagerMapPtr& managers, int depth);
};
