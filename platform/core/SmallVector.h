#pragma once
// SmallVector<T, N>: a vector that keeps its first N elements inside itself, for the short lists
// every object carries (its components, a transform's children): most of them then need no
// allocation of their own. Elements keep their order; iterators are pointers, invalidated by any
// change, as a std::vector's by a reallocation. Sizes are 32-bit: no object has 4 billion parts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

namespace engine {

template <class T, uint32_t N>
class SmallVector {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;
    using reverse_iterator = std::reverse_iterator<T*>;
    using const_reverse_iterator = std::reverse_iterator<const T*>;

    SmallVector() : data_(Inline()) {}
    SmallVector(const SmallVector&) = delete;
    SmallVector& operator=(const SmallVector&) = delete;
    ~SmallVector() {
        clear();
        if (data_ != Inline()) ::operator delete(data_);
    }

    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](size_t i) { return data_[i]; }
    const T& operator[](size_t i) const { return data_[i]; }
    T& front() { return data_[0]; }
    const T& front() const { return data_[0]; }
    T& back() { return data_[size_ - 1]; }
    const T& back() const { return data_[size_ - 1]; }

    void push_back(T value) { insert(end(), std::move(value)); }

    T* insert(const T* pos, T value) {
        const size_t at = static_cast<size_t>(pos - data_);
        if (size_ == capacity_) Grow();
        if (at == size_) {
            new (data_ + size_) T(std::move(value));
        } else {
            new (data_ + size_) T(std::move(data_[size_ - 1]));
            std::move_backward(data_ + at, data_ + size_ - 1, data_ + size_);
            data_[at] = std::move(value);
        }
        ++size_;
        return data_ + at;
    }

    // Removes the element at pos (not end()); those after it move up.
    T* erase(const T* pos) {
        T* at = data_ + (pos - data_);
        std::move(at + 1, end(), at);
        data_[--size_].~T();
        return at;
    }

    void clear() {
        std::destroy(begin(), end());
        size_ = 0;
    }

private:
    // Room for N elements, or for none: an empty array would still take a byte.
    struct NoRoom {};
    struct alignas(T) Room {
        std::byte bytes[sizeof(T) * (N ? N : 1)];
    };
    T* Inline() {
        if constexpr (N == 0) return nullptr;
        else return std::launder(reinterpret_cast<T*>(room_.bytes));
    }

    void Grow() {
        if (capacity_ > UINT32_MAX / 2) throw std::length_error("SmallVector: too many elements");
        const uint32_t grown = std::max<uint32_t>(capacity_ * 2, 4);
        T* fresh = static_cast<T*>(::operator new(sizeof(T) * grown));
        std::uninitialized_move(begin(), end(), fresh);
        std::destroy(begin(), end());
        if (data_ != Inline()) ::operator delete(data_);
        data_ = fresh;
        capacity_ = grown;
    }

    T* data_;
    uint32_t size_ = 0;
    uint32_t capacity_ = N;
    [[no_unique_address]] std::conditional_t<N == 0, NoRoom, Room> room_;
};

}  // namespace engine
