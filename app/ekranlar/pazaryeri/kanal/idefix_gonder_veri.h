#pragma once

// What the idefix submission windows read and send, without a window: a category's attributes
// and the attribute object built from the picks, the single window's checks, VAT choices and
// image choice, the bulk window's prepared products with their blocking problem, and both
// submission bodies (every value a text, as the server reads them).

#include "app/ekranlar/pazaryeri/kanal/idefix_urun_veri.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

inline constexpr int kIdfEnCokGorsel = 8;
inline constexpr int kIdfEnCokToplu = 10;

// The flow key of a card's submission, shared by both windows, so that an open one of the single
// window holds a bulk send of the same card too.
QString idfGonderimAnahtari(qint64 kartId);

// One attribute of a category, ids read leniently (a number truncated, a text parsed, else 0).
struct IdfOzellik {
    int id = 0;
    QString ad;
    bool zorunlu = false, ozel = false, varyant = false;
    QList<std::pair<int, QString>> degerler;

    static IdfOzellik fromJson(const Json &j);
    static QList<IdfOzellik> listeOku(const Json &veri);
};

// {"<id>": {"v": value id, "c": "0"}} for a picked value, else {"v": text, "c": "1"} when the
// attribute takes a free value and its trimmed text is not empty; nothing for the rest.
Json idfOzellikNesnesi(const QList<IdfOzellik> &ozellikler, const QMap<int, int> &secilen,
                       const QMap<int, QString> &metinler);
// The names of the required attributes without an entry in the object, in attribute order.
QStringList idfEksikZorunlular(const QList<IdfOzellik> &ozellikler, const Json &nesne);

// The VAT picker's entries: the four rates, and the server's own when it is another one (so that
// what is shown is what goes out).
QStringList idfKdvSecenekleri(const QString &sunucuOrani);

// A tap on an image: a chosen one goes (the rest move up), another is appended while fewer than
// eight are chosen.
QStringList idfGorselDokun(const QStringList &secilen, const QString &adres);

// What the single window's form holds when it is sent.
struct IdfGonderFormu {
    qint64 kartId = 0;
    QString fiyat, kdv = QStringLiteral("20"), desi = QStringLiteral("1"), teslim = QStringLiteral("1");
    std::optional<std::pair<QString, QString>> kategori; // id, display name
    std::optional<std::pair<QString, QString>> marka;    // name, id
    QStringList gorseller;
    QList<IdfOzellik> ozellikler;
    QMap<int, int> secilen;
    QMap<int, QString> metinler;
    bool yukleniyor = false, ozellikYukleniyor = false;
    // The chosen category's attributes could not be read: sending waits for a read that works.
    bool ozellikHatali = false;
};

struct DpxSayiKurali;

// The rules of the form's desi (two decimals) and of its days to the carrier (whole), the point
// before one or two digits the decimal point as the price reads it.
DpxSayiKurali idfDesiKurali();
DpxSayiKurali idfGunKurali();

inline const QString kIdfOzellikAlinamadi = QStringLiteral("Kategori özellikleri alınamadı");
// The first failing check's text; empty when the form may go.
QString idfGonderDenetle(const IdfGonderFormu &f);
// The submission of the single window (path, body, the 130 s limit, the card's flow key).
IdfYazim idfGonderYazimi(const IdfGonderFormu &f);
// The confirmation's points.
QStringList idfGonderMaddeleri(const IdfGonderFormu &f, qint64 stok, const std::optional<QString> &mevcut);

// One product of the bulk preparation.
struct IdfTopluUrun {
    qint64 kartId = 0;
    QString baslik, ad, kdv, desi, katId, katYol;
    double fiyat = 0;
    qint64 stok = 0;
    QString markaId, markaAd;
    QList<std::pair<QString, QString>> markaSecenekleri; // id, name
    QStringList gorseller;
    bool kapakAyni = false;
    QStringList eksikler;
    QString mevcut, gorselUyari;

    static IdfTopluUrun fromJson(const Json &j);
    QString gosterilenAd() const { return baslik.isEmpty() ? ad : baslik; }
};

struct IdfTopluOzellik {
    QString id, ad;
    bool ozel = false;
    QList<std::pair<QString, QString>> degerler; // id, value
};
struct IdfTopluKategori {
    QString id, yol, uyari;
    QList<IdfTopluOzellik> zorunlu;
};
QList<IdfTopluKategori> idfTopluKategoriler(const Json &kategoriler);

// The picks of the bulk window: brands by card, values and free texts by "category:attribute".
struct IdfTopluSecimler {
    QMap<qint64, QString> markalar;
    QMap<QString, QString> degerler, metinler;
    QString deger(const QString &katId, const IdfTopluOzellik &o) const;
};
QString idfTopluAnahtar(const QString &katId, const QString &ozellikId);
// A product's blocking problem; empty when it is ready.
QString idfTopluEngel(const IdfTopluUrun &u, const QList<IdfTopluKategori> &kategoriler,
                      const IdfTopluSecimler &s);
// One product's submission of the bulk window.
IdfYazim idfTopluYazimi(const IdfTopluUrun &u, const QList<IdfTopluKategori> &kategoriler,
                        const IdfTopluSecimler &s);

} // namespace tarvix
