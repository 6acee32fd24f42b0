#include "platform/engine/core/object.h"

#include <vector>

namespace engine {
namespace {

// The count that an object carries while its destructor runs, so that a passing `Ptr` to it is harmless.
constexpr int dying = 1 << 30;

std::vector<const Object*>& pool() {
    static auto* objects = new std::vector<const Object*>;
    return *objects;
}

} // namespace

Object::~Object() {
    if (alive_)
        *alive_ = false;
}

void Object::release() const {
    if (count_.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    count_.store(dying, std::memory_order_relaxed);
    if (alive_)
        *alive_ = false;
    delete this;
}

void Object::autorelease() const {
    pool().push_back(this);
}

void Object::keepForFrame() const {
    if (referenceCount() >= dying / 2)
        return;
    retain();
    autorelease();
}

std::shared_ptr<const bool> Object::lifeline() const {
    if (!alive_)
        alive_ = std::make_shared<bool>(true);
    return alive_;
}

void drainReleasePool() {
    drainReleasePoolFrom(0);
}

size_t releasePoolSize() {
    return pool().size();
}

void drainReleasePoolFrom(size_t size) {
    // A destructor may put further objects into the pool.
    while (pool().size() > size) {
        const std::vector<const Object*> newer(pool().begin() + static_cast<ptrdiff_t>(size), pool().end());
        pool().resize(size);
        for (const Object* object : newer)
            object->release();
    }
}

} // namespace engine
