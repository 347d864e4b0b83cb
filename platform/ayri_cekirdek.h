#pragma once

#include <future>
#include <thread>
#include <utility>

namespace tarvix {

// Keeps a thread just started off the core of the thread that started it, the caller. Here a new
// thread is put on its starter's core: there it waits for the starter's time slice to end and
// then holds the starter off for one of its own, 4 ms at every start-up. Moved at once, it
// starts on another core and the starter goes on. The thread stays off that one core for the
// rest of its life, so this is for short work; nothing is done where the caller may use a single
// core only.
void baslatanCekirdegindenAyir(std::thread::native_handle_type parcacik);

// A thread running is, started off the caller's core.
template <class F> std::jthread ayriParcacik(F &&is) {
    std::jthread parcacik(std::forward<F>(is));
    baslatanCekirdegindenAyir(parcacik.native_handle());
    return parcacik;
}

// A piece of work on a thread of its own, started off the caller's core, as
// std::async(std::launch::async, ...) runs it: get() waits for the thread to end and gives the
// result (or throws what the work threw), and the object waits for the work when it goes.
template <class T> class AyriIs {
public:
    AyriIs() = default;
    template <class F> explicit AyriIs(F &&is) {
        std::packaged_task<T()> gorev(std::forward<F>(is));
        gelecek_ = gorev.get_future();
        parcacik_ = ayriParcacik(std::move(gorev));
    }
    AyriIs(AyriIs &&) noexcept = default;
    // The work this one held is waited for first.
    AyriIs &operator=(AyriIs &&) noexcept = default;

    bool valid() const { return gelecek_.valid(); }
    T get() {
        if (parcacik_.joinable())
            parcacik_.join();
        return gelecek_.get();
    }

private:
    std::future<T> gelecek_;
    std::jthread parcacik_; // after the result: joined before it goes
};

} // namespace tarvix
