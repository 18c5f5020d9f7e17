/*
 * Loads the shop catalogue, sells its rows for coins or real money, and keeps the cooldown of the
 * shop video. A coin row is settled at once through ItemModule. A real-money row first becomes an
 * open order in the purchase ledger, then goes to the store, and is granted or closed when the
 * answer arrives through the native callbacks in takeStoreAnswer. The ledger held by ItemModule is
 * the authority: _purchaseCounts and the stored settings text are copies of its counts, and
 * _awaiting knows only orders sent in this run. Ledger changes are made on a copy that is then
 * handed over whole.
 */
#include "components/Shop/ShopModule.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "ConfigMgr.h"
#include "ConfigUtils.h"
#include "GameBridge.h"
#include "GetText.h"
#include "MMainUsedScene.h"
#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "analytics/ZuvGoogleAnalytics.h"
#include "common/support/AppLifecycleTable.h"
#include "components/Activity/WeekendBoxShortcut.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/Setting/SettingModule.h"
#include "components/Shop/AddGoldUI.h"
#include "components/Shop/ShopBuyDisplay.h"
#include "components/Shop/ShopBuyWarning.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "core/gamedata/ItemModule.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "platform/NativeCallbacks.h"
#include "sdk/QuorvidAd/MAdUtils.h"

namespace {

// A function-local static exists from the first call on, so the module can be reached during
// another file's static initialisation. Emptying the slot destroys the module, and the next
// getInstance builds a new one.
std::unique_ptr<ShopModule>& instanceSlot() {
    static std::unique_ptr<ShopModule> instance;
    return instance;
}

// The columns read as integers; loadCatalogue refuses the table if one is absent. "name" and
// "desc" hold text ids that are looked up in GetText, not the texts themselves.
const char* const kIntColumns[] = {"name", "desc", "price_gold", "ad_anim", "ad_gold", "tag", "product_type"};

// Catalogue rows of the fixed real-money purchases.
constexpr int kMax6LifeRow = 19;
constexpr int kOpenVaultRow = 20;

// 1 outside a level (no game scene), 0 inside: the analytics' timing.
int outsideLevel() {
    return TQSceneMng::getInstance()->getGameScene() ? 0 : 1;
}

// The analytics' level: the level number plus 1, or 1 without a level model.
int levelForReports() {
    GameModelController* model = GameModelController::getInstance();
    return (model->getGameModel() ? model->getGameLevel() : 0) + 1;
}

// Order serials are decimal texts of at most 18 digits.
constexpr int64_t kLastOrderSerial = 999999999999999999;

// The order text's serial; 0 for a text that is no positive decimal number.
int64_t orderSerial(const std::string& order) {
    // The cap of 18 digits keeps the sum below well inside 64 bits, so the loop needs no overflow
    // check. "42" becomes 4, then 42; "0" yields 0 and so counts as no order, and a sign or a
    // space is rejected like a letter.
    if (order.empty() || order.size() > 18) return 0;
    int64_t serial = 0;
    for (const char c : order) {
        if (c < '0' || c > '9') return 0;
        serial = serial * 10 + (c - '0');
    }
    return serial;
}

const char* resultName(int result) {
    switch (result) {
        case PurchaseResult_Success:
            return "paid";
        case PurchaseResult_Cancelled:
            return "cancelled by the player";
        default:
            return "failed";
    }
}

}  // namespace

ShopModule* ShopModule::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new ShopModule());
        REGISTER_SINGLETON_RESET(ShopModule);
    }
    return slot.get();
}

void ShopModule::resetForTest() {
    instanceSlot().reset();
}

ShopModule::ShopModule() {
    // The catalogue and the counts are in place before the handlers are set, because granting a
    // payment needs both.
    loadCatalogue();
    loadPurchaseCounts();
    holdStoreAnswers();
    platform::NativeCallbacks::setHandler(kPurchaseResultNative, [](const platform::NativeArgs& args) {
        // Fetches the module at the time of the call instead of capturing this, so the handler
        // holds no pointer to an instance that resetForTest has destroyed.
        ShopModule::getInstance()->onPurchaseResult(args.text(0), args.integer(1));
    });
    platform::NativeCallbacks::setHandler(kUnfinishedPurchaseNative, [](const platform::NativeArgs& args) {
        ShopModule::getInstance()->onUnfinishedPurchase(args.text(0), args.integer(1), args.integer(2));
    });
}

