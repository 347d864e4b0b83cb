#pragma once

// A family of cached reads keyed by a value: the data a screen shows, loaded once per key while
// something watches it and shared by every watcher of that key.
//
//   SaglayiciAilesi<qint64, CariDetay> detaylar(yukleyici, crYenidenDene);
//   auto izleme = detaylar.izle(42);            // starts the load; keeps the entry alive
//   connect(&izleme.sinyal(), &SaglayiciSinyali::degisti, ekran, &Ekran::ciz);
//   const auto &d = izleme.durum();             // yukleniyor / deger / hata
//
// - An entry lives from its first watch until the last watch goes (it is dropped at the next
//   turn of the event loop, so a screen that is rebuilt in one go keeps it); the next watch
//   loads again.
// - A reload (yenile) keeps the old value while the new one loads; many reload requests within
//   one turn of the event loop reload once.
// - A failed load is tried again as the retry rule says (deneme counts from 0), else its error
//   is kept.
// - A result that arrives for an entry that was dropped or reloaded meanwhile is thrown away.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

// The change signal of one entry.
class SaglayiciSinyali : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void degisti();
};

template <typename T> struct SaglayiciDurumu {
    bool yukleniyor = true;
    std::optional<T> deger;  // the last value; kept while a reload runs
    std::exception_ptr hata; // the error of the last load, when it failed
};

using YenidenDenemeKurali = std::function<std::optional<std::chrono::milliseconds>(int, std::exception_ptr)>;

