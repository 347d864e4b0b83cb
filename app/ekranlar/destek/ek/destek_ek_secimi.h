#pragma once

// Choosing the files of a new ticket or a reply and checking them: at most 5 a message, at most
// 10 MB each, only PNG, JPEG, GIF, WEBP and PDF, told by their leading bytes and never by their
// names.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

struct DestekYeniEk;

enum class DestekEkTuru { png, jpeg, gif, webp, pdf };

// The type the leading bytes say; none for anything else.
std::optional<DestekEkTuru> destekEkTuru(QByteArrayView bayt);
// The extension a file of that type is written with ("jpg" for JPEG); "bin" for none.
QString destekEkUzantisi(std::optional<DestekEkTuru> tur);

inline constexpr int kDestekEnFazlaEk = 5;
inline constexpr qint64 kDestekEnBuyukEk = 10485760;

// One file as it came from the dialog or the drop, before the checks.
struct DestekSecilenDosya {
    QString yol;
    // The size the dialog or the drop reported; none: the size on disk.
    std::optional<qint64> boyut{};
};

// One file as read from the disk: the bytes only for a file that passed the reading checks, a
// refusal found while reading, or neither (the merge decides on the size).
struct DestekHamDosya {
    QString ad;
    qint64 boyut = 0;
    std::optional<QByteArray> bayt;
    std::optional<QString> red;
};

// One accepted attachment waiting to be sent; its size is that of its bytes.
struct DestekEkAdayi {
    QString ad;
    QByteArray bayt;
    DestekEkTuru tur = DestekEkTuru::png;
    // The screen picture the new-ticket window adds, not a chosen file.
    bool ekranGoruntusu = false;

    qint64 boyut() const { return bayt.size(); }
    DestekYeniEk yeniEk() const;
    bool operator==(const DestekEkAdayi &) const = default;
};

struct DestekEkReddi {
    QString ad;
    QString neden;

    QString metin() const { return ad + QStringLiteral(": ") + neden; }
    bool operator==(const DestekEkReddi &) const = default;
};

namespace destek_red {
inline const QString kOkunamadi = QStringLiteral("Dosya okunamadı (klasör ya da erişim yok).");
inline const QString kBos = QStringLiteral("Dosya boş.");
inline const QString kTur = QStringLiteral("Yalnız görsel (PNG, JPG, WEBP, GIF) veya PDF eklenebilir.");
inline const QString kSayi = QStringLiteral("En fazla 5 dosya eklenebilir.");
// "10 MB sınırını aşıyor (10,0 MB)."
QString buyuk(qint64 boyut);
} // namespace destek_red

// Reads the chosen or dropped files one after another; kalan is the number of free places and
// mevcut the attachments already held (the same file again, or one already held, is skipped
// without a word).
QList<DestekHamDosya> destekDosyalariOku(const QList<DestekSecilenDosya> &dosyalar, int kalan,
                                         const QList<DestekEkAdayi> &mevcut);
// Merges the read files into the held attachments: the new list and this round's refusals.
std::pair<QList<DestekEkAdayi>, QList<DestekEkReddi>> destekEkleriEkle(const QList<DestekEkAdayi> &mevcut,
                                                                       const QList<DestekHamDosya> &ham);

} // namespace tarvix
