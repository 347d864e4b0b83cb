// Currency prices: the records and the query, the settings map, the cards' rules, the screen's
// actions against the scripted server and the whole page against the stand-in.
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/doviz/depo_doviz_ekrani.h"
#include "app/ekranlar/depo/doviz/depo_doviz_istemci.h"
#include "app/ekranlar/depo/doviz/doviz_ayar_karti.h"
#include "app/ekranlar/depo/doviz/doviz_denetleyici.h"
#include "app/ekranlar/depo/doviz/doviz_kartlari.h"
#include "app/ekranlar/depo/fiyat/fiyat_akisi.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_depo_doviz {

namespace {

// Full paths as the scripted server sees them. The client is given a base address ending in
// /api/mobile and adds the rest itself.
const QString kSayfa = QStringLiteral("/api/mobile/depo/doviz");
const QString kOnizle = QStringLiteral("/api/mobile/depo/doviz-onizle");
const QString kGuncelle = QStringLiteral("/api/mobile/depo/doviz-guncelle");
const QString kAyar = QStringLiteral("/api/mobile/depo/doviz-ayar");

// The callbacks in Kayit are plain lambdas that record at once and then return this finished task,
// so a question is noted even before its answer is awaited.
QCoro::Task<bool> cevap(bool evet) {
    co_return evet;
}

QCoro::Task<> bitti() {
    co_return;
}

// What the screen asked and said, with the confirmations answered as told.
struct Kayit {
    // Read at the moment a confirmation is asked, so a change made between two actions affects the
    // next question.
    bool evet = true;
    QStringList sorular, hatalar, bildirimler;
    // Holds the items of the latest confirmation alone: it is overwritten each time, while the
    // other lists grow. It stays empty when nothing was asked.
    QStringList maddeler;
    FiyatArayuzu arayuz;

    // The lambdas capture this, so a Kayit must stay where it was built and outlive the controller
    // or screen that was handed a pointer to its arayuz. Copying it would leave callbacks writing
    // into the old object.
    Kayit() {
        arayuz.onay = [this](QWidget *, QString baslik, QString, DpxOnayAyari ayar) {
            sorular << baslik;
            maddeler = ayar.maddeler;
            return cevap(evet);
        };
        arayuz.hata = [this](QWidget *, QString baslik, QString) {
            hatalar << baslik;
            return bitti();
        };
        arayuz.bildirim = [this](QWidget *, QString mesaj, QString) {
            bildirimler << mesaj;
        };
    }
};

// Many expectations below are worked out from these values: EUR has a manual entry without a rate,
// GBP is listed in "kodlar" but has no rate anywhere, the failed count is 0 although the one
// product row is failed, and "adet" is 0 on page 2 of 60 records. Changing one value can break
// several tests.
Json sayfaJson(bool yazabilir = true) {
    Json j = Json::parse(R"({
        "kodlar": ["USD", "EUR", "GBP"],
        "kur_turleri": [{"deger": "doviz_satis", "ad": "Döviz Satış"}, {"deger": "efektif_satis", "ad": "Efektif Satış"}],
        "yuvarlamalar": [{"deger": "yok", "ad": "Yok"}, {"deger": "x90", "ad": "…,90"}],
        "ayar": {"kur_turu": "doviz_satis", "yuvarlama": "x90", "marj_yuzde": 2.5, "fren_esik_yuzde": 3,
                 "elle_kurlar": {"EUR": null}, "otomatik": true},
        "kurlar": {"USD": 39.5, "EUR": null},
        "tcmb_son": {"USD": 38.5, "EUR": 41.25},
        "tcmb_once": {"USD": 38.5, "EUR": 0},
        "bulten": {"tarih": "2025-03-05", "bulten_no": "2025/44",
                   "turler": [{"tur": "doviz_satis", "ad": "Döviz Satış", "kurlar": {"USD": 38.5}},
                              {"tur": "efektif_satis", "ad": "Efektif Satış", "kurlar": {"USD": 38.6}}]},
        "ozet": {"toplam": 60, "bekliyor": 4, "hata": 0, "guncel": 56, "kod": {"USD": 40, "EUR": 20}},
        "satirlar": [{"id": 1, "ad": "Çay", "para_birimi": "USD", "durum": "hata", "senkron_hata": "HTTP 504",
                      "liste": 10, "kdv_orani": 20, "hesap_eski": 400, "kdv_dahil": false}],
        "toplam": 60, "sayfa": 2, "adet": 0,
        "gecmis": [{"tarih": "2025-03-05", "USD": "38.1", "EUR": 41}, {"tarih": "2025-03-04", "USD": 38.0}],
        "yazabilir": true})");
    // Replaces the value already in the text, so callers can get the same page with or without the
    // write right.
    j["yazabilir"] = yazabilir;
    return j;
}

