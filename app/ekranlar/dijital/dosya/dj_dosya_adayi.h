#pragma once

#include "app/ekranlar/dijital/dj_okuyucular.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

struct DjDosyaCarisi;

// One file waiting in the add dialog: where it is, its name and size, and how its upload went.
// The request id stays with the file while it is the same file, so a resend after a lost answer
// is stored once.
struct DjDosyaAdayi {
    quint64 anahtar = 0; // the dialog's own number for the row
    QString yol;
    QString ad;
    qint64 boyut = 0;
    QString durum = QStringLiteral("bekliyor"); // "bekliyor", "yukleniyor", "tamam", "hata"
    QString hata;
    bool belirsiz = false; // the last answer was lost: the file may be on the server
    QString kimlik;

    QString uzanti() const;
    bool gorsel() const;
};

// A file as a pick or a drop gives it: its path and, when the platform knows it, its length.
struct DjSecilenDosya {
    QString yol;
    std::optional<qint64> boyut{};
};

inline constexpr int kDjEnFazlaAday = 10;

// The lower-case text after the name's last ".", "" without one.
QString djUzanti(const QString &ad);
bool djGorselUzanti(const QString &uzanti);
bool djVideoUzanti(const QString &uzanti);
bool djBelgeUzanti(const QString &uzanti);
// The limit of the extension's kind (the image limit for anything else).
qint64 djBoyutSiniri(const QString &uzanti);
// "8,0 MB" above 1,048,575 bytes, else KiB rounded up with " KB".
QString djBoyutMetni(qint64 bayt);
// "gorsel", "video", "pdf", else "diger".
QString djOnerilenKategori(const QString &uzanti);
// The categories files are uploaded to: all but the links' one.
DjSozluk djYuklemeKategorileri(const DjSozluk &kategoriler);
// The client selector's items: "— Müşteri seçin —" (0), then every client ("Müşteri #<id>"
// without a name).
QList<std::pair<qint64, QString>> djCariSecenekleri(const QList<DjDosyaCarisi> &cariler);

// Adds the files of one pick or drop in their order, each checked as it comes (type, size read
// from disk when not given, empty, the kind's limit, a path already listed skipped silently, at
// most ten in the list: the rest of the batch is not looked at). The messages of the refused
// ones, in order.
QStringList djAdaylariEkle(QList<DjDosyaAdayi> &adaylar, const QList<DjSecilenDosya> &dosyalar,
                           quint64 &sonrakiAnahtar);

// The error of a link address, none when it may be added: trimmed, a whole http or https address
// with a host and no user part (strict parsing), at most 500 characters.
std::optional<QString> djLinkHatasi(const QString &adres);

} // namespace tarvix
