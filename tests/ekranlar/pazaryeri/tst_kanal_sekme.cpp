// The channel tabs' one controller on the scripted server, through each of its tabs (the channel
// screen's orders list too): an older
// list answered last lands nowhere, the badge's signal follows the waiting count of newer lists
// only, a filtered tab's query is its filter and search, and an answer whose reply was lost is read
// back and settled by the list that shows it.
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_soru_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_filtreli_sekme.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_siparis_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_denetleyici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kanal_sekme {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

struct Ortam {
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    QTemporaryDir klasor;
    std::shared_ptr<BekleyenYazmalar> bekleyen =
        std::make_shared<BekleyenYazmalar>(QStringLiteral("pazaryeri"), 1, 1, klasor.path());
    int istekSayisi(const QString &alt) const {
        int n = 0;
        for (const AlinanIstek &i : sunucu.istekler())
            n += i.yol == kApi + alt ? 1 : 0;
        return n;
    }
};

using Yapici = std::function<std::unique_ptr<KanalSekmeDenetleyici>(Ortam &)>;

struct Sekme {
    QString yol;
    Yapici yap;
};

template <typename T> Yapici yapici() {
    return [](Ortam &o) {
        return std::make_unique<T>(o.auth.kapsayici, nullptr, o.bekleyen);
    };
}

Sekme sekme(int no) {
    switch (no) {
    case 0:
        return {QStringLiteral("/kanal-idefix/iadeler"), yapici<IdefixIadeDenetleyici>()};
    case 1:
        return {QStringLiteral("/kanal-idefix/sorular"), yapici<IdefixSoruDenetleyici>()};
    case 2:
        return {QStringLiteral("/kanal-trendyol/iadeler"), yapici<TrendyolIadeDenetleyici>()};
    case 3:
        return {QStringLiteral("/kanal-idefix/urunler"), yapici<IdefixUrunDenetleyici>()};
    default:
        return {QStringLiteral("/kanal-siparis"), [](Ortam &o) {
                    return std::make_unique<KanalSiparisDenetleyici>(
                        o.auth.kapsayici, QStringLiteral("idefix"), QDate(2026, 3, 14));
                }};
    }
}

Yanit liste(qint64 bekleyen) {
    return Yanit::json(
        200, Json{{"success", true}, {"data", {{"yazabilir", true}, {"ozet", {{"bekleyen", bekleyen}}}}}});
}

Json soruListesi(bool cevaplandi) {
    Json soru{{"tur", "urun"},       {"soru_id", "7"},       {"urun_ad", "Termos"},
              {"musteri_ad", "Ali"}, {"soru", "Kaç litre?"}, {"cevaplandi", cevaplandi}};
    if (cevaplandi)
        soru["cevap"] = "Bir litre.";
    return Json{
        {"yazabilir", true}, {"ozet", {{"bekleyen", cevaplandi ? 0 : 1}}}, {"sorular", Json::array({soru})}};
}

} // namespace

class TstKanalSekme : public QObject {
    Q_OBJECT
    static void sekmeSatirlari() {
        QTest::addColumn<int>("sekme");
        QTest::newRow("idefix iadeler") << 0;
        QTest::newRow("idefix sorular") << 1;
        QTest::newRow("trendyol iadeler") << 2;
        QTest::newRow("idefix ürünler") << 3;
        QTest::newRow("kanal siparişleri") << 4;
    }

private Q_SLOTS:
    // A read started first and answered last changes nothing: the newer list stays, and the tab
    // is no longer loading once the newer one has come.
    void eskiOkumaYereDusmez_data() { sekmeSatirlari(); }
    void eskiOkumaYereDusmez() {
        QFETCH(int, sekme);
        const Sekme s = tst_kanal_sekme::sekme(sekme);
        Ortam o;
        o.sunucu.yanitla("GET", kApi + s.yol, QList<Yanit>{liste(5).gecikmeli(400), liste(9)});
        std::unique_ptr<KanalSekmeDenetleyici> d = s.yap(o);
        QCoro::Task<> eski = d->yukle();
        QVERIFY(o.sunucu.istekBekle(1));
        QVERIFY(bekle(d->yukle()));
        QCOMPARE(d->ozet("bekleyen"), qint64(9));
        QVERIFY(bekle(std::move(eski)));
        QCOMPARE(o.istekSayisi(s.yol), 2);
        QCOMPARE(d->ozet("bekleyen"), qint64(9));
        QVERIFY(!d->yukleniyor());
    }

