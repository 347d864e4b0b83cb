/*
 * Reads the tools' data over HTTP once, holds it, and tells listeners when a read has ended. oku()
 * starts getir() unless a value or a running read exists; bekle() does the same and then waits for
 * degisti(). gecersizKil() drops the value and raises nesil_, by which a read still under way
 * learns that its result is no longer wanted.
 */
#include "app/asistan/araclar/araclar_veri_saglayici.h"

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatalari.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

#include <QDebug>
#include <QPointer>

#include <qcoro/qcorosignal.h>

namespace tarvix::araclar {

namespace {

// Never shown: the read's failures only leave the empty record.
class AracHata : public ModulHatasi {
public:
    explicit AracHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}
    static const ModulHataKurallari &kurallar() {
        static const ModulHataKurallari k{.ucYok = QStringLiteral("Araç verisi sunucuda henüz etkin değil.")};
        return k;
    }
};

// The error reader is built once and shared by all providers.
ModulAktarim::Ayar aktarimAyari() {
    static const auto okuyucu = std::make_shared<const ModulHatalari<AracHata>>();
    return {.hatalar = okuyucu, .zarf = ModulAktarim::ZarfKurali::yalnizBasari};
}

} // namespace

// Uses the system clock; the other constructor takes the clock from its caller, and ages are
// measured with it.
AraclarVeriSaglayici::AraclarVeriSaglayici(Kapsayici &kapsayici)
    : AraclarVeriSaglayici(kapsayici.al<HttpClient>(), [] { return QDateTime::currentDateTime(); }) {}

AraclarVeriSaglayici::AraclarVeriSaglayici(HttpClient &client, std::function<QDateTime()> saat)
    : aktarim_(std::make_unique<ModulAktarim>(client, aktarimAyari())), saat_(std::move(saat)) {}

AraclarVeriSaglayici::~AraclarVeriSaglayici() = default;

void AraclarVeriSaglayici::oku() {
    if (deger_ || yukleniyor_)
        return;
    getir();
}

QCoro::Task<AraclarVeri> AraclarVeriSaglayici::bekle() {
    QPointer<AraclarVeriSaglayici> ben(this);
    oku();
    // The value is tested again after each signal, since it may have been dropped before this
    // coroutine resumes. ben is tested first because the provider can be destroyed during the
    // wait; the caller then gets an empty record.
    while (ben && !ben->deger_)
        co_await qCoro(ben.data(), &AraclarVeriSaglayici::degisti);
    co_return ben && ben->deger_ ? *ben->deger_ : AraclarVeri::bos(QDateTime::currentDateTime());
}

void AraclarVeriSaglayici::gecersizKil() {
    ++nesil_;
    // Clearing the flag lets oku() start a new read at once, without waiting for the dropped one.
    // No signal is sent here.
    yukleniyor_ = false;
    deger_.reset();
}

void AraclarVeriSaglayici::eskiyseGecersizKil(qint64 yasSn) {
    // Data exactly yasSn old is kept: with 600, it goes at 601 seconds. While nothing is held, a
    // running read is left alone.
    if (deger_ && deger_->alinma.secsTo(saat_()) > yasSn)
        gecersizKil();
}

QCoro::Task<> AraclarVeriSaglayici::getir() {
    QPointer<AraclarVeriSaglayici> ben(this);
    // Taken before the first suspension. If gecersizKil() moves nesil_ from 0 to 1 meanwhile, this
    // read still holds 0 and ends without storing anything.
    const quint64 nesil = nesil_;
    yukleniyor_ = true;
    AraclarVeri veri;
    bool okundu = false;
    try {
        ModulIstegi istek{.yol = kYol};
        const Json zarf = co_await aktarim_->zarf(std::move(istek));
        // The provider may be gone after the co_await, so this test must precede the use of saat_.
        if (!ben)
            co_return;
        veri = AraclarVeri::json(azAlan(zarf, "data"), saat_());
        okundu = true;
    } catch (const std::exception &hata) {
        qDebug().noquote() << QStringLiteral("[araclar] veri okunamadı: ") + QString::fromUtf8(hata.what());
    }
    // Covers success and failure alike. An outdated read must leave yukleniyor_ alone, as the flag
    // may by now belong to a newer read.
    if (!ben || nesil != ben->nesil_)
        co_return;
    ben->yukleniyor_ = false;
    // A failure also stores a record, so oku() does not try again until that record is dropped.
    // The value is in place before the signal, because bekle() looks for it on waking.
    ben->deger_ = okundu ? std::move(veri) : AraclarVeri::bos(ben->saat_());
    Q_EMIT ben->degisti();
}

AraclarVeriSaglayici &araclarVeriProvider(Kapsayici &kapsayici) {
    return kapsayici.al<AraclarVeriSaglayici>();
}

} // namespace tarvix::araclar
