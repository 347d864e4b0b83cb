#pragma once

// The price agreements' records: what the server answers for the price page, the history, one
// card's price information, a change's preview, an apply's result and an undo's preview. All
// read leniently: a missing or malformed part takes its default and never fails.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

struct FiyatOzeti {
    qint64 kartToplam = 0, kuralaBagli = 0, elle = 0, grupsuz = 0, onaysiz = 0, markaUyumsuz = 0;
    static FiyatOzeti fromJson(const Json &json);
};

struct FiyatMarkasi {
    qint64 markaId = 0, grupSayisi = 0, kart = 0, kuralaBagli = 0, alisGirilmemisGrup = 0;
    QString ad{};
    static FiyatMarkasi fromJson(const Json &json);
};

struct FiyatGrubu {
    qint64 id = 0, markaId = 0, uye = 0, kuralaBagli = 0, onaysiz = 0;
    QString grupNo, marka, ad, kod, alisZincir, tedarikci, notlar;
    bool varsayilan = false;
    std::optional<double> alisIskonto, satisIskonto;
    static FiyatGrubu fromJson(const Json &json);
};

struct FiyatIslemi {
    qint64 id = 0, etkilenen = 0, siteDegisecek = 0;
    QString tur{}, ozet{}, durum{}, kaynak{}, createdAt{};
    // The request id the operation came with; istekVar: the server says which (null for none).
    QString istekId{};
    bool istekVar = false;
    static FiyatIslemi fromJson(const Json &json);
};

struct FiyatSayfasi {
    QString mod;
    QList<FiyatMarkasi> markalar;
    QList<FiyatGrubu> gruplar;
    FiyatOzeti ozet;
    QList<FiyatIslemi> gecmis;
    bool kurFreni = false, yazabilir = false, sahip = false;

    QList<FiyatGrubu> markaGruplari(qint64 markaId) const;
    std::optional<FiyatGrubu> varsayilanGrup(qint64 markaId) const;
    static FiyatSayfasi fromJson(const Json &data);
};

struct FiyatGecmisi {
    QList<FiyatIslemi> kayitlar;
    qint64 toplam = 0;
    static FiyatGecmisi fromJson(const Json &data);
};

struct FiyatOrani {
    std::optional<double> oran;
    QString kaynak;
    static FiyatOrani fromJson(const Json &json);
};

struct FiyatKarti {
    qint64 id = 0, markaId = 0;
    std::optional<qint64> iskontoGrubuId;
    QString ad, kod, marka, pb;
    double liste = 0, kdvOrani = 0;
    std::optional<double> indirimli, alisOzel, satisOzel, beklenenAlis, siteFiyat, siteEski, dovizTlFiyat;
    bool kdvDahil = false, fiyatKurali = false, grupOnayli = true;

    // The product has a list price of its own.
    bool erpFiyatli() const { return !pb.isEmpty() && liste > 0; }
    static FiyatKarti fromJson(const Json &json);
};

struct FiyatKartBilgisi {
    FiyatKarti kart;
    std::optional<FiyatGrubu> grup, varsayilan;
    QList<FiyatGrubu> markaGruplari;
    FiyatOrani satis, alis;
    std::optional<double> net, marj, kur;
    bool yazabilir = false, sahip = false;
    static FiyatKartBilgisi fromJson(const Json &data);
};

struct FiyatOrnegi {
    qint64 durum = 1;
    QString kod, ad, pb;
    std::optional<double> listeOnce, listeSonra, netOnce, netSonra, siteOnce, siteSonra, degisim, marjOnce,
        marjSonra;
    bool zarar = false;
    static FiyatOrnegi fromJson(const Json &json);
};

struct FiyatOnizleme {
    QString ozet, imza;
    qint64 etkilenen = 0, siteDegisecek = 0, artan = 0, azalan = 0, zararSayisi = 0, pasifSayisi = 0,
           elleFiyatli = 0, markaUyumsuz = 0, alisYok = 0;
    double ortDegisim = 0, maxDegisim = 0;
    bool kurFreni = false, ikinciOnay = false, sahipGerekli = false;
    QStringList ikinciOnayNeden;
    QList<FiyatOrnegi> ornek;
    // From the answer's envelope: "data"."onizleme".
    static FiyatOnizleme zarftan(const Json &zarf);
};

struct FiyatSonucu {
    qint64 siteDegisecek = 0;
    QString mesaj;
    // From the answer's envelope: "data"."sonuc", the envelope's "message" as the fallback.
    static FiyatSonucu zarftan(const Json &zarf);
};

struct FiyatGeriAlOnizleme {
    qint64 geriAlinacak = 0, sonradanDegisen = 0, yenidenHesaplanan = 0, siteDegisecek = 0;
    bool sahipGerekli = false;
    QString imza;
    static FiyatGeriAlOnizleme zarftan(const Json &zarf);
};

// "TRY" reads "₺" (written after the amount); every other code as it is.
QString fiyatPbEtiketi(const QString &pb);

} // namespace tarvix
