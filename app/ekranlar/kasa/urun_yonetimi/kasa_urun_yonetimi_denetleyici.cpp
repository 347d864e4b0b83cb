/*
 * Runs the product management list: paging, search and status filter through the SayfaliListe
 * base, plus a selection of product ids and the writes on rows. Opening and closing for sale go
 * through satisaAc and the star through favori; both start from eylemAyari and let satirEylemi
 * carry out the action. Holders kept in kimlikler_ tie a repeated press to the same write.
 * Questions, dialogs, warnings and toasts are callbacks in sorular_, tested before use as they may
 * be empty.
 */
#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_yonetimi_denetleyici.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/satir_eylemi.h"

#include <QPointer>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace tarvix {

// Opening with acilan 0 and two skipped gives the failure, with "2 ürün fiyatı olmadığı için
// açılmadı" below it; acilan 3 and two skipped is a success with the same second line. Zero opened
// and none skipped also counts as a success, and closing is never marked as a failure.
KasaSatisaAcBildirimi ksSatisaAcBildirimi(const KasaSatisaAcSonucu &sonuc, bool acik) {
    const qint64 atlanan = sonuc.atlananFiyatsiz;
    const QString alt = atlanan >= 1
                            ? QString::number(atlanan) + QStringLiteral(" ürün fiyatı olmadığı için açılmadı")
                            : QString();
    if (!acik)
        return {QString::number(sonuc.kapatilan) + QStringLiteral(" ürün satıştan kaldırıldı"), alt, false};
    // A skipped product is never counted as opened: nothing opened is a failure to say so.
    if (sonuc.acilan != 0 || alt.isEmpty())
        return {QString::number(sonuc.acilan) + QStringLiteral(" ürün satışa açıldı"), alt, false};
    return {QStringLiteral("Satışa açılamadı"), alt, true};
}

namespace {

// Client and query are taken by value, so the coroutine keeps its own copies while the request is
// under way.
QCoro::Task<KasaYonetimSayfasi> yonetimSayfasi(KasaUrunYonetimiIstemci istemci, KasaYonetimSorgusu sorgu) {
    co_return co_await istemci.urunYonetimi(std::move(sorgu));
}

// The reports of the row action are the owner's plain calls: nothing to wait for.
QCoro::Task<> bitti() {
    co_return;
}

} // namespace

KasaUrunYonetimiDenetleyici::KasaUrunYonetimiDenetleyici(KasaIstemci &istemci,
                                                         KasaUrunYonetimiSorulari sorular, QObject *ust)
    : SayfaliListe([i = KasaUrunYonetimiIstemci(istemci.aktarim())](
                       KasaYonetimSorgusu s) { return yonetimSayfasi(i, std::move(s)); },
                   YenidenDenemeKurali{}, KasaYonetimSorgusu{}, ust),
      istemci_(istemci.aktarim()), sorular_(std::move(sorular)), mesguller_(new SatirMesgulleri(this)) {
    aramaBeklemesiAyarla(kAramaGecikmesi);
}

KasaUrunYonetimiDenetleyici::~KasaUrunYonetimiDenetleyici() = default;

std::optional<KsHata> KasaUrunYonetimiDenetleyici::sonHata() const {
    // A failure of the list itself takes precedence over one of a refresh.
    const std::exception_ptr h = hata() ? hata() : yenilemeHatasi();
    return h ? std::optional<KsHata>(KsHata::den(h)) : std::nullopt;
}

KasaYonetimSorgusu KasaUrunYonetimiDenetleyici::aramayla(const KasaYonetimSorgusu &s,
                                                         const QString &metin) const {
    KasaYonetimSorgusu q = s;
    q.arama = metin;
    // A new text starts at page 1, since the old page number may lie past the end of the new
    // result.
    q.sayfa = 1;
    return q;
}

KasaYonetimSorgusu KasaUrunYonetimiDenetleyici::sayfayla(const KasaYonetimSorgusu &s, int sayfa) const {
    KasaYonetimSorgusu q = s;
    // Pages count from 1, so 0 or -2 asks for page 1. No upper limit is applied here.
    q.sayfa = std::max(1, sayfa);
    return q;
}

QList<qint64> KasaUrunYonetimiDenetleyici::kimlikler(const KasaYonetimSayfasi &s) const {
    QList<qint64> l;
    for (const KasaYonetimUrun &u : s.urunler)
        l.append(u.stokKartId);
    return l;
}

DpxSayfaHesabi KasaUrunYonetimiDenetleyici::hesapla(const KasaYonetimSayfasi &s) const {
    DpxSayfaHesabi h =
        DpxSayfaHesabi::hesapla(int(s.sayfa), s.toplam, int(std::max<qint64>(1, s.sayfaBoyutu)));
    h.sayfaSayisi = int(s.sayfaSayisi());
    return h;
}

