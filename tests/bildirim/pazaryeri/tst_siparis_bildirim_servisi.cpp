/*
 * Runs the whole alert service against a scripted local server: a poll reads new alerts, moves the
 * stored watermark, shows cards through the notification centre and refreshes the tray list, while
 * card actions send mark-read requests and open routes. Ortam holds the real store, client, centre
 * and box, and replaces the clock, the timer, the sound player, the browser and the window with
 * recorders. A test usually writes a trace or preferences first, then calls kur, adds alerts and
 * steps the polls by hand with yokla. Results are read from the cards, the box, the trace and the
 * server's request log.
 */
#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/bildirim_sesi.h"
#include "app/bildirim/pazaryeri/py_dosya_deposu.h"
#include "app/bildirim/pazaryeri/py_istemci.h"
#include "app/bildirim/pazaryeri/py_kartlari.h"
#include "app/bildirim/pazaryeri/py_kutu.h"
#include "app/bildirim/pazaryeri/siparis_bildirim_servisi.h"
#include "app/bildirim/ses_calar.h"
#include "tests/bildirim/bildirim_test_ortami.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_siparis_bildirim_servisi {

namespace {

const QString kYol = QStringLiteral("/api/mobile/notifications");
// A fixed present. Trace ages are counted back from it, so the 24-hour limit can be tested to the
// second.
const QDateTime kSimdi(QDate(2026, 5, 10), QTime(12, 0));

// An alert as the server holds it. The id also supplies the reference and the title, so id 21
// arrives with reference "21" and title "Başlık 21".
struct Uyari {
    qint64 id;
    QString tur;
    QString kod;
    bool okunmus = false;
};

// The scripted server plays a company's alert list: plain pages of 20, newest first.
struct Ortam {
    // Declaration order matters: the client needs auth, auth needs the server's address, the store
    // needs the folder and the centre needs the sound object. Destruction runs backwards, so what
    // is used outlives its user.
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    PyIstemci istemci{*auth.client};
    // Not owned: it points into the player held by ses and is valid only as long as ses lives.
    KayitSesCalar *sesler = nullptr;
    std::unique_ptr<BildirimSesi> ses;
    PencereUcu pencere;
    std::unique_ptr<BildirimMerkezi> merkez;
    PyDosyaDeposu depo{QDir(gecici.veriKlasoru()).filePath(QString::fromLatin1(PyDosyaDeposu::kDosyaAdi))};
    PyKutu kutu;
    // Time moves only when a test runs the planned call; planlar keeps each requested delay, which
    // is how the tests read the polling pace.
    ElZamani zaman;
    // The centre, the service and the server's created_at all read this one value.
    QDateTime simdi = kSimdi;
    QList<Uyari> uyarilar;
    QList<qint64> okunduIstekleri;
    QList<qint64> okunduAnlari; // ms since the start of the test
    QElapsedTimer saat;
    int okumaDurumu = 200;
    // What the browser hook reports back; false plays a browser that could not be started.
    bool tarayiciAcar = true;
    QStringList tarayici;
    QStringList rotalar;
    // Routes the desktop claims to have a screen for. Others go to the browser hook.
    QStringList yerliRotalar{QStringLiteral("/eticaret/siparisler")};
    int oneGetirildi = 0;
    std::unique_ptr<SiparisBildirimServisi> servis;

    Ortam() {
        saat.start();
        auto kayit = std::make_unique<KayitSesCalar>();
        // The pointer has to be taken before the move below, which leaves kayit empty.
        sesler = kayit.get();
        ses = std::make_unique<BildirimSesi>(std::move(kayit));
        merkez = std::make_unique<BildirimMerkezi>(*ses, [this] { return simdi; });
        merkez->haberciAta(pencere.uygulama.get());
        sunucu.isle("GET", kYol, [this](const AlinanIstek &i) { return sayfa(i); });
        sunucu.isle("POST", kYol + QStringLiteral("/*"), [this](const AlinanIstek &i) {
            // The id is the second segment from the end: a path ending in "/21/x" gives 21.
            const qint64 id = i.yol.section(QLatin1Char('/'), -2, -2).toLongLong();
            okunduIstekleri << id;
            okunduAnlari << saat.elapsed();
            // Marking the alert here makes later unread reads leave it out, as a real server
            // would.
            for (Uyari &u : uyarilar)
                if (u.id == id)
                    u.okunmus = true;
            // The 30 ms delay makes overlapping requests visible: a client that waits for each
            // answer cannot send the next one sooner.
            return Yanit::zarf(200, true, QString()).gecikmeli(30);
        });
    }

