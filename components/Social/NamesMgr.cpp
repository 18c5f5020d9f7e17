#include "components/Social/NamesMgr.h"

#include <cstdlib>

#include "ConfigUtils.h"
#include "SingletonRegistry.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

std::unique_ptr<NamesMgr>& instanceSlot() {
    static std::unique_ptr<NamesMgr> instance;
    return instance;
}

// Every run of text between line feeds is one name, exactly as written: a blank
// line or a final line feed gives an empty one, a carriage return stays.
std::vector<std::string> readNames(const char* fileName) {
    std::vector<std::string> names;
    ConfigUtils::splitByChar(engine::FileUtils::getInstance()->getStringFromFile(fileName), '\n', names);
    if (names.empty()) engine::log("names: %s is missing or empty; its names come out empty", fileName);
    return names;
}

}  // namespace

NamesMgr* NamesMgr::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new NamesMgr());
        REGISTER_SINGLETON_RESET(NamesMgr);
    }
    return slot.get();
}

void NamesMgr::resetForTest() {
    instanceSlot().reset();
}

NamesMgr::NamesMgr() : _maleNames(readNames("names_male.txt")), _femaleNames(readNames("names_female.txt")) {}

const std::string& NamesMgr::randomName(UGender gender) const {
    return randomName(gender, [] { return rand(); });
}

const std::string& NamesMgr::randomName(UGender gender, const std::function<int()>& draw) const {
    static const std::string kNoName;
    bool male = gender == UGender_Male;
    if (gender == UGender_None) male = draw() % 2 == 0;
    const std::vector<std::string>& names = male ? _maleNames : _femaleNames;
    // No modulo by an empty list's size.
    if (names.empty()) return kNoName;
    return names[static_cast<size_t>(draw()) % names.size()];
}
