/*
 * Tests the path from the login page's HTML to the slides on screen: parsing with senaryolariCoz,
 * fetching with girisSenaryolariniGetir and holding the result in the GirisSenaryolari provider.
 * Small builders such as blok, slogan and tamSlayt assemble pages, which are either parsed
 * directly or served by a scripted local server. The failure tests share one rule: when a fetch
 * goes wrong, the caller gets a single built-in slide in the requested language rather than an
 * error. Coroutine results are awaited with bekle, and the server's record of requests shows what
 * was, or was not, sent.
 */
#include "app/core/tokensiz_istemci.h"
#include "app/core/yerel_ayar.h"
#include "app/giris/dil_notifier.h"
#include "app/giris/giris_adresleri.h"
#include "app/giris/giris_senaryolari.h"
#include "app/giris/senaryo_cozucu.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/kapali_port.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_giris_senaryolari {

namespace {

// What one slide should hold, compared field by field for readable failures.
struct BeklenenSlayt {
    // Rows name just the fields they care about. The others keep these defaults and are still
    // compared, so a row also proves that nothing unexpected was filled in.
    QString baslik{};
    QString vurgu{};
    QString altMetin{};
    QStringList metrikler{}; // "value|caption"
    // Same value that vurguRengi_data expects for an empty or unreadable accent, so rows without
    // data-accent can leave the colour out.
    QRgb renk = 0xFF60A5FA;
    QString gorsel{};
    QString ikonSinifi{};
};

// ekOznitelik is pasted straight after the closing quote of class, so it has to bring its own
// leading space. ic goes in unescaped, which lets a row pass entities or broken markup.
QString blok(const QString &ic, const QString &sinif = QStringLiteral("brand-slide"),
             const QString &ekOznitelik = QString()) {
    return QStringLiteral("<article class=\"") + sinif + u'"' + ekOznitelik + u'>' + ic +
           QStringLiteral("</article>");
}

QString slogan(const QString &ic) {
    return QStringLiteral("<h1 class=\"brand-tagline\">") + ic + QStringLiteral("</h1>");
}

// The line break and two spaces between the divs matter: they make the rows prove that a number
// finds its caption across whitespace.
QString metrik(const QString &deger, const QString &etiket) {
    return QStringLiteral("<div class=\"stat-num\">") + deger +
           QStringLiteral("</div>\n  <div class=\"stat-lbl\">") + etiket + QStringLiteral("</div>");
}

// Fills all the fields the parser reads. The text before <br/> becomes the heading and the span
// after it the highlight; "&amp;" in the image address must come out as "&", and the <b> inside
// the second number must vanish, leaving "99.9%". The extra class is-active shows that the class
// list may go on after brand-slide.
QString tamSlayt(const QString &baslik, const QString &vurgu) {
    return blok(
        slogan(baslik + QStringLiteral(" <br/> <span class=\"highlight\">") + vurgu +
               QStringLiteral("</span>")) +
            QStringLiteral("<p class=\"brand-sub\">Hızlı &amp; kolay</p>") +
            QStringLiteral("<div class=\"stats\">") +
            metrik(QStringLiteral("2.400+"), QStringLiteral("Firma")) +
            metrik(QStringLiteral("<b>99.9%</b>"), QStringLiteral("Uptime")) + QStringLiteral("</div>") +
            QStringLiteral(
                "<div class=\"brand-slide-media\" data-x=\"1\">\n <img src=\"/img/a.png?x=1&amp;y=2\" "
                "alt=\"\"><div class=\"brand-slide-media-fallback is-hidden\" >\n <i "
                "class=\"fa-solid fa-store\"></i></div></div>"),
        QStringLiteral("brand-slide is-active"), QStringLiteral(" data-accent=\"#22c55e\""));
}

QString sayfa(const QString &govde) {
    return QStringLiteral("<!doctype html><html><head><title>Giriş</title></head><body><main>") + govde +
           QStringLiteral("</main></body></html>");
}

// Joins a pair such as ("2.400+", "Firma") into "2.400+|Firma", so a mismatch prints as plain
// text. An empty caption leaves the bar at the end: "7/24|".
QStringList metrikListesi(const GirisSenaryosu &s) {
    QStringList sonuc;
    for (const auto &[deger, etiket] : s.metrikler)
        sonuc << deger + u'|' + etiket;
    return sonuc;
}

// A failing QCOMPARE returns from this helper and not from the test that called it. The failure is
// recorded, but the caller's next lines still run.
void slaytKarsilastir(const GirisSenaryosu &s, const BeklenenSlayt &b) {
    QCOMPARE(s.baslik, b.baslik);
    QCOMPARE(s.vurgu, b.vurgu);
    QCOMPARE(s.altMetin, b.altMetin);
    QCOMPARE(metrikListesi(s), b.metrikler);
    QCOMPARE(s.renk.rgba(), b.renk);
    QCOMPARE(s.gorsel, b.gorsel);
    QCOMPARE(s.ikonSinifi, b.ikonSinifi);
}

// The section between the two articles keeps them from being neighbours, so the parser has to skip
// foreign markup to find the second slide. Apart from heading and highlight the slides are
// identical.
const QString kIkiSlayt = sayfa(tamSlayt(QStringLiteral("Birinci"), QStringLiteral("vurgu bir")) +
                                QStringLiteral("<section>arada</section>") +
                                tamSlayt(QStringLiteral("İkinci"), QStringLiteral("vurgu iki")));

Basliklar htmlBasliklari() {
    return {{"Content-Type", "text/html; charset=utf-8"}};
}

// Fetches with a client of its own and drops that client the moment the slides are there, as a
// caller that goes away on its result does.
QCoro::Task<GirisSenaryoListesi> getirVeBirak(QUrl taban, QString dil, GirisSayfasiSinirlari sinirlar) {
    // The client is owned by the coroutine frame, and the parameters are taken by value so that
    // they live there too while the fetch is suspended.
    auto istemci = std::make_unique<TokensizIstemci>();
    GirisSenaryoListesi liste = co_await girisSenaryolariniGetir(istemci.get(), taban, dil, sinirlar);
    // Runs in whatever call resumed the coroutine, which may still be inside one of the reply's
    // signals. The fetch must therefore not touch the client once it has handed over its result.
    // The list is a local of its own and outlives the client.
    istemci.reset();
    co_return liste;
}

} // namespace

} // namespace tst_giris_senaryolari

