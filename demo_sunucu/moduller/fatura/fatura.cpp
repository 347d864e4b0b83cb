// The stand-in's invoice endpoints under "/faturalar": the list, detail, summary, options, credit
// balance, account search, despatch notes, the e-invoice queue, the approval box, documents and a
// ZIP of them, and the writes. Every write needs its right (403 naming it) and answers a repeated
// "X-Istek-Kimligi" of the same user and path with its first answer, changing nothing. POST
// "/_demo/fatura" {"eski_sunucu": true} makes it answer as an older server.
#include "demo_sunucu/demo_liste_dizini.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/fatura/fatura_durumu.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace tarvix::demo::fatura {

namespace {

using Durum = std::shared_ptr<FaturaDurumu>;

// Returns the live invoice array of the store, not a copy, so callers may change records in place.
// Adding or removing an element can move the others, so pointers and references into it hold only
// until the array's size next changes.
Json &liste(DemoVeri &veri) {
    return veri.belge(QString::fromLatin1(kBelge));
}

// Looks an invoice up by its id and gives a pointer into the store, null when no record has that
// id. Callers test for null before they use it, and whatever they write through the pointer
// changes the stored record itself.
Json *bul(DemoVeri &veri, qint64 id) {
    return veri.kayit(QString::fromLatin1(kBelge), Json(id));
}

// An invoice counts as void by its status code or by the other party's answer, so either one is
// enough. The options list below labels 305 as cancelled, 100 as being rejected and 105 as
// rejected. A missing field reads as empty text and voids nothing. The index reader repeats this
// test on the values it has already found, so the two must change together.
bool gecersiz(const Json &f) {
    const std::string k = f.value("status_code", "");
    const std::string y = f.value("yanit", "");
    return k == "305" || k == "100" || k == "105" || y == "REJECTED";
}

// Has a meaning only where gecersiz(f) is true, since whatever is not 305 comes out as "red".
// Cancellation wins: an invoice with status 305 and the answer "REJECTED" gives "iptal".
std::string gecersizNeden(const Json &f) {
    return f.value("status_code", "") == "305" ? "iptal" : "red";
}

// Sent with the answers so that the client can tell what to offer. It grants nothing by itself,
// because the routes check their right again when they are called.
Json izinler(const DemoIstek &istek) {
    // Both branches yield a value, not a reference into the request, and binding it to a const
    // reference keeps that temporary alive to the end of the function. A user whose "access" is
    // present but not an object is caught by the is_object tests below, as value() throws on
    // anything else.
    const Json &e =
        istek.kullanici.is_object() ? istek.kullanici.value("access", Json::object()) : Json::object();
    return {{"goruntule", faturaYetkili(istek, "invoices.view")},
            {"duzenle", faturaYetkili(istek, "invoices.update")},
            {"sil", faturaYetkili(istek, "invoices.delete")},
            {"kes", faturaYetkili(istek, "invoices.create")},
            {"iptal", faturaYetkili(istek, "invoices.cancel")},
            {"onayla", faturaYetkili(istek, "invoices.approve")},
            {"sahip", e.is_object() && e.value("is_owner", false)},
            {"super", e.is_object() && e.value("is_super_admin", false)}};
}

// Our own side of an invoice. A record stores just the other party, under "karsi", so this fixed
// block fills the remaining side in gonderen and alici.
Json biz() {
    return {{"unvan", "Tarvix Demo A.Ş."}, {"vkn", "1234567890"}};
}

// The direction decides which side is ours: on an outgoing invoice we are the sender, and on one
// with another "yon" the stored other party is. alici is the exact mirror, so the two together
// name both sides without overlap.
Json gonderen(const Json &f) {
    return f.value("yon", "") == "giden" ? biz() : f.value("karsi", Json::object());
}

Json alici(const Json &f) {
    return f.value("yon", "") == "giden" ? f.value("karsi", Json::object()) : biz();
}

// Names one state of one invoice's document: id 12 at version 3 gives "v12s3". Since degisti
// raises the version, the key changes with the record. The letter between the numbers keeps id 1
// version 23 apart from id 12 version 3.
std::string anahtar(const Json &f) {
    return std8(QStringLiteral("v%1s%2").arg(fTam(f, "id")).arg(fTam(f, "surum")));
}

// Whether a document exists: e-Arşiv only as PDF; one invoice in three entered by hand has none.
bool belgeVar(const Json &f, const QString &format) {
    // The document type is compared here, not the "kaynak" field, although both can hold "MANUAL".
    // With type "MANUAL", id 9 has no document because 9 % 3 is 0, while id 10 has a PDF and no
    // other format.
    const std::string tip = f.value("belge_tipi", "");
    if (tip == "MANUAL")
        return fTam(f, "id") % 3 != 0 && format == u"pdf";
    if (tip == "EARCHIVE")
        return format == u"pdf";
    // Reached for types other than the two above, and it accepts whatever format it is given. A
    // caller that takes the format from a request therefore has to check the name first, as
    // belgeYanit does.
    return true;
}

// The accounts as the invoices name them, read once per answer rather than once per row: by id,
// by tax number, and for the suggestion the first account of each title's first word, letter case
// aside.
class CariBakisi {
public:
    // The maps hold pointers into the account array of the store, so an object of this class must
    // not outlive a change to that array. Callers build one per answer and drop it. If the
    // accounts are not an array, the maps stay empty and lookups find nothing.
    explicit CariBakisi(const DemoVeri &veri) {
        const Json &cariler = veri.belge(QStringLiteral("cariler"));
        if (!cariler.is_array())
            return;
        for (const Json &c : cariler) {
            if (!c.is_object())
                continue;
            const auto id = c.find("id");
            // The comparison with the whole number lets in integral ids only: 3.5 would become 3
            // and then differ from the stored value. When two accounts share an id, the first one
            // stays.
            if (id != c.end() && id->is_number() && !idler_.contains(id->get<qint64>()) &&
                *id == Json(id->get<qint64>()))
                idler_.insert(id->get<qint64>(), &c);
            // Accounts without a tax number are left out of this map. If they were kept under the
            // empty text, the first of them would stand for all the others. On duplicate numbers
            // the earlier account wins.
            if (const QString vkn = fMetin(c, "vergi_no"); !vkn.isEmpty() && !vknler_.contains(vkn))
                vknler_.insert(vkn, &c);
            // "ABC Gıda Ltd." is kept under "abc", so the lookup in onerilen has to fold the word
            // in the same way. An account with no title lands under the empty word, which onerilen
            // does not ask for because it wants at least three letters.
            const QString kelime = fMetin(c, "unvan").section(u' ', 0, 0).toCaseFolded();
            if (!kelimeler_.contains(kelime))
                kelimeler_.insert(kelime, &c);
        }
    }
    // Null for an id that no account has, since a missing key in the hash gives a null pointer.
    const Json *kayit(qint64 id) const { return idler_.value(id); }
    // The account the server would suggest for an invoice it could not link: the one with the
    // other party's tax number, else the first whose title begins with the same word as the other
    // party's (of three letters or more), a guess whose tax number ("vkn") may differ.
    Json onerilen(const Json &f) const {
        // Builds a fresh object from the account, so the answer holds copies and stays valid after
        // the pointers of this class are gone.
        const auto oneri = [](const Json &c) {
            return Json{{"id", c["id"]}, {"ad", c.value("unvan", "")}, {"vkn", c.value("vergi_no", "")}};
        };
        // The tax number is tried first because it identifies a party, while the first word of a
        // title is shared by many. A number that no account has falls through to the title search
        // instead of ending it.
        if (const QString vkn = fMetin(f["karsi"], "vkn"); !vkn.isEmpty())
            if (const Json *c = vknler_.value(vkn))
                return oneri(*c);
        const QString ilk = fMetin(f["karsi"], "unvan").section(u' ', 0, 0);
        if (ilk.size() < 3)
            return Json();
        const Json *c = kelimeler_.value(ilk.toCaseFolded());
        return c ? oneri(*c) : Json();
    }

private:
    QHash<qint64, const Json *> idler_;
    QHash<QString, const Json *> vknler_;
    QHash<QString, const Json *> kelimeler_;
};

// Two shapes come from the same data. The detail has "bagli" as an object, or null when the
// invoice is not linked; a list row has flat fields with id 0 in that case. A suggestion is looked
// for only on unlinked invoices, so "eslesen" is null on linked ones. If the linked account no
// longer exists, the id is still sent, with an empty name.
Json cariBlogu(const CariBakisi &cariler, const Json &f, bool detay) {
    const qint64 cariId = fTam(f, "cari_id");
    QString ad;
    std::string tip;
    if (cariId > 0)
        if (const Json *c = cariler.kayit(cariId)) {
            ad = fMetin(*c, "unvan");
            tip = c->value("cari_tipi", "");
        }
    const Json eslesen = cariId > 0 ? Json() : cariler.onerilen(f);
    if (detay)
        return {{"bagli", cariId > 0 ? Json{{"id", cariId}, {"ad", std8(ad)}, {"tip", tip}, {"erisim", true}}
                                     : Json()},
                {"eslesen", eslesen},
                {"yonetebilir", true}};
    return {{"id", cariId}, {"ad", std8(ad)}, {"bagli_id", cariId}, {"eslesen", eslesen}};
}

// A record changed: its version and its last-update stamp move on. The stamp is what a note write
// names as the version it was made from, so two changes within a second still differ.
void degisti(Json &f) {
    // Every write that alters an invoice here has to end with this call. The counter feeds the
    // document key and the stamp feeds the note's version check, so a change made without it would
    // leave clients trusting what they hold.
    f["surum"] = fTam(f, "surum") + 1;
    const QDateTime once =
        QDateTime::fromString(fMetin(f, "guncelleme"), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QDateTime simdi = demoSimdi();
    // The stamp has whole seconds only. With 10:00:05 stored, a second change in the same second
    // gets 10:00:06 and a third 10:00:07, so the stamp may run slightly ahead of the clock. An
    // unreadable old stamp is simply replaced by the current time.
    if (once.isValid() && simdi <= once)
        simdi = once.addSecs(1);
    f["guncelleme"] = std8(simdi.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// A note as the user wrote it, with the cancellation records the server added kept after it: those
// lines are the server's, never the user's to change or drop.
QString notuYaz(const QString &eski, const QString &gelen) {
    // Splits at both Windows and Unix line ends, so no carriage return stays at the end of a line.
    // Being static, the pattern is compiled once and shared by later calls.
    static const QRegularExpression kSatir(QStringLiteral("\r?\n"));
    const auto iptalMi = [](const QString &satir) {
        return satir.trimmed().startsWith(u"[İptal]");
    };
    // The user's lines come from the new text and the cancellation lines from the old one. With
    // the old note "a / [İptal] x" and the new one "b / [İptal] y", the result is "b / [İptal] x":
    // the user can neither forge such a record nor delete it.
    QStringList yazilan, iptal;
    for (const QString &satir : gelen.split(kSatir))
        if (!iptalMi(satir))
            yazilan << satir;
    for (const QString &satir : eski.split(kSatir))
        if (iptalMi(satir))
            iptal << satir;
    // The 5000 characters limit the user's part alone. The kept records are added after the cut,
    // so a long note cannot push them out, and the stored text may be longer than the limit.
    QString notu = yazilan.join(u'\n').trimmed().left(5000);
    if (!iptal.isEmpty())
        notu += (notu.isEmpty() ? QString() : QStringLiteral("\n")) + iptal.join(u'\n');
    return notu;
}

// Links every invoice of the same other party (same tax number, or the same title) to the account
// and keeps the rule; how many it linked.
qint64 eslesenleriBagla(Json &liste, FaturaDurumu &d, const Json &f, qint64 cariId) {
    const QString vkn = fMetin(f["karsi"], "vkn");
    const QString unvan = fMetin(f["karsi"], "unvan");
    // The rule is kept under the tax number when there is one, and under the title otherwise. It
    // is written even if no invoice changes below, and a later link for the same party replaces
    // it.
    d.eslesmeKurallari.insert(vkn.isEmpty() ? unvan : vkn, cariId);
    qint64 adet = 0;
    for (Json &x : liste) {
        // Either match is enough, so an invoice with the same title but another tax number is
        // linked too. The tests for empty text matter: without them, invoices that lack a tax
        // number would all match each other.
        const bool ayni = (!vkn.isEmpty() && fMetin(x["karsi"], "vkn") == vkn) ||
                          (!unvan.isEmpty() && fMetin(x["karsi"], "unvan") == unvan);
        // Invoices already on this account are skipped, so their version and stamp stay as they
        // are and they are not counted. Linking the same party twice to one account therefore
        // gives 0 the second time.
        if (ayni && fTam(x, "cari_id") != cariId) {
            x["cari_id"] = cariId;
            degisti(x);
            ++adet;
        }
    }
    return adet;
}

Json satirYeni(const CariBakisi &cariler, const Json &f) {
    // Decides which optional block the row gets: outgoing invoices carry the cancellation block,
    // and the others carry the approval block if the record has one.
    const bool giden = f.value("yon", "") == "giden";
    Json s{{"id", f["id"]},
           {"yon", f["yon"]},
           {"fatura_no", f["no"]},
           {"tarih", f["tarih"]},
           {"karsi_taraf", f["karsi"]["unvan"]},
           {"karsi_vkn", f["karsi"]["vkn"]},
           {"para_birimi", f["para_birimi"]},
           {"durum", {{"kod", f["status_code"]}, {"yanit", f["yanit"]}, {"gib_kodu", f["gib_kodu"]}}},
           {"tip", f["tip"]},
           {"senaryo", f["senaryo"]},
           {"toplam", f["tutar"]},
           {"odenecek", f["tutar"]},
           {"kaynak", f["kaynak"]},
           {"uuid", f["uuid"]},
           {"zarf", f["zarf"]},
           {"olusturma", f["olusturma"]},
           {"guncelleme", f["guncelleme"]},
           {"gonderen", gonderen(f)},
           {"alici", alici(f)},
           {"matrah", f["matrah"]},
           {"kdv", f["kdv"]},
           {"gecersiz", gecersiz(f)},
           {"gecersiz_neden", gecersiz(f) ? gecersizNeden(f) : ""},
           {"cari", cariBlogu(cariler, f, false)},
           {"stok_tipi", f.value("stok_tipi", "")},
           {"notlar", f["notlar"]},
           {"belge",
            {{"var", belgeVar(f, QStringLiteral("pdf"))},
             {"uzak", f["kaynak"] == "INTEGRATION"},
             {"xml", belgeVar(f, QStringLiteral("xml"))},
             {"anahtar", anahtar(f)}}},
           {"otomatik", {{"pazaryeri", f.value("pazaryeri", "")}}}};
    // An incoming invoice without approval data gets no "onay" key at all, so a client must test
    // for its presence instead of expecting an empty block.
    if (!giden && f.contains("onay"))
        s["onay"] = {{"durum", f["onay"]["durum"]}, {"akis", f["onay"]["akis"]}, {"atanan", Json()}};
    if (giden) {
        // Counts down from seven days after the invoice date: dated three days ago leaves 4, dated
        // seven or more days ago leaves 0 and cancelling is no longer offered. Without the lower
        // bound an old invoice would report negative days.
        const qint64 gun =
            std::max<qint64>(0, 7 - QDate::fromString(fMetin(f, "tarih"), Qt::ISODate).daysTo(demoBugun()));
        s["iptal"] = {{"uygun", gun > 0 && !gecersiz(f)},
                      {"neden", gun > 0 ? "" : "İptal süresi doldu."},
                      {"kalan_gun", gun}};
    }
    return s;
}

// The flat row with English field names that the older server sends. detayJson also starts from
// it, so a key added here appears in the details of both servers as well.
Json satirEski(const Json &f) {
    return {{"id", f["id"]},
            {"direction", f["yon"] == "giden" ? "outgoing" : "incoming"},
            {"invoice_number", f["no"]},
            {"issue_date", f["tarih"]},
            {"currency_code", f["para_birimi"]},
            {"status_code", f["status_code"]},
            {"invoice_type", f["tip"]},
            {"scenario", f["senaryo"]},
            {"total_amount", f["tutar"]},
            {"payable_amount", f["tutar"]},
            {"source", f["kaynak"]},
            {"invoice_uuid", f["uuid"]},
            {"envelope_id", f["zarf"]},
            {"created_at", f["olusturma"]},
            {"updated_at", f["guncelleme"]},
            {"tax_excluded_amount", f["matrah"]},
            {"tax_amount", f["kdv"]},
            {"notes", f["notlar"]},
            {"karsi_taraf", f["karsi"]["unvan"]},
            {"karsi_vkn", f["karsi"]["vkn"]}};
}

// Builds the detail in layers: first the old row, then the few fields both servers share, then the
// newer server's nested blocks. The newer answer therefore holds many values twice, once flat and
// once nested, and both copies are read from the same record.
Json detayJson(const DemoVeri &veri, const Json &f, const DemoIstek &istek, bool eski, const QDate &bugun) {
    Json d = satirEski(f);
    d["yon"] = f["yon"];
    d["sender_title"] = gonderen(f)["unvan"];
    d["receiver_title"] = alici(f)["unvan"];
    d["response_status"] = f["yanit"];
    d["gib_status_code"] = f["gib_kodu"];
    d["status_description"] = "";
    // The older server's answer ends here, without rights, lines or blocks. Fields meant for both
    // servers have to be set above this point.
    if (eski)
        return d;
    d["durum"] = {{"kod", f["status_code"]}, {"yanit", f["yanit"]}};
    d["gecersiz"] = {{"deger", gecersiz(f)}, {"neden", gecersiz(f) ? gecersizNeden(f) : ""}};
    d["taraflar"] = {{"gonderen", gonderen(f)}, {"alici", alici(f)}};
    d["tutarlar"] = {{"para_birimi", f["para_birimi"]},
                     {"matrah", f["matrah"]},
                     {"kdv", f["kdv"]},
                     {"toplam", f["tutar"]},
                     {"odenecek", f["tutar"]},
                     {"iskonto_toplam", 0},
                     {"kdv_dokumu", f["kdv_dokumu"]}};
    d["satirlar"] = f["satirlar"];
    Json kartlar = Json::array();
    // Repeats the lines that are tied to a stock card as a list of cards, so two lines with one
    // card give two entries. Where the line holds no card data, the name comes from the line and
    // the code is made from the id: card 12 becomes "STK-12", with an empty barcode.
    for (const Json &s : f["satirlar"])
        if (fTam(s, "stok_kart_id") > 0)
            kartlar.push_back(
                {{"id", s["stok_kart_id"]},
                 {"ad", s.contains("stok_kart") ? s["stok_kart"]["ad"] : s["ad"]},
                 {"kod", s.contains("stok_kart")
                             ? s["stok_kart"]["kod"]
                             : Json(std8(QStringLiteral("STK-%1").arg(fTam(s, "stok_kart_id"))))},
                 {"barkod", s.contains("stok_kart") ? s["stok_kart"]["barkod"] : Json("")},
                 {"tutar", s["satir_net"]},
                 {"kdv_orani", s["kdv_orani"]},
                 {"miktar", s["miktar"]}});
    d["stok_kartlari"] = kartlar;
    const bool giden = f.value("yon", "") == "giden";
    if (!giden && f.contains("onay")) {
        // Converting to std::string needs a text here and throws on another type, so a record that
        // has an approval block must also hold its flow state as text.
        const std::string akis = f["onay"]["akis"];
        d["onay"] = {{"akis", {{"durum", akis}, {"sanal", false}}},
                     {"gecmis", f["onay"].value("gecmis", Json::array())},
                     {"gib_yanit", gibYanit(bugun, f)},
                     {"eylemler", {{"neden", ""}, {"web_yolu", ""}}}};
    }
    if (giden)
        d["iptal"] = {{"uygun", !gecersiz(f)},
                      {"neden", ""},
                      {"web_yolu", std8(QStringLiteral("/faturalar/detay?id=%1").arg(fTam(f, "id")))},
                      {"kalan_gun", 7}};
    // The temporary account view lives to the end of this statement. That is long enough, as
    // cariBlogu returns an object of its own and keeps no pointer into the view.
    d["cari"] = cariBlogu(CariBakisi(veri), f, true);
    d["belgeler"] = {{"pdf",
                      {{"var", belgeVar(f, QStringLiteral("pdf"))},
                       {"kaynak", f["kaynak"] == "MANUAL" ? "disk" : "entegrator"}}},
                     {"xml", {{"var", belgeVar(f, QStringLiteral("xml"))}}},
                     {"ubl", {{"var", belgeVar(f, QStringLiteral("ubl"))}}},
                     {"html", {{"var", belgeVar(f, QStringLiteral("html"))}}},
                     {"csv", {{"var", true}}},
                     {"anahtar", anahtar(f)}};
    d["teknik"] = {{"uuid", f["uuid"]},
                   {"zarf", f["zarf"]},
                   {"saglayici", "tye"},
                   {"saglayici_etiket", "Trendyol e-Faturam"},
                   {"kaynak", f["kaynak"]},
                   {"gib_durum_kodu", f["gib_kodu"]},
                   {"gib_durum_aciklama", "Başarıyla tamamlandı"},
                   {"yanit", f["yanit"]},
                   {"olusturma", f["olusturma"]},
                   {"guncelleme", f["guncelleme"]}};
    d["otomatik"] = {{"pazaryeri", f.value("pazaryeri", "")}};
    d["izinler"] = izinler(istek);
    if (!giden)
        d["stok_tipi"] = f.value("stok_tipi", "");
    // Sent as text, while the record holds a number. It is the change counter and not the stamp
    // that a note write compares, which is in "guncelleme".
    d["surum"] = std8(QString::number(fTam(f, "surum")));
    return d;
}

// An empty search text matches whatever it is compared with, so a caller that wants no result for
// an empty query has to test for that itself, as the account search does by asking for two
// characters.
bool icerir(const QString &metin, const QString &aranan) {
    return aranan.isEmpty() || metin.contains(aranan, Qt::CaseInsensitive);
}

// Gives a shared null value when the key is missing. The const operator[] of the JSON library must
// not be used with a missing key, while the reference returned here is good in both cases, since
// the null is static and outlives the call.
const Json &altAlan(const Json &f, const char *k) {
    static const Json kBos;
    const auto it = f.find(k);
    return it == f.end() ? kBos : *it;
}

// Each character case folded on its own, as QString's case-insensitive search compares them: a
// text folded once then searches case-sensitively, and keeps its length.
QString harfleriKatla(QString metin) {
    // Folding the whole string at once could change its length, as full Unicode folding turns "ß"
    // into "ss". The filter cuts the invoice number off the folded text by the length of the
    // original number, so that length must not change.
    for (QChar &c : metin)
        c = c.toCaseFolded();
    return metin;
}

// fMetin, fSayi and fTam of a value already found.
QString metinDegeri(const Json &v) {
    // Null becomes empty text and a string is taken without its quotes. Other values are written
    // as JSON, so the number 12 reads as "12".
    return v.is_null() ? QString() : QString::fromStdString(v.is_string() ? v.get<std::string>() : v.dump());
}
double sayiDegeri(const Json &v) {
    return v.is_number() ? v.get<double>() : metinDegeri(v).toDouble();
}
// A number passes through double, which drops a fraction (12.7 becomes 12) and is exact for whole
// numbers up to 2 to the power of 53. Text that is no whole number gives 0.
qint64 tamDegeri(const Json &v) {
    return v.is_number() ? qint64(v.get<double>()) : metinDegeri(v).toLongLong();
}

} // namespace

std::shared_ptr<FaturaDizini> faturaDizini() {
    // A code, a day or a currency is one of a few hundred texts: each is turned into a QString once.
    auto ortak = std::make_shared<std::unordered_map<std::string, QString>>();
    // Turns one invoice into the flat record that sorting and filtering work on. The text table is
    // captured by shared pointer, so it lives as long as a copy of this reader does and keeps its
    // texts from one reading of the list to the next.
    const auto oku = [ortak](const Json &f) {
        const auto paylas = [&ortak](const Json &v) -> QString {
            if (v.is_null())
                return {};
            if (!v.is_string())
                return QString::fromStdString(v.dump());
            const std::string &m = v.get_ref<const std::string &>();
            // The QString returned shares its characters with the one in the table, as Qt copies
            // them only when one side is changed. Thousands of invoices in one currency thus hold
            // a single text. It pays for values that repeat; numbers, titles and creation times
            // are converted without it.
            auto it = ortak->find(m);
            if (it == ortak->end())
                it = ortak->emplace(m, QString::fromStdString(m)).first;
            return it->second;
        };
        // One walk over the record's keys (a lookup per field would walk them again for each),
        // told apart by their first letter.
        FaturaKaydi k{};
        // The record points into the invoice array and does not own the invoice. Deleting an
        // invoice can shift the ones after it, which is why readers call guncelle with the current
        // list version before they use the index.
        k.f = &f;
        // These four are remembered during the walk and read after it, because the fields made
        // from them combine several keys and the order of keys should not matter. They stay null
        // when the invoice lacks the key.
        const Json *karsi = nullptr, *onay = nullptr, *id = nullptr, *yanit = nullptr;
        QString olusturma;
        for (auto it = f.begin(); it != f.end(); ++it) {
            const std::string &a = it.key();
            const Json &v = it.value();
            // A new field has to go under the case of its key's first letter, otherwise the
            // comparison is not reached and the field keeps its default. Keys that no case names
            // are passed over, and fields missing from the invoice stay zero or empty.
            switch (a.empty() ? '\0' : a[0]) {
            case 'i':
                if (a == "id")
                    id = &v;
                break;
            case 'c':
                if (a == "cari_id")
                    k.cariId = tamDegeri(v);
                break;
            case 't':
                if (a == "tutar")
                    k.tutar = sayiDegeri(v);
                else if (a == "tarih")
                    k.tarih = paylas(v);
                else if (a == "tip")
                    k.tip = paylas(v);
                break;
            case 'm':
                if (a == "matrah")
                    k.matrah = sayiDegeri(v);
                break;
            case 'k':
                if (a == "kdv")
                    k.kdv = sayiDegeri(v);
                else if (a == "kaynak")
                    k.kaynak = paylas(v);
                else if (a == "karsi")
                    karsi = &v;
                break;
            case 'y':
                if (a == "yon")
                    k.yon = paylas(v);
                else if (a == "yanit")
                    yanit = &v;
                break;
            case 'o':
                if (a == "olusturma")
                    olusturma = metinDegeri(v);
                else if (a == "onay")
                    onay = &v;
                break;
            case 'n':
                if (a == "no")
                    k.no = metinDegeri(v);
                break;
            case 's':
                if (a == "senaryo")
                    k.senaryo = paylas(v);
                else if (a == "status_code")
                    k.durum = paylas(v);
                break;
            case 'b':
                if (a == "belge_tipi")
                    k.belgeTipi = paylas(v);
                break;
            case 'p':
                if (a == "para_birimi")
                    k.paraBirimi = paylas(v);
                break;
            default:
                break;
            }
        }
        k.id = id ? tamDegeri(*id) : 0;
        // As gecersiz(f), from what the walk found.
        k.gecersiz = k.durum == u"305" || k.durum == u"100" || k.durum == u"105" ||
                     (yanit && yanit->is_string() && yanit->get_ref<const std::string &>() == "REJECTED");
        // Kept apart from the approval text, so that an invoice with an approval block but no
        // state in it differs from one with no block. The approval filter and counters ask for
        // this flag first.
        k.onayVar = onay != nullptr;
        if (onay && onay->is_object())
            k.onay = paylas(altAlan(*onay, "durum"));
        // The first ten characters are the day: "2024-05-01 10:22:33" gives "2024-05-01", which
        // the filter compares as text with the days of the request.
        k.olusturmaGunu = olusturma.left(10);
        // The default sort key is the creation time followed by the id padded to nine digits.
        // Within the same second, id 10 becomes "000000010" and sorts above "000000009"; without
        // the padding, "9" would come after "10" as text.
        k.sira = olusturma + (id ? metinDegeri(*id) : QString()).rightJustified(9, u'0');
        const QString unvan = karsi ? fMetin(*karsi, "unvan") : QString();
        // The number has to stay in front, since the number filter searches the leading part of
        // this text as long as k.no. The space keeps the end of the number and the start of the
        // title from joining into one word.
        k.arama = harfleriKatla(k.no + u' ' + unvan);
        k.vknArama = harfleriKatla((karsi ? fMetin(*karsi, "vkn") : QString()) + u' ' + unvan);
        return k;
    };
    // The orders of the list: by a key, ties in the list's order; newest entered first without one.
    using Sira = FaturaDizini::Sira;
    // The keys are views into the record's own text, not copies. The record must therefore be
    // taken by reference, as a by-value parameter would be gone before the view is read.
    const auto tarih = [](const FaturaKaydi &k) {
        return QStringView(k.tarih);
    };
    const auto tutar = [](const FaturaKaydi &k) {
        return k.tutar;
    };
    const auto no = [](const FaturaKaydi &k) {
        return QStringView(k.no);
    };
    // An order has a text key or a number key, one of which is left empty, and a flag that is true
    // for descending. The entry under the empty name is the default order, by creation time and id
    // with the newest first.
    std::map<QString, Sira> siralar{
        {QStringLiteral("tarih_artan"), Sira{tarih, {}, false}},
        {QStringLiteral("tarih_azalan"), Sira{tarih, {}, true}},
        {QStringLiteral("tutar_artan"), Sira{{}, tutar, false}},
        {QStringLiteral("tutar_azalan"), Sira{{}, tutar, true}},
        {QStringLiteral("no_artan"), Sira{no, {}, false}},
        {QStringLiteral("no_azalan"), Sira{no, {}, true}},
        {QString(), Sira{[](const FaturaKaydi &k) { return QStringView(k.sira); }, {}, true}}};
    return std::make_shared<FaturaDizini>(oku, std::move(siralar));
}

DemoFaturalar::Donem faturaDonemi(DemoVeri &veri, FaturaDurumu &d, const QDate &bas, const QDate &bit) {
    // The index may date from before a write, so it is brought up to the current list version
    // before its records are read.
    d.dizin->guncelle(liste(veri), d.listeSurumu);
    // As the list's filter compares them: the days as texts.
    const QString ilk = bas.toString(Qt::ISODate), son = bit.toString(Qt::ISODate);
    DemoFaturalar::Donem donem;
    for (const FaturaKaydi &k : d.dizin->kayitlar()) {
        const bool giden = k.yon == u"giden";
        // The totals are a single lira sum per direction, so invoices in other currencies are left
        // out instead of being added unconverted. Void ones are left out as well, and so is a
        // record whose direction is neither of the two.
        if (k.gecersiz || k.paraBirimi != u"TRY" || k.tarih < ilk || k.tarih > son ||
            (!giden && k.yon != u"gelen"))
            continue;
        DemoToplam &t = giden ? donem.giden : donem.gelen;
        t.tutar += k.tutar;
        ++t.adet;
    }
    return donem;
}

namespace {

// The list's filters, read from the request once.
struct FaturaSuzgeci {
    // An empty text means that the filter was not given and lets every invoice through. The
    // direction is the exception, as it falls back to a default and so always narrows the list.
    QString yon, q, faturaNo, vkn, tip, senaryo, durum, kaynak, belgeTipi, onay;
    QString faturaBas, faturaBit, olusturmaBas, olusturmaBit;
    qint64 cari = 0;

    explicit FaturaSuzgeci(const DemoIstek &i) {
        const auto q_ = [&i](const char *k) {
            return i.sorguDegeri(QString::fromLatin1(k)).trimmed();
        };
        // A list asked for without a direction shows incoming invoices. Unlike the search texts,
        // the direction and the codes below are compared exactly, so their letter case counts.
        yon = q_("yon").isEmpty() ? QStringLiteral("gelen") : q_("yon");
        // The texts looked for are compared case folded, as the records' texts are kept.
        q = harfleriKatla(q_("q"));
        faturaNo = harfleriKatla(q_("fatura_no"));
        vkn = harfleriKatla(q_("vkn"));
        tip = q_("tip");
        senaryo = q_("senaryo");
        durum = q_("durum");
        kaynak = q_("kaynak");
        // The chip has two known choices: "efatura" means the type EINVOICE, and another non-empty
        // value is taken as EARCHIVE. With no chip the document type is not filtered.
        if (const QString cip = q_("tip_cipi"); !cip.isEmpty())
            belgeTipi = cip == u"efatura" ? QStringLiteral("EINVOICE") : QStringLiteral("EARCHIVE");
        onay = q_("onay");
        // Text that is no number gives 0, and the filter applies only above 0, so a malformed
        // account id leaves the list unfiltered.
        cari = q_("cari_id").toLongLong();
        faturaBas = q_("fatura_bas");
        faturaBit = q_("fatura_bit");
        olusturmaBas = q_("olusturma_bas");
        olusturmaBit = q_("olusturma_bit");
    }

    // Whether the invoice passes the filters but the chips' own (the document type of the outgoing
    // list, the approval state of the incoming one), which their counters ignore.
    bool cipsizUyar(const FaturaKaydi &k) const {
        // Takes a view so that a part of the folded text can be searched without being copied.
        // Both sides are folded already, so the plain case-sensitive search is enough.
        const auto icinde = [](QStringView metin, const QString &aranan) {
            return aranan.isEmpty() || metin.contains(aranan);
        };
        // The number is where the folded "q" text begins: folding keeps a text's length.
        if (k.yon != yon || !icinde(k.arama, q) ||
            !icinde(QStringView(k.arama).left(k.no.size()), faturaNo) || !icinde(k.vknArama, vkn))
            return false;
        // Codes must match exactly, with one addition: asking for the status "IPTAL" also finds
        // code 305. The text searched for "vkn" above holds the title after the tax number, so
        // part of a title finds invoices through that filter too.
        if ((!tip.isEmpty() && k.tip != tip) || (!senaryo.isEmpty() && k.senaryo != senaryo) ||
            (!durum.isEmpty() && k.durum != durum && !(durum == u"IPTAL" && k.durum == u"305")) ||
            (!kaynak.isEmpty() && k.kaynak != kaynak))
            return false;
        if (cari > 0 && k.cariId != cari)
            return false;
        // Both ends of each range are included, and an open end is simply not tested. The creation
        // bounds are compared with the day alone, so an invoice entered late on the last day is
        // still in.
        return (faturaBas.isEmpty() || k.tarih >= faturaBas) &&
               (faturaBit.isEmpty() || k.tarih <= faturaBit) &&
               (olusturmaBas.isEmpty() || k.olusturmaGunu >= olusturmaBas) &&
               (olusturmaBit.isEmpty() || k.olusturmaGunu <= olusturmaBit);
    }
    // The chips' own filter.
    bool cipUyar(const FaturaKaydi &k) const {
        return (belgeTipi.isEmpty() || k.belgeTipi == belgeTipi) &&
               (onay.isEmpty() || (k.onayVar && k.onay == onay));
    }
};

DemoYanit listeYanit(DemoVeri &veri, const FaturaDurumu &d, FaturaDizini &dizin, const DemoIstek &i) {
    // Has to come before the records and the order are read. The version tells the index whether a
    // write has passed since its last reading.
    dizin.guncelle(liste(veri), d.listeSurumu);
    const std::vector<FaturaKaydi> &kayitlar = dizin.kayitlar();
    const FaturaSuzgeci suzgec(i);
    // The older server knows no counters, so the request for them is ignored there and the walk
    // below skips the counting.
    const bool sayac = !d.eskiSunucu && i.sorguDegeri(QStringLiteral("sayac")) == u"1";
    // One walk in the order asked for: the page's invoices, and the chips' counters (the filter
    // without the chip's own choice) on the way.
    std::vector<quint32> secilen;
    qint64 tumu = 0, efatura = 0, earsiv = 0, bekleyen = 0, onaylanan = 0, reddedilen = 0;
    // Positions are collected in the order of the walk, so the selection is already sorted and the
    // page below is a plain slice of it.
    for (const quint32 yer : dizin.sira(i.sorguDegeri(QStringLiteral("siralama")))) {
        const FaturaKaydi &k = kayitlar[yer];
        if (!suzgec.cipsizUyar(k))
            continue;
        // The chip decides what is listed but not what is counted. With the e-invoice chip chosen,
        // "earsiv" still shows how many invoices the other chip would bring.
        if (suzgec.cipUyar(k))
            secilen.push_back(yer);
        if (!sayac)
            continue;
        ++tumu;
        efatura += k.belgeTipi == u"EINVOICE";
        earsiv += k.belgeTipi == u"EARCHIVE";
        if (k.onayVar) {
            bekleyen += k.onay == u"PENDING";
            onaylanan += k.onay == u"APPROVED";
            reddedilen += k.onay == u"REJECTED";
        }
    }
    // A missing or unreadable limit reads as 0 and is raised to 1, so a client has to name its
    // page size. More than 200 is cut to 200, and the page number starts at 1.
    const qint64 limit = std::clamp<qint64>(i.sorguDegeri(QStringLiteral("limit")).toLongLong(), 1, 200);
    const qint64 sayfa = std::max<qint64>(1, i.sorguDegeri(QStringLiteral("sayfa")).toLongLong());
    Json items = Json::array();
    const CariBakisi cariler(veri);
    // Page 3 with a limit of 20 covers positions 40 to 59. A page past the end starts beyond the
    // selection and gives an empty list, not an error.
    for (qint64 k = (sayfa - 1) * limit; k < qint64(secilen.size()) && k < sayfa * limit; ++k) {
        const Json &f = *kayitlar[secilen[size_t(k)]].f;
        items.push_back(d.eskiSunucu ? satirEski(f) : satirYeni(cariler, f));
    }
    // The page goes into the answer and the answer into its envelope by move: a copy of each
    // took a third of a request.
    Json veriJson{{"items", std::move(items)}, {"toplam", secilen.size()}, {"sayfa", sayfa}};
    if (d.eskiSunucu)
        return zarfBasari(std::move(veriJson));
    veriJson["sayfa_boyutu"] = limit;
    // Rounds up: 41 invoices at 20 a page give (41 + 19) / 20 = 3 pages. An empty list still has
    // one page.
    veriJson["sayfa_sayisi"] = std::max<qint64>(1, (qint64(secilen.size()) + limit - 1) / limit);
    if (sayac) {
        qint64 gelen = 0, giden = 0, gecersizAdet = 0;
        // These two count the whole store and ignore the filters, whereas the chips' counters
        // follow the filters and the void count below follows the chip as well. Three scopes thus
        // meet in one block.
        for (const FaturaKaydi &k : kayitlar)
            (k.yon == u"giden" ? giden : gelen)++;
        for (const quint32 yer : secilen)
            gecersizAdet += kayitlar[yer].gecersiz;
        const Json cipler{{"tumu", tumu},        {"efatura", efatura},    {"earsiv", earsiv},
                          {"PENDING", bekleyen}, {"APPROVED", onaylanan}, {"REJECTED", reddedilen}};
        veriJson["sayaclar"] = {
            {"gelen", gelen}, {"giden", giden}, {"cipler", cipler}, {"durum", {{"gecersiz", gecersizAdet}}}};
    }
    if (i.sorguDegeri(QStringLiteral("toplam")) == u"1") {
        // Each currency's sums, in the order the currencies first come in the list's order.
        struct Para {
            QString birim;
            qint64 adet = 0;
            double toplam = 0, matrah = 0, kdv = 0;
        };
        std::vector<Para> paralar;
        qint64 gecersizler = 0;
        // The sums run over the entire selection, not over the page shown. Void invoices are
        // counted apart and add nothing to the amounts.
        for (const quint32 yer : secilen) {
            const FaturaKaydi &k = kayitlar[yer];
            if (k.gecersiz) {
                ++gecersizler;
                continue;
            }
            // Linear search is enough for the handful of currencies, and the vector keeps them in
            // the order in which they were first met.
            auto p = std::find_if(paralar.begin(), paralar.end(),
                                  [&k](const Para &x) { return x.birim == k.paraBirimi; });
            if (p == paralar.end())
                p = paralar.insert(paralar.end(), Para{k.paraBirimi});
            ++p->adet;
            p->toplam += k.tutar;
            p->matrah += k.matrah;
            p->kdv += k.kdv;
        }
        Json para = Json::object();
        for (const Para &p : paralar)
            para[std8(p.birim)] = {{"adet", p.adet},
                                   {"toplam", p.toplam},
                                   {"odenecek", p.toplam},
                                   {"matrah", p.matrah},
                                   {"kdv", p.kdv}};
        veriJson["toplamlar"] = {{"para", para}, {"gecersiz_adet", gecersizler}};
    }
    veriJson["izinler"] = izinler(i);
    return zarfBasari(std::move(veriJson));
}

DemoYanit ozetYanit(DemoVeri &veri, const FaturaDurumu &d, const DemoIstek &i) {
    // The month is cut from the stored day of the state, so "this month" follows the demo's own
    // date and not the machine's clock.
    const QString buAy = d.bugun.toString(QStringLiteral("yyyy-MM"));
    qint64 gelen = 0, giden = 0, gelenAy = 0, gidenAy = 0, bekleyen = 0;
    Json paraGelen = Json::object(), paraGiden = Json::object(), paraBekleyen = Json::object();
    std::map<QString, Json> aylar;
    Json sonBekleyen = Json::array(), sonGiden = Json::array();
    // Adds an invoice to a per-currency sum. A currency not seen before starts from 0.0, so
    // amounts of different currencies are not mixed.
    const auto ekle = [](Json &m, const Json &f) {
        const std::string k = f["para_birimi"];
        m[k] = m.value(k, 0.0) + fSayi(f, "tutar");
    };
    for (const Json &f : liste(veri)) {
        const bool gidenMi = f["yon"] == "giden";
        (gidenMi ? giden : gelen)++;
        const QString ay = fMetin(f, "tarih").left(7);
        if (ay == buAy) {
            (gidenMi ? gidenAy : gelenAy)++;
            ekle(gidenMi ? paraGiden : paraGelen, f);
        }
        // Keeps the current month and the eleven before it: with today in 2024-06, the first month
        // kept is 2023-07. The texts compare correctly because the year comes first and the month
        // has two digits.
        if (d.bugun.addMonths(-11).toString(QStringLiteral("yyyy-MM")) <= ay) {
            // The map creates a null entry for a new month, which the next test fills with zeros.
            // A month without invoices gets no entry, so the series sent may have gaps.
            Json &a = aylar[ay];
            if (a.is_null())
                a = {{"ay", std8(ay)},
                     {"gelen", 0},
                     {"giden", 0},
                     {"gelen_tutar", Json::object()},
                     {"giden_tutar", Json::object()}};
            a[gidenMi ? "giden" : "gelen"] = a[gidenMi ? "giden" : "gelen"].get<qint64>() + 1;
            ekle(a[gidenMi ? "giden_tutar" : "gelen_tutar"], f);
        }
        const Json kisa{{"id", f["id"]},
                        {"fatura_no", f["no"]},
                        {"taraf", f["karsi"]["unvan"]},
                        {"tarih", f["tarih"]},
                        {"para_birimi", f["para_birimi"]},
                        {"tutar", f["tutar"]},
                        {"status_code", f["status_code"]}};
        if (!gidenMi && f.contains("onay") && f["onay"]["durum"] == "PENDING") {
            ++bekleyen;
            ekle(paraBekleyen, f);
            sonBekleyen.push_back(kisa);
        }
        if (gidenMi)
            sonGiden.push_back(kisa);
    }
    // The latest first, five of each.
    for (Json *l : {&sonBekleyen, &sonGiden}) {
        // Ordered by day alone, and the stable sort leaves invoices of the same day in the order
        // of the store. The cut to five has to follow the sort, otherwise it would keep the first
        // five stored.
        std::stable_sort(l->begin(), l->end(), [](const Json &a, const Json &b) {
            return fMetin(a, "tarih") > fMetin(b, "tarih");
        });
        if (l->size() > 5)
            l->erase(l->begin() + 5, l->end());
    }
    Json aylik = Json::array();
    // The map is ordered by its "yyyy-MM" key, so the months come out from the oldest to the
    // newest without another sort.
    for (const auto &[ay, a] : aylar)
        aylik.push_back(a);
    Json v{{"gelen_toplam", gelen},
           {"giden_toplam", giden},
           {"gelen_bu_ay", gelenAy},
           {"giden_bu_ay", gidenAy},
           {"bekleyen_onay", {{"adet", bekleyen}, {"tutar", paraBekleyen}}},
           {"aylik", aylik},
           {"son_bekleyen_gelen", sonBekleyen},
           {"son_giden", sonGiden},
           {"izinler", izinler(i)}};
    if (!d.eskiSunucu)
        v["para"] = {{"gelen_ay", paraGelen}, {"giden_ay", paraGiden}};
    return zarfBasari(v);
}

// The filter bar's lists as a newer server sends them: code and label, in the order they are
// offered.
Json kodEtiketler(std::initializer_list<std::pair<const char *, const char *>> l) {
    Json a = Json::array();
    for (const auto &[kod, etiket] : l)
        a.push_back({{"kod", kod}, {"etiket", etiket}});
    return a;
}

// The limits told to the client here are enforced elsewhere in the code: 200 invoices in the ZIP
// route, 500 in the bulk delete and 5000 characters in notuYaz. A change to one of them needs both
// places.
DemoYanit seceneklerYanit(const DemoIstek &i) {
    return zarfBasari(
        {{"surum", 1},
         {"tipler",
          kodEtiketler(
              {{"SATIS", "Satış"}, {"IADE", "İade"}, {"TEVKIFAT", "Tevkifat"}, {"ISTISNA", "İstisna"}})},
         {"senaryolar",
          kodEtiketler({{"TEMELFATURA", "Temel"}, {"TICARIFATURA", "Ticari"}, {"EARSIVFATURA", "e-Arşiv"}})},
         {"durumlar", kodEtiketler({{"10", "İşleniyor"},
                                    {"20", "Dok. Hazırlanıyor"},
                                    {"29", "Dok. Hatası"},
                                    {"30", "Oluşturuldu"},
                                    {"40", "GİB'e Gönderildi"},
                                    {"50", "Yanıt Bekleniyor"},
                                    {"100", "Reddediliyor"},
                                    {"105", "Reddedildi"},
                                    {"200", "Onaylanıyor"},
                                    {"205", "Onaylandı"},
                                    {"305", "İptal Edildi"},
                                    {"405", "Hatalı"},
                                    {"MANUEL", "Manuel Yüklenen"}})},
         {"kaynaklar", kodEtiketler({{"INTEGRATION", "Entegrasyon"}, {"MANUAL", "Manuel"}})},
         {"onay_durumlari", Json::array({"PENDING", "APPROVED", "REJECTED"})},
         {"web",
          {{"genel", "/faturalar"},
           {"gelen", "/faturalar/gelen"},
           {"giden", "/faturalar/giden"},
           {"irsaliye", "/faturalar/irsaliye"},
           {"ayarlar", "/ayarlar/e-fatura"}}},
         {"limitler", {{"zip", 200}, {"toplu_sil", 500}, {"not", 5000}}},
         {"entegrasyon", {{"var", true}, {"kontor_destegi", true}}},
         {"otomatik_sutun", true},
         {"izinler", izinler(i)}});
}

DemoYanit belgeYanit(const Json &f, const QString &format) {
    static const QStringList kBicimler{QStringLiteral("pdf"), QStringLiteral("xml"), QStringLiteral("ubl"),
                                       QStringLiteral("html"), QStringLiteral("csv")};
    // The order of these three checks decides the answer: first an unknown format (422), then an
    // invoice with no document at all (404), then a format this invoice lacks (422). An e-Arşiv
    // invoice asked for as XML reaches the third check, which names the formats it does have.
    if (!kBicimler.contains(format))
        return zarfHata(422, QStringLiteral("Bu belge biçimi desteklenmiyor."),
                        Json{{"data", {{"kod", "gecersiz_format"}}}});
    if (!belgeVar(f, QStringLiteral("pdf")))
        return zarfHata(404, QStringLiteral("Bu faturanın belgesi bulunamadı."),
                        Json{{"data", {{"kod", "belge_yok"}}}});
    // CSV is let through although belgeVar may refuse it, so an invoice that has a PDF can also be
    // had as CSV. The detail answer likewise marks CSV as present.
    if (!belgeVar(f, format) && format != u"csv")
        return zarfHata(
            422, QStringLiteral("Bu biçimde belge yok."),
            Json{{"data",
                  {{"kod", "format_yok"}, {"alternatifler", Json::array({{{"format", "pdf"}}, "csv"})}}}});
    const auto [bayt, tur] = faturaBelgesi(f, format);
    // UBL is an XML document, so it is saved with the extension "xml" while the request keeps its
    // own format name.
    const QString ad = fMetin(f, "no") + u'.' + (format == u"ubl" ? QStringLiteral("xml") : format);
    DemoYanit y = DemoYanit::ham(bayt, tur);
    // The name is sent in the extended form of the header, as percent-encoded UTF-8, so that
    // letters outside ASCII survive in a header.
    y.baslikEkle("Content-Disposition", "attachment; filename*=UTF-8''" + QUrl::toPercentEncoding(ad));
    y.baslikEkle("x-fatura-belge-anahtari", QByteArray::fromStdString(anahtar(f)));
    y.baslikEkle("x-fatura-kaynak", f["kaynak"] == "MANUAL" ? "disk" : "entegrator");
    return y;
}

DemoYanit topluIndirYanit(DemoVeri &veri, const DemoIstek &i) {
    const QString format =
        jsonMetni(i.alan("format")).isEmpty() ? QStringLiteral("pdf") : jsonMetni(i.alan("format"));
    std::vector<const Json *> secilen;
    // The selection comes in two ways: a list of ids, or a direction with a year and a month. The
    // cap of 200 applies to the ids, and ids with no invoice are passed over without a message.
    if (i.alan("ids").is_array()) {
        if (i.alan("ids").size() > 200)
            return zarfHata(422, QStringLiteral("Çok fazla fatura seçildi."),
                            Json{{"data", {{"kod", "cok_fazla"}, {"azami", 200}}}});
        for (const Json &id : i.alan("ids"))
            if (const Json *f = bul(veri, id.is_number() ? id.get<qint64>()
                                                         : QString::fromStdString(id.dump()).toLongLong()))
                secilen.push_back(f);
    } else {
        // Year 2024 and month 3 give "2024-03", the start of the dates looked for. The padding
        // matters: an unpadded "2024-1" would also be the start of October, November and December.
        const QString ay = QStringLiteral("%1-%2")
                               .arg(fTam(i.govdeJson, "yil"))
                               .arg(fTam(i.govdeJson, "ay"), 2, 10, QChar(u'0'));
        for (const Json &f : liste(veri))
            if (fMetin(f, "yon") == jsonMetni(i.alan("yon")) && fMetin(f, "tarih").startsWith(ay))
                secilen.push_back(&f);
    }
    const bool donem = !i.alan("ids").is_array();
    if (secilen.empty())
        return zarfHata(404, QStringLiteral("Bu dönemde fatura yok."),
                        Json{{"data", {{"kod", "belge_yok"}}}});
    QList<std::pair<QString, QByteArray>> dosyalar;
    QStringList eksik;
    Json eksikIdler = Json::array();
    for (const Json *f : secilen) {
        // An invoice without a document in this format does not fail the download. It is
        // remembered twice, as text for the note in the archive and the header, and as the stored
        // id for the error answer.
        if (!belgeVar(*f, format)) {
            eksik << fMetin(*f, "id");
            eksikIdler.push_back((*f)["id"]);
            continue;
        }
        dosyalar.append({fMetin(*f, "no") + u'.' + (format == u"ubl" ? QStringLiteral("xml") : format),
                         faturaBelgesi(*f, format).first});
    }
    // With nothing to pack, the answer is an error that lists the missing ids instead of an
    // archive holding just a note.
    if (dosyalar.isEmpty())
        return zarfHata(404, QStringLiteral("Belgeler sunucu önbelleğinde yok."),
                        Json{{"data", {{"kod", "belge_yok"}, {"eksik_idler", eksikIdler}}}});
    // A partial archive says so inside itself too, so the user learns of the gaps even where the
    // client does not show the headers.
    if (!eksik.isEmpty())
        dosyalar.append({QStringLiteral("_eksik.txt"), (QStringLiteral("Belgesi alınamayan faturalar: ") +
                                                        eksik.join(QStringLiteral(", ")) + u'\n')
                                                           .toUtf8()});
    DemoYanit y = DemoYanit::ham(zipYaz(dosyalar), "application/zip");
    // Incoming invoices of March 2024 as PDF come as "gelen_2024-03_pdf.zip", while a download by
    // ids has a fixed name because it need not belong to one month.
    const QByteArray ad = donem ? QStringLiteral("%1_%2-%3_%4.zip")
                                      .arg(jsonMetni(i.alan("yon")))
                                      .arg(fTam(i.govdeJson, "yil"))
                                      .arg(fTam(i.govdeJson, "ay"), 2, 10, QChar(u'0'))
                                      .arg(format)
                                      .toUtf8()
                                : QByteArrayLiteral("faturalar.zip");
    y.baslikEkle("Content-Disposition", "attachment; filename=\"" + ad + '"');
    y.baslikEkle("x-fatura-eksik", QByteArray::number(eksik.size()));
    if (!eksik.isEmpty())
        y.baslikEkle("x-fatura-eksik-idler", eksik.join(u',').toLatin1());
    return y;
}

// A write: its right, then its request id. The same id of the same user and path brings the
// first answer back (a note's marked "tekrar"); the same id with another body is refused.
DemoIsleyici yazma(Durum d, const char *yetki, DemoIsleyici isleyici) {
    return [d, yetki, isleyici](const DemoIstek &istek) {
        // The right is checked before the stored answers are looked at, so a user who has lost it
        // meanwhile cannot fetch an earlier answer with an old request id.
        if (!faturaYetkili(istek, yetki))
            return yetkiYok(yetki);
        const QByteArray id = istek.baslik("X-Istek-Kimligi").trimmed();
        if (id.isEmpty())
            return zarfHata(422, QStringLiteral("İstek kimliği eksik."),
                            Json{{"data", {{"kod", "istek_kimligi_gerekli"}}}});
        // User 5 sending id "abc" to "/faturalar/12/not" gives "5|/faturalar/12/not|abc". The same
        // id on another invoice or from another user is thus a different request.
        const QString anahtar = QString::number(istek.kullaniciId.value_or(0)) + u'|' + istek.yol + u'|' +
                                QString::fromLatin1(id);
        // Only the digest of the body is kept, which is enough to tell a true repeat from an id
        // used again with other content, and stays small for large bodies.
        const QByteArray ozet = QCryptographicHash::hash(istek.govde, QCryptographicHash::Sha256);
        if (const auto it = d->yazmalar.constFind(anahtar); it != d->yazmalar.constEnd()) {
            if (it->first != ozet)
                return zarfHata(409, QStringLiteral("Bu istek başka bir içerikle zaten gönderilmiş."),
                                Json{{"data", {{"kod", "istek_kimligi_cakisma"}}}});
            // The mark goes on a copy, so the stored answer remains as it was first given. An
            // answer whose data is not an object is returned unmarked.
            DemoYanit tekrar = it->second;
            if (tekrar.govde.is_object() && tekrar.govde["data"].is_object())
                tekrar.govde["data"]["tekrar"] = true;
            return tekrar;
        }
        DemoYanit yanit = isleyici(istek);
        // Whatever it changed, the list's index reads the invoices again.
        ++d->listeSurumu;
        // Refusals of the handler are stored as well. A client that got a conflict and wants to
        // try again needs a new request id, since the old one brings the same refusal back.
        d->yazmalar.insert(anahtar, {ozet, yanit});
        return yanit;
    };
}

// A route of a newer server: an older one answers it with an HTML 404.
DemoIsleyici yeni(Durum d, DemoIsleyici isleyici) {
    return [d, isleyici](const DemoIstek &istek) {
        // The switch is read at each request and not when the route is registered, so changing it
        // takes effect at once. As this wrapper is the outermost one, the older server answers 404
        // even to a user without the right.
        if (d->eskiSunucu)
            return DemoYanit::ham("<html><body><h1>404 Not Found</h1></body></html>",
                                  "text/html; charset=utf-8", 404);
        return isleyici(istek);
    };
}

// The work is passed as a function so that it does not run at all without the right. It is called
// before this function returns, which is why the routes may capture their locals by reference.
DemoYanit okuma(const DemoIstek &istek, const std::function<DemoYanit()> &is) {
    if (!faturaYetkili(istek, "invoices.view"))
        return yetkiYok("invoices.view");
    return is();
}

// Decides on one invoice and records the outcome in the caller's counters, so that the single and
// the bulk delete follow the same rules. A refusal raises one counter in "atlanan", a success
// raises "silindi", and the answer returned serves the single delete.
DemoYanit silmeKarari(DemoVeri &veri, qint64 id, Json &atlanan, qint64 &silindi) {
    Json *f = bul(veri, id);
    if (!f) {
        atlanan["bulunamadi"] = atlanan.value("bulunamadi", 0) + 1;
        return zarfHata(404, QStringLiteral("Fatura bulunamadı."), Json{{"data", {{"kod", "bulunamadi"}}}});
    }
    if ((*f)["kaynak"] != "MANUAL") {
        atlanan["entegrasyon"] = atlanan.value("entegrasyon", 0) + 1;
        return zarfHata(422, QStringLiteral("Entegrasyon yoluyla gelen faturalar silinemez."),
                        Json{{"data", {{"kod", "entegrasyon_faturasi"}}}});
    }
    // An invoice marked as paid is kept, because the payment entry on the account refers to it and
    // has to be taken back first.
    if (f->value("odendi", false)) {
        atlanan["bagli_odeme"] = atlanan.value("bagli_odeme", 0) + 1;
        return zarfHata(409, QStringLiteral("Cari'de 'Ödendi' kaydı var; önce onu geri alın."),
                        Json{{"data", {{"kod", "bagli_odeme_var"}}}});
    }
    Json &l = liste(veri);
    // Removing the record closes the gap in the array, so f must not be used after this statement.
    // The comparison is on the id, not on the pointer.
    l.erase(std::remove_if(l.begin(), l.end(),
                           [id](const Json &x) { return x.value("id", Json(0)) == Json(id); }),
            l.end());
    ++silindi;
    return zarfBasari();
}

void okumalariKaydet(DemoSunucu &s, Durum d) {
    // The routes keep this raw pointer for as long as they exist, so the store must outlive them.
    // The shared state, in contrast, is kept alive by the copies the lambdas hold.
    DemoVeri *veri = &s.veri();
    s.yol("GET", "/faturalar", [veri, d](const DemoIstek &i) {
        return okuma(i, [&] { return listeYanit(*veri, *d, *d->dizin, i); });
    });
    s.yol("GET", "/faturalar/ozet",
          [veri, d](const DemoIstek &i) { return okuma(i, [&] { return ozetYanit(*veri, *d, i); }); });
    s.yol("GET", "/faturalar/:id", [veri, d](const DemoIstek &i) {
        return okuma(i, [&] {
            const Json *f = bul(*veri, i.parametre(QStringLiteral("id")).toLongLong());
            if (!f)
                return zarfHata(404, QStringLiteral("Fatura bulunamadı."),
                                Json{{"data", {{"kod", "bulunamadi"}}}});
            return zarfBasari(detayJson(*veri, *f, i, d->eskiSunucu, d->bugun));
        });
    });
    s.yol("GET", "/faturalar/secenekler",
          yeni(d, [](const DemoIstek &i) { return okuma(i, [&] { return seceneklerYanit(i); }); }));
    s.yol("GET", "/faturalar/kontor", yeni(d, [d](const DemoIstek &i) {
              return okuma(i, [&] {
                  // Just the exact text "true" asks for a fresh figure. The numbers are the same
                  // either way; the answer differs in no longer claiming to be cached and in
                  // asking for a wait of 60 seconds.
                  const bool tazele = i.sorguDegeri(QStringLiteral("tazele")) == u"true";
                  return zarfBasari(
                      {{"kalan", 1840},
                       {"kullanilan", 3160},
                       {"toplam", 5000},
                       {"son_kullanma", std8(d->bugun.addMonths(7).toString(Qt::ISODate))},
                       {"etiket", "Trendyol e-Faturam"},
                       {"guncelleme", std8(d->bugun.toString(Qt::ISODate) + QStringLiteral(" 09:00:00"))},
                       {"onbellek", !tazele},
                       {"tazele_bekle_sn", tazele ? 60 : 0},
                       {"birim", "kontör"}});
              });
          }));
    s.yol("GET", "/faturalar/cari-ara", yeni(d, [veri](const DemoIstek &i) {
              // Asks for the right to update, not to view, which is the same one the routes that
              // link an invoice to an account need.
              if (!faturaYetkili(i, "invoices.update"))
                  return yetkiYok("invoices.update");
              const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed();
              Json sonuclar = Json::array();
              const Json &cariler = veri->belge(QStringLiteral("cariler"));
              // Fewer than two characters give an empty result, as nearly every account would
              // match. The title and the tax number are searched as one text, and the list stops
              // at 20 accounts in stored order.
              if (cariler.is_array())
                  for (const Json &c : cariler)
                      if (sonuclar.size() < 20 && q.size() >= 2 &&
                          icerir(fMetin(c, "unvan") + u' ' + fMetin(c, "vergi_no"), q))
                          sonuclar.push_back(
                              {{"id", c["id"]},
                               {"ad", c.value("unvan", "")},
                               {"vkn", c.value("vergi_no", "")},
                               {"tip", c.value("cari_tipi", "")},
                               {"tip_etiket",
                                c.value("cari_tipi", "") == "tedarikci" ? "Tedarikçi" : "Müşteri"}});
              return zarfBasari({{"sonuclar", sonuclar}});
          }));
    s.yol("GET", "/faturalar/irsaliye", yeni(d, [d](const DemoIstek &i) {
              return okuma(i, [&] {
                  const QString yon = i.sorguDegeri(QStringLiteral("yon")) == u"giden"
                                          ? QStringLiteral("giden")
                                          : QStringLiteral("gelen");
                  const qint64 limit =
                      std::clamp<qint64>(i.sorguDegeri(QStringLiteral("limit")).toLongLong(), 1, 200);
                  const qint64 sayfa =
                      std::max<qint64>(1, i.sorguDegeri(QStringLiteral("sayfa")).toLongLong());
                  Json secilen = Json::array();
                  qint64 gelen = 0, giden = 0;
                  // Both directions are counted whichever one is listed, so the client can label
                  // both tabs from a single answer.
                  for (const Json &x : d->irsaliyeler) {
                      (x["yon"] == "giden" ? giden : gelen)++;
                      if (fMetin(x, "yon") == yon)
                          secilen.push_back(x);
                  }
                  Json items = Json::array();
                  for (qint64 k = (sayfa - 1) * limit; k < qint64(secilen.size()) && k < sayfa * limit; ++k)
                      items.push_back(secilen[size_t(k)]);
                  return zarfBasari({{"items", items},
                                     {"toplam", secilen.size()},
                                     {"sayfa_boyutu", limit},
                                     {"sayaclar", {{"gelen", gelen}, {"giden", giden}}}});
              });
          }));
    s.yol("GET", "/faturalar/kuyruk", yeni(d, [d, veri](const DemoIstek &i) {
              return okuma(i, [&] {
                  // The queue has no timer of its own here, so its records are brought up to the
                  // clock before they are read. This read therefore changes state, and the list,
                  // the single record and the actions all begin with it.
                  kuyruguIlerlet(*d, *veri);
                  const QString durum = i.sorguDegeri(QStringLiteral("durum"));
                  const qint64 limit =
                      std::clamp<qint64>(i.sorguDegeri(QStringLiteral("limit")).toLongLong(), 1, 200);
                  const qint64 sayfa =
                      std::max<qint64>(1, i.sorguDegeri(QStringLiteral("sayfa")).toLongLong());
                  Json secilen = Json::array();
                  Json sayac{{"bekliyor", 0}, {"isleniyor", 0}, {"kontrol", 0}, {"hata", 0}};
                  for (const Json &k : d->kuyruk) {
                      const std::string ks = k["durum"];
                      // Just the four states named above are counted. Records in another state,
                      // such as cancelled ones, stay out of the counters but can still be listed
                      // with "tumu" or with their own state.
                      if (sayac.contains(ks))
                          sayac[ks] = sayac[ks].get<qint64>() + 1;
                      // Open: still on its way or waiting for the user's check; failed ones
                      // have their own filter.
                      const bool acik = ks == "bekliyor" || ks == "isleniyor" || ks == "kontrol";
                      // An empty filter is not the same as "tumu": it is compared with the state
                      // as it stands and so matches no record that has one.
                      if (durum == u"tumu" || (durum == u"acik" && acik) || fMetin(k, "durum") == durum)
                          secilen.push_back(k);
                  }
                  // Added up after the loop from the finished counters, with the same three states
                  // as the open filter above, so a change to what counts as open has to be made in
                  // both places.
                  sayac["acik"] = sayac["bekliyor"].get<qint64>() + sayac["isleniyor"].get<qint64>() +
                                  sayac["kontrol"].get<qint64>();
                  Json kayitlar = Json::array();
                  for (qint64 k = (sayfa - 1) * limit; k < qint64(secilen.size()) && k < sayfa * limit; ++k) {
                      Json ozet = kuyrukCikti(secilen[size_t(k)]);
                      // The lines and the history are dropped from the list's rows to keep them
                      // short; the route for a single record sends them.
                      ozet.erase("kalemler");
                      ozet.erase("gecmis");
                      kayitlar.push_back(ozet);
                  }
                  return zarfBasari({{"kayitlar", kayitlar},
                                     {"toplam", secilen.size()},
                                     {"sayfa", sayfa},
                                     {"limit", limit},
                                     {"sayac", sayac}});
              });
          }));
    s.yol("GET", "/faturalar/kuyruk/:id", yeni(d, [d, veri](const DemoIstek &i) {
              return okuma(i, [&] {
                  kuyruguIlerlet(*d, *veri);
                  for (const Json &k : d->kuyruk)
                      if (fTam(k, "id") == i.parametre(QStringLiteral("id")).toLongLong()) {
                          Json v = kuyrukCikti(k);
                          v["kullanici"] = "Demo Kullanıcı";
                          v["senaryo"] =
                              k.value("belge_tipi", "") == "EARCHIVE" ? "EARSIVFATURA" : "TEMELFATURA";
                          v["fatura_tipi"] = "SATIS";
                          return zarfBasari(v);
                      }
                  return zarfHata(404, QStringLiteral("Kuyruk kaydı bulunamadı."),
                                  Json{{"data", {{"kod", "bulunamadi"}}}});
              });
          }));
    s.yol("GET", "/faturalar/:id/belge", yeni(d, [veri](const DemoIstek &i) {
              return okuma(i, [&] {
                  const Json *f = bul(*veri, i.parametre(QStringLiteral("id")).toLongLong());
                  if (!f)
                      return zarfHata(404, QStringLiteral("Fatura bulunamadı."),
                                      Json{{"data", {{"kod", "bulunamadi"}}}});
                  // "PDF" and " pdf " are accepted as "pdf", and a missing format means PDF. The
                  // rest of the checking is left to belgeYanit.
                  const QString format = i.sorguDegeri(QStringLiteral("format")).trimmed().toLower();
                  return belgeYanit(*f, format.isEmpty() ? QStringLiteral("pdf") : format);
              });
          }));
    // A POST because the ids travel in the body, but it changes nothing. It therefore needs just
    // the right to view and no request id, and it leaves the list version alone.
    s.yol("POST", "/faturalar/toplu-indir", yeni(d, [veri](const DemoIstek &i) {
              return okuma(i, [&] { return topluIndirYanit(*veri, i); });
          }));
}

void yazmalariKaydet(DemoSunucu &s, Durum d) {
    DemoVeri *veri = &s.veri();
    // Finds the invoice named in the path. The pointer leads into the store, so a handler edits
    // the invoice through it directly, after answering with yok when it is null.
    const auto fatura = [veri](const DemoIstek &i) {
        return bul(*veri, i.parametre(QStringLiteral("id")).toLongLong());
    };
    const auto yok = [] {
        return zarfHata(404, QStringLiteral("Fatura bulunamadı."), Json{{"data", {{"kod", "bulunamadi"}}}});
    };
    s.yol("POST", "/faturalar/:id/not",
          yeni(d, yazma(d, "invoices.update", [fatura, yok](const DemoIstek &i) {
                   Json *f = fatura(i);
                   if (!f)
                       return yok();
                   // The version a note was written from is the invoice's last-update stamp.
                   const QString surum = jsonMetni(i.alan("surum"));
                   // Without a version in the request the check is skipped and the note
                   // overwrites. With one it must equal the stored stamp, so the second of two
                   // users who opened the same note gets a conflict and does not wipe out the
                   // first one's text.
                   if (!surum.isEmpty() && surum != fMetin(*f, "guncelleme"))
                       return zarfHata(409, QStringLiteral("Fatura siz düzenlerken değişti."),
                                       Json{{"data", {{"kod", "guncel_degil"}}}});
                   (*f)["notlar"] = std8(notuYaz(fMetin(*f, "notlar"), jsonMetni(i.alan("notlar"))));
                   // Runs before the answer is built, so the answer carries the new stamp. The
                   // client has to send that "guncelleme" back as "surum" with its next note; the
                   // "surum" in the answer is the change counter.
                   degisti(*f);
                   return zarfBasari({{"notlar", (*f)["notlar"]},
                                      {"surum", std8(QString::number(fTam(*f, "surum")))},
                                      {"guncelleme", (*f)["guncelleme"]},
                                      {"tekrar", false}},
                                     QStringLiteral("Not kaydedildi."));
               })));
    s.yol("POST", "/faturalar/:id/kategori",
          yeni(d, yazma(d, "invoices.update", [fatura, yok](const DemoIstek &i) {
                   Json *f = fatura(i);
                   if (!f)
                       return yok();
                   (*f)["stok_tipi"] = std8(jsonMetni(i.alan("stok_tipi")));
                   // The category is stored as sent, without a check against a list and without a
                   // version, so the last write wins.
                   degisti(*f);
                   return zarfBasari({{"stok_tipi", (*f)["stok_tipi"]}}, QStringLiteral("Kategori atandı."));
               })));
    s.yol("POST", "/faturalar/:id/cari-bagla",
          yeni(d, yazma(d, "invoices.update", [veri, d, fatura, yok](const DemoIstek &i) {
                   Json *f = fatura(i);
                   if (!f)
                       return yok();
                   const qint64 cariId = fTam(i.govdeJson, "cari_id");
                   const Json *c = veri->kayit(QStringLiteral("cariler"), Json(cariId));
                   if (!c)
                       return zarfHata(422, QStringLiteral("Cari bulunamadı."));
                   const Json ad = c->value("unvan", "");
                   // Works on a copy of the invoice, because the loop inside changes the records
                   // of the list and the invoice itself is one of them. The count includes this
                   // invoice if it was not yet on the account.
                   const qint64 baglanan = eslesenleriBagla(liste(*veri), *d, Json(*f), cariId);
                   return zarfBasari({{"cari", {{"id", cariId}, {"ad", ad}}},
                                      {"baglanan", baglanan},
                                      {"olusturuldu", false}},
                                     QStringLiteral("Fatura cariye bağlandı."));
               })));
    s.yol("POST", "/faturalar/:id/cari-ekle-bagla",
          yeni(d, yazma(d, "invoices.update", [veri, d, fatura, yok](const DemoIstek &i) {
                   Json *f = fatura(i);
                   if (!f)
                       return yok();
                   const QString vknMetni = jsonMetni(i.alan("vkn")).trimmed();
                   const QString unvanMetni = jsonMetni(i.alan("unvan")).trimmed();
                   // The errors are gathered by field before the answer is made, so a wrong tax
                   // number and a wrong title are reported together and the form can mark both.
                   Json hatalar = Json::object();
                   bool rakam = true;
                   for (const QChar ch : vknMetni)
                       rakam = rakam && ch.isDigit();
                   // The tax number may be left empty. If given, it must consist of digits and
                   // have a length of 10 or 11: "1234567890" passes, while nine digits or
                   // "12345678A0" do not.
                   if (!vknMetni.isEmpty() && (!rakam || (vknMetni.size() != 10 && vknMetni.size() != 11)))
                       hatalar["vkn"] = Json::array({"VKN 10, TCKN 11 haneli olmalı."});
                   // An empty title is acceptable as long as the invoice names the other party,
                   // since that name then becomes the account's title.
                   const std::string karsiUnvan = (*f)["karsi"].value("unvan", "");
                   if (unvanMetni.isEmpty() && karsiUnvan.empty())
                       hatalar["unvan"] = Json::array({"Ünvan boş olamaz."});
                   if (unvanMetni.size() > 200)
                       hatalar["unvan"] = Json::array({"Ünvan en çok 200 karakter olabilir."});
                   if (!hatalar.empty())
                       return zarfHata(422, QStringLiteral("Girilen bilgileri kontrol edin."),
                                       Json{{"errors", hatalar}});
                   const std::string vkn = std8(vknMetni);
                   const std::string ad = unvanMetni.isEmpty() ? karsiUnvan : std8(unvanMetni);
                   Json &cariler = veri->belge(QStringLiteral("cariler"));
                   if (!cariler.is_array())
                       cariler = Json::array();
                   // An account of the same tax number or title is reused.
                   for (const Json &c : cariler)
                       if ((!vkn.empty() && c.value("vergi_no", "") == vkn) || c.value("unvan", "") == ad) {
                           // The id and the name are copied before the linking starts. Linking
                           // touches the invoices and not the accounts, so the loop over the
                           // accounts stays valid, and the function returns at the first match
                           // anyway.
                           const qint64 cariId = fTam(c, "id");
                           const Json cariAdi = c.value("unvan", "");
                           const qint64 baglanan = eslesenleriBagla(liste(*veri), *d, Json(*f), cariId);
                           return zarfBasari({{"cari", {{"id", cariId}, {"ad", cariAdi}}},
                                              {"baglanan", baglanan},
                                              {"olusturuldu", false}},
                                             QStringLiteral("Mevcut cariye bağlandı."));
                       }
                   // The new id is one above the highest in use, so gaps left by removed accounts
                   // are not filled. Ids 1, 4 and 7 give 8, and an empty list gives 1.
                   qint64 yeniId = 0;
                   for (const Json &c : cariler)
                       yeniId = std::max(yeniId, fTam(c, "id"));
                   ++yeniId;
                   cariler.push_back({{"id", yeniId},
                                      {"cari_tipi", "tedarikci"},
                                      {"unvan", ad},
                                      {"durum", "aktif"},
                                      {"vergi_no", vkn.empty() ? (*f)["karsi"].value("vkn", "") : vkn},
                                      {"bakiye", 0}});
                   const qint64 baglanan = eslesenleriBagla(liste(*veri), *d, Json(*f), yeniId);
                   return zarfBasari({{"cari", {{"id", yeniId}, {"ad", ad}}},
                                      {"baglanan", baglanan},
                                      {"olusturuldu", true}},
                                     QStringLiteral("Cari oluşturuldu ve bağlandı."));
               })));
    s.yol("POST", "/faturalar/:id/sil",
          yeni(d, yazma(d, "invoices.delete", [veri](const DemoIstek &i) {
                   Json atlanan = Json::object();
                   qint64 silindi = 0;
                   DemoYanit y =
                       silmeKarari(*veri, i.parametre(QStringLiteral("id")).toLongLong(), atlanan, silindi);
                   // A refusal is passed on with its own status and message. On success the
                   // skipped counters are still an empty object, because silmeKarari fills them
                   // only when it refuses.
                   if (y.durum != 200)
                       return y;
                   return zarfBasari({{"silindi", silindi}, {"atlanan", atlanan}},
                                     QStringLiteral("Fatura silindi."));
               })));
    s.yol("POST", "/faturalar/toplu-sil",
          yeni(d, yazma(d, "invoices.delete", [veri](const DemoIstek &i) {
                   const Json ids = i.alan("ids");
                   if (!ids.is_array() || ids.empty())
                       return zarfHata(422, QStringLiteral("Fatura seçilmedi."));
                   // Checked before the first deletion, so a request that is too large leaves the
                   // store untouched.
                   if (ids.size() > 500)
                       return zarfHata(422, QStringLiteral("Çok fazla fatura seçildi."),
                                       Json{{"data", {{"kod", "cok_fazla"}, {"azami", 500}}}});
                   Json atlanan{{"entegrasyon", 0}, {"bagli_odeme", 0}, {"bulunamadi", 0}};
                   qint64 silindi = 0;
                   // The single answers are dropped and only the counters matter, so one invoice
                   // that cannot be deleted does not stop the rest. An id sent twice counts once
                   // as deleted and once as not found; an entry that is no number is looked up as
                   // 0.
                   for (const Json &id : ids)
                       silmeKarari(*veri, id.is_number() ? id.get<qint64>() : 0, atlanan, silindi);
                   return zarfBasari({{"silindi", silindi}, {"atlanan", atlanan}},
                                     QStringLiteral("%1 fatura silindi.").arg(silindi));
               })));
    s.yol("POST", "/faturalar/kuyruk/:id/:islem",
          yeni(d, yazma(d, "invoices.create", [d, veri](const DemoIstek &i) {
                   // Has to come before the actions are judged: a record may have moved on since
                   // the client last saw it, and then an action it still offers may no longer
                   // apply.
                   kuyruguIlerlet(*d, *veri);
                   const QString islem = i.parametre(QStringLiteral("islem"));
                   for (Json &k : d->kuyruk) {
                       if (fTam(k, "id") != i.parametre(QStringLiteral("id")).toLongLong())
                           continue;
                       // The permitted actions come from the same output the client receives, so
                       // the offer and the check cannot drift apart. A name missing there is
                       // unknown (422), and one that is present but false does not fit the current
                       // state (409).
                       const Json eylemler = kuyrukCikti(k)["eylemler"];
                       if (!eylemler.contains(std8(islem)))
                           return zarfHata(422, QStringLiteral("Bilinmeyen işlem."));
                       if (!eylemler[std8(islem)].get<bool>())
                           return zarfHata(409, QStringLiteral("Bu kayıt şu an bu işleme uygun değil."),
                                           Json{{"data", {{"kod", "islem_uygun_degil"}}}});
                       // Adds a line to the record's own history with the demo clock's time. It
                       // refers to the record of this round of the loop, so it may be used only
                       // until the handler returns.
                       const auto olay = [&k](const char *ad, const QString &mesaj) {
                           k["gecmis"].push_back(
                               {{"at", std8(demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))},
                                {"olay", ad},
                                {"mesaj", std8(mesaj)}});
                       };
                       if (islem == u"iptal") {
                           // The reason is optional and cut to 500 characters. If it is empty, the
                           // history gets a standard sentence while "iptal_nedeni" stays empty.
                           const QString neden = jsonMetni(i.alan("neden")).trimmed().left(500);
                           k["durum"] = "iptal";
                           k["iptal_nedeni"] = std8(neden);
                           olay("iptal_edildi",
                                neden.isEmpty() ? QStringLiteral("Kullanıcı iptal etti.") : neden);
                           return zarfBasari(
                               Json::object(),
                               k.value("gonderilmis_olabilir", false)
                                   ? QStringLiteral("Kuyruk kaydı iptal edildi. İstek TYE'ye ulaşmış "
                                                    "olabilir; giden faturaları kontrol edin.")
                                   : QStringLiteral("Kuyruk kaydı iptal edildi."));
                       }
                       if (islem == u"taslak") {
                           // The draft number is derived from the record, so record 12 gives draft
                           // 7012. No draft is stored here; the queue record is closed as
                           // cancelled and the number lives on in its history and in the answer.
                           const qint64 taslakId = 7000 + fTam(k, "id");
                           k["durum"] = "iptal";
                           olay("taslaga_cevrildi", QStringLiteral("Taslak #%1 oluşturuldu.").arg(taslakId));
                           return zarfBasari(
                               {{"taslak_id", taslakId},
                                {"url", std8(QStringLiteral("/faturalar/olustur?taslak=%1").arg(taslakId))}},
                               QStringLiteral("Taslak oluşturuldu."));
                       }
                       // "dene" and "gonder": sent again now; the clock carries it on from there.
                       k["durum"] = "isleniyor";
                       // The branches above have returned, so whatever other action is permitted
                       // arrives here and is treated as a new sending. An action newly added to
                       // the permitted ones needs a branch of its own before this point.
                       k["deneme_sayisi"] = fTam(k, "deneme_sayisi") + 1;
                       k["son_deneme"] = std8(demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
                       k["sonraki_deneme"] = "";
                       k["_degisim_ms"] = demoSimdiMs();
                       olay(islem == u"dene" ? "yeniden_deneme" : "elle_gonderim",
                            islem == u"dene"
                                ? QStringLiteral("Yeniden deneme başlatıldı.")
                                : QStringLiteral("Kontrol edildi; TYE'ye yeniden gönderiliyor."));
                       return zarfBasari(Json::object(), islem == u"dene"
                                                             ? QStringLiteral("Yeniden deneme başlatıldı.")
                                                             : QStringLiteral("Fatura gönderime alındı."));
                   }
                   return zarfHata(404, QStringLiteral("Kuyruk kaydı bulunamadı."),
                                   Json{{"data", {{"kod", "bulunamadi"}}}});
               })));
    // The old-server switch, for the desktop's limited view.
    s.yol(
        "POST", "/_demo/fatura",
        [d](const DemoIstek &i) {
            // Every how many issues one goes to the queue (0: none), and a queue step's length; a
            // body that sets neither sets the old-server switch, off unless it says true.
            const Json k = i.alan("kes_kuyruk_araligi"), a = i.alan("kuyruk_adim_ms");
            // Negative values are raised to 0. Both numbers may come in one body, and a value that
            // is not a whole number is ignored as if it were not sent.
            if (k.is_number_integer())
                d->kesKuyrukAraligi = std::max(0, k.get<int>());
            if (a.is_number_integer())
                d->kuyrukAdimMs = std::max<qint64>(0, a.get<qint64>());
            // {"kes_kuyruk_araligi": 3} leaves the switch as it is, while an empty body turns it
            // off. This route is not wrapped in yeni, so it still answers while the server plays
            // the older one and can switch it back.
            if (i.alan("eski_sunucu").is_boolean() || (!k.is_number_integer() && !a.is_number_integer()))
                d->eskiSunucu = i.alan("eski_sunucu") == Json(true);
            return zarfBasari({{"eski_sunucu", d->eskiSunucu},
                               {"kes_kuyruk_araligi", d->kesKuyrukAraligi},
                               {"kuyruk_adim_ms", d->kuyrukAdimMs}});
        },
        Yetki::Acik);
}

} // namespace

// Gives code outside the unnamed namespace the same lookup the routes here use, with null for an
// unknown id.
Json *faturaBul(DemoVeri &veri, qint64 id) {
    return bul(veri, id);
}

bool faturaGecersiz(const Json &f) {
    return gecersiz(f);
}

// Lets routes defined elsewhere go through the same wrapper. Since they pass the same state, they
// share the stored request ids and raise the same list version, without which the index would miss
// their changes.
DemoIsleyici faturaYazma(std::shared_ptr<FaturaDurumu> d, const char *yetki, DemoIsleyici isleyici) {
    return yazma(std::move(d), yetki, std::move(isleyici));
}

void kaydet(DemoSunucu &sunucu) {
    // One state object is shared by all the routes registered below: the queue, the stored
    // answers, the linking rules and the list version have to be the same for each of them. The
    // shared pointers held by the routes keep it alive after this function returns.
    auto durum = std::make_shared<FaturaDurumu>();
    durum->eskiSunucu = sunucu.ayarlar().faturaEskiSunucu;
    // The invoices are made when the store has been loaded, not at registration. The callback
    // keeps a reference to the server and reads the wanted number of invoices when it runs, so the
    // server must outlive it.
    sunucu.yuklenince(
        [durum, &sunucu](DemoVeri &veri) { faturalariUret(*durum, veri, sunucu.ayarlar().faturaSayisi); });
    okumalariKaydet(sunucu, durum);
    yazmalariKaydet(sunucu, durum);
    onayKaydet(sunucu, durum);
    stokKaydet(sunucu, durum);
    kesKaydet(sunucu, durum);
    ozetleriKoy(sunucu, durum);
}

} // namespace tarvix::demo::fatura
