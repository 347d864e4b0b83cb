// The paged list's load-more mode against the scripted server: the next pages' rows append in
// order (a row a page repeats is shown once), a newer query or reload drops the late answer of an
// older load (its first page or its next page), and a failed reload or next page keeps the rows
// with the failure as their note. The whole-list mode: one read a query, never a next page, and
// the action lock.
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/ortak/sayfali_liste_daha.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/bellek_korumali_depo.h"
#include "tests/destek/betikli_sunucu.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_sayfali_liste_daha {

namespace {

const QString kYol = QStringLiteral("/api/mobile/deneme");

struct DenemeSorgusu {
    QString q;
    struct Degisim {
        std::optional<QString> q{};
    };
    DenemeSorgusu kopya(const Degisim &d) const { return {d.q.value_or(q)}; }
    bool operator==(const DenemeSorgusu &) const = default;
};

struct DenemeSatiri {
    qint64 id = 0;
};

struct DenemeSayfasi {
    QList<DenemeSatiri> items;
    int sayfa = 1;
    bool dahaVar = false;
};

QList<qint64> kimlikler(const DenemeSayfasi &s) {
    QList<qint64> l;
    for (const DenemeSatiri &r : s.items)
        l << r.id;
    return l;
}

QCoro::Task<DenemeSayfasi> oku(AzIstemci *istemci, DenemeSorgusu s, int sayfa) {
    AzSorgu sorgu{{QStringLiteral("q"), s.q}, {QStringLiteral("sayfa"), QString::number(sayfa)}};
    QString yol = QStringLiteral("/deneme");
    const Json veri = co_await istemci->get(std::move(yol), std::move(sorgu));
    DenemeSayfasi p;
    for (const Json &r : azL(azAlan(veri, "items")))
        p.items.append(DenemeSatiri{azI(azAlan(r, "id"))});
    p.sayfa = int(azI(azAlan(veri, "sayfa")));
    p.dahaVar = azAlan(veri, "daha") == Json(true);
    co_return p;
}

class DenemeListesi : public SayfaliListe<DenemeSorgusu, DenemeSayfasi, SayfaliListeModu::dahaYukle> {
public:
    using SayfaliListe::SayfaliListe;
    QList<int> eklenenler;
    int bildirim = 0;

protected:
    void satirlarEkledi(int ilk) override { eklenenler << ilk; }
    void yuklenemedi(std::exception_ptr, bool, bool) override { ++bildirim; }
};

class TumListe : public SayfaliListe<DenemeSorgusu, DenemeSayfasi, SayfaliListeModu::tumu> {
public:
    using SayfaliListe::SayfaliListe;
};

struct Ortam {
    BetikliSunucu sunucu;
    Kapsayici kapsayici;
    std::unique_ptr<AzIstemci> istemci;
    // Page n holds the ids 10n+1 and 10n+2 (with tekrar also the last id of page n-1), three
    // pages; a query of "yavas" answers 300 ms late, one of "eski" with ids + 100; the pages from
    // bozukSayfa on fail.
    bool tekrar = false;
    int bozukSayfa = 0;
    int yavasSayfa = 0;

    Ortam() {
        kapsayici.koy<KorumaliDepo>(std::make_unique<BellekKorumaliDepo>());
        auto &client =
            kapsayici.koy(std::make_unique<HttpClient>(kapsayici, sunucu.url(QStringLiteral("/api/mobile"))));
        istemci = std::make_unique<AzIstemci>(client);
        sunucu.isle("GET", kYol, [this](const AlinanIstek &istek) {
            const int n = istek.sorguDegeri(QStringLiteral("sayfa")).toInt();
            const QString q = istek.sorguDegeri(QStringLiteral("q"));
            if (bozukSayfa && n >= bozukSayfa)
                return Yanit::zarf(500, false, QStringLiteral("Liste okunamadı."));
            const qint64 ek = q == u"eski" ? 100 : 0;
            Json items = Json::array();
            if (tekrar && n > 1)
                items.push_back({{"id", 10 * (n - 1) + 2 + ek}});
            for (qint64 id : {10 * n + 1, 10 * n + 2})
                items.push_back({{"id", id + ek}});
            const Yanit y =
                Yanit::zarf(200, true, QString(), Json{{"items", items}, {"sayfa", n}, {"daha", n < 3}});
            return q == u"eski" || (yavasSayfa && n == yavasSayfa) ? y.gecikmeli(300) : y;
        });
    }