// The macro has to stand at global scope, after the type is complete and before addColumn or
// QFETCH uses it; that is why the namespace is closed and opened again around it.
Q_DECLARE_METATYPE(tst_giris_senaryolari::BeklenenSlayt)

namespace tst_giris_senaryolari {

// Qt Test runs the private slots in the order declared here, each one once per row of the slot
// with the same name plus _data. Slots above the blank line call functions directly without any
// request; those below it go through girisSenaryolariniGetir or the provider.
class TstGirisSenaryolari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sayfaOkunur_data();
    void sayfaOkunur();
    void vurguRengi_data();
    void vurguRengi();
    void gecersizVarlikHataVerir_data();
    void gecersizVarlikHataVerir();
    void dusmancaIsaretlemeHizliBiter_data();
    void dusmancaIsaretlemeHizliBiter();
    void ikonTablosu_data();
    void ikonTablosu();
    void yerlesikSlayt();
    void gorselAdresiSuzgeci_data();
    void gorselAdresiSuzgeci();
    void sayfaAdresi_data();
    void sayfaAdresi();

    void getirSayfadanSlaytlar();
    void getirHatadaYerlesikSlayt_data();
    void getirHatadaYerlesikSlayt();
    void getirZamanAsimindaYerlesikSlayt();
    void sinirdanBuyukSayfaTekrar_data();
    void sinirdanBuyukSayfaTekrar();
    void yonlendirme_data();
    void yonlendirme();
    void istemciYokkenYerlesikSlayt();
    void saglayiciDiliIzler();
    void demoSunucusununSayfasi_data();
    void demoSunucusununSayfasi();
    void eskiDilinSonucuAtilir();
};

