// The payment's rules and its following of the sale's write flow, without a window: the cashier's
// edits go into the controller as field texts, its confirmations as calls.
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/odeme/kasa_odeme_denetleyici.h"
#include "tests/destek/bekle.h"
#include "tests/ekranlar/kasa/odeme_ortami.h"

#include <QtTest>

#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_odeme_denetleyici {

using Onay = KasaOdemeDenetleyici::Onay;

// Plays the payment through without any widget: o_ takes the sale screen's part and records what
// is handed on, d_ is the controller under test. A test prepares o_, calls ac() with the total,
// edits through yaz() or alanDuzenlendi(), confirms, then compares durum() with what o_ has
// recorded.
class TstKasaOdemeDenetleyici : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void tamHane_data();
    void tamHane();
    void hizliTutarlar_data();
    void hizliTutarlar();
    void nakit_data();
    void nakit();
    void yuksekTutarOnayi();
    void parcali_data();
    void parcali();
    void okutma_data();
    void okutma();
    void posUyarisi_data();
    void posUyarisi();
    void posNotuAcilista_data();
    void posNotuAcilista();
    void gonderirkenKapanmaz();
    void belirsiz();

private:
    KasaOdemeDenetleyici &ac(double toplam) {
        // Time comes from simdi_, read anew at each call, so it stands still until a test moves
        // it. An earlier controller is destroyed here, which ends any reference ac() returned
        // before.
        d_ = std::make_unique<KasaOdemeDenetleyici>(o_->baglam(toplam), [this] { return simdi_; });
        return *d_;
    }
    QString metin(KasaOdemeAlani alan) const {
        const KasaOdemeDurumu d = d_->durum();
        return alan == KasaOdemeAlani::alinan ? d.alinan : alan == KasaOdemeAlani::nakit ? d.nakit : d.kart;
    }
    // Types at the end of a field like a person (aralik ms apart on the filters' clock).
    void yaz(KasaOdemeAlani alan, const QString &girdi, int aralik = 150) {
        // Each character is added to the text the controller holds at that moment, not to a local
        // copy, so a field it fills or empties in between is typed into as it then stands. The
        // clock moves before the character: "100" at the default gap from 100000 arrives at
        // 100150, 100300 and 100450.
        for (const QChar c : girdi) {
            simdi_ += aralik;
            d_->alanDuzenlendi(alan, metin(alan) + c);
        }
    }

    std::unique_ptr<EkranTarafi> o_;
    std::unique_ptr<KasaOdemeDenetleyici> d_;
    qint64 simdi_ = 0;
};

void TstKasaOdemeDenetleyici::init() {
    simdi_ = 100000;
    o_ = std::make_unique<EkranTarafi>();
}

void TstKasaOdemeDenetleyici::cleanup() {
    // The controller goes first, since it was built from the context of o_.
    d_.reset();
    o_.reset();
}

// Digits up to the decimal comma are counted and the thousands point is skipped: "1.234,56" gives
// 1, 2, 3, 4, so 4. Without a comma the whole text counts, and without a digit the result is 0.
void TstKasaOdemeDenetleyici::tamHane_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<int>("hane");
    QTest::newRow("Türkçe tutar") << "1.234,56" << 4;
    QTest::newRow("virgülden sonrası sayılmaz") << "12,345678" << 2;
    QTest::newRow("virgülsüz barkod") << "8690504012345" << 13;
    QTest::newRow("rakamsız") << "₺ ." << 0;
}

void TstKasaOdemeDenetleyici::tamHane() {
    QFETCH(QString, metin);
    QFETCH(int, hane);
    QCOMPARE(ksTamHane(metin), hane);
}

void TstKasaOdemeDenetleyici::hizliTutarlar_data() {
    satirlariEkle(hizliSatirlari());
}

void TstKasaOdemeDenetleyici::hizliTutarlar() {
    QFETCH(HizliSatiri, satir);
    KasaOdemeDenetleyici &d = ac(satir.toplam);
    QStringList gorulen;
    for (const KasaHizliTutar &h : d.durum().hizli)
        gorulen << h.etiket;
    QCOMPARE(gorulen, satir.etiketler);
    QCOMPARE(d.durum().paraUstu, QStringLiteral("—"));
    d.hizliSec(d.durum().hizli.at(satir.tiklanan).tutar);
    QCOMPARE(d.durum().alinan, satir.alanda);
    QCOMPARE(d.durum().paraUstu, satir.paraUstu);
}

void TstKasaOdemeDenetleyici::nakit_data() {
    satirlariEkle(nakitSatirlari());
}

