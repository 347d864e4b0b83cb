#pragma once

// The cafe's reports: the day report of one calendar day, the pages of stored Z closings and one
// closing in detail, each an immutable record read leniently (a missing or malformed value gives
// the default), and the read-only client that asks for them.

#include "app/ekranlar/kafe/kafe_z_veri.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace tarvix {

class Kapsayici;
class KafeIstemci;

// The day's totals.
struct KafeRaporOzeti {
    qint64 adisyonAdedi = 0;
    double ciro = 0;
    double kdv = 0;
    double net = 0;
    double indirim = 0;
    double ikram = 0;
    double iptalKalemTutari = 0;
    qint64 iptalAdisyonAdedi = 0;
    qint64 misafir = 0;
    double ortalamaAdisyon = 0;

    static KafeRaporOzeti json(const Json &m);
    bool operator==(const KafeRaporOzeti &) const = default;
};

// One product or category line.
struct KafeRaporKalem {
    std::optional<qint64> id;
    QString ad;
    double adet = 0;
    double ciro = 0;

    // idAnahtari names the line's id; a blank name takes yedekAd.
    static KafeRaporKalem json(const Json &m, const char *idAnahtari, const QString &yedekAd);
    bool operator==(const KafeRaporKalem &) const = default;
};

// One waiter or table line.
struct KafeRaporKirilim {
    QString ad;
    qint64 adisyon = 0;
    double ciro = 0;

    static KafeRaporKirilim json(const Json &m, const char *idAnahtari, const QString &yedekAd);
    bool operator==(const KafeRaporKirilim &) const = default;
};

// One hour of the day, from the hour it starts.
struct KafeRaporSaat {
    qint64 saat = 0;
    qint64 adisyon = 0;
    double ciro = 0;

    static KafeRaporSaat json(const Json &m);
    bool operator==(const KafeRaporSaat &) const = default;
};

// What one payment type collected.
struct KafeRaporOdeme {
    QString tip;
    // The type code when the server sent no label, "Diğer" when it sent neither.
    QString etiket;
    double tutar = 0;
    qint64 adet = 0;

    static KafeRaporOdeme json(const Json &m);
    bool operator==(const KafeRaporOdeme &) const = default;
};

// The summary of one stored Z closing: a day report's, a list row and a detail's head.
struct KafeZOzeti {
    qint64 id = 0;
    QString zNo{};
    QString acilis{};
    QString kapanis{};
    qint64 adisyonAdedi = 0;
    qint64 iadeAdedi = 0;
    double brutSatis = 0;
    double iadeToplam = 0;
    double beklenenNakit = 0;
    double sayilanNakit = 0;
    // Counted minus expected.
    double fark = 0;
    QString finansDurum{};
    QString kapatan{};

    static KafeZOzeti json(const Json &m);
    bool operator==(const KafeZOzeti &) const = default;
};

// The day report.
struct KafeGunRaporu {
    QString tarih;
    KafeRaporOzeti ozet;
    QList<KafeRaporOdeme> odemeler;
    // In the server's ranking, which the screen shows as the rank.
    QList<KafeRaporKalem> urunler;
    QList<KafeRaporKalem> kategoriler;
    QList<KafeRaporKirilim> garsonlar;
    QList<KafeRaporKirilim> masalar;
    QList<KafeRaporSaat> saatlik;
    QList<KafeKdvSatiri> kdvSatirlari;
    QList<KafeZOzeti> zKapanislari;

    // No closed ticket, no product and no hour.
    bool bos() const;
    // The hourly line with the greatest turnover, the first of equal ones; none without lines.
    std::optional<KafeRaporSaat> zirve() const;
    static KafeGunRaporu json(const Json &veri);
    bool operator==(const KafeGunRaporu &) const = default;
};

// One page, or several merged pages, of the stored closings, newest first.
struct KafeZListesi {
    QList<KafeZOzeti> items;
    qint64 sayfa = 1;
    qint64 sayfaBoyutu = 50;
    qint64 toplam = 0;

    bool dahaVar() const { return items.size() < toplam; }
    // The held items, then those of sonraki whose id is not held yet; paging from sonraki.
    KafeZListesi ekle(const KafeZListesi &sonraki) const;
    static KafeZListesi json(const Json &veri);
    bool operator==(const KafeZListesi &) const = default;
};

// One stored closing in detail, with its receipt payload kept whole.
struct KafeZDetay {
    KafeZOzeti ozet;
    Json yuk = Json::object();
    QString kasa;
    QString kapatan;
    QString donemBaslangic;
    QString donemBitis;
    double araToplam = 0;
    double indirim = 0;
    double kdv = 0;
    double netSatis = 0;
    QList<KafeKdvSatiri> kdvSatirlari;
    QList<KafeZOdeme> odemeler;
    QList<KafeZKullanici> kullanicilar;
    QString not_;
    qint64 acikAdisyon = 0;
    QString finansDurum;
    QList<KafeFinansKaydi> finansKayitlari;

    // Only a closing whose receipt payload was stored can be printed again.
    bool yazdirilabilir() const { return yuk.is_object() && !yuk.empty(); }
    static KafeZDetay json(const Json &veri);
    bool operator==(const KafeZDetay &) const = default;
};

// The hour's range: 9 gives "09:00 – 10:00", 23 "23:00 – 00:00".
QString kafeSaatAraligi(int saat);

// The day report as one CSV text: byte-order mark, ";" between quoted cells, CR LF after every
// line; the count, amount and share columns are bare numbers.
QString kafeRaporCsv(const KafeGunRaporu &rapor);
// "kafe-gun-raporu-2025-03-07.csv".
QString kafeRaporCsvAdi(const KafeGunRaporu &rapor);

// Reads the reports under "/kafe/rapor/", 30 s each, never repeated. Failures arrive as KafeHata.
class KafeRaporIstemci {
public:
    static constexpr std::chrono::milliseconds kSure{30000};

    explicit KafeRaporIstemci(Kapsayici &kapsayici);
    explicit KafeRaporIstemci(KafeIstemci &istemci);

    // An answer without "tarih" is an empty report of the day asked for.
    QCoro::Task<KafeGunRaporu> gun(QDate gun);
    QCoro::Task<KafeZListesi> zListesi(qint64 sayfa = 1, qint64 adet = 50);
    QCoro::Task<KafeZDetay> zDetay(qint64 id);

private:
    KafeIstemci &istemci_;
};

KafeRaporIstemci &kafeRaporIstemciProvider(Kapsayici &kapsayici);

// The reports' clock: today is its date. Tests put their own in and the old one back.
using KafeRaporSaati = std::function<QDateTime()>;
KafeRaporSaati &kafeRaporSaatProvider();

} // namespace tarvix
