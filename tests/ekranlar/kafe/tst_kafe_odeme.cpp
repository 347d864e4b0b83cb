// The cafe's payment: the keypad, quick cash and per-person rules, the form's line operations and
// its validation into the close's body, the views the window picks, and the customer receipts
// and register reports against their layout.
#include "tests/destek/program_yolu.h"
#include "app/ekranlar/kafe/kafe_musteri_fisleri.h"
#include "app/ekranlar/kafe/kafe_odeme_kurallari.h"
#include "app/ekranlar/kafe/kafe_odeme_parcalari.h"
#include "app/ekranlar/kafe/kafe_rapor_fisleri.h"
#include "app/ekranlar/kasa/cekirdek/ks_fis_satiri.h"

#include <QFile>
#include <QtTest>

using namespace tarvix;

namespace tst_kafe_odeme {

namespace {

// Checks the payment rules, the payment form and the printed slips without a server or a window.
// Small text notations keep the tables readable: satir turns "cari:50:42" into a payment line and
// uygula plays a string of steps on a form, after which the slot compares the form's lines,
// target, messages or request body. Slips are built from one sample ticket, rendered to plain text
// by metin and compared by fragments or with stored text files. They take the fixed time below, so
// the printed text does not depend on the clock.
const QDateTime kSimdi(QDate(2026, 3, 2), QTime(14, 5));

// Goes through the reader used for server words, so the tables name the methods as the server
// does.
KafeOdemeYontemi yontemOku(const QString &s) {
    return kafeOdemeYontemiOku(Json(s.toStdString()));
}

// Gives the methods in line order as "nakit,kart", so one comparison covers the number, the kind
// and the order of the lines.
QString yontemler(const KafeOdemeFormu &f) {
    QStringList l;
    for (const KafeOdemeSatiri &s : f.satirlar())
        l << kafeOdemeYontemiKelimesi(s.yontem);
    return l.join(u',');
}

// "nakit:100", "cari:50:42" (the customer id), "kart:" (empty amount).
KafeOdemeSatiri satir(const QString &tanim) {
    // value() returns an empty string past the end, so "kart:" gets an empty amount and "nakit:50"
    // no customer. The name is filled only along with an id.
    const QStringList p = tanim.split(u':');
    KafeOdemeSatiri s;
    s.yontem = yontemOku(p.value(0));
    s.tutar = p.value(1);
    s.cariId = p.value(2);
    s.cariAdi = s.cariId.isEmpty() ? QString() : QStringLiteral("Şahin Market");
    return s;
}

// Runs "ekle", "sec:1", "sil:0", "yontem:nakit", "tek:kart", "tus:5", "hizli:100", "tam".
void uygula(KafeOdemeFormu &f, const QString &adimlar) {
    // Empty parts are skipped, so the trailing blank of a repeated "ekle " does no harm. A word
    // that matches no branch below does nothing, so a misspelt step shows up only in the row's
    // result.
    for (const QString &adim : adimlar.split(u' ', Qt::SkipEmptyParts)) {
        const QString ad = adim.section(u':', 0, 0);
        const QString deger = adim.section(u':', 1);
        if (ad == u"ekle")
            f.satirEkle();
        else if (ad == u"sec")
            f.satirSec(deger.toInt());
        else if (ad == u"sil")
            f.satirSil(deger.toInt());
        else if (ad == u"yontem")
            f.yontemDegistir(yontemOku(deger));
        else if (ad == u"tek")
            f.tekYontem(yontemOku(deger));
        else if (ad == u"tus")
            f.tus(deger);
        else if (ad == u"hizli")
            f.hizliNakit(deger.toDouble());
        else if (ad == u"tam")
            f.hizliNakit(std::nullopt);
        else if (ad == u"hedef")
            f.hedefSec(deger == u"alinan" ? KafeOdemeHedefi::alinan : KafeOdemeHedefi::tutar);
    }
}

// Renders the slip at the given number of columns. The closing newline is part of the result, so
// the stored files have to end with one too.
QString metin(const KasaFis &fis, int genislik) {
    QStringList satirlar;
    for (const KsFisSatiri &s : ksFisSatirlari(fis))
        satirlar << s.metin(genislik);
    return satirlar.join(u'\n') + u'\n';
}

// Takes the labels without their values, which pins down which summary rows are printed and in
// what order.
QStringList ozetEtiketleri(const KasaFis &f) {
    QStringList l;
    for (const auto &[etiket, deger] : f.ozet)
        l << etiket;
    return l;
}

// The amount is always quantity times price, also for free and cancelled lines. The ticket's
// totals therefore cannot be had by adding up the lines alone.
KafeKalem kalem(qint64 id, const char *ad, double adet, double fiyat, const char *varyant = "",
                bool ikram = false, bool iptal = false) {
    KafeKalem k;
    k.id = id;
    k.ad = QString::fromUtf8(ad);
    k.adet = adet;
    k.birimFiyat = fiyat;
    k.tutar = adet * fiyat;
    k.varyant = QString::fromUtf8(varyant);
    k.ikram = ikram;
    k.iptal = iptal;
    return k;
}

// The figures fit together: 120 + 100 + 110 is the gross 330, with the cancelled tea left out;
// less 110 free and 22 discount makes 198. The 50 already paid by card leaves 148, the total
// altinMetin closes with. Change one figure and the others, as well as the stored files, have to
// follow.
KafeAdisyon adisyon() {
    KafeAdisyon a;
    a.id = 501;
    a.no = QStringLiteral("A-501");
    a.masaAdi = QStringLiteral("Masa 2");
    a.salonAdi = QStringLiteral("Salon");
    a.garson = QStringLiteral("Elif Garson");
    a.kalemler = {kalem(1, "Türk Kahvesi", 2, 60), kalem(2, "Latte", 1, 100, "Büyük"),
                  kalem(3, "Sütlaç", 1, 110, "", true), kalem(4, "Çay", 1, 20, "", false, true)};
    a.brut = 330;
    a.ikram = 110;
    a.indirim = 22;
    a.kdv = 18;
    a.toplam = 198;
    a.odenen = 50;
    KafeAdisyonOdemesi o;
    o.yontem = KafeOdemeYontemi::kart;
    o.tutar = 50;
    a.odemeler = {o};
    return a;
}

// A file that cannot be opened gives empty text. metin never returns that, as it ends in a
// newline, so a missing file fails the comparison.
QString altin(const QString &ad) {
    QFile f(tarvix::kaynakYolu(QStringLiteral("tests/ekranlar/kafe/altin/")) + ad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

// QtTest runs a slot once for each row of its _data partner, and the forms and tickets are built
// inside the slot, so rows do not affect one another.
class TstKafeOdeme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tusUygula_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("tus");
        // True while the next digit is to replace the text instead of being added to it.
        QTest::addColumn<bool>("degistir");
        QTest::addColumn<QString>("sonuc");
        QTest::newRow("boşa rakam") << ""
                                    << "5" << true << "5";
        QTest::newRow("değiştirirken rakam") << "12,50"
                                             << "3" << true << "3";
        // The text never gains leading zeros: "0" stays "0" under "00", and a 7 takes its place.
        QTest::newRow("sıfıra 00") << "0"
                                   << "00" << false << "0";
        QTest::newRow("virgül") << "12"
                                << "," << false << "12,";
        // A comma needs a digit before it, so on empty text it brings its own zero.
        QTest::newRow("boşa virgül") << ""
                                     << "," << false << "0,";
        QTest::newRow("ikinci virgül yok") << "12,5"
                                           << "," << false << "12,5";
        // The double zero is cut to what fits into two decimals: "12,5" has room for one, giving
        // "12,50".
        QTest::newRow("00 tek ondalığa sığar") << "12,5"
                                               << "00" << false << "12,50";
        QTest::newRow("üçüncü ondalık yok") << "12,55"
                                            << "1" << false << "12,55";
        // Seven digits before the comma are the limit; a further one is ignored.
        QTest::newRow("sekizinci rakam yok") << "1234567"
                                             << "8" << false << "1234567";
        // The dot is a thousands separator and not a decimal sign, so the 5 counts as a whole
        // digit. The text is not grouped again while typing.
        QTest::newRow("binlikli metne rakam") << "1.234"
                                              << "5" << false << "1.2345";
        QTest::newRow("baştaki sıfır düşer") << "0"
                                             << "7" << false << "7";
        // Deleting works on the text as it stands even when the next digit would replace it, so
        // one character goes and not the whole amount.
        QTest::newRow("sil değiştirmeyi saymaz") << "12,50"
                                                 << "sil" << true << "12,5";
        QTest::newRow("0, sil") << "0,"
                                << "sil" << false << "0";
        QTest::newRow("boşta sil") << ""
                                   << "sil" << false << "";
        QTest::newRow("temizle") << "87,50"
                                 << "temizle" << false << "";
        // A key that is not known must not use up the replacing state by clearing the text.
        QTest::newRow("bilinmeyen tuş") << "12"
                                        << "x" << true << "12";
        QTest::newRow("üç rakamlı tuş") << "12"
                                        << "000" << false << "12";
    }
    // The fetched metin hides the helper function of the same name inside this slot.
    void tusUygula() {
        QFETCH(QString, metin);
        QFETCH(QString, tus);
        QFETCH(bool, degistir);
        QFETCH(QString, sonuc);
        QCOMPARE(kafeTusUygula(metin, tus, degistir), sonuc);
    }

    void hizliNakit_data() {
        QTest::addColumn<double>("tutar");
        QTest::addColumn<QList<int>>("degerler");
        QTest::newRow("87,50") << 87.5 << QList<int>{90, 100, 200, 500, 1000};
        // An amount that is a round figure itself is not offered, as exact payment has its own
        // step; the list starts at the next ten, 110.
        QTest::newRow("100,00 tam katı sonrakini alır") << 100.0 << QList<int>{110, 150, 200, 500, 1000};
        // 1260, 1300, 1500 and 2000 are the next multiples of 10, 50, 500 and 1000. 1300 is the
        // next hundred too and appears once, so the list can be shorter than five.
        QTest::newRow("1.250,00 dört değer") << 1250.0 << QList<int>{1260, 1300, 1500, 2000};
        QTest::newRow("143,20") << 143.2 << QList<int>{150, 200, 500, 1000};
        // Five values are the most in the table: the small amount stops at 500, while 87,50 still
        // reaches 1000.
        QTest::newRow("0,50") << 0.5 << QList<int>{10, 50, 100, 200, 500};
    }
    void hizliNakit() {
        QFETCH(double, tutar);
        QFETCH(QList<int>, degerler);
        QCOMPARE(kafeHizliNakit(tutar), degerler);
    }

    void kisiBasi_data() {
        QTest::addColumn<int>("kisi");
        QTest::addColumn<double>("tutar");
        QTest::addColumn<double>("pay");
        QTest::addColumn<double>("son");
        // The underscore is needed because "not" is a reserved word in C++.
        QTest::addColumn<QString>("not_");
        const QString bilgi = QStringLiteral("Yalnız bilgi; hesap bölünmez");
        // 100 / 3 is cut to 33.33 and the last person takes what is left, 100 - 2 × 33.33 = 33.34.
        // The shares therefore add up to the bill, and the note names the odd share.
        QTest::newRow("3 kişi 100") << 3 << 100.0 << 33.33 << 33.34 << "Son kişi 33,34 ₺ · yalnız bilgi";
        // Equal shares leave nothing to point out, so the note keeps to the general remark.
        QTest::newRow("4 kişi 100") << 4 << 100.0 << 25.0 << 25.0 << bilgi;
        QTest::newRow("1 kişi 1,005 yukarı") << 1 << 1.005 << 1.01 << 1.01 << bilgi;
        // A single person pays the amount rounded up to 1.01, but for two the half kuruş is
        // dropped and 100 whole kuruş are split, so nobody is left with an uneven share.
        QTest::newRow("2 kişi 1,005 kuruş aşağı") << 2 << 1.005 << 0.50 << 0.50 << bilgi;
        // When there are fewer kuruş than people the ordinary share is 0 and the last person
        // carries the whole amount.
        QTest::newRow("2 kişi 0,01") << 2 << 0.01 << 0.0 << 0.01 << "Son kişi 0,01 ₺ · yalnız bilgi";
        // 100 / 7 is 14.2857, cut to 14.28; six of those make 85.68 and leave 14.32. The last
        // share can differ by several kuruş, not just one.
        QTest::newRow("7 kişi 100 kalan kuruşlar sonda")
            << 7 << 100.0 << 14.28 << 14.32 << "Son kişi 14,32 ₺ · yalnız bilgi";
        // Zero people must not lead to a division by zero; the amount is rounded as for one
        // person, 12.345 to 12.35.
        QTest::newRow("0 kişi bir kişi sayılır") << 0 << 12.345 << 12.35 << 12.35 << bilgi;
    }
    void kisiBasi() {
        QFETCH(int, kisi);
        QFETCH(double, tutar);
        QFETCH(double, pay);
        QFETCH(double, son);
        QFETCH(QString, not_);
        const auto [p, s] = kafeKisiBasi(kisi, tutar);
        // Compared in whole kuruş, so the binary noise of the subtraction does not matter.
        QCOMPARE(qRound64(p * 100), qRound64(pay * 100));
        QCOMPARE(qRound64(s * 100), qRound64(son * 100));
        QCOMPARE(kafeKisiBasiNotu(kisi, tutar), not_);
    }

    // Line operations from an opening with cash for 87,50: the lines' methods, the active one,
    // the keypad target and the message.
    void satirIslemleri_data() {
        QTest::addColumn<QString>("ilk");
        QTest::addColumn<QString>("adimlar");
        QTest::addColumn<QString>("beklenen"); // methods
        QTest::addColumn<int>("aktif");
        QTest::addColumn<QString>("hedef");
        QTest::addColumn<QString>("hata");
        // A new line takes the first method not yet in use, in this order. Once all six are taken
        // it is a card line, since card may appear more than once while cash and cari may not.
        QTest::newRow("altı yöntem sonra kart")
            << "nakit"
            << "ekle ekle ekle ekle ekle ekle"
            << "nakit,kart,yemek_karti,havale,cari,diger,kart" << 6 << "tutar"
            << "";
        // Twelve additions to one line stop at ten and leave the last one active, without a
        // message. The methods column is empty on purpose: the slot then checks the number of
        // lines.
        QTest::newRow("on satırda ekleme durur")
            << "kart" << QString("ekle ").repeated(12) << "" << 9 << "tutar"
            << "";
        // The active index is 2 and a line before it goes, so it has to move to 1 to stay on the
        // same yemek_karti line.
        QTest::newRow("aktiften önce silinen") << "nakit"
                                               << "ekle ekle sil:0"
                                               << "kart,yemek_karti" << 1 << "tutar"
                                               << "";
        // When the active line was the last one the index would point past the end, so it falls
        // back to the new last line.
        QTest::newRow("aktif son satır silinince yeni son") << "nakit"
                                                            << "ekle ekle sil:2"
                                                            << "nakit,kart" << 1 << "tutar"
                                                            << "";
        QTest::newRow("aktiften sonra silinen") << "nakit"
                                                << "ekle ekle sec:0 sil:2"
                                                << "nakit,kart" << 0 << "tutar"
                                                << "";
        // The target belongs to the active cash line; removing some other line must not move the
        // user's typing from the received money to the amount.
        QTest::newRow("nakit aktif kalınca hedef kalır") << "nakit"
                                                         << "ekle sec:0 hedef:alinan sil:1"
                                                         << "nakit" << 0 << "alinan"
                                                         << "";
        QTest::newRow("tek satır silinmez") << "kart"
                                            << "sil:0"
                                            << "kart" << 0 << "tutar"
                                            << "";
        // The refused change leaves the line a card line, and the message tells the user where to
        // go instead.
        QTest::newRow("ikinci nakit reddedilir")
            << "nakit"
            << "ekle yontem:nakit"
            << "nakit,kart" << 1 << "tutar"
            << "En çok bir nakit satırı olabilir: nakit satırını seçip tutarını değiştirin.";
        QTest::newRow("ikinci cari reddedilir") << "cari"
                                                << "ekle yontem:cari"
                                                << "cari,nakit" << 1 << "tutar"
                                                << "Tek adisyonda tek cari (veresiye) satırı olabilir.";
        QTest::newRow("yöntem değişir, hedef nakitte alınan") << "kart"
                                                              << "ekle yontem:havale sec:0 yontem:nakit"
                                                              << "nakit,havale" << 0 << "alinan"
                                                              << "";
        // Choosing one method for the whole bill drops the other lines, so the split is gone and
        // the keypad writes to the received money.
        QTest::newRow("F5 bölmeyi toplar") << "kart"
                                           << "ekle ekle tek:nakit"
                                           << "nakit" << 0 << "alinan"
                                           << "";
        // The card line added last is active when the button is pressed. Quick cash finds the cash
        // line by itself and makes it active with the received money as target.
        QTest::newRow("hızlı nakit nakit satırını seçer") << "nakit"
                                                          << "ekle hizli:100"
                                                          << "nakit,kart" << 0 << "alinan"
                                                          << "";
        // Received money exists for cash only, so on a card line the request is ignored and the
        // target stays on the amount.
        QTest::newRow("alınan hedefi nakitsiz satırda yok") << "kart"
                                                            << "hedef:alinan"
                                                            << "kart" << 0 << "tutar"
                                                            << "";
    }
    void satirIslemleri() {
        QFETCH(QString, ilk);
        QFETCH(QString, adimlar);
        QFETCH(QString, beklenen);
        QFETCH(int, aktif);
        QFETCH(QString, hedef);
        QFETCH(QString, hata);
        KafeOdemeFormu f(87.5, yontemOku(ilk));
        uygula(f, adimlar);
        // An empty expectation stands for a full form, see the ten-line row.
        if (!beklenen.isEmpty())
            QCOMPARE(yontemler(f), beklenen);
        else
            QCOMPARE(f.satirlar().size(), KafeOdemeFormu::kEnCokSatir);
        QCOMPARE(f.aktif(), aktif);
        QCOMPARE(f.hedef() == KafeOdemeHedefi::alinan ? QStringLiteral("alinan") : QStringLiteral("tutar"),
                 hedef);
        QCOMPARE(f.hata().value_or(QString()), hata);
        // Holds in every row, so the add button's state cannot drift away from the limit.
        QCOMPARE(f.satirEklenebilir(), f.satirlar().size() < KafeOdemeFormu::kEnCokSatir);
    }

    // The keypad and the quick cash write where the target is, the first key replacing.
    void tuslarVeHedef_data() {
        QTest::addColumn<QString>("ilk");
        QTest::addColumn<QString>("adimlar");
        QTest::addColumn<QString>("tutar"); // the active line's
        QTest::addColumn<QString>("alinan");
        QTest::addColumn<QString>("altMetin"); // of the cash line
        QTest::addColumn<double>("paraUstu");
        // The amount stays at 87,50 while the keys go to the received money; 100 - 87.50 is the
        // change of 12.50.
        QTest::newRow("nakitte tuşlar alınana") << "nakit"
                                                << "tus:1 tus:0 tus:0"
                                                << "87,50"
                                                << "100"
                                                << "Alınan 100,00 ₺ · üstü 12,50 ₺" << 12.5;
        // The opening amount 87,50 is replaced by the first key and the second is added: "5", then
        // "50". Without a cash line there is no text below it and no change.
        QTest::newRow("kartta ilk tuş tutarı değiştirir") << "kart"
                                                          << "tus:5 tus:0"
                                                          << "50"
                                                          << ""
                                                          << "" << 0.0;
        // Selecting a line arms replacing again, so the 7 takes the place of the 5 and does not
        // make it 57. The text comes from the cash line that was added, not from the active one.
        QTest::newRow("satır seçince yeniden değiştirir") << "kart"
                                                          << "tus:5 ekle sec:0 tus:7"
                                                          << "7"
                                                          << ""
                                                          << "Tam tutar" << 0.0;
        // With the target moved to the amount the same keys change what is paid in cash, and
        // nothing is recorded as received.
        QTest::newRow("tutar hedefi nakitte") << "nakit"
                                              << "hedef:tutar tus:9 tus:0"
                                              << "90"
                                              << ""
                                              << "Tam tutar" << 0.0;
        // The exact amount is written into the received field, but equal money gives no change and
        // reads the same as none entered.
        QTest::newRow("tam alınan tutar") << "nakit"
                                          << "tam"
                                          << "87,50"
                                          << "87,50"
                                          << "Tam tutar" << 0.0;
        // A quick amount counts as a suggestion: the next key starts over, so 1, 5, 0 gives 150
        // and not 200150.
        QTest::newRow("hızlı nakit sonra tuş baştan") << "nakit"
                                                      << "hizli:200 tus:1 tus:5 tus:0"
                                                      << "87,50"
                                                      << "150"
                                                      << "Alınan 150,00 ₺ · üstü 62,50 ₺" << 62.5;
    }
    void tuslarVeHedef() {
        QFETCH(QString, ilk);
        QFETCH(QString, adimlar);
        QFETCH(QString, tutar);
        QFETCH(QString, alinan);
        QFETCH(QString, altMetin);
        QFETCH(double, paraUstu);
        KafeOdemeFormu f(87.5, yontemOku(ilk));
        uygula(f, adimlar);
        QCOMPARE(f.aktifSatir().tutar, tutar);
        QCOMPARE(f.alinan(), alinan);
        // nakitSatiri is negative when there is no cash line, and the text must not be asked for
        // with that index.
        QCOMPARE(f.nakitSatiri() >= 0 ? f.satirAltMetni(f.nakitSatiri()) : QString(), altMetin);
        QCOMPARE(f.paraUstuTahmini(), paraUstu);
    }

    // Validation: the first failed rule's message, or the close's body.
    void dogrulama_data() {
        QTest::addColumn<double>("odenecek");
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<QString>("alinan");
        QTest::addColumn<QString>("sonuc"); // message, or the body
        // With nothing to pay the lines are not looked at: the empty cash line raises no message
        // and the body carries an empty payment list.
        QTest::newRow("tamamı ikram") << 0.0 << QStringList{"nakit:"} << ""
                                      << R"({"odemeler":[],"beklenen_toplam":0.0})";
        // Eleven times 10 is exactly the 110 due, so the number of lines is the sole thing wrong.
        // The cash and cari rows below also add up, for the same reason.
        QTest::newRow("on bir satır") << 110.0 << QStringList(11, "kart:10") << ""
                                      << "En çok 10 ödeme satırı olabilir.";
        QTest::newRow("iki nakit") << 100.0 << QStringList{"nakit:50", "nakit:50"} << ""
                                   << "En çok bir nakit satırı olabilir.";
        // Two different customers are refused as well; the body has room for a single cari_id.
        QTest::newRow("iki cari") << 100.0 << QStringList{"cari:50:1", "cari:50:2"} << ""
                                  << "Tek adisyonda tek cari (veresiye) satırı olabilir.";
        // The cash line alone covers the bill, yet an empty line is not dropped quietly: the user
        // has to fill or remove it.
        QTest::newRow("sıfır tutar") << 87.5 << QStringList{"nakit:87,50", "kart:"} << ""
                                     << "Kart tutarını girin (sıfırdan büyük).";
        QTest::newRow("müşterisiz cari") << 87.5 << QStringList{"cari:87,50"} << ""
                                         << "Cari (veresiye) için müşteri seçin.";
        // A cash amount above the bill is refused, not read as change. The line holds what is
        // paid, and the note handed over belongs to the received money.
        QTest::newRow("fazla nakit tutarı")
            << 87.5 << QStringList{"nakit:100"} << ""
            << "Ödemeler toplamı ödenecekten 12,50 ₺ fazla. Para üstü için nakitte "
               "\"Alınan\"ı kullanın.";
        // 50 + 37.49 is 87.49. One kuruş is enough to stop the close, so the sums have to be
        // compared to the kuruş.
        QTest::newRow("bir kuruş eksik")
            << 87.5 << QStringList{"kart:50", "nakit:37,49"} << ""
            << "Eksik ödeme: 0,01 ₺ kaldı. Ödeme satırı ekleyin ya da tutarları düzeltin.";
        QTest::newRow("alınan az") << 87.5 << QStringList{"nakit:87,50"} << "87,49"
                                   << "Alınan para (87,49 ₺) nakit tutarından (87,50 ₺) az.";
        // Received money equal to the cash amount says nothing new and is left out of the body.
        QTest::newRow("alınan eşit gönderilmez")
            << 87.5 << QStringList{"nakit:87,50"} << "87,50"
            << R"({"odemeler":[{"yontem":"nakit","tutar":87.5}],"beklenen_toplam":87.5})";
        // 87,496 rounds to 87.50, so it counts as equal and not as too little.
        QTest::newRow("alınan 0,004 eksik kabul")
            << 87.5 << QStringList{"nakit:87,50"} << "87,496"
            << R"({"odemeler":[{"yontem":"nakit","tutar":87.5}],"beklenen_toplam":87.5})";
        QTest::newRow("para üstü ile nakit")
            << 87.5 << QStringList{"nakit:87,50"} << "100"
            << R"({"odemeler":[{"yontem":"nakit","tutar":87.5,"alinan":100.0}],"beklenen_toplam":87.5})";
        // The received 200 is checked against the cash line's 120, not against the bill of 300,
        // and it goes into that line alone. The lines keep the user's order.
        QTest::newRow("üç yollu bölme")
            << 300.0 << QStringList{"kart:100", "nakit:120", "yemek_karti:80"} << "200"
            << R"({"odemeler":[{"yontem":"kart","tutar":100.0},{"yontem":"nakit","tutar":120.0,"alinan":200.0},{"yontem":"yemek_karti","tutar":80.0}],"beklenen_toplam":300.0})";
        // The customer id leaves the payment line and goes to the top level of the body, as a
        // number.
        QTest::newRow("cari 42 ile kart")
            << 100.0 << QStringList{"kart:40", "cari:60:42"} << ""
            << R"({"odemeler":[{"yontem":"kart","tutar":40.0},{"yontem":"cari","tutar":60.0}],"beklenen_toplam":100.0,"cari_id":42})";
        QTest::newRow("okunmayan cari kimliği gönderilmez")
            << 100.0 << QStringList{"cari:100:abc"} << ""
            << R"({"odemeler":[{"yontem":"cari","tutar":100.0}],"beklenen_toplam":100.0})";
    }
    void dogrulama() {
        QFETCH(double, odenecek);
        QFETCH(QStringList, satirlar);
        QFETCH(QString, alinan);
        QFETCH(QString, sonuc);
        QList<KafeOdemeSatiri> l;
        for (const QString &s : satirlar)
            l << satir(s);
        // Builds the form straight from the lines. Two cash lines or eleven lines could not be
        // reached through the line operations, which refuse them earlier.
        const KafeOdemeFormu f = KafeOdemeFormu::satirlarla(odenecek, l, alinan);
        const KafeOdemeDogrulama d = f.dogrula();
        // The messages never start with a brace, so the first character tells which kind of result
        // the row expects.
        if (sonuc.startsWith(u'{')) {
            QVERIFY2(!d.hata, qPrintable(d.hata.value_or(QString())));
            // Compared as text, so the order of the keys and the way numbers are written belong to
            // the expectation.
            QCOMPARE(QString::fromStdString(kfKapatGovdesi(d.odemeler, f.odenecek()).dump()), sonuc);
        } else {
            QCOMPARE(d.hata.value_or(QString()), sonuc);
        }
    }

    // A changed total from the server: one line takes it, two keep their amounts.
    void tutarDegisti() {
        KafeOdemeFormu tek(87.5, KafeOdemeYontemi::kart);
        // A single line always stands for the whole bill, so it follows the new total and the form
        // stays valid.
        tek.odenecekDegisti(120);
        QCOMPARE(tek.aktifSatir().tutar, QStringLiteral("120,00"));
        QVERIFY(!tek.dogrula().hata);
        KafeOdemeFormu iki(87.5, KafeOdemeYontemi::kart);
        // The first line is typed down to 50 and the added one takes the rest, 37,50. After the
        // total rises to 120 both stay as they are, and 120 - 87.50 leaves the 32,50 of the
        // message.
        uygula(iki, QStringLiteral("sec:0 tus:5 tus:0 ekle"));
        iki.odenecekDegisti(120);
        QCOMPARE(yontemler(iki), QStringLiteral("kart,nakit"));
        QCOMPARE(iki.satirlar().at(1).tutar, QStringLiteral("37,50"));
        QCOMPARE(
            iki.dogrula().hata.value_or(QString()),
            QStringLiteral("Eksik ödeme: 32,50 ₺ kaldı. Ödeme satırı ekleyin ya da tutarları düzeltin."));
        KafeOdemeFormu sifir(87.5, KafeOdemeYontemi::nakit);
        // A total of zero empties the amount instead of showing "0,00", and the form then counts
        // as wholly free.
        sifir.odenecekDegisti(0);
        QVERIFY(sifir.tamamiIkram());
        QCOMPARE(sifir.aktifSatir().tutar, QString());
    }

    // While locked nothing of the input changes.
    void kilitli() {
        KafeOdemeFormu f(87.5, KafeOdemeYontemi::nakit);
        f.kilitAyarla(true);
        // Each step here would change an unlocked form: a new line, a key, received money, one
        // method for all, another method. The lock is set first, so the opening state has to
        // survive them.
        uygula(f, QStringLiteral("ekle tus:5 hizli:100 tek:kart yontem:kart"));
        QCOMPARE(yontemler(f), QStringLiteral("nakit"));
        QCOMPARE(f.alinan(), QString());
        QCOMPARE(f.aktifSatir().tutar, QStringLiteral("87,50"));
    }

    void gorunumSecimi_data() {
        QTest::addColumn<int>("asama");
        QTest::addColumn<bool>("buAkis");
        QTest::addColumn<bool>("burada");
        QTest::addColumn<bool>("deneniyor");
        QTest::addColumn<int>("gorunum");
        using A = KafeAkisAsamasi;
        using G = KafeOdemeGorunumu;
        QTest::newRow("boş") << int(A::bos) << false << false << false << int(G::form);
        // A running retry shows as sending even though the flow belongs to another ticket, so the
        // user cannot start a payment beside it.
        QTest::newRow("diğerini denerken")
            << int(A::gonderiliyor) << false << false << true << int(G::gonderiliyor);
        // An unresolved payment on another ticket takes the form's place; while that one is still
        // being sent normally, the last row keeps the form.
        QTest::newRow("başka adisyon belirsiz")
            << int(A::belirsiz) << false << false << false << int(G::digerBelirsiz);
        // An unresolved payment of this ticket is shown even when it was started from an earlier
        // window, because its outcome still has to be settled.
        QTest::newRow("bu adisyon belirsiz, burada değil")
            << int(A::belirsiz) << true << false << false << int(G::belirsiz);
        QTest::newRow("gönderiliyor")
            << int(A::gonderiliyor) << true << true << false << int(G::gonderiliyor);
        // The result is shown just in the window that sent the payment. The row about the earlier
        // window differs in burada alone and gets a fresh form.
        QTest::newRow("başarılı") << int(A::basarili) << true << true << false << int(G::sonuc);
        QTest::newRow("hata formda") << int(A::hata) << true << true << false << int(G::form);
        QTest::newRow("önceki pencerenin başarısı")
            << int(A::basarili) << true << false << false << int(G::form);
        QTest::newRow("başka adisyon gönderiliyor")
            << int(A::gonderiliyor) << false << false << false << int(G::form);
    }
    void gorunumSecimi() {
        QFETCH(int, asama);
        QFETCH(bool, buAkis);
        QFETCH(bool, burada);
        QFETCH(bool, deneniyor);
        QFETCH(int, gorunum);
        QCOMPARE(int(kafeOdemeGorunumuSec(KafeAkisAsamasi(asama), buAkis, burada, deneniyor)), gorunum);
    }

    // A line counts as new or grown after a re-read; a line that fell does not.
    void degisenKalemler() {
        const QMap<qint64, double> once{{1, 1}, {2, 3}};
        QVERIFY(kafeKalemVurgulu(kalem(1, "Çay", 2, 20), true, once));
        QVERIFY(!kafeKalemVurgulu(kalem(2, "Çay", 2, 20), true, once));
        QVERIFY(kafeKalemVurgulu(kalem(9, "Tost", 1, 130), true, once));
        // The same new line stays unmarked when the flag is false, so a first reading does not
        // light up the whole ticket.
        QVERIFY(!kafeKalemVurgulu(kalem(9, "Tost", 1, 130), false, once));
    }

    // ---- Receipts ----

    void onHesapAlanlari_data() {
        QTest::addColumn<QString>("masa");
        QTest::addColumn<QString>("salon");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("masa ve salon") << "Masa 2"
                                       << "Bahçe"
                                       << "Masa 2 · Bahçe";
        QTest::newRow("salonsuz") << "Masa 2"
                                  << ""
                                  << "Masa 2";
        // The separator appears only between two names, never alone or at the edge; without either
        // the field stays in the slip with an empty value.
        QTest::newRow("masasız ve salonsuz") << ""
                                             << ""
                                             << "";
    }
    void onHesapAlanlari() {
        QFETCH(QString, masa);
        QFETCH(QString, salon);
        QFETCH(QString, beklenen);
        KafeAdisyon a = adisyon();
        a.masaAdi = masa;
        a.salonAdi = salon;
        const KasaFis f = kafeOnHesapFisi(a, kSimdi);
        // The table is the first information row, whatever the names are.
        QCOMPARE(f.bilgiler.first(), KsEtiketliMetin(QStringLiteral("Masa"), beklenen));
        QCOMPARE(f.kalemler.size(), 3); // the cancelled tea is left out
        QCOMPARE(f.kalemler.at(1).ad, QStringLiteral("Latte (Büyük)"));
        QCOMPARE(f.kalemler.at(2).ad, QStringLiteral("Sütlaç [İKRAM]"));
        // The free items and the discount are printed as one figure, 110 + 22 = 132.
        QCOMPARE(f.indirim, std::optional<double>(132));
    }

    void onHesapIndirimsiz() {
        KafeAdisyon a = adisyon();
        // With both figures at zero the gross equals the total, so neither a subtotal nor a
        // discount row has a purpose. The free mark hangs on the line's own flag and still
        // appears.
        a.indirim = 0;
        a.ikram = 0;
        a.kalemler = {kalem(1, "Türk Kahvesi", 2, 60), kalem(2, "Menemen", 1, 180, "Büyük", true)};
        const QString t = metin(kafeOnHesapFisi(a, kSimdi), 32);
        QVERIFY(!t.contains(QStringLiteral("Ara toplam")));
        QVERIFY(!t.contains(QStringLiteral("İndirim")));
        // The name, the variant and the mark have to stay on one printed line at 32 columns, or
        // the text would not be found.
        QVERIFY(t.contains(QStringLiteral("Menemen (Büyük) [İKRAM]")));
    }

    // The pre-bill and the closing receipt as the till lays them out.
    void altinMetin_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<int>("genislik");
        for (const char *tur : {"on_hesap", "kapanis"})
            for (int g : {32, 48})
                QTest::addRow("%s_%d", tur, g) << QString::fromLatin1(tur) << g;
    }
    void altinMetin() {
        QFETCH(QString, tur);
        QFETCH(int, genislik);
        KasaFis f;
        if (tur == u"on_hesap") {
            f = kafeOnHesapFisi(adisyon(), kSimdi);
        } else {
            KafeKapatSonucu s;
            s.odemeNo = QStringLiteral("KO-1042");
            // 198 less the 50 paid earlier. Cash 100 and card 48 cover it, and 152 received for
            // 100 gives the change of 52.
            s.toplam = 148;
            s.paraUstu = 52;
            KafeOdeme nakit;
            nakit.yontem = KafeOdemeYontemi::nakit;
            nakit.tutar = 100;
            nakit.alinan = 152;
            KafeOdeme kart;
            kart.yontem = KafeOdemeYontemi::kart;
            kart.tutar = 48;
            f = kafeKapanisFisi(s, adisyon(), {nakit, kart}, kSimdi);
        }
        const QString ad = tur + QLatin1Char('_') + QString::number(genislik) + QStringLiteral(".txt");
        // Setting the variable, even to nothing, rewrites the stored file from the current output.
        // The comparison then reads that same file back, so such a run proves nothing about the
        // layout and its changes have to be read by eye.
        if (qEnvironmentVariableIsSet("TARVIX_ALTIN_YAZ")) {
            // The file object ends with this block, which flushes and closes it before altin opens
            // the same path.
            QFile yaz(tarvix::kaynakYolu(QStringLiteral("tests/ekranlar/kafe/altin/")) + ad);
            QVERIFY(yaz.open(QIODevice::WriteOnly));
            yaz.write(metin(f, genislik).toUtf8());
        }
        QCOMPARE(metin(f, genislik), altin(ad));
    }