// adet is the number of slides found and ilk the first of them. Rows with 0 slides pass an empty
// BeklenenSlayt that is not compared.
void TstGirisSenaryolari::sayfaOkunur_data() {
    QTest::addColumn<QString>("sayfa");
    QTest::addColumn<int>("adet");
    QTest::addColumn<BeklenenSlayt>("ilk");

    QTest::newRow("tam slayt") << sayfa(tamSlayt(QStringLiteral("Stokları"), QStringLiteral("tek panelde")))
                               << 1
                               << BeklenenSlayt{.baslik = QStringLiteral("Stokları"),
                                                .vurgu = QStringLiteral("tek panelde"),
                                                .altMetin = QStringLiteral("Hızlı & kolay"),
                                                .metrikler = {QStringLiteral("2.400+|Firma"),
                                                              QStringLiteral("99.9%|Uptime")},
                                                .renk = 0xFF22C55E,
                                                .gorsel = QStringLiteral("/img/a.png?x=1&y=2"),
                                                .ikonSinifi = QStringLiteral("fa-solid fa-store")};
    QTest::newRow("iki slayt sayfa sırasıyla")
        << kIkiSlayt << 2
        << BeklenenSlayt{.baslik = QStringLiteral("Birinci"),
                         .vurgu = QStringLiteral("vurgu bir"),
                         .altMetin = QStringLiteral("Hızlı & kolay"),
                         .metrikler = {QStringLiteral("2.400+|Firma"), QStringLiteral("99.9%|Uptime")},
                         .renk = 0xFF22C55E,
                         .gorsel = QStringLiteral("/img/a.png?x=1&y=2"),
                         .ikonSinifi = QStringLiteral("fa-solid fa-store")};
    // Without a <br> nothing cuts the tagline, so the highlighted words stay in the heading as
    // well. The line break and indentation inside the span shrink to one space.
    QTest::newRow("satır sonu yoksa vurgu başlıkta da")
        << sayfa(blok(slogan(QStringLiteral("Tek <span class=\"highlight\">panelde\n  yönetin</span>")))) << 1
        << BeklenenSlayt{.baslik = QStringLiteral("Tek panelde yönetin"),
                         .vurgu = QStringLiteral("panelde yönetin")};
    // A missing tagline gives the fallback heading, yet the slide still counts and its subtitle is
    // read, trimmed and with inner runs of spaces reduced to one.
    QTest::newRow("eksik parçalar varsayılan")
        << sayfa(blok(QStringLiteral("<p class=\"brand-sub\">  Yalnız   alt metin </p>"))) << 1
        << BeklenenSlayt{.baslik = QStringLiteral("Tarvix ERP"),
                         .altMetin = QStringLiteral("Yalnız alt metin")};
    // Here the break comes first, so only blanks are left for the heading and the fallback
    // applies. The highlight is read on its own and survives.
    QTest::newRow("boş slogan Tarvix ERP")
        << sayfa(blok(slogan(QStringLiteral("  <br> <span class=\"highlight\">Yalnız vurgu</span>")))) << 1
        << BeklenenSlayt{.baslik = QStringLiteral("Tarvix ERP"), .vurgu = QStringLiteral("Yalnız vurgu")};
    // An empty caption element still completes a pair, whereas the second number has no caption
    // element at all and is dropped.
    QTest::newRow("etiketsiz metrik")
        << sayfa(blok(metrik(QStringLiteral("7/24"), QString()) +
                      QStringLiteral("<div class=\"stat-num\">yarım</div>")))
        << 1 << BeklenenSlayt{.baslik = QStringLiteral("Tarvix ERP"), .metrikler = {QStringLiteral("7/24|")}};
    // Entities are decoded once: "&amp;lt;" ends as "&lt;" and not "<". They are decoded after
    // tags are removed, otherwise the "<i>" made from "&lt;i&gt;" would be missing from the
    // result. Hexadecimal 131 and decimal 305 are the same letter, and an unlisted name such as
    // "&copy;" stays as written.
    QTest::newRow("varlıklar")
        << sayfa(blok(slogan(QStringLiteral(
               "Kal&#x131;c&#305; &quot;b&apos;ir&quot; &amp;lt;b&amp;gt; &lt;i&gt; a&nbsp;b &copy;"))))
        << 1 << BeklenenSlayt{.baslik = QStringLiteral("Kalıcı \"b'ir\" &lt;b&gt; <i> a b &copy;")};
    // Only a complete reference is one: digits of its base, then ";"; the hexadecimal pass runs
    // first, so what it leaves is read again as decimal.
    QTest::newRow("yarım varlıklar olduğu gibi")
        << sayfa(blok(slogan(QStringLiteral("&#x; &#; &#x41 &#65 &#X41; &&#x41;&#x26;#66; &#x4g;")))) << 1
        << BeklenenSlayt{.baslik = QStringLiteral("&#x; &#; &#x41 &#65 &#X41; &AB &#x4g;")};
    // "<brx>" and "<br/ >" are ordinary tags and not breaks; had either counted, the heading would
    // be empty and fall back. The tab and no-break space before the slash are allowed, so the
    // third form does cut off "iki".
    QTest::newRow("satır sonu biçimleri")
        << sayfa(blok(slogan(QStringLiteral("<brx> <br/ > Bir<br\t\u00a0/>iki")))) << 1
        << BeklenenSlayt{.baslik = QStringLiteral("Bir")};
    // A tag that is no break is replaced by a space, which is how "A<br//>B" becomes "A B". Only
    // the last form, "<br >", ends the heading and drops the D.
    QTest::newRow("satır sonu değil: iki bölü, sıfır genişlikli boşluk")
        << sayfa(blok(slogan(QStringLiteral("A<br//>B<br\u200b>C<br >D")))) << 1
        << BeklenenSlayt{.baslik = QStringLiteral("A B C")};
    QTest::newRow("satır sonunda NEL") << sayfa(blok(slogan(QStringLiteral("A<br\u0085>B")))) << 1
                                       << BeklenenSlayt{.baslik = QStringLiteral("A")};
    // U+180E is no longer classed as whitespace by Unicode, so a switch to a plain whitespace test
    // in the parser would turn this row's heading into "A B".
    QTest::newRow("satır sonunda Moğolca ünlü ayırıcı")
        << sayfa(blok(slogan(QStringLiteral("A<br\u180e/>B")))) << 1
        << BeklenenSlayt{.baslik = QStringLiteral("A")};
    // The parser passes src on exactly as written. Deciding which addresses may be loaded is the
    // job of slaytGorselAdresi, whose own rows refuse this same string, so a reader of gorsel has
    // to go through it.
    QTest::newRow("görsel adresi olduğu gibi")
        << sayfa(blok(
               QStringLiteral("<div class=\"brand-slide-media\"><img src=\"javascript:alert(1)\"></div>")))
        << 1
        << BeklenenSlayt{.baslik = QStringLiteral("Tarvix ERP"),
                         .gorsel = QStringLiteral("javascript:alert(1)")};
    // Tags are removed but the text between them is kept, even inside a script element. The result
    // is plain text and must be displayed as such.
    QTest::newRow("betik metin olarak kalır")
        << sayfa(blok(slogan(QStringLiteral("<script>alert(1)</script>Merhaba<img src=x onerror=alert(2)>"))))
        << 1 << BeklenenSlayt{.baslik = QStringLiteral("alert(1) Merhaba")};
    // The article itself is closed, so there is a slide, but a tagline without its </h1> is
    // ignored as a whole instead of being read up to the end of the article.
    QTest::newRow("kapanmayan slogan")
        << sayfa(blok(QStringLiteral("<h1 class=\"brand-tagline\">Yarım <b>kalın"))) << 1
        << BeklenenSlayt{.baslik = QStringLiteral("Tarvix ERP")};
    // The class value has to begin with brand-slide: another class in front hides the article,
    // while "brand-slide is-active" in tamSlayt is accepted.
    QTest::newRow("başka sınıfla başlayan makale slayt değil")
        << sayfa(blok(slogan(QStringLiteral("x")), QStringLiteral("hero brand-slide")) +
                 blok(slogan(QStringLiteral("x")), QStringLiteral("brandslide")))
        << 0 << BeklenenSlayt{};
    QTest::newRow("kapanmayan makale")
        << sayfa(QStringLiteral("<article class=\"brand-slide\">") + slogan(QStringLiteral("x"))) << 0
        << BeklenenSlayt{};
    QTest::newRow("slaytsız sayfa") << sayfa(QStringLiteral("<form><input name=email></form>")) << 0
                                    << BeklenenSlayt{};
    QTest::newRow("büyük harfli etiket eşleşmez")
        << sayfa(QStringLiteral("<ARTICLE class=\"brand-slide\">x</ARTICLE>")) << 0 << BeklenenSlayt{};
}

