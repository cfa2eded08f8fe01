#pragma once
// How many objects of a kind are alive, for leak checks that count what the engine holds rather
// than reading the process's memory: a member of this type counts the object it sits in.
#include <atomic>

namespace eng {

template <class Kind>
class LiveCount {
public:
    LiveCount() { ++alive_; }
    LiveCount(const LiveCount&) { ++alive_; }
    LiveCount& operator=(const LiveCount&) = default;
    ~LiveCount() { --alive_; }
    static long alive() { return alive_.load(); }

private:
    static inline std::atomic<long> alive_{0};
};

}  // namespace eng
