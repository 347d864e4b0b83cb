/*
 * Keeps the till's settings, sessions, pending operations and product catalogue as named JSON
 * records in one store, depo_. Reading and writing a record build its name with the same helper,
 * so the two always meet, and the record types convert themselves through json and toJson. The
 * catalogue is the exception to whole-record handling: it is read item by item through a callback
 * and written in chunks from a producer function. At sign-out, kasaCikistaKilidiBirak goes through
 * kilitYaz to clear the lock in the stored session.
 */
#include "app/ekranlar/kasa/kasa_yerel.h"

#include "app/ekranlar/kasa/cekirdek/kasa_oturum.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/kasa_yerel_depo.h"
#include "app/ekranlar/kasa/cekirdek/kasa_zaman.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

KasaYerel::KasaYerel(Kapsayici &kapsayici) : KasaYerel(kasaYerelDepoProvider(kapsayici)) {}

// Company 7 and user 3 give "oturum_7_3", so a user has a separate session in each company.
QString KasaYerel::oturumAdi(qint64 firma, qint64 kullanici) {
    return QStringLiteral("oturum_%1_%2").arg(firma).arg(kullanici);
}

QString KasaYerel::bekleyenAdi(KasaBekleyenTur tur, qint64 firma, qint64 kullanici) {
    return QStringLiteral("bekleyen_%1_%2_%3").arg(kasaBekleyenTurKelimesi(tur)).arg(firma).arg(kullanici);
}

// No user in the name: everyone working in a company shares its catalogue record.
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
    // A damaged record can't tell whether the till was locked, so it comes back as a default
    // session with the lock set, not as an open one.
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

// Clears the lock flag in the stored session. The whole record is read first so that its other
// fields are written back as they were read.
QCoro::Task<> KasaYerel::kilitYaz(qint64 firma, qint64 kullanici) {
    KasaOturumVerisi oturum = co_await oturumOku(firma, kullanici);
    oturum.kilitli = false;
    co_await oturumYaz(firma, kullanici, std::move(oturum));
}

QCoro::Task<bool> KasaYerel::kilitliMi(qint64 firma, qint64 kullanici) {
    try {
        const KasaOturumVerisi oturum = co_await oturumOku(firma, kullanici);
        co_return oturum.kilitli;
    } catch (...) {
        co_return false;
    }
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
    // The products arrive on the store's worker while this waits; the list is read only after.
    QList<KasaUrun> urunler;
    // Capturing by reference holds because the list lives in this coroutine's frame, which stays
    // alive across the await below.
    std::function<void(KasaUrun)> ekle = [&urunler](KasaUrun u) {
        urunler.append(std::move(u));
    };
    std::optional<KasaUrunDosyasi> d = co_await urunOkuParcali(firma, std::move(ekle), nullptr);
    // A damaged file gives an empty catalogue here, dropping whatever was collected; a caller that
    // must tell the two apart uses urunOkuParcali.
    if (!d)
        co_return KasaUrunDosyasi{};
    // The struct came back with just the version and full-sync time; the products went through the
    // callback.
    d->urunler = std::move(urunler);
    co_return std::move(*d);
}

// Hands each product in "items" to the callback as it is read and returns the rest of the record,
// with its own product list left empty. A damaged file gives nullopt.
QCoro::Task<std::optional<KasaUrunDosyasi>>
KasaYerel::urunOkuParcali(qint64 firma, std::function<void(KasaUrun)> urun, QThreadPool *havuz) {
    const QString ad = urunAdi(firma);
    std::string dizi = "items";
    std::function<void(Json &&)> oge = [urun = std::move(urun)](Json &&e) {
        // Array entries that aren't objects are skipped, so one of them doesn't end the read.
        if (e.is_object())
            urun(KasaUrun::json(e));
    };
    const KasaOkuma okunan = co_await depo_.okumaParcali(ad, std::move(dizi), std::move(oge), havuz);
    if (okunan.durum == KasaOkuma::Durum::bozuk)
        co_return std::nullopt;
    KasaUrunDosyasi d;
    // The null default covers an absent key: urunYaz leaves out "son_tam" when there has been no
    // full sync time to store.
    d.sonTam = kasaZamanOku(ksS(okunan.veri.value("son_tam", Json())));
    d.surum = ksS(okunan.veri.value("surum", Json()));
    co_return d;
}

