#pragma once

// What the galleries that walk a screen over the stand-in share: the command line's picture
// folder, the two window sizes, a session with the window the screen is laid in, its drawings
// saved as "[önek_]<adım>_<G>x<Y>.png", the stand-in's switches and a press of a kit button by
// its label. The messages name the program (the application's name, its file's by default).

#include "demo_sunucu/demo_anahtarlari.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/galeri.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/kutu_dugmesi.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace tarvix::test {

inline QByteArray galeriAdi() {
    return QCoreApplication::applicationName().toLocal8Bit();
}

// The folder after "--png-klasoru" on the command line, made; empty, with the usage printed (ek:
// the further switches, as the usage line names them), without one.
inline QString galeriKlasoru(const char *ek = "") {
    const QStringList a = QCoreApplication::arguments();
    const qsizetype i = a.indexOf(QStringLiteral("--png-klasoru"));
    if (i < 0 || i + 1 >= a.size() || a.at(i + 1).isEmpty()) {
        std::fprintf(stderr, "kullanım: %s --png-klasoru DIR%s\n", galeriAdi().constData(), ek);
        return {};
    }
    QDir().mkpath(a.at(i + 1));
    return a.at(i + 1);
}

// A picture to upload: a square of colour with its name across it, written to klasor as
// "<ad>.png"; its path.
inline QString ornekResim(const QString &klasor, const QString &ad, QColor renk, QSize boyut, int punto) {
    QImage r(boyut, QImage::Format_RGB32);
    r.fill(renk);
    QPainter p(&r);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(punto);
    f.setBold(true);
    p.setFont(f);
    p.drawText(r.rect(), Qt::AlignCenter, ad);
    p.end();
    const QString yol = QDir(klasor).filePath(ad + QStringLiteral(".png"));
    r.save(yol);
    return yol;
}

// Clicks the visible kit button with that label in w (a dialog's layer included): a box's own
// buttons first (a confirmation's, an error box's), then the screen's. False, said on stderr,
// when there is none.
inline bool dugmeBas(QWidget *w, const QString &etiket) {
    for (KutuDugmesi *d : w->findChildren<KutuDugmesi *>())
        if (d->etiket() == etiket && d->isVisible()) {
            d->click();
            return true;
        }
    for (DpxDugme *d : w->findChildren<DpxDugme *>())
        if (d->etiket() == etiket && d->isVisible()) {
            d->click();
            return true;
        }
    std::fprintf(stderr, "%s: düğme yok: %s\n", galeriAdi().constData(), qPrintable(etiket));
    return false;
}

// The topmost dialog over w closed, as its close button would, then bekleme ms for the window to
// settle; false when none was open.
inline bool ustKatmaniKapat(QWidget *w, int bekleme) {
    DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(w);
    if (k)
        k->kapat({});
    olayBekle(bekleme);
    return k != nullptr;
}

// A session against the stand-in with the window of one size the gallery lays its screen in.
struct GaleriOturumu : DemoOturumu {
    explicit GaleriOturumu(demo::DemoSunucuAyarlari ayarlar = sessizAyarlar())
        : DemoOturumu(std::move(ayarlar)) {}

    QString klasor;
    QString onek; // before each picture's name, with '_', when set
    QSize boyut;
    int bekleme = 400; // ms before a drawing, for the answers and the layouts to settle
    std::unique_ptr<QWidget> pencere;

    // kur(), with "<program>: oturum açılamadı" on stderr when the sign-in fails.
    bool oturumAc(qint64 kullanici) {
        if (kur(kullanici))
            return true;
        std::fprintf(stderr, "%s: oturum açılamadı\n", galeriAdi().constData());
        return false;
    }

    // A new window in the page's colour at boyut, the screen's margin-less column in it; not shown.
    QVBoxLayout *pencereAc() {
        pencere = std::make_unique<QWidget>();
        sayfaZeminiVer(*pencere);
        auto *d = new QVBoxLayout(pencere.get());
        d->setContentsMargins(0, 0, 0, 0);
        pencere->resize(boyut);
        return d;
    }

    // The window drawn after once ms (bekleme when not given) into the folder, the path printed.
    // ek, a popup (a window of its own), is drawn where it shows over the window.
    bool kaydet(const QString &ad, int once = -1, QWidget *ek = nullptr) {
        olayBekle(once < 0 ? bekleme : once);
        const QString yol =
            QDir(klasor).filePath((onek.isEmpty() ? QString() : onek + u'_') + ad +
                                  QStringLiteral("_%1x%2.png").arg(boyut.width()).arg(boyut.height()));
        return resimKaydet(pencere.get(), yol, {ek});
    }

    // The stand-in's switches (a dropped reply, a refusal) set as its switch route sets them.
    void anahtar(const Json &ayar) {
        QString hata;
        sunucu.anahtarlar().guncelle(ayar, &hata);
    }

    bool bas(const QString &etiket) { return dugmeBas(pencere.get(), etiket); }
};

// A gallery's run: at each size, for each user in turn, a fresh G (a GaleriOturumu) over a stand-in
// with those settings, its folder and size set and signed in, then its steps, adimlar(g, user).
// The first steps' code that is not 0; 1 when a sign-in fails, 2 without a folder.
template <class G, class Adimlar>
int galeriyiCalistir(const QList<qint64> &kullanicilar, Adimlar adimlar,
                     const demo::DemoSunucuAyarlari &ayarlar = DemoOturumu::sessizAyarlar(),
                     const char *ek = "") {
    const QString klasor = galeriKlasoru(ek);
    if (klasor.isEmpty())
        return 2;
    for (const QSize boyut : galeriBoyutlari())
        for (const qint64 kullanici : kullanicilar) {
            G g(ayarlar);
            g.klasor = klasor;
            g.boyut = boyut;
            if (!g.oturumAc(kullanici))
                return 1;
            if (const int r = adimlar(g, kullanici))
                return r;
        }
    return 0;
}

} // namespace tarvix::test
