#pragma once

#include "app/kit/dpx_sayi.h"

// The catalogue screen's rules without a widget: the load's query, the price read and shown, the
// choice lists of the windows (a category never offered as its own ancestor), the order and
// number fields read as they are sent.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix::katalog {

using Secenek = std::pair<qint64, QString>;

// "urunler", "kategoriler" or "markalar"; anything else the products tab.
QString sekme(const std::optional<QString> &rotadan);
// {"sekme"} and "q" (trimmed) only on the products tab and only when not empty.
QList<std::pair<QString, QString>> sorgu(const QString &sekme, const QString &arama);
// An id: a number, else the whole-number parse of its text, else 0.
qint64 kimlik(const Json &v);
// A price: a number as it is; a text with a decimal comma read the Turkish way, else with a point.
double fiyat(const Json &v);
// "1.234,50 EUR": the money text without its " ₺", a blank, the code.
QString fiyatMetni(const QString &para, double fiyat);
// (0, ilk) then one pair per element ("id", "baslik"), leaving out haric.
QList<Secenek> secenekler(const QList<Json> &liste, const QString &ilk, const QList<qint64> &haric = {});
qint64 gecerliId(qint64 id, const QList<Secenek> &secenekler);
// The parent choices of a category: "— (Ana)" and every loaded category but the edited one and
// its descendants.
QList<Secenek> ustSecenekleri(const QList<Json> &kategoriler, qint64 id);
// Empty is 0; else the whole number the kit's reader reads ("1.000" a thousand, "2,0" two, "2,5"
// none), or none.
std::optional<qint64> siraOku(const QString &metin);
// A catalogue product's price (oran: its discount or VAT rate, 0 to 100 %), read by the kit's one
// reader: four decimals below 10^12; "1.234" is 1234 and "12.50" is asked.
DpxSayiKurali sayiKurali(bool oran);
// Empty is "0"; else the machine form of the typed number ("1234.5"), or none.
std::optional<QString> sayiMetni(const QString &metin, const DpxSayiKurali &kural);
// What a number field shows once left: the number it will send in its edit form ("1234,5"), or
// the text unchanged when it is none.
QString ayrilinca(const QString &metin, const DpxSayiKurali &kural);

} // namespace tarvix::katalog
