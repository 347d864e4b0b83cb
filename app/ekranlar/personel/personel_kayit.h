#pragma once

// The staff records (leave, overtime, advances, performance), the record types with their state
// tables, and the rules of what a row offers.

#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_izinleri.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

// One status change the server (or the built-in table) offers.
struct KayitGecisi {
    QString hedef;
    QString etiket;
    // "approve" or "edit": the right the change needs.
    QString yetki = QStringLiteral("edit");
    bool hesapGerekir = false;
    bool maasGerekir = false;
    bool nakitGerekir = false;
    bool tersKayit = false;
    std::optional<bool> izinli;

    static KayitGecisi json(const Json &m);
};

// The definition of one record type.
struct KayitTuru {
    QString anahtar;
    QString baslik;
    QString tekil;
    QString varsayilanDurum;
    PrSozluk durumlar;
    QStringList baslangicDurumlari;
    bool tarihli = false;
    bool tutarli = false;
    bool puanli = false;
    bool izinTurlu = false;
    bool baslangicZorunlu = false;
    bool bitisZorunlu = false;
    // From-status → the changes offered in it, in the server's order.
    QList<std::pair<QString, QList<KayitGecisi>>> gecisler;
    std::optional<QStringList> duzenlenebilirDurumlar;
    std::optional<QStringList> silinemezDurumlar;

    // The built-in type of the key ("leave", "work", "advance", "performance"), if any.
    static std::optional<KayitTuru> yerlesik(const QString &anahtar);
    // The four built-in types, in their order.
    static const QList<KayitTuru> &yerlesikler();
    // The server's definition over the built-in type of the same key.
    static KayitTuru json(const QString &anahtar, const Json &m);

    // The statuses a new record may take, the default first.
    PrSozluk yeniKayitDurumlari() const;
    // The status's label; "—" for an empty status, the key itself when the type has no label.
    QString durumEtiketi(const QString &durum) const;
    QList<KayitGecisi> gecislerDurumdan(const QString &durum) const;
    bool duzenlenebilir(const QString &durum) const;
    bool silinemez(const QString &durum) const;
    // The route of the type's screen: "/personel/izin" …, the key itself for another type.
    QString rota() const;
};

// One staff record.
struct KayitSatiri {
    qint64 id = 0;
    QString tur;
    std::optional<qint64> personelId;
    QString personelAd;
    QString sicilNo;
    QString baslik;
    QString izinTuru;
    QString baslangic;
    QString bitis;
    QString durum;
    QString durumEtiket;
    QString notlar;
    QString olusturma;
    QString onaylayan;
    QString onayTarihi;
    QString durumNotu;
    std::optional<double> gunSayisi;
    std::optional<double> sureSaat;
    // None when the amount is hidden from this user.
    std::optional<double> tutar;
    std::optional<double> puan;
    bool tutarGizli = false;
    std::optional<bool> duzenlenebilirMi;
    std::optional<bool> silinebilirMi;
    std::optional<QList<KayitGecisi>> kendiGecisleri;

    static KayitSatiri json(const Json &m);
    QString tutarMetni() const;
    bool duzenlenebilir(const KayitTuru &tur, const PersonelIzinleri &izinler) const;
    bool silinebilir(const KayitTuru &tur) const;
    // The start, else the creation time.
    QString tarih() const;
};

// "bekliyor", "olumlu", "odendi", "olumsuz" or "pasif", by the exact key.
QString durumSinifi(const QString &durum);
// Approved or paid: not deleted unless the type or the record says otherwise.
bool kilitliDurum(const QString &durum);
// The changes a row may offer under these rights, in the type's order.
QList<KayitGecisi> gecisDugmeleri(const KayitTuru &tur, const QString &durum, const PersonelIzinleri &izinler,
                                  const std::optional<QList<KayitGecisi>> &kayitGecisleri);
// "İzin", "Mesai", "Avans", "Performans", "Zimmet"; another code as it stands; "—" for none.
QString turKisaEtiket(const QString &kod);

} // namespace tarvix
