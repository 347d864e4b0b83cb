// The support alerts on the scripted server with a silent notification centre, rounds driven by
// hand: the first run shows nothing, news on an own ticket gives one card and more than three
// one group card, nothing while the user looks at support, the back-off and its end, the
// every-fifth-round look at an unchanged count, the trace file of two users, a card's action, the
// stop, and the picture taken when the user steps into support.
#include "app/bildirim/bildirim_merkezi.h"
#include "app/ekranlar/destek/bildirim/destek_bildirim_kartlari.h"
#include "app/ekranlar/destek/bildirim/destek_bildirim_servisi.h"
#include "app/ekranlar/destek/bildirim/destek_iz.h"
#include "app/ekranlar/destek/destek_ekran_goruntusu.h"
#include "app/ekranlar/destek/destek_okunmamis_canli.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/secili_rota.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/sessiz_bildirim_merkezi.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;
using std::chrono::seconds;

namespace tst_destek_bildirim {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

using OJson = nlohmann::ordered_json;

QByteArray zarf(const OJson &data) {
    return QByteArray::fromStdString(OJson{{"success", true}, {"data", data}}.dump());
}

// A ticket as the list endpoint sends it. Number and subject come from the id, so id 2 gives DST-2
// and "Yazıcı sorunu 2", the text the group card's body is checked against. The default opener
// equals the default user name in servis(), which makes the ticket the user's own unless a test
// passes another name.
OJson talep(qint64 id, const char *durum, int okunmamis, const std::string &acan = "Mehmet Yılmaz") {
    return {{"id", id},
            {"talep_no", "DST-" + std::to_string(id)},
            {"konu", "Yazıcı sorunu " + std::to_string(id)},
            {"durum", durum},
            {"kullanici_okunmamis", okunmamis},
            {"acan", acan},
            {"son_mesaj_at", "2026-03-04 09:05:00"}};
}

// One test's world. Members are built in the order they stand: auth needs the server's address,
// merkez needs auth's container and depo needs the path from klasor, so reordering them breaks the
// set-up. The service made by servis() holds lambdas that capture this fixture, so it must be
// destroyed first; the tests get that by declaring it after the fixture.
struct Ortam {
    GeciciVeriKlasoru gecici;
    QTemporaryDir klasor;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    BildirimMerkezi &merkez = sessizBildirimMerkezi(auth.kapsayici);
    // Owned by the container; the constructor sets the pointer before a test can use it.
    DestekOkunmamisCanli *canli;
    DestekDosyaDeposu depo{klasor.filePath(QStringLiteral("destek_bildirim.json"))};
    QList<ZelpaBildirim> kartlar;
    QStringList gidilen;
    QStringList panel;
    int oneGetirilen = 0;
    bool odak = true;
    bool yerli = true;

    Ortam() {
        auth.kapsayici.koy(std::make_unique<YetkiReddi>());
        canli = &auth.kapsayici.koy(std::make_unique<DestekOkunmamisCanli>());
        // Cards end up in kartlar instead of on the screen. The card is taken by value, so the
        // coroutine has its own copy.
        merkez.uygulamaIciGostericiAta([this](ZelpaBildirim k) -> QCoro::Task<bool> {
            kartlar.append(k);
            co_return true;
        });
    }
    Kapsayici &k() { return auth.kapsayici; }
    QString yol(const QString &alt) const { return kApi + alt; }
    // Scripts the unread count. One answer serves repeated requests until the next call replaces
    // it: besinciTur sets 2 once and several rounds read it.
    void adet(qint64 n) {
        sunucu.yanitla("GET", yol(QStringLiteral("/destek/okunmamis")), 200, zarf({{"adet", n}}));
    }
    // Scripts the ticket list. With firma true the list covers the whole company, so it may hold
    // tickets that others opened.
    void liste(const OJson &items, bool firma = false) {
        sunucu.yanitla("GET", yol(QStringLiteral("/destek")), 200,
                       zarf({{"items", items}, {"sayilar", OJson::object()}, {"firma_kapsami", firma}}));
    }
    // Counts reads of the list alone. The count endpoint lies below the same path but is not
    // included, which besinciTur relies on.
    int listeOkumalari() { return sunucu.istekSayisi("GET", yol(QStringLiteral("/destek"))); }