    void kapanisFisi() {
        KafeKapatSonucu s;
        s.odemeNo = QStringLiteral("KO-7");
        KafeOdeme kart;
        kart.yontem = KafeOdemeYontemi::kart;
        kart.tutar = 198;
        // A total of 0 prints the ticket's; no change, no "Para üstü".
        const KasaFis f = kafeKapanisFisi(s, adisyon(), {kart}, kSimdi);
        // The close result was left without a total, so 198 comes from the ticket.
        QCOMPARE(f.toplam, std::optional<double>(198));
        QVERIFY(!metin(f, 32).contains(QStringLiteral("Para üstü")));
        // The server's receipt wins whole.
        s.fis =
            Json{{"baslik", "SUNUCU FİŞİ"}, {"alt_satirlar", Json::array({"Afiyet olsun."})}, {"toplam", 10}};
        // The payload has no item lines. The slip is expected without any, as the ticket's own
        // must not be mixed into what the server sent.
        const QString t = metin(kafeKapanisFisi(s, adisyon(), {kart}, kSimdi), 32);
        QVERIFY(t.contains(QStringLiteral("SUNUCU FİŞİ")));
        QVERIFY(t.contains(QStringLiteral("Afiyet olsun.")));
        QVERIFY(!t.contains(QStringLiteral("ZELPA KAFE")));
        QVERIFY(!t.contains(QStringLiteral("Türk Kahvesi")));
    }