void TstGirisSenaryolari::sayfaOkunur() {
    // The fetched string hides the builder function of the same name for the rest of this body.
    QFETCH(QString, sayfa);
    QFETCH(int, adet);
    QFETCH(BeklenenSlayt, ilk);
    const QList<GirisSenaryosu> slaytlar = senaryolariCoz(sayfa);
    QCOMPARE(slaytlar.size(), adet);
    if (adet > 0)
        slaytKarsilastir(slaytlar.first(), ilk);
    // The one row with two slides is kIkiSlayt, so the second heading is fixed here. Another row
    // with two slides would have to end with the same heading.
    if (adet == 2)
        QCOMPARE(slaytlar[1].baslik, QStringLiteral("İkinci"));
}

// Accepted are three or six hexadecimal digits with an optional "#", blanks trimmed at both ends.
// Three digits are doubled, "#abc" giving AABBCC, and alpha is FF throughout. Anything else falls
// back to the default colour instead of being read in part.
void TstGirisSenaryolari::vurguRengi_data() {
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QRgb>("renk");
    QTest::newRow("diyezli") << "#3b82f6" << QRgb(0xFF3B82F6);
    QTest::newRow("diyezsiz boşluklu") << "  3B82F6 " << QRgb(0xFF3B82F6);
    QTest::newRow("üç hane") << "#abc" << QRgb(0xFFAABBCC);
    QTest::newRow("boş") << "" << QRgb(0xFF60A5FA);
    QTest::newRow("beş hane") << "#12345" << QRgb(0xFF60A5FA);
    QTest::newRow("sözcük") << "mavi" << QRgb(0xFF60A5FA);
    QTest::newRow("onaltılık değil") << "#gg0000" << QRgb(0xFF60A5FA);
    // Eight digits are not taken as alpha plus colour: the result is the default and not red.
    QTest::newRow("alfa verilse de opak") << "#80ff0000" << QRgb(0xFF60A5FA);
    QTest::newRow("altı haneden sonra harf") << "#3b82f6a" << QRgb(0xFF60A5FA);
    QTest::newRow("ortada boşluk") << "#3b8 2f6" << QRgb(0xFF60A5FA);
}

void TstGirisSenaryolari::vurguRengi() {
    QFETCH(QString, deger);
    QFETCH(QRgb, renk);
    // The article is passed without sayfa around it and with no content, which shows that the
    // parser needs neither a whole document nor any inner part to report a slide.
    const QList<GirisSenaryosu> s = senaryolariCoz(
        blok(QString(), QStringLiteral("brand-slide"), QStringLiteral(" data-accent=\"") + deger + u'"'));
    QCOMPARE(s.size(), 1);
    QCOMPARE(s.first().renk.rgba(), renk);
}

// These references are well formed, unlike the half-written ones above that stay as text, but name
// no valid character: 0x110000 is one past the last code point, the decimal one does not fit a
// signed 64-bit integer, and 0xD800 is half of a surrogate pair.
void TstGirisSenaryolari::gecersizVarlikHataVerir_data() {
    QTest::addColumn<QString>("varlik");
    QTest::newRow("U+10FFFF ötesi") << "&#x110000;";
    QTest::newRow("taşan onlu") << "&#99999999999999999999;";
    QTest::newRow("vekil yarısı") << "&#xD800;";
}

void TstGirisSenaryolari::gecersizVarlikHataVerir() {
    QFETCH(QString, varlik);
    // The parser throws for the whole page. The fetch has to catch this, as the "geçersiz varlık"
    // row of getirHatadaYerlesikSlayt_data expects a built-in slide.
    QVERIFY_THROWS_EXCEPTION(HtmlVarlikHatasi, senaryolariCoz(blok(slogan(varlik))));
}

// Inputs on which a search that restarts at each opening tag and runs to the end grows with the
// square of the length. The first row has 60000 openings of 27 characters, 1.62 million in all;
// scanning the rest from each would take about 49 billion steps.
void TstGirisSenaryolari::dusmancaIsaretlemeHizliBiter_data() {
    QTest::addColumn<QString>("sayfa");
    QTest::addColumn<int>("adet");
    const int n = 60000;
    QTest::newRow("kapanmayan açılışlar") << QStringLiteral("<article class=\"brand-slide").repeated(n) << 0;
    QTest::newRow("tırnaksız dev öznitelik")
        << QStringLiteral("<article class=\"brand-slide\" data-x=\"") + QString(1'000'000, u'a') << 0;
    // The outer article is complete, so one slide is expected however broken its content is. The
    // content has 60000 bare "<", as many numbers that are never closed, and media openings
    // without their ">".
    QTest::newRow("kapanmayan etiketler")
        << blok(slogan(QString(n, u'<')) + QStringLiteral("<div class=\"stat-num\">").repeated(n) +
                QStringLiteral("<div class=\"brand-slide-media\"").repeated(n / 2) +
                QStringLiteral("brand-slide-media-fallback\">").repeated(n / 2))
        << 1;
    // 6000 numbers, each followed by 20 closing tags and no caption, so every search for a caption
    // has to give up early.
    QTest::newRow("bitmeyen metrikler")
        << blok((QStringLiteral("<div class=\"stat-num\">1</div>") + QStringLiteral("</div>").repeated(20))
                    .repeated(n / 10))
        << 1;
}

void TstGirisSenaryolari::dusmancaIsaretlemeHizliBiter() {
    QFETCH(QString, sayfa);
    QFETCH(int, adet);
    QElapsedTimer sure;
    sure.start();
    QCOMPARE(senaryolariCoz(sayfa).size(), adet);
    // The limit is wide enough for a slow machine with linear parsing, while quadratic work on
    // these sizes would pass it by far.
    QVERIFY2(sure.elapsed() < 2000, qPrintable(QString::number(sure.elapsed()) + QStringLiteral(" ms")));
}

