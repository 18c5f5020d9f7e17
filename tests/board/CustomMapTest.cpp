/*
 * Runs a long random series of inserts, empties and erases on a CustomMap and on a standard
 * ordered map, and compares the two at intervals. The comparison reads the map through its
 * iterators in both directions, its object walks and its lookups, and expects key order each time.
 * The test owns one reference to every item, so the reference counts show exactly how many the map
 * holds.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "core/board/CustomMap.h"

namespace {

struct Item : engine::Ref {
    explicit Item(int id) : id(id) {}
    int id;
};

using Entries = std::vector<std::pair<int, int>>;  // key, item id (-1: empty key)

// Reads the map every way it can be read, against a plain ordered map.
void expectSameAs(const CustomMap<int, Item>& map, const std::map<int, Item*>& model) {
    // An empty key is written as -1, so the lists tell a key without an object from a key that is
    // absent. The backward walks insert at the front, which lets all three be compared with the
    // same ascending list.
    Entries expected, forward, backward, viaArrow;
    for (const auto& [k, v] : model) expected.emplace_back(k, v ? v->id : -1);
    for (const auto& [k, v] : map) forward.emplace_back(k, v ? v->id : -1);
    for (auto it = map.rbegin(); it != map.rend(); ++it) backward.emplace(backward.begin(), it->first, it->second ? it->second->id : -1);
    // Starts at the end and steps back before reading, since the end itself has no entry. This
    // tests the decrement of the forward iterator, apart from the reverse iterators above.
    for (auto it = map.end(); it != map.begin();) {
        --it;
        viaArrow.emplace(viaArrow.begin(), it->first, it->second ? it->second->id : -1);
    }
    EXPECT_EQ(forward, expected);
    EXPECT_EQ(backward, expected);
    EXPECT_EQ(viaArrow, expected);
    EXPECT_EQ(map.size(), model.size());

    std::vector<int> objects, objectsBackward;
    for (const auto& [k, v] : model)
        if (v) objects.push_back(v->id);
    std::vector<int> seen;
    // The object walks skip empty keys, so they are held against a list built from the non-null
    // entries only.
    map.forEachObject([&](Item* i) { seen.push_back(i->id); });
    EXPECT_EQ(seen, objects);
    map.forEachObjectBackward([&](Item* i) { objectsBackward.insert(objectsBackward.begin(), i->id); });
    EXPECT_EQ(objectsBackward, objects);
    EXPECT_EQ(map.lastObject() ? map.lastObject()->id : -1, objects.empty() ? -1 : objects.back());
    // With objects at -7 and 2 and an empty key at 10, this gives 3; without any object from key 0
    // up it stays 0.
    int keysEnd = 0;  // one past the greatest key from 0 up that holds an object
    for (const auto& [k, v] : model)
        if (v && k >= 0) keysEnd = k + 1;
    EXPECT_EQ(map.objectKeysEnd(), keysEnd);
    for (const auto& [k, v] : model) {
        EXPECT_TRUE(map.hasKey(k));
        EXPECT_EQ(map.at(k), v);
    }
}

// Grid keys, negative keys and keys past the flat range, in one order.
TEST(CustomMapTest, KeepsKeyOrderAndReferencesAcrossEveryKindOfKey) {
    const std::vector<int> keys = {-40000, -7, -1, 0, 1, 2, 10, 11, 329, 330, 5000, 32767, 32768, 100000};
    // The fixed seed gives the same steps on every run, so a failure can be repeated.
    std::mt19937 draw(11);
    std::vector<Item*> items;
    // Each item starts with one reference, which belongs to the test and is given back at the very
    // end.
    for (int i = 0; i < 40; ++i) items.push_back(new Item(i));
    {
        CustomMap<int, Item> map;
        std::map<int, Item*> model;
        expectSameAs(map, model);
        for (int step = 0; step < 3000; ++step) {
            const int key = keys[draw() % keys.size()];
            Item* item = items[draw() % items.size()];
            switch (draw() % 4) {
                case 0:
                    map.insert(key, item);
                    model[key] = item;
                    break;
                case 1:
                    map.insert(key, nullptr);
                    model[key] = nullptr;
                    break;
                case 2:
                    map.empty(key);
                    // Emptying keeps an existing key and drops its object, but must not create a
                    // key that was absent. Erasing, below, removes the key itself.
                    if (model.count(key)) model[key] = nullptr;
                    break;
                default:
                    map.erase(key);
                    model.erase(key);
            }
            if (step % 50 == 0) expectSameAs(map, model);
        }
        expectSameAs(map, model);
        for (Item* i : items) {
            // An item may sit under several keys at once, and each of them holds a reference:
            // under three keys the count must be 1 + 3 = 4.
            int held = 0;
            for (const auto& [k, v] : model) held += v == i;
            EXPECT_EQ(i->getReferenceCount(), 1u + held) << "item " << i->id;
        }
        map.clear();
        EXPECT_EQ(map.size(), 0u);
        EXPECT_EQ(map.begin(), map.end());
    }
    for (Item* i : items) {
        // Back to the test's own reference once the map is cleared and gone, so the release that
        // follows destroys the item.
        EXPECT_EQ(i->getReferenceCount(), 1u);
        i->release();
    }
}

}  // namespace
