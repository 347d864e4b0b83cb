#pragma once

// The cafe's cash session and its Z closings: the live session and its summary, the period
// totals, stored closings with their finance posting, the lines of a stored Z, the reply of the
// close itself, and the client that reads and posts them. Every record is an immutable value read
// leniently from the envelope's "data" (a missing or malformed value gives the default); each
// reads its own key set, since the close's reply and a stored closing name the same figures apart.

#include "app/ekranlar/kafe/kafe_veri.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class Kapsayici;
class KafeIstemci;

// One VAT rate of a day report, a stored Z or a period.
struct KafeKdvSatiri {
    double oran = 0;
    double matrah = 0;
    double kdv = 0;
    double toplam = 0;

    // Exactly "oran", "matrah", "kdv", "toplam" (the day report and the report's Z detail).
    static KafeKdvSatiri json(const Json &m);
    // A period's entry, which may also name the rate "rate" and the VAT "tutar".
    static KafeKdvSatiri donemJson(const Json &m);
    bool operator==(const KafeKdvSatiri &) const = default;
};

// A payment method's label with one amount.
struct KafeTutarSatiri {
    QString etiket;
    double tutar = 0;
    bool operator==(const KafeTutarSatiri &) const = default;
};

// One payment method of a period.
struct KafeYontemKirilimi {
    QString etiket;
    double satis = 0;
    double iade = 0;
    double net = 0;

    static KafeYontemKirilimi json(const Json &m);
    bool operator==(const KafeYontemKirilimi &) const = default;
};

// What one user collected in a period.
struct KafeKullaniciTahsilati {
    QString ad;
    double tahsilat = 0;
    double iade = 0;
    double net = 0;

    static KafeKullaniciTahsilati json(const Json &m);
    bool operator==(const KafeKullaniciTahsilati &) const = default;
};

// Totals of one period: the live one, or that of a stored Z.
struct KafeDonemOzeti {
    qint64 adisyonAdedi = 0;
    qint64 iadeAdedi = 0;
    double brutSatis = 0;
    double iadeToplam = 0;
    double netSatis = 0;
    double araToplam = 0;
    double indirim = 0;
    double kdv = 0;
    QList<KafeKdvSatiri> kdvSatirlari;
    QList<KafeYontemKirilimi> yontemler;
    QList<KafeKullaniciTahsilati> kullanicilar;
    double beklenenNakit = 0;
    qint64 hareketSayisi = 0;

    // The methods that moved money: net, sale or return of at least half a kuruş.
    QList<KafeYontemKirilimi> hareketliYontemler() const;
    static KafeDonemOzeti json(const Json &m);
    bool operator==(const KafeDonemOzeti &) const = default;
};

// The live cash session, from the whole "data" of the session read.
struct KafeKasaOturumu {
    qint64 id = 0;
    QString acilis;
    QString acan;
    qint64 kasaId = 0;
    QString kasaAdi;
    std::optional<KafePaylasim> paylasim;
    // None when the server sent no count at all.
    std::optional<qint64> hareketSayisi;
    double beklenenNakit = 0;
    double ciro = 0;
    qint64 adisyonAdedi = 0;
    qint64 acikAdisyon = 0;
    QList<KafeTutarSatiri> dagilim;
    QString sonZNo;
    QString sonZTarih;
    // None when the server does not say.
    std::optional<bool> kapatabilir;

    static KafeKasaOturumu json(const Json &veri);
    bool operator==(const KafeKasaOturumu &) const = default;
};

// What the X/Z window shows of the live session.
struct KafeKasaOzeti {
    QString kasaAdi;
    std::optional<KafePaylasim> paylasim;
    QString oturumNo;
    QString acilis;
    QString acan;
    QString donemBaslangic;
    KafeDonemOzeti donem;
    QString sonZNo;
    QString sonZTarih;
    qint64 acikAdisyon = 0;
    std::optional<bool> kapatabilir;
    KafeKasaOturumu oturum;

    static KafeKasaOzeti json(const Json &veri);
    bool operator==(const KafeKasaOzeti &) const = default;
};

