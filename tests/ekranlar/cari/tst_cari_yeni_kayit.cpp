#include "app/ekranlar/cari/cari_form_denetleyici.h"
#include "app/ekranlar/cari/cari_form_ekrani.h"
#include "app/ekranlar/cari/cari_form_govdesi.h"
#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/cari/cari_yeni_kayit.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_dugme.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_veri.h"
#include "tests/destek/demo_oturumu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_cari_yeni_kayit {

namespace {

// A new account's form against the stand-in, signed in as its demo user.
struct Ortam : DemoOturumu {
    QWidget pencere;

    bool kur() {
        if (!DemoOturumu::kur(1, [](Kapsayici &k) { modulListesiniKoy(k, {cariKaydi()}); }))
            return false;
        pencere.resize(1200, 800);
        pencere.show();
        return QTest::qWaitForWindowExposed(&pencere);
    }

    std::unique_ptr<CariFormEkrani> ekran() {
        oturum->al<SeciliRota>().git(QStringLiteral("/musteriler/yeni"));
        auto e = std::make_unique<CariFormEkrani>(*oturum, 0, QStringLiteral("musteri"), &pencere);
        e->resize(pencere.size());
        e->show();
        // The options' read goes first: the faults are for the save alone.
        if (!QTest::qWaitFor(
                [&] { return e->denetleyici().dolduruldu() && e->govde() && e->denetleyici().secenekler(); },
                5000))
            qWarning("form dolmadı");
        return e;
    }

    QString rota() { return oturum->al<SeciliRota>().deger(); }

    // The stand-in's fault for the next write to "/cari" only.
    void ariza(const QString &tur) {
        Json ayar{{"sifirla", true}, {"yol_oneki", "/api/mobile/cari"}, {"kalan", 1}};
        if (tur == u"yaz_ve_hata")
            ayar["yaz_ve_hata"] = 500;
        else
            ayar[tur.toStdString()] = true;
        QString hata;
        if (!sunucu.anahtarlar().guncelle(ayar, &hata))
            qWarning("%s", qPrintable(hata));
    }

    // The stand-in's accounts under that short name.
    int hesapSayisi(const QString &ad) const {
        int n = 0;
        const Json &cariler = sunucu.veri().belge(QStringLiteral("cariler"));
        for (const Json &c : cariler)
            if (c.is_object() && QString::fromStdString(c.value("baslik", std::string())) == ad)
                ++n;
        return n;
    }
    // The request ids the stand-in carried a write out under.
    int kimlikSayisi() const {
        const Json &b = sunucu.veri().belge(QStringLiteral("cari/istekler"));
        return b.is_object() ? int(b.size()) : 0;
    }
    qint64 hesapId(const QString &ad) const {
        for (const Json &c : sunucu.veri().belge(QStringLiteral("cariler")))
            if (c.is_object() && QString::fromStdString(c.value("baslik", std::string())) == ad)
                return c.value("id", qint64(0));
        return 0;
    }
};

void yaz(CariFormDenetleyici &d, const char *anahtar, const QString &metin) {
    d.degerleriAyarla(d.degerler().metinle(QString::fromLatin1(anahtar), metin));
}

void bas(const BelirsizBant &bant, const char *ad) {
    DpxDugme *d = bant.dugme(QString::fromLatin1(ad));
    QVERIFY(d && d->isEnabled());
    d->click();
}

} // namespace

