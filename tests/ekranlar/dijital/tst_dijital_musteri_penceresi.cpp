// A client's window offscreen against the scripted server: the facts and the header, the buttons
// each set of rights shows, the connect flow with the system's URL handler recorded (what is
// opened, what is refused with which text) and the one profile read after coming back to the
// program, the platform choice's greyed rows, and the calendar's way with its shared filter.
#include "app/ekranlar/dijital/dijital_musteri_penceresi.h"
#include "app/ekranlar/dijital/dijital_repository.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hesaplar_karti.h"
#include "app/ekranlar/dijital/dj_takvim_filtre.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_dijital_musteri_penceresi {

namespace {

// Apart from the platform choice, the tests build an Ortam, which scripts the rights and the
// profile before anything can ask for them. Where a window is needed, ac() starts it as a
// coroutine on client 7 and runs the event loop until the profile is in. The test then drives the
// detail widget and checks two sides: what the widgets show, and which requests the server
// recorded. Tarayici stands between the program and the real browser, so an opened address becomes
// a list entry to compare. Data functions supply the rows where one flow has several outcomes.
const QString kApi = QStringLiteral("/api/mobile");

// The addresses the program hands to the system's browser.
class Tarayici : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by the method name given here, so ac must remain a slot taking one
    // QUrl. Plain http is caught as well, so an http address that got opened would show in the
    // list instead of starting a browser.
    Tarayici() {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "ac");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "ac");
    }
    // The handlers are process-wide, not tied to one test. Removing them here keeps later tests
    // from calling into a destroyed object.
    ~Tarayici() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    QList<QUrl> acilanlar;

public Q_SLOTS:
    void ac(const QUrl &url) { acilanlar << url; }
};

nlohmann::ordered_json profil() {
    // Several values are chosen for the text they must produce in bilgiler(): the title repeats
    // the name, the end date is empty, the notes hold markup, and there is no advertising budget
    // key at all.
    return {{"id", 7},
            {"cari_id", 107},
            {"cari_adi", "Ada Kafe"},
            {"cari_unvan", "Ada Kafe"},
            {"hizmet_tipi", "google_ads"},
            {"baslangic_tarihi", "2026-01-05"},
            {"bitis_tarihi", ""},
            {"aylik_ucret", 1250.5},
            {"raporlama_gunu", 15},
            {"icerik_adedi", 12},
            {"notlar", "<b>kalın değil</b>"},
            {"hesaplar",
             {{{"id", 1}, {"platform", "instagram"}, {"kullanici_adi", "adakafe"}, {"durum", "bagli"}}}}};
}

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    // Member order matters: auth takes its address from sunucu, so the server must be built first.
    // Destruction runs the other way, so the window and its children go before the container and
    // the server.
    AuthOrtami auth{sunucu.url(kApi)};
    QWidget pencere;

    explicit Ortam(
        nlohmann::ordered_json yetkiler = {
            {"view", true}, {"create", true}, {"edit", true}, {"delete", true}, {"manage", true}}) {
        // Both answers are scripted in the constructor, before a window can exist, so even its
        // first read finds them.
        sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/yetkiler"), 200, true, QString(), yetkiler);
        sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/musteriler/7"), 200, true, QString(),
                           profil());
        pencere.resize(1400, 860);
        // The parent has to be shown because etiketMetni() skips labels that are not visible, and
        // the children of a hidden window never are.
        pencere.show();
    }
    // Counts from the start of the test, including the read made on opening, so callers compare
    // against an earlier count and not against a fixed number.
    int profilOkumasi() {
        return int(sunucu.istekler("GET", kApi + QStringLiteral("/dijital/musteriler/7")).size());
    }
    // Puts the task in the caller's optional, so it lives as long as the test body and not just
    // this call. Returns null if the detail widget has not appeared with a loaded value within 5
    // seconds, so callers must check the pointer before using it.
    DijitalMusteriDetayi *ac(std::optional<QCoro::Task<bool>> &gorev) {
        gorev.emplace(dijitalMusteriPenceresi(&pencere, auth.kapsayici, 7));
        DijitalMusteriDetayi *d = nullptr;
        // The widget is looked up afresh on each poll because it does not exist until the
        // coroutine has run far enough to create it.
        if (!QTest::qWaitFor(
                [&] { return (d = pencere.findChild<DijitalMusteriDetayi *>()) && d->durum().deger; }, 5000))
            return nullptr;
        return d;
    }
    // The text of a label shown in the window's dialogs that contains parca, else empty.
    QString etiketMetni(const QString &parca) {
        // Returns the whole text of the first match, not just the part searched for. Comparing the
        // result with the searched text therefore also proves that the label says nothing more.
        for (QLabel *l : pencere.findChildren<QLabel *>())
            if (l->isVisible() && l->text().contains(parca))
                return l->text();
        return {};
    }
};

} // namespace

