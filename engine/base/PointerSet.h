#pragma once
// A set of addresses kept in one open-addressed table: once the table has
// grown to the set's size, adding and removing allocate nothing (a scene that
// pauses and drops thousands of nodes would otherwise make and free a hash
// node for each). Engine-thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PointerSet {
public:
    // True when p was not there.
    bool insert(const void* p);
    // True when p was there.
    bool erase(const void* p);
    bool contains(const void* p) const;
    void clear();
    size_t size() const { return _size + (_hasNull ? 1 : 0); }

private:
    static constexpr uintptr_t kEmpty = 0;
    // Left by a removal so later probes walk on; never a real object's address.
    static constexpr uintptr_t kRemoved = ~uintptr_t(0);

    size_t home(uintptr_t key) const;
    // The slot holding key, or the table's size when it is not there.
    size_t find(uintptr_t key) const;
    // A fresh table with room for keys (twice over), holding the keys held now.
    void rebuild(size_t keys);

    std::vector<uintptr_t> _slots;  // a power of two long, or empty
    size_t _size = 0;               // keys held in _slots
    size_t _used = 0;               // slots holding a key or a removal mark
    bool _hasNull = false;
};

}  // namespace engine
