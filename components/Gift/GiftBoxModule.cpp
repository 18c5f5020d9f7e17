#include "components/Gift/GiftBoxModule.h"

#include <vector>

#include "ConfigUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

GiftBoxModule::GiftBoxModule() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (files->isFileExist(kConfigFile)) loadConfigData(files->getStringFromFile(kConfigFile));
}

bool GiftBoxModule::loadConfigData(const std::string& text) {
    std::map<int, GiftRow> rows;
    std::vector<std::string> lines;
    ConfigUtils::splitByChar(text, '\n', lines);
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i][0] == '#') continue;
        std::vector<int> cells;
        ConfigUtils::split2list(lines[i], cells, ',');
        if (cells.size() < 4 || cells[0] < 0 || cells[0] > 1000) {
            engine::log("gift table: line %zu is not id,num,total,grade: \"%s\"", i + 1, lines[i].c_str());
            return false;
        }
        rows[cells[0]] = GiftRow{cells[1], cells[2], cells[3]};
    }
    _rows = std::move(rows);
    return true;
}

const GiftBoxModule::GiftRow* GiftBoxModule::row(int id) const {
    const auto it = _rows.find(id);
    return it == _rows.end() ? nullptr : &it->second;
}

bool GiftBoxModule::isRole(int id) const {
    const GiftRow* r = row(id);
    return r && r->num != -1 && id != 6 && id != 7;
}

int GiftBoxModule::getCollectNum(int id) const {
    const auto it = _collected.find(id);
    return it == _collected.end() ? 0 : it->second;
}

int GiftBoxModule::getGiftTotalNum(int id) const {
    const GiftRow* r = row(id);
    return r ? r->total : 0;
}

int GiftBoxModule::getGiftGrade(int id) const {
    const GiftRow* r = row(id);
    return r ? r->grade : 0;
}