void TstKasaOdemeDenetleyici::nakit() {
    QFETCH(NakitSatiri, satir);
    o_->gonderir = false;
    KasaOdemeDenetleyici &d = ac(satir.toplam);
    yaz(KasaOdemeAlani::alinan, satir.alinan);
    QCOMPARE(d.durum().alinan, satir.alinan);
    // An empty mesaj marks a row that is accepted; otherwise it is the full text of the expected
    // refusal.
    if (satir.mesaj.isEmpty()) {
        QCOMPARE(d.enter(), Onay::verildi);
        QCOMPARE(o_->verilen.size(), 1);
        QCOMPARE(o_->verilen.at(0), (QList<KasaOdeme>{{KsOdemeTipi::nakit, satir.odenen, satir.alinanPara}}));
        QCOMPARE(o_->beklenen.at(0), satir.toplam);
        QCOMPARE(d.durum().hata, QString());
    } else {
        QCOMPARE(d.enter(), Onay::reddedildi);
        QVERIFY(o_->verilen.isEmpty());
        QCOMPARE(d.durum().hata, satir.mesaj);
        QCOMPARE(d.durum().tutarDogru, satir.mesaj.contains(u"olağan dışı"));
        // Any edit takes the refusal back.
        yaz(KasaOdemeAlani::alinan, QStringLiteral("0"));
        QCOMPARE(d.durum().hata, QString());
        QVERIFY(!d.durum().tutarDogru);
    }
}

// A payment of 5011 against a total of 10 is refused until it is confirmed by yuksekOnayla(). The
// confirmation is then tied to 5011: 5012 is asked about again, and a return to 5011 passes at
// once.
void TstKasaOdemeDenetleyici::yuksekTutarOnayi() {
    o_->gonderir = false;
    KasaOdemeDenetleyici &d = ac(10);
    yaz(KasaOdemeAlani::alinan, QStringLiteral("5011"));
    QCOMPARE(d.onayla(), Onay::reddedildi);
    QVERIFY(o_->verilen.isEmpty());
    QVERIFY(d.durum().tutarDogru);
    QCOMPARE(d.yuksekOnayla(), Onay::verildi);
    QCOMPARE(o_->verilen.size(), 1);
    QCOMPARE(o_->verilen.at(0), (QList<KasaOdeme>{{KsOdemeTipi::nakit, 10, 5011}}));
    // The confirmation covers that amount only.
    d.alanDuzenlendi(KasaOdemeAlani::alinan, QStringLiteral("501"));
    yaz(KasaOdemeAlani::alinan, QStringLiteral("2"));
    QCOMPARE(d.durum().alinan, QStringLiteral("5012"));
    QCOMPARE(d.enter(), Onay::reddedildi);
    QCOMPARE(o_->verilen.size(), 1);
    QVERIFY(d.durum().hata.startsWith(u"Alınan para (5.012,00 ₺)"));
    QVERIFY(d.durum().tutarDogru);
    // The refusal of 5012 in between has not used up the confirmation: with 5011 back in the
    // field, enter() hands the payment on without asking.
    d.alanDuzenlendi(KasaOdemeAlani::alinan, QStringLiteral("501"));
    yaz(KasaOdemeAlani::alinan, QStringLiteral("1"));
    QCOMPARE(d.enter(), Onay::verildi);
    QCOMPARE(o_->verilen.size(), 2);
    QCOMPARE(o_->verilen.at(1), (QList<KasaOdeme>{{KsOdemeTipi::nakit, 10, 5011}}));
}

void TstKasaOdemeDenetleyici::parcali_data() {
    satirlariEkle(parcaliSatirlari());
}

void TstKasaOdemeDenetleyici::parcali() {
    QFETCH(ParcaliSatiri, satir);
    o_->gonderir = false;
    KasaOdemeDenetleyici &d = ac(100);
    d.kipSec(KasaOdemeKipi::parcali);
    yaz(KasaOdemeAlani::nakit, satir.nakit);
    // A dash means the card field is left alone and must show what the controller put there; an
    // empty kart would mean a field the cashier has cleared.
    if (satir.kart != u"-") {
        // yaz() appends, so the filled-in rest has to go first or the new digits would land behind
        // it.
        d.alanDuzenlendi(KasaOdemeAlani::kart, QString());
        yaz(KasaOdemeAlani::kart, satir.kart);
    }
    QCOMPARE(d.durum().kart, satir.kartAlani);
    if (satir.mesaj.isEmpty()) {
        QCOMPARE(d.onayla(), Onay::verildi);
        QCOMPARE(o_->verilen.size(), 1);
        QCOMPARE(o_->verilen.at(0), satir.odemeler);
    } else {
        QCOMPARE(d.onayla(), Onay::reddedildi);
        QVERIFY(o_->verilen.isEmpty());
        QCOMPARE(d.durum().hata, satir.mesaj);
    }
}

void TstKasaOdemeDenetleyici::okutma_data() {
    satirlariEkle(okutmaSatirlari());
}

