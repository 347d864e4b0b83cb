// The calendar screen over the stand-in's calendar, signed in as the owner, with the assistant's
// panel in its side column: the suggestions, an apply's confirmation, the overdue task's new-date
// window, the conflict window, the holiday's prefilled event form, an apply whose answer the
// stand-in dropped after carrying it out (the uncertain box, then the marked card), and the
// history with a dismissed suggestion. "--png-klasoru DIR" draws each state at both window sizes
// (at 1100 the side column is opened by its button).
#include "app/core/tema.h"
#include "app/ekranlar/takvim/asistan/takvim_ai_paneli.h"
#include "app/ekranlar/takvim/takvim_ekrani.h"
#include "app/kit/dpx_diyalog.h"
#include "demo_sunucu/demo_anahtarlari.h"
#include "tests/destek/galeri_oturumu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>

#include <cstdio>

using namespace tarvix;

namespace {

bool kaydet(QWidget &w, const QString &klasor, const QString &ad) {
    return test::resimKaydet(&w, QDir(klasor).filePath(ad + QStringLiteral(".png")));
}

// Up to three dialogs stacked over the window closed.
void ustuKapat(QWidget &w) {
    for (int i = 0; i < 3 && DpxDiyalogKatmani::enUstteki(&w); ++i)
        test::ustKatmaniKapat(&w, 150);
}

// The kit's confirmation answered with its confirm button.
void onayla(QWidget &w) {
    for (QWidget *k : w.findChildren<QWidget *>(QStringLiteral("dpxOnayKutusu")))
        if (k->isVisible())
            if (auto *d = k->findChild<QAbstractButton *>(QStringLiteral("onay")))
                d->click();
    test::olayBekle(600);
}

std::optional<TkAiOneri> oneriBul(TakvimAiPaneli *p, const char *tur) {
    for (const TkAiOneri &o : p->gosterilenler())
        if (o.tur() == QLatin1String(tur))
            return o;
    return std::nullopt;
}

// The page scrolled to its foot, where the panel is, and the panel's body to deger.
void kaydir(TakvimAiPaneli *p, int deger) {
    test::olayBekle(100);
    for (QWidget *w = p->parentWidget(); w; w = w->parentWidget())
        if (auto *sayfa = qobject_cast<QScrollArea *>(w))
            sayfa->verticalScrollBar()->setValue(sayfa->verticalScrollBar()->maximum());
    if (auto *k = p->findChild<QScrollArea *>(QStringLiteral("aiGovde")))
        k->verticalScrollBar()->setValue(deger);
    test::olayBekle(50);
}

int pngYaz(const QString &klasor) {
    QDir().mkpath(klasor);
    bool tamam = true;
    for (const QSize boyut : test::galeriBoyutlari()) {
        test::DemoOturumu d;
        if (!d.kur(1)) {
            std::fprintf(stderr, "takvim_ai_galerisi: oturum açılamadı\n");
            return 1;
        }
        const QString ek = QStringLiteral("_%1x%2").arg(boyut.width()).arg(boyut.height());
        QWidget ana;
        ana.resize(boyut);
        test::sayfaZeminiVer(ana, Tema::Palet::gri100);
        auto *ekran = new TakvimEkrani(*d.oturum, {}, std::nullopt, &ana);
        ekran->resize(boyut);
        ana.show();
        test::olayBekle(1200);
        if (boyut.width() < 1180)
            for (QAbstractButton *b : ekran->findChildren<QAbstractButton *>())
                if (b->isVisible() && b->toolTip() == u"Yan paneli göster") {
                    b->click();
                    break;
                }
        test::olayBekle(800);
        auto *panel = ekran->findChild<TakvimAiPaneli *>();
        if (!panel) {
            std::fprintf(stderr, "takvim_ai_galerisi: panel yok\n");
            return 1;
        }
        kaydir(panel, 0);
        tamam &= kaydet(ana, klasor, QStringLiteral("ai_panel") + ek);

        if (const auto o = oneriBul(panel, "payment_due")) {
            panel->uygula(*o);
            test::olayBekle(400);
            tamam &= kaydet(ana, klasor, QStringLiteral("ai_onay") + ek);
            onayla(ana);
            tamam &= kaydet(ana, klasor, QStringLiteral("ai_hatirlatici_eklendi") + ek);
        }
        if (const auto o = oneriBul(panel, "overdue_task")) {
            panel->uygula(*o);
            test::olayBekle(800);
            tamam &= kaydet(ana, klasor, QStringLiteral("ai_yeni_tarih") + ek);
            ustuKapat(ana);
        }
        if (const auto o = oneriBul(panel, "conflict")) {
            panel->uygula(*o);
            test::olayBekle(400);
            onayla(ana);
            test::olayBekle(400);
            tamam &= kaydet(ana, klasor, QStringLiteral("ai_cakisma") + ek);
            ustuKapat(ana);
        }
        if (const auto o = oneriBul(panel, "holiday_prepare")) {
            panel->uygula(*o);
            test::olayBekle(400);
            onayla(ana);
            test::olayBekle(800);
            tamam &= kaydet(ana, klasor, QStringLiteral("ai_form") + ek);
            ustuKapat(ana);
        }
        // The stand-in carries the next apply out and drops its answer.
        d.sunucu.anahtarlar().yazVeDusur =
            demo::DemoAnahtari{.deger = 1, .yolOneki = QStringLiteral("/calendar/ai/apply"), .kalan = 1};
        if (const auto o = oneriBul(panel, "focus_time")) {
            panel->uygula(*o);
            test::olayBekle(400);
            onayla(ana);
            test::olayBekle(800);
            tamam &= kaydet(ana, klasor, QStringLiteral("ai_belirsiz") + ek);
            ustuKapat(ana);
            test::olayBekle(400);
            kaydir(panel, 10000); // the kept card stands last
            tamam &= kaydet(ana, klasor, QStringLiteral("ai_belirsiz_kart") + ek);
        }
        if (const auto o = oneriBul(panel, "busy_day")) {
            panel->yoksay(*o);
            test::olayBekle(500);
        }
        panel->gecmisDegistir();
        test::olayBekle(600);
        kaydir(panel, 10000);
        tamam &= kaydet(ana, klasor, QStringLiteral("ai_gecmis") + ek);
        ustuKapat(ana);
    }
    return tamam ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
    return test::pngGalerisiCalistir(argc, argv, pngYaz);
}
