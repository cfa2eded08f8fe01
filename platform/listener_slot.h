#pragma once
// One registered listener that callbacks from any thread may reach.
//
// The pointer is atomic, so setting or clearing it on the main thread while a host thread calls back
// is not a data race. clear() also waits for callbacks already running on other threads to leave the
// listener, so the owner may destroy it as soon as clear() returns. A callback that clears its own
// slot does not wait for itself.
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace platform {

namespace detail {
// Slots whose callbacks are running on this thread, innermost last.
inline thread_local std::vector<const void*> slotsDispatchingHere;
}  // namespace detail

template <class Listener>
class ListenerSlot {
public:
    void set(Listener* listener) { listener_.store(listener); }

    void clear() {
        listener_.store(nullptr);
        const auto& mine = detail::slotsDispatchingHere;
        const long own = std::count(mine.begin(), mine.end(), this);
        while (inFlight_.load() > own) std::this_thread::yield();
    }

    Listener* get() const { return listener_.load(); }

    // Calls call(listener) on the stored listener, or nothing when none is stored.
    template <class Call>
    void dispatch(Call&& call) {
        Entry entry(*this);
        if (Listener* listener = listener_.load()) call(*listener);
    }

private:
    // Counts a running callback for the length of a scope, even if the listener throws.
    class Entry {
    public:
        explicit Entry(ListenerSlot& slot) : slot_(slot) {
            slot_.inFlight_.fetch_add(1);
            detail::slotsDispatchingHere.push_back(&slot_);
        }
        ~Entry() {
            detail::slotsDispatchingHere.pop_back();
            slot_.inFlight_.fetch_sub(1);
        }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

    private:
        ListenerSlot& slot_;
    };

    std::atomic<Listener*> listener_{nullptr};
    std::atomic<long> inFlight_{0};
};

}  // namespace platform