// The icon is looked up by its class name; style classes such as fa-regular do not change the
// result, and the line style comes from the table, as fa-building shows despite fa-solid. Classes
// that are not found, or missing, expect 0xF201.
void TstGirisSenaryolari::ikonTablosu_data() {
    QTest::addColumn<QString>("sinif");
    QTest::addColumn<uint>("kod");
    QTest::addColumn<bool>("cizgi");
    QTest::newRow("roket") << "fa-solid fa-rocket" << 0xF135u << false;
    QTest::newRow("stil sınıfı yok sayılır") << "fa-regular fa-rocket" << 0xF135u << false;
    QTest::newRow("bina çizgi stilinde") << "fa-solid  fa-building extra" << 0xF1ADu << true;
    QTest::newRow("marka ikonu") << "fa-brands fa-apple" << 0xF201u << false;
    QTest::newRow("yalnız stil") << "fa-solid" << 0xF201u << false;
    QTest::newRow("sekme ve satırla ayrılmış") << "\tfa-solid\n\rfa-rocket\f" << 0xF135u << false;
    // The no-break space does not split the list, so the whole string is one unknown class and
    // falls back. Tabs, line ends and form feeds in the row above do split it.
    QTest::newRow("bölünmez boşluk ayırmaz") << "fa-solid\u00a0fa-rocket" << 0xF201u << false;
    QTest::newRow("boş") << "" << 0xF201u << false;
}

void TstGirisSenaryolari::ikonTablosu() {
    QFETCH(QString, sinif);
    QFETCH(uint, kod);
    QFETCH(bool, cizgi);
    GirisSenaryosu s;
    s.ikonSinifi = sinif;
    QCOMPARE(uint(s.ikon().kod), kod);
    QCOMPARE(s.ikon().stil == IkonStili::Cizgi, cizgi);
}

void TstGirisSenaryolari::yerlesikSlayt() {
    const GirisSenaryosu en = varsayilanSenaryo(QStringLiteral("en"));
    QCOMPARE(en.baslik, QStringLiteral("Move your business into the digital future."));
    QCOMPARE(metrikListesi(en),
             QStringList({QStringLiteral("2,400+|Active Companies"), QStringLiteral("99.9%|Uptime"),
                          QStringLiteral("24/7|Support")}));
    // Any code other than "en" that is tried here, including an unsupported one and an empty one,
    // gets the Turkish slide.
    for (const QString &kod : {QStringLiteral("tr"), QStringLiteral("de"), QString()}) {
        const GirisSenaryosu tr = varsayilanSenaryo(kod);
        QCOMPARE(tr.baslik, QStringLiteral("İşletmenizi dijital geleceğe taşıyın."));
        QCOMPARE(tr.renk.rgba(), QRgb(0xFF60A5FA));
        QVERIFY(tr.gorsel.isEmpty());
        QCOMPARE(uint(tr.ikon().kod), 0xF135u);
    }
}

// Expected addresses are resolved against the page address set in gorselAdresiSuzgeci. For
// "img/a.png?v=2" the last segment "login" and its query are replaced, and "//cdn.ornek.com" takes
// over the page's http. Only http and https with a host pass, after trimming and regardless of
// letter case.
void TstGirisSenaryolari::gorselAdresiSuzgeci_data() {
    QTest::addColumn<QString>("gorsel");
    QTest::addColumn<QString>("beklenen"); // empty: refused
    QTest::newRow("https") << "https://cdn.ornek.com/a.png"
                           << "https://cdn.ornek.com/a.png";
    QTest::newRow("kök göreli") << "/img/a.png"
                                << "http://127.0.0.1:8080/img/a.png";
    QTest::newRow("yol göreli") << "img/a.png?v=2"
                                << "http://127.0.0.1:8080/img/a.png?v=2";
    QTest::newRow("şemasız") << "//cdn.ornek.com/a.png"
                             << "http://cdn.ornek.com/a.png";
    QTest::newRow("boşluklu") << "  https://ornek.com/a.png \n"
                              << "https://ornek.com/a.png";
    QTest::newRow("büyük harfli şema") << "HTTPS://ORNEK.COM/a.png"
                                       << "https://ornek.com/a.png";
    QTest::newRow("javascript") << "javascript:alert(1)"
                                << "";
    QTest::newRow("JavaScript") << " JavaScript:alert(1)"
                                << "";
    QTest::newRow("file") << "file:///etc/passwd"
                          << "";
    QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo="
                          << "";
    QTest::newRow("ftp") << "ftp://ornek.com/a.png"
                         << "";
    QTest::newRow("hostsuz http") << "http:///a.png"
                                  << "";
    QTest::newRow("boş") << ""
                         << "";
}

void TstGirisSenaryolari::gorselAdresiSuzgeci() {
    QFETCH(QString, gorsel);
    QFETCH(QString, beklenen);
    const std::optional<QUrl> adres =
        slaytGorselAdresi(gorsel, QUrl(QStringLiteral("http://127.0.0.1:8080/login?lang=tr")));
    // A refusal arrives as an empty optional and is turned into an empty string, to match the
    // empty cells of the table.
    QCOMPARE(adres ? adres->toString() : QString(), beklenen);
}

// The API path is replaced and not extended: scheme, host and port stay, "/api/mobile" with or
// without a final slash becomes "/login", and the language goes into the query.
void TstGirisSenaryolari::sayfaAdresi_data() {
    QTest::addColumn<QString>("taban");
    QTest::addColumn<QString>("dil");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("sunucu") << "https://api.tarvix.com.tr/api/mobile"
                            << "tr"
                            << "https://api.tarvix.com.tr/login?lang=tr";
    QTest::newRow("yerel") << "http://127.0.0.1:5000/api/mobile/"
                           << "en"
                           << "http://127.0.0.1:5000/login?lang=en";
}