    ~Ortam() {
        // The service holds references to the store, centre, client and box, and its hooks capture
        // this. Resetting it here, and not with the other members, lets the wait below run while
        // all of those still exist.
        servis.reset();
        // Let what the service left running end before the server and the centre go.
        QTest::qWait(10);
    }

    Yanit sayfa(const AlinanIstek &i) {
        // A failing status answers the tray read as well as the read of new alerts, since both
        // come through here.
        if (okumaDurumu != 200)
            return Yanit::zarf(okumaDurumu, false, QString());
        const bool okunmamis = i.sorguDegeri(QStringLiteral("unread")) == QLatin1String("1");
        QList<Uyari> liste;
        for (const Uyari &u : uyarilar)
            if (!okunmamis || !u.okunmus)
                liste << u;
        std::sort(liste.begin(), liste.end(), [](const Uyari &a, const Uyari &b) { return a.id > b.id; });
        // A missing or unreadable page number turns into 0 and is raised to 1.
        const int no = std::max(1, i.sorguDegeri(QStringLiteral("sayfa")).toInt());
        Json items = Json::array();
        // Page 3 starts at index 40. Past the end, mid returns an empty list, so the client gets
        // an empty page and not an error.
        for (const Uyari &u : liste.mid((no - 1) * 20, 20))
            items.push_back(Json{{"id", u.id},
                                 {"type", u.tur.toStdString()},
                                 {"title", ("Başlık " + std::to_string(u.id))},
                                 {"marketplace_code", u.kod.toStdString()},
                                 {"reference_id", std::to_string(u.id)},
                                 {"is_read", u.okunmus},
                                 {"created_at", simdi.addSecs(-60).toString(Qt::ISODate).toStdString()}});
        return Yanit::zarf(200, true, QString(), Json{{"items", items}});
    }

    void ekle(qint64 id, const QString &tur = PyBildirim::kSiparis,
              const QString &kod = QStringLiteral("trendyol")) {
        uyarilar << Uyari{id, tur, kod};
    }
    // Stores the watermark for user 7 and company 3, the pair kur starts the service with. It
    // waits for the write, so a service built afterwards finds it.
    void izKoy(qint64 sonId, std::chrono::seconds yas) {
        bekle(depo.izYaz(7, 3, PyIz{.sonId = sonId, .zaman = simdi.addSecs(-yas.count())}));
    }
    // Preferences are stored per user, without the company.
    void tercihKoy(PyTercih t) { bekle(depo.tercihYaz(7, t)); }

    void kur() {
        // The hooks keep this, so an Ortam must stay where it was built.
        PyOrtam ortam{
            .depo = depo,
            .merkez = *merkez,
            .baglantiAc =
                [this](const QString &rota) {
                    tarayici << rota;
                    return tarayiciAcar;
                },
            .pencereyiOneGetir = [this] { return oneGetir(this); },
            .yerliRota = [this](const QString &rota) { return yerliRotalar.contains(rota); },
            .rotaGit = [this](const QString &rota) { rotalar << rota; },
            .ses =
                [](const QString &tur) {
                    return tur == QLatin1String("soru_sesi") ? QStringLiteral("damla")
                                                             : QStringLiteral("kasa");
                },
            .saat = [this] { return simdi; },
        };
        servis = std::make_unique<SiparisBildirimServisi>(std::move(ortam), istemci, kutu, 7, 3,
                                                          std::make_unique<ElZamanlayicisi>(zaman));
        // Starting only plans the first poll, with a delay of 0 ms; nothing is read until a test
        // calls yokla.
        servis->baslat();
    }
    // A static coroutine with a pointer parameter: the pointer is copied into the coroutine frame,
    // so it does not depend on the lifetime of the calling lambda.
    static QCoro::Task<> oneGetir(Ortam *o) {
        ++o->oneGetirildi;
        co_return;
    }

