#pragma once

// The production module's records, read from the server's JSON by the module's lenient readers:
// the summary with the user's rights, recipes with their components and trees, orders with their
// parts, the product search's cards, the warehouse choices and the list query.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace tarvix {

// The user's rights in the module, by the summary's "yetki" keys. Empty (every right false) until
// the summary has arrived.
struct UrYetki {
    QMap<QString, bool> haklar;

    static UrYetki json(const Json &yetki);
    bool var(const QString &anahtar) const { return haklar.value(anahtar, false); }

    bool receteYonet() const { return var(QStringLiteral("bom_manage")); }
    bool receteAktif() const { return var(QStringLiteral("bom_activate")); }
    bool emirYonet() const { return var(QStringLiteral("order_manage")); }
    bool emirSerbest() const { return var(QStringLiteral("order_release")); }
    bool emirYurut() const { return var(QStringLiteral("order_execute")); }
    bool emirGeriAl() const { return var(QStringLiteral("order_reverse")); }
    // The right a move of an order to that state needs.
    bool gecis(const QString &hedef) const;
};

struct UrOzet {
    QMap<QString, qint64> receteDurum;
    qint64 receteliUrun = 0;
    QList<Json> sonReceteler;
    qint64 acikEmir = 0;
    QList<Json> geciken;
    QList<Json> yaklasan;
    UrYetki yetki;
    // Never empty: the server's labels, else the four defaults.
    QMap<int, QString> oncelikler;

    static UrOzet json(const Json &veri);
};

struct UrRecete {
    qint64 id = 0;
    qint64 kartId = 0;
    qint64 versiyon = 1;
    qint64 kalemSayisi = 0;
    QString ad;
    QString durum;
    QString urunAd;
    QString urunKod;
    QString ciktiBirim;
    double ciktiMiktar = 1;
    double urunStok = 0;

    static UrRecete json(const Json &o);
};

struct UrKalem {
    qint64 kartId = 0;
    QString kartAd;
    QString kartKod;
    QString birim;
    QString kartBirim;
    QString not_;
    double miktar = 0;
    double fire = 0;
    double kartStok = 0;
    double kartBirimMaliyet = 0;
    bool opsiyonel = false;
    bool kartVar = true;

    static UrKalem json(const Json &o);
};

struct UrAgac {
    bool ok = true;
    double miktar = 0;
    QList<Json> hammaddeler;
    QList<Json> yariMamuller;
    QList<QString> uyarilar;
    std::optional<double> toplam;
    std::optional<double> birim;
    std::optional<double> giderBirim;
    bool eksik = false;
    QString hata;

    static UrAgac json(const Json &o);
    // A calculation that failed: "ok" false or an error text.
    bool basarili() const { return ok && hata.isEmpty(); }
};

struct UrReceteDetay {
    UrRecete recete;
    QString notlar;
    QString aktiflestiren;
    QString aktiflestirme;
    double urunBirimMaliyet = 0;
    QList<UrKalem> kalemler;
    QList<UrRecete> versiyonlar;
    QList<Json> giderler;
    std::optional<UrAgac> agac;

    static UrReceteDetay json(const Json &veri);
};

struct UrEmir {
    qint64 id = 0;
    qint64 oncelik = 2;
    qint64 altSayisi = 0;
    QString no;
    QString durum;
    QString birim;
    QString urunAd;
    QString urunKod;
    QString planBitis;
    QString ustNo;
    double planlanan = 0;
    double uretilen = 0;
    double hatali = 0;

    static UrEmir json(const Json &o);
    // Neither completed nor cancelled.
    bool acik() const;
};

struct UrEmirDetay {
    UrEmir emir;
    Json ham = Json::object();
    QList<QString> gecisler;
    QString kontrolDurum;
    QList<Json> kontrolSatirlari;
    QList<Json> loglar;
    QList<Json> kayitlar;

    static UrEmirDetay json(const Json &veri);
};

struct UrKart {
    qint64 id = 0;
    qint64 aktifReceteId = 0;
    qint64 receteSayisi = 0;
    QString ad;
    QString kod;
    QString birim;
    double mevcut = 0;

    static UrKart json(const Json &o);
};

struct UrDepolar {
    QList<std::pair<qint64, QString>> secenekler;
    qint64 varsayilan = 0;

    static UrDepolar json(const Json &veri);
};

// One page of the recipe or order list. The page size is the reply's ("per_page" or "adet")
// when it tells one, else the server's usual 50; the page index is the query's, from 0.
template <typename T> struct UrListe {
    static constexpr int kVarsayilanAdet = 50;
    QList<T> satirlar;
    qint64 toplam = 0;
    QMap<QString, qint64> sayac;
    int sayfa = 0;
    int adet = kVarsayilanAdet;
};
using UrReceteListesi = UrListe<UrRecete>;
using UrEmirListesi = UrListe<UrEmir>;
UrReceteListesi urReceteListesi(const Json &veri);
UrEmirListesi urEmirListesi(const Json &veri);

// The query of the recipe and order lists; kept by the tab that owns it, never in the route.
struct UrSorgu {
    QString durum;
    QString q;
    int sayfa = 0;

    // The server's query: "durum" when set, the trimmed "q" when not empty, "sayfa" above 0.
    QList<std::pair<QString, QString>> sorgu() const;
    // A given filter or text replaces the old one; the page becomes the given one or 0.
    UrSorgu kopya(std::optional<QString> yeniDurum, std::optional<QString> yeniQ = std::nullopt,
                  int yeniSayfa = 0) const;
    bool operator==(const UrSorgu &) const = default;
};
size_t qHash(const UrSorgu &s, size_t tohum = 0);

// A map of text → count, each read as an integer.
QMap<QString, qint64> urSayac(const Json &v);

} // namespace tarvix
