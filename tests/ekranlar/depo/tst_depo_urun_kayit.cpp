// The new-product wizard: the generators, the desi rules, the checks before sending, the one
// multipart request, one card however often "Ürünü Oluştur" is pressed after a lost answer, and
// the dialog's steps over the stand-in.
#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/urun_kayit/urun_kayit_kurallari.h"
#include "app/ekranlar/depo/urun_kayit/urun_olculeri.h"
#include "app/ekranlar/depo/urun_kayit/yeni_urun_denetleyici.h"
#include "app/ekranlar/depo/urun_kayit/yeni_urun_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_secici.h"
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_istek.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSet>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_depo_urun_kayit {

namespace {

// Collects what the controller reports through its callbacks. The lists keep every call in order,
// so comparing a whole list with one expected entry also proves that nothing was reported twice.
struct Kayit {
    QStringList hatalar;
    QStringList bildirimler;
    QList<qint64> kapananlar;
    int belirsiz = 0;
};

// The four callbacks hold k by reference, so the record has to outlive the controller or dialog
// that receives them. The tests declare k before d or p for this reason: locals are destroyed in
// reverse order.
YeniUrunDenetleyici::Sorular sorular(Kayit &k) {
    YeniUrunDenetleyici::Sorular s;
    s.hata = [&k](const QString &b, const QString &m) {
        // Title and message are joined into one text, so a single comparison checks both, as in
        // "Ürün kaydedilemedi / " followed by the message.
        k.hatalar << b + QStringLiteral(" / ") + m;
    };
    s.bildirim = [&k](const QString &m, const QString &alt) {
        k.bildirimler << m + QStringLiteral(" / ") + alt;
    };
    s.kaydedildi = [&k](qint64 id) {
        k.kapananlar << id;
    };
    s.belirsiz = [&k] {
        ++k.belirsiz;
    };
    return s;
}

// Asks the server through the session's own client, so it counts the cards that really exist and
// not what the wizard believes it saved. Names are compared exactly; whatever else the search
// returns does not raise the count.
qsizetype kartSayisi(DemoOturumu &o, const QString &ad) {
    const QList<DepoKarti> kartlar = bekle(depoIstemciProvider(*o.oturum).kartAra(ad));
    return std::count_if(kartlar.begin(), kartlar.end(), [&ad](const DepoKarti &k) { return k.ad == ad; });
}

// Turns the dialog's answer into something a test can poll. While *sonuc is empty the dialog is
// still open; once it is set, an empty inner value means closed without a card and a number is the
// new card's id. The coroutine writes through the pointers it was given, so what they point to
// must live until the dialog closes.
QCoro::Task<> sihirbaziAc(QWidget *ekran, Kapsayici *o, std::optional<std::optional<qint64>> *sonuc) {
    *sonuc = co_await yeniUrunPenceresi(ekran, *o);
}

} // namespace

class TstDepoUrunKayit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Many draws: the right length and symbols only, every symbol reachable, no leading zero.
    void uretecler() {
        QSet<QChar> kodSembolleri, ilkRakamlar, rakamlar;
        // 3000 rounds give 24,000 code symbols and 3000 first digits. With even draws the chance
        // that one of 32 symbols or 9 digits never turns up is negligible, so the counts after the
        // loop do not fail by chance.
        for (int i = 0; i < 3000; ++i) {
            const QString kod = kodUret();
            QCOMPARE(kod.size(), 8);
            for (QChar c : kod) {
                QVERIFY2(kKodAlfabesi.contains(c), qPrintable(kod));
                kodSembolleri.insert(c);
            }
            const QString barkod = barkodUret();
            QCOMPARE(barkod.size(), 12);
            // Length and digits alone would let "012345678901" pass, so the first place is checked
            // by itself.
            QVERIFY2(barkod.at(0) != u'0', qPrintable(barkod));
            ilkRakamlar.insert(barkod.at(0));
            for (QChar c : barkod) {
                QVERIFY(c.isDigit());
                rakamlar.insert(c);
            }
        }
        // Each collected symbol was already found in kKodAlfabesi, so 32 different ones show how
        // much of the alphabet is reached. The four symbols below are looked for by name because a
        // count alone would not notice one of them replacing another.
        QCOMPARE(kodSembolleri.size(), 32);
        for (QChar yok : {u'I', u'O', u'0', u'1'})
            QVERIFY(!kodSembolleri.contains(yok));
        // Nine different first digits against ten over all places: zero is barred from the first
        // place and still used in the others.
        QCOMPARE(ilkRakamlar.size(), 9);
        QCOMPARE(rakamlar.size(), 10);
        // Eight places of 32 symbols allow about 1.1 × 10^12 codes, so two equal draws in a row
        // would point to a generator that repeats itself.
        QVERIFY(kodUret() != kodUret());
    }

    void stokTipleri_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("ad");
        QTest::newRow("hammadde") << "hammadde"
                                  << "Hammadde";
        // The key ends in a plain "e" and the name in "ş", so the name cannot be formed from the
        // key by capitalising it; it has to be looked up.
        QTest::newRow("demirbaş, sonunda e") << "demirbase"
                                             << "Demirbaş";
        // A key without a name of its own comes back unchanged, so a card with such a type still
        // shows something.
        QTest::newRow("bilinmeyen") << "ozel_tip"
                                    << "ozel_tip";
    }
    void stokTipleri() {
        QFETCH(QString, anahtar);
        QFETCH(QString, ad);
        QCOMPARE(stokTipiAdi(anahtar), ad);
        // Inside this class the bare name stokTipleri means the test slot, which hides the
        // function; the namespace in front reaches the function. Changing the number of types also
        // touches pencereAdimlari, which expects six buttons.
        QCOMPARE(tarvix::stokTipleri().size(), 6);
        QCOMPARE(urunBirimleri().size(), 13);
    }

    void desi_data() {
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("boy");
        QTest::addColumn<QString>("yukseklik");
        QTest::addColumn<bool>("elle");
        QTest::addColumn<QString>("onceki");
        QTest::addColumn<QString>("desi");
        // The expected desi values follow from length × width × height / 3000: 30 × 20 × 15 =
        // 9000, and 9000 / 3000 = 3.
        QTest::newRow("tam") << "30"
                             << "20"
                             << "15" << false << ""
                             << "3";
        // 1000 / 3000 has no finite decimal form; the text stops at three decimals and uses a
        // decimal comma.
        QTest::newRow("üç basamak") << "10"
                                    << "10"
                                    << "10" << false << ""
                                    << "0,333";
        QTest::newRow("yukarı yuvarlanır") << "25"
                                           << "13"
                                           << "7" << false << ""
                                           << "0,758";
        // The comma in a typed length is a decimal comma: 12,5 × 24 × 10 = 3000, which gives 1. A
        // whole result is written without decimals.
        QTest::newRow("virgüllü uzunluk") << "12,5"
                                          << "24"
                                          << "10" << false << ""
                                          << "1";
        // The earlier "3" was computed from measures that are no longer complete, so it must be
        // emptied and not left standing beside them.
        QTest::newRow("yükseklik yok, hesap silinir") << "30"
                                                      << "20"
                                                      << "" << false << "3"
                                                      << "";
        // A zero length counts as not entered, so the result is an empty text and not "0", and the
        // earlier "2" goes too.
        QTest::newRow("sıfır uzunluk yok sayılır") << "0"
                                                   << "20"
                                                   << "15" << false << "2"
                                                   << "";
        QTest::newRow("eksi uzunluk yok sayılır") << "-5"
                                                  << "20"
                                                  << "15" << false << ""
                                                  << "";
        // The measures alone would give 3, but with the manual flag set the typed 7,5 is handed
        // back untouched.
        QTest::newRow("elle yazılan kalır") << "30"
                                            << "20"
                                            << "15" << true << "7,5"
                                            << "7,5";
    }
    void desi() {
        QFETCH(QString, en);
        QFETCH(QString, boy);
        QFETCH(QString, yukseklik);
        QFETCH(bool, elle);
        QFETCH(QString, onceki);
        QFETCH(QString, desi);
        // Members left out of the braces keep their defaults. The earlier desi goes in together
        // with the manual flag because the function needs both to decide between keeping the text
        // and replacing it.
        const UrunOlcuMetinleri s = olculeriHesapla(
            {.en = en, .boy = boy, .yukseklik = yukseklik, .desi = onceki, .desiManuel = elle});
        QCOMPARE(s.desi, desi);
    }

    void kargoyaEsas_data() {
        QTest::addColumn<QString>("agirlik");
        QTest::addColumn<QString>("desi");
        QTest::addColumn<QString>("esas");
        // The larger of weight and desi is the chargeable figure, and the word in brackets names
        // which of the two it was: 5 against 3 gives the weight.
        QTest::newRow("ağırlık büyük") << "5"
                                       << "3"
                                       << "5 (ağırlık)";
        QTest::newRow("desi büyük") << "2"
                                    << "3"
                                    << "3 (hacim)";
        // On a tie the volume is named, so the weight has to be strictly larger to win.
        QTest::newRow("eşit: hacim") << "3"
                                     << "3"
                                     << "3 (hacim)";
        QTest::newRow("yalnız ağırlık") << "1,5"
                                        << ""
                                        << "1,5 (ağırlık)";
        // A dot followed by one digit is not taken as a number without asking, so the weight
        // counts as not given. With no desi either, nothing is left to compare and a dash is
        // shown.
        QTest::newRow("nokta ve bir rakam sorulur") << "1.5"
                                                    << ""
                                                    << "—";
        // The input has no separator and the output gets one: 1250 is shown as "1.250", where the
        // dot groups thousands.
        QTest::newRow("binlik") << "1250"
                                << ""
                                << "1.250 (ağırlık)";
        // An empty text and a zero are both treated as no figure, so the result is a dash and not
        // "0 (hacim)".
        QTest::newRow("hiçbiri") << ""
                                 << "0"
                                 << "—";
    }
    void kargoyaEsas() {
        QFETCH(QString, agirlik);
        QFETCH(QString, desi);
        QFETCH(QString, esas);
        QCOMPARE(kargoEsasi(agirlik, desi), esas);
    }

    // The panel: measures fill the desi, typing it makes it manual, clearing hands it back, the
    // reset button computes again.
    void olcuPaneli() {
        UrunOlcuMetinleri tutulan;
        // The callback needs the panel, yet has to be passed to the panel's constructor. The
        // pointer starts as null and is set right after construction, before the first key is
        // typed.
        UrunOlculeri *panel = nullptr;
        // The test plays the panel's owner here: it stores the reported measures and hands them
        // back, so the panel's fields follow the stored values.
        UrunOlculeri p(tutulan, [&](const UrunOlcuMetinleri &o) {
            tutulan = o;
            panel->degerleriAyarla(o);
        });
        panel = &p;
        // A child of a hidden window is never visible, so without show() the later check that the
        // reset button appears could not succeed.
        p.show();
        QTest::keyClicks(p.en()->alan(), QStringLiteral("30"));
        QTest::keyClicks(p.boy()->alan(), QStringLiteral("20"));
        QTest::keyClicks(p.yukseklik()->alan(), QStringLiteral("15"));
        QCOMPARE(tutulan.desi, QStringLiteral("3"));
        QCOMPARE(p.desi()->metin(), QStringLiteral("3"));
        QCOMPARE(p.kipMetni(), QStringLiteral("OTOMATİK"));
        // No weight was entered, so the desi of 3 is the chargeable figure by itself.
        QCOMPARE(p.esasMetni(), QStringLiteral("3 (hacim)"));
        QVERIFY(!p.sifirla()->isVisible());

        // Selecting first makes the "9" replace the computed "3"; otherwise the field would read
        // "39" or "93".
        p.desi()->alan()->selectAll();
        QTest::keyClicks(p.desi()->alan(), QStringLiteral("9"));
        QVERIFY(tutulan.desiManuel);
        QCOMPARE(p.kipMetni(), QStringLiteral("ELLE"));
        QVERIFY(p.sifirla()->isVisible());
        // The key is added to the end, so 30 becomes 300. A computed desi would now be 300 × 20 ×
        // 15 / 3000 = 30; that it stays 9 proves the manual value is kept.
        QTest::keyClicks(p.en()->alan(), QStringLiteral("0"));
        QCOMPARE(tutulan.desi, QStringLiteral("9"));

        // Clearing the field ends the manual mode but does not compute at once. The desi stays
        // empty until a measure changes, which the next key in the first field does.
        p.desi()->alan()->selectAll();
        QTest::keyClick(p.desi()->alan(), Qt::Key_Backspace);
        QVERIFY(!tutulan.desiManuel);
        QCOMPARE(p.kipMetni(), QStringLiteral("OTOMATİK"));
        QCOMPARE(tutulan.desi, QString());
        QTest::keyClick(p.en()->alan(), Qt::Key_Backspace); // 300 → 30
        QCOMPARE(tutulan.desi, QStringLiteral("3"));

        p.desi()->alan()->selectAll();
        QTest::keyClicks(p.desi()->alan(), QStringLiteral("4"));
        QVERIFY(tutulan.desiManuel);
        // Unlike clearing the field, the reset button brings the computed value back by itself; no
        // measure has to be touched.
        static_cast<QAbstractButton *>(p.sifirla())->click();
        QVERIFY(!tutulan.desiManuel);
        QTRY_COMPARE(tutulan.desi, QStringLiteral("3"));
    }

    void denetim_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("barkod");
        QTest::addColumn<QString>("minStok");
        QTest::addColumn<QString>("acilis");
        QTest::addColumn<bool>("depoVar");
        QTest::addColumn<QString>("baslik");
        // Three blanks count as an empty name, so the text is judged after trimming.
        QTest::newRow("ad boş") << "   "
                                << ""
                                << ""
                                << "0"
                                << "0" << true << "Ürün adı zorunlu";
        QTest::newRow("kodda boşluk") << "Halat"
                                      << "AB 1"
                                      << ""
                                      << "0"
                                      << "0" << true << "Stok kodu geçersiz";
        // The letter "Ş" alone is enough for a refusal here: the code has no blank in it.
        QTest::newRow("kodda Türkçe harf") << "Halat"
                                           << "ŞK-1"
                                           << ""
                                           << "0"
                                           << "0" << true << "Stok kodu geçersiz";
        // The refusal names the barcode, so the code "A.B_1/2-3" passed. This row thereby also
        // shows that dot, underscore, slash and hyphen are allowed in a code.
        QTest::newRow("barkodda boşluk") << "Halat"
                                         << "A.B_1/2-3"
                                         << "86 9"
                                         << "0"
                                         << "0" << true << "Barkod geçersiz";
        QTest::newRow("eksi uyarı adedi") << "Halat"
                                          << ""
                                          << ""
                                          << "-1"
                                          << "0" << true << "Geçersiz sayı";
        // A text that does not read is said, never sent as 0.
        QTest::newRow("okunmayan uyarı adedi reddedilir") << "Halat"
                                                          << ""
                                                          << ""
                                                          << "abc"
                                                          << "0" << false << "Geçersiz sayı";
        QTest::newRow("eksi açılış") << "Halat"
                                     << ""
                                     << ""
                                     << "0"
                                     << "-2" << true << "Geçersiz açılış stoğu";
        // An opening quantity of 5 has to be booked into some warehouse, so it is refused without
        // one. The next row shows that an empty quantity needs none.
        QTest::newRow("depo yok") << "Halat"
                                  << ""
                                  << ""
                                  << "0"
                                  << "5" << false << "Depo seçilmedi";
        QTest::newRow("depo yok, miktar 0") << "Halat"
                                            << ""
                                            << ""
                                            << "0"
                                            << "" << false << "";
    }
    void denetim() {
        QFETCH(QString, ad);
        QFETCH(QString, kod);
        QFETCH(QString, barkod);
        QFETCH(QString, minStok);
        QFETCH(QString, acilis);
        QFETCH(bool, depoVar);
        QFETCH(QString, baslik);
        UrunKayitGirdisi g;
        g.ad = ad;
        g.kod = kod;
        g.barkod = barkod;
        g.minStok = minStok;
        g.acilisMiktari = acilis;
        // The id 1 only means that a warehouse is chosen; an empty optional means none is.
        const auto hata = urunKayitDenetle(g, depoVar ? std::optional<qint64>(1) : std::nullopt);
        // An accepted input yields no error object, which is compared as an empty title. The row
        // "depo yok, miktar 0" is the accepted one.
        QCOMPARE(hata ? hata->baslik : QString(), baslik);
    }

    // The create request on the scripted server: every field as a text part in order, the
    // pictures as "gorseller[]" files, the operation id, and the new card's id.
    void cokParcaliIstek() {
        // The order of these declarations matters: the session takes its address from the running
        // server, and the client works on the session's connection. Destruction runs the other way
        // round.
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        DepoIstemci istemci(*auth.client);
        sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/depo/urun-kaydet"), 200, true,
                           QStringLiteral("Kart açıldı"), Json{{"id", 77}});
        UrunKayitGirdisi g;
        g.ad = QStringLiteral("  6 mm Halat ");
        g.kod = QStringLiteral("HLT-6");
        // Building the fields does not refuse an unreadable number: "abc" leaves here as
        // min_stok=0. Refusing it is the job of urunKayitDenetle, which therefore has to run
        // before the fields are built.
        g.minStok = QStringLiteral("abc");
        // The typed text uses a dot for thousands and a comma for decimals; the request carries a
        // plain decimal point, so "1.234,5" is sent as 1234.5.
        g.birimMaliyet = QStringLiteral("1.234,5");
        g.kdvOrani = 10;
        g.olculer = {.en = QStringLiteral("12,5"), .boy = QStringLiteral("x"), .desi = QStringLiteral("2")};
        g.acilisMiktari = QStringLiteral("0");
        g.belgeNo = QStringLiteral(" IRS-1 ");
        // The second picture's bytes are split in two literals because a hex escape takes every
        // hex digit after it: "\xffB" would be read as one escape, not as a byte followed by the
        // letter.
        const YuklenecekGorseller gorseller{
            {QStringLiteral("a.png"), QByteArrayLiteral("\x89PNG\r\n\x1a\nA")},
            {QStringLiteral("b.jpg"), QByteArrayLiteral("\xff\xd8\xff"
                                                        "B")}};
        const auto sonuc =
            bekle(istemci.urunKaydet(urunKayitAlanlari(g, 3), gorseller, QStringLiteral("kimlik-1")));
        QCOMPARE(sonuc.first, 77);
        QCOMPARE(sonuc.second, QStringLiteral("Kart açıldı"));

        const AlinanIstek istek = sunucu.sonIstek();
        QCOMPARE(istek.baslik("X-Istek-Kimligi"), QByteArrayLiteral("kimlik-1"));
        // The received body is read with the demo server's own multipart reader. It needs the
        // Content-Type header as well, since that carries the boundary between the parts.
        demo::DemoIstek d;
        d.govde = istek.govde;
        d.basliklar.append({QByteArrayLiteral("Content-Type"), istek.baslik("Content-Type")});
        const auto parcalar = demo::cokParca(d);
        QVERIFY(parcalar);
        // A part with a file name is a picture; the rest are text fields, and only those are
        // collected here.
        QStringList alanlar;
        for (const demo::DemoParca &p : *parcalar)
            if (!p.dosyaAdi)
                alanlar << p.ad + u'=' + QString::fromUtf8(p.veri);
        // Each field is present even when empty. The unit, the stock type and the measures not set
        // above come from the defaults of UrunKayitGirdisi. Warehouse 3 was passed in, yet depo_id
        // is empty because the opening quantity is 0.
        const QStringList beklenen{"ad=6 mm Halat",
                                   "kod=HLT-6",
                                   "barkod=",
                                   "birim=Adet",
                                   "kategori=",
                                   "marka=",
                                   "stok_tipi=satis_stok",
                                   "min_stok=0",
                                   "birim_maliyet=1234.5",
                                   "kdv_orani=10",
                                   "aciklama=",
                                   "en_cm=12.5",
                                   "boy_cm=",
                                   "yukseklik_cm=",
                                   "agirlik_kg=",
                                   "desi=2",
                                   "desi_manuel=0",
                                   "baslangic_miktar=0",
                                   "depo_id=",
                                   "belge_no=IRS-1"};
        QCOMPARE(alanlar, beklenen);
        // Twenty text fields come first, so the two pictures sit at positions 20 and 21. The
        // lookups below rely on this order, as do positions 17 and 18 further down for quantity
        // and warehouse.
        QCOMPARE(parcalar->size(), beklenen.size() + 2);
        QCOMPARE(parcalar->at(20).ad, QStringLiteral("gorseller[]"));
        QCOMPARE(parcalar->at(20).dosyaAdi, std::optional<QString>(QStringLiteral("a.png")));
        QCOMPARE(parcalar->at(21).veri, gorseller[1].icerik);

        // With an opening stock the warehouse goes along.
        g.acilisMiktari = QStringLiteral("5");
        const auto alanlar2 = urunKayitAlanlari(g, 3);
        QCOMPARE(alanlar2.at(17).second, QStringLiteral("5"));
        QCOMPARE(alanlar2.at(18).second, QStringLiteral("3"));
    }

    // The answer is lost after the stand-in made the card: the uncertain text, the id kept, and
    // "Ürünü Oluştur" again gives back that card instead of a second one. An edit takes a new id.
    void kayipYanittaTekKart() {
        DemoOturumu o;
        QVERIFY(o.kur());
        Kayit k;
        YeniUrunDenetleyici d(*o.oturum, QString(), sorular(k));
        // The warehouses arrive after the controller is made. An opening quantity without a
        // warehouse would be refused before any request is sent, so the save has to wait for them.
        QVERIFY(QTest::qWaitFor([&d] { return !d.depolar().isEmpty(); }, 5000));
        d.tipSec(QStringLiteral("hammadde"));
        UrunKayitGirdisi g = d.girdi();
        g.ad = QStringLiteral("Sihirbaz Halatı");
        g.kod = kodUret();
        g.barkod = barkodUret();
        g.acilisMiktari = QStringLiteral("12,5");
        d.girdiAyarla(g);
        d.gorselleriAyarla({{QStringLiteral("k.png"), QByteArrayLiteral("\x89PNG\r\n\x1a\nK")}});
        // The id is read after the last edit, because each change of the input may replace it;
        // read earlier it would not be the one that is sent.
        const QString kimlik = d.islemId();
        // With kalan at 1 the switch applies to a single request below this path: the server makes
        // the card and drops the answer. The second save then gets through normally.
        demo::DemoAnahtari dusur;
        dusur.deger = 1;
        dusur.yolOneki = QStringLiteral("/depo/urun-kaydet");
        dusur.kalan = 1;
        o.sunucu.anahtarlar().yazVeDusur = dusur;
        bekle(d.kaydet());
        QCOMPARE(k.hatalar, QStringList{QStringLiteral("Ürün kaydedilemedi / ") + DepoHata::kYanitsizYazma});
        QCOMPARE(k.belirsiz, 1);
        QVERIFY(k.kapananlar.isEmpty());
        // The busy mark has to be gone after the failure, or the user could not press the button
        // again.
        QVERIFY(!d.mesgul());
        QCOMPARE(d.islemId(), kimlik);
        // The card already exists although the controller has reported an error. This is the state
        // in which a retry under a new id would make a second card.
        QCOMPARE(kartSayisi(o, g.ad), 1);

        // The input is unchanged, so the same id goes out and the server answers with the card it
        // already made; the count stays at 1.
        bekle(d.kaydet());
        QCOMPARE(k.kapananlar.size(), 1);
        QCOMPARE(kartSayisi(o, g.ad), 1);
        const UrunKartiDetayi kart = bekle(depoIstemciProvider(*o.oturum).urunKarti(k.kapananlar.first()));
        QCOMPARE(kart.kart.kod, g.kod);
        QCOMPARE(kart.kart.mevcutMiktar, 12.5);
        // One notice for two saves: the attempt that lost its answer must not announce a success.
        QCOMPARE(k.bildirimler, QStringList{QStringLiteral("Ürün kartı oluşturuldu. / Sihirbaz Halatı")});

        // Changed input is a different request. If it kept the old id, the server could answer
        // with the earlier card and the edit would be lost.
        g.aciklama = QStringLiteral("x");
        d.girdiAyarla(g);
        QVERIFY(d.islemId() != kimlik);
    }

    // The dialog: step one, a type, the barcode it was opened with, the header's label, "Geri"
    // keeping the values, and no warehouse shown as the read-only line.
    void pencereAdimlari() {
        DemoOturumu o;
        QVERIFY(o.kur());
        Kayit k;
        YeniUrunSecenekleri s;
        s.barkod = QStringLiteral("8690000999999");
        YeniUrunPenceresi p(*o.oturum, s, sorular(k));
        p.resize(820, 760);
        p.show();
        QCOMPARE(p.denetleyici().adim(), 1);
        QVERIFY(!p.kaydetDugmesi()->isVisible());
        QCOMPARE(p.tipDugmeleri().size(), 6);
        static_cast<QAbstractButton *>(p.tipDugmeleri().at(2))->click();
        QCOMPARE(p.denetleyici().adim(), 2);
        QCOMPARE(p.tipMetni(), QStringLiteral("Tip: Yarı Mamul"));
        QCOMPARE(p.barkod()->metin(), s.barkod);
        QTest::keyClicks(p.ad()->alan(), QStringLiteral("Vida"));
        QCOMPARE(p.denetleyici().girdi().ad, QStringLiteral("Vida"));
        // The selector appears once the warehouses have been read, which happens while the dialog
        // is already open, so the check polls.
        QTRY_VERIFY(p.depoSecici()->isVisible());
        QCOMPARE(p.depoSecici()->gosterilen(), p.denetleyici().etkinDepo());
        static_cast<QAbstractButton *>(p.geriDugmesi())->click();
        QCOMPARE(p.denetleyici().adim(), 1);
        // A different type is chosen on the second pass. The type has to follow the choice while
        // the name typed before stays.
        static_cast<QAbstractButton *>(p.tipDugmeleri().at(0))->click();
        QCOMPARE(p.tipMetni(), QStringLiteral("Tip: Mamul / Satış Stoğu"));
        QCOMPARE(p.ad()->metin(), QStringLiteral("Vida"));
        QCOMPARE(p.denetleyici().girdi().stokTipi, QStringLiteral("satis_stok"));
    }

    // Each number field of the wizard shows the reader's line under it as the stock movement
    // does: "12.50" is offered with its two readings, and the one chosen becomes the field's
    // text, the value the save reads and no refusal any more.
    void sayiSatirlari_data() {
        QTest::addColumn<QString>("alan");
        for (const char *a : {"minStok", "birimMaliyet", "acilisMiktari", "en", "desi"})
            QTest::newRow(a) << QString::fromLatin1(a);
    }
    void sayiSatirlari() {
        QFETCH(QString, alan);
        DemoOturumu o;
        QVERIFY(o.kur());
        Kayit k;
        YeniUrunPenceresi p(*o.oturum, {}, sorular(k));
        p.resize(820, 860);
        p.show();
        static_cast<QAbstractButton *>(p.tipDugmeleri().at(0))->click();
        QTest::keyClicks(p.ad()->alan(), QStringLiteral("Vida"));
        // The measures are reached through their panel. The other three are found by object name,
        // so the names in the data rows have to match those of the input widgets.
        DpxGirdi *girdi = alan == u"en"     ? p.olculer()->en()
                          : alan == u"desi" ? p.olculer()->desi()
                                            : p.findChild<DpxGirdi *>(alan);
        QVERIFY(girdi);
        QTRY_VERIFY(girdi->isVisible());
        const bool olcu = alan == u"en" || alan == u"desi";
        // A field's line sits under it; the measures' lines under their grid, shown only while
        // their text needs one.
        DpxSayiSatiri *satir = nullptr;
        // Climbs from the field towards the window and stops at the first ancestor that contains a
        // number line. Starting from the window would find some line, not necessarily this
        // field's.
        if (!olcu)
            for (QWidget *w = girdi->parentWidget(); w && !satir; w = w->parentWidget())
                satir = w->findChild<DpxSayiSatiri *>();
        girdi->alan()->setFocus();
        // The field may already hold a value, so it is selected first and the typed text replaces
        // it.
        girdi->alan()->selectAll();
        QTest::keyClicks(girdi->alan(), QStringLiteral("12.50"));
        QCOMPARE(girdi->metin(), QStringLiteral("12.50"));
        if (olcu) {
            QList<DpxSayiSatiri *> gorunen;
            for (DpxSayiSatiri *s : p.olculer()->findChildren<DpxSayiSatiri *>(QStringLiteral("olcuSatiri")))
                if (s->isVisible())
                    gorunen << s;
            // The panel has several lines under its grid. Exactly one may be visible, which also
            // identifies the line that belongs to the field just filled.
            QCOMPARE(gorunen.size(), 1);
            satir = gorunen.front();
        }
        QVERIFY(satir);
        QTRY_VERIFY(satir->isVisible());
        QVERIFY2(satir->satir().startsWith(QStringLiteral("“12.50” iki türlü okunabilir, seçin: ")),
                 qPrintable(satir->satir()));
        // "12.50" reads as 12.5 with a decimal dot and as 1250 with a grouping one. The order
        // matters, because the link emitted below picks a reading by its position: "0" is the
        // first.
        QCOMPARE(satir->secenekler(), (QList<double>{12.5, 1250}));
        QVERIFY(urunKayitDenetle(p.denetleyici().girdi(), p.denetleyici().etkinDepo()).has_value());
        Q_EMIT satir->linkActivated(QStringLiteral("0"));
        // The chosen reading is written back with a decimal comma, a form with a single reading,
        // so the question does not come up again.
        QCOMPARE(girdi->metin(), QStringLiteral("12,5"));
        const UrunKayitGirdisi &g = p.denetleyici().girdi();
        const QString tutulan = alan == u"minStok"         ? g.minStok
                                : alan == u"birimMaliyet"  ? g.birimMaliyet
                                : alan == u"acilisMiktari" ? g.acilisMiktari
                                : alan == u"en"            ? g.olculer.en
                                                           : g.olculer.desi;
        QCOMPARE(tutulan, QStringLiteral("12,5"));
        QVERIFY2(satir->satir().contains(QStringLiteral("kaydedilecek: 12,5"), Qt::CaseInsensitive),
                 qPrintable(satir->satir()));
        // A warehouse not read yet may still hold the save; no number does.
        const std::optional<UrunKayitHatasi> kalan = urunKayitDenetle(g, p.denetleyici().etkinDepo());
        QVERIFY2(!kalan || kalan->baslik == u"Depo seçilmedi", qPrintable(kalan ? kalan->mesaj : QString()));
    }

    // The wizard as the list opens it: untouched, Esc closes it at once; once a type was picked
    // and a name typed, Esc asks, "Vazgeç" keeps both and agreeing closes it without a card.
    void kapatma_data() {
        QTest::addColumn<bool>("yazilmis");
        QTest::newRow("temiz") << false;
        QTest::newRow("yazılmış") << true;
    }
    void kapatma() {
        QFETCH(bool, yazilmis);
        DemoOturumu o;
        QVERIFY(o.kur());
        QWidget ekran;
        ekran.resize(1100, 860);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        // Two levels: the outer value says whether the dialog has closed, the inner one whether it
        // left a card id.
        std::optional<std::optional<qint64>> sonuc;
        sihirbaziAc(&ekran, o.oturum.get(), &sonuc);
        YeniUrunPenceresi *p = nullptr;
        QTRY_VERIFY((p = ekran.findChild<YeniUrunPenceresi *>()) && p->isVisible());
        // The dialog may be deleted when it closes. The guarded pointer turns null then, and the
        // condition further down tests it before touching the dialog.
        const QPointer<YeniUrunPenceresi> g(p);
        QWidget *odak = p;
        if (yazilmis) {
            static_cast<QAbstractButton *>(p->tipDugmeleri().at(1))->click();
            QTRY_VERIFY(p->ad()->alan()->isVisible());
            QTest::keyClicks(p->ad()->alan(), QStringLiteral("Vida"));
            // Esc is sent to the name field here, as when the user is still typing, so the key has
            // to find its way from the field to the dialog.
            odak = p->ad()->alan();
        }
        const auto esc = [&] {
            QTest::keyClick(odak, Qt::Key_Escape);
        };
        if (!yazilmis) {
            esc();
            QTRY_VERIFY(sonuc.has_value());
            QVERIFY(!sonuc->has_value());
            // Nothing was entered, so closing must not leave a question on the screen.
            QVERIFY(!gorunenSoru(&ekran));
            return;
        }
        // The first condition describes a declined question: dialog open, no result, name intact.
        // The second describes an accepted one. A returned text tells which stage failed.
        const QString hata = ayrilmaSorusunuDene(
            &ekran, esc,
            [&] { return g && g->isVisible() && !sonuc && g->ad()->metin() == QStringLiteral("Vida"); },
            [&] { return sonuc.has_value(); });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QVERIFY(!sonuc->has_value());
        // Asked of the server and not of the dialog, so a card made on the way out would be
        // noticed.
        QCOMPARE(kartSayisi(o, QStringLiteral("Vida")), 0);
    }
};

} // namespace tst_depo_urun_kayit

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// after the class; the include's name follows the name of the source file.
QTEST_MAIN(tst_depo_urun_kayit::TstDepoUrunKayit)
#include "tst_depo_urun_kayit.moc"
