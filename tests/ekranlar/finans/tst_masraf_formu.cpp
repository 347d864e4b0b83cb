// The expense form offscreen against the stand-in: the VAT kept from the amount until typed, the
// checks all at once under their keys, the body of each form state, the confirmations of a
// payment moved, made or taken back (declined: nothing sent), a save the stand-in stores, its
// refusal under the field, and a lost answer whose second press goes as the same write.
#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/core/tema.h"
#include "app/ekranlar/finans/masraf/masraf_belge_alani.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/masraf/masraf_formu.h"
#include "app/ekranlar/finans/masraf/masraf_istemci.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_secici.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/meta_tipleri.h"

#include <QTemporaryDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_masraf_formu {

namespace {

constexpr qint64 kSahip = 1;

Json j(const char *m) {
    return Json::parse(m);
}

struct Ortam : DemoOturumu {
    Ortam() : DemoOturumu(DemoOturumu::ogleAyarlari()) {}
    bool kur() { return DemoOturumu::kur(kSahip); }
    std::unique_ptr<MasrafFormuGovdesi> form(std::optional<MasrafSatiri> m = std::nullopt,
                                             bool tekrar = false) {
        auto f = std::make_unique<MasrafFormuGovdesi>(*oturum, std::move(m), tekrar);
        f->resize(540, 900);
        f->show();
        return f;
    }
    qsizetype sablonSayisi(const QString &ad) {
        qsizetype n = 0;
        for (const MasrafTekrari &t : bekle(masrafIstemciProvider(*oturum).tekrarlar()).tekrarlar)
            n += t.ad == ad;
        return n;
    }
    qint64 sayi(const QString &aciklama) {
        return bekle(masrafIstemciProvider(*oturum).liste(MasrafSorgusu{}.kopya({.q = aciklama})))
            .sayfa.toplam;
    }
};

QCoro::Task<> kisa(std::chrono::milliseconds) {
    co_await QCoro::sleepFor(std::chrono::milliseconds(5));
}

bool secenekGeldi(MasrafFormuGovdesi &f) {
    return QTest::qWaitFor([&] { return f.seciliHesap() > 0; }, 5000);
}

// The confirmation a save asked, answered as the row says.
struct Onaylar {
    QStringList basliklar;
    QStringList ilkMaddeler;
    bool cevap = false;
    void bagla(MasrafFormuGovdesi &f) {
        f.onayla = [this](QString baslik, QString, DpxOnayAyari ayar) {
            return sor(std::move(baslik), std::move(ayar));
        };
    }
    QCoro::Task<bool> sor(QString baslik, DpxOnayAyari ayar) {
        basliklar << baslik;
        ilkMaddeler << ayar.maddeler.value(0);
        co_return cevap;
    }
};

const char *kOdenmis = R"({"id":7,"masraf_tarihi":"2026-03-02","tutar":1200,"kdv_orani":20,"kdv_tutari":200,
    "odeme_durumu":"odendi","hesap_id":1,"hesap_adi":"Merkez Kasa","odeme_tarihi":"2026-03-03","kalem_id":1})";
const char *kOdenmemis = R"({"id":8,"masraf_tarihi":"2026-03-02","tutar":1200,"kdv_orani":20,"kdv_tutari":200,
    "odeme_durumu":"odenecek","kalem_id":1})";

} // namespace

