#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_yonetimi_denetleyici.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_istemci.h"

#include <QPointer>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace tarvix {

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

QCoro::Task<KasaYonetimSayfasi> yonetimSayfasi(KasaUrunYonetimiIstemci istemci, KasaYonetimSorgusu sorgu) {
    co_return co_await istemci.urunYonetimi(std::move(sorgu));
}

} // namespace

KasaUrunYonetimiDenetleyici::KasaUrunYonetimiDenetleyici(KasaIstemci &istemci,
                                                         KasaUrunYonetimiSorulari sorular, QObject *ust)
    : SayfaliListe([i = KasaUrunYonetimiIstemci(istemci.aktarim())](
                       KasaYonetimSorgusu s) { return yonetimSayfasi(i, std::move(s)); },
                   KasaYonetimSorgusu{}, ust),
      istemci_(istemci.aktarim()), sorular_(std::move(sorular)) {
    aramaBeklemesiAyarla(kAramaGecikmesi);
}

void KasaUrunYonetimiDenetleyici::aramaUygula(const QString &metin) {
    KasaYonetimSorgusu s = sorgu();
    s.arama = metin;
    s.sayfa = 1;
    sorguyuOku(std::move(s));
}

KasaUrunYonetimiDenetleyici::~KasaUrunYonetimiDenetleyici() = default;

bool KasaUrunYonetimiDenetleyici::hepsiSecili() const {
    if (!sayfa() || sayfa()->urunler.isEmpty())
        return false;
    for (const KasaYonetimUrun &u : sayfa()->urunler)
        if (!secim_.contains(u.stokKartId))
            return false;
    return true;
}

QCoro::Task<> KasaUrunYonetimiDenetleyici::listeyiOku() {
    hata_.reset();
    // The page shown stays until the answer replaces it.
    return oku(sorgu(), true);
}

void KasaUrunYonetimiDenetleyici::sorguyuOku(KasaYonetimSorgusu s) {
    hata_.reset();
    QCoro::Task<> t = oku(std::move(s), true);
    Q_UNUSED(t)
}

void KasaUrunYonetimiDenetleyici::ilkSayfaGeldi() {
    QSet<qint64> sayfadakiler;
    for (const KasaYonetimUrun &u : sayfa()->urunler)
        sayfadakiler.insert(u.stokKartId);
    secim_.removeIf([&](qint64 id) { return !sayfadakiler.contains(id); });
}

void KasaUrunYonetimiDenetleyici::yuklenemedi(std::exception_ptr hata, bool, bool) {
    hata_ = KsHata::den(hata);
}

void KasaUrunYonetimiDenetleyici::durumSec(QString anahtar) {
    KasaYonetimSorgusu s = sorgu();
    s.durum = std::move(anahtar);
    s.sayfa = 1;
    sorguyuOku(std::move(s));
}

void KasaUrunYonetimiDenetleyici::sayfaGit(qint64 sayfa) {
    KasaYonetimSorgusu s = sorgu();
    s.sayfa = std::max<qint64>(1, sayfa);
    sorguyuOku(std::move(s));
}

void KasaUrunYonetimiDenetleyici::onceki() {
    if (sayfa() && sayfa()->sayfa >= 2)
        sayfaGit(sayfa()->sayfa - 1);
}

void KasaUrunYonetimiDenetleyici::sonraki() {
    if (sayfa() && sayfa()->sayfa < sayfa()->sayfaSayisi())
        sayfaGit(sayfa()->sayfa + 1);
}

