// A list screen's filter row on the frame against the scripted server, over a list of its own: a
// typed search waits for the list's pause and sends once, Enter at once; "Temizle" goes back to the
// query's defaults with the fields the screen keeps; the pager's page size and page reach the
// request; a write that changes a row keeps the page, and a page its last rows left goes to the
// last page.
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/ortak/liste_suzgecleri.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_secici.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/bellek_korumali_depo.h"
#include "tests/destek/betikli_sunucu.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_liste_suzgecleri {

namespace {

// Drives a paged list, its filter row and its card the way a screen does, and checks the requests
// that come out at the server. A query goes from the list to the loader, then over HTTP to a
// handler that cuts the asked page out of a record count the test can change. The reply changes
// the list's state, and its signal redraws the card, whose pager is tied back to the list through
// the filter row. The tests type, click or reload, let the event loop run, then compare the last
// request with the list's own query.
const QString kYol = QStringLiteral("/api/mobile/deneme");

// A query of the finance lists' shape: a tab (kept by Temizle when the screen says so), a filter,
// the search, page and page size.
struct DenemeSorgusu {
    QString yon = QStringLiteral("alinan");
    QString durum;
    QString q;
    int sayfa = 1;
    int limit = 50;
    struct Degisim {
        std::optional<QString> yon{}, durum{}, q{};
        std::optional<int> sayfa{}, limit{};
    };
    // A field left out of the change keeps its value, except the page, which falls back to 1: from
    // page 2, kopya({.durum = "acik"}) gives page 1, so a new filter never opens on a page number
    // of the old one. The search is trimmed only when it is part of the change.
    DenemeSorgusu kopya(const Degisim &d) const {
        return {d.yon.value_or(yon), d.durum.value_or(durum), d.q ? d.q->trimmed() : q, d.sayfa.value_or(1),
                d.limit.value_or(limit)};
    }
    bool operator==(const DenemeSorgusu &) const = default;
};

// Covers the same five fields as operator==, so equal queries hash equal. The comparison is
// defaulted and takes in a new field by itself; this list has to be extended by hand.
size_t qHash(const DenemeSorgusu &s, size_t seed = 0) noexcept {
    return qHashMulti(seed, s.yon, s.durum, s.q, s.sayfa, s.limit);
}

struct DenemeSatiri {
    qint64 id = 0;
};

struct DenemeSayfasi {
    QList<DenemeSatiri> items;
    qint64 toplam = 0;
    int sayfa = 1;
    int adet = 50;
};

// The query is taken by value so that it lives in the coroutine across the co_await. The client is
// a bare pointer and has to outlive the task.
QCoro::Task<DenemeSayfasi> oku(AzIstemci *istemci, DenemeSorgusu s) {
    AzSorgu sorgu{{QStringLiteral("yon"), s.yon},
                  {QStringLiteral("durum"), s.durum},
                  {QStringLiteral("q"), s.q},
                  {QStringLiteral("sayfa"), QString::number(s.sayfa)},
                  {QStringLiteral("limit"), QString::number(s.limit)}};
    QString yol = QStringLiteral("/deneme");
    const Json veri = co_await istemci->get(std::move(yol), std::move(sorgu));
    DenemeSayfasi p;
    for (const Json &r : azL(azAlan(veri, "items")))
        p.items.append(DenemeSatiri{azI(azAlan(r, "id"))});
    p.toplam = azI(azAlan(veri, "toplam"));
    // Page and size are copied from the query because the scripted reply carries only "items" and
    // "toplam".
    p.sayfa = s.sayfa;
    p.adet = s.limit;
    co_return p;
}

class DenemeListesi : public SayfaliListe<DenemeSorgusu, DenemeSayfasi> {
public:
    // Public because the tests work out their waits from it; a changed pause must stay well above
    // the 60 ms between keys and the 100 ms check in aramaBekler.
    static constexpr std::chrono::milliseconds kBekleme{350};
    DenemeListesi(Aile::Yukleyici y, DenemeSorgusu s)
        : SayfaliListe(std::move(y), YenidenDenemeKurali{}, std::move(s)) {
        aramaBeklemesiAyarla(kBekleme);
    }
    using SayfaliListe::aile;
};

using Suzgec = ListeSuzgecleri<DenemeSorgusu, DenemeSayfasi>;

// Member order matters: members are destroyed from the last to the first, so the window goes with
// its child widgets before the list they show, and the list before the client its loader points
// to.
struct Ortam {
    BetikliSunucu sunucu;
    Kapsayici kapsayici;
    std::unique_ptr<AzIstemci> istemci;
    std::shared_ptr<int> kayit = std::make_shared<int>(120); // the records the list holds
    std::unique_ptr<DenemeListesi> liste;
    QWidget ekran;
    QWidget *satir;
    DpxListeKarti *kart;
    Suzgec *suzgec = nullptr;

