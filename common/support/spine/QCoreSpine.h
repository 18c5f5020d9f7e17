#pragma once
// The skeleton node every subsystem uses: built from its own files or over the
// shared atlases of SpineCache, with track play operations, a one-shot play with
// completion callback and optional self-removal, a random pick by name prefix,
// and user events routed to sound effects or to a callback. Owned by its parent.
#include <functional>
#include <memory>
#include <string>

#include "engine/spine/SkeletonAnimation.h"

class QCoreSpine : public engine::spine::SkeletonAnimation {
public:
    using EventCallback =
        std::function<void(engine::spine::TrackEntry*, const char* name, const engine::spine::Event* event)>;

    static constexpr const char* kUIAtlas = "spine_ui.atlas";
    static constexpr const char* kBubbleAtlas = "spine_bubble.atlas";
    static constexpr const char* kBubble2Atlas = "spine_bubble2.atlas";

    // Each creator answers none (logged) when its files give no skeleton.
    // name + ".skel" over name + ".atlas"; scale is not applied.
    static QCoreSpine* createSpine(const std::string& name, float scale);
    static QCoreSpine* createSpine(const std::string& skeletonFile, const std::string& atlasFile);
    // The skeleton's positions read at scale.
    static QCoreSpine* createWithBinaryFile(const std::string& skeletonFile, const std::string& atlasFile,
                                            float scale);
    static QCoreSpine* createWithBinaryFile(const std::string& skeletonFile,
                                            const std::shared_ptr<const engine::spine::Atlas>& atlas,
                                            float scale);
    // Over a shared atlas, with shared data; the node's scale is set to scale.
    static QCoreSpine* createSpineUI(const std::string& name, float scale);
    static QCoreSpine* createSpineBubble(const std::string& name, float scale);
    static QCoreSpine* createSpineBubble2(const std::string& name, float scale);
    // No event routing. Data is shared, so ownsData changes nothing.
    static QCoreSpine* createWithData(std::shared_ptr<const engine::spine::SkeletonData> data, bool ownsData);

    engine::spine::TrackEntry* play(const std::string& name, bool loop, int track = 0);
    // Starts when the track's last entry completes.
    engine::spine::TrackEntry* playQueued(const std::string& name, bool loop, int track = 0);
    engine::spine::TrackEntry* crossFade(const std::string& name, bool loop, float mix, int track = 0);
    engine::spine::TrackEntry* crossFadeQueued(const std::string& name, bool loop, float mix, int track = 0);
    // Seconds; 0 for an unknown name.
    float getAnimDuration(const std::string& name) const;
    // Null when the track plays nothing.
    const char* getRunningAnimName(int track) const;
    // Clears every track at once and drops the event callback.
    void resetVar();
    void setEventCallBack(const EventCallback& callback) { _eventCallback = callback; }
    // Once on track 0, a random animation whose name begins with prefix; nothing
    // when none does (or prefix is empty).
    void playRandom(const std::string& prefix);
    // One play on track 0 after delay seconds (the current one goes on until
    // then): tracks cleared, event callback dropped, onComplete at each completion
    // of the entry, then the node removes itself when removeOnEnd.
    virtual void playSpineAnim(const std::string& name, const std::function<void()>& onComplete = nullptr,
                               bool removeOnEnd = false, bool loop = false, float delay = 0.f);

protected:
    QCoreSpine() = default;

private:
    static QCoreSpine* build(std::shared_ptr<const engine::spine::SkeletonData> data,
                             std::shared_ptr<const engine::spine::Atlas> atlas, const std::string& what);
    static QCoreSpine* createShared(const std::string& name, const char* atlasFile, float scale);
    // Routes user events: audio path, else a ".mp3" name, else the callback.
    void installEventRouting();
    void startOneShot(const std::string& name, const std::function<void()>& onComplete, bool removeOnEnd,
                      bool loop);

    EventCallback _eventCallback;
};
