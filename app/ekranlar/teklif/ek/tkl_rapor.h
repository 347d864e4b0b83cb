#pragma once

// The quote report's reading and text rules, without a widget: the percent text, the money text
// with the currency's symbol, the status colour, a status's share, the report grid's column count,
// the trend's bar height and month label, and the average acceptance time.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QRgb>
#include <QString>

namespace tarvix {

// "%42" for a whole value, else one decimal with a comma ("%42,5"); an unreadable value is 0.
QString tklRaporYuzde(const Json &deger);
// The project's money text with the symbol after the amount ("1.234,50 €", "-1.234,50 ₺"); a code
// without a known symbol gives the bare amount ("1.234,50").
QString tklRaporPara(const QString &para, double tutar);
// The colour of a status by the parts of its Turkish lower-cased name ("Satışa Dönüşen" green).
QRgb tklRaporDurumRengi(const QString &ad);
// A status's share of the total in whole percent (halves away from zero) and its bar fraction;
// both 0 when the total is below 1.
struct TklPay {
    int yuzde = 0;
    double oran = 0;
};
TklPay tklRaporPayi(qint64 adet, qint64 toplam);
// The columns of a report grid of hucre cells at least enAz wide (14 px apart) in genislik.
int tklRaporSutunlari(int genislik, int enAz, int enCok);
// The trend bar's height in px: at least 2, 160 for the largest month.
double tklTrendYuksekligi(qint64 adet, qint64 olcek);
// "2025-03" → "Mar"; a month the table lacks as given; a value without "-" whole.
QString tklAyEtiketi(const QString &ay);
// "3,5 gün", "3 gün", "3,0 gün" for 3.0; "—" for null or a missing value.
QString tklOrtalamaGun(const Json &deger);

} // namespace tarvix
