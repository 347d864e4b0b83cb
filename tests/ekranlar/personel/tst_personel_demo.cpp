// The staff client against the stand-in: every read answers the Turkish register for the staff
// manager, the shift chief and the viewer, each with their rights (personal data and amounts only
// with the salary right); a payout whose answer was dropped, sent again under its id, writes one
// cash exit on the finance ledger, and its cancel one reverse entry; the same id with another body
// is refused; every write of the viewer, and the chief's payout, is refused; the old-server switch
// turns every read into the missing-route error.
#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QUuid>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_personel_demo {

namespace {

// The staff manager, the shift chief and the viewer. okumalar_data states their rights: kIk sees
// salaries and writes, kSef writes without seeing them, kIzleyici does neither.
constexpr qint64 kIk = 191, kSef = 192, kIzleyici = 193;

// The id that goes with a write. Each separate write takes a new one; a test keeps it in a
// variable only when it will send the same write again.
QString yeniKimlik() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void anahtar(DemoOturumu &d, const Json &ayar) {
    QString hata;
    QVERIFY2(d.sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
}

// Runs a call that is expected to fail and returns its PersonelHata. The result is empty when
// there was no such error, so callers check it before reading the code. The task is moved in
// because a QCoro task cannot be copied.
template <class T> std::optional<PersonelHata> hata(QCoro::Task<T> gorev) {
    return istisna<PersonelHata>(bekle(hatasi(std::move(gorev))));
}

// Checks the two check digits of a Turkish identity number. For 10000000146 the odd places sum to
// 2 and the even ones to 0, and 2 × 7 − 0 ends in 4, the tenth digit; the first ten digits sum to
// 6, the eleventh.
bool tcGecerli(const QString &tc) {
    if (tc.size() != 11 || tc.front() == u'0')
        return false;
    int r[11];
    for (int i = 0; i < 11; ++i)
        r[i] = tc[i].digitValue();
    int ilkOn = 0;
    for (int i = 0; i < 10; ++i)
        ilkOn += r[i];
    // The 100 keeps the left side of % positive, as C++ gives a negative remainder for a negative
    // number. With a first digit of at least 1 the lowest value is 7 − 36 = −29, which becomes 71.
    return ((r[0] + r[2] + r[4] + r[6] + r[8]) * 7 - (r[1] + r[3] + r[5] + r[7]) + 100) % 10 == r[9] &&
           ilkOn % 10 == r[10];
}

// The ledger's staff movements of the advance: (direction, amount).
QList<std::pair<QString, double>> hareketler(PersonelIstemci &c, qint64 kayitId) {
    // The advance's movements are found by searching the staff entries for its reference, "AVS-"
    // and the record id. They stay in the server's order, which the payout test relies on. A
    // missing key gives an empty direction or 0, so the comparison fails instead of throwing.
    const Json zarf = bekle(c._al(QStringLiteral("/finans/hareketler"),
                                  {{QStringLiteral("tur"), QStringLiteral("personel")},
                                   {QStringLiteral("q"), QStringLiteral("AVS-%1").arg(kayitId)}}));
    QList<std::pair<QString, double>> l;
    for (const Json &h : zarf["data"]["items"])
        l.append({QString::fromStdString(h.value("yon", std::string())), h.value("tutar", 0.0)});
    return l;
}

// The first record of that type and status, or a default one when there is none; a test that needs
// a real record checks its id first.
KayitSatiri ilkKayit(PersonelIstemci &c, const QString &tur, const QString &durum) {
    const KayitListesi l = bekle(c.kayitlar(PrKayitSorgusu{.tur = tur, .durum = durum}));
    return l.items.isEmpty() ? KayitSatiri{} : l.items.front();
}

} // namespace

class TstPersonelDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The chief's row is the telling one: he writes but sees no salaries, so a reading that mixed
    // up the two rights would pass for the other two users and fail for him.
    void okumalar_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("maas");
        QTest::addColumn<bool>("yazar");
        QTest::newRow("insan kaynakları") << kIk << true << true;
        QTest::newRow("vardiya şefi") << kSef << false << true;
        QTest::newRow("izleyici") << kIzleyici << false << false;
    }
    void okumalar() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, maas);
        QFETCH(bool, yazar);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kullanici));
        PersonelIstemci &c = personelIstemciProvider(*d.oturum);

        const PanelOzeti ozet = bekle(c.ozet());
        // The exact figures belong to the demo register, 85 people in 6 departments and 14
        // positions. Changing that data means changing them here and in the checks further down.
        QCOMPARE(ozet.kpi.toplam, 85);
        QVERIFY(ozet.kpi.pasif > 0 && ozet.kpi.aktif + ozet.kpi.pasif == 85);
        QCOMPARE(ozet.kpi.departman, 6);
        QCOMPARE(ozet.kpi.pozisyon, 14);
        QCOMPARE(ozet.kpi.sahip, 1);
        QCOMPARE(ozet.kpi.askida, 1);
        QVERIFY(ozet.kpi.kasa > 0 && ozet.kpi.aktifZimmet.value_or(0) > 0);
        QVERIFY(!ozet.bugunIzinli.isEmpty() && !ozet.onayBekleyen.isEmpty());
        QCOMPARE(ozet.izinler->olustur, yazar);
        QCOMPARE(ozet.izinler->maas, maas);

        // The active people by default, everyone with "tumu", and the card of one with a login.
        const PersonelListesi aktifler = bekle(c.personeller(PersonelSorgusu{}));
        // A query with nothing set asks for active people only. The total counts all of them,
        // while the items stop at one page of 50.
        QCOMPARE(aktifler.toplam, ozet.kpi.aktif);
        QCOMPARE(aktifler.items.size(), 50);
        const PersonelListesi hepsi = bekle(c.personeller(PersonelSorgusu{.durum = QString()}));
        QCOMPARE(hepsi.toplam, 85);
        // Typed without the dotless ı, the name must still find "Yılmaz", and nobody of another
        // name may come with it.
        const PersonelListesi ara = bekle(c.personeller(PersonelSorgusu{.q = QStringLiteral("yilmaz")}));
        QVERIFY(!ara.items.isEmpty());
        for (const PersonelSatiri &p : ara.items)
            QVERIFY2(p.adSoyad().contains(QStringLiteral("Yılmaz")), qPrintable(p.adSoyad()));
        // The register's owner is the person tied to login 1, so this also proves the link between
        // a person and a user.
        const auto sahip = std::find_if(hepsi.items.cbegin(), hepsi.items.cend(),
                                        [](const PersonelSatiri &p) { return p.sahip; });
        QVERIFY(sahip != hepsi.items.cend() && sahip->userId == 1);
        const PersonelKarti kart = bekle(c.personel(sahip->id));
        QCOMPARE(kart.satir.departman, QStringLiteral("Yönetim"));
        // Without the salary right the card still opens, but its identity number, IBAN and address
        // are held back. A hidden number fails tcGecerli, so one comparison covers both kinds of
        // user.
        QCOMPARE(kart.kvkkGizli, !maas);
        QCOMPARE(tcGecerli(kart.tcNo), maas);
        QCOMPARE(kart.iban.startsWith(QStringLiteral("TR")), maas);
        QCOMPARE(kart.adres.isEmpty(), !maas);
        QVERIFY(!kart.sonKayitlar.isEmpty());

        // Each type's list with every status counted; advances' amounts only with the salary right.
        for (const QString &tur : {QStringLiteral("leave"), QStringLiteral("work"), QStringLiteral("advance"),
                                   QStringLiteral("performance")}) {
            const KayitListesi l = bekle(c.kayitlar(PrKayitSorgusu{.tur = tur}));
            QVERIFY2(l.toplam > 100, qPrintable(tur));
            // The status counts must add up to the total; a record with a status that is not
            // counted would show here.
            QCOMPARE(l.tumSayac(), l.toplam);
            for (const auto &[durum, adet] : l.sayaclar)
                QVERIFY2(adet > 0, qPrintable(tur + u' ' + durum));
            if (tur == u"advance") {
                // A hidden amount is absent, not 0: both the list's total and the row's amount are
                // empty optionals, so it cannot be mistaken for a real zero.
                QCOMPARE(l.tutarGizli, !maas);
                QCOMPARE(l.tutarToplami.has_value(), maas);
                QCOMPARE(l.items.front().tutar.has_value(), maas);
            }
        }
        const QDate bugun = DemoOturumu::testGunu();
        // The window runs from 14 days before the test day to 14 days after it. Only leave and
        // work are asked for, and an event of any other type fails the loop below.
        const QList<TakvimOlayi> olaylar =
            bekle(c.takvim(TakvimSorgusu{.bas = bugun.addDays(-14).toString(Qt::ISODate),
                                         .bit = bugun.addDays(14).toString(Qt::ISODate),
                                         .turler = {QStringLiteral("leave"), QStringLiteral("work")}}));
        QVERIFY(!olaylar.isEmpty());
        for (const TakvimOlayi &o : olaylar)
            QVERIFY(o.tur == u"leave" || o.tur == u"work");

        // The warehouse's asset holders among the staff, with their lines.
        const ZimmetOzeti zimmet = bekle(c.zimmetOzeti(QString(), false));
        QVERIFY(zimmet.items.size() >= 10);
        QVERIFY(zimmet.personelDisiAktif > 0);
        QCOMPARE(zimmet.degerGizli, !maas);
        // The id comes from the first holder in the summary, so the two answers have to agree:
        // someone listed there must have lines here.
        const PersonelZimmetListesi satirlar = bekle(c.personelZimmet(zimmet.items.front().personelId));
        QVERIFY(!satirlar.items.isEmpty());
        QVERIFY(satirlar.depoKisiAnahtar.startsWith(QStringLiteral("p:")));

        QCOMPARE(bekle(c.departmanlar()).items.size(), 6);
        QCOMPARE(bekle(c.pozisyonlar(0)).items.size(), 14);
        QCOMPARE(bekle(c.cihazlar()).items.size(), 8);
        const PersonelSecenekleri s = bekle(c.secenekler());
        QCOMPARE(s.personeller.size(), 85);
        QCOMPARE(s.tur(QStringLiteral("advance")).gecislerDurumdan(QStringLiteral("approved")).size(), 2);
        // The payout accounts come only with the salary right. The expression is false both for no
        // list and for an empty one, so either will do for the other users.
        QCOMPARE(s.odemeHesaplari.has_value() && !s.odemeHesaplari->isEmpty(), maas);
    }

    // A payout whose answer was lost is sent again under its id: one cash exit; its cancel one
    // reverse entry to the same account.
    void odemeBirKezYazilir() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        PersonelIstemci &c = personelIstemciProvider(*d.oturum);
        // Needs an approved advance with an amount, as the ledger checks below compare with that
        // amount.
        const KayitSatiri avans = ilkKayit(c, QStringLiteral("advance"), QStringLiteral("approved"));
        QVERIFY(avans.id > 0 && avans.tutar.value_or(0) > 0);
        const PersonelSecenekleri s = bekle(c.secenekler());
        QVERIFY(s.odemeHesaplari && !s.odemeHesaplari->isEmpty());
        const qint64 hesap = s.odemeHesaplari->front().id;

        // The next write under this path is stored and its answer dropped. It happens once, so the
        // resend is answered normally.
        anahtar(d, Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/personel/kayit/"}, {"kalan", 1}});
        // Held in a variable because the resend, and later the conflicting write, must carry this
        // very id.
        const QString kimlik = yeniKimlik();
        // The error must say that the outcome is unknown, not that the payout failed. The ledger
        // already holds one movement at this point, so a caller who started a new payout would pay
        // twice.
        const auto kayip = hata(c.kayitDurum(avans.id, QStringLiteral("paid"), QString(), hesap, kimlik));
        QVERIFY(kayip && kayip->belirsiz());
        QCOMPARE(hareketler(c, avans.id).size(), 1);

        // The same id and the same body: the answer names the cash movement, and the ledger still
        // holds a single exit of the advance's amount.
        const DurumSonucu tekrar =
            bekle(c.kayitDurum(avans.id, QStringLiteral("paid"), QString(), hesap, kimlik));
        QVERIFY(tekrar.nakitHareketId.has_value());
        QCOMPARE(hareketler(c, avans.id),
                 (QList<std::pair<QString, double>>{{QStringLiteral("cikis"), *avans.tutar}}));
        // The same id with another body is another write.
        const auto cakisma =
            hata(c.kayitDurum(avans.id, QStringLiteral("paid"), QStringLiteral("not"), hesap, kimlik));
        QVERIFY(cakisma);
        QCOMPARE(cakisma->kod(), 409);

        // Cancelling is a write of its own and takes a new id. No account is passed, as the
        // reverse entry follows the payout.
        const DurumSonucu iptal =
            bekle(c.kayitDurum(avans.id, QStringLiteral("cancelled"), QString(), std::nullopt, yeniKimlik()));
        QVERIFY(iptal.tersHareketId.has_value() && !iptal.nakitHareketId);
        // The newest movement comes first: the entry that brings the money back, then the exit.
        // Equal amounts in opposite directions leave the account where it was.
        QCOMPARE(hareketler(c, avans.id),
                 (QList<std::pair<QString, double>>{{QStringLiteral("giris"), *avans.tutar},
                                                    {QStringLiteral("cikis"), *avans.tutar}}));
        // Without an account a payout is refused under the field.
        const KayitSatiri baska = ilkKayit(c, QStringLiteral("advance"), QStringLiteral("approved"));
        const auto hesapsiz =
            hata(c.kayitDurum(baska.id, QStringLiteral("paid"), QString(), std::nullopt, yeniKimlik()));
        QVERIFY(hesapsiz);
        QCOMPARE(hesapsiz->kod(), 422);
        // The refusal names the body's key, which lets a form put the message under the account
        // field.
        QCOMPARE(hesapsiz->hatalar().value(0).first, QStringLiteral("odeme_hesap_id"));
    }

    // A new record and a new person under their ids: the resend changes nothing, the server's field
    // checks come back under their keys.
    void kayitVeKisiYazmalari() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        PersonelIstemci &c = personelIstemciProvider(*d.oturum);
        const PersonelListesi l = bekle(c.personeller(PersonelSorgusu{}));
        const qint64 kisi = l.items.front().id;
        // Counting only this person's leave records lets the total move by exactly one, whatever
        // else the register holds.
        const PrKayitSorgusu sorgu{.tur = QStringLiteral("leave"), .personelId = kisi};
        const qint64 once = bekle(c.kayitlar(sorgu)).toplam;
        const QString gun = DemoOturumu::testGunu().addDays(10).toString(Qt::ISODate);
        // One whole day of leave, from 00:00:00 to 23:59:59, ten days after the test day. The
        // dates follow the test day, so the record always lies ahead of it.
        const Json govde{{"tur", "leave"},
                         {"personel_id", kisi},
                         {"baslik", "Yıllık izin"},
                         {"notlar", ""},
                         {"durum", "pending"},
                         {"izin_turu", "yillik"},
                         {"baslangic", (gun + QStringLiteral(" 00:00:00")).toStdString()},
                         {"bitis", (gun + QStringLiteral(" 23:59:59")).toStdString()}};
        const QString kimlik = yeniKimlik();
        const KayitKaydiSonucu ilk = bekle(c.kayitKaydet(std::nullopt, govde, kimlik));
        QCOMPARE(ilk.kayit.durum, QStringLiteral("pending"));
        // Sent again unchanged, the write returns the record made the first time; a second record
        // would show as another id here and as once + 2 below.
        QCOMPARE(bekle(c.kayitKaydet(std::nullopt, govde, kimlik)).kayit.id, ilk.kayit.id);
        QCOMPARE(bekle(c.kayitlar(sorgu)).toplam, once + 1);
        QCOMPARE(bekle(c.kayitSil(ilk.kayit.id, yeniKimlik())), QStringLiteral("Kayıt silindi."));

        // Two values are wrong on purpose. In 12345678901 the check gives 25 × 7 − 20 = 155, which
        // ends in 5 while the tenth digit is 0; "TR00" is far too short for an IBAN.
        Json kisiGovde{{"ad", "Deniz"},      {"soyad", "Acar"},        {"eposta", "deniz.acar@ornek.com"},
                       {"telefon", ""},      {"sicil_no", ""},         {"ise_giris", ""},
                       {"departman_id", 2},  {"pozisyon_id", 0},       {"notlar", ""},
                       {"acil_durum", ""},   {"tc_no", "12345678901"}, {"iban", "TR00"},
                       {"dogum_tarihi", ""}, {"adres", "Merkez"}};
        // Both errors must come in one answer, and the comparison below also fixes their order.
        // Empty texts such as the phone are not among them, so they count as left out.
        const auto alanlar = hata(c.personelKaydet(std::nullopt, kisiGovde, yeniKimlik()));
        QVERIFY(alanlar);
        QCOMPARE(alanlar->kod(), 422);
        QStringList anahtarlar;
        for (const auto &[alan, metin] : alanlar->hatalar())
            anahtarlar << alan;
        QCOMPARE(anahtarlar, (QStringList{QStringLiteral("tc_no"), QStringLiteral("iban")}));
        // Emptied, the two fields pass, and the rest of the same body is accepted. This attempt
        // has an id of its own, as its body differs from the refused one.
        kisiGovde["tc_no"] = "";
        kisiGovde["iban"] = "";
        const PersonelKaydiSonucu yeni = bekle(c.personelKaydet(std::nullopt, kisiGovde, yeniKimlik()));
        // The demo register holds 85 people, so an id above that belongs to a new one. The card
        // then shows the name that belongs to the department id sent in the body.
        QVERIFY(yeni.id > 85);
        QCOMPARE(bekle(c.personel(yeni.id)).satir.departman, QStringLiteral("Satış"));
        QCOMPARE(bekle(c.personeller(PersonelSorgusu{.q = QStringLiteral("deniz acar")})).toplam, 1);
    }

    // Departments and positions: a duplicate name under its field, a delete refused while people
    // or positions hang on it with the reason the list shows, a create resent under its id made once.
    void organizasyon() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        PersonelIstemci &c = personelIstemciProvider(*d.oturum);
        const DepartmanListesi l = bekle(c.departmanlar());
        // This department has both people and three positions, so its lock reason has to mention
        // both kinds.
        const auto satis = std::find_if(l.items.cbegin(), l.items.cend(),
                                        [](const Departman &x) { return x.ad == u"Satış"; });
        QVERIFY(satis != l.items.cend() && satis->personelSayisi > 0 && satis->pozisyonSayisi == 3);
        // Only the start and the end are compared, since the number of people between them depends
        // on the demo data.
        QVERIFY(satis->kilitNedeni().startsWith(QStringLiteral("Bağlı: ")));
        QVERIFY(satis->kilitNedeni().endsWith(QStringLiteral("3 pozisyon. Önce başka departmana taşıyın.")));
        const auto kilitli = hata(c.departmanSil(satis->id, yeniKimlik()));
        QVERIFY(kilitli);
        QCOMPARE(kilitli->kod(), 409);
        // The client builds the reason from the counts and the server sends its own; the two must
        // match word for word, so a change to one text needs the same change in the other.
        QCOMPARE(kilitli->message(), satis->kilitNedeni());

        // The name exists as "Satış"; written in lower case it still counts as a duplicate.
        const auto ayniAd =
            hata(c.departmanKaydet(std::nullopt, QStringLiteral("satış"), std::nullopt, yeniKimlik()));
        QVERIFY(ayniAd);
        QCOMPARE(ayniAd->kod(), 422);
        QCOMPARE(ayniAd->hatalar().value(0).first, QStringLiteral("ad"));
        const QString kimlik = yeniKimlik();
        // Sent with spaces around it and stored as "Ar-Ge". The same id is used again just below,
        // and the list must then be longer by one, not two.
        QCOMPARE(bekle(c.departmanKaydet(std::nullopt, QStringLiteral(" Ar-Ge "), std::nullopt, kimlik)),
                 QStringLiteral("Departman eklendi."));
        bekle(c.departmanKaydet(std::nullopt, QStringLiteral(" Ar-Ge "), std::nullopt, kimlik));
        const DepartmanListesi sonra = bekle(c.departmanlar());
        QCOMPARE(sonra.items.size(), l.items.size() + 1);
        // The new department is expected last in the list. Nothing hangs on it yet, so it has no
        // lock reason.
        const Departman &arge = sonra.items.back();
        QCOMPARE(arge.ad, QStringLiteral("Ar-Ge"));
        QCOMPARE(arge.kilitNedeni(), QString());

        QCOMPARE(bekle(c.pozisyonKaydet(std::nullopt, QStringLiteral("Araştırmacı"), QString(), arge.id,
                                        yeniKimlik())),
                 QStringLiteral("Pozisyon eklendi."));
        const PozisyonListesi p = bekle(c.pozisyonlar(arge.id));
        // The department's own and the company-wide ones.
        QCOMPARE(p.items.size(), 3);
        // The department has no people, but the one position just added is enough to refuse its
        // deletion.
        const auto dolu = hata(c.departmanSil(arge.id, yeniKimlik()));
        QVERIFY(dolu && dolu->kod() == 409);
        const auto yeni = std::find_if(p.items.cbegin(), p.items.cend(),
                                       [](const Pozisyon &x) { return x.ad == u"Araştırmacı"; });
        QVERIFY(yeni != p.items.cend() && yeni->kilitNedeni().isEmpty());
        // The order matters: the position goes first, and only then is the department free to be
        // deleted.
        QCOMPARE(bekle(c.pozisyonSil(yeni->id, yeniKimlik())), QStringLiteral("Pozisyon silindi."));
        QCOMPARE(bekle(c.departmanSil(arge.id, yeniKimlik())), QStringLiteral("Departman silindi."));
        // With 0 the list covers the positions of all departments. One that people hold is needed,
        // as its refusal must carry the same reason as the list.
        const PozisyonListesi hepsi = bekle(c.pozisyonlar(0));
        const auto dolduran = std::find_if(hepsi.items.cbegin(), hepsi.items.cend(),
                                           [](const Pozisyon &x) { return x.personelSayisi > 0; });
        QVERIFY(dolduran != hepsi.items.cend());
        const auto pozisyonKilidi = hata(c.pozisyonSil(dolduran->id, yeniKimlik()));
        QVERIFY(pozisyonKilidi && pozisyonKilidi->kod() == 409);
        QCOMPARE(pozisyonKilidi->message(), dolduran->kilitNedeni());
    }

    // Each row passes a number to the switch in yetkisizYazmalar, so the names here must stay in
    // the order of its cases. A new case needs its name in the array and a new loop limit; 11 is
    // already taken by the chief's row.
    void yetkisizYazmalar_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<int>("islem");
        const char *adlar[] = {"kişi ekle",     "kayıt düzenle", "avans öde",    "departman ekle",
                               "departman sil", "pozisyon ekle", "pozisyon sil", "cihaz ekle",
                               "cihaz sil",     "pasife al",     "kayıt sil"};
        for (int i = 0; i < 11; ++i)
            QTest::addRow("izleyici: %s", adlar[i]) << kIzleyici << i;
        // The chief approves but may not pay out or delete.
        QTest::addRow("şef ödeme") << kSef << 2;
        // Shares its case with the viewer's last row, so both users must get the same refusal for
        // the same call.
        QTest::addRow("şef silme") << kSef << 10;
        // The chief creates people but sees no personal data: a body holding some is refused.
        QTest::addRow("şef kişisel veri") << kSef << 11;
    }
    void yetkisizYazmalar() {
        QFETCH(qint64, kullanici);
        QFETCH(int, islem);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kullanici));
        PersonelIstemci &c = personelIstemciProvider(*d.oturum);
        // The viewer and the chief may both read this list, so the advance serves as the target of
        // the record cases and as the witness at the end.
        const KayitSatiri avans = ilkKayit(c, QStringLiteral("advance"), QStringLiteral("approved"));
        const QString k = yeniKimlik();
        const Json bos = Json::object();
        std::optional<PersonelHata> h;
        // One case runs for each row, and its error is left in h for the common checks below; an h
        // still empty means that the write went through.
        switch (islem) {
        case 0:
            h = hata(c.personelKaydet(std::nullopt, {{"ad", "A"}, {"soyad", "B"}}, k));
            break;
        case 1:
            h = hata(c.kayitKaydet(avans.id, {{"baslik", "x"}}, k));
            break;
        case 2:
            // The account is a fixed id, as these users are given no list of payout accounts to
            // choose from.
            h = hata(c.kayitDurum(avans.id, QStringLiteral("paid"), QString(), 1, k));
            break;
        case 3:
            h = hata(c.departmanKaydet(std::nullopt, QStringLiteral("Ar-Ge"), std::nullopt, k));
            break;
        case 4:
            h = hata(c.departmanSil(1, k));
            break;
        case 5:
            h = hata(c.pozisyonKaydet(std::nullopt, QStringLiteral("Şoför"), QString(), std::nullopt, k));
            break;
        case 6:
            h = hata(c.pozisyonSil(1, k));
            break;
        case 7:
            h = hata(c.cihazKaydet(std::nullopt, {{"ad", "Kapı"}}, k));
            break;
        case 8:
            h = hata(c.cihazSil(1, k));
            break;
        case 9:
            h = hata(c.personelDurum(2, false, k));
            break;
        case 10:
            h = hata(c.kayitSil(avans.id, k));
            break;
        default:
            // The identity number is a valid one, so the refusal can only be about the right to
            // enter it and not about its digits. The search then proves that the person was not
            // created without the number either.
            h = hata(c.personelKaydet(std::nullopt,
                                      {{"ad", "Nevra"}, {"soyad", "Kvkk"}, {"tc_no", "10000000146"}}, k));
            QCOMPARE(bekle(c.personeller(PersonelSorgusu{.q = QStringLiteral("Nevra Kvkk")})).toplam, 0);
            break;
        }
        QVERIFY(h);
        // Every case must fail with the same code and text; a 422 here would mean that the body
        // was checked before the right.
        QCOMPARE(h->kod(), 403);
        QCOMPARE(h->message(), QStringLiteral("Bu işlem için yetkiniz yok."));
        // Nothing changed: the advance still waits for its payout, the devices are all there.
        QCOMPARE(ilkKayit(c, QStringLiteral("advance"), QStringLiteral("approved")).id, avans.id);
        QCOMPARE(bekle(c.cihazlar()).items.size(), 8);
    }

    void eskiSunucu() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        PersonelIstemci &c = personelIstemciProvider(*d.oturum);
        // Read once before the switch is set, to show that the route works and that the errors
        // below come from the switch.
        QVERIFY(bekle(c._al(QStringLiteral("/personel/ozet"))).is_object());
        const Json ac =
            bekle(c._gonder(QStringLiteral("/_demo/personel"), {{"eski_sunucu", true}}, yeniKimlik()));
        QCOMPARE(ac["data"]["eski_sunucu"], Json(true));
        // A braced list is evaluated from left to right, so the reads run one after another, each
        // waited for before the next begins.
        const QList<std::optional<PersonelHata>> hatalar{
            hata(c.ozet()),
            hata(c.secenekler()),
            hata(c.departmanlar()),
            hata(c.personeller({})),
            hata(c.personel(1)),
            hata(c.personelZimmet(1)),
            hata(c.kayitlar(PrKayitSorgusu{.tur = QStringLiteral("leave")})),
            hata(c.takvim({})),
            hata(c.zimmetOzeti({}, false)),
            hata(c.pozisyonlar(0)),
            hata(c.cihazlar())};
        for (const std::optional<PersonelHata> &h : hatalar) {
            QVERIFY(h);
            // The person read by id is among them: it must report a missing route, not a person
            // who was not found.
            QVERIFY(h->rotaYok());
            QCOMPARE(h->message(), PersonelHata::kRotaYok);
        }
    }

    // A large register: 5,000 people and twenty records each, paged through the index.
    void buyukKayit() {
        // The settings are changed before the session is made, because the session takes them in
        // its constructor.
        demo::DemoSunucuAyarlari a = DemoOturumu::ogleAyarlari();
        a.personelSayisi = 5000;
        DemoOturumu d(a);
        QVERIFY(d.kur(kIk));
        PersonelIstemci &c = personelIstemciProvider(*d.oturum);
        QCOMPARE(bekle(c.personeller(PersonelSorgusu{.durum = QString()})).toplam, 5000);
        qint64 kayit = 0;
        for (const QString &tur : {QStringLiteral("leave"), QStringLiteral("work"), QStringLiteral("advance"),
                                   QStringLiteral("performance")})
            kayit += bekle(c.kayitlar(PrKayitSorgusu{.tur = tur}), 30000).toplam;
        // 5,000 people with twenty records each make 100,000, summed over the four types.
        QVERIFY2(kayit >= 100000, qPrintable(QString::number(kayit)));
        // At 50 rows a page, page 40 begins after 39 × 50 = 1,950 rows. A full page there shows
        // that a deep page is neither cut short nor answered with the first one.
        const KayitListesi sayfa =
            bekle(c.kayitlar(PrKayitSorgusu{.tur = QStringLiteral("work"), .sayfa = 40}));
        QCOMPARE(sayfa.sayfa, 40);
        QCOMPARE(sayfa.items.size(), 50);
    }
};

} // namespace tst_personel_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_personel_demo::TstPersonelDemo)
#include "tst_personel_demo.moc"
