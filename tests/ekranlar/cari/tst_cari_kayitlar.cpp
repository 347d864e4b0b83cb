/*
 * Pins down how the account records are read from the server's JSON, how some are written back,
 * and how the list query is built from a route. In the table-driven tests, a row holds JSON text,
 * a field name and the expected text; the slot parses the JSON, a helper near the top builds the
 * record and turns that one field into text, and the two texts are compared. The field name is the
 * only link between a row and its helper, so both must be changed together. The tests share no
 * state, so they can run in any order.
 */
#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/cari/cari_liste_veri.h"
#include "app/ekranlar/cari/cari_secenek_veri.h"
#include "app/ekranlar/cari/cari_sekme_veri.h"
#include "app/ekranlar/cari/cari_sorgusu.h"
#include "app/ekranlar/cari/cari_veri.h"

#include <QtTest>

using namespace tarvix;

namespace tst_cari_kayitlar {

namespace {

// The bytes go to the parser as they are, so the Turkish letters in the rows reach it as UTF-8.
Json kayitJson(const QByteArray &metin) {
    return Json::parse(metin.toStdString());
}

// Flags become words so that they fit the same QString column as names and amounts.
QString evetHayir(bool b) {
    return b ? QStringLiteral("evet") : QStringLiteral("hayır");
}

// An absent reference reads "yok", while one with an id but no name reads "7|"; the bar keeps the
// two cases apart.
QString refMetni(const std::optional<CariRef> &r) {
    return r ? QString::number(r->id) + u'|' + r->ad : QStringLiteral("yok");
}

// One field of a record as text, so that each record's cases fit one table.
QString detayAlani(const CariDetay &d, const QString &alan) {
    if (alan == u"baslik")
        return d.baslik;
    // gorunenAd() is asked beside the stored baslik because the two differ on purpose: a title may
    // stay empty while the shown name still falls back to something.
    if (alan == u"gorunenAd")
        return d.gorunenAd();
    if (alan == u"aktif")
        return evetHayir(d.aktif);
    if (alan == u"riskLimiti")
        return QString::number(d.riskLimiti);
    // All three parts are written even when empty, so "Ziraat||" says that the IBAN and the holder
    // are missing, and "||Ali" that only the holder is known.
    if (alan == u"bankalar") {
        QStringList l;
        for (const CariBanka &b : d.bankalar)
            l << b.bankaAdi + u'|' + b.iban + u'|' + b.hesapSahibi;
        return l.join(u';');
    }
    if (alan == u"siniflandirma1")
        return refMetni(d.siniflandirma1);
    if (alan == u"yetkililer") {
        QStringList l;
        // A plain reference converts to a filled optional here, so an entry of this list can never
        // read "yok"; a dropped entry shows as a missing part of the joined text instead.
        for (const CariRef &r : d.yetkiliCalisanlar)
            l << refMetni(r);
        return l.join(u';');
    }
    if (alan == u"bakiyeOzet")
        return d.bakiyeOzet ? QString::number(d.bakiyeOzet->bakiye) : QStringLiteral("yok");
    if (alan == u"eposta")
        return d.eposta;
    if (alan == u"tip")
        return d.tip;
    if (alan == u"paraBirimi")
        return d.paraBirimi;
    // The list is checked first because first() may not be called on an empty one. "yok" then
    // means no branch at all, which differs from a branch whose address is an empty string.
    if (alan == u"subeEposta")
        return d.subeler.isEmpty() ? QStringLiteral("yok") : d.subeler.first().eposta;
    if (alan == u"subeBos")
        return d.subeler.isEmpty() ? QStringLiteral("yok") : evetHayir(d.subeler.first().bos());
    if (alan == u"kisiTelefon2")
        return d.iletisimKisileri.isEmpty() ? QStringLiteral("yok") : d.iletisimKisileri.first().telefon2;
    if (alan == u"bolge")
        return d.bolge();
    // No row expects "?", so a field name that the chain above does not know makes its row fail
    // instead of passing unseen.
    return QStringLiteral("?");
}

// The limit is handed to the reader along with the JSON, because a reply that gives no page size
// takes its size from what was asked for.
QString listeAlani(const Json &m, int limit, const QString &alan) {
    const CariListe l = CariListe::json(m, limit);
    if (alan == u"toplam")
        return QString::number(l.toplam);
    if (alan == u"sayfa")
        return QString::number(l.sayfa);
    if (alan == u"sayfalama")
        return QString::number(l.sayfaBoyutu) + u'/' + QString::number(l.sayfaSayisi);
    // From here on the first row is read, so a case that asks for a row field needs at least one
    // item with a non-zero id. The fields of the list as a whole have returned above and work
    // without rows.
    const CariSatiri &s = l.satirlar.first();
    // QString::number writes a floating value with up to six significant digits: 9.5 stays "9.5",
    // but 1234567.5 would turn into "1.23457e+06". Amounts in the rows have to stay short for the
    // texts to match.
    if (alan == u"bakiye")
        return QString::number(s.bakiye);
    if (alan == u"aktif")
        return evetHayir(s.aktif);
    // The second line follows the bar, so "Kaya A.Ş.|" shows that no second line is drawn.
    if (alan == u"ad")
        return s.ad() + u'|' + s.altUnvan();
    if (alan == u"telefon")
        return s.telefon;
    return QStringLiteral("?");
}

QString ozetAlani(const CariOzet &o, const QString &alan) {
    if (alan == u"pasif")
        return QString::number(o.pasif);
    if (alan == u"yuzde")
        return QString::number(o.aktifYuzde());
    if (alan == u"bakiyeVar")
        return evetHayir(o.bakiyeVar);
    if (alan == u"toplam")
        return QString::number(o.toplam);
    return QStringLiteral("?");
}

// One table serves several records: the beginning of the field name picks the statement or the
// invoice, two whole names pick the quote and the page, and what is left is read as the summary
// strip.
QString seritAlani(const Json &m, const QString &alan) {
    // Under this prefix only "ekstreSatir" gives the count of lines; another name gives the
    // deletable flag of each line, in the order of the lines.
    if (alan.startsWith(u"ekstre")) {
        const CariEkstre e = CariEkstre::json(m);
        if (alan == u"ekstreSatir")
            return QString::number(e.satirlar.size());
        QStringList l;
        for (const EkstreSatiri &s : e.satirlar)
            l << evetHayir(s.silinebilir());
        return l.join(u';');
    }
    if (alan.startsWith(u"fatura")) {
        const CariFatura f = CariFatura::json(m);
        if (alan == u"faturaYon")
            return f.yon;
        // The four flags stand in a fixed order: cancelled, left out of the account, paid, can be
        // marked as paid. A row such as "evet|evet|hayır|hayır" is read in that order.
        if (alan == u"faturaDurum")
            return evetHayir(f.iptal) + u'|' + evetHayir(f.hesabaGirmez) + u'|' + evetHayir(f.odendi) + u'|' +
                   evetHayir(f.odendiIsaretlenebilir());
        return QStringLiteral("?");
    }
    if (alan == u"teklifTutarVar")
        return evetHayir(CariTeklif::json(m).tutarVar);
    if (alan == u"sayfaBoyutu")
        return QString::number(CariSayfa<CariFatura>::json(m).sayfaBoyutu);
    const CariSerit s = CariSerit::json(m);
    // The highest bar comes first and the number of months second, so an empty chart reads "0|0".
    if (alan == u"enYuksek")
        return QString::number(s.grafikEnYuksek()) + u'|' + QString::number(s.aylik.size());
    // Needs at least one month in the JSON, as first() may not be called on an empty list.
    if (alan == u"etiket")
        return s.aylik.first().etiket;
    if (alan == u"vadesiGecen")
        return QString::number(s.yaslandirma.vadesiGecen);
    if (alan == u"g90")
        return QString::number(s.yaslandirma.g90Ustu);
    if (alan == u"gecersiz")
        return QString::number(s.faturaOzeti.iptalAdet) + u'|' + QString::number(s.faturaOzeti.gecersizAdet);
    return QStringLiteral("?");
}

QString secenekAlani(const Json &m, const QString &alan) {
    if (alan == u"tipler" || alan == u"paralar" || alan == u"hesaplar") {
        const CariFormSecenekleri f = CariFormSecenekleri::json(m);
        QStringList l;
        // The else further down belongs to this if, since the loop between them holds no if of its
        // own. Adding one without braces would change which list is read.
        if (alan == u"hesaplar")
            for (const FinansHesabi &h : f.finansHesaplari)
                l << h.etiket();
        else
            for (const CariSecenek &s : alan == u"tipler" ? f.tipler : f.paraBirimleri)
                l << s.kod + u'=' + s.ad;
        return l.join(u';');
    }
    if (alan == u"siniflar") {
        const SiniflandirmaListesi s = SiniflandirmaListesi::json(m);
        QStringList l;
        // The rows of tip1 come before those of tip2, and the expected texts rely on it. The
        // joined list is a temporary that the loop keeps alive until its end.
        for (const SiniflandirmaSatiri &r : s.tip1 + s.tip2)
            l << QString::number(r.id) + u':' + QString::number(r.tip) + u':' + evetHayir(r.duzenlenebilir);
        return l.join(u';');
    }
    // Kinds stand before the bar and payment methods after it, so one row can show that each half
    // falls back by itself or is taken from the server.
    if (alan == u"sozluk") {
        const HareketSozlugu s = HareketSozlugu::json(m);
        QStringList l;
        for (const HareketTuru &t : s.turler)
            l << t.kod;
        return l.join(u',') + u'|' + s.odemeYontemleri.join(u',');
    }
    // The decision comes first, then the reasons. They are separate answers: a record can be
    // deletable and still list an invoice.
    if (alan == u"engeller") {
        const SilmeEngelleri e = SilmeEngelleri::oku(m);
        return evetHayir(e.silinebilir) + u'|' + e.maddeler().join(u';');
    }
    if (alan == u"mukellef") {
        const MukellefBilgisi b = MukellefBilgisi::json(m);
        return b.baslik + u'|' + b.unvan + u'|' + evetHayir(b.bos());
    }
    return QStringLiteral("?");
}

// The query is compared as its whole JSON text, so the order of the keys and the absence of unused
// ones are checked as well as the values.
QString sorguMetni(const CariSorgusu &s) {
    return QString::fromStdString(s.sorgu().dump());
}

} // namespace

// Qt Test runs the private slots and feeds a slot such as detay from detay_data, once for each
// row. The names given to QFETCH must equal the column names, and their types must match too.
class TstCariKayitlar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void detay_data() {
        // The JSON column is a QByteArray, which is why the rows wrap their literal: Qt Test
        // stores a bare character literal as a QString, and that would not fit this column.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("beklenen");
        // The placeholder name does not count as a title, so baslik stays empty, yet the next row
        // shows that the same text is still displayed as the raw name.
        QTest::newRow("yalnız yer tutucu ad: başlık boş")
            << QByteArray(R"({"ad":"İsimsiz Cari"})") << "baslik"
            << "";
        QTest::newRow("yalnız yer tutucu ad: görünen")
            << QByteArray(R"({"ad":"İsimsiz Cari"})") << "gorunenAd"
            << "İsimsiz Cari";
        // With nothing to show, the reader's own text appears. It is spelled with a small c,
        // unlike the placeholder from the server above, so the two sources can be told apart.
        QTest::newRow("boş kayıt") << QByteArray("{}") << "gorunenAd"
                                   << "İsimsiz cari";
        // A title key that is present but empty is final for baslik and does not fall back to ad.
        // Only the displayed name goes on to ad, as the next row shows.
        QTest::newRow("boş başlık kalır") << QByteArray(R"({"baslik":"","ad":"Kaya Ltd"})") << "baslik"
                                          << "";
        QTest::newRow("boş başlıkta ham ad") << QByteArray(R"({"baslik":"","ad":"Kaya Ltd"})") << "gorunenAd"
                                             << "Kaya Ltd";
        // The state may come as a boolean, a number or text; false, 0, "0" and "pasif" all mean
        // passive.
        QTest::newRow("durum false") << QByteArray(R"({"durum":false})") << "aktif"
                                     << "hayır";
        QTest::newRow("durum 0") << QByteArray(R"({"durum":0})") << "aktif"
                                 << "hayır";
        QTest::newRow("durum '0'") << QByteArray(R"({"durum":"0"})") << "aktif"
                                   << "hayır";
        QTest::newRow("durum pasif") << QByteArray(R"({"durum":"pasif"})") << "aktif"
                                     << "hayır";
        QTest::newRow("durum aktif") << QByteArray(R"({"durum":"aktif"})") << "aktif"
                                     << "evet";
        // A record that says nothing about its state is active, so a missing key never hides an
        // account as passive.
        QTest::newRow("durum yok") << QByteArray("{}") << "aktif"
                                   << "evet";
        // A zero limit counts as not given and lets the second key speak: "0" is passed over and
        // "5000" is taken. Both are numbers sent as text.
        QTest::newRow("risk: sıfır sonra kredi")
            << QByteArray(R"({"risk_limiti":"0","kredi_limiti":"5000"})") << "riskLimiti"
            << "5000";
        // The single bank_adi style fields are used when the list holds no bank, and yield one
        // bank with only a name.
        QTest::newRow("eski tek banka") << QByteArray(R"({"bankalar":[],"banka_adi":"Ziraat"})") << "bankalar"
                                        << "Ziraat||";
        // A holder alone is enough for an entry to count as a bank. The list is then not empty, so
        // the separate "Ziraat" is not added to it.
        QTest::newRow("yalnız hesap sahipli banka kalır")
            << QByteArray(R"({"bankalar":[{"hesap_sahibi":"Ali"}],"banka_adi":"Ziraat"})") << "bankalar"
            << "||Ali";
        // A class may come as a bare number instead of an object; its name is then empty. An id of
        // 0, in the next case, means no class at all.
        QTest::newRow("sınıf çıplak id") << QByteArray(R"({"siniflandirma_1":7})") << "siniflandirma1"
                                         << "7|";
        QTest::newRow("sınıf id 0") << QByteArray(R"({"siniflandirma_1":{"id":0}})") << "siniflandirma1"
                                    << "yok";
        // The number 5 and the text "x" are skipped, as only objects can give both an id and a
        // name.
        QTest::newRow("yetkililer yalnız nesneler")
            << QByteArray(R"({"yetkili_calisanlar":[5,{"id":3,"name":"Ayşe"},"x"]})") << "yetkililer"
            << "3|Ayşe";
        // An empty object is treated like no balance summary, so the optional stays empty rather
        // than showing a balance of 0.
        QTest::newRow("boş bakiye özeti") << QByteArray(R"({"bakiye_ozet":{}})") << "bakiyeOzet"
                                          << "yok";
        QTest::newRow("bakiye özeti") << QByteArray(R"({"bakiye_ozet":{"bakiye":"12.5"}})") << "bakiyeOzet"
                                      << "12.5";
        // A blank first key does not count here, so the second one is used. Branches behave
        // differently: there an empty eposta key wins over a filled email.
        QTest::newRow("e-posta ikinci anahtar") << QByteArray(R"({"email":" ","eposta":"a@b.c"})") << "eposta"
                                                << "a@b.c";
        QTest::newRow("tip") << QByteArray(R"({"cari_tipi":"Tedarikci"})") << "tip"
                             << "tedarikci";
        QTest::newRow("para birimi boş") << QByteArray(R"({"para_birimi":""})") << "paraBirimi"
                                         << "TRY";
        QTest::newRow("şube: boş eposta email'i yener")
            << QByteArray(R"({"subeler":[{"eposta":"","email":"x@y.z"}]})") << "subeEposta"
            << "";
        // The id is not content: a branch that has one but no text in its fields still counts as
        // empty.
        QTest::newRow("şube: yalnız id boş sayılır") << QByteArray(R"({"subeler":[{"id":4}]})") << "subeBos"
                                                     << "evet";
        // A null first key lets the second speelling of the key answer, so "555" is found.
        QTest::newRow("kişi: telefon2 yedeği")
            << QByteArray(R"({"iletisim_kisileri":[{"telefon_2":null,"telefon2":"555"}]})") << "kisiTelefon2"
            << "555";
        QTest::newRow("bölge") << QByteArray(R"({"ilce":"Kadıköy","ulke":"Türkiye"})") << "bolge"
                               << "Kadıköy / Türkiye";
    }
    void detay() {
        QFETCH(QByteArray, json);
        QFETCH(QString, alan);
        QFETCH(QString, beklenen);
        QCOMPARE(detayAlani(CariDetay::json(kayitJson(json)), alan), beklenen);
    }

