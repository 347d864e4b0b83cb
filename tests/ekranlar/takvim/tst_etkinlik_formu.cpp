// The event form against the stand-in: a save closes it; a write whose answer is lost leaves the
// form open with its data and sends nothing by itself, and "Kaydet" again stores the event once.

#include "app/ekranlar/takvim/etkinlik_detay_penceresi.h"
#include "app/ekranlar/takvim/etkinlik_formu_penceresi.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tk_ayarlar.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/kutu_dugmesi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_pill.h"
#include "app/tarvix_shared/core/api/http_istek.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QPointer>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_etkinlik_formu {

namespace {

// The day on which the form tests open and sayi counts. The JSON bodies spell it out as
// "2031-03-04", so the two must change together, or sayi would look at a day without those events.
const QDate kGun(2031, 3, 4);

// Waits for the answer, so the setting is in force before the caller's next request. It is itself
// a POST through the session's client, so the tests that count POST requests take their starting
// count after calling it.
void demoAyari(DemoOturumu &d, Json govde) {
    HttpIstek istek{.yontem = "POST",
                    .yol = d.sunucu.adres().toString() + QStringLiteral("/_demo/ayar"),
                    .govde = std::move(govde)};
    bekle(d.auth->client->gonder(std::move(istek)));
}

// Counts exact title matches from midnight to the next midnight of kGun. It asks the server and
// not the form, so it shows what was stored whatever the window says.
int sayi(DemoOturumu &d, const QString &baslik) {
    const QDateTime bas(kGun, QTime(0, 0));
    const QDateTime son(kGun.addDays(1), QTime(0, 0));
    const auto liste = bekle(takvimIstemciProvider(*d.oturum).etkinlikler(bas, son));
    int n = 0;
    for (const TkEtkinlik &e : liste)
        n += e.baslik() == baslik;
    return n;
}

// Looks in the topmost dialog layer alone and compares the whole label, so a dialog covered by
// another one is not found. No open layer counts as absent.
bool diyalogVar(QWidget *ana, const QString &baslik) {
    DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(ana);
    if (!k)
        return false;
    for (const QLabel *l : k->kutu()->findChildren<QLabel *>())
        if (l->text() == baslik)
            return true;
    return false;
}

// Returns the first visible button with exactly this label, or null. The null lets a test poll for
// a button going away as well as for one appearing.
DpxDugme *dugme(QWidget *ust, const QString &etiket) {
    for (DpxDugme *d : ust->findChildren<DpxDugme *>())
        if (d->etiket() == etiket && d->isVisible())
            return d;
    return nullptr;
}

// The confirmation's own button.
KutuDugmesi *onayDugmesi(QWidget *ust, const QString &etiket) {
    for (KutuDugmesi *d : ust->findChildren<KutuDugmesi *>())
        if (d->etiket() == etiket && d->isVisible())
            return d;
    return nullptr;
}

// The box is recognised by its placeholder, so a change to that text in the form has to be made
// here too. Null also tells a test that the form's fields have not been built yet.
QLineEdit *baslikKutusu(QWidget *ust) {
    for (QLineEdit *e : ust->findChildren<QLineEdit *>())
        if (e->placeholderText() == u"Etkinlik başlığı…")
            return e;
    return nullptr;
}

// Matches a part of the text and takes hidden labels into account, unlike the exact comparison in
// diyalogVar.
bool metinVar(QWidget *ust, const QString &parca) {
    const QList<QLabel *> l = ust->findChildren<QLabel *>();
    return std::any_of(l.cbegin(), l.cend(), [&](QLabel *e) { return e->text().contains(parca); });
}

// The counters share one object name and are told apart by position: 0 is the title's and 1 the
// longer text's. A position past the end gives an empty text, so the comparison fails instead of
// reading outside the list.
QString sayac(QWidget *ust, int sira) {
    const auto s = ust->findChildren<QLabel *>(QStringLiteral("sayac"));
    return sira < s.size() ? s[sira]->text() : QString();
}

// The window of a new event opened over ana, its result in *sonuc once it closes.
DpxFormPenceresi *yeniAc(QWidget *ana, Kapsayici &k, std::optional<bool> *sonuc,
                         EtkinlikFormuAcilisi a = {.tarih = QDateTime(kGun, QTime(10, 0))}) {
    // The lambda captures nothing, because the coroutine outlives this temporary lambda object and
    // its captures would be gone at the first resume. Parameters live in the coroutine's own
    // frame. The container is still a reference and sonuc a pointer, so both must outlive the
    // window.
    [](QWidget *b, Kapsayici &k, std::optional<bool> *s, EtkinlikFormuAcilisi a) -> QCoro::Task<> {
        const QPointer<QWidget> bekci = b;
        const auto r = co_await etkinlikFormuPenceresi(b, k, std::move(a));
        // A window closed with its parent finishes on a later turn, after the test returned.
        if (bekci)
            *s = r;
    }(ana, k, sonuc, std::move(a));
    // The task runs at once up to its first wait, so the window can be looked up right after the
    // call. An earlier window may still be a child of ana, hence the test for visible and
    // unfinished; with several matches the last one wins.
    DpxFormPenceresi *p = nullptr;
    for (DpxFormPenceresi *f : ana->findChildren<DpxFormPenceresi *>())
        if (f->isVisible() && !f->bitti())
            p = f;
    return p;
}

// Prepares a single failure ("kalan" is 1) for paths beginning with /calendar/events.
// "yaz_ve_dusur" stores the write and loses the answer; another non-empty text gives a 503, after
// which kayipYanit expects nothing stored. An empty text leaves the server as it is. Call it right
// before the save, so that the one failure is not spent on another request.
void arizaKur(DemoOturumu &d, const QString &ariza) {
    if (ariza == u"yaz_ve_dusur")
        demoAyari(d, Json{{"yaz_ve_dusur",
                           Json{{"deger", true}, {"yol_oneki", "/calendar/events"}, {"kalan", 1}}}});
    else if (!ariza.isEmpty())
        demoAyari(
            d, Json{{"hata_durumu", Json{{"deger", 503}, {"yol_oneki", "/calendar/events"}, {"kalan", 1}}}});
}

} // namespace

