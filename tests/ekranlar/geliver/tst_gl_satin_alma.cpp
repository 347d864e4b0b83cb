// The label purchase without a window, its replies scripted: which stage each answer leads to,
// whether paying is offered again, that every attempt of one dialog goes under one id and the next
// dialog takes a fresh one, and that an open attempt survives in the pending file for the next
// dialog of the shipment.
#include "app/ekranlar/geliver/geliver_satin_alma.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_gl_satin_alma {

namespace {

GlHata hata(const QString &kod) {
    if (kod == u"belirsiz")
        return GlHata(ModulHatasi(GlHata::kUcretliBelirsiz, std::nullopt, ApiErrorKind::timeout,
                                  Json::object(), {}, true));
    const int durum = kod.left(3).toInt();
    Json veri = Json::object();
    if (kod.size() > 4)
        veri["sebep"] = kod.mid(4).toStdString();
    if (durum == 422)
        veri["guncel_toplam"] = 152.4;
    return GlHata::yanittan(durum, Json{{"success", false}, {"message", ""}, {"data", veri}}, true, true);
}

GlSatinAlmaSonucu sonuc(bool dogrulandi = false) {
    GlSatinAlmaSonucu s;
    s.barkod = QStringLiteral("B1");
    s.etiketUrl = QStringLiteral("https://e/1.pdf");
    s.dogrulandi = dogrulandi;
    return s;
}

// Answers in order: "basari", "belirsiz" or a status with its reason ("409 iptal_edilmis"); the
// checks "bulundu", "yok" or "hata".
struct Betik {
    QStringList gonderimler;
    QStringList kontroller;
    QStringList gidenIdler;
    int kontrolSayisi = 0;
    // The offer each send carried, beside its id.
    QStringList gidenTeklifler{};

    static QCoro::Task<GlSatinAlmaSonucu> gonder(Betik *b, QString id, Json govde) {
        b->gidenIdler << id;
        b->gidenTeklifler << QString::fromStdString(govde.value("offer_id", std::string()));
        const QString cevap =
            b->gonderimler.isEmpty() ? QStringLiteral("basari") : b->gonderimler.takeFirst();
        if (cevap != u"basari")
            throw hata(cevap);
        co_return sonuc();
    }
    static QCoro::Task<std::optional<GlSatinAlmaSonucu>> kontrol(Betik *b) {
        ++b->kontrolSayisi;
        const QString cevap = b->kontroller.isEmpty() ? QStringLiteral("yok") : b->kontroller.takeFirst();
        if (cevap == u"hata")
            throw GlHata(QStringLiteral("Bağlantı yok."), ApiErrorKind::network);
        if (cevap == u"bulundu")
            co_return sonuc(true);
        co_return std::nullopt;
    }

    std::unique_ptr<GlSatinAlmaAkisi> akis(const char *teklif = "t1", double toplam = 120.0) {
        Json govde{{"shipment_id", "g1"}, {"offer_id", teklif}, {"onay_toplam", toplam}, {"onay", true}};
        return std::make_unique<GlSatinAlmaAkisi>(
            std::move(govde), [this] { return kontrol(this); },
            [this](QString id, Json g) { return gonder(this, std::move(id), std::move(g)); });
    }
};

} // namespace

