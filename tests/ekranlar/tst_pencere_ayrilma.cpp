// Editor windows of several modules as their openers show them, on the stand-in where they need a
// session: input typed or picked is asked about before Esc or the window's way out (×, or
// "Vazgeç" in a box with a frame of its own) drops it, "Vazgeç" on the question keeps the window
// and the input, agreeing lets it go; an untouched window closes without a question.
#include "app/ekranlar/dijital/dj_ai_onay.h"
#include "app/ekranlar/dijital/takvim/dj_tasima_penceresi.h"
#include "app/ekranlar/ortak/asistana_sor.h"
#include "app/ekranlar/paketleme/pk_diyaloglar.h"
#include "app/ekranlar/personel/durum_penceresi.h"
#include "app/ekranlar/takvim/takvim_yan_sutun.h"
#include "app/ekranlar/teklif/sihirbaz/teklif_sihirbazi.h"
#include "app/ekranlar/teklif/yapistir/tkl_yapistirma.h"
#include "app/ekranlar/teklif/yapistir/tkl_yapistirma_penceresi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_secici.h"
#include "app/ekranlar/dijital/gonderi/dijital_gelismis_alanlar.h"
#include "app/teams/teams_mesaj_menu.h"
#include "app/teams/teams_paneli.h"
#include "app/teams/teams_provider.h"
#include "app/teams/teams_sohbet.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"
#include "tests/teams/teams_test_ortami.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pencere_ayrilma {

namespace {

// The order of the members matters, as they are destroyed in reverse: first the opener's task,
// then the screen with its child windows, and last the clock and the session those windows use.
struct Ortam {
    std::unique_ptr<DemoOturumu> demo;
    TeamsElleSaat saat;
    QWidget ekran;
    // Set once the window's opener has its answer (openers that hand one back).
    bool kapandi = false;
    std::optional<QCoro::Task<>> acilis;

