/*
 * Works out which till actions are offered by merging two sources: the signed-in user's own access
 * record and the rights the server sends with the start-up payload. KasaSunucuYetkiNotifier
 * fetches the server part in yukle and turns the reply into a KasaSunucuDurumu; KasaYetkiNotifier
 * listens to it and to AuthNotifier, and rebuilds the merged value from scratch on either signal.
 * Until an answer has been applied, the user's own record decides alone. Both notifiers signal
 * only when their value differs from the one held.
 */
#include "app/ekranlar/kasa/kasa_yetki.h"

#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"

#include <qcoro/qcorosignal.h>

#include <exception>

namespace tarvix {

namespace {

// The prefixes are passed with their dot, so a key such as "cashier.x" does not count as one of
// "cash.".
bool onekliAnahtarVar(const QSet<QString> &anahtarlar, QLatin1String onek1, QLatin1String onek2) {
    for (const QString &a : anahtarlar)
        if (a.startsWith(onek1) || a.startsWith(onek2))
            return true;
    return false;
}

} // namespace

KasaYetki KasaYetki::kullanicidan(const MobileUser *k) {
    if (!k)
        return {};
    const bool yonetici = k->isOwner || k->isSuperAdmin;
    const bool ayrintili = k->granular;
    const auto izin = [&](const char *a, const char *b) {
        return k->permissions.contains(QLatin1String(a)) || k->permissions.contains(QLatin1String(b));
    };
    KasaYetki y;
    // Access is wider than selling: one key under either prefix is enough. A granular user holding
    // just "cash.reports" gets erisim and rapor, but not satis.
    y.erisim = yonetici || k->isKasaPersoneli || !ayrintili || k->modules.contains(QStringLiteral("cash")) ||
               k->modules.contains(QStringLiteral("kasa_satis")) ||
               onekliAnahtarVar(k->permissions, QLatin1String("cash."), QLatin1String("kasa_satis."));
    y.satis = yonetici || k->isKasaPersoneli || !ayrintili || izin("cash.sell", "kasa_satis.sell");
    // Unlike satis and yonetim, these rights are not given to a user without granular permissions:
    // such a user, if not an owner or super admin, sells and manages but gets no returns, day
    // close or reports.
    const auto ayrinti = [&](const char *a, const char *b) {
        return yonetici || (ayrintili && izin(a, b));
    };
    y.iade = ayrinti("cash.refund", "kasa_satis.refund");
    y.gunSonu = ayrinti("cash.day_close", "kasa_satis.day_close");
    y.rapor = ayrinti("cash.reports", "kasa_satis.view_reports");
    y.yonetim = yonetici || !ayrintili || izin("cash.manage", "kasa_satis.manage_products");
    return y;
}

KasaYetki KasaYetki::kullanicidan(const std::optional<MobileUser> &kullanici) {
    return kullanicidan(kullanici ? &*kullanici : nullptr);
}

KasaYetki KasaYetki::sunucuyla(const std::optional<KasaSunucuYetki> &s, std::optional<bool> a) const {
    if (!s && !a)
        return *this;
    KasaYetki y = *this;
    // An explicit answer on access wins; failing that, a rights record from the server already
    // implies access, and without either the user's own value stays.
    y.erisim = a ? *a : s ? true : erisim;
    if (s) {
        y.satis = s->satis.value_or(satis);
        y.iade = s->iade.value_or(iade);
        y.gunSonu = s->gunSonu.value_or(gunSonu);
        y.rapor = s->rapor.value_or(rapor);
        y.yonetim = s->yonetim.value_or(yonetim);
    }
    return y;
}

KasaSunucuYetkiNotifier::KasaSunucuYetkiNotifier(Kapsayici &kapsayici)
    : KasaSunucuYetkiNotifier(kasaOturumProvider(kapsayici), kasaIstemciProvider(kapsayici)) {}

KasaSunucuYetkiNotifier::KasaSunucuYetkiNotifier(KasaOturumNotifier &oturum, KasaIstemci &istemci,
                                                 QObject *ust)
    : QObject(ust), oturum_(oturum), istemci_(istemci) {
    connect(&oturum_, &KasaOturumNotifier::degisti, this, &KasaSunucuYetkiNotifier::sifirla);
}

// Forgetting suren_ is what drops a load in flight: yukle compares its own load with suren_ before
// it applies an answer. The next yukle then starts a fresh request.
void KasaSunucuYetkiNotifier::sifirla() {
    suren_.reset();
    koy(KasaSunucuDurumu{});
}

void KasaSunucuYetkiNotifier::koy(KasaSunucuDurumu durum) {
    if (durum == durum_)
        return;
    durum_ = std::move(durum);
    Q_EMIT degisti(durum_);
}

bool KasaSunucuYetkiNotifier::ayniOturum(qint64 firma, qint64 kullanici) const {
    return oturum_.deger().firma == firma && oturum_.deger().kullanici == kullanici;
}

// The first caller makes the request and later ones wait on its KasaYetkiYuklemesi. A waiter
// returns when that load ends, whatever came of it, so it must read state() rather than assume the
// rights are there.
QCoro::Task<> KasaSunucuYetkiNotifier::yukle() {
    if (durum_.yuklendi)
        co_return;
    if (suren_) {
        // Holding the load keeps its signal alive even when this notifier goes meanwhile.
        const std::shared_ptr<KasaYetkiYuklemesi> ortak = suren_;
        co_await qCoro(ortak.get(), &KasaYetkiYuklemesi::bitti);
        co_return;
    }
    const std::shared_ptr<KasaYetkiYuklemesi> yukleme = std::make_shared<KasaYetkiYuklemesi>();
    suren_ = yukleme;
    // The notifier may be destroyed during the request, so after the wait members are reached
    // through ben only.
    const QPointer<KasaSunucuYetkiNotifier> ben(this);
    const qint64 firma = oturum_.deger().firma;
    const qint64 kullanici = oturum_.deger().kullanici;
    std::optional<KasaBaslangic> baslangic;
    std::exception_ptr hataPtr;
    try {
        baslangic = co_await istemci_.baslangic();
    } catch (...) {
        hataPtr = std::current_exception();
    }
    // Comparing the load and not just the ids matters when a user signs out and in again during
    // the request: firma and kullanici match, yet the answer belongs to the earlier session.
    if (ben && ben->suren_ == yukleme) {
        ben->suren_.reset();
        if (baslangic)
            ben->alindi(firma, kullanici, *baslangic);
        else
            ben->hata(firma, kullanici, KsHata::den(hataPtr));
    }
    // Sent last, so waiters resume with the new state in place, and sent even when the answer was
    // dropped, or they would wait forever. The local pointer keeps the sender alive.
    Q_EMIT yukleme->bitti();
}

void KasaSunucuYetkiNotifier::alindi(qint64 firma, qint64 kullanici, const KasaBaslangic &baslangic) {
    if (!ayniOturum(firma, kullanici))
        return;
    koy(KasaSunucuDurumu{.yetki = baslangic.yetkiler, .erisim = true, .yuklendi = true});
}

void KasaSunucuYetkiNotifier::hata(qint64 firma, qint64 kullanici, const KsHata &hata) {
    if (!ayniOturum(firma, kullanici) || hata.kod() != 403)
        return;
    // yonetim is left unnamed, so sunucuyla keeps the user's own value for it while the other four
    // are forced off.
    KasaSunucuYetki yok{
        .satis = false, .iade = false, .gunSonu = false, .rapor = false, .yonetim = std::nullopt};
    const std::optional<bool> erisim =
        hata.sunucuKodu() == u"KASA_YETKI" ? std::optional<bool>(true) : std::nullopt;
    koy(KasaSunucuDurumu{.yetki = yok, .erisim = erisim, .yuklendi = true});
}

KasaYetkiNotifier::KasaYetkiNotifier(Kapsayici &kapsayici)
    : KasaYetkiNotifier(kapsayici.al<AuthNotifier>(), kasaSunucuYetkiProvider(kapsayici)) {}

KasaYetkiNotifier::KasaYetkiNotifier(AuthNotifier &auth, KasaSunucuYetkiNotifier &sunucu, QObject *ust)
    : QObject(ust), auth_(auth), sunucu_(sunucu) {
    connect(&auth_, &AuthNotifier::degisti, this, &KasaYetkiNotifier::hesapla);
    connect(&sunucu_, &KasaSunucuYetkiNotifier::degisti, this, &KasaYetkiNotifier::hesapla);
    // Fills deger_ at once, so a reader need not wait for the first signal.
    hesapla();
}

void KasaYetkiNotifier::hesapla() {
    const KasaSunucuDurumu &s = sunucu_.state();
    const KasaYetki yeni = KasaYetki::kullanicidan(auth_.state().user).sunucuyla(s.yetki, s.erisim);
    if (yeni == deger_)
        return;
    deger_ = yeni;
    Q_EMIT degisti(deger_);
}

KasaSunucuYetkiNotifier &kasaSunucuYetkiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KasaSunucuYetkiNotifier>();
}

KasaYetkiNotifier &kasaYetkiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KasaYetkiNotifier>();
}

} // namespace tarvix