class TstGlSatinAlma : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // adimlar: "g" pay, "k" check; the stage and what is offered after the last step.
    void akis_data() {
        QTest::addColumn<QStringList>("gonderimler");
        QTest::addColumn<QStringList>("kontroller");
        QTest::addColumn<QString>("adimlar");
        QTest::addColumn<int>("asama");
        QTest::addColumn<bool>("gonderebilir");
        QTest::addColumn<bool>("kontrolGerekli");
        QTest::addColumn<bool>("kaliciEngel");
        QTest::addColumn<bool>("bulunamadi");
        QTest::addColumn<bool>("kontrolMesaji");
        const auto a = [](GlSatinAlmaAsamasi x) {
            return int(x);
        };
        using A = GlSatinAlmaAsamasi;
        QTest::newRow("başarı") << QStringList{"basari"} << QStringList{} << "g" << a(A::basarili) << false
                                << false << false << false << false;
        QTest::newRow("süre aşımı") << QStringList{"belirsiz"} << QStringList{} << "g" << a(A::belirsiz)
                                    << false << true << false << false << false;
        QTest::newRow("belirsiz, ödeme tekrar denenmez")
            << QStringList{"belirsiz"} << QStringList{} << "gg" << a(A::belirsiz) << false << true << false
            << false << false;
        QTest::newRow("belirsiz, kontrol bulur")
            << QStringList{"belirsiz"} << QStringList{"bulundu"} << "gk" << a(A::basarili) << false << false
            << false << false << false;
        QTest::newRow("belirsiz, kontrol bulamaz") << QStringList{"belirsiz"} << QStringList{"yok"} << "gk"
                                                   << a(A::hata) << true << false << false << true << false;
        QTest::newRow("bulamaz, yeniden öder")
            << QStringList{"belirsiz", "basari"} << QStringList{"yok"} << "gkg" << a(A::basarili) << false
            << false << false << false << false;
        QTest::newRow("kontrol başarısız") << QStringList{"belirsiz"} << QStringList{"hata"} << "gk"
                                           << a(A::belirsiz) << false << true << false << false << true;
        QTest::newRow("409 iptal") << QStringList{"409 iptal_edilmis"} << QStringList{} << "g" << a(A::hata)
                                   << false << false << true << false << false;
        QTest::newRow("409 bağlı değil") << QStringList{"409 bagli_degil"} << QStringList{} << "g"
                                         << a(A::hata) << false << false << true << false << false;
        QTest::newRow("409 başka") << QStringList{"409 islemde"} << QStringList{} << "g" << a(A::hata)
                                   << false << true << false << false << false;
        QTest::newRow("409 başka, kontrol bulur")
            << QStringList{"409 islemde"} << QStringList{"bulundu"} << "gk" << a(A::basarili) << false
            << false << false << false << false;
        QTest::newRow("422") << QStringList{"422"} << QStringList{} << "g" << a(A::hata) << false << false
                             << true << false << false;
        QTest::newRow("402, yükleyip yeniden") << QStringList{"402", "basari"} << QStringList{} << "gg"
                                               << a(A::basarili) << false << false << false << false << false;
        QTest::newRow("402") << QStringList{"402"} << QStringList{} << "g" << a(A::hata) << true << false
                             << false << false << false;
        QTest::newRow("502 api_hata") << QStringList{"502 api_hata"} << QStringList{} << "g" << a(A::hata)
                                      << true << false << false << false << false;
        // After an open attempt, a refusal of the same id proves nothing: the first may be stored.
        QTest::newRow("belirsizden sonra 402")
            << QStringList{"belirsiz", "402"} << QStringList{"yok"} << "gkg" << a(A::belirsiz) << false
            << true << false << false << false;
    }
    void akis() {
        QFETCH(QStringList, gonderimler);
        QFETCH(QStringList, kontroller);
        QFETCH(QString, adimlar);
        Betik b{.gonderimler = gonderimler, .kontroller = kontroller, .gidenIdler = {}};
        std::unique_ptr<GlSatinAlmaAkisi> a = b.akis();
        QVERIFY(!a->gonderebilir());
        a->onayla(true);
        QVERIFY(a->gonderebilir());
        for (const QChar c : adimlar) {
            if (c == u'g')
                bekle(a->gonder());
            else
                bekle(a->kontrolEt());
        }
        QTEST(int(a->asama()), "asama");
        QTEST(a->gonderebilir(), "gonderebilir");
        QTEST(a->kontrolGerekli(), "kontrolGerekli");
        QTEST(a->kaliciEngel(), "kaliciEngel");
        QTEST(a->bulunamadi(), "bulunamadi");
        QTEST(!a->kontrolMesaji().isEmpty(), "kontrolMesaji");
        // Every attempt of the dialog went under its one id.
        for (const QString &id : b.gidenIdler)
            QCOMPARE(id, a->istekId());
        if (a->asama() == GlSatinAlmaAsamasi::basarili)
            QVERIFY(a->sonuc());
        if (a->kontrolMesaji().size())
            QVERIFY(a->kontrolMesaji().startsWith(QStringLiteral("Durum sorgulanamadı: ")));
        if (a->bulunamadi())
            QCOMPARE(a->hata()->message(), GlSatinAlmaAkisi::kBulunamadi);
    }

    void kimlikVeOnay() {
        Betik b;
        std::unique_ptr<GlSatinAlmaAkisi> ilk = b.akis();
        std::unique_ptr<GlSatinAlmaAkisi> ikinci = b.akis();
        QCOMPARE(ilk->istekId().size(), 36);
        QVERIFY(ilk->istekId() != ikinci->istekId());
        QVERIFY(modulIslemIdGecerli(ilk->istekId()));
        // Unticked or with a balance that does not cover it, nothing is sent.
        bekle(ilk->gonder());
        QCOMPARE(b.gidenIdler.size(), 0);
        ilk->onayla(true);
        ilk->bakiyeEngeliAyarla(true);
        QVERIFY(!ilk->gonderebilir());
        ilk->bakiyeEngeliAyarla(false);
        bekle(ilk->gonder());
        QCOMPARE(b.gidenIdler, QStringList{ilk->istekId()});
        // A done purchase keeps its tick and cannot be sent again.
        ilk->onayla(false);
        QVERIFY(ilk->onaylandi());
        QVERIFY(!ilk->gonderebilir());
    }

    // The attempt is on disk before it goes; the dialog closed on an open outcome leaves it, and
    // the next dialog of the shipment takes up its id and body, so a resend is the same purchase.
    void bekleyenKayit() {
        GeciciVeriKlasoru klasor;
        auto dosya = std::make_shared<BekleyenYazmalar>(QStringLiteral("geliver"), 1, 1);
        Betik b{.gonderimler = {"belirsiz", "basari"}, .kontroller = {"yok"}, .gidenIdler = {}};
        QString ilkId;
        {
            std::unique_ptr<GlSatinAlmaAkisi> a = b.akis();
            QVERIFY(!a->bekleyenDosyasiAyarla(dosya, QStringLiteral("g1")));
            ilkId = a->istekId();
            a->onayla(true);
            bekle(a->gonder());
            QCOMPARE(a->asama(), GlSatinAlmaAsamasi::belirsiz);
            const std::optional<BekleyenYazma> k = dosya->al(GlSatinAlmaAkisi::anahtar(QStringLiteral("g1")));
            QVERIFY(k);
            QCOMPARE(k->kimlik, ilkId);
            QCOMPARE(k->govde.value("offer_id", ""), "t1");
        }
        std::unique_ptr<GlSatinAlmaAkisi> yeni = b.akis();
        QVERIFY(yeni->bekleyenDosyasiAyarla(dosya, QStringLiteral("g1")));
        QVERIFY(yeni->oncekinden());
        QCOMPARE(yeni->istekId(), ilkId);
        QCOMPARE(yeni->asama(), GlSatinAlmaAsamasi::belirsiz);
        QVERIFY(!yeni->gonderebilir());
        bekle(yeni->kontrolEt());
        QVERIFY(yeni->gonderebilir());
        bekle(yeni->gonder());
        QCOMPARE(yeni->asama(), GlSatinAlmaAsamasi::basarili);
        QCOMPARE(b.gidenIdler, (QStringList{ilkId, ilkId}));
        QVERIFY(!dosya->al(GlSatinAlmaAkisi::anahtar(QStringLiteral("g1"))));
    }

    // A purchase of offer B left open, then the shipment's next dialog shows offer A: the box
    // checks B by itself first; bought, it says so and pays nothing for A; not bought, B's record
    // goes and A is paid under the dialog's own id with A's body. Never B's body for A's tick.
    void baskaTeklifOnceSonuclanir_data() {
        QTest::addColumn<QString>("kontrol");
        QTest::newRow("B alınmış") << QStringLiteral("bulundu");
        QTest::newRow("B alınmamış") << QStringLiteral("yok");
    }
    void baskaTeklifOnceSonuclanir() {
        QFETCH(QString, kontrol);
        GeciciVeriKlasoru klasor;
        auto dosya = std::make_shared<BekleyenYazmalar>(QStringLiteral("geliver"), 1, 1);
        const QString anahtar = GlSatinAlmaAkisi::anahtar(QStringLiteral("g1"));
        Betik b{.gonderimler = {"belirsiz", "basari"}, .kontroller = {kontrol}, .gidenIdler = {}};
        QString bId;
        {
            std::unique_ptr<GlSatinAlmaAkisi> bAkisi = b.akis("t2", 90.13);
            bAkisi->bekleyenDosyasiAyarla(dosya, QStringLiteral("g1"));
            bId = bAkisi->istekId();
            bAkisi->onayla(true);
            bekle(bAkisi->gonder());
            QCOMPARE(bAkisi->asama(), GlSatinAlmaAsamasi::belirsiz);
        }
        std::unique_ptr<GlSatinAlmaAkisi> a = b.akis("t1", 70.69);
        QVERIFY(a->bekleyenDosyasiAyarla(dosya, QStringLiteral("g1")));
        QTRY_VERIFY(a->asama() != GlSatinAlmaAsamasi::kontrolEdiliyor);
        QCOMPARE(b.kontrolSayisi, 1);
        QVERIFY(a->istekId() != bId);
        QCOMPARE(a->govde().value("offer_id", ""), "t1");
        QVERIFY(!dosya->al(anahtar));
        if (kontrol == u"bulundu") {
            QCOMPARE(a->asama(), GlSatinAlmaAsamasi::basarili);
            QVERIFY(a->alinanBaskaTeklif());
            QCOMPARE(a->alinanBaskaTeklif()->value("offer_id", ""), "t2");
            a->onayla(true);
            bekle(a->gonder());
            QCOMPARE(b.gidenTeklifler, QStringList{"t2"});
            return;
        }
        QCOMPARE(a->asama(), GlSatinAlmaAsamasi::bekliyor);
        QVERIFY(a->baskaTeklifAlinmadi());
        QVERIFY(!a->gonderebilir());
        a->onayla(true);
        bekle(a->gonder());
        QCOMPARE(a->asama(), GlSatinAlmaAsamasi::basarili);
        QCOMPARE(b.gidenIdler, (QStringList{bId, a->istekId()}));
        QCOMPARE(b.gidenTeklifler, (QStringList{"t2", "t1"}));
        QVERIFY(!dosya->al(anahtar));
    }
};

} // namespace tst_gl_satin_alma

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_gl_satin_alma::TstGlSatinAlma)
#include "tst_gl_satin_alma.moc"
