/*
 * Works out how many labels one print job may hold, cuts a list of orders into such jobs, and
 * lists the orders to report as printed.
 */
#include "app/ekranlar/kargo/etiket/etiket_baski_isleri.h"

#include "app/yazdirma/etiket/etiket_cizici.h"

#include <QSet>

#include <algorithm>

namespace tarvix {

int isBasinaEtiket(int dpi, double enMm, double boyMm) {
    const int d = dpi < 1 ? 203 : dpi;
    const qint64 w = std::max(1, EtiketCizici::mmPiksel(d, enMm));
    const qint64 h = std::max(1, EtiketCizici::mmPiksel(d, boyMm));
    // The 64-bit factors keep the product from overflowing; 800 x 800 pixels take 2,560,000 bytes,
    // which gives 39 labels.
    return int(std::clamp<qint64>(100663296LL / (w * h * 4), 5, 50));
}

QList<QList<SiparisEtiketleri>> baskiIslerineBol(const QList<SiparisEtiketleri> &siparisler, int isBasina) {
    QList<QList<SiparisEtiketleri>> isler;
    QList<SiparisEtiketleri> is;
    qsizetype toplam = 0;
    for (const SiparisEtiketleri &s : siparisler) {
        const qsizetype k = s.etiketler.size();
        // With a limit of 5, orders of 3, 2 and 4 labels give the jobs 3 + 2 and 4. The emptiness
        // test keeps an oversized first order from leaving an empty job before it.
        if (!is.isEmpty() && std::max(isBasina, 1) < toplam + k) {
            isler << is;
            is.clear();
            toplam = 0;
        }
        is << s;
        toplam += k;
    }
    if (!is.isEmpty())
        isler << is;
    return isler;
}

QList<SiparisAnahtari> basildiOgeleri(const QList<SiparisEtiketleri> &siparisler) {
    QList<SiparisAnahtari> l;
    QSet<QString> gorulen;
    for (const SiparisEtiketleri &s : siparisler) {
        if (s.siparisNo.isEmpty() || gorulen.contains(s.anahtar()))
            continue;
        gorulen.insert(s.anahtar());
        l << SiparisAnahtari{s.kanal, s.siparisNo};
    }
    return l;
}

} // namespace tarvix
