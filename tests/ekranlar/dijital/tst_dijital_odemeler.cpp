// The payments' screens: the form's values, checks and bodies, the date limits at the year's
// edges, the overdue days, the read-back's findings and the overview's figures as tables; the
// money writes on the scripted server (a lost answer then "Tekrar dene" under the same id, an
// edit refused while the outcome is open, the collection's body and its open outcome on the
// screen's band); and the screen offscreen (route filters, tiles, the page correction).
#include "app/ekranlar/dijital/genel/dj_genel_bakis.h"
#include "app/ekranlar/dijital/odeme/dijital_odeme_formu.h"
#include "app/ekranlar/dijital/odeme/dijital_odemeler_ekrani.h"
#include "app/ekranlar/dijital/odeme/dijital_tahsil_penceresi.h"
#include "app/ekranlar/dijital/odeme/dj_odeme_formu_durumu.h"
#include "app/ekranlar/dijital/odeme/dj_odeme_yazmalari.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_dijital_odemeler {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QDate kBugun(2026, 6, 15);

const QList<DjCariSecenek> kMusteriler{{.id = 42, .ad = QStringLiteral("Ada Kafe")},
                                       {.id = 43, .ad = QString()}};

DjOdemeFormuDurumu yeniForm(qint64 cari = 42) {
    return DjOdemeFormuDurumu::yeni({}, {}, kMusteriler, cari, kBugun);
}

DjOdeme odeme(const char *json) {
    return DjOdeme::json(Json::parse(json));
}

Json j(const char *metin) {
    return Json::parse(metin);
}

Json sayfa(const Json &items, int no = 1, int toplamSayfa = 1) {
    return Json{{"items", items},
                {"musteriler", {{{"cari_id", 42}, {"cari_adi", "Ada Kafe"}}}},
                {"toplam", {{"bekleyen", 1000}, {"geciken", 0}, {"tahsil_edilen_bu_ay", 250}}},
                {"sayfa", no},
                {"toplam_sayfa", toplamSayfa},
                {"kayit_sayisi", items.size()}};
}

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    std::unique_ptr<AuthOrtami> auth = std::make_unique<AuthOrtami>(sunucu.url(kApi));
    QWidget pencere;

    Ortam() {
        pencere.resize(1400, 860);
        pencere.show();
    }
    Kapsayici &k() { return auth->kapsayici; }
    QList<AlinanIstek> yazmalar(const char *yol) {
        return sunucu.istekler("POST", kApi + QStringLiteral("/dijital/odemeler/") + QLatin1String(yol));
    }
    DpxFormPenceresi *formPenceresi() { return pencere.findChild<DpxFormPenceresi *>(); }
};

// Starts the form over the ortam's window; the form's body comes back through f.
QCoro::Task<bool> formAc(Ortam *o, DijitalOdemeFormu **f, std::optional<DjOdeme> mevcut) {
    DjOdemeFormuAyari a;
    a.pencere.soru = []() -> QCoro::Task<bool> {
        co_return true;
    };
    a.acildi = [f](DijitalOdemeFormu *g) {
        *f = g;
    };
    const DjSozluk bos;
    co_return co_await dijitalOdemePenceresi(&o->pencere, o->k(), bos, bos, kMusteriler, 42,
                                             std::move(mevcut), std::move(a));
}

QCoro::Task<bool> tahsilAc(Ortam *o, DijitalTahsilPenceresi **p, DjOdeme kayit) {
    DjTahsilAyari a;
    a.acildi = [p](DijitalTahsilPenceresi *g) {
        *p = g;
    };
    co_return co_await dijitalTahsilEt(&o->pencere, o->k(), std::move(kayit),
                                       QStringLiteral("Aylık Hizmet Bedeli"), std::move(a));
}

} // namespace

