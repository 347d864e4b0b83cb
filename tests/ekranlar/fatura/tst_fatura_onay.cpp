// The approval box: the GİB deadline line and the state tones; the decision window's bodies and
// button labels, the refused empty reason and the request a decision sends, and bulk approval that
// skips commercial invoices without the owner's GİB confirmation, over the scripted server; a
// non-owner's approval whose answer is lost after the stand-in stored it, read back as done; and
// the box the owner and an employee see on the stand-in.
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_onay_kutusu.h"
#include "app/ekranlar/fatura/fat_onay_pencereleri.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_pencere_kabugu.h"
#include "app/kit/dpx_dugme.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/ekranlar/fatura/fat_pencere_denetimi.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_fatura_onay {

namespace {

using J = nlohmann::ordered_json;

// Both parameters are taken by value, so the coroutine frame keeps the task and the shared result
// alive after baslat has returned.
QCoro::Task<> sonucuYaz(QCoro::Task<bool> gorev, std::shared_ptr<std::optional<bool>> sonuc) {
    *sonuc = co_await gorev;
}
// Starts a window's task without waiting for it, so the test can go on to drive the window. The
// optional stays empty while the window is open; once the task ends it holds the answer, which the
// tests read as **sonuc.
std::shared_ptr<std::optional<bool>> baslat(QCoro::Task<bool> gorev) {
    auto s = std::make_shared<std::optional<bool>>();
    sonucuYaz(std::move(gorev), s);
    return s;
}

// Finds the first visible child of the given type, at any depth. It returns null while there is
// none, so QTRY_VERIFY can poll it until the window has opened. A hidden parent makes its children
// invisible too, which is why the tests show the parent window first.
template <class T> T *acik(const QWidget &pencere) {
    for (T *p : pencere.findChildren<T *>())
        if (p->isVisible())
            return p;
    return nullptr;
}

// Builds a task that the signed-in user may act on. The id is padded to nine digits, so id 5 gives
// the number "GLN2025000000005". Only a commercial task needs a GİB answer and carries a deadline;
// for a plain one those fields keep their defaults.
FatOnayGorevi gorev(qint64 id, bool ticari, const QString &durum = QStringLiteral("PENDING_OWNER")) {
    FatOnayGorevi g;
    g.faturaId = id;
    g.faturaNo = QStringLiteral("GLN2025%1").arg(id, 9, 10, QChar(u'0'));
    g.durum = durum;
    g.islemYapabilir = true;
    g.gibYanit.gerekli = ticari;
    if (ticari) {
        g.gibYanit.sonTarih = QStringLiteral("2025-03-12");
        g.gibYanit.kalanGun = 3;
    }
    return g;
}

// The request path of one action: yol(5, "reddet") is "/api/mobile/faturalar/5/reddet". The same
// helper scripts the server's answers and names the expected requests, so the two cannot drift
// apart.
QString yol(qint64 id, const char *eylem) {
    return QStringLiteral("/api/mobile/faturalar/") + QString::number(id) + u'/' + QString::fromLatin1(eylem);
}

} // namespace

