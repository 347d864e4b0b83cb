// The line grid's gallery: the stand-in runs in the process with a quote of 2,000 lines, the demo
// user signs in, and the editor's controller and grid show that quote with its status line. With
// "--png-klasoru DIR" each state is drawn into DIR and the program exits; without it the window
// stays open to edit by hand.
#include "app/core/tema.h"
#include "app/ekranlar/teklif/araclar/teklif_galerisi.h"
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/ekranlar/teklif/izgara/teklif_kalem_izgarasi.h"
#include "app/kit/dpx_duzen.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/galeri.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;

namespace {

constexpr qint64 kBelge = 20001;

// The editor's status as its screen will show it: the quote, the save mark, the last error.
class Pencere : public QWidget {
public:
    Pencere(TeklifEditorDenetcisi *d, bool saltOkunur) : denetci(d) {
        QPalette palet = palette();
        palet.setColor(QPalette::Window, QColor::fromRgba(Tema::sayfaArkaPlani));
        setPalette(palet);
        setAutoFillBackground(true);
        auto *dikey = dpxDikeyDuzen(this, 10, {24, 20, 24, 20});
        baslik = new QLabel(this);
        baslik->setTextFormat(Qt::PlainText);
        QFont f = baslik->font();
        f.setPixelSize(18);
        f.setWeight(QFont::Bold);
        baslik->setFont(f);
        durum = new QLabel(this);
        durum->setTextFormat(Qt::PlainText);
        hata = new QLabel(this);
        hata->setTextFormat(Qt::PlainText);
        hata->setWordWrap(true);
        hata->setMinimumHeight(20);
        QPalette kirmizi = hata->palette();
        kirmizi.setColor(QPalette::WindowText, QColor::fromRgba(Tema::Palet::kirmizi600));
        hata->setPalette(kirmizi);
        izgara = new TeklifKalemIzgarasi(d, saltOkunur, this);
        dikey->addWidget(baslik);
        dikey->addWidget(durum);
        dikey->addWidget(hata);
        dikey->addWidget(izgara);
        dikey->addStretch(1);
        QObject::connect(d, &TeklifEditorDenetcisi::degisti, this, [this] { yenile(); });
        yenile();
    }
    void yenile() {
        if (denetci->detay())
            baslik->setText(QStringLiteral("Teklif %1 — %2 kalem")
                                .arg(denetci->detay()->belge.gorunenNo())
                                .arg(denetci->detay()->kalemler.size()));
        durum->setText(denetci->bekleyenYazma() > 0 ? QStringLiteral("Kaydediliyor…")
                                                    : QStringLiteral("Değişiklikler otomatik kaydedilir"));
        hata->setText(denetci->sonHata());
    }

    TeklifEditorDenetcisi *denetci;
    QLabel *baslik;
    QLabel *durum;
    QLabel *hata;
    TeklifKalemIzgarasi *izgara;
};

struct Galeri : DemoOturumu {
    Galeri() : DemoOturumu(ayarlar()) {}
    // The controller of the grid left open by hand.
    TklDenetciSahibi elle;
    // A quote of 2,000 lines for the grid.
    static demo::DemoSunucuAyarlari ayarlar() {
        demo::DemoSunucuAyarlari a = sessizAyarlar();
        a.teklifKalem = 2000;
        return a;
    }
};

bool kaydet(QWidget *w, const QString &yol) {
    return pngKaydet(w, yol, 150);
}

void tus(QWidget *w, int t, const QString &metin = {}) {
    QKeyEvent b(QEvent::KeyPress, t, Qt::NoModifier, metin);
    QApplication::sendEvent(w, &b);
}

int pngYaz(Galeri &g, const QString &klasor) {
    QDir().mkpath(klasor);
    bool tamam = true;
    for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
        const QString ek = QStringLiteral("_%1x%2.png").arg(boyut.width()).arg(boyut.height());
        TklDenetciSahibi d(TeklifEditorDenetcisi::olustur(*g.oturum, kBelge));
        auto *ham = d.get();
        ham->yukle();
        if (!kosulBekle([&] { return ham->detay().has_value(); }, 10000)) {
            std::fprintf(stderr, "teklif yüklenmedi\n");
            return 1;
        }
        auto p = std::make_unique<Pencere>(ham, false);
        p->resize(boyut);
        p->show();
        p->izgara->_sec(2, TklSutun::fiyat);
        tamam &= kaydet(p.get(), klasor + QStringLiteral("/yuklu") + ek);

        // A line whose write is at the server: its amount and delete cells wait.
        g.sunucu.anahtarlar().gecikme = {1500, QStringLiteral("/teklif/kalemler"), 1};
        const TeklifKalem k = ham->detay()->kalemler[2];
        ham->kalemGuncelle(k.id(), Json{{"fiyat", k.fiyat() + 10}});
        tamam &= kaydet(p.get(), klasor + QStringLiteral("/mesgul") + ek);
        kosulBekle([&] { return ham->bekleyenYazma() == 0; }, 5000);

        // A refused edit: the line shows its value again, the server's words above the grid.
        g.sunucu.anahtarlar().hata = {422, QStringLiteral("/teklif/kalemler"), 1};
        ham->kalemGuncelle(k.id(), Json{{"miktar", 7}});
        kosulBekle([&] { return ham->bekleyenYazma() == 0; }, 5000);
        tamam &= kaydet(p.get(), klasor + QStringLiteral("/reddedildi") + ek);

        // An open cell, then a value the grid refuses itself.
        p->izgara->_sec(3, TklSutun::miktar);
        tus(p->izgara, Qt::Key_Minus, QStringLiteral("-"));
        p->izgara->girdi()->insert(QStringLiteral("2"));
        tamam &= kaydet(p.get(), klasor + QStringLiteral("/duzenleme") + ek);
        tus(p->izgara->girdi(), Qt::Key_Return);
        tamam &= kaydet(p.get(), klasor + QStringLiteral("/gecersiz") + ek);
        p->izgara->_iptal();

        // Scrolled down and sideways.
        p->izgara->verticalScrollBar()->setValue(40 * 1500);
        p->izgara->horizontalScrollBar()->setValue(p->izgara->horizontalScrollBar()->maximum());
        tamam &= kaydet(p.get(), klasor + QStringLiteral("/kaydirilmis") + ek);

        auto kilitli = std::make_unique<Pencere>(ham, true);
        kilitli->resize(boyut);
        kilitli->show();
        kilitli->izgara->_sec(1, TklSutun::ad);
        tamam &= kaydet(kilitli.get(), klasor + QStringLiteral("/saltokunur") + ek);
    }
    return tamam ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    return teklifGalerisi<Galeri>(
        argc, argv,
        [](Galeri &g) {
            if (g.kur())
                return true;
            std::fprintf(stderr, "demo sunucusu başlamadı\n");
            return false;
        },
        pngYaz,
        [](Galeri &g) -> std::unique_ptr<QWidget> {
            g.elle = TklDenetciSahibi(TeklifEditorDenetcisi::olustur(*g.oturum, kBelge));
            g.elle->yukle();
            return std::make_unique<Pencere>(g.elle.get(), false);
        });
}
