// The company's users as the stand-in plays them: made once from the demo company's sign-in
// records (the owner, the administrators, staff in every status, some passive or suspended), each
// with a group, a department, a user id and a last sign-in spread back from the stand-in's clock.
// The server's rules are kept even when a client skips its own gates: every read and write needs
// the right; the owner is never deactivated nor removed; nobody deactivates or removes their own
// account; only the owner sets the owner's password, and then with the right current one. The
// eight groups (the first two the system's, never deleted) count their users from the list;
// deleting a group leaves its users without one.
// The user form's side: the rights catalogue (25 modules of 4 to 8 rights), the lookups (groups
// with their rights, departments, positions, the statuses, whether the caller sees protected
// personal data: the owner does), one user's detail (the protected
// fields only for those who see them), creating a user (once per "X-Istek-Kimligi"; 422 naming the
// field for a taken e-mail, a short password or a national id failing its check digits) and saving
// one (the caller's own status, group and exceptions stay as they are; only the owner sets the
// owner's password). Groups are created once per id and updated with their rights.
// "--ayarlar-kullanici N" adds N generated users for the large set.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_veri.h"
#include "demo_sunucu/moduller/ayarlar/ayarlar_yetki.h"

#include <QDateTime>
#include <QUrlQuery>

#include <algorithm>
#include <memory>

