#pragma once

// One watched hub read as a tab shows it: the last good value stays while another key loads or a
// reload fails (the stale band tells so); a sign-in or right refusal drops it, so that the state
// card shows the refusal instead.

#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

#include <QObject>

#include <exception>
#include <functional>
#include <optional>

namespace tarvix {

template <typename A, typename T> class PzmSonDeger {
public:
    PzmSonDeger() = default;
    PzmSonDeger(const PzmSonDeger &) = delete;
    PzmSonDeger &operator=(const PzmSonDeger &) = delete;
    ~PzmSonDeger() { QObject::disconnect(bag_); }

    // Watches the key (the old key's watch goes); degisti runs on baglam after every change of
    // the entry, and once now.
    void izle(QObject *baglam, SaglayiciAilesi<A, T> &aile, const A &anahtar, std::function<void()> degisti) {
        QObject::disconnect(bag_);
        izleme_ = aile.izle(anahtar);
        degisti_ = std::move(degisti);
        bag_ =
            QObject::connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, baglam, [this] { guncelle(); });
        guncelle();
    }

    const std::optional<T> &son() const { return son_; }
    // The error of a failed load that is not loading again, else none.
    std::exception_ptr hata() const {
        if (!izleme_.gecerli() || izleme_.durum().yukleniyor)
            return {};
        return izleme_.durum().hata;
    }
    bool yukleniyor() const { return izleme_.gecerli() && izleme_.durum().yukleniyor; }

private:
    void guncelle() {
        const std::exception_ptr h = hata();
        if (h && pzmKapiReddi(h))
            son_.reset();
        else if (izleme_.durum().deger)
            son_ = *izleme_.durum().deger;
        if (degisti_)
            degisti_();
    }

    typename SaglayiciAilesi<A, T>::Izleme izleme_;
    QMetaObject::Connection bag_;
    std::optional<T> son_;
    std::function<void()> degisti_;
};

} // namespace tarvix