// A missing or empty page counts as not fully selected, although no row on it is unselected.
bool KasaUrunYonetimiDenetleyici::hepsiSecili() const {
    if (!sayfa() || sayfa()->urunler.isEmpty())
        return false;
    for (const KasaYonetimUrun &u : sayfa()->urunler)
        if (!secim_.contains(u.stokKartId))
            return false;
    return true;
}

void KasaUrunYonetimiDenetleyici::listeyiOku() {
    // The page shown stays until the answer replaces it.
    tazele();
}

// Needs a page to be present, as sayfa() is dereferenced unchecked. Ids that are not on it leave
// the selection: with 4, 7 and 9 selected and a page of 7 and 8, just 7 remains.
void KasaUrunYonetimiDenetleyici::sayfaGeldi() {
    QSet<qint64> sayfadakiler;
    for (const KasaYonetimUrun &u : sayfa()->urunler)
        sayfadakiler.insert(u.stokKartId);
    secim_.removeIf([&](qint64 id) { return !sayfadakiler.contains(id); });
}

void KasaUrunYonetimiDenetleyici::durumSec(QString anahtar) {
    KasaYonetimSorgusu s = sorgu();
    s.durum = std::move(anahtar);
    // Pressing the current status on page 3 changes the page, so the query differs and filtrele is
    // used; on page 1 nothing differs and tazele is used.
    s.sayfa = 1;
    // The status chosen again reads it again.
    if (s == sorgu())
        tazele();
    else
        filtrele(s);
}

void KasaUrunYonetimiDenetleyici::secimAyarla(qint64 id, bool secili) {
    // Besides sparing a needless signal, this keeps an id from entering the list twice.
    if (secili == secim_.contains(id))
        return;
    if (secili)
        secim_.append(id);
    else
        secim_.removeAll(id);
    Q_EMIT degisti();
}

void KasaUrunYonetimiDenetleyici::hepsiniSec(bool secili) {
    if (!secili) {
        secim_.clear();
    } else if (sayfa()) {
        for (const KasaYonetimUrun &u : sayfa()->urunler)
            if (!secim_.contains(u.stokKartId))
                secim_.append(u.stokKartId);
    }
    Q_EMIT degisti();
}

// Counts the running actions per product, as two may overlap on one. Two starts bring the count to
// 2, the first end to 1, and the entry goes only when the second end brings it to 0.
void KasaUrunYonetimiDenetleyici::mesgulEkle(const QList<qint64> &idler, int fark) {
    for (const qint64 id : idler) {
        const int n = mesgul_.value(id) + fark;
        if (n > 0)
            mesgul_.insert(id, n);
        else
            mesgul_.remove(id);
    }
}

std::shared_ptr<YazmaKimligi> KasaUrunYonetimiDenetleyici::kimlik(const QString &anahtar) {
    // Indexing creates an empty entry for a new key, filled just below. Later calls with the same
    // key get the same holder, and a running request shares ownership of it.
    std::shared_ptr<YazmaKimligi> &k = kimlikler_[anahtar];
    if (!k)
        k = std::make_shared<YazmaKimligi>();
    return k;
}

SatirEylemiAyari KasaUrunYonetimiDenetleyici::eylemAyari(QString anahtar, QList<qint64> idler,
                                                         QString hataBasligi) {
    // The callbacks below can run after an await, when the controller may be gone, so they hold a
    // guarded pointer and then do nothing.
    const QPointer<KasaUrunYonetimiDenetleyici> ben(this);
    SatirEylemiAyari a;
    a.anahtar = std::move(anahtar);
    a.mesguller = mesguller_;
    a.isaret = [ben, idler](bool mesgul) {
        if (!ben)
            return;
        // The mark must come in pairs, true at the start and false at the end, or the products
        // stay busy in mesgul_.
        ben->mesgulEkle(idler, mesgul ? 1 : -1);
        Q_EMIT ben->degisti();
    };
    a.hataBasligi = std::move(hataBasligi);
    a.belirsizEk =
        QStringLiteral("\nListe yenilendi. Yeniden basarsanız aynı istek gider; iki kez uygulanmaz.");
    a.hataGoster = [ben](QString baslik, QString metin) {
        if (ben && ben->sorular_.uyari)
            ben->sorular_.uyari(std::move(baslik), std::move(metin));
        return bitti();
    };
    a.tazele = [ben] {
        if (ben)
            ben->listeyiOku();
    };
    return a;
}

