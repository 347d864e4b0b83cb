// Product feedback: the routes, the dates, the client's requests on the scripted server, a send
// whose answer was lost (kept, reloaded, asked about, resent under the same id; a changed input
// under a new one), the screen's readings of odd answers, and against the stand-in a dropped
// answer stored once after the confirmed resend.
#include "app/ekranlar/geri_bildirim/gb_ekrani.h"
#include "app/ekranlar/geri_bildirim/gb_istemci.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_geri_bildirim {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
using OJson = nlohmann::ordered_json;

QByteArray zarf(const OJson &data) {
    return QByteArray::fromStdString(OJson{{"success", true}, {"data", data}}.dump());
}

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    int soruldu = 0;
    bool cevap = true;

    Ortam() { liste(OJson::array()); }
    Kapsayici &k() { return auth.kapsayici; }
    QString yol(const QString &alt) const { return kApi + alt; }
    void liste(const OJson &kayitlar,
               const OJson &durumlar = OJson{{"yeni", "Yeni"}, {"cozuldu", "Çözüldü"}}) {
        sunucu.yanitla("GET", yol(QStringLiteral("/geri-bildirim")), 200,
                       zarf({{"kayitlar", kayitlar}, {"durumlar", durumlar}, {"firma_kapsami", false}}));
    }
    GbSoru soru() {
        return [this](QWidget *) -> QCoro::Task<bool> {
            ++soruldu;
            co_return cevap;
        };
    }
};

// The parts' names in their order, a file part as name[file name].
QStringList parcaAdlari(const QByteArray &g) {
    QStringList adlar;
    qsizetype i = 0;
    const QByteArray onek = "form-data; name=\"";
    while ((i = g.indexOf(onek, i)) >= 0) {
        i += onek.size();
        const qsizetype s = g.indexOf('"', i);
        QString ad = QString::fromUtf8(g.mid(i, s - i));
        if (g.mid(s, 12) == "\"; filename=") {
            const qsizetype f = g.indexOf('"', s + 13);
            ad += u'[' + QString::fromUtf8(g.mid(s + 13, f - s - 13)) + u']';
        }
        adlar << ad;
        i = s;
    }
    return adlar;
}

} // namespace