    // Builds and starts a service for user 3 by default, with a fixed clock and a fixed sound
    // name. The tests then call yokla() themselves and read planlanan() instead of waiting for the
    // planned round.
    std::unique_ptr<DestekBildirimServisi> servis(QString ad = QStringLiteral("Mehmet Yılmaz"),
                                                  qint64 kullanici = 3) {
        // Designated initialisers must follow the order of the struct's fields. The lambdas read
        // odak and yerli when they are called, so a test can change both after the service has
        // started.
        DestekBildirimOrtami o{
            .depo = &depo,
            .merkez = &merkez,
            .oneGetir = [this]() -> QCoro::Task<> {
                ++oneGetirilen;
                // Without a co_ keyword in its body the lambda would not be a coroutine and would
                // have no task to return.
                co_return;
            },
            ._pencereOdakta = [this] { return odak; },
            .siteyiAc =
                [this](const QString &y) {
                    panel << y;
                    return true;
                },
            .yerliRota = [this](const QString &) { return yerli; },
            .rotaGit = [this](const QString &r) { gidilen << r; },
            .ses = [] { return QStringLiteral("nazik"); },
            .saat = [] { return QDateTime(QDate(2026, 3, 4), QTime(10, 0)); },
        };
        auto s = std::make_unique<DestekBildirimServisi>(k(), kullanici, 1, std::move(ad), std::move(o));
        s->_baslat();
        return s;
    }
};

} // namespace

