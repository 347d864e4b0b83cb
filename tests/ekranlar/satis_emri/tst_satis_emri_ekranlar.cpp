// The sales-order screens against the stand-in: which screen each route gives, counting an order
// by scanning and saving it, a return whose answer is lost and sent again (one return stored),
// and the rights the queue and the stand-in keep.
#include "app/ekranlar/satis_emri/satis_emri_istemci.h"
#include "app/ekranlar/satis_emri/satis_emri_rotalari.h"
#include "app/ekranlar/satis_emri/satis_hazirlik_detay_ekrani.h"
#include "app/ekranlar/satis_emri/satis_hazirlik_ekrani.h"
#include "app/ekranlar/satis_emri/satis_kuyrugu_ekrani.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tablo_sigar.h"
#include "tests/destek/yakalanan_hata.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_satis_emri_ekranlar {

namespace {

constexpr qint64 kSahip = 1;
constexpr qint64 kDepocu = 8; // depo.view, depo.edit; no invoice rights

const SatisEmriKalemi *kalemi(const SatisEmriDetay &d, qint64 id) {
    for (const SatisEmriKalemi &k : d.kalemler)
        if (k.id == id)
            return &k;
    return nullptr;
}

// Starts a task and tells when it ended, without waiting for it.
QCoro::Task<> izle(QCoro::Task<> gorev, std::shared_ptr<bool> bitti) {
    co_await gorev;
    *bitti = true;
}
std::shared_ptr<bool> baslat(QCoro::Task<> gorev) {
    auto bitti = std::make_shared<bool>(false);
    izle(std::move(gorev), bitti);
    return bitti;
}

// Closes the dialog open over the window, if one is.
bool diyalogKapat(QWidget *pencere) {
    if (!QTest::qWaitFor([&] { return DpxDiyalogKatmani::enUstteki(pencere) != nullptr; }, 5000))
        return false;
    DpxDiyalogKatmani::enUstteki(pencere)->kapat({});
    return true;
}

} // namespace