    explicit Ortam(DenemeSorgusu sorgu = {}, std::function<DenemeSorgusu(const DenemeSorgusu &)> temiz = {}) {
        kapsayici.koy<KorumaliDepo>(std::make_unique<BellekKorumaliDepo>());
        auto &client =
            kapsayici.koy(std::make_unique<HttpClient>(kapsayici, sunucu.url(QStringLiteral("/api/mobile"))));
        istemci = std::make_unique<AzIstemci>(client);
        // The handler shares the counter with the test, so a later change of *kayit shows in the
        // next reply. With 120 records, page 3 of 50 runs from index 100 to 119 and gives the ids
        // 101 to 120; with 95 records the loop does not run and the page comes back empty with
        // "toplam" 95.
        sunucu.isle("GET", kYol, [k = kayit](const AlinanIstek &istek) {
            const int sayfa = istek.sorguDegeri(QStringLiteral("sayfa")).toInt();
            const int limit = istek.sorguDegeri(QStringLiteral("limit")).toInt();
            Json items = Json::array();
            for (int i = (sayfa - 1) * limit; i < std::min(*k, sayfa * limit); ++i)
                items.push_back({{"id", i + 1}});
            return Yanit::zarf(200, true, QString(), Json{{"items", items}, {"toplam", *k}});
        });
        AzIstemci *i = istemci.get();
        liste = std::make_unique<DenemeListesi>([i](DenemeSorgusu s) { return oku(i, std::move(s)); },
                                                std::move(sorgu));
        auto *dizi = new QVBoxLayout(&ekran);
        satir = new QWidget(&ekran);
        auto *sd = new QHBoxLayout(satir);
        suzgec = new Suzgec(*liste, satir, {.temiz = std::move(temiz)});
        sd->addWidget(suzgec->aramaAlani());
        sd->addWidget(suzgec->temizleDugmesi());
        dizi->addWidget(satir);
        kart = new DpxListeKarti({DpxSutun::esnek(QStringLiteral("No"))}, 200, &ekran);
        dizi->addWidget(kart);
        // The screen's drawing: the card from the list's state, its pager through the row.
        QObject::connect(liste.get(), &SayfaliListeTemeli::degisti, &ekran, [this] { ciz(); });
        // The first drawing is made by hand, as the signal only tells of later changes. ciz() uses
        // both the filter row and the card, so neither may be created after this point.
        ciz();
        ekran.resize(900, 600);
        ekran.show();
    }
    // The pager is bound into the view before the view is moved into the card; afterwards g has
    // nothing left to bind to.
    void ciz() {
        DpxListeKarti::Gorunum g = listeGorunumu(*liste, {.etiketli = false});
        suzgec->sayfalamaBagla(g);
        kart->ayarla(std::move(g));
    }
    // Runs the event loop until the list is current and idle, for 5 s at most. It returns at once
    // if that already holds, so a test waiting for a reload must first see the loading start.
    bool geldi() {
        return QTest::qWaitFor([&] { return liste->guncel() && !liste->yukleniyor(); }, 5000);
    }
    int istekSayisi() const { return sunucu.istekSayisi("GET", kYol); }
    QString son(const char *ad) const { return sunucu.sonIstek().sorguDegeri(QLatin1String(ad)); }
    QLineEdit *kutu() const { return suzgec->aramaAlani()->alan(); }
    // Asks for visibility relative to the window, so the answer does not depend on the window
    // itself being on the screen.
    bool temizleGorunur() const { return suzgec->temizleDugmesi()->isVisibleTo(&ekran); }
};

} // namespace

