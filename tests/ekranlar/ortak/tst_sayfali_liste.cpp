// The paged list base against the scripted server, over a list of its own: an answer for a query
// no longer shown lands nowhere, a search typed and taken back within the pause sends nothing, the
// selection stays across a reload while its row does, and a failed reload keeps the rows with the
// failure shown over them on the list card.
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/ortak/sayfali_liste.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/bellek_korumali_depo.h"
#include "tests/destek/betikli_sunucu.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_sayfali_liste {

namespace {

const QString kYol = QStringLiteral("/api/mobile/deneme");

struct DenemeSorgusu {
    QString q;
    int sayfa = 1;
    struct Degisim {
        std::optional<QString> q{};
        std::optional<int> sayfa{};
    };
    DenemeSorgusu kopya(const Degisim &d) const { return {d.q.value_or(q), d.sayfa.value_or(1)}; }
    bool operator==(const DenemeSorgusu &) const = default;
};

size_t qHash(const DenemeSorgusu &s, size_t seed = 0) noexcept {
    return qHashMulti(seed, s.q, s.sayfa);
}

struct DenemeSatiri {
    qint64 id = 0;
};

struct DenemeSayfasi {
    QList<DenemeSatiri> items;
    qint64 toplam = 0;
    int sayfa = 1;
    int adet = 2;
};

QList<qint64> kimlikler(const DenemeSayfasi &s) {
    QList<qint64> l;
    for (const DenemeSatiri &r : s.items)
        l << r.id;
    return l;
}

QCoro::Task<DenemeSayfasi> oku(AzIstemci *istemci, DenemeSorgusu s) {
    AzSorgu sorgu{{QStringLiteral("q"), s.q}, {QStringLiteral("sayfa"), QString::number(s.sayfa)}};
    QString yol = QStringLiteral("/deneme");
    const Json veri = co_await istemci->get(std::move(yol), std::move(sorgu));
    DenemeSayfasi p;
    for (const Json &r : azL(azAlan(veri, "items")))
        p.items.append(DenemeSatiri{azI(azAlan(r, "id"))});
    p.toplam = azI(azAlan(veri, "toplam"));
    p.sayfa = s.sayfa;
    co_return p;
}

class DenemeListesi : public SayfaliListe<DenemeSorgusu, DenemeSayfasi> {
public:
    using SayfaliListe::SayfaliListe;
};

struct Ortam {
    BetikliSunucu sunucu;
    Kapsayici kapsayici;
    std::unique_ptr<AzIstemci> istemci;

    Ortam() {
        kapsayici.koy<KorumaliDepo>(std::make_unique<BellekKorumaliDepo>());
        auto &client =
            kapsayici.koy(std::make_unique<HttpClient>(kapsayici, sunucu.url(QStringLiteral("/api/mobile"))));
        istemci = std::make_unique<AzIstemci>(client);
    }

    DenemeListesi::Aile::Yukleyici yukleyici() {
        AzIstemci *i = istemci.get();
        return [i](DenemeSorgusu s) {
            return oku(i, std::move(s));
        };
    }

    // Rows of these ids for every query, toplam 6; ms later for a search of "yavas".
    void satirlar(QList<qint64> idler, int durum = 200) {
        sunucu.isle("GET", kYol, [idler, durum](const AlinanIstek &istek) {
            if (durum != 200)
                return Yanit::zarf(durum, false, QStringLiteral("Liste okunamadı."));
            Json items = Json::array();
            for (qint64 id : idler)
                items.push_back({{"id", istek.sorguDegeri(QStringLiteral("q")) == u"eski" ? id + 100 : id}});
            const Yanit y = Yanit::zarf(200, true, QString(), Json{{"items", items}, {"toplam", 6}});
            return istek.sorguDegeri(QStringLiteral("q")) == u"eski" ? y.gecikmeli(300) : y;
        });
    }
    int istekSayisi() const { return sunucu.istekSayisi("GET", kYol); }
};

QString hataMetni(std::exception_ptr h) {
    try {
        std::rethrow_exception(h);
    } catch (const ApiException &e) {
        return e.message();
    } catch (...) {
    }
    return {};
}

} // namespace