    Ortam() {
        ekran.resize(1100, 760);
        ekran.show();
    }
    // Only for windows that need a session. oturum() dereferences demo, so it may be called only
    // after this has returned true.
    bool oturumAc() {
        demo = std::make_unique<DemoOturumu>();
        return demo->kur();
    }
    Kapsayici &oturum() { return *demo->oturum; }
    // Looked up anew on each call, since the layer comes and goes with its window; null while no
    // dialog is open.
    DpxDiyalogKatmani *katman() { return DpxDiyalogKatmani::enUstteki(&ekran); }
    QWidget *kutu() {
        DpxDiyalogKatmani *k = katman();
        return k ? k->kutu() : nullptr;
    }
    // Keeps the opener's task alive for as long as the Ortam lives and sets kapandi when it
    // finishes. There is one slot, so an Ortam follows one window.
    template <class T> void izle(QCoro::Task<T> gorev) {
        acilis.emplace(isaretle(std::move(gorev), &kapandi));
    }

private:
    // The task is taken by value, so it lives in the coroutine's frame while it is awaited. Its
    // result is dropped: only the fact that the opener answered counts.
    template <class T> static QCoro::Task<> isaretle(QCoro::Task<T> gorev, bool *kapandi) {
        co_await std::move(gorev);
        *kapandi = true;
    }
};

// Accepts a null root, so callers can pass a box that is already gone and get null back.
template <class T> T *bul(QWidget *kok, const char *ad) {
    return kok ? kok->findChild<T *>(QLatin1String(ad)) : nullptr;
}

// A typed line at the field's end.
bool yaz(QWidget *alan, const QString &metin) {
    if (!alan)
        return false;
    // A field may hold text already, such as the suggested question, so the cursor goes to the end
    // first. The check afterwards asks whether the text contains the typed line, not whether it
    // equals it.
    alan->setFocus();
    if (auto *m = qobject_cast<QPlainTextEdit *>(alan))
        m->moveCursor(QTextCursor::End);
    QTest::keyClicks(alan, metin);
    return alanMetni(alan).contains(metin);
}

// A choice made on a list as the user makes it.
bool sec(DpxSeciciTaban *secici, int indeks) {
    // An index of -1 from a failed indexOf ends here as well, and the test then fails at doldur
    // instead of going on without input.
    if (!secici || indeks < 0 || indeks >= secici->count())
        return false;
    // Setting the index is followed by activated, emitted by hand, so that code listening for a
    // user's choice hears of it too.
    secici->setCurrentIndex(indeks);
    Q_EMIT secici->activated(indeks);
    return true;
}

// Typed key by key (Qt Test types ASCII only).
const QString kYazi = QStringLiteral(" eklenen not");

// One window: how it opens over the test's screen, how input goes into it and whether it is still
// there.
struct Pencere {
    // False means the preparation failed. True doesn't promise a visible box yet; the test waits
    // for that itself.
    std::function<bool(Ortam &)> ac;
    std::function<bool(QWidget *kutu)> doldur;
    std::function<bool(QWidget *kutu)> duruyor;
};

// The names must match those in ayrilma_data letter for letter. A name that no branch takes gets
// the last window, "Yeni grup".
Pencere pencere(const QString &ad) {
    // Fills in everything but ac, which the branch has to set. The lambdas keep the bare pointer
    // to the name, so pass string literals only.
    const auto metinAlani = [](const char *alan) {
        return Pencere{.doldur = [alan](QWidget *k) { return yaz(bul<QWidget>(k, alan), kYazi); },
                       .duruyor =
                           [alan](QWidget *k) {
                               return alanMetni(bul<QWidget>(k, alan)).contains(kYazi);
                           }};
    };
    // Like metinAlani, but DpxGirdi is a wrapper: the keys have to go to the field inside it,
    // which is looked up again on each call.
    const auto girdi = [](const char *alan) {
        const auto icindeki = [alan](QWidget *k) -> QWidget * {
            auto *g = bul<DpxGirdi>(k, alan);
            return g ? g->alan() : nullptr;
        };
        return Pencere{.doldur = [icindeki](QWidget *k) { return yaz(icindeki(k), kYazi); },
                       .duruyor =
                           [icindeki](QWidget *k) {
                               return alanMetni(icindeki(k)).contains(kYazi);
                           }};
    };
    if (ad == u"AI reddi") {
        Pencere p{.doldur =
                      [](QWidget *k) {
                          auto *s = bul<DjSinirliGirdi>(k, "redSebebi");
                          return s && yaz(s->alan(), kYazi);
                      },
                  .duruyor =
                      [](QWidget *k) {
                          auto *s = bul<DjSinirliGirdi>(k, "redSebebi");
                          // Compared without the leading space of kYazi, so the check doesn't
                          // depend on whether metin() keeps it.
                          return s && s->metin().contains(kYazi.trimmed());
                      }};
        p.ac = [](Ortam &o) {
            o.izle(djAiRedPenceresi(&o.ekran, {QStringLiteral("Bahar kampanyası")}, 1));
            return true;
        };
        return p;
    }
    if (ad == u"Yayın zamanı") {
        // The hour picked: the window's input is its lists.
        return Pencere{
            .ac =
                [](Ortam &o) {
                    // A fixed "now" keeps the test independent of the day it runs: 11 March 10:00
                    // lies after 10 March 9:00. The lambda holds its own copy, because the window
                    // outlives this function.
                    const QDateTime simdi(QDate(2026, 3, 10), QTime(9, 0));
                    o.izle(TasimaPenceresi::sor(&o.ekran, QDateTime(QDate(2026, 3, 11), QTime(10, 0)), false,
                                                QStringLiteral("10:00"), [simdi] { return simdi; }));
                    return true;
                },
            .doldur = [](QWidget *k) { return sec(bul<DpxSeciciTaban>(k, "djTasimaSaati"), 15); },
            .duruyor =
                [](QWidget *k) {
                    // The window is searched for inside the box. The hour starts at 10, so 15 is a
                    // real change, and index 15 of the list is expected to read back as hour 15.
                    auto *t = k ? k->findChild<TasimaPenceresi *>() : nullptr;
                    return t && t->degerler().saat == 15;
                }};
    }
    if (ad == u"Sorun nedeni") {
        Pencere p = metinAlani("not");
        p.ac = [](Ortam &o) {
            o.izle(sorunNedeniSor(&o.ekran));
            return true;
        };
        return p;
    }
    if (ad == u"Kayıt durumu") {
        Pencere p = girdi("durum-notu");
        p.ac = [](Ortam &o) {
            if (!o.oturumAc())
                return false;
            o.izle(durumPenceresi(
                &o.ekran, o.oturum(),
                KayitGecisi{.hedef = QStringLiteral("approved"), .etiket = QStringLiteral("Onayla")},
                KayitSatiri{.id = 1,
                            .tur = QStringLiteral("avans"),
                            .personelAd = QStringLiteral("Ayşe Demir"),
                            .durum = QStringLiteral("pending")},
                KayitTuru{.anahtar = QStringLiteral("avans"), .tekil = QStringLiteral("Avans")}));
            return true;
        };
        return p;
    }
    if (ad == u"Asistana soru") {
        // It opens with a suggested question: only what the user adds to it is input.
        Pencere p = metinAlani("soruAlani");
        p.ac = [](Ortam &o) {
            if (!o.oturumAc())
                return false;
            // The handler is set before the column is built and accepts every question.
            asistanaSor(o.oturum()) = AsistanaSor([](const QString &) { return true; });
            // This window is opened by a click and hands back no task, so acilis stays empty;
            // gitti in the test allows for that.
            auto *sutun = new TakvimYanSutun(o.oturum(), {}, &o.ekran);
            sutun->resize(360, 700);
            sutun->show();
            for (DpxDugme *d : sutun->findChildren<DpxDugme *>())
                if (d->etiket() == u"Asistana Sor")
                    return tiklandi(d);
            return false;
        };
        return p;
    }
    if (ad == u"Yapıştırılan satırlar") {
        // A column given another field: the reading of the paste changes.
        return Pencere{
            .ac =
                [](Ortam &o) {
                    // Tab-separated text with a header and two rows. The prices fill one column
                    // and "Liste" another, so there is a second numeric column that could be read
                    // as the price.
                    o.izle(tklYapistirmaPenceresi(
                        &o.ekran,
                        QStringLiteral("Ürün\tFiyat\tListe\tA\tB\nVida\t10\t12\t\t\nSomun\t5\t6\t\t"),
                        QStringLiteral("TRY")));
                    return true;
                },
            .doldur =
                [](QWidget *k) {
                    return sec(bul<DpxSeciciTaban>(k, "tk-eslesme-2"),
                               int(tklYapistirmaAlanlari().indexOf(TklYapistirmaAlani::fiyat)));
                },
            .duruyor =
                [](QWidget *k) {
                    // Here the box itself is the window, hence the cast instead of a search among
                    // its children.
                    auto *p = qobject_cast<TklYapistirmaPenceresi *>(k);
                    return p && p->degisti();
                }};
    }
    if (ad == u"Teklif sihirbazı") {
        Pencere p = girdi("sihirbaz-baslik");
        p.ac = [](Ortam &o) {
            if (!o.oturumAc())
                return false;
            o.izle(tklSihirbazAc(&o.ekran, o.oturum()));
            return true;
        };
        return p;
    }
    if (ad == u"Mesaj bildirimi") {
        Pencere p = metinAlani("aciklama");
        p.ac = [](Ortam &o) {
            if (!o.oturumAc())
                return false;
            auto *panel = new teams::TeamsPaneli(
                o.oturum(), [] {}, o.saat.saat(), &o.ekran);
            panel->resize(420, 700);
            panel->show();
            // The panel's data arrives asynchronously. The next step dereferences it and takes the
            // first contact, so it must not run before the value is there.
            if (!QTest::qWaitFor(
                    [&] {
                        return teams::teamsBootstrapProvider(o.oturum()).izle().durum().deger.has_value();
                    },
                    10000))
                return false;
            panel->kisiAc(teams::teamsBootstrapProvider(o.oturum()).izle().durum().deger->contacts.first());
            // The chat also appears only after a while, and mesajEylemi below needs it as its
            // parent argument.
            if (!QTest::qWaitFor([panel] { return panel->sohbet() != nullptr; }, 5000))
                return false;
            teams::TeamsMessage m;
            m.id = 1;
            o.izle(teams::mesajEylemi(panel->sohbet(), m, QStringLiteral("bildir")));
            return true;
        };
        return p;
    }
    // "Yeni grup"
    Pencere p = girdi("grupAdi");
    p.ac = [](Ortam &o) {
        if (!o.oturumAc())
            return false;
        auto *panel = new teams::TeamsPaneli(
            o.oturum(), [] {}, o.saat.saat(), &o.ekran);
        panel->resize(420, 700);
        panel->show();
        if (!QTest::qWaitFor(
                [&] { return teams::teamsBootstrapProvider(o.oturum()).izle().durum().deger.has_value(); },
                10000))
            return false;
        // The same wait for the data comes first, so the group window is opened on a loaded panel.
        o.izle(panel->grupOlustur());
        return true;
    };
    return p;
}

} // namespace

