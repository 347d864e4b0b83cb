// Pasted spreadsheet text: the tab-separated table, the two readings of a number and when the
// user is asked, the header row, the columns by header words and by content, the notation with
// its evidence, the skipped rows with their messages, the drafts' fields and the overrides the
// paste window sends.
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/ekranlar/teklif/yapistir/tkl_pano_metni.h"
#include "app/ekranlar/teklif/yapistir/tkl_yapistirma.h"

#include <QtTest>

#include <cmath>

using namespace tarvix;

namespace tst_teklif_yapistirma {

namespace {

using A = TklYapistirmaAlani;

// Flattens a parsed table into one string, with "|" between cells and ";" between rows, so a data
// row can hold the expected table as plain text. Two rows of two cells come out as "a|b;c|d", and
// a table without rows gives an empty string. A sample cell must not contain either separator
// itself, or the comparison becomes ambiguous.
QString tablo(const QList<QStringList> &satirlar) {
    QStringList s;
    for (const QStringList &r : satirlar)
        s.append(r.join(u'|'));
    return s.join(u';');
}

// An unset column shows as "-", which is a different result from "atla": the first means no field
// was chosen, the second that the column was deliberately mapped to be skipped.
QString alanAdi(const std::optional<A> &a) {
    if (!a)
        return QStringLiteral("-");
    // Indexed by the enumerator's integer value, so the order and length of this list must follow
    // TklYapistirmaAlani exactly. Inserting an enumerator without a name here shifts the later
    // names, or reads past the end for the last one.
    static const char *kAdlar[]{"ad",  "kod",  "barkod",   "miktar", "birim",   "fiyat",   "iskonto",
                                "kdv", "para", "aciklama", "tip",    "periyot", "maliyet", "atla"};
    return QString::fromLatin1(kAdlar[int(*a)]);
}

QString eslesmeMetni(const TklEslesme &e) {
    QStringList s;
    for (const auto &a : e)
        s.append(alanAdi(a));
    return s.join(u',');
}

QString sayi(double d) {
    return QString::number(d, 'g', 12);
}

// The order of the fields here is the order of every expected draft string below. Adding or moving
// a field means changing all of those strings too.
QString taslakMetni(const KalemTaslagi &t) {
    return QStringList{t.kalemTipi, t.ad,          t.urunKodu,           t.barkod,         sayi(t.miktar),
                       t.birim,     sayi(t.fiyat), sayi(t.iskontoOrani), sayi(t.kdvOrani), t.paraBirimi,
                       t.aciklama,  t.periyot,     sayi(t.alisFiyati)}
        .join(u'|');
}

// NaN stands for "no number".
double yoksa(const std::optional<double> &d) {
    return d.value_or(std::nan(""));
}

// NaN never equals itself, so two missing numbers need their own branch. A NaN against a real
// number falls through to the tolerance test, where the comparison is false, so "no number" never
// passes for a value.
bool ayni(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::abs(a - b) < 1e-9;
}

} // namespace

// Qt Test runs the private slots as tests and pairs each one with the slot of the same name ending
// in _data, calling it once for each row defined there. The names and types in QFETCH must match
// those given to addColumn.
class TstTeklifYapistirma : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tsv_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("tablo");
        QTest::addColumn<bool>("cokHucreli");
        QTest::newRow("CRLF satırlar") << "a\tb\r\nc\td\r\n"
                                       << "a|b;c|d" << true;
        QTest::newRow("yalnız CR") << "a\rb"
                                   << "a;b" << true;
        // Trailing rows count as blank even when they hold a tab, so only the cell "x" is left and
        // the text is not treated as a multi-cell paste.
        QTest::newRow("sondaki boş satırlar") << "x\n\n\t"
                                              << "x" << false;
        QTest::newRow("tek hücre ve satır sonu") << "Vida\n"
                                                 << "Vida" << false;
        QTest::newRow("iki hücreli tek satır") << "Vida\tSomun"
                                               << "Vida|Somun" << true;
        // Inside a quoted cell the tab and the line break are content, and a doubled quote stands
        // for one quote. The text therefore gives a single row of two cells rather than two rows.
        QTest::newRow("tırnaklı hücre sekme ve satır tutar") << "\"a\tb\nc\"\"d\"\te"
                                                             << "a\tb\nc\"d|e" << true;
        // A quote opens a quoted cell only at the cell's start; here it comes after "a" and stays
        // as an ordinary character.
        QTest::newRow("hücre içindeki tırnak kalır") << "a\"b\tc"
                                                     << "a\"b|c" << true;
        QTest::newRow("yalnız sekme") << "\t"
                                      << "" << false;
        QTest::newRow("boş") << ""
                             << "" << false;
        // In a row that has content the empty last cell is kept, so the row has two cells and
        // counts as multi-cell. Compare the lone tab above, which leaves no table at all.
        QTest::newRow("sonu boş hücreli satır") << "a\t\n"
                                                << "a|" << true;
    }
    void tsv() {
        QFETCH(QString, metin);
        QFETCH(QString, tablo);
        QFETCH(bool, cokHucreli);
        // The fetched local variable tablo hides the helper function of the same name, so the call
        // has to be qualified with the namespace.
        QCOMPARE(tst_teklif_yapistirma::tablo(tklTsvAyristir(metin)), tablo);
        QCOMPARE(tklCokHucreliMi(metin), cokHucreli);
    }

    // One table for every number reader: the Turkish and the English reading, whether the user is
    // asked (with the two buttons' labels), and the paste window reading the same cell the same
    // way in each notation.
    void sayilar_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<double>("tr");
        QTest::addColumn<double>("en");
        QTest::addColumn<QString>("soru"); // "Türkçe|İngilizce" labels, empty when not asked
        const double yok = std::nan("");
        // One separator followed by exactly three digits is the case worth asking about: the dot
        // groups thousands in Turkish (1234) and marks decimals in English (1.234). The labels
        // write both results in Turkish style, hence "1.234|1,234".
        QTest::newRow("1.234") << "1.234" << 1234.0 << 1.234 << "1.234|1,234";
        QTest::newRow("1,234") << "1,234" << 1.234 << 1234.0 << "1,234|1.234";
        QTest::newRow("12,500") << "12,500" << 12.5 << 12500.0 << "12,5|12.500";
        QTest::newRow("999.000") << "999.000" << 999000.0 << 999.0 << "999.000|999";
        QTest::newRow("eksi ve işaret") << "-1.234 TL" << -1234.0 << -1.234 << "-1.234|-1,234";
        QTest::newRow("para önde") << "USD 1,000" << 1.0 << 1000.0 << "1|1.000";
        // The two readings differ, 0.5 against 500, yet no question is asked: a number grouped in
        // thousands does not start with a lone zero.
        QTest::newRow("başta sıfır") << "0,500" << 0.5 << 500.0 << "";
        // Four digits after the dot cannot be a thousands group, so the Turkish reading also takes
        // the dot as the decimal mark and both readings agree.
        QTest::newRow("dört ondalık") << "1.2345" << 1.2345 << 1.2345 << "";
        // The English reading drops the comma as a thousands mark and keeps the dot, which gives
        // 1.2345. The user is still not asked, because a text with both separators shows its own
        // notation.
        QTest::newRow("iki ayraç") << "1.234,5" << 1234.5 << 1.2345 << "";
        // Parentheses make the amount negative, and with both separators present the Turkish
        // reading also arrives at 1250 here.
        QTest::newRow("parantez eksi") << "(1,250.00)" << -1250.0 << -1250.0 << "";
        QTest::newRow("lira işareti") << "₺ 1.234,56" << 1234.56 << 1.23456 << "";
        QTest::newRow("yüzde") << "%18" << 18.0 << 18.0 << "";
        QTest::newRow("boşluklu binlik") << "12\u00a0500" << 12500.0 << 12500.0 << "";
        QTest::newRow("noktayla başlar") << ".5" << 0.5 << 0.5 << "";
        // Repeated dots can only be grouping in Turkish, so they are dropped and 123 remains. In
        // English a number cannot have two decimal points, so there is no value.
        QTest::newRow("iki nokta") << "1.2.3" << 123.0 << yok << "";
        QTest::newRow("metin") << "abc" << yok << yok << "";
        QTest::newRow("boş") << "  " << yok << yok << "";
    }
    void sayilar() {
        QFETCH(QString, metin);
        QFETCH(double, tr);
        QFETCH(double, en);
        QFETCH(QString, soru);
        QVERIFY2(ayni(yoksa(_sayiOku(metin, false)), tr), qPrintable(sayi(yoksa(_sayiOku(metin, false)))));
        // The reader without a notation argument has to agree with the Turkish reading.
        QVERIFY(ayni(yoksa(tklSayiOku(metin)), tr));
        QVERIFY2(ayni(yoksa(_sayiOku(metin, true)), en), qPrintable(sayi(yoksa(_sayiOku(metin, true)))));
        const auto yorum = tklOndalikYorumlari(metin);
        // The pair of readings exists exactly when the row expects a question. When it does, the
        // first is the Turkish value and the second the English one, the same order as the labels.
        QCOMPARE(yorum.has_value(), !soru.isEmpty());
        if (yorum) {
            QVERIFY(ayni(yorum->first, tr));
            QVERIFY(ayni(yorum->second, en));
            QCOMPARE(tklSayiKisa(yorum->first) + u'|' + tklSayiKisa(yorum->second), soru);
        }
        for (const auto &[ondalik, beklenen] :
             {std::pair{TklOndalik::tr, tr}, std::pair{TklOndalik::en, en}}) {
            TklYapistirmaAyari ayar;
            ayar.ondalik = ondalik;
            const TklYapistirma y =
                tklYapistirmaAyristir(QStringLiteral("Ürün\tFiyat\nVida\t") + metin, ayar);
            if (std::isnan(beklenen)) {
                // A blank price still makes a draft, whereas text that is no number costs the
                // whole row. That is why "  " expects one draft and "abc" none.
                QCOMPARE(y.kalemler.size(), metin.trimmed().isEmpty() ? 1 : 0);
            } else if (beklenen >= 0) {
                QCOMPARE(y.kalemler.size(), 1);
                QVERIFY(ayni(y.kalemler.first().fiyat, beklenen));
            } else {
                // A negative number is read correctly but refused as a price, so the message is
                // the one about invalid values and not the one about text that is no number. For
                // "-1.234 TL" this holds in both notations.
                QCOMPARE(y.atlananlar, QStringList{QStringLiteral("2. satır: geçersiz miktar/fiyat/oran")});
            }
        }
    }

    void baslikAlani_data() {
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("alan");
        QTest::newRow("parantezli birim fiyat") << "Birim Fiyat (TL)"
                                                << "fiyat";
        QTest::newRow("KDV yüzde") << "KDV %"
                                   << "kdv";
        QTest::newRow("İsk. yüzde") << "İsk. %"
                                    << "iskonto";
        QTest::newRow("satır toplamı") << "Satır Toplamı"
                                       << "atla";
        // The heading contains the word for price as well, yet it must land on the cost field;
        // otherwise purchase costs would be pasted as selling prices.
        QTest::newRow("alış fiyatı") << "Alış Fiyatı"
                                     << "maliyet";
        QTest::newRow("stok miktarı adet") << "Stok Miktarı (adet)"
                                           << "miktar";
        // The same word for unit also occurs in "Birim Fiyat", which has to map to the price. The
        // two rows together guard the precedence between these words.
        QTest::newRow("ölçü birimi") << "Ölçü Birimi"
                                     << "birim";
        QTest::newRow("ürün adı") << "ÜRÜN ADI"
                                  << "ad";
        QTest::newRow("SKU") << "SKU"
                             << "kod";
        QTest::newRow("EAN sözcüğü") << "EAN 13"
                                     << "barkod";
        QTest::newRow("döviz") << "Döviz"
                               << "para";
        QTest::newRow("sıra no") << "Sıra No"
                                 << "atla";
        QTest::newRow("ürün açıklaması") << "Product Description"
                                         << "aciklama";
        QTest::newRow("unit price") << "Unit Price"
                                    << "fiyat";
        QTest::newRow("bilinmeyen") << "Renk"
                                    << "-";
        // Normalising removes the percent sign and the spaces, and the empty heading that remains
        // matches no field.
        QTest::newRow("boş") << " % "
                             << "-";
    }
    void baslikAlani() {
        QFETCH(QString, baslik);
        QFETCH(QString, alan);
        QCOMPARE(alanAdi(tklBaslikAlani(baslik)), alan);
    }
    void baslikNormal() {
        QCOMPARE(_baslikNormal(QStringLiteral("Birim Fiyatı (TL)")), QStringLiteral("birim fiyati tl"));
        QCOMPARE(_baslikNormal(QStringLiteral("Ölçü Birimi")), QStringLiteral("olcu birimi"));
        QCOMPARE(_baslikNormal(QStringLiteral("  IŞIK\t-İç  ")), QStringLiteral("isik ic"));
    }

    // (text) → the notation read, the uncertainty, the first line's price.
    void ondalik_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("ingilizce");
        QTest::addColumn<bool>("belirsiz");
        QTest::addColumn<double>("fiyat");
        // Both prices can be read either way and nothing else in the text decides, so Turkish is
        // taken and the result is flagged as uncertain.
        QTest::newRow("hep 1.500: belirsiz Türkçe") << "A\t1.500\nB\t2.500" << false << true << 1500.0;
        QTest::newRow("1,5 Türkçe") << "A\t1,5\nB\t1.500" << false << false << 1.5;
        // The evidence is in the second line, yet it changes the first: "1,500.50" can only be
        // English, so "1.500" above it reads as 1.5. The notation is therefore settled over the
        // whole paste before a row is turned into a draft.
        QTest::newRow("1,500.50 İngilizce") << "A\t1.500\nB\t1,500.50" << true << false << 1.5;
        // "1,5" points to Turkish and "2.75" to English. Contradicting evidence falls back to
        // Turkish and keeps the uncertain flag.
        QTest::newRow("iki kanıt: belirsiz Türkçe") << "A\t1,5\nB\t2.75" << false << true << 1.5;
        // No separators means no evidence, but also nothing that could be misread, so the result
        // is not uncertain.
        QTest::newRow("kanıtsız ve kesin") << "A\t5\nB\t100" << false << false << 5.0;
        QTest::newRow("eksi parantez kanıtı") << "A\t(1.234,50)\nB\t2" << false << false << -1234.5;
    }
    void ondalik() {
        QFETCH(QString, metin);
        QFETCH(bool, ingilizce);
        QFETCH(bool, belirsiz);
        QFETCH(double, fiyat);
        const TklYapistirma y = tklYapistirmaAyristir(metin);
        QCOMPARE(y.ingilizce, ingilizce);
        QCOMPARE(y.belirsiz, belirsiz);
        if (fiyat < 0) {
            QCOMPARE(y.atlananlar.value(0), QStringLiteral("1. satır: geçersiz miktar/fiyat/oran"));
        } else {
            QVERIFY(!y.kalemler.isEmpty());
            QVERIFY(ayni(y.kalemler.first().fiyat, fiyat));
        }
    }

    // (text) → header decision and mapping.
    void eslesme_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("baslik");
        QTest::addColumn<QString>("eslesme");
        QTest::newRow("başlıklı") << "Ürün\tMiktar\tBirim Fiyat\nVida\t2\t10" << true << "ad,miktar,fiyat";
        QTest::newRow("sayılı ilk satır başlık değil")
            << "Kalem A\t5\t100\nKalem B\t2\t50" << false << "ad,miktar,fiyat";
        // Numbers counting 1, 2, 3 are taken as line numbers and skipped. The next row also has
        // consecutive integers, but starting at 1001, and those are kept as product codes.
        QTest::newRow("sıra numaraları") << "1\tVida\t10\n2\tSomun\t5\n3\tPul\t1" << false << "atla,ad,fiyat";
        QTest::newRow("1001 ile başlayan kodlar")
            << "1001\tVida\t10\n1002\tSomun\t5" << false << "kod,ad,fiyat";
        QTest::newRow("13 haneli barkod sağda")
            << "Vida\t8690000000012\t10\nSomun\t8690000000029\t5" << false << "ad,barkod,fiyat";
        // The last column is recognised as a line total including VAT: 2 × 10 = 20 and 3 × 5 = 15,
        // and with 20 % added they give 24 and 18. Such a column is skipped so that it is not
        // taken for another field.
        QTest::newRow("KDV'li tutar sütunu")
            << "Vida\t2\t10\t24\nSomun\t3\t5\t18" << false << "ad,miktar,fiyat,atla";
        // With 19 in place of 18 the second row no longer fits, and one misfit is enough to leave
        // the column unassigned instead of marking it as a total.
        QTest::newRow("bir satırı tutmayan tutar")
            << "Vida\t2\t10\t24\nSomun\t3\t5\t19" << false << "ad,miktar,fiyat,-";
        // With no name column in the header, the description column takes the role of the name,
        // since a row without a name would be skipped.
        QTest::newRow("açıklama ad olur")
            << "Açıklama\tAdet\tFiyat\nVida\t2\t10" << true << "ad,miktar,fiyat";
        QTest::newRow("kısa metin birim") << "Vida\tAdet\t10\nSomun\tKg\t5" << false << "ad,birim,fiyat";
        QTest::newRow("para kodu") << "Vida\tUSD\t10\nSomun\t€\t5" << false << "ad,para,fiyat";
        // The first text column becomes the name and the second the description; a third finds no
        // field left and stays unset.
        QTest::newRow("ikinci uzun metin açıklama")
            << "Vida\tÇelik vida\tuzun metin\nSomun\tx\ty" << false << "ad,aciklama,-";
        // One recognised heading is enough for a header when it is the name. The last row of this
        // table shows the contrast: "Fiyat" alone does not make a header, and the line is treated
        // as data.
        QTest::newRow("tek tanınan ad başlığı") << "Ürün\tRenk\nVida\tKırmızı" << true << "ad,-";
        // Two recognised headings make this a header. The unknown "X" is then filled from its
        // content, as a description and not as a name.
        QTest::newRow("adsız başlığın boşluğu içerikten")
            << "Kod\tFiyat\tX\nV1\t10\tVida uzun" << true << "kod,fiyat,aciklama";
        // The value does not fit in 64 bits, so detecting integers must not depend on converting
        // the cell to such a type.
        QTest::newRow("64 biti aşan tamsayı")
            << "99999999999999999999999\tVida\n1\tSomun" << false << "kod,ad";
        QTest::newRow("tek tanınan başlık ad değil") << "Fiyat\tRenk\n10\tKırmızı" << false << "ad,birim";
    }
    void eslesme() {
        QFETCH(QString, metin);
        QFETCH(bool, baslik);
        QFETCH(QString, eslesme);
        const TklYapistirma y = tklYapistirmaAyristir(metin);
        QCOMPARE(y.baslikVar, baslik);
        QCOMPARE(eslesmeMetni(y.eslesme), eslesme);
        // Each column has exactly one title and one mapping entry, whether or not there is a
        // header.
        QCOMPARE(y.basliklar.size(), y.eslesme.size());
    }

    // (text) → the skipped rows' messages and the number of drafts.
    void atlananlar_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("atlananlar");
        QTest::addColumn<int>("kalem");
        QTest::newRow("toplam satırı yalnız miktarsızken")
            << "Ürün\tMiktar\tFiyat\nGenel Toplam\t\t100\nGenel Toplam\t2\t100"
            << QStringList{"2. satır: toplam satırı (\"Genel Toplam\")"} << 1;
        QTest::newRow("ad boş") << "Ürün\tMiktar\tFiyat\n\t2\t10" << QStringList{"2. satır: ad boş"} << 0;
        QTest::newRow("sayı değil, sıradaki son alan")
            << "Ürün\tMiktar\tFiyat\nVida\tiki\t10\nSomun\ta\tb"
            << QStringList{"2. satır: \"iki\" sayı değil", "3. satır: \"b\" sayı değil"} << 0;
        QTest::newRow("KDV 120") << "Ürün\tMiktar\tFiyat\tKDV\nVida\t1\t10\t120"
                                 << QStringList{"2. satır: geçersiz miktar/fiyat/oran"} << 0;
        QTest::newRow("eksi fiyat") << "Ürün\tFiyat\nVida\t-10"
                                    << QStringList{"2. satır: geçersiz miktar/fiyat/oran"} << 0;
        QTest::newRow("iskonto 100 üstü")
            << "Ürün\tİskonto\nVida\t101" << QStringList{"2. satır: geçersiz miktar/fiyat/oran"} << 0;
        // The lower limit applies to the selling price, not to the cost: -5 is accepted here,
        // while -10 as a price is refused above.
        QTest::newRow("eksi maliyet sınırsız") << "Ürün\tMaliyet\nVida\t-5" << QStringList{} << 1;
        QTest::newRow("boş satırlar sessiz, satır numarası metindeki")
            << "Ürün\tFiyat\nA\t1\n\t\n\tx\nB\t2" << QStringList{"4. satır: ad boş"} << 2;
        QTest::newRow("başlıksız numaralar")
            << "Vida\t2\t10\nToplam\t\t20" << QStringList{"2. satır: toplam satırı (\"Toplam\")"} << 1;
    }
    void atlananlar() {
        QFETCH(QString, metin);
        QFETCH(QStringList, atlananlar);
        QFETCH(int, kalem);
        const TklYapistirma y = tklYapistirmaAyristir(metin);
        QCOMPARE(y.atlananlar, atlananlar);
        QCOMPARE(y.kalemler.size(), kalem);
    }

    // One data row under a header naming every field → the draft's fields:
    // type|name|code|barcode|qty|unit|price|discount|VAT|currency|description|period|cost.
    void taslak_data() {
        QTest::addColumn<QString>("satir");
        QTest::addColumn<QString>("taslak");
        // The VAT cell "0,18" is understood as a fraction and becomes 18 percent, and "$" becomes
        // the code USD. The empty type and period cells fall back to urun and tek_seferlik.
        QTest::newRow("her alan") << "Vida\tV1\t869\t2\tKutu\t10,5\t5\t0,18\t$\tÇelik\t\t\t7"
                                  << "urun|Vida|V1|869|2|Kutu|10.5|5|18|USD|Çelik|tek_seferlik|7";
        QTest::newRow("yalnız ad: varsayılanlar") << "Vida"
                                                  << "urun|Vida|||1|Adet|0|0|20|EUR||tek_seferlik|0";
        QTest::newRow("tanınmayan para varsayılana") << "Vida\t\t\t\t\t\t\t\tGBP"
                                                     << "urun|Vida|||1|Adet|0|0|20|EUR||tek_seferlik|0";
        QTest::newRow("TL") << "Vida\t\t\t\t\t\t\t\tTL"
                            << "urun|Vida|||1|Adet|0|0|20|TRY||tek_seferlik|0";
        // The type cell is empty, and the monthly period alone turns the item into a service.
        QTest::newRow("aylık periyot hizmet yapar") << "Bakım\t\t\t\t\t\t\t\t\t\t\tAylık"
                                                    << "hizmet|Bakım|||1|Adet|0|0|20|EUR||aylik|0";
        // Here the type is given as "metin", and the explicit type wins over the one the recurring
        // period would otherwise imply.
        QTest::newRow("üç aylık") << "Bakım\t\t\t\t\t\t\t\t\t\tmetin\tÜç aylık"
                                  << "metin|Bakım|||1|Adet|0|0|20|EUR||ceyreklik|0";
        QTest::newRow("periyot kodu") << "Bakım\t\t\t\t\t\t\t\t\t\t\ttek seferlik"
                                      << "urun|Bakım|||1|Adet|0|0|20|EUR||tek_seferlik|0";
        QTest::newRow("tip Hizmet") << "Kurulum\t\t\t\t\t\t\t\t\t\tHizmet"
                                    << "hizmet|Kurulum|||1|Adet|0|0|20|EUR||tek_seferlik|0";
        QTest::newRow("tip BAŞLIK") << "Bölüm\t\t\t\t\t\t\t\t\t\tBAŞLIK"
                                    << "baslik|Bölüm|||1|Adet|0|0|20|EUR||tek_seferlik|0";
        // The unit is cut to 30 characters; the row is neither refused nor reported.
        QTest::newRow("40 harfli birim")
            << "Vida\t\t\t\t" + QString(40, u'b')
            << "urun|Vida|||1|" + QString(30, u'b') + "|0|0|20|EUR||tek_seferlik|0";
        // Unlike the VAT fraction, a discount of "0,5" is not scaled and stays half a percent.
        QTest::newRow("yarım iskonto") << "Vida\t\t\t\t\t\t0,5"
                                       << "urun|Vida|||1|Adet|0|0.5|20|EUR||tek_seferlik|0";
    }
    void taslak() {
        QFETCH(QString, satir);
        QFETCH(QString, taslak);
        TklYapistirmaAyari ayar;
        // TRY is what the drafts get when nothing is set, as the override tests show. Setting EUR
        // makes it visible that an empty or unknown currency takes the caller's default.
        ayar.varsayilanPara = QStringLiteral("EUR");
        // The tabs in the sample rows count against this column order, so moving a heading here
        // would shift the cells of all samples.
        const QString baslik = QStringLiteral(
            "Ürün\tKod\tBarkod\tMiktar\tBirim\tFiyat\tİskonto\tKDV\tPara\tAçıklama\tTip\tPeriyot\tMaliyet\n");
        const TklYapistirma y = tklYapistirmaAyristir(baslik + satir, ayar);
        QVERIFY(y.baslikVar);
        QCOMPARE(y.atlananlar, QStringList{});
        QCOMPARE(y.kalemler.size(), 1);
        QCOMPARE(taslakMetni(y.kalemler.first()), taslak);
        QCOMPARE(y.kalemler.first().urunKaynak, QStringLiteral("manuel"));
        QCOMPARE(y.kalemler.first().kaynakId, 0);
        // Holds for rows with an empty price cell too: they get the price 0 without being marked
        // as having no price.
        QVERIFY(!y.kalemler.first().fiyatYok);
    }

    // A null text, bare line breaks and cells with nothing but white space must all give the same
    // empty result, with no message and no flag set.
    void bosMetin() {
        for (const QString &metin : {QString(), QStringLiteral("\n\n"), QStringLiteral("\t\n \t")}) {
            const TklYapistirma y = tklYapistirmaAyristir(metin);
            QVERIFY(y.kalemler.isEmpty() && y.atlananlar.isEmpty() && y.eslesme.isEmpty() &&
                    y.basliklar.isEmpty() && y.baslikHucreleri.isEmpty());
            QVERIFY(!y.baslikVar && !y.ingilizce && !y.belirsiz);
        }
    }

    // The paste window's overrides replace the parser's own choice, each alone.
    void ustuneYazma() {
        TklYapistirmaAyari baslikli;
        baslikli.ilkSatirBaslik = true;
        // Left to itself the parser would treat a first line with numbers as data. Forced to be
        // the header, it supplies the titles but matches no field word, so the columns are
        // recognised from the remaining row: 2 as quantity and 50 as price.
        TklYapistirma y = tklYapistirmaAyristir(QStringLiteral("Vida\t5\t100\nSomun\t2\t50"), baslikli);
        QVERIFY(y.baslikVar);
        QCOMPARE(y.baslikHucreleri, (QStringList{"Vida", "5", "100"}));
        QCOMPARE(y.basliklar, (QStringList{"Vida", "5", "100"}));
        QCOMPARE(y.kalemler.size(), 1);
        QCOMPARE(taslakMetni(y.kalemler.first()),
                 QStringLiteral("urun|Somun|||2|Adet|50|0|20|TRY||tek_seferlik|0"));

        TklYapistirmaAyari basliksiz;
        basliksiz.ilkSatirBaslik = false;
        y = tklYapistirmaAyristir(QStringLiteral("Ürün\tFiyat\nVida\t10"), basliksiz);
        QVERIFY(!y.baslikVar);
        QCOMPARE(y.kalemler.size(), 2); // "Ürün" is a line, its price "Fiyat" is no number
        QCOMPARE(y.atlananlar, QStringList{});

        const QString metin = QStringLiteral("Ürün\tMiktar\tFiyat\nVida\t2\t10");
        for (const std::optional<A> bosSutun : {std::optional<A>{}, std::optional<A>{A::atla}}) {
            TklYapistirmaAyari ayar;
            // The given mapping covers two of three columns. The third is padded as unset and not
            // filled from its heading "Fiyat", so the draft keeps price 0; quantity stays 1
            // whether the second column is unset or skipped.
            ayar.eslesme = TklEslesme{A::ad, bosSutun};
            y = tklYapistirmaAyristir(metin, ayar);
            QCOMPARE(eslesmeMetni(y.eslesme), QStringLiteral("ad,%1,-").arg(alanAdi(bosSutun)));
            QCOMPARE(taslakMetni(y.kalemler.value(0)),
                     QStringLiteral("urun|Vida|||1|Adet|0|0|20|TRY||tek_seferlik|0"));
        }

        TklYapistirmaAyari ingilizce;
        ingilizce.ondalik = TklOndalik::en;
        y = tklYapistirmaAyristir(QStringLiteral("A\t1.500\nB\t2.500"), ingilizce);
        QVERIFY(y.ingilizce);
        QVERIFY(y.belirsiz); // the automatic choice stays a guess, whatever the user chose
        QVERIFY(ayni(y.kalemler.value(0).fiyat, 1.5));
    }

    // Without a header a row too short for its price column gives its last number as the price.
    void kisaSatir() {
        const TklYapistirma y = tklYapistirmaAyristir(QStringLiteral("Vida\t2\t10\nSomun\t5"));
        QCOMPARE(y.kalemler.size(), 2);
        // The 5 stands in the quantity column, but it is moved to the price, so the quantity
        // returns to its default of 1.
        QVERIFY(ayni(y.kalemler.at(1).miktar, 1));
        QVERIFY(ayni(y.kalemler.at(1).fiyat, 5));
    }
};

} // namespace tst_teklif_yapistirma

#include "tests/destek/test_kaydi.h"
// Generates main() for this test class. The moc include after it is required because the Q_OBJECT
// class is defined in a source file and not in a header.
QTEST_MAIN(tst_teklif_yapistirma::TstTeklifYapistirma)
#include "tst_teklif_yapistirma.moc"