    void xRaporu_data() {
        QTest::addColumn<qint64>("iadeAdedi");
        QTest::addColumn<double>("iade");
        QTest::addColumn<QStringList>("etiketler");
        // Rows with nothing to report are dropped: no refund, no discount, no tax, and no Havale,
        // whose figures are all zero. The two blanks before the user's name are the indent under
        // the cash rows.
        QTest::newRow("iadesiz, indirimsiz, KDV'siz")
            << qint64(0) << 0.0 << QStringList{"Kapanan adisyon", "Brüt satış",     "Net satış",
                                               "Nakit",           "Beklenen nakit", "  Can Kasiyer"};
        // The count decides here, not the sum: two refunds worth 0,00 still have to show up in the
        // report.
        QTest::newRow("tutarsız iki iade de yazılır")
            << qint64(2) << 0.0
            << QStringList{"Kapanan adisyon", "Brüt satış",     "İade (2)",     "Net satış",
                           "Nakit",           "Beklenen nakit", "  Can Kasiyer"};
    }
    void xRaporu() {
        QFETCH(qint64, iadeAdedi);
        QFETCH(double, iade);
        QFETCH(QStringList, etiketler);
        KafeKasaOzeti o;
        o.kasaAdi = QStringLiteral("Kafe Kasası");
        o.donemBaslangic = QStringLiteral("2026-03-02 08:00:00");
        o.donem.adisyonAdedi = 12;
        o.donem.iadeAdedi = iadeAdedi;
        o.donem.iadeToplam = iade;
        o.donem.brutSatis = 2400;
        o.donem.netSatis = 2400;
        o.donem.beklenenNakit = 900;
        o.donem.yontemler = {
            KafeYontemKirilimi{.etiket = QStringLiteral("Nakit"), .satis = 900, .iade = 0, .net = 900},
            KafeYontemKirilimi{.etiket = QStringLiteral("Havale"), .satis = 0, .iade = 0, .net = 0}};
        o.donem.kullanicilar = {KafeKullaniciTahsilati{
            .ad = QStringLiteral("Can Kasiyer"), .tahsilat = 900, .iade = 0, .net = 900}};
        // The name given is the person printing, which is why the slip says "Yazdıran".
        const KasaFis f = kafeXFisi(o, QStringLiteral("Can Kasiyer"), kSimdi);
        QCOMPARE(ozetEtiketleri(f), etiketler);
        // An X report closes nothing: no Z number, no closing user.
        const QString t = metin(f, 32);
        QVERIFY(t.contains(QStringLiteral("KAFE X RAPORU")));
        QVERIFY(t.contains(QStringLiteral("ARA RAPOR — Z DEĞİLDİR")));
        QVERIFY(!t.contains(QStringLiteral("Z No")));
        QVERIFY(!t.contains(QStringLiteral("Kapatan")));
        QVERIFY(t.contains(QStringLiteral("Yazdıran")));
    }

