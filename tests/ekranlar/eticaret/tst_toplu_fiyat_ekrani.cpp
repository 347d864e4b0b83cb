// The bulk price screen and card offscreen against the stand-in: the cards of a page, the change
// bar as drafts are typed (also across pages), the viewer without fields, bars or switches, the
// failed reload said above the kept page, the settings dialog sending only what changed; the
// card's texts and columns on fixed products.
#include "app/core/tema.h"
#include "app/ekranlar/eticaret/toplu_fiyat_ekrani.h"
#include "app/ekranlar/eticaret/toplu_fiyat_karti.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/tarvix_shared/features/fiyat_yonetimi/toplu_fiyat_repository.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QLabel>
#include <QLineEdit>
#include <QVariantAnimation>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_toplu_fiyat_ekrani {

namespace {

constexpr qint64 kFiyatci = 113;
constexpr qint64 kIzleyici = 34;

bool bos(TopluFiyatDenetleyici *d) {
    return QTest::qWaitFor([&] { return d->liste() && !d->yukleniyor() && !d->gonderiyor(); }, 10000);
}

QList<FiyatSutun> sutunlar() {
    return {FiyatSutun{.kod = "trendyol", .label = "Trendyol"},
            FiyatSutun{.kod = "hepsiburada", .label = "Hepsiburada"},
            FiyatSutun{.kod = "n11", .label = "n11"}, FiyatSutun{.kod = "pttavm", .label = "PTT AVM"},
            FiyatSutun{.kod = "website", .label = "Web", .web = true}};
}

} // namespace

class TstTopluFiyatEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kartSutunlari_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("sutun");
        QTest::newRow("1000") << 1000 << 6;
        QTest::newRow("100") << 100 << 1;
        QTest::newRow("2000") << 2000 << 7;
        QTest::newRow("308") << 308 << 2;
    }
    void kartSutunlari() {
        QFETCH(int, genislik);
        QFETCH(int, sutun);
        QCOMPARE(TfUrunKarti::sutunSayisi(genislik), sutun);
    }

    void kartMetinleri_data() {
        QTest::addColumn<QList<std::optional<double>>>("fiyatlar"); // trendyol, hepsiburada, n11, pttavm
        QTest::addColumn<QString>("mevcut");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<bool>("not_");
        using O = std::optional<double>;
        QTest::newRow("aynı, biri fiyatsız")
            << QList<O>{O(100), O(100), O(100), O()} << QStringLiteral("100,00 ₺")
            << QStringLiteral("3 pazaryerinde aynı · 1 fiyatsız") << false;
        QTest::newRow("iki fiyat") << QList<O>{O(100), O(110), O(), O()}
                                   << QStringLiteral("100,00 ₺ – 110,00 ₺")
                                   << QStringLiteral("2 farklı fiyat") << true;
        QTest::newRow("hiç fiyat yok") << QList<O>{O(), O(), O(), O()} << QStringLiteral("fiyat yok")
                                       << QStringLiteral("0 pazaryerinde aynı · 4 fiyatsız") << false;
    }
    void kartMetinleri() {
        QFETCH(QList<std::optional<double>>, fiyatlar);
        QFETCH(QString, mevcut);
        QFETCH(QString, alt);
        QFETCH(bool, not_);
        FiyatUrun u{.id = 1, .ad = "Çay", .maliyet = 0};
        const QList<FiyatSutun> s = sutunlar();
        for (int i = 0; i < 4; ++i)
            u.hucreler[s.at(i).kod] = FiyatHucre{.fiyat = fiyatlar.at(i), .komisyon = 10, .kargo = 5};
        TfUrunKarti k({});
        k.resize(1000, 300);
        k.yenile({.urun = u, .sutunlar = s, .taslak = QStringLiteral("120"), .fiyatHakki = false});
        QCOMPARE(k.mevcutFiyat()->text(), mevcut);
        QCOMPARE(k.mevcutAlt()->text(), alt);
        QCOMPARE(k.not_()->isVisibleTo(&k), not_);
        // No cost: "maliyet yok" in every box; no right: no field, no button, no web switch.
        QCOMPARE(k.kutular().size(), 4);
        for (TfPazaryeriKutusu *b : k.kutular())
            QCOMPARE(b->karMetni(), QStringLiteral("maliyet yok"));
        QVERIFY(!k.fiyatAlani()->isVisibleTo(&k));
        QVERIFY(!k.gonderDugmesi()->isVisibleTo(&k));
        QVERIFY(!k.webAnahtari()->isVisibleTo(&k));
    }

    // A campaign: the customer's share of the new price, and the profit from it.
    void kampanyaKutusu() {
        FiyatUrun u{.id = 1, .ad = "Çay", .maliyet = 50, .kdv = 0};
        u.hucreler["trendyol"] = FiyatHucre{.fiyat = 200, .musteriFiyat = 150, .komisyon = 10, .kargo = 5};
        TfUrunKarti k({.yazildi = [](const QString &) {
        }});
        k.resize(1000, 300);
        k.yenile({.urun = u, .sutunlar = sutunlar(), .taslak = QStringLiteral("100"), .fiyatHakki = true});
        QCOMPARE(k.kutular().size(), 1);
        // 100 × 0.75 = 75: 75 − 50 − 7.5 − 5 = 12.5, 16.7 % of 75.
        QCOMPARE(k.kutular().at(0)->karMetni(), QStringLiteral("+12,50 ₺ · %16,7"));
        QVERIFY(k.gonderDugmesi()->isEnabled());
        k.yenile({.urun = u, .sutunlar = sutunlar(), .taslak = QStringLiteral("0"), .fiyatHakki = true});
        QVERIFY(!k.gonderDugmesi()->isEnabled());
    }

    // The main row stacks its identity above the rest below 860 px and stands in one row from
    // there on; the border turns blue over 150 ms while the draft is valid, and back.
    void kartDuzeniVeKenar_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("genis");
        QTest::newRow("887") << 887 << false; // a row of 859
        QTest::newRow("888") << 888 << true;
        QTest::newRow("700") << 700 << false;
        QTest::newRow("1300") << 1300 << true;
    }
    void kartDuzeniVeKenar() {
        QFETCH(int, genislik);
        QFETCH(bool, genis);
        FiyatUrun u{.id = 1, .ad = "Çay", .maliyet = 50, .kdv = 0};
        u.hucreler["trendyol"] = FiyatHucre{.fiyat = 200, .komisyon = 10, .kargo = 5};
        TfUrunKarti k({.yazildi = [](const QString &) {
        }});
        k.yenile({.urun = u, .sutunlar = sutunlar(), .fiyatHakki = true});
        k.resize(genislik, 300);
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        QCOMPARE(k.genis(), genis);
        QVERIFY(k.fiyatAlani()->isVisible() && k.gonderDugmesi()->isVisible());
        if (!genis)
            QVERIFY(k.fiyatAlani()->mapTo(&k, QPoint()).y() > k.mevcutFiyat()->mapTo(&k, QPoint()).y() - 40);
        QCOMPARE(k.kenar(), 0.0);
        k.yenile({.urun = u, .sutunlar = sutunlar(), .taslak = QStringLiteral("150"), .fiyatHakki = true});
        QCOMPARE(k.kenarAnimasyonu()->state(), QAbstractAnimation::Running);
        QCOMPARE(k.kenarAnimasyonu()->duration(), TfUrunKarti::kKenarSuresiMs);
        QTRY_COMPARE(k.kenar(), 1.0);
        k.yenile({.urun = u, .sutunlar = sutunlar(), .taslak = QStringLiteral("abc"), .fiyatHakki = true});
        QTRY_COMPARE(k.kenar(), 0.0);
        QVERIFY(!k.gorselVar());
        QImage resim(80, 40, QImage::Format_RGB32);
        resim.fill(Qt::red);
        k.gorselAyarla(resim);
        QVERIFY(k.gorselVar());
        k.gorselAyarla(QImage());
        QVERIFY(!k.gorselVar());
    }

    void ekran() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kFiyatci));
        TopluFiyatEkrani e(*o.oturum);
        e.resize(1400, 860);
        e.show();
        QVERIFY(bos(e.denetleyici()));
        QCOMPARE(e.kartlar().size(), 20);
        QVERIFY(!e.degisiklikCubugu()->isVisibleTo(&e));
        TfUrunKarti *ilk = e.kartlar().at(0);
        QVERIFY(ilk->fiyatAlani()->isVisibleTo(&e) || ilk->kutular().isEmpty());
        const qint64 id = e.denetleyici()->liste()->items.at(0).id;
        e.denetleyici()->taslakYaz(id, QStringLiteral("abc"));
        QVERIFY(e.degisiklikCubugu()->isVisibleTo(&e));
        QCOMPARE(e.cubukBasligi()->text(), QStringLiteral("Geçerli fiyat girilmedi"));
        QVERIFY(!e.gonderDugmesi()->isEnabled());
        e.denetleyici()->taslakYaz(id, QStringLiteral("249,90"));
        QCOMPARE(e.cubukBasligi()->text(), QStringLiteral("1 üründe yeni fiyat girildi"));
        QCOMPARE(e.gonderDugmesi()->etiket(), QStringLiteral("Değişenleri gönder (1)"));
        // On page 2 the draft of page 1 still counts.
        e.denetleyici()->sayfayaGit(2);
        QVERIFY(bos(e.denetleyici()));
        QCOMPARE(e.denetleyici()->liste()->sayfa, 2);
        QCOMPARE(e.cubukBasligi()->text(), QStringLiteral("1 üründe yeni fiyat girildi"));

        // A failed reload is said above the kept page.
        demo::DemoAnahtari a;
        a.deger = 500;
        a.yolOneki = TopluFiyatRepository::kListeYolu;
        o.sunucu.anahtarlar().hata = a;
        e.denetleyici()->listeyiOku();
        QVERIFY(QTest::qWaitFor([&] { return !e.denetleyici()->yukleniyor(); }, 10000));
        QVERIFY(e.yenidenYuklemeBandi()->isVisibleTo(&e));
        QVERIFY(e.yenidenYuklemeBandi()->text().startsWith(TopluFiyatDenetleyici::kGuncelAlinamadi));
        QCOMPARE(e.kartlar().size(), 20);
        o.sunucu.anahtarlar().hata = demo::DemoAnahtari{};
        e.denetleyici()->listeyiOku();
        QVERIFY(bos(e.denetleyici()));
        QVERIFY(!e.yenidenYuklemeBandi()->isVisibleTo(&e));
        // The pictures the stand-in draws arrive on their cards (a reload makes the cards anew,
        // so they are looked up each time).
        QTRY_VERIFY([&e] {
            const QList<TfUrunKarti *> l = e.kartlar();
            return std::any_of(l.cbegin(), l.cend(), [](TfUrunKarti *k) { return k->gorselVar(); });
        }());
    }

    void izleyici() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kIzleyici));
        TopluFiyatEkrani e(*o.oturum);
        e.resize(1100, 700);
        e.show();
        QVERIFY(bos(e.denetleyici()));
        QVERIFY(!e.kartlar().isEmpty());
        for (TfUrunKarti *k : e.kartlar()) {
            QVERIFY(!k->fiyatAlani()->isVisibleTo(&e));
            QVERIFY(!k->gonderDugmesi()->isVisibleTo(&e));
            QVERIFY(!k->webAnahtari()->isVisibleTo(&e));
            for (TfPazaryeriKutusu *b : k->kutular())
                QCOMPARE(b->karMetni(), QStringLiteral("kâr gizli"));
        }
        e.denetleyici()->taslakYaz(e.denetleyici()->liste()->items.at(0).id, QStringLiteral("10"));
        QVERIFY(!e.degisiklikCubugu()->isVisibleTo(&e));
        QVERIFY(!e.findChild<DpxDugme *>(QStringLiteral("tfAyarlar"))->isVisibleTo(&e));
    }

    // Only what changed goes: the unchanged dialog saves nothing; a changed shipping saves alone.
    void ayarPenceresi() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kFiyatci));
        TopluFiyatEkrani e(*o.oturum);
        e.resize(1100, 700);
        e.show();
        QVERIFY(bos(e.denetleyici()));
        const QList<FiyatSutun> s = e.denetleyici()->liste()->sutunlar;
        TfKanalAyarPenceresi p(e.denetleyici(), s);
        QCOMPARE(p.komisyonAlani(QStringLiteral("trendyol"))->metin(), QStringLiteral("21,50"));
        p.kargoAlani(QStringLiteral("n11"))->setMetin(QStringLiteral("25"));
        p.kaydet();
        QVERIFY(QTest::qWaitFor([&] { return !p.komisyonAlani(QStringLiteral("n11"))->saltOkunur(); }, 5000));
        QTest::qWait(50);
        e.denetleyici()->listeyiOku();
        QVERIFY(bos(e.denetleyici()));
        for (const FiyatSutun &c : e.denetleyici()->liste()->sutunlar)
            if (c.kod == u"n11") {
                QCOMPARE(c.kargo, std::optional<double>(25));
                QCOMPARE(c.komisyon, std::optional<double>(16.5));
            }
    }

    // In the room the shell leaves a 1100×700 window (and a 1400×860 one) the screen keeps the
    // given width and every product card stands inside it, on two lines where one does not fit.
    void dardaKartlarSigar_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("1100×700") << QSize(884, 596);
        QTest::newRow("1400×860") << QSize(1184, 756);
    }
    void dardaKartlarSigar() {
        QFETCH(QSize, boyut);
        // The program's font and style, the widths a user meets (the last test of the class: the
        // look stays for the rest of the run).
        temayiUygula(*static_cast<QApplication *>(QCoreApplication::instance()));
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kFiyatci));
        TopluFiyatEkrani e(*o.oturum);
        e.resize(boyut);
        e.show();
        QVERIFY(bos(e.denetleyici()));
        QVERIFY(!e.kartlar().isEmpty());
        QTest::qWait(50);
        QCOMPARE(e.width(), boyut.width());
        TfUrunKarti *ilk = e.kartlar().at(0);
        QVERIFY(ilk->mapTo(&e, QPoint(ilk->width(), 0)).x() <= e.width());
        QWidget *gonder = ilk->gonderDugmesi();
        QVERIFY(gonder->mapTo(&e, QPoint(gonder->width(), 0)).x() <= e.width());
    }
};

} // namespace tst_toplu_fiyat_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_toplu_fiyat_ekrani::TstTopluFiyatEkrani)
#include "tst_toplu_fiyat_ekrani.moc"
