// The quote editor's controller against the scripted server: one write at a time in call order
// across every kind, the outcome classes, line edits as layers over confirmed lines, the answers
// applied with their reload decision, new lines and bulk adds with their keys, the lock, the
// drains of closed editors within one sign-in and across two, and the revision's key.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/teklif/editor/tkl_arka_plan.h"
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_anahtar_defteri.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_editor {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

Json j(const char *m) {
    return Json::parse(m);
}

Json kalem(qint64 id, double fiyat, bool hesapli = true) {
    Json k{{"id", id},    {"sira", id - 10}, {"kalem_tipi", "urun"}, {"urun_adi", "K" + std::to_string(id)},
           {"miktar", 1}, {"fiyat", fiyat},  {"para_birimi", "TRY"}};
    if (hesapli)
        k["hesap"] = Json{{"net", fiyat}, {"toplam", fiyat * 1.2}};
    return k;
}

Json belge(double toplam = 36, bool kilit = false) {
    return Json{{"success", true},
                {"data",
                 {{"belge", {{"id", 5}, {"teklif_no", "T-5"}, {"kilit", kilit}}},
                  {"kalemler", Json::array({kalem(11, 10), kalem(12, 10), kalem(13, 10)})},
                  {"hesap", {{"para", {{"TRY", {{"toplam", toplam}}}}}}}}}};
}

Json zarf(Json data) {
    return Json{{"success", true}, {"data", std::move(data)}};
}

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    TeklifIstemci istemci{auth.kapsayici};
    TklAnahtarDefteri defter{&tklAnahtarUret};
    TklArkaPlan arkaPlan;

    Ortam() { sunucu.jsonYanitla("GET", yol("/teklif/belgeler/5"), 200, belge()); }

    QString yol(const QString &alt) const { return kApi + alt; }
    QString kalemYolu(qint64 id) const { return yol(QStringLiteral("/teklif/kalemler/%1").arg(id)); }
    int yuklemeSayisi() const { return sunucu.istekSayisi("GET", yol("/teklif/belgeler/5")); }
    // The writes received, as "path body" without the API prefix.
    QStringList yazmalar() const {
        QStringList l;
        for (const AlinanIstek &i : sunucu.istekler())
            if (i.yontem == "POST")
                l << i.yol.mid(kApi.size()) + QLatin1Char(' ') + QString::fromStdString(i.json().dump());
        return l;
    }

    TklDenetciSahibi denetci(bool yukle = true) {
        TklDenetciSahibi d(new TeklifEditorDenetcisi(&defter, 5, istemci, &arkaPlan));
        if (yukle)
            bekle(d->yukle());
        return d;
    }
};

double fiyati(const TeklifEditorDenetcisi &d, qint64 id) {
    for (const TeklifKalem &k : d.detay()->kalemler)
        if (k.id() == id)
            return k.fiyat();
    return -1;
}

double toplami(const TeklifEditorDenetcisi &d) {
    return d.detay()->hesap.para.isEmpty() ? -1 : d.detay()->hesap.para.first().toplam;
}

// An answer: its status and body, or a cut connection (status 0).
Yanit cevap(int durum, Json govde = Json::object(), int gecikme = 0) {
    Yanit y = durum == 0 ? Yanit::dusur() : Yanit::json(durum, govde);
    return gecikme > 0 ? y.gecikmeli(gecikme) : y;
}

Json kalemCevabi(qint64 id, double fiyat, double toplam) {
    return zarf(Json{{"kalem", kalem(id, fiyat)}, {"hesap", {{"para", {{"TRY", {{"toplam", toplam}}}}}}}});
}

Json hata(int /*durum*/, const char *mesaj, Json data = nullptr) {
    return Json{{"success", false}, {"message", mesaj}, {"data", std::move(data)}};
}

} // namespace

} // namespace tst_teklif_editor

Q_DECLARE_METATYPE(tarvix::TklKayit)
Q_DECLARE_METATYPE(tarvix::TklBekleyenDurum)
Q_DECLARE_METATYPE(tarvix::TklTopluSonuc)