// One stored Z closing: a list row, and the head of a detail.
struct KafeZKaydi {
    qint64 id = 0;
    qint64 kasaId = 0;
    QString zNo;
    QString acilis;
    QString kapanis;
    qint64 adisyonAdedi = 0;
    qint64 iadeAdedi = 0;
    double brutSatis = 0;
    double iadeToplam = 0;
    // The net of each method that moved at least half a kuruş, in a fixed order.
    QList<KafeTutarSatiri> yontemler;
    double beklenenNakit = 0;
    double sayilanNakit = 0;
    // Counted minus expected, as the server computed it.
    double fark = 0;
    QString finansDurum;
    QString kapatan;

    double netSatis() const;
    KafeZKaydi finansla(const QString &durum) const;
    static KafeZKaydi json(const Json &m);
    bool operator==(const KafeZKaydi &) const = default;
};

// One page of stored closings, newest first.
struct KafeZSayfasi {
    QList<KafeZKaydi> kayitlar;
    qint64 sayfa = 1;
    qint64 toplam = 0;

    static KafeZSayfasi json(const Json &veri);
    bool operator==(const KafeZSayfasi &) const = default;
};

// One line of a Z's posting to the cash-and-bank ledger: of a stored Z, and of the report's Z detail.
struct KafeFinansKaydi {
    QString kalem;
    double tutar = 0;
    QString yon; // "cikis": money out
    QString durum;
    QString mesaj;

    QString kalemEtiketi() const;
    static KafeFinansKaydi json(const Json &m);
    bool operator==(const KafeFinansKaydi &) const = default;
};

// How far a Z was posted to the cash-and-bank ledger. `durum` is "islendi", "kismi",
// "eslesme_yok" or "hata"; anything else means there is no posting record.
struct KafeFinansDurumu {
    QString durum;
    QList<KafeFinansKaydi> kayitlar;
    QString uyari;

    // May be posted (again): partly posted, unmatched or failed.
    bool islenebilir() const;
    static KafeFinansDurumu json(const Json &m);
    bool operator==(const KafeFinansDurumu &) const = default;
};

// One stored Z in detail, with its receipt payload kept whole for reprinting.
struct KafeZDetayi {
    KafeZKaydi kayit;
    Json yuk = Json::object();
    KafeDonemOzeti ozet;
    QString not_;
    QString kapatan;
    QString baslangic;
    KafeFinansDurumu finans;

    KafeZDetayi finansla(const KafeFinansDurumu &yeni) const;
    // Only a payload that names its Z number can be printed again.
    bool yukVar() const;
    static KafeZDetayi json(const Json &veri);
    bool operator==(const KafeZDetayi &) const = default;
};

struct KafeZKullanici {
    QString ad;
    double tahsilat = 0;
    double iade = 0;
    double net = 0;

    static KafeZKullanici json(const Json &m);
    bool operator==(const KafeZKullanici &) const = default;
};

struct KafeZOdeme {
    QString tip;
    QString etiket;
    double satis = 0;
    double iade = 0;
    double net = 0;

    static KafeZOdeme json(const Json &m);
    bool operator==(const KafeZOdeme &) const = default;
};

// The reply of the Z close.
struct KafeKapanisSonucu {
    QString zNo;
    double beklenenNakit = 0;
    double sayilanNakit = 0;
    double fark = 0;
    // The server had closed this Z already: a repeated request.
    bool tekrar = false;
    // Open tickets left out of the Z.
    qint64 acikAdisyon = 0;
    QString finansUyari;
    // The server's Z receipt payload.
    Json fis = Json::object();

    static KafeKapanisSonucu json(const Json &veri);
    bool operator==(const KafeKapanisSonucu &) const = default;
};

// Reads the cafe's cash session and its stored closings and posts a closing to finance, over the
// cafe client. Failures arrive as KafeHata; a lost reply of the finance post is uncertain.
class KafeZIstemci {
public:
    static constexpr qint64 kSayfaAdedi = 30;

    explicit KafeZIstemci(Kapsayici &kapsayici);
    explicit KafeZIstemci(KafeIstemci &istemci);

    QCoro::Task<KafeKasaOzeti> ozet();
    // A page from 1.
    QCoro::Task<KafeZSayfasi> kapanislar(qint64 sayfa);
    QCoro::Task<KafeZDetayi> detay(qint64 id);
    QCoro::Task<KafeFinansDurumu> finansIsle(qint64 id, QString istekId);
    // The close through the cafe client, its reply read.
    QCoro::Task<KafeKapanisSonucu> kapat(QString istekId, QString not_, double sayilanNakit);

private:
    KafeIstemci &istemci_;
};

KafeZIstemci &kafeZIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix
