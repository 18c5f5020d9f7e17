#include "components/Gift/GiftBoxModule.h"

#include <vector>

#include "ConfigData.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

GiftBoxModule::GiftBoxModule() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (files->isFileExist(kConfigFile)) loadConfigData(files->getStringFromFile(kConfigFile));
}

bool GiftBoxModule::loadConfigData(const std::string& text) {
    ConfigData table(kConfigFile);
    table.loadText(text);
    for (const char* column : {"num", "total", "grade"}) {
        if (!table.existField(column)) {
            engine::log("gift table %s: no column \"%s\"; the table is not taken", kConfigFile, column);
            return false;
        }
    }
    std::map<int, GiftRow> rows;
    for (const int32_t id : table.getIds()) {
        // The carousel walks every id up to the highest: ids stay small.
        if (id < 0 || id > kMaxId) {
            engine::log("gift table %s: id %d is out of 0 to %d; the row is left out", kConfigFile, id, kMaxId);
            continue;
        }
        rows[id] = GiftRow{table.getInt(id, "num"), table.getInt(id, "total"), table.getInt(id, "grade")};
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

namespace {

void onLevelWon(LevelEnd&) {
    GiftBoxModule::getInstance()->statisticsLevel();
}

const bool kLevelEnd = LevelEndTable::add({{LevelEndEvent::Won, "GiftBoxModule::statisticsLevel", &onLevelWon,
                                            &LevelEndTable::wonOutsideChampionPlay}});

}  // namespace
