/*
 * Builds the session's calendar source by filling its call slots with coroutines over the calendar
 * client and turning the client's events into the smaller mini form. The rights come from two
 * notifiers, the calendar rights and the login state, and either one's change computes both flags
 * again. The calls keep a plain pointer to the session container, which must therefore outlive the
 * source.
 */
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tk_hata_metni.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/ekranlar/takvim/ust/mini_takvim_kaynagi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <memory>

namespace tarvix {

namespace {

MiniOlay miniOlay(const TkEtkinlik &e) {
    MiniOlay o;
    o.baslik = e.baslik();
    // An unreadable start leaves gun empty, and gunlereDagit then files the event under no day.
    if (const std::optional<QDateTime> gun = e.baslangicGunu())
        o.gun = gun->date();
    o.baslangicTarihi = e.baslangicTarihi();
    o.saat = e.baslangicSaati();
    if (const std::optional<QDateTime> bitis = tkTarihOku(e.bitisTarihi()))
        o.bitis = bitis->date();
    o.tumGun = e.tumGun();
    o.tamamlandi = e.tamamlandi();
    o.iptal = e.iptal();
    o.renk = e.renk();
    return o;
}

QList<MiniOlay> miniOlaylar(const QList<TkEtkinlik> &liste) {
    QList<MiniOlay> olaylar;
    olaylar.reserve(liste.size());
    for (const TkEtkinlik &e : liste)
        olaylar.append(miniOlay(e));
    return olaylar;
}

// The client is asked for at every call: the session's container re-creates it with the shared
// HTTP client.
QCoro::Task<QList<MiniOlay>> etkinlikleriOku(Kapsayici *oturum, QDate bas, QDate son) {
    // Both dates become local midnights. The month loader passes the day after its last cell as
    // son, so that its last day is covered in full.
    const QDateTime baslangic(bas, QTime(0, 0));
    const QDateTime bitis(son, QTime(0, 0));
    const QList<TkEtkinlik> liste = co_await takvimIstemciProvider(*oturum).etkinlikler(baslangic, bitis);
    co_return miniOlaylar(liste);
}

QCoro::Task<QList<MiniOlay>> yaklasanlariOku(Kapsayici *oturum) {
    const QList<TkEtkinlik> liste = co_await takvimIstemciProvider(*oturum).yaklasan(5);
    co_return miniOlaylar(liste);
}

QCoro::Task<QList<MiniOzelGun>> ozelGunleriOku(Kapsayici *oturum) {
    const QList<TkOzelGun> liste = co_await takvimIstemciProvider(*oturum).ozelGunler();
    QList<MiniOzelGun> gunler;
    // The day count is 64-bit in the client and int here; clamping keeps a huge value at the
    // limit, where a plain cast could change its sign: 3000000000 becomes 2147483647.
    for (const TkOzelGun &g : liste)
        gunler.append({g.baslik(), int(std::clamp<qint64>(g.kalan(), INT_MIN, INT_MAX))});
    co_return gunler;
}

// The quick-add box's one request id: kept while the same event is sent again after a lost answer,
// so the server makes it once; new once an outcome is known.
QCoro::Task<void> etkinlikOlustur(Kapsayici *oturum, std::shared_ptr<YazmaKimligi> kimlik, Json govde) {
    // Must come before the body is moved into the request below, because the id is chosen from the
    // body.
    const QString id = kimlik->al(govde);
    std::exception_ptr hata;
    try {
        co_await takvimIstemciProvider(*oturum).olustur(std::move(govde), id);
    } catch (...) {
        hata = std::current_exception();
    }
    // Told of success, as a null pointer, and of failure alike, before the error goes on to the
    // caller.
    kimlik->sonuc(hata);
    if (hata)
        std::rethrow_exception(hata);
}

} // namespace

std::unique_ptr<MiniTakvimKaynagi> MiniTakvimKaynagi::olustur(Kapsayici &oturum) {
    auto kaynak = std::make_unique<MiniTakvimKaynagi>();
    Kapsayici *k = &oturum;
    // The lambda only starts the coroutine, which takes its arguments by value, so nothing read
    // after a wait depends on the lambda's captures.
    kaynak->etkinlikler = [k](QDate bas, QDate son) {
        return etkinlikleriOku(k, bas, son);
    };
    kaynak->yaklasan = [k] {
        return yaklasanlariOku(k);
    };
    kaynak->ozelGunler = [k] {
        return ozelGunleriOku(k);
    };
    // Shared, so that copies of the function object go on using the same request id.
    auto kimlik = std::make_shared<YazmaKimligi>();
    kaynak->olustur_ = [k, kimlik](Json govde) {
        return etkinlikOlustur(k, kimlik, std::move(govde));
    };
    kaynak->hataMetni = [](std::exception_ptr hata) {
        return tkHataMetni(hata);
    };
    TkYetkiNotifier &yetki = takvimYetkiProvider(oturum);
    AuthNotifier &auth = oturum.al<AuthNotifier>();
    MiniTakvimKaynagi *ham = kaynak.get();
    // Till-only staff work in the till's own shell and never get the calendar.
    const auto guncelle = [ham, &yetki, &auth] {
        const AuthState &d = auth.state();
        const bool kasiyer = d.user && d.user->isKasaPersoneli;
        ham->yetkiAyarla(yetki.deger().view && !kasiyer, yetki.deger().create && !kasiyer);
    };
    // ham is the context of both connections, so they end when the source is destroyed and the raw
    // pointer is not used after that.
    QObject::connect(&yetki, &TkYetkiNotifier::degisti, ham, guncelle);
    QObject::connect(&auth, &AuthNotifier::degisti, ham, guncelle);
    // Sets the starting rights, since the signals bring only later changes.
    guncelle();
    return kaynak;
}

} // namespace tarvix
