#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// An order as the reports and the server's lists name it: its channel and number. Its key is
// "<kanal>|<siparisNo>" ("trendyol|123").
struct SiparisAnahtari {
    QString kanal;
    QString siparisNo;
    QString anahtar() const { return kanal + QLatin1Char('|') + siparisNo; }
    bool operator==(const SiparisAnahtari &) const = default;
};

// The orders of a "basildi" report as its body's "ogeler" carry them, whether sent now or kept
// to be sent again: each {"kanal", "siparis_no"}.
Json siparisAnahtarlariJson(const QList<SiparisAnahtari> &ogeler);

// One order of a print job: a label data map per parcel.
struct SiparisEtiketleri {
    QString kanal;
    QString siparisNo;
    QList<Json> etiketler;

    QString anahtar() const { return kanal + QLatin1Char('|') + siparisNo; }
    // At least one label, and every label has an official image or a tracking number.
    bool basilabilir() const;
    // "ad_soyad" of the first label.
    QString alici() const;
};

// An order whose label could not be made; equal by channel, number and reason.
struct EksikEtiket {
    QString kanal, no, sebep, mesaj;

    static EksikEtiket json(const Json &m);
    QString aciklama() const;
    bool operator==(const EksikEtiket &o) const { return kanal == o.kanal && no == o.no && sebep == o.sebep; }
};
size_t qHash(const EksikEtiket &e, size_t tohum = 0);

// An order the automatic printer holds; an empty channel matches the number on every channel.
struct OtoKira {
    QString kanal;
    QString siparisNo;
    bool operator==(const OtoKira &) const = default;
};

// How often an order's label was printed, and when last (as the server wrote it).
struct BasimBilgisi {
    int sayi = 1;
    QString son;
    bool operator==(const BasimBilgisi &) const = default;

    static std::optional<BasimBilgisi> oku(const Json &deger);
};

using BasimHaritasi = QHash<QString, BasimBilgisi>;                    // number → record
using KanalliBasimHaritasi = QList<std::pair<QString, BasimHaritasi>>; // channel → numbers, in order

BasimHaritasi basimHaritasiOku(const Json &deger);
KanalliBasimHaritasi kanalliBasimHaritasiOku(const Json &deger);

// The print job the server prepared for a manual print.
struct ManuelBaskiIsi {
    QList<SiparisEtiketleri> siparisler;
    Json sablon = Json::object();
    QList<QString> uyarilar;
    QList<EksikEtiket> eksikler;
    QList<OtoKira> otoKiralar;
    BasimHaritasi basimlar; // order key → record
    bool basimlarVar = false;
    bool otoKirada = false;

    // goruldu: the order keys earlier pieces of the same job brought; this answer's are added.
    static ManuelBaskiIsi json(const Json &yanit, QSet<QString> &goruldu, const QString &varsayilanKanal);
    static ManuelBaskiIsi birlestir(const QList<ManuelBaskiIsi> &isler);

    bool otoKiraVar() const { return otoKirada || !otoKiralar.isEmpty(); }
    // The warnings the missing list and the lease strip do not already tell.
    QList<QString> gosterilecekUyarilar() const;
};

// The result of reporting labels printed.
struct BasildiSonucu {
    KanalliBasimHaritasi basimlar;
    QList<SiparisAnahtari> bulunamayanlar;
};

// One row of the print history.
struct BasimGecmisiSatiri {
    QString kanal, kanalAdi, siparisNo;
    int sayi = 0;
    QString ilk, son, kullanici;
    static BasimGecmisiSatiri json(const Json &m);
};

// The label data of the template previews; the built-in sample when the server sends none.
struct OnizlemeVerisi {
    Json etiket = Json::object();
    bool ornekMi = true;
    static OnizlemeVerisi json(const Json &yanit);
    static Json ornekEtiket();
};

// One row of a channel's new orders.
struct YeniSiparis {
    QString siparisNo, tarih, alici;
    bool takipVar = true;
    int etiketSayisi = 0;
    std::optional<BasimBilgisi> basim;
    static YeniSiparis json(const Json &m);
};

struct YeniSiparisListesi {
    QList<YeniSiparis> ogeler;
    bool fazla = false;
    int toplam = 0, basilmamis = 0, basilmis = 0;
    bool sinirli = false;
    static YeniSiparisListesi json(const Json &yanit);
    // The rows with a tracking number and without an earlier print.
    QList<YeniSiparis> basilacaklar() const;
};

// The label maps grouped by order (channel, else "pazaryeri", else the default; number), in
// first-appearance order; an order goruldu already holds is dropped whole.
QList<SiparisEtiketleri> siparislereAyir(const QList<Json> &etiketler, QSet<QString> &goruldu,
                                         const QString &varsayilanKanal);

// Consecutive pieces of at most boyut; throws std::invalid_argument("boyut") below 1.
template <typename T> QList<QList<T>> parcalara(const QList<T> &liste, qsizetype boyut);

// Numbers to print: repeats dropped, at most 100 (kesildi when more were given). Typed or scanned
// text is split at commas, semicolons and white space; a number taken from the server's lists is
// kept whole, since it may hold a space itself ("HB 4417720915").
struct TemizNumaralar {
    bool kesildi = false;
    QList<QString> nolar;
};
enum class NumaraKaynagi { yazilan, listeden };
TemizNumaralar numaralariTemizle(const QList<QString> &girdiler,
                                 NumaraKaynagi kaynak = NumaraKaynagi::yazilan);

// The channel's display name; an unknown key as it is.
QString kargoKanalAdi(const QString &anahtar);
// "2 kez · son 05.03.2024 14:07"
QString basimMetni(const BasimBilgisi &b);

} // namespace tarvix

#include <stdexcept>

template <typename T> QList<QList<T>> tarvix::parcalara(const QList<T> &liste, qsizetype boyut) {
    if (boyut <= 0)
        throw std::invalid_argument("boyut");
    QList<QList<T>> p;
    for (qsizetype i = 0; i < liste.size(); i += boyut)
        p << liste.mid(i, boyut);
    return p;
}