class TstDestekBildirim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // No trace on this computer: three unread tickets give no card, only the trace and the count.
    void ilkCalistirma() {
        Ortam o;
        o.adet(3);
        o.liste(OJson::array({talep(1, "yanitlandi", 1), talep(2, "yanitlandi", 1), talep(3, "acik", 1)}));
        auto s = o.servis();
        // The start alone plans the first round, after 8 s; nothing has been asked of the server
        // yet.
        QCOMPARE(s->planlanan(), std::chrono::milliseconds(8000));
        bekle(s->yokla());
        QVERIFY(o.kartlar.isEmpty());
        QCOMPARE(o.canli->deger(), std::optional<qint64>(3));
        // A second store on the same path has to read the trace from the disk, so this also proves
        // that the round saved it.
        const std::optional<DestekIz> iz = DestekDosyaDeposu(o.depo.yol()).oku(3, 1);
        QVERIFY(iz);
        QCOMPARE(iz->talepler.size(), 3);
        QCOMPARE(s->planlanan(), std::chrono::milliseconds(60000));
    }

    // After a first round with nothing unread: the news of the second round.
    void turlar_data() {
        // The values of each row must follow the order and types of these columns. A plain literal
        // is stored as a QString, so it fits the text columns.
        QTest::addColumn<int>("yeni");
        QTest::addColumn<bool>("firma");
        QTest::addColumn<QString>("acan");
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("rota");
        QTest::addColumn<bool>("odak");
        QTest::addColumn<QStringList>("kartlar");
        QTest::addColumn<QString>("baslik");
        const QString ben = QStringLiteral("Mehmet Yılmaz");
        QTest::newRow("kendi talebi yanıtlandı") << 1 << false << ben << ben << "/depo" << true
                                                 << QStringList{"destek:1"} << "Destek ekibi yanıt verdi";
        // One ticket above the limit: four items of news become a single group card.
        QTest::newRow("dört talep tek kart") << 4 << false << ben << ben << "/depo" << true
                                             << QStringList{"destek:grup"} << "4 destek talebinde yeni yanıt";
        // Exactly three is still within the limit, so each ticket gets its own card, in list
        // order.
        QTest::newRow("üç talep üç kart")
            << 3 << false << ben << ben << "/depo" << true << QStringList{"destek:1", "destek:2", "destek:3"}
            << "Destek ekibi yanıt verdi";
        // The query after the path does not matter: a ticket's page counts as support. The card is
        // held back, yet the live count still has to become 1.
        QTest::newRow("destek ekranında, pencere önde")
            << 1 << false << ben << ben << "/destek/detay?id=1" << true << QStringList{} << "";
        QTest::newRow("destek ekranında, pencere küçültülmüş")
            << 1 << false << ben << ben << "/destek" << false << QStringList{"destek:1"}
            << "Destek ekibi yanıt verdi";
        QTest::newRow("firma sahibine çalışanın talebi")
            << 1 << true << "Ayşe Kara" << ben << "/depo" << true << QStringList{} << "";
        // The names must match after trimming, joining the inner spaces and ignoring case.
        // Lowercasing YILMAZ without Turkish rules gives a dotted i, not the ı of Yılmaz, and
        // would miss the match.
        QTest::newRow("firma kapsamında kendi talebi, ad farklı yazılmış")
            << 1 << true << "  mehmet   YILMAZ " << ben << "/depo" << true << QStringList{"destek:1"}
            << "Destek ekibi yanıt verdi";
        // Two empty names are equal as text but must not make the ticket the user's own, or an
        // owner without a name would get cards for other people's tickets.
        QTest::newRow("adı boş sahip") << 1 << true << ""
                                       << ""
                                       << "/depo" << true << QStringList{} << "";
    }
    void turlar() {
        QFETCH(int, yeni);
        QFETCH(bool, firma);
        QFETCH(QString, acan);
        QFETCH(QString, kullanici);
        QFETCH(QString, rota);
        QFETCH(bool, odak);
        QFETCH(QStringList, kartlar);
        QFETCH(QString, baslik);
        Ortam o;
        // A first round with a count of 0 must leave a trace. Without it the second round would
        // count as a first run and show no card in any row.
        o.adet(0);
        auto s = o.servis(kullanici);
        bekle(s->yokla());
        QVERIFY(s->iz());
        o.k().al<SeciliRota>().git(rota);
        o.odak = odak;
        OJson items = OJson::array();
        // Each ticket has one unread message, so the list adds up to the scripted count: yeni = 4
        // gives ids 1 to 4 and a count of 4.
        for (int i = 1; i <= yeni; ++i)
            items.push_back(talep(i, "yanitlandi", 1, acan.toStdString()));
        o.adet(yeni);
        o.liste(items, firma);
        bekle(s->yokla());
        QStringList idler;
        for (const ZelpaBildirim &k : std::as_const(o.kartlar))
            idler << k.id;
        QCOMPARE(idler, kartlar);
        // The count follows the server even in the rows that show no card.
        QCOMPARE(o.canli->deger(), std::optional<qint64>(yeni));
        // The checks below take the first card, which an empty list does not have.
        if (kartlar.isEmpty())
            return;
        QCOMPARE(o.kartlar.first().baslik, baslik);
        QCOMPARE(o.kartlar.first().ses, std::optional<QString>(QStringLiteral("nazik")));
        // Only the first card carries the sound, so three cards arriving together ring once.
        for (int i = 1; i < o.kartlar.size(); ++i)
            QCOMPARE(o.kartlar[i].ses, std::nullopt);
        // The body names three subjects and counts the rest: 4 - 3 gives "+1 daha".
        if (yeni > 3)
            QCOMPARE(o.kartlar.first().govde,
                     QStringLiteral("Yazıcı sorunu 1 · Yazıcı sorunu 2 · Yazıcı sorunu 3 · +1 daha"));
        // The same news is not announced again.
        o.kartlar.clear();
        // Count and list are unchanged and the old cards were cleared, so a card found now could
        // only be a repeat.
        bekle(s->yokla());
        QVERIFY(o.kartlar.isEmpty());
    }

    // The count stays 2 and agrees with the trace: the list is read only in every fifth round,
    // which finds the status that moved.
    void besinciTur() {
        Ortam o;
        o.adet(2);
        o.liste(OJson::array({talep(1, "yanitlandi", 1), talep(2, "yanitlandi", 1)}));
        auto s = o.servis();
        bekle(s->yokla());
        // There is no trace yet, so the first round has to read the list.
        QCOMPARE(o.listeOkumalari(), 1);
        // Only the status of ticket 1 moves. Its unread number and the total of 2 stay, so the
        // count alone cannot reveal the change.
        o.liste(OJson::array({talep(1, "cozuldu", 1), talep(2, "yanitlandi", 1)}));
        for (int tur = 2; tur <= 4; ++tur) {
            bekle(s->yokla());
            QCOMPARE(o.listeOkumalari(), 1);
            QVERIFY(o.kartlar.isEmpty());
        }
        // The count is asked for in each of the four rounds, including those that skip the list.
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol(QStringLiteral("/destek/okunmamis"))), 4);
        bekle(s->yokla());
        QCOMPARE(o.listeOkumalari(), 2);
        // Ticket 2 is unchanged, so the fifth round gives one card, for ticket 1. Its title comes
        // from the new status, not from a reply.
        QCOMPARE(o.kartlar.size(), 1);
        QCOMPARE(o.kartlar.first().baslik, QStringLiteral("Talebiniz çözüldü olarak işaretlendi"));
    }

    // A lost connection three times: 120 s, 240 s, 480 s, then 60 s again; a 404 waits 600 s.
    void geriCekilme() {
        Ortam o;
        o.sunucu.yanitla("GET", o.yol(QStringLiteral("/destek/okunmamis")), Yanit::dusur());
        auto s = o.servis();
        // Each failure in a row doubles the normal 60 s: 60 × 2 = 120, then 240, then 480.
        for (const int bekleme : {120, 240, 480}) {
            bekle(s->yokla());
            QCOMPARE(s->planlanan(), std::chrono::milliseconds(seconds(bekleme)));
        }
        o.adet(0);
        bekle(s->yokla());
        QCOMPARE(s->planlanan(), std::chrono::milliseconds(60000));
        // One good round clears the failure count, so the next failure would start again from the
        // short wait.
        QCOMPARE(s->basarisizlar(), 0);
        // The failure count is 0 here, so the 600 s below come from the 404 itself and not from
        // doubling.
        o.sunucu.zarfYanitla("GET", o.yol(QStringLiteral("/destek/okunmamis")), 404, false,
                             QStringLiteral("Yok"));
        bekle(s->yokla());
        QCOMPARE(s->planlanan(), std::chrono::milliseconds(seconds(600)));
    }

    // Two users of one computer keep their own entries; a key the file held stays; a broken file
    // counts as no trace and is replaced, private to the user.
    void izDosyasi() {
        QTemporaryDir d;
        // The Tarvix folder does not exist yet; the first write has to create it.
        const QString yol = d.filePath(QStringLiteral("Tarvix/destek_bildirim.json"));
        {
            DestekDosyaDeposu depo(yol);
            QVERIFY(!depo.oku(1, 9));
            // Signature 6 has no ticket beside it in talepler. It must be gone when the entry is
            // read back, while signature 5 stays.
            QVERIFY(depo.yaz(1, 9,
                             {.talepler = {{5, 2}},
                              .imzalar = {{5, QStringLiteral("x|acik")}, {6, QStringLiteral("y")}}}));
            QVERIFY(depo.yaz(2, 9, {.talepler = {{7, 1}}}));
        }
        // The first store is gone with its block, so this one has nothing but the file to read
        // from.
        DestekDosyaDeposu yeniden(yol);
        const std::optional<DestekIz> bir = yeniden.oku(1, 9);
        QVERIFY(bir);
        QCOMPARE(bir->talepler, (QMap<qint64, qint64>{{5, 2}}));
        QCOMPARE(bir->imzalar, (QMap<qint64, QString>{{5, QStringLiteral("x|acik")}}));
        QCOMPARE(yeniden.oku(2, 9)->talepler, (QMap<qint64, qint64>{{7, 1}}));
        // The mask keeps just the read bits of group and others, and both must be off.
        QCOMPARE(QFile(yol).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                 QFileDevice::Permissions());

        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Opening for writing emptied the file, so this text is all it holds. Of the three entries
        // only 5 is usable: "x" is not a number and 6 has a count of zero.
        f.write("{\"baska\": 1, \"izler\": {\"1:9\": {\"talepler\": {\"5\": 3, \"x\": 2, \"6\": 0}}}}");
        f.close();
        DestekDosyaDeposu bilinmeyen(yol);
        QCOMPARE(bilinmeyen.oku(1, 9)->talepler, (QMap<qint64, qint64>{{5, 3}}));
        // Writing an empty trace for another user must keep the foreign key "baska" and add the
        // version field, which the text above lacks.
        QVERIFY(bilinmeyen.yaz(2, 9, {}));
        QFile okunan(yol);
        QVERIFY(okunan.open(QIODevice::ReadOnly));
        const OJson kok = OJson::parse(okunan.readAll().toStdString());
        QCOMPARE(kok.value("baska", 0), 1);
        QCOMPARE(kok.value("surum", 0), 1);

        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{bozuk");
        f.close();
        DestekDosyaDeposu bozuk(yol);
        QVERIFY(!bozuk.oku(1, 9));
        // A broken file must not block later writes: the new entry replaces the unreadable text.
        QVERIFY(bozuk.yaz(1, 9, {.talepler = {{8, 1}}}));
        QCOMPARE(DestekDosyaDeposu(yol).oku(1, 9)->talepler, (QMap<qint64, qint64>{{8, 1}}));
    }

    // A card's action: the ticket's route after the window came forward, the centre for the group
    // card, and the web panel for a route the desktop lacks. Stopping takes the cards away.
    void kartEylemi() {
        Ortam o;
        // This empty round leaves the trace that makes ticket 12 count as news in the next one.
        o.adet(0);
        auto s = o.servis();
        bekle(s->yokla());
        o.adet(1);
        o.liste(OJson::array({talep(12, "yanitlandi", 1)}));
        bekle(s->yokla());
        QCOMPARE(o.kartlar.size(), 1);
        const BildirimOlayi ac{.bildirim = o.kartlar.first(), .eylem = QStringLiteral("ac")};
        // The handler is called directly with the card that was shown, in place of a click.
        bekle(s->_olay(ac));
        QCOMPARE(o.oneGetirilen, 1);
        QCOMPARE(o.gidilen, QStringList{QStringLiteral("/destek/detay?id=12")});
        // Another action id does nothing.
        bekle(s->_olay({.bildirim = o.kartlar.first(), .eylem = QStringLiteral("kapat")}));
        QCOMPARE(o.gidilen.size(), 1);

        // A group card stands for no single ticket, so both its targets are /destek. Ticket 12 has
        // two different ones: /destek/detay?id=12 in the desktop and /destek/12 in the web panel.
        const ZelpaBildirim grup = destekGrupKarti({}, std::nullopt, QDateTime());
        QCOMPARE(destekKartHedefi(grup), std::pair(QStringLiteral("/destek"), QStringLiteral("/destek")));
        // The same card is used again; now that the desktop lacks the route, its action must go to
        // the panel.
        o.yerli = false;
        bekle(s->_olay(ac));
        QCOMPARE(o.panel, QStringList{QStringLiteral("/destek/12")});

        // Stopped: no action, no round, no picture on the way into support.
        s->_durdur();
        bekle(s->_olay(ac));
        QCOMPARE(o.panel.size(), 1);
        // This counts requests of every kind, so a stopped round may ask for neither the count nor
        // the list.
        const int okumalar = o.sunucu.istekSayisi();
        bekle(s->yokla());
        QCOMPARE(o.sunucu.istekSayisi(), okumalar);
        o.k().al<SeciliRota>().git(QStringLiteral("/destek"));
        // A picture is stored some time after the route change, so a short wait is needed before
        // its absence means anything.
        QTest::qWait(20);
        QVERIFY(!o.k().al<DestekOncekiEkran>().deger());
    }

    // Stepping into support from another screen keeps a picture of that screen (not of what the
    // route change builds), at most 1920 px wide; a step between support pages takes none.
    void oncekiEkran() {
        Ortam o;
        o.adet(0);
        QWidget pencere;
        // Wider than 1920 px, so the picture has to be scaled down to pass the width check.
        pencere.resize(2400, 300);
        // The window then fills itself with its palette colour, which the test later reads from
        // the picture.
        pencere.setAutoFillBackground(true);
        QPalette p = pencere.palette();
        p.setColor(QPalette::Window, Qt::red);
        pencere.setPalette(p);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        // The catcher needs the window before the route enters support, or there is nothing to
        // picture.
        o.k().al<DestekEkranYakalayici>().pencereAyarla(&pencere);
        SeciliRota &rota = o.k().al<SeciliRota>();
        // The service starts on a screen outside support, so the later step to /destek counts as
        // entering it.
        rota.git(QStringLiteral("/depo"));
        auto s = o.servis();
        // The shell builds the new page when the route has changed: here it turns blue.
        QObject::connect(&rota, &SeciliRota::degisti, &pencere, [&] {
            QPalette mavi = pencere.palette();
            mavi.setColor(QPalette::Window, Qt::blue);
            pencere.setPalette(mavi);
        });
        rota.git(QStringLiteral("/destek"));
        DestekOncekiEkran &onceki = o.k().al<DestekOncekiEkran>();
        // The picture is not there yet when git() returns; it arrives through the event loop,
        // hence the waiting check that follows.
        QVERIFY(!onceki.deger());
        QTRY_VERIFY(onceki.deger().has_value());
        QCOMPARE(onceki.deger()->zaman, QDateTime(QDate(2026, 3, 4), QTime(10, 0)));
        QFuture<QByteArray> png = onceki.deger()->png;
        // The PNG is a future of its own and may finish after the picture's entry appears. Waiting
        // here lets events run, while result() on an unfinished future would block.
        QTRY_VERIFY(png.isFinished());
        const QByteArray bayt = png.result();
        const QImage resim = QImage::fromData(bayt, "PNG");
        QVERIFY(!resim.isNull());
        QVERIFY(resim.width() <= 1920);
        // PNG keeps colours exactly, so the middle pixel can be compared as it is. Red shows that
        // the screen was caught before the handler above turned it blue.
        QCOMPARE(resim.pixelColor(resim.width() / 2, resim.height() / 2), QColor(Qt::red));

        const QDateTime ilk = onceki.deger()->zaman;
        // The spy starts after the first picture and so counts later changes only. The clock is
        // fixed, so a second picture would bear the same time; the signal count is what shows that
        // none was taken.
        QSignalSpy degisen(&onceki, &DestekOncekiEkran::degisti);
        rota.git(QStringLiteral("/destek/detay?id=3"));
        QTest::qWait(20);
        QCOMPARE(degisen.size(), 0);
        QCOMPARE(onceki.deger()->zaman, ilk);
    }
};

} // namespace tst_destek_bildirim

#include "tests/destek/test_kaydi.h"
// The class stands in a named namespace, so the macro needs its full name. The .moc include after
// it is required because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(tst_destek_bildirim::TstDestekBildirim)
#include "tst_destek_bildirim.moc"
