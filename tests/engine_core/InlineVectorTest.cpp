#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/InlineVector.h"

namespace {

using engine::InlineVector;

// Adds, drops and clears against a standard vector, across the move from the
// room inside to the heap and through later growth.
TEST(InlineVector, KeepsItsItemsInOrderInsideAndOnTheHeap) {
    InlineVector<int, 2> list;
    std::vector<int> model;
    const int* inside = list.data();
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 40; ++i) {
            list.push_back(round * 100 + i);
            model.push_back(round * 100 + i);
            ASSERT_EQ(std::vector<int>(list.begin(), list.end()), model)
                << "round " << round << " item " << i;
            if (list.size() <= 2 && round == 0) EXPECT_EQ(list.data(), inside);
        }
        EXPECT_NE(list.data(), inside);
        list.eraseIf([](int v) { return v % 3 == 0; });
        model.erase(std::remove_if(model.begin(), model.end(), [](int v) { return v % 3 == 0; }),
                    model.end());
        ASSERT_EQ(std::vector<int>(list.begin(), list.end()), model);
        const size_t room = list.capacity();
        list.clear();
        model.clear();
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.capacity(), room);
    }
}

// An item of the list itself, added when the list is full, survives the move.
TEST(InlineVector, AddingOneOfItsOwnItemsWhenFull) {
    InlineVector<long, 1> list;
    list.push_back(7);
    list.push_back(list[0]);
    list.push_back(list[1]);
    list.push_back(list[2]);
    list.push_back(list[0]);
    EXPECT_EQ(std::vector<long>(list.begin(), list.end()), (std::vector<long>{7, 7, 7, 7, 7}));
}

}  // namespace