namespace tarvix::demo::ayarlar {

namespace {

// Answers the user and group routes from one shared, in-memory Kullanicilar record held as JSON. A
// route checks the right first; those that need the lists then have listeyiHazirla fill them,
// which happens once, before anything is looked up or changed. Writes on one user pass through
// kullaniciYazmasi, which hands the work a reference straight into the list, so the next read sees
// the change. Users carry their group's and department's name beside the id, and the writes keep
// these copies in step. New passwords go to the server's sign-in records, found by user id, not
// into these lists.
struct AdliKimlik {
    qint64 id;
    const char *ad;
};

// Seed for k.gruplar, which is the live list afterwards. The order counts: kGrupAciklamalari is
// matched to it by position, and ids 1 and 2 become the system groups. Users are dealt over it
// with n % 8, so a change in length needs that divisor changed too.
const AdliKimlik kGruplar[] = {{1, "Yönetici"}, {2, "Muhasebe"},         {3, "Satış"},  {4, "Depo"},
                               {5, "Kasa"},     {6, "İnsan Kaynakları"}, {7, "Üretim"}, {8, "İzleyici"}};
// Fixed for the whole run: no route changes departments, so the seeding, the lookups and the
// saving of a user read this table directly. The seeding indexes it with n % 5.
const AdliKimlik kDepartmanlar[] = {
    {1, "Yönetim"}, {2, "Finans"}, {3, "Satış"}, {4, "Lojistik"}, {5, "Üretim"}};

// State shared by the handlers and changed in place. Pointers from bul and grupBul point into the
// two arrays, so adding or erasing an element can leave them dangling.
struct Kullanicilar {
    // Not owned; set by kullaniciYollari before any route is registered, because listeyiHazirla
    // follows it without a null check.
    DemoSunucu *sunucu = nullptr;
    bool hazir = false;
    Json liste = Json::array();
    Json gruplar = Json::array(); // {"id","name","description","is_system","permission_ids"}
    // Highest user id given out so far. Removing a user does not lower it, so the id of a removed
    // user is not given to a new one.
    qint64 sonKullanici = 0;
    // Stands at 8 after the seeding, so the first created group gets id 9; deleting a group does
    // not lower it.
    qint64 sonGrup = 0;
};

// One text per entry of kGruplar in the same order, read with a running index; a group added there
// needs its text added here, or the index runs past the end.
const char *const kGrupAciklamalari[] = {
    "Tüm yetkiler",   "Muhasebe ve finans işleri", "Teklif ve sipariş", "Stok ve sevkiyat",
    "Kasa satışları", "Personel işleri",           "Üretim planlama",   "Yalnız görüntüleme"};

// A position belongs to one department through its id, or to none in particular.
struct Pozisyon {
    qint64 id;
    qint64 departman; // 0: any department
    const char *ad;
};
// Within a department the first entry is the one seeded users get: department 2 gives position 2,
// department 3 gives position 4. The entry with department 0 matches no seeded user, since
// department ids start at 1.
const Pozisyon kPozisyonlar[] = {
    {1, 1, "Genel Müdür"},      {2, 2, "Muhasebe Uzmanı"}, {3, 2, "Finans Sorumlusu"},
    {4, 3, "Satış Temsilcisi"}, {5, 3, "Bölge Müdürü"},    {6, 4, "Depo Sorumlusu"},
    {7, 4, "Sevkiyat Elemanı"}, {8, 5, "Üretim Şefi"},     {9, 0, "Stajyer"}};

// The rights catalogue: 25 modules, 4 to 8 rights each, ids counted up from 1.
struct KatalogModulu {
    const char *kod;
    const char *ad;
};
// Right ids are counted through this table from top to bottom, and the number of rights depends on
// the row's index. A module inserted in the middle therefore shifts the later ids, and the seeded
// exceptions and group shares would then mean other rights. Adding at the end leaves the existing
// ids alone.
const KatalogModulu kModuller[] = {{"sales", "Satış"},
                                   {"invoices", "Faturalar"},
                                   {"accounts", "Cariler"},
                                   {"stock", "Stok"},
                                   {"warehouse", "Depo"},
                                   {"pos", "Perakende Kasa"},
                                   {"cafe", "Kafe"},
                                   {"marketplace", "Pazaryeri"},
                                   {"webstore", "E-Ticaret"},
                                   {"shipping", "Kargo"},
                                   {"packing", "Paketleme"},
                                   {"cash", "Kasa ve Banka"},
                                   {"cheques", "Çek ve Senet"},
                                   {"expenses", "Masraflar"},
                                   {"accounting", "Muhasebe"},
                                   {"reports", "Raporlar"},
                                   {"quotes", "Teklifler"},
                                   {"contracts", "Sözleşmeler"},
                                   {"production", "Üretim"},
                                   {"staff", "Personel"},
                                   {"calendar", "Takvim"},
                                   {"agency", "Dijital Ajans"},
                                   {"support", "Destek"},
                                   {"teams", "Ekip"},
                                   {"settings", "Ayarlar"}};
// Code and label of the actions. A module takes the first n of them, so the order decides what a
// small module has: with four rights it stops at "delete". The count of eight is also the largest
// n that katalog can ask for.
const char *const kEylemler[][2] = {{"view", "Görüntüle"}, {"create", "Oluştur"},    {"edit", "Düzenle"},
                                    {"delete", "Sil"},     {"export", "Dışa aktar"}, {"approve", "Onayla"},
                                    {"print", "Yazdır"},   {"manage", "Yönet"}};

// Built anew on every call, yet with the same ids each time, since these follow from the tables
// alone. That lets groups and exceptions store bare ids. Five modules in a row take 30 rights, so
// 25 modules give 150, and the extra one of the settings module is id 151.
Json katalog() {
    Json liste = Json::array();
    // Runs on across the modules and is raised before use: sales gets 1 to 4, invoices 5 to 11,
    // accounts 12 to 16.
    qint64 id = 0;
    int m = 0;
    for (const KatalogModulu &km : kModuller) {
        const QString kod = QString::fromLatin1(km.kod);
        Json yetkiler = Json::array();
        // The remainder goes 0, 3, 1, 4, 2 and repeats, giving 4, 7, 5, 8 and 6 rights. The
        // settings module has m = 24, so 72 % 5 = 2 and n = 6, before its extra right.
        const int n = 4 + (m * 3) % 5; // 4 to 8
        for (int e = 0; e < n; ++e)
            yetkiler.push_back(
                Json{{"id", ++id},
                     {"action", (kod + u'.' + QString::fromLatin1(kEylemler[e][0])).toStdString()},
                     {"label", kEylemler[e][1]}});
        // The settings module names the users' right as the server checks it.
        if (kod == u"settings")
            yetkiler.push_back(
                Json{{"id", ++id}, {"action", "settings.manage_users"}, {"label", "Kullanıcıları yönet"}});
        liste.push_back(Json{{"module", km.kod}, {"label", km.ad}, {"permissions", std::move(yetkiler)}});
        ++m;
    }
    return liste;
}

// Flattens the catalogue into its bare ids, ascending from 1 to 151, for dealing the rights out to
// the seeded groups.
QList<qint64> katalogKimlikleri() {
    QList<qint64> l;
    for (const Json &m : katalog())
        for (const Json &y : m["permissions"])
            l.append(y["id"].get<qint64>());
    return l;
}

bool sistemGrubu(const Json &g) {
    // A group without the mark counts as an ordinary one.
    return g.value("is_system", false);
}

// A valid Turkish national id: 11 digits, no leading zero, the two check digits right.
bool tcGecerli(const QString &tc) {
    // The length is tested first, so at(0) is not reached on an empty text.
    if (tc.size() != 11 || tc.at(0) == u'0')
        return false;
    int d[11];
    for (int i = 0; i < 11; ++i) {
        if (!tc.at(i).isDigit())
            return false;
        d[i] = tc.at(i).digitValue();
    }
    // Sums of the 1st, 3rd, 5th, 7th and 9th digits and of the 2nd, 4th, 6th and 8th. For the
    // seeded 10000000146 they are 2 and 0.
    const int tek = d[0] + d[2] + d[4] + d[6] + d[8];
    const int cift = d[1] + d[3] + d[5] + d[7];
    // The tenth digit must equal (7 * tek - cift) mod 10; for 10000000146 that is 14 mod 10 = 4.
    // C++ keeps the sign in a remainder, hence the added 10: with tek 1 and cift 9 the difference
    // is -2, which must count as 8.
    if (((tek * 7 - cift) % 10 + 10) % 10 != d[9])
        return false;
    // The eleventh digit is the last digit of the sum of the first ten: 1 + 1 + 4 = 6 for
    // 10000000146.
    int toplam = 0;
    for (int i = 0; i < 10; ++i)
        toplam += d[i];
    return toplam % 10 == d[10];
}

using K = std::shared_ptr<Kullanicilar>;

// Reads a text member of a JSON object; a missing member, null or another type all come back as an
// empty text, so callers need no type check of their own.
QString alanMetni(const Json &j, const char *a) {
    const Json v = j.value(a, Json());
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString();
}

// Ids come as numbers from the lists and as text from form fields; both are brought to one type
// here so they can be compared. Unreadable text, null and other types give 0, which no group or
// generated user has, so a lookup with it ends in "not found".
qint64 kimlikOku(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed().toLongLong();
    return 0;
}

// Gives 0 when the request carries no signed-in user object.
qint64 benimKimligim(const DemoIstek &i) {
    return i.kullanici.is_object() ? kimlikOku(i.kullanici.value("id", Json())) : 0;
}

// Fills users and groups on the first call and returns at once on later ones, so edits made since
// are kept. The data is spread by remainders of a running index, not by chance, so the same
// sign-in records give the same groups, departments and statuses on every run.
void listeyiHazirla(Kullanicilar &k) {
    if (k.hazir)
        return;
    k.hazir = true;
    const QDateTime simdi = demoSimdi();
    // Counts only the users taken over, not the skipped ones of other companies, and runs on into
    // the generated set. Since the remainders below use different divisors, the traits mix: index
    // 4 is inactive, 6 has no department, 7 is suspended, 9 never signed in and 10 has no group.
    int n = 0;
    for (const Json &u : k.sunucu->veri().belge(QStringLiteral("kullanicilar"))) {
        if (u.value("company_id", 0) != 1)
            continue;
        const QString ad = alanMetni(u, "name");
        // The last space parts the surname, so "Ali Can Kaya" becomes "Ali Can" and "Kaya". A name
        // without a space goes whole into the first name and leaves the surname empty.
        const qsizetype bosluk = ad.lastIndexOf(u' ');
        const bool sahipMi = u.value("access", Json::object()).value("is_owner", false);
        const AdliKimlik &g = kGruplar[n % 8];
        const AdliKimlik &dp = kDepartmanlar[n % 5];
        // In the status, || binds tighter than ?:, so an owner skips the inactive branch whatever
        // the index. For others inactive is tested before suspended: index 13 is inactive since 13
        // % 9 = 4, and index 20 is suspended since 20 % 13 = 7.
        Json j{{"id", u.value("id", 0)},
               {"first_name", (bosluk > 0 ? ad.left(bosluk) : ad).toStdString()},
               {"last_name", (bosluk > 0 ? ad.mid(bosluk + 1) : QString()).toStdString()},
               {"email", alanMetni(u, "email").toStdString()},
               {"status", sahipMi || n % 9 != 4 ? (n % 13 == 7 ? "suspended" : "active") : "inactive"},
               {"user_login_id", QStringLiteral("U%1").arg(1000 + n).toStdString()},
               {"employee_no", n % 3 == 0 ? QStringLiteral("P-%1").arg(200 + n).toStdString() : ""},
               {"is_owner", sahipMi}};
        // Users 10, 21, 32 and so on get no group. The keys are left out instead of being set to
        // null, the same form that grupSil and kullaniciyaYaz leave behind.
        if (n % 11 != 10) {
            j["role_id"] = g.id;
            j["role_name"] = g.ad;
        }
        if (n % 7 != 6) {
            j["department_id"] = dp.id;
            j["department_name"] = dp.ad;
        }
        // Minutes to months ago; a few never signed in.
        j["last_login_at"] = n % 10 == 9 ? std::string()
                                         : simdi.addSecs(-qint64(n) * n * 3607)
                                               .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                               .toStdString();
        // Index 5 gives "0532 105 15 25"; the two remainders keep the last groups at two digits.
        j["phone"] =
            QStringLiteral("0532 %1 %2 %3").arg(100 + n).arg(10 + n % 90).arg(20 + n % 80).toStdString();
        // Position follows department: a user without one gets no position either, and the break
        // keeps the first match.
        if (j.contains("department_id")) {
            for (const Pozisyon &p : kPozisyonlar)
                if (p.departman == dp.id) {
                    j["position_id"] = p.id;
                    break;
                }
        }
        // 30 days before the clock for the first user and 41 more for each next one, so index 10
        // was hired 440 days ago.
        j["hire_date"] = simdi.date().addDays(-30 - n * 41).toString(Qt::ISODate).toStdString();
        // Some carry the protected personal data.
        if (n % 4 == 1) {
            // The remainders keep month within 1 to 12 and day within 1 to 27, so the date exists
            // in every month; index 5 gives 1985-06-06.
            j["birth_date"] =
                QDate(1980 + n % 20, 1 + n % 12, 1 + n % 27).toString(Qt::ISODate).toStdString();
            // Has to pass tcGecerli, otherwise the owner could not save such a user again without
            // first correcting the number.
            j["tc_kimlik"] = "10000000146";
            j["iban"] = "TR330006100519786457841326";
            j["address"] = "Atatürk Cad. No: 12, Kadıköy / İstanbul";
        }
        if (n % 5 == 2)
            j["emergency_contact"] = "Ayşe Yılmaz · 0533 111 22 33 · eşi";
        // Exceptions to the group's rights, keyed by right id as text, since JSON object keys are
        // strings. In the present catalogue 3 is sales.edit and 5 is invoices.view. kullaniciyaYaz
        // stores the same shape.
        if (n % 6 == 3)
            j["overrides"] = Json{{"3", "grant"}, {"5", "block"}};
        // A maximum and not simply the last id, so the sign-in records may stand in any order.
        k.sonKullanici = std::max(k.sonKullanici, kimlikOku(j.value("id", Json())));
        k.liste.push_back(std::move(j));
        ++n;
    }
    // The large set: generated users after the demo company's own.
    static const char *const adlar[] = {"Ahmet",  "Ayşe", "Mehmet", "Fatma",
                                        "İsmail", "Işıl", "Özge",   "Çağrı"};
    static const char *const soyadlar[] = {"Yılmaz", "Kaya",   "Demir", "Şahin",
                                           "Çelik",  "Öztürk", "Aydın", "Arslan"};
    // Two indexes run side by side: e restarts at 0 for names, mail and status, while n goes on so
    // that login and employee numbers do not repeat those above.
    for (int e = 0; e < k.sunucu->ayarlar().ayarlarKullanici; ++e, ++n) {
        const AdliKimlik &g = kGruplar[n % 8];
        const AdliKimlik &dp = kDepartmanlar[n % 5];
        // Generated ids start at 1001 or after the highest id taken over, whichever is greater,
        // which keeps them apart from the demo company's own.
        k.sonKullanici = std::max<qint64>(k.sonKullanici, 1000) + 1;
        const qint64 id = k.sonKullanici;
        // First names turn fastest and surnames change every eighth user, so 64 users pass before
        // a full name repeats; e = 9 is "Ayşe Kaya". Sign-ins go back at most 499 steps of about
        // an hour, some 21 days.
        k.liste.push_back(Json{{"id", id},
                               {"first_name", adlar[e % 8]},
                               {"last_name", soyadlar[(e / 8) % 8]},
                               {"email", QStringLiteral("kullanici%1@tarvix.local").arg(e + 1).toStdString()},
                               {"status", e % 9 == 4 ? "inactive" : (e % 13 == 7 ? "suspended" : "active")},
                               {"user_login_id", QStringLiteral("U%1").arg(1000 + n).toStdString()},
                               {"employee_no", QStringLiteral("P-%1").arg(200 + n).toStdString()},
                               {"is_owner", false},
                               {"role_id", g.id},
                               {"role_name", g.ad},
                               {"department_id", dp.id},
                               {"department_name", dp.ad},
                               {"last_login_at", simdi.addSecs(-qint64(e % 500) * 3607)
                                                     .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                                     .toStdString()}});
    }
    // The groups: the first two the system's; each with a share of the catalogue.
    const QList<qint64> tum = katalogKimlikleri();
    // Position in kGrupAciklamalari, moved on once per group.
    int gi = 0;
    for (const AdliKimlik &g : kGruplar) {
        Json yetkiler = Json::array();
        // Group 1 takes the whole catalogue. For the others the test holds when y - 1 is a
        // multiple of g.id + 1: group 2 gets 1, 4, 7 and so on, group 8 gets 1, 10, 19. Right 1 is
        // thus in each seeded group, and higher group ids hold fewer rights.
        for (qint64 y : tum)
            if (g.id == 1 || (y + g.id) % (g.id + 1) == 0)
                yetkiler.push_back(y);
        k.gruplar.push_back(Json{{"id", g.id},
                                 {"name", g.ad},
                                 {"description", kGrupAciklamalari[gi++]},
                                 {"is_system", g.id <= 2},
                                 {"permission_ids", std::move(yetkiler)}});
        k.sonGrup = g.id;
    }
}

// Linear search; the pointer leads into k.liste itself, so writing through it changes the stored
// user. Null when no user has the id. Do not keep it across a push_back or erase on the list.
Json *bul(Kullanicilar &k, qint64 id) {
    for (Json &u : k.liste)
        if (kimlikOku(u.value("id", Json())) == id)
            return &u;
    return nullptr;
}

DemoYanit reddet(const QString &mesaj) {
    // Refusals of a rule share this 403 and its code, so they can be told from a 404 for an
    // unknown id and a 422 for a bad field.
    return zarfHata(403, mesaj, Json{{"code", "yasak"}});
}

using KullaniciIsi = std::function<DemoYanit(Kullanicilar &, const DemoIstek &, Json &)>;

// A write on one user named by "id": the right first, then the user must exist.
DemoIsleyici kullaniciYazmasi(K k, KullaniciIsi is) {
    // The handler holds its own copies of the shared pointer and of the work, so the state lives
    // as long as the route does.
    return [k, is](const DemoIstek &i) {
        // Checked before the lookup, so a caller without the right gets the same answer for a
        // known and an unknown id.
        if (!yetkili(i))
            return yetkiYok();
        listeyiHazirla(*k);
        // The reference passed on below points into the list; the work must stop using it once it
        // erases from that list.
        Json *u = bul(*k, kimlikOku(i.alan("id")));
        if (!u)
            return zarfHata(404, QStringLiteral("Kullanıcı bulunamadı."));
        return is(*k, i, *u);
    };
}

// Both sides go through kimlikOku, so an id held as text on one side and as a number on the other
// still matches.
bool kendisi(const DemoIstek &i, const Json &u) {
    return benimKimligim(i) == kimlikOku(u.value("id", Json()));
}

// Changes only the status and keeps the record. Deactivating an inactive user succeeds again with
// the same result, so a repeated request does no harm.
DemoYanit pasiflestir(Kullanicilar &, const DemoIstek &i, Json &u) {
    if (u.value("is_owner", false))
        return reddet(QStringLiteral("Şirket sahibi pasifleştirilemez."));
    if (kendisi(i, u))
        return reddet(QStringLiteral("Kendi hesabınızı pasifleştiremezsiniz."));
    u["status"] = "inactive";
    return zarfBasari(nullptr, QStringLiteral("Kullanıcı pasifleştirildi."));
}

// The user is erased from the list, so a second request for the same id ends with 404 in
// kullaniciYazmasi.
DemoYanit kaldir(Kullanicilar &k, const DemoIstek &i, Json &u) {
    if (u.value("is_owner", false))
        return reddet(QStringLiteral("Şirket sahibi kaldırılamaz."));
    if (kendisi(i, u))
        return reddet(QStringLiteral("Kendi hesabınızı kaldıramazsınız."));
    // Copied out before the erase, because u refers to the very element that goes away.
    const qint64 id = kimlikOku(u.value("id", Json()));
    for (auto it = k.liste.begin(); it != k.liste.end(); ++it)
        if (kimlikOku(it->value("id", Json())) == id) {
            k.liste.erase(it);
            // The iterator is no longer valid after the erase, so the loop has to end here.
            break;
        }
    return zarfBasari(nullptr, QStringLiteral("Kullanıcı kaldırıldı."));
}

// Sets a password for the user: the owner's needs the current one as well, others' only the new
// one twice. The checks run in order and the first failure names its field, so nothing is stored
// until all have passed.
DemoYanit sifre(Kullanicilar &k, const DemoIstek &i, Json &u) {
    const qint64 id = kimlikOku(u.value("id", Json()));
    // May be null for a user without a sign-in record; the uses below test for it.
    Json *giris = k.sunucu->veri().kullanici(id);
    if (u.value("is_owner", false)) {
        if (!kendisi(i, u))
            return reddet(QStringLiteral("Şirket sahibinin şifresini yalnız kendisi değiştirebilir."));
        const Json eski = i.alan("old_password");
        // An owner without a sign-in record and a missing or non-text old password get the same
        // answer as a wrong one.
        if (!giris || !eski.is_string() || eski.get<std::string>() != giris->value("password", std::string()))
            return zarfHata(422, QStringLiteral("Mevcut şifre yanlış."),
                            Json{{"data", {{"alan", "old_password"}}}});
    }
    const Json yeni = i.alan("new_password");
    const QString y = yeni.is_string() ? QString::fromStdString(yeni.get<std::string>()) : QString();
    // A missing or non-text password has become an empty text above and is refused here too. The
    // length counts UTF-16 units, not bytes, so "şifreler" has the full 8.
    if (y.size() < 8)
        return zarfHata(422, QStringLiteral("Şifre en az 8 karakter olmalı."),
                        Json{{"data", {{"alan", "new_password"}}}});
    // Compared as JSON values; yeni is known to be a text by now, so a confirmation of another
    // type does not match.
    if (i.alan("new_password_confirm") != yeni)
        return zarfHata(422, QStringLiteral("Şifreler uyuşmuyor."),
                        Json{{"data", {{"alan", "new_password_confirm"}}}});
    if (giris)
        (*giris)["password"] = yeni;
    return zarfBasari(nullptr, QStringLiteral("Şifre güncellendi."));
}

// Same contract as bul, for groups. An id of 0, as read from a user without a group, finds
// nothing.
Json *grupBul(Kullanicilar &k, qint64 id) {
    for (Json &g : k.gruplar)
        if (kimlikOku(g.value("id", Json())) == id)
            return &g;
    return nullptr;
}

// Builds the group list for display. The user count is worked out from the list on each call, so
// no counter has to be kept right when users are moved or removed.
Json gruplar(const Kullanicilar &k) {
    Json liste = Json::array();
    for (const Json &g : k.gruplar) {
        const qint64 id = kimlikOku(g.value("id", Json()));
        int sayi = 0;
        for (const Json &u : k.liste)
            sayi += kimlikOku(u.value("role_id", Json())) == id;
        liste.push_back(Json{{"id", id},
                             {"name", g.value("name", "")},
                             {"description", g.value("description", "")},
                             {"user_count", sayi},
                             {"is_system", sistemGrubu(g)}});
    }
    return liste;
}

// Deletes an ordinary group and detaches its users; they stay in the list. g must not be used
// after the erase below.
DemoYanit grupSil(Kullanicilar &k, const DemoIstek &i) {
    const qint64 id = kimlikOku(i.alan("id"));
    const Json *g = grupBul(k, id);
    if (!g)
        return zarfHata(404, QStringLiteral("Kullanıcı grubu bulunamadı."));
    if (sistemGrubu(*g))
        return reddet(QStringLiteral("Sistem grubu silinemez."));
    for (auto it = k.gruplar.begin(); it != k.gruplar.end(); ++it)
        if (kimlikOku(it->value("id", Json())) == id) {
            k.gruplar.erase(it);
            break;
        }
    // Without this step users would keep the id and name of a group that no longer exists. Erasing
    // both keys leaves them just like seeded users without a group.
    for (Json &u : k.liste)
        if (kimlikOku(u.value("role_id", Json())) == id) {
            u.erase("role_id");
            u.erase("role_name");
        }
    return zarfBasari(nullptr, QStringLiteral("Kullanıcı grubu silindi."));
}

// The repeated "permission_ids[]" of the raw form body.
Json secilenYetkiler(const DemoIstek &i) {
    // Read from the raw body since a JSON object holds one value per key, while the form repeats
    // this name once per ticked right.
    QByteArray metin = i.govde;
    // QUrlQuery does not turn "+" into a space, so it is rewritten before parsing. A real plus
    // arrives as %2B and survives: "a+b%2Bc" reads as "a b+c".
    metin.replace('+', "%20");
    const QUrlQuery form(QString::fromUtf8(metin));
    Json l = Json::array();
    // Full decoding turns %5B%5D back into the brackets the name is compared with. Values that are
    // not positive numbers are dropped: "3", "x" and "7" give [3, 7].
    for (const auto &[ad, v] : form.queryItems(QUrl::FullyDecoded))
        if (const qint64 id = v.trimmed().toLongLong(); ad == u"permission_ids[]" && id > 0)
            l.push_back(id);
    return l;
}

// Creates or updates a group. The checks come before the first write, so a refused request neither
// changes a group nor uses up an id.
DemoYanit grupYaz(Kullanicilar &k, const DemoIstek &i, bool yeni) {
    const QString ad =
        QString::fromStdString(i.alan("display_name").is_string() ? i.alan("display_name").get<std::string>()
                                                                  : std::string())
            .trimmed();
    const QString aciklama =
        QString::fromStdString(i.alan("description").is_string() ? i.alan("description").get<std::string>()
                                                                 : std::string())
            .trimmed();
    Json *g = nullptr;
    if (!yeni) {
        g = grupBul(k, kimlikOku(i.alan("id")));
        if (!g)
            return zarfHata(404, QStringLiteral("Kullanıcı grubu bulunamadı."));
    }
    // False while creating, as g is still null then. A system group keeps its name whatever is
    // sent, so the name checks are skipped for it, but its description and rights are saved.
    const bool sistem = g && sistemGrubu(*g);
    if (!sistem && ad.isEmpty())
        return zarfHata(422, QStringLiteral("Grup adı zorunludur."),
                        Json{{"data", {{"alan", "display_name"}}}});
    // The group being edited is passed over by address, so it can be saved under its own name. The
    // comparison ignores case: "depo" collides with "Depo".
    for (const Json &d : k.gruplar)
        if (&d != g && QString::fromStdString(d.value("name", "")).compare(ad, Qt::CaseInsensitive) == 0 &&
            !sistem)
            return zarfHata(422, QStringLiteral("Bu adla bir kullanıcı grubu zaten var."),
                            Json{{"data", {{"alan", "name"}}}});
    if (yeni) {
        k.gruplar.push_back(Json{{"id", ++k.sonGrup}, {"is_system", false}});
        // Taken after the push_back, which may have moved the whole array.
        g = &k.gruplar.back();
    }
    if (!sistem)
        (*g)["name"] = ad.toStdString();
    (*g)["description"] = aciklama.toStdString();
    (*g)["permission_ids"] = secilenYetkiler(i);
    // Users carry a copy of the group's name, so a rename has to be passed on to its members. For
    // a new group this finds nobody.
    for (Json &u : k.liste)
        if (kimlikOku(u.value("role_id", Json())) == kimlikOku(g->value("id", Json())))
            u["role_name"] = g->value("name", "");
    return zarfBasari(Json{{"id", g->value("id", 0)}}, yeni ? QStringLiteral("Kullanıcı grubu oluşturuldu.")
                                                            : QStringLiteral("Kullanıcı grubu güncellendi."));
}

// The caller sees protected personal data: the owner.
bool kvkkGorur(const DemoIstek &i) {
    // Lookups, detail and saving all ask here, so a changed rule reaches the three together.
    return sahip(i);
}

// Group id to its right ids, with the id written as text because JSON object keys are strings.
Json rolHaritasi(const Kullanicilar &k) {
    Json h = Json::object();
    for (const Json &g : k.gruplar)
        h[std::to_string(kimlikOku(g.value("id", Json())))] = g.value("permission_ids", Json::array());
    return h;
}

// Gathers what the user form needs into one reply. The groups come from the live list, so created
// and renamed ones show, while departments and positions come from the fixed tables.
Json secenekler(const Kullanicilar &k, const DemoIstek &i) {
    Json roller = Json::array();
    for (const Json &g : k.gruplar)
        roller.push_back(Json{{"id", g.value("id", 0)},
                              {"name", g.value("name", "")},
                              {"description", g.value("description", "")}});
    Json departmanlar = Json::array();
    for (const AdliKimlik &d : kDepartmanlar)
        departmanlar.push_back(Json{{"id", d.id}, {"name", d.ad}});
    Json pozisyonlar = Json::array();
    for (const Pozisyon &p : kPozisyonlar) {
        Json j{{"id", p.id}, {"name", p.ad}};
        // The 0 that marks a position open to any department is sent as null.
        j["department_id"] = p.departman > 0 ? Json(p.departman) : Json(nullptr);
        pozisyonlar.push_back(std::move(j));
    }
    return Json{{"roles", roller},
                {"departments", departmanlar},
                {"positions", pozisyonlar},
                {"catalog", katalog()},
                {"role_permission_map", rolHaritasi(k)},
                {"kvkk_gorur", kvkkGorur(i)},
                {"durumlar", Json::array({"active", "inactive", "suspended"})}};
}

// Used both by detay, to strip its answer, and by kullaniciyaYaz, to accept the fields. A new
// protected field belongs here, or detay would hand it to callers who may not see it.
const char *const kKisisel[] = {"birth_date", "tc_kimlik", "iban", "address"};

// Works on a copy, so removing the protected fields does not touch the stored user.
Json detay(Kullanicilar &k, const DemoIstek &i, const Json &u) {
    Json d = u;
    d.erase("is_owner");
    const bool gorur = kvkkGorur(i);
    if (!gorur)
        for (const char *a : kKisisel)
            d.erase(a);
    d["kvkk_gorur"] = gorur;
    d["kendisi"] = kendisi(i, u);
    // The rights are read from the group at the time of the request, so a change to the group
    // shows at once. A user without a group gets an empty list.
    const Json *g = grupBul(k, kimlikOku(u.value("role_id", Json())));
    d["role_permission_ids"] = g ? g->value("permission_ids", Json::array()) : Json::array();
    // Many users have no exceptions stored; an empty object spares the client that case.
    if (!d.contains("overrides"))
        d["overrides"] = Json::object();
    return d;
}

// Same reading as alanMetni, but of a request field: whatever is not text counts as empty.
QString metinAlan(const DemoIstek &i, const char *a) {
    const Json v = i.alan(a);
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString();
}

// The form's fields onto the user; a 422 naming the field when one is refused.
std::optional<DemoYanit> kullaniciyaYaz(Kullanicilar &k, const DemoIstek &i, Json &u, bool yeni) {
    // The refusals below all come before the first write to u, and the password is stored last of
    // all. A refused form therefore changes neither the user nor the sign-in record.
    const QString eposta = metinAlan(i, "email").trimmed();
    const QString ad = metinAlan(i, "first_name").trimmed();
    const QString soyad = metinAlan(i, "last_name").trimmed();
    const auto alanHatasi = [](const char *alan, const QString &mesaj) {
        return std::optional<DemoYanit>(zarfHata(422, mesaj, Json{{"data", {{"alan", alan}}}}));
    };
    if (ad.isEmpty())
        return alanHatasi("first_name", QStringLiteral("Ad zorunludur."));
    if (soyad.isEmpty())
        return alanHatasi("last_name", QStringLiteral("Soyad zorunludur."));
    if (!eposta.contains(u'@'))
        return alanHatasi("email", QStringLiteral("Geçerli bir e-posta adresi yazın."));
    // The id, not the address, marks the user's own entry, because u is a copy or a new record
    // here. A new user already has its id by now, one that nobody in the list has.
    const qint64 kimlik = kimlikOku(u.value("id", Json()));
    for (const Json &d : k.liste)
        if (kimlikOku(d.value("id", Json())) != kimlik &&
            QString::fromStdString(d.value("email", "")).compare(eposta, Qt::CaseInsensitive) == 0)
            return alanHatasi("email", QStringLiteral("Bu e-posta adresi başka bir kullanıcıda kayıtlı."));
    // On an edit a null password means it stays as it is; any other value must be a text of at
    // least 8. A new user cannot do without one.
    const Json sifre = i.alan("password");
    if (yeni || !sifre.is_null()) {
        if (!sifre.is_string() || QString::fromStdString(sifre.get<std::string>()).size() < 8)
            return alanHatasi("password", QStringLiteral("Şifre en az 8 karakter olmalıdır."));
        if (!yeni && u.value("is_owner", false) && !kendisi(i, u))
            return std::optional<DemoYanit>(
                reddet(QStringLiteral("Şirket sahibinin şifresini yalnız kendisi değiştirebilir.")));
    }
    const bool gorur = kvkkGorur(i);
    // For a caller who does not see these fields a national id sent along is neither tested here
    // nor stored below.
    if (gorur) {
        QString tc = metinAlan(i, "tc_kimlik").trimmed();
        // Dots and commas are dropped for the test, so a number typed in groups can pass. An empty
        // field passes as well, which allows clearing it.
        tc.remove(u'.').remove(u',');
        if (!tc.isEmpty() && !tcGecerli(tc))
            return alanHatasi("tc_kimlik", QStringLiteral("T.C. kimlik numarası geçerli değil."));
    }
    const bool kendi = !yeni && kendisi(i, u);
    u["first_name"] = ad.toStdString();
    u["last_name"] = soyad.toStdString();
    u["email"] = eposta.toStdString();
    // Written on every save: a field not sent becomes an empty text, so a client has to send all
    // five.
    for (const char *a : {"phone", "employee_no", "hire_date", "emergency_contact", "notes"})
        u[a] = metinAlan(i, a).trimmed().toStdString();
    // Here a field not sent keeps its stored value, and only an empty text clears it, unlike the
    // five above.
    if (gorur)
        for (const char *a : kKisisel)
            if (!i.alan(a).is_null())
                u[a] = metinAlan(i, a).trimmed().toStdString();
    // A positive number is stored; an empty, zero or unreadable one removes the key, so "none" has
    // one form in the list.
    const auto kimlikAlan = [&](const char *a) {
        const qint64 v = metinAlan(i, a).trimmed().toLongLong();
        if (v > 0)
            u[a] = v;
        else
            u.erase(a);
    };
    kimlikAlan("department_id");
    kimlikAlan("position_id");
    // The name follows the id: dropped first and set again only on a match, so a cleared or
    // unknown department leaves no old name behind.
    u.erase("department_name");
    for (const AdliKimlik &d : kDepartmanlar)
        if (d.id == kimlikOku(u.value("department_id", Json())))
            u["department_name"] = d.ad;
    // One's own status, group and exceptions are not one's own to change.
    if (!kendi && !u.value("is_owner", false)) {
        // An empty or missing status falls back to active.
        const QString durum = metinAlan(i, "status").trimmed();
        u["status"] = durum.isEmpty() ? std::string("active") : durum.toStdString();
    }
    // The owner's group and exceptions may be changed by another user with the right; only the
    // status is shut to them above.
    if (!kendi) {
        kimlikAlan("role_id");
        u.erase("role_name");
        if (const Json *g = grupBul(k, kimlikOku(u.value("role_id", Json()))))
            u["role_name"] = g->value("name", "");
        // Built from nothing on each save, so an exception no longer sent is thereby removed.
        Json o = Json::object();
        if (i.govdeJson.is_object())
            for (auto it = i.govdeJson.begin(); it != i.govdeJson.end(); ++it) {
                const QString anahtar = QString::fromStdString(it.key());
                if (!anahtar.startsWith(QLatin1String("overrides[")) || !anahtar.endsWith(u']'))
                    continue;
                // The prefix has 10 characters and the bracket one more: "overrides[12]" is 13
                // long, so mid(10, 2) gives "12". "overrides[]" gives an empty text, thus 0, and
                // is dropped below.
                const qint64 id = anahtar.mid(10, anahtar.size() - 11).toLongLong();
                const std::string deger =
                    it.value().is_string() ? it.value().get<std::string>() : std::string();
                if (id > 0 && (deger == "grant" || deger == "block"))
                    o[std::to_string(id)] = deger;
            }
        u["overrides"] = std::move(o);
    }
    // Nothing after this point can refuse the request. The password goes to the sign-in record
    // where there is one and not onto the user in the list.
    if (sifre.is_string())
        if (Json *giris = k.sunucu->veri().kullanici(kimlikOku(u.value("id", Json()))))
            (*giris)["password"] = sifre;
    return std::nullopt;
}

DemoYanit olustur(Kullanicilar &k, const DemoIstek &i) {
    // The id is taken before the checks because kullaniciyaYaz compares by it.
    Json u{{"id", ++k.sonKullanici}, {"is_owner", false}, {"status", "active"}};
    // Made from the new id, so id 42 gets U5042, while seeded users count up from U1000.
    u["user_login_id"] = QStringLiteral("U%1").arg(5000 + k.sonKullanici).toStdString();
    if (std::optional<DemoYanit> hata = kullaniciyaYaz(k, i, u, true)) {
        // A refused form gives its id back; nothing has been stored under it yet.
        --k.sonKullanici;
        return *hata;
    }
    k.liste.push_back(u);
    Json veri{{"id", u["id"]}, {"user_login_id", u["user_login_id"]}};
    // The hint about the staff card goes out only when an employee number was sent.
    if (!metinAlan(i, "employee_no").trimmed().isEmpty())
        veri["personel_ipucu"] = "Personel kartı da açıldı.";
    return zarfBasari(veri, QStringLiteral("Kullanıcı oluşturuldu."));
}

DemoYanit kaydetYaz(Kullanicilar &k, const DemoIstek &i, Json &u) {
    // Edited as a copy and moved over the stored user only on success. The copy has the same id,
    // so the check for a taken e-mail still passes over the original.
    Json kopya = u;
    if (std::optional<DemoYanit> hata = kullaniciyaYaz(k, i, kopya, false))
        return *hata;
    u = std::move(kopya);
    return zarfBasari(Json{{"id", u["id"]}}, QStringLiteral("Kullanıcı güncellendi."));
}

} // namespace

// Registers the paths. The lambdas share ownership of k but hold the server by reference, so the
// server must outlive its routes.
void kullaniciYollari(DemoSunucu &s) {
    auto k = std::make_shared<Kullanicilar>();
    k->sunucu = &s;
    s.yol("GET", "/settings/users", [k](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        listeyiHazirla(*k);
        return zarfBasari(k->liste);
    });
    s.yol("GET", "/settings/groups", [k](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        listeyiHazirla(*k);
        return zarfBasari(gruplar(*k));
    });
    s.yol("POST", "/settings/roles/delete", [k](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        listeyiHazirla(*k);
        return grupSil(*k, i);
    });
    // Needs neither the state nor the filled lists, as the catalogue comes from the constant
    // tables.
    s.yol("GET", "/settings/catalog", [](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        return zarfBasari(katalog());
    });
    s.yol("GET", "/settings/roles/permissions", [k](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        listeyiHazirla(*k);
        // A missing or unreadable id becomes 0 and ends in the 404 below.
        const Json *g = grupBul(*k, i.sorguDegeri(QStringLiteral("id")).toLongLong());
        if (!g)
            return zarfHata(404, QStringLiteral("Kullanıcı grubu bulunamadı."));
        return zarfBasari(Json{{"permission_ids", g->value("permission_ids", Json::array())}});
    });
    s.yol("POST", "/settings/roles", [k, &s](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        listeyiHazirla(*k);
        // Each run of grupYaz in this mode adds a group, so a request sent twice must be caught
        // first. The update below goes without, since the same body again leads to the same state.
        return tekrarsiz(s, i, QStringLiteral("grup"), [&] { return grupYaz(*k, i, true); });
    });
    s.yol("POST", "/settings/roles/update", [k](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        listeyiHazirla(*k);
        return grupYaz(*k, i, false);
    });
    s.yol("GET", "/settings/user/lookups", [k](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        listeyiHazirla(*k);
        return zarfBasari(secenekler(*k, i));
    });
    s.yol("GET", "/settings/user", [k](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        listeyiHazirla(*k);
        const Json *u = bul(*k, i.sorguDegeri(QStringLiteral("id")).toLongLong());
        if (!u)
            return zarfHata(404, QStringLiteral("Kullanıcı bulunamadı."));
        return zarfBasari(detay(*k, i, *u));
    });
    s.yol("POST", "/settings/user/create", [k, &s](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        listeyiHazirla(*k);
        // The word sets these request ids apart from those of the groups.
        return tekrarsiz(s, i, QStringLiteral("kullanici"), [&] { return olustur(*k, i); });
    });
    // These four take the right check, the filling and the lookup from kullaniciYazmasi; the
    // functions themselves do not check the right.
    s.yol("POST", "/settings/user/save", kullaniciYazmasi(k, kaydetYaz));
    s.yol("POST", "/settings/user/deactivate", kullaniciYazmasi(k, pasiflestir));
    s.yol("POST", "/settings/user/remove", kullaniciYazmasi(k, kaldir));
    s.yol("POST", "/settings/user/password", kullaniciYazmasi(k, sifre));
}

} // namespace tarvix::demo::ayarlar
