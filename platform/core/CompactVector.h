#pragma once
// CompactVector<T>: a vector of trivially copyable elements that takes one pointer in its owner and
// nothing more while empty; its size and capacity live at the head of the block that holds the
// elements. For lists most owners leave empty and a few fill with many (a transform's children).
// Elements keep their order; iterators are pointers, invalidated by any change.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>
#include <stdexcept>
#include <type_traits>

namespace engine {

template <class T>
class CompactVector {
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= alignof(std::max_align_t));

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;
    using reverse_iterator = std::reverse_iterator<T*>;
    using const_reverse_iterator = std::reverse_iterator<const T*>;

    CompactVector() = default;
    CompactVector(const CompactVector&) = delete;
    CompactVector& operator=(const CompactVector&) = delete;
    ~CompactVector() { ::operator delete(block_); }

    T* begin() { return block_ ? block_->items() : nullptr; }
    T* end() { return block_ ? block_->items() + block_->size : nullptr; }
    const T* begin() const { return block_ ? block_->items() : nullptr; }
    const T* end() const { return block_ ? block_->items() + block_->size : nullptr; }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    size_t size() const { return block_ ? block_->size : 0; }
    bool empty() const { return size() == 0; }
    T& operator[](size_t i) { return block_->items()[i]; }
    const T& operator[](size_t i) const { return block_->items()[i]; }
    T& front() { return block_->items()[0]; }
    const T& front() const { return block_->items()[0]; }
    T& back() { return block_->items()[block_->size - 1]; }
    const T& back() const { return block_->items()[block_->size - 1]; }

    void push_back(T value) { insert(end(), value); }

    T* insert(const T* pos, T value) {
        const size_t at = block_ ? static_cast<size_t>(pos - block_->items()) : 0;
        if (size() == capacity()) Grow();
        T* items = block_->items();
        std::memmove(items + at + 1, items + at, (block_->size - at) * sizeof(T));
        items[at] = value;
        ++block_->size;
        return items + at;
    }

    // Removes the element at pos (not end()); those after it move up.
    T* erase(const T* pos) {
        T* items = block_->items();
        const size_t at = static_cast<size_t>(pos - items);
        std::memmove(items + at, items + at + 1, (block_->size - at - 1) * sizeof(T));
        --block_->size;
        return items + at;
    }

    void clear() {
        if (block_) block_->size = 0;
    }

private:
    struct alignas(std::max_align_t) Block {
        uint32_t size = 0, capacity = 0;
        T* items() { return reinterpret_cast<T*>(this + 1); }
    };
    size_t capacity() const { return block_ ? block_->capacity : 0; }

    void Grow() {
        const uint32_t old = static_cast<uint32_t>(capacity());
        if (old > UINT32_MAX / 2) throw std::length_error("CompactVector: too many elements");
        const uint32_t grown = std::max<uint32_t>(old * 2, 4);
        auto* fresh = new (::operator new(sizeof(Block) + sizeof(T) * grown)) Block{0, grown};
        if (block_) {
            std::memcpy(fresh->items(), block_->items(), block_->size * sizeof(T));
            fresh->size = block_->size;
            ::operator delete(block_);
        }
        block_ = fresh;
    }

    Block* block_ = nullptr;
};

}  // namespace engine
