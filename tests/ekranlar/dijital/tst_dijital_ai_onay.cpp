// The AI approval: the two warnings and the label as tables, the title list and the decision's
// body as rows, the skipped-posts window, the band (hidden when empty, its buttons by rights, the
// filter button only with a callback), and the decision over the stand-in: approve publishes only
// what it accepts and lists the rest, a reject keeps its reason, a lost answer refreshes, says the
// outcome is open and "Tekrar dene" sends the same request id once.
#include "app/ekranlar/dijital/dijital_ai_onay_bandi.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_ai_onay.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/gonderi/dj_takvim_verisi.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QLabel>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_dijital_ai_onay {

namespace {

// User ids passed to kur. In bantYetkileri the first one gets enabled decision buttons, while the
// second one keeps them disabled and is answered with 403.
constexpr qint64 kSahip = 1, kIzleyici = 171;

// Fixed clock for the warning tables and the band, so rows such as "30 s ahead" do not depend on
// the day the test runs. The decision tests use demo::demoSimdi() instead, because their posts
// come from the demo server.
const QDateTime kSimdi(QDate(2026, 3, 10), QTime(12, 0));

// Builds a post waiting for approval. The cover is filled by default, so a post counts as lacking
// a visual only when the caller passes an empty cover and no media. The time stays raw text, which
// lets a row feed in something unreadable.
DjTakvimOgesi oge(qint64 id, const QString &zaman, const QString &kapak = QStringLiteral("http://x/k.png"),
                  QList<DjMedya> medya = {}) {
    DjTakvimOgesi o;
    o.kaynak = QStringLiteral("gonderi");
    o.id = id;
    o.durum = QStringLiteral("ai_onay_bekliyor");
    o.planlananZaman = zaman;
    o.kapak = kapak;
    o.medya = std::move(medya);
    o.platform = QStringLiteral("instagram");
    return o;
}

// Demo session plus the calls these tests share. kur must have succeeded before istemci,
// bekleyenler or durum is used, since they all go through the dereferenced oturum.
struct Ortam : DemoOturumu {
    using DemoOturumu::DemoOturumu;
    DijitalIstemci &istemci() { return dijitalIstemciProvider(*oturum); }
    // Changes the demo server's switches, such as a forced status or a cut answer for paths under
    // yol_oneki. A failing check marks the test as failed but returns from this helper, not from
    // its caller.
    void anahtar(const Json &ayar) {
        QString hata;
        QVERIFY2(sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
    }
    // The posts waiting for AI approval this month and the next (on a month's last day the ones
    // ahead lie in the next).
    QList<DjTakvimOgesi> bekleyenler() {
        QList<DjTakvimOgesi> l;
        for (int k = 0; k < 2; ++k) {
            // addMonths clamps the day to the target month's length, so 31 January plus one month
            // gives February and no month is jumped over.
            const QString ay = demo::demoBugun().addMonths(k).toString(QStringLiteral("yyyy-MM"));
            for (const DjTakvimOgesi &o : bekle(istemci().takvim(ay, 0, QString())).tumOgeler())
                if (o.isGonderi() && o.durum == u"ai_onay_bekliyor")
                    l << o;
        }
        return l;
    }
    // Asks the server again on each call, so a test sees the stored state and not what the client
    // remembers.
    QString durum(qint64 id) { return bekle(istemci().detay(id)).durum; }
};

// Starts a task without waiting for its end. bekle would block until the decision finishes, and a
// decision with an open window finishes only after the test has clicked in it. The shared state
// lets the test poll sonuc and hata in the meantime.
template <class T> std::shared_ptr<ayrinti::BeklemeDurumu<T>> baslat(QCoro::Task<T> gorev) {
    auto durum = std::make_shared<ayrinti::BeklemeDurumu<T>>();
    ayrinti::izle<T>(std::move(gorev), durum);
    return durum;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Tests that need a server build their own Ortam, so what they share is the set of
// replaced question functions.
class TstDijitalAiOnay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test and each data row, also after a failed one. The replaced questions can
    // hold references to a test's locals, such as sorulan in kararlar, so they must not outlive
    // that test.
    void cleanup() { djAiKararSorulariAyarla(std::nullopt); }

    void uyarilar_data() {
        QTest::addColumn<QString>("zaman");
        QTest::addColumn<QString>("kapak");
        QTest::addColumn<QStringList>("medya");
        QTest::addColumn<bool>("gecmis");
        QTest::addColumn<bool>("gorselsiz");
        // A time that cannot be parsed counts as past, so such a post is held back from approval
        // instead of slipping through.
        QTest::newRow("unreadable time") << "yarın"
                                         << "k" << QStringList{} << true << false;
        QTest::newRow("empty time") << ""
                                    << "k" << QStringList{} << true << false;
        QTest::newRow("past") << "2026-03-10 11:59:00"
                              << "k" << QStringList{} << true << false;
        // The check wants some lead time: 12:00:30 is still ahead of the 12:00:00 clock yet counts
        // as past, while 90 seconds ahead in the next row does not.
        QTest::newRow("30 s ahead") << "2026-03-10 12:00:30"
                                    << "k" << QStringList{} << true << false;
        // Also shows that both the blank and the T between date and time are read.
        QTest::newRow("90 s ahead, T form") << "2026-03-10T12:01:30"
                                            << "k" << QStringList{} << false << false;
        QTest::newRow("no cover, no media") << "2026-03-11 10:00:00"
                                            << "" << QStringList{} << false << true;
        // One media item is enough to count as a visual even with an empty cover, and the next row
        // shows that a video does as well as an image.
        QTest::newRow("media without cover") << "2026-03-11 10:00:00"
                                             << "" << QStringList{"image"} << false << false;
        QTest::newRow("video only") << "2026-03-11 10:00:00"
                                    << "" << QStringList{"video"} << false << false;
    }
    void uyarilar() {
        QFETCH(QString, zaman);
        QFETCH(QString, kapak);
        QFETCH(QStringList, medya);
        QFETCH(bool, gecmis);
        QFETCH(bool, gorselsiz);
        QList<DjMedya> m;
        // Sets just a url and the type, and leaves rel empty.
        for (const QString &t : medya)
            m << DjMedya{.url = QStringLiteral("http://x/m"), .rel = {}, .type = t};
        const DjTakvimOgesi o = oge(1, zaman, kapak, m);
        QCOMPARE(djAiSaatiGecmis(o, kSimdi), gecmis);
        QCOMPARE(djAiGorselsiz(o), gorselsiz);
    }

    // A part with a zero count is dropped from the sentence, and with both at zero the text is
    // empty.
    void uyariMetni() {
        QCOMPARE(djAiUyariMetni(0, 0), QString());
        QCOMPARE(
            djAiUyariMetni(2, 0),
            QStringLiteral("2 içeriğin saati geçmiş: bunlar onaylanmaz; önce taşıyın ya da düzenleyin."));
        QCOMPARE(djAiUyariMetni(2, 3), QStringLiteral("2 içeriğin saati geçmiş, 3 içerik görselsiz: bunlar "
                                                      "onaylanmaz; önce taşıyın ya da düzenleyin."));
        QCOMPARE(djAiUyariMetni(0, 1),
                 QStringLiteral("1 içerik görselsiz: bunlar onaylanmaz; önce taşıyın ya da düzenleyin."));
        // The label drops the seconds and turns the date round: "2026-03-05 14:07:00" becomes
        // "05.03.2026 14:07".
        DjTakvimOgesi o = oge(5, QStringLiteral("2026-03-05 14:07:00"));
        o.kullaniciAdi = QStringLiteral("kafe");
        o.cariAdi = QStringLiteral("Ada Kafe");
        QCOMPARE(djAiOgeEtiketi(o), QStringLiteral("05.03.2026 14:07 · @kafe · Ada Kafe"));
        o.kullaniciAdi.clear();
        o.cariAdi.clear();
        // With neither user name nor customer name the label falls back to the platform, so
        // "instagram" appears as "Instagram".
        QCOMPARE(djAiOgeEtiketi(o), QStringLiteral("05.03.2026 14:07 · Instagram"));
    }

    void basliklar_data() {
        QTest::addColumn<int>("adet");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("one, unlabelled") << 1 << QStringList{"Gönderi #1"};
        QTest::newRow("six") << 6 << QStringList{"A1", "Gönderi #2", "A3", "Gönderi #4", "A5", "Gönderi #6"};
        // At most six titles are listed and one closing line counts the rest. Seven ids give six
        // titles and "1 more", twenty give six and 20 - 6 = 14 more.
        QTest::newRow("seven") << 7
                               << QStringList{"A1",         "Gönderi #2",        "A3", "Gönderi #4", "A5",
                                              "Gönderi #6", "… ve 1 içerik daha"};
        QTest::newRow("twenty") << 20
                                << QStringList{"A1",         "Gönderi #2",         "A3", "Gönderi #4", "A5",
                                               "Gönderi #6", "… ve 14 içerik daha"};
    }
    void basliklar() {
        QFETCH(int, adet);
        QFETCH(QStringList, beklenen);
        QList<qint64> ids;
        QHash<qint64, QString> e;
        for (int k = 1; k <= adet; ++k) {
            ids << k;
            // Only odd ids get a label, so the even ones must fall back to "Gönderi #" and the id.
            // A single id stays unlabelled to cover the fallback alone.
            if (k % 2 && adet > 1)
                e.insert(k, QStringLiteral("A%1").arg(k));
        }
        QCOMPARE(djAiBasliklar(ids, e), beklenen);
    }

    void govde_data() {
        QTest::addColumn<QString>("aksiyon");
        QTest::addColumn<QString>("sebep");
        QTest::addColumn<QString>("beklenen");
        // The ids keep the order they were given, 3,1,2, and are not sorted. The comparison is on
        // the dumped text, so the order of the keys counts too: ids, then aksiyon, then sebep.
        QTest::newRow("approve") << "onayla"
                                 << ""
                                 << R"({"ids":[3,1,2],"aksiyon":"onayla"})";
        // Blanks around the reason are trimmed before it goes into the body.
        QTest::newRow("reject with reason")
            << "reddet"
            << "  Görsel uygun değil "
            << R"({"ids":[3,1,2],"aksiyon":"reddet","sebep":"Görsel uygun değil"})";
        // A reason of blanks alone is empty after trimming, so the sebep key is missing altogether
        // instead of being sent as an empty string.
        QTest::newRow("blank reason left out") << "reddet"
                                               << "   "
                                               << R"({"ids":[3,1,2],"aksiyon":"reddet"})";
    }
    void govde() {
        QFETCH(QString, aksiyon);
        QFETCH(QString, sebep);
        QFETCH(QString, beklenen);
        QCOMPARE(QString::fromStdString(djAiKararGovdesi({3, 1, 2}, aksiyon, sebep).dump()), beklenen);
        // The key joins the ids in their given order with the action, for example
        // "ai-onay:3,1,2:onayla". The reason is not part of it.
        QCOMPARE(djAiKararAnahtari({3, 1, 2}, aksiyon), QStringLiteral("ai-onay:3,1,2:") + aksiyon);
    }

    // A message in the result wins over the built text. With an empty message the text is made
    // from the action and the etkilenen count.
    void bildirimler() {
        QCOMPARE(djAiKararBildirimi(QStringLiteral("onayla"), {.mesaj = {}, .etkilenen = 4, .atlanan = {}}),
                 QStringLiteral("4 içerik onaylandı ve planlandı"));
        QCOMPARE(djAiKararBildirimi(QStringLiteral("reddet"), {.mesaj = {}, .etkilenen = 2, .atlanan = {}}),
                 QStringLiteral("2 içerik reddedildi"));
        QCOMPARE(djAiKararBildirimi(QStringLiteral("onayla"),
                                    {.mesaj = QStringLiteral("Tamam."), .etkilenen = 4, .atlanan = {}}),
                 QStringLiteral("Tamam."));
    }

    void atlananPenceresi() {
        // Post 7 has both a label and a reason. Post 9 has neither, so its row must show the two
        // fallback texts.
        const DjAiOnaySonucu s{
            .mesaj = QStringLiteral("Bazıları atlandı."),
            .etkilenen = 3,
            .atlanan = {{.id = 7, .sebep = QStringLiteral("Saat geçmiş.")}, {.id = 9, .sebep = {}}}};
        std::unique_ptr<QWidget> k(
            djAiAtlananKutusu(QStringLiteral("onayla"), s, {{7, QStringLiteral("Etiket 7")}}));
        // contains on a string list matches whole entries, so each expected text must be the full
        // text of one label.
        QStringList metinler;
        for (QLabel *l : k->findChildren<QLabel *>())
            metinler << l->text();
        for (const char *m : {"3 içerik onaylandı ve planlandı", "Bazıları atlandı.", "2 içerik atlandı:",
                              "Etiket 7", "Saat geçmiş.", "Gönderi #9", "Sebep belirtilmedi"})
            QVERIFY2(metinler.contains(QString::fromUtf8(m)), m);
    }

    void bant() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        // Built with no posts, the band stays hidden and has not made its buttons, so
        // onaylaDugmesi() is null here.
        DijitalAiOnayBandi b(*o.oturum, {}, {}, nullptr, [] { return kSimdi; });
        QVERIFY(b.isHidden());
        QVERIFY(!b.onaylaDugmesi());
        int istendi = 0;
        // Against the 12:00 clock the first post is an hour late, the second has an empty cover
        // and no media, and the third has neither problem. That gives the counts 3, 1 and 1
        // checked below.
        b.ogeleriAyarla({oge(1, QStringLiteral("2026-03-10 11:00:00")),
                         oge(2, QStringLiteral("2026-03-12 10:00:00"), {}),
                         oge(3, QStringLiteral("2026-03-12 10:00:00"))},
                        [&istendi] { ++istendi; });
        b.show();
        QVERIFY(b.isVisible());
        QCOMPARE(b.baslik(), QStringLiteral("3 AI içeriği onayınızı bekliyor"));
        QCOMPARE(b.gecmisSayisi(), 1);
        QCOMPARE(b.gorselsizSayisi(), 1);
        QCOMPARE(b.uyari(), djAiUyariMetni(1, 1));
        QCOMPARE(b.kareler().size(), 3);
        // The second tile belongs to the post without a visual, and its tooltip says so on the
        // last line.
        QCOMPARE(b.kareler()[1]->toolTip().split(u'\n').last(), QStringLiteral("Görsel yok"));
        QSignalSpy acilan(&b, &DijitalAiOnayBandi::ogeAcildi);
        QTest::mouseClick(b.kareler()[2], Qt::LeftButton);
        // value(0) yields an empty entry when no signal came, so a missing signal shows up as 0
        // against 3 and not as an out-of-range access.
        QCOMPARE(acilan.value(0).value(0).toLongLong(), 3);
        QVERIFY(b.yalnizBunlarDugmesi());
        b.yalnizBunlarDugmesi()->click();
        QCOMPARE(istendi, 1);
        // The rights arrive asynchronously, so the button may exist for a while before it is
        // enabled.
        QTRY_VERIFY(b.onaylaDugmesi() && b.onaylaDugmesi()->isEnabled());
        // Without the filter's callback there is no such button.
        b.ogeleriAyarla(b.ogeler());
        QVERIFY(!b.yalnizBunlarDugmesi());
    }