    void zRaporu() {
        KafeKapanisSonucu r;
        r.zNo = QStringLiteral("Z-0042");
        r.beklenenNakit = 900;
        r.sayilanNakit = 880;
        // Counted less expected, 880 - 900. A shortage is negative and keeps its sign in print, as
        // "-20,00".
        r.fark = -20;
        // Without the session's figures the slip is limited to the cash count; the opening, the
        // number of tickets and the turnover are left out instead of being printed as zeros.
        const KasaFis yalin = kafeZFisi(r, std::nullopt, QStringLiteral("Can Kasiyer"), kSimdi);
        QCOMPARE(ozetEtiketleri(yalin), (QStringList{"Beklenen nakit", "Sayılan nakit", "Fark"}));
        QCOMPARE(yalin.ozet.last().second, QStringLiteral("-20,00"));
        const QString t = metin(yalin, 32);
        QVERIFY(t.contains(QStringLiteral("Z No")));
        QVERIFY(t.contains(QStringLiteral("Kapatan")));
        KafeKasaOturumu o;
        o.acilis = QStringLiteral("2026-03-02 08:00:00");
        o.adisyonAdedi = 12;
        o.ciro = 2400;
        // Each payment row brings its own label and is placed between the turnover and the
        // expected cash.
        o.dagilim = {KafeTutarSatiri{.etiket = QStringLiteral("Nakit"), .tutar = 900}};
        QCOMPARE(ozetEtiketleri(kafeZFisi(r, o, QString(), kSimdi)),
                 (QStringList{"Oturum açılışı", "Adisyon sayısı", "Ciro", "Nakit", "Beklenen nakit",
                              "Sayılan nakit", "Fark"}));
        // The server's payload: kind z, its count, the company as the title only when it is a text.
        r.fis = Json{{"z_no", "Z-0042"},
                     {"adisyon_adedi", 12},
                     {"firma", Json{{"ad", "X"}}},
                     {"ust_satirlar", Json::array({"eski"})}};
        const KasaFis yuklu = kafeZFisi(r, std::nullopt, QString(), kSimdi);
        QCOMPARE(yuklu.tur, QStringLiteral("z"));
        // A firma that is an object has to be treated as if it were absent, so both slips must
        // carry the same title.
        KafeKapanisSonucu firmasiz = r;
        firmasiz.fis.erase("firma");
        QCOMPARE(yuklu.baslik, kafeZFisi(firmasiz, std::nullopt, QString(), kSimdi).baslik);
        // The payload's own heading "eski" does not reach the slip.
        QCOMPARE(yuklu.ustSatirlar, QStringList{QStringLiteral("Zelpa Kafe")});
        // As a text the company becomes the title, with the blanks at both ends trimmed.
        r.fis["firma"] = "  Zelpa Kafe Moda ";
        QCOMPARE(kafeZFisi(r, std::nullopt, QString(), kSimdi).baslik, QStringLiteral("Zelpa Kafe Moda"));
    }

