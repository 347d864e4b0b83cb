// The mini calendar's gallery: a window with a strip like the top bar, the calendar button at its
// right and the popup open, fed with sample events. With "--png-klasoru DIR" each state is drawn
// offscreen into DIR (the popup, a window of its own, is drawn over the window where it stands)
// and the program exits; without it the window stays open to try by hand.
#include "app/core/tema.h"
#include "app/ekranlar/takvim/hatirlatma_kutusu.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/ust/hatirlatma_paneli.h"
#include "app/ekranlar/takvim/ust/hatirlatma_zili.h"
#include "app/ekranlar/takvim/ust/mini_takvim_aylari.h"
#include "app/ekranlar/takvim/ust/mini_takvim_dugmesi.h"
#include "app/ekranlar/takvim/ust/mini_takvim_hesap.h"
#include "app/ekranlar/takvim/ust/mini_takvim_kaynagi.h"
#include "app/ekranlar/takvim/ust/mini_takvim_paneli.h"
#include "app/ekranlar/takvim/ust/zil_servisi.h"
#include "app/kit/dpx_duzen.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/galeri.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>

#include <cstdio>

using namespace tarvix;

namespace {

// An empty saat makes an all-day event, as with "Kira ödemesi". The day is stored twice, as a date
// and as the key text from gunAnahtari(), and both must name the same day.
MiniOlay olay(const QDate &gun, const char *baslik, const char *saat, QRgb renk, bool tamam = false) {
    MiniOlay o;
    o.baslik = QString::fromUtf8(baslik);
    o.gun = gun;
    o.baslangicTarihi = gunAnahtari(gun);
    o.saat = QString::fromUtf8(saat);
    o.tumGun = o.saat.isEmpty();
    o.tamamlandi = tamam;
    o.renk = renk;
    return o;
}

// The dates are relative to today, so the pictures show events around the current day whenever
// they are drawn. kaynakKur() picks entries by position, so a change of order here has to be
// followed there.
QList<MiniOlay> ornekOlaylar() {
    const QDate b = QDate::currentDate();
    return {olay(b, "Müşteri toplantısı", "10:30", 0xFF334155),
            olay(b, "Kira ödemesi", "", 0xFF10B981),
            olay(b, "Stok sayımı", "15:00", 0xFFF59E0B, true),
            olay(b, "Tedarikçi araması", "17:00", 0xFFEAB308),
            olay(b.addDays(2), "Fuar hazırlığı", "09:00", 0xFF3B82F6),
            olay(b.addDays(-3), "Vergi beyannamesi", "", 0xFFEF4444),
            olay(b.addDays(9), "Personel toplantısı", "12:00", 0xFF334155)};
}

// Wraps a ready list in a task, the form the source's hooks return. The list is taken by value, so
// the coroutine owns what it returns.
QCoro::Task<QList<MiniOlay>> olaylar(QList<MiniOlay> l) {
    co_return l;
}
QCoro::Task<QList<MiniOzelGun>> gunler(QList<MiniOzelGun> l) {
    co_return l;
}
// Completes at once and drops its argument.
QCoro::Task<void> bos(Json) {
    co_return;
}

void kaynakKur(MiniTakvimKaynagi &k) {
    // The asked range is ignored: the same seven events come back for every range.
    k.etkinlikler = [](QDate, QDate) {
        return olaylar(ornekOlaylar());
    };
    k.yaklasan = [] {
        // Positions 4 and 6 are the events 2 and 9 days ahead; position 5 lies 3 days back and is
        // no upcoming event.
        QList<MiniOlay> l = ornekOlaylar();
        return olaylar({l.at(4), l.at(6)});
    };
    k.ozelGunler = [] {
        return gunler({{QStringLiteral("Babalar Günü"), 0},
                       {QStringLiteral("Kurban Bayramı"), 12},
                       {QStringLiteral("Okulların açılışı — kırtasiye kampanyası"), 40},
                       {QStringLiteral("Cumhuriyet Bayramı"), 95}});
    };
    // A new event is accepted but stored nowhere, so the sample list stays the same after an add.
    k.olustur_ = [](Json g) {
        return bos(std::move(g));
    };
    k.yetkiAyarla(true, true);
}

// Builds one reminder as the server's JSON. The event starts 15 minutes from now and the reminder
// was due dakikaOnce minutes ago: at 12:00 a value of 5 gives 11:55 for the reminder and 12:15 for
// the start. okunma serves only as a flag; any non-null text adds a read_at of 26 hours ago.
Json hatirlatma(int id, const char *baslik, int dakikaOnce, const char *konum, const char *eylemler,
                const char *renk, const char *okunma = nullptr) {
    const QDateTime simdi = QDateTime::currentDateTime();
    Json h = {{"id", id},
              {"title", baslik},
              {"start", simdi.addSecs(15 * 60).toString(Qt::ISODate).toStdString()},
              {"scheduled_at", simdi.addSecs(-dakikaOnce * 60).toString(Qt::ISODate).toStdString()},
              {"reminder_minutes_before", 15},
              {"location", konum},
              {"color", renk},
              {"actions", eylemler}};
    if (okunma)
        h["read_at"] = simdi.addSecs(-3600 * 26).toString(Qt::ISODate).toStdString();
    return h;
}

// The reminders behind the bell come from a scripted server, through the real client and inbox.
struct ZilOrtami {
    // The order of the members matters: the session needs the server's address, the client needs
    // the session and the inbox needs the client. Destruction runs the other way, so each goes
    // before what it was built on.
    test::BetikliSunucu sunucu;
    test::AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    TakvimIstemci istemci{*auth.client};
    HatirlatmaKutusu kutu{istemci, nullptr, nullptr};
    ZilServisi servis;

