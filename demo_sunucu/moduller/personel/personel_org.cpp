// The organisation of the staff register and what the forms choose from: the options (people,
// departments, positions, record types, leave and device kinds, the accounts a payout may use),
// the departments and positions with their counts and delete locks, and the devices. A department
// or position with people, or a department with positions, is not deleted: 409 with the reason.
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/personel/personel_ic.h"

#include <QHostAddress>

namespace tarvix::demo::personel {

namespace {

struct Sayilar {
    qint64 aktif = 0, pasif = 0;
};

// Counts the people whose field alan holds this id. The key is read from const records, so it must
// be one that every person carries, as departman_id and pozisyon_id are, null included.
Sayilar kisiSayisi(const Durum &d, const char *alan, qint64 id) {
    Sayilar s;
    for (const Json &k : d.kisiler)
        if (tam(k[alan]) == id)
            (metin(k["durum"]) == u"pasif" ? s.pasif : s.aktif) += 1;
    return s;
}

// Why a department cannot go, in the words the desktop uses for its own lock.
QString departmanEngeli(const Sayilar &s, qint64 pozisyon) {
    // Only counts above zero become parts of the sentence: 3 active, 0 passive and 2 positions
    // give "Bağlı: 3 aktif personel, 2 pozisyon. Önce başka departmana taşıyın."
    QStringList parcalar;
    if (s.aktif > 0)
        parcalar << QStringLiteral("%1 aktif personel").arg(s.aktif);
    if (s.pasif > 0)
        parcalar << QStringLiteral("%1 pasif personel").arg(s.pasif);
    if (pozisyon > 0)
        parcalar << QStringLiteral("%1 pozisyon").arg(pozisyon);
    if (parcalar.isEmpty())
        return QString();
    return QStringLiteral("Bağlı: ") + parcalar.join(QStringLiteral(", ")) +
           QStringLiteral(". Önce başka departmana taşıyın.");
}

// Passive people hold a position as firmly as active ones, because their records still name its
// id: 4 active and 1 passive give a message about 5. Empty text means the position may go.
QString pozisyonEngeli(const Sayilar &s) {
    if (s.aktif + s.pasif == 0)
        return QString();
    return QStringLiteral("Bu pozisyonda %1 personel var. Önce başka pozisyona taşıyın.")
        .arg(s.aktif + s.pasif);
}

// Builds the row for the list, for the create and edit answers and for the delete route, so the
// lock a user sees and the lock that is enforced come from one rule.
Json departmanJson(const Durum &d, const Json &dep) {
    const qint64 id = tam(dep["id"]);
    const Sayilar s = kisiSayisi(d, "departman_id", id);
    qint64 pozisyon = 0;
    for (const Json &p : d.pozisyonlar)
        pozisyon += tam(p["departman_id"]) == id ? 1 : 0;
    // Zero or less stands for no head and goes out as null. A head whose id matches nobody keeps
    // the id but gets an empty name.
    const qint64 yonetici = tam(dep["yonetici_id"]);
    QString yoneticiAd;
    for (const Json &k : d.kisiler)
        if (tam(k["id"]) == yonetici)
            yoneticiAd = adSoyad(k);
    const QString neden = departmanEngeli(s, pozisyon);
    return {{"id", id},
            {"ad", dep["ad"]},
            {"yonetici_id", yonetici > 0 ? Json(yonetici) : Json()},
            {"yonetici_ad", std8(yoneticiAd)},
            {"personel_sayisi", s.aktif},
            {"pasif_personel_sayisi", s.pasif},
            {"pozisyon_sayisi", pozisyon},
            {"silinebilir", neden.isEmpty()},
            {"silme_engeli", std8(neden)}};
}

Json pozisyonJson(const Durum &d, const Json &p) {
    const qint64 id = tam(p["id"]);
    const Sayilar s = kisiSayisi(d, "pozisyon_id", id);
    // A position without a department is open to the whole company: it goes out with a null id and
    // the label "Tüm departmanlar" in place of a name.
    const qint64 dep = tam(p["departman_id"]);
    const QString neden = pozisyonEngeli(s);
    return {{"id", id},
            {"ad", p["ad"]},
            {"aciklama", p["aciklama"]},
            {"departman_id", dep > 0 ? Json(dep) : Json()},
            {"departman", std8(dep > 0 ? adiyla(d.departmanlar, dep) : QStringLiteral("Tüm departmanlar"))},
            {"personel_sayisi", s.aktif},
            {"pasif_personel_sayisi", s.pasif},
            {"silinebilir", neden.isEmpty()},
            {"silme_engeli", std8(neden)}};
}

// Both names go through katla, so spellings that fold to the same text count as one name. haric
// leaves out the record being saved, which lets it keep its own name. An ayni test narrows the
// search to some records; without one the whole list counts.
bool adVar(const Json &liste, const QString &ad, qint64 haric,
           const std::function<bool(const Json &)> &ayni = {}) {
    for (const Json &x : liste)
        if (tam(x["id"]) != haric && katla(metin(x["ad"])) == katla(ad) && (!ayni || ayni(x)))
            return true;
    return false;
}

Json sozluk(std::initializer_list<std::pair<const char *, const char *>> l) {
    Json j = Json::array();
    for (const auto &[kod, etiket] : l)
        j.push_back({{"kod", kod}, {"etiket", etiket}});
    return j;
}

// These are the codes cihazOku accepts. The choices sent by secenekler are written out separately,
// so a new code has to be added in both places, or the form would not offer it.
const QStringList kCihazTurleri{QStringLiteral("attendance"), QStringLiteral("access"),
                                QStringLiteral("other")};
const QStringList kCihazDurumlari{QStringLiteral("active"), QStringLiteral("inactive"),
                                  QStringLiteral("maintenance")};

DemoYanit secenekler(DemoSunucu *s, Durum &d, const DemoIstek &i) {
    Json kisiler = Json::array();
    for (const Json &k : d.kisiler)
        kisiler.push_back({{"id", k["id"]},
                           {"ad_soyad", std8(adSoyad(k))},
                           {"sicil", k["sicil_no"]},
                           {"durum", k["durum"]}});
    Json departmanlar = Json::array();
    for (const Json &dep : d.departmanlar)
        departmanlar.push_back({{"id", dep["id"]}, {"ad", dep["ad"]}});
    Json pozisyonlar = Json::array();
    for (const Json &p : d.pozisyonlar)
        pozisyonlar.push_back({{"id", p["id"]}, {"ad", p["ad"]}, {"departman_id", p["departman_id"]}});
    // The accounts a payout may go out of, only for a user who may pay out; none for anyone else.
    Json hesaplar = Json::array();
    // finans() is tested first because the loop below calls through it. Without it, or without all
    // three permissions, the list stays empty but is still sent.
    if (s->finans() && nakitYetkili(i) && odemeYetkili(i) && yetkili(i, "salary"))
        for (const Json &h : s->finans()->hesaplar())
            if (metin(h["tur"]) == u"kasa" || metin(h["tur"]) == u"banka")
                hesaplar.push_back(h);
    return zarfBasari(
        {{"personeller", kisiler},
         {"departmanlar", departmanlar},
         {"pozisyonlar", pozisyonlar},
         {"turler", turTanimlari()},
         {"izin_turleri", sozluk({{"yillik", "Yıllık İzin"},
                                  {"mazeret", "Mazeret İzni"},
                                  {"rapor", "Sağlık Raporu"},
                                  {"ucretsiz", "Ücretsiz İzin"},
                                  {"diger", "Diğer"}})},
         {"cihaz_turleri",
          sozluk({{"attendance", "Mesai Takip"}, {"access", "Geçiş Kontrol"}, {"other", "Diğer"}})},
         {"cihaz_durumlari",
          sozluk({{"active", "Aktif"}, {"inactive", "Pasif"}, {"maintenance", "Bakımda"}})},
         {"odeme_hesaplari", hesaplar},
         {"izinler", izinler(i)}});
}

// Reads and checks a device's body into the record; the field errors, if any.
Json cihazOku(const Durum &d, const DemoIstek &i, Json &c) {
    // Errors are gathered per field, so one answer can mark several inputs; an empty object means
    // the body was accepted. c is changed even when there are errors, so a caller must not pass
    // the stored record itself.
    Json hatalar = Json::object();
    const Json &g = i.govdeJson;
    // Only keys present in the body overwrite c; the rest keep their stored or default value. The
    // id and son_gorulme are not in the list, so a body cannot change them.
    for (const char *alan : {"ad", "tur", "seri_no", "ip", "durum", "notlar"})
        if (g.contains(alan))
            c[alan] = std8(metin(g[alan]));
    // The checks read the merged record, not the body: an edit that sends only ip still passes
    // here with the name already stored.
    if (metin(c["ad"]).isEmpty())
        hatalar["ad"] = "Cihaz adı zorunludur.";
    if (!kCihazTurleri.contains(metin(c["tur"])))
        hatalar["tur"] = "Cihaz türü geçersiz.";
    if (!kCihazDurumlari.contains(metin(c["durum"])))
        hatalar["durum"] = "Cihaz durumu geçersiz.";
    // The address is optional. Text that QHostAddress cannot parse has no known protocol, and an
    // IPv6 address such as ::1 has another one, so the single comparison refuses both.
    const QString ip = metin(c["ip"]);
    if (!ip.isEmpty() && QHostAddress(ip).protocol() != QHostAddress::IPv4Protocol)
        hatalar["ip"] = "Geçerli bir IP adresi girin.";
    // Devices without a serial number never clash with each other. The device's own id is skipped,
    // so an edit may send the same number back; the comparison is exact and does not fold the
    // text.
    const QString seri = metin(c["seri_no"]);
    for (const Json &o : d.cihazlar)
        if (!seri.isEmpty() && tam(o["id"]) != tam(c["id"]) && metin(o["seri_no"]) == seri)
            hatalar["seri_no"] = "Bu seri numarası başka bir cihazda kayıtlı.";
    return hatalar;
}

// A department's or position's name and, for a department, its head.
std::optional<DemoYanit> departmanOku(Durum &d, const DemoIstek &i, Json &dep) {
    // Every check stands before the first write. The edit route passes the stored department
    // itself, so a refusal after a write would leave it half changed. dep must already have its
    // id, since adVar uses it to skip the record.
    const QString ad = metin(i.alan("ad"));
    if (ad.isEmpty())
        return alanHatasi("ad", QStringLiteral("Departman adı zorunludur."));
    if (adVar(d.departmanlar, ad, tam(dep["id"])))
        return alanHatasi("ad", QStringLiteral("Bu adda bir departman var."));
    const qint64 yonetici = tam(i.alan("yonetici_id"));
    if (yonetici > 0 && !d.kisi(yonetici))
        return alanHatasi("yonetici_id", QStringLiteral("Yönetici bulunamadı."));
    dep["ad"] = std8(ad);
    dep["yonetici_id"] = yonetici > 0 ? Json(yonetici) : Json();
    return std::nullopt;
}

std::optional<DemoYanit> pozisyonOku(Durum &d, const DemoIstek &i, Json &p) {
    const QString ad = metin(i.alan("ad"));
    const qint64 dep = tam(i.alan("departman_id"));
    if (ad.isEmpty())
        return alanHatasi("ad", QStringLiteral("Pozisyon adı zorunludur."));
    if (dep > 0 && !d.departman(dep))
        return alanHatasi("departman_id", QStringLiteral("Departman bulunamadı."));
    // A name has to be unique only within its department: a second "Kasiyer" in Satış is refused,
    // while one in Servis is accepted.
    if (adVar(d.pozisyonlar, ad, tam(p["id"]),
              [dep](const Json &x) { return tam(x["departman_id"]) == dep; }))
        return alanHatasi("ad", QStringLiteral("Bu departmanda aynı adda bir pozisyon var."));
    p["ad"] = std8(ad);
    p["aciklama"] = std8(metin(i.alan("aciklama")));
    p["departman_id"] = dep > 0 ? Json(dep) : Json();
    return std::nullopt;
}

} // namespace

void orgYollari(Baglam b) {
    DemoSunucu &s = *b.sunucu;
    // The options handler runs after this function has returned, so it captures the pointer by
    // value; the server must live as long as its routes.
    DemoSunucu *sp = b.sunucu;
    s.yol("GET", "/personel/secenekler",
          rota(b, "view", [sp](Durum &d, const DemoIstek &i) { return secenekler(sp, d, i); }));

    s.yol("GET", "/personel/departmanlar", rota(b, "view", [](Durum &d, const DemoIstek &i) {
              Json items = Json::array();
              for (const Json &dep : d.departmanlar)
                  items.push_back(departmanJson(d, dep));
              return zarfBasari({{"items", items}, {"izinler", izinler(i)}});
          }));
    s.yol("POST", "/personel/departman", yazma(b, "create", [](Durum &d, const DemoIstek &i) {
              // The counter moves only once the body is accepted, so a refused request uses up no
              // id. The id still has to be in dep beforehand, because departmanOku reads it.
              Json dep{{"id", d.sonrakiDepartman}};
              if (auto hata = departmanOku(d, i, dep))
                  return *hata;
              ++d.sonrakiDepartman;
              d.departmanlar.push_back(dep);
              return zarfBasari({{"item", departmanJson(d, dep)}}, QStringLiteral("Departman eklendi."));
          }));
    s.yol("POST", "/personel/departman/:id", yazma(b, "edit", [](Durum &d, const DemoIstek &i) {
              Json *dep = d.departman(i.parametre(QStringLiteral("id")).toLongLong());
              if (!dep)
                  return zarfHata(404, QStringLiteral("Departman bulunamadı."));
              if (auto hata = departmanOku(d, i, *dep))
                  return *hata;
              // No person record is edited, but the department these people belong to may have a
              // new name. Deleting makes no such call: its lock lets through only departments
              // without people.
              d.kisilerDegisti();
              return zarfBasari({{"item", departmanJson(d, *dep)}}, QStringLiteral("Departman güncellendi."));
          }));
    s.yol("POST", "/personel/departman/:id/sil", yazma(b, "delete", [](Durum &d, const DemoIstek &i) {
              const qint64 id = i.parametre(QStringLiteral("id")).toLongLong();
              const Json *dep = d.departman(id);
              if (!dep)
                  return zarfHata(404, QStringLiteral("Departman bulunamadı."));
              // The lock is worked out again from the current data, so a list the client loaded
              // earlier cannot let a department with new people go.
              if (const QString neden = metin(departmanJson(d, *dep)["silme_engeli"]); !neden.isEmpty())
                  return zarfHata(409, neden);
              // The lookup above has already found this id, so find_if cannot return end(), which
              // erase would not accept. dep points into the list and must not be used after this.
              d.departmanlar.erase(std::find_if(d.departmanlar.begin(), d.departmanlar.end(),
                                                [id](const Json &x) { return tam(x["id"]) == id; }));
              return zarfBasari(nullptr, QStringLiteral("Departman silindi."));
          }));

    s.yol("GET", "/personel/pozisyonlar", rota(b, "view", [](Durum &d, const DemoIstek &i) {
              // A missing parameter, or one that is not a number, gives 0 and lists every
              // position. With a department the list holds its own positions plus the company-wide
              // ones, so Servis in the generated data gets Garson, Stajyer and Yarı Zamanlı
              // Eleman.
              const qint64 dep = i.sorguDegeri(QStringLiteral("departman_id")).toLongLong();
              Json items = Json::array();
              for (const Json &p : d.pozisyonlar)
                  if (dep < 1 || tam(p["departman_id"]) == dep || tam(p["departman_id"]) < 1)
                      items.push_back(pozisyonJson(d, p));
              return zarfBasari({{"items", items}, {"izinler", izinler(i)}});
          }));
    s.yol("POST", "/personel/pozisyon", yazma(b, "create", [](Durum &d, const DemoIstek &i) {
              Json p{{"id", d.sonrakiPozisyon}};
              if (auto hata = pozisyonOku(d, i, p))
                  return *hata;
              ++d.sonrakiPozisyon;
              d.pozisyonlar.push_back(p);
              return zarfBasari({{"item", pozisyonJson(d, p)}}, QStringLiteral("Pozisyon eklendi."));
          }));
    s.yol("POST", "/personel/pozisyon/:id", yazma(b, "edit", [](Durum &d, const DemoIstek &i) {
              Json *p = d.pozisyon(i.parametre(QStringLiteral("id")).toLongLong());
              if (!p)
                  return zarfHata(404, QStringLiteral("Pozisyon bulunamadı."));
              if (auto hata = pozisyonOku(d, i, *p))
                  return *hata;
              d.kisilerDegisti();
              return zarfBasari({{"item", pozisyonJson(d, *p)}}, QStringLiteral("Pozisyon güncellendi."));
          }));
    s.yol("POST", "/personel/pozisyon/:id/sil", yazma(b, "delete", [](Durum &d, const DemoIstek &i) {
              const qint64 id = i.parametre(QStringLiteral("id")).toLongLong();
              const Json *p = d.pozisyon(id);
              if (!p)
                  return zarfHata(404, QStringLiteral("Pozisyon bulunamadı."));
              if (const QString neden = metin(pozisyonJson(d, *p)["silme_engeli"]); !neden.isEmpty())
                  return zarfHata(409, neden);
              d.pozisyonlar.erase(std::find_if(d.pozisyonlar.begin(), d.pozisyonlar.end(),
                                               [id](const Json &x) { return tam(x["id"]) == id; }));
              return zarfBasari(nullptr, QStringLiteral("Pozisyon silindi."));
          }));

    s.yol("GET", "/personel/cihazlar", rota(b, "view", [](Durum &d, const DemoIstek &i) {
              return zarfBasari({{"items", d.cihazlar}, {"izinler", izinler(i)}});
          }));
    s.yol("POST", "/personel/cihaz", yazma(b, "create", [](Durum &d, const DemoIstek &i) {
              // Every field gets a default, so a body with just a name is enough: it becomes an
              // active attendance device with no serial number or address. son_gorulme stays
              // empty, as cihazOku does not read it.
              Json c{{"id", d.sonrakiCihaz}, {"ad", ""},    {"tur", "attendance"},
                     {"seri_no", ""},        {"ip", ""},    {"durum", "active"},
                     {"son_gorulme", ""},    {"notlar", ""}};
              const Json hatalar = cihazOku(d, i, c);
              if (!hatalar.empty())
                  return alanHatalari(hatalar);
              ++d.sonrakiCihaz;
              d.cihazlar.push_back(c);
              return zarfBasari({{"item", c}}, QStringLiteral("Cihaz eklendi."));
          }));
    s.yol("POST", "/personel/cihaz/:id", yazma(b, "edit", [](Durum &d, const DemoIstek &i) {
              Json *c = d.cihaz(i.parametre(QStringLiteral("id")).toLongLong());
              if (!c)
                  return zarfHata(404, QStringLiteral("Cihaz bulunamadı."));
              // cihazOku writes before it checks, so it works on a copy; the stored device is
              // replaced only when there are no errors.
              Json yeni = *c;
              const Json hatalar = cihazOku(d, i, yeni);
              if (!hatalar.empty())
                  return alanHatalari(hatalar);
              *c = std::move(yeni);
              return zarfBasari({{"item", *c}}, QStringLiteral("Cihaz güncellendi."));
          }));
    s.yol("POST", "/personel/cihaz/:id/sil", yazma(b, "delete", [](Durum &d, const DemoIstek &i) {
              const qint64 id = i.parametre(QStringLiteral("id")).toLongLong();
              // Devices have no lock: existing is the only condition. The check also makes sure
              // that find_if below finds something to erase.
              if (!d.cihaz(id))
                  return zarfHata(404, QStringLiteral("Cihaz bulunamadı."));
              d.cihazlar.erase(std::find_if(d.cihazlar.begin(), d.cihazlar.end(),
                                            [id](const Json &x) { return tam(x["id"]) == id; }));
              return zarfBasari(nullptr, QStringLiteral("Cihaz silindi."));
          }));
}

} // namespace tarvix::demo::personel