void TstKasaOdemeDenetleyici::okutma() {
    QFETCH(OkutmaSatiri, satir);
    o_->gonderir = false;
    KasaOdemeDenetleyici &d = ac(100);
    if (satir.alan != KasaOdemeAlani::alinan)
        d.kipSec(KasaOdemeKipi::parcali);
    yaz(satir.alan, satir.girdi, satir.aralik);
    simdi_ += 5;
    const Onay onay = d.enter(); // the scanner's Enter
    // Input that does not count as a scan stays in the field and the same Enter completes the
    // payment, without a sound.
    if (!satir.okutma) {
        QCOMPARE(metin(satir.alan), satir.girdi);
        QCOMPARE(onay, Onay::verildi);
        QCOMPARE(o_->verilen.size(), 1);
        QVERIFY(o_->sesler.isEmpty());
        return;
    }
    // The Enter belongs to the scan and is swallowed: yok, not reddedildi. The field is emptied,
    // nothing is handed on, and the whole scan gives one warning sound, not one for each
    // character.
    QCOMPARE(onay, Onay::yok);
    QCOMPARE(metin(satir.alan), QString());
    QVERIFY(o_->verilen.isEmpty());
    QCOMPARE(d.durum().hata, KasaOdemeDenetleyici::kOkutmaUyarisi);
    QCOMPARE(o_->sesler, QList<KasaSes>{KasaSes::uyari});
    // Once the scan has passed, the cashier types and completes as usual.
    simdi_ += 400;
    yaz(satir.alan, QStringLiteral("100"));
    QCOMPARE(d.durum().hata, QString());
    QCOMPARE(d.enter(), Onay::verildi);
    QCOMPARE(o_->verilen.size(), 1);
}

void TstKasaOdemeDenetleyici::posUyarisi_data() {
    satirlariEkle(posSatirlari());
}

void TstKasaOdemeDenetleyici::posUyarisi() {
    QFETCH(PosSatiri, satir);
    o_->sunucu.yanitla(
        "POST", kOdemeSatisYolu,
        QList<Yanit>{odemeTutarDegisti(satir.yeniToplam), odemeSatisKaydi(satir.yeniToplam, 0)});
    KasaOdemeDenetleyici &d = ac(100);
    QVERIFY(d.durum().tahmini);
    // The spy has to be connected before the send, as the focus request comes with the warning.
    QSignalSpy odak(&d, &KasaOdemeDenetleyici::odakIstendi);
    d.kipSec(satir.kip);
    if (!satir.nakit.isEmpty())
        yaz(KasaOdemeAlani::nakit, satir.nakit);
    QCOMPARE(d.onayla(), Onay::verildi);
    // The reply arrives through the event loop, so the stage is polled; the error leads back to
    // the form, with the server's total in place of the estimate.
    QTRY_COMPARE(o_->akis.asama(), KsAkisAsamasi::hata);
    QCOMPARE(d.gorunum(), KasaOdemeGorunumu::form);

    QCOMPARE(d.tutar(), satir.yeniToplam);
    QVERIFY(!d.durum().tahmini);
    // An empty etiket means no terminal took part: there is nothing to put right there, so the
    // changed total is only a message and the payment can be confirmed again.
    if (satir.etiket.isEmpty()) {
        QVERIFY(!o_->pos);
        QVERIFY(!d.durum().pos);
        QVERIFY(d.durum().tamamlanabilir);
        QCOMPARE(d.durum().hata, QStringLiteral("Tutar değişti"));
        QVERIFY(odak.isEmpty());
        return;
    }
    QVERIFY(o_->pos);
    QCOMPARE(o_->pos->etiket, satir.etiket);
    QCOMPARE(o_->pos->parcali, satir.kip == KasaOdemeKipi::parcali);
    QCOMPARE(o_->pos->cekilen, satir.kip == KasaOdemeKipi::parcali ? 70.0 : 100.0);
    QCOMPARE(o_->sesler, QList<KasaSes>{KasaSes::uyari});
    const std::optional<KasaOdemePosUyarisi> uyari = d.durum().pos;
    QVERIFY(uyari);
    QVERIFY(uyari->baslik.startsWith(QStringLiteral("Tutar değişti: ") + ksPara(o_->pos->cekilen) +
                                     QStringLiteral(" → ") + ksPara(satir.yeniToplam)));
    QVERIFY2(uyari->metin.contains(satir.metinParcasi), qPrintable(uyari->metin));
    // The window is asked to focus the warning's "Vazgeç".
    QVERIFY(!odak.isEmpty());

    // Nothing completes until the terminal is put right.
    QVERIFY(!d.durum().tamamlanabilir);
    QCOMPARE(d.onayla(), Onay::posUyarisi);
    QCOMPARE(d.enter(), Onay::posUyarisi);
    QCOMPARE(o_->satislar().size(), 1);
    // One sound came with the warning and one with each of the two blocked attempts: 1 + 1 + 1 =
    // 3.
    QCOMPARE(o_->sesler.size(), 3);

    // The argument states that the terminal has been put right: the note is dropped and the sale
    // goes out again with the new total.
    QCOMPARE(d.onayla(true), Onay::verildi);
    QVERIFY(!o_->pos);
    QTRY_COMPARE(d.gorunum(), KasaOdemeGorunumu::sonuc);
    QCOMPARE(o_->satislar().size(), 2);
    QCOMPARE(o_->satislar().at(1).json().value("expected_total", 0.0), satir.yeniToplam);
    QCOMPARE(o_->beklenen.last(), satir.yeniToplam);
}