    void zYenidenBasim() {
        KafeZDetayi d;
        d.kayit.zNo = QStringLiteral("Z-0041");
        d.kayit.beklenenNakit = 500;
        d.kayit.sayilanNakit = 500;
        d.kapatan = QStringLiteral("Can Kasiyer");
        d.yuk = Json{{"adisyon_adedi", 4}}; // no "z_no": rebuilt from the stored figures
        const KasaFis f = kafeZYenidenBasimFisi(d, kSimdi);
        // The title and the three cash rows come from the stored record, since the payload cannot
        // be recognised as a Z report without its number.
        QCOMPARE(f.baslik, QStringLiteral("KAFE Z RAPORU"));
        QCOMPARE(ozetEtiketleri(f), (QStringList{"Beklenen nakit", "Sayılan nakit", "Fark"}));
        QVERIFY(!metin(f, 32).contains(QStringLiteral("YENİDEN BASIM")));
        // With "z_no" the stored payload itself is printed, and that slip carries the reprint
        // mark.
        d.yuk = Json{{"z_no", "Z-0041"}, {"baslik", "KAFE Z"}};
        QVERIFY(
            metin(kafeZYenidenBasimFisi(d, kSimdi), 32).contains(QStringLiteral("*** YENİDEN BASIM ***")));
    }
};

} // namespace tst_kafe_odeme

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is declared in a .cpp, so moc's code for it has to be included after the
// class, below; without that line the slots would not link.
QTEST_MAIN(tst_kafe_odeme::TstKafeOdeme)
#include "tst_kafe_odeme.moc"
