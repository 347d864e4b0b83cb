#pragma once

#include "app/kit/dpx_sayi.h"

// The expenses as the server sends them: one expense, the list's summary and page, a category,
// the form's options, an exchange rate and a write's answer; the document picked for upload; the
// body the expense form sends; and the small rules the expense screens share (the VAT inside a
// gross amount, the rate's text). Every reader is lenient and never fails.

#include "app/ekranlar/finans/finans_istemci.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

struct MasrafSatiri {
    qint64 id = 0;
    qint64 kalemId = 0;
    qint64 cariId = 0;
    qint64 hesapId = 0;
    QString masrafTarihi{};
    QString vadeTarihi{};
    QString kalemAdi{};
    QString aciklama{};
    QString cariAdi{};
    QString odemeDurumu = QStringLiteral("odenecek"); // "odendi" or "odenecek"
    QString odemeTarihi{};
    QString odemeYontemi{};
    QString belgeNo{};
    QString belgeAdi{};
    QString hesapAdi{};
    double tutar = 0; // VAT included, in lira
    double kdvOrani = 0;
    double kdvTutari = 0;
    bool gecikmis = false;
    bool belgeVar = false;
    QString paraBirimi = QStringLiteral("TRY");
    QString kurTarihi{};
    std::optional<double> dovizTutar{};
    std::optional<double> dovizKuru{};
    bool kurElle = false;
    qint64 tekrarId = 0;

    // Overdue from the server's "gecikmis", else from the due day against finBugun().
    static MasrafSatiri json(const Json &o);
    bool odendi() const { return odemeDurumu == u"odendi"; }
    // A foreign currency with its amount in it.
    bool dovizli() const { return paraBirimi != u"TRY" && dovizTutar.has_value(); }
    bool operator==(const MasrafSatiri &) const = default;
};

struct MasrafOzet {
    double buAy = 0;
    double odenecek = 0;
    double gecikmis = 0;
    qint64 gecikmisAdet = 0;
    qint64 odenecekAdet = 0;
    std::optional<double> seciliToplam{};

    static MasrafOzet json(const Json &o);
    bool operator==(const MasrafOzet &) const = default;
};

struct MasrafListesi {
    QList<MasrafSatiri> satirlar{};
    MasrafOzet ozet;
    FinSayfa sayfa;
    Json izinler = Json::object();

    // From the answer's data; rows under "items", else "masraflar"; only ids above 0.
    static MasrafListesi json(const Json &veri, int istenenBoyut);
};

struct MasrafKalemi {
    qint64 id = 0;
    QString ad{};
    bool aktif = true;
    qint64 kullanim = 0;

    static MasrafKalemi json(const Json &o);
    bool operator==(const MasrafKalemi &) const = default;
};

struct MasrafFormSecenekleri {
    QList<MasrafKalemi> kalemler{}; // the active ones
    QList<FinSecenek> odemeYontemleri{};
    QList<FinHesapSecenegi> hesaplar{}; // empty without the account right
    QList<double> kdvOranlari{};
    bool hesapYetkisi = true;
    qint64 varsayilanHesapId = 0;
    QList<FinSecenek> paraBirimleri{};
    QList<FinSecenek> tekrarPeriyotlari{};

    static MasrafFormSecenekleri json(const Json &veri);
    // The server's default when it is among the accounts, else finVarsayilanHesap; 0 = none.
    qint64 varsayilanHesap() const;

    static const QList<FinSecenek> &yerlesikOdemeYontemleri();
    static const QList<FinSecenek> &yerlesikParaBirimleri();
    static const QList<FinSecenek> &yerlesikPeriyotlar();
};

struct MasrafKuru {
    double kur = 0;
    QString bultenTarihi{};

    static MasrafKuru json(const Json &veri);
    bool operator==(const MasrafKuru &) const = default;
};

struct MasrafSonucu {
    QString mesaj{};
    QString uyari{};

    static MasrafSonucu json(const Json &veri);
};

// A document picked for upload.
struct MasrafBelgesi {
    static constexpr qint64 kEnBuyuk = 8 * 1024 * 1024;

    QString ad{};
    QByteArray baytlar{};

    // The part after the last ".", lower-cased; empty without one.
    QString uzanti() const;
    bool gorsel() const;
    // One of jpg, jpeg, png, webp, pdf.
    bool izinli() const;
    bool operator==(const MasrafBelgesi &) const = default;
};

// The expense the form asks to store.
struct MasrafTaslagi {
    QDate masrafTarihi{};
    QDate vadeTarihi{}; // invalid: none
    qint64 kalemId = 0;
    QString aciklama{};
    QString paraBirimi = QStringLiteral("TRY");
    double tutar = 0; // VAT included, in the expense's currency
    double kdvTutari = 0;
    std::optional<double> dovizKuru{};
    double kdvOrani = 0;
    qint64 cariId = 0;
    QString belgeNo{};
    bool odendi = false;
    QDate odemeTarihi{};
    QString odemeYontemi{};
    std::optional<qint64> hesapId{};
    QString istekAnahtari{}; // a new expense's, empty for an edit

    bool dovizli() const { return paraBirimi != u"TRY"; }
    // The body in its fixed key order (a foreign currency sends "doviz_tutar"/"doviz_kuru" and
    // neither "tutar" nor "kdv_tutari").
    Json govde() const;
};

// Two decimals, halves away from zero.
double masrafYuvarla(double x);
// The VAT inside a gross amount at a rate in percent; 0 for a rate not above 0.
double masrafKdvHesapla(double brut, double oran);
// Four decimals with a comma: 34.5 → "34,5000".
QString masrafKurMetni(double kur);
// A typed exchange rate by the kit's one reader: four decimals, above 0 and at most 10.000 lira
// for one unit ("34,5"; "34.5" with its point read as the decimal point, as the form always has);
// none when empty or refused.
DpxSayiKurali masrafKurKurali();
std::optional<double> masrafKurCoz(const QString &metin);
// "1.234,50 USD".
QString masrafDovizMetni(const QString &kod, double tutar);
// (code, label) pairs from "kod" and "ad" (else the code); the fallback when none reads.
QList<FinSecenek> masrafKodAdOku(const Json &v, const QList<FinSecenek> &yedek);
// The categories of a list whose id is above 0, in order.
QList<MasrafKalemi> masrafKalemleriOku(const Json &v);
// A multipart text field's form of a body value: a decimal as "20", "12.5", "0.05".
QString masrafParcaMetni(const Json &v);

} // namespace tarvix
