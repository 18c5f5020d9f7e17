/*
 * Builds the record of one level attempt and answers its count lookups, where a key never set
 * counts as 0.
 */
#include "core/kvGameCenterController/GameModel.h"

namespace {
// Searches with find, because operator[] would insert the missing key and cannot be used on a
// const map.
int valueOr0(const std::map<int, int>& values, int key) {
    const auto it = values.find(key);
    return it == values.end() ? 0 : it->second;
}
}  // namespace

GameModel* GameModel::create() {
    auto* model = new GameModel();
    return engine::finishCreate(model, model->init());
}

bool GameModel::init() {
    _level = 0;
    _score = 0;
    _stars = 0;
    return true;
}

int GameModel::getNumOfType(int type) const {
    return valueOr0(_numOfType, type);
}

int GameModel::getAllBubbleForType(int type) const {
    return valueOr0(_allBubbleForType, type);
}

int GameModel::getItem(int item) const {
    return valueOr0(_items, item);
}
