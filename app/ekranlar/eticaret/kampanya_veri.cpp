/*
 * Reads the promotions answer into records and posts the writes that stop a campaign or discount
 * or switch a coupon. A read runs from the provider at the end through durum(), which hands the
 * envelope's "data" to KmpDurum::json, and that fills the three lists through the records' own
 * json functions. A write goes through a form builder, yaz() and a message function; durdur() and
 * kuponDurum() chain the three. The client holds only a pointer to the transport, so a write
 * changes no record here and the caller has to reload.
 */
#include "app/ekranlar/eticaret/kampanya_veri.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <chrono>

namespace tarvix {

namespace {

// The figures sit in an object of their own inside a record; KmpRapor::json passes it through azM
// first, so a record without them ends with zeros.
KmpRapor raporu(const Json &m) {
    return KmpRapor::json(azAlan(m, "rapor"));
}

QString s(const Json &m, const char *anahtar) {
    return crS(azAlan(m, anahtar));
}

std::string std8(const QString &m) {
    return m.toStdString();
}

// Receive limit of the read and of both writes alike.
constexpr auto kSure = std::chrono::seconds(60);

} // namespace

KmpRapor KmpRapor::json(const Json &v) {
    const Json m = azM(v);
    return {.siparis = crI(azAlan(m, "siparis")),
            .adet = crD(azAlan(m, "adet")),
            .indirim = crD(azAlan(m, "indirim")),
            .ciro = crD(azAlan(m, "ciro")),
            .sepetOrt = crD(azAlan(m, "sepet_ort"))};
}

// Any other zaman, an empty one included, counts as closed; json() stores the text unchecked.
bool KmpKampanya::acik() const {
    return zaman == u"yayinda" || zaman == u"planli";
}

// kapsam is tested before tur: a "birlikte_al" campaign with kapsam "marka" reads "Seçili
// markalar". An unknown or empty kapsam falls through to the last line, where tur decides.
QString KmpKampanya::kapsamYazi() const {
    if (kapsam == u"kategori")
        return QStringLiteral("Seçili kategoriler");
    if (kapsam == u"marka")
        return QStringLiteral("Seçili markalar");
    if (kapsam == u"urun")
        return QStringLiteral("Seçili ürünler");
    return tur == u"birlikte_al" ? QStringLiteral("Birlikte alınan ürünler") : QStringLiteral("Tüm ürünler");
}

KmpKampanya KmpKampanya::json(const Json &m) {
    KmpKampanya k;
    k.id = crI(azAlan(m, "id"));
    k.ad = s(m, "ad");
    k.tur = s(m, "tur");
    k.turAd = s(m, "tur_ad");
    k.kural = s(m, "kural");
    k.kapsam = s(m, "kapsam");
    k.kapsamAdlar = s(m, "kapsam_adlar");
    k.hedef = s(m, "hedef");
    k.rozet = s(m, "rozet");
    k.baslangic = s(m, "baslangic");
    k.bitis = s(m, "bitis");
    k.zaman = s(m, "zaman");
    k.siteDurum = s(m, "site_durum");
    k.siteHata = s(m, "site_hata");
    k.sart = s(m, "sart");
    k.rapor = raporu(m);
    return k;
}

// Discounts keep their state in durum and say "aktif" where a campaign's zaman says "yayinda", so
// the two tests cannot be swapped.
bool KmpIndirim::acik() const {
    return durum == u"aktif" || durum == u"planli";
}

KmpIndirim KmpIndirim::json(const Json &m) {
    KmpIndirim i;
    i.id = crI(azAlan(m, "id"));
    i.ad = s(m, "ad");
    i.degerYazi = s(m, "deger_yazi");
    i.baslangic = s(m, "baslangic");
    i.bitis = s(m, "bitis");
    i.durum = s(m, "durum");
    i.sonHata = s(m, "son_hata");
    i.urunSayisi = crI(azAlan(m, "urun_sayisi"));
    i.uygulanan = crI(azAlan(m, "uygulanan"));
    i.hatali = crI(azAlan(m, "hatali"));
    i.rapor = raporu(m);
    return i;
}

// tur is held as text, so the comparison is with "1" and not a number; an empty tur makes the
// coupon an amount.
bool KmpKupon::oran() const {
    return tur == u"1";
}

KmpKupon KmpKupon::json(const Json &m) {
    KmpKupon k;
    k.id = crI(azAlan(m, "id"));
    k.kod = s(m, "kod");
    k.baslik = s(m, "baslik");
    k.tur = s(m, "tur");
    k.deger = crD(azAlan(m, "deger"));
    k.altLimit = crD(azAlan(m, "alt_limit"));
    k.baslangic = s(m, "baslangic");
    k.bitis = s(m, "bitis");
    k.adet = crI(azAlan(m, "adet"));
    k.sinirsiz = crB(azAlan(m, "sinirsiz"));
    k.durum = crB(azAlan(m, "durum"));
    k.kullanildi = crI(azAlan(m, "kullanildi"));
    k.kapsam = s(m, "kapsam");
    k.kapsamAdlar = s(m, "kapsam_adlar");
    k.hedef = s(m, "hedef");
    k.kisiLimit = crI(azAlan(m, "kisi_limit"));
    k.birlikte = crB(azAlan(m, "birlikte"));
    k.rapor = raporu(m);
    return k;
}

// The two error texts are read beside the lists and do not stop them: with kupon_hata set, the
// campaigns and discounts are still filled.
KmpDurum KmpDurum::json(const Json &veri) {
    const Json m = azM(veri);
    KmpDurum d;
    d.raporHata = s(m, "rapor_hata");
    d.kuponHata = s(m, "kupon_hata");
    for (const Json &k : crL(azAlan(m, "kampanyalar")))
        d.kampanyalar.append(KmpKampanya::json(k));
    for (const Json &i : crL(azAlan(m, "indirimler")))
        d.indirimler.append(KmpIndirim::json(i));
    for (const Json &k : crL(azAlan(m, "kuponlar")))
        d.kuponlar.append(KmpKupon::json(k));
    return d;
}

KampanyaIstemci::KampanyaIstemci(Kapsayici &oturum) : KampanyaIstemci(ssIstemciProvider(oturum).aktarim()) {}

// Only the address is kept, so the transport has to outlive this client and its running tasks.
KampanyaIstemci::KampanyaIstemci(const EtAktarim &aktarim) : aktarim_(&aktarim) {}

QCoro::Task<KmpDurum> KampanyaIstemci::durum() const {
    ModulIstegi istek{.yol = kYol, .sureler = {.alim = kSure}};
    const Json zarf = co_await aktarim_->zarf(std::move(istek));
    co_return KmpDurum::json(azAlan(zarf, "data"));
}

Json KampanyaIstemci::durdurFormu(const QString &tur, qint64 id) {
    Json f = Json::object();
    f["tur"] = std8(tur);
    f["id"] = std::to_string(id);
    return f;
}

// durum is the state wanted, not the one the record holds; kupon.durum is not read. Switching off
// coupon 12 with code "YAZ" gives tur "kupon", id "12", kod "YAZ", durum "false".
Json KampanyaIstemci::kuponFormu(const KmpKupon &kupon, bool durum) {
    Json f = durdurFormu(QStringLiteral("kupon"), kupon.id);
    f["kod"] = std8(kupon.kod);
    f["durum"] = durum ? "true" : "false";
    return f;
}

// The body and the id are taken by value because they must survive the suspension. A body that is
// not an object posts a form without fields. No id is made here: a caller that repeats a write
// decides whether it goes under the same one.
QCoro::Task<Json> KampanyaIstemci::yaz(Json form, QString kimlik) const {
    HttpForm alanlar;
    if (form.is_object())
        for (auto it = form.begin(); it != form.end(); ++it)
            alanlar.alanlar.append({QString::fromStdString(it.key()), crMetin(it.value())});
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = kDurdurYolu,
                      .govde = std::move(alanlar),
                      .kimlik = std::move(kimlik),
                      .sureler = {.alim = kSure}};
    co_return co_await aktarim_->zarf(std::move(istek));
}

