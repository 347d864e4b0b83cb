#pragma once

// The file routines of the shipping-management dialogs: the chooser every dialog picks its file
// through (replaceable, tests put their own), the read that refuses a file over the limit its
// button names before it is read into memory, the upload body, and the small widgets the
// previews share (badge, row-error box, bounded scroll list).

#include "app/tarvix_shared/core/api/http_istek.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <variant>

class QObject;
class QWidget;

namespace tarvix {

class AzIstemci;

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

// What a dialog that previews a chosen file shows: the server's preview, the error line, the
// file's name, and whether the file is being sent.
struct KgDosyaOnizlemesi {
    std::optional<Json> onizleme;
    QString hata;
    QString dosyaAdi;
    bool mesgul = false;
};

// Lets the user choose a file (kgDosyaSecici), reads it within sinirBayt and posts it to yol for
// the server's preview (two minutes at most), telling every change through degisti while sahip
// lives. True when the preview came and sahip still lives: the caller tells the last change. False
// when nothing was chosen, the file was refused, the post failed (each told already) or sahip went.
QCoro::Task<bool> kgDosyaOnizle(QObject *sahip, KgDosyaOnizlemesi &durum, AzIstemci &istemci, QWidget *baglam,
                                qint64 sinirBayt, QString yol, std::function<void()> degisti);

// The preview's pieces.
QWidget *kgRozet(const QString &metin, QRgb renk);
// The light red box: the title, every line, and "… ve <n> satır daha" when the total is more.
QWidget *kgHataListesi(const QString &baslik, const QStringList &satirlar, qint64 toplam);
// A list that scrolls once it grows beyond 240 px.
QWidget *kgKaydirmali(const QStringList &satirlar);

} // namespace tarvix
