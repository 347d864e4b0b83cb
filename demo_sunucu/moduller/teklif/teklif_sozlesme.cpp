// The contracts of the quote stand-in (under "/teklif-ek/sozlesme"): the contract documents of the
// quote state (type "sozlesme") grown with parties, terms, signature state and clauses (approved
// and not, sub-clauses), their value per currency from their lines, some locked after sending;
// the accepted quotes as candidates; a clause library in Turkish categories with risk notes,
// mandatory and automatically added clauses. "hazir" follows the clauses' approval. A conversion
// copies the quote's customer and lines and moves the quote to "sozlesmeye". Every write needs
// the quote right it stands for (403 without) and, with "X-Istek-Kimligi", is carried out once
// per id: the same id and body answer the first result marked "tekrar", another body under a used
// id 409. A reorder whose ids are not exactly the contract's clauses is refused.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/teklif/teklif_ic.h"

#include <QRegularExpression>

#include <algorithm>
#include <random>
#include <set>

namespace tarvix::demo::teklif {

namespace {

// Handed to tekrarsizYaz by yazma, so the writes below share one set of rules and one conflict
// message.
const TekrarKurali kSozlesmeIstekleri{.belge = QStringLiteral("teklif/sozlesme_istekleri"),
                                      .alan = "",
                                      .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                                      .cakismaMesaji =
                                          QStringLiteral("Bu istek kimliği başka bir işlemle kullanılmış."),
                                      .govdeyleKarsilastir = true,
                                      .tekrarIsaretle = true};

// One template clause. The pointers refer to string literals, so they stay valid for the whole
// run; metin holds HTML, the other texts are plain.
struct Hazir {
    const char *kategori;
    const char *baslik;
    const char *metin;
    const char *risk;
    // Only passed on as a flag of the library entry; which clauses a new contract starts with is
    // decided by varsayilan.
    bool zorunlu;
    // Ends up as "varsayilan_ekli", the flag ek looks for when it fills a contract made through
    // the "yeni" route.
    bool varsayilan;
};

// The order matters: kutuphaneyiUret numbers the library in this order, and ek picks demo clauses
// by index, so moving an entry changes what existing demo contracts show. Placeholders such as
// {{firma.unvan}} are stored and returned here as they stand. Four entries carry varsayilan: the
// parties, the subject, the payment terms and the competent court.
const std::array<Hazir, 16> kHazirlar{{
    {"Genel", "Taraflar",
     "<p>İşbu sözleşme <strong>{{firma.unvan}}</strong> ile {{cari.unvan}} arasında akdedilmiştir.</p>", "",
     true, true},
    {"Genel", "Sözleşmenin Konusu",
     "<p>Sözleşmenin konusu, ekte belirtilen ürün ve hizmetlerin teslimidir.</p>", "", true, true},
    {"Genel", "Tebligat Adresleri", "<p>Taraflar yazılı adreslerini tebligat adresi olarak kabul eder.</p>",
     "", false, false},
    {"Gizlilik", "Gizlilik",
     "<p>Taraflar edindikleri <em>ticari sırları</em> üçüncü kişilerle paylaşmaz.</p>",
     "Süre sınırı avukatla netleştirilmeli.", false, false},
    {"Gizlilik", "Kişisel Verilerin Korunması", "<p>Kişisel veriler 6698 sayılı Kanun'a uygun işlenir.</p>",
     "KVKK aydınlatma metni eklenmeli.", true, false},
    {"Ödeme", "Ödeme Koşulları", "<p>Bedel fatura tarihinden itibaren 30 gün içinde ödenir.</p>", "", false,
     true},
    {"Ödeme", "Gecikme Faizi", "<p>Geciken ödemelere aylık %2 gecikme faizi uygulanır.</p>",
     "Faiz oranı mevzuata uygun olmalı.", false, false},
    {"Ödeme", "Fiyat Değişikliği", "<p>Döviz kurundaki artışlar fiyata yansıtılabilir.</p>", "", false,
     false},
    {"Fesih", "Fesih Bildirimi", "<p>Taraflar 30 gün önceden yazılı bildirimle sözleşmeyi feshedebilir.</p>",
     "", false, false},
    {"Fesih", "Haklı Nedenle Fesih", "<p>Esaslı ihlal halinde sözleşme derhal feshedilebilir.</p>",
     "İhlal tanımı somutlaştırılmalı.", false, false},
    {"İş Güvenliği", "İş Sağlığı ve Güvenliği", "<p>Yüklenici İSG mevzuatına uymakla yükümlüdür.</p>", "",
     true, false},
    {"İş Güvenliği", "Sigorta", "<p>Çalışanlar için gerekli sigortalar yüklenici tarafından yaptırılır.</p>",
     "", false, false},
    {"Teslimat", "Teslim Süresi", "<p>Teslimat sipariş onayından itibaren 15 iş günüdür.</p>", "", false,
     false},
    {"Teslimat", "Kabul ve Muayene",
     "<p>Alıcı teslimden itibaren 7 gün içinde ayıp bildiriminde bulunur.</p>", "", false, false},
    {"Teslimat", "Mücbir Sebep", "<p>Mücbir sebep hallerinde taraflar sorumlu tutulamaz.</p>", "", false,
     false},
    {"Genel", "Yetkili Mahkeme", "<p>Uyuşmazlıklarda İstanbul Mahkemeleri ve İcra Daireleri yetkilidir.</p>",
     "", false, true},
}};

// Signature codes with their labels. ek takes only the code, at index id % 5, so a contract with
// id 7 gets index 2, "kismi".
const std::array<std::pair<const char *, const char *>, 5> kImzalar{{{"imzasiz", "İmzasız"},
                                                                     {"beklemede", "İmza bekliyor"},
                                                                     {"kismi", "Kısmen imzalı"},
                                                                     {"tamamlandi", "İmzalandı"},
                                                                     {"reddedildi", "Reddedildi"}}};

// Turns a status code into the label and colour that both the list and the detail view send. The
// returned pointers refer to literals, so callers may keep them after the call.
std::pair<const char *, const char *> durumu(const std::string &kod) {
    if (kod == "imzalandi")
        return {"İmzalandı", "#16A34A"};
    if (kod == "gonderildi")
        return {"Gönderildi", "#2563EB"};
    if (kod == "iptal")
        return {"İptal", "#DC2626"};
    // Reached by "hazirlik" and by any code not matched above, so an unknown status is shown as
    // being in preparation.
    return {"Hazırlık", "#64748B"};
}

// Reads an id whether the client sent a number or text: 12, "12" and " 12 " all give 12, while
// "12a", null or an object gives 0. Callers treat 0 as no id: the lookups go on to search for it
// and the customer branch asks for a value above 0.
qint64 tamJson(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    // The fraction is cut off towards zero, so 12.9 becomes 12.
    if (v.is_number())
        return qint64(v.get<double>());
    if (v.is_string()) {
        bool ok = false;
        const qint64 n = QString::fromStdString(v.get<std::string>()).trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    return 0;
}

// Gives an empty string for a missing key and also for a value that is not text, so a JSON number
// under k reads as empty. sayiGecerli is built to match this.
std::string metin(const Json &m, const char *k) {
    const auto it = m.find(k);
    return it != m.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The one answer for a write on a locked contract, used by maddeYazma and by the "kaydet" route.
// The code in "data" lets a client tell this 409 from the one for a quote that is not accepted.
DemoYanit kilitli() {
    return zarfHata(409, QStringLiteral("Gönderilmiş sözleşme kilitlidir."),
                    Json{{"data", {{"kilit", true}, {"kod", "kilit"}}}});
}

// Makes the short preview of a clause. Tags are removed before the cut at 70 characters, otherwise
// the cut could fall inside a tag and leave half of it in the text. Trimming comes last, so the
// result can be shorter than 70.
std::string ozet(const std::string &html) {
    QString t = QString::fromStdString(html);
    // Static, so the pattern is compiled once and not for each library entry.
    static const QRegularExpression kEtiket(QStringLiteral("<[^>]*>"));
    t.remove(kEtiket);
    return std8(t.left(70).trimmed());
}

// Fills the library on first use; the routes that need it call this first, and later calls return
// at once. Nothing is random here, so the same kutuphaneAdedi gives the same entries.
void kutuphaneyiUret(Durum &d) {
    // Deleting only marks an entry as archived, so a library that has been filled does not become
    // empty again and is not refilled.
    if (!d.kutuphane.empty())
        return;
    for (int i = 0; i < d.kutuphaneAdedi; ++i) {
        // The 16 templates are repeated until the wanted number is reached: i = 18 takes template
        // 2 in round 1 and is titled "Tebligat Adresleri (2)".
        const Hazir &h = kHazirlar[size_t(i) % kHazirlar.size()];
        const int tur = i / int(kHazirlar.size());
        // The flags zorunlu and varsayilan_ekli survive only in round 0; otherwise a new contract
        // would receive the same default clause once per round. The counters just vary with i: for
        // i = 4 the usage is 28 % 23 = 5 and the version 1 + 1 = 2.
        Json m{{"id", ++d.sonKutuphaneId},
               {"baslik", tur == 0 ? std::string(h.baslik)
                                   : std::string(h.baslik) + " (" + std::to_string(tur + 1) + ")"},
               {"kategori", h.kategori},
               {"icerik", h.metin},
               {"risk_notu", h.risk},
               {"zorunlu", h.zorunlu && tur == 0},
               {"varsayilan_ekli", h.varsayilan && tur == 0},
               {"kullanim_sayisi", (i * 7) % 23},
               {"version_no", 1 + i % 3},
               {"arsiv", false}};
        d.kutuphane.push_back(std::move(m));
    }
}

// Finds a library entry that is not archived; an archived one counts as missing, so it can be
// neither edited nor added to a contract. The pointer leads into d.kutuphane, so a change through
// it changes the stored entry.
Json *kutuphaneMaddesi(Durum &d, qint64 id) {
    for (Json &m : d.kutuphane)
        if (m.value("id", 0) == id && !m.value("arsiv", false))
            return &m;
    return nullptr;
}

// The id comes from a counter shared by all contracts, so a clause id is not used twice across
// them. Each call uses up an id, so build a clause only when it is going to be stored.
Json yeniMadde(Durum &d, const std::string &baslik, const std::string &icerik, bool alt, bool onay) {
    return Json{
        {"id", ++d.sonMaddeId}, {"alt", alt}, {"baslik", baslik}, {"icerik", icerik}, {"hukuki_onay", onay}};
}

// A contract's own parts, made the first time it is read: parties, terms and clauses drawn from
// its id, so every run shows the same.
Json &ek(Durum &d, Json &belge) {
    // The values drawn below depend on this id alone, but clause ids come from the shared counter
    // and so depend on which contracts are opened first.
    const qint64 id = belge.value("id", 0);
    auto it = d.sozlesmeEk.find(id);
    // Once built, the parts are returned as stored. Building them again would throw away the edits
    // made by the write routes.
    if (it != d.sozlesmeEk.end())
        return it->second;
    // Has to run before the clauses are chosen: a new contract copies its defaults from the
    // library and would start without clauses if that were still empty.
    kutuphaneyiUret(d);
    // The seed depends only on the id, for example 3 * 7919 = 23757 for id 3.
    std::mt19937 rng(static_cast<unsigned>(id * 7919));
    // Both ends are included. Each call advances the generator, so adding, removing or reordering
    // calls changes every value drawn after that point for existing demo contracts.
    const auto arada = [&rng](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(rng);
    };
    // Set by the "yeni" route. A contract made by "donustur" does not carry it and therefore gets
    // the drawn terms and clauses.
    const bool yeni = belge.value("yeni_sozlesme", false);
    // A new contract keeps what the user typed and leaves the rest empty; the others get demo
    // terms, with a duration of 6, 12, 18 or 24 months. Numbers are stored as text because
    // "kaydet" stores them as text too. The braces are evaluated from left to right, so the
    // duration is drawn before the automatic renewal.
    Json detay{{"konu", yeni ? metin(belge, "konu") : "Ürün ve hizmet tedariki"},
               {"taraf_a_unvan", "Tarvix Demo Ltd. Şti."},
               {"taraf_a_vergi", "1234567890 / Kadıköy"},
               {"taraf_a_yetkili", "Ayşe Demir"},
               {"taraf_a_adres", "Caferağa Mah. Moda Cad. No:1 Kadıköy / İstanbul"},
               {"taraf_b_unvan", metin(belge, "unvan")},
               {"taraf_b_vergi", yeni ? "" : "9876543210 / Beşiktaş"},
               {"taraf_b_yetkili", ""},
               {"taraf_b_adres", ""},
               {"sure_ay", yeni ? metin(belge, "sure_ay") : std::to_string(arada(1, 4) * 6)},
               {"fesih_ihbar_gun", yeni ? "" : "30"},
               {"yenileme_ay", yeni ? "" : "12"},
               {"yetkili_mahkeme", yeni ? "" : "İstanbul"},
               {"baslangic_tarih", yeni ? metin(belge, "baslangic_tarih") : metin(belge, "tarih")},
               {"bitis_tarih", ""},
               {"otomatik_yenileme", !yeni && arada(0, 1) == 1},
               {"imza_durumu", yeni ? "imzasiz" : kImzalar[size_t(id % 5)].first}};
    Json maddeler = Json::array();
    if (yeni) {
        // The text is copied, so a later edit or archiving in the library leaves this contract as
        // it is. The clauses start without approval, so the contract is not ready until they are
        // approved.
        for (const Json &k : d.kutuphane)
            if (k.value("varsayilan_ekli", false) && !k.value("arsiv", false))
                maddeler.push_back(yeniMadde(d, metin(k, "baslik"), metin(k, "icerik"), false, false));
    } else {
        // When there are more than 40 contracts, the first one gets 150 clauses and serves as a
        // long example; the others get 3 to 8.
        const int adet = d.sozlesmeSayisi > 40 && id == d.ilkSozlesmeId ? 150 : arada(3, 8);
        // A locked contract must start fully approved, because maddeYazma refuses approvals on it
        // and an open clause would stay open. Every id divisible by 3 is approved as well, so
        // there are unlocked contracts that are ready.
        const bool hepsiOnayli = id % 3 == 0 || belge.value("kilit", false);
        for (int i = 0; i < adet; ++i) {
            // The id shifts the starting point, so neighbouring contracts differ: id 20 begins at
            // template 20 % 16 = 4 and wraps round after template 15.
            const Hazir &h = kHazirlar[size_t(i + id) % kHazirlar.size()];
            // The clauses at positions 3, 7, 11 and so on are sub-clauses. They carry no title,
            // and the first clause is a main one.
            const bool alt = i > 0 && i % 4 == 3;
            // If not everything is approved, a draw of 1 or 2 out of 0 to 2 approves the clause,
            // about two in three. With hepsiOnayli set, the draw is skipped.
            maddeler.push_back(yeniMadde(d, alt ? std::string() : std::string(h.baslik), h.metin, alt,
                                         hepsiOnayli || arada(0, 2) > 0));
        }
    }
    // Terms and clauses sit under one entry per contract, and the write routes change them there
    // in place.
    auto [yer, _] = d.sozlesmeEk.emplace(id, Json{{"detay", detay}, {"maddeler", maddeler}});
    return yer->second;
}

// Looks up a contract among all documents. An unknown id, a quote and a deleted contract all give
// nullptr, so callers answer each of them with the same 404.
Json *sozlesmeBul(Durum &d, qint64 id) {
    const auto it = d.belgeler.find(id);
    if (it == d.belgeler.end() || it->second.value("belge_turu", "") != "sozlesme" ||
        it->second.value("silindi", false))
        return nullptr;
    return &it->second;
}

// Works out readiness from the clauses on each read instead of storing it, so it cannot lag behind
// an edit. With five clauses, two of them open, the message counts 2 waiting for legal approval.
Json hazir(const Json &maddeler) {
    int onaysiz = 0;
    for (const Json &m : maddeler)
        if (!m.value("hukuki_onay", false))
            ++onaysiz;
    // Must come before the check for zero: a contract without clauses has no open ones either and
    // would otherwise be reported as ready.
    if (maddeler.empty())
        return {{"ok", false}, {"mesaj", "Sözleşmede madde yok."}};
    if (onaysiz == 0)
        return {{"ok", true}, {"mesaj", ""}};
    return {{"ok", false}, {"mesaj", std::to_string(onaysiz) + " madde hukuki onay bekliyor."}};
}

// Tells the client which actions to offer. It grants nothing by itself, since each write route
// names its own right to teklifRotasi.
Json izinler(const DemoIstek &i) {
    return {{"create", teklifYetkili(i, "quotes.create")},
            {"edit", teklifYetkili(i, "quotes.edit")},
            {"send", teklifYetkili(i, "quotes.send")}};
}

// Gives one row per currency found in the contract's lines, without converting between them. A
// contract without lines goes through the same path, as operator[] supplies an empty list.
Json bedel(Durum &d, qint64 id) {
    Json l = Json::array();
    // Kept in a named variable because items() only refers to the object; looping over a temporary
    // would read it after its end.
    const Json para = hesapla(d.kalemler[id]).value("para", Json::object());
    for (const auto &[kod, t] : para.items())
        l.push_back({{"para", kod}, {"toplam", t.value("toplam", 0.0)}});
    return l;
}

// Collects all that the detail view shows in one answer. Although it serves a read, it can change
// the state: the first view of a contract builds its parts.
Json detayVerisi(Durum &d, Json &belge, const DemoIstek &i) {
    // Comes first because building these parts also fills the library that is listed further down.
    Json &e = ek(d, belge);
    const qint64 id = belge.value("id", 0);
    const auto [etiket, renk] = durumu(belge.value("durum_kod", "hazirlik"));
    // The picker list leaves out archived entries and carries a preview instead of the full clause
    // text, which the "kutuphane" route delivers.
    Json kutuphane = Json::array();
    for (const Json &k : d.kutuphane)
        if (!k.value("arsiv", false))
            kutuphane.push_back({{"id", k["id"]},
                                 {"baslik", k["baslik"]},
                                 {"kategori", k["kategori"]},
                                 {"ozet", ozet(metin(k, "icerik"))}});
    return Json{{"izinler", izinler(i)},
                {"belge",
                 {{"baslik", belge.value("baslik", "")},
                  {"no", belge.value("teklif_no", "")},
                  {"durum", etiket},
                  {"durum_renk", renk},
                  {"kilit", belge.value("kilit", false)},
                  {"revizyon", belge.value("revizyon_no", 0)}}},
                {"detay", e["detay"]},
                {"hazir", hazir(e["maddeler"])},
                {"maddeler", e["maddeler"]},
                {"kutuphane", kutuphane},
                {"bedel", bedel(d, id)},
                {"kalem_sayisi", int(d.kalemler[id].size())}};
}

// Builds the overview in one pass over the documents, sorting each into contracts or candidate
// quotes and gathering customers on the way.
Json listeVerisi(Durum &d, const DemoIstek &i) {
    Json adaylar = Json::array(), sozlesmeler = Json::array(), cariler = Json::array();
    std::set<qint64> cariIdleri;
    // Pointers into d.belgeler spare copying whole documents. They hold because nothing is added
    // to or removed from the map while this function runs.
    std::vector<const Json *> sirali;
    for (auto &[id, b] : d.belgeler) {
        // Skipped before anything else, so a deleted document does not contribute its customer
        // either.
        if (b.value("silindi", false))
            continue;
        // A quote is a candidate only while its status is "kazanildi". "donustur" changes that
        // status, so a converted quote drops out of this list by itself.
        if (b.value("belge_turu", "") == "sozlesme")
            sirali.push_back(&b);
        else if (b.value("durum_kod", "") == "kazanildi" && b.value("revizyon_no", 0) >= 0)
            adaylar.push_back({{"id", id},
                               {"no", b.value("teklif_no", "")},
                               {"unvan", b.value("unvan", "")},
                               {"kabul", true}});
        // Customers are gathered from quotes and contracts alike. The set lets each id in once,
        // under the name in the first document that has it; ids of 0 or less are left out and the
        // list stops at 60.
        const qint64 c = b.value("cari_id", 0);
        if (c > 0 && cariIdleri.insert(c).second && cariler.size() < 60)
            cariler.push_back({{"id", c}, {"ad", b.value("unvan", "")}});
    }
    // Ids are handed out in rising order, so a descending sort puts the newest contracts first.
    std::sort(sirali.begin(), sirali.end(),
              [](const Json *a, const Json *b) { return a->value("id", 0) > b->value("id", 0); });
    for (const Json *b : sirali) {
        const auto [etiket, renk] = durumu(b->value("durum_kod", "hazirlik"));
        // The creation time starts with the date as yyyy-MM-dd, so its first ten characters are
        // the date without the time.
        sozlesmeler.push_back({{"id", b->value("id", 0)},
                               {"no", b->value("teklif_no", "")},
                               {"taraf", b->value("unvan", "")},
                               {"durum", etiket},
                               {"durum_renk", renk},
                               {"kilit", b->value("kilit", false)},
                               {"tarih", b->value("olusturma_tarihi", "").substr(0, 10)},
                               {"revizyon", b->value("revizyon_no", 0)}});
    }
    return Json{{"izinler", izinler(i)},
                {"adaylar", adaylar},
                {"sozlesmeler", sozlesmeler},
                {"cariler", cariler},
                {"bugun", std8(demoBugun().toString(QStringLiteral("yyyy-MM-dd")))}};
}

// Uses the demo clock, not the system clock directly. The fixed layout matters, because other code
// cuts the date out of the first ten characters.
std::string simdi() {
    return std8(demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// A new contract document: a fresh id and number, unlocked, in preparation.
Json &yeniSozlesme(Durum &d, const DemoIstek &i, Json alanlar) {
    // Quotes and contracts share this counter because they are kept in the same map; a separate
    // one could overwrite a quote.
    const qint64 id = ++d.sonBelgeId;
    // The caller's fields go in first and the fixed ones are set over them, so a caller cannot
    // preset the id, lock or status.
    Json b = std::move(alanlar);
    b["id"] = id;
    b["kok_id"] = id;
    b["revizyon_no"] = 0;
    b["belge_turu"] = "sozlesme";
    // Built from the demo year and the id, so id 57 in 2031 gives "SZL-2031-57". The id keeps the
    // number unique within a year.
    b["teklif_no"] = "SZL-" + std::to_string(demoBugun().year()) + "-" + std::to_string(id);
    b["durum_kod"] = "hazirlik";
    b["kilit"] = false;
    b["silindi"] = false;
    b["hazirlayan"] = i.kullanici.is_object() ? i.kullanici.value("name", "") : "";
    b["olusturma_tarihi"] = simdi();
    b["guncelleme_tarihi"] = simdi();
    b["tarih"] = simdi().substr(0, 10);
    d.belgeler[id] = b;
    // The bare operator[] creates an empty line list for the contract.
    d.kalemler[id];
    // Returns the stored document and not the local b, so callers can go on changing it.
    return d.belgeler[id];
}

// An empty date passes because the date fields are optional. Otherwise it must exist in the
// calendar: "2031-02-30" is refused.
bool tarihGecerli(const std::string &t) {
    return t.empty() || QDate::fromString(QString::fromStdString(t), QStringLiteral("yyyy-MM-dd")).isValid();
}

// Checks an optional whole number that arrives as text, from 0 up to and including sinir. With a
// limit of 600, "600" passes while "601", "-1" and "1.5" do not.
bool sayiGecerli(const Json &v, int sinir) {
    const QString t = v.is_string() ? QString::fromStdString(v.get<std::string>()).trimmed() : QString();
    // Empty text and null mean that the field was left blank. A JSON number also ends up here and
    // is refused, because metin would later store it as an empty string and lose the value.
    if (t.isEmpty())
        return v.is_null() || v.is_string();
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok && n >= 0 && n <= sinir;
}

// What a write handler needs, copied into each handler. The state is shared and kept alive by the
// copies, but the server is a plain pointer and must outlive the handlers.
struct Baglam {
    DemoSunucu *s;
    std::shared_ptr<Durum> d;
};

using Yazma = std::function<DemoYanit(Durum &, const DemoIstek &)>;

// A write: its right, then once per request id when one came.
DemoIsleyici yazma(Baglam b, const char *hak, const QString &tur, Yazma is) {
    return teklifRotasi(*b.s, b.d, hak, [b, tur, is](Durum &d, const DemoIstek &i) {
        const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        // Without a request id there is nothing to recognise a repeat by, so the work runs each
        // time it is sent.
        if (kimlik.isEmpty())
            return is(d, i);
        // tur names the operation and goes along with the id, so each route needs a name of its
        // own. The lambda borrows d, i and is by reference and may only run before this call
        // returns.
        return tekrarsizYaz(b.s->veri(), kSozlesmeIstekleri, tur, kimlik, i, QString(),
                            [&] { return is(d, i); });
    });
}

// A clause write on a contract that is found and not locked.
using MaddeIsi = std::function<DemoYanit(Durum &, Json &belge, Json &maddeler, const DemoIstek &)>;
// Wraps the clause routes so that finding the contract, the lock and the time stamp are handled in
// one place. The work receives the stored clause array itself, so its changes need no saving step.
DemoIsleyici maddeYazma(Baglam b, const QString &tur, MaddeIsi is) {
    return yazma(b, "quotes.edit", tur, [is](Durum &d, const DemoIstek &i) {
        Json *belge = sozlesmeBul(d, tamJson(i.alan("belge_id")));
        if (!belge)
            return zarfHata(404, QStringLiteral("Sözleşme bulunamadı."));
        // Checked before the work gets hold of the clauses; a new clause route registered through
        // maddeYazma is covered without a check of its own.
        if (belge->value("kilit", false))
            return kilitli();
        Json &maddeler = ek(d, *belge)["maddeler"];
        belge->operator[]("guncelleme_tarihi") = simdi();
        return is(d, *belge, maddeler, i);
    });
}

// Returns a pointer into the array, or nullptr if the contract has no such clause. Adding or
// erasing clauses can move the elements, so the pointer must not be kept across such a change.
Json *maddeBul(Json &maddeler, qint64 id) {
    for (Json &m : maddeler)
        if (m.value("id", 0) == id)
            return &m;
    return nullptr;
}

} // namespace

// Registers the routes on the server, all working on the same shared state. Reads go straight
// through teklifRotasi, general writes through yazma and clause writes through maddeYazma; a new
// write should take one of the latter two to keep the repeat handling.
void sozlesmeleriKaydet(DemoSunucu &s, std::shared_ptr<Durum> d) {
    const Baglam b{&s, d};
    s.yol("GET", "/teklif-ek/sozlesme/liste",
          teklifRotasi(s, d, "quotes.view",
                       [](Durum &d, const DemoIstek &i) { return zarfBasari(listeVerisi(d, i)); }));
    s.yol("GET", "/teklif-ek/sozlesme/detay",
          teklifRotasi(s, d, "quotes.view", [](Durum &d, const DemoIstek &i) {
              // Text that is not a number turns into 0 here and is then looked up like any other
              // id.
              Json *belge = sozlesmeBul(d, i.sorguDegeri(QStringLiteral("id")).toLongLong());
              if (!belge)
                  return zarfHata(404, QStringLiteral("Sözleşme bulunamadı."));
              return zarfBasari(detayVerisi(d, *belge, i));
          }));
    s.yol("POST", "/teklif-ek/sozlesme/yeni",
          yazma(b, "quotes.create", QStringLiteral("sozlesme:yeni"), [](Durum &d, const DemoIstek &i) {
              // Trimmed before the check, so a title of spaces alone counts as empty.
              const std::string baslik =
                  QString::fromStdString(metin(i.govdeJson, "baslik")).trimmed().toStdString();
              if (baslik.empty())
                  return zarfHata(422, QStringLiteral("Başlık zorunludur."));
              // Everything is checked before yeniSozlesme is called, so a refused request uses up
              // no document id.
              if (!tarihGecerli(metin(i.govdeJson, "baslangic_tarih")) ||
                  !sayiGecerli(i.alan("sure_ay"), 600))
                  return zarfHata(422, QStringLiteral("Girilen bilgileri kontrol edin."));
              // The subject, start date and duration wait in the document until ek moves them into
              // the contract's terms on first use; the yeni_sozlesme flag tells it to do so.
              Json alanlar{{"baslik", baslik},
                           {"yeni_sozlesme", true},
                           {"konu", metin(i.govdeJson, "konu")},
                           {"baslangic_tarih", metin(i.govdeJson, "baslangic_tarih")},
                           {"sure_ay", metin(i.govdeJson, "sure_ay")},
                           {"para_birimi", "TRY"}};
              const qint64 cari = tamJson(i.alan("cari_id"));
              if (cari > 0) {
                  alanlar["cari_id"] = cari;
                  // The customer's name is taken from the first document with the same customer
                  // id. If there is none, the contract keeps the id without a name, and the second
                  // party's title starts empty.
                  for (const auto &[_, t] : d.belgeler)
                      if (t.value("cari_id", 0) == cari) {
                          alanlar["unvan"] = t.value("unvan", "");
                          break;
                      }
              }
              Json &belge = yeniSozlesme(d, i, std::move(alanlar));
              return zarfBasari({{"belge_id", belge["id"]}}, QStringLiteral("Sözleşme oluşturuldu."));
          }));
    // Makes a contract from an accepted quote: checks the quote, creates the document, copies the
    // lines and only then changes the quote's status.
    s.yol("POST", "/teklif-ek/sozlesme/donustur",
          yazma(b, "quotes.create", QStringLiteral("sozlesme:donustur"), [](Durum &d, const DemoIstek &i) {
              const qint64 tid = tamJson(i.alan("teklif_id"));
              const auto it = d.belgeler.find(tid);
              // Contracts live in the same map, so the type has to be checked too; the id of a
              // contract is answered as if no quote existed.
              if (it == d.belgeler.end() || it->second.value("belge_turu", "") == "sozlesme")
                  return zarfHata(404, QStringLiteral("Teklif bulunamadı."));
              Json &teklif = it->second;
              // This also stops a second conversion: the first one leaves the status at
              // "sozlesmeye", so another attempt gets this 409 even under a new request id.
              if (teklif.value("durum_kod", "") != "kazanildi")
                  return zarfHata(409,
                                  QStringLiteral("Yalnız kabul edilen teklif sözleşmeye dönüştürülebilir."),
                                  Json{{"data", {{"kod", "kabul_edilmemis"}}}});
              // Only these fields are taken over, and kaynak_teklif_id keeps the link back to the
              // quote.
              Json alanlar{{"baslik", teklif.value("baslik", "") + " Sözleşmesi"},
                           {"cari_id", teklif.value("cari_id", 0)},
                           {"unvan", teklif.value("unvan", "")},
                           {"para_birimi", teklif.value("para_birimi", "TRY")},
                           {"kaynak_teklif_id", tid}};
              // teklif is still used after this insertion. That relies on the map leaving
              // references to its elements valid when it grows, as std::map does.
              Json &belge = yeniSozlesme(d, i, std::move(alanlar));
              const qint64 id = belge.value("id", 0);
              std::vector<Json> kopya;
              // Leaves out optional lines that were not chosen; an optional line without a
              // "secildi" value counts as chosen. Of three lines with one optional and unselected,
              // two are copied.
              for (const Json &k : d.kalemler[tid])
                  if (!k.value("opsiyonel", false) || k.value("secildi", true)) {
                      Json y = k;
                      // The copies get ids of their own and point to the contract, so they can be
                      // told apart from the quote's lines, which stay untouched.
                      y["id"] = ++d.sonKalemId;
                      y["teklif_id"] = id;
                      kopya.push_back(std::move(y));
                  }
              d.kalemler[id] = std::move(kopya);
              teklif["durum_kod"] = "sozlesmeye";
              teklif["guncelleme_tarihi"] = simdi();
              return zarfBasari({{"belge_id", id}}, QStringLiteral("Teklif sözleşmeye dönüştürüldü."));
          }));
    s.yol("POST", "/teklif-ek/sozlesme/kaydet",
          yazma(b, "quotes.edit", QStringLiteral("sozlesme:kaydet"), [](Durum &d, const DemoIstek &i) {
              Json *belge = sozlesmeBul(d, tamJson(i.alan("belge_id")));
              if (!belge)
                  return zarfHata(404, QStringLiteral("Sözleşme bulunamadı."));
              if (belge->value("kilit", false))
                  return kilitli();
              // All fields are checked before the first one is written, so a refused form leaves
              // the stored terms as they were.
              if (!sayiGecerli(i.alan("sure_ay"), 600) || !sayiGecerli(i.alan("fesih_ihbar_gun"), 365) ||
                  !sayiGecerli(i.alan("yenileme_ay"), 120) ||
                  !tarihGecerli(metin(i.govdeJson, "baslangic_tarih")) ||
                  !tarihGecerli(metin(i.govdeJson, "bitis_tarih")))
                  return zarfHata(422, QStringLiteral("Girilen bilgileri kontrol edin."));
              Json &detay = ek(d, *belge)["detay"];
              // The whole form is stored each time: a field missing from the body becomes empty
              // and does not keep its old value, so a client has to send all of them.
              for (const char *k : {"konu", "taraf_a_unvan", "taraf_a_vergi", "taraf_a_yetkili",
                                    "taraf_a_adres", "taraf_b_unvan", "taraf_b_vergi", "taraf_b_yetkili",
                                    "taraf_b_adres", "sure_ay", "fesih_ihbar_gun", "yenileme_ay",
                                    "yetkili_mahkeme", "baslangic_tarih", "bitis_tarih", "imza_durumu"})
                  detay[k] = QString::fromStdString(metin(i.govdeJson, k)).trimmed().toStdString();
              // Only a real JSON true switches it on; the text "true", the number 1 or a missing
              // field switches it off.
              detay["otomatik_yenileme"] = i.alan("otomatik_yenileme") == Json(true);
              (*belge)["guncelleme_tarihi"] = simdi();
              return zarfBasari(nullptr, QStringLiteral("Sözleşme kaydedildi."));
          }));
    s.yol(
        "POST", "/teklif-ek/sozlesme/madde/ekle",
        maddeYazma(b, QStringLiteral("madde:ekle"), [](Durum &d, Json &, Json &maddeler, const DemoIstek &i) {
            const std::string icerik = metin(i.govdeJson, "icerik");
            if (QString::fromStdString(icerik).trimmed().isEmpty())
                return zarfHata(422, QStringLiteral("Madde metni boş olamaz."));
            // The clause goes to the end without approval, so adding one makes a ready contract
            // not ready again.
            maddeler.push_back(yeniMadde(d, metin(i.govdeJson, "baslik"), icerik, false, false));
            return zarfBasari({{"madde_id", maddeler.back()["id"]}}, QStringLiteral("Madde eklendi."));
        }));
    s.yol("POST", "/teklif-ek/sozlesme/madde/guncelle",
          maddeYazma(b, QStringLiteral("madde:guncelle"),
                     [](Durum &, Json &, Json &maddeler, const DemoIstek &i) {
                         Json *m = maddeBul(maddeler, tamJson(i.alan("madde_id")));
                         if (!m)
                             return zarfHata(404, QStringLiteral("Madde bulunamadı."));
                         // The comparison needs the old text and so comes before the assignment. A
                         // change of title alone keeps the approval.
                         const std::string icerik = metin(i.govdeJson, "icerik");
                         if ((*m)["icerik"] != icerik) // a changed text needs a new approval
                             (*m)["hukuki_onay"] = false;
                         (*m)["baslik"] = metin(i.govdeJson, "baslik");
                         (*m)["icerik"] = icerik;
                         return zarfBasari(nullptr, QStringLiteral("Madde güncellendi."));
                     }));
    s.yol("POST", "/teklif-ek/sozlesme/madde/kutuphaneden",
          maddeYazma(
              b, QStringLiteral("madde:kutuphaneden"),
              [](Durum &d, Json &, Json &maddeler, const DemoIstek &i) {
                  const Json *k = kutuphaneMaddesi(d, tamJson(i.alan("kutuphane_id")));
                  if (!k)
                      return zarfHata(404, QStringLiteral("Kütüphane maddesi bulunamadı."));
                  // The contract gets its own copy with its own id, and no link back to the
                  // library entry is stored.
                  maddeler.push_back(yeniMadde(d, metin(*k, "baslik"), metin(*k, "icerik"), false, false));
                  // Only k is const, not the entry in d, so the cast changes the stored counter.
                  // It counts additions and is not lowered when the clause is later deleted from
                  // the contract.
                  const_cast<Json *>(k)->operator[]("kullanim_sayisi") = k->value("kullanim_sayisi", 0) + 1;
                  return zarfBasari({{"madde_id", maddeler.back()["id"]}},
                                    QStringLiteral("Madde sözleşmeye eklendi."));
              }));
    // Sets the approval to what was sent, so the same route also withdraws it: any value other
    // than JSON true clears the flag.
    s.yol("POST", "/teklif-ek/sozlesme/madde/onayla",
          maddeYazma(b, QStringLiteral("madde:onayla"),
                     [](Durum &, Json &, Json &maddeler, const DemoIstek &i) {
                         Json *m = maddeBul(maddeler, tamJson(i.alan("madde_id")));
                         if (!m)
                             return zarfHata(404, QStringLiteral("Madde bulunamadı."));
                         (*m)["hukuki_onay"] = i.alan("onay") == Json(true);
                         return zarfBasari(nullptr, QStringLiteral("Madde onaylandı."));
                     }));
    s.yol("POST", "/teklif-ek/sozlesme/madde/sil",
          maddeYazma(b, QStringLiteral("madde:sil"), [](Durum &, Json &, Json &maddeler, const DemoIstek &i) {
              const qint64 id = tamJson(i.alan("madde_id"));
              // Erasing invalidates the iterator, so the function returns at once and does not go
              // on with the loop.
              for (auto it = maddeler.begin(); it != maddeler.end(); ++it)
                  if (it->value("id", 0) == id) {
                      maddeler.erase(it);
                      return zarfBasari(nullptr, QStringLiteral("Madde silindi."));
                  }
              return zarfHata(404, QStringLiteral("Madde bulunamadı."));
          }));
    s.yol("POST", "/teklif-ek/sozlesme/madde/sirala",
          maddeYazma(b, QStringLiteral("madde:sirala"),
                     [](Durum &, Json &, Json &maddeler, const DemoIstek &i) {
                         const Json sira = i.alan("sira");
                         // Multisets keep repeated ids, so a repeat in the request shows up in the
                         // comparison instead of vanishing.
                         std::multiset<qint64> gelen, olan;
                         if (sira.is_array())
                             for (const Json &v : sira)
                                 gelen.insert(tamJson(v));
                         for (const Json &m : maddeler)
                             olan.insert(m.value("id", 0));
                         // With clauses 4, 5 and 6, the order [6, 4, 5] is accepted, while [4, 5],
                         // [4, 5, 5] and [4, 5, 6, 7] are refused. An incomplete list would
                         // otherwise drop clauses without notice.
                         if (!sira.is_array() || gelen != olan ||
                             std::set<qint64>(gelen.begin(), gelen.end()).size() != gelen.size())
                             return zarfHata(
                                 422, QStringLiteral("Madde sırası sözleşmenin maddeleriyle uyuşmuyor."));
                         // The new order is built beside the old one, because the clauses are
                         // still being looked up there. The check above guarantees that each
                         // lookup finds its clause, so the pointer is not null.
                         Json yeni = Json::array();
                         for (const Json &v : sira)
                             yeni.push_back(*maddeBul(maddeler, tamJson(v)));
                         maddeler = std::move(yeni);
                         return zarfBasari(nullptr, QStringLiteral("Madde sırası kaydedildi."));
                     }));

    s.yol("GET", "/teklif-ek/sozlesme/kutuphane",
          teklifRotasi(s, d, "quotes.view", [](Durum &d, const DemoIstek &i) {
              // This read may be the first thing to touch the library, before any contract was
              // opened.
              kutuphaneyiUret(d);
              const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed().toLower();
              const std::string kategori = std8(i.sorguDegeri(QStringLiteral("kategori")));
              Json maddeler = Json::array();
              std::set<std::string> kategoriler;
              for (const Json &k : d.kutuphane) {
                  if (k.value("arsiv", false))
                      continue;
                  // Collected before the filters apply, so the client still gets every category in
                  // use and can switch from one to another.
                  kategoriler.insert(metin(k, "kategori"));
                  if (!kategori.empty() && metin(k, "kategori") != kategori)
                      continue;
                  // Title and text are searched together, with both sides lowered the same way.
                  // The text is searched as stored, with its HTML tags.
                  if (!q.isEmpty() && !QString::fromStdString(metin(k, "baslik") + " " + metin(k, "icerik"))
                                           .toLower()
                                           .contains(q))
                      continue;
                  // Works on a copy, so that removing the internal archive mark does not touch the
                  // stored entry.
                  Json m = k;
                  m.erase("arsiv");
                  maddeler.push_back(std::move(m));
              }
              Json kat = Json::array();
              for (const std::string &k : kategoriler)
                  kat.push_back(k);
              return zarfBasari({{"maddeler", maddeler},
                                 {"kategoriler", kat},
                                 {"izinler", {{"edit", teklifYetkili(i, "quotes.edit")}}}});
          }));
    s.yol("POST", "/teklif-ek/sozlesme/kutuphane/kaydet",
          yazma(b, "quotes.edit", QStringLiteral("kutuphane:kaydet"), [](Durum &d, const DemoIstek &i) {
              kutuphaneyiUret(d);
              const std::string baslik =
                  QString::fromStdString(metin(i.govdeJson, "baslik")).trimmed().toStdString();
              if (baslik.empty() || QString::fromStdString(metin(i.govdeJson, "icerik")).trimmed().isEmpty())
                  return zarfHata(422, QStringLiteral("Başlık ve metin zorunludur."));
              // One route serves both cases: an id above 0 edits that entry, while a missing or
              // unreadable id creates a new one.
              const qint64 id = tamJson(i.alan("id"));
              Json *m = id > 0 ? kutuphaneMaddesi(d, id) : nullptr;
              // An unknown or archived id is refused and does not turn into a new entry.
              if (id > 0 && !m)
                  return zarfHata(404, QStringLiteral("Kütüphane maddesi bulunamadı."));
              if (!m) {
                  // The version starts at 0 because the common part below adds 1, so a new entry
                  // ends at 1 and an edit takes 3 to 4. Entries made here are not added to new
                  // contracts automatically.
                  d.kutuphane.push_back({{"id", ++d.sonKutuphaneId},
                                         {"kullanim_sayisi", 0},
                                         {"version_no", 0},
                                         {"varsayilan_ekli", false},
                                         {"arsiv", false}});
                  // Taken only after the entry is in the list, so that the assignments below reach
                  // the stored one.
                  m = &d.kutuphane.back();
              }
              (*m)["baslik"] = baslik;
              (*m)["kategori"] =
                  metin(i.govdeJson, "kategori").empty() ? "genel" : metin(i.govdeJson, "kategori");
              (*m)["icerik"] = metin(i.govdeJson, "icerik");
              (*m)["risk_notu"] = metin(i.govdeJson, "risk_notu");
              (*m)["zorunlu"] = i.alan("zorunlu") == Json(true);
              (*m)["version_no"] = m->value("version_no", 0) + 1;
              return zarfBasari(nullptr, id > 0 ? QStringLiteral("Madde güncellendi.")
                                                : QStringLiteral("Madde eklendi."));
          }));
    s.yol("POST", "/teklif-ek/sozlesme/kutuphane/sil",
          yazma(b, "quotes.edit", QStringLiteral("kutuphane:sil"), [](Durum &d, const DemoIstek &i) {
              kutuphaneyiUret(d);
              // The entry is marked and stays in the list, where the reads and lookups skip it.
              // Contracts that used it keep their clause, since they hold copies.
              Json *m = kutuphaneMaddesi(d, tamJson(i.alan("id")));
              if (!m)
                  return zarfHata(404, QStringLiteral("Kütüphane maddesi bulunamadı."));
              (*m)["arsiv"] = true;
              return zarfBasari(nullptr, QStringLiteral("Madde arşivlendi."));
          }));
}

} // namespace tarvix::demo::teklif