QString KampanyaIstemci::durdurMesaji(const Json &zarf) {
    const QString m = crS(azAlan(zarf, "message"));
    return m.isEmpty() ? QStringLiteral("Durduruldu.") : m;
}

QString KampanyaIstemci::kuponMesaji(const Json &zarf, bool durum) {
    const QString m = crS(azAlan(zarf, "message"));
    if (!m.isEmpty())
        return m;
    return durum ? QStringLiteral("Kupon açıldı.") : QStringLiteral("Kupon kapatıldı.");
}

QCoro::Task<QString> KampanyaIstemci::durdur(QString tur, qint64 id, QString kimlik) const {
    Json form = durdurFormu(tur, id);
    const Json zarf = co_await yaz(std::move(form), std::move(kimlik));
    co_return durdurMesaji(zarf);
}

QCoro::Task<QString> KampanyaIstemci::kuponDurum(KmpKupon kupon, bool durum, QString kimlik) const {
    Json form = kuponFormu(kupon, durum);
    const Json zarf = co_await yaz(std::move(form), std::move(kimlik));
    co_return kuponMesaji(zarf, durum);
}

KampanyaIstemci &kampanyaIstemciProvider(Kapsayici &oturum) {
    return oturum.al<KampanyaIstemci>();
}

// The key is ignored, so any key would fetch the same answer. The client is captured by reference
// and must live as long as the provider.
KampanyaDurumSaglayici::KampanyaDurumSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = kampanyaIstemciProvider(oturum)](int) { return c.durum(); }, etYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(KampanyaDurumSaglayici, kampanyaDurumProvider)

} // namespace tarvix
