/*
 * Holds a working copy of the till's settings, calisma_, which the setters change and kaydet
 * writes to the shared settings. The theme is the exception and goes to both at once. The test
 * prints use the working copy, so settings can be tried before they are saved. The coroutines keep
 * a QPointer to the object and check it after each wait, because the object may be destroyed
 * meanwhile, and report back by signals.
 */
#include "app/ekranlar/kasa/ayar/kasa_ayar_denetleyici.h"

#include "app/ekranlar/kasa/cekirdek/kasa_oturum.h"
#include "app/ekranlar/kasa/kasa_ayar_notifier.h"
#include "app/ekranlar/kasa/kasa_yazici.h"
#include "app/yazdirma/windows_yazici.h"
#include "app/yazdirma/yazici_hatasi.h"

#include <QDateTime>
#include <QPointer>

namespace tarvix {

namespace {

// The test page's outcome: none, or the printing layer's Turkish error.
QCoro::Task<std::optional<QString>> testSayfasiBas(QString yazici, double boyMm, double enMm) {
    // Turns exceptions into text, so testSayfasi always gets past its wait and clears its busy
    // flag. A throw there would leave the flag set and block later tests.
    try {
        co_await WindowsYazici::testSayfasi(yazici, boyMm, enMm);
    } catch (const YaziciHatasi &h) {
        co_return h.mesaj();
    } catch (const std::exception &) {
        co_return QStringLiteral("Yazıcıya gönderilemedi.");
    }
    co_return std::nullopt;
}

} // namespace

KasaAyarDenetleyici::KasaAyarDenetleyici(Kapsayici &oturum, QList<KasaTanim> kasalar, QObject *ust)
    : QObject(ust), oturum_(oturum), kasalar_(std::move(kasalar)),
      calisma_(kasaAyarProvider(oturum).deger()) {
    for (const QString &ad : kasaYazdiriciProvider(oturum_).yazicilar())
        if (!ad.trimmed().isEmpty())
            yazicilar_.append(ad);
    KasaOturumNotifier &kasaOturumu = kasaOturumProvider(oturum_);
    firma_ = kasaOturumu.deger().firma;
    connect(&kasaOturumu, &KasaOturumNotifier::degisti, this, [this](const KasaOturum &o) {
        firma_ = o.firma;
        Q_EMIT firmaDegisti();
    });
}

// Gives 0 when no till is chosen for the firm or the stored one is no longer listed: a stored 7
// with tills 3 and 4 gives 0. The stored choice stays as it is.
qint64 KasaAyarDenetleyici::seciliKasa() const {
    const qint64 id = calisma_.kasaId(firma_);
    if (id <= 0)
        return 0;
    for (const KasaTanim &k : kasalar_)
        if (k.id == id)
            return id;
    return 0;
}

void KasaAyarDenetleyici::degistir(const KasaAyar::Degisiklik &degisiklik) {
    calisma_ = calisma_.copyWith(degisiklik);
}

void KasaAyarDenetleyici::kasaSec(qint64 kasa) {
    calisma_ = calisma_.kasaSec(firma_, kasa);
}

// kes follows the mode, true for escpos and false otherwise, and overwrites an earlier choice.
void KasaAyarDenetleyici::kipSec(KasaBaskiKipi kip) {
    KasaAyar::Degisiklik dg;
    dg.kip = kip;
    dg.kes = kip == KasaBaskiKipi::escpos;
    calisma_ = calisma_.copyWith(dg);
}

// Written to both places so that a theme change alone doesn't count as unsaved, and a later kaydet
// doesn't bring the old theme back.
void KasaAyarDenetleyici::temaSec(bool koyu) {
    KasaAyar::Degisiklik dg;
    dg.koyuTema = koyu;
    calisma_ = calisma_.copyWith(dg);
    kasaAyarProvider(oturum_).temaSec(koyu);
}

bool KasaAyarDenetleyici::kirli() const {
    return calisma_ != kasaAyarProvider(oturum_).deger();
}

QCoro::Task<> KasaAyarDenetleyici::kaydet() {
    QPointer<KasaAyarDenetleyici> ben(this);
    KasaAyarNotifier &ayar = kasaAyarProvider(oturum_);
    // Saves a snapshot, so edits made during the wait stay in calisma_ and don't alter what is
    // being written.
    KasaAyar kopya = calisma_;
    co_await ayar.kaydet(std::move(kopya));
    if (ben)
        Q_EMIT kaydedildi();
}

QCoro::Task<> KasaAyarDenetleyici::testFisi() {
    if (testSuruyor_)
        co_return;
    // Set before the first wait, so a second click returns early. The test page has its own flag,
    // and both share mesgulDegisti.
    testSuruyor_ = true;
    Q_EMIT mesgulDegisti();
    QPointer<KasaAyarDenetleyici> ben(this);
    KasaFis fis = ksTestFisi(calisma_);
    std::optional<KasaAyar> ayar = calisma_;
    const KsBaskiSonucu sonuc = co_await ksFisYazdir(oturum_, std::move(fis), std::move(ayar));
    if (!ben)
        co_return;
    testSuruyor_ = false;
    Q_EMIT mesgulDegisti();
    if (sonuc.hata)
        Q_EMIT bildirim(QStringLiteral("Test fişi basılamadı"), *sonuc.hata, true);
    else
        Q_EMIT bildirim(QStringLiteral("Test fişi gönderildi"), sonuc.uyari.value_or(QString()), false);
}

QCoro::Task<> KasaAyarDenetleyici::testSayfasi() {
    if (testSayfasiSuruyor_)
        co_return;
    testSayfasiSuruyor_ = true;
    Q_EMIT mesgulDegisti();
    QPointer<KasaAyarDenetleyici> ben(this);
    QString yazici = calisma_.yazici().trimmed();
    // No printer chosen means the system's default; if there is none either, the name stays empty.
    if (yazici.isEmpty())
        yazici = WindowsYazici::varsayilanYazici().value_or(QString());
    const double enMm = calisma_.kagitMm();
    const std::optional<QString> hata = co_await testSayfasiBas(std::move(yazici), kTestSayfasiBoyuMm, enMm);
    if (!ben)
        co_return;
    testSayfasiSuruyor_ = false;
    Q_EMIT mesgulDegisti();
    if (hata)
        Q_EMIT bildirim(QStringLiteral("Test sayfası basılamadı"), *hata, true);
    else
        Q_EMIT bildirim(QStringLiteral("Test sayfası gönderildi"), QString(), false);
}

// The amounts are written by hand and must agree: 2 x 12.5 = 25.0. The last lines print the mode
// and the paper width, so the paper itself tells which settings made it.
KasaFis ksTestFisi(const KasaAyar &ayar) {
    KasaFis fis;
    fis.tur = QStringLiteral("satis");
    fis.baslik = QStringLiteral("Tarvix test fişi");
    fis.ustSatirlar = {QStringLiteral("Türkçe: ÇĞİÖŞÜ çğıöşü")};
    fis.tarih = QDateTime::currentDateTime().toString(Qt::ISODate);
    fis.kalemler = {KasaFisKalemi{
        .ad = QStringLiteral("Deneme ürünü"), .miktar = 2, .birim = {}, .birimFiyat = 12.5, .tutar = 25.0}};
    fis.toplam = 25.0;
    fis.altSatirlar = {ayar.kip() == KasaBaskiKipi::escpos ? QStringLiteral("ESC/POS ham basım")
                                                           : QStringLiteral("Sürücü ile basım"),
                       QString::number(ayar.kagitMm()) + QStringLiteral(" mm")};
    return fis;
}

} // namespace tarvix