QCoro::Task<> KasaUrunYonetimiDenetleyici::anahtar(KasaYonetimUrun urun, bool acik) {
    // Without a defined price the opening turns into the edit dialog; the true passed as sonraAc
    // makes its save open the product, so no separate question follows.
    if (acik && !urun.fiyatTanimli) {
        co_await duzenle(std::move(urun), QStringLiteral("Satışa açmak için önce kasa fiyatını girin."),
                         true);
        co_return;
    }
    KasaUrunYonetimiSorulari::Onay soru;
    if (acik) {
        soru.baslik = QStringLiteral("Satışa açılsın mı?");
        soru.dugme = QStringLiteral("Satışa aç");
        soru.metin = urun.ad + QStringLiteral(" kasada ") + ksPara(urun.kasaFiyati.value_or(0)) +
                     QStringLiteral(" fiyatıyla satılabilir olacak.");
    } else {
        soru.baslik = QStringLiteral("Satıştan kaldırılsın mı?");
        soru.dugme = QStringLiteral("Kaldır");
        soru.metin =
            urun.ad +
            QStringLiteral(" kasa ekranında görünmez olacak. Stok kartı ve geçmiş satışlar etkilenmez.");
        soru.tehlike = true;
    }
    QList<qint64> idler{urun.stokKartId};
    // The row's key is the product id as text, the same key favori uses, so the switch and the
    // star of one product count as one row in mesguller_.
    co_await satisaAc(std::move(idler), acik, QString::number(urun.stokKartId), std::move(soru));
}

QCoro::Task<> KasaUrunYonetimiDenetleyici::toplu(bool acik) {
    // Works on a copy, so the ids sent stay the ones counted in the question even if the selection
    // changes meanwhile.
    QList<qint64> idler = secim_;
    if (idler.isEmpty())
        co_return;
    const QString n = QString::number(idler.size());
    KasaUrunYonetimiSorulari::Onay soru;
    if (acik) {
        soru.baslik = n + QStringLiteral(" ürün satışa açılsın mı?");
        soru.dugme = QStringLiteral("Satışa aç");
        soru.metin = QStringLiteral("Fiyatı olmayan ürünler atlanır.");
    } else {
        soru.baslik = n + QStringLiteral(" ürün satıştan kaldırılsın mı?");
        soru.dugme = QStringLiteral("Kaldır");
        soru.metin = QStringLiteral("Stok kartları ve geçmiş satışlar etkilenmez.");
        soru.tehlike = true;
    }
    co_await satisaAc(std::move(idler), acik, QStringLiteral("toplu"), std::move(soru));
}

namespace {

// A row write's failure: an open outcome keeps the id (the same press again is the same write), a
// refusal drops it.
SatirYaniti satirHatasi(YazmaKimligi &kimlik, const std::exception_ptr &hata) {
    kimlik.sonuc(hata);
    SatirYaniti y;
    y.sonuc = modulBelirsiz(hata) ? SatirSonucu::belirsiz : SatirSonucu::reddedildi;
    y.hata = ksHataMetni(hata);
    return y;
}

QCoro::Task<SatirYaniti> satisaAcGonder(KasaUrunYonetimiIstemci istemci, std::shared_ptr<YazmaKimligi> kimlik,
                                        QList<qint64> idler, bool acik) {
    // Both directions share one holder for the same ids, so the direction is passed along as the
    // content: "1" to open, "0" to close.
    const QString id = kimlik->al(QString::number(acik));
    SatirYaniti y;
    try {
        QCoro::Task<KasaSatisaAcSonucu> gorev = istemci.urunSatisaAc(std::move(idler), acik, id);
        const KasaSatisaAcSonucu s = co_await std::move(gorev);
        // An empty exception pointer reports success to the holder; satirHatasi passes the real
        // one.
        kimlik->sonuc({});
        y.sonuc = SatirSonucu::kaydedildi;
        y.cevap = s;
    } catch (...) {
        y = satirHatasi(*kimlik, std::current_exception());
    }
    co_return y;
}

QCoro::Task<SatirYaniti> favoriGonder(KasaUrunYonetimiIstemci istemci, std::shared_ptr<YazmaKimligi> kimlik,
                                      qint64 stokKartId, bool favori) {
    const QString id = kimlik->al(QString::number(favori));
    SatirYaniti y;
    try {
        // The flag is sent as the number 1 or 0, not as a JSON boolean.
        Json alanlar{{"is_favori", favori ? 1 : 0}};
        QCoro::Task<> gorev = istemci.urunAlanKaydet(stokKartId, std::move(alanlar), id);
        co_await std::move(gorev);
        kimlik->sonuc({});
        y.sonuc = SatirSonucu::kaydedildi;
    } catch (...) {
        y = satirHatasi(*kimlik, std::current_exception());
    }
    co_return y;
}

} // namespace

