#pragma once

// The support tickets as the server sends them. Every reader takes the documented defaults for a
// missing or null value and fails the whole read (DestekOkumaHatasi, no ApiException) on a value
// of another JSON type: a ticket half read is never shown.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <stdexcept>

class QUrlQuery;

namespace tarvix {

// A value of the wrong JSON type in a support answer.
class DestekOkumaHatasi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DestekEk {
    qint64 id = 0;
    QString orijinalAd = QStringLiteral("dosya");
    QString mime;
    qint64 boyut = 0;
    QString boyutMetni;
    bool gorselMi = false;

    static DestekEk json(const Json &j);
    bool operator==(const DestekEk &) const = default;
};

struct DestekMesaj {
    qint64 id = 0;
    QString gonderenTip = QStringLiteral("kullanici");
    QString gonderenAd;
    QString mesaj;
    QString createdAt;
    QList<DestekEk> ekler;

    // A status note written by the server.
    bool sistemMi() const { return gonderenTip == u"sistem"; }
    // A message of the support team.
    bool adminMi() const { return gonderenTip == u"admin"; }

    static DestekMesaj json(const Json &j);
    bool operator==(const DestekMesaj &) const = default;
};

struct DestekTalep {
    qint64 id = 0;
    QString talepNo;
    QString konu;
    QString kategori;
    QString kategoriEtiket;
    QString oncelik = QStringLiteral("normal");
    QString oncelikEtiket;
    QString durum = QStringLiteral("acik");
    QString durumEtiket;
    qint64 mesajSayisi = 0;
    qint64 kullaniciOkunmamis = 0;
    QString acan;
    QString createdAt;
    QString sonMesajAt;
    std::optional<qint64> puan;
    QString puanYorum;
    QString kapanmaTarihi;

    static DestekTalep json(const Json &j);
    bool operator==(const DestekTalep &) const = default;
};

struct DestekSecenek {
    QString deger;
    QString etiket;

    static DestekSecenek json(const Json &j);
    bool operator==(const DestekSecenek &) const = default;
};

struct DestekSozluk {
    QList<DestekSecenek> kategoriler;
    QList<DestekSecenek> oncelikler;
    QList<DestekSecenek> durumlar;

    // The options the client knows without asking.
    static const DestekSozluk &yerlesik();
    static DestekSozluk json(const Json &j);
    bool operator==(const DestekSozluk &) const = default;
};

struct DestekListe {
    QList<DestekTalep> items;
    // One count per status value and "toplam" for all.
    QMap<QString, qint64> sayilar;
    // The list holds every ticket of the company, not only the user's own.
    bool firmaKapsami = false;
    DestekSozluk sozluk;

    static DestekListe json(const Json &j);
    qint64 sayi(const QString &durum) const { return sayilar.value(durum, 0); }
};

struct DestekDetay {
    DestekTalep talep;
    QList<DestekMesaj> mesajlar;

    static DestekDetay json(const Json &j);
};

// A file to upload: the name sent with the part and its bytes.
struct DestekYeniEk {
    QString ad;
    QByteArray bayt;
    bool operator==(const DestekYeniEk &) const = default;
};

// The query of the ticket list; each field empty when not in use.
struct DestekSorgusu {
    QString durum;
    QString kategori;
    QString q;

    // A support route's query parameters: a status or category only when the client knows it,
    // the search cut as it would be sent.
    static DestekSorgusu rotadan(const QUrlQuery &sorgu);

    struct Degisim {
        std::optional<QString> durum{};
        std::optional<QString> kategori{};
        std::optional<QString> q{};
    };
    DestekSorgusu copyWith(const Degisim &d) const;
    bool filtreli() const { return !durum.isEmpty() || !kategori.isEmpty() || !q.isEmpty(); }
    QString metin() const;
    bool operator==(const DestekSorgusu &) const = default;
};

size_t qHash(const DestekSorgusu &s, size_t tohum = 0);

} // namespace tarvix
