// The report readers and formats, the two period selections on a fixed clock, the rights and the
// server's rights block, and the shared report records.
#include "app/ekranlar/muhasebe/raporlar/rapor_kayitlari.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_yetki.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"

#include <QtTest>

using namespace tarvix;

namespace tst_rapor_okuyucular {

namespace {

Json j(const char *metin) {
    return Json::parse(metin);
}

// The module's clock at noon of the day for the test's life.
struct SabitSaat {
    // The lambda holds its own copy of the day, so the clock stays valid after the argument is
    // gone. Noon keeps the date well away from midnight. The destructor clears the clock instead
    // of restoring an earlier one, so use one guard at a time.
    explicit SabitSaat(const QDate &gun) {
        rpSaatAyarla([gun] { return QDateTime(gun, QTime(12, 0)); });
    }
    ~SabitSaat() { rpSaatAyarla({}); }
};

using Sorgu = QHash<QString, QString>;

} // namespace

// Works on literal JSON, dates and query maps, with no demo server. Tests that depend on today
// create a SabitSaat first, because presets, year limits and default selections read the module's
// clock. A slot ending in _data fills the table for the slot of the same name, which then runs
// once per row.
class TstRaporOkuyucular : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The columns are the results of the five readers for the same object: text, whole number,
    // decimal, whether an optional decimal is present, and whether the key counts as given. The
    // rows mark where the readers disagree.
    void okuyucular_data() {
        QTest::addColumn<QByteArray>("nesne");
        QTest::addColumn<QString>("s");
        QTest::addColumn<qint64>("i");
        QTest::addColumn<double>("d");
        QTest::addColumn<bool>("dn");
        QTest::addColumn<bool>("var");
        // Keys ["a", "b"] every time.
        QTest::newRow("boş metin sonra 0")
            << QByteArray(R"({"a":"  ","b":0})") << "0" << qint64(0) << 0.0 << true << true;
        QTest::newRow("null, yok") << QByteArray(R"({"a":null})") << "" << qint64(0) << 0.0 << false << false;
        // Empty text counts as given for rpVar but yields no number for rpDn. With null, the row
        // above, both say no.
        QTest::newRow("boş metin var sayılır")
            << QByteArray(R"({"a":""})") << "" << qint64(0) << 0.0 << false << true;
        // Dot groups and comma decimals are understood by rpD, which gives 1234.56, but rpI gives
        // 0 for the same text.
        QTest::newRow("tr tutar") << QByteArray(R"({"a":"1.234,56"})") << "1.234,56" << qint64(0) << 1234.56
                                  << true << true;
        QTest::newRow("gruplu tamsayı")
            << QByteArray(R"({"b":"1.234.567"})") << "1.234.567" << qint64(0) << 1234567.0 << true << true;
        // A single dot is a decimal point here, while the repeated dots of the row above are
        // grouping. rpI cuts 12.5 to 12.
        QTest::newRow("noktalı") << QByteArray(R"({"a":"12.5"})") << "12.5" << qint64(12) << 12.5 << true
                                 << true;
        // A word that is no number still gives rpDn a value, 0.0, so a present optional does not
        // prove that the text was numeric.
        QTest::newRow("kelime") << QByteArray(R"({"a":"yok"})") << "yok" << qint64(0) << 0.0 << true << true;
        // The fraction is cut towards zero: -7.9 becomes -7, not -8.
        QTest::newRow("sayı") << QByteArray(R"({"a":-7.9})") << "-7.9" << qint64(-7) << -7.9 << true << true;
        // A flag reads as 1 through rpI but as 0.0 through rpD.
        QTest::newRow("bayrak") << QByteArray(R"({"a":true})") << "true" << qint64(1) << 0.0 << true << true;
        // An array in place of an object gives the empty defaults instead of failing.
        QTest::newRow("nesne değil") << QByteArray(R"([1])") << "" << qint64(0) << 0.0 << false << false;
    }
    void okuyucular() {
        QFETCH(QByteArray, nesne);
        const Json o = Json::parse(nesne.toStdString());
        QTEST(rpS(o, {"a", "b"}), "s");
        QTEST(rpI(o, {"a", "b"}), "i");
        QTEST(rpD(o, {"a", "b"}), "d");
        QTEST(rpDn(o, {"a", "b"}).has_value(), "dn");
        QTEST(rpVar(o, {"a", "b"}), "var");
    }