QCoro::Task<> KasaUrunYonetimiDenetleyici::satisaAc(QList<qint64> idler, bool acik, QString anahtar,
                                                    KasaUrunYonetimiSorulari::Onay soru) {
    // Without a callback to ask with, nothing is sent.
    if (!sorular_.onay)
        co_return;
    QStringList parcalar;
    for (const qint64 id : idler)
        parcalar << QString::number(id);
    // The ids make up the key in the order given: 12 and 7 give "satisa-ac:12,7", while 7 and 12
    // give another key and so another holder.
    const std::shared_ptr<YazmaKimligi> k = kimlik(QStringLiteral("satisa-ac:") + parcalar.join(u','));
    const QPointer<KasaUrunYonetimiDenetleyici> ben(this);
    SatirEylemiAyari a = eylemAyari(std::move(anahtar), idler, QStringLiteral("İşlem yapılamadı"));
    // The callback and the question are copied in, so asking does not reach back into the
    // controller.
    a.sor = [onay = sorular_.onay, soru] {
        return onay(soru);
    };
    a.gonder = [istemci = istemci_, k, idler, acik] {
        return satisaAcGonder(istemci, k, idler, acik);
    };
    a.bildir = [ben, acik](QWidget *, QString, SatirYaniti y) {
        const KasaSatisaAcSonucu *s = satirCevabi<KasaSatisaAcSonucu>(y);
        // The toast needs the controller, the typed answer and a callback; if one is missing the
        // write is left without a report.
        if (ben && s && ben->sorular_.bildirim) {
            const KasaSatisaAcBildirimi b = ksSatisaAcBildirimi(*s, acik);
            ben->sorular_.bildirim(b.mesaj, b.alt, b.hata);
        }
        return bitti();
    };
    // A stored write settles the selection it was made of.
    a.ardindan = [ben](SatirYaniti) {
        if (ben) {
            ben->secim_.clear();
            Q_EMIT ben->degisti();
        }
        return bitti();
    };
    const SatirSonucu s = co_await satirEylemi(this, std::move(a));
    Q_UNUSED(s)
}

QCoro::Task<> KasaUrunYonetimiDenetleyici::favori(KasaYonetimUrun urun) {
    const qint64 id = urun.stokKartId;
    // The target is the opposite of the record passed in, so two presses on the same record ask
    // for the same value instead of toggling twice. No question is set for this action.
    const bool yeni = !urun.isFavori;
    const std::shared_ptr<YazmaKimligi> k = kimlik(QStringLiteral("favori:") + QString::number(id));
    SatirEylemiAyari a = eylemAyari(QString::number(id), {id}, QStringLiteral("Favori değiştirilemedi"));
    a.gonder = [istemci = istemci_, k, id, yeni] {
        return favoriGonder(istemci, k, id, yeni);
    };
    // The star itself tells it: no toast.
    a.bildir = [](QWidget *, QString, SatirYaniti) {
        return bitti();
    };
    const SatirSonucu s = co_await satirEylemi(this, std::move(a));
    Q_UNUSED(s)
}

QCoro::Task<> KasaUrunYonetimiDenetleyici::duzenle(KasaYonetimUrun urun, QString aciklama, bool sonraAc) {
    // The dialog can stay open longer than the controller lives, so the pointer is taken before
    // the await and tested after it, ahead of any use of a member.
    QPointer<KasaUrunYonetimiDenetleyici> ben(this);
    if (!sorular_.duzenle)
        co_return;
    const bool kaydedildi = co_await sorular_.duzenle(std::move(urun), std::move(aciklama), sonraAc);
    if (ben && kaydedildi)
        listeyiOku();
}

QCoro::Task<> KasaUrunYonetimiDenetleyici::hizliUrun() {
    QPointer<KasaUrunYonetimiDenetleyici> ben(this);
    if (!sorular_.hizliUrun)
        co_return;
    const bool olustu = co_await sorular_.hizliUrun();
    // The pointer is tested before sorular_ is touched again. A dialog closed without a new
    // product causes neither a toast nor a reload.
    if (!ben || !olustu)
        co_return;
    if (sorular_.bildirim)
        sorular_.bildirim(QStringLiteral("Ürün oluşturuldu ve satışa açıldı"), QString(), false);
    listeyiOku();
}

QCoro::Task<> KasaUrunYonetimiDenetleyici::hizliAyar() {
    // Closing the settings does not reload the list, unlike the two dialogs above.
    if (sorular_.hizliAyar)
        co_await sorular_.hizliAyar();
}

} // namespace tarvix
