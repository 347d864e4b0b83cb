// The people of the staff register: the list (filtered and paged through its index), the card,
// the person's assets and the asset summary read from the warehouse's assignments (DemoZimmetler),
// and the writes of a person and of their status. The national id, IBAN, birth date and address
// are answered and written only with "personnel.salary"; without it the card says "kvkk_gizli".
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/personel/personel_ic.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tarvix::demo::personel {

namespace {

// Page size when the request gives no usable "adet"; liste caps what a client may ask for at 200.
constexpr qint64 kSayfaBoyutu = 50;

// Checks an 11-digit national id by its two check digits: the tenth comes from the weighted odd
// and even positions, the eleventh from the sum of the first ten. An empty string fails on length,
// so kisiOku tests for empty before calling this.
bool tcGecerli(const QString &tc) {
    if (tc.size() != 11 || tc.front() == u'0')
        return false;
    int r[11];
    for (int i = 0; i < 11; ++i) {
        if (!tc[i].isDigit())
            return false;
        r[i] = tc[i].digitValue();
    }
    const int tek = r[0] + r[2] + r[4] + r[6] + r[8];
    const int cift = r[1] + r[3] + r[5] + r[7];
    int toplam = 0;
    for (int i = 0; i < 10; ++i)
        toplam += r[i];
    // The extra "+ 10) % 10" is needed because C++ keeps the sign of a remainder. With tek 1 and
    // cift 30, 7 - 30 is -23 and -23 % 10 is -3, which could never equal a digit; adding 10 and
    // reducing again gives 7.
    return ((tek * 7 - cift) % 10 + 10) % 10 == r[9] && toplam % 10 == r[10];
}

// Standard IBAN mod 97 check for Turkish numbers only. It expects upper case without spaces, which
// kisiOku prepares, and rejects an empty string.
bool ibanGecerli(const QString &iban) {
    static const QRegularExpression bicim(QStringLiteral("^TR\\d{24}$"));
    if (!bicim.match(iban).hasMatch())
        return false;
    // The country code and check digits move to the end, with the letters written as numbers (T is
    // 29, R is 27). The first mid skips the four leading characters and the second picks up the
    // two check digits.
    const QString dizi = iban.mid(4) + QStringLiteral("2927") + iban.mid(2, 2);
    // The rearranged number has 28 digits, too long for a 64-bit integer, so the remainder is
    // carried digit by digit. It stays below 97, so the largest step is 96 * 10 + 9 = 969.
    int kalan = 0;
    for (const QChar c : dizi)
        kalan = (kalan * 10 + c.digitValue()) % 97;
    return kalan == 1;
}

// An empty date counts as valid and means "not given"; fields that need a date get their default
// elsewhere.
bool tarihGecerli(const QString &g) {
    return g.isEmpty() || QDate::fromString(g, Qt::ISODate).isValid();
}

// The warehouse's lines of the person, newest first; none without a warehouse key.
QList<Json> zimmetSatirlari(DemoSunucu *s, const Json &k) {
    QList<Json> sonuc;
    const QString anahtar = metin(k.value("depo_kisi_anahtar", Json()));
    DemoZimmetler *z = s->zimmetler();
    // The empty key has to stop here: otherwise a person without a key would match each warehouse
    // line whose own key is blank. The order of the result is simply the order in which satirlar()
    // gives the lines.
    if (anahtar.isEmpty() || !z)
        return sonuc;
    for (const Json &satir : z->satirlar())
        if (metin(satir["kisi_anahtar"]) == anahtar)
            sonuc.append(satir);
    return sonuc;
}

// Totals over a set of assignment lines. toplam counts all of them, while aktif, gecikmis and
// deger cover only lines whose status is "aktif".
struct ZimmetToplami {
    qint64 aktif = 0, toplam = 0, gecikmis = 0;
    double deger = 0;
};

// Adds up one person's lines for both the card and the asset summary. For example, a returned line
// worth 100 and two active ones worth 40.5 and 9.25, one of them overdue, give toplam 3, aktif 2,
// gecikmis 1 and deger 49.75.
ZimmetToplami topla(const QList<Json> &satirlar) {
    ZimmetToplami t;
    for (const Json &z : satirlar) {
        ++t.toplam;
        if (metin(z["durum"]) != u"aktif")
            continue;
        ++t.aktif;
        t.gecikmis += z.value("gecikmis", false) ? 1 : 0;
        t.deger += sayi(z["deger"]);
    }
    // Rounded once, after the sum, to drop binary fraction tails: 0.1 + 0.2 becomes 0.3 instead of
    // 0.30000000000000004.
    t.deger = std::round(t.deger * 100) / 100;
    return t;
}

// Builds the full card on top of the list row from kisiSatiri, adding notes, personal data if
// allowed, record counts, the latest records and asset totals. The GET, create and edit routes all
// answer with it, so a client sees the same shape after a save as after a load.
Json kart(Durum &d, DemoSunucu *s, const Json &k, const DemoIstek &i) {
    const bool maas = yetkili(i, "salary");
    Json kartJson = kisiSatiri(d, k);
    kartJson["acil_durum"] = k["acil_durum"];
    kartJson["notlar"] = k["notlar"];
    if (maas)
        for (const char *alan : {"tc_no", "iban", "dogum_tarihi", "adres"})
            kartJson[alan] = k[alan];
    kartJson["kvkk_gizli"] = !maas;
    // The four kinds are seeded with zeros so that a person without records still gets a complete
    // summary.
    Json ozet = Json::object();
    for (const char *tur : {"leave", "work", "advance", "performance"})
        ozet[tur] = {{"toplam", 0}, {"bekleyen", 0}};
    // Holds pointers into d.kayitlar rather than copies, so nothing may add or remove records
    // until son has been filled.
    std::vector<const Json *> kendi;
    const qint64 id = tam(k["id"]);
    for (const Json &r : d.kayitlar) {
        if (tam(r["personel_id"]) != id)
            continue;
        kendi.push_back(&r);
        Json &o = ozet[r["tur"].get<std::string>()];
        o["toplam"] = tam(o["toplam"]) + 1;
        const QString v = metin(r["durum"]);
        // These three statuses count as waiting; any other status raises only "toplam". Two leave
        // records, one of them "pending", give toplam 2 and bekleyen 1.
        if (v == u"pending" || v == u"draft" || v == u"planned")
            o["bekleyen"] = tam(o["bekleyen"]) + 1;
    }
    // Newest first, comparing the creation stamps as text; records with equal stamps keep their
    // stored order. Only the first five go into the answer.
    std::stable_sort(kendi.begin(), kendi.end(), [](const Json *a, const Json *b) {
        return metin((*a)["olusturma"]) > metin((*b)["olusturma"]);
    });
    Json son = Json::array();
    for (size_t n = 0; n < kendi.size() && n < 5; ++n)
        son.push_back(kayitSatiri(d, *kendi[n], i));
    // The value is sent as null together with "deger_gizli" when the salary right is missing, so a
    // client can tell a hidden amount from a real zero.
    const ZimmetToplami z = topla(zimmetSatirlari(s, k));
    return {
        {"kart", kartJson},
        {"kayit_ozeti", ozet},
        {"son_kayitlar", son},
        {"zimmet",
         {{"aktif_kalem", z.aktif}, {"toplam_deger", maas ? Json(z.deger) : Json()}, {"deger_gizli", !maas}}},
        {"izinler", izinler(i)}};
}

// Answers one page of people. Filtering runs over the index entries (KisiKaydi), and the full row
// is built only for the people on the requested page.
DemoYanit liste(Durum &d, const DemoIstek &i) {
    const QString durum = i.sorguDegeri(QStringLiteral("durum"));
    const QString q = katla(i.sorguDegeri(QStringLiteral("q")).trimmed());
    // toLongLong gives 0 for a missing or non-numeric value, and 0 means "no filter" for both ids.
    // The page number is zero-based, and a negative one becomes page 0.
    const qint64 departman = i.sorguDegeri(QStringLiteral("departman_id")).toLongLong();
    const qint64 pozisyon = i.sorguDegeri(QStringLiteral("pozisyon_id")).toLongLong();
    const qint64 sayfa = std::max<qint64>(0, i.sorguDegeri(QStringLiteral("page")).toLongLong());
    qint64 adet = i.sorguDegeri(QStringLiteral("adet")).toLongLong();
    // Anything below 1, including a missing value, takes the default; 500 becomes 200.
    adet = adet < 1 ? kSayfaBoyutu : std::min<qint64>(adet, 200);
    DemoListeDizini<KisiKaydi> &dizin = d.kisiListesi();
    // The result holds positions in dizin.kayitlar(), not the records themselves, which is why the
    // page loop below looks each one up again.
    const auto secilen = dizin.sec(QString(), [&](const KisiKaydi &x) {
        // "tumu" lets everyone through, "pasif" keeps the passive, and any other value, including
        // none at all, keeps the active.
        if (durum != u"tumu" && x.aktif != (durum != u"pasif"))
            return false;
        if (departman > 0 && x.departmanId != departman)
            return false;
        if (pozisyon > 0 && x.pozisyonId != pozisyon)
            return false;
        return q.isEmpty() || eslesir(x.arama, q);
    });
    Json items = Json::array();
    // Page 2 with 50 per page covers positions 100 to 149; with 120 matches it returns the last
    // 20. A page past the end gives an empty list, not an error.
    for (qint64 n = sayfa * adet; n < qint64(secilen.size()) && n < (sayfa + 1) * adet; ++n)
        items.push_back(kisiSatiri(d, *dizin.kayitlar()[secilen[size_t(n)]].kayit));
    // The kpi figures count the whole register regardless of the filters, whereas the top-level
    // "toplam" is the number of matches and is the one to page by.
    qint64 aktif = 0;
    for (const KisiKaydi &x : dizin.kayitlar())
        aktif += x.aktif ? 1 : 0;
    const qint64 toplam = qint64(dizin.kayitlar().size());
    return zarfBasari({{"items", items},
                       {"toplam", secilen.size()},
                       {"sayfa", sayfa},
                       {"adet", adet},
                       {"kpi", {{"toplam", toplam}, {"aktif", aktif}, {"pasif", toplam - aktif}}},
                       {"izinler", izinler(i)}});
}

// Reads and checks the fields of a person's body into the record; the field errors, if any.
Json kisiOku(Durum &d, const DemoIstek &i, Json &k, bool yeni) {
    // Values are written into k even when they fail a check, so the caller must pass a new record
    // or a copy and discard it if any error comes back. Fields absent from the body stay as they
    // were in k, which is what makes a partial edit possible.
    Json hatalar = Json::object();
    // Only the first message for a field is kept; later ones for the same field are ignored.
    const auto hata = [&](const char *alan, const QString &m) {
        if (!hatalar.contains(alan))
            hatalar[alan] = std8(m);
    };
    const Json &g = i.govdeJson;
    // For a person linked to a user account, name, e-mail and phone in the body are ignored
    // without an error, and the checks on them are skipped too.
    const bool bagli = tam(k.value("user_id", Json())) > 0;
    if (!bagli) {
        for (const char *alan : {"ad", "soyad", "eposta", "telefon"})
            if (g.contains(alan))
                k[alan] = std8(metin(g[alan]));
        // The record is tested, not the body: an edit that leaves out the name passes on the
        // stored one, while a new record starts with an empty name and fails.
        if (metin(k["ad"]).isEmpty())
            hata("ad", QStringLiteral("Ad zorunludur."));
        if (metin(k["soyad"]).isEmpty())
            hata("soyad", QStringLiteral("Soyad zorunludur."));
        static const QRegularExpression eposta(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
        if (const QString e = metin(k["eposta"]); !e.isEmpty() && !eposta.match(e).hasMatch())
            hata("eposta", QStringLiteral("Geçerli bir e-posta girin."));
    }
    if (g.contains("sicil_no")) {
        const QString sicil = metin(g["sicil_no"]);
        // The id comparison lets a person keep their own number on an edit. Blank numbers are
        // never treated as duplicates.
        for (const Json &o : d.kisiler)
            if (!sicil.isEmpty() && tam(o["id"]) != tam(k["id"]) && metin(o["sicil_no"]) == sicil)
                hata("sicil_no", QStringLiteral("Bu sicil numarası başka bir personelde kayıtlı."));
        // An edit may clear the number; on a create, a blank one stays blank here and the route
        // generates one afterwards.
        if (!sicil.isEmpty() || !yeni)
            k["sicil_no"] = std8(sicil);
    }
    for (const char *alan : {"ise_giris", "isten_cikis"})
        if (g.contains(alan)) {
            const QString t = metin(g[alan]);
            if (!tarihGecerli(t))
                hata(alan, QStringLiteral("Tarih geçersiz."));
            k[alan] = std8(t);
        }
    // Compared as text, which works because ISO dates put the year first: "2024-03-01" sorts
    // before "2024-03-05". Both come from the merged record, so changing just one date is still
    // checked against the stored other. An empty start date never triggers the error.
    if (const QString cikis = metin(k["isten_cikis"]); !cikis.isEmpty() && cikis < metin(k["ise_giris"]))
        hata("isten_cikis", QStringLiteral("İşten çıkış, işe girişten önce olamaz."));
    if (g.contains("departman_id")) {
        const qint64 dep = tam(g["departman_id"]);
        if (dep > 0 && !d.departman(dep))
            hata("departman_id", QStringLiteral("Departman bulunamadı."));
        // Zero or a negative id clears the department to null.
        k["departman_id"] = dep > 0 ? Json(dep) : Json();
    }
    if (g.contains("pozisyon_id")) {
        // Must run after the department block, since the position is compared with the department
        // now in k. When both are sent together, the reverse order would test the new position
        // against the old department. A position without a department of its own fits any.
        const qint64 poz = tam(g["pozisyon_id"]);
        const Json *p = poz > 0 ? d.pozisyon(poz) : nullptr;
        if (poz > 0 && !p)
            hata("pozisyon_id", QStringLiteral("Pozisyon bulunamadı."));
        else if (p && tam((*p)["departman_id"]) > 0 && tam((*p)["departman_id"]) != tam(k["departman_id"]))
            hata("pozisyon_id", QStringLiteral("Pozisyon bu departmana ait değil."));
        k["pozisyon_id"] = poz > 0 ? Json(poz) : Json();
    }
    for (const char *alan : {"notlar", "acil_durum"})
        if (g.contains(alan))
            k[alan] = std8(metin(g[alan]));
    // Personal data only from a user who may see it (anyone else's is refused before this).
    if (yetkili(i, "salary")) {
        if (g.contains("tc_no")) {
            // Spaces are removed first, so a number typed in groups is accepted and stored without
            // them. An empty value clears the field.
            const QString tc = metin(g["tc_no"]).remove(u' ');
            if (!tc.isEmpty() && !tcGecerli(tc))
                hata("tc_no", QStringLiteral("TC kimlik numarası geçersiz."));
            k["tc_no"] = std8(tc);
        }
        if (g.contains("iban")) {
            // Spaces go and letters are raised before the check, because ibanGecerli accepts only
            // the compact form starting with "TR".
            const QString iban = metin(g["iban"]).remove(u' ').toUpper();
            if (!iban.isEmpty() && !ibanGecerli(iban))
                hata("iban", QStringLiteral("IBAN geçersiz."));
            k["iban"] = std8(iban);
        }
        if (g.contains("dogum_tarihi")) {
            const QString t = metin(g["dogum_tarihi"]);
            if (!tarihGecerli(t))
                hata("dogum_tarihi", QStringLiteral("Tarih geçersiz."));
            k["dogum_tarihi"] = std8(t);
        }
        if (g.contains("adres"))
            k["adres"] = std8(metin(g["adres"]));
    }
    return hatalar;
}

// Personal data from a user without the salary right is refused, not dropped: a client that sends
// it has let it through a hidden field, and the user must not be told it was kept.
std::optional<DemoYanit> kisiselVeriReddi(const DemoIstek &i) {
    if (yetkili(i, "salary"))
        return std::nullopt;
    // The presence of a key is enough for a refusal, even with an empty or unchanged value, so a
    // client without the right must leave these keys out altogether.
    for (const char *alan : {"tc_no", "iban", "dogum_tarihi", "adres"})
        if (i.govdeJson.contains(alan))
            return yetkiYok("salary");
    return std::nullopt;
}

} // namespace

// The common row of a person, used by the list, the card and the status answer. It goes out
// without any salary check, so the personal fields must not be added here; kart adds them under
// its own test.
Json kisiSatiri(Durum &d, const Json &k) {
    const qint64 dep = tam(k["departman_id"]);
    const qint64 poz = tam(k["pozisyon_id"]);
    const bool bagli = tam(k.value("user_id", Json())) > 0;
    // k is const, so reading a key cannot create it: each record has to carry all of these keys,
    // as the full set written by the create route does.
    return {{"id", k["id"]},
            {"user_id", k["user_id"]},
            {"hesap_bagli", bagli},
            {"ad", k["ad"]},
            {"soyad", k["soyad"]},
            {"ad_soyad", std8(adSoyad(k))},
            {"eposta", k["eposta"]},
            {"telefon", k["telefon"]},
            {"sicil_no", k["sicil_no"]},
            {"ise_giris", k["ise_giris"]},
            {"isten_cikis", k["isten_cikis"]},
            {"durum", k["durum"]},
            {"departman_id", dep > 0 ? Json(dep) : Json()},
            {"departman", std8(adiyla(d.departmanlar, dep))},
            {"pozisyon_id", poz > 0 ? Json(poz) : Json()},
            {"pozisyon", std8(adiyla(d.pozisyonlar, poz))},
            {"rol", k["rol"]},
            {"son_giris", k["son_giris"]},
            {"hesap_durumu", k["hesap_durumu"]},
            {"sahip", k["sahip"]},
            {"kasa", k["kasa"]}};
}

void kisiYollari(Baglam b) {
    DemoSunucu &s = *b.sunucu;
    // The handlers copy this pointer and run long after this function has returned, so the server
    // object must outlive its routes.
    DemoSunucu *sp = b.sunucu;
    s.yol("GET", "/personel/personeller", rota(b, "view", liste));
    s.yol("GET", "/personel/personel/:id", rota(b, "view", [sp](Durum &d, const DemoIstek &i) {
              const Json *k = d.kisi(i.parametre(QStringLiteral("id")).toLongLong());
              if (!k)
                  return zarfHata(404, QStringLiteral("Personel bulunamadı."));
              return zarfBasari(kart(d, sp, *k, i));
          }));
    s.yol("GET", "/personel/personel/:id/zimmet", rota(b, "view", [sp](Durum &d, const DemoIstek &i) {
              const Json *k = d.kisi(i.parametre(QStringLiteral("id")).toLongLong());
              if (!k)
                  return zarfHata(404, QStringLiteral("Personel bulunamadı."));
              Json items = Json::array();
              // Fields are picked one by one, and the line's value is not among them, so this
              // answer needs no salary check.
              for (const Json &z : zimmetSatirlari(sp, *k))
                  items.push_back({{"id", z["id"]},
                                   {"zimmet_no", z["zimmet_no"]},
                                   {"kart_ad", z["kart_ad"]},
                                   {"birim", z["birim"]},
                                   {"zimmet_tarihi", z["zimmet_tarihi"]},
                                   {"beklenen_iade", z["beklenen_iade"]},
                                   {"iade_tarihi", z["iade_tarihi"]},
                                   {"durum", z["durum"]},
                                   {"miktar", z["miktar"]},
                                   {"gecikmis", z["gecikmis"]}});
              return zarfBasari({{"items", items},
                                 {"depo_kisi_anahtar", (*k).value("depo_kisi_anahtar", Json(""))},
                                 {"izinler", izinler(i)}});
          }));
    s.yol("GET", "/personel/zimmet", rota(b, "view", [sp](Durum &d, const DemoIstek &i) {
              const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed();
              const bool tumu = i.sorguDegeri(QStringLiteral("tumu")) == u"1";
              const bool maas = yetkili(i, "salary");
              // Lines are grouped by warehouse key in a single pass and then looked up per person,
              // instead of scanning all lines again for each person.
              QHash<QString, QList<Json>> kisiyle;
              qint64 disarida = 0;
              if (DemoZimmetler *z = sp->zimmetler()) {
                  QSet<QString> personel;
                  for (const Json &k : d.kisiler)
                      personel.insert(metin(k["depo_kisi_anahtar"]));
                  for (const Json &satir : z->satirlar()) {
                      const QString anahtar = metin(satir["kisi_anahtar"]);
                      // The set can contain an empty key from people who have none, so the blank
                      // test is needed to keep unassigned lines from being credited to them. Lines
                      // that match nobody are counted in disarida, and only while active.
                      if (personel.contains(anahtar) && !anahtar.isEmpty())
                          kisiyle[anahtar].append(satir);
                      else if (metin(satir["durum"]) == u"aktif")
                          ++disarida;
                  }
              }
              // These lines join the same groups without touching disarida.
              for (const Json &satir : d.buyukZimmet)
                  kisiyle[metin(satir["kisi_anahtar"])].append(satir);
              QList<Json> satirlar;
              for (const Json &k : d.kisiler) {
                  const QList<Json> l = kisiyle.value(metin(k["depo_kisi_anahtar"]));
                  const ZimmetToplami t = topla(l);
                  // Leaves out people without any lines, those with nothing active unless "tumu=1"
                  // was asked for, and those whose name does not match the search.
                  if (l.isEmpty() || (!tumu && t.aktif == 0) || (!q.isEmpty() && !eslesir(adSoyad(k), q)))
                      continue;
                  satirlar.append(Json{{"personel_id", k["id"]},
                                       {"ad_soyad", std8(adSoyad(k))},
                                       {"departman", std8(adiyla(d.departmanlar, tam(k["departman_id"])))},
                                       {"aktif_kalem", t.aktif},
                                       {"toplam_kalem", t.toplam},
                                       {"gecikmis", t.gecikmis},
                                       {"toplam_deger", maas ? Json(t.deger) : Json()}});
              }
              // Those with something overdue first, then by name.
              std::stable_sort(satirlar.begin(), satirlar.end(), [](const Json &a, const Json &c) {
                  // Being overdue is a yes or no here: one overdue item ranks the same as five,
                  // and the name then decides. Names are folded before comparing, so the order
                  // follows the folded form.
                  if ((tam(a["gecikmis"]) > 0) != (tam(c["gecikmis"]) > 0))
                      return tam(a["gecikmis"]) > 0;
                  return katla(metin(a["ad_soyad"])) < katla(metin(c["ad_soyad"]));
              });
              Json items = Json::array();
              for (const Json &x : satirlar)
                  items.push_back(x);
              return zarfBasari({{"items", items},
                                 {"personel_disi_aktif", disarida},
                                 {"deger_gizli", !maas},
                                 {"izinler", izinler(i)}});
          }));

    s.yol("POST", "/personel/personel", yazma(b, "create", [sp](Durum &d, const DemoIstek &i) {
              // Every key is present from the start, because kisiOku and kisiSatiri read them
              // directly. The id is only borrowed at this point: the counter moves on after
              // validation, so a rejected create uses up no id.
              Json k{{"id", d.sonrakiKisi},
                     {"ad", ""},
                     {"soyad", ""},
                     {"eposta", ""},
                     {"telefon", ""},
                     {"sicil_no", ""},
                     {"ise_giris", ""},
                     {"isten_cikis", ""},
                     {"durum", "aktif"},
                     {"departman_id", nullptr},
                     {"pozisyon_id", nullptr},
                     {"user_id", nullptr},
                     {"rol", ""},
                     {"son_giris", ""},
                     {"hesap_durumu", ""},
                     {"sahip", false},
                     {"kasa", false},
                     {"depo_kisi_anahtar", ""},
                     {"tc_no", ""},
                     {"iban", ""},
                     {"dogum_tarihi", ""},
                     {"adres", ""},
                     {"acil_durum", ""},
                     {"notlar", ""}};
              if (std::optional<DemoYanit> ret = kisiselVeriReddi(i))
                  return *ret;
              const Json hatalar = kisiOku(d, i, k, true);
              if (!hatalar.empty())
                  return alanHatalari(hatalar);
              // Runs before the counter is raised, so the number matches the id: id 7 gives
              // "P1007".
              if (metin(k["sicil_no"]).isEmpty())
                  k["sicil_no"] = std8(QStringLiteral("P%1").arg(1000 + d.sonrakiKisi));
              if (metin(k["ise_giris"]).isEmpty())
                  k["ise_giris"] = std8(demoBugun().toString(Qt::ISODate));
              ++d.sonrakiKisi;
              d.kisiler.push_back(k);
              d.kisilerDegisti();
              // push_back stored a copy, so the card is built from the record in the register, not
              // from the local k.
              const Json *yeni = d.kisi(tam(k["id"]));
              return zarfBasari(kart(d, sp, *yeni, i), QStringLiteral("Personel eklendi."));
          }));
    s.yol("POST", "/personel/personel/:id", yazma(b, "edit", [sp](Durum &d, const DemoIstek &i) {
              Json *k = d.kisi(i.parametre(QStringLiteral("id")).toLongLong());
              if (!k)
                  return zarfHata(404, QStringLiteral("Personel bulunamadı."));
              if (std::optional<DemoYanit> ret = kisiselVeriReddi(i))
                  return *ret;
              // The edit is applied to a copy and moved back only when there are no errors, so a
              // refused request leaves the stored person untouched.
              Json yeni = *k;
              const Json hatalar = kisiOku(d, i, yeni, false);
              if (!hatalar.empty())
                  return alanHatalari(hatalar);
              *k = std::move(yeni);
              d.kisilerDegisti();
              return zarfBasari(kart(d, sp, *k, i), QStringLiteral("Personel bilgileri kaydedildi."));
          }));
    // The status has its own route because kisiOku does not read "durum": sending it with an
    // ordinary edit changes nothing.
    s.yol("POST", "/personel/personel/:id/durum", yazma(b, "edit", [](Durum &d, const DemoIstek &i) {
              Json *k = d.kisi(i.parametre(QStringLiteral("id")).toLongLong());
              if (!k)
                  return zarfHata(404, QStringLiteral("Personel bulunamadı."));
              const QString durum = metin(i.alan("durum"));
              if (durum != u"aktif" && durum != u"pasif")
                  return alanHatasi("durum", QStringLiteral("Durum aktif ya da pasif olmalı."));
              // Checked before anything is written, so a refused request leaves the owner's record
              // as it was.
              if (durum == u"pasif" && (*k).value("sahip", false))
                  return zarfHata(409, QStringLiteral("Firma sahibi pasife alınamaz."));
              (*k)["durum"] = std8(durum);
              // Today's date is filled in only when no leaving date exists, so one entered
              // earlier, or set by a previous call, is kept. Going back to active clears it, so a
              // later departure gets a fresh date.
              if (durum == u"pasif" && metin((*k)["isten_cikis"]).isEmpty())
                  (*k)["isten_cikis"] = std8(demoBugun().toString(Qt::ISODate));
              if (durum == u"aktif")
                  (*k)["isten_cikis"] = "";
              // Called after the status and the leaving date are both settled; the create and edit
              // routes likewise call it once their record is in place and before they answer.
              d.kisilerDegisti();
              return zarfBasari({{"item", kisiSatiri(d, *k)}},
                                durum == u"aktif" ? QStringLiteral("Personel aktifleştirildi.")
                                                  : QStringLiteral("Personel pasife alındı."));
          }));
}

} // namespace tarvix::demo::personel
