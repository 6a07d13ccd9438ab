#pragma once
// Ref<T>: the only way to hold another scene object or component. A weak handle
// that reads empty from the moment its target is destroyed.

#include <memory>

namespace engine {

// Base of everything a Ref can point at. Destroying resets the token.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() = default;

    bool alive() const { return token_ != nullptr; }
    std::weak_ptr<char> token() const { return token_; }

protected:
    void end_lifetime() { token_.reset(); }

private:
    std::shared_ptr<char> token_;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }
    template <typename U>
    Ref(const Ref<U>& other) { reset(other.get()); }

    void reset(T* target = nullptr) {
        target_ = target;
        token_ = target ? static_cast<const Lifetime*>(target)->token() : std::weak_ptr<char>();
    }

    T* get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace engine