class TstDijitalOdemeler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    // (fields) → the body's values, or the field error that refuses the save.
    void formGovdesi_data() {
        QTest::addColumn<qint64>("cari");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<int>("ay");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<int>("tahsilGunu");   // days from today
        QTest::addColumn<QString>("hata");     // the refused field, else empty
        QTest::addColumn<QString>("beklenen"); // the body's keys checked, as JSON
        QTest::newRow("thousands and decimals")
            << qint64(42) << "1.250,50" << 3 << "bekliyor" << 0 << ""
            << "{\"cari_id\":42,\"tutar\":1250.5,\"donem_ay\":3,\"donem_yil\":2026}";
        QTest::newRow("the thousands point") << qint64(42) << "1.250" << 3 << "bekliyor" << 0 << ""
                                             << "{\"tutar\":1250.0}";
        QTest::newRow("two thousand") << qint64(42) << "2.000" << 3 << "bekliyor" << 0 << ""
                                      << "{\"tutar\":2000.0}";
        QTest::newRow("a point and two digits is asked")
            << qint64(42) << "12.50" << 3 << "bekliyor" << 0 << "tutar"
            << "";
        QTest::newRow("three decimals of money") << qint64(42) << "12,505" << 3 << "bekliyor" << 0 << "tutar"
                                                 << "";
        QTest::newRow("no period sends no year") << qint64(42) << "10" << 0 << "bekliyor" << 0 << ""
                                                 << "{\"donem_ay\":0,\"donem_yil\":0}";
        QTest::newRow("collected carries its day")
            << qint64(42) << "10" << 6 << "tahsil_edildi" << -2 << ""
            << "{\"durum\":\"tahsil_edildi\",\"tahsilat_tarihi\":\"2026-06-13\"}";
        QTest::newRow("no client") << qint64(0) << "10" << 6 << "bekliyor" << 0 << "cari_id"
                                   << "";
        QTest::newRow("empty amount") << qint64(42) << "" << 6 << "bekliyor" << 0 << "tutar"
                                      << "";
        QTest::newRow("zero amount") << qint64(42) << "0" << 6 << "bekliyor" << 0 << "tutar"
                                     << "";
        QTest::newRow("negative amount") << qint64(42) << "-5" << 6 << "bekliyor" << 0 << "tutar"
                                         << "";
        QTest::newRow("unreadable amount, never 0")
            << qint64(42) << "1.2.3" << 6 << "bekliyor" << 0 << "tutar"
            << "";
        QTest::newRow("collected tomorrow")
            << qint64(42) << "10" << 6 << "tahsil_edildi" << 1 << "tahsilat_tarihi"
            << "";
    }
    void formGovdesi() {
        QFETCH(qint64, cari);
        QFETCH(QString, tutar);
        QFETCH(int, ay);
        QFETCH(QString, durum);
        QFETCH(int, tahsilGunu);
        QFETCH(QString, hata);
        QFETCH(QString, beklenen);
        DjOdemeFormuDurumu d = yeniForm(cari);
        d.tutar = tutar;
        d.donemAy = ay;
        d.durum = durum;
        d.tahsilat = kBugun.addDays(tahsilGunu);
        const QList<std::pair<QString, QString>> h = d.hatalar();
        if (!hata.isEmpty()) {
            QVERIFY(!h.isEmpty());
            QCOMPARE(h.first().first, hata);
            return;
        }
        QVERIFY2(h.isEmpty(), qPrintable(h.value(0).second));
        const Json g = d.govde();
        QVERIFY(!g.contains("id"));
        QCOMPARE(g.contains("tahsilat_tarihi"), durum == u"tahsil_edildi");
        const Json degerler = Json::parse(beklenen.toStdString());
        for (const auto &[anahtar, deger] : degerler.items())
            QCOMPARE(QString::fromStdString(g[anahtar].dump()), QString::fromStdString(deger.dump()));
    }

    // What the amount field shows under it, read by the field's own rule.
    void tutarOkunusu_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("okunus");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("thousands") << "1.250,50"
                                   << "Kaydedilecek: 1.250,50 ₺";
        QTest::newRow("the thousands point") << "1.250"
                                             << "Kaydedilecek: 1.250,00 ₺";
        QTest::newRow("unreadable")
            << "1.2.3"
            << "“1.2.3” okunamadı: binlik noktalarının arasında üçer rakam olur, ondalık "
               "için virgül yazın (ör. 1.250,50).";
        QTest::newRow("ambiguous")
            << "12.50"
            << "“12.50” iki türlü okunabilir: 12,50 ₺ ya da 1.250,00 ₺. Hangisi olduğunu "
               "seçin.";
    }
    void tutarOkunusu() {
        QFETCH(QString, metin);
        QFETCH(QString, okunus);
        QCOMPARE(DjOdemeFormuDurumu::tutarOkunusu(metin), okunus);
    }

    // The pickers' days at the year's edges: six years back to five ahead, a collection never
    // after today.
    void tarihAraligi_data() {
        QTest::addColumn<QDate>("bugun");
        QTest::addColumn<bool>("tahsil");
        QTest::addColumn<QDate>("enAz");
        QTest::addColumn<QDate>("enFazla");
        QTest::newRow("last day of the year")
            << QDate(2027, 12, 31) << false << QDate(2021, 1, 1) << QDate(2032, 12, 31);
        QTest::newRow("first day of the year")
            << QDate(2028, 1, 1) << false << QDate(2022, 1, 1) << QDate(2033, 12, 31);
        QTest::newRow("collection ends today")
            << QDate(2027, 12, 31) << true << QDate(2021, 1, 1) << QDate(2027, 12, 31);
    }
    void tarihAraligi() {
        QFETCH(QDate, bugun);
        QFETCH(bool, tahsil);
        QFETCH(QDate, enAz);
        QFETCH(QDate, enFazla);
        const auto [a, b] = djOdemeTarihAraligi(bugun, tahsil);
        QCOMPARE(a, enAz);
        QCOMPARE(b, enFazla);
    }

    // An edited record keeps what the lists do not know: its client, its item, its stored state.
    void duzenlenenKayit() {
        const DjOdeme m =
            odeme(R"({"id":9,"cari_id":7,"cari_adi":"Deniz Ltd","odeme_kalemi":"seo","odeme_kalemi_ad":"SEO",
            "tutar":1250.5,"donem_ay":14,"donem_yil":1999,"durum":"gecikti","vade_tarihi":"2026-05-10",
            "tahsilat_tarihi":"","fatura_kesildi_mi":true})");
        const DjOdemeFormuDurumu d = DjOdemeFormuDurumu::duzenlenen({}, {}, kMusteriler, m, kBugun);
        QCOMPARE(d.musteriSecenekleri().last().first, qint64(7));
        QCOMPARE(d.musteriSecenekleri().last().second, QStringLiteral("Deniz Ltd"));
        QCOMPARE(d.musteriSecenekleri().value(2).second, QStringLiteral("Cari #43"));
        QCOMPARE(d.kalem, QStringLiteral("seo"));
        QCOMPARE(d.kalemAdi(), QStringLiteral("SEO"));
        QCOMPARE(d.durum, QStringLiteral("gecikti"));
        QCOMPARE(d.donemAy, 12);
        QCOMPARE(d.donemYil, 2026);
        QCOMPARE(d.tutar, QStringLiteral("1250,5"));
        QCOMPARE(d.vade, QDate(2026, 5, 10));
        QCOMPARE(d.tahsilat, kBugun);
        QCOMPARE(d.govde()["id"].get<qint64>(), qint64(9));
        QCOMPARE(d.govde()["fatura_kesildi_mi"].get<int>(), 1);
    }

    void gecikmeGunu_data() {
        QTest::addColumn<QString>("vade");
        QTest::addColumn<qint64>("gun");
        QTest::newRow("yesterday") << "2026-06-14" << qint64(1);
        QTest::newRow("today") << "2026-06-15" << qint64(0);
        QTest::newRow("across the year") << "2025-12-31" << qint64(166);
        QTest::newRow("with a time") << "2026-06-14 23:59:00" << qint64(1);
        QTest::newRow("offset a day back in UTC") << "2026-06-15T01:00:00+03:00" << qint64(1);
        QTest::newRow("a day the month lacks") << "2026-02-30" << qint64(0);
        QTest::newRow("not a date") << "yarın" << qint64(0);
        QTest::newRow("no date") << "" << qint64(0);
    }
    void gecikmeGunu() {
        QFETCH(QString, vade);
        QFETCH(qint64, gun);
        QCOMPARE(DijitalOdemelerDenetleyici::gecikmeGunu(vade, kBugun), gun);
    }

    // What reading the client's payments back says of an open write.
    void bulgu_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("govde");
        QTest::addColumn<int>("bulgu");
        const QString yeni = QStringLiteral(
            R"({"cari_id":42,"odeme_kalemi":"diger","tutar":10,"donem_ay":6,"donem_yil":2026,"vade_tarihi":"",)"
            R"("durum":"bekliyor","fatura_kesildi_mi":0,"tahsilat_notlari":"x"})");
        QTest::newRow("new, found") << int(DjOdemeYazmaTuru::kaydet) << yeni << int(DjOdemeBulgusu::yazilmis);
        QTest::newRow("new, other amount")
            << int(DjOdemeYazmaTuru::kaydet)
            << QString(yeni).replace(QStringLiteral("\"tutar\":10"), QStringLiteral("\"tutar\":11"))
            << int(DjOdemeBulgusu::yazilmamis);
        QTest::newRow("edit of a gone record")
            << int(DjOdemeYazmaTuru::kaydet) << "{\"id\":99}" << int(DjOdemeBulgusu::bilinmiyor);
        QTest::newRow("collected") << int(DjOdemeYazmaTuru::tahsil) << "{\"id\":5}"
                                   << int(DjOdemeBulgusu::yazilmis);
        QTest::newRow("not collected")
            << int(DjOdemeYazmaTuru::tahsil) << "{\"id\":6}" << int(DjOdemeBulgusu::yazilmamis);
        QTest::newRow("deleted") << int(DjOdemeYazmaTuru::sil) << "{\"id\":99}"
                                 << int(DjOdemeBulgusu::yazilmis);
        QTest::newRow("still there") << int(DjOdemeYazmaTuru::sil) << "{\"id\":6}"
                                     << int(DjOdemeBulgusu::yazilmamis);
    }
    void bulgu() {
        QFETCH(int, tur);
        QFETCH(QString, govde);
        QFETCH(int, bulgu);
        const QList<DjOdeme> l{
            odeme(R"({"id":5,"cari_id":42,"odeme_kalemi":"diger","tutar":10,"donem_ay":6,"donem_yil":2026,
                "vade_tarihi":"","durum":"tahsil_edildi","fatura_kesildi_mi":false,"tahsilat_notlari":"x"})"),
            odeme(R"({"id":6,"cari_id":42,"odeme_kalemi":"diger","tutar":10,"donem_ay":6,"donem_yil":2026,
                "vade_tarihi":"","durum":"bekliyor","fatura_kesildi_mi":false,"tahsilat_notlari":" x "})")};
        QCOMPARE(int(djOdemeBulgusu(DjOdemeYazmaTuru(tur), Json::parse(govde.toStdString()), l)), bulgu);
    }

    // The overview's tiles: the post block when present, else the counters; the campaign budget
    // by its key even at 0; the warning colours from 1.
    void genelKutular_data() {
        QTest::addColumn<QString>("veri");
        QTest::addColumn<QStringList>("degerler"); // tiles 2, 3, 6
        QTest::addColumn<QString>("yayinBirimi");
        QTest::addColumn<bool>("onayRenkli");
        QTest::newRow("from the counters")
            << R"({"counters":{"bu_ay_planlanan":4,"yayinlanan_icerik":3,"bekleyen_onay":0,"bu_ay_reklam_butcesi":5000}})"
            << QStringList{"4", "3", "5.000 ₺"} << "içerik" << false;
        QTest::newRow("empty block counts as none")
            << R"({"counters":{"bu_ay_planlanan":4,"aktif_kampanya_butcesi":0,"bu_ay_reklam_butcesi":5000,"bekleyen_onay":1},"gonderi_sayaclari":{}})"
            << QStringList{"4", "0", "0 ₺"} << "içerik" << true;
        QTest::newRow("a block of zeros")
            << R"({"counters":{"bu_ay_planlanan":4},"gonderi_sayaclari":{"bu_ay_planlanan":0,"bu_ay_yayinlanan":0,"onay_bekleyen":0}})"
            << QStringList{"0", "0", "0 ₺"} << "bu ay" << false;
    }
    void genelKutular() {
        QFETCH(QString, veri);
        QFETCH(QStringList, degerler);
        QFETCH(QString, yayinBirimi);
        QFETCH(bool, onayRenkli);
        const QList<DjGenelKutu> k = djGenelKutular(DjDashboard::json(Json::parse(veri.toStdString())));
        QCOMPARE(k.size(), 9);
        QCOMPARE((QStringList{k[1].deger, k[2].deger, k[5].deger}), degerler);
        QCOMPARE(k[2].birim, yayinBirimi);
        QCOMPARE(k[3].degerRengi.has_value(), onayRenkli);
        QCOMPARE(k[4].degerRengi.has_value(), false);
        QCOMPARE(k[6].durum, QStringLiteral("tahsil_edildi"));
        QCOMPARE(k[7].durum, QStringLiteral("bekliyor"));
    }

    // Twenty upcoming rows keep the twelve smallest date texts, a blank date first; posts from
    // "yaklasan_gonderiler" keep their id, items from "yaklasan" have none.
    void yaklasanSatirlar() {
        Json v = j(
            R"({"yaklasan":[{"tip":"gorev","baslik":"Rapor","tarih":"","cari_adi":"A"}],"yaklasan_gonderiler":[]})");
        for (int i = 0; i < 19; ++i)
            v["yaklasan_gonderiler"].push_back(
                {{"id", 100 + i},
                 {"baslik", "g"},
                 {"zaman", QStringLiteral("2026-06-%1 10:00").arg(30 - i).toStdString()}});
        v["yaklasan_gonderiler"][0]["zaman"] = " ";
        v["yaklasan_gonderiler"][0]["tarih"] = "2026-06-01";
        const QList<DjYaklasanSatir> l = djYaklasanSatirlari(DjDashboard::json(v));
        QCOMPARE(l.size(), 12);
        QCOMPARE(l[0].tip, QStringLiteral("gorev"));
        QCOMPARE(l[0].id, qint64(0));
        QCOMPARE(l[1].tarih, QStringLiteral("2026-06-01"));
        QCOMPARE(l[1].id, qint64(100));
        QCOMPARE(l[2].tarih, QStringLiteral("2026-06-12 10:00"));
    }

    void ilerleme_data() {
        QTest::addColumn<QString>("kart");
        QTest::addColumn<QString>("metin");
        QTest::newRow("no target, nothing done") << "{\"tamamlanan\":0,\"hedef\":0}"
                                                 << "Hedef tanımlı değil";
        QTest::newRow("raw target 0 wins") << "{\"tamamlanan\":3,\"hedef\":8,\"hedef_adet\":0}"
                                           << "3 yayın · hedef yok";
        QTest::newRow("over the target") << "{\"tamamlanan\":12,\"hedef\":10}"
                                         << "Bu ay 12/10";
    }
    void ilerleme() {
        QFETCH(QString, kart);
        QFETCH(QString, metin);
        const DjMusteriKarti k = DjMusteriKarti::json(Json::parse(kart.toStdString()));
        QCOMPARE(djIlerlemeMetni(k.tamamlanan, djKartHedefi(k)), metin);
    }

    // The routes the overview opens carry their states as query components.
    void rotalar() {
        QCOMPARE(djTakvimRotasi(QStringLiteral("2027-01"), QString()),
                 QStringLiteral("/dijital-operasyonlar/takvim?ay=2027-01"));
        QCOMPARE(djTakvimRotasi(QStringLiteral("2027-01"), QStringLiteral("a&b")),
                 QStringLiteral("/dijital-operasyonlar/takvim?ay=2027-01&durum=a%26b"));
        QCOMPARE(djOdemelerRotasi(QStringLiteral("bekliyor")),
                 QStringLiteral("/dijital-operasyonlar/odemeler?durum=bekliyor"));
        QCOMPARE(djOdemelerRotasi(QStringLiteral("x y&z")),
                 QStringLiteral("/dijital-operasyonlar/odemeler?durum=x%20y%26z"));
    }

    // A lost answer: the window stays with its input and the three ways; the record is on disk
    // before the answer and after a restart; "Tekrar dene" sends the same body under the same id.
    void kayipKayit() {
        Ortam o;
        o.sunucu.yanitla("POST", kApi + QStringLiteral("/dijital/odemeler/kaydet"),
                         QList<Yanit>{Yanit::dusur(),
                                      Yanit::zarf(200, true, QStringLiteral("Kaydedildi."), {{"id", 77}})});
        DijitalOdemeFormu *f = nullptr;
        QCoro::Task<bool> gorev = formAc(&o, &f, std::nullopt);
        QVERIFY(f);
        f->findChild<DpxGirdi *>(QStringLiteral("tutar"))->setMetin(QStringLiteral("1.250,50"));
        f->kaydet();
        QTRY_VERIFY(f->belirsiz());
        QVERIFY(f->akis().kayitli());
        QVERIFY(f->findChild<QWidget *>(QStringLiteral("tekrarDene"))->isVisibleTo(f));
        // The band holds the input it stands for.
        QVERIFY(!f->findChild<DpxGirdi *>(QStringLiteral("tutar"))->isEnabled());
        QVERIFY(!gorev.isReady());
        QCOMPARE(o.yazmalar("kaydet").size(), 1);
        QCOMPARE(o.yazmalar("kaydet")[0].json()["tutar"].get<double>(), 1250.5);
        f->tekrarDene();
        QTRY_VERIFY(gorev.isReady());
        QVERIFY(bekle(std::move(gorev)));
        const QList<AlinanIstek> k = o.yazmalar("kaydet");
        QCOMPARE(k.size(), 2);
        QVERIFY(!k[0].baslik("X-Istek-Kimligi").isEmpty());
        QCOMPARE(k[0].baslik("X-Istek-Kimligi"), k[1].baslik("X-Istek-Kimligi"));
        QCOMPARE(k[0].json(), k[1].json());
        QVERIFY(!dijitalOdemeYazmalari(o.k()).akis(DjOdemeAnahtari::kayit(0)).kayitli());
    }

    // An amount edited while the outcome is open is refused (the read-back cannot tell) and the
    // window says the earlier one may be stored; counted stored, the changed body goes under a
    // new id.
    void acikkenDegisiklik() {
        Ortam o;
        o.sunucu.yanitla("POST", kApi + QStringLiteral("/dijital/odemeler/kaydet"),
                         QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, QString(), {{"id", 78}})});
        o.sunucu.yanitla("GET", kApi + QStringLiteral("/dijital/odemeler"), Yanit::dusur());
        DijitalOdemeFormu *f = nullptr;
        QCoro::Task<bool> gorev = formAc(&o, &f, std::nullopt);
        f->findChild<DpxGirdi *>(QStringLiteral("tutar"))->setMetin(QStringLiteral("100"));
        f->kaydet();
        QTRY_VERIFY(f->belirsiz());
        f->findChild<DpxGirdi *>(QStringLiteral("tutar"))->setMetin(QStringLiteral("200"));
        f->kaydet();
        QTRY_VERIFY(DpxDiyalogKatmani::enUstteki(&o.pencere)->kutu() != o.formPenceresi());
        QVERIFY(
            f->findChild<QLabel *>(QStringLiteral("belirsizMetni"))->text().contains(u"saklanmış olabilir"));
        DpxDiyalogKatmani::enUstteki(&o.pencere)->kapat({});
        QCOMPARE(o.yazmalar("kaydet").size(), 1);
        QVERIFY(f->belirsiz());
        // Counted stored, the window closes; the changed amount then goes as a new write.
        f->kaydedildiSay();
        QTRY_VERIFY(gorev.isReady());
        DijitalOdemeFormu *g = nullptr;
        QCoro::Task<bool> ikinci = formAc(&o, &g, std::nullopt);
        g->findChild<DpxGirdi *>(QStringLiteral("tutar"))->setMetin(QStringLiteral("200"));
        g->kaydet();
        QTRY_VERIFY(ikinci.isReady());
        const QList<AlinanIstek> k = o.yazmalar("kaydet");
        QCOMPARE(k.size(), 2);
        QVERIFY(k[0].baslik("X-Istek-Kimligi") != k[1].baslik("X-Istek-Kimligi"));
        QCOMPARE(k[1].json()["tutar"].get<double>(), 200.0);
    }

    // A lost answer, then an edited amount saved: the read-back finds the first payment stored,
    // so the window closes on it — the edit not sent, nothing made twice — and a later new payment
    // window writes its own under a new id.
    void acikkenDegisiklikKaydedilmis() {
        Ortam o;
        o.sunucu.yanitla("POST", kApi + QStringLiteral("/dijital/odemeler/kaydet"),
                         QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, QString(), {{"id", 78}})});
        // The list holds what the first save sent, as the server that stored it would.
        o.sunucu.isle("GET", kApi + QStringLiteral("/dijital/odemeler"), [&o](const AlinanIstek &) {
            Json kayit = o.yazmalar("kaydet").value(0).json();
            kayit["id"] = 77;
            return Yanit::zarf(200, true, QString(), sayfa(Json::array({kayit})));
        });
        DijitalOdemeFormu *f = nullptr;
        QCoro::Task<bool> gorev = formAc(&o, &f, std::nullopt);
        f->findChild<DpxGirdi *>(QStringLiteral("tutar"))->setMetin(QStringLiteral("1250,50"));
        f->kaydet();
        QTRY_VERIFY(f->belirsiz());
        f->findChild<DpxGirdi *>(QStringLiteral("tutar"))->setMetin(QStringLiteral("1,30"));
        f->kaydet();
        QTRY_VERIFY(gorev.isReady());
        QVERIFY(bekle(std::move(gorev)));
        QCOMPARE(o.yazmalar("kaydet").size(), 1);
        const DjKayitAkisi &yeni = dijitalOdemeYazmalari(o.k()).akis(DjOdemeAnahtari::kayit(0));
        QVERIFY(yeni.kayitBulundu());
        QVERIFY(!yeni.kayitli());

        DijitalOdemeFormu *g = nullptr;
        QCoro::Task<bool> ikinci = formAc(&o, &g, std::nullopt);
        g->findChild<DpxGirdi *>(QStringLiteral("tutar"))->setMetin(QStringLiteral("200"));
        g->kaydet();
        QTRY_VERIFY(ikinci.isReady());
        const QList<AlinanIstek> k = o.yazmalar("kaydet");
        QCOMPARE(k.size(), 2);
        QVERIFY(k[0].baslik("X-Istek-Kimligi") != k[1].baslik("X-Istek-Kimligi"));
        QCOMPARE(k[1].json()["tutar"].get<double>(), 200.0);
    }

    // The collection goes as the server takes it; lost and its window closed, it stays open on
    // the payments screen, whose band sends it again under its id.
    void tahsilVeYenidenBaslama() {
        Ortam o;
        o.sunucu.yanitla("POST", kApi + QStringLiteral("/dijital/odemeler/durum"), Yanit::dusur());
        const DjOdeme kayit =
            odeme(R"({"id":5,"cari_id":42,"cari_adi":"Ada Kafe","tutar":1250,"durum":"bekliyor"})");
        DijitalTahsilPenceresi *p = nullptr;
        QCoro::Task<bool> gorev = tahsilAc(&o, &p, kayit);
        QVERIFY(p);
        p->gunAyarla(QDate::currentDate().addDays(-3));
        p->onayla();
        QTRY_VERIFY(p->belirsiz());
        const QList<AlinanIstek> l = o.yazmalar("durum");
        QCOMPARE(l.size(), 1);
        const Json beklenen{
            {"id", 5},
            {"durum", "tahsil_edildi"},
            {"tahsilat_tarihi", QDate::currentDate().addDays(-3).toString(Qt::ISODate).toStdString()}};
        QVERIFY(l[0].json() == beklenen);
        o.formPenceresi()->kapatIste();
        QTRY_VERIFY(gorev.isReady());

        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/odemeler"), 200, true, QString(),
                             sayfa(j(R"([{"id":5,"cari_id":42,"tutar":1250,"durum":"bekliyor"}])")));
        auto *ekran = new DijitalOdemelerEkrani(o.k(), QString(), 0, &o.pencere);
        ekran->show();
        QTRY_VERIFY(!ekran->belirsizBandi()->isHidden());
        QVERIFY(ekran->belirsizBandi()->findChild<QWidget *>(QStringLiteral("belirsiz_tahsil:5")));
        // Still waiting on the server: "Tekrar dene" sends it again under its id.
        o.sunucu.zarfYanitla("POST", kApi + QStringLiteral("/dijital/odemeler/durum"), 200, true, QString(),
                             {{"id", 5}, {"tahsilat_tarihi", "2026-06-12"}});
        // The band is drawn again with every change of the write: the button is looked up once the
        // read-back is over, and pressed at once.
        const auto tekrar = [ekran] {
            return ekran->belirsizBandi()->findChild<DpxDugme *>(QStringLiteral("tekrarDene"));
        };
        QTRY_VERIFY(tekrar() && tekrar()->isEnabled());
        QTest::mouseClick(tekrar(), Qt::LeftButton);
        QTRY_VERIFY(ekran->belirsizBandi()->isHidden());
        const QList<AlinanIstek> m = o.yazmalar("durum");
        QCOMPARE(m.size(), 2);
        QCOMPARE(m[0].baslik("X-Istek-Kimligi"), m[1].baslik("X-Istek-Kimligi"));
        delete ekran;
    }

    // The client choice: every client of the reply once, in its order, by its name or its
    // number; the filtered client at the end when the reply lacks it.
    void musteriSecenekleri_data() {
        QTest::addColumn<qint64>("cari");
        QTest::addColumn<QString>("secenekler");
        QTest::newRow("all clients") << qint64(0) << "0 Tüm müşteriler|3 Ada|5 Cari #5|4 Bora";
        QTest::newRow("a listed client") << qint64(5) << "0 Tüm müşteriler|3 Ada|5 Cari #5|4 Bora";
        QTest::newRow("a client the reply lacks")
            << qint64(9) << "0 Tüm müşteriler|3 Ada|5 Cari #5|4 Bora|9 Cari #9";
    }
    void musteriSecenekleri() {
        QFETCH(qint64, cari);
        QFETCH(QString, secenekler);
        Ortam o;
        Json s = sayfa(Json::array());
        s["musteriler"] = j(R"([{"cari_id":3,"cari_adi":"Ada"},{"cari_id":5,"cari_adi":""},
                                {"cari_id":3,"cari_adi":"Ada again"},{"cari_id":0,"cari_adi":"None"},
                                {"cari_id":4,"cari_adi":"Bora"},{"cari_id":5,"cari_adi":"Five"}])");
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/odemeler"), 200, true, QString(), s);
        DijitalOdemelerDenetleyici d(o.k(), {.cariId = cari, .sayfa = 1});
        QTRY_VERIFY(d.guncel() && !d.yukleniyor());
        QStringList l;
        for (const auto &[id, ad] : d.musteriSecenekleri())
            l << QString::number(id) + u' ' + ad;
        QCOMPARE(l.join(u'|'), secenekler);
    }

    // Route values set the filters and frame their tile; a tile filters and unfilters; an
    // empty page past the reply's last takes the list to its last page.
    void ekran() {
        Ortam o;
        o.sunucu.isle("GET", kApi + QStringLiteral("/dijital/odemeler"), [](const AlinanIstek &i) {
            const int no = i.sorguDegeri(QStringLiteral("sayfa")).toInt();
            const Json items =
                no >= 3 ? Json::array() : j(R"([{"id":1,"cari_id":42,"tutar":5,"durum":"bekliyor"}])");
            return Yanit::zarf(200, true, QString(), sayfa(items, no, 2));
        });
        auto *ekran = new DijitalOdemelerEkrani(o.k(), QStringLiteral(" gecikti "), 7, &o.pencere);
        ekran->resize(1400, 860);
        ekran->show();
        QTRY_VERIFY(ekran->denetleyici().guncel());
        QCOMPARE(ekran->denetleyici().sorgu().durum, QStringLiteral("gecikti"));
        QCOMPARE(*ekran->musteriSecici()->gosterilen(), qint64(7));
        QCOMPARE(ekran->musteriSecici()->ogeler().last().etiket, QStringLiteral("Cari #7"));
        QVERIFY(!ekran->temizle()->isHidden());
        QTRY_COMPARE(ekran->kutucuklar().size(), 3);
        QVERIFY(ekran->findChild<DpxKpi *>(QStringLiteral("kutu_gecikti"))->ayar().secili);
        AlinanIstek son = o.sunucu.istekler("GET", kApi + QStringLiteral("/dijital/odemeler")).last();
        QCOMPARE(son.sorguDegeri(QStringLiteral("cari_id")), QStringLiteral("7"));
        QCOMPARE(son.sorguDegeri(QStringLiteral("durum")), QStringLiteral("gecikti"));

        ekran->denetleyici().kutucukSec(QStringLiteral("gecikti"));
        QCOMPARE(ekran->denetleyici().sorgu().durum, QString());
        ekran->denetleyici().kutucukSec(QStringLiteral("bekliyor"));
        QCOMPARE(ekran->denetleyici().sorgu().durum, QStringLiteral("bekliyor"));
        ekran->denetleyici().suzgecleriTemizle();
        QTRY_VERIFY(ekran->denetleyici().guncel());
        QVERIFY(ekran->temizle()->isHidden());

        ekran->denetleyici().sayfayaGit(3);
        QTRY_COMPARE(ekran->denetleyici().sorgu().sayfa, 2);
        QTRY_VERIFY(ekran->denetleyici().guncel());
        delete ekran;
    }

    // A page turn: the rows shown stay as they are while the next page loads and are made once
    // when it comes, with its rows, in one reset whatever its names' widths; a filter makes them
    // again at once, as before.
    void sayfaCevrilirkenSatirlarBirKezKurulur() {
        Ortam o;
        o.sunucu.isle("GET", kApi + QStringLiteral("/dijital/odemeler"), [](const AlinanIstek &i) {
            const int no = std::max(1, i.sorguDegeri(QStringLiteral("sayfa")).toInt());
            // The names' widths differ from page to page, the fixed columns' cells do not.
            const QString ad = no == 2 ? QStringLiteral("Cari 2 Uzun Adlı Reklam ve Tanıtım Ajansı")
                                       : QStringLiteral("Cari %1").arg(no);
            const Json items = Json::array({Json{{"id", no},
                                                 {"cari_id", 42},
                                                 {"cari_adi", ad.toStdString()},
                                                 {"tutar", 5},
                                                 {"durum", "bekliyor"}}});
            return Yanit::zarf(200, true, QString(), sayfa(items, no, 3));
        });
        auto *ekran = new DijitalOdemelerEkrani(o.k(), QString(), 0, &o.pencere);
        ekran->resize(1400, 860);
        ekran->show();
        DpxTablo *t = nullptr;
        const auto ad = [&] {
            return t->tabloModeli()->hucre(0, 0).metinHali();
        };
        QTRY_VERIFY((t = ekran->findChild<DpxTablo *>()) && t->tabloModeli()->veriSatiriSayisi() == 1);
        QTRY_VERIFY(ad().contains(QStringLiteral("Cari 1")));
        int kurulus = 0;
        connect(t->tabloModeli(), &QAbstractItemModel::modelReset, this, [&kurulus] { ++kurulus; });
        ekran->denetleyici().sayfayaGit(2);
        QCOMPARE(kurulus, 0);
        QVERIFY(ad().contains(QStringLiteral("Cari 1")));
        QTRY_VERIFY(ekran->denetleyici().guncel() && !ekran->denetleyici().yukleniyor());
        QTRY_VERIFY(ad().contains(QStringLiteral("Cari 2")));
        QTest::qWait(50);
        QCOMPARE(kurulus, 1);
        ekran->denetleyici().durumSec(QStringLiteral("bekliyor"));
        QCOMPARE(kurulus, 2);
        delete ekran;
    }

    // The page came before the rights: its rows stand without actions, and get them once the
    // rights say so, without a page turned.
    void haklarSayfadanSonraGelince() {
        Ortam o;
        Yanit haklar = Yanit::zarf(200, true, QString(), {{"view", true}, {"edit", true}, {"delete", true}});
        haklar.gecikmeMs = 400;
        o.sunucu.yanitla("GET", kApi + QStringLiteral("/dijital/yetkiler"), haklar);
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/odemeler"), 200, true, QString(),
                             sayfa(j(R"([{"id":1,"cari_id":42,"cari_adi":"Deniz Yapı AŞ","tutar":5,
                                          "durum":"bekliyor"}])")));
        auto *ekran = new DijitalOdemelerEkrani(o.k(), QString(), 0, &o.pencere);
        ekran->show();
        DpxTablo *t = nullptr;
        QTRY_VERIFY((t = ekran->findChild<DpxTablo *>()) && t->tabloModeli()->veriSatiriSayisi() == 1);
        const auto eylemler = [&] {
            return t->tabloModeli()->hucre(0, 7).metinHali();
        };
        QVERIFY(ekran->satirEylemleri(ekran->denetleyici().sonSayfa()->liste.odemeler.first()).isEmpty());
        QCOMPARE(eylemler(), QString());
        QTRY_COMPARE(eylemler(), QStringLiteral("Tahsil et"));
        delete ekran;
    }

    // The table at the width a 1100 px window gives a list page (the kit's narrow width) and at
    // that of a 1400 px one: a client name that the room beside the state's pill and the buttons
    // holds (cut at 1100 px before) is shown whole, the pill and the buttons too, and the columns
    // end inside the table, which does not scroll sideways; the wide table keeps its columns as
    // drawn.
    void sutunGenislikleri_data() {
        QTest::addColumn<int>("tabloGenisligi");
        QTest::addColumn<bool>("dar");
        QTest::newRow("1100 px pencere") << 836 << true;
        QTest::newRow("1400 px pencere") << 1136 << false;
    }
    void sutunGenislikleri() {
        QFETCH(int, tabloGenisligi);
        QFETCH(bool, dar);
        Ortam o;
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/yetkiler"), 200, true, QString(),
                             {{"view", true}, {"edit", true}, {"delete", true}});
        const Json items = j(R"([{"id":1,"cari_id":42,"cari_adi":"Deniz Yapı AŞ","tutar":5,
                                  "durum":"bekliyor","durum_ad":"Bekliyor"}])");
        Json sayfaJson = sayfa(items);
        sayfaJson["durumlar"] =
            j(R"({"bekliyor":"Bekliyor","tahsil_edildi":"Tahsil Edildi","iptal":"İptal"})");
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/odemeler"), 200, true, QString(),
                             sayfaJson);
        auto *ekran = new DijitalOdemelerEkrani(o.k(), QString(), 0, &o.pencere);
        ekran->resize(1000, 860);
        ekran->show();
        DpxTablo *t = nullptr;
        QTRY_VERIFY((t = ekran->findChild<DpxTablo *>()) && t->isVisible() &&
                    t->tabloModeli()->rowCount() == 1);
        QTRY_VERIFY(
            !ekran->satirEylemleri(ekran->denetleyici().sonSayfa()->liste.odemeler.first()).isEmpty());
        // The screen around its table: the table given the page's width.
        ekran->resize(ekran->width() - t->width() + tabloGenisligi, 860);
        QTRY_COMPARE(t->width(), tabloGenisligi);
        QVERIFY(!t->yanaKayar());
        const QList<QRectF> sutunlar = t->sutunAlanlari();
        QCOMPARE(sutunlar.size(), 8);
        QVERIFY2(sutunlar.last().right() <= t->viewport()->width(),
                 qPrintable(QString::number(sutunlar.last().right())));
        for (int c = 0; c < 8; ++c) {
            const qreal gereken = t->hucreGenisligi(t->tabloModeli()->hucre(0, c));
            QVERIFY2(
                sutunlar.at(c).width() + 0.5 >= gereken,
                qPrintable(
                    QStringLiteral("sütun %1: %2 < %3").arg(c).arg(sutunlar.at(c).width()).arg(gereken)));
        }
        // The fixed columns as drawn (a caption may widen one; the edges are whole pixels of
        // running sums), or narrower where the names took their room.
        const qreal cizilen[] = {82, 116, 112, 60, 116, 190};
        qreal sabit = 0;
        for (int c = 2; c < 8; ++c) {
            if (!dar)
                QVERIFY2(sutunlar.at(c).width() >= cizilen[c - 2] - 1, qPrintable(QString::number(c)));
            sabit += sutunlar.at(c).width() - cizilen[c - 2];
        }
        if (dar)
            QVERIFY(sabit < -2);
        delete ekran;
    }
};

} // namespace tst_dijital_odemeler

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_dijital_odemeler::TstDijitalOdemeler)
#include "tst_dijital_odemeler.moc"