    // Covers the edges of rounding, where the sign, the unit or the decimals could come out wrong.
    void bicimler() {
        QCOMPARE(rpTl(346692.34), QStringLiteral("346.692,34 ₺"));
        // An amount that rounds to zero must lose its minus sign.
        QCOMPARE(rpTl(-0.004), QStringLiteral("0,00 ₺"));
        QCOMPARE(rpAdet(1234567), QStringLiteral("1.234.567"));
        // Divided by a thousand this is 1.2345, shown with at most two decimals. Trailing zeros
        // go, as in "2,5 Mn" below.
        QCOMPARE(rpKisaSayi(1234.5), QStringLiteral("1,23 B"));
        QCOMPARE(rpKisaSayi(2500000), QStringLiteral("2,5 Mn"));
        QCOMPARE(rpKisaSayi(3.2e9), QStringLiteral("3,2 Mr"));
        QCOMPARE(rpKisaSayi(15), QStringLiteral("15"));
        QCOMPARE(rpKisaSayi(7.5), QStringLiteral("7,5"));
        // The unit is chosen before rounding: 999999 is below a million, so it is divided to
        // 999.999 and then rounds to 1.000 B, not to 1 Mn.
        QCOMPARE(rpKisaSayi(999999), QStringLiteral("1.000 B"));
        QCOMPARE(rpKisaSayi(-2500), QStringLiteral("-2,5 B"));
        QCOMPARE(rpKisaSayi(0), QStringLiteral("0"));
        QCOMPARE(rpYuzde(12.34), QStringLiteral("%12,3"));
        QCOMPARE(rpYuzde(12), QStringLiteral("%12"));
        QCOMPARE(rpYuzde(1234.5), QStringLiteral("%1.234,5"));
        // The percent sign stands before the minus. Percentages keep at most one decimal, so 0.04
        // becomes %0 and 99.96 becomes %100.
        QCOMPARE(rpYuzde(-5), QStringLiteral("%-5"));
        QCOMPARE(rpYuzde(0.04), QStringLiteral("%0"));
        QCOMPARE(rpYuzde(99.96), QStringLiteral("%100"));
    }

