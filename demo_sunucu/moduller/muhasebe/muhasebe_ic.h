#pragma once

// The accounting state of the stand-in (moduller/muhasebe): the company's tax declarations with
// their documents and the tax carry-overs, made once from a fixed seed on the first request.
#include "demo_sunucu/demo_json.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tarvix::demo {
class DemoSunucu;
}

namespace tarvix::demo::muhasebe {

// How a document's name goes out in Content-Disposition.
enum class AdBicimi { duz, yildizli, adsiz };

struct Dosya {
    QString ad;
    QByteArray tur;  // content type
    QByteArray bayt; // empty: drawn when asked for (bicim)
    QString bicim;   // "pdf", "png", "jpeg"
    AdBicimi adBicimi = AdBicimi::duz;
};

struct Beyanname {
    qint64 id = 0;
    QString baslik, aciklama, tur;
    QDate sonOdeme;
    QString durum = QStringLiteral("bekliyor"); // bekliyor, odendi, iptal
    QDate odemeTarihi;
    qint64 hesapId = 0;
    QString hesapAdi;
    qint64 finansHareketId = 0;
    QString belgeNo;
    std::optional<double> tutar, odenen;
    int yil = 0, ay = 0;
    bool cop = false;
    std::optional<Dosya> dosya;
};

struct Devir {
    qint64 id = 0;
    QString vergi, tip, aciklama, olusturan;
    QDateTime olusturma, guncelleme;
    int yil = 0;
    std::optional<int> ay;
    double tutar = 0;
    bool aktif = true;
};

struct Durum {
    DemoSunucu *sunucu = nullptr;
    bool hazir = false;
    bool eskiSunucu = false;
    bool raporlarYalin = false; // the VAT report without the server's carry figures and summary
    int vadeCari = 0;           // generated accounts added to the ageing table (speed test)
    int sayi = 200;
    std::vector<Beyanname> beyannameler;
    std::vector<Devir> devirler;
    qint64 sonrakiBeyanname = 1;
    qint64 sonrakiDevir = 1;
    qint64 sonrakiHareket = 900001;
};

// The built-in type labels plus the one the desktop's table lacks ("damga_vergisi").
Json turlerJson();
QString turEtiketi(const QString &tur);
// The carry-over kinds and their balance types.
Json vergiTurleriJson();
bool devirTipiVar(const QString &vergi, const QString &tip);

void uret(Durum &d);
// The report routes ("/raporlar/genel", "/kdv", "/vergi" and their "/disa-aktar"), figured from
// the invoice module's invoices (muhasebe_rapor.cpp).
void raporlariKaydet(DemoSunucu &s, const std::shared_ptr<Durum> &d);
// "/raporlar/finans", "/nakit-akis", "/nakit-projeksiyon", "/vade-analizi" and their CSV
// (muhasebe_rapor_nakit_vade.cpp).
void nakitVadeRaporlariniKaydet(DemoSunucu &s, const std::shared_ptr<Durum> &d);
// "/pazar-giderleri" and its four writes (muhasebe_pazar_gider.cpp).
void pazarGiderleriniKaydet(DemoSunucu &s, const std::shared_ptr<Durum> &d);
// The general report's marketplace order turnover of the days from bas to bit
// (muhasebe_siparis_cirosu.cpp): every channel of the channel table with its orders' sum from the
// module that keeps them, and its state.
Json siparisCirosu(DemoSunucu &s, const QDate &bas, const QDate &bit);
// The document's bytes, drawn the first time.
const QByteArray &dosyaBaytlari(Dosya &dosya, const Beyanname &b);

} // namespace tarvix::demo::muhasebe
