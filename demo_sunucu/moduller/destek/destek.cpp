// The support endpoints of the server, as the stand-in plays them: the signed-in user's tickets
// (the owner's list is company-wide, "firma_kapsami" true; anyone else sees only their own), the
// newest 300 of a filter with the counts per status and the dictionary; a ticket with its
// conversation (reading it marks the support team's replies read for the ticket's opener); new
// tickets and replies as multipart with their files under "ekler[]" (at most 5, 10 MB each, PNG,
// JPEG, GIF, WEBP or PDF by their leading bytes); closing with a rating and reopening; a file's
// raw bytes; the unread count. Every write is carried out once per "X-Istek-Kimligi" (the same id
// answers its first result marked "tekrar"; another body under it is refused with 409
// "istek_kimligi_cakisma").
//
// POST "/_demo/destek/yanitla" {"id": …, "mesaj"?: …, "durum"?: "cozuldu"} has the support team
// answer a ticket: the ticket becomes "yanitlandi" (or "cozuldu" when asked) and its opener has
// one more unread reply.
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/demo_veri.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/destek/destek_ic.h"

#include <QCryptographicHash>

#include <algorithm>
#include <memory>
#include <variant>

namespace tarvix::demo::destek {

namespace {

// Shared by the four writes wrapped in tekrarsiz. The team's reply route does not go through it,
// so posting there twice adds two replies.
const TekrarKurali kIstekler{.belge = QStringLiteral("destek/istekler"),
                             .alan = "",
                             .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                             .cakismaMesaji =
                                 QStringLiteral("Bu istek kimliği başka bir içerikle kullanılmış."),
                             .govdeyleKarsilastir = true,
                             .tekrarIsaretle = true};

// Caps only the rows sent back; the counts beside them still cover all the matching tickets.
constexpr int kListeSiniri = 300;
// The refusal in gonderiOku has this number written out in its text, so change both together.
constexpr int kEnFazlaEk = 5;
// 10,485,760 bytes; a file of exactly that size still passes, one byte more is refused. The limit
// is also spelled out in the refusal's text.
constexpr qint64 kEnBuyukEk = 10 * 1024 * 1024;

using D = std::shared_ptr<Durum>;
using Is = std::function<DemoYanit(Durum &d, const DemoIstek &i)>;

// JSON strings here are UTF-8 std::string, so each QString goes through this on its way out.
std::string s8(const QString &t) {
    return t.toStdString();
}

// An unset time becomes an empty string, not null: a ticket that was never closed sends
// "kapanma_tarihi" as "".
std::string zaman(const QDateTime &z) {
    return z.isValid() ? s8(z.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : std::string();
}

// The object check comes first because value() throws on JSON that is not an object. A missing
// "access" or "is_owner" counts as not the owner.
bool sahip(const DemoIstek &i) {
    return i.kullanici.is_object() && i.kullanici.value("access", Json::object()).value("is_owner", false);
}

QString kullaniciAdi(const DemoIstek &i) {
    return i.kullanici.is_object() ? QString::fromStdString(i.kullanici.value("name", std::string()))
                                   : QString();
}

// The read and write right for a ticket, used by the list, by bul and by ekVer. A request without
// a user id matches no ticket, not even one stored with acanId 0.
bool gorur(const Talep &t, const DemoIstek &i) {
    return sahip(i) || (i.kullaniciId && t.acanId == *i.kullaniciId);
}

// Narrower than gorur: an owner looking at a colleague's ticket may see it but is not its opener.
// Unread counts and the clearing of unread marks hang on this one.
bool acan(const Talep &t, const DemoIstek &i) {
    return i.kullaniciId && t.acanId == *i.kullaniciId;
}

// The size text takes one of three forms: 900 gives "900 B", 1536 gives (1536 + 512) / 1024 = "2
// KB" by rounding in integers, and 1572864 gives "1,5 MB" with a decimal comma. The bytes
// themselves are not sent here; ekVer serves them by id.
Json ekJson(const Ek &e) {
    const double mb = double(e.boyut) / 1048576.0;
    const QString metin = e.boyut < 1024 ? QStringLiteral("%1 B").arg(e.boyut)
                          : e.boyut < 1048576
                              ? QStringLiteral("%1 KB").arg((e.boyut + 512) / 1024)
                              : QStringLiteral("%1 MB").arg(mb, 0, 'f', 1).replace(u'.', u',');
    return {{"id", e.id},       {"orijinal_ad", s8(e.ad)},  {"mime", e.mime.toStdString()},
            {"boyut", e.boyut}, {"boyut_metni", s8(metin)}, {"gorsel_mi", e.gorsel}};
}

// The view depends on the caller: the unread count is 0 for anyone but the opener. "mesaj_sayisi"
// leaves out the "sistem" lines, so a ticket with one user message and a closing note counts 1.
// "puan" is null until a rating is given.
Json talepJson(const Talep &t, const DemoIstek &i) {
    return {{"id", t.id},
            {"talep_no", s8(t.no)},
            {"konu", s8(t.konu)},
            {"kategori", s8(t.kategori)},
            {"kategori_etiket", s8(etiket("kategoriler", t.kategori))},
            {"oncelik", s8(t.oncelik)},
            {"oncelik_etiket", s8(etiket("oncelikler", t.oncelik))},
            {"durum", s8(t.durum)},
            {"durum_etiket", s8(etiket("durumlar", t.durum))},
            {"mesaj_sayisi", qint64(std::count_if(t.mesajlar.cbegin(), t.mesajlar.cend(),
                                                  [](const Mesaj &m) { return m.tip != u"sistem"; }))},
            {"kullanici_okunmamis", acan(t, i) ? t.okunmamis() : 0},
            {"acan", s8(t.acanAd)},
            {"created_at", zaman(t.olusma)},
            {"son_mesaj_at", zaman(t.sonMesaj())},
            {"puan", t.puan ? Json(*t.puan) : Json(nullptr)},
            {"puan_yorum", s8(t.puanYorum)},
            {"kapanma_tarihi", zaman(t.kapanma)},
            {"kapatilabilir", t.durum != u"kapali"},
            {"yeniden_acilir", t.durum == u"kapali"}};
}

// A message holds only file ids; the details are looked up in d.ekler, and an id with no entry
// there is skipped.
Json mesajJson(const Durum &d, const Mesaj &m) {
    Json ekler = Json::array();
    for (const qint64 id : m.ekler)
        if (const auto it = d.ekler.constFind(id); it != d.ekler.constEnd())
            ekler.push_back(ekJson(*it));
    return {{"id", m.id},           {"gonderen_tip", s8(m.tip)},    {"gonderen_ad", s8(m.ad)},
            {"mesaj", s8(m.metin)}, {"created_at", zaman(m.zaman)}, {"ekler", ekler}};
}

// Handlers wrapped here can rely on uret having run. It is called on every request, so it has to
// tolerate repeated calls. The captured shared pointer keeps the one Durum alive for as long as
// any route holds its handler.
DemoIsleyici sar(D d, Is is) {
    return [d, is](const DemoIstek &i) {
        uret(*d);
        return is(*d, i);
    };
}

// A multipart body is compared by its parts: a resend gets a new boundary.
DemoIstek karsilastirilacak(const DemoIstek &i) {
    // Only this copy is changed; the handler still gets the request as it came. A body that is not
    // multipart is returned untouched.
    DemoIstek k = i;
    if (const auto parcalar = cokParca(i)) {
        Json l = Json::array();
        for (const DemoParca &p : *parcalar)
            l.push_back({s8(p.ad), s8(p.dosyaAdi.value_or(QString())),
                         QCryptographicHash::hash(p.veri, QCryptographicHash::Sha1).toHex().toStdString()});
        // Each part is reduced to its name, file name and a hash of its content. A changed field
        // or file therefore shows as a different body, while the stored record stays small. The
        // parts are in an array, so their order counts too.
        k.govdeJson = Json{{"parcalar", l}};
    }
    return k;
}

// Puts the repeat check inside sar, so the tickets exist before a stored answer is looked up or a
// write is run.
DemoIsleyici tekrarsiz(D d, const QString &tur, Is is) {
    return sar(d, [tur, is](Durum &dd, const DemoIstek &i) {
        const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        // Without an id there is nothing to recognise a resend by, so the write is carried out
        // every time.
        if (kimlik.isEmpty())
            return is(dd, i);
        // The key's scope joins the kind of write and the request path, so one id used for a reply
        // and for a closing does not collide. All changes a write makes must stay inside the
        // callback, since a recognised repeat is answered without them.
        return tekrarsizYaz(dd.sunucu->veri(), kIstekler, tur + u':' + i.yol, kimlik, karsilastirilacak(i),
                            QString(), [&] { return is(dd, i); });
    });
}

// Gives nullptr both for an unknown id and for a ticket the caller may not see, so callers answer
// 404 in either case and do not reveal that it exists. The pointer leads into d.talepler; do not
// keep it across an insertion there. A path id that is not a number is read as 0.
Talep *bul(Durum &d, const DemoIstek &i) {
    const qint64 id = i.parametre(QStringLiteral("id")).toLongLong();
    for (Talep &t : d.talepler)
        if (t.id == id)
            return gorur(t, i) ? &t : nullptr;
    return nullptr;
}

DemoYanit yok() {
    return zarfHata(404, QStringLiteral("Talep bulunamadı."));
}

// Sends the same text twice, as the overall message and under the field's name, for example
// "errors": {"konu": ["…"]}, so a form can show it beside the input.
DemoYanit alanHatasi(const char *alan, const QString &mesaj) {
    return zarfHata(422, mesaj, Json{{"errors", {{alan, Json::array({s8(mesaj)})}}}});
}

// What a write carries before it is accepted: its files have no id and belong to no ticket until
// ekleriKoy stores them.
struct Gonderi {
    QHash<QString, QString> alanlar;
    std::vector<Ek> ekler;
};

// The fields and files of a multipart write, or the refusal of its files.
std::variant<Gonderi, DemoYanit> gonderiOku(Durum &d, const DemoIstek &i) {
    // Nothing in d is changed while reading, so a refusal at any file leaves no half-stored upload
    // and uses up no ids.
    const auto parcalar = cokParca(i);
    if (!parcalar)
        return zarfHata(422, QStringLiteral("Gövde multipart/form-data olmalı."));
    Gonderi g;
    for (const DemoParca &p : *parcalar) {
        // A part without a file name is a text field. Its value is trimmed here, so the length
        // checks in the handlers do not count outer blanks. If a name is repeated, the last value
        // stays.
        if (!p.dosyaAdi) {
            g.alanlar.insert(p.ad, QString::fromUtf8(p.veri).trimmed());
            continue;
        }
        // Files sent under another name are passed over without an error and do not count towards
        // the limit.
        if (p.ad != u"ekler[]")
            continue;
        const QString ad = p.dosyaAdi->trimmed().isEmpty() ? QStringLiteral("dosya") : p.dosyaAdi->trimmed();
        if (p.veri.isEmpty() || p.veri.size() > kEnBuyukEk)
            return alanHatasi("ekler", ad + QStringLiteral(": dosya boş ya da 10 MB'tan büyük."));
        // The type comes from the content, not from the file name or the type the client declared.
        // An empty result means a kind that is not accepted.
        const QByteArray tur = ekTuru(p.veri);
        if (tur.isEmpty())
            return alanHatasi("ekler", ad + QStringLiteral(": yalnız görsel veya PDF eklenebilir."));
        // The id stays 0 until ekleriKoy gives the real one. What passes ekTuru and is not a PDF
        // is treated as an image.
        g.ekler.push_back(Ek{.id = 0,
                             .ad = ad,
                             .mime = tur,
                             .bayt = p.veri,
                             .boyut = p.veri.size(),
                             .gorsel = tur != "application/pdf"});
    }
    // Checked after the loop, so with six files, one of them empty, the caller hears about the
    // empty one first.
    if (int(g.ekler.size()) > kEnFazlaEk)
        return alanHatasi("ekler", QStringLiteral("En fazla 5 dosya eklenebilir."));
    (void)d;
    return g;
}

// Takes the files over into d.ekler and leaves only their ids in the message. The ticket id is
// stored with each file because ekVer decides by it who may fetch the bytes.
void ekleriKoy(Durum &d, Mesaj &m, std::vector<Ek> ekler, qint64 talepId) {
    for (Ek &e : ekler) {
        e.id = d.sonrakiEk++;
        e.talepId = talepId;
        // The id goes into the message before the file is moved from.
        m.ekler.push_back(e.id);
        d.ekler.insert(e.id, std::move(e));
    }
}

// Uses up a message id on each call, so call it only once the write is sure to succeed. The unread
// mark is left at its default; the team's reply route sets it afterwards.
Mesaj yeniMesaj(Durum &d, const QString &tip, const QString &ad, const QString &metin) {
    Mesaj m;
    m.id = d.sonrakiMesaj++;
    m.tip = tip;
    m.ad = ad;
    m.metin = metin;
    m.zaman = demoSimdi();
    return m;
}

DemoYanit liste(Durum &d, const DemoIstek &i) {
    const QString durum = i.sorguDegeri(QStringLiteral("durum"));
    const QString kategori = i.sorguDegeri(QStringLiteral("kategori"));
    const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed();
    // Pointers into d.talepler avoid copying whole conversations; they hold because nothing is
    // added to it during the listing.
    std::vector<const Talep *> uyan;
    QHash<QString, qint64> sayilar;
    qint64 toplam = 0;
    for (const Talep &t : d.talepler) {
        // The number and the subject are searched as one text, so both "DST-100007" and a word of
        // the subject can find a ticket.
        if (!gorur(t, i) || (!kategori.isEmpty() && t.kategori != kategori) ||
            (!q.isEmpty() && !eslesir(t.no + u' ' + t.konu, q)))
            continue;
        // The counts follow the category and the search, not the status chosen.
        ++sayilar[t.durum];
        ++toplam;
        if (durum.isEmpty() || t.durum == durum)
            uyan.push_back(&t);
    }
    // Latest activity first; tickets with equal times keep their stored order.
    std::stable_sort(uyan.begin(), uyan.end(),
                     [](const Talep *a, const Talep *b) { return a->sonMesaj() > b->sonMesaj(); });
    Json items = Json::array();
    // The cut comes after the sort, so the rows dropped are the ones quiet the longest.
    for (size_t n = 0; n < uyan.size() && n < size_t(kListeSiniri); ++n)
        items.push_back(talepJson(*uyan[n], i));
    Json s = Json::object();
    // The states are named one by one so that a state without tickets is sent as 0 rather than
    // left out.
    for (const char *deger : {"acik", "yanitlandi", "beklemede", "cozuldu", "kapali"})
        s[deger] = sayilar.value(QString::fromLatin1(deger), 0);
    s["toplam"] = toplam;
    return zarfBasari(
        Json{{"items", items}, {"sayilar", s}, {"firma_kapsami", sahip(i)}, {"sozluk", sozlukJson()}});
}

DemoYanit detay(Durum &d, const DemoIstek &i) {
    Talep *t = bul(d, i);
    if (!t)
        return yok();
    // Built before the marks are cleared: this answer still tells the opener how many replies were
    // unread, and the next one says 0. Swapping the two steps would make it 0 at once.
    const Json talep = talepJson(*t, i);
    // An owner reading someone else's ticket leaves the opener's unread count as it is.
    if (acan(*t, i))
        for (Mesaj &m : t->mesajlar)
            m.okunmadi = false;
    Json mesajlar = Json::array();
    for (const Mesaj &m : t->mesajlar)
        mesajlar.push_back(mesajJson(d, m));
    return zarfBasari(Json{{"talep", talep}, {"mesajlar", mesajlar}});
}

// All checks come before the first id is taken, so a refused ticket leaves no gap in the numbers
// and no stored file.
DemoYanit olustur(Durum &d, const DemoIstek &i) {
    auto okunan = gonderiOku(d, i);
    if (auto *ret = std::get_if<DemoYanit>(&okunan))
        return *ret;
    Gonderi &g = std::get<Gonderi>(okunan);
    const QString konu = g.alanlar.value(QStringLiteral("konu"));
    const QString metin = g.alanlar.value(QStringLiteral("mesaj"));
    if (konu.size() < 3)
        return alanHatasi("konu", QStringLiteral("Konu en az 3 karakter olmalı."));
    if (metin.size() < 10)
        return alanHatasi("mesaj", QStringLiteral("Mesaj en az 10 karakter olmalı."));
    QString kategori = g.alanlar.value(QStringLiteral("kategori"));
    // An unknown or missing category is not refused but falls back to a default; the priority
    // below works the same way. Both rely on etiket giving an empty label for an unknown value.
    if (etiket("kategoriler", kategori).isEmpty())
        kategori = QStringLiteral("diger");
    QString oncelik = g.alanlar.value(QStringLiteral("oncelik"));
    if (etiket("oncelikler", oncelik).isEmpty())
        oncelik = QStringLiteral("normal");
    Talep t;
    t.id = d.sonrakiTalep++;
    // The visible number follows from the id: ticket 7 becomes "DST-100007".
    t.no = QStringLiteral("DST-%1").arg(100000 + t.id);
    t.konu = konu;
    t.kategori = kategori;
    t.oncelik = oncelik;
    t.acanId = i.kullaniciId.value_or(0);
    t.acanAd = kullaniciAdi(i);
    t.olusma = demoSimdi();
    Mesaj m = yeniMesaj(d, QStringLiteral("kullanici"), t.acanAd, metin);
    // Needs t.id to be set already, since every file records its ticket, and must come before m is
    // moved into the ticket.
    ekleriKoy(d, m, std::move(g.ekler), t.id);
    t.mesajlar.push_back(std::move(m));
    d.talepler.push_back(std::move(t));
    // t has been moved from by now, so the answer reads the stored ticket.
    const Talep &yeni = d.talepler.back();
    return zarfBasari(Json{{"id", yeni.id}, {"talep_no", s8(yeni.no)}}, QStringLiteral("Talebiniz alındı."));
}

DemoYanit yanitla(Durum &d, const DemoIstek &i) {
    Talep *t = bul(d, i);
    if (!t)
        return yok();
    // Refused before the body is read, so a closed ticket gives this answer whatever the files are
    // like.
    if (t->durum == u"kapali")
        return zarfHata(422, QStringLiteral("Kapalı talebe yanıt yazılamaz; önce talebi yeniden açın."));
    auto okunan = gonderiOku(d, i);
    if (auto *ret = std::get_if<DemoYanit>(&okunan))
        return *ret;
    Gonderi &g = std::get<Gonderi>(okunan);
    const QString metin = g.alanlar.value(QStringLiteral("mesaj"));
    // A reply may be a file alone or a text of any length; the minimum of 10 characters holds only
    // for a new ticket.
    if (metin.isEmpty() && g.ekler.empty())
        return alanHatasi("mesaj", QStringLiteral("Mesaj ya da dosya gerekli."));
    Mesaj m = yeniMesaj(d, QStringLiteral("kullanici"), kullaniciAdi(i), metin);
    ekleriKoy(d, m, std::move(g.ekler), t->id);
    t->mesajlar.push_back(std::move(m));
    // The user writing back puts the ticket in the team's court again.
    if (t->durum != u"acik") {
        // Remembered before the status is overwritten. Only a solved ticket gets the reopened
        // note; one that was answered or waiting goes back to "acik" without a line in the
        // conversation.
        const bool cozulmustu = t->durum == u"cozuldu";
        t->durum = QStringLiteral("acik");
        if (cozulmustu)
            t->mesajlar.push_back(
                yeniMesaj(d, QStringLiteral("sistem"), {}, QStringLiteral("Talep yeniden açıldı.")));
    }
    return zarfBasari(Json{{"id", t->mesajlar.back().id}}, QStringLiteral("Mesajınız iletildi."));
}

DemoYanit kapat(Durum &d, const DemoIstek &i) {
    Talep *t = bul(d, i);
    if (!t)
        return yok();
    if (t->durum == u"kapali")
        return zarfHata(422, QStringLiteral("Talep zaten kapalı."));
    const Json puan = i.alan("puan");
    // The rating is optional: null passes, 1 to 5 pass, 0, 6 and 4.5 are refused. The integer test
    // stands before get<int>() because that call would cut 4.5 down to 4.
    if (!puan.is_null() && (!puan.is_number_integer() || puan.get<int>() < 1 || puan.get<int>() > 5))
        return alanHatasi("puan", QStringLiteral("Puan 1 ile 5 arasında olmalı."));
    const Json yorum = i.alan("puan_yorum");
    // Rating and comment are both overwritten at each closing, so closing a reopened ticket
    // without a rating removes the earlier one. The comment is cut to 500 characters; a value that
    // is not a string counts as none.
    t->puan = puan.is_null() ? std::nullopt : std::optional<int>(puan.get<int>());
    t->puanYorum =
        yorum.is_string() ? QString::fromStdString(yorum.get<std::string>()).trimmed().left(500) : QString();
    t->durum = QStringLiteral("kapali");
    t->kapanma = demoSimdi();
    t->mesajlar.push_back(yeniMesaj(d, QStringLiteral("sistem"), {}, QStringLiteral("Talep kapatıldı.")));
    return zarfBasari(Json{{"id", t->id}}, QStringLiteral("Talep kapatıldı."));
}

// Status and closing time are reset, while the rating stays on the ticket until it is closed
// again.
DemoYanit yenidenAc(Durum &d, const DemoIstek &i) {
    Talep *t = bul(d, i);
    if (!t)
        return yok();
    if (t->durum != u"kapali")
        return zarfHata(422, QStringLiteral("Yalnız kapalı talepler yeniden açılabilir."));
    t->durum = QStringLiteral("acik");
    t->kapanma = {};
    // The system line goes in first, so the conversation shows the reopening before the message
    // that came with it.
    t->mesajlar.push_back(
        yeniMesaj(d, QStringLiteral("sistem"), {}, QStringLiteral("Talep yeniden açıldı.")));
    const Json mesaj = i.alan("mesaj");
    // The message is optional here: a missing, non-string or blank one still reopens the ticket.
    // It comes from a JSON body, so unlike yanitla this takes no files.
    if (mesaj.is_string() && !QString::fromStdString(mesaj.get<std::string>()).trimmed().isEmpty())
        t->mesajlar.push_back(yeniMesaj(d, QStringLiteral("kullanici"), kullaniciAdi(i),
                                        QString::fromStdString(mesaj.get<std::string>()).trimmed()));
    return zarfBasari(Json{{"id", t->id}}, QStringLiteral("Talep yeniden açıldı."));
}

DemoYanit ekVer(Durum &d, const DemoIstek &i) {
    const auto it = d.ekler.constFind(i.parametre(QStringLiteral("id")).toLongLong());
    if (it == d.ekler.constEnd())
        return zarfHata(404, QStringLiteral("Dosya bulunamadı."));
    // A file has no rights of its own; they are those of its ticket. Unlike bul, this tells a
    // forbidden file (403) from an unknown one (404).
    for (const Talep &t : d.talepler)
        if (t.id == it->talepId)
            return gorur(t, i)
                       ? DemoYanit::ham(it->bayt, it->mime.isEmpty() ? "application/octet-stream" : it->mime)
                       : zarfHata(403, QStringLiteral("Bu dosyayı görüntüleme yetkiniz yok."));
    return zarfHata(404, QStringLiteral("Dosya bulunamadı."));
}

} // namespace

// Arrays rather than objects, so the order given by secenekler reaches the client.
Json sozlukJson() {
    const auto liste = [](const char *ad) {
        Json l = Json::array();
        for (const auto &[deger, et] : secenekler(ad))
            l.push_back({{"deger", s8(deger)}, {"etiket", s8(et)}});
        return l;
    };
    return {{"kategoriler", liste("kategoriler")},
            {"oncelikler", liste("oncelikler")},
            {"durumlar", liste("durumlar")}};
}

void kaydet(DemoSunucu &s) {
    auto d = std::make_shared<Durum>();
    // Kept as a pointer and used by tekrarsiz at every write that carries an id, so the server
    // must outlive the handlers.
    d->sunucu = &s;
    // Set before uret can run, as both calls to it come later.
    d->sayi = s.ayarlar().destekTalepSayisi;
    // The tickets are made before the first request that reaches one of these routes.
    const DemoSunucu::IlkIstekte ilkIstekte(s);
    s.yuklenince([d](DemoVeri &) { uret(*d); });

    s.yol("GET", "/destek", sar(d, liste));
    // Registered ahead of "/destek/:id", whose pattern this path also fits; keep that order. The
    // sum covers only tickets the caller opened, for an owner too, so it agrees with
    // "kullanici_okunmamis" in the list.
    s.yol("GET", "/destek/okunmamis", sar(d, [](Durum &d, const DemoIstek &i) {
              qint64 adet = 0;
              for (const Talep &t : d.talepler)
                  if (acan(t, i))
                      adet += t.okunmamis();
              return zarfBasari(Json{{"adet", adet}});
          }));
    s.yol("GET", "/destek/ek/:id", sar(d, ekVer));
    s.yol("GET", "/destek/:id", sar(d, detay));
    s.yol("POST", "/destek", tekrarsiz(d, QStringLiteral("talep"), olustur));
    s.yol("POST", "/destek/:id/mesaj", tekrarsiz(d, QStringLiteral("mesaj"), yanitla));
    s.yol("POST", "/destek/:id/kapat", tekrarsiz(d, QStringLiteral("kapat"), kapat));
    s.yol("POST", "/destek/:id/yeniden-ac", tekrarsiz(d, QStringLiteral("yeniden-ac"), yenidenAc));

    s.kokYol("POST", "/_demo/destek/yanitla", [d](const DemoIstek &i) {
        // This route is not wrapped in sar, so it has to make sure of the tickets itself.
        uret(*d);
        // A root route's body is read here: the stand-in parses only those under "/api/mobile".
        const Json g = jsonOku(i.govde);
        // A body that is not an object is read as id 0 instead of failing in value().
        const qint64 id = g.is_object() ? g.value("id", qint64(0)) : 0;
        for (Talep &t : d->talepler) {
            if (t.id != id)
                continue;
            // Without a text of its own the reply gets a ready-made one, so an id alone is enough
            // to try the flow.
            const QString metin =
                g.contains("mesaj") && g["mesaj"].is_string()
                    ? QString::fromStdString(g["mesaj"].get<std::string>())
                    : QStringLiteral("Merhaba, talebinizi inceledik; ayrıntıları aşağıda bulabilirsiniz.");
            Mesaj m = yeniMesaj(*d, QStringLiteral("admin"), QStringLiteral("Tarvix Destek"), metin);
            // This is what raises the opener's unread count; detay clears it when the opener reads
            // the ticket.
            m.okunmadi = true;
            t.mesajlar.push_back(std::move(m));
            // "durum" may move it to solved instead (to try the cards of each state).
            const QString durum = g.contains("durum") && g["durum"].is_string()
                                      ? QString::fromStdString(g["durum"].get<std::string>())
                                      : QString();
            // Only "cozuldu" is honoured; any other value, "kapali" included, ends as
            // "yanitlandi".
            t.durum = durum == u"cozuldu" ? durum : QStringLiteral("yanitlandi");
            return zarfBasari(Json{{"id", t.id}, {"kullanici_okunmamis", t.okunmamis()}});
        }
        return zarfHata(404, QStringLiteral("Talep bulunamadı."));
    });
}

} // namespace tarvix::demo::destek