    // Runs the planned poll to its end.
    bool yokla() {
        // False means no poll is planned, which a test sees as a failure instead of a long wait.
        if (!zaman.calistir())
            return false;
        return QTest::qWaitFor([this] { return !servis->calisiyor(); }, 5000);
    }
    // Waits for at least adet requests, so it cannot show that no more follow; tests that need
    // this wait a little longer and compare the full list. A failed QVERIFY here leaves only this
    // helper, not the test.
    void bekleOkundu(int adet) {
        QVERIFY(QTest::qWaitFor([&] { return okunduIstekleri.size() >= adet; }, 5000));
    }

    QStringList kartlar() const {
        QStringList idler;
        for (const ZelpaBildirim &k : merkez->yigin().hepsi())
            idler << k.id;
        return idler;
    }
    std::optional<ZelpaBildirim> kart(const QString &id) const {
        for (const ZelpaBildirim &k : merkez->yigin().hepsi())
            if (k.id == id)
                return k;
        return std::nullopt;
    }
    QList<qint64> kutudakiler() const {
        QList<qint64> idler;
        for (const PyBildirim &b : kutu.bildirimler())
            idler << b.id;
        return idler;
    }
    // Plays a button press: "ok" marks as read, "ac" opens, and "hepsi" with an empty id stands
    // for the button that opens the hidden cards.
    void eylem(const QString &id, const QString &ad) { bekle(merkez->eylemIsle(id, ad, Json::object())); }
};

} // namespace

class TstSiparisBildirimServisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // No trace yet: the watermark sits on the newest alert and no card comes, but the tray
    // still lists the unread ones.
    void ilkCalistirma() {
        Ortam o;
        o.ekle(11);
        o.ekle(12, PyBildirim::kSoru);
        o.ekle(13);
        o.kur();
        QCOMPARE(o.zaman.planlar, QList<std::chrono::milliseconds>{0ms});
        // Has to be set before the poll that logs the line. It also works as a check, because
        // QTest fails the slot when the expected message never comes.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(
                                             "ilk çalıştırma \\(kullanıcı 7, firma 3\\): iz 13")));
        QVERIFY(o.yokla());
        QVERIFY(o.kartlar().isEmpty());
        QCOMPARE(o.servis->iz()->sonId, 13);
        QCOMPARE(o.kutudakiler(), (QList<qint64>{13, 12, 11}));
        QVERIFY(o.servis->kutuEsitlendi());
        QCOMPARE(o.zaman.planlar.last(), 15000ms);
        // A second store on the same file reads what is really on disk, not what the first one may
        // hold in memory.
        PyDosyaDeposu okuyan(o.depo.yol());
        // The poll can end before the trace is written, so the test waits for the first write.
        QVERIFY(QTest::qWaitFor([&] { return o.depo.yazimSayisi() >= 1; }));
        QCOMPARE(bekle(okuyan.iz(7, 3))->sonId, 13);
    }

    void izYasi_data() {
        QTest::addColumn<int>("yasSn");
        QTest::addColumn<QStringList>("kartlar");
        QTest::addColumn<qint64>("sonId");
        // 86,340 s is one minute under the limit: the trace still counts, and alerts 11 and 12,
        // above the watermark 10, get cards.
        QTest::newRow("23 sa 59 dk") << (24 * 3600 - 60) << QStringList{"pazaryeri:11", "pazaryeri:12"}
                                     << qint64(12);
        // 86,401 s is one second over: no cards for the old backlog, but the watermark still moves
        // to 12 so that the next poll starts from there.
        QTest::newRow("24 sa 0 dk 1 sn") << (24 * 3600 + 1) << QStringList{} << qint64(12);
    }
    void izYasi() {
        QFETCH(int, yasSn);
        QFETCH(QStringList, kartlar);
        QFETCH(qint64, sonId);
        Ortam o;
        // Below the watermark of 10, so it must not get a card in either row.
        o.ekle(9);
        o.ekle(11);
        o.ekle(12);
        o.izKoy(10, std::chrono::seconds(yasSn));
        o.kur();
        if (kartlar.isEmpty())
            QTest::ignoreMessage(QtDebugMsg,
                                 QRegularExpression(QStringLiteral("iz 24 saat eski: 12'a oturdu")));
        QVERIFY(o.yokla());
        QCOMPARE(o.kartlar(), kartlar);
        QCOMPARE(o.servis->iz()->sonId, sonId);
        QCOMPARE(o.servis->iz()->zaman, kSimdi);
    }

    // Up to three alerts give a card each, the sound on the first only; more give one group card
    // with the sound of the first order, or of the first alert when none is an order.
    void goster_data() {
        QTest::addColumn<QString>("turler"); // s: order, q: question, ascending ids from 21
        QTest::addColumn<QStringList>("kartlar");
        QTest::addColumn<QStringList>("sesler");
        QTest::addColumn<QString>("baslik");
        // Ids 21 and 22 are orders and 23 is a question. Three cards make only one sound, and the
        // last card carries the server's title for 23.
        QTest::newRow("üç sipariş") << "ssq" << QStringList{"pazaryeri:21", "pazaryeri:22", "pazaryeri:23"}
                                    << QStringList{"kasa"} << "Başlık 23";
        QTest::newRow("soru önde") << "qs" << QStringList{"pazaryeri:21", "pazaryeri:22"}
                                   << QStringList{"damla"} << "Başlık 22";
        QTest::newRow("dört sipariş")
            << "ssss" << QStringList{"pazaryeri:grup"} << QStringList{"kasa"} << "4 yeni sipariş";
        // Six alerts make one group. The order comes last, at id 26, yet its sound wins over that
        // of the five questions.
        QTest::newRow("beş soru bir sipariş") << "qqqqqs" << QStringList{"pazaryeri:grup"}
                                              << QStringList{"kasa"} << "1 yeni sipariş · 5 yeni soru";
        QTest::newRow("dört soru") << "qqqq" << QStringList{"pazaryeri:grup"} << QStringList{"damla"}
                                   << "4 yeni müşteri sorusu";
    }
    void goster() {
        QFETCH(QString, turler);
        QFETCH(QStringList, kartlar);
        QFETCH(QStringList, sesler);
        QFETCH(QString, baslik);
        Ortam o;
        o.izKoy(20, 60s);
        o.kur();
        for (qsizetype i = 0; i < turler.size(); ++i)
            o.ekle(21 + i, turler.at(i) == QLatin1Char('q') ? PyBildirim::kSoru : PyBildirim::kSiparis);
        QVERIFY(o.yokla());
        QCOMPARE(o.kartlar(), kartlar);
        QCOMPARE(o.sesler->calinanlar(), sesler);
        QCOMPARE(o.merkez->yigin().hepsi().last().baslik, baslik);
        QCOMPARE(o.kutu.bildirimler().size(), turler.size());
        // The watermark ends on the newest id: four alerts from 21 move it from 20 to 24.
        QCOMPARE(o.servis->iz()->sonId, 20 + turler.size());
    }

    // "Tümünü okundu say" on a group of four orders: four mark-read requests, one after the other.
    void grupTumunuOku() {
        Ortam o;
        o.izKoy(20, 60s);
        o.kur();
        for (qint64 id = 21; id <= 24; ++id)
            o.ekle(id);
        QVERIFY(o.yokla());
        const std::optional<ZelpaBildirim> grup = o.kart(QStringLiteral("pazaryeri:grup"));
        QVERIFY(grup);
        QCOMPARE(grup->eylemler.at(0).etiket, QStringLiteral("Tümünü okundu say"));
        QCOMPARE(grup->eylemler.at(1).etiket, QStringLiteral("Siparişleri aç"));
        o.eylem(QStringLiteral("pazaryeri:grup"), QStringLiteral("ok"));
        o.bekleOkundu(4);
        QCOMPARE(o.okunduIstekleri, (QList<qint64>{21, 22, 23, 24}));
        // The server answers after 30 ms, so requests sent in turn lie at least that far apart; 25
        // leaves room for timer rounding. Requests sent together would arrive almost at once.
        for (int i = 1; i < 4; ++i)
            QVERIFY2(o.okunduAnlari.at(i) - o.okunduAnlari.at(i - 1) >= 25, "istekler üst üste gitti");
        QVERIFY(o.kutu.bildirimler().isEmpty());
        QVERIFY(o.kartlar().isEmpty());
    }

    // Questions switched off: no card, no tray entry, and switching them on again later does not
    // bring them back as cards.
    void kapaliSorular() {
        Ortam o;
        o.izKoy(20, 60s);
        o.tercihKoy(PyTercih{.siparis = true, .soru = false});
        o.kur();
        o.ekle(21, PyBildirim::kSoru);
        o.ekle(22);
        o.ekle(23, PyBildirim::kSoru);
        QVERIFY(o.yokla());
        QCOMPARE(o.kartlar(), QStringList{"pazaryeri:22"});
        QCOMPARE(o.kutudakiler(), QList<qint64>{22});
        // The watermark passes the filtered questions too. If it stopped at 22, question 23 would
        // come up as a card once questions are switched on.
        QCOMPARE(o.servis->iz()->sonId, 23);
        o.tercihKoy(PyTercih{});
        QVERIFY(o.yokla());
        QCOMPARE(o.kartlar(), QStringList{"pazaryeri:22"});
    }

    // Failures slow the polls down: 30, 60, 120, 240, 300 s, 300 s after a 404; one success and
    // the pace is 15 s again.
    void geriCekilme() {
        Ortam o;
        o.izKoy(20, 60s);
        o.okumaDurumu = 500;
        o.kur();
        // Each ignoreMessage covers one message, so it is set anew for each of the six failing
        // polls.
        for (int i = 0; i < 6; ++i) {
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("yoklama başarısız")));
            QVERIFY(o.yokla());
        }
        o.okumaDurumu = 404;
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("yoklama başarısız \\(7\\. kez, 300 sn")));
        QVERIFY(o.yokla());
        o.okumaDurumu = 200;
        QVERIFY(o.yokla());
        // The first entry is the start, the next seven follow the failures and the last follows
        // the success. The wait doubles from 30 s to 240 s; a further doubling would give 480 s,
        // but it stays at 300 s.
        QCOMPARE(o.zaman.planlar,
                 (QList<std::chrono::milliseconds>{0ms, 30s, 60s, 120s, 240s, 300s, 300s, 300s, 15s}));
        QCOMPARE(o.servis->hataSayisi(), 0);
    }

    // The tray list refreshes at every poll until it once succeeds, then at every 20th.
    void kutuTazelemeSikligi() {
        Ortam o;
        o.izKoy(20, 60s);
        o.kur();
        QVERIFY(o.yokla());
        // Counted after the first poll, whose successful tray read ends the phase of refreshing at
        // every poll.
        const int ilk = o.sunucu.istekSayisi();
        for (int i = 2; i <= 20; ++i)
            QVERIFY(o.yokla());
        // One read of new alerts per poll, and one tray read at the 20th.
        QCOMPARE(o.sunucu.istekSayisi() - ilk, 19 + 1);
    }

    void yoklamaSurerkenYoklaBosuna() {
        Ortam o;
        o.izKoy(20, 60s);
        o.kur();
        // Calls the timer directly and not the yokla helper, which would wait until the poll is
        // over.
        o.zaman.calistir();
        QVERIFY(o.servis->calisiyor());
        o.servis->yokla();
        QVERIFY(QTest::qWaitFor([&] { return !o.servis->calisiyor(); }));
        // One plan from the start and one from the finished poll. A second poll running alongside
        // would have added a third.
        QCOMPARE(o.zaman.planlar.size(), 2);
    }

    // Stopped: the source's cards and handlers go, and no poll runs again.
    void durdurulunca() {
        Ortam o;
        o.izKoy(20, 60s);
        o.kur();
        o.ekle(21);
        o.ekle(22);
        QVERIFY(o.yokla());
        QCOMPARE(o.kartlar().size(), 2);
        o.servis->durdur();
        QVERIFY(QTest::qWaitFor([&] { return o.kartlar().isEmpty(); }));
        // The timer must be empty as well, or a poll planned before the stop would still fire.
        QVERIFY(!o.zaman.bekleyen);
        const int istek = o.sunucu.istekSayisi();
        o.servis->yokla();
        // Stopping removed the cards, so one is put back by hand. Pressing its button then shows
        // whether an action handler is still attached.
        bekle(o.merkez->goster(
            pyKart(PyBildirim::fromJson(Json{{"id", 21}, {"type", "new_order"}}), std::nullopt)));
        o.eylem(QStringLiteral("pazaryeri:21"), QStringLiteral("ok"));
        // Gives a stray request time to reach the server before the count is compared.
        QTest::qWait(50);
        QCOMPARE(o.sunucu.istekSayisi(), istek);
    }

    // Opening a group that holds orders and questions marks only the orders read.
    void karisikGrupAcilinca() {
        Ortam o;
        o.izKoy(20, 60s);
        o.kur();
        o.ekle(21, PyBildirim::kSiparis, QStringLiteral("n11"));
        o.ekle(22, PyBildirim::kSoru, QStringLiteral("n11"));
        o.ekle(23, PyBildirim::kSiparis, QStringLiteral("pazarama"));
        o.ekle(24, PyBildirim::kSoru, QStringLiteral("n11"));
        QVERIFY(o.yokla());
        o.eylem(QStringLiteral("pazaryeri:grup"), QStringLiteral("ac"));
        o.bekleOkundu(2);
        // The orders come from two marketplaces, so the general list is opened. The desktop has
        // that screen, so the route goes to the window and not to the browser.
        QCOMPARE(o.rotalar, QStringList{"/eticaret/siparisler"});
        QCOMPARE(o.oneGetirildi, 1);
        // bekleOkundu returns at two requests; this wait gives a wrong third one, for a question,
        // time to show up.
        QTest::qWait(50);
        QCOMPARE(o.okunduIstekleri, (QList<qint64>{21, 23}));
        QCOMPARE(o.kutudakiler(), (QList<qint64>{24, 22}));
    }

    // Neither a desktop screen nor the browser: the could-not-open card, and the alert stays.
    void tarayiciAcilamadi() {
        Ortam o;
        o.izKoy(20, 60s);
        o.kur();
        o.ekle(21, PyBildirim::kSiparis, QStringLiteral("hepsiburada"));
        o.tarayiciAcar = false;
        QVERIFY(o.yokla());
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("panel açılamadı .*tarayıcı başlatılamadı")));
        o.eylem(QStringLiteral("pazaryeri:21"), QStringLiteral("ac"));
        // The desktop has no screen for this route, so the browser is tried. The number is the
        // reference the server made from the id.
        QCOMPARE(o.tarayici, QStringList{"/hepsiburada/siparis/detay-sayfa?siparis_no=21"});
        QVERIFY(QTest::qWaitFor([&] { return o.kart(QStringLiteral("pazaryeri:acilamadi")).has_value(); }));
        QCOMPARE(o.kart(QStringLiteral("pazaryeri:acilamadi"))->baslik, QStringLiteral("Tarayıcı açılamadı"));
        QCOMPARE(o.kutudakiler(), QList<qint64>{21});
        // An alert the user could not open must not count as read, or it would vanish from the
        // tray unseen.
        QVERIFY(o.okunduIstekleri.isEmpty());
        // The could-not-open card's own buttons lead nowhere.
        o.eylem(QStringLiteral("pazaryeri:acilamadi"), QStringLiteral("ac"));
        QCOMPARE(o.tarayici.size(), 1);

        o.tarayiciAcar = true;
        // The same alert opened again with a working browser: now it is marked read and leaves the
        // box, so the earlier failure left no block behind.
        bekle(o.servis->ac(o.kutu.bildirimler().first()));
        o.bekleOkundu(1);
        QCOMPARE(o.okunduIstekleri, QList<qint64>{21});
        QVERIFY(o.kutu.bildirimler().isEmpty());
    }

    // "+N daha": the hidden cards of the source open one route; nothing is marked read. Past
    // three cards only the newest shows: the others are the hidden ones.
    void gizlileriAc_data() {
        QTest::addColumn<QString>("gizliler"); // g: a group card of two n11 orders, else single cards by code
        QTest::addColumn<QString>("rota");
        QTest::newRow("grup ve tek") << "g,trendyol,trendyol"
                                     << "/eticaret/siparisler";
        // The card that stays visible is an n11 order, added last. It is not among the hidden
        // ones, so the route stays with pttavm.
        QTest::newRow("tek pazaryerinin siparişleri") << "pttavm,pttavm,pttavm"
                                                      << "/pttavm/siparisler";
        // The hidden cards all hold n11 orders, yet with a group card among them the general list
        // is expected, not the n11 one.
        QTest::newRow("grup ve aynı pazaryeri") << "g,n11,n11"
                                                << "/eticaret/siparisler";
    }
    void gizlileriAc() {
        QFETCH(QString, gizliler);
        QFETCH(QString, rota);
        Ortam o;
        o.izKoy(20, 60s);
        o.kur();
        QVERIFY(o.yokla());
        qint64 id = 100;
        // Counts id up by reference, because a single card's id is built from the alert's id and
        // each card needs its own.
        const auto siparis = [&id](const QString &kod) {
            PyBildirim b;
            b.id = ++id;
            b.tur = PyBildirim::kSiparis;
            b.pazaryeriKodu = kod;
            return b;
        };
        for (const QString &g : gizliler.split(QLatin1Char(','))) {
            ZelpaBildirim kart =
                g == QLatin1String("g")
                    ? pyGrupKarti({siparis(QStringLiteral("n11")), siparis(QStringLiteral("n11"))},
                                  std::nullopt, kSimdi)
                    : pyKart(siparis(g), std::nullopt);
            bekle(o.merkez->goster(std::move(kart)));
        }
        // The fourth card pushes the stack past three, which hides the ones before it.
        bekle(o.merkez->goster(pyKart(siparis(QStringLiteral("n11")), std::nullopt)));
        // With the browser failing and only the expected route known to the desktop, a wrong route
        // cannot pass unnoticed.
        o.tarayiciAcar = false;
        o.yerliRotalar = {rota};
        o.eylem(QString(), QStringLiteral("hepsi"));
        QCOMPARE(o.rotalar, QStringList{rota});
        QVERIFY(o.tarayici.isEmpty());
        QVERIFY(o.okunduIstekleri.isEmpty());
    }

    // Mark all read with an empty tray list sends nothing and still closes the group card; a
    // failed mark-read keeps the alert out of the tray for the service's life.
    void tumunuOkuVeBasarisizOkundu() {
        Ortam o;
        o.izKoy(20, 60s);
        o.kur();
        QVERIFY(o.yokla());
        // A group card without alerts stands in for one whose alerts have already left the tray
        // list.
        bekle(o.merkez->goster(pyGrupKarti({}, std::nullopt, kSimdi)));
        bekle(o.servis->tumunuOku());
        QVERIFY(QTest::qWaitFor([&] { return o.kartlar().isEmpty(); }));
        QVERIFY(o.okunduIstekleri.isEmpty());

        o.ekle(21);
        o.ekle(22);
        QVERIFY(o.yokla());
        // The mark-read request now fails, so the server goes on listing 21 as unread.
        o.sunucu.yanitla("POST", kYol + QStringLiteral("/*"), Yanit::zarf(500, false, QString()));
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("okundu bildirilemedi \\(#21\\)")));
        o.eylem(QStringLiteral("pazaryeri:21"), QStringLiteral("ok"));
        QCOMPARE(o.kutudakiler(), QList<qint64>{22});
        // The fresh read brings 21 again. It must stay out because the service remembers the id,
        // not because the server dropped it.
        bekle(o.servis->kutuyuTazele());
        QCOMPARE(o.kutudakiler(), QList<qint64>{22});
    }

    // A tray read cut short by its page limit keeps the entries it did not reach, as far as the
    // preferences let them through.
    void kutuSayfaSiniri() {
        Ortam o;
        o.tercihKoy(PyTercih{.siparis = true, .soru = false});
        // 55 questions and 5 orders make 60 unread alerts, three full pages. The orders have the
        // highest ids and so come on the first page.
        for (qint64 id = 10; id < 65; ++id)
            o.ekle(id, PyBildirim::kSoru);
        for (qint64 id = 65; id < 70; ++id)
            o.ekle(id);
        o.kur();
        QVERIFY(o.yokla());
        QCOMPARE(o.kutudakiler(), (QList<qint64>{69, 68, 67, 66, 65}));
        // Both entries are older than anything on the server, so a read that stops at its limit
        // cannot tell whether they are still unread.
        o.kutu.ekle({PyBildirim::fromJson(Json{{"id", 3}, {"type", "new_question"}}),
                     PyBildirim::fromJson(Json{{"id", 2}, {"type", "new_order"}})});
        bekle(o.servis->kutuyuTazele());
        // Order 2 lies below the part that was read and is kept; question 3 lies there too but
        // goes, because questions are switched off.
        QCOMPARE(o.kutudakiler(), (QList<qint64>{69, 68, 67, 66, 65, 2}));
    }
};

} // namespace tst_siparis_bildirim_servisi

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_siparis_bildirim_servisi::TstSiparisBildirimServisi)
#include "tst_siparis_bildirim_servisi.moc"
