// The promotions against the stand-in started with 2,000 coupons. It reports switching to the
// coupons tab and changing its filter ("Tümü", then "Aktif"), each with the table repainted,
// against a bare QTableWidget given the same texts and painted (the aim: within one frame,
// 16.7 ms, of it). Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/eticaret/bench/et_olcum_oturumu.h"
#include "app/ekranlar/eticaret/kampanya_denetleyici.h"
#include "app/ekranlar/eticaret/kampanya_ekrani.h"
#include "app/ekranlar/eticaret/bench/tablo_cizimi.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "bench/olcum.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::bench;
using namespace tarvix::test;

namespace {

// The same texts in a bare table: set and painted.
double yalin(const QList<KmpKupon> &l) {
    return yalinTabloCiz(int(l.size()), 7, [&](QTableWidget &t) {
        for (int i = 0; i < l.size(); ++i) {
            const KmpKupon &k = l[i];
            const QStringList m{k.kod,
                                k.baslik + u'\n' + kmpKuponKosullari(k),
                                kmpKuponIndirimi(k),
                                k.baslangic,
                                kmpKullanim(k),
                                kmpAdet(k.rapor.indirim),
                                kmpAdet(k.rapor.ciro)};
            for (int s = 0; s < m.size(); ++s)
                t.setItem(i, s, new QTableWidgetItem(m[s]));
        }
    });
}

} // namespace

int main(int argc, char **argv) {
    EtOlcumOturumu oturum(argc, argv);
    if (!oturum.kur({QStringLiteral("--eticaret-kupon"), QStringLiteral("2000")}, 120000,
                    QStringLiteral("eticaret@tarvix.local")))
        return 1;
    AuthOrtami &auth = oturum.auth();
    KampanyaEkrani ekran(auth.kapsayici, QStringLiteral("kampanyalar"));
    ekran.resize(1400, 860);
    ekran.show();
    KampanyaDenetleyici *d = ekran.denetleyici();
    kosulBekle([&] { return d->durum().deger.has_value() && !d->yukleniyor(); }, 120000);
    const qsizetype kuponlar = d->durum().deger ? d->durum().deger->kuponlar.size() : 0;
    std::vector<double> sekme, filtre, bare;
    for (int i = 0; i < 7; ++i) {
        ekran._sekmeSec(QStringLiteral("kampanyalar"));
        sekme.push_back(tabloCiz(ekran, [&] { ekran._sekmeSec(QStringLiteral("kuponlar")); }));
        filtre.push_back(tabloCiz(ekran, [&] { d->filtreSec(QStringLiteral("tum")); }));
        filtre.push_back(tabloCiz(ekran, [&] { d->filtreSec(QStringLiteral("aktif")); }));
        d->filtreSec(QStringLiteral("tum"));
        bare.push_back(yalin(d->kuponlar()));
        d->filtreSec(QStringLiteral("aktif"));
    }
    std::printf("%lld coupons\n", qlonglong(kuponlar));
    std::printf("coupons tab %.1f ms, filter change %.1f ms; bare QTableWidget of all %.1f ms (within 16.7 "
                "ms of it)\n",
                ortanca(sekme), ortanca(filtre), ortanca(bare));
    const bool tamam = ortanca(sekme) <= ortanca(bare) + 16.7 && ortanca(filtre) <= ortanca(bare) + 16.7;
    return tamam ? 0 : 2;
}
