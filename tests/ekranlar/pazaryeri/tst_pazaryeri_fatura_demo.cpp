// An order's invoice against the stand-in: the preview adds up, an issue whose answer was lost is
// verified by the status check and lists once among the outgoing invoices, the same id answers
// its first result and no second invoice is made; the clerk without invoices.create is refused
// with its text; a failed forwarding leaves the invoice issued and forwarded later.
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/pazaryeri/pzm_fatura.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"
#include "app/ekranlar/pazaryeri/pzm_siparis_sorgusu.h"
#include "app/tarvix_shared/core/api/http_yanit.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

#include <cmath>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_fatura_demo {

namespace {

const QString kTy = QStringLiteral("trendyol");

struct Ortam {
    DemoOturumu d{DemoOturumu::ogleAyarlari()};
    std::unique_ptr<PzmIstemci> istemci;
    std::shared_ptr<BekleyenYazmalar> bekleyen;

    bool kur(qint64 kullanici) {
        if (!d.kur(kullanici))
            return false;
        istemci = std::make_unique<PzmIstemci>(d.k());
        bekleyen = std::make_shared<BekleyenYazmalar>(QStringLiteral("pazaryeri"), 1, kullanici);
        return true;
    }
    // An order of the channel whose invoice waits.
    QString bekleyenSiparis(const QString &kanal = kTy) {
        const PzmSiparisSorgusu s = PzmSiparisSorgusu().kopya(
            {.tarih = QStringLiteral("tumu"), .fatura = QStringLiteral("bekliyor")});
        const PzmSiparisListesi l = bekle(istemci->siparisler(kanal, s, 1, demo::demoBugun()));
        return l.satirlar.isEmpty() ? QString() : l.satirlar.first().siparisNo;
    }
    PzmFatura durum(const QString &no, const QString &kanal = kTy) {
        return bekle(istemci->siparisDetayi(kanal, no)).fatura;
    }
    // The outgoing invoices of that number, as the invoice list serves them.
    Json gidenler(const QString &no) {
        PzmIstemci::Sorgu sorgu{{QStringLiteral("yon"), QStringLiteral("giden")},
                                {QStringLiteral("fatura_no"), no}};
        const Json zarf = bekle(istemci->_getirZarf(QStringLiteral("/faturalar"), std::move(sorgu)));
        return zarf.value("data", Json::object()).value("items", Json::array());
    }
    bool anahtar(const Json &govde) {
        QString hata;
        return d.sunucu.anahtarlar().guncelle(govde, &hata);
    }
    std::unique_ptr<PzmFaturaOnayDenetleyici> onay(const QString &no, PzmFaturaModu mod,
                                                   const QString &kanal = kTy) {
        return std::make_unique<PzmFaturaOnayDenetleyici>(d.k(), kanal, no, mod, nullptr, bekleyen);
    }
};

} // namespace

class TstPazaryeriFaturaDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The preview's lines add up to its totals, and the buyer is filled in.
    void onizleme() {
        Ortam o;
        QVERIFY(o.kur(1));
        const QString no = o.bekleyenSiparis();
        QVERIFY(!no.isEmpty());
        const PzmFatura f = o.durum(no);
        QVERIFY(f.canIssue && !f.hasInvoice);
        const PzmFaturaOnizleme p = bekle(o.istemci->faturaOnizleme(kTy, no));
        QVERIFY(!p.kalemler.isEmpty());
        double matrah = 0, genel = 0;
        for (const Json &k : p.kalemler) {
            matrah += k.value("matrah", 0.0);
            genel += k.value("toplam", 0.0);
        }
        QCOMPARE(std::round(matrah * 100), std::round(p.matrah * 100));
        QCOMPARE(std::round(genel * 100), std::round(p.genel * 100));
        QCOMPARE(std::round((p.matrah + p.kdv) * 100), std::round(p.genel * 100));
        QVERIFY(!p.alici.value("unvan", std::string()).empty());
        QCOMPARE(p.alici.value("vergi_no", std::string()).size(), size_t(11));
        QVERIFY(p.uploadSupported);
    }

    // The answer of a carried-out issue is lost: the check reads the order back and verifies the
    // invoice, which lists once among the outgoing invoices. The same id answers the first result;
    // the order, issued now, refuses another invoice under a new id.
    void kayipYanit() {
        Ortam o;
        QVERIFY(o.kur(1));
        const QString no = o.bekleyenSiparis();
        QVERIFY(!no.isEmpty());
        QVERIFY(o.anahtar(Json{{"yaz_ve_dusur", true},
                               {"yol_oneki", ("/orders/trendyol/" + no + "/fatura").toStdString()},
                               {"kalan", 1}}));
        // The signed-in user's own pending file, as the program uses it.
        auto d = std::make_unique<PzmFaturaOnayDenetleyici>(o.d.k(), kTy, no, PzmFaturaModu::kesim);
        d->onayla(true);
        bekle(d->gonder());
        QCOMPARE(d->akis().asama(), PzmYazmaAsamasi::belirsiz);
        QVERIFY(!d->gonderebilir());
        const std::shared_ptr<BekleyenYazmalar> dosya = pzmBekleyenDosyasi(o.d.k());
        QVERIFY(!dosya->yol().isEmpty());
        QCOMPARE(dosya->al(pzmFaturaAnahtari(kTy, no))->kimlik, d->akis().istekKimligi());
        bekle(d->kontrolEt());
        QCOMPARE(d->akis().asama(), PzmYazmaAsamasi::dogrulandi);
        QVERIFY(!dosya->al(pzmFaturaAnahtari(kTy, no)));
        const PzmFatura f = o.durum(no);
        QVERIFY(f.hasInvoice && f.uploaded && !f.canIssue);
        QVERIFY(!f.invoiceNumber.isEmpty());
        QCOMPARE(d->bantlar().first().metin,
                 QStringLiteral("Fatura kesilmiş (doğrulandı) · ") + f.invoiceNumber + u'.');
        Json giden = o.gidenler(f.invoiceNumber);
        QCOMPARE(giden.size(), size_t(1));
        // The order's invoice card opens the same record in the invoices.
        QVERIFY(f.faturaId > 0);
        QCOMPARE(giden[0].value("id", qint64(0)), f.faturaId);

        const PzmFaturaSonucu tekrar = bekle(o.istemci->faturaKes(kTy, no, d->akis().istekKimligi()));
        QVERIFY(tekrar.basarili);
        QCOMPARE(tekrar.fatura.invoiceNumber, f.invoiceNumber);
        const auto ikinci = istisna<PzmHata>(bekle(hatasi(o.istemci->faturaKes(kTy, no, pzmIstekKimligi()))));
        QVERIFY(ikinci);
        QCOMPARE(ikinci->kod(), std::optional<int>(409));
        QCOMPARE(o.gidenler(f.invoiceNumber).size(), size_t(1));
    }

    // The clerk may see the order but not issue: the state says why, and a request is refused with
    // the right's text and cannot be sent again from the window; nothing is issued.
    void katipReddedilir() {
        Ortam o;
        QVERIFY(o.kur(12));
        const QString no = o.bekleyenSiparis();
        QVERIFY(!no.isEmpty());
        const PzmFatura f = o.durum(no);
        QVERIFY(!f.canIssue && !f.canUpload);
        QCOMPARE(f.hint, PzmHata::yetkiMetni(QStringLiteral("invoices.create")));
        auto d = o.onay(no, PzmFaturaModu::kesim);
        d->onayla(true);
        bekle(d->gonder());
        QCOMPARE(d->akis().asama(), PzmYazmaAsamasi::hata);
        QCOMPARE(d->bantlar().first().metin, PzmHata::yetkiMetni(QStringLiteral("invoices.create")));
        QVERIFY(d->akis().engelli());
        QVERIFY(!d->gonderebilir());
        QVERIFY(!o.durum(no).hasInvoice);
    }

    // Forwarding that fails leaves the invoice issued with a warning; the order then offers the
    // forwarding, which goes once the marketplace takes it.
    void iletim() {
        Ortam o;
        QVERIFY(o.kur(1));
        const QString no = o.bekleyenSiparis();
        QVERIFY(!no.isEmpty());
        Json ac{{"iletim_hatasi", true}};
        QCOMPARE(bekle(o.istemci->_post(QStringLiteral("/_demo/pazaryeri-fatura"), ac, QString(),
                                        std::nullopt, false))
                     .durum,
                 200);
        auto d = o.onay(no, PzmFaturaModu::kesim);
        d->onayla(true);
        bekle(d->gonder());
        QCOMPARE(d->akis().asama(), PzmYazmaAsamasi::basarili);
        QCOMPARE(d->bantlar().first().ton, PzmFaturaTonu::uyari);
        QCOMPARE(d->bantlar().first().satirlar.size(), 1);
        PzmFatura f = o.durum(no);
        QVERIFY(f.hasInvoice && !f.uploaded && f.canUpload && !f.canIssue);

        auto red = o.onay(no, PzmFaturaModu::iletim);
        bekle(red->gonder());
        QCOMPARE(red->akis().asama(), PzmYazmaAsamasi::basarili);
        QCOMPARE(red->bantlar().first().ton, PzmFaturaTonu::tehlike);
        QCOMPARE(red->bantlar().first().satirlar.size(), 1);

        Json kapat{{"iletim_hatasi", false}};
        bekle(o.istemci->_post(QStringLiteral("/_demo/pazaryeri-fatura"), kapat, QString(), std::nullopt,
                               false));
        auto i = o.onay(no, PzmFaturaModu::iletim);
        bekle(i->gonder());
        QCOMPARE(i->bantlar().first().ton, PzmFaturaTonu::basari);
        f = o.durum(no);
        QVERIFY(f.uploaded && !f.canUpload);
        QCOMPARE(o.gidenler(f.invoiceNumber).size(), size_t(1));
    }
};

} // namespace tst_pazaryeri_fatura_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_fatura_demo::TstPazaryeriFaturaDemo)
#include "tst_pazaryeri_fatura_demo.moc"
