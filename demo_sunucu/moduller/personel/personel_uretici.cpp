// The demo company's staff register, made once from a fixed seed out of small Turkish word lists:
// six departments, fourteen positions (two company-wide), about 85 people hired over twelve years
// (some gone), the signed-in users among them linked to their logins (the owner, the till users,
// one suspended account), the fifteen holders of the warehouse's assets, and twenty records a
// person over the last twelve months in every status. Days count back from the stand-in's today,
// so what a test asserts about "today" holds on any day.
#include "demo_sunucu/demo_iban.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_veri.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/personel/personel_ic.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace tarvix::demo::personel {

namespace {

constexpr std::array kErkekAdlari{"Ahmet", "Mehmet", "Mustafa", "Ali",    "Hüseyin", "Hasan", "İbrahim",
                                  "Murat", "Emre",   "Burak",   "Oğuz",   "Serkan",  "Caner", "Yusuf",
                                  "Kerem", "Onur",   "Tolga",   "Volkan", "Umut",    "Barış"};
constexpr std::array kKadinAdlari{"Ayşe",  "Fatma", "Zeynep", "Elif",  "Merve", "Hatice", "Emine",
                                  "Selin", "Derya", "Özlem",  "Gizem", "Büşra", "Esra",   "Ebru",
                                  "Pınar", "Sibel", "İrem",   "Şule",  "Tuğba", "Gül"};
constexpr std::array kSoyadlari{"Yılmaz",  "Kaya",  "Demir",   "Şahin",  "Çelik",  "Yıldız", "Yıldırım",
                                "Öztürk",  "Aydın", "Özdemir", "Arslan", "Doğan",  "Kılıç",  "Aslan",
                                "Çetin",   "Kara",  "Koç",     "Kurt",   "Özkan",  "Şimşek", "Polat",
                                "Erdoğan", "Güneş", "Aksoy",   "Bulut",  "Keskin", "Ünal",   "Tekin"};
constexpr std::array kMahalleler{"Cumhuriyet", "Atatürk", "Yenişehir", "Bahçelievler", "Fatih",
                                 "Kültür",     "Gazi",    "Esentepe",  "Çamlık",       "Merkez"};
constexpr std::array kSokaklar{"Lale", "Menekşe", "Çınar", "Akasya", "Papatya", "Gül", "Zambak", "Ihlamur"};
constexpr std::array kIlceler{"Kadıköy/İstanbul",  "Çankaya/Ankara", "Karşıyaka/İzmir",   "Nilüfer/Bursa",
                              "Muratpaşa/Antalya", "Seyhan/Adana",   "Tepebaşı/Eskişehir"};
constexpr std::array kYakinlik{"Eşi", "Annesi", "Babası", "Kardeşi"};
constexpr std::array kBankalar{10, 62, 64, 46, 67, 12};

// The first position must not be null: it is the one taken whenever a null slot is drawn.
struct DepartmanTanimi {
    const char *ad;
    std::array<const char *, 3> pozisyonlar; // nullptr: none more
    int agirlik;                             // share of the generated people
};

// Rows are addressed by index from kBagliKisiler and kZimmetliler, so a new department belongs at
// the end. The weights add up to 16: Servis with 4 gets about a quarter of the randomly filled
// staff, Yönetim with 1 about a sixteenth.
constexpr std::array kDepartmanlar{
    DepartmanTanimi{"Yönetim", {"Genel Müdür", "İnsan Kaynakları Uzmanı", nullptr}, 1},
    DepartmanTanimi{"Satış", {"Satış Temsilcisi", "Mağaza Sorumlusu", "Kasiyer"}, 4},
    DepartmanTanimi{"Depo", {"Depo Sorumlusu", "Depo Görevlisi", nullptr}, 3},
    DepartmanTanimi{"Muhasebe", {"Muhasebe Uzmanı", "Ön Muhasebe Elemanı", nullptr}, 1},
    DepartmanTanimi{"Mutfak", {"Aşçı", "Aşçı Yardımcısı", nullptr}, 3},
    DepartmanTanimi{"Servis", {"Garson", nullptr, nullptr}, 4},
};
constexpr std::array kGenelPozisyonlar{"Stajyer", "Yarı Zamanlı Eleman"};

// The signed-in users who are staff: their login, department, position and marks.
struct BagliKisi {
    qint64 userId;
    int departman; // index into kDepartmanlar
    // Has to match a position name letter for letter; otherwise pozisyonId returns 0 and the
    // person is left without a position.
    const char *pozisyon;
    bool kasa;
    bool askida;
};

// The order decides who heads a department, as the first active person of each is chosen and these
// people are created first. With all the accounts present, users 1, 2, 8, 7, 23 and 22 head
// departments 0 to 5 in that order.
constexpr std::array kBagliKisiler{
    BagliKisi{1, 0, "Genel Müdür", false, false},
    BagliKisi{191, 0, "İnsan Kaynakları Uzmanı", false, false},
    BagliKisi{193, 0, "İnsan Kaynakları Uzmanı", false, false},
    BagliKisi{2, 1, "Kasiyer", true, false},
    BagliKisi{22, 5, "Garson", true, false},
    BagliKisi{31, 1, "Kasiyer", true, false},
    BagliKisi{21, 5, "Garson", false, false},
    BagliKisi{23, 4, "Aşçı", false, false},
    BagliKisi{192, 5, "Garson", false, false},
    BagliKisi{8, 2, "Depo Sorumlusu", false, false},
    BagliKisi{7, 3, "Ön Muhasebe Elemanı", false, false},
    BagliKisi{35, 3, "Muhasebe Uzmanı", false, false},
    BagliKisi{5, 1, "Mağaza Sorumlusu", false, true},
};

// The warehouse's asset holders ("p:201" …), staff here without a login.
struct ZimmetliKisi {
    qint64 depoId;
    const char *ad;
    const char *soyad;
    int departman;
};

constexpr std::array kZimmetliler{
    ZimmetliKisi{201, "Ahmet", "Yılmaz", 2}, ZimmetliKisi{202, "Zeynep", "Kaya", 2},
    ZimmetliKisi{203, "Mehmet", "Demir", 5}, ZimmetliKisi{204, "Elif", "Şahin", 1},
    ZimmetliKisi{205, "Murat", "Çelik", 5},  ZimmetliKisi{206, "Ayşe", "Arslan", 3},
    ZimmetliKisi{207, "Mustafa", "Koç", 5},  ZimmetliKisi{208, "Fatma", "Öztürk", 2},
    ZimmetliKisi{209, "Emre", "Aydın", 0},   ZimmetliKisi{210, "Hatice", "Yıldız", 4},
    ZimmetliKisi{211, "İbrahim", "Kurt", 5}, ZimmetliKisi{212, "Selin", "Aksoy", 1},
    ZimmetliKisi{213, "Burak", "Polat", 5},  ZimmetliKisi{214, "Derya", "Erdoğan", 2},
    ZimmetliKisi{215, "Oğuz", "Kılıç", 4},
};

constexpr std::array kIzinBasliklari{"Yıllık izin", "Aile ziyareti",   "Tatil",        "Düğün izni",
                                     "Taşınma",     "Sağlık kontrolü", "Kişisel işler"};
constexpr std::array kMesaiBasliklari{"Stok sayımı",        "Kampanya hazırlığı", "Hafta sonu vardiyası",
                                      "Sevkiyat yoğunluğu", "Ay sonu kapanışı",   "Etkinlik hazırlığı"};
constexpr std::array kAvansBasliklari{"Maaş avansı", "Acil ihtiyaç avansı", "Kira avansı",
                                      "Okul masrafı avansı"};
// Repeats work as weights: annual leave is three of the seven entries, so it comes up in about 43
// of 100 draws.
constexpr std::array kIzinTurleri{"yillik", "yillik", "yillik", "mazeret", "rapor", "ucretsiz", "diger"};

// All the random choices go through one generator, so adding, dropping or reordering a draw, or
// resizing a word list, changes the data made after it. The C++ standard fixes the engine's
// numbers but not how uniform_int_distribution maps them, so the same seed can give other data
// with another standard library.
class Zar {
public:
    explicit Zar(unsigned tohum) : m_(tohum) {}
    int arasi(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_); }
    // A draw from 1 to 100 is compared with the percentage: 8 is true for 1 to 8, 0 never and 100
    // always.
    bool olasilik(int yuzde) { return arasi(1, 100) <= yuzde; }
    template <class Dizi> auto sec(const Dizi &d) { return d[size_t(arasi(0, int(d.size()) - 1))]; }

private:
    std::mt19937 m_;
};

