// The quote's rich text: markup to HTML and back as one table with the round trip, the HTML test,
// the escaping and entities, and the field controller's wrap and list operations over a text and
// a selection.
#include "app/ekranlar/teklif/editor/tkl_zengin_denetci.h"
#include "app/ekranlar/teklif/editor/tkl_zengin_metin.h"

#include <QtTest>

using namespace tarvix;

// Checks the conversions between the quote's light markup and HTML, the two tests on stored text,
// and the editing controller, by comparing exact strings. Each table slot runs once per row of its
// "_data" partner. The first table goes from markup to HTML and back, and the second feeds HTML
// that the converter itself would not write. The controller slots build a new controller per row,
// so no row depends on another. Positions count characters of the whole text, markers and line
// breaks included.
class TstTeklifZengin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void isaretlemedenHtml_data() {
        QTest::addColumn<QString>("isaretleme");
        QTest::addColumn<QString>("html");
        // What the HTML reads back as; "=" for the markup itself, "" for no round trip asked.
        QTest::addColumn<QString>("geri");
        QTest::newRow("kalin") << "Merhaba **dünya**"
                               << "<p>Merhaba <strong>dünya</strong></p>"
                               << "=";
        // One line break stays inside the paragraph as <br>, while a blank line closes it and
        // opens the next.
        QTest::newRow("paragraflar") << "a\nb\n\nc"
                                     << "<p>a<br>b</p><p>c</p>"
                                     << "=";
        // The dash is not kept: the HTML holds no trace of which bullet was typed, so the way back
        // writes "•" and this row cannot use "=".
        QTest::newRow("madde") << "- x\n- y"
                               << "<ul><li>x</li><li>y</li></ul>"
                               << "• x\n• y";
        // Different bullet signs on neighbouring lines still make one list.
        QTest::newRow("yildiz ve nokta") << "* x\n• y"
                                         << "<ul><li>x</li><li>y</li></ul>"
                                         << "• x\n• y";
        // The typed numbers are dropped and the way back counts from 1, so 3 and 7 return as 1 and
        // 2. Both "." and ")" end a number.
        QTest::newRow("numara") << "3. x\n7) y"
                                << "<ol><li>x</li><li>y</li></ol>"
                                << "1. x\n2. y";
        // A star followed by another star is no bullet, and a "**" without its closing pair stays
        // as plain characters.
        QTest::newRow("kalin satir liste degil") << "** not a list"
                                                 << "<p>** not a list</p>"
                                                 << "=";
        QTest::newRow("kalinla baslayan") << "**bold** text"
                                          << "<p><strong>bold</strong> text</p>"
                                          << "=";
        // Underscores with plain letters on both sides are part of the word, so names such as
        // a_b_c are not turned italic.
        QTest::newRow("kelime ici alt cizgi") << "a_b_c"
                                              << "<p>a_b_c</p>"
                                              << "=";
        QTest::newRow("parantez icinde italik") << "(_x_)"
                                                << "<p>(<em>x</em>)</p>"
                                                << "=";
        // Turkish letters do not block italics the way a, b and c do in the row above. Widening
        // the word test to all letters would break this row.
        QTest::newRow("turkce harf sinir") << "ş_x_ç"
                                           << "<p>ş<em>x</em>ç</p>"
                                           << "=";
        // The double quote is escaped but the apostrophe is left alone, and the way back must
        // restore all of it exactly.
        QTest::newRow("kacis") << "x < y & z \"q\" 'a'"
                               << "<p>x &lt; y &amp; z &quot;q&quot; 'a'</p>"
                               << "=";
        QTest::newRow("yazilan etiket metin kalir") << "<b>x</b>"
                                                    << "<p>&lt;b&gt;x&lt;/b&gt;</p>"
                                                    << "=";
        QTest::newRow("liste icinde kalin") << "- **a** ve _b_"
                                            << "<ul><li><strong>a</strong> ve <em>b</em></li></ul>"
                                            << "• **a** ve _b_";
        // A change of marker kind closes one list and opens another without a blank line. The way
        // back puts a blank line between the two.
        QTest::newRow("madde sonra numara") << "- a\n1. b"
                                            << "<ul><li>a</li></ul><ol><li>b</li></ol>"
                                            << "• a\n\n1. b";
        QTest::newRow("paragraf sonra liste") << "p\n- a"
                                              << "<p>p</p><ul><li>a</li></ul>"
                                              << "p\n\n• a";
        // Not the mirror of the row before: a paragraph after a list comes back after a single
        // line break. That still gives the same HTML, since a line without a marker ends the list.
        QTest::newRow("numara sonra paragraf") << "1. x\n\nc"
                                               << "<ol><li>x</li></ol><p>c</p>"
                                               << "1. x\nc";
        // Here "=" asks that empty HTML reads back as empty markup; an empty third column would
        // skip that check.
        QTest::newRow("bos") << ""
                             << ""
                             << "=";
        QTest::newRow("yalniz bosluk") << "  \n \t\n"
                                       << ""
                                       << "";
        // Spaces at both ends of a line and the carriage return are lost on the way to HTML, so
        // the markup that comes back is the trimmed one.
        QTest::newRow("satir sonu bosluklari") << "  a  \r\nb"
                                               << "<p>a<br>b</p>"
                                               << "a\nb";
        QTest::newRow("cok bos satir") << "a\n\n\n\nb"
                                       << "<p>a</p><p>b</p>"
                                       << "a\n\nb";
    }
    void isaretlemedenHtml() {
        QFETCH(QString, isaretleme);
        QFETCH(QString, html);
        QFETCH(QString, geri);
        QCOMPARE(tklIsaretlemedenHtml(isaretleme), html);
        // An empty expectation ends the row after the first comparison.
        if (geri.isEmpty())
            return;
        const QString beklenen = geri == u"=" ? isaretleme : geri;
        // The expected HTML is fed in, which equals the converter's output because the comparison
        // above has passed.
        QCOMPARE(tklHtmldenIsaretleme(html), beklenen);
        // What comes back gives the same HTML again.
        QCOMPARE(tklIsaretlemedenHtml(tklHtmldenIsaretleme(html)), html);
    }

    void htmldenIsaretleme_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("isaretleme");
        // Text without any tag is still decoded, so a stored plain text and a stored HTML text
        // read alike.
        QTest::newRow("duz metin varlik") << "Fiyat &amp; teslim"
                                          << "Fiyat & teslim";
        QTest::newRow("duz metin nbsp kirpilir") << "&nbsp;x "
                                                 << "x";
        QTest::newRow("buyuk harf etiket") << "<P>Bir</P><P>İki</P>"
                                           << "Bir\n\nİki";
        QTest::newRow("b ve i") << "<b class=\"k\">x</b> <I>y</I>"
                                << "**x** _y_";
        QTest::newRow("br cesitleri") << "<p>a<br/>b<BR >c</p>"
                                      << "a\nb\nc";
        // Unknown tags vanish and their text stays. A div makes no line break either, so the two
        // pieces join as "ab".
        QTest::newRow("bilinmeyen etiketler") << "<div><span style=\"x\">a</span><font>b</font></div>"
                                              << "ab";
        // Raw line breaks in HTML are mere white space and shrink to one space; a new line in the
        // markup comes from <br>.
        QTest::newRow("satir sonlari bosluk") << "<p>a\r\n\nb</p>"
                                              << "a b";
        // Numbering starts again at 1 for the second list, and the spaces inside an item are
        // trimmed.
        QTest::newRow("ic ice liste") << "<ol><li> a </li><li>b</li></ol><ol><li>c</li></ol>"
                                      << "1. a\n2. b\n\n1. c";
        // Decimal codes and the five basic names are decoded. The hexadecimal code and &copy; stay
        // as written, unlike in the one-line reading, which does decode hexadecimal.
        QTest::newRow("varliklar") << "<p>&lt;b&gt; &quot;x&quot; &#39;y&apos; &#65;&#x41;&copy;</p>"
                                   << "<b> \"x\" 'y' A&#x41;&copy;";
        // The "&" that comes out of &amp; takes part in further decoding, so "&amp;lt;" becomes
        // "&lt;" and then "<". The one-line reading stops at "&lt;" for the same input.
        QTest::newRow("cift kodlu") << "<p>&amp;lt;</p>"
                                    << "<";
        // Codes that give no character stay as text: a number too large to hold, zero, and 55296,
        // which is the first surrogate (0xD800).
        QTest::newRow("gecersiz ondalik") << "<p>&#99999999999999999999; &#0; &#55296;</p>"
                                          << "&#99999999999999999999; &#0; &#55296;";
        QTest::newRow("basta sekme kalir") << "<p>\ta</p>"
                                           << "a";
        QTest::newRow("bos") << ""
                             << "";
    }
    void htmldenIsaretleme() {
        QFETCH(QString, metin);
        QFETCH(QString, isaretleme);
        QCOMPARE(tklHtmldenIsaretleme(metin), isaretleme);
    }

    // The one line a stored text reads as in the line grid: the words alone, whatever the markup
    // holds; nothing it points to survives as text, and entities are decoded once.
    void htmldenTekSatir_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("satir");
        QTest::newRow("kalın") << "<p>Fiyatlara <b>montaj</b> dahil</p>"
                               << "Fiyatlara montaj dahil";
        // Inline tags leave no gap, so a word split by <i> is whole again, while spaces that stood
        // in the text remain.
        QTest::newRow("iç içe") << "<div><p>Teslim <strong><em>14 gün</em></strong> iç<i>in</i>de</p></div>"
                                << "Teslim 14 gün içinde";
        QTest::newRow("varlıklar")
            << "<p>Montaj &amp; nakliye &lt;dahil&gt; &quot;x&quot; &#39;y&#x27; &#304;</p>"
            << "Montaj & nakliye <dahil> \"x\" 'y' İ";
        QTest::newRow("bir kez çözülür") << "<p>&amp;lt;b&amp;gt;</p>"
                                         << "&lt;b&gt;";
        // <br>, the end of a paragraph and the raw line break between tags each end as one space,
        // never two.
        QTest::newRow("satır ve paragraflar") << "<p>Birinci<br>ikinci<BR/>üçüncü</p>\n<p>Son</p>"
                                              << "Birinci ikinci üçüncü Son";
        QTest::newRow("liste") << "<ul><li>Kurulum</li><li>Eğitim</li></ul>"
                               << "Kurulum Eğitim";
        // The content of a script goes along with its tags, including the markup inside its
        // string. Removing tags alone would leave the code as text.
        QTest::newRow("betik") << "<p>Not</p><script type=\"text/javascript\">alert('<b>x</b>')</script> son"
                               << "Not son";
        // A script that is not closed takes the rest of the text with it, whatever the case of its
        // tag.
        QTest::newRow("kapanmamış betik") << "<p>Not</p><SCRIPT>alert(1)"
                                          << "Not";
        QTest::newRow("stil") << "<style>p { color: red }</style><p>Not</p>"
                              << "Not";
        // The image leaves nothing behind, and the spaces on its two sides shrink to one.
        QTest::newRow("görsel")
            << "<p>Logo <img src=\"http://ornek.invalid/x.png\" onerror=\"alert(1)\"> burada</p>"
            << "Logo burada";
        QTest::newRow("bağlantı") << "<a href=\"http://ornek.invalid\">Koşullar</a> geçerlidir"
                                  << "Koşullar geçerlidir";
        // A comment is removed without a space in its place, so the letters around it join.
        QTest::newRow("yorum") << "<p>a<!-- gizli -->b</p>"
                               << "ab";
        QTest::newRow("boşluklar") << "<p>  a&nbsp;&nbsp;b\t\n c </p>"
                                   << "a b c";
        // Text that does not count as HTML keeps its line break and indentation; the shrinking of
        // white space is for HTML alone.
        QTest::newRow("düz metin satırlarıyla") << "Satır 1\n  Satır 2"
                                                << "Satır 1\n  Satır 2";
        QTest::newRow("düz metin karşılaştırma") << "3 < 5 ve 7 > 2"
                                                 << "3 < 5 ve 7 > 2";
        QTest::newRow("düz metin varlık") << "Fiyat &amp; teslim"
                                          << "Fiyat & teslim";
        QTest::newRow("boş") << ""
                             << "";
    }
    void htmldenTekSatir() {
        QFETCH(QString, metin);
        QFETCH(QString, satir);
        QCOMPARE(tklHtmldenTekSatir(metin), satir);
    }

    void htmlMi_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("html");
        QTest::newRow("p") << "<p>x</p>" << true;
        // Spaces around the slash and the name are accepted, as are capitals, and a closing tag
        // alone is enough.
        QTest::newRow("bosluklu kapanis") << "x < / STRONG >" << true;
        QTest::newRow("baslik") << "<h2>x" << true;
        QTest::newRow("br kendini kapatan") << "a<br/>b" << true;
        QTest::newRow("bilinmeyen") << "<font>x</font>" << false;
        // The name has to end where a known one ends: "pre" begins with p and "bold" with b, yet
        // neither counts.
        QTest::newRow("kelime devam") << "<pre>x</pre> <bold>" << false;
        // What follows "<" here is a digit, so no tag name is found.
        QTest::newRow("karsilastirma") << "3 < 5 ve 7 > 2" << false;
        // The accepted spaces have this consequence: a comparison with a lone b between the signs
        // reads as a tag.
        QTest::newRow("bosluklu b etiketi sayilir") << "a < b > c" << true;
        QTest::newRow("duz") << "Peşin" << false;
    }
    void htmlMi() {
        QFETCH(QString, metin);
        QFETCH(bool, html);
        QCOMPARE(tklHtmlMi(metin), html);
    }

    void sar_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("bas"); // -1: no caret
        QTest::addColumn<int>("son");
        QTest::addColumn<QString>("isaret");
        QTest::addColumn<QString>("sonuc");
        QTest::addColumn<int>("yeniBas");
        QTest::addColumn<int>("yeniSon");
        // The new selection covers the markers too: three letters and two pairs of stars are seven
        // characters, from 2 to 9. That lets the same command undo itself, as the next row does.
        QTest::newRow("kalin sar") << "x abc y" << 2 << 5 << "**"
                                   << "x **abc** y" << 2 << 9;
        QTest::newRow("kalin kaldir") << "x **abc** y" << 2 << 9 << "**"
                                      << "x abc y" << 2 << 5;
        QTest::newRow("imlec italik") << "ab" << 1 << 1 << "_"
                                      << "a__b" << 2 << 2;
        // Without a caret the empty pair goes to the end of the text, and the controller still has
        // no selection afterwards.
        QTest::newRow("imlec yok") << "ab" << -1 << -1 << "**"
                                   << "ab****" << -1 << -1;
        // Only the selected characters are examined. The stars just outside the selection are not
        // seen, so a second pair is added: 2 + 5 = 7.
        QTest::newRow("icteki secim ikinci cift") << "**x**" << 2 << 3 << "**"
                                                  << "****x****" << 2 << 7;
        // The selection is exactly two markers with nothing between them. It counts as wrapped, so
        // both go and a caret is left at 1.
        QTest::newRow("yalniz isaretler kaldirilir") << "a____b" << 1 << 5 << "__"
                                                     << "ab" << 1 << 1;
    }
    void sar() {
        QFETCH(QString, metin);
        QFETCH(int, bas);
        QFETCH(int, son);
        QFETCH(QString, isaret);
        QFETCH(QString, sonuc);
        QFETCH(int, yeniBas);
        QFETCH(int, yeniSon);
        TklZenginDenetci d(metin);
        if (bas >= 0)
            d.secimAyarla(bas, son);
        d.sar(isaret);
        QCOMPARE(d.metin(), sonuc);
        // A negative expected start means that no selection may exist, and the positions are then
        // not compared.
        QCOMPARE(d.secimGecerli(), yeniBas >= 0);
        if (yeniBas >= 0) {
            QCOMPARE(d.secimBasi(), yeniBas);
            QCOMPARE(d.secimSonu(), yeniSon);
        }
    }

    void listele_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("bas"); // -1: no caret
        QTest::addColumn<int>("son");
        QTest::addColumn<bool>("numarali");
        QTest::addColumn<QString>("sonuc");
        QTest::addColumn<int>("imlec");
        // The selection shrinks to a caret at the end of the changed lines: 3 + 1 + 3 = 7.
        QTest::newRow("madde") << "a\nb" << 0 << 3 << false << "• a\n• b" << 7;
        // Markers are removed when the touched lines all carry the wanted kind already.
        QTest::newRow("madde geri") << "• a\n• b" << 0 << 7 << false << "a\nb" << 3;
        QTest::newRow("maddeden numara") << "• a\n• b" << 0 << 7 << true << "1. a\n2. b" << 9;
        // One line without a number is enough to number them all instead of removing: 4 + 1 + 4 =
        // 9.
        QTest::newRow("karisik numara") << "1. a\nb" << 0 << 6 << true << "1. a\n2. b" << 9;
        // An empty line inside the selection gets a marker as well, so the result is 3 + 1 + 2 + 1
        // + 3 = 10 long.
        QTest::newRow("bos satirli madde") << "a\n\nb" << 0 << 4 << false << "• a\n• \n• b" << 10;
        // A caret at 3 lies in the line that starts at 2. It moves to that line's end, 2 + 4 = 6,
        // and not to the end of the text.
        QTest::newRow("yalniz dokunulan satir") << "x\nab\ny" << 3 << 3 << false << "x\n• ab\ny" << 6;
        // Without a caret the last line is taken, and unlike wrapping this leaves a valid caret
        // behind.
        QTest::newRow("imlec yok son satir") << "x\ny" << -1 << -1 << true << "x\n1. y" << 6;
    }
    void listele() {
        QFETCH(QString, metin);
        QFETCH(int, bas);
        QFETCH(int, son);
        QFETCH(bool, numarali);
        QFETCH(QString, sonuc);
        QFETCH(int, imlec);
        TklZenginDenetci d(metin);
        if (bas >= 0)
            d.secimAyarla(bas, son);
        d.listele(numarali);
        QCOMPARE(d.metin(), sonuc);
        QCOMPARE(d.secimBasi(), imlec);
        QCOMPARE(d.secimSonu(), imlec);
    }

    void parcalar() {
        using B = TklZenginDenetci::Bicim;
        const QList<TklZenginDenetci::Parca> p =
            TklZenginDenetci::parcalar(QStringLiteral("a **b** _c_ d_e_f"));
        // A piece is start, length and kind. The stars at 2 and 3 are one piece, the letter at 4
        // the next. Plain text gets no piece, so the spaces and all of "d_e_f" are absent.
        const QList<TklZenginDenetci::Parca> beklenen{{2, 2, B::isaret}, {4, 1, B::kalin},
                                                      {5, 2, B::isaret}, {8, 1, B::isaret},
                                                      {9, 1, B::italik}, {10, 1, B::isaret}};
        QCOMPARE(p, beklenen);
        QVERIFY(TklZenginDenetci::parcalar(QString()).isEmpty());
    }
};

#include "tests/destek/test_kaydi.h"
// The tests work on strings and positions alone, so no window system is needed.
QTEST_GUILESS_MAIN(TstTeklifZengin)
#include "tst_teklif_zengin.moc"
