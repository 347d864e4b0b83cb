// The quote stand-in's document templates under "/teklif-ek/sablon/": about twelve company
// templates over the five document types (one default per type, some archived), starting from the
// three the editor's picker already offers, and six ready-made designs the company has not added.
// A template saved here is offered in the editor's picker at once. Writes are carried out once per
// "X-Istek-Kimligi" (the same id answers the first result marked "tekrar"; another body under a used
// id is refused with 409). The preview is the company's last quote drawn as a PDF.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/demo_yanit.h"
#include "demo_sunucu/moduller/teklif/teklif_ic.h"

#include <algorithm>

namespace tarvix::demo::teklif {

namespace {

// One rule object serves all four writes. They are told apart by the operation name that yazma
// passes along with the request id.
const TekrarKurali kSablonIstekleri{.belge = QStringLiteral("teklif/sablon_istekler"),
                                    .alan = "",
                                    .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                                    .cakismaMesaji =
                                        QStringLiteral("Bu istek kimliği başka bir işlemle kullanılmış."),
                                    .govdeyleKarsilastir = true,
                                    .tekrarIsaretle = true};

struct Tur {
    const char *kod, *etiket;
};
// The order here is the order in which liste sends the types. kod is what a template stores;
// etiket is only shown.
constexpr Tur kTurler[] = {{"urun_teklifi", "Ürün Teklifi"},
                           {"hizmet_teklifi", "Hizmet Teklifi"},
                           {"karma_teklif", "Karma Teklif"},
                           {"proje_teklifi", "Proje Teklifi"},
                           {"sozlesme", "Sözleşme"}};

// tur has to be one of the codes in kTurler, otherwise turEtiketi returns the bare code as the
// label.
struct Hazir {
    const char *kod, *ad, *tur;
};
constexpr Hazir kHazirlar[] = {{"kurumsal-mavi", "Kurumsal Mavi", "urun_teklifi"},
                               {"minimal", "Minimal", "urun_teklifi"},
                               {"hizmet-plus", "Hizmet Plus", "hizmet_teklifi"},
                               {"proje-detay", "Proje Detay", "proje_teklifi"},
                               {"sozlesme-klasik", "Klasik Sözleşme", "sozlesme"},
                               {"karma & ek", "Karma ve Ek Hizmetler", "karma_teklif"}};

std::string turEtiketi(const std::string &kod) {
    for (const Tur &t : kTurler)
        if (kod == t.kod)
            return t.etiket;
    return kod;
}

std::string metinAlani(const Json &v, const char *a) {
    const auto it = v.find(a);
    return it != v.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Accepts the id as a number or as numeric text. A missing or unreadable value gives 0, which
// kaydet takes as a request for a new template.
qint64 tamAlan(const Json &v, const char *a) {
    const auto it = v.find(a);
    if (it == v.end())
        return 0;
    if (it->is_number())
        return it->get<qint64>();
    return it->is_string() ? QString::fromStdString(it->get<std::string>()).toLongLong() : 0;
}

std::string simdiMetni() {
    return std8(demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// Every company template starts from this shape: active, not a default, version 1. Its kod is
// empty, while the cards of ready-made designs carry theirs and have id 0.
Json yeniSablon(qint64 id, const std::string &ad, const std::string &tur, const std::string &aciklama,
                int kullanim) {
    return {{"id", id},
            {"kod", ""},
            {"aktif", 1},
            {"varsayilan", 0},
            {"belge_turu", tur},
            {"tur_etiket", turEtiketi(tur)},
            {"ad", ad},
            {"aciklama", aciklama},
            {"kullanim_sayisi", kullanim},
            {"version_no", 1},
            {"guncelleme", simdiMetni()}};
}

// The company's templates, made once: the editor's three, then nine more.
std::vector<Json> &sablonlar(Durum &d) {
    // Built on first use, so code that touches d.sablonlar directly must have called this function
    // first, either itself or through sablonBul.
    if (d.sablonUretildi)
        return d.sablonlar;
    d.sablonUretildi = true;
    // The picker's list is the source only this once. After that the direction turns round:
    // secicileriGuncelle rewrites the same list from d.sablonlar.
    for (const Json &s : d.secenekler.value("sablonlar", Json::array())) {
        Json t = yeniSablon(s.value("id", 0), metinAlani(s, "baslik"), "urun_teklifi", "", 40);
        t["varsayilan"] = s.value("varsayilan", false) ? 1 : 0;
        d.sablonlar.push_back(std::move(t));
    }
    static const char *const kEk[][3] = {
        {"Hizmet Standart", "hizmet_teklifi", "Bakım ve destek hizmetleri için"},
        {"Hizmet Yıllık", "hizmet_teklifi", ""},
        {"Karma Kurumsal", "karma_teklif", "Ürün ve hizmet birlikte"},
        {"Karma Eski", "karma_teklif", ""},
        {"Proje Genel", "proje_teklifi", "Aşamalı projeler"},
        {"Proje 2024", "proje_teklifi", ""},
        {"Sözleşme Standart", "sozlesme", "Tedarik ve hizmet sözleşmeleri"},
        {"Sözleşme Eski", "sozlesme", ""},
        {"Ürün Kampanya", "urun_teklifi", "Kampanya dönemleri için"}};
    // The nine added templates get ids 71 to 79. The first has its use count worked out from 70:
    // 70 % 9 is 7, times 3 makes 21. The picker's own ids must not fall in this range, as
    // sablonBul returns the first match.
    qint64 id = 70;
    for (const auto &e : kEk) {
        // The use count from the id before the step: the figures the seeded data has always had.
        const int kullanim = int(id % 9) * 3;
        d.sablonlar.push_back(yeniSablon(++id, e[0], e[1], e[2], kullanim));
    }
    // One default per type; the old ones archived.
    for (Json &t : d.sablonlar) {
        // Defaults and archived templates are chosen by name, so renaming an entry in kEk also
        // changes its state here.
        const std::string ad = metinAlani(t, "ad");
        if (ad == "Hizmet Standart" || ad == "Karma Kurumsal" || ad == "Proje Genel" ||
            ad == "Sözleşme Standart")
            t["varsayilan"] = 1;
        if (ad.find("Eski") != std::string::npos || ad == "Proje 2024")
            t["aktif"] = 0;
    }
    // Later templates continue from this number, so the first one saved or copied gets 80.
    d.sonSablonId = id;
    return d.sablonlar;
}

// The pointer leads into the vector and holds only until a template is added, since push_back may
// move the elements. Returns null for an unknown id.
Json *sablonBul(Durum &d, qint64 id) {
    for (Json &t : sablonlar(d))
        if (t.value("id", 0) == id)
            return &t;
    return nullptr;
}

// The editor's picker: the active company templates.
void secicileriGuncelle(Durum &d) {
    // Must run after each change to a template, or the editor's picker would keep showing the old
    // list. It rebuilds the list whole and turns the stored 0 or 1 of varsayilan into a bool.
    Json l = Json::array();
    for (const Json &t : sablonlar(d))
        if (t.value("aktif", 0) == 1)
            l.push_back(
                {{"id", t["id"]}, {"baslik", t["ad"]}, {"varsayilan", t.value("varsayilan", 0) == 1}});
    d.secenekler["sablonlar"] = std::move(l);
}

// Company templates come first, archived ones included, followed by a card for each ready-made
// design not yet added. hazirlar lists all the designs either way.
Json liste(Durum &d, bool duzenler) {
    Json kartlar = Json::array();
    for (const Json &t : sablonlar(d))
        kartlar.push_back(t);
    Json hazirlar = Json::array();
    for (const Hazir &h : kHazirlar) {
        hazirlar.push_back({{"kod", h.kod}, {"ad", h.ad}, {"tur_etiket", turEtiketi(h.tur)}});
        // A design counts as added when some template names it in kaynak_kod, which kaydet stores.
        // Archiving that template does not bring the card back, because aktif is not looked at.
        const bool eklenmis = std::any_of(d.sablonlar.begin(), d.sablonlar.end(), [&](const Json &t) {
            return metinAlani(t, "kaynak_kod") == h.kod;
        });
        if (!eklenmis)
            kartlar.push_back({{"id", 0},
                               {"kod", h.kod},
                               {"aktif", 1},
                               {"varsayilan", 0},
                               {"belge_turu", h.tur},
                               {"tur_etiket", turEtiketi(h.tur)},
                               {"ad", h.ad},
                               {"aciklama", "Hazır tasarım"}});
    }
    Json turler = Json::array();
    for (const Tur &t : kTurler)
        turler.push_back({{"kod", t.kod}, {"etiket", t.etiket}});
    return {
        {"kartlar", kartlar}, {"turler", turler}, {"hazirlar", hazirlar}, {"izinler", {{"edit", duzenler}}}};
}

// A positive id edits that template and anything else creates a new one. Both checks on the name
// run first, so a refused request changes nothing and uses up no id.
DemoYanit kaydet(Durum &d, const Json &g) {
    const QString ad = QString::fromStdString(metinAlani(g, "ad")).trimmed();
    if (ad.isEmpty())
        return zarfHata(422, QStringLiteral("Şablon adı gerekli."));
    if (ad.size() > 150)
        return zarfHata(422, QStringLiteral("Şablon adı en çok 150 karakter olabilir."));
    const std::string tur =
        metinAlani(g, "belge_turu").empty() ? "urun_teklifi" : metinAlani(g, "belge_turu");
    const qint64 id = tamAlan(g, "id");
    Json *t = nullptr;
    if (id > 0) {
        // Saving also makes an archived template active again and raises its version, from 1 to 2
        // on the first edit. kaynak_kod is not read on this path, so the link to a ready-made
        // design stays as it was.
        t = sablonBul(d, id);
        if (!t)
            return zarfHata(404, QStringLiteral("Şablon bulunamadı."));
        (*t)["ad"] = std8(ad);
        (*t)["aciklama"] = metinAlani(g, "aciklama");
        (*t)["belge_turu"] = tur;
        (*t)["tur_etiket"] = turEtiketi(tur);
        (*t)["aktif"] = 1;
        (*t)["version_no"] = t->value("version_no", 1) + 1;
        (*t)["guncelleme"] = simdiMetni();
    } else {
        // sablonlar(d) is evaluated before its argument. That matters on the very first call,
        // because building the list sets sonSablonId, and only then may the increment take the
        // next number.
        sablonlar(d).push_back(yeniSablon(++d.sonSablonId, std8(ad), tur, metinAlani(g, "aciklama"), 0));
        // Taken after the push, as adding an element may move the others.
        t = &d.sablonlar.back();
        if (const std::string kaynak = metinAlani(g, "kaynak_kod"); !kaynak.empty())
            (*t)["kaynak_kod"] = kaynak;
    }
    secicileriGuncelle(d);
    return zarfBasari({{"id", (*t)["id"]}}, QStringLiteral("Şablon kaydedildi."));
}

DemoYanit kopyala(Durum &d, qint64 id) {
    const Json *t = sablonBul(d, id);
    if (!t)
        return zarfHata(404, QStringLiteral("Şablon bulunamadı."));
    // The copy is built in full before it is added, because t may no longer be valid after the
    // push. It starts active with no uses, is not a default and does not take over kaynak_kod.
    Json k = yeniSablon(++d.sonSablonId, metinAlani(*t, "ad") + " (kopya)", metinAlani(*t, "belge_turu"),
                        metinAlani(*t, "aciklama"), 0);
    d.sablonlar.push_back(std::move(k));
    secicileriGuncelle(d);
    return zarfBasari({{"id", d.sonSablonId}}, QStringLiteral("Şablon kopyalandı."));
}

// Archiving also takes away the default mark, and no other template of the type receives it. The
// template stays in the list and can still be found by id.
DemoYanit arsivle(Durum &d, qint64 id) {
    Json *t = sablonBul(d, id);
    if (!t)
        return zarfHata(404, QStringLiteral("Şablon bulunamadı."));
    (*t)["aktif"] = 0;
    (*t)["varsayilan"] = 0;
    secicileriGuncelle(d);
    return zarfBasari(Json::object(), QStringLiteral("Şablon arşivlendi."));
}

DemoYanit varsayilan(Durum &d, qint64 id) {
    Json *t = sablonBul(d, id);
    if (!t)
        return zarfHata(404, QStringLiteral("Şablon bulunamadı."));
    // The picker offers active templates only, so an archived default would be one that nobody
    // could choose there.
    if (t->value("aktif", 0) != 1)
        return zarfHata(422, QStringLiteral("Arşivli şablon varsayılan yapılamaz."));
    const std::string tur = metinAlani(*t, "belge_turu");
    // Clears the mark on the whole type, this template included, so the new one has to be set
    // after the loop. Templates of other types keep theirs.
    for (Json &s : d.sablonlar)
        if (metinAlani(s, "belge_turu") == tur)
            s["varsayilan"] = 0;
    (*t)["varsayilan"] = 1;
    secicileriGuncelle(d);
    return zarfBasari(Json::object(), QStringLiteral("Varsayılan şablon güncellendi."));
}

// The company's last quote, the preview's sample data.
const Json *sonTeklif(Durum &d) {
    // Walks from the end of d.belgeler and stops at the first document that is neither a contract
    // nor deleted. Returns null when there is none.
    for (auto it = d.belgeler.rbegin(); it != d.belgeler.rend(); ++it)
        if (metinAlani(it->second, "belge_turu") != "sozlesme" && !it->second.value("silindi", false))
            return &it->second;
    return nullptr;
}

} // namespace

// Each handler shares ownership of the state through d, while the server is held by address and so
// has to outlive the routes.
void sablonlariKaydet(DemoSunucu &s, std::shared_ptr<Durum> d) {
    s.yol("GET", "/teklif-ek/sablon/liste",
          teklifRotasi(s, d, "quotes.view", [](Durum &d, const DemoIstek &i) {
              return zarfBasari(liste(d, teklifYetkili(i, "quotes.edit")));
          }));
    // Wraps a write with the edit permission and the repeat check, so the four routes below supply
    // only their action. tur is kept as a bare pointer, which works because the callers pass
    // string literals.
    const auto yazma = [&s, d](const char *tur, std::function<DemoYanit(Durum &, const Json &)> is) {
        return teklifRotasi(s, d, "quotes.edit", [sunucu = &s, tur, is](Durum &d, const DemoIstek &i) {
            const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
            // Without a request id the write runs directly, so sending kopyala twice then makes
            // two copies.
            if (kimlik.isEmpty())
                return is(d, i.govdeJson);
            return tekrarsizYaz(sunucu->veri(), kSablonIstekleri, QString::fromLatin1(tur), kimlik, i,
                                QString(), [&] { return is(d, i.govdeJson); });
        });
    };
    s.yol("POST", "/teklif-ek/sablon/kaydet",
          yazma("sablon-kaydet", [](Durum &d, const Json &g) { return kaydet(d, g); }));
    // Copying, archiving and setting the default need only the id from the body; with 0 or an
    // unknown one they answer 404.
    s.yol("POST", "/teklif-ek/sablon/kopyala",
          yazma("sablon-kopyala", [](Durum &d, const Json &g) { return kopyala(d, tamAlan(g, "id")); }));
    s.yol("POST", "/teklif-ek/sablon/arsivle",
          yazma("sablon-arsivle", [](Durum &d, const Json &g) { return arsivle(d, tamAlan(g, "id")); }));
    s.yol("POST", "/teklif-ek/sablon/varsayilan", yazma("sablon-varsayilan", [](Durum &d, const Json &g) {
              return varsayilan(d, tamAlan(g, "id"));
          }));
    s.yol("GET", "/teklif-ek/sablon/onizleme-pdf",
          teklifRotasi(s, d, "quotes.view", [](Durum &d, const DemoIstek &i) {
              const QString kod = i.sorguDegeri(QStringLiteral("kod"));
              const qint64 id = i.sorguDegeri(QStringLiteral("id")).toLongLong();
              // A kod takes precedence and is looked up among the ready-made designs; without one,
              // the id is looked up among the company templates, where an archived one is found
              // too.
              const bool var =
                  kod.isEmpty()
                      ? sablonBul(d, id) != nullptr
                      : std::any_of(std::begin(kHazirlar), std::end(kHazirlar),
                                    [&](const Hazir &h) { return kod == QString::fromUtf8(h.kod); });
              // The requested template is only checked for existence. The drawing uses the quote's
              // own fields, so the PDF is the same for every template, and with no quote to draw
              // the answer is also 404.
              const Json *teklif = sonTeklif(d);
              if (!var || !teklif)
                  return zarfHata(404, QStringLiteral("Şablon bulunamadı."));
              return DemoYanit::ham(pdfCiz(d, *teklif), "application/pdf");
          }));
}

} // namespace tarvix::demo::teklif
