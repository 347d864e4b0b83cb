// The order pull on the scripted server with a hand-driven countdown and clock: one request per
// pull, the server's pause, the lasting refusals, and an uncertain pull that is never sent again
// under a second id and is judged by the server's own times whatever the computer's clock says.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/pazaryeri/pzm_cekim.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_pazaryeri_cekim {

namespace {

const QString kCek = QStringLiteral("/api/mobile/pazaryeri/n11/siparis-cek");
const QString kOperasyon = QStringLiteral("/api/mobile/pazaryeri/n11/operasyon");
const QDateTime kSunucuSaati(QDate(2025, 6, 15), QTime(12, 0, 0));

QCoro::Task<> hemen(std::chrono::milliseconds) {
    co_return;
}

Yanit operasyon(const Json &sonElle, const QString &sonraki = {}) {
    Json senkron{{"son", "2025-06-15T11:00:00"}, {"son_elle", sonElle}};
    if (!sonraki.isEmpty())
        senkron["sonraki_elle_izin"] = sonraki.toStdString();
    return Yanit::zarf(200, true, {}, Json{{"senkron", senkron}});
}

struct Bildirim {
    QString baslik, metin;
    bool hata;
};

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    QDateTime saat = kSunucuSaati;
    std::unique_ptr<PzmCekimDenetleyici> c =
        std::make_unique<PzmCekimDenetleyici>(auth.kapsayici, QStringLiteral("n11"));
    QList<Bildirim> bildirimler;

    Ortam() {
        c->zamanlayiciKullanma();
        c->beklemeAyarla(hemen);
        c->saatAyarla([this] { return saat; });
        c->ayarla({.yetenek = {.destek = true}, .yetkili = true, .beklemeSn = 60});
        QObject::connect(c.get(), &PzmCekimDenetleyici::bildirim, c.get(),
                         [this](const QString &b, const QString &m, bool h) {
                             bildirimler.append({b, m, h});
                         });
    }
    void cek() { QVERIFY(bekle(c->cek())); }
    QList<QByteArray> kimlikler() const {
        QList<QByteArray> l;
        for (const AlinanIstek &i : sunucu.istekler("POST", kCek))
            l << i.baslik("X-Istek-Kimligi");
        return l;
    }
};

} // namespace

