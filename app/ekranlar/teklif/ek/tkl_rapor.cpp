/*
 * Holds the report's formatting and sizing rules as functions that depend on nothing but their
 * arguments and keep no state between calls. The text functions turn server values into
 * Turkish-style strings, while the numeric ones give the grid and trend widgets their column count
 * and bar height.
 */
#include "app/ekranlar/teklif/ek/tkl_rapor.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tarvix {

using namespace Tema::Palet;

QString tklRaporYuzde(const Json &deger) {
    const double d = azD(deger);
    // 42.0 is whole and gives "%42"; 42.04 is not, so it gives "%42,0".
    if (d == std::trunc(d))
        return u'%' + QString::number(qint64(d));
    return u'%' + QString::number(d, 'f', 1).replace(u'.', u',');
}

QString tklRaporPara(const QString &para, double tutar) {
    const QString kod = para.trimmed().toUpper();
    if (kod == u"TRY" || kod == u"EUR" || kod == u"USD")
        return crPara(tutar, kod);
    return crSayi(tutar);
}

QRgb tklRaporDurumRengi(const QString &ad) {
    const QString k = kucukHarfTr(ad);
    // The first part found wins, so the order is a priority. The parts must stay lower case,
    // because they are sought in the lower-cased name.
    static const std::pair<const char *, QRgb> kParcalar[] = {
        {"dönüşen", yesil500}, {"satış", yesil500},    {"potansiyel", mavi500}, {"hazırlık", amber500},
        {"ertelen", mor500},   {"kaybed", kirmizi500}, {"iptal", gri400}};
    for (const auto &[parca, renk] : kParcalar)
        if (k.contains(QString::fromUtf8(parca)))
            return renk;
    return gri500;
}

TklPay tklRaporPayi(qint64 adet, qint64 toplam) {
    // Keeps the division below away from a zero total.
    if (toplam < 1)
        return {};
    const double oran = double(adet) / double(toplam);
    return {int(std::round(oran * 100)), oran};
}

int tklRaporSutunlari(int genislik, int enAz, int enCok) {
    // n cells need n - 1 gaps, so one gap is added to the width before dividing: 640 px with 200
    // px cells gives 654 / 214 = 3.
    const int sigan = (genislik + 14) / std::max(1, enAz + 14);
    // At least 1 even at width 0, since the grid divides by this count.
    return std::max(1, std::min(sigan, std::max(1, enCok)));
}

double tklTrendYuksekligi(qint64 adet, qint64 olcek) {
    // A count of 5 on a scale of 20 gives 40 px; a count of 0 still shows 2 px.
    return std::max(2.0, double(adet) / double(std::max<qint64>(1, olcek)) * 160);
}

QString tklAyEtiketi(const QString &ay) {
    const QStringList p = ay.split(u'-');
    if (p.size() < 2)
        return ay;
    static const char *const kAylar[] = {"Oca", "Şub", "Mar", "Nis", "May", "Haz",
                                         "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};
    bool tamam = false;
    const int n = p.at(1).toInt(&tamam);
    // The month needs two digits: "2025-3" gives "3", not "Mar".
    if (!tamam || p.at(1).size() != 2 || n < 1 || n > 12)
        return p.at(1);
    return QString::fromUtf8(kAylar[n - 1]);
}

QString tklOrtalamaGun(const Json &deger) {
    if (deger.is_null())
        return QStringLiteral("—");
    return azS(deger).replace(u'.', u',') + QStringLiteral(" gün");
}

} // namespace tarvix
