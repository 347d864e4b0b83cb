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

KasaUrunYonetimiDenetleyici::KasaUrunYonetimiDenetleyici(KasaIstemci &istemci,
                                                         KasaUrunYonetimiSorulari sorular, QObject *ust)
    : QObject(ust), istemci_(istemci.aktarim()), sorular_(std::move(sorular)),
      aramaZamanlayici_(new QTimer(this)) {
    aramaZamanlayici_->setSingleShot(true);
    aramaZamanlayici_->setTimerType(Qt::PreciseTimer);
    aramaZamanlayici_->setInterval(kAramaGecikmesi);
    connect(aramaZamanlayici_, &QTimer::timeout, this, [this] {
        sayfaNo_ = 1;
        yukle();
    });
}

KasaUrunYonetimiDenetleyici::~KasaUrunYonetimiDenetleyici() = default;

bool KasaUrunYonetimiDenetleyici::hepsiSecili() const {
    if (!sayfa_ || sayfa_->urunler.isEmpty())
        return false;
    for (const KasaYonetimUrun &u : sayfa_->urunler)
        if (!secim_.contains(u.stokKartId))
            return false;
    return true;
}

QCoro::Task<> KasaUrunYonetimiDenetleyici::yukle() {
    QPointer<KasaUrunYonetimiDenetleyici> ben(this);
    const quint64 sira = ++sira_;
    yukleniyor_ = true;
    hata_.reset();
    Q_EMIT degisti();
    const KasaYonetimSorgusu sorgu{.arama = arama_, .durum = durum_, .sayfa = sayfaNo_, .adet = kSayfaBoyutu};
    try {
        KasaYonetimSayfasi yeni = co_await istemci_.urunYonetimi(sorgu);
        if (!ben || sira != sira_)
            co_return;
        QSet<qint64> sayfadakiler;
        for (const KasaYonetimUrun &u : yeni.urunler)
            sayfadakiler.insert(u.stokKartId);
        secim_.removeIf([&](qint64 id) { return !sayfadakiler.contains(id); });
        sayfa_ = std::move(yeni);
    } catch (...) {
        if (!ben || sira != sira_)
            co_return;
        hata_ = KsHata::den(std::current_exception());
    }
    yukleniyor_ = false;
    Q_EMIT degisti();
}

void KasaUrunYonetimiDenetleyici::aramaDegisti(QString metin) {
    arama_ = std::move(metin);
    aramaZamanlayici_->start();
}

void KasaUrunYonetimiDenetleyici::durumSec(QString anahtar) {
    durum_ = std::move(anahtar);
    sayfaNo_ = 1;
    Q_EMIT degisti();
    yukle();
}

void KasaUrunYonetimiDenetleyici::sayfaGit(qint64 sayfa) {
    sayfaNo_ = std::max<qint64>(1, sayfa);
    yukle();
}

void KasaUrunYonetimiDenetleyici::onceki() {
    if (sayfa_ && sayfa_->sayfa >= 2)
        sayfaGit(sayfa_->sayfa - 1);
}

void KasaUrunYonetimiDenetleyici::sonraki() {
    if (sayfa_ && sayfa_->sayfa < sayfa_->sayfaSayisi())
        sayfaGit(sayfa_->sayfa + 1);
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
    } else if (sayfa_) {
        for (const KasaYonetimUrun &u : sayfa_->urunler)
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
    yukle();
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
        yukle();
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
        yukle();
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
    yukle();
}

QCoro::Task<> KasaUrunYonetimiDenetleyici::hizliAyar() {
    if (sorular_.hizliAyar)
        co_await sorular_.hizliAyar();
}

} // namespace tarvix
