// The event form and the event detail over the stand-in's calendar, signed in as the calendar
// user (view, create, edit): a new event from a drag, its date and time pickers, its save, the
// detail of an event with an SMS reminder, and the owner's board meeting, which this user sees
// read-only in the detail and in the form. "--png-klasoru DIR" draws each state at both window sizes.
#include "app/core/tema.h"
#include "app/ekranlar/takvim/etkinlik_detay_penceresi.h"
#include "app/ekranlar/takvim/etkinlik_formu_penceresi.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_form_penceresi.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/bekle.h"
#include "tests/destek/galeri_oturumu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

using namespace tarvix;

namespace {

bool kaydet(QWidget &w, const QString &klasor, const QString &ad) {
    return test::resimKaydet(&w, QDir(klasor).filePath(ad + QStringLiteral(".png")));
}

void ustuKapat(QWidget &w) {
    test::ustKatmaniKapat(&w, 100);
}

QPushButton *dugmeBul(QWidget &w, const QString &parca) {
    for (QPushButton *b : w.findChildren<QPushButton *>())
        if (b->isVisible() && b->text().contains(parca))
            return b;
    return nullptr;
}

qint64 etkinlikBul(test::DemoOturumu &d, const QString &baslik) {
    const QDate bugun = demo::demoBugun();
    const auto liste = test::bekle(takvimIstemciProvider(*d.oturum).etkinlikler(
        QDateTime(bugun.addDays(-40), QTime(0, 0)), QDateTime(bugun.addDays(40), QTime(0, 0)), {}, baslik));
    return liste.isEmpty() ? 0 : liste.first().id();
}

int pngYaz(const QString &klasor) {
    QDir().mkpath(klasor);
    test::DemoOturumu d;
    if (!d.kur(159)) {
        std::fprintf(stderr, "etkinlik_galerisi: oturum açılamadı\n");
        return 1;
    }
    bool tamam = true;
    const QDate gun = demo::demoBugun();
    for (const QSize boyut : test::galeriBoyutlari()) {
        const QString ek = QStringLiteral("_%1x%2").arg(boyut.width()).arg(boyut.height());
        QWidget ana;
        ana.resize(boyut);
        test::sayfaZeminiVer(ana, Tema::Palet::gri100);
        ana.show();
        test::olayBekle(50);
        [](QWidget *b, Kapsayici &k, QDate gun) -> QCoro::Task<> {
            EtkinlikFormuAcilisi a{.tarih = QDateTime(gun, QTime(14, 0)),
                                   .bitis = QDateTime(gun, QTime(15, 30)),
                                   .saatVar = true};
            co_await etkinlikFormuPenceresi(b, k, std::move(a));
        }(&ana, *d.oturum, gun);
        test::olayBekle(400);
        tamam &= kaydet(ana, klasor, QStringLiteral("etkinlik_formu") + ek);
        if (QPushButton *g = dugmeBul(ana, QStringLiteral("  ·  "))) {
            g->click();
            test::olayBekle(300);
            tamam &= kaydet(ana, klasor, QStringLiteral("tarih_secici") + ek);
            ustuKapat(ana);
        }
        if (QPushButton *s = dugmeBul(ana, QStringLiteral("14:00"))) {
            s->click();
            test::olayBekle(300);
            tamam &= kaydet(ana, klasor, QStringLiteral("saat_secici") + ek);
            ustuKapat(ana);
        }
        // A title typed and saved: the toast over the calendar.
        for (QLineEdit *e : ana.findChildren<QLineEdit *>())
            if (e->placeholderText() == u"Etkinlik başlığı…") {
                e->setText(QStringLiteral("Bayi ziyareti"));
                Q_EMIT e->textEdited(e->text());
            }
        if (auto *p = ana.findChild<DpxFormPenceresi *>()) {
            Q_EMIT p->kaydetIstendi();
            test::olayBekle(600);
            tamam &= kaydet(ana, klasor, QStringLiteral("etkinlik_kaydedildi") + ek);
        }
        ustuKapat(ana);
        for (const QString &baslik :
             {QStringLiteral("Ekip toplantısı"), QStringLiteral("Yönetim kurulu toplantısı")}) {
            const qint64 id = etkinlikBul(d, baslik);
            [](QWidget *b, Kapsayici &k, qint64 id) -> QCoro::Task<> {
                co_await etkinlikDetayPenceresi(b, k, id);
            }(&ana, *d.oturum, id);
            test::olayBekle(400);
            const QString ad =
                baslik.startsWith(u"Ekip") ? QStringLiteral("detay_sms") : QStringLiteral("detay_salt");
            tamam &= kaydet(ana, klasor, ad + ek);
            ustuKapat(ana);
        }
        // The owner's meeting opened in the form: read-only with the reason on top.
        [](QWidget *b, Kapsayici &k, qint64 id) -> QCoro::Task<> {
            EtkinlikFormuAcilisi a{.id = id};
            co_await etkinlikFormuPenceresi(b, k, std::move(a));
        }(&ana, *d.oturum, etkinlikBul(d, QStringLiteral("Yönetim kurulu toplantısı")));
        test::olayBekle(400);
        tamam &= kaydet(ana, klasor, QStringLiteral("form_salt_okunur") + ek);
        ustuKapat(ana);
    }
    return tamam ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
    return test::pngGalerisiCalistir(argc, argv, pngYaz);
}
