#pragma once

// The calendar settings form without a widget: the sections and the keys each shows, the labels
// and value texts of the save question, colour and time texts, which keys changed against the
// loaded settings and what the form refuses before sending. All of it is checked as tables.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QMap>
#include <QRgb>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

namespace tarvix {

struct TkUlke;

// One section of the settings page: its key, the navigation's short title, the card's title and
// the settings keys it shows (none for the two personal sections).
struct TkAyarBolumu {
    QString anahtar;
    QString kisaBaslik;
    QString baslik;
    QStringList anahtarlar;
};

// The seven sections in their order.
const QList<TkAyarBolumu> &tkAyarBolumleri();
// The section of a settings key: the first that shows it, else "gorunum".
QString tkAyarBolumu(const QString &anahtar);

// The five colour keys with their labels and default colours ("#5b4af5" …), in their order.
struct TkAyarRengi {
    QString anahtar;
    QString etiket;
    QString varsayilan;
    QString tur;
};
const QList<TkAyarRengi> &tkAyarRenkleri();

// A typed colour as "#rrggbb": "#" optional, three or six hex digits, surrounding blanks ignored.
std::optional<QString> tkHexDuzelt(const QString &metin);
// "7:5" → 07:05: the hour clamped to 0..23 and the minute to 0..59 (0 when missing).
QTime tkSaatOku(const QString &metin);
QString tkSaatYaz(const QTime &saat);
// The colour's darker tone for a preview's text: its HSL lightness times 0.62.
QRgb tkKoyuTon(QRgb renk);

// The caption of a key in the save question, and the text of a value of it.
QString tkAyarAlanAdi(const QString &anahtar);
QString tkAyarDegerMetni(const QString &anahtar, const Json &deger, const QList<TkUlke> &ulkeler);

// The changed keys with their current values: each key but "email_notifications" (shown, never
// sent) compared as trimmed lower-case text with the loaded value.
Json tkAyarDegisenler(const Json &taban, const Json &guncel);
// What the form refuses before sending: the working day's end not after its start, and every
// colour text that is no colour.
QList<std::pair<QString, QString>> tkAyarIstemciHatalari(const Json &guncel,
                                                         const QSet<QString> &gecersizRenkler);

} // namespace tarvix
