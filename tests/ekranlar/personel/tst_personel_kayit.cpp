/*
 * Checks the staff module's data layer without a server: reading and writing numbers and dates,
 * turning server JSON into objects, deciding which actions the rights allow, and building form
 * bodies and queries. Most tests hand a JSON value to a type's json function and compare the
 * fields it fills in. Lists are often flattened into one text first, so that a single comparison
 * covers length, order and content. Much of the input is deliberately incomplete or oddly typed,
 * because the readers are expected to drop or replace bad values rather than fail.
 */
#include "app/ekranlar/ortak/pr_sayi.h"
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_form_verisi.h"
#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_kayit.h"
#include "app/ekranlar/personel/personel_kisi.h"
#include "app/ekranlar/personel/personel_listeler.h"
#include "app/ekranlar/personel/personel_oturum_izinleri.h"
#include "app/ekranlar/personel/personel_sorgulari.h"
#include "app/ekranlar/personel/personel_okuyucular.h"
#include "app/ekranlar/personel/personel_veri.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

#include <limits>

#include <nlohmann/json.hpp>

using namespace tarvix;

namespace tst_personel_kayit {

namespace {

// Writes the pairs in their stored order as code=label, joined by bars, for example "a=A|b=b". An
// empty dictionary gives an empty text.
QString sozlukMetni(const PrSozluk &s) {
    QStringList p;
    for (const auto &[k, e] : s)
        p << k + u'=' + e;
    return p.join(u'|');
}

// Keeps just the targets, in order, for example "paid,cancelled". An empty list gives an empty
// text, which the tables use to say that nothing is offered.
QString hedefler(const QList<KayitGecisi> &g) {
    QStringList p;
    for (const KayitGecisi &k : g)
        p << k.hedef;
    return p.join(u',');
}

// Shortens the many rights blocks below. turler and formVerisi each declare a local variable with
// this name, which hides the function there.
PersonelIzinleri izin(const Json &m) {
    return PersonelIzinleri::json(m);
}

} // namespace

// Has no fields, so the slots share no state and can run alone or in a different order.
class TstPersonelKayit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sayilar() {
        // A single dot followed by three digits separates thousands, so this is 1250. With two
        // digits after it, as in "1.25" below, the dot is a decimal point.
        QCOMPARE(prSayiOku(QStringLiteral("1.250")), std::optional<double>(1250));
        // A currency sign is not skipped: the whole input is refused, even though a valid number
        // follows.
        QCOMPARE(prSayiOku(QStringLiteral("₺ 1.250")), std::nullopt);
        // Two commas cannot both be decimal marks, so the text is refused instead of being guessed
        // at.
        QCOMPARE(prSayiOku(QStringLiteral("1,234,56")), std::nullopt);
        QCOMPARE(prSayiOku(QStringLiteral("1.25")), std::optional<double>(1.25));
        // With both marks present, the dot groups thousands and the comma starts the decimals.
        QCOMPARE(prSayiOku(QStringLiteral("-1.000,75")), std::optional<double>(-1000.75));
        QCOMPARE(prSayiOku(QStringLiteral("1.234,50")), std::optional<double>(1234.5));
        QCOMPARE(prSayiOku(QStringLiteral("-12.345.678")), std::optional<double>(-12345678));
        QCOMPARE(prSayiOku(QString()), std::nullopt);
        QCOMPARE(prSayiOku(QStringLiteral(" ₺ ")), std::nullopt);
        QCOMPARE(prSayiOku(QStringLiteral("abc")), std::nullopt);
        // Writes the plain form with a dot and no trailing zeros. prSayiGirdisi below writes the
        // same kind of value with a comma, as it is typed into a field.
        QCOMPARE(prSayiYaz(2.0), QStringLiteral("2"));
        QCOMPARE(prSayiYaz(2.5), QStringLiteral("2.5"));
        QCOMPARE(prSayiYaz(12.25), QStringLiteral("12.25"));
        QCOMPARE(prSayiGirdisi(2.5), QStringLiteral("2,5"));
        QCOMPARE(prSayiGirdisi(std::nullopt), QString());
        // The display form groups thousands and rounds to two decimals, so .567 becomes ,57.
        QCOMPARE(prSayi(-1234.567), QStringLiteral("-1.234,57"));
        QCOMPARE(prTutarMetni(1234.5, false), QStringLiteral("1.234,50 ₺"));
        // A hidden amount and an unknown one look the same, so the dots do not tell the user which
        // of the two it is.
        QCOMPARE(prTutarMetni(1234.5, true), QStringLiteral("•••"));
        QCOMPARE(prTutarMetni(std::nullopt, false), QStringLiteral("•••"));
        QCOMPARE(prDn(Json("1.234,5")), std::optional<double>(1234.5));
        // A JSON true must not pass for the number 1.
        QCOMPARE(prDn(Json(true)), std::nullopt);
        // The date is in the year 24, not 2024. The year is padded to four digits so that the text
        // keeps its fixed width.
        QCOMPARE(prGun(QDate(24, 3, 5)), QStringLiteral("0024-03-05"));
        QCOMPARE(prAn(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 0))), QStringLiteral("2024-03-05 09:07:00"));
    }

    void isGunu_data() {
        // Both ends of the span are counted, and Saturdays and Sundays are left out. From 2 to 10
        // March 2024 that leaves Monday the 4th to Friday the 8th, which is 5 days.
        QTest::addColumn<QDate>("bas");
        QTest::addColumn<QDate>("son");
        QTest::addColumn<int>("gun");
        // 2 March 2024 is a Saturday.
        QTest::newRow("cumartesiden sekiz gün sonraki pazara")
            << QDate(2024, 3, 2) << QDate(2024, 3, 10) << 5;
        // An end before the start gives 0, not a negative count.
        QTest::newRow("bir gün önce") << QDate(2024, 3, 5) << QDate(2024, 3, 4) << 0;
        QTest::newRow("aynı gün, iş günü") << QDate(2024, 3, 5) << QDate(2024, 3, 5) << 1;
        QTest::newRow("aynı gün, pazar") << QDate(2024, 3, 3) << QDate(2024, 3, 3) << 0;
        // Only the first 400 days count: 400 days from a Monday hold 57 weeks and a day.
        QTest::newRow("400 gün sınırı") << QDate(2024, 1, 1) << QDate(2030, 1, 1) << 286;
    }
    // The last row works out as follows: 57 full weeks are 399 days with 285 working days, and day
    // 400 is a Monday again, which makes 286.
    void isGunu() {
        QFETCH(QDate, bas);
        QFETCH(QDate, son);
        QFETCH(int, gun);
        QCOMPARE(prIsGunu(bas, son), gun);
    }

    void sozluk_data() {
        QTest::addColumn<Json>("deger");
        QTest::addColumn<QString>("beklenen");
        // Plain texts are trimmed and serve as both code and label. The empty one is dropped.
        QTest::newRow("düz metinler")
            << Json::array({" yillik ", "", "rapor"}) << "yillik=yillik|rapor=rapor";
        // The code may come under kod or value. Without a label the code is shown instead, and the
        // entry that has only a name is dropped because nothing identifies it.
        QTest::newRow("nesneler") << Json::array(
                                         {{{"kod", "a"}, {"etiket", "A"}}, {{"value", "b"}}, {{"ad", "boş"}}})
                                  << "a=A|b=b";
        // In this shape the keys are the codes. The value may be a label or an object holding one;
        // a blank key is dropped, and an empty label falls back to the code.
        QTest::newRow("nesne, yinelenen kod")
            << Json{{"x", "X"}, {" ", "boş"}, {"y", {{"label", "Y"}}}, {"z", ""}} << "x=X|y=Y|z=z";
        // The later entry for "a" replaces the label but not the position, so "a" still comes
        // first.
        QTest::newRow("tekrar eden kod yerini korur")
            << Json::array({"a", {{"kod", "b"}}, {{"kod", "a"}, {"ad", "Son"}}}) << "a=Son|b=b";
        // A value that is neither list nor object gives an empty dictionary, not an error.
        QTest::newRow("sayı") << Json(5) << "";
    }
    void sozluk() {
        QFETCH(Json, deger);
        QFETCH(QString, beklenen);
        QCOMPARE(sozlukMetni(prSozluk(deger)), beklenen);
    }

    // The types of the options: the server's over the built-in ones, the four always there.
    void turler() {
        // Built step by step: the type "x" gets a status "a" with two transitions, one of which
        // has no target.
        Json gecisler = Json::object();
        gecisler["a"] = Json::array({Json{{"etiket", "hedefsiz"}}, Json{{"hedef", "b"}}});
        Json turler = Json::object();
        turler["leave"] = Json{{"etiket", "İzinler"}};
        // Sent by the server but expected to be left out of the result.
        turler["asset"] = Json{{"etiket", "Zimmet"}};
        turler["x"] = Json{{"gecisler", gecisler}};
        const Json m{{"turler", turler}};
        const PersonelSecenekleri s = PersonelSecenekleri::json(m);
        QStringList anahtarlar;
        for (const KayitTuru &t : s.turler)
            anahtarlar << t.anahtar;
        // The server's types come first in its own order, without "asset". The built-in ones it
        // did not mention are added after them.
        QCOMPARE(anahtarlar, (QStringList{"leave", "x", "work", "advance", "performance"}));
        const KayitTuru izin = s.tur(QStringLiteral("leave"));
        QCOMPARE(izin.baslik, QStringLiteral("İzinler"));
        // The server sent only a title for "leave", so the other texts, the statuses and the
        // transitions still come from the built-in type.
        QCOMPARE(izin.tekil, QStringLiteral("İzin Talebi"));
        QCOMPARE(sozlukMetni(izin.durumlar),
                 QStringLiteral("pending=Beklemede|approved=Onaylandı|rejected=Reddedildi|cancelled=İptal"));
        QCOMPARE(hedefler(izin.gecislerDurumdan(QStringLiteral("pending"))),
                 QStringLiteral("approved,rejected"));
        QVERIFY(izin.izinTurlu && izin.bitisZorunlu);
        // There is no built-in type called "x" to borrow from, so its title falls back to its key.
        const KayitTuru x = s.tur(QStringLiteral("x"));
        QVERIFY(!x.izinTurlu);
        QCOMPARE(x.baslik, QStringLiteral("x"));
        // At the level of the type, a transition without a target is dropped, as there is nothing
        // to change to.
        QCOMPARE(hedefler(x.gecislerDurumdan(QStringLiteral("a"))), QStringLiteral("b"));
        // No list of editable statuses means no restriction, which is why the made-up status on
        // the next line can be edited. It differs from having an empty list.
        QVERIFY(!x.duzenlenebilirDurumlar);
        QVERIFY(x.duzenlenebilir(QStringLiteral("ne olursa")));
        // A paid record cannot be deleted, even for a type the client knows nothing about.
        QVERIFY(x.silinemez(QStringLiteral("paid")));
        // An unknown key gives the "leave" type, so the caller always receives a usable type.
        QCOMPARE(s.tur(QStringLiteral("bilinmeyen")).anahtar, QStringLiteral("leave"));
        // A type from the server uses its key as route, while a built-in one can have its own
        // word: "advance" leads to "avans".
        QCOMPARE(x.rota(), QStringLiteral("/personel/x"));
        QCOMPARE(s.tur(QStringLiteral("advance")).rota(), QStringLiteral("/personel/avans"));
        // A record keeps its own transition without a target.
        const KayitSatiri k = KayitSatiri::json(Json{{"gecisler", Json::array({{{"etiket", "hedefsiz"}}})}});
        QCOMPARE(k.kendiGecisleri->size(), 1);
        // The first 18 characters are exactly the first pair. The server sent no leave types here,
        // so this one comes from the built-in list.
        QCOMPARE(sozlukMetni(s.izinTurleri).left(18), QStringLiteral("yillik=Yıllık İzin"));
    }

    // A new record may start in only some of its type's statuses: two for performance, with
    // "completed" first, and only "pending" for an advance.
    void yeniDurumlar() {
        QCOMPARE(sozlukMetni(KayitTuru::yerlesik(QStringLiteral("performance"))->yeniKayitDurumlari()),
                 QStringLiteral("completed=Tamamlandı|draft=Taslak"));
        QCOMPARE(sozlukMetni(KayitTuru::yerlesik(QStringLiteral("advance"))->yeniKayitDurumlari()),
                 QStringLiteral("pending=Beklemede"));
        // The type lists no statuses, only a default. That default still has to be offered, with
        // its code as label.
        const KayitTuru bos = KayitTuru::json(QStringLiteral("y"), Json{{"varsayilan", "acik"}});
        QCOMPARE(sozlukMetni(bos.yeniKayitDurumlari()), QStringLiteral("acik=acik"));
        // An empty status shows a dash, and an unknown one shows its own code, so a new status on
        // the server stays readable.
        QCOMPARE(bos.durumEtiketi(QString()), QStringLiteral("—"));
        QCOMPARE(bos.durumEtiketi(QStringLiteral("kapali")), QStringLiteral("kapali"));
    }

    void izinler() {
        // An empty block still allows viewing but not editing or salaries. The cash and payment
        // rights stay unset, which is different from refused: gecisDugmeleri depends on that
        // difference.
        const PersonelIzinleri yok = izin(Json::object());
        QVERIFY(yok.goruntule && !yok.duzenle && !yok.maas);
        QCOMPARE(yok.nakit, std::nullopt);
        QCOMPARE(yok.odeme, std::nullopt);
        // Once a key is present it has a value: an empty text is a refusal and "1" a grant. The
        // salary right is also accepted under the name manage_salary.
        const PersonelIzinleri bos = izin(Json{{"nakit", ""}, {"odeme", "1"}, {"manage_salary", true}});
        QCOMPARE(bos.nakit, std::optional<bool>(false));
        QCOMPARE(bos.odeme, std::optional<bool>(true));
        QVERIFY(bos.maas);
        // A rights value that is not an object counts as no block at all, so the next source in
        // line can be used.
        QCOMPARE(PersonelIzinleri::oku(Json{{"izinler", 3}}).has_value(), false);
        // With no session to ask, the delete right is granted rather than refused.
        QVERIFY(PersonelIzinleri::oturumdan(nullptr).sil);

        // A list's own block first, then the options' when they carry one, then the session's.
        const PersonelIzinleri oturum = izin(Json{{"edit", true}});
        // Carries a rights block, while the options below have none. That is what decides whether
        // the session's rights are reached.
        const PersonelSecenekleri secenekli =
            PersonelSecenekleri::json(Json{{"izinler", {{"delete", true}}}});
        const PersonelSecenekleri sessiz = PersonelSecenekleri::json(Json::object());
        QVERIFY(prIzinler(izin(Json{{"approve", true}}), secenekli, oturum).onayla);
        QVERIFY(prIzinler(std::nullopt, secenekli, oturum).sil);
        // A block is taken whole and not merged. The options do not mention editing, so it is
        // refused even though the session grants it.
        QVERIFY(!prIzinler(std::nullopt, secenekli, oturum).duzenle);
        QVERIFY(prIzinler(std::nullopt, sessiz, oturum).duzenle);
        // Options that have not been loaded yet behave like options without a block.
        QVERIFY(prIzinler(std::nullopt, std::nullopt, oturum).duzenle);
    }

    // The changes a row offers, by the rights and the record's own list.
    void gecisDugmeleri_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<Json>("izinler");
        QTest::addColumn<Json>("kendi");
        QTest::addColumn<QString>("beklenen");
        // Leaves out the cash and payment rights. The first row still offers "paid", so a right
        // that is not mentioned does not block.
        const Json hepsi{{"edit", true}, {"approve", true}, {"maas", true}};
        // The null in the third column means the record brings no list of its own, so the type's
        // transitions apply.
        QTest::newRow("onaylı, her hak") << "approved" << hepsi << Json() << "paid,cancelled";
        // Paying needs the salary right; cancelling does not.
        QTest::newRow("onaylı, maaşsız")
            << "approved" << Json{{"edit", true}, {"approve", true}} << Json() << "cancelled";
        // Here the cash right is present and 0, an explicit refusal, so "paid" disappears. The
        // payment right in the next row works the same way.
        QTest::newRow("onaylı, nakit yok")
            << "approved" << Json{{"edit", 1}, {"approve", 1}, {"maas", 1}, {"nakit", 0}} << Json()
            << "cancelled";
        QTest::newRow("onaylı, ödeme yok")
            << "approved" << Json{{"edit", 1}, {"approve", 1}, {"maas", 1}, {"odeme", 0}} << Json()
            << "cancelled";
        // The right to edit does not include deciding: approving and rejecting are both missing.
        QTest::newRow("beklemede, yalnız düzenleme") << "pending" << Json{{"edit", true}} << Json() << "";
        QTest::newRow("ödendi, ters kayıt nakit yok")
            << "paid" << Json{{"edit", 1}, {"maas", 1}, {"nakit", false}} << Json() << "";
        // The record's own list narrows the type's transitions. "paid" is marked as not allowed,
        // while "cancelled" has no mark and counts as allowed.
        QTest::newRow("kaydın listesi süzer")
            << "approved" << hepsi
            << Json::array({{{"hedef", "paid"}, {"izinli", false}}, {{"hedef", "cancelled"}}}) << "cancelled";
        // An empty list is an answer too: it offers nothing, unlike the null of the first row.
        QTest::newRow("kaydın boş listesi") << "approved" << hepsi << Json::array() << "";
    }
    void gecisDugmeleri() {
        QFETCH(QString, durum);
        QFETCH(Json, izinler);
        QFETCH(Json, kendi);
        QFETCH(QString, beklenen);
        const KayitTuru avans = *KayitTuru::yerlesik(QStringLiteral("advance"));
        const KayitSatiri k = KayitSatiri::json(Json{{"gecisler", kendi}});
        // The tarvix:: prefix is required, because inside this slot the plain name would mean the
        // slot itself.
        QCOMPARE(hedefler(tarvix::gecisDugmeleri(avans, durum, izin(izinler), k.kendiGecisleri)), beklenen);
    }

    void satir() {
        const KayitTuru avans = *KayitTuru::yerlesik(QStringLiteral("advance"));
        // The id and the amount come as text, and the type under record_type. There is no start
        // date, so tarih() falls back to the creation date.
        KayitSatiri k = KayitSatiri::json(Json{{"id", "7"},
                                               {"record_type", "advance"},
                                               {"durum", "paid"},
                                               {"tutar", "1.500,5"},
                                               {"olusturma", "2024-01-02"}});
        QCOMPARE(k.tutarMetni(), QStringLiteral("1.500,50 ₺"));
        // Once paid, the record can be neither deleted nor edited, even by someone with the edit
        // right.
        QVERIFY(!k.silinebilir(avans));
        QVERIFY(!k.duzenlenebilir(avans, izin(Json{{"edit", true}})));
        QCOMPARE(k.tarih(), QStringLiteral("2024-01-02"));
        // Assigns a whole new row, so nothing from the paid record above carries over.
        k = KayitSatiri::json(Json{{"durum", "pending"},
                                   {"tutar", 900},
                                   {"tutar_gizli", 1},
                                   {"silinebilir", false},
                                   {"baslangic", "2024-02-01"}});
        // The 900 is discarded while reading, not just masked when shown, so no later code can
        // reveal it.
        QCOMPARE(k.tutar, std::nullopt);
        QCOMPARE(k.tutarMetni(), QStringLiteral("•••"));
        // The row's own refusal is enough to block deletion, whatever its status.
        QVERIFY(!k.silinebilir(avans));
        // Editing needs both an editable status and the right; the next line takes the right away.
        QVERIFY(k.duzenlenebilir(avans, izin(Json{{"edit", true}})));
        QVERIFY(!k.duzenlenebilir(avans, izin(Json::object())));
        QCOMPARE(k.tarih(), QStringLiteral("2024-02-01"));
        QCOMPARE(durumSinifi(QStringLiteral("Approved")), QStringLiteral("pasif"));
        QCOMPARE(durumSinifi(QStringLiteral("odendi")), QStringLiteral("odendi"));
        QCOMPARE(turKisaEtiket(QString()), QStringLiteral("—"));
        // The short label for "asset" still exists, although turler shows that the type itself is
        // dropped from the options.
        QCOMPARE(turKisaEtiket(QStringLiteral("asset")), QStringLiteral("Zimmet"));
    }

    void kisiler() {
        // Of the seven entries two are dropped: the one whose id is not a number and the bare 7.
        // The other five cover different spellings of the status.
        const PersonelListesi l = PersonelListesi::json(Json{
            {"items", Json::array({{{"id", 1}, {"durum", "PASIF"}, {"user_id", 5}, {"hesap_bagli", false}},
                                   {{"id", 2}, {"durum", "0"}, {"user_id", 6}},
                                   {{"id", 3}, {"durum", "inactive"}},
                                   {{"id", 4}, {"durum", "active"}, {"ad", "Ali"}, {"soyad", " "}},
                                   {{"id", 5}},
                                   {{"id", "x"}},
                                   7})},
            {"sayfa", 4},
            {"adet", 0}});
        QCOMPARE(l.items.size(), 5);
        QCOMPARE(l.items[0].durum, QStringLiteral("pasif"));
        // The server says the account is not linked, so the user id 5 sent beside it is ignored.
        // The next person has no such flag and keeps the 6.
        QCOMPARE(l.items[0].userId, std::nullopt);
        QCOMPARE(l.items[1].durum, QStringLiteral("pasif"));
        QCOMPARE(l.items[1].userId, std::optional<qint64>(6));
        QCOMPARE(l.items[2].durum, QStringLiteral("pasif"));
        QCOMPARE(l.items[3].durum, QStringLiteral("aktif"));
        // The blank surname adds no trailing space to the name.
        QCOMPARE(l.items[3].adSoyad(), QStringLiteral("Ali"));
        QCOMPARE(l.items[4].adSoyad(), QStringLiteral("—"));
        // No total was sent, so the number of people read stands in for it.
        QCOMPARE(l.toplam, 5);
        // The server counts pages from 0, so its 4 is page 5 here.
        QCOMPARE(l.sayfa, 5);
        // A page size of 0 makes no sense and is replaced by 50.
        QCOMPARE(l.adet, 50);
        // The counts are derived from the people read: ids 4 and 5 are active, the latter because
        // a missing status counts as active, and the first three are passive.
        QCOMPARE(l.kpiAktif, 2);
        QCOMPARE(l.kpiPasif, 3);
        QCOMPARE(prSayfaOku(Json()), 1);
        QCOMPARE(prSayfaOku(Json("2")), 3);
        // A negative page falls back to the first one, as does a missing value.
        QCOMPARE(prSayfaOku(Json(-5)), 1);
        // The page past the last one an int holds was a signed overflow.
        QCOMPARE(prSayfaOku(Json(std::numeric_limits<qint64>::max())), 1);
    }

    // The card hides personal data by default and never prints it.
    void kart() {
        // Carries no rights block, which makes it the case where the personal data must be treated
        // as hidden.
        const Json veri{{"kart",
                         {{"id", 9},
                          {"ad_soyad", "Ece Su"},
                          {"tc_no", "10000000146"},
                          {"iban", "TR330006100519786457841326"},
                          {"adres", "Konak"}}},
                        {"zimmet", {{"aktif_kalem", 2}, {"toplam_deger", 900}, {"deger_gizli", true}}},
                        {"kayit_ozeti", {{"leave", {{"toplam", 3}, {"bekleyen", 1}}}}}};
        PersonelKarti k = PersonelKarti::json(veri);
        QVERIFY(k.kvkkGizli);
        QCOMPARE(k.aktifZimmet, std::optional<qint64>(2));
        // The value 900 was sent, but its flag marks it as hidden, so it is not kept. The number
        // of items is not affected.
        QCOMPARE(k.zimmetDegeri, std::nullopt);
        QCOMPARE(k.kayitOzeti.size(), 1);
        QCOMPARE(k.kayitOzeti[0].second.bekleyen, 1);
        QString yazilan;
        // Debug output easily ends up in logs. The name may appear there, but the three personal
        // values must not.
        QDebug(&yazilan) << k;
        QVERIFY(yazilan.contains(QStringLiteral("Ece Su")));
        for (const char *gizli : {"10000000146", "TR33", "Konak"})
            QVERIFY2(!yazilan.contains(QString::fromLatin1(gizli)), gizli);
        Json maasli = veri;
        // The salary right lifts the hiding, and the personal fields can then be read.
        maasli["izinler"] = Json{{"maas", true}};
        QVERIFY(!PersonelKarti::json(maasli).kvkkGizli);
        QCOMPARE(PersonelKarti::json(maasli).tcNo, QStringLiteral("10000000146"));
    }

    // The employee form's checks and body as rows of (account link, salary right, card's hidden
    // flag, input) → (errors, body keys and values).
    void formVerisi_data() {
        QTest::addColumn<bool>("kartli");
        QTest::addColumn<bool>("hesapli");
        QTest::addColumn<bool>("maas");
        QTest::addColumn<bool>("gizli");
        QTest::addColumn<QString>("tc");
        QTest::addColumn<QString>("eposta");
        QTest::addColumn<QStringList>("hatalar");
        QTest::addColumn<QString>("beklenenGovde");
        const QStringList yok;
        // Spaces are removed from both numbers and the IBAN is put in capitals. A new person's
        // body has no leaving date, while the edit rows below send one even when it is empty.
        QTest::newRow("yeni, boşluklu tc ve küçük harf iban")
            << false << false << true << false << QStringLiteral("123 456 789 01") << QString() << yok
            << QStringLiteral(
                   "{\"ad\":\"Ece\",\"soyad\":\"Su\",\"eposta\":\"\",\"telefon\":\"\",\"sicil_no\":\"P-7\",\""
                   "ise_giris\":\"2024-02-29\",\"departman_id\":0,\"pozisyon_id\":0,\"notlar\":\"\",\"acil_d"
                   "urum\":\"\",\"tc_no\":\"12345678901\",\"iban\":\"TR120006100519786457841326\",\"dogum_ta"
                   "rihi\":\"\",\"adres\":\"Konak\"}");
        // Errors are written as field:message. An empty expected body means that the body is not
        // compared, since input with errors is not sent.
        QTest::newRow("on hane") << false << false << true << false << QStringLiteral("1234567890")
                                 << QString()
                                 << QStringList{QStringLiteral("tc_no:TC kimlik no 11 haneli olmalı.")}
                                 << QString();
        // Without the salary right the field is not checked, so the wrong "12" gives no error. The
        // keys tc_no, iban, dogum_tarihi and adres are missing from the body rather than empty;
        // sending them empty could wipe stored data.
        QTest::newRow("maaş hakkı yok: yanlış tc bakılmaz, kişisel anahtar gitmez")
            << false << false << false << false << QStringLiteral("12") << QString() << yok
            << QStringLiteral(
                   "{\"ad\":\"Ece\",\"soyad\":\"Su\",\"eposta\":\"\",\"telefon\":\"\",\"sicil_no\":\"P-7\",\""
                   "ise_giris\":\"2024-02-29\",\"departman_id\":0,\"pozisyon_id\":0,\"notlar\":\"\",\"acil_d"
                   "urum\":\"\"}");
        // The right alone is not enough when the card hid the values: the form never showed them,
        // so it must not write them back.
        QTest::newRow("kartta gizli: hak olsa da gitmez")
            << true << false << true << true << QStringLiteral("12") << QString() << yok
            << QStringLiteral(
                   "{\"ad\":\"Ece\",\"soyad\":\"Su\",\"eposta\":\"\",\"telefon\":\"\",\"sicil_no\":\"P-7\",\""
                   "ise_giris\":\"2024-02-29\",\"isten_cikis\":\"\",\"departman_id\":4,\"pozisyon_id\":0,\"n"
                   "otlar\":\"\",\"acil_durum\":\"\"}");
        // Name, surname, e-mail and phone belong to the linked account here. They are neither
        // checked nor sent, so the empty name and the broken e-mail do no harm.
        QTest::newRow("hesaplı: ad boş olsa da hesabın alanları gitmez")
            << true << true << false << false << QString() << QStringLiteral("bozuk") << yok
            << QStringLiteral(
                   "{\"sicil_no\":\"P-7\",\"ise_giris\":\"2024-02-29\",\"isten_cikis\":\"\",\"departman_id\""
                   ":4,\"pozisyon_id\":0,\"notlar\":\"\",\"acil_durum\":\"\"}");
        // An address needs a dot after the at sign; "ece@tarvix" has none.
        QTest::newRow("noktasız e-posta")
            << false << false << false << false << QString() << QStringLiteral("ece@tarvix")
            << QStringList{QStringLiteral("eposta:Geçerli bir e-posta girin.")} << QString();
    }
    void formVerisi() {
        QFETCH(bool, kartli);
        QFETCH(bool, hesapli);
        QFETCH(bool, maas);
        QFETCH(bool, gizli);
        QFETCH(QString, tc);
        QFETCH(QString, eposta);
        QFETCH(QStringList, hatalar);
        QFETCH(QString, beklenenGovde);
        // Stays empty for a new person. doldur tells creating from editing by this.
        std::optional<PersonelKarti> kart;
        if (kartli) {
            Json satir{
                {"id", 12}, {"ad", "Ece"}, {"soyad", "Su"}, {"departman_id", 4}, {"ise_giris", "2024-02-29"}};
            // The user id is what makes the person count as linked to an account, which hesapli
            // confirms below.
            if (hesapli)
                satir["user_id"] = 7;
            kart = PersonelKarti::json(Json{{"kart", satir}, {"kvkk_gizli", gizli}});
        }
        PersonelIzinleri izin;
        izin.maas = maas;
        PersonelFormVerisi v = PersonelFormVerisi::doldur(kart, izin);
        QCOMPARE(v.hesapli, hesapli);
        // For an edit these fields were already filled from the card, and the department 4 in the
        // expected body comes from there as well.
        if (!kartli) {
            v.ad = QStringLiteral(" Ece ");
            v.soyad = QStringLiteral("Su");
            v.iseGiris = QDate(2024, 2, 29);
        }
        // Clearing the name would be an error for a person without an account, so this shows that
        // the check is skipped.
        if (hesapli)
            v.ad.clear();
        v.sicilNo = QStringLiteral("P-7 ");
        v.tcNo = tc;
        v.eposta = eposta;
        // Filled by hand even where the form hides them: only the right lets them go.
        v.iban = QStringLiteral("tr12 0006 1005 1978 6457 8413 26");
        v.adres = QStringLiteral("Konak");
        // Flattens the errors into field:message texts, so their order is compared too.
        QStringList okunan;
        for (const auto &[alan, metin] : v.dogrula())
            okunan << alan + u':' + metin;
        QCOMPARE(okunan, hatalar);
        // Compares the serialised body, which fixes the order of its keys.
        if (!beklenenGovde.isEmpty())
            QCOMPARE(QString::fromStdString(v.govde().dump()), beklenenGovde);
    }

    // The server's field errors under the form's keys: "sicil" shows under the registry number.
    void formHatalari() {
        // The field errors sit under data.errors. One is a list of messages and the other a plain
        // text, and both forms have to be read.
        const PersonelHata h = PersonelHata::yanittan(
            422,
            Json{{"success", false},
                 {"message", "Kontrol edin"},
                 {"data", {{"errors", {{"sicil", {"Sicil no kullanımda."}}, {"iban", "IBAN geçersiz."}}}}}},
            true);
        const PrAlanHatalari l = prFormHatalari(h);
        QCOMPARE(l.size(), 2);
        // Uses contains because the order of the two errors does not matter here.
        QVERIFY(l.contains({QStringLiteral("sicil_no"), QStringLiteral("Sicil no kullanımda.")}));
        QVERIFY(l.contains({QStringLiteral("iban"), QStringLiteral("IBAN geçersiz.")}));
    }

    void kayitListesi_data() {
        QTest::addColumn<Json>("veri");
        QTest::addColumn<bool>("gizli");
        QTest::addColumn<std::optional<double>>("toplamTutar");
        QTest::addColumn<qint64>("tum");
        // A null total is ambiguous: it may be hidden or simply absent. The first three rows show
        // how the rights block settles it.
        const Json bos{{"tutar", nullptr}};
        // The server sent rights and the salary right is not among them, so the null total is
        // taken as hidden.
        QTest::newRow("maaşsız, tutar boş")
            << Json{{"toplamlar", bos}, {"izinler", {{"view", true}}}, {"toplam", 4}} << true
            << std::optional<double>() << qint64(4);
        QTest::newRow("maaşlı, tutar boş") << Json{{"toplamlar", bos}, {"izinler", {{"maas", true}}}} << false
                                           << std::optional<double>() << qint64(0);
        // Without a rights block there is nothing to conclude, so the total counts as absent, not
        // hidden.
        QTest::newRow("hak bloğu yok")
            << Json{{"toplamlar", bos}} << false << std::optional<double>() << qint64(0);
        // Server text follows a different rule from typed input: "1.500" is 1.5 here, while
        // prSayiOku would read a dot before three digits as a thousands mark.
        QTest::newRow("tutar var") << Json{{"toplamlar", {{"tutar", "1.500"}}}} << false
                                   << std::optional<double>(1.5) << qint64(0);
        // The flag wins over the total that came with it, so the 10 is dropped.
        QTest::newRow("üst düzey gizli") << Json{{"toplamlar", {{"tutar", 10}}}, {"tutar_gizli", 1}} << true
                                         << std::optional<double>() << qint64(0);
        // One hidden row hides the total as well, as the sum would otherwise give its amount away.
        // With no total count sent, the one row read gives 1.
        QTest::newRow("satır gizli") << Json{{"items", Json::array({{{"id", 1}, {"tutar_gizli", true}}})},
                                             {"toplamlar", {{"tutar", 10}}}}
                                     << true << std::optional<double>() << qint64(1);
        // When counters per status are sent, their sum is used instead of the general total: 2
        // plus "5" is 7, not 99.
        QTest::newRow("sayaçlar") << Json{{"sayaclar", {{"pending", 2}, {"approved", "5"}}}, {"toplam", 99}}
                                  << false << std::optional<double>() << qint64(7);
    }
    void kayitListesi() {
        QFETCH(Json, veri);
        QFETCH(bool, gizli);
        QFETCH(std::optional<double>, toplamTutar);
        QFETCH(qint64, tum);
        const KayitListesi l = KayitListesi::json(veri);
        QCOMPARE(l.tutarGizli, gizli);
        QCOMPARE(l.tutarToplami, toplamTutar);
        QCOMPARE(l.tumSayac(), tum);
    }

    void sorgular() {
        // An empty status becomes "tumu", but a status that is not set, as on the next line, stays
        // "aktif". The first page is not sent at all.
        QCOMPARE(PersonelSorgusu{.durum = QString()}.sorgu(), (PrSorgu{{"durum", "tumu"}}));
        QCOMPARE(PersonelSorgusu{.sayfa = 1}.sorgu(), (PrSorgu{{"durum", "aktif"}}));
        // Page 3 goes out as 2, since the server counts from 0.
        QCOMPARE(PersonelSorgusu{.sayfa = 3}.sorgu().last(), (std::pair<QString, QString>{"page", "2"}));
        QCOMPARE(PrKayitSorgusu{.tur = QStringLiteral("leave")}.sorgu(), (PrSorgu{{"tur", "leave"}}));
        // The two queries build the same list in different ways. They must be equal and share a
        // hash, or one of them would not be found where a query is used as a key.
        const TakvimSorgusu a{.turler = {QStringLiteral("leave")}};
        const TakvimSorgusu b{.turler = QStringList() << QStringLiteral("leave")};
        QVERIFY(a == b);
        QCOMPARE(qHash(a), qHash(b));
        // The order of the types counts, so the same two types swapped make a different query.
        QVERIFY(!(TakvimSorgusu{.turler = {"leave", "work"}} == TakvimSorgusu{.turler = {"work", "leave"}}));
        QVERIFY(!(PrKayitSorgusu{.tur = "leave", .sayfa = 2} == PrKayitSorgusu{.tur = "leave"}));
        QCOMPARE(qHash(PersonelSorgusu{.q = "a"}), qHash(PersonelSorgusu{.q = "a"}));
    }

    void tarihler() {
        QCOMPARE(prTarih(QStringLiteral("2024-03-05 14:30:00")), QStringLiteral("05.03.2024"));
        QCOMPARE(prTarihSaat(QStringLiteral("2024-03-05 14:30:00")), QStringLiteral("05.03.2024 14:30"));
        // Without a time in the input, no 00:00 is made up.
        QCOMPARE(prTarihSaat(QStringLiteral("2024-03-05")), QStringLiteral("05.03.2024"));
        QCOMPARE(prTarih(QString()), QStringLiteral("—"));
        QCOMPARE(prTarih(QStringLiteral("   ")), QStringLiteral("—"));
        // A zero date is not a real day and is shown like a missing one.
        QCOMPARE(prTarih(QStringLiteral("0000-00-00")), QStringLiteral("—"));
        // Text that cannot be read as a date is shown unchanged, so nothing the server sent is
        // lost.
        QCOMPARE(prTarih(QStringLiteral("yarın")), QStringLiteral("yarın"));
        // Takes the first letters of the first and the last word. The middle name and the extra
        // spaces are skipped.
        QCOMPARE(prBasHarf(QStringLiteral("  ali   veli  yılmaz ")), QStringLiteral("AY"));
        QCOMPARE(prBasHarf(QStringLiteral("ışık")), QStringLiteral("I"));
        QCOMPARE(prBasHarf(QStringLiteral("irem")), QStringLiteral("İ"));
        QCOMPARE(prBasHarf(QString()), QStringLiteral("?"));
    }

    void secenekVeDepartman() {
        const PersonelSecenekleri s = PersonelSecenekleri::json(
            Json{{"personeller", Json::array({{{"id", 1}, {"ad", " "}, {"soyad", "Kaya"}, {"durum", "pasif"}},
                                              {{"id", 2}, {"ad_soyad", "Ece Su"}},
                                              {{"id", 0}, {"ad", "yok"}}})},
                 {"pozisyonlar", Json::array({{{"id", 1}, {"ad", "Kasiyer"}, {"departman_id", 2}},
                                              {{"id", 2}, {"name", "Stajyer"}},
                                              {{"id", 3}, {"ad", "Depocu"}, {"departman_id", 3}}})},
                 {"odeme_hesaplari", Json::array()}});
        QCOMPARE(s.personeller.size(), 2);
        // The blank first name is ignored, so only the surname remains, without a leading space.
        QCOMPARE(s.personeller[0].ad, QStringLiteral("Kaya"));
        QVERIFY(!s.personeller[0].aktif);
        // A person without a status counts as active.
        QVERIFY(s.personeller[1].aktif);
        // Position 2 names no department and therefore fits any of them, so department 2 gets it
        // along with position 1. On the next line, 0 asks for positions of any department.
        QCOMPARE(s.pozisyonlarIcin(2).size(), 2);
        QCOMPARE(s.pozisyonlarIcin(0).size(), 3);
        // An empty list that was sent differs from one that was not: the first says there are no
        // accounts, the second that nothing is known about them.
        QVERIFY(s.odemeHesaplari && s.odemeHesaplari->isEmpty());
        QVERIFY(!PersonelSecenekleri::json(Json::object()).odemeHesaplari);

        const DepartmanListesi l = DepartmanListesi::json(
            Json{{"items",
                  Json::array({{{"id", 1}, {"ad", "Satış"}, {"personel_sayisi", 3}, {"pozisyon_sayisi", 2}},
                               {{"id", 2}, {"ad", "Depo"}},
                               {{"id", 3}, {"silinebilir", false}},
                               {{"id", 4}, {"personel_sayisi", 1}, {"silme_engeli", "Yönetici bağlı"}},
                               {{"id", 0}}})},
                 {"izinler", {{"delete", true}}}});
        QCOMPARE(l.items.size(), 4);
        // Built from the counts, as the server gave no reason of its own.
        QCOMPARE(l.items[0].kilitNedeni(),
                 QStringLiteral("Bağlı: 3 aktif personel, 2 pozisyon. Önce başka departmana taşıyın."));
        QCOMPARE(l.items[1].kilitNedeni(), QString());
        // The server refuses without counts or a reason, so a general text has to do.
        QCOMPARE(l.items[2].kilitNedeni(), QStringLiteral("Bağlı kayıtlar var."));
        // The server's own reason takes the place of the text built from the count of 1.
        QCOMPARE(l.items[3].kilitNedeni(), QStringLiteral("Yönetici bağlı"));
        QVERIFY(l.izinler && l.izinler->sil);
    }

    // Rows hold the position as JSON text, and pozisyonKilidi parses it. An empty reason means
    // that the position can be deleted.
    void pozisyonKilidi_data() {
        QTest::addColumn<QString>("pozisyon");
        QTest::addColumn<QString>("neden");
        QTest::newRow("boş") << R"({"id": 1})" << QString();
        // Passive people block the deletion too: 2 active and 1 passive make the 3 in the message.
        QTest::newRow("aktif ve pasif personel")
            << R"({"id": 1, "personel_sayisi": 2, "pasif_personel_sayisi": 1})"
            << "Bu pozisyonda 3 personel var. Önce başka pozisyona taşıyın.";
        // An explicit permission from the server outweighs the count of 2.
        QTest::newRow("sunucu izin verir")
            << R"({"id": 1, "personel_sayisi": 2, "silinebilir": true})" << QString();
        QTest::newRow("sunucu nedensiz reddeder") << R"({"id": 1, "silinebilir": false})"
                                                  << "Bağlı kayıtlar var.";
        // The server's reason is shown word for word, and the count is not mentioned.
        QTest::newRow("sunucunun nedeni")
            << R"({"id": 1, "personel_sayisi": 1, "silme_nedeni": "Kadro planında"})"
            << "Kadro planında";
    }
    void pozisyonKilidi() {
        QFETCH(QString, pozisyon);
        QFETCH(QString, neden);
        QCOMPARE(Pozisyon::json(Json::parse(pozisyon.toStdString())).kilitNedeni(), neden);
    }
};

} // namespace tst_personel_kayit

#include "tests/destek/test_kaydi.h"
// The moc include under this line is required for the Q_OBJECT class declared in this source file;
// without it the program does not link.
QTEST_GUILESS_MAIN(tst_personel_kayit::TstPersonelKayit)
#include "tst_personel_kayit.moc"