class TstDijitalMusteriPenceresi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bilgiler() {
        Ortam o;
        // Declared after o, so the task is destroyed before the window and the server it works
        // with.
        std::optional<QCoro::Task<bool>> gorev;
        DijitalMusteriDetayi *d = o.ac(gorev);
        QVERIFY(d);
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("musteriAdi"))->text(), QStringLiteral("Ada Kafe"));
        // The title equal to the name shows once; the service by its label.
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("musteriAlt"))->text(),
                 QStringLiteral("Google Ads Yönetimi"));
        // Each fact is found by its caption, so renaming a caption on screen also changes the
        // object name looked up here. The captions hold Turkish letters, hence the UTF-8
        // conversion.
        const auto bilgi = [d](const char *ad) {
            return d->findChild<QLabel *>(QStringLiteral("bilgi-") + QString::fromUtf8(ad))->text();
        };
        // These follow from profil(): 2026-01-05 turns into day.month.year, the empty end date
        // into "Süresiz", 1250.5 into a dot for thousands and a comma with two decimals, and the
        // absent budget into a dash.
        QCOMPARE(bilgi("Başlangıç"), QStringLiteral("05.01.2026"));
        QCOMPARE(bilgi("Bitiş"), QStringLiteral("Süresiz"));
        QCOMPARE(bilgi("Aylık Ücret"), QStringLiteral("1.250,50 ₺"));
        QCOMPARE(bilgi("Reklam Bütçesi"), QStringLiteral("—"));
        QCOMPARE(bilgi("Gönderi"), QStringLiteral("12 / ay"));
        QCOMPARE(bilgi("Raporlama Günü"), QStringLiteral("Her ayın 15. günü"));
        // Server text is plain text.
        QLabel *notlar = d->findChild<QLabel *>(QStringLiteral("musteriNotlari"));
        // A QLabel left to detect the format itself would take the <b> in the notes as markup and
        // show bold text.
        QCOMPARE(notlar->textFormat(), Qt::PlainText);
        QVERIFY(d->findChild<QWidget *>(QStringLiteral("djHesaplarKarti")));
    }

    void haklaraGoreDugmeler_data() {
        QTest::addColumn<bool>("yazar");
        QTest::addColumn<QStringList>("dugmeler");
        QTest::newRow("view only: the four ways, no write")
            << false << QStringList{"Takvimi Gör", "Ödemeler", "Dosyalar", "Reklamlar"};
        QTest::newRow("every right") << true << QStringList{"Düzenle",     "Sil",         "Gönderi Hazırla",
                                                            "Hesap Bağla", "Takvimi Gör", "Ödemeler",
                                                            "Dosyalar",    "Reklamlar"};
    }
    void haklaraGoreDugmeler() {
        QFETCH(bool, yazar);
        QFETCH(QStringList, dugmeler);
        // The four writing rights move together while view stays on, so the rows compare a pure
        // reader with a full user, not single rights.
        Ortam o({{"view", true}, {"create", yazar}, {"edit", yazar}, {"delete", yazar}, {"manage", yazar}});
        std::optional<QCoro::Task<bool>> gorev;
        DijitalMusteriDetayi *d = o.ac(gorev);
        QVERIFY(d);
        // The rights come from a request of their own, which ac() does not wait for, so the
        // buttons may still change after it returns. The list comparison also fixes their order.
        QTRY_COMPARE(d->dugmeler(), dugmeler);
    }

    // The server's address as rows: opened in the browser, or refused with the error and nothing
    // opened. After opening, coming back to the program reads the profile once.
    void hesapBagla_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("acilan"); // "" when refused; "@" stands for the server's root
        QTest::addColumn<QString>("hata");
        QTest::newRow("https consent page") << "https://www.facebook.com/dialog/oauth?x=1"
                                            << "https://www.facebook.com/dialog/oauth?x=1"
                                            << "";
        // A bare path is joined to the server's root, not to the API prefix: the expected address
        // has /_demo directly after the root, without /api/mobile.
        QTest::newRow("the panel's path on this server")
            << "/_demo/dijital/baglan?platform=instagram&cari_id=107"
            << "@/_demo/dijital/baglan?platform=instagram&cari_id=107"
            << "";
        QTest::newRow("plain http elsewhere") << "http://baglan.ornek.com/oauth"
                                              << "" << dijital::djBaglantiAdresiHatasi();
        QTest::newRow("another scheme") << "file:///etc/passwd"
                                        << "" << dijital::djBaglantiAdresiHatasi();
        // Two spaces count as no address, which has its own message, different from the one for an
        // address that is refused.
        QTest::newRow("blank") << "  "
                               << ""
                               << "Sunucu bağlantı adresi döndürmedi.";
    }
    void hesapBagla() {
        QFETCH(QString, adres);
        QFETCH(QString, acilan);
        QFETCH(QString, hata);
        Ortam o;
        Tarayici tarayici;
        // The Meta setting must be true here, since without it the Instagram row is disabled and
        // the click below would do nothing.
        o.sunucu.zarfYanitla(
            "GET", kApi + QStringLiteral("/dijital/hesaplar"), 200, true, QString(),
            {{"hesaplar", nlohmann::ordered_json::array()}, {"config", {{"meta_configured", true}}}});
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/hesaplar/baglan-url"), 200, true,
                             QString(), {{"url", adres.toStdString()}});
        std::optional<QCoro::Task<bool>> gorev;
        DijitalMusteriDetayi *d = o.ac(gorev);
        QVERIFY(d);
        // The connect button appears only with the rights, so seeing it means they have arrived
        // before hesapBagla() is called directly.
        QTRY_VERIFY(d->dugmeler().contains(QStringLiteral("Hesap Bağla")));
        d->hesapBagla();
        d->hesapBagla(); // a second press while preparing starts nothing
        QWidget *satir = nullptr;
        // The platform rows are built only after the account settings have been read, so the row
        // is polled for. The extra parentheses hold an assignment whose pointer is the condition.
        QTRY_VERIFY((satir = o.pencere.findChild<QWidget *>(QStringLiteral("platform-instagram"))));
        QTest::mouseClick(satir, Qt::LeftButton);
        QTRY_COMPARE(o.sunucu.istekler("GET", kApi + QStringLiteral("/dijital/hesaplar/baglan-url")).size(),
                     1);
        // One read of the accounts after two calls proves that the second press was ignored, not
        // merely that one dialog was shown.
        QCOMPARE(o.sunucu.istekler("GET", kApi + QStringLiteral("/dijital/hesaplar")).size(), 1);
        QCOMPARE(o.sunucu.istekler("GET", kApi + QStringLiteral("/dijital/hesaplar/baglan-url"))
                     .first()
                     .sorguDegeri(QStringLiteral("platform")),
                 QStringLiteral("instagram"));
        if (acilan.isEmpty()) {
            // Waiting for the error text comes first: only then has the answer been handled, and
            // an empty list of opened addresses means something.
            QTRY_COMPARE(o.etiketMetni(hata), hata);
            QVERIFY(tarayici.acilanlar.isEmpty());
            QVERIFY(!d->tarayiciBekleniyor());
            return;
        }
        // The trailing slash is stripped because the expected path brings its own: "@/_demo" must
        // become root plus "/_demo", without a double slash. A row without "@" passes through the
        // replacement unchanged.
        const QString kok = o.sunucu.adres().toString(QUrl::StripTrailingSlash);
        QTRY_COMPARE(tarayici.acilanlar.size(), 1);
        QCOMPARE(tarayici.acilanlar.first().toString(), QString(acilan).replace(QStringLiteral("@"), kok));
        QVERIFY(d->tarayiciBekleniyor());
        const int once = o.profilOkumasi();
        // The signals are emitted by hand, as no real switch to a browser happens. The second
        // Active stands for a later return, which must not read the profile again.
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QTRY_COMPARE(o.profilOkumasi(), once + 1);
        // QTRY_COMPARE stops at the first match and so cannot notice a read too many. The pause
        // gives a second one time to reach the server before the count is checked again.
        QTest::qWait(50);
        QCOMPARE(o.profilOkumasi(), once + 1);
        QVERIFY(!d->tarayiciBekleniyor());
    }

    // Platforms without the server's app settings are greyed out with the reason.
    void platformSecimi() {
        // Declared before the widget because the callback keeps a reference to it.
        QString secilen;
        std::unique_ptr<QWidget> g(
            djPlatformSecimi(DjHesapConfig{.metaConfigured = false, .linkedinConfigured = true},
                             [&secilen](const QString &p) { secilen = p; }));
        QWidget *ig = g->findChild<QWidget *>(QStringLiteral("platform-instagram"));
        QWidget *li = g->findChild<QWidget *>(QStringLiteral("platform-linkedin"));
        QVERIFY(!ig->isEnabled());
        QVERIFY(ig->toolTip().startsWith(QStringLiteral("Meta")));
        // The general warning is for the case where no platform can be used. Here LinkedIn still
        // can, so greying the Meta row with its reason is enough; with both settings false, below,
        // the warning must exist.
        QVERIFY(!g->findChild<QWidget *>(QStringLiteral("platformUyari")));
        g->show();
        // The click on the greyed row must leave secilen empty; the same click on LinkedIn then
        // shows that the callback does work.
        QTest::mouseClick(ig, Qt::LeftButton);
        QVERIFY(secilen.isEmpty());
        QTest::mouseClick(li, Qt::LeftButton);
        QCOMPARE(secilen, QStringLiteral("linkedin"));
        std::unique_ptr<QWidget> hicbiri(
            djPlatformSecimi(DjHesapConfig{.metaConfigured = false, .linkedinConfigured = false}, {}));
        QVERIFY(hicbiri->findChild<QWidget *>(QStringLiteral("platformUyari")));
    }

    // The content screens' reads: a read that got no answer says which it was, a refusal passes
    // as it came; the calendar is read by the shared filter's value.
    void depoOkumalari() {
        Ortam o;
        o.sunucu.yanitla("GET", kApi + QStringLiteral("/dijital/dashboard"), Yanit::dusur());
        const auto kayip = istisna<ApiException>(
            bekle(hatasi(dijitalRepositoryProvider(o.auth.kapsayici).fetchDashboard())));
        QVERIFY(kayip);
        QVERIFY2(kayip->message().startsWith(QStringLiteral("Dijital özet alınamadı: ")),
                 qPrintable(kayip->message()));
        // Unlike the dropped connection above, this is an answer, so the server's own sentence
        // must arrive without any prefix.
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/gonderi/5"), 404, false,
                             QStringLiteral("Gönderi yok."));
        const auto yok =
            istisna<ApiException>(bekle(hatasi(dijitalRepositoryProvider(o.auth.kapsayici).fetchGonderi(5))));
        QVERIFY(yok);
        QCOMPARE(yok->message(), QStringLiteral("Gönderi yok."));

        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/takvim"), 200, true, QString(),
                             {{"ay", "2026-06"}, {"gunler", nlohmann::ordered_json::object()}});
        TakvimFiltreNotifier &f = dijitalTakvimFiltreProvider(o.auth.kapsayici);
        // The month and client are set before the watch begins, so the request it sends already
        // carries them.
        f.setAy(QStringLiteral("2026-06"));
        f.setCari(107);
        auto izleme = dijitalTakvimProvider(o.auth.kapsayici).izleFiltreyle(o.auth.kapsayici);
        QTRY_VERIFY(izleme.durum().deger.has_value());
        const AlinanIstek istek = o.sunucu.istekler("GET", kApi + QStringLiteral("/dijital/takvim")).last();
        QCOMPARE(istek.sorguDegeri(QStringLiteral("ay")), QStringLiteral("2026-06"));
        QCOMPARE(istek.sorguDegeri(QStringLiteral("cari_id")), QStringLiteral("107"));
        // An unset state is left out of the query altogether, not sent as an empty value.
        QVERIFY(!istek.sorgu.hasQueryItem(QStringLiteral("durum")));
    }

    // The calendar for a client sets the shared filter (state cleared) and its route; for no
    // client the route has no query.
    void takvim() {
        Ortam o;
        TakvimFiltreNotifier &f = dijitalTakvimFiltreProvider(o.auth.kapsayici);
        // A state is set first so that the clearing can be seen; on a fresh filter the check would
        // pass without it.
        f.setDurum(QStringLiteral("hata"));
        dijitalMusteriTakvimi(o.auth.kapsayici, 107);
        QCOMPARE(f.filtre().cariId, 107);
        QCOMPARE(f.filtre().durum, QString());
        QCOMPARE(o.auth.kapsayici.al<SeciliRota>().deger(),
                 QStringLiteral("/dijital-operasyonlar/takvim?cari_id=107"));
        // Id 0 means no client: it must also overwrite the 107 left in the shared filter, not just
        // shorten the route.
        dijitalMusteriTakvimi(o.auth.kapsayici, 0);
        QCOMPARE(f.filtre().cariId, 0);
        QCOMPARE(o.auth.kapsayici.al<SeciliRota>().deger(), QStringLiteral("/dijital-operasyonlar/takvim"));
    }
};

} // namespace tst_dijital_musteri_penceresi

#include "tests/destek/test_kaydi.h"
// QTEST_MAIN creates the application object that widgets need.
QTEST_MAIN(tst_dijital_musteri_penceresi::TstDijitalMusteriPenceresi)
#include "tst_dijital_musteri_penceresi.moc"
