#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_kayitlari.h"
#include "app/ekranlar/kasa/kasa_istemci.h"

#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tarvix {

class AuthNotifier;
class Kapsayici;
class KsHata;
struct MobileUser;

// The six till rights of the signed-in user. They decide only what the till offers: the server
// checks every write itself.
struct KasaYetki {
    bool erisim = false;
    bool satis = false;
    bool iade = false;
    bool gunSonu = false;
    bool rapor = false;
    bool yonetim = false;

    // From the user's own access record; nobody signed in holds none.
    static KasaYetki kullanicidan(const MobileUser *kullanici);
    static KasaYetki kullanicidan(const std::optional<MobileUser> &kullanici);
    // This value overlaid with the server's word: where the server named a right, it decides.
    KasaYetki sunucuyla(const std::optional<KasaSunucuYetki> &sunucu,
                        std::optional<bool> sunucuErisimi) const;

    bool operator==(const KasaYetki &) const = default;
};

// What the server said of the till rights in this session.
struct KasaSunucuDurumu {
    std::optional<KasaSunucuYetki> yetki{};
    std::optional<bool> erisim{};
    bool yuklendi = false; // the start-up payload was answered (or refused) for this session

    bool operator==(const KasaSunucuDurumu &) const = default;
};

// One load of the server rights that several callers may wait for.
class KasaYetkiYuklemesi : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void bitti();
};

// The server's till rights for the session, loaded once from "/kasa/baslangic". Back to
// unloaded at every change of the till session (sign-in, sign-out, another company), with any
// load in flight forgotten: an answer for an earlier user or company is dropped.
class KasaSunucuYetkiNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit KasaSunucuYetkiNotifier(Kapsayici &kapsayici);
    KasaSunucuYetkiNotifier(KasaOturumNotifier &oturum, KasaIstemci &istemci, QObject *ust = nullptr);

    const KasaSunucuDurumu &state() const { return durum_; }

    // Loads the rights unless they are loaded; callers that come while a load runs share it.
    // Never throws.
    QCoro::Task<> yukle();
    // Apply an answer, only while the session is still that company and user.
    void alindi(qint64 firma, qint64 kullanici, const KasaBaslangic &baslangic);
    // Only a 403 counts: the server refused the till's start-up, so selling, returns, the day
    // close and reports are withheld. Any other failure leaves the rights unloaded.
    void hata(qint64 firma, qint64 kullanici, const KsHata &hata);

Q_SIGNALS:
    void degisti(const tarvix::KasaSunucuDurumu &durum);

private:
    void sifirla();
    void koy(KasaSunucuDurumu durum);
    bool ayniOturum(qint64 firma, qint64 kullanici) const;

    KasaOturumNotifier &oturum_;
    KasaIstemci &istemci_;
    KasaSunucuDurumu durum_;
    std::shared_ptr<KasaYetkiYuklemesi> suren_;
};

// The till rights of the session: the user's own overlaid with the server's, recomputed when
// either changes.
class KasaYetkiNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit KasaYetkiNotifier(Kapsayici &kapsayici);
    KasaYetkiNotifier(AuthNotifier &auth, KasaSunucuYetkiNotifier &sunucu, QObject *ust = nullptr);

    const KasaYetki &deger() const { return deger_; }

Q_SIGNALS:
    void degisti(const tarvix::KasaYetki &yetki);

private:
    void hesapla();

    AuthNotifier &auth_;
    KasaSunucuYetkiNotifier &sunucu_;
    KasaYetki deger_;
};

KasaSunucuYetkiNotifier &kasaSunucuYetkiProvider(Kapsayici &kapsayici);
KasaYetkiNotifier &kasaYetkiProvider(Kapsayici &kapsayici);

} // namespace tarvix
