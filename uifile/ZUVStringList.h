#pragma once
// A reference-counted list of texts: the overridable property names a file's
// root keeps as its user object while the file is read.
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace zuvream {

class ZUVStringList : public engine::Ref {
public:
    static ZUVStringList* create() {
        auto* list = new ZUVStringList();
        list->autorelease();
        return list;
    }
    std::vector<std::string>& strings() { return _strings; }
    const std::vector<std::string>& strings() const { return _strings; }
    // Entry by entry, stopping at the first empty entry.
    bool holds(const std::string& name) const {
        for (const std::string& entry : _strings) {
            if (entry.empty()) return false;
            if (entry == name) return true;
        }
        return false;
    }

protected:
    ZUVStringList() = default;

private:
    std::vector<std::string> _strings;
};

}  // namespace zuvream