class TstGeriBildirim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rotalar_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<bool>("bizim");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<qint64>("secili");
        QTest::newRow("liste") << "/geri-bildirim" << true << "" << qint64(0);
        QTest::newRow("süzgeç ve seçim") << "/geri-bildirim?durum=yeni&id=7" << true << "yeni" << qint64(7);
        QTest::newRow("sayı olmayan id") << "/geri-bildirim?id=abc" << true << "" << qint64(0);
        QTest::newRow("yolda numara, sorgu okunmaz")
            << "/geri-bildirim/7?durum=yeni" << true << "" << qint64(7);
        QTest::newRow("numara değil") << "/geri-bildirim/abc" << false << "" << qint64(0);
        QTest::newRow("başka yol") << "/geri-bildirimler" << false << "" << qint64(0);
    }
    void rotalar() {
        QFETCH(QString, rota);
        QFETCH(bool, bizim);
        QFETCH(QString, durum);
        QFETCH(qint64, secili);
        const std::optional<GbRotaAyari> a = gbRotaAyari(rota);
        QCOMPARE(a.has_value(), bizim);
        if (!a)
            return;
        QCOMPARE(a->durum, durum);
        QCOMPARE(a->secili, secili);
    }

    void tarih_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("boşluklu") << "2025-03-02 09:05"
                                  << "02.03.2025 09:05";
        QTest::newRow("ISO, bölge çevrilmez") << "2025-03-02T09:05:00Z"
                                              << "02.03.2025 09:05";
        QTest::newRow("tarih değil") << "dün"
                                     << "dün";
    }
    void tarih() {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        QCOMPARE(gbTarih(metin), beklenen);
    }

    // The filter goes only when set; a reply is JSON; a new record is a form in the given order,
    // the picture last, each write under its request id.
    void istekler() {
        Ortam o;
        GbIstemci istemci(*o.auth.client);
        bekle(istemci.liste(QString()));
        QVERIFY(o.sunucu.sonIstek().sorgu.isEmpty());
        bekle(istemci.liste(QStringLiteral("yeni")));
        QCOMPARE(o.sunucu.sonIstek().sorgu.query(), QStringLiteral("durum=yeni"));
        o.sunucu.yanitla("POST", o.yol(QStringLiteral("/geri-bildirim/4/mesaj")), 200, zarf(nullptr));
        bekle(istemci.mesaj(4, QStringLiteral("Teşekkürler"), QStringLiteral("k-1")));
        AlinanIstek m = o.sunucu.sonIstek();
        QCOMPARE(OJson::parse(m.govde.toStdString()), (OJson{{"mesaj", "Teşekkürler"}}));
        QCOMPARE(m.baslik("X-Istek-Kimligi"), QByteArray("k-1"));
        o.sunucu.yanitla("POST", o.yol(QStringLiteral("/geri-bildirim/gonder")), 200,
                         zarf({{"ticket_no", "GB-00041"}}));
        const QString no = bekle(istemci.gonder(
            QStringLiteral("hata"), QStringLiteral("Başlık"), QString(),
            YuklenecekGorsel{QStringLiteral("ekran.png"), QByteArray("\x89PNG", 4)}, QStringLiteral("k-2")));
        QCOMPARE(no, QStringLiteral("GB-00041"));
        const AlinanIstek g = o.sunucu.sonIstek();
        QCOMPARE(parcaAdlari(g.govde), (QStringList{"tur", "baslik", "aciklama", "sayfa_basligi",
                                                    "istemci_bilgi", "goruntu[ekran.png]"}));
        QVERIFY(g.govde.contains("\r\n\r\nTarvix Masaüstü " TARVIX_SURUM "\r\n"));
        QVERIFY(g.govde.contains("\r\n\r\nMasaüstü uygulaması\r\n"));
        QCOMPARE(g.baslik("X-Istek-Kimligi"), QByteArray("k-2"));
    }

    // A send whose answer was lost keeps the input, reloads the list and asks before the next
    // send; the same input goes under the same id, a changed one under a new id.
    void belirsizGonderim() {
        Ortam o;
        const QString yol = o.yol(QStringLiteral("/geri-bildirim/gonder"));
        o.sunucu.yanitla(
            "POST", yol,
            QList<Yanit>{Yanit::dusur(), Yanit::dusur(), Yanit::ham(200, zarf({{"ticket_no", "GB-9"}}))});
        int yuklendi = 0;
        YeniBildirimPenceresi p(
            o.k(), [&] { ++yuklendi; }, o.soru());
        p.baslik()->setText(QStringLiteral("Rapor yavaş"));
        QSignalSpy gitti(&p, &YeniBildirimPenceresi::gonderildi);
        bekle(p._kaydet());
        QVERIFY(p.belirsiz());
        QVERIFY(p.hata().contains(QStringLiteral("kaydedilmiş olabilir")));
        QCOMPARE(yuklendi, 1);
        QCOMPARE(p.baslik()->text(), QStringLiteral("Rapor yavaş"));
        const QByteArray ilk = o.sunucu.istekler("POST", yol).last().baslik("X-Istek-Kimligi");
        o.cevap = false;
        bekle(p._kaydet());
        QCOMPARE(o.soruldu, 1);
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), 1);
        o.cevap = true;
        bekle(p._kaydet());
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), 2);
        QCOMPARE(o.sunucu.istekler("POST", yol).last().baslik("X-Istek-Kimligi"), ilk);
        p.aciklama()->setPlainText(QStringLiteral("Stok raporu bir dakika sürüyor."));
        bekle(p._kaydet());
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), 3);
        QVERIFY(o.sunucu.istekler("POST", yol).last().baslik("X-Istek-Kimligi") != ilk);
        QCOMPARE(gitti.size(), 1);
        QCOMPARE(gitti.first().first().toString(), QStringLiteral("GB-9"));
    }

    // A reply in a thread whose answer was lost: kept, the thread read again, asked about, and
    // resent under the same id; one character is never sent.
    void belirsizYanit() {
        Ortam o;
        o.sunucu.yanitla("GET", o.yol(QStringLiteral("/geri-bildirim/4")), 200,
                         zarf({{"kayit", {{"id", 4}, {"baslik", "Rapor"}}}, {"mesajlar", OJson::array()}}));
        const QString yol = o.yol(QStringLiteral("/geri-bildirim/4/mesaj"));
        o.sunucu.yanitla("POST", yol, QList<Yanit>{Yanit::dusur(), Yanit::ham(200, zarf(nullptr))});
        int liste = 0;
        GbDetay d(
            o.k(), 4, [&] { ++liste; }, o.soru());
        QVERIFY(QTest::qWaitFor([&] { return d.kayit().has_value(); }, 3000));
        QCOMPARE(liste, 1);
        d.girdi()->setText(QStringLiteral("x"));
        bekle(d._gonder());
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), 0);
        const int okuma = o.sunucu.istekSayisi("GET", o.yol(QStringLiteral("/geri-bildirim/4")));
        d.girdi()->setText(QStringLiteral("Hâlâ yavaş"));
        bekle(d._gonder());
        QVERIFY(d.belirsiz());
        QVERIFY(d.duyuru().contains(QStringLiteral("kaydedilmiş olabilir")));
        QCOMPARE(d.girdi()->text(), QStringLiteral("Hâlâ yavaş"));
        QVERIFY(o.sunucu.istekSayisi("GET", o.yol(QStringLiteral("/geri-bildirim/4"))) > okuma);
        QCOMPARE(liste, 1);
        const QByteArray ilk = o.sunucu.istekler("POST", yol).last().baslik("X-Istek-Kimligi");
        bekle(d._gonder());
        QCOMPARE(o.soruldu, 1);
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), 2);
        QCOMPARE(o.sunucu.istekler("POST", yol).last().baslik("X-Istek-Kimligi"), ilk);
        QVERIFY(!d.belirsiz());
        QVERIFY(d.girdi()->text().isEmpty());
    }

    // A reply asked for again while it is on its way sends nothing more; once answered the box is
    // free and empty.
    void yanitBirKez() {
        Ortam o;
        o.sunucu.yanitla("GET", o.yol(QStringLiteral("/geri-bildirim/4")), 200,
                         zarf({{"kayit", {{"id", 4}, {"baslik", "Rapor"}}}, {"mesajlar", OJson::array()}}));
        const QString yol = o.yol(QStringLiteral("/geri-bildirim/4/mesaj"));
        o.sunucu.yanitla("POST", yol, Yanit::ham(200, zarf(nullptr)).gecikmeli(300));
        GbDetay d(o.k(), 4, {}, o.soru());
        QVERIFY(QTest::qWaitFor([&] { return d.kayit().has_value(); }, 3000));
        d.girdi()->setText(QStringLiteral("Teşekkürler"));
        QCoro::Task<> ilk = d._gonder();
        QVERIFY(d.gonderiliyor());
        bekle(d._gonder());
        bekle(std::move(ilk));
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), 1);
        QVERIFY(!d.gonderiliyor() && !d.belirsiz());
        QVERIFY(d.girdi()->text().isEmpty());
    }

    // Nothing to send: the text, and no request.
    void bosGonderim() {
        Ortam o;
        YeniBildirimPenceresi p(o.k(), {}, o.soru());
        p.baslik()->setText(QStringLiteral("   "));
        p.aciklama()->setPlainText(QStringLiteral("  "));
        bekle(p._kaydet());
        QCOMPARE(p.hata(), QStringLiteral("Birkaç kelime yazın ya da ekran görüntüsü ekleyin."));
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol(QStringLiteral("/geri-bildirim/gonder"))), 0);
    }

    // Odd answers: without "durumlar" only "Tümü"; "kayitlar" that is no list gives no records; a
    // chip chosen twice loads twice; an unread record shows its pill.
    void ekran() {
        Ortam o;
        o.sunucu.yanitla("GET", o.yol(QStringLiteral("/geri-bildirim")), 200, zarf({{"kayitlar", "yok"}}));
        GeriBildirimEkrani e(o.k(), {});
        QVERIFY(QTest::qWaitFor([&] { return !e.yukleniyor(); }, 3000));
        QVERIFY(e.kayitlar().isEmpty());
        QVERIFY(e.durumlar().isEmpty());
        QVERIFY(e.findChild<QWidget *>(QStringLiteral("gb-cip-tumu")));
        o.liste(OJson::array({{{"id", 3}, {"baslik", "Rapor"}, {"okunmamis", 3}, {"durum", "yeni"}}}));
        const int once = o.sunucu.istekSayisi("GET", o.yol(QStringLiteral("/geri-bildirim")));
        e.durumSec(QStringLiteral("yeni"));
        e.durumSec(QStringLiteral("yeni"));
        QVERIFY(QTest::qWaitFor([&] { return !e.yukleniyor(); }, 3000));
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol(QStringLiteral("/geri-bildirim"))), once + 2);
        QCOMPARE(e.kayitlar().size(), 1);
        QCOMPARE(e.kayitlar().first().okunmamis, 3);
        QVERIFY(e.findChild<QWidget *>(QStringLiteral("gb-satir-3")));
        QVERIFY(e.findChild<QWidget *>(QStringLiteral("gb-cip-cozuldu")));
    }

    // Against the stand-in: the answer of a new record is dropped after the server stored it; the
    // confirmed resend goes under the same id and the list holds the record once.
    void standInTekKez() {
        DemoOturumu d;
        QVERIFY(d.kur(8));
        demo::DemoAnahtari a;
        a.deger = 1;
        a.yolOneki = QStringLiteral("/geri-bildirim/gonder");
        a.kalan = 1;
        d.sunucu.anahtarlar().yazVeDusur = a;
        YeniBildirimPenceresi p(*d.oturum, {}, [](QWidget *) -> QCoro::Task<bool> { co_return true; });
        const QString baslik = QStringLiteral("Barkod etiketi kayıyor");
        p.baslik()->setText(baslik);
        QSignalSpy gitti(&p, &YeniBildirimPenceresi::gonderildi);
        bekle(p._kaydet());
        QVERIFY(p.belirsiz());
        bekle(p._kaydet());
        QCOMPARE(gitti.size(), 1);
        GbIstemci istemci(*d.auth->client);
        const Json veri = bekle(istemci.liste(QString()));
        int adet = 0;
        for (const Json &k : veri["kayitlar"])
            adet += gbMetin(k, "baslik") == baslik ? 1 : 0;
        QCOMPARE(adet, 1);
    }
};

} // namespace tst_geri_bildirim

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_geri_bildirim::TstGeriBildirim)
#include "tst_geri_bildirim.moc"
