// A plain service class with one shared, lazily created instance:
//     Singleton<GoogelAdMobManager>::Instance().InitAd();
// The first call creates it under a lock (checked again inside the lock);
// later calls take no lock. It lives until the process ends.
#pragma once

#include <atomic>
#include <mutex>

namespace game {

template <class T>
class Singleton {
public:
    static T& Instance() {
        T* existing = instance.load(std::memory_order_acquire);
        if (existing) return *existing;
        std::lock_guard<std::mutex> guard(lockObject);
        existing = instance.load(std::memory_order_relaxed);
        if (!existing) {
            existing = new T();  // a failing constructor throws to the caller; the lock is released
            instance.store(existing, std::memory_order_release);
        }
        return *existing;
    }

protected:
    Singleton() = default;

private:
    static inline std::atomic<T*> instance{nullptr};
    static inline std::mutex lockObject;
};

}  // namespace game
