// The home tab's pending work on the scripted server, offscreen: the bulk bar's reasons as rows,
// the queries handed to the orders tab, the shared selection across both lists and reloads, the
// count pill, the carrier filter, the list height, the row actions, and the failure cards.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/pazaryeri/pzm_ana_bekleyen.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_saglayicilar.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_dugme.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/test_kaydi.h"

#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_ana_bekleyen {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kYol = kApi + QStringLiteral("/pazaryeri/trendyol/operasyon");

Json satir(const char *no, const char *kargo, bool isle, bool etiket) {
    return Json{{"siparis_no", no},
                {"durum", "yeni"},
                {"kargo_firma", kargo},
                {"aksiyonlar",
                 {{"isleme_al", {{"acik", isle}, {"neden", isle ? "" : "Yeni değil."}}},
                  {"etiket", {{"acik", etiket}, {"neden", ""}}}}}};
}

Json operasyon(Json yeni, Json kargoda, qint64 toplamYeni) {
    return Json{{"success", true},
                {"data",
                 {{"yeni_hazir", std::move(yeni)},
                  {"kargoda", kargoda},
                  {"toplam", {{"yeni_hazir", toplamYeni}, {"kargoda", kargoda.size()}}},
                  {"sinir", 50}}}};
}

QCoro::Task<> bos() {
    co_return;
}
QCoro::Task<std::optional<PzmIslemeAlSonucu>> sonucVer(std::optional<PzmIslemeAlSonucu> s) {
    co_return s;
}

struct Ortam {
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    PzmYetenekTazeleme &yetenek = auth.kapsayici.koy(std::make_unique<PzmYetenekTazeleme>());
    QList<QList<QString>> islenen, basilan;
    QList<std::pair<PzmSiparisSorgusu, QString>> gidilen;
    std::optional<PzmIslemeAlSonucu> sonuc;
    std::unique_ptr<PzmBekleyenIsler> b;

    void kur(const Json &yanit, PzmKanal kanal = pzmYedekKanal(QStringLiteral("trendyol")),
             bool duzenle = true, int durum = 200) {
        sunucu.jsonYanitla("GET", kYol, durum, yanit);
        kanal.eylemler.islemeAl.destek = true;
        PzmBekleyenAraclari a;
        a.islemeAl = [this](QList<QString> n, qint64) {
            islenen << n;
            return sonucVer(sonuc);
        };
        a.etiketBas = [this](QList<QString> n) {
            basilan << n;
            return bos();
        };
        b = std::make_unique<PzmBekleyenIsler>(
            auth.kapsayici, kanal, PzmIzinler{.siparisDuzenle = duzenle},
            [this](const PzmSiparisSorgusu &s, const QString &no) {
                gidilen.append({s, no});
            },
            a);
        b->resize(1400, 2000);
        b->show();
    }
    bool yuklendi() {
        return QTest::qWaitFor([&] { return b->yeniListe()->isVisible(); }, 5000);
    }
};

} // namespace

