// The idefix returns against the stand-in: claims in every state, a row taken from "on the way"
// to approved and back into stock, a stock write whose answer was lost taken up after a restart
// and resent under its id adding one piece only, the rejection and the creation of a return
// moving the list, and the order viewer seeing no write and refused every one.
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_soru_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_soru_ekrani.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_pencere.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "demo_sunucu/demo_stok.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_idefix_iade_demo {

namespace {

constexpr qint64 kSahip = 1, kIzleyici = 13;

struct Ortam {
    DemoOturumu d{DemoOturumu::ogleAyarlari()};
    std::unique_ptr<IdefixIadeDenetleyici> u;

    bool kur(qint64 kullanici = kSahip) {
        if (!d.kur(kullanici))
            return false;
        u = std::make_unique<IdefixIadeDenetleyici>(d.k());
        return bekle(u->yukle());
    }
    std::optional<IdfIadeSatiri> satir(const std::function<bool(const IdfIadeSatiri &)> &uyar) const {
        for (const IdfIade &i : u->iadeler())
            for (const IdfIadeSatiri &s : i.kalemler)
                if (uyar(s))
                    return s;
        return std::nullopt;
    }
    std::optional<IdfIadeSatiri> satir(const QString &id) const {
        return satir([&](const IdfIadeSatiri &s) { return s.satirId == id; });
    }
    double mevcut(const QString &barkod) const {
        for (const Json &k : d.sunucu.stok()->kartlar())
            if (QString::fromStdString(k.value("barkod", std::string())) == barkod)
                return k.value("mevcut", 0.0);
        return -1;
    }
};

} // namespace

class TstIdefixIadeDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every state for the owner, the tiles counting the rows, the filters choosing them.
    void liste() {
        Ortam o;
        QVERIFY(o.kur());
        QVERIFY(o.u->yazabilir());
        QSet<QString> durumlar;
        int satirlar = 0;
        for (const IdfIade &i : o.u->iadeler())
            for (const IdfIadeSatiri &s : i.kalemler) {
                durumlar.insert(s.durum);
                ++satirlar;
            }
        for (const char *d :
             {"ready", "in_cargo", "waiting_vendor_approve", "approved", "decline", "vendor_decline_request"})
            QVERIFY2(durumlar.contains(QString::fromLatin1(d)), d);
        QCOMPARE(o.u->ozet("bekleyen") + o.u->ozet("yolda") + o.u->ozet("onaylanan") +
                     o.u->ozet("reddedilen"),
                 qint64(satirlar));
        const qint64 bekleyen = o.u->ozet("bekleyen");
        o.u->filtreSec(QStringLiteral("bekleyen"));
        QVERIFY(QTest::qWaitFor([&] { return !o.u->yukleniyor(); }));
        int n = 0;
        for (const IdfIade &i : o.u->iadeler())
            for (const IdfIadeSatiri &s : i.kalemler) {
                QCOMPARE(s.durum, QStringLiteral("waiting_vendor_approve"));
                ++n;
            }
        QCOMPARE(n, bekleyen);
        QVERIFY(!o.u->sonSenkron().isEmpty());
    }

    // On the way → received → approved → one piece back into stock; the stock write refused by a
    // 503 before it ran stays open across a restart (the list shows no stock added) and is resent
    // under its id: one piece only. A received mark whose answer was lost is read back from the
    // list and settled as done.
    void yolculuk() {
        Ortam o;
        QVERIFY(o.kur());
        const std::optional<IdfIadeSatiri> s = o.satir([](const IdfIadeSatiri &s) {
            return (s.durum == u"ready" || s.durum == u"in_cargo") && s.stokEsli;
        });
        QVERIFY(s);
        QCOMPARE(bekle(o.u->yaz(idfTeslimYazimi(*s)))->sonuc, KanalSonuc::tamam);
        QCOMPARE(o.satir(s->satirId)->durum, QStringLiteral("waiting_vendor_approve"));
        QCOMPARE(bekle(o.u->yaz(idfOnaylaYazimi(*o.satir(s->satirId))))->sonuc, KanalSonuc::tamam);
        QCOMPARE(o.satir(s->satirId)->durum, QStringLiteral("approved"));
        const double once = o.mevcut(s->barkod);
        QVERIFY(once >= 0);
        QString hata;
        QVERIFY(o.d.sunucu.anahtarlar().guncelle(
            Json{{"hata_durumu", 503}, {"yol_oneki", "/kanal-idefix/iade/depoya-al"}, {"kalan", 1}}, &hata));
        QCOMPARE(bekle(o.u->yaz(idfDepoYazimi(*o.satir(s->satirId))))->sonuc, KanalSonuc::belirsiz);
        QCOMPARE(o.mevcut(s->barkod), once);
        QCOMPARE(o.u->acikYazimlar().size(), 1);
        o.u.reset();
        o.u = std::make_unique<IdefixIadeDenetleyici>(o.d.k());
        QCOMPARE(o.u->acikYazimlar().size(), 1);
        QVERIFY(bekle(o.u->yukle()));
        QCOMPARE(o.u->acikYazimlar().size(), 1);
        const std::optional<KanalYazimSonucu> ayni =
            bekle(o.u->ayniyiGonder(o.u->acikYazimlar().front().anahtar));
        QCOMPARE(ayni->sonuc, KanalSonuc::tamam);
        QCOMPARE(o.mevcut(s->barkod), once + 1);
        QVERIFY(!o.satir(s->satirId)->stogaEklendiAt.isEmpty());
        QVERIFY(idfIadeEylemleri(*o.satir(s->satirId), true).isEmpty());

        const std::optional<IdfIadeSatiri> t =
            o.satir([](const IdfIadeSatiri &s) { return s.durum == u"ready" || s.durum == u"in_cargo"; });
        QVERIFY(t);
        QVERIFY(o.d.sunucu.anahtarlar().guncelle(
            Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/kanal-idefix/iade/teslim-alindi"}, {"kalan", 1}},
            &hata));
        QCOMPARE(bekle(o.u->yaz(idfTeslimYazimi(*t)))->sonuc, KanalSonuc::tamam);
        QCOMPARE(o.satir(t->satirId)->durum, QStringLiteral("waiting_vendor_approve"));
        QVERIFY(kosulBekle([&] { return o.u->acikYazimlar().isEmpty(); }, 2000));
    }

    // A rejection request moves the row; a return opened for a shipment without a code joins the
    // list on the way, and its items cannot be chosen again.
    void redVeOlustur() {
        Ortam o;
        QVERIFY(o.kur());
        const std::optional<IdfIadeSatiri> s =
            o.satir([](const IdfIadeSatiri &s) { return s.durum == u"waiting_vendor_approve"; });
        QVERIFY(s);
        QVERIFY(o.u->kilitAl());
        const KanalYazimSonucu r =
            bekle(o.u->pencereYaz(idfRedYazimi({s->satirId, 11, QStringLiteral("Ürün kullanılmış"),
                                                QStringLiteral("https://g.example/1.jpg")})));
        QCOMPARE(r.sonuc, KanalSonuc::tamam);
        o.u->kilidiBirak();
        QVERIFY(bekle(o.u->yukle()));
        QCOMPARE(o.satir(s->satirId)->durum, QStringLiteral("vendor_decline_request"));
        QCOMPARE(o.satir(s->satirId)->redTalepNot, QStringLiteral("Ürün kullanılmış"));

        const Json bilgi =
            bekle(o.u->istemci().oku(QStringLiteral("/kanal-idefix/iade/olustur-bilgi"),
                                     {{QStringLiteral("siparis_no"), QStringLiteral("550100")}}));
        QVERIFY(azAlan(bilgi, "acilabilir") == Json(true));
        const QString kalem = azS(azAlan(azL(azAlan(bilgi, "kalemler")).front(), "id"));
        IdfIadeYazimi y;
        y.yazim.yol = QStringLiteral("/kanal-idefix/iade/olustur");
        y.yazim.govde = Json{{"siparis_no", "550100"},
                             {"kalemler", kalem.toStdString()},
                             {"sebep_id", "21"},
                             {"profil_id", "3"},
                             {"not", ""}};
        QCOMPARE(bekle(o.u->pencereYaz(y)).sonuc, KanalSonuc::tamam);
        QVERIFY(bekle(o.u->yukle()));
        QCOMPARE(o.satir(QStringLiteral("y") + kalem)->durum, QStringLiteral("ready"));
        const Json sonra =
            bekle(o.u->istemci().oku(QStringLiteral("/kanal-idefix/iade/olustur-bilgi"),
                                     {{QStringLiteral("siparis_no"), QStringLiteral("550100")}}));
        QVERIFY(azAlan(azL(azAlan(sonra, "kalemler")).front(), "iadede") == Json(true));
    }

    // The tab offscreen: the owner's sync, create and row buttons; the viewer sees none of them
    // but the list and the note line.
    void sekme_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("yazabilir");
        QTest::newRow("sahip") << kSahip << true;
        QTest::newRow("izleyici") << kIzleyici << false;
    }
    void sekme() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, yazabilir);
        DemoOturumu d{DemoOturumu::ogleAyarlari()};
        QVERIFY(d.kur(kullanici));
        IdefixIadelerSekmesi sekme(d.k());
        sekme.resize(1100, 700);
        sekme.show();
        QTRY_VERIFY(sekme.denetleyici().veri() && !sekme.denetleyici().yukleniyor());
        auto *senkron = sekme.findChild<DpxDugme *>(QStringLiteral("ia-senkron"));
        auto *olustur = sekme.findChild<DpxDugme *>(QStringLiteral("ia-olustur"));
        QVERIFY(senkron && olustur);
        QCOMPARE(senkron->isVisibleTo(&sekme), yazabilir);
        QCOMPARE(olustur->isVisibleTo(&sekme), yazabilir);
        int satirDugmesi = 0;
        for (DpxDugme *b : sekme.findChildren<DpxDugme *>())
            if (b->objectName().startsWith(u"ia-onay-") || b->objectName().startsWith(u"ia-teslim-"))
                ++satirDugmesi;
        QCOMPARE(satirDugmesi > 0, yazabilir);
        QVERIFY(!sekme.findChildren<QWidget *>(QRegularExpression(QStringLiteral("^ia-satir-"))).isEmpty());
        for (QLabel *l : sekme.findChildren<QLabel *>())
            QCOMPARE(l->textFormat(), Qt::PlainText);
    }

    // The rejection window under the tab's lock: the sync reads "Bekleyin" and is disabled; no
    // reason stops the send with its message; closed, the lock goes and nothing is read again.
    // The creation window fetches a shipment and offers its items, one of them already in a
    // return and not to be ticked.
    void pencereler() {
        Ortam o;
        QVERIFY(o.kur());
        IdefixIadelerSekmesi sekme(o.d.k());
        sekme.resize(1400, 860);
        sekme.show();
        QTRY_VERIFY(sekme.denetleyici().veri() && !sekme.denetleyici().yukleniyor());
        const std::optional<IdfIadeSatiri> s =
            o.satir([](const IdfIadeSatiri &s) { return s.durum == u"waiting_vendor_approve"; });
        QVERIFY(s);
        sekme.red(*s);
        DpxFormPenceresi *p = nullptr;
        QTRY_VERIFY((p = sekme.window()->findChild<DpxFormPenceresi *>(QStringLiteral("ir-pencere"))));
        QVERIFY(sekme.denetleyici().mesgul());
        auto *senkron = sekme.findChild<DpxDugme *>(QStringLiteral("ia-senkron"));
        // The tab draws after the event that changed it.
        QTRY_COMPARE(senkron->etiket(), QStringLiteral("Bekleyin"));
        QVERIFY(!senkron->isEnabled());
        DpxDugme *gonder = nullptr;
        for (DpxDugme *b : p->findChildren<DpxDugme *>())
            if (b->etiket() == u"Red talebini gönder")
                gonder = b;
        QVERIFY(gonder);
        QVERIFY(tiklandi(gonder));
        bool mesaj = false;
        for (QLabel *l : p->findChildren<QLabel *>())
            mesaj = mesaj || (l->isVisibleTo(p) && l->text() == u"Red sebebi seçin.");
        QVERIFY(mesaj);
        dpxDiyalogKapat(p);
        QTRY_VERIFY(!sekme.denetleyici().mesgul());
        QCOMPARE(o.satir(s->satirId)->durum, QStringLiteral("waiting_vendor_approve"));

        sekme.olustur();
        QTRY_VERIFY((p = sekme.window()->findChild<DpxFormPenceresi *>(QStringLiteral("io-pencere"))));
        auto *no = p->findChild<DpxGirdi *>(QStringLiteral("io-no"));
        QVERIFY(no);
        no->alan()->setText(QStringLiteral(" 550101 "));
        QVERIFY(tiklandi(p->findChild<DpxDugme *>(QStringLiteral("io-getir"))));
        QTRY_COMPARE(p->findChildren<DpxOnayKutusu *>().size(), 3);
        int kapali = 0;
        for (DpxOnayKutusu *k : p->findChildren<DpxOnayKutusu *>())
            kapali += k->isEnabled() ? 0 : 1;
        QCOMPARE(kapali, 1);
        QVERIFY(p->findChild<QWidget *>(QStringLiteral("io-profil")));
        dpxDiyalogKapat(p);
        QTRY_VERIFY(!sekme.denetleyici().mesgul());
    }

    // Both write windows in the editor frame: what was typed is asked about before Esc or × drops
    // it; untouched, each goes at once (and the tab's lock with it).
    void pencereKapanisi_data() {
        QTest::addColumn<QString>("pencere");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("yol");
        const QList<std::pair<const char *, const char *>> pencereler{{"ir-pencere", "ir-aciklama"},
                                                                      {"io-pencere", "io-no"}};
        for (const char *yol : {"esc", "kapat"})
            for (const auto &[pencere, alan] : pencereler) {
                QTest::addRow("%s, yazılı, %s", pencere, yol)
                    << QString::fromLatin1(pencere) << QString::fromLatin1(alan)
                    << QStringLiteral("kutu ezik") << QString::fromLatin1(yol);
                QTest::addRow("%s, boş, %s", pencere, yol)
                    << QString::fromLatin1(pencere) << QString::fromLatin1(alan) << QString()
                    << QString::fromLatin1(yol);
            }
    }
    void pencereKapanisi() {
        QFETCH(QString, pencere);
        QFETCH(QString, alan);
        QFETCH(QString, metin);
        QFETCH(QString, yol);
        Ortam o;
        QVERIFY(o.kur());
        IdefixIadelerSekmesi sekme(o.d.k());
        sekme.resize(1400, 860);
        sekme.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sekme));
        QTRY_VERIFY(sekme.denetleyici().veri() && !sekme.denetleyici().yukleniyor());
        if (pencere == u"ir-pencere") {
            const std::optional<IdfIadeSatiri> s =
                o.satir([](const IdfIadeSatiri &s) { return s.durum == u"waiting_vendor_approve"; });
            QVERIFY(s);
            sekme.red(*s);
        } else {
            sekme.olustur();
        }
        DpxFormPenceresi *p = nullptr;
        QTRY_VERIFY((p = sekme.window()->findChild<DpxFormPenceresi *>(pencere)) && p->isVisible());
        QWidget *girdi = p->findChild<QWidget *>(alan);
        if (auto *g = qobject_cast<DpxGirdi *>(girdi))
            girdi = g->alan();
        QVERIFY(girdi);
        QPointer<DpxFormPenceresi> acik(p);
        const QString hata = pencereKapanisiniDene(&sekme, p, girdi, metin, yol, [&] { return !acik; });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QTRY_VERIFY(!sekme.denetleyici().mesgul());
    }

    // Questions on the stand-in: the owner answers a waiting one and it leaves the waiting list;
    // the viewer sees them with no right to answer and is refused.
    void sorular() {
        DemoOturumu d{DemoOturumu::ogleAyarlari()};
        QVERIFY(d.kur(kSahip));
        IdefixSoruDenetleyici s(d.k());
        QVERIFY(bekle(s.yukle()));
        QVERIFY(s.yazabilir());
        const QList<IdfSoru> l = s.sorular();
        QVERIFY(!l.isEmpty());
        QCOMPARE(qint64(l.size()), s.ozet("bekleyen"));
        QCOMPARE(bekle(s.cevapla(l.front(), QStringLiteral("Merhaba, yarın kargoda.")))->sonuc,
                 KanalSonuc::tamam);
        QCOMPARE(s.sorular().size(), l.size() - 1);
        DemoOturumu iz{DemoOturumu::ogleAyarlari()};
        QVERIFY(iz.kur(kIzleyici));
        IdefixSoruDenetleyici v(iz.k());
        QVERIFY(bekle(v.yukle()));
        QVERIFY(!v.yazabilir());
        const std::optional<KanalYazimSonucu> r =
            bekle(v.cevapla(v.sorular().front(), QStringLiteral("Deneme")));
        QCOMPARE(r->sonuc, KanalSonuc::hata);
        QCOMPARE(r->metin, QStringLiteral("Bu işlem için yetkiniz yok."));
    }

    // The order viewer reads but may not act: no "yazabilir", and every write refused.
    // An approval lowers the waiting count of the next list: the tab tells the channel screen,
    // whose badge reads again.
    void bekleyenDegisir() {
        Ortam o;
        QVERIFY(o.kur());
        IdefixIadelerSekmesi sekme(o.d.k());
        sekme.show();
        QTRY_VERIFY(sekme.denetleyici().veri() && !sekme.denetleyici().yukleniyor());
        QSignalSpy degisti(&sekme, &IdefixIadelerSekmesi::bekleyenDegisti);
        QTest::qWait(50);
        QCOMPARE(degisti.size(), 0);
        const std::optional<IdfIadeSatiri> s =
            o.satir([](const IdfIadeSatiri &s) { return s.durum == u"waiting_vendor_approve"; });
        QVERIFY(s);
        QCOMPARE(bekle(sekme.denetleyici().yaz(idfOnaylaYazimi(*s)))->sonuc, KanalSonuc::tamam);
        QTRY_COMPARE(degisti.size(), 1);
    }

    void izleyiciReddedilir() {
        Ortam o;
        QVERIFY(o.kur(kIzleyici));
        QVERIFY(!o.u->yazabilir());
        QVERIFY(!o.u->iadeler().isEmpty());
        const std::optional<IdfIadeSatiri> s =
            o.satir([](const IdfIadeSatiri &s) { return s.durum == u"waiting_vendor_approve"; });
        QVERIFY(s);
        for (const IdfIadeYazimi &y :
             {idfTeslimYazimi(*s), idfOnaylaYazimi(*s), idfDepoYazimi(*s), idfIadeSenkronYazimi(),
              idfRedYazimi({s->satirId, 11, QStringLiteral("Ürün kullanılmış"), {}})}) {
            const std::optional<KanalYazimSonucu> r = bekle(o.u->yaz(y));
            QVERIFY(r);
            QCOMPARE(r->sonuc, KanalSonuc::hata);
            QCOMPARE(r->metin, QStringLiteral("Bu işlem için yetkiniz yok."));
        }
        QCOMPARE(o.satir(s->satirId)->durum, QStringLiteral("waiting_vendor_approve"));
    }
};

} // namespace tst_idefix_iade_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_idefix_iade_demo::TstIdefixIadeDemo)
#include "tst_idefix_iade_demo.moc"
