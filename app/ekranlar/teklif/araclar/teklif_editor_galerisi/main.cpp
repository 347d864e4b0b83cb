// The quote editor's gallery: the stand-in runs in the process, a demo user signs in, and the
// editor screen shows a quote of the stand-in's list. With "--png-klasoru DIR" each case is drawn
// into DIR at both sizes and the program exits; without it the owner's editor stays open.
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/teklif/araclar/teklif_galerisi.h"
#include "app/ekranlar/teklif/editor/ekran/teklif_editor_ekrani.h"
#include "app/ekranlar/teklif/editor/ekran/tkl_sol_icerik.h"
#include "app/ekranlar/teklif/liste/teklif_liste.h"
#include "app/ekranlar/teklif/liste/teklif_sorgusu.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/galeri.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;

namespace {

using Galeri = DemoOturumu;

bool kaydet(QWidget *w, const QString &yol) {
    return pngKaydet(w, yol, 400);
}

// Returns 1 at once when a sign-in, a quote or its loading fails. A picture that is not saved only
// turns tamam false, so the rest are still drawn and the code is 1 at the end.
int pngYaz(Galeri &g, const QString &klasor) {
    QDir().mkpath(klasor);
    struct Durum {
        const char *ad;
        qint64 kullanici;
        RotaParametreleri sorgu;
    };
    // ad starts the picture's file name, kullanici signs in, and sorgu picks the quote. sahip and
    // kilitli share user 1 and differ in the query: a hazirlik quote against a gonderildi one.
    const QList<Durum> durumlar{
        {"sahip", 1, {{QStringLiteral("durum"), QStringLiteral("hazirlik")}}},
        {"hazirlayan", 9, {{QStringLiteral("durum"), QStringLiteral("hazirlik")}}},
        {"izleyici", 10, {{QStringLiteral("durum"), QStringLiteral("hazirlik")}}},
        {"kilitli", 1, {{QStringLiteral("durum"), QStringLiteral("gonderildi")}}},
        {"onay", 9, {{QStringLiteral("durum"), QStringLiteral("onay_bekliyor")}}},
        {"sozlesme", 1, {{QStringLiteral("tur"), QStringLiteral("sozlesme")}}},
    };
    bool tamam = true;
    for (const Durum &d : durumlar) {
        if (!g.girisYap(d.kullanici))
            return 1;
        const qint64 id = ilkTeklif(*g.oturum, d.sorgu);
        // ilkTeklif gives 0 for an empty list, for a failed request and for no answer within its
        // 10 s; each ends the run here.
        if (id < 1) {
            std::fprintf(stderr, "belge bulunamadı: %s\n", d.ad);
            return 1;
        }
        for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
            // A new editor for each size, gone at the end of its pass: an opened preview or a
            // scrolled column does not carry into the next size, and no editor is alive when the
            // next case signs in.
            auto e = std::make_unique<TeklifEditorEkrani>(*g.oturum, id);
            e->resize(boyut);
            e->show();
            if (!kosulBekle([&] { return e->denetci()->detay().has_value(); }, 10000))
                return 1;
            // Of the two widths only 1100 is below 1180, so this branch runs once, giving
            // sahip_1100x700.png and sahip_yuzen_1100x700.png. Its continue leaves the scrolled
            // pictures to the 1400 pass.
            if (boyut.width() < 1180 && QString::fromLatin1(d.ad) == u"sahip") {
                tamam &= kaydet(
                    e.get(),
                    klasor +
                        QStringLiteral("/%1_%2x%3.png").arg(d.ad).arg(boyut.width()).arg(boyut.height()));
                // The floating preview over the narrow column.
                e->onizlemeyiDegistir();
                tamam &= kaydet(e.get(), klasor + QStringLiteral("/%1_yuzen_%2x%3.png")
                                                      .arg(d.ad)
                                                      .arg(boyut.width())
                                                      .arg(boyut.height()));
                continue;
            }
            tamam &= kaydet(
                e.get(),
                klasor + QStringLiteral("/%1_%2x%3.png").arg(d.ad).arg(boyut.width()).arg(boyut.height()));
            if (QString::fromLatin1(d.ad) == u"sahip") {
                // The lower part of the column: the lines, the view, the conditions, the bank, the notes.
                QScrollBar *kaydirma = e->solIcerik()->verticalScrollBar();
                // Multiplying before dividing makes the last step land on the maximum itself: for
                // a maximum of 1000 the stops are 333, 666 and 1000.
                for (const int adim : {1, 2, 3}) {
                    kaydirma->setValue(kaydirma->maximum() * adim / 3);
                    // arg() fills the lowest marker left, so the step goes to %4 although that
                    // stands second in the text: sahip_asagi1_1400x860.png.
                    tamam &= kaydet(e.get(), klasor + QStringLiteral("/%1_asagi%4_%2x%3.png")
                                                          .arg(d.ad)
                                                          .arg(boyut.width())
                                                          .arg(boyut.height())
                                                          .arg(adim));
                }
            }
        }
    }
    return tamam ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    return teklifGalerisi<Galeri>(
        argc, argv, [](Galeri &g) { return g.sunucu.baslat(0); }, pngYaz,
        [](Galeri &g) -> std::unique_ptr<QWidget> {
            // pngYaz signs in for each case itself; the screen left open needs its own sign-in
            // here, and a null result ends the run with 1.
            if (!g.girisYap(1))
                return nullptr;
            const qint64 id = ilkTeklif(*g.oturum, {{QStringLiteral("durum"), QStringLiteral("hazirlik")}});
            return std::make_unique<TeklifEditorEkrani>(*g.oturum, id);
        });
}
