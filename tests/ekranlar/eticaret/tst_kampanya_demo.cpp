// The promotions against the stand-in: its answer holds every case the screen shows (each time
// state, an unknown one, items without figures, the coupon flag's spellings), the figures' and
// coupons' failures by their switches; the viewer may not write and the refusal disables the
// sign-in's switches; and the controller's writes on the flow: a stop whose answer was lost stays
// open, is read back from a fresh answer, and a coupon switch whose answer was lost makes a
// changed switch of the same coupon wait while the same one goes again under its id, once; the
// quick coupon window over a lost answer holds its form under the band until the band's resend
// has made the codes, once.
#include "app/ekranlar/eticaret/kampanya_denetleyici.h"
#include "app/ekranlar/eticaret/kupon_hizli.h"
#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kampanya_demo {

namespace {

constexpr qint64 kEditor = 33;   // eticaret@tarvix.local
constexpr qint64 kIzleyici = 34; // eticaretizleyici@tarvix.local: view only

void dusur(DemoOturumu &o, const QString &onek) {
    demo::DemoAnahtari a;
    a.deger = 1;
    a.yolOneki = onek;
    a.kalan = 1;
    o.sunucu.anahtarlar().yazVeDusur = a;
}

void demoAyari(DemoOturumu &o, Json govde) {
    bekle(ssIstemciProvider(*o.oturum).aktarim().gonder(QStringLiteral("/_demo/eticaret"), std::move(govde),
                                                        QString()));
}

// A visible label under kok that shows metin.
bool yaziGorunur(QWidget *kok, const QString &metin) {
    const QList<QLabel *> l = kok->findChildren<QLabel *>();
    return std::any_of(l.cbegin(), l.cend(), [&](QLabel *e) { return e->isVisible() && e->text() == metin; });
}

bool yuklendi(KampanyaDenetleyici &d) {
    return QTest::qWaitFor([&] { return !d.yukleniyor() && d.durum().deger; }, 10000);
}

} // namespace

class TstKampanyaDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void veriler() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kEditor));
        KampanyaIstemci &c = kampanyaIstemciProvider(*o.oturum);
        const KmpDurum d = bekle(c.durum());
        QVERIFY(d.raporHata.isEmpty() && d.kuponHata.isEmpty());
        QCOMPARE(d.kampanyalar.size(), 30);
        QCOMPARE(d.indirimler.size(), 60);
        QCOMPARE(d.kuponlar.size(), 250);
        QSet<QString> zamanlar;
        int bitenler = 0, raporlu = 0, raporsuz = 0;
        for (const KmpKampanya &k : d.kampanyalar) {
            zamanlar.insert(k.zaman);
            bitenler += kmpZamanUyar(k.zaman, QStringLiteral("biten"));
            raporlu += k.rapor.siparis > 0;
            raporsuz += k.rapor.siparis == 0;
        }
        for (const char *z : {"yayinda", "planli", "durduruldu", "bitti", "", "arsivlendi"})
            QVERIFY2(zamanlar.contains(QString::fromUtf8(z)), z);
        QVERIFY(bitenler >= 4 && raporlu > 0 && raporsuz > 0);
        int aktif = 0, oran = 0, sinirsiz = 0, kosullu = 0;
        for (const KmpKupon &k : d.kuponlar) {
            aktif += k.durum;
            oran += k.oran();
            sinirsiz += k.sinirsiz;
            kosullu += !kmpKuponKosullari(k).isEmpty();
        }
        QVERIFY(aktif > 100 && aktif < 250);
        QVERIFY(oran > 0 && oran < 250 && sinirsiz > 0 && kosullu > 0);

        demoAyari(o, Json{{"kampanya_rapor_hata", true}, {"kupon_hata", true}});
        const KmpDurum h = bekle(c.durum());
        QVERIFY(!h.raporHata.isEmpty() && !h.kuponHata.isEmpty());
        QCOMPARE(h.kampanyalar.size(), 30);
        QVERIFY(h.kuponlar.isEmpty());
        for (const KmpKampanya &k : h.kampanyalar)
            QCOMPARE(k.rapor.siparis, 0);
    }

    // The viewer's stop is refused; the refusal turns this sign-in's switches off.
    void izleyici() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kIzleyici));
        KampanyaDenetleyici d(*o.oturum, QStringLiteral("kampanyalar"));
        QVERIFY(yuklendi(d));
        const QList<KmpKampanya> l = d.kampanyalar();
        QVERIFY(!l.isEmpty());
        const KmpYazmaSonucu r = bekle(d.durdur(QStringLiteral("kampanya"), l.first().id));
        QCOMPARE(int(r.tur), int(KmpYazmaSonucu::Tur::hata));
        QVERIFY(!d.duzenleyebilir());
        QVERIFY(d.acikYazmalar().isEmpty());
    }

    // The tab's filter follows the tab; counts ignore the filter.
    void sekmeler() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kEditor));
        KampanyaDenetleyici d(*o.oturum, QStringLiteral("kuponlar"));
        QCOMPARE(d.filtre(), QStringLiteral("aktif"));
        QVERIFY(yuklendi(d));
        const int aktif = int(d.kuponlar().size());
        QCOMPARE(d.sayi(QStringLiteral("kuponlar")), aktif);
        d.filtreSec(QStringLiteral("tum"));
        QCOMPARE(d.kuponlar().size(), 250);
        QCOMPARE(d.sayi(QStringLiteral("kuponlar")), aktif);
        d.sekmeSec(QStringLiteral("kampanyalar"));
        QCOMPARE(d.filtre(), QStringLiteral("yayinda"));
        d.filtreSec(QStringLiteral("aktif")); // not a filter of this tab
        QCOMPARE(d.filtre(), QStringLiteral("yayinda"));
        const std::optional<int> acik = d.sayi(QStringLiteral("kampanyalar"));
        d.filtreSec(QStringLiteral("biten"));
        QCOMPARE(d.sayi(QStringLiteral("kampanyalar")), acik);
        int hepsi = 0;
        for (const QString &f :
             {QStringLiteral("yayinda"), QStringLiteral("planli"), QStringLiteral("biten")}) {
            d.filtreSec(f);
            hepsi += int(d.kampanyalar().size());
        }
        QCOMPARE(hepsi, 30); // every campaign is under one filter
        d.sekmeSec(QStringLiteral("kuponlar"));
        QCOMPARE(d.filtre(), QStringLiteral("aktif"));
        d.sekmeSec(QStringLiteral("yok"));
        QCOMPARE(d.sekme(), QStringLiteral("kampanyalar"));
    }

    // A stop whose answer was lost stays open (the pending file keeps it); reading back finds it
    // stopped. Another stop of it is not sent while it is open.
    void durdurmaBelirsiz() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kEditor));
        KampanyaDenetleyici d(*o.oturum, QStringLiteral("kampanyalar"));
        QVERIFY(yuklendi(d));
        const KmpKampanya k = d.kampanyalar().first();
        dusur(o, KampanyaIstemci::kDurdurYolu);
        const KmpYazmaSonucu r = bekle(d.durdur(QStringLiteral("kampanya"), k.id));
        QCOMPARE(int(r.tur), int(KmpYazmaSonucu::Tur::belirsiz));
        QVERIFY(!r.metin.isEmpty());
        QCOMPARE(d.acikYazmalar().size(), 1);
        QCOMPARE(d.yazmaAdi(d.acikYazmalar().first()), u'"' + k.ad + QStringLiteral("\" durdurma"));
        QVERIFY(ssBekleyenDosyasi(*o.oturum)->al(QStringLiteral("kmp:kampanya:%1").arg(k.id)));

        // A second visit takes the open write up.
        KampanyaDenetleyici ikinci(*o.oturum, QStringLiteral("kampanyalar"));
        QCOMPARE(ikinci.acikYazmalar().size(), 1);

        SsYazmaAkisi *a = d.akis(QStringLiteral("kampanya:%1").arg(k.id));
        QCOMPARE(bekle(a->durumuSor()), YazmaSorgusu::tamamlandi);
        QVERIFY(d.acikYazmalar().isEmpty());
        QVERIFY(!ssBekleyenDosyasi(*o.oturum)->al(QStringLiteral("kmp:kampanya:%1").arg(k.id)));
        d.yenile();
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const KmpKampanya &x : d.durum().deger->kampanyalar)
                    if (x.id == k.id)
                        return x.zaman == u"durduruldu";
                return false;
            },
            10000));
    }

    // A coupon switched off whose answer was lost: switching it on first reads the open one back;
    // the stand-in shows the coupon off, so that write is settled as stored (once on the stand-in)
    // and the switch on is not sent over it; the user looks at the list and presses again.
    void kuponBelirsiz() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kEditor));
        KampanyaDenetleyici d(*o.oturum, QStringLiteral("kuponlar"));
        QVERIFY(yuklendi(d));
        const KmpKupon k = d.kuponlar().first();
        QVERIFY(k.durum);
        dusur(o, KampanyaIstemci::kDurdurYolu);
        QCOMPARE(int(bekle(d.kuponDurum(k, false)).tur), int(KmpYazmaSonucu::Tur::belirsiz));
        const QString anahtar = QStringLiteral("kmp:kupon:%1").arg(k.id);
        QVERIFY(ssBekleyenDosyasi(*o.oturum)->al(anahtar));

        QCOMPARE(d.yazmaAdi(d.acikYazmalar().first()), k.kod + QStringLiteral(" kuponu kapatma"));
        const auto postlar = [&o] {
            return std::count_if(o.istekler.cbegin(), o.istekler.cend(),
                                 [](const QString &i) { return i.startsWith(u"POST"); });
        };
        const auto once = postlar();
        const KmpYazmaSonucu bekleyen = bekle(d.kuponDurum(k, true));
        QCOMPARE(int(bekleyen.tur), int(KmpYazmaSonucu::Tur::hata));
        QCOMPARE(bekleyen.metin, YazmaAkisiTemeli::kOncekiKaydedildi);
        QVERIFY(d.acikYazmalar().isEmpty());
        QCOMPARE(postlar(), once);
        QVERIFY(!ssBekleyenDosyasi(*o.oturum)->al(anahtar));
        d.filtreSec(QStringLiteral("pasif"));
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QList<KmpKupon> l = d.kuponlar();
                return std::any_of(l.cbegin(), l.cend(), [&](const KmpKupon &x) { return x.id == k.id; });
            },
            10000));

        // On again: a new write under a new id, at once.
        QCOMPARE(int(bekle(d.kuponDurum(k, true)).tur), int(KmpYazmaSonucu::Tur::tamam));
    }

    // "2.000" typed as the discount and the basket limit makes a coupon of two thousand liras at
    // the server, not of two.
    void kuponHizliBinlik() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kEditor));
        KuponHizliDurumu d(kuponHizliIstemciProvider(*o.oturum), demo::demoBugun());
        bekle(d.varsayilanlariYukle());
        d.tur = QStringLiteral("2");
        d.deger = QStringLiteral("2.000");
        d.alt = QStringLiteral("2.000");
        d.onek = QStringLiteral("BIN");
        bekle(d._olustur());
        QVERIFY2(d.hata.isEmpty(), qPrintable(d.hata));
        QCOMPARE(d.kodlar().size(), 1);
        const KmpDurum durum = bekle(kampanyaIstemciProvider(*o.oturum).durum());
        const auto k = std::find_if(durum.kuponlar.cbegin(), durum.kuponlar.cend(),
                                    [&](const KmpKupon &x) { return x.kod == d.kodlar().first(); });
        QVERIFY(k != durum.kuponlar.cend());
        QCOMPARE(k->deger, 2000.0);
        QCOMPARE(k->altLimit, 2000.0);
        QVERIFY(!k->oran());
    }

    // A chunk written whose answer was dropped: "Oluştur" again over the same form gets that
    // chunk's codes back under its id and makes the rest, nothing twice; the defaults saved.
    void kuponHizliTekrar() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kEditor));
        KuponHizliDurumu d(kuponHizliIstemciProvider(*o.oturum), demo::demoBugun());
        bekle(d.varsayilanlariYukle());
        QCOMPARE(d.parca, 10);
        QCOMPARE(d.deger, QStringLiteral("50"));
        d.sayi = QStringLiteral("15");
        d.onek = QStringLiteral("TST");
        d.deger = QStringLiteral("12,5");
        d.tur = QStringLiteral("1");
        d.varsayilanKaydet = true;
        dusur(o, KuponHizliIstemci::kYol);
        bekle(d._olustur());
        QVERIFY(d.belirsiz);
        QVERIFY(d.sonuclar.isEmpty());
        bekle(d._olustur());
        QVERIFY2(d.hata.isEmpty(), qPrintable(d.hata));
        const QStringList kodlar = d.kodlar();
        QCOMPARE(kodlar.size(), 15);
        QCOMPARE(QSet<QString>(kodlar.cbegin(), kodlar.cend()).size(), 15);
        for (const QString &k : kodlar)
            QVERIFY(k.startsWith(u"TST"));
        const KmpDurum durum = bekle(kampanyaIstemciProvider(*o.oturum).durum());
        QCOMPARE(durum.kuponlar.size(), 250 + 15);
        KuponHizliDurumu yeni(kuponHizliIstemciProvider(*o.oturum), demo::demoBugun());
        bekle(yeni.varsayilanlariYukle());
        QCOMPARE(yeni.tur, QStringLiteral("1"));
        QCOMPARE(yeni.deger, QStringLiteral("12,5"));
    }

    // The quick coupon window: a refusal is a plain error over a free form; a chunk whose answer
    // was dropped shows the band and holds the form (typing changes nothing, no "Oluştur"), and
    // closing asks and says the outcome is open; the band's resend gets the codes, made once.
    void kuponHizliBant() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kEditor));
        QWidget ekran;
        ekran.resize(1400, 860);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        QCoro::Task<bool> acik = kuponHizliPenceresi(&ekran, *o.oturum);
        KuponHizli *k = nullptr;
        QTRY_VERIFY((k = ekran.findChild<KuponHizli *>()) != nullptr);
        KuponHizliDurumu *d = k->durum();
        QTRY_COMPARE(d->deger, QStringLiteral("50")); // the defaults landed
        const auto alan = [k](const char *ad) {
            return k->findChild<DpxGirdi *>(QLatin1String(ad))->alan();
        };
        const auto yaz = [&](const char *ad, const QString &metin) {
            QLineEdit *a = alan(ad);
            a->selectAll();
            QTest::keyClick(a, Qt::Key_Delete);
            QTest::keyClicks(a, metin);
        };
        const QString bugun = demo::demoBugun().toString(Qt::ISODate);
        yaz("kupon-hizli-bas", bugun);
        yaz("kupon-hizli-bit", bugun);
        yaz("kupon-hizli-sayi", QStringLiteral("15"));
        yaz("kupon-hizli-onek", QStringLiteral("BNT"));
        yaz("kupon-hizli-deger", QString());
        auto *pencere = ekran.findChild<DpxFormPenceresi *>(QStringLiteral("kupon-hizli-form"));
        QVERIFY(pencere);
        QWidget *olustur = pencere->birincilDugme();
        const auto postlar = [&o] {
            return o.istekler.count(QStringLiteral("POST /api/mobile") + KuponHizliIstemci::kYol);
        };

        QVERIFY(tiklandi(olustur));
        QTRY_VERIFY(!d->mesgul() && !d->hata.isEmpty());
        QVERIFY(!d->belirsiz);
        QVERIFY(yaziGorunur(k, d->hata));
        QVERIFY(!k->bant()->isVisible());
        yaz("kupon-hizli-deger", QStringLiteral("12"));
        QCOMPARE(d->deger, QStringLiteral("12"));

        dusur(o, KuponHizliIstemci::kYol);
        const auto once = postlar();
        QVERIFY(tiklandi(olustur));
        QTRY_VERIFY(!d->mesgul() && k->bant()->isVisible());
        QVERIFY(d->belirsiz && d->sonuclar.isEmpty());
        QVERIFY(k->bant()->metin().startsWith(d->hata));
        QVERIFY(!yaziGorunur(k, d->hata)); // the band tells it, not the red line
        QVERIFY(!olustur->isVisible());
        for (const char *ad : {"kupon-hizli-deger", "kupon-hizli-sayi", "kupon-hizli-baslik"}) {
            QLineEdit *a = alan(ad);
            const QString onceki = a->text();
            QVERIFY2(!a->isEnabled(), ad);
            QTest::keyClicks(a, QStringLiteral("9"));
            QCOMPARE(a->text(), onceki);
        }
        QCOMPARE(d->deger, QStringLiteral("12"));
        QCOMPARE(d->sayi, QStringLiteral("15"));

        QVERIFY(tiklandi(pencere->findChild<QWidget *>(QStringLiteral("vazgec"))));
        QTRY_VERIFY(gorunenSoru(&ekran));
        QVERIFY(yaziGorunur(gorunenSoru(&ekran), QStringLiteral("Kuponların sonucu belirsiz")));
        QVERIFY(soruyaBas(&ekran, "vazgec"));
        QTRY_VERIFY(!gorunenSoru(&ekran));
        QVERIFY(pencere->isVisible() && k->bant()->isVisible() && !alan("kupon-hizli-deger")->isEnabled());

        const QString bantMetni = k->bant()->metin();
        QVERIFY(tiklandi(k->bant()->dugme(QStringLiteral("kupon-hizli-yeniden"))));
        // While the resend runs the band stays with its text and the form held.
        QVERIFY(d->mesgul() && k->bant()->isVisible() && k->bant()->metin() == bantMetni);
        QVERIFY(!alan("kupon-hizli-deger")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!d->mesgul() && !d->belirsiz, 10000);
        QVERIFY2(d->hata.isEmpty(), qPrintable(d->hata));
        QVERIFY(!k->bant()->isVisible());
        QCOMPARE(d->kodlar().size(), 15);
        QCOMPARE(postlar(), once + 3); // the dropped chunk, its resend, the second chunk
        const KmpDurum durum = bekle(kampanyaIstemciProvider(*o.oturum).durum());
        QCOMPARE(durum.kuponlar.size(), 250 + 15);
        QCOMPARE(int(std::count_if(durum.kuponlar.cbegin(), durum.kuponlar.cend(),
                                   [](const KmpKupon &x) { return x.kod.startsWith(u"BNT"); })),
                 15);

        // Settled, the window closes at once and tells the opener codes were made.
        QVERIFY(tiklandi(pencere->findChild<QWidget *>(QStringLiteral("vazgec"))));
        QVERIFY(bekle(std::move(acik)));
    }
};

} // namespace tst_kampanya_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kampanya_demo::TstKampanyaDemo)
#include "tst_kampanya_demo.moc"
