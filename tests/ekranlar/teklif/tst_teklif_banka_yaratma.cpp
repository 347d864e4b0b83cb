#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/sz_yazmalar.h"
#include "app/ekranlar/teklif/ek/tanim_pencereleri.h"
#include "app/ekranlar/teklif/ek/tanimlar_ekrani.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"

#include <QPlainTextEdit>
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_veri.h"
#include "tests/destek/demo_oturumu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_banka_yaratma {

namespace {

const QString kYol = QStringLiteral("/teklif-ek/tanimlar/banka-kaydet");

// The definitions' bank page against the stand-in, its dialogs answered by the test.
struct Ortam : DemoOturumu {
    QWidget pencere;
    QStringList olaylar;

    bool kur() {
        if (!DemoOturumu::kur(1))
            return false;
        SzSorular &s = szSorular(*oturum);
        s.hata = [this](QWidget *, QString baslik, QString detay) -> QCoro::Task<> {
            olaylar << baslik + u'|' + detay;
            co_return;
        };
        s.bildirim = [this](QWidget *, QString m) {
            olaylar << QStringLiteral("bildirim:") + m;
        };
        s.git = [](QString) {
        };
        pencere.resize(1100, 700);
        pencere.show();
        return QTest::qWaitForWindowExposed(&pencere);
    }

    // The stand-in's fault for the next bank write only.
    void ariza(const QString &tur) {
        Json ayar{{"sifirla", true}, {"yol_oneki", kYol.toStdString()}, {"kalan", 1}};
        if (tur == u"yaz_ve_hata")
            ayar["yaz_ve_hata"] = 500;
        else
            ayar[tur.toStdString()] = true;
        QString hata;
        if (!sunucu.anahtarlar().guncelle(ayar, &hata))
            qWarning("%s", qPrintable(hata));
    }

    // The banks the stand-in lists under that title.
    int bankaSayisi(const QString &baslik) {
        const Json z =
            bekle(teklifIstemciProvider(*oturum).getir(QStringLiteral("/teklif-ek/tanimlar/banka-liste")));
        int n = 0;
        for (const Json &b : azL(azAlan(azAlan(z, "data"), "bankalar")))
            n += azS(azAlan(b, "baslik")) == baslik ? 1 : 0;
        return n;
    }
    // The text templates the stand-in lists under that title, of any kind.
    int metinSayisi(const QString &baslik) {
        const Json z =
            bekle(teklifIstemciProvider(*oturum).getir(QStringLiteral("/teklif-ek/tanimlar/liste")));
        int n = 0;
        for (const auto &[tur, liste] : azAlan(azAlan(z, "data"), "tanimlar").items())
            for (const Json &t : azL(liste))
                n += azS(azAlan(t, "baslik")) == baslik ? 1 : 0;
        return n;
    }
    // The request ids the stand-in carried a bank write out under.
    int kimlikSayisi() const {
        const Json &b = sunucu.veri().belge(QStringLiteral("teklif/tanim_istekler"));
        int n = 0;
        if (b.is_object())
            for (const Json &k : b)
                n += k.is_object() && k.value("tur", std::string()) == "banka-kaydet" ? 1 : 0;
        return n;
    }
};

bool hazir(TeklifTanimlarEkrani &e) {
    return QTest::qWaitFor([&] { return e.akis()->veri() && !e.akis()->yukleniyor() && !e.akis()->mesgul(); },
                           5000);
}

QCoro::Task<> arkada(QCoro::Task<> is, std::shared_ptr<bool> bitti) {
    co_await std::move(is);
    *bitti = true;
}

} // namespace

