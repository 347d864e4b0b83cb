/*
 * Drives the assistant panel as a user would, with mouse and keys, and checks the result in its
 * widgets, in the conversation held by the container and in the requests that reached a scripted
 * server. The conversation belongs to the container and not to the panel, so it can be looked at
 * directly and outlives a closed panel. Summary cards, chips and the session's ask service are
 * covered as well, the cards' texts and the chips' targets without a server. Answers are scripted
 * before the action that asks for them, and delayed where a test has to look at the state in
 * between.
 */
#include "app/asistan/asistan_durumu.h"
#include "app/asistan/asistan_ogeleri.h"
#include "app/asistan/asistan_ozet_saglayici.h"
#include "app/asistan/asistan_paneli.h"
#include "app/asistan/asistan_paneli_acici.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/ortak/asistana_sor.h"
#include "app/ekranlar/secili_rota.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <nlohmann/json.hpp>

#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tarvix {
// Declared by hand, so name, namespace and return type must match the definition or the link
// fails. asistanaSorKaydi calls it to run the real registration.
ModulKaydi asistanKaydi();
}

namespace tst_asistan_paneli {

namespace {

// Full paths as the server sees them. The client is given just the /api/mobile base, so a wrong
// remainder in the panel's requests would miss the scripted answers.
const QString kSohbet = QStringLiteral("/api/mobile/asistan/chat");
const QString kOzet = QStringLiteral("/api/mobile/asistan/ozet");

// Records the addresses handed to the system's opener, of the schemes a chip might carry.
class AdresYakalayici : public QObject {
    Q_OBJECT
public:
    // The slot is found at run time by the text "ac", so it must stay a slot taking one QUrl;
    // renaming it would still compile, but the addresses would no longer arrive.
    AdresYakalayici() {
        for (const char *s : {"https", "http", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(s), this, "ac");
    }
    // Handlers are global to the process. They are taken back here, for the same schemes as in the
    // constructor, so that the next data row can set its own catcher.
    ~AdresYakalayici() override {
        for (const char *s : {"https", "http", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(s));
    }
    QList<QUrl> acilanlar;
public Q_SLOTS:
    void ac(const QUrl &adres) { acilanlar.append(adres); }
};

// The server comes before auth, which needs its address, and k is a short name for the container
// inside auth. A panel's close callback holds this, so a panel has to go before its Ortam; tests
// get that by declaring the panel after it.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    Kapsayici &k = auth.kapsayici;
    int kapatma = 0;

    // The summary is scripted here so that it is in place before a panel can ask for it. The
    // default one fills the header with day and date, and its three unshipped orders give the
    // "Kargo Bekleyen" card.
    explicit Ortam(const Json &ozet = {{"gun", "Salı"}, {"tarih", "29.12.2026"}, {"kargosuz", 3}}) {
        sunucu.zarfYanitla("GET", kOzet, 200, true, QString(), ozet);
    }
    // The panel is really shown, since gorunen goes by isVisible, which is false for the children
    // of a hidden window.
    std::unique_ptr<AsistanPaneli> panel() {
        auto p = std::make_unique<AsistanPaneli>(k, [this] { ++kapatma; });
        p->resize(400, 700);
        p->show();
        return p;
    }
    // Takes the server's last request without looking at its path, so a test first waits until its
    // chat POST has arrived.
    QString sonSoru() const { return sunucu.sonIstek().formDegeri(QStringLiteral("message")); }
};

// Goes through every child of that name, because findChild could return a hidden one while another
// is on screen. Gives null when none is visible, which the tests use to say that a part is gone.
QWidget *gorunen(QWidget *kok, const QString &ad) {
    for (QWidget *w : kok->findChildren<QWidget *>(ad))
        if (w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class TstAsistanPaneli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ozetKartlari_data() {
        QTest::addColumn<QByteArray>("ozet");
        QTest::addColumn<QStringList>("basliklar");
        QTest::addColumn<QString>("ilkAlt");
        QTest::newRow("hepsi 0, mağaza yok")
            << QByteArray("{}") << QStringList{"Her şey yolunda"} << "İyi çalışmalar";
        QTest::newRow("hepsi 0, mağaza var") << QByteArray(R"({"eticaret_aktif": true})")
                                             << QStringList{"Kargo Durumu"} << "Tüm siparişler yolda";
        // The source with 0 is left out, and trendyol stays before eticaret as it was sent;
        // sorting the names would turn the two around and fail the row.
        QTest::newRow("kargo, kaynaklar sunucunun sırasıyla")
            << QByteArray(R"({"kargosuz": 3, "kargo_kaynaklari": {"trendyol": 2, "n11": 0, "eticaret": 1}})")
            << QStringList{"Kargo Bekleyen", "Her şey yolunda"} << "trendyol 2 · eticaret 1";
        // Besides the full set of cards, 4.7 checks the cut to a whole number: the "Stoğu Biten"
        // card must say 4, where rounding would give 5. With these cards "Her şey yolunda" is not
        // added.
        QTest::newRow("kesirli sayı, her kart")
            << QByteArray(R"({"eticaret_aktif": true, "bugun": 2, "out_stock": 4.7, "pending_fat": 1,
                             "active_notif": 5})")
            << QStringList{"Kargo Durumu", "Bugünkü Siparişler", "Stoğu Biten", "Yanıt Bekleyen Fatura",
                           "Aktif Hatırlatıcı"}
            << "Tüm siparişler yolda";
    }
    void ozetKartlari() {
        QFETCH(QByteArray, ozet);
        QFETCH(QStringList, basliklar);
        QFETCH(QString, ilkAlt);
        const QList<AsistanOzetKarti> kartlar =
            asistanOzetKartlari(AsistanOzet::fromJson(Json::parse(ozet.toStdString())));
        QStringList gelen;
        for (const AsistanOzetKarti &k : kartlar)
            gelen << k.baslik;
        // Comes before first() on purpose: every row expects at least one title, and a failed
        // QCOMPARE leaves the function, so an empty list does not get as far as first().
        QCOMPARE(gelen, basliklar);
        QCOMPARE(kartlar.first().alt, ilkAlt);
        // Has something to check in just the one row that yields this card; the other rows pass
        // through the loop without a comparison.
        for (const AsistanOzetKarti &k : kartlar)
            if (k.baslik == u"Stoğu Biten")
                QCOMPARE(k.deger, QStringLiteral("4 ürün"));
    }

    // The header shows the summary's day; a card asks its question like a typed one.
    void ozetKartiSorar() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kSohbet, 200, true, QString(), {{"reply", "3 sipariş bekliyor"}});
        auto p = o.panel();
        auto *alt = p->findChild<QLabel *>(QStringLiteral("asistanAltBaslik"));
        // The header gets its day when the summary arrives, so the wait also makes sure that the
        // cards searched below exist.
        QTRY_COMPARE(alt->text(), QStringLiteral("Günlük Özet · Salı, 29.12.2026"));
        QAbstractButton *kart = nullptr;
        for (auto *k : p->findChildren<AsistanOzetKartWidget *>())
            if (k->kart().baslik == u"Kargo Bekleyen")
                kart = k;
        QVERIFY(kart);
        QTest::mouseClick(kart, Qt::LeftButton);
        QTRY_COMPARE(o.sunucu.istekSayisi("POST", kSohbet), 1);
        // The question sent is the card's own text for asking, not its title "Kargo Bekleyen".
        QCOMPARE(o.sonSoru(), QStringLiteral("Kargo bekleyen siparişler"));
        QTRY_COMPARE(asistanSohbetProvider(o.k).mesajlar().last().metin,
                     QStringLiteral("3 sipariş bekliyor"));
    }

