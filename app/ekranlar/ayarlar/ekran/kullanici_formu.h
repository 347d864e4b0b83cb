#pragma once

#include "app/ekranlar/ayarlar/veri/ay_yetkiler.h"

#include <QDate>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// The typed texts of the user form, kept by its editors.
struct AyKullaniciMetinleri {
    QString ad, soyad, eposta, telefon, sifre, sicilNo, tcKimlik, iban, adres, acilKisi, notlar;
};

// What the user form decides without drawing: the choices (status, group, department, position,
// dates, exceptions), the tab, the error and its field; the rights a group gives and the ones in
// effect; the checks and the save record.
struct KullaniciFormuPenceresiState {
    AyKullaniciSecenekleri secenekler;
    std::optional<AyKullaniciDetay> detay;
    QString durum = QStringLiteral("active");
    std::optional<qint64> rolId;
    std::optional<qint64> departmanId;
    std::optional<qint64> pozisyonId;
    std::optional<QDate> iseGiris;
    std::optional<QDate> dogumTarihi;
    QMap<qint64, QString> ozel; // right id → "grant" / "block"
    int sekme = 0;
    QString hata;
    QString hataAlani;

    static KullaniciFormuPenceresiState yeni(AyKullaniciSecenekleri secenekler);
    static KullaniciFormuPenceresiState duzenle(AyKullaniciSecenekleri secenekler, AyKullaniciDetay detay);
    // The editors' first texts: the detail's, the protected ones only when they may be seen.
    AyKullaniciMetinleri ilkMetinler() const;

    bool yeniMi() const { return !detay.has_value(); }
    // The viewer edits their own record: status, group and exceptions are read-only.
    bool kilitli() const { return detay && detay->kendisi; }
    // Protected personal data may be seen (and is sent).
    bool kvkk() const { return detay ? detay->kvkkGorur : secenekler.kvkkGorur; }

    // The chosen group's rights; the detail's for the group it came with when the lookups have none.
    QSet<qint64> roldenGelen() const;
    bool etkin(qint64 yetki) const;
    // "inherit" drops the exception; "grant" or "block" sets it.
    void ozelAyarla(qint64 yetki, const QString &deger);
    // The position goes unless the new department keeps it; clearing the department keeps it.
    void departmanSec(std::optional<qint64> departman);
    int verilen() const;
    int engellenen() const;

    // The tab of a field key: exceptions and the group 2, employee data 1, the rest 0.
    static int alanSekmesi(const QString &alan);
    // The first failed check as (field, message), or none.
    std::optional<std::pair<QString, QString>> denetle(const AyKullaniciMetinleri &m) const;
    AyKullaniciKaydi kayit(const AyKullaniciMetinleri &m) const;
};

} // namespace tarvix
