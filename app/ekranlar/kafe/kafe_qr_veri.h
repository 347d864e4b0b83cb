#pragma once

// What the QR settings screen edits and lists, apart from its widgets: the draft of the twelve
// settings with its change list and checks, the theme colour, the table codes with their grouping
// by hall and the wording of the last scan, and which addresses may go to the system's browser.

#include "app/ekranlar/kafe/kafe_veri.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

namespace tarvix {

// The mode's short word in the header chip: "Kapalı", "Garson onaylı", "Doğrudan".
QString kafeQrModKisaEtiketi(KafeQrMod mod);

struct KafeQrTaslak {
    KafeQrMod mod = KafeQrMod::kapali;
    bool menuAktif = true;
    bool fiyatGoster = true;
    bool stoksuzlariGizle = false;
    QString temaRengi{};
    QString logoUrl{};
    QString kapakUrl{};
    QString isletmeAdi{};
    QString calismaSaatleri{};
    QString wifiAdi{};
    QString wifiSifre{};
    QString instagramUrl{};

    static KafeQrTaslak den(const KafeQrAyarlar &ayarlar);
    // The keys that differ from the settings, in a fixed order, with the values to send: texts
    // trimmed (the colour compared without letter case, sent as typed), flags as they are.
    Json fark(const KafeQrAyarlar &ayarlar) const;
    // The first check that fails: the colour, then the logo and cover addresses.
    std::optional<QString> hata() const;
    bool operator==(const KafeQrTaslak &) const = default;
};

// The user's name for a key of the change list ("Sipariş modu", "Tema rengi" …).
QString kafeQrAlanAdi(const std::string &anahtar);
// "#RRGGBB" as an opaque colour; none for anything else.
std::optional<QColor> kafeQrRenkCoz(const QString &metin);

// One table's QR code.
struct KafeQrKod {
    qint64 masaId = 0;
    QString masa{};
    qint64 salonId = 0;
    QString salon{};
    QString url{};
    QString durum{}; // "active", "passive", "revoked"; anything else: no code
    qint64 okutma = 0;
    std::optional<QDateTime> sonOkutma{};

    bool aktif() const { return durum == u"active"; }
    static KafeQrKod json(const Json &m);
    bool operator==(const KafeQrKod &) const = default;
};

// The codes by hall, in the order the halls first appear; "Salonsuz" for a code without a hall.
QList<std::pair<QString, QList<KafeQrKod>>> kafeQrSalonGruplari(const QList<KafeQrKod> &kodlar);
// "az önce", "12 dk önce", "3 sa önce", "2 gün önce", else the day; "Henüz okutulmadı" for none.
QString kafeQrSonOkutma(const std::optional<QDateTime> &zaman, const QDateTime &simdi);
// The address a code may hand to the system's browser: http or https with a host only, so a
// "file:", "javascript:" or any other scheme from the server never reaches the opener.
std::optional<QUrl> kafeQrAcilabilirAdres(const QString &url);

} // namespace tarvix