// A slot that needs the server makes its own DemoOturumu, so stored events, prepared failures and
// the request list do not carry over. The session is declared before the parent widget, which
// means the widget and the windows under it are destroyed first, while the session they use still
// exists.
class TstEtkinlikFormu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An event → the detail's rows that vary (the caption with its text, or absent).
    void detaySatirlari_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("metin");
        // The reminders come in as 10, 1440 and 60 minutes and must be listed with the longest
        // lead first: 1440, 60, 10. A reminder without a channel reads as "Panel", and the system
        // one carries "(erken)".
        QTest::newRow("hatirlatma sirasi")
            << "{\"reminders\": [{\"minutes_before\": 10}, {\"minutes_before\": 1440, \"is_system\": true},"
               " {\"channel\": \"email\", \"minutes_before\": 60}]}"
            << "Hatırlatmalar"
            << "Panel · 1 gün önce (erken)\nE-posta · 1 saat önce\nPanel · 10 dk önce";
        QTest::newRow("hatirlatma yok") << "{}"
                                        << "Hatırlatmalar"
                                        << "Hatırlatma yok";
        QTest::newRow("sms adiyla") << "{\"reminders\": [{\"channel\": \"sms\", \"minutes_before\": 30}]}"
                                    << "Hatırlatmalar"
                                    << "SMS · 30 dk önce";
        // An id of 0 means no record, so the module stands alone without "#0".
        QTest::newRow("baglanti kimliksiz") << "{\"ref_module\": \"cari\", \"ref_id\": 0}"
                                            << "Bağlantı"
                                            << "cari";
        QTest::newRow("baglanti kimlikli") << "{\"ref_module\": \"cari\", \"ref_id\": 12}"
                                           << "Bağlantı"
                                           << "cari #12";
        // A blank module removes the row even though an id is given, since a number alone says
        // nothing about what is linked.
        QTest::newRow("baglanti modulsuz") << "{\"ref_module\": \" \", \"ref_id\": 12}"
                                           << "Bağlantı"
                                           << "";
        QTest::newRow("haftalik") << "{\"recurrence_type\": \"weekly\"}"
                                  << "Tekrar"
                                  << "Her hafta";
        QTest::newRow("haftalik bitisli")
            << "{\"recurrence_type\": \"weekly\", \"recurrence_end\": \"2025-03-01\"}"
            << "Tekrar"
            << "Her hafta · 01.03.2025 tarihine kadar";
        // A recurrence the detail has no wording for is shown by its raw value, so the user still
        // sees that the event repeats.
        QTest::newRow("bilinmeyen tekrar") << "{\"recurrence_type\": \"hourly\"}"
                                           << "Tekrar"
                                           << "hourly";
        QTest::newRow("tekrarsiz") << "{\"recurrence_type\": \"none\"}"
                                   << "Tekrar"
                                   << "";
        QTest::newRow("ozel") << "{\"visibility\": \"private\"}"
                              << "Görünürlük"
                              << "Sadece ben";
    }
    void detaySatirlari() {
        QFETCH(QString, json);
        QFETCH(QString, baslik);
        // Stays empty if no row has the caption, which is how a data row with an empty expected
        // text asks for the row to be absent.
        QString bulunan;
        for (const auto &[b, m] : tkDetaySatirlari(TkEtkinlik(Json::parse(json.toStdString()))))
            if (b == baslik)
                bulunan = m;
        // QTEST fetches the expected value from the column "metin" by itself, so that column has
        // no QFETCH above.
        QTEST(bulunan, "metin");
    }

    // Delete from the detail, declined and then confirmed; Escape while the delete runs keeps it.
    void detaydanSil() {
        DemoOturumu d;
        QVERIFY(d.kur());
        Json govde{{"title", "Silinecek"}, {"start_date", "2031-03-04"}, {"start_time", "10:00"}};
        const TkKayit k = bekle(takvimIstemciProvider(*d.oturum).olustur(govde, QStringLiteral("tk-sil-1")));
        const qint64 id = tkSayi(k.veri.value("id", Json(0)));
        // A reply without an id reads as 0. Stopping here keeps that from showing up later as a
        // detail that fails to load.
        QVERIFY(id > 0);
        QWidget ana;
        ana.resize(1100, 700);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        bool bitti = false;
        // The flag is set after the awaited window has ended, so it tells a closed detail from one
        // that is still open.
        auto ac = [](QWidget *b, Kapsayici &k, qint64 id, bool *s) -> QCoro::Task<> {
            co_await etkinlikDetayPenceresi(b, k, id);
            *s = true;
        };
        ac(&ana, *d.oturum, id, &bitti);
        DpxDugme *sil = nullptr;
        // The buttons appear once the event has been loaded, so they are polled for. The pointer
        // is clicked again after the declined question, which relies on the detail keeping the
        // same button.
        QTRY_VERIFY((sil = dugme(&ana, QStringLiteral("Sil"))));
        QVERIFY(dugme(&ana, QStringLiteral("Düzenle")));
        sil->click();
        QTRY_VERIFY(dugme(&ana, QStringLiteral("Vazgeç")));
        dugme(&ana, QStringLiteral("Vazgeç"))->click();
        // A window closing by mistake would do so on a later turn of the event loop. Waiting first
        // gives it time to show, where an immediate check would pass too early.
        QTest::qWait(300);
        QVERIFY(!bitti);
        // Holds the delete's answer back for 1.5 seconds, so that "Siliniyor" can be seen and
        // Escape pressed while the request runs. The prefix names the delete path, so loading is
        // not slowed.
        demoAyari(d, Json{{"gecikme_ms",
                           Json{{"deger", 1500}, {"yol_oneki", "/calendar/events/delete"}, {"kalan", 1}}}});
        sil->click();
        QTRY_VERIFY(onayDugmesi(&ana, QStringLiteral("Evet, Sil")));
        onayDugmesi(&ana, QStringLiteral("Evet, Sil"))->click();
        QTRY_VERIFY(dugme(&ana, QStringLiteral("Siliniyor")));
        QTest::keyClick(DpxDiyalogKatmani::enUstteki(&ana), Qt::Key_Escape);
        QTest::qWait(200);
        // Both halves matter: the window is still open, and it is still at the delete rather than
        // back at its ordinary buttons.
        QVERIFY(!bitti && dugme(&ana, QStringLiteral("Siliniyor")));
        QTRY_VERIFY_WITH_TIMEOUT(bitti, 5000);
        // The window closing does not prove the delete, so the server is asked.
        QCOMPARE(sayi(d, QStringLiteral("Silinecek")), 0);
    }

    // A new event's form: the title has the focus and both texts count their characters.
    void yeniFormAcilisi() {
        DemoOturumu d;
        QVERIFY(d.kur());
        std::optional<bool> sonuc;
        QWidget ana;
        ana.resize(1100, 700);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        DpxFormPenceresi *p = yeniAc(&ana, *d.oturum, &sonuc);
        QVERIFY(p);
        QLineEdit *baslik = baslikKutusu(p);
        QVERIFY(baslik);
        // Focus can arrive a turn or more after the window is shown, so it is polled for. The
        // counters are compared directly, since they must be right as soon as the form is built
        // and as soon as a key changes the text.
        QTRY_COMPARE(QApplication::focusWidget(), baslik);
        QCOMPARE(sayac(p, 0), QStringLiteral("0 / 255"));
        QCOMPARE(sayac(p, 1), QStringLiteral("0 / 2000"));
        QTest::keyClicks(baslik, QStringLiteral("Plan"));
        QCOMPARE(sayac(p, 0), QStringLiteral("4 / 255"));
        QCOMPARE(p->baslik(), QStringLiteral("Yeni Etkinlik"));
    }

    // The start time takes any minute and keeps it: typed in the picker (09:12), or the opening
    // time off the 5-minute steps (23:19) picked again; the box shows it and the picker opened
    // again stands at it.
    void dakikaKorunur_data() {
        QTest::addColumn<QString>("acilis");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("yazılan 09:12")
            << QStringLiteral("10:00") << QStringLiteral("09:12") << QStringLiteral("09:12");
        // With nothing typed, Return alone confirms the opening time. 19 is not a multiple of 5,
        // so a picker that snapped to its steps would give 23:20 or 23:15 and the row would fail.
        QTest::newRow("açılıştaki 23:19") << QStringLiteral("23:19") << QString() << QStringLiteral("23:19");
    }
    void dakikaKorunur() {
        QFETCH(QString, acilis);
        QFETCH(QString, yazilan);
        QFETCH(QString, beklenen);
        DemoOturumu d;
        QVERIFY(d.kur());
        std::optional<bool> sonuc;
        QWidget ana;
        ana.resize(1100, 700);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        // The prefilled start_time must win over the time in tarih: in the second row the box has
        // to read 23:19, not 10:00.
        DpxFormPenceresi *p = yeniAc(
            &ana, *d.oturum, &sonuc,
            {.tarih = QDateTime(kGun, QTime(10, 0)), .onDoldur = Json{{"start_time", acilis.toStdString()}}});
        QVERIFY(p);
        // The time box is found by its look: the first visible, enabled button whose whole text is
        // two digits, a colon and two digits. It is looked up once, and the same button must later
        // carry the new time.
        const auto saatKutusu = [&]() -> QPushButton * {
            for (QPushButton *b : p->findChildren<QPushButton *>())
                if (b->isVisible() &&
                    QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(b->text()).hasMatch() &&
                    b->isEnabled())
                    return b;
            return nullptr;
        };
        QPushButton *kutu = saatKutusu();
        QVERIFY(kutu);
        QCOMPARE(kutu->text(), acilis);
        // Looked up again at each use, because a stored pointer could outlive the picker it
        // belongs to. Null means no picker is on top, which is what the waits for closing rely on.
        const auto girdi = [&]() -> QLineEdit * {
            DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(&ana);
            return k ? k->kutu()->findChild<QLineEdit *>(QStringLiteral("dpx-saat-girdisi")) : nullptr;
        };
        kutu->click();
        QTRY_VERIFY(girdi());
        QCOMPARE(girdi()->text(), acilis);
        if (!yazilan.isEmpty()) {
            // Selecting first makes the typed time replace the opening one; otherwise the keys
            // would be added to the text already there.
            girdi()->selectAll();
            QTest::keyClicks(girdi(), yazilan);
        }
        QTest::keyClick(girdi(), Qt::Key_Return);
        QTRY_VERIFY(!girdi());
        QTRY_COMPARE(kutu->text(), beklenen);
        kutu->click();
        QTRY_VERIFY(girdi());
        QCOMPARE(girdi()->text(), beklenen);
        auto *dakika = DpxDiyalogKatmani::enUstteki(&ana)->kutu()->findChild<QListWidget *>(
            QStringLiteral("dpx-saat-dakikalar"));
        QVERIFY(dakika);
        // For "09:12" the last two characters are "12", so the minute list must hold that minute
        // and stand on it, although it lies between two five-minute steps.
        QCOMPARE(dakika->currentItem()->text(), beklenen.right(2));
        // Escape leaves the picker without choosing, and the box must keep the time that was
        // confirmed before.
        QTest::keyClick(girdi(), Qt::Key_Escape);
        QTRY_VERIFY(!girdi());
        QCOMPARE(kutu->text(), beklenen);
    }

    // The company's settings reach a new event's form: the meeting colour on its chip and in the
    // body it sends, the default reminder in its box; neither counts as a change of the user's.
    void sirketAyarlari() {
        DemoOturumu d;
        QVERIFY(d.kur());
        Json ayar{{"default_reminder_minutes", 60}, {"color_meeting", "#123456"}};
        // Saved and awaited before the form opens, so the form can already read these settings
        // when it is built.
        bekle(takvimIstemciProvider(*d.oturum).ayarKaydet(ayar, QStringLiteral("tk-ayar-1")));
        std::optional<bool> sonuc;
        QWidget ana;
        ana.resize(1100, 700);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        DpxFormPenceresi *p = yeniAc(&ana, *d.oturum, &sonuc);
        QVERIFY(p);
        // Looks for any combo box that shows this text at the moment. The 60 minutes saved above
        // appear as "1 saat önce".
        const auto secili = [p](const QString &metin) {
            const QList<QComboBox *> l = p->findChildren<QComboBox *>();
            return std::any_of(l.cbegin(), l.cend(), [&](QComboBox *c) { return c->currentText() == metin; });
        };
        QTRY_VERIFY(secili(QStringLiteral("1 saat önce")));
        // Has to follow the wait above: before the default has reached its box, an unchanged form
        // would prove nothing about the default.
        QVERIFY(!p->kirli());
        QTest::keyClicks(baslikKutusu(p), QStringLiteral("Renkli"));
        // Emitting the form's signal starts a save without having to find and click its button.
        Q_EMIT p->kaydetIstendi();
        QTRY_VERIFY(sonuc.has_value());
        const QDateTime bas(kGun, QTime(0, 0));
        const auto liste = bekle(
            takvimIstemciProvider(*d.oturum).etkinlikler(bas, bas.addDays(1), {}, QStringLiteral("Renkli")));
        QCOMPARE(liste.size(), 1);
        QCOMPARE(liste.first().renkHam(), QStringLiteral("#123456"));
        // The stored event carries the default as its system reminder, so the setting went out
        // with the save and was not merely displayed.
        QCOMPARE(liste.first().sistemHatirlatmasi()->dakikaOnce(), 60);
    }

    // An event known by its id alone: a loading card, then the form with its values; an id the
    // server does not know ends on its text without "Tekrar dene".
    void kimlikleAcilis_data() {
        QTest::addColumn<bool>("var");
        QTest::newRow("var") << true;
        QTest::newRow("silinmis") << false;
    }
    void kimlikleAcilis() {
        QFETCH(bool, var);
        DemoOturumu d;
        QVERIFY(d.kur());
        Json govde{{"title", "Kimlikle açılan"}, {"start_date", "2031-03-04"}, {"start_time", "10:00"}};
        const TkKayit k =
            bekle(takvimIstemciProvider(*d.oturum).olustur(govde, QStringLiteral("tk-kimlik-1")));
        // Without "var" the test uses a number that no event was created under. The event above
        // still exists, so the two rows differ in the id alone.
        const qint64 id = var ? tkSayi(k.veri.value("id", Json(0))) : 987654;
        // Keeps the answer away for 400 ms, because the checks for the loading card run once,
        // right after opening, and do not poll. The prefix also fits /calendar/events, so no other
        // calendar request may come between this and the opening, or it would use up the single
        // delay.
        demoAyari(d,
                  Json{{"gecikme_ms", Json{{"deger", 400}, {"yol_oneki", "/calendar/event"}, {"kalan", 1}}}});
        std::optional<bool> sonuc;
        QWidget ana;
        ana.resize(1100, 700);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        DpxFormPenceresi *p = yeniAc(&ana, *d.oturum, &sonuc, {.id = id});
        QVERIFY(p);
        // No title box while loading: the user cannot type into a form whose values would then be
        // replaced.
        QVERIFY(!baslikKutusu(p));
        QCOMPARE(p->baslik(), QStringLiteral("Etkinliği Düzenle"));
        QVERIFY(p->findChild<DpxDurumKarti *>());
        if (var) {
            QTRY_VERIFY(baslikKutusu(p));
            QCOMPARE(baslikKutusu(p)->text(), QStringLiteral("Kimlikle açılan"));
            QVERIFY(!p->findChild<DpxDurumKarti *>());
            // Saving with nothing changed sends nothing.
            const int once = d.istekler.filter(QStringLiteral("POST")).size();
            Q_EMIT p->kaydetIstendi();
            QTRY_VERIFY(sonuc.has_value());
            // The result is present but false: the window closed without having saved anything. An
            // empty result would mean that it is still open.
            QVERIFY(!*sonuc);
            QCOMPARE(d.istekler.filter(QStringLiteral("POST")).size(), once);
        } else {
            QTRY_VERIFY(metinVar(p, QStringLiteral("bulunamadı")));
            // Asking again for an id that does not exist would give the same answer, so no retry
            // is offered.
            QVERIFY(!dugme(p, QStringLiteral("Tekrar dene")));
            QVERIFY(!baslikKutusu(p));
        }
    }

    // While the outcome of a save is open the form is held, wherever the pointer goes: the title,
    // the category chips and the all-day box take nothing, so "Kaydet" sends again the very event
    // the form shows, under its id, and the calendar has it once.
    void belirsizkenFormTutulur() {
        DemoOturumu d;
        QVERIFY(d.kur());
        std::optional<bool> sonuc;
        QWidget ana;
        ana.resize(1100, 700);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        DpxFormPenceresi *p = yeniAc(&ana, *d.oturum, &sonuc);
        QVERIFY(p);
        QLineEdit *baslik = baslikKutusu(p);
        QTest::keyClicks(baslik, QStringLiteral("Ilk hali"));
        // Set after typing and directly before the save, so that the one failure falls on the
        // write itself.
        arizaKur(d, QStringLiteral("yaz_ve_dusur"));
        Q_EMIT p->kaydetIstendi();
        QTRY_VERIFY(diyalogVar(&ana, QStringLiteral("Kayıt durumu belirsiz")));
        // Closes the question without choosing an answer, which leaves the outcome open. The form
        // must stop being busy after that and yet keep its fields disabled.
        DpxDiyalogKatmani::enUstteki(&ana)->kapat({});
        QTRY_VERIFY(!p->mesgul());
        QVERIFY(!baslik->isEnabled());
        // Moves the real cursor as well as sending the events, so code that asks for the cursor
        // position and code that handles mouse events both see the pointer over the widget.
        const auto tikla = [](QWidget *w) {
            const QPoint orta = w->rect().center();
            QCursor::setPos(w->mapToGlobal(orta));
            QTest::mouseMove(w, orta);
            QTest::mouseClick(w, Qt::LeftButton, {}, orta);
        };
        tikla(baslik);
        QTest::keyClicks(baslik, QStringLiteral(" ve ek"));
        QCOMPARE(baslik->text(), QStringLiteral("Ilk hali"));
        QList<QAbstractButton *> cipler;
        for (QAbstractButton *b : p->findChildren<QAbstractButton *>())
            if (b->isCheckable() && b->text() == u"Toplantı")
                cipler << b;
        // Guards the checks that follow: with no chip found, or two, they would test nothing or
        // the wrong one.
        QCOMPARE(cipler.size(), 1);
        const bool secili = cipler.first()->isChecked();
        tikla(cipler.first());
        QCOMPARE(cipler.first()->isChecked(), secili);
        // Goes through all check boxes of the form, so one added later is held to the same rule
        // without a change here.
        for (DpxOnayKutusu *k : p->findChildren<DpxOnayKutusu *>()) {
            const bool deger = k->deger();
            tikla(k);
            QCOMPARE(k->deger(), deger);
        }
        const int once = d.istekler.filter(QStringLiteral("POST")).size();
        Q_EMIT p->kaydetIstendi();
        QTRY_VERIFY(sonuc.has_value());
        QVERIFY(*sonuc);
        // Exactly one more request: the second save is sent, and it is not repeated.
        QCOMPARE(d.istekler.filter(QStringLiteral("POST")).size(), once + 1);
        // The first write was stored although its answer was lost. A count of 1 after the second
        // request shows that the server took it as the same event; without the shared id there
        // would be two.
        QCOMPARE(sayi(d, QStringLiteral("Ilk hali")), 1);
        QCOMPARE(sayi(d, QStringLiteral("Ilk hali ve ek")), 0);
    }

    // A create left open, then the company's meeting colour changes while the form is open: the
    // event it would send now differs, so it goes only once the earlier one was read back; found
    // absent, the form says so (not that it may be stored) and the next "Kaydet" makes it once.
    void acikKayitBulunamadi() {
        DemoOturumu d;
        QVERIFY(d.kur());
        std::optional<bool> sonuc;
        QWidget ana;
        ana.resize(1100, 700);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        DpxFormPenceresi *p = yeniAc(&ana, *d.oturum, &sonuc);
        QVERIFY(p);
        const QString ad = QStringLiteral("Rengi degisen");
        QTest::keyClicks(baslikKutusu(p), ad);
        // This name takes the 503 branch of arizaKur. Nothing is stored, which is what lets the
        // later check find the earlier event missing.
        arizaKur(d, QStringLiteral("hata_durumu"));
        Q_EMIT p->kaydetIstendi();
        QTRY_VERIFY(diyalogVar(&ana, QStringLiteral("Kayıt durumu belirsiz")));
        DpxDiyalogKatmani::enUstteki(&ana)->kapat({});
        QTRY_VERIFY(!p->mesgul());

        Json ayar{{"color_meeting", "#654321"}};
        bekle(takvimIstemciProvider(*d.oturum).ayarKaydet(ayar, QStringLiteral("tk-ayar-renk")));
        const qint64 firma = tkFirmaNo(*d.oturum);
        // Saving on the server does not by itself show that the shared settings have changed, so
        // they are reloaded here and then watched until the new colour is in.
        takvimAyarProvider(*d.oturum).yenile(firma);
        auto izleme = takvimAyarProvider(*d.oturum).izle(firma);
        // A state that is still loading may hold the previous value, so it is turned down even if
        // it has one. Otherwise the test could go on with the old colour and the event would not
        // differ.
        const auto yeniRenk = [&izleme] {
            const auto &du = izleme.durum();
            if (!du.deger || du.yukleniyor)
                return false;
            const auto r = du.deger->renkler();
            return std::any_of(r.cbegin(), r.cend(), [](const auto &e) { return e.second == u"#654321"; });
        };
        QTRY_VERIFY(yeniRenk());
        // The condition above looks at the test's own watch. The form has to take in the new
        // colour as well, and this gives it a few turns of the event loop to do so.
        QTest::qWait(50);

        const int once = d.istekler.filter(QStringLiteral("POST")).size();
        Q_EMIT p->kaydetIstendi();
        KutuDugmesi *kontrol = nullptr;
        // The event now differs from the one whose outcome is open. Sending it under the old id or
        // as a new event could both go wrong, so the user is asked to have the earlier one checked
        // first.
        QTRY_VERIFY((kontrol = onayDugmesi(&ana, QStringLiteral("Kontrol et ve gönder"))));
        kontrol->click();
        QTRY_VERIFY(diyalogVar(&ana, QStringLiteral("Önceki kayıt bulunamadı")));
        QVERIFY(metinVar(p, QStringLiteral("Önceki kayıt takvimde bulunamadı")));
        // The check only reads, so the number of POST requests must not have moved, and the
        // changed event must not have been sent along with it.
        QCOMPARE(d.istekler.filter(QStringLiteral("POST")).size(), once);
        DpxDiyalogKatmani::enUstteki(&ana)->kapat({});
        QTRY_VERIFY(!p->mesgul());
        // The earlier write is still the flow's until the changed event goes: asked once more.
        Q_EMIT p->kaydetIstendi();
        QTRY_VERIFY((kontrol = onayDugmesi(&ana, QStringLiteral("Kontrol et ve gönder"))));
        kontrol->click();
        QTRY_VERIFY(sonuc.has_value());
        QVERIFY(*sonuc);
        // After a failed write, a check that found nothing and a second check with a send, the
        // event is there exactly once.
        QCOMPARE(sayi(d, ad), 1);
    }

    // A create whose outcome stayed open when its window went is taken up by the next new event's
    // window: found stored it is reported and the form starts empty; not found, the typed event
    // comes back and "Kaydet" makes it once under its id.
    void bekleyenSonrakiAcilista_data() {
        QTest::addColumn<QString>("ariza");
        QTest::newRow("yazip dusur") << "yaz_ve_dusur";
        QTest::newRow("503") << "hata_durumu";
    }
    void bekleyenSonrakiAcilista() {
        QFETCH(QString, ariza);
        DemoOturumu d;
        QVERIFY(d.kur());
        // Two separate results, so that the first window finishing late cannot be mistaken for the
        // second one's answer.
        std::optional<bool> ilk, sonuc;
        QWidget ana;
        ana.resize(1100, 700);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        const QString ad = QStringLiteral("Yarim kalan ") + ariza;
        {
            DpxFormPenceresi *p = yeniAc(&ana, *d.oturum, &ilk);
            QTest::keyClicks(baslikKutusu(p), ad);
            arizaKur(d, ariza);
            Q_EMIT p->kaydetIstendi();
            QTRY_VERIFY(diyalogVar(&ana, QStringLiteral("Kayıt durumu belirsiz")));
            // Removes the question on top; the next identical call then reaches the form's own
            // layer, which has become the topmost.
            DpxDiyalogKatmani::enUstteki(&ana)->kapat({});
            // The window goes without an answer, as when the program is closed.
            DpxDiyalogKatmani::enUstteki(&ana)->kapat({});
            QTRY_VERIFY(ilk.has_value() || !p);
        }
        // Lets the first window finish closing before the next one is opened and looked up under
        // the same parent.
        QTest::qWait(100);
        DpxFormPenceresi *p = yeniAc(&ana, *d.oturum, &sonuc);
        QVERIFY(p);
        const int once = d.istekler.filter(QStringLiteral("POST")).size();
        if (ariza == u"yaz_ve_dusur") {
            // The earlier write was stored even though its answer was lost, so there is one event
            // before this window has sent anything.
            QTRY_COMPARE(sayi(d, ad), 1);
            // Gives the window time to look up the earlier event. A title put back by mistake
            // would appear in this time, so the empty box is checked after it and not before.
            QTest::qWait(300);
            QCOMPARE(baslikKutusu(p)->text(), QString());
            Q_EMIT p->kaydetIstendi(); // an empty title: refused here, nothing sent
            QTest::qWait(100);
        } else {
            // The typed title returns once the lookup has found nothing stored, so it is polled
            // for and not expected at opening.
            QTRY_COMPARE(baslikKutusu(p)->text(), ad);
            Q_EMIT p->kaydetIstendi();
            QTRY_VERIFY(sonuc.has_value());
            QVERIFY(*sonuc);
            QCOMPARE(d.istekler.filter(QStringLiteral("POST")).size(), once + 1);
        }
        // Both rows must end with one event: stored by the first window's write in one case, and
        // by this window's save in the other.
        QCOMPARE(sayi(d, ad), 1);
    }

    // The detail's heading in the category's colour; its buttons follow the rights while it is open.
    void detayHaklariIzler() {
        DemoOturumu d;
        QVERIFY(d.kur());
        // The type is "payment", which belongs to the category shown as "Ödemeler" on the pill
        // further down.
        Json govde{{"title", "Haklar"}, {"start_date", "2031-03-04"}, {"event_type", "payment"}};
        const TkKayit k = bekle(takvimIstemciProvider(*d.oturum).olustur(govde, QStringLiteral("tk-hak-1")));
        const qint64 id = tkSayi(k.veri.value("id", Json(0)));
        QWidget ana;
        ana.resize(1100, 700);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        [](QWidget *b, Kapsayici &k, qint64 id) -> QCoro::Task<> {
            co_await etkinlikDetayPenceresi(b, k, id);
        }(&ana, *d.oturum, id);
        QTRY_VERIFY(dugme(&ana, QStringLiteral("Sil")));
        // Kept from before the rights change, so the last check can show that this same box was
        // redrawn in place.
        QWidget *kutu = DpxDiyalogKatmani::enUstteki(&ana)->kutu();
        QVERIFY(kutu->findChild<QWidget *>(QStringLiteral("kategoriSeridi")));
        auto *pil = kutu->findChild<DpxPill *>(QStringLiteral("kategoriPili"));
        QVERIFY(pil);
        QCOMPARE(pil->veri().metin, QStringLiteral("Ödemeler"));
        // The denials are added one after the other. After the first, "Sil" must go while
        // "Düzenle" stays, which ties each button to its own right.
        yetkiReddiProvider(*d.oturum).ekle(QStringLiteral("calendar.delete"));
        QTRY_VERIFY(!dugme(&ana, QStringLiteral("Sil")) && dugme(&ana, QStringLiteral("Düzenle")));
        yetkiReddiProvider(*d.oturum).ekle(QStringLiteral("calendar.edit"));
        QTRY_VERIFY(!dugme(&ana, QStringLiteral("Düzenle")));
        // The detail was drawn again, not stacked: one title.
        QCOMPARE(kutu->findChildren<QLabel *>(QStringLiteral("etkinlikBasligi")).size(), 1);
    }

    void kayipYanit_data() {
        QTest::addColumn<QString>("ariza");
        QTest::newRow("duzgun") << "";
        QTest::newRow("yazip dusur") << "yaz_ve_dusur";
        QTest::newRow("503") << "hata_durumu";
    }
    // The row without a failure saves at the first try. The other two need a second save by the
    // user, and all three must end with a single event.
    void kayipYanit() {
        QFETCH(QString, ariza);
        DemoOturumu d;
        QVERIFY(d.kur());
        std::optional<bool> sonuc;
        QWidget ana;
        ana.resize(1100, 700);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        auto ac = [](QWidget *b, Kapsayici &k, std::optional<bool> *s) -> QCoro::Task<> {
            const QPointer<QWidget> bekci = b;
            EtkinlikFormuAcilisi a{.tarih = QDateTime(kGun, QTime(10, 0))};
            const auto r = co_await etkinlikFormuPenceresi(b, k, std::move(a));
            if (bekci)
                *s = r;
        };
        ac(&ana, *d.oturum, &sonuc);
        DpxFormPenceresi *p = nullptr;
        QTRY_VERIFY((p = ana.findChild<DpxFormPenceresi *>()) && p->isVisible());
        QLineEdit *baslik = nullptr;
        for (QLineEdit *e : p->findChildren<QLineEdit *>())
            if (e->placeholderText() == u"Etkinlik başlığı…")
                baslik = e;
        QVERIFY(baslik);
        // Without a failure name the text would end in a space. Event titles are read trimmed and
        // sayi compares them exactly, so an untrimmed name would never match.
        const QString ad = (QStringLiteral("Kayip yanit ") + ariza).trimmed();
        QTest::keyClicks(baslik, ad);
        if (ariza == u"yaz_ve_dusur")
            demoAyari(d, Json{{"yaz_ve_dusur",
                               Json{{"deger", true}, {"yol_oneki", "/calendar/events"}, {"kalan", 1}}}});
        else if (!ariza.isEmpty())
            demoAyari(d, Json{{"hata_durumu",
                               Json{{"deger", 503}, {"yol_oneki", "/calendar/events"}, {"kalan", 1}}}});
        // Taken after the failure is set up, because that request is a POST too and would
        // otherwise be counted as the form's.
        const int once = d.istekler.filter(QStringLiteral("POST")).size();
        Q_EMIT p->kaydetIstendi();
        if (!ariza.isEmpty()) {
            QTRY_VERIFY(diyalogVar(&ana, QStringLiteral("Kayıt durumu belirsiz")));
            DpxDiyalogKatmani::enUstteki(&ana)->kapat({});
            // A save repeated by the form itself would go out during this wait. Only after it does
            // the unchanged count mean that nothing was sent again.
            QTest::qWait(300);
            QVERIFY(!sonuc && p->isVisible() && !p->mesgul());
            QCOMPARE(baslik->text(), ad);
            // Nothing went again by itself.
            QCOMPARE(d.istekler.filter(QStringLiteral("POST")).size(), once + 1);
            // Shows why the outcome is called uncertain: the same message covers an event that was
            // stored (1) and one that was not (0).
            QCOMPARE(sayi(d, ad), ariza == u"yaz_ve_dusur" ? 1 : 0);
            Q_EMIT p->kaydetIstendi();
        }
        QTRY_VERIFY(sonuc.has_value());
        QVERIFY(*sonuc);
        // The second save leaves a stored event at 1 and brings a missing one from 0 to 1.
        QCOMPARE(sayi(d, ad), 1);
    }
};

} // namespace tst_etkinlik_formu

#include "tests/destek/test_kaydi.h"
// These tests show widgets, read the focus and move the cursor, so they need a full QApplication.
QTEST_MAIN(tst_etkinlik_formu::TstEtkinlikFormu)
#include "tst_etkinlik_formu.moc"
