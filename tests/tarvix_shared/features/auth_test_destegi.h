#pragma once

// Shared by the session tests: a protected store that can fail or hang for chosen keys, and a
// container wired to a given API address over that store.

#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_repository.h"
#include "platform/korumali_depo.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>

#include <qcoro/qcorotimer.h>

#include <chrono>
#include <memory>

namespace tarvix::test {

// An in-memory protected store that records every operation in order, and fails (or never
// answers) for keys that begin with a chosen prefix.
class DenetimliDepo final : public KorumaliDepo {
public:
    bool kullanilabilir() const override { return true; }

    QCoro::Task<KorumaliOkuma> oku(QString anahtar) override {
        islemler.append(QStringLiteral("oku ") + anahtar);
        if (askidaMi(anahtar))
            co_await QCoro::sleepFor(std::chrono::hours(1));
        else if (!yavasOneki.isEmpty() && anahtar.startsWith(yavasOneki))
            co_await QCoro::sleepFor(std::chrono::milliseconds(20));
        KorumaliOkuma sonuc;
        if (hataliMi(anahtar))
            sonuc.hata = QStringLiteral("anahtar zinciri kilitli");
        else if (degerler.contains(anahtar))
            sonuc.deger = degerler.value(anahtar);
        co_return sonuc;
    }
    QCoro::Task<QString> yaz(QString anahtar, QString deger) override {
        islemler.append(QStringLiteral("yaz ") + anahtar + QLatin1Char('=') + deger);
        if (hataliMi(anahtar) || (!yazmaHataOneki.isEmpty() && anahtar.startsWith(yazmaHataOneki)))
            co_return QStringLiteral("anahtar zinciri kilitli");
        degerler.insert(anahtar, deger);
        co_return QString();
    }
    QCoro::Task<QString> sil(QString anahtar) override {
        islemler.append(QStringLiteral("sil ") + anahtar);
        if (hataliMi(anahtar))
            co_return QStringLiteral("anahtar zinciri kilitli");
        degerler.remove(anahtar);
        co_return QString();
    }

    std::optional<QString> deger(const QString &anahtar) const {
        return degerler.contains(anahtar) ? std::optional<QString>(degerler.value(anahtar)) : std::nullopt;
    }
    std::optional<QString> token() const { return deger(TokenStorage::kTokenAnahtari); }

    QHash<QString, QString> degerler;
    QStringList islemler;
    QString hataOneki;      // empty: nothing fails
    QString yazmaHataOneki; // only writes of these keys fail
    QString askidaOneki;    // reads of these keys never answer
    QString yavasOneki;     // reads of these keys answer after 20 ms

private:
    bool hataliMi(const QString &anahtar) const {
        return !hataOneki.isEmpty() && anahtar.startsWith(hataOneki);
    }
    bool askidaMi(const QString &anahtar) const {
        return !askidaOneki.isEmpty() && anahtar.startsWith(askidaOneki);
    }
};

// A container over a DenetimliDepo and an HTTP client for the given API address.
struct AuthOrtami {
    QList<AuthState> durumlar; // first: it outlives the notifier that fills it
    Kapsayici kapsayici;
    DenetimliDepo *depo = nullptr;
    HttpClient *client = nullptr;

    explicit AuthOrtami(const QUrl &api) {
        auto yeni = std::make_unique<DenetimliDepo>();
        depo = yeni.get();
        kapsayici.koy<KorumaliDepo>(std::move(yeni));
        client = &kapsayici.koy(std::make_unique<HttpClient>(kapsayici, api));
    }

    AuthRepository &repo() { return kapsayici.al<AuthRepository>(); }

    // The session notifier with a short restore schedule; it starts restoring at the next turn of
    // the event loop, like the real one. Every state it publishes is kept in durumlar.
    AuthNotifier &notifier(OturumYenilemeTakvimi takvim = kisaTakvim()) {
        AuthNotifier &n = kapsayici.koy(std::make_unique<AuthNotifier>(kapsayici, std::move(takvim)));
        QObject::connect(&n, &AuthNotifier::degisti, &n,
                         [this](const AuthState &durum) { durumlar.append(durum); });
        return n;
    }

    static OturumYenilemeTakvimi kisaTakvim() {
        using std::chrono::milliseconds;
        OturumYenilemeTakvimi takvim;
        takvim.ilkAraliklar = {milliseconds(10), milliseconds(20), milliseconds(30), milliseconds(50)};
        takvim.sonrakiAralik = milliseconds(80);
        return takvim;
    }
};

} // namespace tarvix::test

namespace tarvix::test {

// The exception a task ended with, if any. (A task cannot give an exception_ptr itself: QCoro
// keeps its own exception in the same variant.)
struct YakalananHata {
    std::exception_ptr ptr;
    explicit operator bool() const { return bool(ptr); }
};

template <class T> QCoro::Task<YakalananHata> hatasi(QCoro::Task<T> gorev) {
    try {
        co_await gorev;
    } catch (...) {
        co_return YakalananHata{std::current_exception()};
    }
    co_return YakalananHata{};
}

// That exception as E, or none when it is of another type (or there is none).
template <class E> std::optional<E> istisna(const YakalananHata &hata) {
    if (!hata)
        return std::nullopt;
    try {
        std::rethrow_exception(hata.ptr);
    } catch (const E &e) {
        return e;
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace tarvix::test
