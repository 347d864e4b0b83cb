#pragma once

// The file routines of the shipping-management dialogs: the chooser every dialog picks its file
// through (replaceable, tests put their own), the read that refuses a file over the limit its
// button names before it is read into memory, the upload body, and the small widgets the
// previews share (badge, row-error box, bounded scroll list).

#include "app/tarvix_shared/core/api/http_istek.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <variant>

class QWidget;

namespace tarvix {

struct KgDosya {
    QString ad;
    QByteArray bayt;
};

// The path of the chosen file, empty when cancelled. The default opens the system's dialog with
// one group "CSV / Excel" (csv, txt, xlsx).
using KgDosyaSecici = std::function<QString(QWidget *baglam)>;
KgDosyaSecici &kgDosyaSecici();

// The file at the path, or the message of its refusal: larger than the limit (named in MB), or
// unreadable.
std::variant<KgDosya, QString> kgDosyaOku(const QString &yol, qint64 sinirBayt);

// A multipart body with the one file field "dosya".
HttpGovde kgDosyaGovdesi(const KgDosya &dosya);

// The preview's pieces.
QWidget *kgRozet(const QString &metin, QRgb renk);
// The light red box: the title, every line, and "… ve <n> satır daha" when the total is more.
QWidget *kgHataListesi(const QString &baslik, const QStringList &satirlar, qint64 toplam);
// A list that scrolls once it grows beyond 240 px.
QWidget *kgKaydirmali(const QStringList &satirlar);

} // namespace tarvix