    void yazilisBicimleri() {
        // Written without an id the branch has no id key at all, while its empty text fields are
        // all sent as "". The name comes out without the spaces around it.
        const CariSube sube = CariSube::json(kayitJson(R"({"sube_adi":" Merkez ","sehir":"İzmir"})"));
        QCOMPARE(QString::fromStdString(sube.toJson().dump()),
                 QStringLiteral(
                     R"({"sube_adi":"Merkez","sube_kodu":"","yetkili_kisi":"","telefon":"","eposta":"",)"
                     R"("posta_kodu":"","sehir":"İzmir","ilce":"","adres":""})"));
        // This bank is built by hand and not read from JSON, so the cleaning seen here is done by
        // toJson: the name is trimmed, and "tr12 0001" becomes "TR120001".
        const CariBanka banka{
            .bankaAdi = QStringLiteral(" Vakıf "), .iban = QStringLiteral("tr12 0001"), .hesapSahibi = {}};
        QCOMPARE(QString::fromStdString(banka.toJson().dump()),
                 QStringLiteral(R"({"banka_adi":"Vakıf","iban":"TR120001","hesap_sahibi":""})"));
        const CariIletisimKisisi kisi{.id = 9, .adSoyad = QStringLiteral("Ali")};
        // The first 24 characters end exactly after "Ali" and its quote, so only the id and the
        // name are fixed here and the remaining keys may change freely.
        QCOMPARE(QString::fromStdString(kisi.toJson().dump()).left(24),
                 QStringLiteral(R"({"id":9,"ad_soyad":"Ali")"));
    }

