// How the agency shows the server's codes, dates and amounts, who may see a right-bound control,
// and which connect addresses reach the browser: tables of the values a server may send.
#include "app/ekranlar/dijital/dijital_baslik.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_yetki.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::dijital;

namespace tst_dijital_gorunum {

// Runs the values a server may send through the module's functions for labels, colours, dates,
// amounts, rights and addresses, and compares what comes back. Qt Test calls a slot ending in
// _data first to fill a table, then calls the slot of the same name once for each row, where
// QFETCH reads the cells by column name. Slots without a table check fixed lists and keys
// directly. The class has no fields, so the cases share nothing and do not depend on their order.
// A failed check leaves its slot at once, so the later checks for that row do not run.
class TstDijitalGorunum : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void durum_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("etiket");
        // QRgb is an unsigned int laid out as 0xAARRGGBB, so the leading FF means fully opaque. Qt
        // Test checks the type of each cell against its column, so a colour must be streamed as an
        // unsigned value.
        QTest::addColumn<QRgb>("zemin");
        QTest::addColumn<QRgb>("yazi");
        QTest::newRow("waiting for approval") << "onay_bekliyor"
                                              << "Onay Bekliyor" << 0xFFFFF7EDu << 0xFFC2410Cu;
        // Two codes lead to one label and one pair of colours, here and in the next row. A change
        // to either code's look has to be made to both.
        QTest::newRow("waiting is planned") << "beklemede"
                                            << "Planlandı" << 0xFFEFF6FFu << 0xFF1D4ED8u;
        QTest::newRow("planned shares it") << "planlandi"
                                           << "Planlandı" << 0xFFEFF6FFu << 0xFF1D4ED8u;
        QTest::newRow("failed") << "hata"
                                << "Hata" << 0xFFFEF2F2u << 0xFFDC2626u;
        QTest::newRow("ai approval") << "ai_onay_bekliyor"
                                     << "AI Onayı Bekliyor" << 0xFFF5F3FFu << 0xFF6D28D9u;
        QTest::newRow("in work, the module's slate") << "isleniyor"
                                                     << "İşleniyor" << 0xFFEEF2F7u << 0xFF475569u;
        // A known code with the same colours as the unknown ones below: only the label, "Pasif"
        // rather than "pasif", shows that the code was recognised.
        QTest::newRow("passive") << "pasif"
                                 << "Pasif" << 0xFFF8FAFCu << 0xFF94A3B8u;
        // Status codes are matched by exact case, unlike platform codes, so "ONAYLANDI" comes back
        // as its own label in the fallback grey.
        QTest::newRow("capitals are not matched") << "ONAYLANDI"
                                                  << "ONAYLANDI" << 0xFFF8FAFCu << 0xFF94A3B8u;
        QTest::newRow("unknown shows itself") << "arsiv"
                                              << "arsiv" << 0xFFF8FAFCu << 0xFF94A3B8u;
        // An empty code would leave a pill with no text, so it gets a dash instead of showing
        // itself.
        QTest::newRow("empty") << ""
                               << "—" << 0xFFF8FAFCu << 0xFF94A3B8u;
    }
    void durum() {
        QFETCH(QString, kod);
        QFETCH(QString, etiket);
        QFETCH(QRgb, zemin);
        QFETCH(QRgb, yazi);
        QCOMPARE(durumAdi(kod), etiket);
        QCOMPARE(durumZemini(kod).rgba(), zemin);
        QCOMPARE(durumRengi(kod).rgba(), yazi);
        // The pill must agree with the three separate functions, so a list that draws pills and a
        // view that asks for the label or a colour alone show the same status alike. It carries no
        // icon.
        const DpxPill::Veri pil = durumPiliVerisi(kod);
        QCOMPARE(pil.metin, etiket);
        QCOMPARE(pil.arka.rgba(), zemin);
        QCOMPARE(pil.yazi.rgba(), yazi);
        QVERIFY(pil.ikon.bos());
    }

    void platform_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QRgb>("renk");
        // The u suffix on the glyph cells matters: 0xF16D without it is an int, which does not
        // match a uint column.
        QTest::addColumn<uint>("glif");
        QTest::addColumn<bool>("marka");
        QTest::newRow("capitals") << "INSTAGRAM"
                                  << "Instagram" << 0xFFE1306Cu << 0xF16Du << true;
        QTest::newRow("facebook") << "facebook"
                                  << "Facebook" << 0xFF1877F2u << 0xF09Au << true;
        QTest::newRow("twitter is X") << "twitter"
                                      << "X" << 0xFF0F172Au << 0xE61Bu << true;
        QTest::newRow("business profile") << "gbp"
                                          << "Google İşletme" << 0xFF34A853u << 0xF1A0u << true;
        // An unknown platform keeps its code as the name with the first letter raised, and takes
        // the general colour and a glyph that is not from the brand style.
        QTest::newRow("unknown") << "pinterest"
                                 << "Pinterest" << 0xFF2563EBu << 0xF0ACu << false;
        // Turkish casing would raise the i to a dotted İ and give "İnstax"; the name must not
        // follow that rule.
        QTest::newRow("unknown, plain capital I") << "instax"
                                                  << "Instax" << 0xFF2563EBu << 0xF0ACu << false;
        QTest::newRow("empty") << ""
                               << "" << 0xFF2563EBu << 0xF0ACu << false;
    }
    void platform() {
        QFETCH(QString, kod);
        QFETCH(QString, ad);
        QFETCH(QRgb, renk);
        QFETCH(uint, glif);
        QFETCH(bool, marka);
        QCOMPARE(platformAdi(kod), ad);
        QCOMPARE(platformRengi(kod).rgba(), renk);
        const Ikon ikon = platformIkonu(kod);
        // The cast gives both sides of QCOMPARE the column's type. The style is checked apart from
        // the code, since a glyph is chosen by both.
        QCOMPARE(uint(ikon.kod), glif);
        QCOMPARE(ikon.stil == IkonStili::Marka, marka);
    }

    void etiketler_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("etiket");
        // A missing content type counts as an ordinary post, not as a dash the way an empty status
        // does.
        QTest::newRow("empty is a post") << ""
                                         << "Gönderi";
        QTest::newRow("capital reel") << "REEL"
                                      << "Reels";
        QTest::newRow("carousel") << "carousel"
                                  << "Galeri";
        // Matching ignores case, as the "REEL" row shows, but the fallback returns the text as it
        // was sent and not a lowered copy.
        QTest::newRow("unknown keeps its case") << "Podcast"
                                                << "Podcast";
    }
    void etiketler() {
        QFETCH(QString, tur);
        QFETCH(QString, etiket);
        QCOMPARE(icerikTuruAdi(tur), etiket);
    }

    void hizmetTipleri() {
        const QList<DjHizmetTipi> &tipler = djHizmetTipleri();
        // The size is checked first, so an empty list ends the slot here before first() and last()
        // are called on it.
        QCOMPARE(tipler.size(), 7);
        QCOMPARE(tipler.first().kod, QStringLiteral("sosyal_medya"));
        QCOMPARE(tipler.last().etiket, QStringLiteral("Karma Paket"));
        QCOMPARE(hizmetTipiAdi(QStringLiteral("meta_ads")), QStringLiteral("Meta Ads Yönetimi"));
        // A service code outside the list is its own label.
        QCOMPARE(hizmetTipiAdi(QStringLiteral("baska")), QStringLiteral("baska"));
    }

    void tarihler_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("tarihSaat");
        QTest::addColumn<QString>("saat");
        // A time of exactly midnight is taken as no time given, so it shows the same as a date
        // alone and its hour text is empty.
        QTest::newRow("midnight has no time") << "2025-03-05 00:00:00"
                                              << "05.03.2025"
                                              << "";
        QTest::newRow("date alone") << "2025-03-05"
                                    << "05.03.2025"
                                    << "";
        QTest::newRow("space, minutes only") << "2025-03-05 14:07"
                                             << "05.03.2025 14:07"
                                             << "14:07";
        QTest::newRow("T with seconds") << "2025-03-05T09:30:00"
                                        << "05.03.2025 09:30"
                                        << "09:30";
        QTest::newRow("fraction") << "2025-03-05T09:30:00.250"
                                  << "05.03.2025 09:30"
                                  << "09:30";
        // The zone is applied and the UTC fields are shown: 10:00 at +03:00 is 07:00 UTC. The
        // clock of the machine plays no part.
        QTest::newRow("offset shows UTC fields") << "2025-03-05T10:00:00+03:00"
                                                 << "05.03.2025 07:00"
                                                 << "07:00";
        // The shift can change the date too: 01:00 on 5 March at +03:00 is 22:00 on 4 March in
        // UTC.
        QTest::newRow("offset crossing the day") << "2025-03-05T01:00:00+03:00"
                                                 << "04.03.2025 22:00"
                                                 << "22:00";
        QTest::newRow("Z") << "2025-03-05T14:07:00Z"
                           << "05.03.2025 14:07"
                           << "14:07";
        QTest::newRow("date alone, spaces around") << "  2025-03-05 "
                                                   << "05.03.2025"
                                                   << "";
        // February has no 30th, so nothing is read and the text is shown as it came, not moved on
        // to 2 March.
        QTest::newRow("a day the month lacks") << "2025-02-30"
                                               << "2025-02-30"
                                               << "";
        QTest::newRow("not a date") << "yarın"
                                    << "yarın"
                                    << "";
        QTest::newRow("empty") << ""
                               << "—"
                               << "";
    }
    void tarihler() {
        QFETCH(QString, metin);
        QFETCH(QString, tarihSaat);
        QFETCH(QString, saat);
        // The local QString tarihSaat hides the function of that name, so the call needs the
        // namespace in front.
        QCOMPARE(dijital::tarihSaat(metin), tarihSaat);
        QCOMPARE(saatMetni(metin), saat);
        // Whether a date was read is worked out from the row: a text that is shown unchanged was
        // not read. Empty text needs the second condition, because it shows a dash and so differs
        // from its input. A new row for an unreadable text has to expect that same text back for
        // this to hold.
        QCOMPARE(tarihOku(metin).has_value(), tarihSaat != metin && !metin.isEmpty());
    }

    // The day of a text, whichever way it is read: a date alone as it stands, a time with a zone
    // by its UTC day.
    void gunler_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QDate>("gun");
        QTest::newRow("date alone") << "2025-03-05" << QDate(2025, 3, 5);
        QTest::newRow("spaces around") << " 2025-03-05  " << QDate(2025, 3, 5);
        QTest::newRow("late in the day") << "2025-03-05 23:59:59" << QDate(2025, 3, 5);
        QTest::newRow("offset crossing the day") << "2025-03-05T01:00:00+03:00" << QDate(2025, 3, 4);
        // Half past eleven at night in UTC stays on 31 December; read by the local clock of a
        // machine at +03:00 it would fall on 1 January.
        QTest::newRow("Z") << "2025-12-31T23:30:00Z" << QDate(2025, 12, 31);
        QTest::newRow("a day the month lacks") << "2025-02-30" << QDate();
        // As long as a real date, so a reader that went by length alone would take it for one.
        QTest::newRow("ten characters, not a date") << "2025-03-5x" << QDate();
        QTest::newRow("not a date") << "yarın" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void gunler() {
        QFETCH(QString, metin);
        QFETCH(QDate, gun);
        const std::optional<QDate> okunan = tarihGunu(metin);
        // A null QDate in the table stands for nothing read, and value_or maps an empty result
        // onto it.
        QCOMPARE(okunan.value_or(QDate()), gun);
        // Without this check, a result holding an invalid date would pass the comparison above as
        // if nothing had been read.
        QCOMPARE(okunan.has_value(), gun.isValid());
    }

    void gunVeAy_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("month key") << "2025-03"
                                   << "Mart 2025";
        // The heading needs only the year and month; a day after them is ignored and the month may
        // lack its leading zero.
        QTest::newRow("day key, one-digit month") << "2025-3-15"
                                                  << "Mart 2025";
        QTest::newRow("december") << "2024-12"
                                  << "Aralık 2024";
        // Months outside 1 to 12 have no name, so the key itself is returned, here and for month
        // zero.
        QTest::newRow("month 13") << "2025-13"
                                  << "2025-13";
        QTest::newRow("month zero") << "2025-00"
                                    << "2025-00";
        QTest::newRow("no dash") << "202503"
                                 << "202503";
        QTest::newRow("words") << "2025-mart"
                               << "2025-mart";
    }
    void gunVeAy() {
        QFETCH(QString, anahtar);
        QFETCH(QString, baslik);
        QCOMPARE(ayBasligi(anahtar), baslik);
    }

    void gunAnahtari() {
        QCOMPARE(tarihAnahtari(QDate(2025, 3, 5)), QStringLiteral("2025-03-05"));
        // Month and day are padded to two digits but the year is not, so the year 987 gives
        // "987-11-20" and not "0987-11-20".
        QCOMPARE(tarihAnahtari(QDate(987, 11, 20)), QStringLiteral("987-11-20"));
    }

    void para_data() {
        QTest::addColumn<double>("tutar");
        QTest::addColumn<QString>("metin");
        QTest::newRow("decimals") << 1234.5 << "1.234,50 ₺";
        // A whole amount drops its decimals, while any other shows exactly two. Dots group the
        // thousands and a comma starts the decimals.
        QTest::newRow("whole") << 1000.0 << "1.000 ₺";
        QTest::newRow("negative millions") << -1234567.891 << "-1.234.567,89 ₺";
        QTest::newRow("zero") << 0.0 << "0 ₺";
        // Wholeness is judged before rounding: 2.999 is not whole, so it keeps two decimals and
        // rounds to "3,00", not "3".
        QTest::newRow("not whole rounds up") << 2.999 << "3,00 ₺";
        QTest::newRow("small") << 1.25 << "1,25 ₺";
    }
    void para() {
        QFETCH(double, tutar);
        QFETCH(QString, metin);
        QCOMPARE(tl(tutar), metin);
    }

    // A read view shows while the rights load; a write control only for a right the server gave.
    void yetki_data() {
        QTest::addColumn<int>("hal"); // 0 loading, 1 loaded, 2 failed before a value, 3 reload failed
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<bool>("gorunur");
        QTest::addColumn<bool>("yazilir");
        QTest::newRow("loading, view") << 0 << "view" << true << false;
        // While the rights load, even a control whose right will turn out to be missing is
        // visible, but it cannot be used to write.
        QTest::newRow("loading, delete") << 0 << "dijital.delete" << true << false;
        QTest::newRow("failed first read") << 2 << "create" << true << false;
        QTest::newRow("held") << 1 << "create" << true << true;
        QTest::newRow("held with prefix") << 1 << "dijital.edit" << true << true;
        // The one case that hides a control: the rights were read without error and this one is
        // not among them.
        QTest::newRow("not held") << 1 << "delete" << false << false;
        // The older value still holds the create right, but the error beside it is enough to
        // refuse the write.
        QTest::newRow("reload failed keeps the view, not the write") << 3 << "create" << true << false;
    }
    void yetki() {
        QFETCH(int, hal);
        QFETCH(QString, anahtar);
        QFETCH(bool, gorunur);
        QFETCH(bool, yazilir);
        DjYetki verilen;
        // The delete right is left at its default, and the "not held" row depends on that.
        verilen.view = verilen.create = verilen.edit = true;
        SaglayiciDurumu<DjYetki> durum;
        // State 3 passes through both blocks and ends with a value and an error together. State 0
        // passes through neither, so it relies on a new SaglayiciDurumu starting out as loading.
        if (hal == 1 || hal == 3) {
            durum.yukleniyor = false;
            durum.deger = verilen;
        }
        if (hal == 2 || hal == 3) {
            durum.yukleniyor = false;
            durum.hata = std::make_exception_ptr(std::runtime_error("okunamadı"));
        }
        QCOMPARE(djYetkiVar(durum, anahtar), gorunur);
        QCOMPARE(djYazmaYetkisiVar(durum, anahtar), yazilir);
    }

    void baglantiAdresi_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("acilan"); // "" when refused
        QTest::addColumn<QString>("panel");  // "" for the https panel
        // Only the scheme and host of the server address are kept, so "/api/mobile" does not end
        // up in front of the path.
        QTest::newRow("path after the server's root, not its API path")
            << "/_demo/dijital/baglan?platform=linkedin"
            << "https://sunucu.tarvix.local/_demo/dijital/baglan?platform=linkedin"
            << "https://sunucu.tarvix.local/api/mobile";
        QTest::newRow("path on the stand-in of this machine")
            << "/_demo/dijital/baglan?platform=facebook"
            << "http://127.0.0.1:8123/_demo/dijital/baglan?platform=facebook"
            << "http://127.0.0.1:8123/api/mobile";
        QTest::newRow("path on a plain http server elsewhere") << "/_demo/dijital/baglan"
                                                               << ""
                                                               << "http://sunucu.ornek.com/api/mobile";
        // The allowance for this machine covers paths only; a whole address has to be https even
        // when it names the same host and port as the server.
        QTest::newRow("whole plain http address on this machine") << "http://127.0.0.1:8123/baglan"
                                                                  << ""
                                                                  << "http://127.0.0.1:8123";
        QTest::newRow("https") << "https://www.facebook.com/dialog/oauth?x=1"
                               << "https://www.facebook.com/dialog/oauth?x=1"
                               << "";
        QTest::newRow("panel path") << "/_demo/dijital/baglan?platform=instagram"
                                    << "https://panel.tarvix.local/_demo/dijital/baglan?platform=instagram"
                                    << "";
        QTest::newRow("blanks around") << "  https://linkedin.com/oauth  "
                                       << "https://linkedin.com/oauth"
                                       << "";
        QTest::newRow("plain http") << "http://www.facebook.com/dialog/oauth"
                                    << ""
                                    << "";
        QTest::newRow("another scheme") << "file:///etc/passwd"
                                        << ""
                                        << "";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << ""
                                    << "";
        // In a URL the text before the @ is a user name, so the host here is kotu.example although
        // the address starts like the panel's. It is refused despite being https.
        QTest::newRow("user part names another host") << "https://panel.tarvix.local@kotu.example/x"
                                                      << ""
                                                      << "";
        // Ordinary URL resolving would read the two slashes as the start of a new host. Here the
        // text is joined behind the panel's host, so both slashes stay in the path.
        QTest::newRow("protocol-relative stays on the panel") << "//kotu.example/x"
                                                              << "https://panel.tarvix.local//kotu.example/x"
                                                              << "";
        QTest::newRow("relative without slash") << "baglan"
                                                << ""
                                                << "";
        QTest::newRow("blank") << "   "
                               << ""
                               << "";
    }
    void baglantiAdresi() {
        QFETCH(QString, adres);
        QFETCH(QString, acilan);
        QFETCH(QString, panel);
        // An empty panel cell picks the default https panel, which keeps the rows that do not
        // depend on the server short.
        const std::optional<QUrl> url = djBaglantiAdresi(
            adres, QUrl(panel.isEmpty() ? QStringLiteral("https://panel.tarvix.local") : panel));
        // A refused address becomes a null QString, which compares equal to the "" in the table.
        QCOMPARE(url ? url->toString() : QString(), acilan);
    }

    void baslikSekmeleri() {
        const QList<DpxSekme> sekmeler = DijitalBaslik::sekmeler();
        // The count comes before the fixed positions below, which at() would assert on if the list
        // were shorter. Adding or moving a tab means updating both.
        QCOMPARE(sekmeler.size(), 12);
        QCOMPARE(sekmeler.at(8).anahtar, QStringLiteral("raporlar"));
        QCOMPARE(sekmeler.at(8).etiket, QStringLiteral("Raporlar"));
        QCOMPARE(sekmeler.at(1).hedef, QStringLiteral("/dijital-operasyonlar/musteriler"));
        QCOMPARE(sekmeler.at(5).hedef, QStringLiteral("/dijital-operasyonlar/gonderi-hazirla"));
        // Each tab needs an icon and a target under the module's path; a failure prints the tab's
        // key, since the loop alone would not tell which one it was.
        for (const DpxSekme &s : sekmeler)
            QVERIFY2(!s.simge.bos() && s.hedef.startsWith(QLatin1String("/dijital-operasyonlar")),
                     qPrintable(s.anahtar));
    }
};

} // namespace tst_dijital_gorunum

#include "tests/destek/test_kaydi.h"
// A guiless main creates no GUI application, so colours, glyphs and tabs are compared as plain
// values and a case must not create a widget. The .moc file is included after it because the
// Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(tst_dijital_gorunum::TstDijitalGorunum)
#include "tst_dijital_gorunum.moc"
