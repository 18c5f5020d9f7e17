#pragma once
// Random display names from the two lists shipped with the assets,
// "names_male.txt" and "names_female.txt" (one name per line). Created, and
// the lists read, on first use.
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
    const std::string& randomName(UGender gender) const;

private:
    NamesMgr();

    std::vector<std::string> _maleNames;
    std::vector<std::string> _femaleNames;
};