QString gun(const QDate &g) {
    return g.toString(Qt::ISODate);
}

// The hour must stay within 0 to 23, since QTime is invalid beyond that. In this fixed-width form,
// text order is also time order.
QString an(const QDate &g, int saat, int dakika = 0, int saniye = 0) {
    return QDateTime(g, QTime(saat, dakika, saniye)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Eleven digits that pass the national id's two check digits.
QString tcNo(Zar &z) {
    std::array<int, 11> r{};
    r[0] = z.arasi(1, 9);
    for (int i = 1; i < 9; ++i)
        r[size_t(i)] = z.arasi(0, 9);
    // Example: 123456789 has 25 in the odd places and 20 in the even ones; 25 * 7 - 20 = 155 gives
    // the tenth digit 5. The ten digits add up to 50, so the eleventh is 0: 12345678950.
    const int tek = r[0] + r[2] + r[4] + r[6] + r[8];
    const int cift = r[1] + r[3] + r[5] + r[7];
    // A remainder keeps the sign in C++, so a negative difference needs the second step: 1 * 7 -
    // 36 = -29 leaves -9, and adding 10 makes it 1.
    r[9] = ((tek * 7 - cift) % 10 + 10) % 10;
    int toplam = 0;
    for (int i = 0; i < 10; ++i)
        toplam += r[size_t(i)];
    r[10] = toplam % 10;
    QString s;
    for (const int c : r)
        s += QChar(u'0' + c);
    return s;
}

QString telefon(Zar &z) {
    return QStringLiteral("05%1%2 %3 %4 %5")
        .arg(z.sec(std::array{3, 4, 5}))
        .arg(z.arasi(0, 9))
        .arg(z.arasi(100, 999))
        .arg(z.arasi(10, 99))
        .arg(z.arasi(10, 99));
}

QString eposta(const QString &ad, const QString &soyad) {
    return katla(ad + u'.' + soyad).remove(u' ') + QStringLiteral("@ornekfirma.com.tr");
}

// The ids of the positions of a department by name.
qint64 pozisyonId(const Durum &d, const QString &ad) {
    // A search by name alone is enough because the fourteen generated names are all different. The
    // match is exact, and 0 means none, which kisiYap stores as null.
    for (const Json &p : d.pozisyonlar)
        if (metin(p["ad"]) == ad)
            return tam(p["id"]);
    return 0;
}

// Makes an active person without a login or warehouse key; the callers then overwrite what
// differs. departman is an index into d.departmanlar, not an id, so orgUret must have filled that
// list in the order of kDepartmanlar.
Json kisiYap(Durum &d, Zar &z, const QString &ad, const QString &soyad, int departman, qint64 pozisyon) {
    const QDate bugun = demoBugun();
    const qint64 id = d.sonrakiKisi++;
    const QDate giris = bugun.addDays(-z.arasi(20, 4380));
    const QDate dogum = bugun.addDays(-z.arasi(19 * 365, 60 * 365));
    const QString adres = QStringLiteral("%1 Mah. %2 Sok. No:%3 %4")
                              .arg(QString::fromUtf8(z.sec(kMahalleler)), QString::fromUtf8(z.sec(kSokaklar)))
                              .arg(z.arasi(1, 120))
                              .arg(QString::fromUtf8(z.sec(kIlceler)));
    const QString yakin = QString::fromUtf8(z.olasilik(50) ? z.sec(kKadinAdlari) : z.sec(kErkekAdlari)) +
                          u' ' + soyad + QStringLiteral(" (") + QString::fromUtf8(z.sec(kYakinlik)) +
                          QStringLiteral(") ") + telefon(z);
    // Every key is written, even when empty, because readers such as kisiSayisi index const
    // records, where a key must exist. A braced list is evaluated from left to right, so phone, id
    // number and IBAN are drawn in the order written. The IBAN's number is a multiple of 10007
    // plus the id, so people whose ids differ by less than 10007 cannot share one; 999999 * 10007
    // does not fit in 32 bits, hence quint64.
    return {{"id", id},
            {"ad", std8(ad)},
            {"soyad", std8(soyad)},
            {"eposta", std8(eposta(ad, soyad))},
            {"telefon", std8(telefon(z))},
            {"sicil_no", std8(QStringLiteral("P%1").arg(1000 + id))},
            {"ise_giris", std8(gun(giris))},
            {"isten_cikis", ""},
            {"durum", "aktif"},
            {"departman_id", tam(d.departmanlar[size_t(departman)]["id"])},
            {"pozisyon_id", pozisyon > 0 ? Json(pozisyon) : Json()},
            {"user_id", nullptr},
            {"rol", ""},
            {"son_giris", ""},
            {"hesap_durumu", ""},
            {"sahip", false},
            {"kasa", false},
            {"depo_kisi_anahtar", ""},
            {"tc_no", std8(tcNo(z))},
            {"iban", std8(trIban(z.sec(kBankalar), quint64(z.arasi(100000, 999999)) * 10007 + quint64(id)))},
            {"dogum_tarihi", std8(gun(dogum))},
            {"adres", std8(adres)},
            {"acil_durum", std8(yakin)},
            {"notlar", ""}};
}

void orgUret(Durum &d) {
    for (const DepartmanTanimi &t : kDepartmanlar) {
        const qint64 id = d.sonrakiDepartman++;
        d.departmanlar.push_back({{"id", id}, {"ad", t.ad}, {"yonetici_id", nullptr}});
        for (const char *p : t.pozisyonlar)
            if (p)
                d.pozisyonlar.push_back(
                    {{"id", d.sonrakiPozisyon++}, {"ad", p}, {"aciklama", ""}, {"departman_id", id}});
    }
    // The null department is what makes a position company-wide: pozisyonJson labels it "Tüm
    // departmanlar" and the list shows it under each department.
    for (const char *p : kGenelPozisyonlar)
        d.pozisyonlar.push_back({{"id", d.sonrakiPozisyon++},
                                 {"ad", p},
                                 {"aciklama", "Her departmanda kullanılabilir."},
                                 {"departman_id", nullptr}});
}

// People are created in three groups: linked users, asset holders, then random staff up to the
// wanted number. Ids follow that order, and so does the choice of department heads.
void kisileriUret(Durum &d, const DemoVeri &veri, Zar &z) {
    const QDateTime simdi = demoSimdi();
    for (const BagliKisi &b : kBagliKisiler) {
        const Json *u = veri.kullanici(b.userId);
        if (!u)
            continue;
        // This local hides the function tam for the rest of the loop body.
        const QString tam = metin(u->value("name", Json()));
        // The last word is the surname: "Ali Can Demir" splits into "Ali Can" and "Demir". A name
        // without a space goes whole into ad and leaves soyad empty.
        const qsizetype bosluk = tam.lastIndexOf(u' ');
        const QString ad = bosluk > 0 ? tam.left(bosluk) : tam;
        const QString soyad = bosluk > 0 ? tam.mid(bosluk + 1) : QString();
        Json k = kisiYap(d, z, ad, soyad, b.departman, pozisyonId(d, QString::fromUtf8(b.pozisyon)));
        const bool sahip = u->value("access", Json::object()).value("is_owner", false);
        k["eposta"] = u->value("email", Json(""));
        k["user_id"] = b.userId;
        k["rol"] = sahip ? "Firma Sahibi" : b.kasa ? "Kasa Kullanıcısı" : "Kullanıcı";
        k["son_giris"] = std8(
            simdi.addSecs(-qint64(z.arasi(600, 6 * 86400))).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        k["hesap_durumu"] = b.askida ? "askida" : "aktif";
        k["sahip"] = sahip;
        k["kasa"] = b.kasa;
        d.kisiler.push_back(std::move(k));
    }
    for (const ZimmetliKisi &t : kZimmetliler) {
        const DepartmanTanimi &dep = kDepartmanlar[size_t(t.departman)];
        // A null slot falls back to the first position, which therefore gets a larger share: with
        // two positions the first comes up about two times in three, and in Servis it is always
        // Garson.
        const char *poz = dep.pozisyonlar[size_t(z.arasi(0, 2))];
        Json k = kisiYap(d, z, QString::fromUtf8(t.ad), QString::fromUtf8(t.soyad), t.departman,
                         pozisyonId(d, QString::fromUtf8(poz ? poz : dep.pozisyonlar[0])));
        k["depo_kisi_anahtar"] = std8(QStringLiteral("p:%1").arg(t.depoId));
        d.kisiler.push_back(std::move(k));
    }
    int agirlik = 0;
    for (const DepartmanTanimi &t : kDepartmanlar)
        agirlik += t.agirlik;
    // This only tops up: the groups above come to at most 28 people, and a smaller personelSayisi
    // removes none of them.
    while (int(d.kisiler.size()) < d.personelSayisi) {
        const bool kadin = z.olasilik(50);
        const QString ad = QString::fromUtf8(kadin ? z.sec(kKadinAdlari) : z.sec(kErkekAdlari));
        const QString soyad = QString::fromUtf8(z.sec(kSoyadlari));
        // Walks the weights until r fits. With r = 7, Yönetim takes 1 and leaves 6, Satış takes 4
        // and leaves 2, and 2 is within the 3 of Depo. r is never above the total, so the walk
        // ends inside the list.
        int r = z.arasi(1, agirlik), dep = 0;
        while (r > kDepartmanlar[size_t(dep)].agirlik)
            r -= kDepartmanlar[size_t(dep++)].agirlik;
        const DepartmanTanimi &t = kDepartmanlar[size_t(dep)];
        qint64 poz = 0;
        if (z.olasilik(8)) {
            poz = pozisyonId(d, QString::fromUtf8(z.sec(kGenelPozisyonlar)));
        } else if (!z.olasilik(5)) {
            const char *p = t.pozisyonlar[size_t(z.arasi(0, 2))];
            poz = pozisyonId(d, QString::fromUtf8(p ? p : t.pozisyonlar[0]));
        }
        Json k = kisiYap(d, z, ad, soyad, dep, poz);
        if (z.olasilik(12)) {
            const QDate giris = QDate::fromString(metin(k["ise_giris"]), Qt::ISODate);
            // The leaving day lies between a half and five sixths of the time since hiring: after
            // 600 days it falls 300 to 500 days after the start. That keeps it after ise_giris and
            // before today.
            const qint64 kalan = giris.daysTo(demoBugun());
            k["durum"] = "pasif";
            k["isten_cikis"] =
                std8(gun(giris.addDays(std::max<qint64>(1, kalan / 2 + z.arasi(0, int(kalan / 3))))));
        }
        if (z.olasilik(10))
            k["notlar"] = "Deneme süresi tamamlandı.";
        d.kisiler.push_back(std::move(k));
    }
    // The large register: every generated person beyond the usual staff holds one to three items,
    // some of them overdue or returned.
    if (d.personelSayisi > 85)
        for (size_t n = 85; n < d.kisiler.size(); ++n) {
            Json &k = d.kisiler[n];
            if (!metin(k.value("depo_kisi_anahtar", Json(""))).isEmpty())
                continue;
            const QString anahtar = QStringLiteral("s:%1").arg(tam(k["id"]));
            k["depo_kisi_anahtar"] = std8(anahtar);
            for (int i = 0, adet = z.arasi(1, 3); i < adet; ++i)
                d.buyukZimmet.push_back({{"kisi_anahtar", std8(anahtar)},
                                         {"durum", z.olasilik(15) ? "iade" : "aktif"},
                                         {"deger", z.arasi(200, 9000)},
                                         {"gecikmis", z.olasilik(10)}});
        }
    // The heads of the departments: the first active person of each.
    for (Json &dep : d.departmanlar)
        for (const Json &k : d.kisiler)
            if (tam(k["departman_id"]) == tam(dep["id"]) && metin(k["durum"]) == u"aktif") {
                // A department without an active person keeps the null it got in orgUret.
                dep["yonetici_id"] = k["id"];
                break;
            }
}

// One record of the type for the person; its status drawn as the record's day allows, or forced.
Json kayitYap(Durum &d, Zar &z, const Json &k, const QString &tur, const QString &zorla) {
    const QDate bugun = demoBugun();
    const qint64 id = d.sonrakiKayit++;
    Json r{{"id", id}, {"tur", std8(tur)}, {"personel_id", k["id"]}};
    // zorla replaces only the result; the status number is drawn either way.
    const auto durum = [&](const QString &v) {
        return std8(zorla.isEmpty() ? v : zorla);
    };
    QDate olusturma;
    if (tur == u"leave") {
        // The start lies anywhere from 360 days ago to 40 days ahead, as the minus sign turns the
        // negative bound into the future. The leave lasts 1 to 10 days, both ends counted.
        const QDate bas = bugun.addDays(-z.arasi(-40, 360));
        const QDate bit = bas.addDays(z.arasi(0, 9));
        const bool gelecek = bas > bugun;
        const int zar = z.arasi(1, 100);
        // A leave still ahead is drawn as pending or approved only. For the rest the limits add
        // up: 72 in 100 approved, 12 rejected, 10 cancelled and 6 pending.
        const QString v = gelecek     ? (zar <= 60 ? QStringLiteral("pending") : QStringLiteral("approved"))
                          : zar <= 72 ? QStringLiteral("approved")
                          : zar <= 84 ? QStringLiteral("rejected")
                          : zar <= 94 ? QStringLiteral("cancelled")
                                      : QStringLiteral("pending");
        const char *izin = z.sec(kIzinTurleri);
        // Compared as std::string, because == on two char pointers would compare addresses. A
        // medical report has its own title, so no title is drawn for it.
        r["baslik"] = std::string(izin) == "rapor" ? "Sağlık raporu" : z.sec(kIzinBasliklari);
        r["izin_turu"] = izin;
        r["baslangic"] = std8(an(bas, 0));
        r["bitis"] = std8(an(bit, 23, 59, 59));
        r["gun_sayisi"] = isGunu(bas, bit);
        r["durum"] = durum(v);
        olusturma = bas.addDays(-z.arasi(1, 20));
    } else if (tur == u"work") {
        const QDate g = bugun.addDays(-z.arasi(-14, 360));
        const bool haftaSonu = g.dayOfWeek() > 5;
        // Weekday overtime starts at 18, weekend work at 9. With at most four hours the end is 22
        // at the latest, so it stays on the same day and gives a valid QTime.
        const int bas = haftaSonu ? 9 : 18;
        const int sure = z.arasi(1, 4);
        const int zar = z.arasi(1, 100);
        const QString v = g > bugun   ? QStringLiteral("planned")
                          : zar <= 86 ? QStringLiteral("completed")
                          : zar <= 95 ? QStringLiteral("cancelled")
                                      : QStringLiteral("planned");
        r["baslik"] = z.sec(kMesaiBasliklari);
        r["baslangic"] = std8(an(g, bas));
        r["bitis"] = std8(an(g, bas + sure));
        r["sure_saat"] = sure;
        r["durum"] = durum(v);
        olusturma = g.addDays(-z.arasi(0, 3));
    } else if (tur == u"advance") {
        // An advance has no baslangic or bitis, only the day it was created; readers cannot count
        // on those keys in every record.
        olusturma = bugun.addDays(-z.arasi(0, 360));
        const int zar = z.arasi(1, 100);
        const QString v = zar <= 18   ? QStringLiteral("pending")
                          : zar <= 32 ? QStringLiteral("approved")
                          : zar <= 78 ? QStringLiteral("paid")
                          : zar <= 90 ? QStringLiteral("rejected")
                                      : QStringLiteral("cancelled");
        r["baslik"] = z.sec(kAvansBasliklari);
        r["tutar"] = double(z.arasi(4, 60) * 250);
        r["durum"] = durum(v);
    } else {
        const QDate g = bugun.addDays(-z.arasi(0, 360));
        // Integer division gives the quarter: May is (5 - 1) / 3 + 1 = 2, December is 11 / 3 + 1 =
        // 4.
        r["baslik"] = std8(QStringLiteral("%1. Çeyrek Değerlendirmesi").arg((g.month() - 1) / 3 + 1));
        r["baslangic"] = std8(an(g, 0));
        r["puan"] = z.arasi(45, 100);
        r["durum"] = durum(z.olasilik(80) ? QStringLiteral("completed") : QStringLiteral("draft"));
        olusturma = g;
    }
    r["notlar"] = z.olasilik(15) ? "Birim sorumlusuyla görüşüldü." : "";
    // A leave or overtime ahead can have a creation day that also lies ahead; the min brings it
    // back to today.
    r["olusturma"] = std8(an(std::min(olusturma, bugun), z.arasi(8, 17), z.arasi(0, 59)));
    // Read back from the record, so a forced status also gets its approver. The approval keys
    // exist only for approved, paid and rejected records, and durum_notu only for rejected ones.
    const std::string v = r["durum"].get<std::string>();
    if (v == "approved" || v == "paid" || v == "rejected") {
        r["onaylayan"] = z.olasilik(70) ? "Derya İnsan Kaynakları" : "Demo Kullanıcı";
        r["onay_tarihi"] = std8(an(std::min(olusturma.addDays(z.arasi(0, 3)), bugun), 10));
    }
    if (v == "rejected")
        r["durum_notu"] = "Dönem yoğunluğu nedeniyle uygun görülmedi.";
    return r;
}

void kayitlariUret(Durum &d, Zar &z) {
    // The position in this list is the type's index for durumlar and sayac too, so the three have
    // to change together.
    const std::array<const char *, 4> turler{"leave", "work", "advance", "performance"};
    // The first records of each type take every status in turn, so every list shows each one.
    const std::array<std::vector<const char *>, 4> durumlar{
        std::vector<const char *>{"pending", "approved", "rejected", "cancelled", "pending", "approved"},
        std::vector<const char *>{"planned", "completed", "cancelled"},
        std::vector<const char *>{"pending", "approved", "paid", "rejected", "cancelled", "approved"},
        std::vector<const char *>{"draft", "completed"}};
    // These pointers lead into d.kisiler, so nothing may be added to that list while they are in
    // use; only d.kayitlar grows here. The list is never empty, since the fifteen asset holders
    // are always active.
    std::vector<const Json *> aktifler;
    for (const Json &k : d.kisiler)
        if (metin(k["durum"]) == u"aktif")
            aktifler.push_back(&k);
    std::array<size_t, 4> sayac{};
    for (int i = 0; i < d.kayitSayisi; ++i) {
        const int zar = z.arasi(1, 100);
        const size_t t = zar <= 30 ? 0 : zar <= 70 ? 1 : zar <= 85 ? 2 : 3;
        // About 95 of 100 records go to active people; the rest are drawn from everyone, so people
        // who left can have records too.
        const Json &k = z.olasilik(95) ? *aktifler[size_t(z.arasi(0, int(aktifler.size()) - 1))]
                                       : d.kisiler[size_t(z.arasi(0, int(d.kisiler.size()) - 1))];
        // n is the number of records of this type made before this one. For work the first three
        // are forced to planned, completed and cancelled; from the fourth on zorla is empty and
        // the draw decides.
        const size_t n = sayac[t]++;
        const QString zorla = n < durumlar[t].size() ? QString::fromLatin1(durumlar[t][n]) : QString();
        d.kayitlar.push_back(kayitYap(d, z, k, QString::fromLatin1(turler[t]), zorla));
    }
    // Someone is on leave today and someone later this week.
    const QDate bugun = demoBugun();
    for (int i = 0; i < 2 && i < int(aktifler.size()); ++i) {
        // These two come on top of kayitSayisi. kayitYap makes a complete approved leave and the
        // dates are then replaced, so gun_sayisi must be worked out again. The first covers today
        // and the next two days, the second starts two days from now.
        Json r = kayitYap(d, z, *aktifler[size_t(i * 7 % aktifler.size())], QStringLiteral("leave"),
                          QStringLiteral("approved"));
        const QDate bas = bugun.addDays(i * 2);
        r["baslik"] = "Yıllık izin";
        r["izin_turu"] = "yillik";
        r["baslangic"] = std8(an(bas, 0));
        r["bitis"] = std8(an(bas.addDays(2), 23, 59, 59));
        r["gun_sayisi"] = isGunu(bas, bas.addDays(2));
        d.kayitlar.push_back(std::move(r));
    }
}

void cihazlariUret(Durum &d) {
    const QDateTime simdi = demoSimdi();
    struct Tanim {
        const char *ad, *tur, *seri, *ip, *durum;
        int dakikaOnce;
        const char *notlar;
    };
    // Type and status must be codes that cihazOku accepts, or a later edit that leaves them alone
    // would be refused. The minutes count back from now: 3 * 1440 is three days.
    const Tanim tanimlar[] = {
        {"Giriş kapısı PDKS", "attendance", "ZK-F22-1043", "192.168.1.50", "active", 2, ""},
        {"Depo girişi PDKS", "attendance", "ZK-F22-1044", "192.168.1.51", "active", 5, ""},
        {"Mutfak PDKS", "attendance", "ZK-K40-2210", "192.168.1.52", "active", 11, "Yüz tanımalı"},
        {"Ofis kapısı geçiş kontrol", "access", "HK-AC-7781", "192.168.1.60", "active", 1, ""},
        {"Arka kapı geçiş kontrol", "access", "HK-AC-7782", "192.168.1.61", "active", 30, ""},
        {"Depo kapısı kartlı geçiş", "access", "HK-AC-7790", "192.168.1.62", "maintenance", 3 * 1440,
         "Kart okuyucu değişecek"},
        {"Otopark bariyeri", "other", "BR-3300-15", "192.168.1.70", "active", 45, ""},
        {"Yedek PDKS terminali", "attendance", "ZK-F18-0911", "192.168.1.53", "inactive", 40 * 1440,
         "Depoda duruyor"},
    };
    for (const Tanim &t : tanimlar)
        d.cihazlar.push_back({{"id", d.sonrakiCihaz++},
                              {"ad", t.ad},
                              {"tur", t.tur},
                              {"seri_no", t.seri},
                              {"ip", t.ip},
                              {"durum", t.durum},
                              {"son_gorulme", std8(simdi.addSecs(-qint64(t.dakikaOnce) * 60)
                                                       .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))},
                              {"notlar", t.notlar}});
}

} // namespace

void uret(Durum &d, const DemoVeri &veri) {
    // A second call does nothing, so changes made since the first stay in place.
    if (d.uretildi)
        return;
    d.uretildi = true;
    Zar z(20260146u);
    // The order matters: people need the departments and positions, and records need the people.
    // The devices depend on none of them.
    orgUret(d);
    kisileriUret(d, veri, z);
    kayitlariUret(d, z);
    cihazlariUret(d);
    d.kisilerDegisti();
    d.kayitlarDegisti();
}

} // namespace tarvix::demo::personel