    ZilOrtami() {
        const Json okunmamis =
            Json::array({hatirlatma(42, "Müşteri toplantısı", 5, "Ofis", "read,snooze,complete", "#334155"),
                         hatirlatma(43, "Kira ödemesi — Aralık", 40, "", "read,snooze", "#10b981")});
        // Due 27 hours ago and read 26 hours ago, so the read time follows the due time.
        const Json okunan =
            Json::array({hatirlatma(30, "Tedarikçi araması", 60 * 27, "", "read,complete", "#eab308", "x")});
        // The path repeats the base address given to auth; a change of one needs the other.
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/calendar/reminders/recent"), 200, true, {},
                           Json{{"unread", okunmamis}, {"read", okunan}});
        servis.varAyarla(true);
    }
};

struct Pencere : QWidget {
    ZilOrtami zilOrtami;
    MiniTakvimKaynagi kaynak;
    MiniTakvimAylari aylar{kaynak, nullptr};
    MiniTakvimDugmesi *dugme;
    HatirlatmaZili *zil;

    Pencere() {
        // The hooks are filled before the button and its popup receive the source.
        kaynakKur(kaynak);
        // A member may have a parent here: members are destroyed before the QWidget base deletes
        // its children, and aylar leaves the child list by then, so it is not deleted twice.
        aylar.setParent(this);
        auto *d = dpxYatayDuzen(this, -1, {14, 4, 14, 0});
        d->addStretch(1);
        dugme = new MiniTakvimDugmesi(aylar, kaynak, {}, this);
        d->addWidget(dugme, 0, Qt::AlignTop);
        zil = new HatirlatmaZili(zilOrtami.kutu, zilOrtami.servis, {}, this);
        d->addWidget(zil, 0, Qt::AlignTop);
        // A plain block that only takes up room, so the two buttons do not stand at the window's
        // edge.
        auto *profil = new QFrame(this);
        profil->setFixedSize(120, 40);
        profil->setStyleSheet(QStringLiteral("background: #F1F5F9; border-radius: 10px;"));
        d->addWidget(profil, 0, Qt::AlignTop);
        // A palette, not a style sheet: a sheet here would reach into the popup as well.
        QPalette zemin = palette();
        zemin.setColor(QPalette::Window, QColor(0xFFF8FAFC));
        setPalette(zemin);
        setAutoFillBackground(true);
    }
};

bool kaydet(Pencere &p, const QString &klasor, const QString &ad) {
    return test::resimKaydet(&p, QDir(klasor).filePath(ad + QStringLiteral(".png")),
                             {p.dugme->acilir(), p.zil->acilir()});
}

int pngYaz(const QString &klasor) {
    QDir().mkpath(klasor);
    // One failed picture does not stop the run: &= still calls kaydet() for the rest, and the
    // failure shows in the exit code.
    bool tamam = true;
    for (const QSize boyut : test::galeriBoyutlari()) {
        const QString ek = QStringLiteral("%1x%2").arg(boyut.width()).arg(boyut.height());
        // A new window for each size, with its own server and inbox, so nothing chosen in one
        // round shows in the next.
        Pencere p;
        p.resize(boyut);
        p.show();
        test::olayBekle(50);
        p.dugme->degistir();
        test::olayBekle(50);
        tamam &= kaydet(p, klasor, QStringLiteral("mini_takvim_") + ek);
        MiniTakvimPaneli *panel = p.dugme->panel();
        // Two days ahead is the day of the sample event "Fuar hazırlığı".
        panel->gunSec(QDate::currentDate().addDays(2));
        // findChild() returns null for a name the panel does not set, so a rename there has to be
        // followed here.
        panel->findChild<QAbstractButton *>(QStringLiteral("mini-takvim-tur-meeting"))->click();
        panel->findChild<QAbstractButton *>(QStringLiteral("mini-takvim-saat-15:00"))->click();
        panel->findChild<QLineEdit *>(QStringLiteral("mini-takvim-baslik"))
            ->setText(QStringLiteral("Bayi ziyareti"));
        panel->ekle();
        test::olayBekle(50);
        tamam &= kaydet(p, klasor, QStringLiteral("mini_takvim_ekle_") + ek);
        // Closed before the bell opens, so that the next pictures show the bell's popup alone.
        p.dugme->kapat();
        // Matches the two unread reminders in the scripted reply.
        p.zilOrtami.kutu.okunmamisAyarla(2);
        p.zil->ac();
        // A longer wait than for the calendar, whose data is ready in memory; the reminders come
        // through a request to the scripted server.
        test::olayBekle(300);
        tamam &= kaydet(p, klasor, QStringLiteral("zil_paneli_") + ek);
        // Reminder 42 is the first unread one, and its actions include snooze.
        p.zil->panel()->ertelemeAc(QStringLiteral("o42"), true);
        test::olayBekle(50);
        tamam &= kaydet(p, klasor, QStringLiteral("zil_erteleme_") + ek);
        p.zil->kapat();
    }
    return tamam ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
    // Read before QApplication exists, because Qt fixes its platform, such as offscreen, when that
    // object is built.
    const QString klasor = test::pngKlasoruOku(argc, argv);
    QApplication uygulama(argc, argv);
    temayiUygula(uygulama);
    if (!klasor.isEmpty())
        return pngYaz(klasor);
    // Declared after uygulama and so destroyed before it, as widgets need a living QApplication.
    Pencere p;
    p.resize(1100, 700);
    p.show();
    return QApplication::exec();
}
