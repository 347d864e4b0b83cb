// The home dashboard's screen: what it makes of the data (greeting, date line, channel order and
// state, shortcut widths, colours and icons, synchronisation time, stock tab), and offscreen on
// the scripted server on a fixed clock: the tiles by the channel switch, the parcels figure's
// colour, the timer and F5 reloading with an older answer dropped, an unchanged reload building
// nothing, and a shortcut's address opened only when it is a web address; which in-app routes a
// user's menu opens, and that the issued total's tile says what it leaves out.
#include "app/ekranlar/ana_sayfa/ana_sayfa_bicim.h"
#include "app/ekranlar/ana_sayfa/ana_sayfa_erisim.h"
#include "app/ekranlar/ana_sayfa/ana_sayfa_ekrani.h"
#include "app/ekranlar/ana_sayfa/ana_sayfa_ikonlari.h"
#include "app/ekranlar/ana_sayfa/ana_sayfa_kartlari.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_kpi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"

#include <QDesktopServices>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_ana_sayfa_ekrani {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kYol = QStringLiteral("/api/mobile/dashboard/ana-sayfa");

// Takes the place of the browser and the file manager: it notes the addresses the screen tries to
// open, and nothing really opens.
class Acilanlar : public QObject {
    Q_OBJECT
public:
    QList<QUrl> l;
public Q_SLOTS:
    // QDesktopServices calls this by its name as text, so it has to stay a slot named ac that
    // takes one QUrl.
    void ac(const QUrl &u) { l << u; }
};

QByteArray zarf(const Json &veri) {
    return QByteArray::fromStdString(Json{{"success", true}, {"data", veri}}.dump());
}

// One answer for the whole screen. Trendyol is the only channel in it, so the other eight count as
// not connected, and the three shortcuts come in a fixed order (file, web, in-app) that kisayollar
// relies on by index.
Json veri(bool eticaret, int bekleyen, int kritik, bool finans = true, bool stok = true) {
    Json v = {
        {"kullanici_ad", "ayşe yılmaz"},
        {"eticaret_aktif", eticaret},
        {"finans", {{"ciro", 1234.5}, {"ciro_adet", 4}}},
        {"kanallar",
         Json::array(
             {{{"kod", "trendyol"}, {"bugun", 5}, {"bekleyen", bekleyen}, {"bekleyen_kritik", kritik}}})},
        {"stok_uyarilari", {{"dp_az", Json::array({{{"id", 3}, {"ad", "Vida"}, {"mevcut_miktar", 2}}})}}},
        {"kisayollar", Json::array({{{"baslik", "Dosya"}, {"url", "file:///etc/passwd"}, {"genislik", "sm"}},
                                    {{"baslik", "Site"}, {"url", "https://ornek.com/a"}},
                                    {{"baslik", "Depo"}, {"link_tur", "ic"}, {"hedef", "/eticaret"}}})}};
    // The section is taken out rather than zeroed, as for a user the server sends no money
    // figures.
    if (!finans)
        v.erase("finans");
    if (!stok)
        v.erase("stok_uyarilari");
    return v;
}

// The order of the members matters: auth needs the server's address and oturum needs auth's
// container. They are built from top to bottom and destroyed in reverse, so nothing outlives what
// it uses.
struct Ortam {
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    Kapsayici oturum{auth.kapsayici, nullptr};

    int istek() const { return sunucu.istekSayisi(); }
};

// A Tuesday at 09:30, which gives the "Günaydın" and the "Salı, 6 Ocak 2026" expected below on any
// day the tests run.
QDateTime sabitSaat() {
    return QDateTime(QDate(2026, 1, 6), QTime(9, 30));
}

} // namespace

