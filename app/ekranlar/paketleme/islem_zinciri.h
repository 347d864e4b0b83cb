#pragma once

// One operation after another: an operation waits for its turn (co_await zincir.sira()) and
// holds it while the answer it got lives; the next begins when the last ended, however it ended.
// Turns are given in the order asked for, each from a later turn of the event loop. A chain that
// goes wakes its waiters the same way with a false answer, so none stays suspended for good.

#include <coroutine>
#include <deque>
#include <memory>

namespace tarvix {

class IslemZinciri {
    struct Durum {
        bool mesgul = false;
        bool bitti = false;
        std::deque<std::coroutine_handle<>> bekleyenler;
    };

public:
    // Held while the operation runs; let go, it hands the turn on.
    class Sira {
    public:
        Sira() = default;
        explicit Sira(std::shared_ptr<Durum> d) : durum_(std::move(d)) {}
        Sira(Sira &&) = default;
        Sira &operator=(Sira &&) = default;
        ~Sira();
        explicit operator bool() const { return bool(durum_); }

    private:
        std::shared_ptr<Durum> durum_;
    };

    class Bekleme {
    public:
        explicit Bekleme(std::shared_ptr<Durum> d) : durum_(std::move(d)) {}
        bool await_ready() const noexcept { return durum_->bitti || !durum_->mesgul; }
        void await_suspend(std::coroutine_handle<> h) { durum_->bekleyenler.push_back(h); }
        // An empty turn when the chain went meanwhile.
        Sira await_resume();

    private:
        std::shared_ptr<Durum> durum_;
    };

    IslemZinciri() = default;
    IslemZinciri(const IslemZinciri &) = delete;
    IslemZinciri &operator=(const IslemZinciri &) = delete;
    ~IslemZinciri();

    Bekleme sira() { return Bekleme(durum_); }
    bool bos() const { return !durum_->mesgul && durum_->bekleyenler.empty(); }

private:
    std::shared_ptr<Durum> durum_ = std::make_shared<Durum>();
};

} // namespace tarvix
