// The finance helpers as tables: the amount reader, days and months on a fixed clock, the retry
// rule, the rights from a block, a user and the refused set, the right of each request, the file
// name of a download, the option reader, the request key's shape and what a write window's account
// area shows.
#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/fin_hata.h"
#include "app/ekranlar/finans/fin_hesap_yeri.h"
#include "app/ekranlar/finans/finans_istemci.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/finans_yetki.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"
#include "tests/destek/meta_tipleri.h"

#include <QRegularExpression>
#include <QtTest>

// Lets std::exception_ptr be a column type in yenidenDene_data. The macro specialises a Qt
// template, so it has to stand outside the namespaces.
Q_DECLARE_METATYPE(std::exception_ptr)

using namespace tarvix;
using namespace std::chrono_literals;

namespace tst_fin_yardim {

namespace {

Json j(const char *m) {
    return Json::parse(m);
}

} // namespace

// Most slots are tables: a _data slot lists inputs with the expected result, and the slot of the
// same name calls one helper per row. The clock behind finSaatAyarla is the state that outlives a
// slot, so cleanup resets it. The helpers are called directly with JSON and exceptions made here,
// and no request is sent.
class TstFinYardim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, even a failed one, so the
    // January clock of tarihler cannot leak into later slots.
    void cleanup() { finSaatAyarla({}); }