void TstGirisSenaryolari::sayfaAdresi() {
    QFETCH(QString, taban);
    QFETCH(QString, dil);
    QFETCH(QString, beklenen);
    QCOMPARE(girisSayfasiAdresi(QUrl(taban), dil).toString(), beklenen);
}

void TstGirisSenaryolari::getirSayfadanSlaytlar() {
    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/login"), Yanit::ham(200, kIkiSlayt.toUtf8(), htmlBasliklari()));
    TokensizIstemci istemci;
    const GirisSenaryoListesi liste = bekle(
        girisSenaryolariniGetir(&istemci, sunucu.url(QStringLiteral("/api/mobile")), QStringLiteral("en")));
    QCOMPARE(liste.senaryolar.size(), 2);
    QCOMPARE(liste.senaryolar[1].baslik, QStringLiteral("İkinci"));
    // The list carries the address of the page it was read from, which relative image addresses
    // need as their base.
    QCOMPARE(liste.sayfa, sunucu.url(QStringLiteral("/login?lang=en")));
    QCOMPARE(sunucu.istekSayisi(), 1);
    const AlinanIstek istek = sunucu.sonIstek();
    QCOMPARE(istek.yol, QStringLiteral("/login"));
    QCOMPARE(istek.sorguDegeri(QStringLiteral("lang")), QStringLiteral("en"));
    QCOMPARE(istek.baslik("Accept"), QByteArray("text/html"));
    // The sign-in page is fetched without credentials, so neither a token nor a cookie may appear
    // on the request.
    QVERIFY(!istek.baslikVar("Authorization"));
    QVERIFY(!istek.baslikVar("Cookie"));
}

// The "500" and "sınırdan büyük" rows carry two perfectly readable slides. They prove that the
// status and the size limit decide, and that the part of a page received before the cut is not
// used.
void TstGirisSenaryolari::getirHatadaYerlesikSlayt_data() {
    QTest::addColumn<Yanit>("yanit");
    QTest::addColumn<QString>("dil");
    QTest::newRow("500") << Yanit::ham(500, kIkiSlayt.toUtf8(), htmlBasliklari()) << "tr";
    QTest::newRow("404") << Yanit::zarf(404, false, QStringLiteral("Bulunamadı.")) << "en";
    QTest::newRow("slaytsız sayfa") << Yanit::ham(200, "<html><form></form></html>", htmlBasliklari())
                                    << "en";
    QTest::newRow("boş gövde") << Yanit::ham(200, QByteArray(), htmlBasliklari()) << "tr";
    QTest::newRow("geçersiz varlık") << Yanit::ham(200, blok(slogan(QStringLiteral("&#x110000;"))).toUtf8(),
                                                   htmlBasliklari())
                                     << "tr";
    QTest::newRow("sınırdan büyük") << Yanit::ham(200, (kIkiSlayt + QString(64 * 1024, u' ')).toUtf8(),
                                                  htmlBasliklari())
                                    << "tr";
    QTest::newRow("başka yere yönlendirme")
        << Yanit::yonlendir(302, QStringLiteral("http://localhost:1/login")) << "tr";
    QTest::newRow("bağlantı kesildi") << Yanit::dusur() << "en";
}

void TstGirisSenaryolari::getirHatadaYerlesikSlayt() {
    QFETCH(Yanit, yanit);
    QFETCH(QString, dil);
    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/login"), yanit);
    GirisSayfasiSinirlari sinirlar;
    // 32 KiB lies well above the two-slide page but below the 64 KiB of padding in the oversized
    // row, so just that row meets the limit.
    sinirlar.enFazlaBayt = 32 * 1024;
    TokensizIstemci istemci;
    const GirisSenaryoListesi liste =
        bekle(girisSenaryolariniGetir(&istemci, sunucu.url(QStringLiteral("/api/mobile")), dil, sinirlar));
    QCOMPARE(liste.senaryolar.size(), 1);
    QCOMPARE(liste.senaryolar.first(), varsayilanSenaryo(dil));
}

void TstGirisSenaryolari::getirZamanAsimindaYerlesikSlayt() {
    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/login"), Yanit::askida());
    GirisSayfasiSinirlari sinirlar;
    // The server leaves the request hanging, so this limit of 300 ms is what ends the wait. The
    // check on elapsed time allows ten times as much for slow machines.
    sinirlar.alim = std::chrono::milliseconds(300);
    TokensizIstemci istemci;
    QElapsedTimer sure;
    sure.start();
    const GirisSenaryoListesi liste = bekle(girisSenaryolariniGetir(
        &istemci, sunucu.url(QStringLiteral("/api/mobile")), QStringLiteral("tr"), sinirlar));
    QCOMPARE(liste.senaryolar, QList<GirisSenaryosu>{varsayilanSenaryo(QStringLiteral("tr"))});
    QVERIFY(sure.elapsed() < 3000);

    // Nobody listening at all: a port that was free a moment ago.
    const QUrl kapali = tarvix::test::kapaliApiAdresi();
    // The client that has just timed out is used again, so a timeout must not leave it unusable.
    const GirisSenaryoListesi bos =
        bekle(girisSenaryolariniGetir(&istemci, kapali, QStringLiteral("en"), sinirlar));
    QCOMPARE(bos.senaryolar, QList<GirisSenaryosu>{varsayilanSenaryo(QStringLiteral("en"))});
}

void TstGirisSenaryolari::sinirdanBuyukSayfaTekrar_data() {
    // Padding beyond the limit is 1 + i * 997 bytes, from 1 in the first row to 48854 in the
    // fiftieth. The page in front of the padding adds to that, so each row is over the limit.
    QTest::addColumn<int>("fazla");
    // The page is cut off inside the reply's own signals; its caller drops the client right
    // away. Sizes vary a little so that the cut falls at different points of the transfer.
    for (int i = 0; i < 50; ++i)
        QTest::addRow("sınırdan büyük %d", i + 1) << 1 + i * 997;
}

