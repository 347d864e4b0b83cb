/*
 * Turns the server's replies into the module's value records, and a list query into request
 * parameters. The json() functions read field by field through the lenient readers and put a
 * default where an empty text or an unusable number would otherwise stand. Larger records are
 * built from smaller ones: a recipe's detail reads its "bom" with the same function as a list row,
 * and both lists share one envelope reader. No state is kept here, so the functions can be called
 * in any order.
 */
#include "app/ekranlar/uretim/uretim_veri.h"

#include "app/ekranlar/uretim/uretim_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <algorithm>

namespace tarvix {

namespace {

const Json &urAlan(const Json &m, std::string_view k) {
    return azAlan(m, k);
}

// Anything but an array gives an empty list, and entries without text are dropped, so a caller
// needs no check for blanks. The server's order is kept.
QList<QString> urMetinler(const Json &v) {
    QList<QString> l;
    if (!v.is_array())
        return l;
    for (const Json &e : v)
        if (const QString t = urS(e); !t.isEmpty())
            l.push_back(t);
    return l;
}

// A warning comes as an object or as a plain value. "mesaj" wins over "message" even when its text
// is empty; an object with neither gives the value of its first member. The empty() test has to
// come before begin(), which points at nothing in an empty object.
QString urUyariMetni(const Json &e) {
    if (e.is_object()) {
        if (e.contains("mesaj"))
            return urS(e["mesaj"]);
        if (e.contains("message"))
            return urS(e["message"]);
        return e.empty() ? QString() : urS(e.begin().value());
    }
    return urS(e);
}

} // namespace

QMap<QString, qint64> urSayac(const Json &v) {
    QMap<QString, qint64> m;
    if (!v.is_object())
        return m;
    for (auto it = v.begin(); it != v.end(); ++it)
        m.insert(QString::fromStdString(it.key()), urI(it.value()));
    return m;
}

// Anything but an object leaves the map empty, and var() then answers false for every right.
UrYetki UrYetki::json(const Json &yetki) {
    UrYetki y;
    if (!yetki.is_object())
        return y;
    for (auto it = yetki.begin(); it != yetki.end(); ++it)
        y.haklar.insert(QString::fromStdString(it.key()), urB(it.value()));
    return y;
}

// States not named here, such as "cancelled" or "draft", fall through to the order_manage right,
// and so does a state added later. "paused", for example, needs order_execute.
bool UrYetki::gecis(const QString &hedef) const {
    if (hedef == u"released" || hedef == u"ready")
        return emirSerbest();
    if (hedef == u"in_progress" || hedef == u"paused" || hedef == u"quality_control" || hedef == u"completed")
        return emirYurut();
    return emirYonet();
}

UrOzet UrOzet::json(const Json &veri) {
    UrOzet o;
    const Json &recete = urAlan(veri, "recete");
    o.receteDurum = urSayac(urAlan(recete, "durum"));
    o.receteliUrun = urI(urAlan(recete, "recetel_urun"));
    o.sonReceteler = urL(urAlan(recete, "son"));
    const Json &emir = urAlan(veri, "emir");
    o.acikEmir = urI(urAlan(emir, "acik"));
    o.geciken = urL(urAlan(emir, "geciken"));
    o.yaklasan = urL(urAlan(emir, "yaklasan"));
    o.yetki = UrYetki::json(urAlan(veri, "yetki"));
    // The priority's number is the object's key, which JSON holds as text; wrapping the key in
    // Json lets the same integer reader take it.
    if (const Json &on = urAlan(veri, "oncelikler"); on.is_object())
        for (auto it = on.begin(); it != on.end(); ++it)
            o.oncelikler.insert(int(urI(Json(it.key()))), urS(it.value()));
    // The defaults replace an empty map and are not merged in: a single label from the server is
    // enough to keep them out.
    if (o.oncelikler.isEmpty())
        o.oncelikler = urVarsayilanOncelikler();
    return o;
}

UrRecete UrRecete::json(const Json &o) {
    UrRecete r;
    r.id = urI(urAlan(o, "id"));
    r.kartId = urI(urAlan(o, "stock_card_id"));
    // A version of 0 or below is read as 1.
    r.versiyon = qMax<qint64>(1, urI(urAlan(o, "version")));
    r.kalemSayisi = urI(urAlan(o, "kalem_sayisi"));
    r.ad = urS(urAlan(o, "name"));
    r.durum = urS(urAlan(o, "status"));
    if (r.durum.isEmpty())
        r.durum = QStringLiteral("draft");
    r.urunAd = urS(urAlan(o, "urun_ad"));
    r.urunKod = urS(urAlan(o, "urun_kod"));
    r.ciktiBirim = urS(urAlan(o, "output_unit"));
    // The recipe's own unit comes first, the product's unit only when that is empty.
    if (r.ciktiBirim.isEmpty())
        r.ciktiBirim = urS(urAlan(o, "urun_birim"));
    r.ciktiMiktar = urD(urAlan(o, "output_quantity"));
    // Keeps the output quantity above zero for whoever divides by it: 0 and -2 both become 1,
    // while 0.5 stays.
    if (r.ciktiMiktar <= 0)
        r.ciktiMiktar = 1;
    r.urunStok = urD(urAlan(o, "urun_stok"));
    return r;
}

UrKalem UrKalem::json(const Json &o) {
    UrKalem k;
    k.kartId = urI(urAlan(o, "component_stock_card_id"));
    k.kartAd = urS(urAlan(o, "kart_ad"));
    k.kartKod = urS(urAlan(o, "kart_kod"));
    k.kartBirim = urS(urAlan(o, "kart_birim"));
    k.birim = urS(urAlan(o, "unit"));
    // Needs kartBirim already read, so the card's unit must stay above this step.
    if (k.birim.isEmpty())
        k.birim = k.kartBirim;
    k.not_ = urS(urAlan(o, "notes"));
    k.miktar = urD(urAlan(o, "quantity"));
    k.fire = urD(urAlan(o, "scrap_percentage"));
    k.kartStok = urD(urAlan(o, "kart_stok"));
    k.kartBirimMaliyet = urD(urAlan(o, "kart_birim_maliyet"));
    k.opsiyonel = urB(urAlan(o, "is_optional"));
    // A missing flag counts as true; only one that is sent and reads as false marks the card as
    // gone. contains() must come first, since operator[] on a const object requires the key to
    // exist.
    k.kartVar = !o.is_object() || !o.contains("kart_var") || urB(o["kart_var"]);
    return k;
}

UrAgac UrAgac::json(const Json &o) {
    UrAgac a;
    a.ok = !o.is_object() || !o.contains("ok") || urB(o["ok"]);
    a.miktar = urD(urAlan(o, "miktar"));
    a.hammaddeler = urL(urAlan(o, "hammaddeler"));
    a.yariMamuller = urL(urAlan(o, "yari_mamuller"));
    if (const Json &u = urAlan(o, "uyarilar"); u.is_array())
        for (const Json &e : u)
            if (const QString t = urUyariMetni(e); !t.isEmpty())
                a.uyarilar.push_back(t);
    const Json &maliyet = urAlan(o, "maliyet");
    a.toplam = urSayiVeyaYok(urAlan(maliyet, "toplam"));
    a.birim = urSayiVeyaYok(urAlan(maliyet, "birim"));
    a.giderBirim = urSayiVeyaYok(urAlan(maliyet, "gider_birim"));
    a.eksik = urB(urAlan(maliyet, "eksik"));
    // "message" is read only when there is no "hata" key at all. basarili() wants this text empty,
    // so a reply with "ok" true and a "message" still counts as failed.
    a.hata = o.is_object() && o.contains("hata") ? urS(o["hata"]) : urS(urAlan(o, "message"));
    return a;
}

UrReceteDetay UrReceteDetay::json(const Json &veri) {
    UrReceteDetay d;
    const Json &bom = urAlan(veri, "bom");
    d.recete = UrRecete::json(bom);
    d.notlar = urS(urAlan(bom, "notes"));
    d.aktiflestiren = urS(urAlan(bom, "aktiflestiren_ad"));
    d.aktiflestirme = urS(urAlan(bom, "activated_at"));
    d.urunBirimMaliyet = urD(urAlan(bom, "urun_birim_maliyet"));
    for (const Json &k : urL(urAlan(veri, "kalemler")))
        d.kalemler.push_back(UrKalem::json(k));
    for (const Json &v : urL(urAlan(veri, "versiyonlar")))
        d.versiyonlar.push_back(UrRecete::json(v));
    d.giderler = urL(urAlan(veri, "giderler"));
    // Left unset when the reply has no tree object, so that no tree can be told from a tree whose
    // calculation failed.
    if (const Json &agac = urAlan(veri, "agac"); agac.is_object())
        d.agac = UrAgac::json(agac);
    return d;
}

UrEmir UrEmir::json(const Json &o) {
    UrEmir e;
    e.id = urI(urAlan(o, "id"));
    e.oncelik = urI(urAlan(o, "priority"));
    // A priority below 1 becomes 2, the same value a fresh record has. There is no upper limit: 9
    // stays 9.
    if (e.oncelik < 1)
        e.oncelik = 2;
    e.altSayisi = urI(urAlan(o, "alt_sayisi"));
    e.no = urS(urAlan(o, "order_number"));
    e.durum = urS(urAlan(o, "status"));
    if (e.durum.isEmpty())
        e.durum = QStringLiteral("draft");
    e.birim = urS(urAlan(o, "unit"));
    if (e.birim.isEmpty())
        e.birim = urS(urAlan(o, "urun_birim"));
    e.urunAd = urS(urAlan(o, "urun_ad"));
    e.urunKod = urS(urAlan(o, "urun_kod"));
    e.planBitis = urS(urAlan(o, "planned_end_at"));
    e.ustNo = urS(urAlan(o, "ust_no"));
    e.planlanan = urD(urAlan(o, "planned_quantity"));
    e.uretilen = urD(urAlan(o, "produced_quantity"));
    e.hatali = urD(urAlan(o, "rejected_quantity"));
    return e;
}

// Every other state counts as open, including one this code does not know.
bool UrEmir::acik() const {
    return durum != u"completed" && durum != u"cancelled";
}

UrEmirDetay UrEmirDetay::json(const Json &veri) {
    UrEmirDetay d;
    // The raw order is kept beside the parsed one for fields UrEmir does not carry. It is set
    // first because the record is read from it.
    d.ham = urM(urAlan(veri, "emir"));
    d.emir = UrEmir::json(d.ham);
    d.gecisler = urMetinler(urAlan(veri, "gecisler"));
    const Json &kontrol = urAlan(veri, "kontrol");
    d.kontrolDurum = urS(urAlan(kontrol, "durum"));
    d.kontrolSatirlari = urL(urAlan(kontrol, "satirlar"));
    d.loglar = urL(urAlan(veri, "loglar"));
    d.kayitlar = urL(urAlan(veri, "kayitlar"));
    return d;
}

UrKart UrKart::json(const Json &o) {
    UrKart k;
    k.id = urI(urAlan(o, "id"));
    k.aktifReceteId = urI(urAlan(o, "aktif_recete_id"));
    k.receteSayisi = urI(urAlan(o, "recete_sayisi"));
    k.ad = urS(urAlan(o, "ad"));
    k.kod = urS(urAlan(o, "kod"));
    k.birim = urS(urAlan(o, "birim"));
    k.mevcut = urD(urAlan(o, "mevcut_miktar"));
    return k;
}

UrDepolar UrDepolar::json(const Json &veri) {
    UrDepolar d;
    for (const Json &o : urL(urAlan(veri, "items")))
        d.secenekler.push_back({urI(urAlan(o, "id")), urS(urAlan(o, "ad"))});
    // Taken as sent and not compared with the choices, so it may match none of them.
    d.varsayilan = urI(urAlan(veri, "varsayilan"));
    return d;
}

namespace {
// Takes the first positive number, so "per_page" 0 with "adet" 25 gives 25. The cap is applied
// before the narrowing to int: 20000 gives 10000, and a huge value cannot wrap round.
int sayfaAdedi(const Json &veri) {
    for (const char *alan : {"per_page", "adet"})
        if (const qint64 n = urI(urAlan(veri, alan)); n > 0)
            return int(std::min<qint64>(n, 10000));
    return UrReceteListesi::kVarsayilanAdet;
}

// Both lists come in one envelope; only the row differs.
template <typename T> UrListe<T> listeOku(const Json &veri) {
    // sayfa is not read from the reply and stays 0 here; it has to be filled in from the query
    // that was sent.
    UrListe<T> l;
    for (const Json &o : urL(urAlan(veri, "rows")))
        l.satirlar.push_back(T::json(o));
    l.toplam = urI(urAlan(veri, "total"));
    l.sayac = urSayac(urAlan(veri, "sayac"));
    l.adet = sayfaAdedi(veri);
    return l;
}
} // namespace

UrReceteListesi urReceteListesi(const Json &veri) {
    return listeOku<UrRecete>(veri);
}

UrEmirListesi urEmirListesi(const Json &veri) {
    return listeOku<UrEmir>(veri);
}

QList<std::pair<QString, QString>> UrSorgu::sorgu() const {
    QList<std::pair<QString, QString>> s;
    if (!durum.isEmpty())
        s.push_back({QStringLiteral("durum"), durum});
    // Only the request is trimmed, not the stored text: "abc" and "abc " send the same query but
    // remain different keys for operator== and qHash.
    if (const QString t = q.trimmed(); !t.isEmpty())
        s.push_back({QStringLiteral("q"), t});
    if (sayfa > 0)
        s.push_back({QStringLiteral("sayfa"), QString::number(sayfa)});
    return s;
}

// nullopt keeps the old value, while an empty string clears it. The page is never carried over:
// from page 3, a copy with a new filter starts at page 0, and turning a page means passing the new
// index.
UrSorgu UrSorgu::kopya(std::optional<QString> yeniDurum, std::optional<QString> yeniQ, int yeniSayfa) const {
    UrSorgu s = *this;
    if (yeniDurum)
        s.durum = *yeniDurum;
    if (yeniQ)
        s.q = *yeniQ;
    s.sayfa = yeniSayfa;
    return s;
}

// Queries are the keys of the list providers, so equal ones must hash alike. Hash only fields
// operator== compares; a new field left out here costs collisions but not correctness.
size_t qHash(const UrSorgu &s, size_t tohum) {
    return qHashMulti(tohum, s.durum, s.q, s.sayfa);
}

} // namespace tarvix