    void tutar_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<std::optional<double>>("beklenen");
        // The input text is also the row's name, so a failure report shows which text was misread.
        const auto satir = [](const char *m, std::optional<double> b) {
            QTest::newRow(m) << QString::fromUtf8(m) << b;
        };
        // The kit's one reader, the point before one or two digits kept as the decimal point, a
        // third decimal rounded to the kuruş.
        satir("1.250,00", 1250);
        // A currency sign is not skipped: the whole text is refused, as is "-12,5 TL" with its
        // unit behind.
        satir("₺ 1.250,00", std::nullopt);
        satir("1.234,567", 1234.57);
        satir("1,234.5", std::nullopt);
        // Three digits after a point make it a thousands separator, so this is 1234, while the two
        // digits of "1.23" below make it a decimal point.
        satir("1.234", 1234);
        satir("1.23", 1.23);
        // A comma is the decimal sign however many digits follow: 1,234 is rounded to 1.23 and not
        // read as a thousand.
        satir("1,234", 1.23);
        // Three digits follow the point here too, but a leading 0 is no thousands group, so the
        // value is 0.5 and not 500.
        satir("0.500", 0.5);
        satir("1234.5", 1234.5);
        satir("1.234.567", 1234567);
        satir("1,234,567", std::nullopt);
        satir(",5", 0.5);
        satir("12.34.56", std::nullopt);
        satir("1,2,3", std::nullopt);
        satir("12,", 12);
        satir("+12,5", std::nullopt);
        // Rounds to zero, and the zero must come back without a minus; tutar() checks the sign
        // separately.
        satir("-0,001", 0);
        satir("-12,5", -12.5);
        satir("-12,5 TL", std::nullopt);
        satir("1 250,5", std::nullopt);
        satir("12a", std::nullopt);
        satir("", std::nullopt);
        satir("-", std::nullopt);
        // Halves go away from zero on both sides: 2,345 gives 2.35 and -2,345 gives -2.35.
        satir("2,345", 2.35);
        satir("-2,345", -2.35);
        // The grouping is well formed, so it is the size that is refused; 1.234.567 above still
        // passes.
        satir("1.000.000.000.000", std::nullopt);
    }
    void tutar() {
        QFETCH(QString, metin);
        QFETCH(std::optional<double>, beklenen);
        const std::optional<double> t = finTutarCoz(metin, true);
        // QCOMPARE leaves the function on a mismatch, so below this line a filled t means that
        // beklenen is filled too and may be dereferenced.
        QCOMPARE(t.has_value(), beklenen.has_value());
        if (t) {
            QCOMPARE(*t, *beklenen);
            // QCOMPARE takes -0.0 and 0.0 as equal, so a negative zero has to be caught by its
            // sign bit. Other negative amounts pass because they are not 0.
            QVERIFY(!std::signbit(*t) || *t != 0);
        }
    }

    // Days and months on a clock set to a January morning.
    void tarihler() {
        finSaatAyarla([] { return QDateTime(QDate(2025, 1, 15), QTime(9, 30)); });
        QCOMPARE(finBugun(), QDate(2025, 1, 15));
        // Days are counted between dates, not in hours: 23:10 on the clock's own day is still 0
        // days away.
        QCOMPARE(finKalanGun(QStringLiteral("2025-01-15 23:10:00")), std::optional<int>(0));
        QCOMPARE(finKalanGun(QStringLiteral("2025-01-12")), std::optional<int>(-3));
        QCOMPARE(finKalanGun(QString()), std::nullopt);
        // A zero date counts as no date, like an empty or unreadable text, so there is no day
        // count to show.
        QCOMPARE(finKalanGun(QStringLiteral("0000-00-00")), std::nullopt);
        QCOMPARE(finKalanGun(QStringLiteral("dün")), std::nullopt);
        QCOMPARE(finKalanMetni(0), QStringLiteral("Bugün"));
        QCOMPARE(finKalanMetni(1), QStringLiteral("Yarın"));
        QCOMPARE(finKalanMetni(-3), QStringLiteral("3 gün geçti"));
        QCOMPARE(finKalanMetni(12), QStringLiteral("12 gün kaldı"));
        // The list starts with the current month and goes back across the year's end.
        QCOMPARE(finSonAylar(3), (QStringList{QStringLiteral("2025-01"), QStringLiteral("2024-12"),
                                              QStringLiteral("2024-11")}));
        QCOMPARE(finAyAdi(QStringLiteral("2024-03")), QStringLiteral("Mart 2024"));
        // A text that is no year and month comes back unchanged: month 13, a missing dash, a bare
        // name.
        for (const char *k : {"2024-13", "202403", "Mart"})
            QCOMPARE(finAyAdi(QLatin1String(k)), QLatin1String(k));
    }

    void yenidenDene_data() {
        QTest::addColumn<std::exception_ptr>("hata");
        QTest::addColumn<bool>("dener");
        QTest::newRow("404") << std::make_exception_ptr(FinHata::yanittan(404, j("{}"))) << false;
        QTest::newRow("422") << std::make_exception_ptr(FinHata::yanittan(422, j("{}"))) << false;
        QTest::newRow("503") << std::make_exception_ptr(FinHata::yanittan(503, j("{}"))) << true;
        QTest::newRow("receive time-out")
            << std::make_exception_ptr(FinHata::aktarimdan(HttpHatasi(HttpHataTuru::alimZamanAsimi))) << true;
        QTest::newRow("cancel") << std::make_exception_ptr(
                                       FinHata::aktarimdan(HttpHatasi(HttpHataTuru::iptal)))
                                << false;
        // An exception that is neither an answer nor a transport failure is not retried.
        QTest::newRow("program fault") << std::make_exception_ptr(std::logic_error("x")) << false;
    }
    void yenidenDene() {
        QFETCH(std::exception_ptr, hata);
        QFETCH(bool, dener);
        QCOMPARE(finYenidenDene(0, hata).has_value(), dener);
        if (dener) {
            // The first argument is the number of retries already made: 0 waits one second, 1
            // waits two, and 2 gives no further try.
            QCOMPARE(*finYenidenDene(0, hata), 1000ms);
            QCOMPARE(*finYenidenDene(1, hata), 2000ms);
            QVERIFY(!finYenidenDene(2, hata));
        }
    }

    // (block, user's rights or nobody, refused set) → view create edit delete export hesap cariEdit.
    void yetki_data() {
        QTest::addColumn<Json>("blok");
        QTest::addColumn<std::optional<QString>>("haklar"); // none: nobody signed in
        QTest::addColumn<QString>("reddedilen");
        QTest::addColumn<QString>("beklenen");
        // The last text holds one digit per right, in the order above: "0100011" means create,
        // hesap and cariEdit are on and the rest off.
        const auto satir = [](const char *ad, const char *b, std::optional<QString> h, const char *r,
                              const char *e) {
            QTest::newRow(ad) << j(b) << h << QString::fromUtf8(r) << QString::fromUtf8(e);
        };
        satir("view false beats the user", R"({"view":false})", QStringLiteral("finance.view"), "",
              "0000000");
        satir("view tried before goruntule", R"({"goruntule":true,"view":false})",
              QStringLiteral("finance.view"), "", "0000000");
        // nakit.edit gives finance's edit and nothing more; view does not follow from it.
        satir("nakit alias of the user", "{}", QStringLiteral("nakit.edit"), "", "0010000");
        // With an empty block and no user everything is open. That differs from a signed-in user
        // without rights, which the next row has as an empty text.
        satir("nobody signed in", "{}", std::nullopt, "", "1111111");
        // The refused create also closes hesap, although the block sets hesap to true.
        satir("refused create beats the block", R"({"create":true,"hesap":true})", QStringLiteral(""),
              "finance.create", "0000000");
        // "evet" counts as true. The block has no hesap key, so hesap takes create's value, and
        // cariEdit comes from the user's customers.edit.
        satir("hesap follows create", R"({"create":"evet"})", QStringLiteral("customers.edit"), "",
              "0100011");
        // Numbers count as well: 1 is true, and cari_edit 0 beats the user's customers.edit. An
        // explicit hesap false beats create.
        satir("hesap false", R"({"create":1,"hesap":false,"cari_edit":0})", QStringLiteral("customers.edit"),
              "", "0100000");
        // A key present with null is a no and does not fall back to the user's finance.export.
        // "sil" is another key for delete, hence the single 1.
        satir("a key without value", R"({"export":null,"sil":"yes"})", QStringLiteral("finance.export"), "",
              "0001000");
    }
    void yetki() {
        QFETCH(Json, blok);
        QFETCH(std::optional<QString>, haklar);
        QFETCH(QString, reddedilen);
        MobileUser k;
        k.granular = true;
        if (haklar && !haklar->isEmpty())
            for (const QString &hak : haklar->split(u','))
                k.permissions.insert(hak);
        QSet<QString> ret;
        if (!reddedilen.isEmpty())
            ret.insert(reddedilen);
        // k exists in every row, so only the null pointer says that nobody is signed in; an empty
        // haklar passes a user without permissions.
        const FinYetki y = FinYetki::hesapla(blok, haklar ? &k : nullptr, ret);
        QString s;
        for (bool b : {y.view, y.create, y.edit, y.delete_, y.export_, y.hesap, y.cariEdit})
            s += b ? u'1' : u'0';
        QTEST(s, "beklenen");
    }

    void yetenek_data() {
        QTest::addColumn<QString>("yontem");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("hak");
        const auto satir = [](const char *y, const char *p, const char *h) {
            QTest::newRow((QByteArray(y) + ' ' + p).constData())
                << QString::fromLatin1(y) << QString::fromLatin1(p) << QString::fromLatin1(h);
        };
        satir("GET", "/finans/hareketler/disa-aktar", "finance.export");
        satir("get", "/finans/hesaplar", "finance.view");
        // A path ending in /sil is not always a delete: for an expense item, and for an expense's
        // document below, the right is edit.
        satir("POST", "/finans/masraf-kalemleri/4/sil", "finance.edit");
        satir("POST", "/finans/masraflar/9/belge/sil", "finance.edit");
        // The slash at the end must not hide the /sil before it.
        satir("POST", "/finans/hareketler/12/sil/", "finance.delete");
        // A POST to the collection creates; one to a numbered record, as in the last two rows,
        // edits.
        satir("POST", "/finans/cek-senet", "finance.create");
        satir("POST", "/finans/virman", "finance.create");
        satir("POST", "/finans/cek-senet/3/durum", "finance.edit");
        satir("POST", "/finans/hesaplar/3", "finance.edit");
    }
    void yetenek() {
        QFETCH(QString, yontem);
        QFETCH(QString, yol);
        // The path comes first here although the table lists the method first. Both are QString,
        // so swapped arguments would still compile.
        QTEST(FinIstemci::yetenekIcin(yol, yontem), "hak");
    }

    void dosyaAdi_data() {
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("ad");
        QTest::newRow("plain") << "attachment; filename=\"kasa.csv\""
                               << "kasa.csv";
        // The percent codes are decoded as UTF-8 first, so %C4%B1 becomes ı; the colon from %3A is
        // then replaced by an underscore.
        QTest::newRow("extended") << "attachment; filename*=UTF-8''Kasa%3A%20Ocak%C4%B1.csv"
                                  << "Kasa_ Ocakı.csv";
        // Each slash becomes an underscore and the dots stay, so the name can no longer lead into
        // another folder.
        QTest::newRow("path") << "attachment; filename=\"../../x.sh\""
                              << ".._.._x.sh";
        QTest::newRow("none") << "inline"
                              << "";
        QTest::newRow("absent") << ""
                                << "";
    }
    void dosyaAdi() {
        QFETCH(QString, baslik);
        QTEST(FinIstemci::dosyaAdiOku(baslik), "ad");
    }

    void secenekler() {
        const QList<FinSecenek> yedek{{QStringLiteral("y"), QStringLiteral("Yedek")}};
        // In a list a known key gets its label, an unknown one serves as its own label, and an
        // empty one is dropped.
        QCOMPARE(finSecenekOku(j(R"(["nakit","banka_x",""])"), yedek),
                 (QList<FinSecenek>{{QStringLiteral("nakit"), QStringLiteral("Nakit")},
                                    {QStringLiteral("banka_x"), QStringLiteral("banka_x")}}));
        QCOMPARE(finSecenekOku(j(R"({"a":"B"})"), yedek),
                 (QList<FinSecenek>{{QStringLiteral("a"), QStringLiteral("B")}}));
        // The fallback is used when the value is neither a list nor an object.
        QCOMPARE(finSecenekOku(j("7"), yedek), yedek);
        QCOMPARE(finUzanti(QStringLiteral("application/PDF")), QStringLiteral(".pdf"));
        QCOMPARE(finUzanti(QStringLiteral("image/jpeg")), QStringLiteral(".jpg"));
        QCOMPARE(finUzanti(QStringLiteral("text/csv; charset=utf-8")), QStringLiteral(".csv"));
        QCOMPARE(finUzanti(QStringLiteral("application/x-sh")), QString());
        // The default account: the flagged one, else the only one.
        const auto h = [](qint64 id, bool v) {
            return FinHesapSecenegi{.id = id, .varsayilan = v};
        };
        // 0 stands for no default: with two accounts and no flag, none is picked.
        QCOMPARE(finVarsayilanHesap({h(1, false), h(2, false)}), 0);
        QCOMPARE(finVarsayilanHesap({h(1, false)}), 1);
        QCOMPARE(finVarsayilanHesap({h(1, false), h(2, true)}), 2);
        QCOMPARE(finHesapTipEtiketi(QString()), QStringLiteral("Kasa"));
        QCOMPARE(finHesapTipEtiketi(QStringLiteral("kredi_karti")), QStringLiteral("Kredi Kartı"));
        QCOMPARE(finHesapTipEtiketi(QStringLiteral("doviz")), QStringLiteral("doviz"));
        // Only the active accounts are offered.
        const QList<FinHesapSecenegi> l = finHesaplarOku(j(
            R"([{"id":1,"ad":"K","aktif":0},{"id":0,"ad":"X"},{"id":"2","hesap_adi":"B","bakiye":"1,5"}])"));
        // The first entry is inactive and the second has id 0. The third has no "aktif" key and
        // counts as active, with its id given as text and its name under hesap_adi.
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0].ad, QStringLiteral("B"));
        QCOMPARE(l[0].bakiye, std::optional<double>(1.5));
        // Page 0 becomes 1 and size 0 becomes 25; the total of 7 comes from the second argument,
        // since the JSON has none.
        QCOMPARE(FinSayfa::json(j(R"({"sayfa":0,"sayfa_boyutu":0})"), 7, 0),
                 (FinSayfa{.sayfa = 1, .toplam = 7, .boyut = 25}));
    }

    void istekAnahtari() {
        const QRegularExpression kBicim(QStringLiteral("^dsk-[0-9a-z]+-[0-9a-z]{12}$"));
        const QString a = finIstekAnahtari(), b = finIstekAnahtari();
        QVERIFY2(kBicim.match(a).hasMatch(), qPrintable(a));
        QVERIFY(a != b);
        // Sections count from 0, so this is the twelve-character end. It must differ by itself,
        // even for two keys made one right after the other.
        QVERIFY(a.section(u'-', 2) != b.section(u'-', 2));
    }

    void sorguTemizligi() {
        const FinIstemci::Sorgu s = FinIstemci::temizSorgu({{QStringLiteral("a"), QString()},
                                                            {QStringLiteral("b"), QStringLiteral("3")},
                                                            {QStringLiteral("c"), QStringLiteral(" ")}});
        // Only the empty value is dropped; a single space is kept, so values are not trimmed.
        QCOMPARE(s, (FinIstemci::Sorgu{{QStringLiteral("b"), QStringLiteral("3")},
                                       {QStringLiteral("c"), QStringLiteral(" ")}}));
        // A data list goes under "items"; the data's own rights block stays, the message comes along.
        const Json v = FinIstemci::veriOku(
            j(R"({"success":true,"message":" Tamam ","izinler":{"view":false},"data":[{"id":1}]})"));
        QCOMPARE(v["items"].size(), size_t(1));
        QCOMPARE(v["_mesaj"], Json("Tamam"));
        // A list has no place for a rights block of its own, so the one beside "data" is carried
        // into the result.
        QCOMPARE(v["izinler"]["view"], Json(false));
        const Json w =
            FinIstemci::veriOku(j(R"({"izinler":{"view":false},"data":{"izinler":{"view":true}}})"));
        // Both levels have a block here, and the one inside "data" wins.
        QCOMPARE(w["izinler"]["view"], Json(true));
    }

    // (options, failure, need) → what an account area of a write window shows.
    void hesapHali_data() {
        QTest::addColumn<bool>("yuklendi");
        QTest::addColumn<bool>("hatali");
        QTest::addColumn<bool>("yetkili");
        QTest::addColumn<bool>("hesapVar");
        QTest::addColumn<bool>("gerekli");
        QTest::addColumn<QString>("hal");
        // While nothing is loaded, the right and account columns have no effect, since hesapHali()
        // then builds no options.
        QTest::newRow("loading") << false << false << true << true << true << QStringLiteral("yukleniyor");
        QTest::newRow("failed") << false << true << true << true << true << QStringLiteral("hata");
        QTest::newRow("no right") << true << false << false << true << true << QStringLiteral("yetki");
        QTest::newRow("no account") << true << false << true << false << true << QStringLiteral("yok");
        QTest::newRow("picker") << true << false << true << true << true << QString();
        // An area that is not required shows the picker even without the right and without
        // accounts.
        QTest::newRow("optional area: picker") << true << false << false << false << false << QString();
    }
    void hesapHali() {
        QFETCH(bool, yuklendi);
        QFETCH(bool, hatali);
        QFETCH(bool, yetkili);
        QFETCH(bool, hesapVar);
        QFETCH(bool, gerekli);
        QFETCH(QString, hal);
        // finHesapHali accepts this local type, so it works on any options with these two members;
        // their names have to stay as they are.
        struct Secenekler {
            bool hesapYetkisi;
            QList<FinHesapSecenegi> hesaplar;
        };
        std::optional<Secenekler> s;
        if (yuklendi)
            s = Secenekler{yetkili, hesapVar
                                        ? QList<FinHesapSecenegi>{{.id = 3, .ad = QStringLiteral("Kasa")}}
                                        : QList<FinHesapSecenegi>{}};
        // A null exception_ptr means no failure, which separates "yukleniyor" from "hata" while s
        // is empty.
        const std::exception_ptr hata =
            hatali ? std::make_exception_ptr(std::runtime_error("yok")) : std::exception_ptr();
        QCOMPARE(finHesapHali(s, hata, gerekli), hal);
    }

    // The picker's entries: "Hesap seçin" only while none is chosen, "Seçilmedi" always where the
    // account may stay empty; each account with its kind and, when known, its balance.
    void hesapOgeleri() {
        const QList<FinHesapSecenegi> h{
            {.id = 3, .ad = QStringLiteral("Ana Kasa"), .tip = QStringLiteral("kasa")},
            {.id = 5, .ad = QStringLiteral("Banka"), .tip = QStringLiteral("banka"), .bakiye = 12.5}};
        const auto etiketler = [](const QList<DpxSecenek<qint64>> &l) {
            QStringList e;
            for (const auto &o : l)
                e << QString::number(o.deger) + u'=' + o.etiket;
            return e;
        };
        // The expected labels are put together with the program's own label and money functions,
        // so this slot checks how an entry is composed and not their wording.
        const QString kasa = QStringLiteral("3=Ana Kasa · ") + finHesapTipEtiketi(QStringLiteral("kasa"));
        const QString banka = QStringLiteral("5=Banka · ") + finHesapTipEtiketi(QStringLiteral("banka")) +
                              QStringLiteral(" — ") + crPara(12.5);
        QCOMPARE(etiketler(finHesapOgeleri(h, 0)),
                 (QStringList{QStringLiteral("0=Hesap seçin"), kasa, banka}));
        // With account 5 chosen, the prompt entry with value 0 is gone, so the user cannot go back
        // to no account.
        QCOMPARE(etiketler(finHesapOgeleri(h, 5)), (QStringList{kasa, banka}));
        // The false marks an account that may stay empty: the 0 entry remains beside the chosen
        // account, so the choice can be cleared.
        QCOMPARE(etiketler(finHesapOgeleri(h, 5, false)),
                 (QStringList{QStringLiteral("0=Seçilmedi"), kasa, banka}));
    }
};

} // namespace tst_fin_yardim

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_fin_yardim::TstFinYardim)
#include "tst_fin_yardim.moc"