    // "Özeti yenile" reads the day again; when that read fails the last summary stays.
    void ozetiYenile() {
        Ortam o;
        auto p = o.panel();
        // Waits for the first summary before the server's answer is changed; otherwise the first
        // read could already meet the 500 and there would be no earlier summary to keep.
        QTRY_VERIFY(!p->findChildren<AsistanOzetKartWidget *>().isEmpty());
        o.sunucu.zarfYanitla("GET", kOzet, 500, false, QStringLiteral("Hata"));
        QTest::mouseClick(p->findChild<QWidget *>(QStringLiteral("asistanOzetiYenile")), Qt::LeftButton);
        // Two GETs: the one the panel made on its own and the one from the click.
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", kOzet), 2);
        // The count rises when the request arrives, before the panel has handled the answer. A
        // kept summary shows no change to wait for, so a fixed pause has to do.
        QTest::qWait(100);
        QVERIFY(!gorunen(p.get(), QStringLiteral("asistanOzetHatasi")));
        QVERIFY(!p->findChildren<AsistanOzetKartWidget *>().isEmpty());
        QCOMPARE(p->findChild<QLabel *>(QStringLiteral("asistanAltBaslik"))->text(),
                 QStringLiteral("Günlük Özet · Salı, 29.12.2026"));
    }

