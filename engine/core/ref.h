#pragma once
// Intrusive reference counting. A factory hands out a new object owned by the autorelease pool,
// which lets go of it at the end of the frame unless something else (a parent node, a Ptr) holds it.
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++refs_; }
    void release() {
        if (--refs_ == 0) delete this;
    }
    // Puts the object into the current autorelease pool; returns it for chaining.
    Ref* autorelease();
    uint32_t referenceCount() const { return refs_; }

private:
    uint32_t refs_ = 1;
};

// Strong pointer over Ref.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(T* p) : p_(p) { if (p_) p_->retain(); }  // NOLINT(google-explicit-constructor)
    Ptr(const Ptr& o) : Ptr(o.p_) {}
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ptr(const Ptr<U>& o) : Ptr(o.get()) {}  // NOLINT(google-explicit-constructor)
    ~Ptr() { if (p_) p_->release(); }
    Ptr& operator=(Ptr o) noexcept { std::swap(p_, o.p_); return *this; }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const Ptr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }

    // Takes over an object whose count of 1 belongs to nobody yet (no retain).
    static Ptr adopt(T* p) { Ptr r; r.p_ = p; return r; }

private:
    T* p_ = nullptr;
};

// Objects released at the end of the frame (Director drains it after drawing).
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* r) { objects_.push_back(r); }
    // Releases every pooled object once; objects pooled while draining are released too.
    void drain();
    bool contains(const Ref* r) const;
    ~AutoreleasePool();

private:
    std::vector<Ref*> objects_;
};

// Creates T, runs its init(args...) and pools it; returns nullptr (and destroys it) if init fails.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* obj = new T();
    if (!obj->init(std::forward<Args>(args)...)) {
        delete obj;
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

}  // namespace eng
