#pragma once
// One named timeline of a UI file, with its callback and sound channels.
#include <string>

#include "engine/base/Ref.h"
#include "uifile/ZUVSequenceProperty.h"

namespace zuvream {

class ZUVSequence : public engine::Ref {
public:
    static ZUVSequence* create();
    ~ZUVSequence() override;

    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    int getSequenceId() const { return _sequenceId; }
    void setSequenceId(int id) { _sequenceId = id; }
    // -1: nothing follows.
    int getChainedSequenceId() const { return _chainedSequenceId; }
    void setChainedSequenceId(int id) { _chainedSequenceId = id; }
    // Seconds.
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    // None when the sequence has no such channel; setting releases the old one.
    ZUVSequenceProperty* getCallbackChannel() const { return _callbackChannel; }
    void setCallbackChannel(ZUVSequenceProperty* channel);
    ZUVSequenceProperty* getSoundChannel() const { return _soundChannel; }
    void setSoundChannel(ZUVSequenceProperty* channel);

protected:
    ZUVSequence() = default;

private:
    std::string _name;
    int _sequenceId = 0;
    int _chainedSequenceId = 0;
    float _duration = 0.f;
    ZUVSequenceProperty* _callbackChannel = nullptr;
    ZUVSequenceProperty* _soundChannel = nullptr;
};

}  // namespace zuvream
