// The contract screens' gallery: the stand-in runs in the process, a demo user signs in, and the
// contract list, editor and clause library show its data. With "--png-klasoru DIR" each case is
// drawn into DIR at both sizes and the program exits.
#include "app/ekranlar/teklif/araclar/teklif_galerisi.h"
#include "app/ekranlar/teklif/ek/madde_kutuphanesi_ekrani.h"
#include "app/ekranlar/teklif/ek/sozlesme_detay_ekrani.h"
#include "app/ekranlar/teklif/ek/sozlesmeler_ekrani.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/sz_cerceve.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/galeri.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;

namespace {

struct Galeri : DemoOturumu {
    // The contract screens ask before they leave for another route: here they stay.
    bool girisYap(qint64 kullanici) {
        if (!DemoOturumu::girisYap(kullanici))
            return false;
        szSorular(*oturum).git = [](QString) {
        };
        return true;
    }
};

bool kaydet(QWidget *w, const QString &yol) {
    return pngKaydet(w, yol, 400);
}

bool hazir(SzAkis *a) {
    return kosulBekle([a] { return a->veri().has_value() && !a->yukleniyor(); }, 10000);
}

// The first contract of the list that is (or is not) locked.
qint64 sozlesmeBul(SozlesmelerEkrani &s, bool kilitli) {
    for (const Json &r : azL(azAlan(*s.akis()->veri(), "sozlesmeler")))
        if ((azAlan(r, "kilit") == Json(true)) == kilitli)
            return azI(r["id"]);
    return 0;
}

int pngYaz(Galeri &g, const QString &klasor) {
    QDir().mkpath(klasor);
    bool tamam = true;
    for (const auto &[ad, kullanici] : {std::pair{"hazirlayan", 9}, std::pair{"izleyici", 10}}) {
        if (!g.girisYap(kullanici))
            return 1;
        for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
            const QString ek =
                QStringLiteral("%1_%2x%3.png").arg(QLatin1String(ad)).arg(boyut.width()).arg(boyut.height());
            auto s = std::make_unique<SozlesmelerEkrani>(*g.oturum);
            s->resize(boyut);
            s->show();
            if (!hazir(s->akis()))
                return 1;
            tamam &= kaydet(s.get(), klasor + QStringLiteral("/liste_") + ek);
            const qint64 acik = sozlesmeBul(*s, false), kilitli = sozlesmeBul(*s, true);
            for (const auto &[tur, id] : {std::pair{"sozlesme", acik}, std::pair{"kilitli", kilitli}}) {
                if (id < 1)
                    continue;
                auto e = std::make_unique<SozlesmeDetayEkrani>(*g.oturum, id);
                e->resize(boyut);
                e->show();
                if (!hazir(e->akis()))
                    return 1;
                tamam &= kaydet(e.get(), klasor + u'/' + QLatin1String(tur) + u'_' + ek);
                if (id != acik)
                    continue;
                // The form's save row with a change not yet saved, scrolled into view.
                e->degerAyarla(QStringLiteral("yetkili_mahkeme"), QStringLiteral("İstanbul (Çağlayan)"));
                if (QWidget *satir = e->findChild<QWidget *>(QStringLiteral("sz-alt-cubuk")))
                    e->cerceve()->kaydirma()->ensureWidgetVisible(satir, 0, 40);
                olayBekle(100);
                tamam &= kaydet(e.get(), klasor + QStringLiteral("/sozlesme_kaydet_satiri_") + ek);
            }
            auto m = std::make_unique<MaddeKutuphanesiEkrani>(*g.oturum, QString(), QString());
            m->resize(boyut);
            m->show();
            if (!hazir(m->akis()))
                return 1;
            tamam &= kaydet(m.get(), klasor + QStringLiteral("/kutuphane_") + ek);
        }
    }
    return tamam ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    return teklifGalerisi<Galeri>(
        argc, argv, [](Galeri &g) { return g.sunucu.baslat(0); }, pngYaz,
        [](Galeri &g) -> std::unique_ptr<QWidget> {
            if (!g.girisYap(9))
                return nullptr;
            return std::make_unique<SozlesmelerEkrani>(*g.oturum);
        });
}