const ProtoCommon::PurchaseLedger& ShopModule::ledger() {
    return ItemModule::getInstance()->getPurchaseLedger();
}

void ShopModule::loadPurchaseCounts() {
    ItemModule* inventory = ItemModule::getInstance();
    if (!ledger().countsimported()) {
        // The counts of an older install come from the stored settings, once.
        std::map<int, int> stored;
        // Uses the same separators as mirrorPurchaseCounts, so the text written there can be read
        // here.
        ConfigUtils::split2Map(engine::UserDefault::getInstance()->getStringForKey(kKeyPurchaseTimes, ""),
                               stored, ';', '-');
        // Starting from the present ledger keeps its orders and its last serial; only the counts
        // are replaced.
        ProtoCommon::PurchaseLedger imported = ledger();
        imported.clear_counts();
        for (const auto& [id, count] : stored) {
            auto* entry = imported.add_counts();
            entry->set_catalogueid(id);
            entry->set_count(std::max(count, 0));
        }
        // The flag travels in the same ledger as the counts. Once it is set, the settings text is
        // no longer read, so it cannot overwrite purchases counted since.
        imported.set_countsimported(true);
        inventory->setPurchaseLedger(imported);
    }
    takeCounts();
    // A kill between a grant and this mirror's write left the mirror behind.
    mirrorPurchaseCounts();
}

void ShopModule::takeCounts() {
    // Rebuilt from the ledger rather than raised in place, so the map cannot drift away from what
    // the inventory holds.
    _purchaseCounts.clear();
    // A damaged file's negative count reads as none.
    for (const auto& entry : ledger().counts())
        _purchaseCounts[entry.catalogueid()] = std::max(entry.count(), 0);
}

void ShopModule::mirrorPurchaseCounts() const {
    engine::UserDefault::getInstance()->setStringForKey(kKeyPurchaseTimes,
                                                        ConfigUtils::map2str(_purchaseCounts, ';', '-'));
}

int ShopModule::priceInCents(float price) {
    // Not-a-number, infinite, zero and negative prices all count as 0 cents.
    if (!std::isfinite(price) || price <= 0.f) return 0;
    // Rounded, not cut: 4.99 is 499 cents although the float lies a hair below.
    const double cents = std::round(static_cast<double>(price) * 100.0);
    // Capped while still a double, since converting a value beyond int's range to int is
    // undefined.
    return static_cast<int>(std::min(cents, static_cast<double>(INT_MAX)));
}

void ShopModule::loadCatalogue() {
    const ConfigData* table = ConfigMgr::getInstance()->getConfig(kCatalogueFile);
    if (table->getRowCount() == 0) {
        engine::log("shop catalogue %s: missing or empty; the shop sells nothing", kCatalogueFile);
        return;
    }
    // All columns are checked before the first row is read, so the catalogue is either loaded with
    // every column or left empty.
    for (const char* column : kIntColumns) {
        if (!table->existField(column)) {
            engine::log("shop catalogue %s: no column %s; the shop sells nothing", kCatalogueFile, column);
            return;
        }
    }
    for (const char* column : {"price", "items"}) {
        if (!table->existField(column)) {
            engine::log("shop catalogue %s: no column %s; the shop sells nothing", kCatalogueFile, column);
            return;
        }
    }
    const GetText* texts = GetText::shared();
    for (const int32_t id : table->getIds()) {
        ShopItemInfo row;
        row.id = id;
        row.desc = texts->getStrByID(table->getInt(id, "desc"));
        row.name = texts->getStrByID(table->getInt(id, "name"));
        row.price = table->getFloat(id, "price");
        row.price_gold = table->getInt(id, "price_gold");
        row.ad_anim = table->getInt(id, "ad_anim");
        row.ad_gold = table->getInt(id, "ad_gold");
        std::map<int, int> items;
        ConfigUtils::split2Map(table->getStr(id, "items"), items, ';', '-');
        row.items.insert(items.begin(), items.end());
        row.tag = table->getInt(id, "tag");
        row.product_type = table->getInt(id, "product_type");
        _rows[id] = std::move(row);
    }
}

const ShopItemInfo* ShopModule::getItemInfo(int id) const {
    const auto it = _rows.find(id);
    // The pointer leads into _rows, which this module owns and fills while it is being
    // constructed; callers must not delete it or keep it beyond the module. An unknown id gives
    // null.
    return it == _rows.end() ? nullptr : &it->second;
}