class TstFaturaOnay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gibSuresi_data() {
        QTest::addColumn<QString>("sonTarih");
        QTest::addColumn<bool>("doldu");
        QTest::addColumn<int>("kalan"); // -1: absent
        QTest::addColumn<QString>("metin");
        // Without a date there is no line at all, even though three days are given.
        QTest::newRow("tarihsiz") << "" << false << 3 << "";
        QTest::newRow("kalan") << "2025-03-12" << false << 3
                               << "Yanıt için son gün: 12.03.2025 (3 gün kaldı)";
        // A missing day count is written as 0 days, not left out of the sentence.
        QTest::newRow("kalan yok") << "2025-03-12" << false << -1
                                   << "Yanıt için son gün: 12.03.2025 (0 gün kaldı)";
        // Once the period has run out, the sentence changes and no longer mentions remaining days.
        QTest::newRow("doldu")
            << "2025-03-12" << true << -1
            << "Yanıt süresi 12.03.2025 tarihinde doldu; fatura kabul edilmiş sayılıyor olabilir.";
    }
    void gibSuresi() {
        QFETCH(QString, sonTarih);
        QFETCH(bool, doldu);
        QFETCH(int, kalan);
        QFETCH(QString, metin);
        FatGibYanit g;
        g.gerekli = true;
        g.sonTarih = sonTarih;
        g.suresiDoldu = doldu;
        // -1 leaves the optional unset, which is a different input from a count of 0.
        if (kalan >= 0)
            g.kalanGun = kalan;
        QCOMPARE(fatGibSureMetni(g), metin);
    }

    void durumRengi() {
        // The state name is matched without regard to case.
        QCOMPARE(fatOnayDurumRengi(QStringLiteral("pending_owner")),
                 fatOnayDurumRengi(QStringLiteral("PENDING_OWNER")));
        QVERIFY(fatOnayDurumRengi(QStringLiteral("PENDING_OWNER")) !=
                fatOnayDurumRengi(QStringLiteral("BILINMEYEN")));
        // PENDING_ACCOUNTING has no tone of its own here: it shares the one an unknown state gets.
        QCOMPARE(fatOnayDurumRengi(QStringLiteral("BILINMEYEN")),
                 fatOnayDurumRengi(QStringLiteral("PENDING_ACCOUNTING")));
    }

    // The owner rejects a commercial invoice: without a reason nothing goes; "Hayır, sadece firma
    // içi" sends the reason alone under "Reddet"; "Evet" adds "gib_red" under "GİB'e de reddet".
    void red_data() {
        QTest::addColumn<bool>("gibeDe");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QString>("govde");
        // The expected bodies are compared as text, so the order of the keys counts: "neden" comes
        // before "gib_red".
        QTest::newRow("firma içi") << false << "Reddet"
                                   << R"({"neden":"Tutar yanlış"})";
        QTest::newRow("GİB'e de") << true << "GİB'e de reddet"
                                  << R"({"neden":"Tutar yanlış","gib_red":"1"})";
    }
    void red() {
        QFETCH(bool, gibeDe);
        QFETCH(QString, etiket);
        QFETCH(QString, govde);
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        // The answer is registered before the window opens, so it is ready for the first request
        // that goes out.
        sunucu.zarfYanitla("POST", yol(5, "reddet"), 200, true, QStringLiteral("Fatura reddedildi."),
                           J::object());
        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();
        // Both flags are true for the owner's rejection; the employee's approval further down
        // passes false for both.
        auto sonuc = baslat(fatKararPenceresi(&pencere, auth.kapsayici, gorev(5, true), true, true));
        QTRY_VERIFY(acik<FatKararPenceresi>(pencere));
        FatKararPenceresi *p = acik<FatKararPenceresi>(pencere);
        QVERIFY(p->gibModu());
        // Before the GİB question is answered, the button carries the plain label.
        QCOMPARE(p->dugmeler().ana->etiket(), QStringLiteral("Reddet"));
        QCOMPARE(p->kabuk()->baslik(), QStringLiteral("Fatura reddedilsin mi?"));
        // Three blanks stand for an empty reason, so the check has to work on the trimmed text.
        p->nedenAlani()->editor()->setPlainText(QStringLiteral("   "));
        // The send is awaited here, so the request count of 0 below is read after the refusal, not
        // before a request had time to leave.
        bekle(p->gonder());
        QCOMPARE(p->hata(), QStringLiteral("Ret nedeni belirtmelisiniz."));
        QCOMPARE(sunucu.istekSayisi(), 0);

        // The choice relabels the main button at once, before anything is sent.
        p->gibRedSec(gibeDe);
        QCOMPARE(p->dugmeler().ana->etiket(), etiket);
        p->nedenAlani()->editor()->setPlainText(QStringLiteral("  Tutar yanlış "));
        // Not awaited this time: a successful send closes the window, and the task's answer shows
        // that.
        p->gonder();
        QTRY_VERIFY(sonuc->has_value());
        QVERIFY(**sonuc);
        // Just one request in total, so the refused attempt with blanks left none behind.
        QCOMPARE(sunucu.istekSayisi(), 1);
        // The body holds "Tutar yanlış" without the blanks typed around it, and no other keys than
        // the row expects.
        QCOMPARE(QString::fromStdString(sunucu.sonIstek().json().dump()), govde);
        QVERIFY(sunucu.sonIstek().baslik("X-Istek-Kimligi").startsWith("fat-"));
        QVERIFY(fatToastlar(pencere).contains(QStringLiteral("Fatura reddedildi|")));
    }

    // A non-owner's approval of a commercial invoice never touches GİB.
    void personelOnayiGibsiz() {
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        sunucu.zarfYanitla("POST", yol(6, "onayla"), 200, true, QString(), J::object());
        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();
        // The task is commercial, as in the rejection test; what differs is the user, so the GİB
        // part must stay away because of the role.
        auto sonuc = baslat(fatKararPenceresi(&pencere, auth.kapsayici, gorev(6, true), false, false));
        QTRY_VERIFY(acik<FatKararPenceresi>(pencere));
        FatKararPenceresi *p = acik<FatKararPenceresi>(pencere);
        QVERIFY(!p->gibModu());
        // For an employee the approval is a step towards the owner, and the title says so instead
        // of speaking of a final approval.
        QCOMPARE(p->kabuk()->baslik(), QStringLiteral("Fatura firma sahibine gönderilsin mi?"));
        p->gonder();
        QTRY_VERIFY(sonuc->has_value());
        // An empty object: neither a reason nor "gib_onay" is sent.
        QCOMPARE(QString::fromStdString(sunucu.sonIstek().json().dump()), QStringLiteral("{}"));
        // An empty message repeats the title on the toast's second line.
        QVERIFY(fatToastlar(pencere).contains(QStringLiteral("Onay kaydedildi|")));
    }

    // The owner's bulk run over two plain tasks and one commercial one: unticked, the commercial
    // one is skipped and said so; ticked, it goes too, with "gib_onay".
    void toplu_data() {
        QTest::addColumn<bool>("tikli");
        QTest::addColumn<QStringList>("yollar");
        QTest::addColumn<QString>("atlandi");
        QTest::newRow("teyitsiz")
            << false << QStringList{yol(1, "onayla"), yol(2, "onayla")}
            << "1 ticari fatura GİB teyidi verilmediği için atlandı; bunları tek tek onaylayabilirsiniz.";
        // The expected order 1, 3, 2 is the order of the task list below and not that of the ids,
        // so the run must go through the list as given.
        QTest::newRow("teyitli") << true << QStringList{yol(1, "onayla"), yol(3, "onayla"), yol(2, "onayla")}
                                 << "";
    }
    void toplu() {
        QFETCH(bool, tikli);
        QFETCH(QStringList, yollar);
        QFETCH(QString, atlandi);
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        // Invoice 3 gets an answer in both rows, so when it is missing from the requests the
        // window has skipped it; it was not refused by the server.
        for (qint64 id : {1, 2, 3})
            sunucu.zarfYanitla("POST", yol(id, "onayla"), 200, true, QStringLiteral("Fatura onaylandı."),
                               J::object());
        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();
        auto sonuc = baslat(fatTopluOnayPenceresi(&pencere, auth.kapsayici,
                                                  {gorev(1, false), gorev(3, true), gorev(2, false)}, true));
        QTRY_VERIFY(acik<FatTopluOnayPenceresi>(pencere));
        FatTopluOnayPenceresi *p = acik<FatTopluOnayPenceresi>(pencere);
        // The title counts all three tasks, also the commercial one that may be skipped later.
        QCOMPARE(p->baslik(), QStringLiteral("3 faturaya nihai onay verilsin mi?"));
        QCOMPARE(p->gibli().size(), 1);
        // Set in both rows, so the unticked row does not depend on the box's starting state.
        p->gibKutusu()->setChecked(tikli);
        // Lets pending events run before the click, so the window has taken in the new state of
        // the box.
        QTest::qWait(0);
        p->onayDugmesi()->click();
        QTRY_VERIFY(p->bitti());
        QStringList gelen;
        for (const AlinanIstek &i : sunucu.istekler())
            gelen << i.yol;
        QCOMPARE(gelen, yollar);
        // Two approvals in the unticked row and three in the ticked one; a skipped invoice does
        // not count as approved.
        QCOMPARE(p->onaylanan(), int(yollar.size()));
        QCOMPARE(p->baslik(), QStringLiteral("Toplu onay tamamlandı"));
        // The skip note must be among the texts in the unticked row and absent in the ticked one.
        QCOMPARE(p->metinler().contains(atlandi), !atlandi.isEmpty());
        // "gib_onay" goes with invoice 3 alone; the plain invoices are sent without it even when
        // the box is ticked.
        for (const AlinanIstek &i : sunucu.istekler())
            QCOMPARE(i.json().contains("gib_onay"), i.yol == yol(3, "onayla"));
        p->onayDugmesi()->click(); // "Tamam"
        QTRY_VERIFY(sonuc->has_value());
        QVERIFY(**sonuc);
    }

    // Only commercial tasks: nothing starts until the owner ticks the confirmation.
    void topluHepsiTicari() {
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();
        // The one task is commercial, so an unticked run would have nothing left to approve.
        auto sonuc = baslat(fatTopluOnayPenceresi(&pencere, auth.kapsayici, {gorev(3, true)}, true));
        QTRY_VERIFY(acik<FatTopluOnayPenceresi>(pencere));
        FatTopluOnayPenceresi *p = acik<FatTopluOnayPenceresi>(pencere);
        QVERIFY(!p->onayDugmesi()->isEnabled());
        QVERIFY(p->metinler().contains(QStringLiteral(
            "Listedeki faturaların tamamı ticari; devam etmek için GİB teyidini işaretleyin.")));
        // Ticking enables the button but sends nothing by itself, as the request count of 0 shows.
        p->gibKutusu()->setChecked(true);
        QTRY_VERIFY(p->onayDugmesi()->isEnabled());
        QCOMPARE(sunucu.istekSayisi(), 0);
        // The cancel button is found by its object name, and hidden buttons with that name are
        // passed over.
        for (DpxDugme *b : pencere.findChildren<DpxDugme *>(QStringLiteral("fat-vazgec")))
            if (b->isVisible())
                b->click();
        QTRY_VERIFY(sonuc->has_value());
        // Giving up yields false, so a caller can tell it from a finished run.
        QVERIFY(!**sonuc);
    }

    // The employee's approval moves the invoice to the owner and leaves it active; its answer lost
    // after the stand-in stored it, the box read back shows another state, so it counts as done.
    void personelinKayipOnayiIslendi() {
        DemoOturumu o;
        // User 7 is the employee; user 1, used in the last test, is the owner.
        QVERIFY(o.kur(7));
        FatIstemci &istemci = fatIstemciProvider(*o.oturum);
        const FatOnaylarim kutu = bekle(istemci.onaylarim());
        // The box itself reports the role: not the owner, but with the right to approve.
        QVERIFY(!kutu.sahip && kutu.onayYetkisi);
        std::optional<FatOnayGorevi> g;
        // Takes the first task that waits for this employee and can be acted on; the check after
        // the loop stops the test when there is none.
        for (const FatOnayGorevi &t : kutu.gorevler)
            if (t.islemYapabilir && t.durum == u"PENDING_EMPLOYEE" && !g)
                g = t;
        QVERIFY(g);
        demo::DemoAnahtari dusur;
        dusur.deger = 1;
        // The path is narrowed to this invoice's approval, so reading the box still gets an
        // answer. The window needs that reading to learn that the approval was stored.
        dusur.yolOneki =
            QStringLiteral("/faturalar/") + QString::number(g->faturaId) + QStringLiteral("/onayla");
        dusur.kalan = 1;
        // Set after the first reading of the box, which had to supply the id, and before the
        // window can send.
        o.sunucu.anahtarlar().yazVeDusur = dusur;
        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();
        auto sonuc = baslat(fatKararPenceresi(&pencere, *o.oturum, *g, false, false));
        QTRY_VERIFY(acik<FatKararPenceresi>(pencere));
        acik<FatKararPenceresi>(pencere)->gonder();
        // The limit is far above the usual five seconds, because the lost answer and the reading
        // back both happen before the task ends.
        QTRY_VERIFY_WITH_TIMEOUT(sonuc->has_value(), 20000);
        // The lost answer still ends as true, with the same toast as an approval that was
        // answered.
        QVERIFY(**sonuc);
        QVERIFY(fatToastlar(pencere).contains(QStringLiteral("Onay kaydedildi|")));
        for (const FatOnayGorevi &t : bekle(istemci.onaylarim()).gorevler)
            if (t.faturaId == g->faturaId) {
                // The state has moved from PENDING_EMPLOYEE to PENDING_OWNER: the task is still
                // active, but this employee can no longer act on it.
                QCOMPARE(t.durum, QStringLiteral("PENDING_OWNER"));
                QVERIFY(t.aktif() && !t.islemYapabilir);
            }
    }

    // The owner's box and an employee's on the stand-in.
    void kutu() {
        // Each user gets a new session and screen, so the second pass does not see the first one's
        // cards.
        for (const qint64 kullanici : {1, 7}) {
            DemoOturumu o;
            QVERIFY(o.kur(kullanici));
            FatOnayKutusuEkrani ekran(*o.oturum);
            ekran.resize(1400, 860);
            ekran.show();
            QTRY_VERIFY(!ekran.kartlar().isEmpty());
            const bool sahip = kullanici == 1;
            QLabel *baslik = ekran.findChild<QLabel *>(QStringLiteral("fat-onay-bant-baslik"));
            QCOMPARE(baslik->text(), sahip ? QStringLiteral("Firma Sahibi Fatura Onayları")
                                           : QStringLiteral("Fatura Onaylarım"));
            QCOMPARE(ekran.findChild<QLabel *>(QStringLiteral("fat-onay-sayi"))->text(),
                     QString::number(ekran.kartlar().size()));
            // The bulk button counts the tasks that can be acted on, while the label above counts
            // all cards, so the two numbers may differ.
            QCOMPARE(ekran.topluDugme()->etiket(),
                     QStringLiteral("Tümünü Onayla (") + QString::number(ekran.islenebilir().size()) + u')');
            // Counts two kinds of cards: those with this role's approve button, and those with
            // nothing but "Faturayı Gör". A card that fits neither is left out of both and makes
            // the sums below fail.
            int onaylanabilir = 0, dugmesiz = 0;
            for (FatOnayGorevKarti *k : ekran.kartlar()) {
                const QStringList etiketler = fatDugmeEtiketleri(k->dugmeler());
                QVERIFY(etiketler.contains(QStringLiteral("Faturayı Gör")));
                QVERIFY(!k->kilitIpucu()); // the right is held: neither hint nor buttons
                if (etiketler.contains(sahip ? QStringLiteral("Nihai Onayla")
                                             : QStringLiteral("Onayla ve Firma Sahibine Gönder")))
                    ++onaylanabilir;
                else if (etiketler.size() == 1)
                    ++dugmesiz;
            }
            // The cards with an approve button must match the screen's own list of actionable
            // tasks. With five cards and three of them actionable, the next line then expects two
            // without a decision button.
            QCOMPARE(onaylanabilir, ekran.islenebilir().size());
            QCOMPARE(dugmesiz, ekran.kartlar().size() - onaylanabilir);
            // The owner can act on each card shown; the employee also sees at least one that can
            // only be viewed.
            QVERIFY(sahip ? dugmesiz == 0 : dugmesiz > 0);
        }
    }
};

} // namespace tst_fatura_onay

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_fatura_onay::TstFaturaOnay)
#include "tst_fatura_onay.moc"
