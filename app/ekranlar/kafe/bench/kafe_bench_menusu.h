#pragma once

// What the cafe benches share: a measure's times with its median-and-worst line, and a large
// menu made the same way every run.
#include "app/ekranlar/kafe/kafe_menu.h"

#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace tarvix::kafe_bench {

struct Olcum {
    std::vector<double> sureler;
    void ekle(double d) { sureler.push_back(d); }
    void yaz(const char *ad) {
        std::sort(sureler.begin(), sureler.end());
        std::printf("%-52s median %7.2f ms   worst %7.2f ms   (%zu runs, frame 16.7 ms)\n", ad,
                    sureler[sureler.size() / 2], sureler.back(), sureler.size());
    }
};

// 24 categories and 2,000 products named from adlar with their number, in categories by turn and
// priced 20 to 419 by a generator seeded with tohum; ek sets what a bench wants more of a product.
inline KafeMenu buyukMenu(const std::vector<const char *> &adlar, quint32 tohum,
                          const std::function<void(KafeUrun &, int)> &ek = {}) {
    KafeMenu m;
    for (int k = 1; k <= 24; ++k) {
        KafeKategori c;
        c.id = k;
        c.ad = QStringLiteral("Kategori %1").arg(k);
        m.kategoriler << c;
    }
    QRandomGenerator r(tohum);
    for (int i = 1; i <= 2000; ++i) {
        KafeUrun u;
        u.id = i;
        u.kategoriId = 1 + i % 24;
        u.ad = QStringLiteral("%1 %2").arg(QString::fromUtf8(adlar[r.bounded(quint32(adlar.size()))])).arg(i);
        u.fiyat = u.satisFiyati = 20 + r.bounded(400);
        if (ek)
            ek(u, i);
        m.urunler << u;
    }
    return m;
}

} // namespace tarvix::kafe_bench