// The result means different things for the two kinds of row. For a coin row true says that the
// exchange was made; for a real-money row it says only that the order went to the store, and the
// goods follow when a paid answer arrives.
bool ShopModule::purchase(int id, const IAPPlacement& placement) {
    const ShopItemInfo* row = getItemInfo(id);
    if (!row) {
        engine::log("shop: no catalogue row %d; nothing bought", id);
        return false;
    }
    return row->isCoinRow() ? purchaseWithCoins(*row, placement) : purchaseWithMoney(*row);
}

void ShopModule::purchaseMax6Life() {
    purchaseAsProduct(kMax6LifeRow);
}

void ShopModule::purchaseOpenVault() {
    purchaseAsProduct(kOpenVaultRow);
}

// Checks the kind of row itself, so that a fixed purchase such as row 19 or 20 cannot end up
// taking coins if the catalogue changes. The two callers above drop the result, which leaves the
// log as the only sign of a refusal.
bool ShopModule::purchaseAsProduct(int id) {
    const ShopItemInfo* row = getItemInfo(id);
    if (!row || row->isCoinRow()) {
        engine::log("shop: row %d is %s, not a real-money product; nothing bought", id,
                    row ? "a coin row" : "not in the catalogue");
        return false;
    }
    return purchaseWithMoney(*row);
}

void ShopModule::holdStoreAnswers() {
    platform::NativeCallbacks::holdUntilHandled(kPurchaseResultNative);
    platform::NativeCallbacks::holdUntilHandled(kUnfinishedPurchaseNative);
}

void ShopModule::askForUnfinishedPurchases() {
    // The answers do not come back from this call; each arrives through the native callback that
    // leads to onUnfinishedPurchase.
    if (!queryUnfinishedPurchases()) engine::log("shop: no store to ask for unfinished purchases");
}

// Works in a fixed order: pick a serial, save the open order, note it in _awaiting, then ask the
// store. Each early return leaves no open order from this call behind, and true means only that
// the store was asked.
bool ShopModule::purchaseWithMoney(const ShopItemInfo& row) {
    zuvAnalytics::ZuvGoogleAnalytics::getInstance()->initPurchase(row.id, outsideLevel(), levelForReports());
    reportPayment(row.id, zuvAnalytics::ZuvGoogleAnalytics::kPaymentStarted, 0);
    // The order, with the goods it is for, is saved before the store hears of
    // it, so its answer finds it even after the app was killed meanwhile.
    ProtoCommon::PurchaseLedger opened = ledger();
    // The bound leaves room for one more serial. A number past the limit would have 19 digits,
    // which orderSerial rejects, so the store's answer could not be matched to its order.
    if (opened.lastserial() < 0 || opened.lastserial() >= kLastOrderSerial) {
        engine::log("shop: the ledger's last order serial %lld is out of range; row %d not bought",
                    static_cast<long long>(opened.lastserial()), row.id);
        return false;
    }
    // A serial the ledger already holds (an order granted on the store's word,
    // which never moves the game's own serial) is passed over.
    int64_t serial = opened.lastserial() + 1;
    while (findOrder(opened, serial) >= 0 && serial < kLastOrderSerial) ++serial;
    // The loop also ends when it reaches the limit, so the number it stopped at has to be checked
    // once more.
    if (findOrder(opened, serial) >= 0) {
        engine::log("shop: no free order serial after %lld; row %d not bought",
                    static_cast<long long>(opened.lastserial()), row.id);
        return false;
    }
    // Set to the serial really used, including those passed over: with 41 as the last serial and
    // 42 already in the ledger, the order gets 43 and the next search starts at 44.
    opened.set_lastserial(serial);
    ProtoCommon::PurchaseOrder* order = opened.add_orders();
    order->set_serial(serial);
    order->set_catalogueid(row.id);
    order->set_price(row.price);
    // Tells takePayment to grant the goods and price stored here, even if the catalogue changes
    // before the answer. The flag is needed because an empty goods list alone could also mean that
    // none were recorded.
    order->set_goodskept(true);
    for (const auto& [item, count] : row.items) {
        auto* goods = order->add_goods();
        goods->set_itemid(item);
        goods->set_count(count);
    }
    const std::string text = std::to_string(serial);
    // Nothing is in _awaiting yet, so a failed save has nothing to undo there.
    if (!ItemModule::getInstance()->setPurchaseLedger(opened)) {
        engine::log("shop: order %s for row %d could not be saved; the store is not asked, nothing bought",
                    text.c_str(), row.id);
        reportPayment(row.id, zuvAnalytics::ZuvGoogleAnalytics::kPaymentFailed, PurchaseResult_Failed);
        return false;
    }
    // Entered before the store is asked, so an answer that arrives as early as during that call
    // finds its entry to erase.
    _awaiting[serial] = row.id;
    GTUserCustomIntDicMgr::getInstance()->alterPayStartTimes(1);
    // The serial's text is the key that comes back with the answer, where orderSerial turns it
    // into the number again.
    if (purchaseProduct(text, row.id, row.price)) {
        engine::log("shop: order %s for row %d ($ %.2f) sent to the store", text.c_str(), row.id, row.price);
        return true;
    }
    _awaiting.erase(serial);
    // The store never heard of the order: it is withdrawn (its serial stays used).
    ProtoCommon::PurchaseLedger withdrawn = ledger();
    // Taken from a fresh copy and looked up by serial, because the ledger may have changed since
    // the order was added and its index may have moved.
    const int index = findOrder(withdrawn, serial);
    if (index >= 0) withdrawn.mutable_orders()->DeleteSubrange(index, 1);
    ItemModule::getInstance()->setPurchaseLedger(withdrawn);
    engine::log("shop: order %s for row %d: no store to ask; nothing bought", text.c_str(), row.id);
    reportPayment(row.id, zuvAnalytics::ZuvGoogleAnalytics::kPaymentFailed, PurchaseResult_Failed);
    return false;
}