    // With no earlier summary to fall back on, the failure is shown and the header gets its
    // general text. The parts are built singly because Ortam's constructor would script a good
    // summary.
    void ozetAlinamadi() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        sunucu.zarfYanitla("GET", kOzet, 500, false, QStringLiteral("Hata"));
        AsistanPaneli p(auth.kapsayici, {});
        p.show();
        QTRY_VERIFY(gorunen(&p, QStringLiteral("asistanOzetHatasi")));
        QCOMPARE(p.findChild<QLabel *>(QStringLiteral("asistanAltBaslik"))->text(),
                 QStringLiteral("ERP verinize soru sorun"));
    }

    // Enter sends and clears the input; Shift+Enter breaks the line; while an answer is awaited
    // Enter does nothing, the quick questions are gone and "Yeni sohbet" is off; after it they
    // come back.
    void girdiVeHizliSorular() {
        Ortam o;
        // The 300 ms delay is the window in which the checks of the waiting state run; the ones
        // below, up to the second Return, have to fit into it.
        o.sunucu.yanitla("POST", kSohbet,
                         Yanit::zarf(200, true, QString(), {{"reply", "tamam"}}).gecikmeli(300));
        auto p = o.panel();
        // The input has the focus from the start, but a platform that activates no window gives
        // focus to nobody; the second half lets the test go on there.
        QTRY_VERIFY(p->girdi()->hasFocus() || QGuiApplication::focusWindow() == nullptr);
        QVERIFY(gorunen(p.get(), QStringLiteral("asistanHizliSorular")));
        QTest::keyClicks(p->girdi(), QStringLiteral("kargo"));
        QTest::keyClick(p->girdi(), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(p->girdi(), QStringLiteral("durumu"));
        QCOMPARE(p->girdi()->toPlainText(), QStringLiteral("kargo\ndurumu"));
        // Key_Enter is the keypad's key and Key_Return the main one. The first question goes with
        // one and the refused second with the other, so both are exercised.
        QTest::keyClick(p->girdi(), Qt::Key_Enter);
        QTRY_COMPARE(o.sunucu.istekSayisi("POST", kSohbet), 1);
        QCOMPARE(o.sonSoru(), QStringLiteral("kargo\ndurumu"));
        QVERIFY(p->girdi()->toPlainText().isEmpty());
        QVERIFY(!gorunen(p.get(), QStringLiteral("asistanHizliSorular")));
        auto *yeni = p->findChild<QWidget *>(QStringLiteral("asistanYeniSohbet"));
        QVERIFY(!yeni->isEnabled());
        QTest::keyClicks(p->girdi(), QStringLiteral("ikinci"));
        QTest::keyClick(p->girdi(), Qt::Key_Return);
        // Typing goes on working during the wait; Return neither sends the text nor clears it, so
        // the user's draft is kept.
        QCOMPARE(p->girdi()->toPlainText(), QStringLiteral("ikinci"));
        QTRY_VERIFY(yeni->isEnabled());
        // Still one POST after the answer: the refused question was not queued to be sent later.
        QCOMPARE(o.sunucu.istekSayisi("POST", kSohbet), 1);
        QTest::mouseClick(yeni, Qt::LeftButton);
        QTRY_VERIFY(gorunen(p.get(), QStringLiteral("asistanHizliSorular")));
        // The new conversation starts with a single balloon, the welcome; question and answer are
        // gone.
        QCOMPARE(p->balonSayisi(), 1);
    }

    // A reply that comes while the panel is closed stands in the next one.
    void kapaliykenGelenYanit() {
        Ortam o;
        o.sunucu.yanitla("POST", kSohbet,
                         Yanit::zarf(200, true, QString(), {{"reply", "geç yanıt"}}).gecikmeli(200));
        {
            // The inner block destroys the panel while the answer is still 200 ms away. The
            // conversation in o.k goes on waiting for it, and the second panel builds its balloons
            // from there.
            auto p = o.panel();
            p->gonder(QStringLiteral("soru"));
        }
        QTRY_VERIFY(!asistanSohbetProvider(o.k).mesgul());
        auto p = o.panel();
        // Welcome, question and answer.
        QCOMPARE(p->balonSayisi(), 3);
        QCOMPARE(p->findChildren<AsistanBalonu *>().last()->mesaj().metin, QStringLiteral("geç yanıt"));
    }

    // Column rota is the route expected after the click, empty when it must stay as it was; acilan
    // is the address handed to the system, empty when nothing may be handed over.
    void cipAdresleri_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("acilan");
        QTest::newRow("yalın yol") << "/takvim?gun=2"
                                   << "/takvim?gun=2"
                                   << "";
        // The panel's own host is dropped and path and query become the route, so the screen opens
        // inside the desktop application.
        QTest::newRow("panelin adresi") << "https://panel.tarvix.com.tr/faturalar?durum=bekliyor"
                                        << "/faturalar?durum=bekliyor"
                                        << "";
        // Without a path there is nothing to look up, so the start screen's route is taken.
        QTest::newRow("panel, yolsuz") << "https://panel.tarvix.com.tr"
                                       << "/dashboard"
                                       << "";
        QTest::newRow("başka site") << "https://www.example.com/a?b=1"
                                    << ""
                                    << "https://www.example.com/a?b=1";
        QTest::newRow("dosya adresi hiçbir şey açmaz") << "file:///usr/bin/xterm"
                                                       << ""
                                                       << "";
        // The panel's name stands before the @ and is thus the user part; the host is what follows
        // it. A test of how the text begins would take it for the panel, so the row demands that
        // neither a route nor the system opener is used.
        QTest::newRow("kullanıcı parçalı adres açılmaz") << "https://panel.tarvix.com.tr@evil.example/x"
                                                         << ""
                                                         << "";
    }
    void cipAdresleri() {
        QFETCH(QString, url);
        QFETCH(QString, rota);
        QFETCH(QString, acilan);
        GeciciVeriKlasoru gecici;
        Kapsayici k;
        // The desktop has screens for these paths; any other opens in the web panel.
        modulListesiniKoy(k, {{.ad = QStringLiteral("deneme"), .rotalar = [](EkranTablosu &t) {
                                   t.yol({QStringLiteral("/takvim"), QStringLiteral("/faturalar"),
                                          QStringLiteral("/dashboard")},
                                         [](const RotaParcalari &) {
                                             return EkranKurucu{[](Kapsayici &, QWidget *ust) {
                                                 return new QWidget(ust);
                                             }};
                                         });
                               }}});
        // Has to exist before the first chip is opened, so that the web addresses end up in its
        // list and not in a real browser.
        AdresYakalayici yakalayici;
        const QString once = k.al<SeciliRota>().deger();
        QStringList sorulan;
        // Holds for the two refused rows. The pattern accepts any warning with text in it, but one
        // must come, or QtTest fails the row: a refusal may not be silent.
        if (acilan.isEmpty() && rota.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        asistanCipAc(k, {.etiket = QStringLiteral("Aç"), .url = url},
                     [&](const QString &s) { sorulan << s; });
        QCOMPARE(k.al<SeciliRota>().deger(), rota.isEmpty() ? once : rota);
        QCOMPARE(yakalayici.acilanlar.isEmpty() ? QString() : yakalayici.acilanlar.first().toString(),
                 acilan);
        // A chip with an address opens it or is refused; in neither case does its label go out as
        // a question.
        QVERIFY(sorulan.isEmpty());
        // Without an address the label itself is the question, handed to the callback unchanged.
        asistanCipAc(k, {.etiket = QStringLiteral("Bugünkü siparişler")},
                     [&](const QString &s) { sorulan << s; });
        QCOMPARE(sorulan, QStringList{QStringLiteral("Bugünkü siparişler")});
    }

    // What the registration puts into the session opens the panel and asks; while an answer is
    // awaited it refuses and nothing is sent.
    void asistanaSorKaydi() {
        Ortam o;
        o.sunucu.yanitla("POST", kSohbet,
                         Yanit::zarf(200, true, QString(), {{"reply", "fikirler"}}).gecikmeli(200));
        // Before the registration has run, the session has nobody to ask; var() lets a caller find
        // that out before offering the button.
        QVERIFY(!asistanaSor(o.k).var());
        asistanKaydi().oturumHizmetleri(o.k);
        QVERIFY(asistanaSor(o.k).var());
        QSignalSpy acildi(&o.k.al<AsistanPaneliAcici>(), &AsistanPaneliAcici::acIstendi);
        // The blanks around the text are there to be cut: the request checked at the end carries
        // it without them.
        QVERIFY(asistanaSor(o.k).gonder(QStringLiteral(" Bayram için hazırlık? ")));
        QCOMPARE(acildi.size(), 1);
        // The first answer is still 200 ms away. The refusal shows as false, and the spy stays at
        // 1, so the panel is not asked to open again either.
        QVERIFY(!asistanaSor(o.k).gonder(QStringLiteral("ikinci")));
        QCOMPARE(acildi.size(), 1);
        QTRY_COMPARE(asistanSohbetProvider(o.k).mesajlar().last().metin, QStringLiteral("fikirler"));
        QCOMPARE(o.sunucu.istekSayisi("POST", kSohbet), 1);
        QCOMPARE(o.sonSoru(), QStringLiteral("Bayram için hazırlık?"));
    }
};

} // namespace tst_asistan_paneli

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_asistan_paneli::TstAsistanPaneli)
#include "tst_asistan_paneli.moc"