class TstPencereAyrilma : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ayrilma_data() {
        QTest::addColumn<QString>("pencere");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<bool>("yazili");
        // The way out besides Esc: the editor window's ×, else the box's own "Vazgeç".
        const QList<std::pair<const char *, const char *>> pencereler{
            {"AI reddi", "kapat"},
            {"Yayın zamanı", "kapat"},
            {"Sorun nedeni", "vazgec"},
            {"Kayıt durumu", "durum-vazgec"},
            {"Asistana soru", "kapat"},
            {"Yapıştırılan satırlar", "tk-yapistir-vazgec"},
            {"Teklif sihirbazı", "sihirbaz-kapat"},
            {"Mesaj bildirimi", "kapat"},
            {"Yeni grup", "kapat"}};
        // Nine windows, two ways out and two states (typed or untouched) give 36 rows.
        for (const auto &[ad, dugme] : pencereler)
            for (const char *yol : {"esc", dugme})
                for (const bool yazili : {true, false})
                    QTest::addRow("%s, %s, %s", ad, yol, yazili ? "yazılı" : "boş")
                        << QString::fromUtf8(ad) << QString::fromLatin1(yol) << yazili;
    }
    void ayrilma() {
        QFETCH(QString, pencere);
        QFETCH(QString, yol);
        QFETCH(bool, yazili);
        // A new screen for each row, so no window, focus or open question carries over from the
        // row before.
        Ortam o;
        QVERIFY(QTest::qWaitForWindowExposed(&o.ekran));
        // The local variable pencere hides the function of the same name, hence the qualified
        // call.
        const Pencere p = tst_pencere_ayrilma::pencere(pencere);
        QVERIFY(p.ac(o));
        QTRY_VERIFY(o.kutu() && o.kutu()->isVisible());
        // Becomes null when the box is deleted, which is how the test sees that the window is
        // really gone and not just hidden.
        const QPointer<QWidget> kutu(o.kutu());
        const auto kapat = [&] {
            if (yol == u"esc") {
                QWidget *odak = QApplication::focusWidget();
                // A key click goes straight to the given widget. It is sent to the focused field
                // if that lies in the box, as a user's Esc would be, and otherwise to the dialog
                // layer.
                QTest::keyClick(odak && kutu && kutu->isAncestorOf(odak) ? odak : o.katman(), Qt::Key_Escape);
            } else {
                QWidget *d = kutu ? kutu->findChild<QWidget *>(yol) : nullptr;
                // Inside a lambda these macros return from the lambda only: the failure is
                // recorded, but the code after kapat() still runs.
                QVERIFY2(d, qPrintable(QStringLiteral("düğme yok: ") + yol));
                QVERIFY(tiklandi(d));
            }
        };
        const auto gitti = [&] {
            // Two conditions: the box is deleted, and an opener that returns a task has finished
            // it. Openers without a task pass on the first alone.
            return !kutu && (!o.acilis || o.kapandi);
        };
        if (!yazili) {
            kapat();
            // Waiting comes first: a question that was asked wrongly would keep the window open
            // and fail here, and the next line then checks that none is left showing.
            QTRY_VERIFY2(gitti(), "dokunulmamış pencere kapanmadı");
            QVERIFY2(!gorunenSoru(&o.ekran), "dokunulmamış pencere sordu");
            return;
        }
        QVERIFY(p.doldur(kutu));
        // "Still there" is strict: the box lives and is visible, its opener has no answer yet and
        // the input is unchanged. The helper returns a description of what went wrong, empty on
        // success.
        const QString hata = ayrilmaSorusunuDene(
            &o.ekran, kapat, [&] { return kutu && kutu->isVisible() && !o.kapandi && p.duruyor(kutu); },
            gitti);
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
    }
};

} // namespace tst_pencere_ayrilma

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pencere_ayrilma::TstPencereAyrilma)
#include "tst_pencere_ayrilma.moc"