QCoro::Task<> KasaYerel::urunYaz(qint64 firma, QString surum, QList<KasaUrun> urunler,
                                 std::optional<QDateTime> sonTam) {
    // Not a coroutine itself: it converts the list and returns the other overload's task, passing
    // everything on by value because its own parameters end with this call.
    return urunYaz(firma, std::move(surum), KasaUrunListesi::kopyala(urunler), std::move(sonTam));
}

QCoro::Task<> KasaYerel::urunYaz(qint64 firma, QString surum, KasaUrunListesi urunler,
                                 std::optional<QDateTime> sonTam) {
    // Written where the store writes the file, product by product: at a hundred thousand products
    // the JSON would hold up the till for a good part of a second, and its tree and text held
    // whole would take several times the products' own memory. The lambda owns every value it
    // reads. The text is the object {"surum", "kaydedildi", "son_tam", "items"} as one dump.
    const std::string kaydedildi = kasaZamanMetni(QDateTime::currentDateTime()).toStdString();
    const std::optional<std::string> tam =
        sonTam ? std::optional<std::string>(kasaZamanMetni(*sonTam).toStdString()) : std::nullopt;
    auto uret = [surum = surum.toStdString(), kaydedildi, tam,
                 urunler = std::move(urunler)](const KasaYerelDepo::ParcaYazici &yaz) {
        constexpr size_t kParca = 64 * 1024;
        // Values pass through Json's dump to be quoted and escaped; the keys are written by hand
        // and must match those urunOkuParcali reads.
        std::string tampon =
            "{\"surum\":" + Json(surum).dump() + ",\"kaydedildi\":" + Json(kaydedildi).dump();
        if (tam)
            tampon += ",\"son_tam\":" + Json(*tam).dump();
        tampon += ",\"items\":[";
        for (qsizetype i = 0; i < urunler.size(); ++i) {
            if (i > 0)
                tampon += ',';
            tampon += urunler.at(i).toJson().dump();
            // Checked after each product, so a chunk may exceed 64 KiB by part of one: 65,000
            // bytes plus a 700-byte product goes out as 65,700.
            if (tampon.size() >= kParca) {
                // A refused chunk ends the production at once, and false is passed up to the
                // store.
                if (!yaz(QByteArrayView(tampon.data(), qsizetype(tampon.size()))))
                    return false;
                tampon.clear();
            }
        }
        tampon += "]}";
        // The last write carries the remaining products and the closing brackets; for an empty
        // list it is the whole text.
        return yaz(QByteArrayView(tampon.data(), qsizetype(tampon.size())));
    };
    const QString ad = urunAdi(firma);
    co_await depo_.yazParcali(ad, std::move(uret));
}

KasaYerel &kasaYerelProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KasaYerel>();
}

QCoro::Task<> kasaCikistaKilidiBirak(Kapsayici &kapsayici) {
    const KasaOturum &oturum = kasaOturumProvider(kapsayici).deger();
    // Copied out of the provider's session before the await, so a change to that session meanwhile
    // can't alter whose lock is cleared.
    const qint64 firma = oturum.firma;
    const qint64 kullanici = oturum.kullanici;
    // A zero company or user names no stored session, so nothing is read or written.
    if (!firma || !kullanici)
        co_return;
    try {
        KasaYerel &yerel = kasaYerelProvider(kapsayici);
        co_await yerel.kilitYaz(firma, kullanici);
    } catch (...) {
        // The sign-out goes on; the lock then holds at the next start, as it did before.
    }
}

} // namespace tarvix
