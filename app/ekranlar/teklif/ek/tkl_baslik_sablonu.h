#pragma once

// The header templates' rules without a widget: the colour texts, a slot's picked image checked
// by its name's type and size, and the multipart form a save sends.

#include "app/kit/yuklenecek_gorsel.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace tarvix {

struct HttpCokParca;

namespace tanim {

inline constexpr qint64 kBaslikGorselEnCok = 5 * 1024 * 1024;
inline const QStringList kSlotlar{QStringLiteral("logo1"), QStringLiteral("logo2"),
                                  QStringLiteral("filigran")};
// The band and background a new template starts with, and a stored colour text that is none.
inline const QString kBantVarsayilan = QStringLiteral("#8C8C8C");
inline const QString kZeminVarsayilan = QStringLiteral("#ffffff");
inline const QStringList kPalet{
    QStringLiteral("#FFFFFF"), QStringLiteral("#F1F5F9"), QStringLiteral("#8C8C8C"),
    QStringLiteral("#334155"), QStringLiteral("#0F172A"), QStringLiteral("#2563EB"),
    QStringLiteral("#0F766E"), QStringLiteral("#15803D"), QStringLiteral("#D97706"),
    QStringLiteral("#DC2626"), QStringLiteral("#6D28D9")};

// "#" and six hexadecimal digits, nothing else (the text as given; callers trim it).
bool renkDogru(const QString &metin);
// The colour of the trimmed text when it is one, else the fallback.
QColor renk(const QString &metin, const QColor &yedek);
// The trimmed text when it is a colour, else the fallback text.
QString renkGecerli(const QString &metin, const QString &yedek);

// A slot's new pick from the images the image area reports: each checked by its name's type
// (jpg, jpeg, png, webp) and its size (at most 5,242,880 bytes). The accepted ones replace the
// pick; when some were refused and none accepted, the earlier pick stays. retler gets the reasons.
YuklenecekGorseller gorselKoy(const YuklenecekGorseller &onceki, const YuklenecekGorseller &gelen,
                              QStringList *retler);

// The save's form: the text fields in the server's order, then one file part per slot with a pick.
struct BaslikFormu {
    qint64 id = 0;
    QString baslik, bantRengi, renk, aciklama;
    QString kenarlar[4]; // top, bottom, left, right as typed
    bool varsayilan = false;
    YuklenecekGorseller gorseller[3]; // logo1, logo2, filigran
};
HttpCokParca cokParcaliForm(const BaslikFormu &form);
// The form as the request id is kept by: unchanged input, the same text.
QByteArray formIzi(const BaslikFormu &form);
// "etiket: neden" per refused image of the reply's "data"."reddedilen".
QStringList reddedilenler(const Json &zarf);

} // namespace tanim
} // namespace tarvix
