#pragma once

// What the idefix products tab reads and sends, without a window: the rows of a page, the badges
// and buttons a row offers, the confirmation texts, the price window's checks and each write's
// path and body (every value a text, as the server reads them).

#include "app/core/tema.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace tarvix {

// The colours of the idefix badges and bands, by meaning.
namespace idf_renk {
inline constexpr quint32 yesil = Tema::Palet::yesil700;
inline constexpr quint32 mavi = Tema::Palet::mavi600;
inline constexpr quint32 kirmizi = Tema::Palet::kirmizi600;
inline constexpr quint32 amber = Tema::Palet::amber600;
inline constexpr quint32 gri = Tema::Palet::gri500;
} // namespace idf_renk

struct IdfRozet {
    QString metin;
    quint32 renk = idf_renk::gri;
    bool operator==(const IdfRozet &) const = default;
};

// One product of the page, read leniently: a malformed value reads as its default.
struct IdfUrunSatiri {
    QString barkod;
    qint64 stokKartId = 0;
    bool envanterde = false, satisKapali = false;
    QString baslik, gorselUrl, stokKodu;
    std::optional<double> fiyat;
    double listeFiyat = 0;
    std::optional<double> sonFiyat;
    std::optional<qint64> stok;
    QString havuzDurum, havuzEtiket, havuzHata;
    QString kartAd, kartKod, eslemeKaynak;
    qint64 depo = 0;
    QString sonDurum, sonHata;

    static IdfUrunSatiri fromJson(const Json &j);
    bool esli() const { return stokKartId > 0; }
    bool onayBekliyor() const { return havuzDurum == u"waiting_vendor_approve"; }
    // A refused or incomplete submission of a matched product not listed yet.
    bool havuzSorunu() const;
    // The price the window starts with: the last sale price, else the current one.
    std::optional<double> baslangicFiyati() const { return sonFiyat ? sonFiyat : fiyat; }
    // "kart_ad", or "#" and the card id when it is empty; and "kart_kod · source word".
    QString kartMetni() const;
    QString kartAltMetni() const;
};

// The send badge of a row; none for an unmatched row with nothing sent yet (shown as "—").
std::optional<IdfRozet> idfGonderimRozeti(const IdfUrunSatiri &s);
// The status badge of an operation by its "durum".
IdfRozet idfIslemRozeti(const QString &durum);
// An operation's kind in words, with " · kart #id" when it concerns a card.
QString idfIslemTuru(const Json &islem);

// The actions a row offers, in their order.
enum class IdfEylem { onayla, reddet, fiyat, satisAc, satisKapat, tekrarGonder, kaldir, esle };
struct IdfDugme {
    IdfEylem eylem;
    QString etiket, anahtar, ipucu;
};
QList<IdfDugme> idfSatirDugmeleri(const IdfUrunSatiri &s);

// One summary tile: its key, caption and count (a number or an integer text, else 0).
struct IdfOzetKutusu {
    QString anahtar, baslik;
    qint64 sayi = 0;
};
QList<IdfOzetKutusu> idfOzetKutulari(const Json &ozet);

// The filter chips (key, label) in their order; the empty key is every product.
QList<std::pair<QString, QString>> idfFiltreler();

// The price window's answer: the sale price and, when one was given, the list price.
struct IdfFiyat {
    std::optional<double> liste;
    double satis = 0;
    bool operator==(const IdfFiyat &) const = default;
};
// The window's check of what was typed: the answer, or the error to show. A price with more
// than two decimals is refused: "1.250" read as 1,25 would send a thousandth of what was meant.
struct IdfFiyatDenetimi {
    std::optional<IdfFiyat> fiyat;
    QString hata;
};
// A typed price: none when it does not read or has more than two decimals; rounded to cents.
std::optional<double> idfFiyatOku(const QString &metin);
IdfFiyatDenetimi idfFiyatDenetle(const QString &satis, const QString &liste);
// The starting text of the sale field, in the field's edit form ("46,81"); empty when there is
// none.
QString idfFiyatBaslangici(std::optional<double> fiyat);
// A price as the server reads it: two decimals after a point ("12.50").
QString idfFiyatMetni(double fiyat);

// One write of the tab: its path, body, failure title, confirmation and, for a stock or price
// write, the key of the thing it changes (such writes go on the uncertain-write flow).
struct IdfYazim {
    QString yol;
    Json govde = Json::object();
    QString basarisizBaslik;
    QString onayBaslik, onayDugme, onayMetin;
    QStringList maddeler;
    bool tehlike = false;
    QString stokFiyatAnahtari;
    std::optional<std::chrono::milliseconds> alim;
};

IdfYazim idfEsleYazimi(const IdfUrunSatiri &s, const QString &stokAra);
IdfYazim idfKaldirYazimi(const IdfUrunSatiri &s);
IdfYazim idfKararYazimi(const IdfUrunSatiri &s, bool onay);
IdfYazim idfSatisYazimi(const IdfUrunSatiri &s, bool ac);
IdfYazim idfFiyatYazimi(const IdfUrunSatiri &s, const IdfFiyat &f);
IdfYazim idfStokAyarYazimi(bool ac);
IdfYazim idfSenkronYazimi();

// The paging row's text ("120 ürün · Sayfa 1/3"); empty when everything fits on one page.
int idfSayfaSayisi(qint64 toplam, qint64 adet);
QString idfSayfalamaMetni(qint64 toplam, qint64 adet, qint64 sayfa, const QString &birim);

} // namespace tarvix
