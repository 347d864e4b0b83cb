// The stand-in's returns, as the till meets them: refundable quantities kept on the receipt, the
// manager's approval it enforces whatever the till showed, one record per transaction id, and the
// PIN kept out of what it stores.
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/iade/kasa_iade_istemci.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_veri.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_iade_demo {

namespace {

const char *const kPin = "246810";

// The owner and the cashier, each with a token of the stand-in's.
struct Ortam : DemoOturumu {
    // Null until kur() succeeds. As members of the derived struct they are destroyed before the
    // DemoOturumu base, so the clients go while the server they talk to still stands.
    std::unique_ptr<AuthOrtami> sahip, kasiyer;

    // The session must be up before a token can be asked for. On false both pointers stay null, so
    // a test checks the result before it dereferences either of them.
    bool kur() {
        if (!baslat())
            return false;
        sahip = tokenli(1);
        kasiyer = tokenli(2);
        return true;
    }
    // The token callback holds a reference to the AuthOrtami, which must therefore outlive the
    // returned client. The token is looked up in the store whenever the callback runs, not fixed
    // when the client is built.
    static KasaIstemci istemci(AuthOrtami &a) {
        return KasaIstemci(*a.client, [&a]() -> QCoro::Task<std::optional<QString>> {
            co_return a.depo->degerler.value(TokenStorage::kTokenAnahtari);
        });
    }
    // Three pieces of a product sold by the owner, paid with that type.
    KasaSatisSonucu sat(qint64 urun, const char *tip) {
        // The sale is the owner's in every row, so a cashier's return with a receipt is a return
        // of somebody else's sale.
        KasaIstemci i = istemci(*sahip);
        // The amount is a flat 1000, not worked out from the product's price. A fresh id makes
        // each call a sale of its own.
        const Json g{{"islem_id", ksIslemIdUret().toStdString()},
                     {"items", Json::array({{{"product_id", urun}, {"quantity", 3}}})},
                     {"payments", Json::array({{{"type", tip}, {"amount", 1000}}})}};
        return bekle(i.tamamlaHam(g));
    }
};

// A product the demo catalogue sells by the piece.
qint64 adetliUrun(demo::DemoSunucu &s) {
    // The first match wins. A missing stock counts as 0 and rules the product out, while a missing
    // flag counts as true. Ten in stock leaves room for the three that sat() sells.
    for (const Json &u : s.veri().belge(QStringLiteral("kasa/urunler"))["urunler"])
        if (u.value("unit", "") == "Adet" && u.value("stock", 0.0) >= 10 && u.value("satisa_acik", true) &&
            u.value("fiyat_tanimli", true))
            return u["id"].get<qint64>();
    // No match. Zero is not taken for a product id: the caller checks for a value above it.
    return 0;
}

// Each call draws a new transaction id, so two bodies built here are two returns even with equal
// arguments. To repeat a return, send the same Json again.
Json iadeGovdesi(qint64 satisId, qint64 urun, double miktar) {
    Json g{{"islem_id", ksIslemIdUret().toStdString()}};
    // A sale id of 0 stands for a return without a receipt; the key is then left out rather than
    // sent as 0.
    if (satisId > 0)
        g["satis_id"] = satisId;
    // The unit matches what adetliUrun() picks. The outer braces list the array's elements and the
    // next pair makes one object, so items holds a single line.
    g["items"] = Json::array({{{"product_id", urun}, {"quantity", miktar}, {"unit", "Adet"}}});
    return g;
}

} // namespace

// Every test function, and every data row, builds its own Ortam, so stock, receipts and
// transaction records made by one cannot change the outcome of another. Sales are made through the
// ordinary till client, returns through KasaIadeIstemci on that client's transport, and the stored
// documents are then read straight from the server object.
class TstKasaIadeDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Who may return what, with which approval.
    void onayKurallari_data() {
        // The rows stream their values in this order, and QFETCH looks each column up by name and
        // exact type, so a change here has to be made in three places.
        QTest::addColumn<bool>("kasiyer");
        QTest::addColumn<bool>("fisli");
        QTest::addColumn<QString>("satisTipi");
        QTest::addColumn<QString>("iadeTipi");
        QTest::addColumn<QString>("onaylayan");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("kod"); // empty: recorded
        QTest::addColumn<QString>("neden");
        QTest::newRow("sahip, fişle, asıl ödeme") << false << true << "nakit"
                                                  << ""
                                                  << ""
                                                  << ""
                                                  << ""
                                                  << "";
        QTest::newRow("kasiyer, onaysız") << true << true << "nakit"
                                          << ""
                                          << ""
                                          << ""
                                          << "ONAY_GEREKLI"
                                          << "yetki";
        // The right PIN alone is no approval for a cashier: without a manager's name the answer is
        // the same as with no PIN. The owner's receipt-less row further down shows the opposite
        // case, where the PIN suffices.
        QTest::newRow("kasiyer, PIN'li ama yöneticisiz") << true << true << "nakit"
                                                         << ""
                                                         << "" << kPin << "ONAY_GEREKLI"
                                                         << "yetki";
        QTest::newRow("kasiyer, yanlış PIN") << true << true << "nakit"
                                             << ""
                                             << "demo@tarvix.local"
                                             << "111111"
                                             << "PIN_HATALI"
                                             << "";
        // The PIN is the one that works for the manager, so what is refused here is the approver's
        // right to approve, not the digits.
        QTest::newRow("kasiyer, kendini onaylar") << true << true << "nakit"
                                                  << ""
                                                  << "kasa@tarvix.local" << kPin << "ONAY_YETKISIZ"
                                                  << "";
        QTest::newRow("kasiyer, bilinmeyen yönetici") << true << true << "nakit"
                                                      << ""
                                                      << "yok@tarvix.local" << kPin << "ONAY_KULLANICI_YOK"
                                                      << "";
        // The approver's name differs in letter case from the one in the wrong-PIN row and still
        // has to be found.
        QTest::newRow("kasiyer, yönetici onaylı") << true << true << "nakit"
                                                  << ""
                                                  << "Demo@Tarvix.local" << kPin << ""
                                                  << "";
        QTest::newRow("fişsiz, PIN'siz") << false << false << ""
                                         << "nakit"
                                         << ""
                                         << ""
                                         << "ONAY_GEREKLI"
                                         << "fissiz";
        QTest::newRow("fişsiz, kendi PIN'i") << false << false << ""
                                             << "nakit"
                                             << "" << kPin << ""
                                             << "";
        // Even the owner needs a PIN to give cash for a card payment; the next row gives the money
        // back by card and needs none.
        QTest::newRow("kartla ödeneni nakit") << false << true << "kart"
                                              << "nakit"
                                              << ""
                                              << ""
                                              << "ONAY_GEREKLI"
                                              << "nakit_yerine";
        QTest::newRow("kartla ödeneni kartla") << false << true << "kart"
                                               << "kart"
                                               << ""
                                               << ""
                                               << ""
                                               << "";
        // The sale has no such payment at all, so this is an invalid choice and not a question of
        // approval.
        QTest::newRow("ödenmeyen tiple") << false << true << "kart"
                                         << "havale"
                                         << ""
                                         << ""
                                         << "ODEME_GECERSIZ"
                                         << "";
    }
    void onayKurallari() {
        QFETCH(bool, kasiyer);
        QFETCH(bool, fisli);
        QFETCH(QString, satisTipi);
        QFETCH(QString, iadeTipi);
        QFETCH(QString, onaylayan);
        QFETCH(QString, pin);
        QFETCH(QString, kod);
        QFETCH(QString, neden);
        Ortam o;
        QVERIFY(o.kur());
        const qint64 urun = adetliUrun(o.sunucu);
        QVERIFY(urun > 0);
        // Zero for a receipt-less row, which iadeGovdesi() turns into a missing satis_id. The
        // temporary byte array lives until the end of the full expression, so the pointer is valid
        // throughout sat().
        const qint64 satisId = fisli ? o.sat(urun, satisTipi.toUtf8().constData()).satisId : 0;
        // Two of the three sold, which leaves exactly one for the check at the end.
        Json g = iadeGovdesi(satisId, urun, 2);
        // Empty columns leave their key out of the body, so the server meets an absent field and
        // not an empty string.
        if (!iadeTipi.isEmpty())
            g["payment_method"] = iadeTipi.toStdString();
        if (!onaylayan.isEmpty())
            g["onay_kullanici"] = onaylayan.toStdString();
        if (!pin.isEmpty())
            g["onay_pin"] = pin.toStdString();
        KasaIstemci istemci = Ortam::istemci(kasiyer ? *o.kasiyer : *o.sahip);
        if (!kod.isEmpty()) {
            const auto h = istisna<KsHata>(bekle(hatasi(KasaIadeIstemci(istemci.aktarim()).iadeHam(g))));
            QVERIFY(h);
            QCOMPARE(h->sunucuKodu(), kod);
            // Every other refusal code must itself prove that nothing was written. These two are
            // excused from that, and the status question below covers them.
            QVERIFY(h->yazilmadiginaKanit() || kod == u"ONAY_GEREKLI" || kod == u"ONAY_KULLANICI_YOK");
            QCOMPARE(ksS(azAlan(h->veri(), "neden")), neden);
            // The till needs to know what is left per payment type to offer the choice again, so
            // the card share must come back positive.
            if (neden == u"nakit_yerine")
                QVERIFY(ksD(azAlan(azAlan(h->veri(), "kalan"), "kart")) > 0);
            // Whatever the code was, a refused id must not count as completed.
            QVERIFY(!bekle(istemci.islemDurumu(ksS(g["islem_id"]))).tamamlandi);
            return;
        }
        const KasaHamYanit y = bekle(KasaIadeIstemci(istemci.aktarim()).iadeHam(g));
        const Json &iade = y.veri["iade"];
        QVERIFY(ksS(iade["satis_no"]).startsWith(QStringLiteral("I-")));
        QVERIFY(ksD(iade["toplam"]) > 0);
        QCOMPARE(y.veri["fis"]["tur"], Json("iade"));
        QCOMPARE(ksB(iade["nakit_yerine"]), false);
        // In the recorded rows a PIN is sent exactly where approval was needed, so the approval
        // block must appear in those and be absent from the rest.
        QCOMPARE(iade.contains("onay"), !pin.isEmpty());
        // The PIN is in nothing the server keeps.
        const QByteArray kayitlar =
            QByteArray::fromStdString(o.sunucu.veri().belge(QStringLiteral("kasa/islemler")).dump());
        QVERIFY(!kayitlar.contains("onay_pin"));
        if (fisli) {
            // Three were sold and two came back: one more may, two more may not.
            const auto fazla = istisna<KsHata>(bekle(hatasi(
                KasaIadeIstemci(Ortam::istemci(*o.sahip).aktarim()).iadeHam(iadeGovdesi(satisId, urun, 2)))));
            QVERIFY(fazla);
            QCOMPARE(fazla->sunucuKodu(), QStringLiteral("IADE_MIKTARI_ASILDI"));
            // The refused attempt must not have used up the remaining piece: 3 - 2 = 1, and 1
            // fits. Both follow-ups go out as the owner, so the cashier's approval rule does not
            // get in the way.
            bekle(KasaIadeIstemci(Ortam::istemci(*o.sahip).aktarim()).iadeHam(iadeGovdesi(satisId, urun, 1)));
        }
    }

    // One record per transaction id: the same return again is the first answer, marked as a
    // repeat; the stock comes back once.
    void birKezKaydedilir() {
        Ortam o;
        QVERIFY(o.kur());
        const qint64 urun = adetliUrun(o.sunucu);
        const KasaSatisSonucu satis = o.sat(urun, "nakit");
        // Read after the sale, so the three sold pieces are already gone. With 10 in stock at
        // first this is 7; one return gives 8, while a return counted twice would give 9.
        double once = 0;
        for (const Json &u : o.sunucu.veri().belge(QStringLiteral("kasa/urunler"))["urunler"])
            if (u["id"] == Json(urun))
                once = u["stock"].get<double>();
        // Built once and sent twice: the shared islem_id is what makes the second request a
        // repeat.
        const Json g = iadeGovdesi(satis.satisId, urun, 1);
        KasaIstemci istemci = Ortam::istemci(*o.sahip);
        const KasaHamYanit ilk = bekle(KasaIadeIstemci(istemci.aktarim()).iadeHam(g));
        const KasaHamYanit tekrar = bekle(KasaIadeIstemci(istemci.aktarim()).iadeHam(g));
        QCOMPARE(ilk.veri["tekrar"], Json(false));
        QCOMPARE(tekrar.veri["tekrar"], Json(true));
        QCOMPARE(tekrar.veri["iade"], ilk.veri["iade"]);
        // Asking by id must give the stored answer too, under the kind "iade", as a till would ask
        // after losing the reply.
        const KasaIslemDurumu durum = bekle(istemci.islemDurumu(ksS(g["islem_id"])));
        QVERIFY(durum.tamamlandiMi(QStringLiteral("iade")));
        QCOMPARE(durum.yanit["iade"], ilk.veri["iade"]);
        double sonra = 0;
        for (const Json &u : o.sunucu.veri().belge(QStringLiteral("kasa/urunler"))["urunler"])
            if (u["id"] == Json(urun))
                sonra = u["stock"].get<double>();
        QCOMPARE(sonra, once + 1);
        int iadeler = 0;
        // Receipts of sales sit in the same list, hence the type check. A receipt without an id
        // yields null here, which cannot equal the string sent.
        for (const Json &f : o.sunucu.veri().belge(QStringLiteral("kasa/fisler")))
            if (f.value("tip", "") == "iade" && f.value("islem_id", Json()) == g["islem_id"])
                ++iadeler;
        QCOMPARE(iadeler, 1);
    }
};

} // namespace tst_kasa_iade_demo

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_iade_demo::TstKasaIadeDemo)
#include "tst_kasa_iade_demo.moc"