// The order of the members matters: auth is initialised from sunucu's address, so sunucu has to be
// declared before it. Controllers are declared after this object in the tests and are therefore
// destroyed first.
struct DovizOrtami {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    Kayit kayit;

    // The page answer is in place before any controller exists, because a controller starts
    // loading the page on its own once it is built.
    DovizOrtami() { sunucu.zarfYanitla("GET", kSayfa, 200, true, {}, sayfaJson()); }
};

} // namespace

class TstDepoDoviz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rates as numbers, text with a point, none for null; a manual rate is on even without one;
    // a history row's "tarih" is never a currency.
    void kayitlar() {
        const KurHaritasi h =
            KurHaritasi::oku(Json::parse(R"({"USD": 38.5, "EUR": "41,2", "GBP": null, "JPY": "0.27"})"));
        QCOMPARE(h.kur(QStringLiteral("USD")), std::optional<double>(38.5));
        // "41,2" has a comma, cannot be read as a number and becomes 0. That differs from null,
        // which gives no rate at all.
        QCOMPARE(h.kur(QStringLiteral("EUR")), std::optional<double>(0));
        // A null rate is still listed: var() is true while kur() is empty. Manual rates depend on
        // this difference.
        QVERIFY(h.var(QStringLiteral("GBP")) && !h.kur(QStringLiteral("GBP")));
        QCOMPARE(h.kur(QStringLiteral("JPY")), std::optional<double>(0.27));
        // The order of the JSON text is kept. Sorted by name, EUR would come first.
        QCOMPARE(h.ogeler().first().first, QStringLiteral("USD"));
        const DovizSayfasi p = DovizSayfasi::fromJson(sayfaJson());
        QVERIFY(p.ayar.elleKurlar.var(QStringLiteral("EUR")));
        QVERIFY(!p.ayar.frenBekliyor());
        QCOMPARE(p.gecmis.first().tarih, QStringLiteral("2025-03-05"));
        QCOMPARE(p.gecmis.first().kurlar.kur(QStringLiteral("USD")), std::optional<double>(38.1));
        QVERIFY(!p.gecmis.first().kurlar.var(QStringLiteral("tarih")));
        QCOMPARE(p.kodSayisi(QStringLiteral("EUR")), 20);
        // The fixture has no "hesaplanamadi" count, and a missing count reads as 0.
        QCOMPARE(p.ozetSayi("hesaplanamadi"), 0);
        QCOMPARE(p.kurTuruAdi(QStringLiteral("efektif_satis")), QStringLiteral("Efektif Satış"));
        // A kind the page does not list is shown by its own code.
        QCOMPARE(p.kurTuruAdi(QStringLiteral("banka")), QStringLiteral("banka"));
        const DovizAyari fren = DovizAyari::fromJson(Json::parse(
            R"({"fren_durumu": "onay_bekliyor", "fren_detay": {"EUR": {"eski": "41", "yeni": 42.5, "degisim": "x"}, "USD": 5}})"));
        QVERIFY(fren.frenBekliyor());
        // "USD": 5 is not an object, yet it keeps its row with empty values, so two rows remain.
        QCOMPARE(fren.frenDetay.size(), 2);
        QCOMPARE(fren.frenDetay.first().eski, std::optional<double>(41));
        // An unreadable change is left empty here, unlike an unreadable rate, which becomes 0.
        QVERIFY(!fren.frenDetay.first().degisim && !fren.frenDetay.last().yeni);
        const DovizOnizleme o = DovizOnizleme::fromJson(Json::parse(
            R"({"degisecek": 3, "ornek": [{"ad": "A", "eski": null, "yeni": "12.5"}, 4, {"eski": "x"}]})"));
        // The bare 4 is dropped from the samples, so three entries give two. The brake details
        // above keep such an entry.
        QCOMPARE(o.ornek.size(), 2);
        QVERIFY(!o.ornek.first().eski);
        QCOMPARE(o.ornek.first().yeni, 12.5);
        // The text "x" reads as 0, while the null of the first sample stays empty. An empty old
        // price is what later shows as a first sending.
        QCOMPARE(o.ornek.last().eski, std::optional<double>(0));
    }

    // Qt Test runs sorgu() once for each row. "rota" is the part after the question mark and
    // "istek" is the query expected to reach the server: the code is upper-cased, page 1 is left
    // out and an unreadable page counts as page 1.
    void sorgu_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("istek");
        QTest::newRow("varsayılan") << ""
                                    << "";
        QTest::newRow("sayfa 2, EUR") << "kod=eur&sayfa=2"
                                      << "kod=EUR&sayfa=2";
        QTest::newRow("sayfa 1 gitmez") << "durum=hata&q=cay&sayfa=1"
                                        << "durum=hata&q=cay";
        QTest::newRow("okunmayan sayfa") << "sayfa=x"
                                         << "";
    }
    void sorgu() {
        QFETCH(QString, rota);
        // Goes the whole way from route text to request parameters, so a fault in either the
        // reading or the writing shows up in the comparison.
        const DovizSorgusu s =
            DovizSorgusu::rotadan(RotaParcalari::ayristir(QStringLiteral("/depo/doviz?") + rota).sorgu);
        QUrlQuery q;
        for (const auto &[ad, deger] : s.sorgu())
            q.addQueryItem(ad, deger);
        QTEST(q.toString(), "istek");
        // kopya takes the page explicitly and keeps the fields that are not named. For the row
        // "durum=hata" the status becomes "guncel" while kod stays as it was.
        const DovizSorgusu k = s.kopya(3, {.durum = QStringLiteral("guncel")});
        QCOMPARE(k.sayfa, 3);
        QCOMPARE(k.kod, s.kod);
        QCOMPARE(k.durum, QStringLiteral("guncel"));
    }

    // With a single comma, points are thousands marks and go: "1.234,5" gives 1234.5. Without a
    // comma the digits after the point decide: "1.234" has three and means 1234, "2.5" has one and
    // stays a decimal.
    void sayilar_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("giden");
        QTest::newRow("virgül") << " 2,5 "
                                << "2.5";
        QTest::newRow("binlik ve virgül") << "1.234,5"
                                          << "1234.5";
        QTest::newRow("virgülsüz binlik noktası") << "1.234"
                                                  << "1234";
        QTest::newRow("nokta ve bir rakam ondalıktır") << "2.5"
                                                       << "2.5";
        // Text that is no number is sent unchanged, so it is left to the server to judge.
        QTest::newRow("iki virgül olduğu gibi gider") << "1,2,3"
                                                      << "1,2,3";
        QTest::newRow("boş") << ""
                             << "";
    }
    void sayilar() {
        QFETCH(QString, yazilan);
        QTEST(dovizSunucuSayisi(yazilan), "giden");
        // The other direction, for display: a decimal comma, at most four decimals and no trailing
        // zeros, so 1.234567 is rounded to 1,2346.
        QCOMPARE(dovizSade(2.5), QStringLiteral("2,5"));
        QCOMPARE(dovizSade(3), QStringLiteral("3"));
        QCOMPARE(dovizSade(1.234567), QStringLiteral("1,2346"));
    }

    // The expected text is compared character by character with the dump, so the order of the keys
    // counts as well as their values.
    void ayarHaritasi_data() {
        QTest::addColumn<QString>("marj");
        QTest::addColumn<bool>("eurAcik");
        QTest::addColumn<QString>("eur");
        QTest::addColumn<QByteArray>("beklenen");
        // EUR has the text "41" but its switch is off, so neither of its keys may appear.
        QTest::newRow("marj 2,5, elle yok")
            << "2,5" << false << "41"
            << QByteArray(
                   R"({"kur_turu":"doviz_satis","yuvarlama":"x90","marj_yuzde":"2.5","fren_esik_yuzde":"3"})");
        // An empty margin is sent as "0", but an empty manual rate stays empty next to its "aktif"
        // key: the switch and the rate are separate facts.
        QTest::newRow("boş marj, EUR elle boş")
            << "" << true << ""
            << QByteArray(
                   R"({"kur_turu":"doviz_satis","yuvarlama":"x90","marj_yuzde":"0","fren_esik_yuzde":"3",)"
                   R"("elle_EUR_aktif":"1","elle_EUR":""})");
        QTest::newRow("EUR elle 41,25")
            << "1" << true << "41,25"
            << QByteArray(R"({"kur_turu":"doviz_satis","yuvarlama":"x90","marj_yuzde":"1",)"
                          R"("fren_esik_yuzde":"3","elle_EUR_aktif":"1","elle_EUR":"41.25"})");
    }
    void ayarHaritasi() {
        QFETCH(QString, marj);
        QFETCH(bool, eurAcik);
        QFETCH(QString, eur);
        QFETCH(QByteArray, beklenen);
        DovizAyarGirdisi g{.kurTuru = QStringLiteral("doviz_satis"),
                           .yuvarlama = QStringLiteral("x90"),
                           .marj = marj,
                           .fren = QStringLiteral("3"),
                           .elle = {}};
        // USD is off with a text left in its field in every row, so no USD key may reach the
        // result.
        g.elle.append({.kod = QStringLiteral("USD"), .acik = false, .metin = QStringLiteral("38")});
        g.elle.append({.kod = QStringLiteral("EUR"), .acik = eurAcik, .metin = eur});
        QCOMPARE(dovizAyarHaritasi(g).dump(), beklenen.toStdString());
    }

    // The card starts from the saved settings: 2.5 shows as 2,5 and goes back as 2.5; a manual
    // rate switched on starts from the bulletin's rate, or stays empty with the hint "Kur".
    void ayarKarti() {
        const DovizSayfasi p = DovizSayfasi::fromJson(sayfaJson());
        // Declared before the card because the save callback writes into it by reference.
        QList<Json> kaydedilen;
        DovizAyarKarti kart(p, false,
                            {.otomatik = [](bool) {},
                             .kaydet =
                                 [&kaydedilen](Json j) {
                                     kaydedilen << j;
                                 }});
        QCOMPARE(kart.marj()->metin(), QStringLiteral("2,5"));
        // The label joins the kind's name with its bulletin rate for USD, written with four
        // decimals.
        QCOMPARE(kart.kurTuruSecici()->ogeler().first().etiket, QStringLiteral("Döviz Satış (USD 38,5000)"));
        // EUR is on because its key exists in "elle_kurlar", even though its value is null. That
        // is also why its field is empty.
        QVERIFY(kart.elleAnahtari(QStringLiteral("EUR"))->deger());
        QVERIFY(kart.elleGirdisi(QStringLiteral("EUR"))->metin().isEmpty());
        QVERIFY(kart.elleGirdisi(QStringLiteral("USD"))->saltOkunur());
        // Switching USD on fills in the bulletin's 38.5 and not the 39.5 found in "kurlar", and
        // makes the field editable.
        QTest::mouseClick(kart.elleAnahtari(QStringLiteral("USD")), Qt::LeftButton);
        QCOMPARE(kart.elleGirdisi(QStringLiteral("USD"))->metin(), QStringLiteral("38,5000"));
        QVERIFY(!kart.elleGirdisi(QStringLiteral("USD"))->saltOkunur());
        kart.elleAyarla(QStringLiteral("GBP"), true);
        QVERIFY(kart.elleGirdisi(QStringLiteral("GBP"))->metin().isEmpty());
        QCOMPARE(kart.elleGirdisi(QStringLiteral("GBP"))->alan()->placeholderText(), QStringLiteral("Kur"));
        // Switched off again so that GBP leaves no key in the map compared below.
        kart.elleAyarla(QStringLiteral("GBP"), false);
        kart.kaydet();
        QCOMPARE(kaydedilen.size(), 1);
        // The prefilled "38,5000" goes out as "38.5". EUR was on with an empty field and is sent
        // that way. The manual keys follow the order of "kodlar".
        QCOMPARE(
            kaydedilen.first().dump(),
            std::string(
                R"({"kur_turu":"doviz_satis","yuvarlama":"x90","marj_yuzde":"2.5","fren_esik_yuzde":"3",)"
                R"("elle_USD_aktif":"1","elle_USD":"38.5","elle_EUR_aktif":"1","elle_EUR":""})"));
        // While the card is busy, kaydet() does nothing, even when called directly: the count
        // stays at 1.
        kart.mesgulAyarla(true);
        kart.kaydet();
        QCOMPARE(kaydedilen.size(), 1);
        QVERIFY(!kart.otomatikAnahtari()->etkin());
    }

    // Without the write right nothing can be changed; a saved kind the list lacks shows the first
    // entry and is kept until the user picks one.
    void saltOkurAyarKarti() {
        Json j = sayfaJson(false);
        // "banka" is missing from "kur_turleri", which gives the saved kind that the list cannot
        // show.
        j["ayar"]["kur_turu"] = "banka";
        const DovizSayfasi p = DovizSayfasi::fromJson(j);
        DovizAyarKarti kart(p, false, {});
        // Without the right the save button does not exist at all, so callers have to expect a
        // null pointer.
        QVERIFY(kart.saltOkunur() && !kart.kaydetDugmesi());
        QVERIFY(!kart.otomatikAnahtari()->etkin() && !kart.elleAnahtari(QStringLiteral("USD"))->etkin());
        QVERIFY(kart.marj()->saltOkunur() && !kart.kurTuruSecici()->isEnabled());
        // What the list shows and what the card holds differ here: the first entry is displayed,
        // but girdi() still returns "banka", so a map built from it would not change the kind
        // unasked.
        QCOMPARE(kart.kurTuruSecici()->gosterilen(), std::optional<QString>(QStringLiteral("doviz_satis")));
        QCOMPARE(kart.girdi().kurTuru, QStringLiteral("banka"));
        // The two settings differ in "kur_turu" alone, and that is enough for a different
        // identity.
        QVERIFY(DovizAyarKarti::kimlik(p.ayar) !=
                DovizAyarKarti::kimlik(DovizSayfasi::fromJson(sayfaJson()).ayar));
    }

    void sayfalama_data() {
        QTest::addColumn<qint64>("toplam");
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<int>("adet");
        QTest::addColumn<QString>("metin"); // empty: no footer
        QTest::addColumn<bool>("onceki");
        QTest::addColumn<bool>("sonraki");
        QTest::newRow("tek sayfa") << qint64(25) << 1 << 25 << "" << false << false;
        // A page holds 25 records, so the 26th needs a second page and brings the footer.
        QTest::newRow("26 kayıt, ilk sayfa") << qint64(26) << 1 << 25 << "1–25 / 26" << false << true;
        // An "adet" of 0 falls back to 25 per page: page 2 starts at 1 × 25 + 1 = 26 and ends at
        // 50.
        QTest::newRow("adet 0, sayfa 2") << qint64(60) << 2 << 0 << "26–50 / 60" << true << true;
        // The upper end is capped at the total: page 3 would run from 51 to 75 but stops at 60,
        // and there is no next page.
        QTest::newRow("son sayfa") << qint64(60) << 3 << 25 << "51–60 / 60" << true << false;
    }
    void sayfalama() {
        QFETCH(qint64, toplam);
        QFETCH(int, sayfa);
        QFETCH(int, adet);
        const DovizSayfaBilgisi b = dovizSayfaBilgisi(toplam, sayfa, adet);
        QTEST(b.metin, "metin");
        // var is true exactly when there is a text to show.
        QCOMPARE(b.var, !b.metin.isEmpty());
        QTEST(b.onceki, "onceki");
        QTEST(b.sonraki, "sonraki");
    }

    void kartKurallari() {
        // Not const, because the margin is changed further down.
        DovizSayfasi p = DovizSayfasi::fromJson(sayfaJson());
        QCOMPARE(dovizSembolu(QStringLiteral("GBP")), QStringLiteral("£"));
        QVERIFY(dovizSembolu(QStringLiteral("CHF")).isEmpty());
        // Unchanged rates: up, 0,00 %, red; no previous rate above zero: nothing.
        QCOMPARE(kurDegisimi(p, QStringLiteral("USD"))->metin, QStringLiteral("▲ 0,00%"));
        QVERIFY(kurDegisimi(p, QStringLiteral("USD"))->artis);
        // EUR's previous rate is 0, so no percentage can be worked out. GBP has neither a current
        // nor a previous rate.
        QVERIFY(!kurDegisimi(p, QStringLiteral("EUR")));
        QVERIFY(!kurDegisimi(p, QStringLiteral("GBP")));
        // The manual entry decides, even with a null rate: EUR is shown as fixed and its margin is
        // not mentioned.
        QCOMPARE(kurAltSatiri(p, QStringLiteral("EUR")), QStringLiteral("Sabit kur"));
        QCOMPARE(kurAltSatiri(p, QStringLiteral("USD")), QStringLiteral("Döviz Satış · marj %2,50"));
        // A margin of 0 drops the margin part of the line instead of showing zero per cent.
        p.ayar.marjYuzde = 0;
        QCOMPARE(kurAltSatiri(p, QStringLiteral("USD")), QStringLiteral("Döviz Satış"));
        // Two positive rates draw the line, oldest at the left, 1 px inside its height.
        QCOMPARE(seyirDegerleri(p, QStringLiteral("USD")), (QList<double>{38.0, 38.1}));
        // y grows downwards, so in a height of 26 the lowest rate lies at 25 and the highest at 1.
        // The points are spread over the full width, here from 0 to 100.
        QCOMPARE(seyirNoktalari({38.0, 38.1}, 100, 26), (QList<QPointF>{{0, 25}, {100, 1}}));
        // Equal rates have no range to divide by. They all lie on the lower line, and the middle
        // one of three is at x = 50.
        QCOMPARE(seyirNoktalari({5, 5, 5}, 100, 26).at(1), QPointF(50, 25));
        // Only the newer history row has a EUR rate, and a single value is not enough for a line.
        QVERIFY(seyirDegerleri(p, QStringLiteral("EUR")).size() == 1);
        QCOMPARE(dovizTarihSaat(QStringLiteral("2025-03-05T14:07:00")), QStringLiteral("05.03.2025 14:07"));
        QCOMPARE(dovizTarih(QString()), QStringLiteral("—"));
        // A date that is not complete is shown as it came, while an empty one becomes a dash.
        QCOMPARE(dovizTarih(QStringLiteral("2025-03")), QStringLiteral("2025-03"));
        QCOMPARE(dovizDurumPili(QStringLiteral("hesaplanamadi")).metin, QStringLiteral("Kur yok"));
        QCOMPARE(dovizDurumPili(QStringLiteral("bilinmez")).metin, QStringLiteral("—"));
        // The limits count: 1180 still gives five columns and 1179 drops to three. The width of
        // 1400 in sunucuda() is well above this.
        QCOMPARE(kurKartiSutunu(1180), 5);
        QCOMPARE(kurKartiSutunu(1179), 3);
        QCOMPARE(kurKartiSutunu(559), 1);
    }

    // The products card: "Gönderilemedi" shows only with a count or as the filter, a product
    // without a computed price shows "—" whatever came before, and the pager's text.
    void urunlerKarti() {
        const DovizSayfasi p = DovizSayfasi::fromJson(sayfaJson());
        // Collects the queries the card asks for. The card loads nothing itself; it hands a new
        // query to the callback.
        QList<DovizSorgusu> istenen;
        // The card takes the search field in; the screen takes it back before a card goes.
        DovizUrunlerKarti kart(p, {}, new DpxGirdi, [&istenen](const DovizSorgusu &s) { istenen << s; });
        QStringList etiketler;
        // Three pills, because the failed count is 0 and no filter is set. The order matters,
        // since the tests pick pills by index.
        for (DovizFiltrePili *pil : kart.piller())
            etiketler << pil->etiket();
        QCOMPARE(etiketler, (QStringList{"Tümü  60", "Sırada  4", "Güncel  56"}));
        // The row has an old computed price of 400 but no new one, so the cell must not fall back
        // to the old price.
        QCOMPARE(kart.tablo()->tabloModeli()->hucre(0, 3).metinHali(), QStringLiteral("—"));
        // simplified() joins line breaks and repeated spaces, so the check does not depend on how
        // the cell lays out its lines.
        QCOMPARE(kart.tablo()->tabloModeli()->hucre(0, 0).metinHali().simplified(),
                 QStringLiteral("Çay — · KDV hariç (+%20)"));
        // Page 2 with "adet" 0 uses the same fallback to 25 per page as the sayfalama() rows.
        QCOMPARE(kart.sayfaMetni(), QStringLiteral("26–50 / 60"));
        kart.piller().at(1)->tikla();
        // The page shown is 2, but a new filter starts again from page 1.
        QCOMPARE(istenen.last(), DovizSorgusu{}.kopya(1, {.durum = QStringLiteral("bekliyor")}));
        QTest::mouseClick(kart.oncekiDugmesi(), Qt::LeftButton);
        QCOMPARE(istenen.last().sayfa, 1);
        DovizSorgusu hatali;
        hatali.durum = QStringLiteral("hata");
        DovizUrunlerKarti secili(p, hatali, new DpxGirdi, [](const DovizSorgusu &) {});
        // With the failed filter active, its pill appears despite the count of 0, so the user can
        // see which filter is on. It sits at index 2, before "Güncel".
        QCOMPARE(secili.piller().size(), 4);
        QVERIFY(secili.piller().at(2)->secili());
    }

    // "Update now" goes through the preview: the brake warns and sends nothing, nothing to change
    // is a toast, otherwise the samples are asked about and the update is sent once confirmed.
    void simdiGuncelle_data() {
        QTest::addColumn<QByteArray>("onizleme");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<QString>("bildirim");
        QTest::addColumn<QStringList>("maddeler");
        // Five products would change, but the brake comes first: an error box, no question and no
        // update.
        QTest::newRow("fren") << QByteArray(R"({"degisecek": 5, "fren": true})")
                              << "Kur değişimi onay bekliyor"
                              << "" << QStringList{};
        QTest::newRow("değişecek yok") << QByteArray(R"({"degisecek": 0})") << ""
                                       << "Tüm site fiyatları zaten güncel" << QStringList{};
        // A null old price reads as a first sending. The last item tells the user that 2 samples
        // stand for the 3 products that will change.
        QTest::newRow("onaylı") << QByteArray(
                                       R"({"degisecek": 3, "ornek": [{"ad": "Çay", "eski": null, "yeni": 10},
                                                {"ad": "Un", "eski": 1234.5, "yeni": 1300}]})")
                                << ""
                                << "Tamam"
                                << QStringList{"Çay: ilk gönderim → 10,00 ₺", "Un: 1.234,50 ₺ → 1.300,00 ₺",
                                               "İlk 2 ürün gösteriliyor."};
    }
    void simdiGuncelle() {
        QFETCH(QByteArray, onizleme);
        QFETCH(QString, hata);
        QFETCH(QString, bildirim);
        QFETCH(QStringList, maddeler);
        DovizOrtami o;
        o.sunucu.zarfYanitla("POST", kOnizle, 200, true, {}, Json::parse(onizleme.toStdString()));
        // The answer has no message, so the toast falls back to "Tamam".
        o.sunucu.zarfYanitla("POST", kGuncelle, 200, true, QString());
        DovizDenetleyici d(o.auth.kapsayici, {}, nullptr, &o.kayit.arayuz);
        // The action has to wait for the first page; otherwise the count of page requests further
        // down would not be settled.
        QTRY_VERIFY(d.sonSayfa());
        // The result is true in all three rows, the held one included, so it does not tell whether
        // anything was sent. The records and the request counts do.
        QVERIFY(bekle(d.simdiGuncelle()));
        QCOMPARE(o.kayit.hatalar, hata.isEmpty() ? QStringList{} : QStringList{hata});
        QCOMPARE(o.kayit.maddeler, maddeler);
        // Of the three rows, only the confirmed one has items, so the list also serves as the sign
        // that an update was sent.
        const bool gonderildi = !maddeler.isEmpty();
        QCOMPARE(o.sunucu.istekSayisi("POST", kGuncelle), gonderildi ? 1 : 0);
        if (gonderildi)
            QCOMPARE(o.kayit.sorular, QStringList{QStringLiteral("3 ürünün site fiyatı güncellensin mi?")});
        QCOMPARE(o.kayit.bildirimler, bildirim.isEmpty() ? QStringList{} : QStringList{bildirim});
        // A write that went through reloads the page; nothing else does.
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", kSayfa), gonderildi ? 2 : 1);
        // The busy state has to be released on all three ways out, or the page would stay locked.
        QVERIFY(!d.mesgul());
    }

    // The settings' toast of its own when the server says nothing; a refusal is an error box and
    // no reload; a lost answer says so and reloads to show what happened.
    void ayarKaydet() {
        DovizOrtami o;
        // The answers are used in this order, one for each save, so the three saves below must
        // keep their sequence.
        o.sunucu.yanitla(
            "POST", kAyar,
            QList<Yanit>{
                Yanit::zarf(200, true, QString()),
                Yanit::zarf(422, false, QStringLiteral("Marj %0 ile %100 arasında bir sayı olmalı.")),
                Yanit::dusur()});
        DovizDenetleyici d(o.auth.kapsayici, {}, nullptr, &o.kayit.arayuz);
        QTRY_VERIFY(d.sonSayfa());
        const Json harita{{"kur_turu", "doviz_satis"}, {"marj_yuzde", "2.5"}};
        QVERIFY(bekle(d.ayarKaydet(harita)));
        QCOMPARE(o.kayit.bildirimler, QStringList{QStringLiteral("Kur ayarları kaydedildi")});
        // The map is sent as the body unchanged; the controller adds and removes nothing.
        QCOMPARE(o.sunucu.istekler("POST", kAyar).first().json(), harita);
        // Waits for the first save's reload, so the count of 2 is settled before the refusal is
        // tested.
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", kSayfa), 2);
        QVERIFY(bekle(d.ayarKaydet(harita)));
        // The server's own words become the title of the error box.
        QCOMPARE(o.kayit.hatalar, QStringList{QStringLiteral("Marj %0 ile %100 arasında bir sayı olmalı.")});
        // A fixed wait, because an unwanted reload needs time to show itself. A retrying
        // comparison would pass at once on the count of 2.
        QTest::qWait(50);
        QCOMPARE(o.sunucu.istekSayisi("GET", kSayfa), 2);
        QVERIFY(bekle(d.ayarKaydet(harita)));
        QCOMPARE(o.kayit.hatalar.last(), DovizDenetleyici::kYanitsiz);
        // The setting may have been saved although no answer came, so this error does reload,
        // unlike the refusal.
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", kSayfa), 3);
    }

    // A keystroke waits 320 ms; a text that trims to the current search starts nothing.
    void arama() {
        DovizOrtami o;
        // Starts on page 4 with a search already set, so the test can see both the comparison with
        // the current text and the return to page 1.
        DovizDenetleyici d(o.auth.kapsayici, DovizSorgusu{}.kopya(4, {.q = QStringLiteral("cay")}), nullptr,
                           &o.kayit.arayuz);
        QTRY_VERIFY(d.sonSayfa());
        d.aramaDegisti(QStringLiteral(" cay "));
        QVERIFY(!d.aramaBekliyor());
        d.aramaDegisti(QStringLiteral("ca"));
        QVERIFY(d.aramaBekliyor());
        // Typed before the wait for "ca" is over, so it replaces that text: one more request
        // follows, not two.
        d.aramaDegisti(QStringLiteral("kalem"));
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", kSayfa), 2);
        // The whole query is compared, which also proves that the old page 4 was not sent along.
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(), QStringLiteral("q=kalem"));
        QCOMPARE(d.sorgu().sayfa, 1);
    }

    // The whole page against the stand-in, as a user who may write goes through it: the brake
    // and the failed fetch, the approval, the update after the preview, the fetch, the switch and
    // the settings; the view-only user sees the page and may change nothing.
    void sunucuda() {
        DemoOturumu o;
        QVERIFY(o.kur());
        // Declared before both screens, which keep using its callbacks, and shared by them, so its
        // lists hold everything said in this test.
        Kayit kayit;
        DepoDovizEkrani ekran(*o.oturum, {}, nullptr, &kayit.arayuz);
        // Wide enough for the wide layout that genis() reports below.
        ekran.resize(1400, 860);
        ekran.show();
        QTRY_VERIFY(ekran.kurKartlari());
        QVERIFY(ekran.frenSeridi() && ekran.frenOnayDugmesi() && ekran.hataSeridi());
        QCOMPARE(ekran.kurKartlari()->kartlar().size(), 5);
        QVERIFY(ekran.genis());
        DovizDenetleyici &d = ekran.denetleyici();
        // Counts the recorded requests whose line contains the path. The size is converted to int
        // so that QCOMPARE gets the same type on both sides.
        const auto istek = [&o](const char *yol) {
            return int(
                o.istekler.filter(QStringLiteral("POST /api/mobile/depo/") + QLatin1String(yol)).size());
        };

        // The change is still held, so the preview stops the action and no update request leaves.
        QVERIFY(bekle(d.simdiGuncelle()));
        QCOMPARE(kayit.hatalar, QStringList{QStringLiteral("Kur değişimi onay bekliyor")});
        QCOMPARE(istek("doviz-guncelle"), 0);

        QVERIFY(bekle(d.frenOnay()));
        QCOMPARE(kayit.sorular.last(), QStringLiteral("Kur değişimini onaylıyor musunuz?"));
        QVERIFY(kayit.bildirimler.last().startsWith(QStringLiteral("Yeni kurlar onaylandı")));
        // The strip goes once the reloaded page arrives, which is later than the end of the
        // action, hence the retrying check.
        QTRY_VERIFY(!ekran.frenSeridi());
        // Approving again is refused: nothing is held any more.
        try {
            // Calls the client directly, since the controller would turn the refusal into an error
            // box. The 409 comes from the server itself.
            bekle(depoDovizIstemciProvider(*o.oturum).dovizFrenOnay());
            QFAIL("onay bekleyen değişim yokken kabul edildi");
        } catch (const ApiException &e) {
            QCOMPARE(e.kod(), std::optional<int>(409));
        }

        // The same action as before the approval; now it passes the preview, asks and sends
        // exactly one update.
        QVERIFY(bekle(d.simdiGuncelle()));
        QCOMPARE(istek("doviz-guncelle"), 1);
        QVERIFY(kayit.sorular.last().endsWith(QStringLiteral(" ürünün site fiyatı güncellensin mi?")));
        QVERIFY(!kayit.bildirimler.last().isEmpty());

        QVERIFY(bekle(d.kurYenile()));
        // A successful fetch removes the strip left by the earlier failure.
        QTRY_VERIFY(!ekran.hataSeridi());

        QVERIFY(ekran.ayarKarti()->otomatikAnahtari()->deger());
        QVERIFY(bekle(d.otomatik(false)));
        QTRY_VERIFY(!ekran.ayarKarti()->otomatikAnahtari()->deger());

        // Kept to recognise the change of cards. After the save, the screen puts a new card in its
        // place, so from then on this pointer is good for comparing and must not be dereferenced.
        DovizAyarKarti *eski = ekran.ayarKarti();
        eski->marj()->setMetin(QStringLiteral("4"));
        // Builds the map from what the card holds, so the margin typed above goes with the
        // untouched settings.
        QVERIFY(bekle(d.ayarKaydet(dovizAyarHaritasi(eski->girdi()))));
        QTRY_VERIFY(ekran.ayarKarti() != eski);
        QCOMPARE(ekran.ayarKarti()->marj()->metin(), QStringLiteral("4"));
        // The one error is the brake's from the start; none of the later steps may have added
        // another.
        QVERIFY(kayit.hatalar.size() == 1);

        DemoOturumu salt;
        QVERIFY(salt.kur(6));
        DepoDovizEkrani okur(*salt.oturum, {}, nullptr, &kayit.arayuz);
        QTRY_VERIFY(okur.kurKartlari());
        // For a user without the write right these buttons are null, not merely disabled.
        QVERIFY(!okur.kurYenileDugmesi() && !okur.guncelleDugmesi() && !okur.frenOnayDugmesi());
        QVERIFY(okur.ayarKarti()->saltOkunur());
        try {
            // Goes past the screen to show that the server refuses the write by itself and does
            // not depend on the hidden buttons.
            bekle(depoDovizIstemciProvider(*salt.oturum).dovizOtomatik(true));
            QFAIL("izleyicinin yazması kabul edildi");
        } catch (const ApiException &e) {
            QCOMPARE(e.kod(), std::optional<int>(403));
        }
    }
};

} // namespace tst_depo_doviz

#include "tests/destek/test_kaydi.h"
// This test creates and shows widgets, so it needs the full application object, unlike the
// warehouse client's test.
QTEST_MAIN(tst_depo_doviz::TstDepoDoviz)
#include "tst_depo_doviz.moc"