void TstGirisSenaryolari::sinirdanBuyukSayfaTekrar() {
    QFETCH(int, fazla);
    BetikliSunucu sunucu;
    sunucu.yanitla(
        "GET", QStringLiteral("/login"),
        Yanit::ham(200, (kIkiSlayt + QString(32 * 1024 + fazla, u' ')).toUtf8(), htmlBasliklari()));
    GirisSayfasiSinirlari sinirlar;
    sinirlar.enFazlaBayt = 32 * 1024;
    const GirisSenaryoListesi liste =
        bekle(getirVeBirak(sunucu.url(QStringLiteral("/api/mobile")), QStringLiteral("tr"), sinirlar));
    QCOMPARE(liste.senaryolar, QList<GirisSenaryosu>{varsayilanSenaryo(QStringLiteral("tr"))});
}

void TstGirisSenaryolari::yonlendirme_data() {
    // The two kinds of refused row differ from the API address in one part each: the port in one,
    // the host name in the other. Their slides are built in, and the page address stays "/login".
    // The rows below the loop stay on the same host and port, once as a path and once as a full
    // address.
    QTest::addColumn<QString>("hedef"); // %1: the API host's port, %2: another server's port
    QTest::addColumn<int>("adet");      // slides: 2 from a page, 1 the built-in one
    QTest::addColumn<QString>("sayfa"); // the path the slides were read from
    for (int i = 0; i < 10; ++i) {
        QTest::addRow("başka port %d", i + 1) << "http://127.0.0.1:%2/login?lang=tr" << 1 << "/login";
        QTest::addRow("başka ana makine adı %d", i + 1)
            << "http://localhost:%1/login?lang=tr" << 1 << "/login";
    }
    QTest::newRow("aynı sunucu içinde izlenir") << "/giris?lang=tr" << 2 << "/giris";
    QTest::newRow("aynı sunucu, tam adres") << "http://127.0.0.1:%1/giris" << 2 << "/giris";
}

// The sign-in page follows redirects only within the API host: another host's page is never
// asked for, and the login screen shows the built-in slide instead.
void TstGirisSenaryolari::yonlendirme() {
    QFETCH(QString, hedef);
    QFETCH(int, adet);
    QFETCH(QString, sayfa);
    BetikliSunucu sunucu, diger;
    // Placeholders are replaced by name because chained arg() calls fill the lowest number
    // present: a row with just %2 would receive this server's port instead of the other one's.
    const QString konum = QString(hedef)
                              .replace(QStringLiteral("%1"), QString::number(sunucu.port()))
                              .replace(QStringLiteral("%2"), QString::number(diger.port()));
    sunucu.yanitla("GET", QStringLiteral("/login"), Yanit::yonlendir(302, konum));
    sunucu.yanitla("GET", QStringLiteral("/giris"), Yanit::ham(200, kIkiSlayt.toUtf8(), htmlBasliklari()));
    // The other server has two good slides ready, so following the redirect would show up both in
    // the slide count and in its request count.
    diger.yanitla("GET", QStringLiteral("/login"), Yanit::ham(200, kIkiSlayt.toUtf8(), htmlBasliklari()));
    const GirisSenaryoListesi liste =
        bekle(getirVeBirak(sunucu.url(QStringLiteral("/api/mobile")), QStringLiteral("tr"), {}));
    QCOMPARE(liste.senaryolar.size(), adet);
    if (adet == 1)
        QCOMPARE(liste.senaryolar.first(), varsayilanSenaryo(QStringLiteral("tr")));
    QCOMPARE(liste.sayfa.path(), sayfa);
    QCOMPARE(liste.sayfa.port(), int(sunucu.port()));
    QCOMPARE(diger.istekSayisi(), 0);
    // Nor is the same server asked under another host name.
    for (const AlinanIstek &istek : sunucu.istekler())
        QVERIFY2(istek.baslik("Host").startsWith("127.0.0.1:"), istek.baslik("Host").constData());
}

// A null client is a valid argument: the result is the built-in slide, and the server, though
// ready with two slides, is not contacted.
void TstGirisSenaryolari::istemciYokkenYerlesikSlayt() {
    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/login"), Yanit::ham(200, kIkiSlayt.toUtf8(), htmlBasliklari()));
    const GirisSenaryoListesi liste = bekle(
        girisSenaryolariniGetir(nullptr, sunucu.url(QStringLiteral("/api/mobile")), QStringLiteral("en")));
    QCOMPARE(liste.senaryolar, QList<GirisSenaryosu>{varsayilanSenaryo(QStringLiteral("en"))});
    QCOMPARE(sunucu.istekSayisi(), 0);
}