class TstPazaryeriCekim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What each answer leaves: the toast, the countdown, the pending id, a lasting reason.
    void yanitlar_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("kalan");
        QTest::addColumn<bool>("kalici");
        QTest::newRow("çekildi") << 200
                                 << QByteArray(
                                        R"({"success":true,"data":{"cekilen":12,"yeni":3,"guncellenen":9}})")
                                 << "Siparişler çekildi"
                                 << "12 sipariş · 3 yeni · 9 güncellendi" << 60 << false;
        QTest::newRow("tekrar sirada")
            << 200 << QByteArray(R"({"success":true,"data":{"tekrar":true,"sirada":true}})")
            << "Çekim daha önce yapılmıştı (aynı istek)"
            << "Otomatik çekim 1-2 dakika içinde çalışır; yeni siparişler listeye düşer." << 60 << false;
        QTest::newRow("429 bekle 0") << 429
                                     << QByteArray(
                                            R"({"success":false,"data":{"kod":"cok_sik","bekle_sn":0}})")
                                     << ""
                                     << "" << 60 << false;
        QTest::newRow("429 bekle 25")
            << 429 << QByteArray(R"({"success":false,"data":{"kod":"cok_sik","bekle_sn":25}})") << ""
            << "" << 25 << false;
        QTest::newRow("403")
            << 403
            << QByteArray(R"({"success":false,"message":"Yetki yok.","data":{"yetenek":"orders.edit"}})")
            << ""
            << "" << 0 << true;
        QTest::newRow("501") << 501 << QByteArray(R"({"success":false,"message":"Desteklenmiyor."})") << ""
                             << "" << 0 << true;
        QTest::newRow("409 sürüyor")
            << 409
            << QByteArray(
                   R"({"success":false,"message":"Bu pazaryeri için sipariş çekimi zaten sürüyor.","data":{"kod":"senkron_suruyor"}})")
            << "Çekim yapılamadı"
            << "Bu pazaryeri için sipariş çekimi zaten sürüyor." << 0 << false;
    }
    void yanitlar() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, baslik);
        QFETCH(int, kalan);
        QFETCH(bool, kalici);
        Ortam o;
        o.sunucu.yanitla("GET", kOperasyon, operasyon(nullptr));
        o.sunucu.yanitla("POST", kCek, durum, govde);
        o.cek();
        QCOMPARE(o.sunucu.istekSayisi("POST", kCek), 1);
        QCOMPARE(o.sunucu.sonIstek().json(), Json({{"gun", 3}}));
        QVERIFY(!o.c->cekiliyor());
        QCOMPARE(o.c->kalanSn(), kalan);
        QVERIFY(!o.c->bekleyenKimlik());
        QCOMPARE(!o.c->kaliciNeden().isEmpty(), kalici);
        if (baslik.isEmpty()) {
            QVERIFY(o.bildirimler.isEmpty());
        } else {
            QCOMPARE(o.bildirimler.size(), 1);
            QCOMPARE(o.bildirimler.first().baslik, baslik);
            QTEST(o.bildirimler.first().metin, "metin");
        }
        if (kalici) {
            // Disabled for good, with the server's text, even though the user holds the right.
            QVERIFY(!o.c->etkin());
            QCOMPARE(o.c->ipucu(), o.c->kaliciNeden());
            o.cek();
            QCOMPARE(o.sunucu.istekSayisi("POST", kCek), 1);
        }
        if (kalan > 0) {
            QCOMPARE(o.c->etiket(), QStringLiteral("Şimdi çek · %1 sn").arg(kalan));
            QVERIFY(o.c->ipucu().startsWith(QStringLiteral("İki çekim arasında en az 1 dakika olmalı; ")));
            // A click during the pause sends nothing; the pause runs out second by second.
            o.cek();
            QCOMPARE(o.sunucu.istekSayisi("POST", kCek), 1);
            for (int i = 0; i < kalan; ++i)
                o.c->tik();
            QCOMPARE(o.c->kalanSn(), 0);
            QVERIFY(o.c->etkin());
            QCOMPARE(o.c->etiket(), QStringLiteral("Şimdi çek"));
        }
    }

    // Two quick clicks send one request.
    void ciftTik() {
        Ortam o;
        o.sunucu.yanitla("GET", kOperasyon, operasyon(nullptr));
        o.sunucu.yanitla("POST", kCek, Yanit::zarf(200, true, {}, Json::object()).gecikmeli(100));
        QCoro::Task<> ilk = o.c->cek();
        QVERIFY(o.c->cekiliyor());
        QCOMPARE(o.c->etiket(), QStringLiteral("Çekiliyor…"));
        QVERIFY(!o.c->etkin());
        QVERIFY(bekle(o.c->cek()));
        QVERIFY(bekle(std::move(ilk)));
        QCOMPARE(o.sunucu.istekSayisi("POST", kCek), 1);
    }

    // After a lost answer the verdict comes from the server's "son_elle" read before the first
    // send and after it; the computer's clock minutes ahead or behind gives the same verdict.
    void belirsiz_data() {
        QTest::addColumn<int>("saatFarkiSn");
        QTest::addColumn<QString>("once");
        QTest::addColumn<QString>("sonra");
        QTest::addColumn<QString>("baslik");
        const QString basladi = QStringLiteral("Çekim sunucuda başladı");
        const QString baslamadi = QStringLiteral("Çekim sunucuda başlamadı (doğrulandı)");
        const QString bilinmiyor = QStringLiteral("Çekimin sonucu belirsiz");
        for (const int fark : {0, 600, -600}) {
            const QByteArray ek = "saat " + QByteArray::number(fark);
            QTest::newRow(QByteArray("başladı " + ek).constData()) << fark << "2025-06-15T11:50:00"
                                                                   << "2025-06-15T12:00:02" << basladi;
            QTest::newRow(QByteArray("ilk çekim " + ek).constData()) << fark << ""
                                                                     << "2025-06-15T11:59:57" << basladi;
            QTest::newRow(QByteArray("başlamadı " + ek).constData()) << fark << "2025-06-15T11:50:00"
                                                                     << "2025-06-15T11:50:00" << baslamadi;
            QTest::newRow(QByteArray("hiç yok " + ek).constData()) << fark << ""
                                                                   << "" << baslamadi;
        }
        QTest::newRow("önceki okunamadı") << 0 << "OKUNAMADI"
                                          << "2025-06-15T12:00:02" << bilinmiyor;
        QTest::newRow("sonraki okunamadı") << 0 << "2025-06-15T11:50:00"
                                           << "OKUNAMADI" << bilinmiyor;
    }
    void belirsiz() {
        QFETCH(int, saatFarkiSn);
        QFETCH(QString, once);
        QFETCH(QString, sonra);
        Ortam o;
        o.saat = kSunucuSaati.addSecs(saatFarkiSn);
        const auto oku = [](const QString &t) {
            if (t == u"OKUNAMADI")
                return Yanit::json(200, Json{{"success", true}, {"data", {{"senkron", {{"son", "x"}}}}}});
            return operasyon(t.isEmpty() ? Json() : Json(t.toStdString()));
        };
        o.sunucu.yanitla("GET", kOperasyon, QList<Yanit>{oku(once), oku(sonra)});
        o.sunucu.yanitla("POST", kCek, Yanit::zarf(502, false, QStringLiteral("Bad gateway")));
        o.cek();
        QCOMPARE(o.bildirimler.size(), 1);
        QTEST(o.bildirimler.first().baslik, "baslik");
        // The id stays: the next click repeats the same request, under the same id.
        QVERIFY(o.c->bekleyenKimlik());
        const QString kimlik = *o.c->bekleyenKimlik();
        QVERIFY(kimlik.startsWith(QStringLiteral("pzm-")));
        o.sunucu.yanitla("POST", kCek, Yanit::zarf(200, true, {}, Json{{"tekrar", true}}));
        o.cek();
        QCOMPARE(o.kimlikler(), QList<QByteArray>({kimlik.toLatin1(), kimlik.toLatin1()}));
        QVERIFY(!o.c->bekleyenKimlik());
        QCOMPARE(o.bildirimler.last().baslik, QStringLiteral("Çekim daha önce yapılmıştı (aynı istek)"));
    }

    // While the outcome stays unknown, no click ever sends under a second id; a certain answer
    // lets the next click make a new one.
    void yeniKimlikAncakKesinSonra() {
        Ortam o;
        o.sunucu.yanitla("GET", kOperasyon, operasyon(nullptr));
        o.sunucu.yanitla(
            "POST", kCek,
            QList<Yanit>{Yanit::dusur(), Yanit::zarf(504, false, {}),
                         Yanit::ham(200, "<html>", {{"Content-Type", "text/html"}}),
                         Yanit::zarf(409, false, QStringLiteral("Sürüyor"), Json{{"kod", "senkron_suruyor"}}),
                         Yanit::zarf(200, true, {}, Json::object())});
        for (int i = 0; i < 5; ++i) {
            o.cek();
            o.c->geriSay(0);
        }
        const QList<QByteArray> k = o.kimlikler();
        QCOMPARE(k.size(), 5);
        QCOMPARE(k.at(1), k.at(0));
        QCOMPARE(k.at(2), k.at(0));
        QCOMPARE(k.at(3), k.at(0));
        QVERIFY(k.at(4) != k.at(0));
    }

    // The pause the server names after an uncertain pull, never above ten minutes.
    void belirsizBekleme() {
        Ortam o;
        o.sunucu.yanitla(
            "GET", kOperasyon,
            QList<Yanit>{operasyon(nullptr), operasyon("2025-06-15T12:00:00", "2025-06-15T14:00:00")});
        o.sunucu.yanitla("POST", kCek, Yanit::dusur());
        o.cek();
        QCOMPARE(o.c->kalanSn(), 600);
    }

    void gorunum_data() {
        QTest::addColumn<bool>("destek");
        QTest::addColumn<QString>("neden");
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<bool>("yetkili");
        QTest::addColumn<QString>("kapali");
        QTest::addColumn<QString>("ipucu");
        const QString ipucu = PzmCekimDenetleyici::kIpucu;
        QTest::newRow("etkin") << true << "" << true << true << "" << ipucu;
        QTest::newRow("desteksiz") << false << "" << true << true << ""
                                   << "\"Şimdi çek\" bu pazaryerinde yakında.";
        QTest::newRow("desteksiz nedenli") << false << "Sonra" << true << true << ""
                                           << "Sonra";
        QTest::newRow("kapalı entegrasyon") << true << "" << false << true << ""
                                            << "Entegrasyon kapalı; ayarlar web panelinde.";
        QTest::newRow("yetkisiz") << true << "" << true << false << ""
                                  << PzmHata::yetkiMetni(QStringLiteral("orders.edit"));
        QTest::newRow("ev sahibi nedeni") << true << "" << true << true << "Kayıt reddedildi"
                                          << "Kayıt reddedildi";
    }
    void gorunum() {
        QFETCH(bool, destek);
        QFETCH(QString, neden);
        QFETCH(bool, aktif);
        QFETCH(bool, yetkili);
        QFETCH(QString, kapali);
        Ortam o;
        o.c->ayarla({.yetenek = {.destek = destek, .neden = neden},
                     .entegrasyonAktif = aktif,
                     .yetkili = yetkili,
                     .kapaliNeden = kapali});
        QTEST(o.c->ipucu(), "ipucu");
        QCOMPARE(o.c->etkin(), destek && aktif && yetkili && kapali.isEmpty());
    }

    // The controller gone while a pull is in flight: the pull completes without touching it.
    void gidince() {
        Ortam o;
        o.sunucu.yanitla("GET", kOperasyon, operasyon(nullptr));
        o.sunucu.yanitla("POST", kCek, Yanit::zarf(200, true, {}, Json::object()).gecikmeli(150));
        QCoro::Task<> is = o.c->cek();
        QVERIFY(o.sunucu.istekBekle(2));
        o.c.reset();
        QVERIFY(bekle(std::move(is)));
        QVERIFY(o.bildirimler.isEmpty());
    }
};

} // namespace tst_pazaryeri_cekim

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_cekim::TstPazaryeriCekim)
#include "tst_pazaryeri_cekim.moc"