    // The badge reads again only when a newer list's waiting count differs from the last one read:
    // not for the first list, not for the same count, not for a failed read (its list is kept).
    void rozetBekleyeniIzler_data() {
        QTest::addColumn<int>("sekme");
        QTest::addColumn<bool>("rozetli");
        QTest::newRow("idefix iadeler") << 0 << true;
        QTest::newRow("idefix sorular") << 1 << true;
        QTest::newRow("trendyol iadeler") << 2 << false;
        QTest::newRow("idefix ürünler") << 3 << false;
        QTest::newRow("kanal siparişleri") << 4 << false;
    }
    void rozetBekleyeniIzler() {
        QFETCH(int, sekme);
        QFETCH(bool, rozetli);
        const Sekme s = tst_kanal_sekme::sekme(sekme);
        Ortam o;
        o.sunucu.yanitla("GET", kApi + s.yol,
                         QList<Yanit>{liste(2), liste(2), Yanit::zarf(500, false, QStringLiteral("Hata")),
                                      liste(3), liste(1)});
        std::unique_ptr<KanalSekmeDenetleyici> d = s.yap(o);
        QSignalSpy rozet(d.get(), &KanalSekmeDenetleyici::bekleyenDegisti);
        const int beklenen[] = {0, 0, 0, 1, 2};
        for (int i = 0; i < 5; ++i) {
            QVERIFY(bekle(d->yukle()));
            QCOMPARE(rozet.size(), rozetli ? beklenen[i] : 0);
        }
        QCOMPARE(d->bekleyenSayisi(), rozetli ? std::optional<qint64>(1) : std::nullopt);
    }

    // A tab with one filter asks for the filter while one is chosen, then the trimmed search;
    // choosing a filter, the one shown or none, reads the list again.
    void filtreVeArama_data() {
        QTest::addColumn<int>("sekme");
        QTest::newRow("idefix iadeler") << 0;
        QTest::newRow("trendyol iadeler") << 2;
    }
    void filtreVeArama() {
        QFETCH(int, sekme);
        const Sekme s = tst_kanal_sekme::sekme(sekme);
        Ortam o;
        o.sunucu.yanitla("GET", kApi + s.yol, liste(0));
        std::unique_ptr<KanalSekmeDenetleyici> d = s.yap(o);
        auto *f = qobject_cast<KanalFiltreliSekme *>(d.get());
        QVERIFY(f);
        const auto sonSorgu = [&o, &s] {
            return o.sunucu.istekler("GET", kApi + s.yol).back().sorgu.queryItems();
        };
        f->aramaYaz(QStringLiteral(" 1093 "));
        QTRY_COMPARE(o.istekSayisi(s.yol), 1);
        QCOMPARE(sonSorgu(), AzSorgu({{QStringLiteral("q"), QStringLiteral("1093")}}));
        f->filtreSec(QStringLiteral("bekleyen"));
        f->filtreSec(QStringLiteral("bekleyen"));
        QTRY_COMPARE(o.istekSayisi(s.yol), 3);
        QCOMPARE(f->filtre(), QStringLiteral("bekleyen"));
        QCOMPARE(sonSorgu(), AzSorgu({{QStringLiteral("filtre"), QStringLiteral("bekleyen")},
                                      {QStringLiteral("q"), QStringLiteral("1093")}}));
        f->filtreSec(QString());
        QTRY_COMPARE(o.istekSayisi(s.yol), 4);
        QCOMPARE(sonSorgu(), AzSorgu({{QStringLiteral("q"), QStringLiteral("1093")}}));
    }

    // An answer whose reply was lost: the list read at once shows the question answered with the
    // very text, so the answer ends as sent, nothing stays open and nothing was sent twice. A list
    // that does not show it keeps it open, to be resent only as it was.
    void kayipCevapGeriOkunur_data() {
        QTest::addColumn<bool>("gorunur");
        QTest::newRow("liste gösteriyor") << true;
        QTest::newRow("liste göstermiyor") << false;
    }
    void kayipCevapGeriOkunur() {
        QFETCH(bool, gorunur);
        Ortam o;
        const QString yol = QStringLiteral("/kanal-idefix/sorular");
        o.sunucu.yanitla(
            "GET", kApi + yol,
            QList<Yanit>{Yanit::json(200, Json{{"success", true}, {"data", soruListesi(false)}}),
                         Yanit::json(200, Json{{"success", true}, {"data", soruListesi(gorunur)}})});
        o.sunucu.yanitla("POST", kApi + QStringLiteral("/kanal-idefix/soru/cevapla"), Yanit::dusur());
        IdefixSoruDenetleyici d(o.auth.kapsayici, nullptr, o.bekleyen);
        QVERIFY(bekle(d.yukle()));
        const std::optional<KanalYazimSonucu> r =
            bekle(d.cevapla(d.sorular().front(), QStringLiteral("  Bir litre. ")));
        QVERIFY(r);
        QCOMPARE(o.istekSayisi(QStringLiteral("/kanal-idefix/soru/cevapla")), 1);
        QCOMPARE(o.istekSayisi(yol), 2);
        QVERIFY(!d.mesgul());
        if (gorunur) {
            QCOMPARE(r->sonuc, KanalSonuc::tamam);
            QCOMPARE(r->metin, QStringLiteral("Yanıt gönderildi"));
            QVERIFY(d.acikCevaplar().isEmpty());
            QVERIFY(o.bekleyen->hepsi().empty());
        } else {
            QCOMPARE(r->sonuc, KanalSonuc::belirsiz);
            QCOMPARE(d.acikCevaplar().size(), 1);
            QCOMPARE(d.acikCevaplar().front().cevap, QStringLiteral("Bir litre."));
        }
    }
};

} // namespace tst_kanal_sekme

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kanal_sekme::TstKanalSekme)
#include "tst_kanal_sekme.moc"