class TstPazaryeriAnaBekleyen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // "Toplu İşleme Al" and "Toplu Etiket": the first reason that applies, empty when enabled.
    void nedenler_data() {
        QTest::addColumn<bool>("destek");
        QTest::addColumn<bool>("entegrasyon");
        QTest::addColumn<bool>("duzenle");
        QTest::addColumn<int>("aday");
        QTest::addColumn<QString>("isle");
        QTest::addColumn<QString>("etiket");
        const QString yetki = PzmHata::yetkiMetni(QStringLiteral("orders.edit"));
        QTest::newRow("açık") << true << true << true << 1 << QString() << QString();
        QTest::newRow("aday yok") << true << true << true << 0
                                  << QStringLiteral("Seçimde \"Yeni\" sipariş yok.") << QString();
        QTest::newRow("yetkisiz") << true << true << false << 3 << yetki << yetki;
        QTest::newRow("entegrasyon kapalı, yetkisiz")
            << true << false << false << 3 << kPzmEntegrasyonKapali << kPzmEntegrasyonKapali;
        QTest::newRow("desteklenmiyor")
            << false << false << true << 3 << QStringLiteral("Masaüstünde yok.") << kPzmEntegrasyonKapali;
    }
    void nedenler() {
        QFETCH(bool, destek);
        QFETCH(bool, entegrasyon);
        QFETCH(bool, duzenle);
        QFETCH(int, aday);
        PzmKanal k = pzmYedekKanal(QStringLiteral("trendyol"));
        k.eylemler.islemeAl = {.destek = destek, .neden = QStringLiteral("Masaüstünde yok.")};
        k.entegrasyonAktif = entegrasyon;
        QTEST(pzmBekleyenIslemeAlNedeni(k, duzenle, aday), "isle");
        QTEST(pzmBekleyenEtiketNedeni(k, duzenle), "etiket");
    }

    // The queries the home tab hands to the orders tab.
    void sorgular_data() {
        QTest::addColumn<PzmSiparisSorgusu>("sorgu");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<QString>("fatura");
        QTest::addColumn<bool>("bekleyen");
        QTest::addColumn<QDate>("bas");
        QTest::addColumn<QDate>("bit");
        QTest::newRow("satır ve Tümünü Gör") << PzmSiparisSorgusu{} << ""
                                             << "30g"
                                             << "" << false << QDate() << QDate();
        QTest::newRow("yeni listesi") << pzmBekleyenSorgusu(false) << ""
                                      << "30g"
                                      << "" << true << QDate() << QDate();
        QTest::newRow("kargoda listesi") << pzmBekleyenSorgusu(true) << "kargoda"
                                         << "30g"
                                         << "" << false << QDate() << QDate();
        QTest::newRow("ay kutusu, şubat") << pzmAySorgusu(2024, 2, QStringLiteral("teslim")) << "teslim"
                                          << "ozel"
                                          << "" << false << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("fatura kartı, aralık")
            << pzmAySorgusu(2025, 12, {}, QStringLiteral("gecikmis")) << ""
            << "ozel"
            << "gecikmis" << false << QDate(2025, 12, 1) << QDate(2025, 12, 31);
    }
    void sorgular() {
        QFETCH(PzmSiparisSorgusu, sorgu);
        QTEST(sorgu.durum, "durum");
        QTEST(sorgu.tarih, "tarih");
        QTEST(sorgu.fatura, "fatura");
        QTEST(sorgu.bekleyen, "bekleyen");
        QTEST(sorgu.ozelBas.value_or(QDate()), "bas");
        QTEST(sorgu.ozelBit.value_or(QDate()), "bit");
        QVERIFY(sorgu.q.isEmpty());
        QCOMPARE(sorgu.sirala, QStringLiteral("tarih_azalan"));
    }

    // One selection over both lists: the bar counts listed rows only, İşleme Al takes the open
    // ones, the processed leave; a number dropped by a reload stays in the set and counts again
    // when it comes back; "Toplu Etiket" with no open label prints nothing.
    void secimVeCubuk() {
        Ortam o;
        const Json yeni =
            Json::array({satir("a", "Aras Kargo", true, false), satir("b", "Aras", false, false)});
        o.kur(operasyon(yeni, Json::array({satir("c", "Yurtiçi Kargo", false, false)}), 120));
        QVERIFY(o.yuklendi());
        QCOMPARE(o.b->yeniListe()->sayiMetni(), QStringLiteral("120 adet (ilk 50)"));
        QCOMPARE(o.b->kargodaListe()->sayiMetni(), QStringLiteral("1 adet"));
        QVERIFY(!o.b->islemeAlDugmesi()->isVisible());
        o.b->degistir(QStringLiteral("a"));
        o.b->degistir(QStringLiteral("c"));
        QCOMPARE(o.b->seciliEtiketi()->text(), QStringLiteral("2 seçili"));
        QCOMPARE(o.b->islemeAlDugmesi()->etiket(), QStringLiteral("Toplu İşleme Al (1)"));
        QVERIFY(o.b->islemeAlDugmesi()->isEnabled());
        QVERIFY(o.b->etiketDugmesi()->isEnabled());
        QVERIFY(bekle(o.b->topluEtiket()));
        QVERIFY(o.basilan.isEmpty());

        o.sonuc = PzmIslemeAlSonucu{.islenen = {QStringLiteral("a")}};
        QVERIFY(bekle(o.b->topluIslemeAl()));
        QCOMPARE(o.islenen, (QList<QList<QString>>{{QStringLiteral("a")}}));
        QCOMPARE(o.b->secim(), (QSet<QString>{QStringLiteral("c")}));
        QCOMPARE(o.b->seciliEtiketi()->text(), QStringLiteral("1 seçili"));
        QCOMPARE(o.b->islemeAlDugmesi()->toolTip(), QStringLiteral("Seçimde \"Yeni\" sipariş yok."));

        // A reload without "c": nothing listed is selected, the number stays.
        o.sunucu.jsonYanitla("GET", kYol, 200, operasyon(yeni, Json::array(), 2));
        pzmOperasyonProvider(o.auth.kapsayici).yenile(QStringLiteral("trendyol"));
        QVERIFY(QTest::qWaitFor([&] { return !o.b->islemeAlDugmesi()->isVisible(); }, 5000));
        QVERIFY(o.b->secim().contains(QStringLiteral("c")));
        o.sunucu.jsonYanitla("GET", kYol, 200,
                             operasyon(yeni, Json::array({satir("c", "Yurtiçi", false, true)}), 2));
        pzmOperasyonProvider(o.auth.kapsayici).yenile(QStringLiteral("trendyol"));
        QVERIFY(QTest::qWaitFor([&] { return o.b->islemeAlDugmesi()->isVisible(); }, 5000));
        QCOMPARE(o.b->seciliEtiketi()->text(), QStringLiteral("1 seçili"));
        QVERIFY(bekle(o.b->topluEtiket()));
        QCOMPARE(o.basilan, (QList<QList<QString>>{{QStringLiteral("c")}}));

        o.b->temizle();
        QVERIFY(o.b->secim().isEmpty());
    }

    // The carrier filter: a fixed carrier no row has empties the list with its text; a carrier
    // that is not fixed and gone falls back to all rows. The body is sized for 1..5 rows.
    void kargoVeYukseklik() {
        Ortam o;
        Json yeni = Json::array();
        for (int i = 0; i < 7; ++i)
            yeni.push_back(satir(QStringLiteral("n%1").arg(i).toUtf8().constData(),
                                 i ? "Aras Kargo" : "Foo Lojistik", true, true));
        o.kur(operasyon(yeni, Json::array({satir("k", "Aras", false, false)}), 7));
        QVERIFY(o.yuklendi());
        PzmBekleyenListe *l = o.b->yeniListe();
        auto *govde = l->findChild<QStackedWidget *>();
        QVERIFY(govde);
        QCOMPARE(govde->height(), pzmBekleyenYukseklik(7));
        QCOMPARE(pzmBekleyenYukseklik(7), 5 * 142 + 54);
        QCOMPARE(o.b->kargodaListe()->findChild<QStackedWidget *>()->height(), 142 + 54);
        l->kargoSec(QStringLiteral("Yurtiçi"));
        QVERIFY(l->gosterilen().isEmpty());
        QCOMPARE(l->bosMetni(), QStringLiteral("Bu kargoda sipariş yok."));
        l->kargoSec(QStringLiteral("Foo"));
        QCOMPARE(l->gosterilen().size(), 1);
        l->kargoSec(QStringLiteral("Bar"));
        QCOMPARE(l->gosterilen().size(), 7);

        // The row action finds its row in the unfiltered list; an unknown number does nothing.
        l->eylem(QStringLiteral("isle"), QStringLiteral("n3"));
        l->eylem(QStringLiteral("etiket"), QStringLiteral("n4"));
        l->eylem(QStringLiteral("isle"), QStringLiteral("yok"));
        QCOMPARE(o.islenen, (QList<QList<QString>>{{QStringLiteral("n3")}}));
        QCOMPARE(o.basilan, (QList<QList<QString>>{{QStringLiteral("n4")}}));

        // "Siparişlerde aç →" of each list.
        for (PzmBekleyenListe *x : {o.b->yeniListe(), o.b->kargodaListe()}) {
            auto *ac = x->findChild<DpxBaglanti *>(QStringLiteral("pzm-bekleyen-ac"));
            QVERIFY(ac);
            QTest::mouseClick(ac, Qt::LeftButton);
        }
        QCOMPARE(o.gidilen.size(), 2);
        QVERIFY(o.gidilen[0].first.bekleyen);
        QCOMPARE(o.gidilen[1].first.durum, QStringLiteral("kargoda"));
    }

    // Integration off or no orders.edit: rows still listed and selectable, both bulk buttons
    // disabled with the reason; an empty list says the integration is off.
    void kapali_data() {
        QTest::addColumn<bool>("entegrasyon");
        QTest::addColumn<bool>("duzenle");
        QTest::addColumn<QString>("neden");
        QTest::newRow("entegrasyon kapalı") << false << true << kPzmEntegrasyonKapali;
        QTest::newRow("yetkisiz") << true << false << PzmHata::yetkiMetni(QStringLiteral("orders.edit"));
    }
    void kapali() {
        QFETCH(bool, entegrasyon);
        QFETCH(bool, duzenle);
        QFETCH(QString, neden);
        Ortam o;
        PzmKanal k = pzmYedekKanal(QStringLiteral("trendyol"));
        k.entegrasyonAktif = entegrasyon;
        o.kur(operasyon(Json::array({satir("a", "Aras", true, true)}), Json::array(), 1), k, duzenle);
        QVERIFY(o.yuklendi());
        QCOMPARE(o.b->yeniListe()->gosterilen().size(), 1);
        o.b->degistir(QStringLiteral("a"));
        QVERIFY(!o.b->islemeAlDugmesi()->isEnabled());
        QCOMPARE(o.b->islemeAlDugmesi()->toolTip(), neden);
        QVERIFY(!o.b->etiketDugmesi()->isEnabled());
        QCOMPARE(o.b->etiketDugmesi()->toolTip(), neden);
        QCOMPARE(o.b->kargodaListe()->bosMetni(),
                 entegrasyon
                     ? QStringLiteral("Bekleyen iş yok.")
                     : QStringLiteral("Entegrasyon kapalı; yeni sipariş gelmez. Ayarlar web panelinde."));
    }

    // The first read refused: the whole tab is the full-size card; another failure: the compact
    // card under "Bekleyen işler".
    void okumaHatasi_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<bool>("tam");
        QTest::newRow("403") << 403 << true;
        QTest::newRow("400") << 400 << false;
    }
    void okumaHatasi() {
        QFETCH(int, durum);
        QFETCH(bool, tam);
        Ortam o;
        o.kur(Json{{"success", false}, {"message", "Olmadı."}}, pzmYedekKanal(QStringLiteral("trendyol")),
              true, durum);
        QVERIFY(QTest::qWaitFor([&] { return o.sunucu.istekSayisi() > 0; }, 5000));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return o.b->findChild<QWidget *>(tam ? QStringLiteral("pzm-bekleyen-tam-kart")
                                                     : QStringLiteral("pzm-bekleyen-durum")) &&
                       o.b->tamKart() == tam && !o.b->yeniListe()->isVisible();
            },
            5000));
    }
};

} // namespace tst_pazaryeri_ana_bekleyen

QTEST_MAIN(tst_pazaryeri_ana_bekleyen::TstPazaryeriAnaBekleyen)
#include "tst_pazaryeri_ana_bekleyen.moc"
