#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace gfx {

// An allocator whose containers leave new elements of trivial types
// uninitialised on resize: a picture is filled right after it is made, and
// zeroing megabytes first would touch every page twice.
template <typename T> class UninitialisedAllocator : public std::allocator<T> {
  public:
    template <typename U> struct rebind { using other = UninitialisedAllocator<U>; };

    UninitialisedAllocator() = default;
    template <typename U> UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}

    template <typename U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

} // namespace gfx