namespace tst_teklif_editor {

class TstTeklifEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Writes of every kind issued at once reach the server one at a time in call order; the one
    // that fails does not stop those behind it; the counters follow.
    void sirayla() {
        Ortam o;
        TklDenetciSahibi d = o.denetci();
        o.sunucu.yanitla("POST", o.kalemYolu(11), cevap(200, kalemCevabi(11, 20, 40), 120));
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/5/alan"), cevap(500, hata(500, "x"), 30));
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/5/not"), cevap(200, zarf({})));
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/5/kalemler/sirala"),
                         cevap(200, zarf({{"hesap", {{"para", {{"TRY", {{"toplam", 40}}}}}}}})));
        o.sunucu.yanitla("POST", o.yol("/teklif/kalemler/13/sil"),
                         cevap(200, zarf({{"hesap", {{"para", {{"TRY", {{"toplam", 28}}}}}}}})));
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/5/banka"),
                         cevap(200, zarf({{"banka", {{"baslik", "Z"}}}})));
        auto t1 = d->kalemGuncelle(11, Json{{"fiyat", 20}});
        auto t2 = d->alanYaz(QStringLiteral("teklif_baslik"), QStringLiteral("Yeni"));
        auto t3 = d->notYaz(QStringLiteral("iç"));
        auto t4 = d->sirala(0, 1);
        auto t5 = d->kalemSil(13);
        auto t6 = d->bankaSec(QStringLiteral("2"));
        QCOMPARE(d->bekleyenYazma(), 6);
        QCOMPARE(d->hesapYazmasi(), 3);
        QVERIFY(d->hesaplaniyor());
        QVERIFY(d->kaydedilmemisVar());
        // The first is at the server, the others wait behind it.
        QVERIFY(o.sunucu.istekBekle(2));
        QTest::qWait(60);
        QCOMPARE(o.yazmalar().size(), 1);
        QVERIFY(bekle(std::move(t1)));
        QCOMPARE(bekle(std::move(t2)), TklKayit::ulasilamadi);
        QCOMPARE(bekle(std::move(t3)), TklKayit::tamam);
        QVERIFY(bekle(std::move(t4)));
        QVERIFY(bekle(std::move(t5)));
        QVERIFY(bekle(std::move(t6)));
        const QStringList beklenen{
            QStringLiteral("/teklif/kalemler/11 {\"fiyat\":20}"),
            QStringLiteral("/teklif/belgeler/5/alan {\"alan\":\"teklif_baslik\",\"deger\":\"Yeni\"}"),
            QStringLiteral("/teklif/belgeler/5/not {\"not\":\"iç\"}"),
            QStringLiteral("/teklif/belgeler/5/kalemler/sirala {\"sira\":[12,11,13]}"),
            QStringLiteral("/teklif/kalemler/13/sil {}"),
            QStringLiteral("/teklif/belgeler/5/banka {\"banka_id\":\"2\"}"),
        };
        QCOMPARE(o.yazmalar(), beklenen);
        QCOMPARE(d->bekleyenYazma(), 0);
        QCOMPARE(d->hesapYazmasi(), 0);
        QVERIFY(!d->hesaplaniyor());
        // The note does not count: the PDF does not change with it.
        QCOMPARE(d->kayitSayisi(), 4);
        QVERIFY(d->sonHata().isEmpty() || d->sonHata() == QStringLiteral("x"));
        QCOMPARE(d->detay()->kalemler.size(), 2);
        QCOMPARE(d->detay()->belge.alan("banka_baslik"), QStringLiteral("Z"));
        QVERIFY(d->ticariDegisti());
    }

    // The outcome of a failed write by its error.
    void kayitTuru_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<bool>("belirsiz");
        QTest::addColumn<TklKayit>("sonuc");
        QTest::newRow("belirsiz") << -1 << QByteArray("{}") << true << TklKayit::ulasilamadi;
        QTest::newRow("belirsiz 502") << 502 << QByteArray("{}") << true << TklKayit::ulasilamadi;
        QTest::newRow("kilit") << 409 << QByteArray(R"({"kilit":true})") << false << TklKayit::reddedildi;
        QTest::newRow("400") << 400 << QByteArray("{}") << false << TklKayit::reddedildi;
        QTest::newRow("409") << 409 << QByteArray("{}") << false << TklKayit::reddedildi;
        QTest::newRow("422") << 422 << QByteArray("{}") << false << TklKayit::reddedildi;
        QTest::newRow("403") << 403 << QByteArray("{}") << false << TklKayit::ulasilamadi;
        QTest::newRow("404") << 404 << QByteArray("{}") << false << TklKayit::ulasilamadi;
        QTest::newRow("500") << 500 << QByteArray("{}") << false << TklKayit::ulasilamadi;
        QTest::newRow("ağ") << -1 << QByteArray("{}") << false << TklKayit::ulasilamadi;
    }
    void kayitTuru() {
        QFETCH(int, durum);
        QFETCH(QByteArray, veri);
        QFETCH(bool, belirsiz);
        QFETCH(TklKayit, sonuc);
        const TeklifHata h(QStringLiteral("m"), durum < 0 ? std::nullopt : std::optional(durum),
                           ApiErrorKind::server, Json::parse(veri.toStdString()), belirsiz);
        QCOMPARE(TeklifEditorDenetcisi::_kayitTuru(h), sonuc);
    }

    // Two edits of line 11 (the second issued while the first is at the server), an edit of line
    // 12 between them: what line 11 shows at once and at the end, and what was sent.
    void katmanlar_data() {
        QTest::addColumn<int>("ilkDurum");   // the first edit's answer: 200, 422 or 0 (cut)
        QTest::addColumn<double>("sonra");   // line 11's price at the end
        QTest::addColumn<int>("yuklemeler"); // loads after the first
        QTest::addColumn<int>("kayit");
        QTest::newRow("ilki kaydedildi") << 200 << 30.0 << 0 << 3;
        QTest::newRow("ilki reddedildi") << 422 << 30.0 << 0 << 2;
        QTest::newRow("ilki belirsiz") << 0 << 30.0 << 1 << 2;
    }
    void katmanlar() {
        QFETCH(int, ilkDurum);
        QFETCH(double, sonra);
        QFETCH(int, yuklemeler);
        QFETCH(int, kayit);
        Ortam o;
        TklDenetciSahibi d = o.denetci();
        // The server answers the saved line with the quantity it was sent, so a layer laid over
        // a stale base would show.
        o.sunucu.yanitla(
            "POST", o.kalemYolu(11),
            QList<Yanit>{
                cevap(ilkDurum,
                      ilkDurum == 200 ? kalemCevabi(11, 20, 40) : hata(422, "Girilen fiyat geçersiz."), 100),
                cevap(200, kalemCevabi(11, 30, 50), 30)});
        o.sunucu.yanitla("POST", o.kalemYolu(12), cevap(200, kalemCevabi(12, 15, 55)));
        auto t1 = d->kalemGuncelle(11, Json{{"fiyat", 20}});
        QCOMPARE(fiyati(*d, 11), 20.0);
        QVERIFY(d->hesaplaniyor());
        QVERIFY(d->isleniyor(11));
        auto t2 = d->kalemGuncelle(12, Json{{"fiyat", 15}});
        auto t3 = d->kalemGuncelle(11, Json{{"miktar", 2}});
        QCOMPARE(fiyati(*d, 11), 20.0);
        QCOMPARE(d->katmanSayisi(11), 2);
        QCOMPARE(bekle(std::move(t1)), ilkDurum == 200);
        // After the first answer the line is its confirmed base (or the old one) with the second
        // layer on top.
        const TeklifKalem ara = *std::find_if(d->detay()->kalemler.cbegin(), d->detay()->kalemler.cend(),
                                              [](const TeklifKalem &k) { return k.id() == 11; });
        QCOMPARE(ara.miktar(), 2.0);
        QCOMPARE(ara.fiyat(), ilkDurum == 200 ? 20.0 : 10.0);
        QVERIFY(d->hesaplaniyor());
        QVERIFY(bekle(std::move(t2)));
        QVERIFY(bekle(std::move(t3)));
        QCOMPARE(fiyati(*d, 11), sonra);
        QCOMPARE(fiyati(*d, 12), 15.0);
        QCOMPARE(d->katmanSayisi(11), 0);
        QVERIFY(d->tabanlar().isEmpty());
        QVERIFY(!d->isleniyor(11));
        QVERIFY(!d->hesaplaniyor());
        QCOMPARE(toplami(*d), 50.0);
        QCOMPARE(o.yuklemeSayisi() - 1, yuklemeler);
        QCOMPARE(d->kayitSayisi(), kayit);
        const QStringList beklenen{QStringLiteral("/teklif/kalemler/11 {\"fiyat\":20}"),
                                   QStringLiteral("/teklif/kalemler/12 {\"fiyat\":15}"),
                                   QStringLiteral("/teklif/kalemler/11 {\"miktar\":2}")};
        QCOMPARE(o.yazmalar(), beklenen);
        // The failure came after the second edit was accepted: its text stays.
        QCOMPARE(d->sonHata().isEmpty(), ilkDurum == 200);
    }

    // A refused edit alone: the line shows its old value and the error stays until the next write.
    void reddedilenDuzenleme() {
        Ortam o;
        TklDenetciSahibi d = o.denetci();
        o.sunucu.yanitla("POST", o.kalemYolu(11), cevap(422, hata(422, "Fiyat uygun değil.")));
        QVERIFY(!bekle(d->kalemGuncelle(11, Json{{"fiyat", 99}})));
        QCOMPARE(fiyati(*d, 11), 10.0);
        QCOMPARE(d->sonHata(), QStringLiteral("Fiyat uygun değil."));
        QVERIFY(!d->hesaplaniyor());
        // Nothing to send: an unknown line, an empty change.
        QVERIFY(!bekle(d->kalemGuncelle(99, Json{{"fiyat", 1}})));
        QVERIFY(!bekle(d->kalemGuncelle(11, Json::object())));
        QCOMPARE(o.yazmalar().size(), 1);
    }

    // The answer of a line write, by its form: the lines and totals shown, and whether the quote
    // is read again.
    void sonucuUygula_data() {
        QTest::addColumn<QByteArray>("cevap");
        QTest::addColumn<bool>("sil");
        QTest::addColumn<double>("fiyat"); // line 11's price after it (-1: gone)
        QTest::addColumn<int>("satir");
        QTest::addColumn<double>("toplam");
        QTest::addColumn<bool>("yeniden");
        QTest::newRow("satır ve toplam")
            << QByteArray(
                   R"({"kalem":{"id":11,"fiyat":20,"hesap":{"net":20}},"hesap":{"para":{"TRY":{"toplam":46}}}})")
            << false << 20.0 << 3 << 46.0 << false;
        QTest::newRow("yalnız toplam, satır hesabı var")
            << QByteArray(
                   R"({"hesap":{"para":{"TRY":{"toplam":46}},"satirlar":{"11":{"net":20},"12":{"net":10},"13":{"net":10}}}})")
            << false << 20.0 << 3 << 46.0 << false;
        QTest::newRow("yalnız toplam, satır hesabı yok")
            << QByteArray(R"({"hesap":{"para":{"TRY":{"toplam":46}}}})") << false << 10.0 << 3 << 36.0
            << true;
        QTest::newRow("tam liste")
            << QByteArray(
                   R"({"kalemler":[{"id":11,"fiyat":20},{"id":14,"fiyat":1}],"hesap":{"para":{"TRY":{"toplam":21}}}})")
            << false << 20.0 << 2 << 21.0 << false;
        QTest::newRow("boş") << QByteArray("{}") << false << 10.0 << 3 << 36.0 << true;
        QTest::newRow("silme, toplamla") << QByteArray(R"({"hesap":{"para":{"TRY":{"toplam":24}}}})") << true
                                         << -1.0 << 2 << 24.0 << false;
        QTest::newRow("silme, toplamsız") << QByteArray("{}") << true << 10.0 << 3 << 36.0 << true;
    }
    void sonucuUygula() {
        QFETCH(QByteArray, cevap);
        QFETCH(bool, sil);
        QFETCH(double, fiyat);
        QFETCH(int, satir);
        QFETCH(double, toplam);
        QFETCH(bool, yeniden);
        Ortam o;
        TklDenetciSahibi d = o.denetci();
        const Json g = zarf(Json::parse(cevap.toStdString()));
        o.sunucu.jsonYanitla("POST", sil ? o.yol("/teklif/kalemler/11/sil") : o.kalemYolu(11), 200, g);
        // The reload shows the server's state before the write, so what came from the answer and
        // what came from the reload differ.
        QVERIFY(sil ? bekle(d->kalemSil(11)) : bekle(d->kalemGuncelle(11, Json{{"fiyat", 20}})));
        QCOMPARE(o.yuklemeSayisi() - 1, int(yeniden));
        QCOMPARE(fiyati(*d, 11), fiyat);
        QCOMPARE(d->detay()->kalemler.size(), satir);
        QCOMPARE(toplami(*d), toplam);
        QVERIFY(!d->hesaplaniyor());
        QVERIFY(d->katmanSayisi(11) == 0);
    }

    // The totals stay "being computed" while another totals-changing write waits.
    void hesaplaniyorBaskaYazmaVarken() {
        Ortam o;
        TklDenetciSahibi d = o.denetci();
        o.sunucu.yanitla("POST", o.kalemYolu(11), cevap(200, kalemCevabi(11, 20, 40), 20));
        o.sunucu.yanitla("POST", o.kalemYolu(12), cevap(200, kalemCevabi(12, 20, 50), 150));
        auto t1 = d->kalemGuncelle(11, Json{{"fiyat", 20}});
        auto t2 = d->kalemGuncelle(12, Json{{"fiyat", 20}});
        QVERIFY(bekle(std::move(t1)));
        QVERIFY(d->hesaplaniyor());
        QVERIFY(bekle(std::move(t2)));
        QVERIFY(!d->hesaplaniyor());
    }

    // New lines: the intent's key, kept while the outcome is open and sent again on the repeat;
    // a definite failure drops it, so the repeat sends a new one.
    void yeniKalem_data() {
        QTest::addColumn<int>("ilk"); // 0: cut, else the status
        QTest::addColumn<TklBekleyenDurum>("durum");
        QTest::addColumn<bool>("gecersiz");
        QTest::addColumn<bool>("ayniAnahtar");
        QTest::newRow("belirsiz") << 0 << TklBekleyenDurum::belirsiz << false << true;
        QTest::newRow("422") << 422 << TklBekleyenDurum::hata << true << false;
        QTest::newRow("500 zarfla") << 500 << TklBekleyenDurum::hata << false << false;
    }
    void yeniKalem() {
        QFETCH(int, ilk);
        QFETCH(TklBekleyenDurum, durum);
        QFETCH(bool, gecersiz);
        QFETCH(bool, ayniAnahtar);
        Ortam o;
        TklDenetciSahibi d = o.denetci();
        const QString yol = o.yol("/teklif/belgeler/5/kalemler");
        const Json eklendi =
            zarf(Json{{"kalem", kalem(14, 5)},
                      {"kalemler", Json::array({kalem(11, 10), kalem(12, 10), kalem(13, 10), kalem(14, 5)})},
                      {"hesap", {{"para", {{"TRY", {{"toplam", 42}}}}}}}});
        o.sunucu.yanitla("POST", yol, QList<Yanit>{cevap(ilk, hata(ilk, "Olmadı.")), cevap(200, eklendi)});
        KalemTaslagi t;
        t.ad = QStringLiteral("Vida");
        t.fiyat = 5;
        QVERIFY(!bekle(d->kalemEkle(t)));
        QCOMPARE(d->bekleyenKalemler().size(), 1);
        const TklBekleyen k = d->bekleyenKalemler().first();
        QCOMPARE(k->durum, durum);
        QCOMPARE(k->gecersiz, gecersiz);
        QVERIFY(!k->hata.isEmpty());
        QVERIFY(k->niyet.startsWith(QStringLiteral("kalem:5:")));
        QCOMPARE(d->bekleyenYazma(), 0);
        QVERIFY(bekle(d->bekleyeniTekrarla(k)));
        QVERIFY(k->eklendi);
        QVERIFY(d->bekleyenKalemler().isEmpty());
        QCOMPARE(d->detay()->kalemler.size(), 4);
        QCOMPARE(toplami(*d), 42.0);
        QVERIFY(d->ticariDegisti());
        const QList<AlinanIstek> l = o.sunucu.istekler("POST", yol);
        QCOMPARE(l.size(), 2);
        const Json govde = l[0].json();
        QCOMPARE(govde.value("urun_adi", ""), "Vida");
        QCOMPARE(govde.value("fiyat", 0.0), 5.0);
        QCOMPARE(l[0].json().value("istemci_anahtari", "") == l[1].json().value("istemci_anahtari", ""),
                 ayniAnahtar);
        // Done: the key went with the intent.
        QVERIFY(!o.defter.var(k->niyet));
    }

    // The bulk add over three drafts: the answers in order → what was sent, the counts and what
    // is left pending.
    void topluEkle_data() {
        QTest::addColumn<QList<int>>("cevaplar"); // per send: 200, a status, or 0 (cut)
        QTest::addColumn<int>("istek");
        QTest::addColumn<TklTopluSonuc>("sonuc");
        QTest::addColumn<bool>("durdu");
        QTest::addColumn<int>("kalan");
        QTest::newRow("hepsi") << QList<int>{200, 200, 200} << 3 << TklTopluSonuc{3, 0, 0, 0} << false << 0;
        QTest::newRow("ikincisi 422")
            << QList<int>{200, 422, 200} << 3 << TklTopluSonuc{2, 1, 0, 0} << false << 1;
        QTest::newRow("ikincisi belirsiz")
            << QList<int>{200, 0, 200} << 2 << TklTopluSonuc{1, 1, 1, 1} << true << 2;
        QTest::newRow("ilki 500") << QList<int>{500, 200, 200} << 1 << TklTopluSonuc{0, 1, 0, 2} << true << 3;
    }
    void topluEkle() {
        QFETCH(QList<int>, cevaplar);
        QFETCH(int, istek);
        QFETCH(TklTopluSonuc, sonuc);
        QFETCH(bool, durdu);
        QFETCH(int, kalan);
        Ortam o;
        TklDenetciSahibi d = o.denetci();
        const QString yol = o.yol("/teklif/belgeler/5/kalemler");
        QList<Yanit> sira;
        qint64 id = 20;
        for (int c : cevaplar)
            sira << cevap(
                c, c == 200 ? zarf(Json{{"kalem", kalem(++id, 1)}, {"hesap", {{"para", Json::object()}}}})
                            : hata(c, "Olmadı."));
        o.sunucu.yanitla("POST", yol, sira);
        QList<KalemTaslagi> taslaklar(3);
        for (int i = 0; i < 3; ++i)
            taslaklar[i].ad = QStringLiteral("T%1").arg(i);
        QCOMPARE(bekle(d->topluEkle(taslaklar)), sonuc);
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), istek);
        QCOMPARE(d->topluDurdu(), durdu);
        QCOMPARE(d->bekleyenKalemler().size(), kalan);
        QVERIFY(!d->topluIs());
        QCOMPARE(d->bekleyenYazma(), 0);
        // The names went in order.
        const QList<AlinanIstek> l = o.sunucu.istekler("POST", yol);
        for (int i = 0; i < l.size(); ++i)
            QCOMPARE(l[i].json().value("urun_adi", ""), "T" + std::to_string(i));
        if (!durdu)
            return;
        // Going on sends the waiting ones; giving them up leaves only the failed.
        if (sonuc.belirsiz) {
            o.sunucu.yanitla("POST", yol,
                             cevap(200, zarf(Json{{"kalem", kalem(40, 1)}, {"hesap", Json::object()}})));
            bekle(d->topluDevam());
            QCOMPARE(d->siradakiSayisi(), 0);
            QCOMPARE(d->bekleyenKalemler().size(), 1);
            QCOMPARE(d->bekleyenKalemler().first()->durum, TklBekleyenDurum::belirsiz);
        } else {
            d->siradakilerdenVazgec();
            QVERIFY(!d->topluDurdu());
            QCOMPARE(d->bekleyenKalemler().size(), 1);
            const TklBekleyen k = d->bekleyenKalemler().first();
            d->bekleyenidenVazgec(k);
            QVERIFY(k->vazgecildi);
            QVERIFY(d->bekleyenKalemler().isEmpty());
            QCOMPARE(o.defter.boyut(), 0);
        }
    }

    // The toast after a paste.
    void topluMetni() {
        const TklTopluSonuc s{3, 1, 1, 6};
        QCOMPARE(s.baslik(), QStringLiteral("Toplu ekleme durdu: 3 kalem eklendi"));
        QCOMPARE(s.altMetin(),
                 QStringLiteral("1 satır eklenemedi (1 belirsiz — \"Tekrar dene\" aynı işlem "
                                "numarasıyla gönderir) · 6 satır sırada bekliyor — \"Devam et\" ile "
                                "sürdürün"));
        QVERIFY(s.hataMi());
        const TklTopluSonuc t{2, 0, 0, 0};
        QCOMPARE(t.baslik(), QStringLiteral("2 kalem eklendi"));
        QVERIFY(t.altMetin().isEmpty());
        QVERIFY(!t.hataMi());
    }

    // Nothing to add, or read-only: every draft counts as failed and nothing is sent.
    void topluEkleGonderilmez() {
        Ortam o;
        TklDenetciSahibi d = o.denetci();
        QCOMPARE(bekle(d->topluEkle({})), (TklTopluSonuc{0, 0, 0, 0}));
        d->yazmaIzniAyarla(false);
        QCOMPARE(bekle(d->topluEkle(QList<KalemTaslagi>(2))), (TklTopluSonuc{0, 2, 0, 0}));
        QVERIFY(!bekle(d->kalemEkle(KalemTaslagi{})));
        QCOMPARE(bekle(d->_yazSonuc([]() -> QCoro::Task<> { co_return; }, TklYazAyari{})),
                 TklKayit::reddedildi);
        QVERIFY(o.yazmalar().isEmpty());
    }

    // The lock refusal: the document turns read-only at once, the writes queued behind it undo
    // themselves unsent, and the quote is read again.
    void kilit() {
        Ortam o;
        TklDenetciSahibi d = o.denetci();
        o.sunucu.yanitla("POST", o.kalemYolu(11),
                         cevap(409, hata(409, "", Json{{"kilit", true}, {"kod", "kilit"}}), 80));
        o.sunucu.jsonYanitla("GET", o.yol("/teklif/belgeler/5"), 200, belge(36, true));
        auto t1 = d->kalemGuncelle(11, Json{{"fiyat", 20}});
        auto t2 = d->kalemGuncelle(12, Json{{"fiyat", 20}});
        KalemTaslagi t;
        t.ad = QStringLiteral("Yeni");
        auto t3 = d->kalemEkle(t);
        auto t4 = d->gorunumKaydet(d->detay()->gorunum.ile(QStringLiteral("logo"), false));
        QCOMPARE(fiyati(*d, 12), 20.0);
        QVERIFY(!bekle(std::move(t1)));
        QVERIFY(!bekle(std::move(t2)));
        QVERIFY(!bekle(std::move(t3)));
        QVERIFY(!bekle(std::move(t4)));
        QVERIFY(d->sunucuKilidi());
        QVERIFY(d->kilitli());
        QVERIFY(!d->duzenlenebilir());
        QCOMPARE(d->sonHata(), TeklifHata::kKilitli);
        QCOMPARE(fiyati(*d, 11), 10.0);
        QCOMPARE(fiyati(*d, 12), 10.0);
        QVERIFY(d->bekleyenKalemler().isEmpty());
        QCOMPARE(o.yazmalar().size(), 1);
        QCOMPARE(o.yuklemeSayisi(), 2);
        QCOMPARE(d->bekleyenYazma(), 0);
        // A locked quote's internal note and status still go.
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/5/not"), cevap(200, zarf({})));
        QCOMPARE(bekle(d->notYaz(QStringLiteral("n"))), TklKayit::tamam);
        QCOMPARE(d->detay()->belge.icNot(), QStringLiteral("n"));
        d->yazmaIzniAyarla(false);
        QCOMPARE(bekle(d->notYaz(QStringLiteral("m"))), TklKayit::reddedildi);
        QCOMPARE(o.yazmalar().size(), 2);
    }

    // An uncertain edit reloads; the shown line is the server's.
    void belirsizDuzenleme() {
        Ortam o;
        TklDenetciSahibi d = o.denetci();
        o.sunucu.yanitla("POST", o.kalemYolu(11), cevap(502, hata(502, "bad gateway")));
        QCOMPARE(bekle(d->_yazSonuc([p = d.get()]() { return p->_sonucuUygula(TeklifKalemSonucu{}); },
                                    TklYazAyari{})),
                 TklKayit::tamam);
        const int once = o.yuklemeSayisi();
        QVERIFY(!bekle(d->kalemGuncelle(11, Json{{"fiyat", 20}})));
        QCOMPARE(d->sonHata(), TeklifHata::kBelirsiz);
        QCOMPARE(o.yuklemeSayisi(), once + 1);
        QCOMPARE(fiyati(*d, 11), 10.0);
    }

    // An uncertain write whose reload shows it stored counts as saved, with no error left; the
    // server may give the value back in its own form. Not shown stored, it stays uncertain.
    void belirsizOkunanKayit_data() {
        QTest::addColumn<QString>("islem"); // "fiyat" (an edit to 20) or "sil" (line 11)
        QTest::addColumn<Json>("sunucuda"); // line 11 as the reload gives it; null: gone
        QTest::addColumn<bool>("saklandi");
        Json metinle = kalem(11, 10);
        metinle["fiyat"] = "20.0000";
        QTest::newRow("düzenleme saklandı") << "fiyat" << kalem(11, 20) << true;
        QTest::newRow("düzenleme metin olarak") << "fiyat" << metinle << true;
        QTest::newRow("düzenleme saklanmadı") << "fiyat" << kalem(11, 10) << false;
        QTest::newRow("düzenlenen satır yok") << "fiyat" << Json() << false;
        QTest::newRow("silme saklandı") << "sil" << Json() << true;
        QTest::newRow("silme saklanmadı") << "sil" << kalem(11, 10) << false;
    }
    void belirsizOkunanKayit() {
        QFETCH(QString, islem);
        QFETCH(Json, sunucuda);
        QFETCH(bool, saklandi);
        Ortam o;
        TklDenetciSahibi d = o.denetci();
        Json sonraki = belge();
        Json kalemler = Json::array({kalem(12, 10), kalem(13, 10)});
        if (!sunucuda.is_null())
            kalemler.insert(kalemler.begin(), sunucuda);
        sonraki["data"]["kalemler"] = kalemler;
        o.sunucu.jsonYanitla("GET", o.yol("/teklif/belgeler/5"), 200, sonraki);
        const QString yol = islem == u"sil" ? o.kalemYolu(11) + QStringLiteral("/sil") : o.kalemYolu(11);
        o.sunucu.yanitla("POST", yol, cevap(502, hata(502, "bad gateway")));
        const int kayit = d->kayitSayisi();
        const bool tamam =
            islem == u"sil" ? bekle(d->kalemSil(11)) : bekle(d->kalemGuncelle(11, Json{{"fiyat", 20}}));
        QCOMPARE(tamam, saklandi);
        QCOMPARE(d->sonHata(), saklandi ? QString() : TeklifHata::kBelirsiz);
        QCOMPARE(d->kayitSayisi(), kayit + (saklandi ? 1 : 0));
        QVERIFY(!d->kaydedilmemisVar());
    }

    // A closed editor with writes queued finishes them; the next editor of the quote loads and
    // writes only after them.
    void arkaPlan() {
        Ortam o;
        TklDenetciSahibi d = o.denetci();
        o.sunucu.yanitla("POST", o.kalemYolu(11), cevap(200, kalemCevabi(11, 20, 40), 100));
        o.sunucu.yanitla("POST", o.kalemYolu(12), cevap(200, kalemCevabi(12, 20, 50), 50));
        KalemTaslagi t;
        t.ad = QStringLiteral("Bekleyen");
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/5/kalemler"), cevap(0));
        d->kalemGuncelle(11, Json{{"fiyat", 20}});
        d->kalemGuncelle(12, Json{{"fiyat", 20}});
        d->kalemEkle(t);
        QPointer<TeklifEditorDenetcisi> eski = d.get();
        d.reset();
        QVERIFY(eski);
        QCOMPARE(o.arkaPlan.parkSayisi(), 1);
        // Opened again at once.
        TklDenetciSahibi yeni = o.denetci(false);
        o.sunucu.yanitla("POST", o.kalemYolu(13), cevap(200, kalemCevabi(13, 20, 60)));
        auto y = yeni->yukle();
        auto w = yeni->kalemGuncelle(13, Json{{"fiyat", 20}});
        QVERIFY(!bekle(std::move(w))); // not loaded yet: nothing to edit
        bekle(std::move(y));
        QVERIFY(yeni->detay());
        QCOMPARE(o.arkaPlan.parkSayisi(), 0);
        QVERIFY(kosulBekle([&] { return !eski; }, 2000));
        // The load came after the three writes.
        const QList<AlinanIstek> l = o.sunucu.istekler();
        QCOMPARE(l.size(), 5);
        QCOMPARE(l.last().yontem, QByteArray("GET"));
        // The uncertain new line's key went with its editor.
        QCOMPARE(o.defter.boyut(), 0);
        QVERIFY(bekle(yeni->kalemGuncelle(13, Json{{"fiyat", 20}})));
    }

    // A sign-out with writes queued: the drain goes with its session. Nothing is sent after it,
    // no coroutine touches the gone client, and the next sign-in's editor of the same quote does
    // not wait.
    void ikiOturum() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        auth.kapsayici.koy(std::make_unique<YetkiReddi>());
        sunucu.jsonYanitla("GET", kApi + QStringLiteral("/teklif/belgeler/5"), 200, belge());
        sunucu.yanitla("POST", kApi + QStringLiteral("/teklif/kalemler/11"),
                       cevap(200, kalemCevabi(11, 20, 40), 150));
        auto oturum = std::make_unique<Kapsayici>(auth.kapsayici, nullptr);
        QPointer<TeklifEditorDenetcisi> eski;
        {
            TklDenetciSahibi d(TeklifEditorDenetcisi::olustur(*oturum, 5));
            bekle(d->yukle());
            d->kalemGuncelle(11, Json{{"fiyat", 20}});
            d->kalemGuncelle(11, Json{{"fiyat", 21}});
            d->kalemGuncelle(11, Json{{"fiyat", 22}});
            eski = d.get();
        }
        QVERIFY(sunucu.istekBekle(2));
        oturum.reset();
        QVERIFY(!eski);
        auto ikinci = std::make_unique<Kapsayici>(auth.kapsayici, nullptr);
        TklDenetciSahibi d(TeklifEditorDenetcisi::olustur(*ikinci, 5));
        sunucu.yanitla("POST", kApi + QStringLiteral("/teklif/kalemler/12"),
                       cevap(200, kalemCevabi(12, 20, 40)));
        QVERIFY(sinirliBekle(d->yukle(), 100));
        QVERIFY(bekle(d->kalemGuncelle(12, Json{{"fiyat", 20}})));
        QTest::qWait(250);
        QCOMPARE(sunucu.istekSayisi("POST", kApi + QStringLiteral("/teklif/kalemler/11")), 1);
    }

    // The revision's key: kept while its outcome is open, also when the error is dismissed; a
    // definite answer or a reload showing the newer revision drops it.
    void revizyon() {
        Ortam o;
        TklDenetciSahibi d = o.denetci();
        const QString yol = o.yol("/teklif/belgeler/5/revizyon");
        o.sunucu.yanitla("POST", yol,
                         QList<Yanit>{cevap(0), cevap(200, zarf({{"id", 6}, {"mukerrer", true}})), cevap(0),
                                      cevap(200, zarf({{"id", 7}}))});
        QVERIFY(!bekle(d->yeniRevizyon()));
        QCOMPARE(d->sonHata(), TeklifHata::kBelirsiz);
        d->hatayiKapat();
        QVERIFY(d->sonHata().isEmpty());
        QVERIFY(d->revizyonNiyeti());
        const std::optional<TeklifYeniBelge> b = bekle(d->yeniRevizyon());
        QVERIFY(b && b->id == 6 && b->mukerrer);
        QVERIFY(!d->revizyonNiyeti());
        // Uncertain again; then the reload shows the newer revision: the next request is new.
        QVERIFY(!bekle(d->yeniRevizyon()));
        Json yeniSurumlu = belge();
        yeniSurumlu["data"]["yeni_surum"] = Json{{"id", 7}, {"teklif_no", "T-5/2"}};
        o.sunucu.jsonYanitla("GET", o.yol("/teklif/belgeler/5"), 200, yeniSurumlu);
        bekle(d->yukle(true));
        QVERIFY(!d->revizyonNiyeti());
        QVERIFY(bekle(d->yeniRevizyon()));
        const QList<AlinanIstek> l = o.sunucu.istekler("POST", yol);
        QCOMPARE(l.size(), 4);
        auto anahtar = [&](int i) {
            return l[i].json().value("istemci_anahtari", "");
        };
        QCOMPARE(anahtar(1), anahtar(0));
        QVERIFY(anahtar(2) != anahtar(1));
        QVERIFY(anahtar(3) != anahtar(2));
        QCOMPARE(o.defter.boyut(), 0);
    }

    // Reordering: at once, clamped, and put back exactly when refused (a line added meanwhile
    // last).
    void sirala() {
        Ortam o;
        Json b = belge();
        b["data"]["kalemler"][0]["sira"] = 7;
        b["data"]["kalemler"][1]["sira"] = 9;
        b["data"]["kalemler"][2].erase("sira");
        o.sunucu.jsonYanitla("GET", o.yol("/teklif/belgeler/5"), 200, b);
        TklDenetciSahibi d = o.denetci();
        const QString yol = o.yol("/teklif/belgeler/5/kalemler/sirala");
        QVERIFY(bekle(d->sirala(1, 1)));
        QVERIFY(!bekle(d->sirala(3, 0)));
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), 0);
        o.sunucu.yanitla("POST", yol, cevap(409, hata(409, "Sıra değişti.")));
        o.sunucu.jsonYanitla("GET", o.yol("/teklif/belgeler/5"), 200, b);
        // The line without a position reads first.
        QCOMPARE(tklKalemIdleri(d->detay()->kalemler), (QList<qint64>{13, 11, 12}));
        auto t = d->sirala(0, 9);
        QCOMPARE(tklKalemIdleri(d->detay()->kalemler), (QList<qint64>{11, 12, 13}));
        QCOMPARE(d->detay()->kalemler[0].sira(), 1);
        QCOMPARE(d->detay()->kalemler[2].sira(), 3);
        QVERIFY(d->hesaplaniyor());
        QVERIFY(!bekle(std::move(t)));
        QCOMPARE(tklKalemIdleri(d->detay()->kalemler), (QList<qint64>{13, 11, 12}));
        QVERIFY(!d->detay()->kalemler[0].json().contains("sira"));
        QCOMPARE(d->detay()->kalemler[1].json()["sira"], Json(7));
        QCOMPARE(d->detay()->kalemler[2].json()["sira"], Json(9));
        QCOMPARE(d->sonHata(), QStringLiteral("Sıra değişti."));
        QCOMPARE(o.sunucu.istekler("POST", yol).first().json(), j(R"({"sira":[11,12,13]})"));
    }

    // Header writes: the same value sends nothing; a failed view save shows the old view again;
    // an image answer without "res_url" reads the quote again.
    void belgeYazmalari() {
        Ortam o;
        TklDenetciSahibi d = o.denetci();
        QCOMPARE(bekle(d->alanYaz(QStringLiteral("teklif_no"), QStringLiteral("T-5"))), TklKayit::tamam);
        QVERIFY(o.yazmalar().isEmpty());
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/5/gorunum"), cevap(422, hata(422, "Olmaz.")));
        const TeklifGorunum eski = d->detay()->gorunum;
        const QString secenek = TeklifGorunum::secenekler().first().first;
        QVERIFY(!bekle(d->gorunumKaydet(eski.ile(secenek, !eski[secenek]))));
        QCOMPARE(d->detay()->gorunum[secenek], eski[secenek]);
        QCOMPARE(d->sonHata(), QStringLiteral("Olmaz."));
        o.sunucu.yanitla("POST", o.yol("/teklif/kalemler/11/gorsel"),
                         cevap(200, zarf({{"res_url", " /r/11.jpg "}})));
        QVERIFY(bekle(d->gorsel(11)));
        QVERIFY(d->sonHata().isEmpty());
        QCOMPARE(d->detay()->kalemler[0].json().value("res_url", ""), "/r/11.jpg");
        QCOMPARE(o.sunucu.istekler().last().json(), j(R"({"islem":"kaldir"})"));
        const int once = o.yuklemeSayisi();
        o.sunucu.yanitla("POST", o.yol("/teklif/kalemler/11/gorsel"), cevap(200, zarf({})));
        QVERIFY(bekle(d->gorsel(11, QStringLiteral("g.jpg"), std::nullopt, QStringLiteral("otomatik"))));
        QCOMPARE(o.yuklemeSayisi(), once + 1);
        // A status conflict reads the quote again and shows the server's words.
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/5/durum"),
                         cevap(409, hata(409, "Önce onay gerekli.")));
        QVERIFY(!bekle(d->durumDegistir(QStringLiteral("gonderildi"), QString())));
        QCOMPARE(o.yuklemeSayisi(), once + 2);
        QCOMPARE(d->sonHata(), QStringLiteral("Önce onay gerekli."));
    }

    // The lines' VAT setting shows at once: a refusal shows the old one again and reads nothing,
    // an accepted one reads the quote again (every line price changes on the server).
    void kdvSatirlari() {
        Ortam o;
        TklDenetciSahibi d = o.denetci();
        const QString eski = d->detay()->kdvSatir;
        const bool dahil = eski != u"dahil";
        const QString yol = o.yol("/teklif/belgeler/5/kalemler/kdv");
        const int once = o.yuklemeSayisi();
        o.sunucu.yanitla("POST", yol, cevap(422, hata(422, "Olmaz.")));
        QVERIFY(!bekle(d->kdvSatirlari(dahil)));
        QCOMPARE(d->detay()->kdvSatir, eski);
        QCOMPARE(d->sonHata(), QStringLiteral("Olmaz."));
        QCOMPARE(o.yuklemeSayisi(), once);
        o.sunucu.yanitla("POST", yol, cevap(200, zarf({})));
        QVERIFY(bekle(d->kdvSatirlari(dahil)));
        QCOMPARE(o.sunucu.istekler("POST", yol).last().json(), (Json{{"dahil", dahil}}));
        QCOMPARE(o.yuklemeSayisi(), once + 1);
    }

    // The live approval: the threshold against the highest line discount, voided by a commercial
    // change saved here.
    void onay_data() {
        QTest::addColumn<QByteArray>("blok");
        QTest::addColumn<double>("iskonto");
        QTest::addColumn<bool>("gerekli");
        QTest::addColumn<bool>("onayli");
        QTest::newRow("eşikte") << QByteArray(R"({"esik":10,"gerekli":true,"onayli":true})") << 10.0 << false
                                << false;
        QTest::newRow("eşik üstü") << QByteArray(R"({"esik":10,"onayli":true})") << 10.5 << true << true;
        QTest::newRow("eşiksiz") << QByteArray(R"({"gerekli":true,"onayli":false})") << 0.0 << true << false;
    }
    void onay() {
        QFETCH(QByteArray, blok);
        QFETCH(double, iskonto);
        QFETCH(bool, gerekli);
        QFETCH(bool, onayli);
        Ortam o;
        Json b = belge();
        b["data"]["onay"] = Json::parse(blok.toStdString());
        b["data"]["kalemler"][1]["iskonto_orani"] = iskonto;
        Json metin{{"id", 19}, {"kalem_tipi", "metin"}, {"iskonto_orani", 90}};
        b["data"]["kalemler"].push_back(metin);
        o.sunucu.jsonYanitla("GET", o.yol("/teklif/belgeler/5"), 200, b);
        TklDenetciSahibi d = o.denetci();
        QCOMPARE(d->onay().gerekli, gerekli);
        QCOMPARE(d->onay().onayli, onayli);
        o.sunucu.yanitla("POST", o.kalemYolu(11), cevap(200, kalemCevabi(11, 20, 40)));
        QVERIFY(bekle(d->kalemGuncelle(11, Json{{"fiyat", 20}})));
        QVERIFY(!d->onay().onayli);
    }

    // Draining: an idle editor at once; otherwise after the writes issued while it waits.
    void bosalt() {
        Ortam o;
        TklDenetciSahibi d = o.denetci();
        QVERIFY(sinirliBekle(d->bosalt(), 50));
        o.sunucu.yanitla("POST", o.kalemYolu(11), cevap(200, kalemCevabi(11, 20, 40), 60));
        d->kalemGuncelle(11, Json{{"fiyat", 20}});
        auto b = d->bosalt();
        d->kalemGuncelle(11, Json{{"fiyat", 21}});
        bekle(std::move(b));
        QCOMPARE(d->bekleyenYazma(), 0);
        QCOMPARE(o.yazmalar().size(), 2);
    }
};

} // namespace tst_teklif_editor

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teklif_editor::TstTeklifEditor)
#include "tst_teklif_editor.moc"
