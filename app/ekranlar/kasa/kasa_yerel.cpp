#include "app/ekranlar/kasa/kasa_yerel.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/kasa_yerel_depo.h"
#include "app/ekranlar/kasa/cekirdek/kasa_zaman.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

KasaYerel::KasaYerel(Kapsayici &kapsayici) : KasaYerel(kasaYerelDepoProvider(kapsayici)) {}

QString KasaYerel::oturumAdi(qint64 firma, qint64 kullanici) {
    return QStringLiteral("oturum_%1_%2").arg(firma).arg(kullanici);
}

QString KasaYerel::bekleyenAdi(KasaBekleyenTur tur, qint64 firma, qint64 kullanici) {
    return QStringLiteral("bekleyen_%1_%2_%3").arg(kasaBekleyenTurKelimesi(tur)).arg(firma).arg(kullanici);
}

QString KasaYerel::urunAdi(qint64 firma) {
    return QStringLiteral("urunler_%1").arg(firma);
}

QCoro::Task<KasaAyar> KasaYerel::ayarOku() {
    const QString ad = ayarAdi();
    const Json veri = co_await depo_.oku(ad);
    co_return KasaAyar::json(veri);
}

QCoro::Task<> KasaYerel::ayarYaz(KasaAyar ayar) {
    const QString ad = ayarAdi();
    Json veri = ayar.toJson();
    co_await depo_.yaz(ad, std::move(veri));
}

QCoro::Task<KasaOturumVerisi> KasaYerel::oturumOku(qint64 firma, qint64 kullanici) {
    const QString ad = oturumAdi(firma, kullanici);
    const KasaOkuma okunan = co_await depo_.okuma(ad);
    if (okunan.durum == KasaOkuma::Durum::bozuk) {
        KasaOturumVerisi kilitli;
        kilitli.kilitli = true;
        co_return kilitli;
    }
    co_return KasaOturumVerisi::json(okunan.veri);
}

QCoro::Task<bool> KasaYerel::oturumYaz(qint64 firma, qint64 kullanici, KasaOturumVerisi oturum) {
    const QString ad = oturumAdi(firma, kullanici);
    Json veri = oturum.toJson();
    co_return co_await depo_.yaz(ad, std::move(veri));
}

QCoro::Task<> KasaYerel::kilitYaz(qint64 firma, qint64 kullanici) {
    KasaOturumVerisi oturum = co_await oturumOku(firma, kullanici);
    oturum.kilitli = false;
    co_await oturumYaz(firma, kullanici, std::move(oturum));
}

QCoro::Task<std::optional<KasaBekleyenIslem>> KasaYerel::bekleyenOku(KasaBekleyenTur tur, qint64 firma,
                                                                     qint64 kullanici) {
    const QString ad = bekleyenAdi(tur, firma, kullanici);
    const Json veri = co_await depo_.oku(ad);
    co_return KasaBekleyenIslem::json(veri);
}

QCoro::Task<bool> KasaYerel::bekleyenYaz(KasaBekleyenTur tur, qint64 firma, qint64 kullanici,
                                         std::optional<KasaBekleyenIslem> kayit) {
    const QString ad = bekleyenAdi(tur, firma, kullanici);
    // {} rather than no file: a later read then finds the record gone, not a damaged file.
    Json veri = kayit ? kayit->toJson() : Json::object();
    co_return co_await depo_.yaz(ad, std::move(veri));
}

QCoro::Task<KasaUrunDosyasi> KasaYerel::urunOku(qint64 firma) {
    const QString ad = urunAdi(firma);
    const Json veri = co_await depo_.oku(ad);
    KasaUrunDosyasi d;
    d.sonTam = kasaZamanOku(ksS(veri.value("son_tam", Json())));
    d.surum = ksS(veri.value("surum", Json()));
    for (const Json &u : ksL(veri.value("items", Json())))
        d.urunler.append(KasaUrun::json(u));
    co_return d;
}

QCoro::Task<> KasaYerel::urunYaz(qint64 firma, QString surum, QList<KasaUrun> urunler,
                                 std::optional<QDateTime> sonTam) {
    return urunYaz(firma, std::move(surum), KasaUrunListesi::kopyala(urunler), std::move(sonTam));
}

QCoro::Task<> KasaYerel::urunYaz(qint64 firma, QString surum, KasaUrunListesi urunler,
                                 std::optional<QDateTime> sonTam) {
    // Made where the store encodes the file: at a hundred thousand products the JSON alone would
    // hold up the till for a good part of a second. The lambda owns every value it reads.
    const std::string kaydedildi = kasaZamanMetni(QDateTime::currentDateTime()).toStdString();
    const std::optional<std::string> tam =
        sonTam ? std::optional<std::string>(kasaZamanMetni(*sonTam).toStdString()) : std::nullopt;
    auto uret = [surum = surum.toStdString(), kaydedildi, tam, urunler = std::move(urunler)] {
        Json items = Json::array();
        for (const KasaUrun &u : urunler)
            items.push_back(u.toJson());
        Json j = Json::object();
        j["surum"] = surum;
        j["kaydedildi"] = kaydedildi;
        if (tam)
            j["son_tam"] = *tam;
        j["items"] = std::move(items);
        return j;
    };
    const QString ad = urunAdi(firma);
    co_await depo_.yazUret(ad, std::move(uret));
}

KasaYerel &kasaYerelProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KasaYerel>();
}

} // namespace tarvix
