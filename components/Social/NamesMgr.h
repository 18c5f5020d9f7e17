#pragma once
// Random display names from the two lists shipped with the assets,
// "names_male.txt" and "names_female.txt" (every run of text between line feeds, as
// written, is one name). Created, and the lists read, on first use.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "components/Social/UGender.h"

class NamesMgr {
public:
    static NamesMgr* getInstance();
    static void resetForTest();

    // Male list for 1, female for 2, either at random for 0; an empty list gives
    // an empty name. The reference stays valid for the life of the manager.
    // Both draws come from the C library's generator.
    const std::string& randomName(UGender gender) const;
    // The same choice with draws (non-negative numbers) from draw.
    const std::string& randomName(UGender gender, const std::function<int()>& draw) const;

private:
    NamesMgr();

    std::vector<std::string> _maleNames;
    std::vector<std::string> _femaleNames;
};
