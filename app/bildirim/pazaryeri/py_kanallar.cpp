/*
 * Holds the table of known marketplaces and builds order detail paths from it. A row is found by
 * its code, and its detail prefix is joined with the encoded order number.
 */
#include "app/bildirim/pazaryeri/py_kanallar.h"

#include <QByteArray>
#include <QUrl>

#include <iterator>

namespace tarvix {

namespace {

// The table is static, so the span and row pointers handed out stay valid. Each detail prefix ends
// in "=", as the number is appended directly; a null one makes pyDetayYolu return an empty path.
constexpr PyKanal kKanallar[] = {
    {"trendyol", "Trendyol", "/trendyol/siparisler", "/trendyol/siparis-detay?no="},
    {"hepsiburada", "Hepsiburada", "/hepsiburada/siparisler", "/hepsiburada/siparis/detay-sayfa?siparis_no="},
    {"n11", "n11", "/n11/siparisler", "/n11/siparis/detay-sayfa?siparis_no="},
    {"pttavm", "PTT AVM", "/pttavm/siparisler", "/pttavm/siparis-detay?siparis_no="},
    {"trendruum", "Trendruum", "/trendruum/siparisler", nullptr},
    {"pazarama", "Pazarama", "/pazarama/siparisler", "/pazarama/siparis/detay-sayfa?siparis_no="},
};

} // namespace

std::span<const PyKanal> pyKanallar() {
    return kKanallar;
}

const PyKanal *pyKanal(QStringView kod) {
    for (const PyKanal &k : kKanallar)
        if (kod == QLatin1String(k.kod))
            return &k;
    return nullptr;
}

QString pyFormKodla(const QString &deger) {
    // Blanks are spared here so they can become "+"; a real plus is already "%2B" by then. "A 1+2"
    // gives "A+1%2B2".
    QByteArray kodlu = QUrl::toPercentEncoding(deger, QByteArrayLiteral(" "));
    kodlu.replace(' ', '+');
    return QString::fromLatin1(kodlu);
}

QString pyDetayYolu(const PyKanal &kanal, const QString &siparisNo) {
    const QString no = siparisNo.trimmed();
    if (no.isEmpty() || !kanal.detay)
        return {};
    return QString::fromLatin1(kanal.detay) + pyFormKodla(no);
}

} // namespace tarvix
