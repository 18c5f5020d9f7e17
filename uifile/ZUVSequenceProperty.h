#pragma once
// The keyframes of one animated property (or of a sequence's callback or
// sound channel); owns its keyframes.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "uifile/ZUVKeyframe.h"

namespace zuvream {

class ZUVSequenceProperty : public engine::Ref {
public:
    static ZUVSequenceProperty* create();
    ~ZUVSequenceProperty() override;

    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    // A property type of the UI-file layout (0 Position ... 30 SpineAtlas).
    int getType() const { return _type; }
    void setType(int type) { _type = type; }
    // Retained entries, in file order.
    std::vector<ZUVKeyframe*>& getKeyframes() { return _keyframes; }
    const std::vector<ZUVKeyframe*>& getKeyframes() const { return _keyframes; }
    // Appends and retains.
    void addKeyframe(ZUVKeyframe* keyframe);

protected:
    ZUVSequenceProperty() = default;

private:
    std::string _name;
    int _type = 0;
    std::vector<ZUVKeyframe*> _keyframes;
};

}  // namespace zuvream
