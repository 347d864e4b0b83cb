#include "app/ekranlar/pazaryeri/kanal/idefix_iade_soru_denetleyici.h"

#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_veri.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QPointer>

namespace tarvix {

namespace {

using namespace std::chrono_literals;

std::optional<QString> belkiMetin(const Json &j, const char *anahtar) {
    const Json &v = azAlan(j, anahtar);
    if (v.is_null())
        return std::nullopt;
    return azS(v);
}

} // namespace

IdfSoru IdfSoru::fromJson(const Json &j) {
    IdfSoru s;
    s.tur = azS(azAlan(j, "tur"));
    s.soruId = azS(azAlan(j, "soru_id"));
    s.cevaplandi = azAlan(j, "cevaplandi") == Json(true);
    s.soru = azS(azAlan(j, "soru"));
    s.sonMesaj = belkiMetin(j, "son_mesaj");
    s.soruTarih = azS(azAlan(j, "soru_tarih"));
    s.sonMesajTarih = belkiMetin(j, "son_mesaj_tarih");
    s.orderNumber = azS(azAlan(j, "order_number"));
    s.konu = azS(azAlan(j, "konu"));
    s.urunAd = azS(azAlan(j, "urun_ad"));
    s.musteriAd = azS(azAlan(j, "musteri_ad"));
    s.cevap = azS(azAlan(j, "cevap"));
    s.cevapTarih = azS(azAlan(j, "cevap_tarih"));
    return s;
}

QString IdfSoru::baslik() const {
    QString b = siparisMi() ? QStringLiteral("#") + orderNumber +
                                  (konu.isEmpty() ? QString() : QStringLiteral(" · ") + konu)
                            : urunAd;
    return b + QStringLiteral(" · ") + musteriAd + QStringLiteral(" · ") + azTarih(tarih());
}

QString IdfSoru::mesaj() const {
    return siparisMi() && sonMesaj ? *sonMesaj : soru;
}

QString IdfSoru::tarih() const {
    return sonMesajTarih ? *sonMesajTarih : soruTarih;
}

IdefixSoruDenetleyici::IdefixSoruDenetleyici(Kapsayici &oturum, QObject *ust)
    : QObject(ust), istemci_(oturum) {
    aramaZamanlayici_.setSingleShot(true);
    aramaZamanlayici_.setInterval(kAramaBeklemeMs);
    connect(&aramaZamanlayici_, &QTimer::timeout, this, &IdefixSoruDenetleyici::yukleBaslat);
}

bool IdefixSoruDenetleyici::yazabilir() const {
    return veri_ && azAlan(*veri_, "yazabilir") == Json(true);
}

QList<IdfSoru> IdefixSoruDenetleyici::sorular() const {
    QList<IdfSoru> l;
    if (veri_)
        for (const Json &j : azL(azAlan(*veri_, "sorular")))
            l.append(IdfSoru::fromJson(j));
    return l;
}

qint64 IdefixSoruDenetleyici::ozet(const char *anahtar) const {
    return veri_ ? azI(azAlan(azAlan(*veri_, "ozet"), anahtar)) : 0;
}

AzSorgu IdefixSoruDenetleyici::sorgu() const {
    AzSorgu q;
    if (!tur_.isEmpty())
        q.append({QStringLiteral("tur"), tur_});
    q.append({QStringLiteral("durum"), durum_});
    const QString a = arama_.trimmed();
    if (!a.isEmpty())
        q.append({QStringLiteral("q"), a});
    return q;
}

void IdefixSoruDenetleyici::yukleBaslat() {
    QCoro::Task<> t = yukle();
    Q_UNUSED(t)
}

QCoro::Task<> IdefixSoruDenetleyici::yukle() {
    QPointer<IdefixSoruDenetleyici> ben(this);
    const int no = ++istekNo_;
    yukleniyor_ = true;
    hata_.reset();
    Q_EMIT degisti();
    const KanalIstemci istemci = istemci_;
    AzSorgu q = sorgu();
    std::optional<Json> veri;
    std::exception_ptr hata;
    try {
        QCoro::Task<Json> okuma = istemci.oku(QStringLiteral("/kanal-idefix/sorular"), std::move(q));
        veri = co_await std::move(okuma);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben || no != istekNo_)
        co_return;
    if (veri)
        veri_ = std::move(veri);
    else
        hata_ = kanalHataMetni(hata);
    yukleniyor_ = false;
    Q_EMIT degisti();
}

void IdefixSoruDenetleyici::turSec(const QString &tur) {
    tur_ = tur;
    yukleBaslat();
}

void IdefixSoruDenetleyici::durumSec(const QString &durum) {
    durum_ = durum;
    yukleBaslat();
}

void IdefixSoruDenetleyici::aramaYaz(const QString &metin) {
    arama_ = metin;
    aramaZamanlayici_.start();
}

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixSoruDenetleyici::yaz(QString anahtar, QString yol,
                                                                        Json govde, QString oneri,
                                                                        QString tamamMetni,
                                                                        std::chrono::milliseconds alim) {
    QPointer<IdefixSoruDenetleyici> ben(this);
    mesgul_ = true;
    Q_EMIT degisti();
    const QString kimlik = kimlikler_[anahtar].al(QString::fromStdString(govde.dump()));
    const KanalIstemci istemci = istemci_;
    KanalYazimSonucu s;
    try {
        QCoro::Task<Json> t = istemci.yaz(yol, govde, kimlik, alim);
        const Json zarf = co_await std::move(t);
        s = {KanalSonuc::tamam, kanalMesaj(zarf)};
        if (s.metin.isEmpty())
            s.metin = tamamMetni;
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        s.sonuc = kanalHataSonucu(e);
        s.metin = s.sonuc == KanalSonuc::hata ? kanalHataMetni(e) : idfIadeBelirsizNeden(e) + u'\n' + oneri;
    }
    if (!ben)
        co_return std::nullopt;
    kimlikler_[anahtar].sonuc(s.sonuc);
    // An open outcome reads the list too: whether the write arrived shows there.
    if (s.sonuc != KanalSonuc::hata) {
        QCoro::Task<> okuma = yukle();
        co_await std::move(okuma);
        if (!ben)
            co_return std::nullopt;
    }
    mesgul_ = false;
    Q_EMIT degisti();
    co_return s;
}

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixSoruDenetleyici::cevapla(IdfSoru soru, QString metin) {
    if (mesgul_ || !cevapGecerli(metin))
        co_return std::nullopt;
    Json govde{{"tur", soru.tur.toStdString()},
               {"soru_id", soru.soruId.toStdString()},
               {"cevap", metin.trimmed().toStdString()}};
    QCoro::Task<std::optional<KanalYazimSonucu>> t =
        yaz(soru.anahtar(), QStringLiteral("/kanal-idefix/soru/cevapla"), std::move(govde), kCevapOnerisi,
            QStringLiteral("Yanıt gönderildi"), 140s);
    co_return co_await std::move(t);
}

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixSoruDenetleyici::senkron() {
    if (mesgul_)
        co_return std::nullopt;
    QCoro::Task<std::optional<KanalYazimSonucu>> t =
        yaz(QStringLiteral("senkron"), QStringLiteral("/kanal-idefix/soru/senkron"), Json{{"tam", "1"}},
            QStringLiteral(
                "Senkron sunucuda sürüyor olabilir. Bir süre bekleyip \"Yenile\" ile sonucu kontrol edin."),
            QStringLiteral("İşlem tamamlandı"), 190s);
    co_return co_await std::move(t);
}

} // namespace tarvix