void TstKasaOdemeDenetleyici::posNotuAcilista_data() {
    satirlariEkle(posAcilisSatirlari());
}

// The note is the sale screen's: a payment opened again still warns.
void TstKasaOdemeDenetleyici::posNotuAcilista() {
    QFETCH(PosAcilisSatiri, satir);
    // The note is placed before ac(), since the warning has to stand from the first state on.
    o_->pos = KasaPosNotu{100, satir.parcali ? QStringLiteral("Kart kısmı") : QStringLiteral("Kart"),
                          satir.parcali};
    KasaOdemeDenetleyici &d = ac(satir.toplam);
    QCOMPARE(d.durum().pos.has_value(), satir.uyari);
    QCOMPARE(d.durum().tamamlanabilir, !satir.uyari);
}

void TstKasaOdemeDenetleyici::gonderirkenKapanmaz() {
    o_->sunucu.yanitla("POST", kOdemeSatisYolu, odemeSatisKaydi(20, 0).gecikmeli(600));
    KasaOdemeDenetleyici &d = ac(20);
    d.kipSec(KasaOdemeKipi::kart);
    QCOMPARE(d.onayla(), Onay::verildi);
    QCOMPARE(d.gorunum(), KasaOdemeGorunumu::bekliyor);
    QVERIFY(!d.kapatilabilir());
    QVERIFY(!d.durum().kapatilabilir);
    // A second confirmation during the send does nothing, which the count of one request at the
    // end proves.
    QCOMPARE(d.onayla(), Onay::yok);
    QTRY_COMPARE(d.gorunum(), KasaOdemeGorunumu::sonuc);
    QVERIFY(d.kapatilabilir());
    QCOMPARE(d.durum().sonuc->satisNo, QStringLiteral("F-000007"));
    QCOMPARE(o_->satislar().size(), 1);
}

// Two unanswered sends, then the resend of the same id succeeds.
void TstKasaOdemeDenetleyici::belirsiz() {
    // The second send is dropped only after a while: the view waits on it, and a loaded machine
    // would otherwise pass through the wait between two looks.
    o_->sunucu.yanitla("POST", kOdemeSatisYolu,
                       QList<Yanit>{Yanit::dusur(), Yanit::dusur().gecikmeli(400), odemeSatisKaydi(20, 0)});
    KasaOdemeDenetleyici &d = ac(20);
    QCOMPARE(d.onayla(), Onay::verildi);
    // The flow asks for a pause before it sends again by itself; the pause ends when the test
    // calls ilerle(), not with time.
    QTRY_COMPARE(o_->bekleme.istendi, 1);
    QCOMPARE(d.gorunum(), KasaOdemeGorunumu::belirsiz);
    o_->bekleme.ilerle();
    QTRY_COMPARE(d.gorunum(), KasaOdemeGorunumu::bekliyor);
    QCOMPARE(d.durum().deneme, 2);
    QTRY_COMPARE(d.gorunum(), KasaOdemeGorunumu::belirsiz);
    QCOMPARE(o_->satislar().size(), 2);
    // The id is copied while the sale is unclear, for comparison with the requests after it has
    // completed; the view shows its first 8 characters.
    const QString id = *o_->akis.islemId();
    QCOMPARE(d.durum().islemNo, id.left(8));
    QCOMPARE(d.durum().belirsizMesaj, o_->akis.hata()->mesaj());
    // Another confirmation hands nothing on while the sale is unclear.
    QCOMPARE(d.onayla(), Onay::yok);
    // The resend goes through the flow with the same id: three requests reach the server, but the
    // payment is handed on just once.
    d.tekrarDene();
    QTRY_COMPARE(d.gorunum(), KasaOdemeGorunumu::sonuc);
    QCOMPARE(o_->satislar().size(), 3);
    for (const AlinanIstek &istek : o_->satislar())
        QCOMPARE(QString::fromUtf8(istek.baslik("X-Istek-Kimligi")), id);
    QCOMPARE(o_->verilen.size(), 1);
}

} // namespace tst_kasa_odeme_denetleyici

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_odeme_denetleyici::TstKasaOdemeDenetleyici)
#include "tst_kasa_odeme_denetleyici.moc"