    void liste_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("beklenen");
        // Without a total the kept rows are counted. The item with id 0 is dropped, so three items
        // give 2.
        QTest::newRow("toplamsız, id 0 düşer")
            << QByteArray(R"({"items":[{"id":1},{"id":0},{"id":2}]})") << 25 << "toplam"
            << "2";
        // A started page counts as a whole one: two pages of 25 hold 50, and record 51 needs the
        // third. With no records at all, the next case still has one page.
        QTest::newRow("51 kayıt, 25'lik")
            << QByteArray(R"({"items":[{"id":1}],"toplam":51})") << 25 << "sayfalama"
            << "25/3";
        QTest::newRow("sıfır kayıt tek sayfa")
            << QByteArray(R"({"items":[{"id":1}],"toplam":0})") << 25 << "sayfalama"
            << "25/1";
        QTest::newRow("sayfa 0") << QByteArray(R"({"items":[{"id":1}],"sayfa":0})") << 25 << "sayfa"
                                 << "1";
        // A null balance is an answer and reads as 0, even with an opening balance beside it. Only
        // when the key is missing, as in the next case, does the opening balance step in.
        QTest::newRow("bakiye null") << QByteArray(
                                            R"({"items":[{"id":1,"bakiye":null,"acilis_bakiyesi":9}]})")
                                     << 25 << "bakiye"
                                     << "0";
        QTest::newRow("bakiye yok, açılış")
            << QByteArray(R"({"items":[{"id":1,"acilis_bakiyesi":"9.5"}]})") << 25 << "bakiye"
            << "9.5";
        QTest::newRow("durum boş aktif") << QByteArray(R"({"items":[{"id":1,"durum":""}]})") << 25 << "aktif"
                                         << "evet";
        // In the list an unknown word means passive, while an empty state means active, so the
        // fallback to active is for missing information only.
        QTest::newRow("durum başka söz pasif")
            << QByteArray(R"({"items":[{"id":1,"durum":"askıda"}]})") << 25 << "aktif"
            << "hayır";
        QTest::newRow("durum aktif sözü")
            << QByteArray(R"({"items":[{"id":1,"durum":"aktif"}]})") << 25 << "aktif"
            << "evet";
        QTest::newRow("adsız") << QByteArray(R"({"items":[{"id":1}]})") << 25 << "ad"
                               << "—|";
        // When unvan already serves as the name it is not repeated on the second line; with a
        // separate baslik, in the next case, it moves there.
        QTest::newRow("unvan adın kendisi")
            << QByteArray(R"({"items":[{"id":1,"unvan":"Kaya A.Ş."}]})") << 25 << "ad"
            << "Kaya A.Ş.|";
        QTest::newRow("unvan ikinci satır")
            << QByteArray(R"({"items":[{"id":1,"baslik":"Kaya","unvan":"Kaya A.Ş."}]})") << 25 << "ad"
            << "Kaya|Kaya A.Ş.";
        QTest::newRow("telefon sırası")
            << QByteArray(R"({"items":[{"id":1,"telefon":"","sabit_telefon":"212"}]})") << 25 << "telefon"
            << "212";
    }
    void liste() {
        QFETCH(QByteArray, json);
        QFETCH(int, limit);
        QFETCH(QString, alan);
        QFETCH(QString, beklenen);
        QCOMPARE(listeAlani(kayitJson(json), limit, alan), beklenen);
    }

    void ozet_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("beklenen");
        // The passive count is not in the reply and is derived as 10 - 3 = 7.
        QTest::newRow("pasif hesaplanır") << QByteArray(R"({"toplam":10,"aktif":3})") << "pasif"
                                          << "7";
        QTest::newRow("yüzde 30") << QByteArray(R"({"toplam":10,"aktif":3})") << "yuzde"
                                  << "30";
        // 1 of 8 is 12.5 percent and must round up to 13; cutting off the fraction would give 12.
        QTest::newRow("yüzde 12.5 yukarı") << QByteArray(R"({"toplam":8,"aktif":1})") << "yuzde"
                                           << "13";
        QTest::newRow("tutarsız") << QByteArray(R"({"toplam":8})") << "bakiyeVar"
                                  << "hayır";
        // The presence of the key decides whether money is shown, not its value: null still counts
        // as sent.
        QTest::newRow("null net de sayılır") << QByteArray(R"({"net":null})") << "bakiyeVar"
                                             << "evet";
        QTest::newRow("tüm toplam önce") << QByteArray(R"({"toplam":8,"tum_toplam":20})") << "toplam"
                                         << "20";
        // With a total of 0 the percentage is 0, so nothing may be divided by the total before it
        // is checked.
        QTest::newRow("boş yüzde") << QByteArray("{}") << "yuzde"
                                   << "0";
    }
    void ozet() {
        QFETCH(QByteArray, json);
        QFETCH(QString, alan);
        QFETCH(QString, beklenen);
        QCOMPARE(ozetAlani(CariOzet::json(kayitJson(json)), alan), beklenen);
    }

    void sekmeler_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("aysız şerit") << QByteArray("{}") << "enYuksek"
                                     << "0|0";
        // The peak is taken over debit and credit together: of 1200, 300, 50 and 4000 the last
        // wins, with two months counted.
        QTest::newRow("grafik tepesi")
            << QByteArray(R"({"aylik_ozet":[{"borc":1200,"alacak":300},{"borc":50,"alacak":4000}]})")
            << "enYuksek"
            << "4000|2";
        // An empty label is built from the year and month, "2024-03" giving "Mar 24". Text that is
        // not in that form is kept as it stands.
        QTest::newRow("boş etiket ay'dan")
            << QByteArray(R"({"aylik_ozet":[{"etiket":"","ay":"2024-03"}]})") << "etiket"
            << "Mar 24";
        QTest::newRow("ay yıl-ay değil") << QByteArray(R"({"aylik_ozet":[{"ay":"Mart"}]})") << "etiket"
                                         << "Mart";
        // -1 marks that the server sent no overdue amount, which differs from the 0 that a null
        // gives in the next case.
        QTest::newRow("vadesi geçen yok") << QByteArray(R"({"yaslandirma":{}})") << "vadesiGecen"
                                          << "-1";
        QTest::newRow("vadesi geçen null")
            << QByteArray(R"({"yaslandirma":{"vadesi_gecen":null}})") << "vadesiGecen"
            << "0";
        QTest::newRow("90 üstü yedeği")
            << QByteArray(R"({"yaslandirma":{"g90_ustu":null,"g90_arti":500}})") << "g90"
            << "500";
        // When no separate invalid count is sent, it takes over the cancelled count, so 3 appears
        // on both sides.
        QTest::newRow("geçersiz iptalden") << QByteArray(R"({"fatura_ozeti":{"iptal_adet":3}})") << "gecersiz"
                                           << "3|3";
        QTest::newRow("ekstre eski anahtar")
            << QByteArray(R"({"ekstre":[{"tarih":"x"},{"tarih":"y"}]})") << "ekstreSatir"
            << "2";
        // A line can be deleted only if its source is exactly "hareket" and it has a non-zero
        // reference. The capital letter in the second line and the 0 in the third each rule it
        // out.
        QTest::newRow("silinebilir satırlar")
            << QByteArray(
                   R"({"satirlar":[{"kaynak":"hareket","ref_id":4},{"kaynak":"Hareket","ref_id":4},{"kaynak":"hareket","ref_id":0}]})")
            << "ekstreSilinir"
            << "evet;hayır;hayır";
        // An empty yon ends the search, so direction is not looked at and the invoice counts as
        // outgoing. Only a missing yon lets direction decide, and that is read without regard to
        // case.
        QTest::newRow("boş yön değişmez") << QByteArray(R"({"yon":"","direction":"incoming"})") << "faturaYon"
                                          << "giden";
        QTest::newRow("gelen yedek anahtarda") << QByteArray(R"({"direction":"Incoming"})") << "faturaYon"
                                               << "gelen";
        // The paid flag alone is not enough: without a payment id the invoice still counts as
        // unpaid and can be marked. With id "7" in the case "ödenmiş" it is paid and can no longer
        // be marked.
        QTest::newRow("ödeme id'siz ödenmiş değil")
            << QByteArray(R"({"odendi":true,"tutar":10})") << "faturaDurum"
            << "hayır|hayır|hayır|evet";
        // Code 305 means cancelled and out of the account whether it comes as a number or as text,
        // and such an invoice cannot be marked as paid despite its amount.
        QTest::newRow("305 sayı iptal") << QByteArray(R"({"durum_kodu":305,"tutar":10})") << "faturaDurum"
                                        << "evet|evet|hayır|hayır";
        QTest::newRow("305 metin iptal") << QByteArray(R"({"durum_kodu":"305","tutar":10})") << "faturaDurum"
                                         << "evet|evet|hayır|hayır";
        QTest::newRow("USD işaretlenmez")
            << QByteArray(R"({"para_birimi":"usd","tutar":10})") << "faturaDurum"
            << "hayır|hayır|hayır|hayır";
        QTest::newRow("sıfır tutar işaretlenmez") << QByteArray(R"({"tutar":0})") << "faturaDurum"
                                                  << "hayır|hayır|hayır|hayır";
        QTest::newRow("ödenmiş") << QByteArray(R"({"odendi":1,"odeme_id":"7","tutar":10})") << "faturaDurum"
                                 << "hayır|hayır|evet|hayır";
        // For a quote an amount of 0 is still an amount; only the missing key means that there is
        // none.
        QTest::newRow("teklif sıfır tutar var") << QByteArray(R"({"tutar":0})") << "teklifTutarVar"
                                                << "evet";
        QTest::newRow("teklif tutarsız") << QByteArray("{}") << "teklifTutarVar"
                                         << "hayır";
        // The page record falls back to 20 per page, not to the 25 that the account list asks for.
        QTest::newRow("fatura sayfası boyutsuz") << QByteArray(R"({"items":[]})") << "sayfaBoyutu"
                                                 << "20";
    }
    void sekmeler() {
        QFETCH(QByteArray, json);
        QFETCH(QString, alan);
        QFETCH(QString, beklenen);
        QCOMPARE(seritAlani(kayitJson(json), alan), beklenen);
    }

    void secenekler_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("beklenen");
        const QString yerlesikTipler =
            QStringLiteral("musteri=Müşteri;tedarikci=Tedarikçi;her_ikisi=Her İkisi");
        QTest::newRow("tipsiz") << QByteArray("{}") << "tipler" << yerlesikTipler;
        // An entry without a code is dropped; as that leaves nothing, the built-in types come back
        // as they do for an empty reply.
        QTest::newRow("kodsuz tipler")
            << QByteArray(R"({"tipler":[{"ad":"X"}]})") << "tipler" << yerlesikTipler;
        // Codes are trimmed and put in capitals, and "tl" becomes "TRY". Without a name the code
        // as it was sent, "usd", is shown.
        QTest::newRow("para kodları")
            << QByteArray(R"({"para_birimleri":[{"kod":" tl ","ad":"Lira"},{"kod":"usd"}]})") << "paralar"
            << "TRY=Lira;USD=usd";
        QTest::newRow("hesap yetkisiz")
            << QByteArray(R"({"hesap_yetkisi":false,"finans_hesaplar":[{"id":1,"ad":"Kasa"}]})") << "hesaplar"
            << "";
        // A known kind gets its label whatever its case, an unknown one is shown in small letters,
        // and a missing one leaves the name alone. The account with id 0 is dropped.
        QTest::newRow("hesap etiketleri")
            << QByteArray(
                   R"({"hesap_yetkisi":true,"finans_hesaplari":[{"id":1,"ad":"Ana","tur":"KASA"},{"id":2,"hesap_adi":"Z","tur":"Kredi"},{"id":3,"ad":"Y"},{"id":0,"ad":"düşer"}]})")
            << "hesaplar"
            << "Ana · Kasa;Z · kredi;Y";
        // Row 1 is general, so it is not editable although the reply says so. Row 2 takes type 2
        // from the list it stands in and is editable by default; row 3 keeps its own type 1
        // although it is listed under tip2.
        QTest::newRow("sınıflar")
            << QByteArray(
                   R"({"tip1":[{"id":1,"genel":true,"duzenlenebilir":true},{"id":0}],"tip2":[{"id":2},{"id":3,"tip":1,"duzenlenebilir":false}]})")
            << "siniflar"
            << "1:1:hayır;2:2:evet;3:1:hayır";
        // A kind without a code and methods that are not an array are both unusable, so each half
        // falls back to its built-in list.
        QTest::newRow("sözlük yerleşik")
            << QByteArray(R"({"turler":[{"etiket":"x"}],"odeme_yontemleri":{"a":"nakit"}})") << "sozluk"
            << "tahsilat,odeme,borc_fisi,alacak_fisi|nakit,havale,kart,cek,senet,diger";
        QTest::newRow("sözlük sunucudan")
            << QByteArray(R"({"turler":[{"kod":"virman"}],"odeme_yontemleri":["eft",""]})") << "sozluk"
            << "virman|eft";
        // Counts of 0 are left out of the reasons, and the remaining ones keep a fixed order. One
        // reason is enough to refuse when the reply gives no decision of its own.
        QTest::newRow("engeller")
            << QByteArray(R"({"fatura":2,"teklif":1,"diger":{"kargo_gonderileri":0,"kasa_satis":3}})")
            << "engeller"
            << "hayır|2 fatura;1 teklif (çöp kutusundakiler dahil);3 kasa satışı kaydı";
        // With nothing attached the state decides: a passive account may be deleted, an active one
        // may not.
        QTest::newRow("pasif ve bağsız silinir") << QByteArray(R"({"pasif":true})") << "engeller"
                                                 << "evet|";
        QTest::newRow("aktif ve bağsız silinmez") << QByteArray(R"({"pasif":false})") << "engeller"
                                                  << "hayır|";
        // An explicit decision from the server beats the one derived from the counts, but the
        // reasons are still listed.
        QTest::newRow("açık karar kazanır") << QByteArray(R"({"fatura":1,"silinebilir":true})") << "engeller"
                                            << "evet|1 fatura";
        QTest::newRow("mükellef title") << QByteArray(R"({"title":"Kaya"})") << "mukellef"
                                        << "Kaya|Kaya|hayır";
        QTest::newRow("mükellef boş") << QByteArray("{}") << "mukellef"
                                      << "||evet";
    }
    void secenekler() {
        QFETCH(QByteArray, json);
        QFETCH(QString, alan);
        QFETCH(QString, beklenen);
        QCOMPARE(secenekAlani(kayitJson(json), alan), beklenen);
    }

    void sozlukTuru() {
        const HareketSozlugu s = HareketSozlugu::json(Json::object());
        QVERIFY(s.tur(QStringLiteral("odeme")).has_value());
        // Codes are matched with their exact case, so a caller has to pass them as the dictionary
        // spells them.
        QVERIFY(!s.tur(QStringLiteral("Odeme")).has_value());
    }

    // What a refused delete carries, read through the error record.
    void hataEngelleri() {
        const Json govde =
            kayitJson(R"({"success":false,"message":"Silinemez","data":{"fatura":1},"hatalar":{"ad":" "}})");
        const CariHata hata = CariHata::yanittan(409, govde, true);
        QVERIFY(hata.engeller().has_value());
        QCOMPARE(hata.engeller()->maddeler(), QStringList{QStringLiteral("1 fatura")});
        // The same body under another status carries no obstacles: only a 409 is read as a refused
        // delete. Even then, data without a known key gives none, as the next check shows.
        QVERIFY(!CariHata::yanittan(422, govde, true).engeller().has_value());
        QVERIFY(!CariHata::yanittan(409, kayitJson(R"({"data":{"x":1}})"), true).engeller().has_value());
    }

    void hataAlanlari() {
        // Field errors inside data win over those at the root, so "x" does not appear. Texts are
        // trimmed, a blank one is dropped, and the number 5 becomes "5".
        const CariHata ic = CariHata::yanittan(
            422,
            kayitJson(R"({"data":{"hatalar":{"ad":" Zorunlu ","kod":" ","adet":5}},"hatalar":{"x":"kök"}})"),
            true);
        QMap<QString, QString> beklenen{{QStringLiteral("ad"), QStringLiteral("Zorunlu")},
                                        {QStringLiteral("adet"), QStringLiteral("5")}};
        QCOMPARE(ic.hatalar(), beklenen);
        const CariHata kok = CariHata::yanittan(422, kayitJson(R"({"hatalar":{"x":"kök"}})"), true);
        QCOMPARE(kok.hatalar().value(QStringLiteral("x")), QStringLiteral("kök"));
    }

    void sorgu_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("sorgu");
        QTest::addColumn<bool>("filtreVar");
        QTest::addColumn<int>("ekFiltre");
        // The type and the search are left out of the query when not set, while the state, order,
        // limit and page are always sent with their defaults.
        QTest::newRow("parametresiz")
            << ""
            << R"({"durum":"tumu","siralama":"az","limit":25,"sayfa":1})" << false << 0;
        QTest::newRow("tedarikçi pasif")
            << "tip=tedarikci&durum=pasif"
            << R"({"tip":"tedarikci","durum":"pasif","siralama":"az","limit":25,"sayfa":1})" << true << 0;
        // "her_ikisi" is sent under cari_tipi, whereas the other types use tip. The extra count is
        // 1 because of the limit of 50; the type and the search are not part of it.
        QTest::newRow("her ikisi, arama, 50, sayfa 3")
            << "tip=her_ikisi&arama=%20kaya%20&limit=50&sayfa=3"
            << R"({"cari_tipi":"her_ikisi","durum":"tumu","q":"kaya","siralama":"az","limit":50,"sayfa":3})"
            << true << 1;
        // A limit of 30 is not accepted and falls back to 25, and page 0 becomes 1. As the
        // defaults result, the query counts as unfiltered.
        QTest::newRow("limit 30, sayfa 0")
            << "limit=30&sayfa=0"
            << R"({"durum":"tumu","siralama":"az","limit":25,"sayfa":1})" << false << 0;
        QTest::newRow("sayfa eksi, harf")
            << "sayfa=-2"
            << R"({"durum":"tumu","siralama":"az","limit":25,"sayfa":1})" << false << 0;
        QTest::newRow("büyük harfler geçmez")
            << "tip=Musteri&durum=AKTIF&siralama=ZA"
            << R"({"durum":"tumu","siralama":"az","limit":25,"sayfa":1})" << false << 0;
        // The first key wins even when it is empty, so q is not read and the list is not searched.
        QTest::newRow("boş arama q'yu yener")
            << "arama=&q=kaya"
            << R"({"durum":"tumu","siralama":"az","limit":25,"sayfa":1})" << false << 0;
        QTest::newRow("yalnız boşluk")
            << "q=%20%20"
            << R"({"durum":"tumu","siralama":"az","limit":25,"sayfa":1})" << false << 0;
        // The order and the limit each add one to the extra count, and they alone are enough for
        // the query to count as filtered.
        QTest::newRow("yeni ve 50") << "siralama=yeni&limit=50"
                                    << R"({"durum":"tumu","siralama":"yeni","limit":50,"sayfa":1})" << true
                                    << 2;
    }
    void sorgu() {
        QFETCH(QString, rota);
        QFETCH(QString, sorgu);
        QFETCH(bool, filtreVar);
        QFETCH(int, ekFiltre);
        // The row's text goes through the same route parser that splits a path from its query, so
        // the percent codes are decoded there before the values are read.
        const CariSorgusu s =
            CariSorgusu::rotadan(RotaParcalari::ayristir(QStringLiteral("/musteriler?") + rota).sorgu);
        QCOMPARE(sorguMetni(s), sorgu);
        QCOMPARE(s.filtreVar(), filtreVar);
        QCOMPARE(s.ekFiltreSayisi(), ekFiltre);
    }

    void sorguKopyasi() {
        const CariSorgusu dorduncu = CariSorgusu{}.kopya({.tip = QStringLiteral("musteri"), .sayfa = 4});
        QCOMPARE(dorduncu.sayfa, 4);
        // Changing the search without naming a page returns to page 1, since page 4 of the old
        // result need not exist in the new one. The type is carried over.
        const CariSorgusu arama = dorduncu.kopya({.q = QStringLiteral("kaya")});
        QCOMPARE(arama.sayfa, 1);
        QCOMPARE(arama.tip, QStringLiteral("musteri"));
        const CariSorgusu sayfa = arama.kopya({.sayfa = 4});
        QCOMPARE(sayfa.q, QStringLiteral("kaya"));
        QCOMPARE(sayfa.sayfa, 4);
        const CariSorgusu ayri =
            CariSorgusu{}.kopya({.tip = QStringLiteral("musteri"), .q = QStringLiteral("kaya"), .sayfa = 4});
        QCOMPARE(ayri, sayfa);
        // Equal queries must have equal hashes, or a hash keyed by the query would not find an
        // entry that was stored under a query built in other steps.
        QCOMPARE(qHash(ayri), qHash(sayfa));
    }
};

} // namespace tst_cari_kayitlar

#include "tests/destek/test_kaydi.h"
// Runs without a GUI application, which is enough because only records are tested. The moc output
// is included below since the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(tst_cari_kayitlar::TstCariKayitlar)
#include "tst_cari_kayitlar.moc"
