#pragma once

// The cash-flow report in its two modes ("nakit": the cash and bank movements; "tahakkuk": the
// invoices by their date) and the cash projection of the coming days, grouped by week.

#include "app/ekranlar/muhasebe/raporlar/rapor_kayitlari.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_yetki.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

struct RpNakitAy {
    QString kod; // normally YYYY-MM
    QString hafta;
    double giris = 0;
    double cikis = 0;
    double net = 0;
    double kumulatif = 0;
    double beklenenGiris = 0;
    double beklenenCikis = 0;

    static RpNakitAy json(const Json &m);
};

struct RpNakitTur {
    QString tur;
    double giris = 0;
    double cikis = 0;

    static RpNakitTur json(const Json &m);
    QString etiket() const { return etiketi(tur); }
    static QString etiketi(const QString &tur);
};

struct RpBuyukGider {
    QString unvan;
    QString vkn;
    qint64 adet = 0;
    double tutar = 0;

    static RpBuyukGider json(const Json &m);
};

struct RpNakit {
    QString mod;
    RpDonemYanki donem;
    QList<RpNakitAy> aylik;
    double acilis = 0;
    std::optional<double> kapanis;
    QList<RpNakitTur> turler;
    double pos = 0;
    double krediKarti = 0;
    QString nakitDisiNotu;
    std::optional<qint64> hesapSayisi;
    QList<RpBuyukGider> enBuyukGiderler;
    QList<RpUyari> uyarilar;
    RpIzinler izinler;

    // The requested mode stands in for a blank "mod".
    static RpNakit json(const Json &veri, const QString &istenenMod);

    bool tahakkuk() const { return mod == u"tahakkuk"; }
    double toplamGiris() const;
    double toplamCikis() const;
    double donemSonu() const;
    bool bos() const;
    bool beklenenVar() const;
};

struct RpProjeksiyonKalemi {
    QString kaynak;
    QString tarih;
    QString aciklama;
    QString yon; // lower-cased
    QString rota;
    double tutar = 0;

    static RpProjeksiyonKalemi json(const Json &m, const QString &gununTarihi);
    bool giris() const { return yon == u"giris" || yon == u"in" || yon == u"tahsilat"; }
    QString kaynakEtiketi() const { return kaynakEtiketiOf(kaynak); }
    static QString kaynakEtiketiOf(const QString &kaynak);
};

struct RpProjeksiyonGun {
    QString tarih;
    double giris = 0;
    double cikis = 0;
    std::optional<double> bakiye;
    QList<RpProjeksiyonKalemi> kalemler;

    static RpProjeksiyonGun json(const Json &m);
};

struct RpHafta {
    QString baslangic; // YYYY-MM-DD of the Monday
    double giris = 0;
    double cikis = 0;
    std::optional<double> bakiye;
};

struct RpProjeksiyon {
    QString bitis;
    double baslangicBakiye = 0;
    double giris = 0;
    double cikis = 0;
    double bitisBakiye = 0;
    QList<RpProjeksiyonGun> gunler; // ascending by date text
    double gecikmisGiris = 0;
    double gecikmisCikis = 0;
    qint64 gecikmisAdet = 0;
    QList<std::pair<QString, double>> kaynaklar; // server order, near-zero dropped
    double tarihsizAlacak = 0;
    double tarihsizBorc = 0;
    QString tarihsizNot;
    QList<RpUyari> uyarilar;

    static RpProjeksiyon json(const Json &veri);
    QList<RpProjeksiyonKalemi> kalemler() const;
    QList<RpHafta> haftalik() const;
};

// "07.03" of a real YYYY-MM-DD day; any other text unchanged.
QString _gunAy(const QString &metin);
// The short month name of a month number ("Oca" … "Ara"); empty outside 1…12.
QString rpKisaAy(int ay);

} // namespace tarvix