void KasaUrunYonetimiDenetleyici::secimAyarla(qint64 id, bool secili) {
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

void KasaUrunYonetimiDenetleyici::mesgulEkle(const QList<qint64> &idler, int fark) {
    for (const qint64 id : idler) {
        const int n = mesgul_.value(id) + fark;
        if (n > 0)
            mesgul_.insert(id, n);
        else
            mesgul_.remove(id);
    }
}

QCoro::Task<> KasaUrunYonetimiDenetleyici::anahtar(KasaYonetimUrun urun, bool acik) {
    QPointer<KasaUrunYonetimiDenetleyici> ben(this);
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
    if (!sorular_.onay)
        co_return;
    const bool evet = co_await sorular_.onay(std::move(soru));
    if (!ben || !evet)
        co_return;
    QList<qint64> idler{urun.stokKartId};
    co_await satisaAc(std::move(idler), acik);
}

QCoro::Task<> KasaUrunYonetimiDenetleyici::toplu(bool acik) {
    QPointer<KasaUrunYonetimiDenetleyici> ben(this);
    QList<qint64> idler = secim_;
    if (idler.isEmpty() || !sorular_.onay)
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
    const bool evet = co_await sorular_.onay(std::move(soru));
    if (!ben || !evet)
        co_return;
    co_await satisaAc(std::move(idler), acik);
}

QCoro::Task<> KasaUrunYonetimiDenetleyici::satisaAc(QList<qint64> idler, bool acik) {
    Is is = [this, idler, acik] {
        return satisaAcIsi(idler, acik);
    };
    co_await mesgulIsle(idler, QStringLiteral("İşlem yapılamadı"), std::move(is));
}

QCoro::Task<> KasaUrunYonetimiDenetleyici::satisaAcIsi(QList<qint64> idler, bool acik) {
    QPointer<KasaUrunYonetimiDenetleyici> ben(this);
    const KasaSatisaAcSonucu sonuc = co_await istemci_.urunSatisaAc(std::move(idler), acik);
    if (!ben)
        co_return;
    const KasaSatisaAcBildirimi b = ksSatisaAcBildirimi(sonuc, acik);
    if (sorular_.bildirim)
        sorular_.bildirim(b.mesaj, b.alt, b.hata);
    secim_.clear();
    listeyiOku();
}

QCoro::Task<> KasaUrunYonetimiDenetleyici::favori(KasaYonetimUrun urun) {
    Is is = [this, urun] {
        return favoriIsi(urun);
    };
    QList<qint64> idler{urun.stokKartId};
    co_await mesgulIsle(std::move(idler), QStringLiteral("Favori değiştirilemedi"), std::move(is));
}

QCoro::Task<> KasaUrunYonetimiDenetleyici::favoriIsi(KasaYonetimUrun urun) {
    QPointer<KasaUrunYonetimiDenetleyici> ben(this);
    Json alanlar{{"is_favori", urun.isFavori ? 0 : 1}};
    co_await istemci_.urunAlanKaydet(urun.stokKartId, std::move(alanlar));
    if (ben)
        listeyiOku();
}

QCoro::Task<> KasaUrunYonetimiDenetleyici::mesgulIsle(QList<qint64> idler, QString hataBasligi, Is is) {
    QPointer<KasaUrunYonetimiDenetleyici> ben(this);
    mesgulEkle(idler, 1);
    Q_EMIT degisti();
    std::optional<QString> hataMetni;
    try {
        co_await is();
        if (!ben)
            co_return;
    } catch (...) {
        if (!ben)
            co_return;
        hataMetni = ksHataMetni(std::current_exception());
    }
    mesgulEkle(idler, -1);
    Q_EMIT degisti();
    if (hataMetni && sorular_.uyari)
        sorular_.uyari(hataBasligi, *hataMetni);
}

QCoro::Task<> KasaUrunYonetimiDenetleyici::duzenle(KasaYonetimUrun urun, QString aciklama, bool sonraAc) {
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
    if (!ben || !olustu)
        co_return;
    if (sorular_.bildirim)
        sorular_.bildirim(QStringLiteral("Ürün oluşturuldu ve satışa açıldı"), QString(), false);
    listeyiOku();
}

QCoro::Task<> KasaUrunYonetimiDenetleyici::hizliAyar() {
    if (sorular_.hizliAyar)
        co_await sorular_.hizliAyar();
}

} // namespace tarvix