class TstTeklifBankaYaratma : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A new bank whose answer is lost, a 5xx after the write or an unreadable 200: the window is
    // held under the band (a corrected title cannot be typed), and each way on settles it as the
    // one bank the stand-in made: the read-back finds it, the resend and a second save go under
    // the same id and get the first answer, a changed body is read back first and not sent. The
    // window closes, the list reads again.
    void belirsizBanka_data() {
        QTest::addColumn<QString>("ariza");
        QTest::addColumn<QString>("yol");
        const char *const arizalar[] = {"yaz_ve_dusur", "yaz_ve_hata", "yaz_ve_bozuk_govde"};
        const char *const yollar[] = {"durumuSorgula", "tekrarDene", "kaydet", "duzenle"};
        for (const char *a : arizalar)
            for (const char *y : yollar)
                QTest::addRow("%s %s", a, y) << QString::fromLatin1(a) << QString::fromLatin1(y);
    }
    void belirsizBanka() {
        QFETCH(QString, ariza);
        QFETCH(QString, yol);
        Ortam o;
        QVERIFY(o.kur());
        auto *e = new TeklifTanimlarEkrani(*o.oturum, TeklifTanimBolumu::banka, std::nullopt, &o.pencere);
        e->resize(1100, 700);
        e->show();
        QVERIFY(hazir(*e));
        const QString baslik = QStringLiteral("Deneme Bankası — Merkez");
        auto bitti = std::make_shared<bool>(false);
        QCoro::Task<> is = arkada(e->pencere(std::nullopt), bitti);
        DpxFormPenceresi *p = nullptr;
        QTRY_VERIFY((p = o.pencere.findChild<DpxFormPenceresi *>()));
        auto *g = p->findChild<TklBankaPenceresi *>();
        QVERIFY(g && g->bant());
        QVERIFY(!g->bant()->isVisible());
        g->baslikGirdisi()->setMetin(baslik);
        g->ibanGirdisi(0)->setMetin(QStringLiteral("TR55 0001 0002"));
        o.ariza(ariza);
        Q_EMIT p->kaydetIstendi();
        QTRY_VERIFY(g->bant()->isVisible() && !g->bant()->mesgul() && !g->mesgul());
        QCOMPARE(o.bankaSayisi(baslik), 1);
        QVERIFY(!*bitti);
        // Held: the title takes no edit, only the band's ways on work.
        QVERIFY(p->durum().belirsiz());
        QVERIFY(!g->baslikGirdisi()->isEnabled());
        QVERIFY(g->bant()->dugme(QStringLiteral("tekrarDene"))->isEnabled());
        QVERIFY(o.olaylar.isEmpty());

        // "duzenle": a corrected title put in past the hold; its save reads the open one back
        // first, finds it stored and sends nothing.
        if (yol == u"duzenle")
            g->baslikGirdisi()->setMetin(baslik + QStringLiteral(" (düzeltildi)"));
        if (yol == u"kaydet" || yol == u"duzenle")
            Q_EMIT p->kaydetIstendi();
        else
            g->bant()->dugme(yol)->click();
        QTRY_VERIFY(*bitti);
        QCOMPARE(o.bankaSayisi(baslik), 1);
        QCOMPARE(o.bankaSayisi(baslik + QStringLiteral(" (düzeltildi)")), 0);
        QCOMPARE(o.kimlikSayisi(), 1);
        QVERIFY(hazir(*e));
        const QList<Json> kayitlar = e->kayitlar();
        QVERIFY(std::any_of(kayitlar.begin(), kayitlar.end(),
                            [&](const Json &b) { return azS(azAlan(b, "baslik")) == baslik; }));
        QVERIFY(!szYazmalar(*o.oturum).acik(QStringLiteral("tanim:banka:yeni")));
    }

    // A new text template goes the same way: its unreadable answer is open, held, and read back
    // from the definitions list as the one template the stand-in made.
    void yeniMetinOkunur() {
        Ortam o;
        QVERIFY(o.kur());
        auto *e = new TeklifTanimlarEkrani(*o.oturum, TeklifTanimBolumu::tanimlar, std::nullopt, &o.pencere);
        e->show();
        QVERIFY(hazir(*e));
        const QString baslik = QStringLiteral("Belirsiz ödeme koşulu");
        auto bitti = std::make_shared<bool>(false);
        QCoro::Task<> is = arkada(e->pencere(std::nullopt), bitti);
        DpxFormPenceresi *p = nullptr;
        QTRY_VERIFY((p = o.pencere.findChild<DpxFormPenceresi *>()));
        auto *g = p->findChild<TklTanimPenceresi *>();
        QVERIFY(g && g->bant());
        g->baslikGirdisi()->setMetin(baslik);
        g->aciklamaGirdisi()->setPlainText(QStringLiteral("Peşin ödeme."));
        QString hata;
        QVERIFY(o.sunucu.anahtarlar().guncelle(
            Json{{"yaz_ve_bozuk_govde", true}, {"yol_oneki", "/teklif-ek/tanimlar/kaydet"}, {"kalan", 1}},
            &hata));
        Q_EMIT p->kaydetIstendi();
        QTRY_VERIFY(g->bant()->isVisible() && !g->mesgul() && !g->bant()->mesgul());
        QVERIFY(p->durum().belirsiz());
        QCOMPARE(o.metinSayisi(baslik), 1);
        g->bant()->dugme(QStringLiteral("durumuSorgula"))->click();
        QTRY_VERIFY(*bitti);
        QCOMPARE(o.metinSayisi(baslik), 1);
        QVERIFY(o.olaylar.contains(QStringLiteral("bildirim:Tanım eklendi.")));
    }

    // Closed while open, the new bank's window opens again with what it sent, held under the
    // band; "Kaydedildi say" closes it with the toast, and the next new bank is a new create.
    void acikBankaYenidenAcilir() {
        Ortam o;
        QVERIFY(o.kur());
        auto *e = new TeklifTanimlarEkrani(*o.oturum, TeklifTanimBolumu::banka, std::nullopt, &o.pencere);
        e->show();
        QVERIFY(hazir(*e));
        const QString baslik = QStringLiteral("Kapanan Pencere Bankası");
        auto bitti = std::make_shared<bool>(false);
        QCoro::Task<> is = arkada(e->pencere(std::nullopt), bitti);
        DpxFormPenceresi *p = nullptr;
        QTRY_VERIFY((p = o.pencere.findChild<DpxFormPenceresi *>()));
        auto *g = p->findChild<TklBankaPenceresi *>();
        g->baslikGirdisi()->setMetin(baslik);
        o.ariza(QStringLiteral("yaz_ve_dusur"));
        Q_EMIT p->kaydetIstendi();
        QTRY_VERIFY(g->bant()->isVisible() && !g->mesgul());
        p->bitir(QVariant());
        QTRY_VERIFY(*bitti);
        QTRY_VERIFY(!o.pencere.findChild<DpxFormPenceresi *>());

        auto ikinci = std::make_shared<bool>(false);
        QCoro::Task<> is2 = arkada(e->pencere(std::nullopt), ikinci);
        QTRY_VERIFY((p = o.pencere.findChild<DpxFormPenceresi *>()));
        g = p->findChild<TklBankaPenceresi *>();
        QCOMPARE(g->baslikGirdisi()->metin(), baslik);
        QTRY_VERIFY(g->bant()->isVisible());
        QVERIFY(p->durum().belirsiz());
        g->bant()->dugme(QStringLiteral("kaydedildiSay"))->click();
        QTRY_VERIFY(*ikinci);
        QVERIFY(o.olaylar.contains(QStringLiteral("bildirim:Banka eklendi.")));
        QCOMPARE(o.bankaSayisi(baslik), 1);
        QVERIFY(!szYazmalar(*o.oturum).acik(QStringLiteral("tanim:banka:yeni")));
    }
};

} // namespace tst_teklif_banka_yaratma

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teklif_banka_yaratma::TstTeklifBankaYaratma)
#include "tst_teklif_banka_yaratma.moc"
