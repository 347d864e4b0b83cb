// The quote stand-in's definitions under "/teklif-ek/tanimlar/": the text templates by kind, the
// bank accounts and the PDF header templates (the editor's banners, with two logos and a watermark
// served from "/demo/teklif-gorsel/"; a picture the save cannot decode comes back "reddedilen"). They are the
// very lists the editor's presets and pickers read ("secenekler"), so what is saved here is offered there at
// once. Reading needs the quote view right; the lists carry "ayar_yetkisi" 1 for the holders of the
// quote-settings right, and only they may write (403 otherwise). Writes are carried out once per
// "X-Istek-Kimligi": the same id answers the first result, another body under a used id is refused with 409.
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/demo_yanit.h"
#include "demo_sunucu/moduller/teklif/teklif_ic.h"

#include <QRegularExpression>

namespace tarvix::demo::teklif {

namespace {

// Serves the definition routes from the arrays inside Durum::secenekler and writes changes
// straight back into them. tanimlariKaydet binds each route to a handler through teklifRotasi, and
// a write that carries a request id also passes through tekrarsizYaz. Each handler first calls
// sistemTanimlariniEkle, which completes the lists once per Durum, so uret must have loaded
// d.secenekler before the first request is handled. Records are loose JSON, read through tamAlan,
// bayrak and metinAlani, which turn a missing or mistyped key into 0, false or empty text. A save
// finds or appends its record and edits it in place through a pointer into the array.
const TekrarKurali kTanimIstekleri{.belge = QStringLiteral("teklif/tanim_istekler"),
                                   .alan = "",
                                   .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                                   .cakismaMesaji =
                                       QStringLiteral("Bu istek kimliği başka bir işlemle kullanılmış."),
                                   .govdeyleKarsilastir = true,
                                   .tekrarIsaretle = true};

constexpr const char *kAyarHakki = "quotes.settings";

// "tur" is both the code clients send and the key of that kind's array in d.secenekler, so
// renaming one leaves its stored texts behind. "seciliVar" says whether one text of the kind can
// be the preset one; where it is false, tanimKaydet ignores "secili".
struct Tur {
    const char *tur, *etiket;
    bool seciliVar;
};
// The kinds the server knows, in the order the chips show them.
constexpr Tur kTurler[] = {{"odeme_plani", "Ödeme Planı", true},
                           {"teslim_sekli", "Teslim Şekli", true},
                           {"ticari_kosul", "Ticari Koşul", true},
                           {"gecerlilik", "Geçerlilik", true},
                           {"notlar", "Notlar", false}};

// tanimKaydet uses the kind as a key of d.secenekler, so an unknown code has to end here as null,
// before operator[] would create a list under it.
const Tur *turBul(const std::string &kod) {
    for (const Tur &t : kTurler)
        if (kod == t.tur)
            return &t;
    return nullptr;
}

// A missing key and a value that is no string both give empty text, so callers need only one test
// for "not given".
std::string metinAlani(const Json &v, const char *a) {
    const auto it = v.find(a);
    return it != v.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Reads a whole number from a JSON number or from text, because bank ids are stored as text while
// the other new ids are numbers: 3, "3" and " 3 " all give 3. Missing, unreadable or boolean
// values give 0, which the saves take as "no id yet".
qint64 tamAlan(const Json &v, const char *a) {
    const auto it = v.find(a);
    if (it == v.end())
        return 0;
    if (it->is_number())
        return it->get<qint64>();
    return it->is_string() ? QString::fromStdString(it->get<std::string>()).trimmed().toLongLong() : 0;
}

// Accepts true, 1 and "1"; any other number or text is false, so 2 does not count as set.
bool bayrak(const Json &v, const char *a) {
    const auto it = v.find(a);
    if (it == v.end())
        return false;
    if (it->is_boolean())
        return it->get<bool>();
    return tamAlan(v, a) == 1;
}

// The stored HTML of a seeded text as the plain text the definitions show.
std::string duzMetin(const std::string &html) {
    static const QRegularExpression kSatir(QStringLiteral("</(p|li)>|<br\\s*/?>"));
    static const QRegularExpression kEtiket(QStringLiteral("<[^>]*>"));
    QString s = QString::fromStdString(html);
    // Line ends must be made before the tags are removed, or paragraphs would run together:
    // "<p>A</p><p>B</p>" becomes "A", a line break and "B". The last break goes with the trimming.
    s.replace(kSatir, QStringLiteral("\n"));
    s.remove(kEtiket);
    // Entities are decoded only after the tags are gone; the other way round, a written
    // "&lt;b&gt;" would turn into a tag and be removed.
    s.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    return s.trimmed().toStdString();
}

// Compares through tamAlan, so the number 3 finds a record stored with "3". The pointer leads into
// the array itself and is valid only until that array grows or shrinks; callers append first and
// take the pointer afterwards.
Json *kayitBul(Json &liste, qint64 id) {
    for (Json &e : liste)
        if (e.is_object() && tamAlan(e, "id") == id)
            return &e;
    return nullptr;
}

// Definitions shared by every company, which no company changes.
void sistemTanimlariniEkle(Durum &d) {
    // Runs once per Durum. Without the flag, each request would append the system texts again and
    // reset the edited banners to the seeded colours and margins.
    if (d.tanimlarHazir)
        return;
    d.tanimlarHazir = true;
    Json &s = d.secenekler;
    const auto ekle = [&](const char *tur, qint64 id, const char *baslik, const char *aciklama) {
        // operator[] creates a missing kind as null, which then becomes an empty array; texts
        // already loaded for the kind stay in front.
        Json &l = s[tur];
        if (!l.is_array())
            l = Json::array();
        // The "sistem" mark is what makes tanimKaydet and tanimSil refuse the record with 403.
        l.push_back({{"id", id}, {"baslik", baslik}, {"aciklama", aciklama}, {"sistem", 1}, {"sira", 99}});
    };
    ekle("odeme_plani", 901, "Kredi kartı (tek çekim)",
         "Ödeme sipariş onayında kredi kartı ile tek çekim olarak alınır.");
    ekle("ticari_kosul", 902, "Mücbir sebepler",
         "Doğal afet, salgın, savaş ve benzeri mücbir sebeplerde teslim süreleri ertelenir; taraflar bu "
         "nedenle birbirinden tazminat talep edemez. Mücbir sebep en geç 7 gün içinde yazılı olarak "
         "bildirilir ve belgelenir.");
    ekle("notlar", 903, "KVKK bilgilendirmesi",
         "Kişisel verileriniz yalnız bu teklifin hazırlanması ve takibi amacıyla işlenir.");
    // The kinds the editor did not have yet start with one text each.
    if (!s.contains("notlar") || s["notlar"].size() < 2)
        s["notlar"].push_back({{"id", 42},
                               {"baslik", "Kurulum notu"},
                               {"aciklama", "Kurulum ve ilk eğitim teslimle birlikte yerinde yapılır."},
                               {"sira", 2}});
    Json &bankalar = s["bankalar"];
    if (!bankalar.is_array())
        bankalar = Json::array();
    bool ucuncu = false;
    // Looks for the text "3" only; an account whose id is the number 3 reads as empty text here
    // and does not count.
    for (const Json &b : bankalar)
        ucuncu = ucuncu || metinAlani(b, "id") == "3";
    if (!ucuncu)
        bankalar.push_back({{"id", "3"},
                            {"baslik", "İş Bankası — Kurumsal Şube"},
                            {"tl_iban", "TR33 0006 4000 0011 2345 6789 01"},
                            {"euro_iban", "TR61 0006 4000 0021 2345 6789 02"},
                            {"dolar_iban", "TR89 0006 4000 0031 2345 6789 03"}});
    // Makes sure one account is preset at the start by marking the first when none is. This is not
    // repeated later, so a save or a deletion can leave the list without a preset account.
    if (!bankalar.empty() &&
        std::none_of(bankalar.begin(), bankalar.end(), [](const Json &b) { return bayrak(b, "secili"); }))
        bankalar[0]["secili"] = 1;
    // The banners the editor offers become header templates: colours, margins, logos.
    Json &bannerlar = s["bannerlar"];
    if (!bannerlar.is_array())
        bannerlar = Json::array();
    // Adds the two banners only where their ids are missing, so a loaded banner with the same id
    // keeps its title.
    for (const auto &[id, ad] : {std::pair<qint64, const char *>{53, "Koyu bant"}, {54, "Filigranlı"}})
        if (!kayitBul(bannerlar, id))
            bannerlar.push_back({{"id", id}, {"baslik", ad}});
    static const char *const kBant[] = {"#2563EB", "#D97706", "#0F172A", "0F766E"};
    static const char *const kZemin[] = {"#ffffff", "#FFFBEB", "#F1F5F9", "#ffffff"};
    int n = 0;
    // Fills every banner from its position n, overwriting these keys if the loaded data had them.
    // Colours repeat after four banners.
    for (Json &b : bannerlar) {
        const std::string id = std::to_string(tamAlan(b, "id"));
        b["bant_rengi"] = kBant[n % 4];
        b["renk"] = kZemin[n % 4];
        b["header_aciklama"] =
            "Tarvix Demo Ticaret A.Ş.\nAtatürk Cad. No: 12, Kadıköy / İstanbul\n0216 555 01 02";
        // The top margin shrinks by 5 per position and the side margins alternate: n = 0 gives 51
        // and 10, n = 1 gives 46 and 15, n = 2 gives 41 and 10.
        b["margin_top"] = 51 - n * 5;
        b["margin_bottom"] = 20;
        b["margin_left"] = 10 + (n % 2) * 5;
        b["margin_right"] = 10 + (n % 2) * 5;
        b["logo1_url"] = "/demo/teklif-gorsel/baslik-" + id + "-logo1.png";
        // Varied on purpose by position: even ones have a second logo, and from the third on there
        // is a watermark. Empty text means "no picture", so the keys are present either way.
        b["logo2_url"] = n % 2 == 0 ? "/demo/teklif-gorsel/baslik-" + id + "-logo2.png" : "";
        b["filigran_url"] = n >= 2 ? "/demo/teklif-gorsel/baslik-" + id + "-filigran.png" : "";
        b["filigran"] = n >= 2 ? "filigran.png" : "";
        ++n;
    }
}

// Searches every list in d.secenekler, not just the one being extended, so a new id differs from
// those of all texts, accounts and banners now present. Starting at 1000 keeps new ids above the
// seeded 901 to 903: with nothing higher, the first is 1001.
qint64 yeniId(const Json &s) {
    qint64 enBuyuk = 1000;
    for (const auto &[ad, l] : s.items())
        if (l.is_array())
            for (const Json &e : l)
                if (e.is_object())
                    enBuyuk = std::max(enBuyuk, tamAlan(e, "id"));
    return enBuyuk + 1;
}

Json tanimListesi(Durum &d, bool yazabilir) {
    sistemTanimlariniEkle(d);
    Json &s = d.secenekler;
    Json turler = Json::array();
    Json tanimlar = Json::object();
    for (const Tur &t : kTurler) {
        turler.push_back({{"tur", t.tur}, {"etiket", t.etiket}, {"secili_var", t.seciliVar ? 1 : 0}});
        Json l = Json::array();
        int sira = 0;
        for (const Json &e : s.value(t.tur, Json::array())) {
            // Entries without a stored "sira" are numbered by their place in the list, counting
            // from 1.
            ++sira;
            // Loaded texts may hold HTML under "metin", while saved ones hold plain text under
            // "aciklama". The presence of the key decides, so a description saved as empty stays
            // empty.
            const std::string aciklama =
                e.contains("aciklama") ? metinAlani(e, "aciklama") : duzMetin(metinAlani(e, "metin"));
            // The preset mark is stored as "varsayilan" but sent as "secili", the name tanimKaydet
            // also expects back.
            l.push_back({{"id", tamAlan(e, "id")},
                         {"baslik", metinAlani(e, "baslik")},
                         {"aciklama", aciklama},
                         {"sira", e.contains("sira") ? tamAlan(e, "sira") : sira},
                         {"secili", bayrak(e, "varsayilan") ? 1 : 0},
                         {"sistem", bayrak(e, "sistem") ? 1 : 0}});
        }
        tanimlar[t.tur] = std::move(l);
    }
    return {{"turler", turler}, {"tanimlar", tanimlar}, {"ayar_yetkisi", yazabilir ? 1 : 0}};
}

// Checks the kind, the title, the id and the system mark in that order, and writes to a record
// only after all have passed. An id of 0 or less, or none, means a new text. Title, description
// and order are replaced together, so a body without "sira" sets it to 0.
DemoYanit tanimKaydet(Durum &d, const Json &g) {
    sistemTanimlariniEkle(d);
    Json &s = d.secenekler;
    const std::string tur = metinAlani(g, "tur");
    const Tur *t = turBul(tur);
    if (!t)
        return zarfHata(422, QStringLiteral("Tanım türü geçersiz."));
    const std::string baslik = QString::fromStdString(metinAlani(g, "baslik")).trimmed().toStdString();
    if (baslik.empty())
        return zarfHata(422, QStringLiteral("Başlık zorunludur."));
    Json &liste = s[tur];
    if (!liste.is_array())
        liste = Json::array();
    const qint64 id = tamAlan(g, "id");
    Json *e = nullptr;
    if (id > 0) {
        e = kayitBul(liste, id);
        if (!e)
            return zarfHata(404, QStringLiteral("Tanım bulunamadı."));
        if (bayrak(*e, "sistem"))
            return zarfHata(403, QStringLiteral("Sistem tanımları değiştirilemez."));
    } else {
        // The id is worked out before the record is appended, and the pointer is taken after it,
        // since appending may move the array's elements.
        liste.push_back({{"id", yeniId(s)}});
        e = &liste.back();
    }
    (*e)["baslik"] = baslik;
    (*e)["aciklama"] = metinAlani(g, "aciklama");
    // Drops the loaded HTML, so the record does not keep an old text beside the new one.
    e->erase("metin");
    (*e)["sira"] = tamAlan(g, "sira");
    // A body without "secili" leaves the preset as it is. A true value first clears the whole
    // kind, so at most one text is preset; a false one clears only this text and may leave the
    // kind with none.
    if (t->seciliVar && g.contains("secili")) {
        const bool secili = bayrak(g, "secili");
        if (secili)
            for (Json &o : liste)
                o["varsayilan"] = false;
        (*e)["varsayilan"] = secili;
    }
    return zarfBasari({{"id", tamAlan(*e, "id")}},
                      id > 0 ? QStringLiteral("Tanım güncellendi.") : QStringLiteral("Tanım eklendi."));
}

// Answers 404 alike for a kind without a list and for an id not in it; only a matching record is
// tested for the system mark.
DemoYanit tanimSil(Durum &d, const Json &g) {
    sistemTanimlariniEkle(d);
    Json &s = d.secenekler;
    Json &liste = s[metinAlani(g, "tur")];
    const qint64 id = tamAlan(g, "id");
    if (!liste.is_array())
        return zarfHata(404, QStringLiteral("Tanım bulunamadı."));
    for (auto it = liste.begin(); it != liste.end(); ++it)
        if (tamAlan(*it, "id") == id) {
            if (bayrak(*it, "sistem"))
                return zarfHata(403, QStringLiteral("Sistem tanımları silinemez."));
            // erase makes the loop's iterator invalid, so the function has to return here and not
            // go on searching.
            liste.erase(it);
            return zarfBasari(Json::object(), QStringLiteral("Tanım silindi."));
        }
    return zarfHata(404, QStringLiteral("Tanım bulunamadı."));
}

// Sends the ids as numbers although they are stored as text; bankaKaydet and bankaSil accept
// either form.
Json bankaListesi(Durum &d, bool yazabilir) {
    sistemTanimlariniEkle(d);
    Json &s = d.secenekler;
    Json l = Json::array();
    for (const Json &b : s.value("bankalar", Json::array()))
        l.push_back({{"id", tamAlan(b, "id")},
                     {"baslik", metinAlani(b, "baslik")},
                     {"tl_iban", metinAlani(b, "tl_iban")},
                     {"euro_iban", metinAlani(b, "euro_iban")},
                     {"dolar_iban", metinAlani(b, "dolar_iban")},
                     {"secili", bayrak(b, "secili") ? 1 : 0}});
    return {{"bankalar", l}, {"ayar_yetkisi", yazabilir ? 1 : 0}};
}

// Works like tanimKaydet, but has no system accounts to refuse and always writes "secili": a body
// that leaves it out takes the mark away from this account.
DemoYanit bankaKaydet(Durum &d, const Json &g) {
    sistemTanimlariniEkle(d);
    Json &s = d.secenekler;
    const std::string baslik = QString::fromStdString(metinAlani(g, "baslik")).trimmed().toStdString();
    if (baslik.empty())
        return zarfHata(422, QStringLiteral("Banka başlığı zorunludur."));
    Json &liste = s["bankalar"];
    const qint64 id = tamAlan(g, "id");
    Json *b = nullptr;
    if (id > 0) {
        b = kayitBul(liste, id);
        if (!b)
            return zarfHata(404, QStringLiteral("Banka bulunamadı."));
    } else {
        // The editor's bank picker knows the accounts by their ids as text.
        liste.push_back({{"id", std::to_string(yeniId(s))}});
        b = &liste.back();
    }
    // The three numbers are stored just as sent; a missing one becomes empty text, so an update
    // has to send all of them.
    for (const char *a : {"tl_iban", "euro_iban", "dolar_iban"})
        (*b)[a] = metinAlani(g, a);
    (*b)["baslik"] = baslik;
    // Clearing the whole list first and then setting this record keeps at most one account preset.
    const bool secili = bayrak(g, "secili");
    if (secili)
        for (Json &o : liste)
            o["secili"] = 0;
    (*b)["secili"] = secili ? 1 : 0;
    return zarfBasari({{"id", tamAlan(*b, "id")}},
                      id > 0 ? QStringLiteral("Banka güncellendi.") : QStringLiteral("Banka eklendi."));
}

DemoYanit bankaSil(Durum &d, const Json &g) {
    sistemTanimlariniEkle(d);
    Json &liste = d.secenekler["bankalar"];
    const qint64 id = tamAlan(g, "id");
    for (auto it = liste.begin(); it != liste.end(); ++it)
        if (tamAlan(*it, "id") == id) {
            liste.erase(it);
            return zarfBasari(Json::object(), QStringLiteral("Banka silindi."));
        }
    return zarfHata(404, QStringLiteral("Banka bulunamadı."));
}

// The first text of a pair is the name of the form part and, with "_url" added, the record's key;
// the second is the label sent back for a refused picture.
constexpr const char *kSlotlar[][2] = {
    {"logo1", "Logo 1 (sol)"}, {"logo2", "Logo 2 (sağ)"}, {"filigran", "Filigran"}};

// Takes exactly six hex digits after "#", so "#2563EB" passes while "#fff" and empty text fail.
// Spaces around it are allowed because the save trims the value as well.
bool renkDogru(const QString &metin) {
    static const QRegularExpression kRenk(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    return kRenk.match(metin.trimmed()).hasMatch();
}

// Sends the whole stored record, unlike the other lists, so a key added to a banner reaches the
// client without a change here. Only the id and the preset mark are brought to numbers.
Json baslikSablonListesi(Durum &d, bool yazabilir) {
    sistemTanimlariniEkle(d);
    Json l = Json::array();
    for (const Json &b : d.secenekler.value("bannerlar", Json::array())) {
        Json k = b;
        k["id"] = tamAlan(b, "id");
        k["varsayilan"] = bayrak(b, "varsayilan") ? 1 : 0;
        l.push_back(std::move(k));
    }
    return {{"sablonlar", l}, {"ayar_yetkisi", yazabilir ? 1 : 0}};
}

DemoYanit baslikSablonKaydet(Durum &d, const DemoIstek &i) {
    sistemTanimlariniEkle(d);
    const std::optional<QList<DemoParca>> parcalar = cokParca(i);
    if (!parcalar)
        return zarfHata(422, QStringLiteral("Form çok parçalı gönderilmeli."));
    QHash<QString, QString> alan;
    // Points into the parts held by "parcalar", so that list must live, unchanged, until the
    // pictures are stored below.
    QHash<QString, const DemoParca *> dosya;
    for (const DemoParca &p : *parcalar) {
        // A part with a file name is a picture, any other is a text field. When a name comes
        // twice, the last part wins.
        if (p.dosyaAdi)
            dosya.insert(p.ad, &p);
        else
            alan.insert(p.ad, QString::fromUtf8(p.veri));
    }
    const QString baslik = alan.value(QStringLiteral("baslik")).trimmed();
    if (baslik.isEmpty())
        return zarfHata(422, QStringLiteral("Şablon adı zorunludur."));
    if (!renkDogru(alan.value(QStringLiteral("bant_rengi"))) ||
        !renkDogru(alan.value(QStringLiteral("renk"))))
        return zarfHata(422, QStringLiteral("Renkler #RRGGBB biçiminde olmalıdır."));
    Json &liste = d.secenekler["bannerlar"];
    // A missing or unreadable id gives 0 and so creates a new template.
    const qint64 id = alan.value(QStringLiteral("id")).toLongLong();
    Json *b = nullptr;
    if (id > 0) {
        b = kayitBul(liste, id);
        if (!b)
            return zarfHata(404, QStringLiteral("Şablon bulunamadı."));
    } else {
        // The picture keys start empty, so a template saved without pictures still has them all.
        liste.push_back({{"id", yeniId(d.secenekler)},
                         {"logo1_url", ""},
                         {"logo2_url", ""},
                         {"filigran_url", ""},
                         {"filigran", ""}});
        b = &liste.back();
    }
    (*b)["baslik"] = std8(baslik);
    (*b)["bant_rengi"] = std8(alan.value(QStringLiteral("bant_rengi")).trimmed());
    (*b)["renk"] = std8(alan.value(QStringLiteral("renk")).trimmed());
    (*b)["header_aciklama"] = std8(alan.value(QStringLiteral("header_aciklama")));
    // A margin that is missing or no whole number is stored as 0.
    for (const char *m : {"margin_top", "margin_bottom", "margin_left", "margin_right"})
        (*b)[m] = alan.value(QLatin1String(m)).toLongLong();
    // Only "1" makes this the default. Otherwise the template keeps the mark it had, so an update
    // cannot take the default away; that happens when another one is chosen.
    const bool varsayilan = alan.value(QStringLiteral("varsayilan")) == u"1";
    if (varsayilan)
        for (Json &o : liste)
            o["varsayilan"] = false;
    (*b)["varsayilan"] = varsayilan || bayrak(*b, "varsayilan");
    Json reddedilen = Json::array();
    const std::string kimlik = std::to_string(tamAlan(*b, "id"));
    // A slot without a file keeps its present picture. A refused file does too and is only
    // reported: by now the texts are already stored, and the save still succeeds.
    for (const auto &slot : kSlotlar) {
        const DemoParca *p = dosya.value(QLatin1String(slot[0]));
        if (!p)
            continue;
        const QByteArray tur = resimTuru(p->veri);
        // The type comes from the bytes, not from the file name. GIF is refused, as is anything
        // over 5 MiB; exactly 5242880 bytes still passes.
        if (tur.isEmpty() || tur == "image/gif" || p->veri.size() > 5 * 1024 * 1024) {
            reddedilen.push_back({{"etiket", slot[1]}, {"neden", "Görsel çözülemedi."}});
            continue;
        }
        // The counter gives each upload a new name, so a replaced picture also gets a new address.
        // With the counter at 7, a PNG for the first logo of template 53 becomes
        // "baslik-53-logo1-8.png"; mid(6) cuts "image/" off the type.
        const QString ad =
            QStringLiteral("baslik-%1-%2-%3.%4")
                .arg(QString::fromStdString(kimlik), QLatin1String(slot[0]))
                .arg(++d.sonGorsel)
                .arg(tur == "image/jpeg" ? QStringLiteral("jpg") : QString::fromLatin1(tur.mid(6)));
        d.gorseller.insert(ad, p->veri);
        (*b)[std::string(slot[0]) + "_url"] = "/demo/teklif-gorsel/" + std8(ad);
        // Only the watermark keeps its uploaded file name. It is certain to have one, since parts
        // without a file name never enter "dosya".
        if (std::string(slot[0]) == "filigran")
            (*b)["filigran"] = std8(*p->dosyaAdi);
    }
    return zarfBasari({{"id", tamAlan(*b, "id")}, {"reddedilen", reddedilen}},
                      id > 0 ? QStringLiteral("Şablon güncellendi.") : QStringLiteral("Şablon eklendi."));
}

DemoYanit baslikSablonSil(Durum &d, const Json &g) {
    sistemTanimlariniEkle(d);
    Json &liste = d.secenekler["bannerlar"];
    const qint64 id = tamAlan(g, "id");
    for (auto it = liste.begin(); it != liste.end(); ++it)
        if (tamAlan(*it, "id") == id) {
            liste.erase(it);
            return zarfBasari(Json::object(), QStringLiteral("Şablon silindi."));
        }
    return zarfHata(404, QStringLiteral("Şablon bulunamadı."));
}

// The template is looked up before any mark is cleared, so an unknown id leaves the current
// default in place.
DemoYanit baslikSablonVarsayilan(Durum &d, const Json &g) {
    sistemTanimlariniEkle(d);
    Json &liste = d.secenekler["bannerlar"];
    Json *b = kayitBul(liste, tamAlan(g, "id"));
    if (!b)
        return zarfHata(404, QStringLiteral("Şablon bulunamadı."));
    for (Json &o : liste)
        o["varsayilan"] = false;
    (*b)["varsayilan"] = true;
    return zarfBasari(Json::object(), QStringLiteral("Varsayılan şablon güncellendi."));
}

} // namespace

void tanimlariKaydet(DemoSunucu &s, std::shared_ptr<Durum> d) {
    // Wraps a list function as a read route. The settings right is tested on each request, but
    // only to fill the flag, not to refuse.
    const auto okuma = [&s, d](std::function<Json(Durum &, bool)> liste) {
        return teklifRotasi(s, d, "quotes.view", [liste](Durum &d, const DemoIstek &i) {
            return zarfBasari(liste(d, teklifYetkili(i, kAyarHakki)));
        });
    };
    const auto yazma = [&s, d](const char *tur, std::function<DemoYanit(Durum &, const Json &)> is) {
        // "tur" is kept as a bare pointer, which holds because the callers pass string literals.
        // The server is also kept by pointer and must outlive its routes.
        return teklifRotasi(s, d, kAyarHakki, [sunucu = &s, tur, is](Durum &d, const DemoIstek &i) {
            const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
            // Without a request id there is nothing to recognise a repeat by, so the write is
            // simply carried out each time.
            if (kimlik.isEmpty())
                return is(d, i.govdeJson);
            return tekrarsizYaz(sunucu->veri(), kTanimIstekleri, QString::fromLatin1(tur), kimlik, i,
                                QString(), [&] { return is(d, i.govdeJson); });
        });
    };
    s.yol("GET", "/teklif-ek/tanimlar/liste", okuma(tanimListesi));
    s.yol("POST", "/teklif-ek/tanimlar/kaydet", yazma("tanim-kaydet", tanimKaydet));
    s.yol("POST", "/teklif-ek/tanimlar/sil", yazma("tanim-sil", tanimSil));
    s.yol("GET", "/teklif-ek/tanimlar/banka-liste", okuma(bankaListesi));
    s.yol("POST", "/teklif-ek/tanimlar/banka-kaydet", yazma("banka-kaydet", bankaKaydet));
    s.yol("POST", "/teklif-ek/tanimlar/banka-sil", yazma("banka-sil", bankaSil));
    s.yol("GET", "/teklif-ek/tanimlar/baslik-sablon-liste", okuma(baslikSablonListesi));
    // The multipart save is compared by its parts when its request id comes again.
    s.yol("POST", "/teklif-ek/tanimlar/baslik-sablon-kaydet",
          teklifRotasi(s, d, kAyarHakki, [sunucu = &s](Durum &d, const DemoIstek &i) {
              const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
              if (kimlik.isEmpty())
                  return baslikSablonKaydet(d, i);
              // The request made by tekrarKarsilastirmasi serves only the comparison; the save
              // itself reads the original request, whose parts it needs.
              return tekrarsizYaz(sunucu->veri(), kTanimIstekleri, QStringLiteral("baslik-sablon-kaydet"),
                                  kimlik, tekrarKarsilastirmasi(i), QString(),
                                  [&] { return baslikSablonKaydet(d, i); });
          }));
    s.yol("POST", "/teklif-ek/tanimlar/baslik-sablon-sil", yazma("baslik-sablon-sil", baslikSablonSil));
    s.yol("POST", "/teklif-ek/tanimlar/baslik-sablon-varsayilan",
          yazma("baslik-sablon-varsayilan", baslikSablonVarsayilan));
}

} // namespace tarvix::demo::teklif