template <typename A, typename T> class SaglayiciAilesi : public QObject {
public:
    using Yukleyici = std::function<QCoro::Task<T>(A)>;

private:
    struct Kayit {
        A anahtar;
        SaglayiciDurumu<T> durum;
        SaglayiciSinyali sinyal;
        int izleyici = 0;
        int nesil = 0;
        int yuklemeSayisi = 0;
    };

public:
    // Keeps an entry watched while it lives; movable, not copyable.
    class Izleme {
    public:
        Izleme() = default;
        Izleme(Izleme &&o) noexcept : aile_(o.aile_), kayit_(std::move(o.kayit_)) { o.aile_ = nullptr; }
        Izleme &operator=(Izleme &&o) noexcept {
            if (this != &o) {
                birak();
                aile_ = o.aile_;
                kayit_ = std::move(o.kayit_);
                o.aile_ = nullptr;
            }
            return *this;
        }
        Izleme(const Izleme &) = delete;
        Izleme &operator=(const Izleme &) = delete;
        ~Izleme() { birak(); }

        bool gecerli() const { return kayit_ != nullptr; }
        const SaglayiciDurumu<T> &durum() const { return kayit_->durum; }
        SaglayiciSinyali &sinyal() const { return kayit_->sinyal; }
        const A &anahtar() const { return kayit_->anahtar; }

    private:
        friend class SaglayiciAilesi;
        Izleme(SaglayiciAilesi *aile, std::shared_ptr<Kayit> kayit) : aile_(aile), kayit_(std::move(kayit)) {
            ++kayit_->izleyici;
        }
        void birak() {
            if (!kayit_)
                return;
            --kayit_->izleyici;
            if (aile_)
                aile_->birakildi(kayit_->anahtar);
            kayit_.reset();
            aile_.clear();
        }

        QPointer<SaglayiciAilesi> aile_;
        std::shared_ptr<Kayit> kayit_;
    };

    SaglayiciAilesi(Yukleyici yukleyici, YenidenDenemeKurali yenidenDene = {}, QObject *ust = nullptr)
        : QObject(ust), yukleyici_(std::move(yukleyici)), yenidenDene_(std::move(yenidenDene)) {}

    // Watches the key's entry, making it (and starting its load) when there is none.
    Izleme izle(const A &anahtar) {
        std::shared_ptr<Kayit> &kayit = kayitlar_[anahtar];
        if (!kayit) {
            kayit = std::make_shared<Kayit>();
            kayit->anahtar = anahtar;
            baslat(kayit);
        }
        return Izleme(this, kayit);
    }

    bool var(const A &anahtar) const { return kayitlar_.contains(anahtar); }
    qsizetype boyut() const { return kayitlar_.size(); }
    // How many loads the key's entry has started (retries not counted); 0 when there is none.
    int yuklemeSayisi(const A &anahtar) const {
        const auto it = kayitlar_.constFind(anahtar);
        return it == kayitlar_.constEnd() ? 0 : (*it)->yuklemeSayisi;
    }

    // Reloads every live entry at the next turn of the event loop; calls within one turn fold
    // into one reload.
    void yenile() {
        if (yenilemeBekliyor_)
            return;
        yenilemeBekliyor_ = true;
        QTimer::singleShot(0, this, [this] {
            yenilemeBekliyor_ = false;
            const auto kayitlar = kayitlar_.values();
            for (const std::shared_ptr<Kayit> &k : kayitlar)
                baslat(k);
        });
    }
    // Reloads one key's entry now, if it is live.
    void yenile(const A &anahtar) {
        if (const auto it = kayitlar_.constFind(anahtar); it != kayitlar_.constEnd())
            baslat(*it);
    }

private:
    void baslat(const std::shared_ptr<Kayit> &kayit) {
        const int nesil = ++kayit->nesil;
        ++kayit->yuklemeSayisi;
        const bool degisiyor = !kayit->durum.yukleniyor || kayit->durum.hata;
        kayit->durum.yukleniyor = true;
        kayit->durum.hata = nullptr;
        if (degisiyor)
            Q_EMIT kayit->sinyal.degisti();
        yukle(QPointer<SaglayiciAilesi>(this), yukleyici_, yenidenDene_, kayit, nesil);
    }

    void birakildi(const A &anahtar) {
        // Dropped at the next turn, if nobody has watched it again by then.
        QTimer::singleShot(0, this, [this, anahtar] {
            const auto it = kayitlar_.find(anahtar);
            if (it != kayitlar_.end() && (*it)->izleyici <= 0) {
                ++(*it)->nesil;
                kayitlar_.erase(it);
            }
        });
    }

    // Holds the entry only weakly: a dropped entry's late result finds nothing to write to.
    static QCoro::Task<> yukle(QPointer<SaglayiciAilesi> aile, Yukleyici yukleyici, YenidenDenemeKurali kural,
                               std::weak_ptr<Kayit> zayif, int nesil) {
        A anahtar;
        {
            const auto k = zayif.lock();
            if (!k)
                co_return;
            anahtar = k->anahtar;
        }
        for (int deneme = 0;; ++deneme) {
            std::exception_ptr hata;
            std::optional<T> deger;
            try {
                deger.emplace(co_await yukleyici(anahtar));
            } catch (...) {
                hata = std::current_exception();
            }
            const auto k = zayif.lock();
            if (!aile || !k || k->nesil != nesil)
                co_return;
            if (deger) {
                k->durum = SaglayiciDurumu<T>{false, std::move(deger), nullptr};
                Q_EMIT k->sinyal.degisti();
                co_return;
            }
            std::optional<std::chrono::milliseconds> bekleme;
            if (kural)
                bekleme = kural(deneme, hata);
            if (!bekleme) {
                k->durum.yukleniyor = false;
                k->durum.hata = hata;
                Q_EMIT k->sinyal.degisti();
                co_return;
            }
            co_await QCoro::sleepFor(*bekleme);
            const auto sonra = zayif.lock();
            if (!aile || !sonra || sonra->nesil != nesil)
                co_return;
        }
    }

    Yukleyici yukleyici_;
    YenidenDenemeKurali yenidenDene_;
    QHash<A, std::shared_ptr<Kayit>> kayitlar_;
    bool yenilemeBekliyor_ = false;
};

} // namespace tarvix