// Each test builds its own Ortam, so request counts and the record number start afresh in every
// data row.
class TstListeSuzgecleri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // (what is typed, Enter at the end) → the search sent, and whether a request went before the
    // list's pause ran out.
    void aramaBekler_data() {
        QTest::addColumn<QStringList>("tuslar");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("aranan");
        QTest::addColumn<bool>("hemen");
        QTest::newRow("three keys: once, after the pause")
            << QStringList{"k", "i", "r"} << false << "kir" << false;
        QTest::newRow("spaces around: trimmed") << QStringList{" ", "k", "a", " "} << false << "ka" << false;
        QTest::newRow("Enter: at once") << QStringList{"k", "i", "r", "a"} << true << "kira" << true;
    }
    void aramaBekler() {
        QFETCH(QStringList, tuslar);
        QFETCH(bool, enter);
        QFETCH(QString, aranan);
        QFETCH(bool, hemen);
        // Starting on page 2 gives the later check of "sayfa" a meaning: the search itself has to
        // bring the list back to page 1.
        Ortam o(DenemeSorgusu{}.kopya({.sayfa = 2}));
        QVERIFY(o.geldi());
        const int once = o.istekSayisi();
        o.kutu()->setFocus();
        for (const QString &t : tuslar) {
            QTest::keyClicks(o.kutu(), t);
            // 60 ms between keys is well inside the 350 ms pause, so a list that sent per key or
            // did not restart its pause would be found out by the count.
            QTest::qWait(60);
        }
        if (enter)
            QTest::keyClick(o.kutu(), Qt::Key_Return);
        // About 160 ms after the last key the pause is still running, so only the Enter row may
        // have its request by now.
        QTest::qWait(100);
        QCOMPARE(o.istekSayisi() == once + 1, hemen);
        QVERIFY(QTest::qWaitFor([&] { return o.istekSayisi() == once + 1; }, 2000));
        // Waits out a whole pause once more (450 ms): a timer still running after Enter would show
        // up here as a second request.
        QTest::qWait(int(DenemeListesi::kBekleme.count()) + 100);
        QCOMPARE(o.istekSayisi(), once + 1);
        QCOMPARE(o.son("q"), aranan);
        QCOMPARE(o.son("sayfa"), QStringLiteral("1"));
        QCOMPARE(o.liste->sorgu().q, aranan);
    }

    // A text typed and taken back within the pause sends nothing.
    void geriAlinanArama() {
        Ortam o;
        QVERIFY(o.geldi());
        const int once = o.istekSayisi();
        QTest::keyClicks(o.kutu(), QStringLiteral("ab"));
        QTest::keyClick(o.kutu(), Qt::Key_Backspace);
        QTest::keyClick(o.kutu(), Qt::Key_Backspace);
        // 500 ms from the last key, so a search still pending would have gone out before the count
        // is compared.
        QTest::qWait(int(DenemeListesi::kBekleme.count()) + 150);
        QCOMPARE(o.istekSayisi(), once);
    }

    // (the fields the screen keeps) → the query after Temizle; the box empties, the button goes,
    // the request carries the defaults, the kept fields and the page size, on page 1.
    void temizleVarsayilana_data() {
        QTest::addColumn<bool>("yonKalir");
        QTest::addColumn<QString>("yon");
        QTest::newRow("the defaults with the page size") << false << "alinan";
        QTest::newRow("the tab kept as declared") << true << "verilen";
    }
    void temizleVarsayilana() {
        QFETCH(bool, yonKalir);
        QFETCH(QString, yon);
        // Every field differs from its default, so a field Temizle forgot to reset, or wrongly
        // kept, shows in the comparison.
        const DenemeSorgusu baslangic = DenemeSorgusu{}.kopya({.yon = QStringLiteral("verilen"),
                                                               .durum = QStringLiteral("acik"),
                                                               .q = QStringLiteral("kira"),
                                                               .sayfa = 2,
                                                               .limit = 25});
        // The empty std::function is spelled out because both branches of the conditional need a
        // common type; it stands for a screen that declares no kept fields.
        Ortam o(baslangic, yonKalir ? liste_sorgusu::kalanlar(&DenemeSorgusu::yon)
                                    : std::function<DenemeSorgusu(const DenemeSorgusu &)>());
        QVERIFY(o.geldi());
        // Nothing was typed: the box takes its text from the query the list started with.
        QCOMPARE(o.kutu()->text(), QStringLiteral("kira"));
        QVERIFY(o.temizleGorunur());
        QSignalSpy temizlendi(o.suzgec, &ListeSuzgecSatiri::temizlendi);
        o.suzgec->temizleDugmesi()->click();
        QCOMPARE(temizlendi.size(), 1);
        // The page stays at the default 1, while 25 replaces the default 50, since the page size
        // outlives Temizle in both rows.
        DenemeSorgusu beklenen;
        beklenen.yon = yon;
        beklenen.limit = 25;
        QCOMPARE(o.liste->sorgu(), beklenen);
        QVERIFY(o.kutu()->text().isEmpty());
        QVERIFY(!o.temizleGorunur());
        QVERIFY(o.geldi());
        QCOMPARE(o.son("yon"), yon);
        QCOMPARE(o.son("durum"), QString());
        QCOMPARE(o.son("q"), QString());
        QCOMPARE(o.son("sayfa"), QStringLiteral("1"));
        QCOMPARE(o.son("limit"), QStringLiteral("25"));
        // Only the tab or the page size changed: nothing to clear.
        o.liste->filtrele(o.liste->sorgu().kopya({.yon = QStringLiteral("verilen"), .sayfa = 2}));
        // With the tab kept, "verilen" does not count as a filter and the button stays away;
        // without that, it differs from the default "alinan" and can be cleared.
        QCOMPARE(o.temizleGorunur(), !yonKalir);
        // A filter that no row keeps brings the button back in both cases.
        o.liste->filtrele(o.liste->sorgu().kopya({.durum = QStringLiteral("acik")}));
        QVERIFY(o.temizleGorunur());
    }

    // (a page button, or the page-size chooser) → the request's page and size.
    void sayfaVeBoyutIstege_data() {
        QTest::addColumn<bool>("boyut");
        QTest::addColumn<QString>("sayfa");
        QTest::addColumn<QString>("limit");
        QTest::newRow("page 3") << false << "3"
                                << "50";
        QTest::newRow("size 25: back to page 1") << true << "1"
                                                 << "25";
    }
    void sayfaVeBoyutIstege() {
        QFETCH(bool, boyut);
        QFETCH(QString, sayfa);
        QFETCH(QString, limit);
        // Page 2 lies between both outcomes, so going to 3 and falling back to 1 are each a real
        // change.
        Ortam o(DenemeSorgusu{}.kopya({.sayfa = 2}));
        QVERIFY(o.geldi());
        QVERIFY(QTest::qWaitFor([&] { return o.kart->sayfalama(); }, 2000));
        DpxSayfalama *pager = o.kart->sayfalama();
        if (boyut) {
            auto *secici = dynamic_cast<DpxSecici<int> *>(pager->boyutSecici());
            QVERIFY(secici);
            int sira = -1;
            // The item is looked up by its value, not its position, so a reordered chooser does
            // not break the test; a missing 25 leaves sira at -1 and fails below.
            for (int i = 0; i < secici->ogeler().size(); ++i)
                if (secici->ogeler()[i].deger == 25)
                    sira = i;
            QVERIFY(sira >= 0);
            // Emitting the signal by hand hands over the item's index without opening the popup.
            Q_EMIT secici->activated(sira);
        } else {
            QAbstractButton *uc = nullptr;
            // 120 records at 50 a page make three pages, so a button with the text "3" is
            // expected.
            for (QAbstractButton *d : pager->dugmeler())
                if (d->text() == u"3")
                    uc = d;
            QVERIFY(uc);
            uc->click();
        }
        QVERIFY(o.geldi());
        QCOMPARE(o.son("sayfa"), sayfa);
        QCOMPARE(o.son("limit"), limit);
        QCOMPARE(o.liste->hesap().sayfa, sayfa.toInt());
    }

    // (records left after the write) → the page the list shows after the reload the write asked for.
    void yazmaSayfayiKorur_data() {
        QTest::addColumn<int>("kalan");
        QTest::addColumn<int>("sayfa");
        QTest::newRow("a row changed: the same page") << 120 << 3;
        // 101 records still need three pages of 50, the third with a single row.
        QTest::newRow("a row of the last page went: the same page") << 101 << 3;
        // 95 records fill only two pages, so page 3 no longer exists.
        QTest::newRow("the last page's rows went: the last page") << 95 << 2;
    }
    void yazmaSayfayiKorur() {
        QFETCH(int, kalan);
        QFETCH(int, sayfa);
        Ortam o(DenemeSorgusu{}.kopya({.sayfa = 3}));
        QVERIFY(o.geldi());
        // Page 3 of 120 records holds the last 20, which proves the test starts on the last page.
        QCOMPARE(o.liste->sonSayfa()->items.size(), 20);
        *o.kayit = kalan;
        o.liste->aile().yenile(); // what a module's refresh counter does after a write
        // The list is still current from the first load, so geldi() alone would return before the
        // reload had begun.
        QVERIFY(QTest::qWaitFor([&] { return o.liste->yukleniyor(); }, 2000));
        QVERIFY(o.geldi());
        // With 95 records the reload of page 3 comes back empty and the list then has to load page
        // 2. The wait therefore names the page and asks for rows, as an idle list may still be
        // between the two.
        QVERIFY(QTest::qWaitFor(
            [&] { return o.liste->sorgu().sayfa == sayfa && o.liste->guncel() && !o.liste->bos(); }, 3000));
        QCOMPARE(o.son("sayfa"), QString::number(sayfa));
        // Gives a further, unwanted page change time to appear.
        QTest::qWait(50);
        QCOMPARE(o.liste->sorgu().sayfa, sayfa);
    }
};

} // namespace tst_liste_suzgecleri

#include "tests/destek/test_kaydi.h"
// The class has Q_OBJECT inside a .cpp file, so the .moc has to be included here, after the class,
// for the test to link.
QTEST_MAIN(tst_liste_suzgecleri::TstListeSuzgecleri)
#include "tst_liste_suzgecleri.moc"