// Names no catalogue row, hence the -1. A payment for an order missing from the ledger is
// therefore refused on this path, while onUnfinishedPurchase brings the row's id along.
void ShopModule::onPurchaseResult(const std::string& order, int result) {
    takeStoreAnswer(order, -1, result, false);
}

// The state is read with the same codes as a purchase result. The final true makes a grant also
// report the payment as paid to the analytics.
void ShopModule::onUnfinishedPurchase(const std::string& order, int catalogueId, int state) {
    takeStoreAnswer(order, catalogueId, state, true);
}

int ShopModule::getOpenOrderCount() const {
    int open = 0;
    // Each comparison adds 1 or 0; granted and closed orders stay in the ledger but do not count.
    for (const auto& order : ledger().orders()) open += order.state() == ProtoCommon::ORDER_OPEN;
    return open;
}

// Covers only orders sent in this run and not answered yet. After a restart an order can still be
// open in the ledger and counted by getOpenOrderCount while this returns false.
bool ShopModule::isAwaitingStore(int id) const {
    for (const auto& [serial, row] : _awaiting) {
        if (row == id) return true;
    }
    return false;
}

int ShopModule::findOrder(const ProtoCommon::PurchaseLedger& ledger, int64_t serial) {
    // The test on serial makes 0 and negative numbers match nothing, so an entry whose serial was
    // left at its default of 0 is not taken for an order.
    for (int i = 0; serial > 0 && i < ledger.orders_size(); ++i) {
        if (ledger.orders(i).serial() == serial) return i;
    }
    return -1;
}

