#pragma once

#include <QObject>
#include <QPointer>

#include <coroutine>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

namespace tarvix {

// co_await sinyalYaDaSon(nesne, &Sinif::sinyal): the signal's arguments when nesne emits it, or
// none when nesne is destroyed first. Either way the coroutine resumes from a later turn of the
// event loop, as with qCoro(nesne, sinyal); qCoro's own wait, though, never ends when nesne goes
// first, and leaves the coroutine suspended for good with everything it holds.
template <class T, class... Args> class SinyalYaDaSon {
public:
    using Sonuc = std::optional<std::tuple<std::decay_t<Args>...>>;

    SinyalYaDaSon(T *nesne, void (T::*sinyal)(Args...)) : nesne_(nesne), sinyal_(sinyal) {}

    bool await_ready() const noexcept { return !nesne_; }

    void await_suspend(std::coroutine_handle<> devam) {
        // The receiver is not the sender's child: what was queued for it still arrives when the
        // sender has gone meanwhile. The sender's end only schedules the receiver's deletion,
        // whose own end resumes the wait: never inside the sender's destructor, and also between
        // two test functions, when Qt Test deletes what was left for later.
        auto durum = std::make_shared<Durum>();
        durum->devam = devam;
        durum->alici = new QObject;
        durum->sinyal = QObject::connect(
            nesne_.data(), sinyal_, durum->alici,
            [this, durum](Args... degerler) {
                // A second emission queued before the first was delivered finds this wait over.
                if (!durum->devam)
                    return;
                sonuc_.emplace(degerler...);
                bitir(durum);
            },
            Qt::QueuedConnection);
        QObject::connect(nesne_.data(), &QObject::destroyed, durum->alici, &QObject::deleteLater);
        QObject::connect(durum->alici, &QObject::destroyed, [durum] {
            durum->alici = nullptr;
            bitir(durum);
        });
    }

    Sonuc await_resume() { return std::move(sonuc_); }

private:
    struct Durum {
        std::coroutine_handle<> devam;
        QObject *alici = nullptr;
        QMetaObject::Connection sinyal;
    };

    static void bitir(const std::shared_ptr<Durum> &durum) {
        if (!durum->devam)
            return;
        QObject::disconnect(durum->sinyal);
        if (durum->alici)
            durum->alici->deleteLater();
        std::exchange(durum->devam, {}).resume();
    }

    QPointer<T> nesne_;
    void (T::*sinyal_)(Args...);
    Sonuc sonuc_;
};

template <class T, class... Args>
SinyalYaDaSon<T, Args...> sinyalYaDaSon(T *nesne, void (T::*sinyal)(Args...)) {
    return SinyalYaDaSon<T, Args...>(nesne, sinyal);
}

} // namespace tarvix