class TstSatisEmriEkranlar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The return window in the editor frame: typed quantities or a reason are asked about before
    // Esc or × drops them; untouched, it goes at once with no answer.
    void iadePenceresiKapanisi_data() {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("yol");
        for (const char *yol : {"esc", "kapat"}) {
            QTest::addRow("adet, %s", yol)
                << QStringLiteral("se-iade-7") << QStringLiteral("1") << QString::fromLatin1(yol);
            QTest::addRow("neden, %s", yol)
                << QStringLiteral("se-iade-neden") << QStringLiteral("kirik") << QString::fromLatin1(yol);
            QTest::addRow("boş, %s", yol)
                << QStringLiteral("se-iade-neden") << QString() << QString::fromLatin1(yol);
        }
    }
    void iadePenceresiKapanisi() {
        QFETCH(QString, alan);
        QFETCH(QString, metin);
        QFETCH(QString, yol);
        QWidget ekran;
        ekran.resize(1100, 760);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        SatisEmriKalemi kalem{.id = 7, .urunAdi = QStringLiteral("Vida"), .miktar = 4, .hazirlanan = 4};
        auto sonuc = std::make_shared<std::optional<std::optional<SeIadeSonucu>>>();
        auto ac = [](QWidget *b, QList<SatisEmriKalemi> k,
                     std::shared_ptr<std::optional<std::optional<SeIadeSonucu>>> s) -> QCoro::Task<> {
            QCoro::Task<std::optional<SeIadeSonucu>> acik = seIadePenceresi(b, std::move(k));
            *s = co_await std::move(acik);
        };
        ac(&ekran, {kalem}, sonuc);
        DpxFormPenceresi *p = nullptr;
        QTRY_VERIFY((p = ekran.findChild<DpxFormPenceresi *>(QStringLiteral("se-iade-penceresi"))) &&
                    p->isVisible());
        auto *girdi = p->findChild<DpxGirdi *>(alan);
        QVERIFY(girdi);
        const QString hata =
            pencereKapanisiniDene(&ekran, p, girdi->alan(), metin, yol, [&] { return sonuc->has_value(); });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QVERIFY(!sonuc->value());
    }

    void rotalar_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("tur"); // "" none, "liste", "detay", "kuyruk"
        QTest::addColumn<QString>("arguman");
        QTest::newRow("liste") << "/depo/satis-hazirlik"
                               << "liste"
                               << "acik";
        QTest::newRow("liste hazır") << "/depo/satis-hazirlik?sekme=hazir"
                                     << "liste"
                                     << "hazir";
        QTest::newRow("bilinmeyen sekme") << "/depo/satis-hazirlik?sekme=bekleyen"
                                          << "liste"
                                          << "acik";
        QTest::newRow("sıfır id") << "/depo/satis-hazirlik?id=0"
                                  << "liste"
                                  << "acik";
        QTest::newRow("sayı olmayan id") << "/depo/satis-hazirlik?id=on"
                                         << "liste"
                                         << "acik";
        QTest::newRow("detay") << "/depo/satis-hazirlik?id=12&sekme=iptal"
                               << "detay"
                               << "12";
        QTest::newRow("sondaki eğik çizgi") << "/depo/satis-hazirlik/"
                                            << ""
                                            << "";
        QTest::newRow("kuyruk") << "/faturalar/satis-kuyrugu"
                                << "kuyruk"
                                << "bekleyen";
        QTest::newRow("kuyruk kesilen") << "/faturalar/satis-kuyrugu?sekme=kesilen"
                                        << "kuyruk"
                                        << "kesilen";
        QTest::newRow("kuyruk büyük harf") << "/faturalar/satis-kuyrugu?sekme=KESILEN"
                                           << "kuyruk"
                                           << "bekleyen";
        QTest::newRow("başka modül") << "/faturalar/kuyruk"
                                     << ""
                                     << "";
    }
    void rotalar() {
        QFETCH(QString, rota);
        QFETCH(QString, tur);
        QFETCH(QString, arguman);
        DemoOturumu o;
        const EkranKurucu kurucu = satisEmriEkraniUret(RotaParcalari::ayristir(rota));
        QCOMPARE(bool(kurucu), !tur.isEmpty());
        if (tur.isEmpty())
            return;
        QVERIFY(o.kur(kSahip));
        std::unique_ptr<QWidget> ekran(kurucu.kur(*o.oturum, nullptr));
        if (tur == u"detay") {
            auto *d = qobject_cast<SatisHazirlikDetayEkrani *>(ekran.get());
            QVERIFY(d);
            QCOMPARE(QString::number(d->emirId()), arguman);
        } else if (tur == u"liste") {
            auto *l = qobject_cast<SatisHazirlikEkrani *>(ekran.get());
            QVERIFY(l);
            QCOMPARE(l->sekme(), arguman);
            QVERIFY(l->baslik());
        } else {
            auto *k = qobject_cast<SatisKuyruguEkrani *>(ekran.get());
            QVERIFY(k);
            QCOMPARE(k->sekme(), arguman);
            // The queue has no module of its own around it: its header names it.
            QVERIFY(k->baslik());
            auto *baslik = k->baslik()->findChild<QLabel *>(QStringLiteral("baslik"));
            QVERIFY(baslik);
            QCOMPARE(baslik->text(), QStringLiteral("Satış Kuyruğu"));
        }
    }

    // The preparation list of each tab in the room the shell leaves a 1100×700 window and a
    // 1400×860 one: it does not scroll sideways, every column ends within the view (the status
    // last) and every cell but the customer's, the order number too, is drawn whole.
    void hazirlikTablosuSigar_data() {
        QTest::addColumn<QString>("sekme");
        QTest::addColumn<QSize>("boyut");
        for (const char *s : {"acik", "hazir", "iptal"}) {
            QTest::addRow("%s 1100×700", s) << QString::fromUtf8(s) << QSize(884, 596);
            QTest::addRow("%s 1400×860", s) << QString::fromUtf8(s) << QSize(1184, 756);
        }
    }
    void hazirlikTablosuSigar() {
        QFETCH(QString, sekme);
        QFETCH(QSize, boyut);
        DemoOturumu o;
        QVERIFY(o.kur(kSahip));
        SatisHazirlikEkrani ekran(*o.oturum, sekme);
        ekran.resize(boyut);
        ekran.show();
        DpxTablo *t = nullptr;
        QTRY_VERIFY((t = ekran.tablo()) && t->isVisible() && t->tabloModeli()->veriSatiriSayisi() > 0);
        QTest::qWait(50);
        const QString sigmiyor = tabloSigmiyor(*t, 90, {0});
        QVERIFY2(sigmiyor.isEmpty(), qPrintable(sigmiyor));
    }

    // Order 42's lentils hold 4,5 of a limit of 5: one scan fills them, the next says the limit is
    // reached; the save stores the counted quantity and the field shows the server's again.
    void taramaVeKayit() {
        DemoOturumu o;
        QVERIFY(o.kur(kSahip));
        SatisHazirlikDetayEkrani ekran(*o.oturum, 42);
        ekran.resize(1400, 860);
        ekran.show();
        QTRY_VERIFY(ekran.detay().has_value());
        QCOMPARE(ekran.alan(4202)->metin(), QStringLiteral("4,5"));
        QLineEdit *barkod = ekran.barkodAlani()->alan();
        QTRY_VERIFY(barkod->hasFocus() || !ekran.isActiveWindow());
        QTest::keyClicks(barkod, QStringLiteral("8690000201108"));
        QTest::keyClick(barkod, Qt::Key_Return);
        QCOMPARE(ekran.alan(4202)->metin(), QStringLiteral("5"));
        QCOMPARE(ekran.taramaMesaji(), QStringLiteral("Kırmızı Mercimek 1 kg: 5 / 5"));
        QCOMPARE(barkod->text(), QString());
        QTest::keyClicks(barkod, QStringLiteral("8690000201108"));
        QTest::keyClick(barkod, Qt::Key_Enter);
        QCOMPARE(ekran.taramaMesaji(), QStringLiteral("Kırmızı Mercimek 1 kg: üst sınıra ulaşıldı."));

        ekran.alan(4201)->setMetin(QStringLiteral("13"));
        bekle(ekran.kaydet());
        SatisEmriIstemci istemci(*o.auth->client);
        const SatisEmriDetay d = bekle(istemci.detay(42));
        QCOMPARE(kalemi(d, 4202)->hazirlanan, 5.0);
        QCOMPARE(kalemi(d, 4201)->hazirlanan, 13.0);
        QCOMPARE(kalemi(d, 4201)->rezerve, 7.0);
        QCOMPARE(ekran.alan(4201)->metin(), QStringLiteral("13"));
        QVERIFY(!ekran.mesgul());
    }

    // A return whose answer is lost after the stand-in stored it stays pending; sent again it goes
    // under the same id and the stand-in books it once.
    void kayipIadeTekrarlanir() {
        DemoOturumu o;
        QVERIFY(o.kur(kSahip));
        SatisHazirlikDetayEkrani ekran(*o.oturum, 35);
        ekran.resize(1400, 860);
        ekran.show();
        QTRY_VERIFY(ekran.detay().has_value());
        demo::DemoAnahtari dusur;
        dusur.deger = 1;
        dusur.yolOneki = QStringLiteral("/satis-emri/iade");
        dusur.kalan = 1;
        o.sunucu.anahtarlar().yazVeDusur = dusur;

        const Json adetler{{"3501", 1.0}};
        auto ilk = baslat(ekran.iadeGonder(adetler, QStringLiteral("Hasarlı")));
        QVERIFY(diyalogKapat(&ekran)); // "Sonuç belirsiz"
        QTRY_VERIFY(*ilk);
        QVERIFY(ekran.bekleyenIade().has_value());
        const QString kimlik = ekran.bekleyenIade()->kimlik;
        QCOMPARE(kalemi(*ekran.detay(), 3501)->iade, 1.0); // the reload shows it went in

        auto ikinci = baslat(ekran.iadeGonder(adetler, QStringLiteral("Hasarlı")));
        QTRY_VERIFY(*ikinci);
        QVERIFY(!ekran.bekleyenIade());
        SatisEmriIstemci istemci(*o.auth->client);
        QCOMPARE(kalemi(bekle(istemci.detay(35)), 3501)->iade, 1.0);
        // Another return under the used id is refused rather than booked.
        const auto cakisma =
            istisna<ApiException>(bekle(hatasi(istemci.iade(35, Json{{"3501", 2.0}}, QString(), kimlik))));
        QVERIFY(cakisma && cakisma->kod() == 409);
    }

    // The queue offers invoicing only to who may invoice; the stand-in refuses the number to
    // anyone else and records it for the owner.
    void kuyrukHaklari() {
        {
            DemoOturumu o;
            QVERIFY(o.kur(kDepocu));
            SatisKuyruguEkrani ekran(*o.oturum, QStringLiteral("bekleyen"));
            QTRY_VERIFY(ekran.tablo());
            QVERIFY(!ekran.liste()->kesebilir);
            QVERIFY(ekran.tablo()->tabloModeli()->hucre(0, 5).bos());
            SatisEmriIstemci istemci(*o.auth->client);
            const auto ret = istisna<ApiException>(bekle(hatasi(istemci.harici(38, QStringLiteral("X-1")))));
            QVERIFY(ret && ret->kod() == 403);
        }
        DemoOturumu o;
        QVERIFY(o.kur(kSahip));
        SatisEmriIstemci istemci(*o.auth->client);
        bekle(istemci.harici(38, QStringLiteral("ARS2025-200")));
        SatisKuyruguEkrani ekran(*o.oturum, QStringLiteral("kesilen"));
        QTRY_VERIFY(ekran.tablo());
        QStringList hucreler;
        for (int r = 0; r < ekran.tablo()->tabloModeli()->veriSatiriSayisi(); ++r)
            hucreler << ekran.tablo()->tabloModeli()->hucre(r, 5).metinHali();
        QVERIFY2(hucreler.contains(QStringLiteral("ARS2025-200 (Harici)")), qPrintable(hucreler.join(u'|')));
        QVERIFY(hucreler.contains(QStringLiteral("ANG2025000000412")));
        QCOMPARE(ekran.sekmeler()->cipler().size(), 2);
        SatisEmri emir;
        emir.teklifId = 104;
        QCOMPARE(SatisKuyruguEkrani::faturaKesYolu(emir),
                 QStringLiteral("/faturalar/olustur?kaynak=teklif&teklif_id=104"));
    }
};

} // namespace tst_satis_emri_ekranlar

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_satis_emri_ekranlar::TstSatisEmriEkranlar)
#include "tst_satis_emri_ekranlar.moc"