// Sorts an answer by its result. A success goes to takePayment whatever state the order is in, a
// failure or cancel closes an order that is still open, and any other state leaves the ledger
// untouched.
void ShopModule::takeStoreAnswer(const std::string& order, int catalogueId, int result, bool unfinished) {
    const int64_t serial = orderSerial(order);
    if (serial <= 0) {
        engine::log(
            "shop: store answer %d for order \"%s\", which is not open (no order of this game); ignored",
            result, order.c_str());
        return;
    }
    // Any answer ends the wait, even a pending one; the order itself may stay open in the ledger.
    _awaiting.erase(serial);
    const int index = findOrder(ledger(), serial);
    switch (result) {
        case PurchaseResult_Success:
            takePayment(order, serial, index, catalogueId, unfinished);
            return;
        case PurchaseResult_Failed:
        case PurchaseResult_Cancelled:
            break;
        default:
            engine::log("shop: order %s is pending at the store (state %d); kept open", order.c_str(),
                        result);
            return;
    }
    // Keeps a late or repeated failure from closing an order that was already granted.
    if (index < 0 || ledger().orders(index).state() != ProtoCommon::ORDER_OPEN) {
        engine::log("shop: store answer %d for order %s, which is not open (answered before?); ignored",
                    result, order.c_str());
        return;
    }
    // Only the state changes. The goods and price stay in the closed order, so a payment reported
    // for it later can still be granted.
    ProtoCommon::PurchaseLedger closed = ledger();
    closed.mutable_orders(index)->set_state(ProtoCommon::ORDER_CLOSED);
    const int id = closed.orders(index).catalogueid();
    if (!ItemModule::getInstance()->setPurchaseLedger(closed))
        engine::log("shop: the close of order %s could not be saved; it stays open", order.c_str());
    engine::log("shop: order %s for row %d %s; nothing granted", order.c_str(), id, resultName(result));
    GTUserCustomIntDicMgr::getInstance()->alterPayFailedTimes(result, 1);
    // A cancel is a failed payment with its code; a row the catalogue lost is -1.
    reportPayment(getItemInfo(id) ? id : -1, zuvAnalytics::ZuvGoogleAnalytics::kPaymentFailed, result);
}

// Decides what a paid order is worth and prepares the granted ledger on a copy, then hands both to
// applyPurchaseProduct. Until that call nothing is changed, so each return before it leaves the
// ledger as it was. An index of -1 means that the ledger does not hold the order.
void ShopModule::takePayment(const std::string& order, int64_t serial, int index, int catalogueId,
                             bool unfinished) {
    ItemModule* inventory = ItemModule::getInstance();
    if (index >= 0 && ledger().orders(index).state() == ProtoCommon::ORDER_GRANTED) {
        // Delivered again: the store was not told, or did not hear. The grant is
        // told once it is surely on disk.
        engine::log("shop: order %s was granted before; nothing granted again", order.c_str());
        if (inventory->saveData()) finishPurchase(order);
        return;
    }
    ProtoCommon::PurchaseLedger granted = ledger();
    ProtoCommon::PurchaseOrder* entry = nullptr;
    if (index >= 0) {
        entry = granted.mutable_orders(index);
    } else {
        // An order the ledger never saw (its save lost): the store's word on the
        // product decides, for a real-money row only.
        const ShopItemInfo* row = catalogueId >= 0 ? getItemInfo(catalogueId) : nullptr;
        if (!row || row->isCoinRow()) {
            engine::log(
                "shop: paid order %s is not open in the ledger and row %d is no real-money row; ignored",
                order.c_str(), catalogueId);
            return;
        }
        // The number is the store's, not one this game issued as far as the
        // ledger knows: the game's own serial stays where it is.
        entry = granted.add_orders();
        entry->set_serial(serial);
        entry->set_catalogueid(row->id);
        entry->set_price(row->price);
        engine::log("shop: paid order %s is not in the ledger; granted on the store's word for row %d",
                    order.c_str(), row->id);
    }
    // Read from the entry and not from the argument, which is -1 when the answer came as a plain
    // purchase result.
    const int id = entry->catalogueid();
    const ShopItemInfo* row = getItemInfo(id);
    std::map<ItemProp, int> goods;
    float price = entry->price();
    if (entry->goodskept()) {
        for (const auto& item : entry->goods()) {
            // Entries for the same item add up, so 2 and 3 of one item give 5. Counts of zero or
            // less are skipped, since a damaged order must not take items away.
            if (item.count() > 0) goods[item.itemid()] += item.count();
        }
    } else if (row) {
        // Reached by an order without kept goods, such as one just added on the store's word: the
        // catalogue as it is now decides.
        goods = row->items;
        price = row->price;
    } else {
        engine::log(
            "shop: order %s paid for row %d, which neither the catalogue nor the order records; "
            "kept open, not finished",
            order.c_str(), id);
        return;
    }
    entry->set_state(ProtoCommon::ORDER_GRANTED);
    // A granted order is kept only to be known again.
    entry->clear_goods();
    entry->set_goodskept(false);
    // Raised in the same copy as the granted state, so the two cannot be saved apart.
    raiseCount(granted, id);
    applyPurchaseProduct(order, id, goods, price, granted, unfinished);
}

