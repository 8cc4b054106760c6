#pragma once

#include <initializer_list>
#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace Engine {

/// Lets a map with text keys be searched by string_view, without making a string.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

template <class Value> using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

/// A hash map that iterates in insertion order. References to its values stay valid until they are removed.
template <class Key, class Value> class OrderedMap {
    using Entries = std::list<std::pair<const Key, Value>>;
    /// Text keys are indexed by views of the entries' own strings.
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

public:
    using value_type = typename Entries::value_type;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { Append(entries); }
    OrderedMap(const OrderedMap& other) { Append(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    /// Adds a default value at the end when the key is new.
    Value& operator[](const KeyView& key) {
        if (Value* value = Find(key)) return *value;
        const auto entry = entries_.emplace(entries_.end(), Key(key), Value());
        index_.emplace(entry->first, entry);
        return entry->second;
    }

    /// Null when the key is absent.
    Value* Find(const KeyView& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    const Value* Find(const KeyView& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const KeyView& key) const { return index_.contains(key); }

    /// Answers whether the key was there.
    bool Remove(const KeyView& key) {
        const auto node = index_.extract(key);
        if (node) entries_.erase(node.mapped());
        return !node.empty();
    }

    void clear() {
        index_.clear();
        entries_.clear();
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    template <class Source> void Append(const Source& source) {
        for (const auto& [key, value] : source) (*this)[key] = value;
    }

    Entries entries_;
    std::unordered_map<KeyView, iterator> index_;
};

} // namespace Engine