class TstCariYeniKayit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A new account whose answer is lost, a 5xx after the write or an unreadable 200: the form is
    // held under the band, whose ways on settle it as the one account the stand-in made — the
    // read-back finds it, the resend under the same id gets the first answer, and so does a
    // second save, also over a name changed past the hold. One record, one request id, the
    // detail of that account.
    void belirsizYaratma_data() {
        QTest::addColumn<QString>("ariza");
        QTest::addColumn<QString>("yol");
        const char *const arizalar[] = {"yaz_ve_dusur", "yaz_ve_hata", "yaz_ve_bozuk_govde"};
        const char *const yollar[] = {"durumuSorgula", "tekrarDene", "kaydet", "duzenle"};
        for (const char *a : arizalar)
            for (const char *y : yollar)
                QTest::addRow("%s %s", a, y) << QString::fromLatin1(a) << QString::fromLatin1(y);
    }
    void belirsizYaratma() {
        QFETCH(QString, ariza);
        QFETCH(QString, yol);
        Ortam o;
        QVERIFY(o.kur());
        auto e = o.ekran();
        CariFormDenetleyici &d = e->denetleyici();
        const QString ad = QStringLiteral("Belirsiz Kırtasiye");
        yaz(d, "baslik", ad);
        o.ariza(ariza);
        d.kaydet();
        QTRY_VERIFY(d.belirsiz() && !d.bantMesgul());
        QCOMPARE(o.hesapSayisi(ad), 1);
        QVERIFY(e->bant()->isVisible());
        QVERIFY(!d.bantMetni().isEmpty());
        QVERIFY(!d.formMesaji());
        QCOMPARE(o.rota(), QStringLiteral("/musteriler/yeni"));
        // Held: the fields take nothing but the band's ways on.
        QVERIFY(e->govde()->durum().belirsiz());
        QVERIFY(!e->govde()->sayfaWidget(0)->isEnabled());
        QVERIFY(e->bant()->dugme(QStringLiteral("kaydedildiSay"))->isEnabled());
        // The attempt waits in the pending file.
        QVERIFY(d.yeniAkisi()->kayitli());

        // "duzenle": a name changed past the hold; the save is still the resend of what went.
        if (yol == u"duzenle")
            yaz(d, "baslik", ad + QStringLiteral(" 2"));
        if (yol == u"kaydet" || yol == u"duzenle")
            d.kaydet();
        else
            bas(*e->bant(), yol.toLatin1().constData());
        const QString detay = QStringLiteral("/musteriler/detay?id=") + QString::number(o.hesapId(ad));
        QTRY_COMPARE(o.rota(), detay);
        QCOMPARE(o.hesapSayisi(ad), 1);
        QCOMPARE(o.hesapSayisi(ad + QStringLiteral(" 2")), 0);
        QCOMPARE(o.kimlikSayisi(), 1);
        QVERIFY(!d.belirsiz());
        QVERIFY(!d.yeniAkisi()->kayitli());
    }

    // An open create taken up on the next visit (the form left, the program restarted): the form
    // shows what it sent, held, and the read-back at once finds the account it made.
    void acikYaratmaSonrakiZiyarette() {
        Ortam o;
        QVERIFY(o.kur());
        const QString ad = QStringLiteral("Sonraki Ziyaret Ltd.");
        {
            auto e = o.ekran();
            CariFormDenetleyici &d = e->denetleyici();
            yaz(d, "baslik", ad);
            o.ariza(QStringLiteral("yaz_ve_dusur"));
            d.kaydet();
            QTRY_VERIFY(d.belirsiz() && !d.bantMesgul());
        }
        QCOMPARE(o.hesapSayisi(ad), 1);
        auto e = o.ekran();
        QCOMPARE(e->denetleyici().degerler().baslik, ad);
        const QString detay = QStringLiteral("/musteriler/detay?id=") + QString::number(o.hesapId(ad));
        QTRY_COMPARE(o.rota(), detay);
        QCOMPARE(o.hesapSayisi(ad), 1);
        QCOMPARE(o.kimlikSayisi(), 1);
    }

    // Lost before the stand-in ran it (a gateway that never passed it on): the read-back finds no
    // account and says so, the form takes edits again, and the corrected name goes as one new
    // account under a new id.
    void bulunamayanYaratma() {
        Ortam o;
        QVERIFY(o.kur());
        auto e = o.ekran();
        CariFormDenetleyici &d = e->denetleyici();
        yaz(d, "baslik", QStringLiteral("Ulaşmayan Ad"));
        QString hata;
        QVERIFY(o.sunucu.anahtarlar().guncelle(
            Json{{"sifirla", true}, {"hata_durumu", 502}, {"yol_oneki", "/api/mobile/cari"}, {"kalan", 1}},
            &hata));
        d.kaydet();
        QTRY_VERIFY(d.belirsiz() && !d.bantMesgul());
        const QString ilkKimlik = d.yeniAkisi()->islemId().value_or(QString());
        QVERIFY(e->govde()->durum().belirsiz());
        bas(*e->bant(), "durumuSorgula");
        QTRY_VERIFY(d.yoklukGoruldu() && !d.bantMesgul());
        QVERIFY(d.bantMetni().contains(QStringLiteral("bulunamadı")));
        QVERIFY(!e->govde()->durum().belirsiz());
        yaz(d, "baslik", QStringLiteral("Ulaşan Ad"));
        d.kaydet();
        QTRY_VERIFY(o.rota().startsWith(QStringLiteral("/musteriler/detay?id=")));
        QCOMPARE(o.hesapSayisi(QStringLiteral("Ulaşmayan Ad")), 0);
        QCOMPARE(o.hesapSayisi(QStringLiteral("Ulaşan Ad")), 1);
        QVERIFY(d.yeniAkisi()->islemId().value_or(QString()) != ilkKimlik);
    }
};

} // namespace tst_cari_yeni_kayit

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_cari_yeni_kayit::TstCariYeniKayit)
#include "tst_cari_yeni_kayit.moc"
