#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

/// The few things that game code keeps asking of a vector.
namespace Engine::Lists {

/// -1 when absent.
template <class List, class Value> int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class Value> bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

template <class List> bool HasIndex(const List& list, int index) { return index >= 0 && index < std::ssize(list); }

/// Answers whether the value was new.
template <class T, class Value> bool AddOnce(std::vector<T>& list, const Value& value) {
    if (Contains(list, value)) return false;
    list.emplace_back(value);
    return true;
}

/// Answers whether the value was there.
template <class T, class Value> bool RemoveFirst(std::vector<T>& list, const Value& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

/// Drops the empty and destroyed entries of a list of Refs.
template <class T> void RemoveMissing(std::vector<T>& list) {
    std::erase_if(list, [](const T& entry) { return !entry; });
}

/// The first entry that passes the test, or an empty one. For lists of Refs and pointers.
template <class T, class Test> T FirstOrNone(const std::vector<T>& list, Test test) {
    const auto found = std::find_if(list.begin(), list.end(), test);
    return found == list.end() ? T() : *found;
}

/// A copy to loop over, for a list that the loop's own handlers may change.
template <class List> List Snapshot(const List& list) { return list; }

/// A list kept from one call to the next, so that what runs every frame reuses its capacity. It is taken while in use,
/// so that a call made meanwhile (by a handler) starts a list of its own, and given back at the end of the scope,
/// emptied where it can be.
template <class List> class Borrowed {
public:
    explicit Borrowed(List& spare) : spare_(spare), list_(std::exchange(spare, {})) {}
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;
    ~Borrowed() {
        if constexpr (requires { list_.clear(); }) list_.clear();
        spare_ = std::move(list_);
    }

    List& operator*() { return list_; }
    List* operator->() { return &list_; }

private:
    List& spare_;
    List list_;
};

} // namespace Engine::Lists