class TstSayfaliListe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The late answer of a query the user left arrives after the newer query's: the rows stay the
    // newer one's, also when another view keeps the older query's entry alive in a shared family.
    void eskiYanitDusulur_data() {
        QTest::addColumn<bool>("paylasilan");
        QTest::newRow("kendi ailesi") << false;
        QTest::newRow("paylaşılan, başkası izliyor") << true;
    }
    void eskiYanitDusulur() {
        QFETCH(bool, paylasilan);
        Ortam o;
        o.satirlar({1, 2});
        DenemeListesi::Aile aile(o.yukleyici());
        std::unique_ptr<DenemeListesi> liste =
            paylasilan
                ? std::make_unique<DenemeListesi>(aile, DenemeSorgusu{})
                : std::make_unique<DenemeListesi>(o.yukleyici(), YenidenDenemeKurali{}, DenemeSorgusu{});
        QTRY_VERIFY(liste->sonSayfa() && !liste->yukleniyor());
        const DenemeSorgusu eski{QStringLiteral("eski")};
        std::optional<DenemeListesi::Aile::Izleme> baskasi;
        if (paylasilan)
            baskasi.emplace(aile.izle(eski));
        liste->filtrele(eski);
        QTRY_COMPARE(o.istekSayisi(), 2);
        liste->filtrele(DenemeSorgusu{QStringLiteral("yeni")});
        QTRY_VERIFY(liste->guncel() && !liste->yukleniyor());
        QCOMPARE(kimlikler(*liste->sonSayfa()), (QList<qint64>{1, 2}));
        QTest::qWait(450); // the older answer has come meanwhile
        if (paylasilan)
            QTRY_VERIFY(baskasi->durum().deger.has_value());
        QCOMPARE(liste->sorgu().q, QStringLiteral("yeni"));
        QCOMPARE(kimlikler(*liste->sonSayfa()), (QList<qint64>{1, 2}));
    }

    // A search typed and taken back within the pause sends nothing; a blank around the query's
    // own text neither.
    void yazipSilmek() {
        Ortam o;
        o.satirlar({1});
        DenemeListesi liste(o.yukleyici(), {}, DenemeSorgusu{});
        QTRY_VERIFY(liste.sonSayfa());
        QCOMPARE(o.istekSayisi(), 1);
        liste.aramaDegisti(QStringLiteral("mat"));
        QTest::qWait(100);
        liste.aramaDegisti(QString());
        QVERIFY(!liste.aramaBekliyor());
        liste.aramaDegisti(QStringLiteral("  "));
        QTest::qWait(400);
        QCOMPARE(o.istekSayisi(), 1);
        QCOMPARE(liste.sorgu(), DenemeSorgusu{});
        liste.aramaDegisti(QStringLiteral(" mat "));
        QTRY_COMPARE(o.istekSayisi(), 2);
        QCOMPARE(liste.sorgu().q, QStringLiteral("mat"));
    }

    // The selected row stays selected across a reload that still shows it (in another order),
    // and goes with the first reload that does not.
    void secimYenilemedeKalir() {
        Ortam o;
        o.satirlar({1, 2, 3});
        DenemeListesi liste(o.yukleyici(), {}, DenemeSorgusu{});
        QTRY_VERIFY(liste.sonSayfa());
        liste.sec(2);
        QSignalSpy secim(&liste, &SayfaliListeTemeli::seciliDegisti);
        o.satirlar({3, 2});
        liste.tazele();
        QTRY_COMPARE(kimlikler(*liste.sonSayfa()), (QList<qint64>{3, 2}));
        QCOMPARE(liste.secili(), std::optional<qint64>(2));
        QVERIFY(secim.isEmpty());
        o.satirlar({1, 3});
        liste.tazele();
        QTRY_COMPARE(kimlikler(*liste.sonSayfa()), (QList<qint64>{1, 3}));
        QCOMPARE(liste.secili(), std::nullopt);
        QCOMPARE(secim.size(), 1);
    }

    // A reload that fails keeps the rows, and the card shows them with the failure over them and
    // "Tekrar dene", which reads the page again; the pager stays. A first load that fails shows
    // its state instead: a refused right as such.
    void basarisizYenileme() {
        Ortam o;
        o.satirlar({1, 2});
        DenemeListesi liste(o.yukleyici(), {}, DenemeSorgusu{});
        QTRY_VERIFY(liste.sonSayfa() && !liste.yukleniyor());
        DpxListeKarti kart({DpxSutun::esnek(QStringLiteral("No"))}, 200);
        const ListeGorunumAyari ayar{.hataMetni = hataMetni};
        o.satirlar({}, 500);
        liste.tazele();
        QTRY_VERIFY(!liste.yukleniyor());
        QVERIFY(liste.yenilemeHatasi() && !liste.hata());
        QCOMPARE(kimlikler(*liste.sonSayfa()), (QList<qint64>{1, 2}));
        DpxListeKarti::Gorunum g = listeGorunumu(liste, ayar);
        const auto tekrar = g.tekrar;
        kart.ayarla(std::move(g));
        QCOMPARE(kart.hal(), DpxListeKarti::Hal::liste);
        QVERIFY(kart.gosterilenTablo());
        QCOMPARE(kart.yenilemeNotu(), QStringLiteral("Liste tazelenemedi: Liste okunamadı."));
        QVERIFY(kart.sayfalama()); // 6 rows, 2 a page
        QCOMPARE(kart.sayfalama()->sayimMetni(), QStringLiteral("Sayfa 1 / 3"));

        o.satirlar({1, 2});
        const int once = o.istekSayisi();
        tekrar();
        QTRY_COMPARE(o.istekSayisi(), once + 1);
        QTRY_VERIFY(!liste.yukleniyor() && !liste.yenilemeHatasi());
        kart.ayarla(listeGorunumu(liste, ayar));
        QVERIFY(kart.yenilemeNotu().isEmpty());

        for (const auto &[durum, hal] :
             {std::pair{500, DpxListeKarti::Hal::hata}, {403, DpxListeKarti::Hal::yetkiYok}}) {
            o.satirlar({}, durum);
            DenemeListesi ilk(o.yukleyici(), {}, DenemeSorgusu{QStringLiteral("ilk")});
            QTRY_VERIFY(ilk.hata());
            kart.ayarla(listeGorunumu(ilk, ayar));
            QCOMPARE(kart.hal(), hal);
            QVERIFY(!kart.gosterilenTablo());
        }
    }
};

} // namespace tst_sayfali_liste

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_sayfali_liste::TstSayfaliListe)
#include "tst_sayfali_liste.moc"