void TstGirisSenaryolari::saglayiciDiliIzler() {
    // Locals are destroyed in reverse order, so the provider goes before the client, server,
    // language notifier and settings it was built on, and the folder goes last.
    GeciciVeriKlasoru klasor;
    YerelAyar ayar(klasor.yol());
    ayar.yukle();
    DilNotifier dil(ayar);
    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/login"), Yanit::ham(200, kIkiSlayt.toUtf8(), htmlBasliklari()));

    TokensizIstemci istemci;
    GirisSenaryolari senaryolar(dil, istemci, sunucu.url(QStringLiteral("/api/mobile")));
    QSignalSpy degisim(&senaryolar, &GirisSenaryolari::degisti);
    // Nothing goes out before the slides are asked for, not even on a language switch.
    QVERIFY(bekle(dil.sec(QStringLiteral("en"))));
    QVERIFY(bekle(dil.sec(QStringLiteral("tr"))));
    // Gives a request sent by mistake time to arrive; counting at once would miss it.
    QTest::qWait(100);
    QCOMPARE(sunucu.istekler().size(), 0);
    // The provider reports yukleniyor even before iste(), so this state alone does not mean that a
    // request is on its way.
    QCOMPARE(senaryolar.durum(), GirisSenaryolari::Durum::yukleniyor);
    senaryolar.iste();
    // The second call must not start another load; the total of two requests at the end covers
    // this one and the language switch.
    senaryolar.iste();
    QVERIFY(degisim.wait(5000));
    QCOMPARE(senaryolar.durum(), GirisSenaryolari::Durum::hazir);
    QCOMPARE(senaryolar.dil(), QStringLiteral("tr"));
    QCOMPARE(senaryolar.liste().senaryolar.size(), 2);

    // A language switch loads again: readers see "loading" at once, then the new list.
    sunucu.yanitla("GET", QStringLiteral("/login"), Yanit::ham(503, QByteArray(), htmlBasliklari()));
    // The task is kept and not awaited yet, so no event loop runs before the next check. The
    // provider therefore has to drop to yukleniyor within the call to sec() itself.
    auto secim = dil.sec(QStringLiteral("en"));
    QCOMPARE(senaryolar.durum(), GirisSenaryolari::Durum::yukleniyor);
    QVERIFY(bekle(std::move(secim)));
    QTRY_COMPARE_WITH_TIMEOUT(senaryolar.durum(), GirisSenaryolari::Durum::hazir, 5000);
    QCOMPARE(senaryolar.dil(), QStringLiteral("en"));
    // The 503 leads to the English built-in slide, and the Turkish list loaded earlier is not
    // kept.
    QCOMPARE(senaryolar.liste().senaryolar, QList<GirisSenaryosu>{varsayilanSenaryo(QStringLiteral("en"))});
    const QList<AlinanIstek> istekler = sunucu.istekler();
    QCOMPARE(istekler.size(), 2);
    QCOMPARE(istekler[0].sorguDegeri(QStringLiteral("lang")), QStringLiteral("tr"));
    QCOMPARE(istekler[1].sorguDegeri(QStringLiteral("lang")), QStringLiteral("en"));
}

void TstGirisSenaryolari::eskiDilinSonucuAtilir() {
    GeciciVeriKlasoru klasor;
    YerelAyar ayar(klasor.yol());
    ayar.yukle();
    DilNotifier dil(ayar);
    BetikliSunucu sunucu;
    // Turkish answers late with two slides; English at once with none.
    sunucu.isle("GET", QStringLiteral("/login"), [](const AlinanIstek &istek) {
        // The delay makes the older request finish after the newer one, which is the order that
        // could overwrite the current language.
        if (istek.sorguDegeri(QStringLiteral("lang")) == u"tr")
            return Yanit::ham(200, kIkiSlayt.toUtf8(), htmlBasliklari()).gecikmeli(400);
        return Yanit::ham(200, QByteArray("<html></html>"), htmlBasliklari());
    });
    TokensizIstemci istemci;
    GirisSenaryolari senaryolar(dil, istemci, sunucu.url(QStringLiteral("/api/mobile")));
    senaryolar.iste();
    QVERIFY(bekle(dil.sec(QStringLiteral("en"))));
    QTRY_COMPARE_WITH_TIMEOUT(senaryolar.durum(), GirisSenaryolari::Durum::hazir, 5000);
    // Makes sure that the Turkish request really went out; without it the test could pass with no
    // late answer to discard.
    QVERIFY(sunucu.istekBekle(2));
    // 600 ms is longer than the 400 ms delay, so the Turkish answer has fallen due before the
    // final checks. Had it been accepted, the list would hold two slides.
    QTest::qWait(600);
    QCOMPARE(senaryolar.dil(), QStringLiteral("en"));
    QCOMPARE(senaryolar.liste().senaryolar, QList<GirisSenaryosu>{varsayilanSenaryo(QStringLiteral("en"))});
}

void TstGirisSenaryolari::demoSunucusununSayfasi_data() {
    QTest::addColumn<QString>("dil");
    QTest::addColumn<QString>("ilkBaslik");
    QTest::newRow("tr") << "tr"
                        << "Stok ve satış tek ekranda.";
    QTest::newRow("en") << "en"
                        << "Stock and sales on one screen.";
}

void TstGirisSenaryolari::demoSunucusununSayfasi() {
    QFETCH(QString, dil);
    QFETCH(QString, ilkBaslik);
    demo::DemoSunucuAyarlari ayarlar;
    ayarlar.gunluk = false;
    demo::DemoSunucu sunucu(ayarlar);
    // The server has to be running before apiAdresi() is used for the fetch.
    QVERIFY(sunucu.baslat());
    TokensizIstemci istemci;
    const GirisSenaryoListesi liste = bekle(girisSenaryolariniGetir(&istemci, sunucu.apiAdresi(), dil));
    QCOMPARE(liste.senaryolar.size(), 2);
    QCOMPARE(liste.senaryolar.first().baslik, ilkBaslik);
    QVERIFY(!liste.senaryolar.first().vurgu.isEmpty());
    QCOMPARE(liste.senaryolar.first().metrikler.size(), 3);
    // The code differs from the 0xF201 fallback, so the class on the demo page's last slide is one
    // the icon table knows.
    QCOMPARE(uint(liste.senaryolar.last().ikon().kod), 0xF571u);
}

} // namespace tst_giris_senaryolari

#include "tests/destek/test_kaydi.h"
// The macro stands outside the namespace and names the class in full. The .moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_giris_senaryolari::TstGirisSenaryolari)
#include "tst_giris_senaryolari.moc"