// Raises the first entry of the row and stops at INT_MAX instead of overflowing; a row bought for
// the first time gets a new entry with 1.
void ShopModule::raiseCount(ProtoCommon::PurchaseLedger& ledger, int catalogueId) {
    for (auto& entry : *ledger.mutable_counts()) {
        if (entry.catalogueid() == catalogueId) {
            entry.set_count(entry.count() < INT_MAX ? entry.count() + 1 : INT_MAX);
            return;
        }
    }
    auto* entry = ledger.add_counts();
    entry->set_catalogueid(catalogueId);
    entry->set_count(1);
}

// Gives the goods and then tells the store, the analytics, the player and the listeners. Goods and
// price come in as arguments because the row may have left the catalogue since the order was
// opened. The price goes into the exchange as a negative number of cents: 4.99 becomes -499 of
// kPriceItem.
void ShopModule::applyPurchaseProduct(const std::string& order, int id, const std::map<ItemProp, int>& goods,
                                      float price, const ProtoCommon::PurchaseLedger& granted,
                                      bool unfinished) {
    // Items, the raised count and the granted order: one save; the store is
    // told only once it is on disk.
    const bool saved = ItemModule::getInstance()->exchangeItemsWithLedger(
        granted, kPurchasePlacement, kPriceItem, -priceInCents(price), &goods, true, price, id);
    // Done after the exchange, so the map and the settings text are taken from the ledger as the
    // inventory now holds it.
    takeCounts();
    mirrorPurchaseCounts();
    if (saved)
        finishPurchase(order);
    else
        engine::log("shop: the grant of order %s could not be saved; the store is not told", order.c_str());

    // Can be null when the order's own goods were granted; the log and the message title below
    // allow for that.
    const ShopItemInfo* row = getItemInfo(id);
    zuvAnalytics::ZuvGoogleAnalytics::getInstance()->inAppPurchased(
        id, levelForReports(), outsideLevel(), std::map<int, int>(goods.begin(), goods.end()));
    GTUserCustomIntDicMgr::getInstance()->alterPaySucTimes(1);
    engine::log("shop: order %s for row %d granted (%s)", order.c_str(), id,
                row ? row->name.c_str() : "no row");

    // The callback keeps only the id, because it can run after this method has returned and its
    // goods are gone; the row is looked up again then.
    if (ShopBuyWarning* message =
            ShopBuyWarning::popup(ShopBuyWarnStyle_PurchaseSucceed, id == ShopItemId_Highlight,
                                  [id] { ShopModule::getInstance()->showPurchasedItems(id); });
        message && row)
        message->setTitle(row->name);
    if (id == ShopItemId_WeekendBox) WeekendBoxShortcut::setThisWeekendPurchased();
    // Listeners receive the address of this local variable, so they must copy the id during the
    // dispatch and not keep the pointer.
    int eventId = id;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kPurchaseSuccessEvent,
                                                                               &eventId);
    if (unfinished) reportPayment(id, zuvAnalytics::ZuvGoogleAnalytics::kPaymentPaid, 0);
    if (id == ShopItemId_FirstCoins || id == ShopItemId_MapBundle1 || id == ShopItemId_MapBundle2 ||
        id == ShopItemId_WeekendBox) {
        // The purchase may be granted while no home scene or home page exists, hence both checks.
        if (MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene()) {
            if (MHomeLayer* page = home->getMHomeLayer()) page->relocate();
        }
    }
}

// The error is 0 for a started or paid payment and the store's result code for a failed one.
void ShopModule::reportPayment(int id, int action, int error) const {
    zuvAnalytics::ZuvGoogleAnalytics::getInstance()->PaymentAction(id, outsideLevel(), action, error);
}

// Chooses the display by the number of pieces, not of kinds, and leaves coins and the hidden item
// out of that number. A row with 500 coins and 3 of a booster counts 3 and opens the full display;
// 500 coins with a single other piece count 1 and get only the coin flight.
void ShopModule::showPurchasedItems(int id) {
    const ShopItemInfo* row = getItemInfo(id);
    if (!row) return;
    int gold = 0;
    int others = 0;
    for (const auto& [item, count] : row->items) {
        if (item == ItemProp_Gold)
            gold = count;
        else if (item != ShopBuyDisplay::kHiddenItem)
            others += count;
    }
    if (others >= 2) {
        if (ShopBuyDisplay* display = ShopBuyDisplay::getInstance()) display->display(id);
        return;
    }
    if (gold >= 1) {
        AddGoldUI::show(gold, AddGoldUI::windowCentre(), nullptr);
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            kShowPurchasedGoldEndEvent);
    }
}