    void bantYetkileri_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("bozuk");
        QTest::addColumn<bool>("acik");
        // A failed read of the rights is treated like a missing right: the buttons stay disabled
        // even for the user who holds it.
        QTest::newRow("held") << kSahip << false << true;
        QTest::newRow("not held") << kIzleyici << false << false;
        QTest::newRow("read failed") << kSahip << true << false;
    }
    void bantYetkileri() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, bozuk);
        QFETCH(bool, acik);
        Ortam o;
        QVERIFY(o.kur(kullanici));
        if (bozuk)
            o.anahtar(Json{{"hata_durumu", 404}, {"yol_oneki", "/dijital/yetkiler"}});
        // The switch above has to be set before this line, because the band loads the rights on
        // its own once it exists.
        DijitalAiOnayBandi b(*o.oturum, {oge(1, QStringLiteral("2030-01-01 10:00:00"))}, {}, nullptr,
                             [] { return kSimdi; });
        // While the rights load, the decisions wait.
        QVERIFY(!b.onaylaDugmesi()->isEnabled() && !b.reddetDugmesi()->isEnabled());
        // The buttons start disabled, so for the rows that expect false the next check would pass
        // at once. The pause gives the answer time to arrive and wrongly enable them.
        QTest::qWait(400);
        QTRY_COMPARE(b.onaylaDugmesi()->isEnabled(), acik);
        QCOMPARE(b.reddetDugmesi()->isEnabled(), acik);
        if (kullanici == kIzleyici) {
            // The server refuses a forced decision.
            bool reddedildi = false;
            // Calls the client directly, past the disabled buttons, so the refusal tested here is
            // the server's own.
            try {
                bekle(o.istemci().aiOnay({1}, QStringLiteral("onayla"), QString()));
            } catch (const DjHata &h) {
                reddedildi = h.kod() == 403;
            }
            QVERIFY(reddedildi);
        }
    }

    // Approving the month's waiting posts publishes those the stand-in accepts and lists the rest;
    // a reject keeps its reason.
    void kararlar() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        // The decision opens its windows over this widget, and DpxDiyalogKatmani::enUstteki looks
        // them up by it.
        QWidget ekran;
        ekran.resize(1100, 700);
        ekran.show();
        const QList<DjTakvimOgesi> hepsi = o.bekleyenler();
        QVERIFY(hepsi.size() >= 30);
        QList<qint64> ids;
        QHash<qint64, QString> e;
        int kabul = 0;
        const QDateTime simdi = demo::demoSimdi();
        for (const DjTakvimOgesi &x : hepsi) {
            ids << x.id;
            e.insert(x.id, djAiOgeEtiketi(x));
            // Predicts with the client's two checks how many posts will be approved. Each bool
            // adds 0 or 1, and the clock is the demo's, so the sum can be compared with what
            // really left the waiting list.
            kabul += !djAiSaatiGecmis(x, simdi) && !djAiGorselsiz(x);
        }
        QStringList sorulan;
        // Answers the approval question in place of a window and notes its title and the last line
        // of the title list. Returning true means yes.
        djAiKararSorulariAyarla(DjAiKararSorulari{.onay =
                                                      [&sorulan](const QString &b, const QStringList &m) {
                                                          sorulan << b << m.last();
                                                          return true;
                                                      },
                                                  .red = {}});
        QList<bool> mesgul;
        // Started without waiting, since the task cannot finish before the skipped posts' window
        // is closed further down.
        auto r = baslat(dijitalAiKarar(&ekran, *o.oturum, QStringLiteral("onayla"), e, ids,
                                       [&mesgul](bool m) { mesgul << m; }));
        // The skipped posts' window comes; "Tamam" closes it.
        QTRY_VERIFY_WITH_TIMEOUT(DpxDiyalogKatmani::enUstteki(&ekran) || r->sonuc || r->hata, 20000);
        QVERIFY2(!r->sonuc, "the decision ended without the skipped posts' window");
        QVERIFY(DpxDiyalogKatmani::enUstteki(&ekran));
        QWidget *kutu = DpxDiyalogKatmani::enUstteki(&ekran)->kutu();
        QCOMPARE(kutu->objectName(), QStringLiteral("aiAtlananlar"));
        for (DpxDugme *d : kutu->findChildren<DpxDugme *>())
            if (d->etiket() == u"Tamam")
                d->click();
        // The result comes once the window is closed, and it is true although some posts were
        // skipped.
        QTRY_VERIFY(r->sonuc.has_value());
        QVERIFY(*r->sonuc);
        // The busy callback must fire exactly twice, on and then off, or the caller's controls
        // would stay blocked.
        QCOMPARE(mesgul, (QList<bool>{true, false}));
        // The question counts all the chosen posts, including those that will be skipped.
        QCOMPARE(sorulan.value(0), QStringLiteral("%1 AI içeriği onaylansın mı?").arg(ids.size()));
        int onaylanan = 0, bekleyen = 0;
        for (const DjTakvimOgesi &x : o.bekleyenler())
            bekleyen += ids.contains(x.id);
        // A post that is no longer waiting was approved, so the approved count is the chosen ids
        // less those still in the list.
        onaylanan = int(ids.size()) - bekleyen;
        QCOMPARE(onaylanan, kabul);
        // Something must be left over, both for the skipped window to make sense and for
        // kalan.first() below to exist.
        QVERIFY(bekleyen > 0);
        // Rejecting what is left, with a reason.
        QList<qint64> kalan;
        for (const DjTakvimOgesi &x : o.bekleyenler())
            kalan << x.id;
        // The answer carries blanks on purpose. The reason read back from the server further down
        // must be trimmed.
        djAiKararSorulariAyarla(
            DjAiKararSorulari{.onay = {}, .red = [](const QString &, const QStringList &) {
                                  return QStringLiteral("  Uygun değil ");
                              }});
        // bekle is enough here because no window has to be answered. The posts left are those
        // approval skipped for their time or missing visual, and rejecting them still works.
        QVERIFY(bekle(dijitalAiKarar(&ekran, *o.oturum, QStringLiteral("reddet"), {}, kalan, {})));
        QCOMPARE(o.durum(kalan.first()), QStringLiteral("reddedildi"));
        QCOMPARE(bekle(o.istemci().detay(kalan.first())).redSebebi, QStringLiteral("Uygun değil"));
        // A cancelled window sends nothing.
        djAiKararSorulariAyarla(
            DjAiKararSorulari{.onay = [](const QString &, const QStringList &) { return false; }, .red = {}});
        // A "no" from the question makes the task return false.
        QVERIFY(!bekle(dijitalAiKarar(&ekran, *o.oturum, QStringLiteral("onayla"), {}, ids, {})));
        QVERIFY(!bekle(dijitalAiKarar(&ekran, *o.oturum, QStringLiteral("onayla"), {}, {}, {})));
    }

    // A lost answer: the calendar is read again, the open dialog offers only the three ways on,
    // and "Tekrar dene" sends the same id; the stand-in decides once.
    void belirsizKarar() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        QWidget ekran;
        ekran.resize(1100, 700);
        ekran.show();
        QList<qint64> ids;
        const QDateTime simdi = demo::demoSimdi();
        for (const DjTakvimOgesi &x : o.bekleyenler())
            if (!djAiSaatiGecmis(x, simdi) && !djAiGorselsiz(x) && ids.size() < 3)
                ids << x.id;
        QCOMPARE(ids.size(), 3);
        djAiKararSorulariAyarla(
            DjAiKararSorulari{.onay = [](const QString &, const QStringList &) { return true; }, .red = {}});
        // Read before the decision, so the later comparison proves that the lost answer itself
        // raised the refresh counter.
        const int tazeleme = dijitalTazeleme(*o.oturum).deger();
        // The server carries out the write but cuts its answer. With kalan at 1 this hits a single
        // request, so the repeat gets through.
        o.anahtar(Json{{"yaz_ve_yarim_kes", true}, {"yol_oneki", "/dijital/ai/onay"}, {"kalan", 1}});
        auto r = baslat(dijitalAiKarar(&ekran, *o.oturum, QStringLiteral("onayla"), {}, ids, {}));
        QTRY_VERIFY_WITH_TIMEOUT(DpxDiyalogKatmani::enUstteki(&ekran), 20000);
        QWidget *kutu = DpxDiyalogKatmani::enUstteki(&ekran)->kutu();
        QCOMPARE(kutu->objectName(), QStringLiteral("aiKararBelirsiz"));
        auto *bant = kutu->findChild<BelirsizBant *>();
        QVERIFY(bant);
        QCOMPARE(bant->dugmeler().size(), 3);
        QVERIFY(dijitalTazeleme(*o.oturum).deger() > tazeleme);
        // Looks up the flow by the same ids and action that the running decision uses, so the test
        // watches that flow and not a new one.
        DjAiKararYazmalari::Akis &f = djAiKararYazmalari(*o.oturum).akis(ids, QStringLiteral("onayla"));
        QCOMPARE(f.asama(), YazmaAsamasi::belirsiz);
        QVERIFY(f.kayitli());
        // Copied before the click, so that the id after the repeat can be compared with the one of
        // the first send.
        const QString id = *f.islemId();
        // The lost send was carried out: the posts are decided already.
        QCOMPARE(o.durum(ids.first()), QStringLiteral("beklemede"));
        bant->dugme(QStringLiteral("tekrarDene"))->click();
        QTRY_VERIFY(r->sonuc.has_value());
        QVERIFY(*r->sonuc);
        // An unchanged id lets the server recognise the repeat and give back the first result
        // instead of deciding again.
        QCOMPARE(*f.islemId(), id);
        QCOMPARE(f.asama(), YazmaAsamasi::basarili);
        // The repeat got the first answer: three decided, none skipped.
        QCOMPARE(f.sonuc()->etkilenen, 3);
        QVERIFY(f.sonuc()->atlanan.isEmpty());
    }

    // "Durumu sorgula" finds a lost decision stored and settles it without a resend.
    void belirsizSorgu() {
        // Drives the write flow directly, without dijitalAiKarar, so neither a question nor a
        // window is involved.
        Ortam o;
        QVERIFY(o.kur(kSahip));
        QList<qint64> ids;
        const QDateTime simdi = demo::demoSimdi();
        for (const DjTakvimOgesi &x : o.bekleyenler())
            if (!djAiSaatiGecmis(x, simdi) && !djAiGorselsiz(x) && ids.size() < 2)
                ids << x.id;
        DjAiKararYazmalari::Akis &f = djAiKararYazmalari(*o.oturum).akis(ids, QStringLiteral("reddet"));
        o.anahtar(Json{{"yaz_ve_yarim_kes", true}, {"yol_oneki", "/dijital/ai/onay"}, {"kalan", 1}});
        const Json g = djAiKararGovdesi(ids, QStringLiteral("reddet"), QString());
        // The lost answer makes yaz return an empty or false result, and the flow stays at
        // belirsiz until it is asked about or sent again.
        QVERIFY(!bekle(f.yaz(g, DjAiKararYazmalari::gonderim(o.istemci(), g))));
        QCOMPARE(f.asama(), YazmaAsamasi::belirsiz);
        // Asking for the state is enough to move the flow from belirsiz to basarili, since the
        // server did store the decision.
        QCOMPARE(bekle(f.durumuSor()), YazmaSorgusu::tamamlandi);
        QCOMPARE(f.asama(), YazmaAsamasi::basarili);
        // Still one send, the one whose answer was lost, so the query did not post the decision a
        // second time.
        QCOMPARE(f.gonderimSayisi(), 1);
    }
};

} // namespace tst_dijital_ai_onay

#include "tests/destek/test_kaydi.h"
// The test class has Q_OBJECT inside a .cpp file, so the moc output has to be included at the end,
// after the class is defined.
QTEST_MAIN(tst_dijital_ai_onay::TstDijitalAiOnay)
#include "tst_dijital_ai_onay.moc"
