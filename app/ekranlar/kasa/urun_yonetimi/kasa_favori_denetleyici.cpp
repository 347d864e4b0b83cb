/*
 * Keeps two id lists: favoriler_, which the user edits, and kayitli_, the state last loaded or
 * saved. A load fills both, ekle() and cikar() touch only the first, and kaydet() sends it and
 * then moves the second up to what was sent. The two columns are worked out from the loaded
 * products on each call, so views ask again after guncellendi.
 */
#include "app/ekranlar/kasa/urun_yonetimi/kasa_favori_denetleyici.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_istemci.h"

#include <QPointer>
#include <QSet>

namespace tarvix {

namespace {

// One page after another: a store of 30,000 products is known up to its first 20,000.
QCoro::Task<QList<KasaYonetimUrun>> tumUrunler(KasaUrunYonetimiIstemci istemci) {
    QList<KasaYonetimUrun> yeni;
    for (int sayfa = 1; sayfa <= KasaFavoriDenetleyici::kEnFazlaSayfa; ++sayfa) {
        const KasaYonetimSorgusu sorgu{
            .durum = QStringLiteral("tum"), .sayfa = sayfa, .adet = KasaFavoriDenetleyici::kSayfaBoyutu};
        const KasaYonetimSayfasi s = co_await istemci.urunYonetimi(sorgu);
        yeni.append(s.urunler);
        // The page count comes from the latest answer: 1,200 products at 500 a page end after page
        // 3. An empty store ends after the first page.
        if (sayfa >= s.sayfaSayisi())
            break;
    }
    co_return yeni;
}

} // namespace

// The reader gets its own client because it is handed to the base before istemci_ exists. It
// ignores the search text.
KasaFavoriDenetleyici::KasaFavoriDenetleyici(KasaIstemci &istemci, KasaFavoriSorulari sorular, QObject *ust)
    : SayfaliListe([i = KasaUrunYonetimiIstemci(istemci.aktarim())](QString) { return tumUrunler(i); },
                   QString(), ust),
      istemci_(istemci.aktarim()), sorular_(std::move(sorular)) {
    connect(this, &SayfaliListeTemeli::degisti, this, &KasaFavoriDenetleyici::guncellendi);
}

// The static empty list gives the reference something to point to before the first load.
const QList<KasaYonetimUrun> &KasaFavoriDenetleyici::urunler() const {
    static const QList<KasaYonetimUrun> yok;
    return sonSayfa() ? *sonSayfa() : yok;
}

// With equal sizes, a one-way check is enough because neither list holds an id twice. {3, 5}
// against {5, 3} is no change; {3, 5} against {3, 7} is.
bool KasaFavoriDenetleyici::degisti() const {
    if (favoriler_.size() != kayitli_.size())
        return true;
    for (const qint64 id : kayitli_)
        if (!favoriler_.contains(id))
            return true;
    return false;
}

QList<KasaYonetimUrun> KasaFavoriDenetleyici::solSutun() const {
    const QString anahtar = ksAramaAnahtari(arama());
    const QSet<qint64> favori(favoriler_.cbegin(), favoriler_.cend());
    QList<KasaYonetimUrun> sonuc;
    for (const KasaYonetimUrun &u : urunler()) {
        // A favourite that is not open for sale therefore vanishes from both columns once removed.
        if (!u.satisaAcik || favori.contains(u.stokKartId))
            continue;
        if (!anahtar.isEmpty() && !ksAramaAnahtari(u.ad + u' ' + u.kod + u' ' + u.barkod).contains(anahtar))
            continue;
        sonuc.append(u);
    }
    return sonuc;
}

QList<KasaYonetimUrun> KasaFavoriDenetleyici::sagSutun() const {
    const QSet<qint64> favori(favoriler_.cbegin(), favoriler_.cend());
    QList<KasaYonetimUrun> sonuc;
    for (const KasaYonetimUrun &u : urunler())
        if (favori.contains(u.stokKartId))
            sonuc.append(u);
    return sonuc;
}

QCoro::Task<> KasaFavoriDenetleyici::listeyiOku() {
    hata_.reset();
    return oku(sorgu(), true);
}

// Replaces unsaved edits with the loaded state. The rows come from separate page requests, so an
// id may appear twice; gorulen keeps it once, as degisti() needs.
void KasaFavoriDenetleyici::ilkSayfaGeldi() {
    favoriler_.clear();
    QSet<qint64> gorulen;
    for (const KasaYonetimUrun &u : urunler())
        if (u.isFavori && !gorulen.contains(u.stokKartId)) {
            gorulen.insert(u.stokKartId);
            favoriler_.append(u.stokKartId);
        }
    kayitli_ = favoriler_;
}

void KasaFavoriDenetleyici::yuklenemedi(std::exception_ptr hata, bool, bool) {
    hata_ = KsHata::den(hata);
}

QCoro::Task<> KasaFavoriDenetleyici::kaydet() {
    QPointer<KasaFavoriDenetleyici> ben(this);
    if (kaydediliyor_)
        co_return;
    kaydediliyor_ = true;
    Q_EMIT guncellendi();
    // A snapshot, since editing can go on during the request. If {3, 5} is sent and 7 is added
    // meanwhile, kayitli_ becomes {3, 5} and degisti() still reports the 7.
    const QList<qint64> gonderilen = favoriler_;
    std::optional<QString> hataMetni;
    try {
        QList<qint64> idler = gonderilen;
        const qint64 sayi = co_await istemci_.favorilerKaydet(std::move(idler));
        if (!ben)
            co_return;
        kayitli_ = gonderilen;
        if (sorular_.bildirim)
            sorular_.bildirim(QStringLiteral("Favoriler kaydedildi"),
                              QString::number(sayi) + QStringLiteral(" ürün"));
    } catch (...) {
        if (!ben)
            co_return;
        hataMetni = ksHataMetni(std::current_exception());
    }
    // Cleared and announced before the warning, so views have left the saving state by the time it
    // is shown.
    kaydediliyor_ = false;
    Q_EMIT guncellendi();
    if (hataMetni && sorular_.uyari)
        sorular_.uyari(QStringLiteral("Favoriler kaydedilemedi"), *hataMetni);
}

void KasaFavoriDenetleyici::aramaAyarla(QString metin) {
    // The list's change tells the views (guncellendi).
    sorguyuKoy(std::move(metin));
}

// Refusing a duplicate keeps the ids unique; a new one goes to the end of the saved order.
void KasaFavoriDenetleyici::ekle(qint64 id) {
    if (favoriler_.contains(id))
        return;
    favoriler_.append(id);
    Q_EMIT guncellendi();
}

void KasaFavoriDenetleyici::cikar(qint64 id) {
    if (favoriler_.removeAll(id) > 0)
        Q_EMIT guncellendi();
}

} // namespace tarvix
