#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace tarvix {

// A route's query parameters by name, decoded as an HTML form does ("+" is a blank); where a
// name repeats the last value counts, and a name without "=" has the empty text.
using RotaParametreleri = QHash<QString, QString>;

// A route text ("/musteriler?tip=musteri") taken apart. The route is read leniently as a URL
// reference; a text that does not read as one is the path as a whole, with no parameters.
// Paths are compared exactly by their users: no case folding, no trimming of a trailing "/".
struct RotaParcalari {
    QString metin; // the whole route text, as given
    QString yol;
    RotaParametreleri sorgu;

    static RotaParcalari ayristir(const QString &rota);

    bool operator==(const RotaParcalari &) const = default;
};

// The path of a route text, by the same reading.
QString rotaYolu(const QString &rota);

// A whole decimal number with an optional sign and blanks around it; none for anything else,
// including numbers that do not fit in 64 bits.
std::optional<qint64> tamSayiOku(const QString &metin);

// A text parameter: its value, or the empty text when the name is absent.
QString sorguMetni(const RotaParametreleri &sorgu, const QString &ad);
// A number parameter: its value read by tamSayiOku; absent, empty or unreadable gives varsayilan.
qint64 sorguSayisi(const RotaParametreleri &sorgu, const QString &ad, qint64 varsayilan = 0);
// The same for a field of int width: a value outside int's range is unreadable too.
int sorguTamSayisi(const RotaParametreleri &sorgu, const QString &ad, int varsayilan = 0);

} // namespace tarvix
