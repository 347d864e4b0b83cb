/*
 * Loads the calendar's data through the session's client and serves it from three families of
 * cached reads. A category selection becomes a type filter, the filter becomes part of the loading
 * key, and the key decides which requests a period needs. A period's events and holidays are
 * requested side by side but fail differently: an event error fails the whole load, a holiday
 * error travels inside the result. A step of the shared refresh counter reloads all three
 * families.
 */
#include "app/ekranlar/takvim/takvim_verisi.h"

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <algorithm>

namespace tarvix {

namespace {

// The holiday request's outcome as a value, so that awaiting it does not throw and a failure can
// be passed on as data.
struct TatilSonucu {
    QList<TkTatil> tatiller;
    std::exception_ptr hata;
};

// Started before the events are asked for, so both requests run at once.
QCoro::Task<TatilSonucu> tatilleriOku(TakvimIstemci *istemci, TkYuklemeAnahtari a) {
    TatilSonucu s;
    if (!a.tatil)
        co_return s;
    try {
        // sonHaric is the midnight after the period, while the request takes the last day itself:
        // 1 June to 1 July asks for 1 to 30 June.
        s.tatiller = co_await istemci->tatiller(a.ilk.date(), a.sonHaric.date().addDays(-1));
    } catch (...) {
        s.hata = std::current_exception();
    }
    co_return s;
}

QCoro::Task<TkTakvimVerisi> donemiOku(Kapsayici *oturum, TkYuklemeAnahtari a) {
    TakvimIstemci *istemci = &takvimIstemciProvider(*oturum);
    QCoro::Task<TatilSonucu> tatilGorevi = tatilleriOku(istemci, a);
    TkTakvimVerisi v;
    std::exception_ptr olayHatasi;
    // With bos set the events stay the empty list v starts with; the holidays are still loaded.
    if (!a.bos) {
        try {
            QCoro::Task<QList<TkEtkinlik>> olaylar =
                istemci->etkinlikler(a.ilk, a.sonHaric, a.turler.split(QLatin1Char(','), Qt::SkipEmptyParts));
            v.etkinlikler = std::make_shared<QList<TkEtkinlik>>(co_await olaylar);
        } catch (...) {
            olayHatasi = std::current_exception();
        }
    }
    // The holiday request is waited for in any case: it never outlives this load.
    TatilSonucu t = co_await tatilGorevi;
    // Rethrown only here, once the holiday task has finished; leaving from the catch block would
    // skip that wait.
    if (olayHatasi)
        std::rethrow_exception(olayHatasi);
    v.tatiller = std::move(t.tatiller);
    v.tatilHatasi = t.hata;
    co_return v;
}

QCoro::Task<QList<TkEtkinlik>> yaklasanOku(Kapsayici *oturum, int adet) {
    co_return co_await takvimIstemciProvider(*oturum).yaklasan(adet);
}

QCoro::Task<QList<TkOzelGun>> ozelGunleriOku(Kapsayici *oturum) {
    co_return co_await takvimIstemciProvider(*oturum).ozelGunler();
}

} // namespace

// Covers the same fields as operator==. Equal QDateTime values are the same instant, so hashing
// their milliseconds gives equal keys equal hashes.
size_t qHash(const TkYuklemeAnahtari &a, size_t tohum) {
    return qHashMulti(tohum, a.bos, a.ilk.toMSecsSinceEpoch(), a.sonHaric.toMSecsSinceEpoch(), a.tatil,
                      a.turler);
}

QSet<QString> tkIlkKategoriler(const QString &eventType) {
    QSet<QString> hepsi;
    for (const TkKategori &k : tkKategoriler())
        hepsi.insert(k.anahtar);
    const QString tur = eventType.trimmed();
    if (tur == u"payment")
        return {QStringLiteral("odeme")};
    static const QStringList bilinen{QStringLiteral("reminder"), QStringLiteral("meeting"),
                                     QStringLiteral("task"),     QStringLiteral("milestone"),
                                     QStringLiteral("birthday"), QStringLiteral("other")};
    if (bilinen.contains(tur))
        return {tkKategoriAnahtari(tur)};
    // An empty or unknown type selects every category instead of filtering the calendar down to
    // nothing.
    return hepsi;
}

std::pair<bool, QString> tkTurSuzgeci(const QSet<QString> &kategoriler) {
    if (kategoriler.size() >= tkKategoriler().size())
        return {false, QString()};
    QSet<QString> turler;
    for (const TkKategori &k : tkKategoriler())
        if (kategoriler.contains(k.anahtar))
            for (const QString &t : k.turler)
                turler.insert(t);
    if (turler.isEmpty())
        return {true, QString()};
    QStringList sirali(turler.cbegin(), turler.cend());
    // QSet has no fixed order; sorting gives the same selection the same string, and so the same
    // cache key.
    std::sort(sirali.begin(), sirali.end());
    return {false, sirali.join(QLatin1Char(','))};
}

TakvimVeriSaglayici::TakvimVeriSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([o = &oturum](TkYuklemeAnahtari a) { return donemiOku(o, std::move(a)); },
                      &ModulAktarim::okumaTekrari) {
    connect(&takvimYenileProvider(oturum), &TakvimYenile::degisti, this, [this] { yenile(); });
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(TakvimVeriSaglayici, takvimVeriProvider)

TakvimYaklasanSaglayici::TakvimYaklasanSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([o = &oturum](int adet) { return yaklasanOku(o, adet); }, &ModulAktarim::okumaTekrari) {
    connect(&takvimYenileProvider(oturum), &TakvimYenile::degisti, this, [this] { yenile(); });
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(TakvimYaklasanSaglayici, takvimYaklasanProvider)

TakvimOzelGunSaglayici::TakvimOzelGunSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([o = &oturum](int) { return ozelGunleriOku(o); }, &ModulAktarim::okumaTekrari) {
    connect(&takvimYenileProvider(oturum), &TakvimYenile::degisti, this, [this] { yenile(); });
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(TakvimOzelGunSaglayici, takvimOzelGunlerProvider)

} // namespace tarvix
