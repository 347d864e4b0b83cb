#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace tarvix {

// One right of the catalogue.
struct AyYetki {
    qint64 id = 0;
    QString etiket;
};

// One module of the rights catalogue with its rights in the server's order; rights without an id
// of 1 or more are dropped.
struct AyYetkiModulu {
    QString modulKodu;
    QString etiket;
    QList<AyYetki> yetkiler;

    // None for an entry without a module key.
    static std::optional<AyYetkiModulu> json(const Json &j);
    // A catalogue: the modules of a list (or of an object's values) in order.
    static QList<AyYetkiModulu> liste(const Json &j);
};

struct AyRol {
    qint64 id = 0;
    QString ad;
    QString aciklama;
};

struct AyDepartman {
    qint64 id = 0;
    QString ad;
};

struct AyPozisyon {
    qint64 id = 0;
    QString ad;
    std::optional<qint64> departmanId;
};

// What the user form chooses from: groups, departments, positions, the catalogue, each group's
// rights, whether the viewer may see protected personal data, and the status codes.
struct AyKullaniciSecenekleri {
    QList<AyRol> roller;
    QList<AyDepartman> departmanlar;
    QList<AyPozisyon> pozisyonlar;
    QList<AyYetkiModulu> katalog;
    QHash<qint64, QSet<qint64>> rolYetkileri;
    bool kvkkGorur = false;
    QStringList durumlar{QStringLiteral("active"), QStringLiteral("inactive"), QStringLiteral("suspended")};

    static AyKullaniciSecenekleri json(const Json &j);
    std::optional<AyRol> rol(std::optional<qint64> id) const;
    QSet<qint64> rolunYetkileri(std::optional<qint64> id) const;
    bool rolHaritasindaVar(qint64 id) const { return rolYetkileri.contains(id); }
    // The positions with no department or the given one; all without a department.
    QList<AyPozisyon> pozisyonlarFor(std::optional<qint64> departman) const;
};

// One user as the user form edits it. Protected personal data (birth date, national id, IBAN,
// address) is sent only to those who may see it.
struct AyKullaniciDetay {
    qint64 id = 0;
    QString ad;
    QString soyad;
    QString eposta;
    QString durum = QStringLiteral("active");
    QString telefon;
    QString kullaniciKodu;
    QString sicilNo;
    QString iseGiris;
    QString sonGiris;
    QString dogumTarihi;
    QString tcKimlik;
    QString iban;
    QString adres;
    QString acilKisi;
    QString notlar;
    bool kvkkGorur = false;
    bool kendisi = false;
    std::optional<qint64> rolId;
    std::optional<qint64> departmanId;
    std::optional<qint64> pozisyonId;
    QMap<qint64, QString> ozelYetkiler; // "grant" or "block"
    QSet<qint64> rolYetkileri;

    static AyKullaniciDetay json(const Json &j);
    QString adSoyad() const { return (ad + u' ' + soyad).trimmed(); }
};

// What a user save sends.
struct AyKullaniciKaydi {
    qint64 id = 0;
    QString ad;
    QString soyad;
    QString eposta;
    QString telefon;
    QString sifre; // as typed
    QString durum = QStringLiteral("active");
    QString sicilNo;
    QString acilKisi;
    QString notlar;
    std::optional<QDate> iseGiris;
    std::optional<QDate> dogumTarihi;
    QString tcKimlik;
    QString iban;
    QString adres;
    std::optional<qint64> rolId;
    std::optional<qint64> departmanId;
    std::optional<qint64> pozisyonId;
    QMap<qint64, QString> ozelYetkiler;
    bool kvkk = false;

    // The form body in the server's order: the password untrimmed and only when given (always
    // for a new user), the personal fields only with kvkk, one "overrides[id]" per exception in
    // ascending right id.
    QList<std::pair<QString, QString>> govde() const;
};

// The outcome of a user save.
struct AyKayitSonucu {
    QString mesaj;
    QString kullaniciKodu;
    QString personelIpucu;
};

} // namespace tarvix