class TstMasrafFormu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The form's today is the stand-in's.
    void initTestCase() {
        finSaatAyarla([] { return QDateTime(DemoOturumu::testGunu(), QTime(12, 0)); });
    }
    void cleanupTestCase() { finSaatAyarla({}); }

    // The VAT follows the amount until typed; a rate pick and a change to a foreign currency
    // drop the typed one; an edited expense whose stored VAT differs keeps it.
    void kdvKurallari() {
        Ortam o;
        QVERIFY(o.kur());
        auto f = o.form();
        f->tutarYaz(QStringLiteral("120"));
        QCOMPARE(f->kdvMetni(), QStringLiteral("20,00"));
        f->kdvTutariYaz(QStringLiteral("25"));
        f->tutarYaz(QStringLiteral("130"));
        QCOMPARE(f->kdvMetni(), QStringLiteral("25"));
        QVERIFY(f->kdvElle());
        f->kdvOraniSec(10);
        QVERIFY(!f->kdvElle());
        QCOMPARE(f->kdvMetni(), QStringLiteral("11,82"));
        f->kdvTutariYaz(QStringLiteral("3"));
        f->paraBirimiSec(QStringLiteral("USD"));
        QVERIFY(!f->kdvElle());
        QVERIFY(!f->taslak().govde().contains("kdv_tutari"));
        f->paraBirimiSec(QStringLiteral("TRY"));
        QCOMPARE(f->kdvMetni(), QStringLiteral("11,82"));

        MasrafSatiri m = MasrafSatiri::json(j(kOdenmemis));
        m.kdvTutari = 150;
        auto duzenle = o.form(m);
        QVERIFY(duzenle->kdvElle());
        duzenle->tutarYaz(QStringLiteral("1300"));
        QCOMPARE(duzenle->kdvMetni(), QStringLiteral("150,00"));
        QVERIFY(!o.form(MasrafSatiri::json(j(kOdenmemis)))->kdvElle());
    }

    // (currency, amount, rate, paid without an account, typed VAT) → the messages by key.
    void denetim_data() {
        QTest::addColumn<QString>("pb");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<QString>("kur");
        QTest::addColumn<bool>("hesapsizOdendi");
        QTest::addColumn<QString>("kdv");
        QTest::addColumn<QStringList>("anahtarlar");
        QTest::newRow("empty amount") << "TRY"
                                      << ""
                                      << "" << false << "" << QStringList{"tutar"};
        QTest::newRow("zero amount") << "TRY"
                                     << "0,00"
                                     << "" << false << "" << QStringList{"tutar"};
        QTest::newRow("foreign empty amount") << "USD"
                                              << ""
                                              << "" << false << "" << QStringList{"doviz_tutar"};
        QTest::newRow("rate letters") << "USD"
                                      << "10"
                                      << "abc" << false << "" << QStringList{"doviz_kuru"};
        QTest::newRow("rate zero") << "USD"
                                   << "10"
                                   << "0" << false << "" << QStringList{"doviz_kuru"};
        QTest::newRow("empty rate is the bank's") << "USD"
                                                  << "10"
                                                  << "" << false << "" << QStringList{};
        QTest::newRow("paid without account and no amount")
            << "TRY"
            << ""
            << "" << true << "" << QStringList{"hesap_id", "tutar"};
        QTest::newRow("typed VAT unreadable") << "TRY"
                                              << "100"
                                              << "" << false << "x" << QStringList{"kdv_tutari"};
        QTest::newRow("typed VAT emptied") << "TRY"
                                           << "100"
                                           << "" << false << "" << QStringList{};
    }
    void denetim() {
        QFETCH(QString, pb);
        QFETCH(QString, tutar);
        QFETCH(QString, kur);
        QFETCH(bool, hesapsizOdendi);
        QFETCH(QString, kdv);
        QFETCH(QStringList, anahtarlar);
        Ortam o;
        QVERIFY(o.kur());
        auto f = o.form();
        Onaylar onay;
        onay.bagla(*f);
        f->paraBirimiSec(pb);
        f->tutarYaz(tutar);
        f->kurYaz(kur);
        f->kdvTutariYaz(kdv);
        if (hesapsizOdendi) {
            f->odendiAyarla(true);
            f->hesapSec(0);
        }
        QCOMPARE(f->denetle().keys(), anahtarlar);
        if (anahtarlar.isEmpty())
            return;
        bekle(f->kaydet());
        QCOMPARE(f->hatalar().keys(), anahtarlar);
        QVERIFY(onay.basliklar.isEmpty());
        QVERIFY(!f->yazici().acikGovde());
        // A foreign amount's message stands under the amount field all the same.
        if (anahtarlar.contains(QStringLiteral("doviz_tutar"))) {
            auto *alan =
                qobject_cast<DpxAlan *>(f->findChild<QWidget *>(QStringLiteral("tutar"))->parentWidget());
            QVERIFY(alan);
            QCOMPARE(alan->altSatir(), QStringLiteral("Tutar sıfırdan büyük olmalı."));
        }
    }

    // (form state) → the keys and values of the body.
    void govde_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<Json>("beklenen");
        QTest::newRow("new unpaid lira")
            << "yeni"
            << j(R"({"tutar":120.0,"kdv_tutari":20.0,"odeme_durumu":"odenecek","para_birimi":"TRY"})");
        QTest::newRow("bank rate sent empty") << "usd" << j(R"({"doviz_tutar":100.0,"doviz_kuru":""})");
        QTest::newRow("typed rate with a dot") << "usdKur" << j(R"({"doviz_kuru":"50,0260"})");
        QTest::newRow("typed rate, thousands out of range") << "usdBinlik" << j(R"({"doviz_kuru":""})");
        QTest::newRow("typed VAT emptied sends 0") << "kdvBos" << j(R"({"kdv_tutari":0.0})");
        QTest::newRow("paid now") << "odendi"
                                  << j(R"({"odeme_durumu":"odendi","odeme_tarihi":"2026-03-10"})");
    }
    void govde() {
        QFETCH(QString, durum);
        QFETCH(Json, beklenen);
        Ortam o;
        QVERIFY(o.kur());
        auto f = o.form();
        f->tutarYaz(QStringLiteral("120"));
        if (durum.startsWith(u"usd")) {
            f->paraBirimiSec(QStringLiteral("USD"));
            f->tutarYaz(QStringLiteral("100"));
            // A point before four digits is the decimal point; before three it groups thousands,
            // and 50.026 lira for a dollar is out of the rate's range.
            if (durum == u"usdKur")
                f->kurYaz(QStringLiteral("50.0260"));
            if (durum == u"usdBinlik")
                f->kurYaz(QStringLiteral("50.026"));
        } else if (durum == u"kdvBos") {
            f->kdvTutariYaz(QString());
        } else if (durum == u"odendi") {
            QVERIFY(secenekGeldi(*f));
            f->odendiAyarla(true);
        }
        const Json g = f->taslak().govde();
        for (const auto &[k, v] : beklenen.items()) {
            if (k == "odeme_tarihi") {
                QVERIFY(g.contains(k));
                continue;
            }
            QCOMPARE(g.value(k, Json()), v);
        }
        if (durum == u"yeni") {
            QVERIFY(!g.contains("odeme_tarihi"));
            QVERIFY(!g.contains("hesap_id"));
            QVERIFY(!g.contains("doviz_kuru"));
        }
        if (durum == u"odendi")
            QCOMPARE(g.value("hesap_id", Json()), Json(f->seciliHesap()));
    }

    // (expense, change) → the confirmation asked and the account value sent; declined, nothing
    // goes and the form is not saving.
    void onaylar_data() {
        QTest::addColumn<QString>("masraf");
        QTest::addColumn<QString>("degisim");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("ilkMadde");
        QTest::addColumn<Json>("hesap");
        QTest::newRow("paid, same account") << kOdenmis << ""
                                            << ""
                                            << "" << Json();
        QTest::newRow("paid, switched off") << kOdenmis << "kapat"
                                            << "Ödeme geri alınsın mı?"
                                            << "" << Json(0);
        QTest::newRow("paid, another account")
            << kOdenmis << "hesap2"
            << "Ödeme kasadan/bankadan düşülsün mü?"
            << "Önceki ödeme hesabındaki (Merkez Kasa) çıkış bu hesaba taşınır." << Json(2);
        QTest::newRow("unpaid, switched on") << kOdenmemis << "ac"
                                             << "Ödeme kasadan/bankadan düşülsün mü?"
                                             << "ODEME_TARIHI" << Json(2);
        QTest::newRow("unpaid stays") << kOdenmemis << ""
                                      << ""
                                      << "" << Json();
    }
    void onaylar() {
        QFETCH(QString, masraf);
        QFETCH(QString, degisim);
        QFETCH(QString, baslik);
        QFETCH(QString, ilkMadde);
        QFETCH(Json, hesap);
        Ortam o;
        QVERIFY(o.kur());
        auto f = o.form(MasrafSatiri::json(Json::parse(masraf.toStdString())));
        Onaylar onay;
        onay.bagla(*f);
        if (degisim == u"kapat") {
            f->odendiAyarla(false);
        } else if (degisim == u"hesap2") {
            f->hesapSec(2);
        } else if (degisim == u"ac") {
            f->odendiAyarla(true);
            f->hesapSec(2);
        }
        const std::optional<qint64> deger = f->odemeHesabiDegeri();
        QCOMPARE(deger ? Json(*deger) : Json(), hesap);
        const Json g = f->taslak().govde();
        QCOMPARE(g.value("hesap_id", Json()), hesap);
        QVERIFY(!g.contains("istek_anahtari"));
        if (baslik.isEmpty())
            return;
        bekle(f->kaydet());
        QCOMPARE(onay.basliklar, QStringList{baslik});
        if (ilkMadde == u"ODEME_TARIHI")
            ilkMadde = QStringLiteral("Ödeme tarihi: ") + crTarih(crGun(DemoOturumu::testGunu()));
        QCOMPARE(onay.ilkMaddeler.value(0), ilkMadde);
        QVERIFY(!f->kaydediliyor());
        QVERIFY(!f->yazici().acikGovde());
        QVERIFY(!f->sonuc->has_value());
    }

    // A new expense the stand-in stores; without a category it refuses under "kalem_id", the
    // message under that field and at the bottom, and the form keeps what was typed.
    void kaydetVeRet() {
        Ortam o;
        QVERIFY(o.kur());
        auto f = o.form();
        QCOMPARE(f->baslik(), QStringLiteral("Yeni Masraf"));
        f->tutarYaz(QStringLiteral("1.180,00"));
        f->aciklamaYaz(QStringLiteral("Form deneme gideri"));
        bekle(f->kaydet());
        QCOMPARE(f->hatalar().value(QStringLiteral("kalem_id")), QStringLiteral("Masraf kalemi seçin."));
        QVERIFY(!f->genelHata().isEmpty());
        QVERIFY(!f->sonuc->has_value());
        QCOMPARE(f->kdvMetni(), QStringLiteral("196,67"));
        f->kalemSec(1);
        f->cariSec(5, QStringLiteral("Ege Tedarik"));
        bekle(f->kaydet());
        QVERIFY(f->sonuc->has_value());
        const MasrafListesi l = bekle(masrafIstemciProvider(*o.oturum).liste(
            MasrafSorgusu{}.kopya({.q = QStringLiteral("Form deneme")})));
        QCOMPARE(l.satirlar.size(), 1);
        QCOMPARE(l.satirlar[0].tutar, 1180.0);
        QCOMPARE(l.satirlar[0].kdvTutari, 196.67);
        QCOMPARE(l.satirlar[0].cariId, 5);
        QVERIFY(!l.satirlar[0].odendi());
    }

    // The answer lost after the stand-in stored it: the band is up, a changed body waits, and
    // the same body again goes under the same key, so the expense is stored once.
    void belirsizKayit() {
        Ortam o;
        QVERIFY(o.kur());
        auto f = o.form();
        // The options' read goes first: the switch drops only the save's answer.
        QVERIFY(secenekGeldi(*f));
        QString hata;
        QVERIFY2(o.sunucu.anahtarlar().guncelle(
                     Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/finans/masraflar"}, {"kalan", 2}}, &hata),
                 qPrintable(hata));
        f->yazici().akis().beklemeAyarla(kisa);
        f->tutarYaz(QStringLiteral("77"));
        f->kalemSec(1);
        f->aciklamaYaz(QStringLiteral("Kayıp yanıt gideri"));
        bekle(f->kaydet());
        QVERIFY(f->yazici().belirsiz());
        QVERIFY(!f->sonuc->has_value());
        const QString anahtar = f->yazici().istekAnahtari();
        f->tutarYaz(QStringLiteral("78"));
        bekle(f->kaydet());
        QVERIFY(f->genelHata().startsWith(QStringLiteral("Önceki kaydın sonucu belirsiz")));
        f->tutarYaz(QStringLiteral("77"));
        bekle(f->kaydet());
        QVERIFY(f->sonuc->has_value());
        QCOMPARE(f->yazici().istekAnahtari(), anahtar);
        QCOMPARE(o.sayi(QStringLiteral("Kayıp yanıt")), 1);
    }

    // In a drawer shorter than the form, the band of the open save comes into view after the
    // button, where the user looks: its text and its two ways on.
    void belirsizBantGorunur() {
        Ortam o;
        QVERIFY(o.kur());
        QScrollArea cekmece;
        cekmece.setWidgetResizable(true);
        auto *f = new MasrafFormuGovdesi(*o.oturum, std::nullopt, false);
        cekmece.setWidget(f);
        cekmece.resize(540, 560);
        cekmece.show();
        QVERIFY(secenekGeldi(*f));
        QString hata;
        QVERIFY(o.sunucu.anahtarlar().guncelle(
            Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/finans/masraflar"}, {"kalan", 1}}, &hata));
        f->yazici().akis().beklemeAyarla(kisa);
        f->tutarYaz(QStringLiteral("77"));
        f->kalemSec(1);
        f->aciklamaYaz(QStringLiteral("Görünen bant gideri"));
        QVERIFY(cekmece.verticalScrollBar()->maximum() > 0);
        cekmece.verticalScrollBar()->setValue(0);
        bekle(f->kaydet());
        QVERIFY(f->yazici().belirsiz());
        auto *bant = f->findChild<BelirsizBant *>();
        QVERIFY(bant && bant->isVisible());
        QTRY_VERIFY(cekmece.viewport()->rect().contains(
            QRect(bant->mapTo(cekmece.viewport(), QPoint(0, 0)), bant->size())));
    }

    // A new expense with recurrence on is saved as a template: the category's name when the
    // description is empty, the due day as a day count, no account while unpaid; the
    // confirmation tells the period, the amount and the end. Its answer lost, the same fields go
    // again under the same request id and the template is made once.
    void tekrarliKayit() {
        Ortam o;
        QVERIFY(o.kur());
        auto f = o.form(std::nullopt, true);
        QVERIFY(f->tekrar());
        QVERIFY(f->findChild<QWidget *>(QStringLiteral("periyot")));
        QVERIFY(secenekGeldi(*f));
        Onaylar onay;
        onay.cevap = true;
        onay.bagla(*f);
        f->tutarYaz(QStringLiteral("5.000"));
        f->kalemSec(1);
        f->periyotSec(QStringLiteral("uc_aylik"));
        f->vadeSec(DemoOturumu::testGunu().addDays(10));
        const Json g = f->tekrarTaslagi().govde();
        QCOMPARE(g.value("ad", Json()), Json("Kira"));
        QCOMPARE(g.value("vade_gun", Json()), Json(10));
        QCOMPARE(g.value("hesap_id", Json()), Json(0));
        QCOMPARE(g.value("periyot", Json()), Json("uc_aylik"));
        QVERIFY(!g.contains("istek_anahtari"));
        f->aciklamaYaz(QStringLiteral("Form depo kirası"));
        QString hata;
        QVERIFY2(
            o.sunucu.anahtarlar().guncelle(
                Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/finans/masraf-tekrarlar"}, {"kalan", 2}}, &hata),
            qPrintable(hata));
        f->tekrarYazici()->akis().beklemeAyarla(kisa);
        bekle(f->kaydet());
        QCOMPARE(onay.basliklar, QStringList{QStringLiteral("Tekrarlı masraf oluşturulsun mu?")});
        QCOMPARE(onay.ilkMaddeler.value(0),
                 QStringLiteral("Başlangıç bugün ya da geçmişte: vadesi gelen dönemler hemen kaydedilir."));
        QVERIFY(f->tekrarYazici()->belirsiz());
        QVERIFY(!f->yazici().acikGovde());
        // Nothing goes again by itself: the second loss answers the user's next press.
        bekle(f->kaydet());
        QVERIFY(f->tekrarYazici()->belirsiz());
        bekle(f->kaydet());
        QVERIFY(f->sonuc->has_value());
        QCOMPARE(o.sablonSayisi(QStringLiteral("Form depo kirası")), 1);
        // Switched off, the same form is an ordinary expense again.
        auto duz = o.form(std::nullopt, true);
        duz->tekrarAyarla(false);
        QVERIFY(!duz->findChild<QWidget *>(QStringLiteral("periyot")) ||
                !duz->findChild<QWidget *>(QStringLiteral("periyot"))->isVisibleTo(duz.get()));
    }

    // (name, size) → the document, or why not: the type before the size, 8 MiB exactly taken.
    // The drop zone eases to its chosen-document look instead of jumping, and gets there.
    void belgeBolgesiGecisi() {
        MasrafBelgeAlani a({});
        a.show();
        const QColor once = a.cerceveRengi();
        a.goster(MasrafBelgesi{.ad = QStringLiteral("a.pdf"), .baytlar = QByteArray("%PDF-1.4")}, false);
        QCOMPARE(a.cerceveRengi(), once);
        QVERIFY(QTest::qWaitFor([&] { return a.cerceveRengi() == QColor::fromRgba(Tema::Palet::mavi500); },
                                MasrafBelgeAlani::kGecisMs * 10));
    }

    void belgeOku_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<qint64>("boyut");
        QTest::addColumn<QString>("neden");
        QTest::newRow("text file") << "not.txt" << qint64(10) << "not.txt: JPG, PNG, WEBP ya da PDF olmalı";
        QTest::newRow("no extension") << "fatura" << qint64(10) << "fatura: JPG, PNG, WEBP ya da PDF olmalı";
        QTest::newRow("too big, wrong type first")
            << "buyuk.zip" << MasrafBelgesi::kEnBuyuk + 1 << "buyuk.zip: JPG, PNG, WEBP ya da PDF olmalı";
        QTest::newRow("exactly 8 MiB") << "tam.PDF" << MasrafBelgesi::kEnBuyuk << "";
        QTest::newRow("one byte more")
            << "fazla.png" << MasrafBelgesi::kEnBuyuk + 1 << "fazla.png: 8 MB üstü";
    }
    void belgeOku() {
        QFETCH(QString, ad);
        QFETCH(qint64, boyut);
        QFETCH(QString, neden);
        QTemporaryDir klasor;
        QFile f(klasor.filePath(ad));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(boyut));
        f.close();
        const std::variant<MasrafBelgesi, QString> b = masrafBelgeOku(f.fileName());
        if (neden.isEmpty()) {
            QVERIFY(std::holds_alternative<MasrafBelgesi>(b));
            QCOMPARE(std::get<MasrafBelgesi>(b).baytlar.size(), boyut);
            QCOMPARE(std::get<MasrafBelgesi>(b).ad, ad);
        } else {
            QCOMPARE(std::get<QString>(b), neden);
        }
    }

    // A chosen PDF goes with the save and the stand-in serves it back; a refused file leaves the
    // chosen one; "Belgeyi çıkar" drops it without a request.
    void belgeliKayit() {
        Ortam o;
        QVERIFY(o.kur());
        QTemporaryDir klasor;
        const QByteArray pdf("%PDF-1.4\n1 0 obj <<>> endobj\n%%EOF\n");
        QFile f(klasor.filePath(QStringLiteral("fis.pdf")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pdf);
        f.close();
        QFile t(klasor.filePath(QStringLiteral("not.txt")));
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.close();
        auto f1 = o.form();
        f1->belgeEkle({f.fileName(), t.fileName()});
        QVERIFY(f1->yeniBelge());
        f1->belgeEkle({t.fileName()});
        QCOMPARE(f1->yeniBelge()->ad, QStringLiteral("fis.pdf"));
        f1->belgeCikar();
        QVERIFY(!f1->yeniBelge());
        f1->belgeEkle({f.fileName()});
        f1->tutarYaz(QStringLiteral("90"));
        f1->kalemSec(1);
        f1->aciklamaYaz(QStringLiteral("Belgeli form gideri"));
        bekle(f1->kaydet());
        QVERIFY(f1->sonuc->has_value());
        MasrafIstemci &c = masrafIstemciProvider(*o.oturum);
        const MasrafListesi l = bekle(c.liste(MasrafSorgusu{}.kopya({.q = QStringLiteral("Belgeli form")})));
        QCOMPARE(l.satirlar.size(), 1);
        QVERIFY(l.satirlar[0].belgeVar);
        QCOMPARE(bekle(c.belge(l.satirlar[0].id)).baytlar, pdf);
        auto duzenle = o.form(l.satirlar[0]);
        QVERIFY(duzenle->mevcutBelge());
        QVERIFY(duzenle->findChild<QWidget *>(QStringLiteral("mevcutBelge"))->isVisibleTo(duzenle.get()));
    }

    // An inactive category shows under the expense's name at the end; a foreign currency reads
    // the bank's rate for the day into the hint, the help line and the lira equivalent.
    void kalemVeKur() {
        Ortam o;
        QVERIFY(o.kur());
        MasrafSatiri m = MasrafSatiri::json(j(kOdenmemis));
        m.kalemId = 999;
        m.kalemAdi = QStringLiteral("Eski kalem");
        auto f = o.form(m);
        QCOMPARE(f->baslik(), QStringLiteral("Masrafı Düzenle"));
        QVERIFY(secenekGeldi(*f));
        QCOMPARE(f->kalemOgeleri().last().etiket, QStringLiteral("Eski kalem"));
        QCOMPARE(f->kalemOgeleri().first().etiket, QStringLiteral("Kalem seçin"));

        auto y = o.form();
        QCOMPARE(y->tlKarsilikMetni(), QStringLiteral("—"));
        y->paraBirimiSec(QStringLiteral("USD"));
        y->tutarYaz(QStringLiteral("100"));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return y->kurYardimi().startsWith(QStringLiteral("TCMB ")) &&
                       y->kurYardimi() != QStringLiteral("TCMB kuru okunuyor…");
            },
            5000));
        QVERIFY(y->kurIpucu().startsWith(QStringLiteral("TCMB: ")));
        QVERIFY(y->gecerliKur().value_or(0) > 1);
        QVERIFY(y->tlKarsilikMetni().startsWith(QStringLiteral("≈ ")));
        y->kurYaz(QStringLiteral("40"));
        QCOMPARE(y->tlKarsilikMetni(), QStringLiteral("≈ 4.000,00 ₺"));
        QCOMPARE(y->kurYardimi(), QStringLiteral("Elle kur. Boşaltırsanız TCMB kuru kullanılır."));
    }
};

} // namespace tst_masraf_formu

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_masraf_formu::TstMasrafFormu)
#include "tst_masraf_formu.moc"
