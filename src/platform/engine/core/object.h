#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Base of every counted object. Make one with `create` or `make`, hold it with `Ptr`, and watch it with
/// `Weak`; a plain pointer is a loan that is good until the end of the frame.
///
/// Counting is safe on any thread. The release pool and `Weak` belong to the main thread.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() const { count_.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    /// Hands one reference to the pool, which releases it at the end of the frame.
    void autorelease() const;
    /// Takes a further reference until the end of the frame, so that nothing dies inside its own event.
    void keepForFrame() const;
    int referenceCount() const { return count_.load(std::memory_order_acquire); }

    /// A flag that turns false when destruction begins. Use it through `Weak`.
    std::shared_ptr<const bool> lifeline() const;

private:
    mutable std::atomic<int> count_{1};
    mutable std::shared_ptr<bool> alive_;
};

/// Releases everything in the pool. The main loop calls it at the end of each frame.
void drainReleasePool();
/// How many references the pool holds now.
size_t releasePoolSize();
/// Releases only what the pool took since it held `size` references, and what those releases give it: for
/// objects that nothing in the frame can reach any more, which need not wait for its end.
void drainReleasePoolFrom(size_t size);

/// An owning pointer to a counted object. It converts to and from a plain pointer.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(T* object) : object_(object) {
        if (object_)
            object_->retain();
    }
    Ptr(const Ptr& other) : Ptr(other.object_) {}
    Ptr(Ptr&& other) noexcept : object_(other.detach()) {}
    template <class U>
    Ptr(const Ptr<U>& other) requires std::convertible_to<U*, T*> : Ptr(other.get()) {}
    ~Ptr() {
        if (object_)
            object_->release();
    }
    Ptr& operator=(Ptr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    /// Takes over a reference that the caller owns.
    static Ptr adopt(T* object) {
        Ptr owner;
        owner.object_ = object;
        return owner;
    }
    /// Gives the reference to the caller, who must release it.
    [[nodiscard]] T* detach() { return std::exchange(object_, nullptr); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

/// A handle that turns null when its object is destroyed: for callbacks that may outlive their screen.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object), alive_(object ? object->lifeline() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// A new object, owned by the result. For any thread.
template <class T, class... Args>
Ptr<T> make(Args&&... args) {
    return Ptr<T>::adopt(new T(std::forward<Args>(args)...));
}

/// A new object, owned by the release pool: it lives to the end of the frame unless somebody takes hold.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// Like `create`, for classes that finish building in `init(args...)`. Null when that returns false.
template <class T, class... Args>
T* createAndInit(Args&&... args) {
    T* object = create<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

/// Wraps a callback so that it does nothing once `owner` has been destroyed.
template <class Callback>
auto whileAlive(const Object* owner, Callback callback) {
    return [alive = owner->lifeline(), callback = std::move(callback)](auto&&... args) {
        if (*alive)
            callback(std::forward<decltype(args)>(args)...);
    };
}

} // namespace engine