    DenemeListesi::Yukleyici yukleyici() {
        AzIstemci *i = istemci.get();
        return [i](DenemeSorgusu s, int sayfa) {
            return oku(i, std::move(s), sayfa);
        };
    }
    TumListe::TumYukleyici tumYukleyici() {
        AzIstemci *i = istemci.get();
        return [i](DenemeSorgusu s) {
            return oku(i, std::move(s), 1);
        };
    }
    int istekSayisi() const { return sunucu.istekSayisi("GET", kYol); }
};

bool bos(const DenemeListesi &l) {
    return !l.yukleniyor() && !l.dahaYukleniyor();
}

} // namespace

class TstSayfaliListeDaha : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each next page's rows follow the ones shown, in the server's order; a row a page repeats
    // stays once in its first place; after the last page nothing more is asked.
    void satirlarSirayla_data() {
        QTest::addColumn<bool>("tekrar");
        QTest::newRow("sayfalar ayrık") << false;
        QTest::newRow("sayfa öncekinin son satırını tekrarlar") << true;
    }
    void satirlarSirayla() {
        QFETCH(bool, tekrar);
        Ortam o;
        o.tekrar = tekrar;
        DenemeListesi liste(o.yukleyici(), DenemeSorgusu{});
        QVERIFY(!liste.sonSayfa());
        liste.yukle();
        QVERIFY(liste.ilkYukleme());
        QTRY_VERIFY(liste.sonSayfa() && bos(liste));
        for (int i = 0; i < 2; ++i) {
            QVERIFY(liste.dahaVar());
            liste.dahaYukle();
            liste.dahaYukle(); // a second ask while the page is on its way sends nothing
            QVERIFY(liste.dahaYukleniyor());
            QTRY_VERIFY(bos(liste));
        }
        QCOMPARE(kimlikler(*liste.sonSayfa()), (QList<qint64>{11, 12, 21, 22, 31, 32}));
        QCOMPARE(liste.eklenenler, (QList<int>{2, 4}));
        QCOMPARE(liste.sonSayfa()->sayfa, 3);
        QVERIFY(!liste.dahaVar());
        liste.dahaYukle();
        QTest::qWait(100);
        QCOMPARE(o.istekSayisi(), 3);
    }

    // The late answer of an older load lands nowhere: a first page of a query the user left, and
    // a next page asked before a newer search or a reload (whose busy flag goes with it, so the
    // next page can be asked again).
    void eskiYanitDusulur_data() {
        QTest::addColumn<QString>("eski");
        QTest::newRow("eski aramanın ilk sayfası") << QStringLiteral("ilk");
        QTest::newRow("yeni aramadan önceki sonraki sayfa") << QStringLiteral("arama");
        QTest::newRow("yenilemeden önceki sonraki sayfa") << QStringLiteral("yenileme");
    }
    void eskiYanitDusulur() {
        QFETCH(QString, eski);
        Ortam o;
        DenemeListesi liste(o.yukleyici(), DenemeSorgusu{});
        liste.yukle();
        QTRY_VERIFY(liste.sonSayfa() && bos(liste));
        if (eski == u"ilk") {
            liste.filtrele(DenemeSorgusu{QStringLiteral("eski")});
        } else {
            o.yavasSayfa = 2;
            liste.dahaYukle();
        }
        QTRY_COMPARE(o.istekSayisi(), 2);
        if (eski == u"yenileme")
            liste.tazele();
        else
            liste.filtrele(DenemeSorgusu{QStringLiteral("yeni")});
        QVERIFY(!liste.dahaYukleniyor());
        QTRY_VERIFY(liste.sonSayfa() && bos(liste));
        QCOMPARE(kimlikler(*liste.sonSayfa()), (QList<qint64>{11, 12}));
        QTest::qWait(450); // the older answer has come meanwhile
        QCOMPARE(kimlikler(*liste.sonSayfa()), (QList<qint64>{11, 12}));
        QVERIFY(liste.eklenenler.isEmpty());
        QCOMPARE(liste.sorgu().q, eski == u"yenileme" ? QString() : QStringLiteral("yeni"));
        o.yavasSayfa = 0;
        liste.dahaYukle();
        QTRY_COMPARE(kimlikler(*liste.sonSayfa()), (QList<qint64>{11, 12, 21, 22}));
    }

    // A failed reload or next page keeps the rows shown with the failure as their note (never the
    // whole list's failure); the next successful load takes the note away. A first page that
    // fails with nothing shown is the list's failure.
    void basarisizYukleme_data() {
        QTest::addColumn<bool>("daha");
        QTest::newRow("yenileme") << false;
        QTest::newRow("sonraki sayfa") << true;
    }
    void basarisizYukleme() {
        QFETCH(bool, daha);
        Ortam o;
        DenemeListesi liste(o.yukleyici(), DenemeSorgusu{});
        liste.yukle();
        QTRY_VERIFY(liste.sonSayfa() && bos(liste));
        QSignalSpy degisti(&liste, &SayfaliListeTemeli::degisti);
        o.bozukSayfa = daha ? 2 : 1;
        if (daha)
            liste.dahaYukle();
        else
            liste.tazele();
        QVERIFY(liste.sonSayfa()); // the rows stay while the load runs
        QTRY_VERIFY(bos(liste) && liste.yenilemeHatasi());
        QVERIFY(!liste.hata());
        QCOMPARE(liste.bildirim, 1);
        QCOMPARE(kimlikler(*liste.sonSayfa()), (QList<qint64>{11, 12}));
        QVERIFY(liste.dahaVar());
        QVERIFY(degisti.size() >= 2);
        o.bozukSayfa = 0;
        if (daha)
            liste.dahaYukle();
        else
            liste.tazele();
        QTRY_VERIFY(bos(liste) && !liste.yenilemeHatasi());
        QCOMPARE(kimlikler(*liste.sonSayfa()).size(), daha ? 4 : 2);

        o.bozukSayfa = 1;
        liste.filtrele(DenemeSorgusu{QStringLiteral("yok")});
        QVERIFY(!liste.sonSayfa());
        QTRY_VERIFY(liste.hata());
        QVERIFY(!liste.yenilemeHatasi());
        QCOMPARE(liste.bildirim, 2);
    }

    // The whole list: one read a query and never a next page, though the page says more; the
    // query chosen again is read again (oku), a late answer of a query left lands nowhere; the
    // action lock refuses a second action until it is let go, each change told.
    void tumListe() {
        Ortam o;
        TumListe liste(o.tumYukleyici(), DenemeSorgusu{});
        liste.yukle();
        QTRY_VERIFY(liste.sonSayfa() && !liste.yukleniyor());
        QVERIFY(!liste.dahaVar());
        liste.dahaYukle();
        QTest::qWait(50);
        QCOMPARE(o.istekSayisi(), 1);
        QCoro::waitFor(liste.oku(DenemeSorgusu{}, true));
        QCOMPARE(o.istekSayisi(), 2);
        QVERIFY(liste.sonSayfa() && !liste.yukleniyor());

        liste.filtrele(DenemeSorgusu{QStringLiteral("eski")});
        liste.filtrele(DenemeSorgusu{QStringLiteral("yeni")});
        QTRY_VERIFY(liste.sonSayfa() && !liste.yukleniyor());
        QTest::qWait(450);
        QCOMPARE(kimlikler(*liste.sonSayfa()), (QList<qint64>{11, 12}));
        QCOMPARE(liste.sorgu().q, QStringLiteral("yeni"));

        QSignalSpy degisti(&liste, &SayfaliListeTemeli::degisti);
        QVERIFY(liste.kilitAl());
        QVERIFY(liste.mesgul());
        QVERIFY(!liste.kilitAl());
        liste.kilidiBirak();
        QVERIFY(!liste.mesgul());
        QVERIFY(liste.kilitAl());
        QCOMPARE(degisti.size(), 3);
    }
};

} // namespace tst_sayfali_liste_daha

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_sayfali_liste_daha::TstSayfaliListeDaha)
#include "tst_sayfali_liste_daha.moc"