// Settles the purchase without an order, as no store is involved.
bool ShopModule::purchaseWithCoins(const ShopItemInfo& row, IAPPlacement placement) {
    ItemModule* inventory = ItemModule::getInstance();
    // A balance equal to the price is enough. On a refusal nothing has been changed, and false is
    // the only sign of it.
    if (inventory->getGoldCoins() < row.price_gold) return false;
    // Coins taken and items given in one change, so one save holds both.
    const std::map<ItemProp, int> items = row.items;
    inventory->exchangeItems(placement, ItemProp_Gold, -row.price_gold, &items, false, 0.f, -1);
    return true;
}

int ShopModule::getPurchaseCnt(int id) const {
    const auto it = _purchaseCounts.find(id);
    return it == _purchaseCounts.end() ? 0 : it->second;
}

int ShopModule::getPurchaseCnt() const {
    long long total = 0;
    // Added up in a wider type, since a few large counts could overflow an int; the cap is applied
    // once at the end.
    for (const auto& [id, count] : _purchaseCounts) total += count;
    return static_cast<int>(std::min<long long>(total, INT_MAX));
}

float ShopModule::getTotalPurchased() const {
    float total = 0.f;
    for (const auto& [id, count] : _purchaseCounts) {
        // Uses the catalogue's present price and not the one paid, so the total can move with the
        // catalogue. Rows no longer in it add nothing.
        if (const ShopItemInfo* row = getItemInfo(id)) total += row->price * static_cast<float>(count);
    }
    return total;
}

int64_t ShopModule::getShopAdPreviousShownTime() const {
    // The default of 0 stands for a video not shown yet; against a present-day server time that
    // leaves no cooldown.
    return engine::UserDefault::getInstance()->getLongForKey(kKeyShopVideoShownTime, 0);
}

void ShopModule::setShopAdPreviousShownTime(int64_t time) {
    engine::UserDefault::getInstance()->setLongForKey(kKeyShopVideoShownTime, time);
}

bool ShopModule::isShopAdLoaded() const {
    // Asks about the same placement that shopAdPreload fetches.
    return MAdUtils::hasVideo(AdVideo_Shop);
}

bool ShopModule::isShopAdCDFinished() const {
    // Without server time the remaining seconds mean nothing, so the cooldown counts as running.
    if (!TimeModule::getInstance()->isServerTimeOK()) return false;
    return getShopAdRemaining() == 0;
}

// A stored time in the future is read as now, which gives one full cooldown instead of a longer
// one. The inner maximum keeps the upper bound from falling below 0, which std::clamp requires.
int64_t ShopModule::getShopAdRemaining() const {
    const int64_t now = TimeModule::getInstance()->getServerTime();
    // A stored time from a damaged store is read within 0 and now.
    const int64_t shown = std::clamp<int64_t>(getShopAdPreviousShownTime(), 0, std::max<int64_t>(now, 0));
    // With a cooldown of 43200 seconds, a video shown 3600 seconds ago leaves 39600; one shown
    // 50000 seconds ago would give -6800 and is raised to 0.
    return std::max<int64_t>(kShopAdCD - (now - shown), 0);
}

void ShopModule::shopAdPreload() {
    // With video ads switched off in the settings no video is fetched.
    if (SettingModule::getInstance()->getVideoAdEnable()) MAdUtils::preloadVideo(AdVideo_Shop);
}

namespace {

// The table's handler takes the level's data, which the preload does not need.
void onLevelWon(LevelEnd&) {
    ShopModule::getInstance()->shopAdPreload();
}

// The constant exists for its initialiser, which enters the handler in the table during static
// initialisation; the module itself is not needed until a level is won.
const bool kLevelEnd = LevelEndTable::add({{LevelEndEvent::Won, "ShopModule::shopAdPreload", &onLevelWon}});

// Purchases paid while the app was away.
void onForeground(AppLifecycle&) {
    // Creates the module if it does not exist yet, which also sets the handlers that receive the
    // answers.
    ShopModule::getInstance()->askForUnfinishedPurchases();
}

const bool kLifecycle = AppLifecycleTable::add(
    {{AppLifecycleEvent::Foreground, "ShopModule::askForUnfinishedPurchases", &onForeground}});

}  // namespace