// The slots up to menudeAcik call the formatting and choosing functions directly; from ekran to
// kisayollar a whole screen runs against the scripted server, and the last one asks the tile grid
// alone.
class TstAnaSayfaEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows sit on the edges of the day's parts: 05:00, 12:00 and 18:00 already belong to the
    // new greeting, the minute before still to the old one.
    void selam_data() {
        QTest::addColumn<QTime>("saat");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("04:59") << QTime(4, 59) << ""
                               << "İyi geceler";
        // A name of blanks only counts as none, so no comma is left hanging after the greeting.
        QTest::newRow("05:00") << QTime(5, 0) << "  "
                               << "Günaydın";
        QTest::newRow("11:59") << QTime(11, 59) << "Ali"
                               << "Günaydın, Ali";
        QTest::newRow("12:00 büyük harf") << QTime(12, 0) << "IŞIL Kaya"
                                          << "İyi günler, Işıl";
        // The Turkish capital of i is İ, which a plain upper-casing would miss.
        QTest::newRow("17:59 küçük i") << QTime(17, 59) << "ilker"
                                       << "İyi günler, İlker";
        QTest::newRow("18:00 noktasız ı") << QTime(18, 0) << "ılgaz"
                                          << "İyi akşamlar, Ilgaz";
        // İ has to become a plain i; the language-neutral lower-casing would leave an extra
        // combining dot behind it.
        QTest::newRow("23:59 İ içte") << QTime(23, 59) << "SİBEL"
                                      << "İyi akşamlar, Sibel";
    }
    void selam() {
        QFETCH(QTime, saat);
        QFETCH(QString, ad);
        QFETCH(QString, beklenen);
        QCOMPARE(anaSayfaSelam(saat, ad), beklenen);
    }

    void bicimler() {
        QCOMPARE(anaSayfaTarihi(QDate(2026, 1, 6)), QStringLiteral("Salı, 6 Ocak 2026"));
        QCOMPARE(anaMiktar(0), QStringLiteral("0 adet"));
        QCOMPARE(anaMiktar(-3), QStringLiteral("-3 adet"));
        // Amounts are shown whole, and a half goes up: 2.4 gives 2 and 2.5 gives 3.
        QCOMPARE(anaMiktar(2.4), QStringLiteral("2 adet"));
        QCOMPARE(anaMiktar(2.5), QStringLiteral("3 adet"));
        QCOMPARE(anaMiktar(1500), QStringLiteral("1.500 adet"));
    }

    // Each class has a fixed width that is capped by ic, the room inside the card: xl is 280, but
    // only 250 where no more is there. full takes all the room, and an unknown class counts as md.
    void kisayolGenisligi_data() {
        QTest::addColumn<QString>("sinif");
        QTest::addColumn<int>("ic");
        QTest::addColumn<int>("genislik");
        QTest::newRow("sm") << "sm" << 400 << 120;
        QTest::newRow("md") << "md" << 400 << 160;
        QTest::newRow("lg") << "lg" << 400 << 210;
        QTest::newRow("xl") << "xl" << 400 << 280;
        QTest::newRow("xl dar kartta") << "xl" << 250 << 250;
        QTest::newRow("full") << "full" << 368 << 368;
        QTest::newRow("bilinmeyen") << "xxl" << 400 << 160;
    }
    void kisayolGenisligi() {
        QFETCH(QString, sinif);
        QFETCH(int, ic);
        QFETCH(int, genislik);
        QCOMPARE(anaKisayolGenisligi(sinif, ic), genislik);
    }

    // Accepted are exactly six hex digits, with or without the leading #, and with blanks around
    // them. The result is compared through name(), which writes lower case.
    void renk_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("renk"); // empty: unreadable
        QTest::newRow("diyez") << " #16A34A "
                               << "#16a34a";
        QTest::newRow("diyezsiz") << "16a34a"
                                  << "#16a34a";
        QTest::newRow("üç hane") << "#fff"
                                 << "";
        QTest::newRow("onaltılık değil") << "#12345G"
                                         << "";
        // Six characters after all, and a lenient number reader would take the sign; it is refused
        // because + is no hex digit.
        QTest::newRow("işaretli") << "+12345"
                                  << "";
        QTest::newRow("boş") << ""
                             << "";
    }
    void renk() {
        QFETCH(QString, metin);
        QFETCH(QString, renk);
        const std::optional<QColor> r = anaRenkOku(metin);
        QCOMPARE(r.has_value(), !renk.isEmpty());
        if (r)
            QCOMPARE(r->name(), renk);
    }

    void ikon_data() {
        QTest::addColumn<QString>("siniflar");
        QTest::addColumn<QString>("ad");
        QTest::newRow("yalın") << "fa-solid fa-house"
                               << "fa-house";
        // The style word does not decide: the search goes on to the name it knows.
        QTest::newRow("marka önde") << "fa-brands fa-house"
                                    << "fa-house";
        QTest::newRow("marka") << "fa-brands fa-whatsapp"
                               << "fa-whatsapp";
        // Without a known name the bolt is the fallback, and an empty text gets it too.
        QTest::newRow("yalnız stil") << "fa-solid"
                                     << "fa-bolt";
        QTest::newRow("bilinmeyen") << "fa-solid fa-unicorn"
                                    << "fa-bolt";
        QTest::newRow("boş") << ""
                             << "fa-bolt";
    }
    void ikon() {
        QFETCH(QString, siniflar);
        QFETCH(QString, ad);
        // Pins the size of the icon table, so adding or removing a name has to change this number
        // as well.
        QCOMPARE(anaSayfaIkonAdlari().size(), 93);
        // The expected icon comes from the same function, asked with an unknown word in front, so
        // this also shows that unknown words are skipped.
        QCOMPARE(anaSayfaIkonu(siniflar), anaSayfaIkonu(QStringLiteral("x ") + ad));
        if (ad == u"fa-whatsapp")
            QCOMPARE(anaSayfaIkonu(siniflar).stil, IkonStili::Marka);
        // Without this check a name missing from the table would pass, since both sides above
        // would then be the fallback.
        if (ad != u"fa-bolt")
            QVERIFY(anaSayfaIkonu(siniflar) != anaSayfaIkonu(QString()));
    }

    void kanallar() {
        AnaSayfaVerisi v;
        // Channels without any data are still listed, so the order always covers the whole
        // catalogue.
        QCOMPARE(anaKanalSirasi(v).size(), 9);
        // Web and n11 tie with 3 orders today; son30 breaks the tie, 9 against 5, and puts N11
        // first. The seven without data follow in the catalogue's order.
        v.kanallar.insert(QStringLiteral("web"),
                          AnaKanal{.kod = QStringLiteral("web"), .bugun = 3, .son30 = 5});
        v.kanallar.insert(QStringLiteral("n11"),
                          AnaKanal{.kod = QStringLiteral("n11"), .bugun = 3, .son30 = 9});
        // A code the catalogue does not know: it gets no place in the order but still counts in
        // the totals.
        v.kanallar.insert(QStringLiteral("x"),
                          AnaKanal{.kod = QStringLiteral("x"), .bugun = 1, .bekleyen = 2});
        QStringList sira;
        for (const AnaKanalTanimi &t : anaKanalSirasi(v))
            sira << t.etiket;
        QCOMPARE(sira, QStringList({"N11", "Web Sitesi", "Trendyol", "Hepsiburada", "Trendruum", "Pazarama",
                                    "idefix", "Shopier", "PTTAVM"}));
        const AnaKanalToplami t = anaKanalToplami(v);
        QCOMPARE(t.kanal, 3);
        // 3 + 3 + 1, the unknown channel included.
        QCOMPARE(t.bugun, 7);
        QCOMPARE(t.bekleyen, 2);
        QCOMPARE(anaKanalHali(AnaKanal{.bekleyen = 4}), AnaKanalHali::bekliyor);
        QCOMPARE(anaKanalHali(AnaKanal{.bekleyen = 4, .bekleyenKritik = 1}), AnaKanalHali::kritik);
        // Critical delays count only while something is waiting; with nothing pending the state
        // stays normal.
        QCOMPARE(anaKanalHali(AnaKanal{.bekleyen = 0, .bekleyenKritik = 2}), AnaKanalHali::normal);
        // Any figure other than zero counts as waiting, even a negative one.
        QCOMPARE(anaKanalHali(AnaKanal{.bekleyen = -1}), AnaKanalHali::bekliyor);
    }

    void senkron() {
        // A time without a zone is taken as it stands and only shortened to day, month, hour and
        // minute.
        QCOMPARE(anaSonSync(QStringLiteral("2026-01-05 14:30:00")),
                 std::optional<QString>(QStringLiteral("05.01 14:30")));
        // Text that is no time is shown unchanged rather than hidden, while blanks count as no
        // synchronisation at all.
        QCOMPARE(anaSonSync(QStringLiteral("dün")), std::optional<QString>(QStringLiteral("dün")));
        QCOMPARE(anaSonSync(QStringLiteral("  ")), std::nullopt);
        QCOMPARE(anaSonSync(std::nullopt), std::nullopt);
        // A time with a zone shows as this computer's clock reads it, never as UTC.
        const QDateTime utc(QDate(2026, 1, 5), QTime(11, 30), Qt::UTC);
        // Both texts name the same instant, as 14:30 at +03:00 is 11:30 UTC. The expected value is
        // worked out with toLocalTime, so the test holds in any time zone.
        QCOMPARE(anaSonSync(QStringLiteral("2026-01-05T11:30:00Z")),
                 std::optional<QString>(utc.toLocalTime().toString(QStringLiteral("dd.MM HH:mm"))));
        QCOMPARE(anaSonSync(QStringLiteral("2026-01-05 14:30:00+03:00")),
                 std::optional<QString>(utc.toLocalTime().toString(QStringLiteral("dd.MM HH:mm"))));
    }

    // The tab opened first is the first one that has products. The lists are filled from the back
    // here, so each step has to move the choice forward: dp_az, then et_az before it. With all of
    // them empty it is et_yok.
    void stokVarsayilani() {
        AnaSayfaVerisi v;
        QCOMPARE(anaStokVarsayilani(v), QStringLiteral("et_yok"));
        v.dpAz = {AnaStokUrun{.id = 1}};
        QCOMPARE(anaStokVarsayilani(v), QStringLiteral("dp_az"));
        v.etAz = {AnaStokUrun{.id = 2}};
        QCOMPARE(anaStokVarsayilani(v), QStringLiteral("et_az"));
    }

    // A menu holding the accounts' list and the web store, as the server cuts one to a user's rights.
    void menudeAcik_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<bool>("acik");
        QTest::newRow("modülün sayfası") << "/musteriler" << true;
        QTest::newRow("alt girdi sorgusuyla") << "/musteriler?tip=tumu" << true;
        // The query is not compared: the menu lists tip=tumu, yet the same path with tip=musteri
        // is open.
        QTest::newRow("girdinin yolu, başka sorgu") << "/musteriler?tip=musteri" << true;
        // The program's menu names it; this user's left it out.
        QTest::newRow("programın bildiği, kullanıcıda yok") << "/musteriler/yeni" << false;
        QTest::newRow("başka modül") << "/faturalar" << false;
        // No entry names this page, but it lies below a module the user has. That is not enough
        // for /musteriler/yeni above, which the program's own menu knows as an entry of its own.
        QTest::newRow("modülün altında, girdisiz") << "/eticaret/siparisler" << true;
        // A route lies below a module only when a slash follows the module's route; sharing its
        // first letters does not open it.
        QTest::newRow("aynı harflerle başlayan") << "/eticaretler" << false;
        // Support is open to a user whose menu does not name it, and so are the pages below it.
        QTest::newRow("destek") << "/destek" << true;
        QTest::newRow("desteğin altında") << "/destek/yeni" << true;
        QTest::newRow("boş") << "" << false;
    }
    void menudeAcik() {
        QFETCH(QString, rota);
        QFETCH(bool, acik);
        // The separator among the entries has no route, and the row with the empty route must not
        // be matched with it.
        SunucuMenuAgaci menu;
        SunucuMenuModul cari{.anahtar = QStringLiteral("musteriler"), .rota = QStringLiteral("/musteriler")};
        cari.altlar = {SunucuMenuAlt{.anahtar = QStringLiteral("cari-tumu"),
                                     .rota = QStringLiteral("/musteriler?tip=tumu")},
                       SunucuMenuAlt{.anahtar = QStringLiteral("ayrac"), .ayrac = true}};
        menu.moduller = {cari, SunucuMenuModul{.anahtar = QStringLiteral("eticaret"),
                                               .rota = QStringLiteral("/eticaret")}};
        QCOMPARE(anaMenudeAcik(menu, rota), acik);
    }

    // kpi is the number of figure tiles: three for the money and one for the parcels, so 3 + 1 = 4
    // with both and 0 with neither. tarihSonu is how the date line has to end.
    void ekran_data() {
        QTest::addColumn<bool>("eticaret");
        QTest::addColumn<int>("bekleyen");
        QTest::addColumn<int>("kritik");
        QTest::addColumn<int>("kpi");
        QTest::addColumn<QString>("tarihSonu");
        QTest::addColumn<bool>("finans");
        QTest::addColumn<bool>("stok");
        QTest::newRow("kanallar kapalı") << false << 0 << 0 << 3 << "2026" << true << true;
        QTest::newRow("bekleyen yok") << true << 0 << 0 << 4 << " · bekleyen kargo yok" << true << true;
        QTest::newRow("bekleyen") << true << 1234 << 0 << 4 << "sipariş geldi" << true << true;
        QTest::newRow("gecikmeli") << true << 4 << 2 << 4 << "sipariş geldi" << true << true;
        // A user the server sends no money figures sees none, not zeros; with neither the money
        // nor the channels no figure row at all; without stock warnings no stock card.
        QTest::newRow("parasız") << true << 4 << 0 << 1 << "sipariş geldi" << false << true;
        QTest::newRow("parasız, kanalsız") << false << 0 << 0 << 0 << "2026" << false << true;
        QTest::newRow("stoksuz") << true << 4 << 0 << 1 << "sipariş geldi" << false << false;
        QTest::newRow("yalnız kısayollar") << false << 0 << 0 << 0 << "2026" << false << false;
    }
    void ekran() {
        QFETCH(bool, eticaret);
        QFETCH(int, bekleyen);
        QFETCH(int, kritik);
        QFETCH(int, kpi);
        QFETCH(QString, tarihSonu);
        QFETCH(bool, finans);
        QFETCH(bool, stok);
        Ortam o;
        o.sunucu.yanitla("GET", kYol, 200, zarf(veri(eticaret, bekleyen, kritik, finans, stok)));
        AnaSayfaEkrani e(o.oturum, {.saat = sabitSaat});
        e.resize(1400, 860);
        e.show();
        QVERIFY(QTest::qWaitFor([&] { return e.govde() != nullptr; }, 5000));
        QCOMPARE(e.findChild<QLabel *>(QStringLiteral("selam"))->text(), QStringLiteral("Günaydın, Ayşe"));
        const QString tarih = e.findChild<QLabel *>(QStringLiteral("tarihSatiri"))->text();
        QVERIFY2(tarih.startsWith(u"Salı, 6 Ocak 2026") && tarih.endsWith(tarihSonu), qPrintable(tarih));
        QLabel *bekleyenYazi = e.findChild<QLabel *>(QStringLiteral("bekleyenKargo"));
        // The waiting parcels have a label of their own beside the date line, which exists only
        // when the channels are on and something is waiting.
        QCOMPARE(bekleyenYazi != nullptr, eticaret && bekleyen > 0);
        if (bekleyen == 1234)
            QCOMPARE(bekleyenYazi->text(), QStringLiteral(" · 1.234 sipariş kargo bekliyor"));
        const QWidget *kpiler = e.findChild<QWidget *>(QStringLiteral("kpiler"));
        QCOMPARE(kpiler ? kpiler->findChildren<DpxKpi *>().size() : 0, kpi);
        // With no tiles the row itself has to be missing, so that no empty strip stays on the
        // screen.
        QCOMPARE(kpiler != nullptr, kpi > 0);
        // Counting alone would not show which tiles are there, so the turnover tile is looked for
        // by the end of its caption.
        bool ciroVar = false;
        for (const DpxKpi *k : e.findChildren<DpxKpi *>())
            ciroVar = ciroVar || k->ayar().baslik.endsWith(u" cirosu");
        QCOMPARE(ciroVar, finans);
        // The issued total says which invoices it leaves out, as the reports leave them out.
        for (const DpxKpi *k : e.findChildren<DpxKpi *>())
            if (k->ayar().baslik.endsWith(u" cirosu"))
                QCOMPARE(k->ayar().not_,
                         QStringLiteral("4 sipariş · kesilen fatura 0,00\u00a0₺ (hatalılar hariç)"));
        QCOMPARE(e.findChild<QWidget *>(QStringLiteral("eticaretKarti")) != nullptr, eticaret);
        if (eticaret) {
            const DpxKpi *kargo = e.findChild<DpxKpi *>(QStringLiteral("kargoKpi"));
            const std::optional<QColor> renk = kargo->ayar().degerRengi;
            // With nothing waiting the figure keeps its usual colour; the tile's tone changes as
            // well, from green to amber.
            QCOMPARE(renk.has_value(), bekleyen > 0);
            if (kritik > 0)
                QVERIFY(kargo->ayar().not_.endsWith(u" · 2 kritik gecikme"));
            QCOMPARE(kargo->ayar().ton.ton(), bekleyen > 0 ? DpxRenk::amber : DpxRenk::yesil);
            QVERIFY(e.findChild<QWidget *>(QStringLiteral("kanal_trendyol")));
            // The channels that are not connected, in the catalogue's order after the caption.
            QStringList bagliDegil;
            // The caption is a label too and comes first; Trendyol is connected and so is missing
            // from the list.
            for (const QLabel *l :
                 e.findChild<QWidget *>(QStringLiteral("bagliDegil"))->findChildren<QLabel *>())
                bagliDegil << l->text();
            QCOMPARE(bagliDegil, QStringList({"Bağlı değil:", "Web Sitesi", "Hepsiburada", "Trendruum",
                                              "Pazarama", "idefix", "N11", "Shopier", "PTTAVM"}));
        }
        // The stock card stands on the left without the channels, else in the right column; the
        // shortcuts alone take the whole row.
        QWidget *sag = e.findChild<QWidget *>(QStringLiteral("sagSutun"));
        QCOMPARE(e.findChild<QWidget *>(QStringLiteral("stokKarti")) != nullptr, stok);
        if (!stok) {
            // The width is known only once the layout has run, hence the repeated check. Above 400
            // the column has the whole row, which it gets only without the channels' card.
            QTRY_COMPARE(sag->width() > 400, !eticaret);
            return;
        }
        QCOMPARE(sag->findChild<QWidget *>(QStringLiteral("stokKarti")) != nullptr, eticaret);
        // dp_az is the only list with a product in veri, so its tab is the one chosen at the
        // start.
        QCOMPARE(e.seciliStokSekmesi(), QStringLiteral("dp_az"));
    }

    // The timer and F5 reload; an older answer arriving after a newer one is dropped; a reload
    // whose data did not change builds nothing again.
    void yenileme() {
        Ortam o;
        o.sunucu.yanitla("GET", kYol, 200, zarf(veri(true, 1, 0)));
        AnaSayfaEkrani e(o.oturum, {.saat = sabitSaat, .aralik = std::chrono::milliseconds(100)});
        e.show();
        QVERIFY(QTest::qWaitFor([&] { return e.govde() != nullptr; }, 5000));
        // The first load and at least two rounds of the 100 ms timer, all with the same answer.
        QVERIFY(QTest::qWaitFor([&] { return o.istek() >= 3; }, 5000));
        QCOMPARE(e.kurulumSayisi(), 1);
        // From here on only F5 may send requests, or the counts of once + 1 and once + 2 would not
        // hold.
        e.zamanlayici().stop();
        // The user's stock tab outlives the reloads.
        QCOMPARE(e.seciliStokSekmesi(), QStringLiteral("dp_az"));
        // Picks an empty tab on purpose: the default rule would go back to dp_az, so a later
        // et_yok can only be the user's choice kept.
        e.stokSekmesiSec(QStringLiteral("et_yok"));

        // F5 twice: the first answer is slow and comes last; only the second one counts.
        Json eski = veri(true, 1, 0);
        eski["kullanici_ad"] = "Eski";
        Json yeni = veri(true, 1, 0);
        yeni["kullanici_ad"] = "Yeni";
        // One answer for each request in turn: the first F5 gets "Eski" after 600 ms, the second
        // "Yeni" at once.
        o.sunucu.yanitla("GET", kYol,
                         QList<Yanit>{Yanit{.govde = zarf(eski)}.gecikmeli(600), Yanit{.govde = zarf(yeni)}});
        const int once = o.istek();
        QTest::keyClick(&e, Qt::Key_F5);
        // The first request has to reach the server before the second key press, or the slow
        // answer could go to the wrong one.
        QVERIFY(QTest::qWaitFor([&] { return o.istek() == once + 1; }, 5000));
        QTest::keyClick(&e, Qt::Key_F5);
        QVERIFY(QTest::qWaitFor([&] { return o.istek() == once + 2; }, 5000));
        QVERIFY(QTest::qWaitFor(
            [&] { return e.findChild<QLabel *>(QStringLiteral("selam"))->text() == u"Günaydın, Yeni"; },
            5000));
        // Longer than the 600 ms delay, so the old answer has had its time to arrive; checked
        // earlier, the greeting would prove nothing.
        QTest::qWait(900);
        QCOMPARE(e.findChild<QLabel *>(QStringLiteral("selam"))->text(), QStringLiteral("Günaydın, Yeni"));
        QCOMPARE(e.seciliStokSekmesi(), QStringLiteral("et_yok"));
        // The kept tab has no products, so the list view is not shown.
        QCOMPARE(e.findChild<AnaStokKarti *>(QStringLiteral("stokKarti"))->liste()->isVisibleTo(&e), false);
        // With a modifier F5 is not ours.
        QTest::keyClick(&e, Qt::Key_F5, Qt::ControlModifier);
        // Gives a request sent by mistake time to reach the server before the count is compared.
        QTest::qWait(100);
        QCOMPARE(o.istek(), once + 2);
    }

    void hataVeTekrar() {
        Ortam o;
        o.sunucu.yanitla("GET", kYol, 404, "<html></html>", {{"Content-Type", "text/html"}});
        AnaSayfaEkrani e(o.oturum);
        e.show();
        QVERIFY(QTest::qWaitFor([&] { return !e.hataMetni().isEmpty(); }, 5000));
        QCOMPARE(e.hataMetni(), AnaSayfaHata::kDesteklenmiyor);
        // The server's answer is exchanged before the click, so only the retry can bring the body
        // and clear the error text.
        o.sunucu.yanitla("GET", kYol, 200, zarf(veri(false, 0, 0)));
        QAbstractButton *tekrar = e.findChild<QAbstractButton *>(QStringLiteral("tekrarDene"));
        QVERIFY(tekrar);
        QTest::mouseClick(tekrar, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return e.govde() != nullptr; }, 5000));
        QVERIFY(e.hataMetni().isEmpty());
    }

    // A "file:" shortcut opens nothing; a web one opens in the browser; an in-app one its route.
    void kisayollar() {
        Ortam o;
        o.sunucu.yanitla("GET", kYol, 200, zarf(veri(false, 0, 0)));
        Acilanlar acilan;
        // A handler for file: as well, so an attempt to open the first shortcut would be noted in
        // acilan instead of reaching the desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &acilan, "ac");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &acilan, "ac");
        AnaSayfaEkrani e(o.oturum);
        e.resize(1400, 860);
        e.show();
        QVERIFY(QTest::qWaitFor([&] { return e.govde() != nullptr; }, 5000));
        const QList<QPushButton *> b = e.findChildren<QPushButton *>(QStringLiteral("kisayol"));
        // The file: shortcut is still shown; it is the click that does nothing.
        QCOMPARE(b.size(), 3);
        QTRY_COMPARE(b[0]->width(), 120);
        b[0]->click();
        QVERIFY(acilan.l.isEmpty());
        b[1]->click();
        QCOMPARE(acilan.l, QList<QUrl>({QUrl(QStringLiteral("https://ornek.com/a"))}));
        b[2]->click();
        QCOMPARE(o.oturum.al<SeciliRota>().deger(), QStringLiteral("/eticaret"));
        // The in-app shortcut changes only the chosen route and hands nothing to the desktop.
        QCOMPARE(acilan.l.size(), 1);
        // The handlers hold for the whole process and point to the local acilan, so they are taken
        // back before it goes out of scope.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    // The tile rows stay even: no tile is left alone on a row at a fraction of the width, where
    // its caption would be cut.
    void izgaraSatirlariDengeli_data() {
        // At 704 three columns would fit, but four tiles would then stand 3 + 1, so two columns
        // make it 2 + 2. Five stay at 3 + 2 and seven at 4 + 3, since no tile is alone there.
        QTest::addColumn<int>("adet");
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("sutun");
        QTest::newRow("dört, üçü sığar") << 4 << 704 << 2;
        QTest::newRow("dört, dördü sığar") << 4 << 950 << 4;
        QTest::newRow("beş, üçü sığar") << 5 << 704 << 3;
        QTest::newRow("üç, üçü sığar") << 3 << 704 << 3;
        QTest::newRow("yedi, dördü sığar") << 7 << 950 << 4;
        QTest::newRow("dar") << 4 << 300 << 1;
    }
    void izgaraSatirlariDengeli() {
        QFETCH(int, adet);
        QFETCH(int, genislik);
        QFETCH(int, sutun);
        AnaIzgara izgara(220, 14, true);
        for (int i = 0; i < adet; ++i)
            izgara.ekle(new QLabel(QString::number(i)));
        // The number of columns is asked for a given width, so the grid need not be shown or laid
        // out first.
        QCOMPARE(izgara.sutunSayisi(genislik), sutun);
    }
};

} // namespace tst_ana_sayfa_ekrani

#include "tests/destek/test_kaydi.h"
// Acilanlar has Q_OBJECT in this .cpp as well, so the .moc included below serves both classes.
QTEST_MAIN(tst_ana_sayfa_ekrani::TstAnaSayfaEkrani)
#include "tst_ana_sayfa_ekrani.moc"