    // Spaces around the date are accepted; a one-digit month, trailing characters or a day missing
    // from the calendar are not. An invalid QDate in the second column means that nothing may be
    // read.
    void gunOku_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QDate>("gun");
        QTest::newRow("artık gün") << QStringLiteral(" 2024-02-29 ") << QDate(2024, 2, 29);
        QTest::newRow("artık değil") << QStringLiteral("2023-02-29") << QDate();
        QTest::newRow("tek hane ay") << QStringLiteral("2024-2-01") << QDate();
        QTest::newRow("ekli") << QStringLiteral("2024-01-05x") << QDate();
        QTest::newRow("30 şubat") << QStringLiteral("2024-02-30") << QDate();
    }
    void gunOku() {
        QFETCH(QString, metin);
        QFETCH(QDate, gun);
        // An empty result becomes an invalid QDate, so accepted and refused rows share one
        // comparison.
        QCOMPARE(rpGunOku(metin).value_or(QDate()), gun);
        if (gun.isValid()) {
            QCOMPARE(rpGun(gun), metin.trimmed());
            QCOMPARE(rpGunTr(gun), gun.toString(QStringLiteral("dd.MM.yyyy")));
        }
    }

    // Presets counted from the fixed day, on month, year and leap-day edges.
    void hazir_data() {
        QTest::addColumn<QDate>("bugun");
        QTest::addColumn<int>("tur");
        QTest::addColumn<QDate>("bas");
        QTest::addColumn<QDate>("bit");
        // The kind the selection reports afterwards, which can differ from the one asked for.
        // Kinds travel as int and are cast back in hazir().
        QTest::addColumn<int>("kalan");
        // The start is today less 90 days: 15 days of March, 28 of February, 31 of January and 16
        // of December lead back to 15 December. In the next row the same step lands on 29
        // February.
        QTest::newRow("son 90") << QDate(2025, 3, 15) << int(RpHazir::son90) << QDate(2024, 12, 15)
                                << QDate(2025, 3, 15) << int(RpHazir::son90);
        QTest::newRow("son 90 artık") << QDate(2024, 5, 29) << int(RpHazir::son90) << QDate(2024, 2, 29)
                                      << QDate(2024, 5, 29) << int(RpHazir::son90);
        QTest::newRow("bu ay 1'i") << QDate(2025, 3, 1) << int(RpHazir::buAy) << QDate(2025, 3, 1)
                                   << QDate(2025, 3, 1) << int(RpHazir::buAy);
        // This preset runs to 31 December, beyond today, while the year-start preset below ends
        // today.
        QTest::newRow("bu yıl") << QDate(2024, 2, 29) << int(RpHazir::buYil) << QDate(2024, 1, 1)
                                << QDate(2024, 12, 31) << int(RpHazir::buYil);
        QTest::newRow("yıl başı 1 ocak") << QDate(2026, 1, 1) << int(RpHazir::yilBasi) << QDate(2026, 1, 1)
                                         << QDate(2026, 1, 1) << int(RpHazir::yilBasi);
        // A custom period has no dates of its own to derive, so asking for it as a preset gives 1
        // January to today and the kind becomes yilBasi.
        QTest::newRow("özel yıl başı olur") << QDate(2025, 12, 31) << int(RpHazir::ozel) << QDate(2025, 1, 1)
                                            << QDate(2025, 12, 31) << int(RpHazir::yilBasi);
    }
    void hazir() {
        QFETCH(QDate, bugun);
        QFETCH(int, tur);
        // The clock has to be fixed before hazir() is called, since the preset's dates are worked
        // out from it.
        const SabitSaat saat(bugun);
        const RpDonemSecimi s = RpDonemSecimi::hazir(RpHazir(tur));
        QTEST(s.baslangic, "bas");
        QTEST(s.bitis, "bit");
        QTEST(int(s.tur), "kalan");
    }

    void donemSorgudan() {
        // The dates arrive in reverse order and are swapped, so baslangic is never after bitis in
        // the result.
        const auto ozel =
            RpDonemSecimi::sorgudan(Sorgu{{"baslangic", "2025-03-10"}, {"bitis", "2025-01-02"}});
        QVERIFY(ozel);
        QCOMPARE(ozel->baslangic, QDate(2025, 1, 2));
        QCOMPARE(ozel->bitis, QDate(2025, 3, 10));
        QCOMPARE(ozel->tur, RpHazir::ozel);
        QCOMPARE(ozel->etiket(), QStringLiteral("02.01.2025 – 10.03.2025"));
        QCOMPARE(ozel->sorgu(), Json({{"baslangic", "2025-01-02"}, {"bitis", "2025-03-10"}}));
        QCOMPARE(ozel->metin(), QStringLiteral("RpDonemSecimi(2025-01-02…2025-03-10, ozel)"));
        // One date alone gives no selection, and neither does a pair with an impossible day such
        // as 30 February: a half-read period is not completed by guesswork.
        QVERIFY(!RpDonemSecimi::sorgudan(Sorgu{{"baslangic", "2025-03-10"}}));
        QVERIFY(!RpDonemSecimi::sorgudan(Sorgu{{"baslangic", "2025-03-10"}, {"bitis", "2025-02-30"}}));
        // Both entries describe the same period once the dates are ordered. The set keeps one of
        // them only if equality and hash agree on that.
        QSet<RpDonemSecimi> kume{*ozel, RpDonemSecimi::ozel(QDate(2025, 3, 10), QDate(2025, 1, 2))};
        QCOMPARE(kume.size(), 1);
    }

    // With the clock in 2025 the accepted years end at 2026, next year. A bad year discards the
    // selection, whereas a bad month is dropped and the year kept: 2024 with month 13 means the
    // whole of 2024.
    void kdvSorgudan_data() {
        QTest::addColumn<Sorgu>("sorgu");
        QTest::addColumn<int>("yil"); // 0: no selection
        QTest::addColumn<int>("ay");  // 0: the whole year
        QTest::newRow("1999") << Sorgu{{"yil", "1999"}} << 0 << 0;
        QTest::newRow("gelecek yıldan sonra") << Sorgu{{"yil", "2027"}} << 0 << 0;
        QTest::newRow("gelecek yıl") << Sorgu{{"yil", "2026"}} << 2026 << 0;
        QTest::newRow("ay 13") << Sorgu{{"yil", "2024"}, {"ay", "13"}} << 2024 << 0;
        QTest::newRow("year month") << Sorgu{{"year", "2024"}, {"month", "3"}} << 2024 << 3;
        // The Turkish key wins when both are present, so the year is 2023, and the unreadable
        // month "x" leaves the whole year.
        QTest::newRow("yil year'ı ezer")
            << Sorgu{{"yil", "2023"}, {"year", "2024"}, {"ay", "x"}} << 2023 << 0;
        QTest::newRow("okunmaz") << Sorgu{{"yil", "abc"}} << 0 << 0;
    }
    void kdvSorgudan() {
        QFETCH(Sorgu, sorgu);
        QFETCH(int, yil);
        QFETCH(int, ay);
        const SabitSaat saat(QDate(2025, 6, 1));
        const std::optional<RpKdvSecimi> s = RpKdvSecimi::sorgudan(sorgu);
        QCOMPARE(s.has_value(), yil != 0);
        if (s) {
            QCOMPARE(s->yil, yil);
            QCOMPARE(s->ay.value_or(0), ay);
        }
    }

    // The two kinds of selection meet the limits differently. A month step that would leave the
    // range is not taken at all: March 2000 less three would be December 1999, so it stays in
    // March and does not stop at January. A whole year goes as far as it can: 2025 plus five stops
    // at 2026.
    void kdvKaydir_data() {
        QTest::addColumn<int>("yil");
        QTest::addColumn<int>("ay");
        QTest::addColumn<int>("adim");
        QTest::addColumn<int>("yeniYil");
        QTest::addColumn<int>("yeniAy");
        QTest::newRow("mart 2000 geri 3 kalır") << 2000 << 3 << -3 << 2000 << 3;
        QTest::newRow("mart 2000 geri 2") << 2000 << 3 << -2 << 2000 << 1;
        QTest::newRow("ocak geri yıl döner") << 2025 << 1 << -1 << 2024 << 12;
        QTest::newRow("gelecek aralık ileri kalır") << 2026 << 12 << 1 << 2026 << 12;
        QTest::newRow("tüm yıl 2000 geri") << 2000 << 0 << -1 << 2000 << 0;
        QTest::newRow("tüm yıl ileri sınırda") << 2025 << 0 << 5 << 2026 << 0;
    }
    void kdvKaydir() {
        QFETCH(int, yil);
        QFETCH(int, ay);
        QFETCH(int, adim);
        const SabitSaat saat(QDate(2025, 6, 1));
        // Zero in the table becomes an empty month, which is how a selection states the whole
        // year.
        const RpKdvSecimi s{yil, ay ? std::optional<int>(ay) : std::nullopt};
        const RpKdvSecimi k = s.kaydir(adim);
        QTEST(k.yil, "yeniYil");
        QTEST(k.ay.value_or(0), "yeniAy");
    }

    void kdvEtiketVeSorgu() {
        const SabitSaat saat(QDate(2025, 6, 1));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((RpKdvSecimi{2025, std::nullopt}.etiket()), QStringLiteral("2025 · Tüm Yıl"));
        QCOMPARE((RpKdvSecimi{2025, 3}.etiket()), QStringLiteral("Mart 2025"));
        QCOMPARE((RpKdvSecimi{2025, 3}.sorgu()), Json({{"yil", 2025}, {"ay", 3}}));
        // Month 0 clears the month. The next line shows that a year below the range is raised to
        // 2000 while the month stays.
        QCOMPARE((RpKdvSecimi{2025, 3}.ayla(0)), (RpKdvSecimi{2025, std::nullopt}));
        QCOMPARE((RpKdvSecimi{2025, 3}.yilla(1990)), (RpKdvSecimi{2000, 3}));
        QCOMPARE((RpKdvSecimi{2025, std::nullopt}.metin()), QStringLiteral("RpKdvSecimi(2025, null)"));
        QCOMPARE(RpKdvSecimi::varsayilan(), (RpKdvSecimi{2025, std::nullopt}));
    }

    // The selections are the session's: the next user's container starts from the defaults.
    void oturumlaBaslar() {
        // The fixed day decides the defaults expected at the end: 1 January to 10 June for the
        // period, and the whole of 2025 for the tax selection.
        const SabitSaat saat(QDate(2025, 6, 10));
        Kapsayici surec;
        // Both sessions hang from the same parent container, so a selection stored in the parent
        // instead of the session would show up in sonraki.
        auto ilk = std::make_unique<Kapsayici>(surec, nullptr);
        rpDonemProvider(*ilk).ayarla(RpDonemSecimi::ozel(QDate(2024, 1, 1), QDate(2024, 2, 1)));
        rpKdvSecimProvider(*ilk).ayarla(RpKdvSecimi{2024, 5});
        // Confirms that the first session did hold the changed period; without this, finding the
        // defaults later would prove nothing.
        QCOMPARE(rpDonemProvider(*ilk).durum().tur, RpHazir::ozel);
        ilk.reset();
        Kapsayici sonraki(surec, nullptr);
        QCOMPARE(rpDonemProvider(sonraki).durum(),
                 (RpDonemSecimi{QDate(2025, 1, 1), QDate(2025, 6, 10), RpHazir::yilBasi}));
        QCOMPARE(rpKdvSecimProvider(sonraki).durum(), (RpKdvSecimi{2025, std::nullopt}));
    }

    // The rights: granular or not, the owner's tax settings, the refused set over everything.
    void yetki_data() {
        // Minus one passes no user, 1 a user without granular rights and 2 a granular one.
        QTest::addColumn<int>("surum");
        QTest::addColumn<bool>("sahip");
        QTest::addColumn<QStringList>("izinler");
        QTest::addColumn<QStringList>("reddedilen");
        // The digits follow the order of the list in yetki(): see reports, export, see accounting,
        // edit accounting, tax settings, add finance.
        QTest::addColumn<QString>("beklenen"); // the six rights as 0/1
        // With no user the rights are open except for the refused ones, so just the export digit
        // is 0. A user without granular rights is treated the same way.
        QTest::newRow("oturum yok") << -1 << false << QStringList() << QStringList{"reports.export"}
                                    << QStringLiteral("101111");
        QTest::newRow("tekil değil") << 1 << false << QStringList() << QStringList()
                                     << QStringLiteral("111111");
        QTest::newRow("tekil değil reddedilen")
            << 1 << false << QStringList() << QStringList{"accounting.edit"} << QStringLiteral("111011");
        // A granular user gets what the list names: the export, tax and finance digits stay 0.
        QTest::newRow("muhasebeci") << 2 << false
                                    << QStringList{"reports.view", "accounting.view", "accounting.edit"}
                                    << QStringList() << QStringLiteral("101100");
        // Ownership adds the tax settings without their being listed, but none of the other
        // rights.
        QTest::newRow("sahip vergi ayarı")
            << 2 << true << QStringList{"reports.view"} << QStringList() << QStringLiteral("100010");
        // A refusal outranks ownership, so even the tax digit falls to 0.
        QTest::newRow("sahip reddedilmiş")
            << 2 << true << QStringList{} << QStringList{"accounting.tax_settings"}
            << QStringLiteral("000000");
    }
    void yetki() {
        QFETCH(int, surum);
        QFETCH(bool, sahip);
        QFETCH(QStringList, izinler);
        QFETCH(QStringList, reddedilen);
        MobileUser k;
        k.granular = surum == 2;
        k.isOwner = sahip;
        k.permissions = QSet<QString>(izinler.begin(), izinler.end());
        const RpYetki y = RpYetki::kullanicidan(surum < 0 ? nullptr : &k,
                                                QSet<QString>(reddedilen.begin(), reddedilen.end()));
        QString s;
        for (bool b :
             {y.raporGor, y.raporAktar, y.muhasebeGor, y.muhasebeDuzenle, y.vergiAyari, y.finansEkle})
            s += b ? u'1' : u'0';
        QTEST(s, "beklenen");
    }

    void izinler_data() {
        QTest::addColumn<QByteArray>("blok");
        QTest::addColumn<QString>("beklenen");
        // List entries are trimmed and count as granted, and the null becomes an empty key. That
        // key comes first in the expected text although it was sent second, so the comparison
        // relies on degerler being walked in key order.
        QTest::newRow("liste") << QByteArray(R"([" export ",null])") << QStringLiteral("=1;export=1");
        // Flags arrive in several forms: "Evet", "yes" and a nonzero number mean yes, while 0,
        // null and "hayır" mean no.
        QTest::newRow("nesne crB") << QByteArray(R"({"a":"Evet","b":0,"c":null,"d":"yes","e":"hayır","f":2})")
                                   << QStringLiteral("a=1;b=0;c=0;d=1;e=0;f=1");
        QTest::newRow("başka") << QByteArray(R"("export")") << QString();
    }
    void izinler() {
        QFETCH(QByteArray, blok);
        const RpIzinler iz = RpIzinler::json(Json::parse(blok.toStdString()));
        QStringList l;
        for (auto it = iz.degerler.cbegin(); it != iz.degerler.cend(); ++it)
            l << it.key() + u'=' + (it.value() ? u'1' : u'0');
        QTEST(l.join(u';'), "beklenen");
    }
    void izin() {
        const RpIzinler iz = RpIzinler::json(j(R"({"disa_aktar":false,"export":true})"));
        // The first name found decides: the false of disa_aktar beats both the later export and
        // the default true.
        QCOMPARE(rpIzin(true, iz, {u"disa_aktar", u"export"}), false);
        // csv is not in the block, so the search goes on to export, whose true overrides the
        // default. When the block is empty, as in the next line, the default is returned.
        QCOMPARE(rpIzin(false, iz, {u"csv", u"export"}), true);
        QCOMPARE(rpIzin(true, RpIzinler::bos(), {u"csv"}), true);
    }

    // Warnings: plain texts, the level folding, empty ones dropped, order and repeats kept.
    void uyarilar() {
        // Six entries give five warnings, since the one with just a code has no text to show.
        // "ERROR" folds to hata and "info" to bilgi; the unknown "acil" becomes uyari, which is
        // also the level of a plain text.
        const QList<RpUyari> l = rpUyarilar(j(
            R"([" Düz metin ",{"code":"k1","message":"Hata","level":"ERROR"},{"metin":"Bilgi","tip":"info"},)"
            R"({"mesaj":"Tuhaf","seviye":"acil"},{"kod":"bos"},"Düz metin"])"));
        QCOMPARE(l.size(), 5);
        QCOMPARE(l[0], (RpUyari{QString(), QStringLiteral("Düz metin"), QStringLiteral("uyari")}));
        QCOMPARE(l[1], (RpUyari{QStringLiteral("k1"), QStringLiteral("Hata"), QStringLiteral("hata")}));
        QCOMPARE(l[2].tur, QStringLiteral("bilgi"));
        QCOMPARE(l[3].tur, QStringLiteral("uyari"));
        QCOMPARE(l[4].metin, QStringLiteral("Düz metin"));
        // An object is read as a collection whose values are the warnings, whereas a single bare
        // text is not taken as a list of one.
        QCOMPARE(rpUyarilar(j(R"({"x":"Bir","y":{"mesaj":"İki"}})")).size(), 2);
        QVERIFY(rpUyarilar(j(R"("tek")")).isEmpty());
        // A null mesaj lets metin supply the text. Blank entries disappear and the number 3 is
        // kept as text.
        QCOMPARE(rpMetinler(j(R"([{"mesaj":null,"metin":"A"},{"mesaj":" B "}," ",3])")),
                 (QStringList{"A", "B", "3"}));
    }

    void kapsamDisi() {
        // The zero count of "hata" is dropped, leaving three kinds and 2 + 1 + 1 = 4 invoices.
        // Counts and amounts are accepted under either key, as number or text, and an unknown kind
        // keeps its own key as its label.
        const RpKapsamDisi k = RpKapsamDisi::json(j(
            R"({"iptal":{"adet":2,"brut":"1.250,50"},"red":{"sayi":"1","tutar":100},"hata":{"adet":0},"yeni_tur":{"adet":1}})"));
        QCOMPARE(k.kalemler.size(), 3);
        QCOMPARE(k.kalemler[0].tutar, 1250.5);
        QCOMPARE(k.adet(), 4);
        QCOMPARE(k.metin(),
                 QStringLiteral("4 fatura toplamlara girmedi: 2 iptal, 1 reddedilen, 1 yeni_tur."));
        // A zero count and a value that is not an object both vanish, so no sentence is produced.
        const RpKapsamDisi bos = RpKapsamDisi::json(j(R"({"iptal":{"adet":0},"x":3})"));
        QVERIFY(bos.bos());
        QVERIFY(bos.metin().isEmpty());
        QVERIFY(RpKapsamDisi::json(j("[1]")).bos());
    }

    // Totals with their derived defaults only when no key is given.
    void toplamlar() {
        // The missing gross of the income side is derived as 1000 + 200 = 1200. The expense side
        // sends a gross of 0, which is kept although 400 + 80 would give 480. The differences
        // follow: 1000 - 400 = 600 net and 1200 - 0 = 1200 gross.
        const RpGelirGider g = RpGelirGider::json(j(
            R"({"giden":{"sayi":3,"net":"1.000,00","kdv":200},"gider":{"adet":1,"matrah":400,"kdv":80,"brut":0},"cari":5})"));
        QCOMPARE(g.gelir.adet, 3);
        QCOMPARE(g.gelir.brut, 1200.0);
        QCOMPARE(g.gider.brut, 0.0);
        QCOMPARE(g.farkMatrah, 600.0);
        QCOMPARE(g.farkBrut, 1200.0);
        QCOMPARE(g.aktifCari, 5);
        // A null key counts as missing, so the next name for the same figure is tried.
        QCOMPARE(RpGelirGider::json(j(R"({"fark_brut":null,"net_brut":"7"})")).farkBrut, 7.0);
        // The period's dates are found under other key names, "evet" reads as true and the empty
        // note is dropped.
        const RpDonemYanki d = RpDonemYanki::json(
            j(R"({"bas":"2025-01-01","end":"2025-03-31","varsayilan":"evet","notlar":["n1",""]})"));
        QCOMPARE(d.baslangic, QStringLiteral("2025-01-01"));
        QCOMPARE(d.bitis, QStringLiteral("2025-03-31"));
        QVERIFY(d.varsayilan);
        QCOMPARE(d.notlar, QStringList{"n1"});
    }

    // Month rows: a code, a date's month, a bare month number kept as sent, no month dropped.
    void aylik() {
        // Of six entries four remain: the one without a month and the bare text go. Missing
        // figures are filled in, such as a net of 100 - 40 = 60 and a gross equal to gelir in the
        // first row, while a gross that was sent, 12 in the second, stays.
        const QList<RpAylik> l = rpAylikListe(j(
            R"([{"ay_kodu":"2025-03","gelir":100,"gider":40},{"ay":"2025-04-01","gelir_matrah":10,"gelir_brut":12},)"
            R"({"ay":3,"net":"5"},{"ay":"Toplam"},{"gelir":9},"x"])"));
        QCOMPARE(l.size(), 4);
        QCOMPARE(l[0].kod, QStringLiteral("2025-03"));
        QCOMPARE(l[0].netMatrah, 60.0);
        QCOMPARE(l[0].gelirBrut, 100.0);
        QCOMPARE(l[1].kod, QStringLiteral("2025-04"));
        QCOMPARE(l[1].gelirBrut, 12.0);
        QCOMPARE(l[2].kod, QStringLiteral("3"));
        // Without a year the code is just "3", which is not a yyyy-MM code, so its month number is
        // 0. With the year given below, the same value becomes "2025-03".
        QCOMPARE(rpAyNo(l[2].kod), 0);
        QCOMPARE(l[2].netMatrah, 5.0);
        QCOMPARE(l[3].kod, QStringLiteral("Toplam"));
        QCOMPARE(rpAyKodu(j(R"({"ay":3})"), 2025), QStringLiteral("2025-03"));
        // "2025-3" lacks the two-digit month and is passed over in favour of the next key.
        QCOMPARE(rpAyKodu(j(R"({"donem":"2025-3","ay":"2025-11"})")), QStringLiteral("2025-11"));
        QCOMPARE(rpAyNo(QStringLiteral("2025-12")), 12);
        QCOMPARE(rpAyNo(QStringLiteral("2025-13")), 0);
        // The question is whether the years differ, not how many months there are: two
        // neighbouring months across a new year already count.
        QVERIFY(rpCokYilli({"2024-12", "2025-01"}));
        QVERIFY(!rpCokYilli({"2025-01", "2025-02"}));
    }
};

} // namespace tst_rapor_okuyucular

#include "tests/destek/test_kaydi.h"
// The class is declared in a .cpp file, so the .moc include after this line is needed for the
// meta-object through which Qt finds the test slots.
QTEST_MAIN(tst_rapor_okuyucular::TstRaporOkuyucular)
#include "tst_rapor_okuyucular.moc"
