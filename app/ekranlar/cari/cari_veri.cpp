/*
 * Turns the server's JSON for an account into records, and the bank, branch and contact records
 * back into JSON. CariDetay::json drives the reading: it makes sure it has an object, keeps it in
 * ham, then fills the fields one by one and hands nested values to the readers of the smaller
 * records. Several fields accept more than one key, while writing uses a single key for each.
 * Texts are trimmed on the way out, and the bos tests trim too, so a record of blanks counts as
 * empty.
 */
#include "app/ekranlar/cari/cari_veri.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"

#include <QStringList>

namespace tarvix {

namespace {

QString metin(const Json &m, std::string_view anahtar) {
    return crS(azAlan(m, anahtar));
}

// QString::toStdString gives UTF-8, the encoding nlohmann::json expects of its strings.
std::string u8(const QString &s) {
    return s.trimmed().toStdString();
}

// Prefers the "bankalar" list and falls back to the single "banka_adi" and "iban" of the account
// itself. An entry with only a holder is kept, although bos() calls it empty.
QList<CariBanka> bankaListesi(const Json &m) {
    QList<CariBanka> sonuc;
    for (const Json &b : crL(azAlan(m, "bankalar"))) {
        const CariBanka banka = CariBanka::json(b);
        if (!banka.bos() || !banka.hesapSahibi.isEmpty())
            sonuc << banka;
    }
    // Tested after the filter: a list holding nothing but blank entries, such as [{}], still lets
    // the account's own bank name and IBAN through.
    if (!sonuc.isEmpty())
        return sonuc;
    const QString ad = metin(m, "banka_adi");
    const QString iban = metin(m, "iban");
    if (ad.isEmpty() && iban.isEmpty())
        return {};
    return {CariBanka{.bankaAdi = ad, .iban = iban, .hesapSahibi = {}}};
}

// The first key with a value above 0 wins, not the first one present: "risk_limiti" 0 with
// "kredi_limiti" 5000 gives 5000. Zero and negative limits both end as 0, none set.
double riskLimitiOku(const Json &m) {
    for (const char *a : {"risk_limiti", "acik_hesap_risk_limiti", "kredi_limiti"})
        if (const double d = crD(azAlan(m, a)); d > 0)
            return d;
    return 0;
}

// "eposta", or "email" when that key is absent or null.
QString yoksa(const Json &m, const char *a, const char *b) {
    return crS(crYoksa(m, a, b));
}

} // namespace

CariBakiyeOzet CariBakiyeOzet::json(const Json &m) {
    return {.bakiye = crD(azAlan(m, "bakiye")),
            .acilis = crD(azAlan(m, "acilis")),
            .faturaBorc = crD(azAlan(m, "fatura_borc")),
            .faturaAlacak = crD(azAlan(m, "fatura_alacak")),
            .hareketBorc = crD(azAlan(m, "hareket_borc")),
            .hareketAlacak = crD(azAlan(m, "hareket_alacak"))};
}

// Keeps "no summary sent" apart from a summary of zeros: {} gives none, while {"bakiye": 0} gives
// a record whose balance is 0.
std::optional<CariBakiyeOzet> CariBakiyeOzet::oku(const Json &v) {
    const Json m = azM(v);
    if (m.empty())
        return std::nullopt;
    return json(m);
}

// {"id": 7, "name": "A"} gives id 7 with the name "A"; a bare 7 gives id 7 with an empty name. An
// id of 0 or less gives none in both forms.
std::optional<CariRef> CariRef::oku(const Json &v) {
    if (v.is_object()) {
        const qint64 id = crI(azAlan(v, "id"));
        if (id <= 0)
            return std::nullopt;
        return CariRef{id, crIlk(v, {"baslik", "ad", "name"})};
    }
    const qint64 id = crI(v);
    if (id <= 0)
        return std::nullopt;
    return CariRef{id, {}};
}

CariBanka CariBanka::json(const Json &m) {
    return {
        .bankaAdi = metin(m, "banka_adi"), .iban = metin(m, "iban"), .hesapSahibi = metin(m, "hesap_sahibi")};
}

// The IBAN is tested in its normalised form, the same one toJson writes, so what normalises to
// nothing does not make a bank entry.
bool CariBanka::bos() const {
    return bankaAdi.trimmed().isEmpty() && ibanNormal(iban).isEmpty();
}

Json CariBanka::toJson() const {
    return Json{{"banka_adi", u8(bankaAdi)},
                {"iban", ibanNormal(iban).toStdString()},
                {"hesap_sahibi", u8(hesapSahibi)}};
}

CariSube CariSube::json(const Json &m) {
    return {.id = crI(azAlan(m, "id")),
            .subeAdi = metin(m, "sube_adi"),
            .subeKodu = metin(m, "sube_kodu"),
            .yetkiliKisi = metin(m, "yetkili_kisi"),
            .telefon = metin(m, "telefon"),
            .eposta = yoksa(m, "eposta", "email"),
            .postaKodu = metin(m, "posta_kodu"),
            .sehir = metin(m, "sehir"),
            .ilce = metin(m, "ilce"),
            .adres = metin(m, "adres")};
}

// The id is not looked at: a stored branch whose texts have all been cleared is empty as well.
bool CariSube::bos() const {
    for (const QString *s :
         {&subeAdi, &subeKodu, &yetkiliKisi, &telefon, &eposta, &postaKodu, &sehir, &ilce, &adres})
        if (!s->trimmed().isEmpty())
            return false;
    return true;
}

Json CariSube::toJson() const {
    Json j = Json::object();
    // Only a stored branch carries its id; a new one goes out without the key rather than with 0.
    if (id > 0)
        j["id"] = id;
    // Empty texts are written too, so a field that was cleared goes out as "" and is not left out.
    j["sube_adi"] = u8(subeAdi);
    j["sube_kodu"] = u8(subeKodu);
    j["yetkili_kisi"] = u8(yetkiliKisi);
    j["telefon"] = u8(telefon);
    j["eposta"] = u8(eposta);
    j["posta_kodu"] = u8(postaKodu);
    j["sehir"] = u8(sehir);
    j["ilce"] = u8(ilce);
    j["adres"] = u8(adres);
    return j;
}

CariIletisimKisisi CariIletisimKisisi::json(const Json &m) {
    return {.id = crI(azAlan(m, "id")),
            .adSoyad = metin(m, "ad_soyad"),
            .gorev = metin(m, "gorev"),
            .eposta = yoksa(m, "eposta", "email"),
            .telefon = metin(m, "telefon"),
            .telefon2 = yoksa(m, "telefon_2", "telefon2"),
            .notlar = metin(m, "notlar")};
}

// As with branches, an id alone does not make a contact count as filled.
bool CariIletisimKisisi::bos() const {
    for (const QString *s : {&adSoyad, &gorev, &eposta, &telefon, &telefon2, &notlar})
        if (!s->trimmed().isEmpty())
            return false;
    return true;
}

// Writes "eposta" and "telefon_2" whichever spelling the contact was read from, and the id only
// when it is above 0.
Json CariIletisimKisisi::toJson() const {
    Json j = Json::object();
    if (id > 0)
        j["id"] = id;
    j["ad_soyad"] = u8(adSoyad);
    j["gorev"] = u8(gorev);
    j["eposta"] = u8(eposta);
    j["telefon"] = u8(telefon);
    j["telefon_2"] = u8(telefon2);
    j["notlar"] = u8(notlar);
    return j;
}

// Input that is not an object is read as an empty one, so the fields below are still filled from
// missing keys and the call needs no check before it.
CariDetay CariDetay::json(const Json &girdi) {
    const Json m = azM(girdi);
    CariDetay d;
    d.ham = m;
    d.id = crI(azAlan(m, "id"));
    // A "baslik" that is present is taken even when empty; only an absent or null one lets "ad"
    // stand in.
    if (const Json &b = azAlan(m, "baslik"); !b.is_null()) {
        d.baslik = crS(b);
    } else {
        const QString ad = metin(m, "ad");
        // This text is a placeholder, not a name. Kept as the short name, it would win over the
        // title and personal name in gorunenAd.
        d.baslik = ad == u"İsimsiz Cari" ? QString() : ad;
    }
    d.unvan = metin(m, "unvan");
    d.adiSoyadi = metin(m, "adi_soyadi");
    d.tip = cariTipNormal(metin(m, "cari_tipi"));
    d.cariKodu = metin(m, "cari_kodu");
    d.resim = metin(m, "resim");
    d.aktif = crAktif(azAlan(m, "durum"));
    d.yetkiliAdi = crIlk(m, {"yetkili_adi", "yetkili_kisi"});
    d.telefon = crIlk(m, {"telefon", "cep_telefonu"});
    d.telefon2 = crIlk(m, {"telefon2", "cep_telefonu_2"});
    d.sabitTelefon = metin(m, "sabit_telefon");
    d.faks = metin(m, "faks");
    d.eposta = crIlk(m, {"email", "eposta"});
    d.website = metin(m, "website");
    d.digerIletisim = metin(m, "diger_iletisim");
    d.adres = metin(m, "adres");
    d.sevkAdresi = metin(m, "sevk_adresi");
    d.ilce = metin(m, "ilce");
    d.sehir = metin(m, "sehir");
    d.ulke = metin(m, "ulke");
    d.postaKodu = metin(m, "posta_kodu");
    d.vergiNo = metin(m, "vergi_no");
    d.vergiDairesi = metin(m, "vergi_dairesi");
    d.paraBirimi = paraBirimiNormal(metin(m, "para_birimi"));
    d.notlar = metin(m, "notlar");
    d.vergidenMuaf = crB(azAlan(m, "vergiden_muaf"));
    d.acilisBakiyesi = crD(azAlan(m, "acilis_bakiyesi"));
    d.riskLimiti = riskLimitiOku(m);
    d.sabitIskonto = crD(azAlan(m, "sabit_iskonto"));
    d.vadeGun = crI(azAlan(m, "vade_gun"));
    d.bankalar = bankaListesi(m);
    d.siniflandirma1 = CariRef::oku(azAlan(m, "siniflandirma_1"));
    d.siniflandirma2 = CariRef::oku(azAlan(m, "siniflandirma_2"));
    // Contacts and branches are added as they come, blank ones included; unlike the banks, they
    // are not filtered here.
    for (const Json &k : crL(azAlan(m, "iletisim_kisileri")))
        d.iletisimKisileri << CariIletisimKisisi::json(k);
    for (const Json &s : crL(azAlan(m, "subeler")))
        d.subeler << CariSube::json(s);
    // An entry without an id above 0 refers to no record and is dropped, so the list can be
    // shorter than the one sent.
    for (const Json &c : crL(azAlan(m, "yetkili_calisanlar")))
        if (auto ref = CariRef::oku(c))
            d.yetkiliCalisanlar << *ref;
    d.sonHareketTarihi = metin(m, "son_hareket_tarihi");
    d.olusturma = crIlk(m, {"olusturma", "created_at", "tarih"});
    d.guncelleme = crIlk(m, {"guncelleme", "guncelleme_tarihi", "updated_at"});
    d.pasifFatura30g = crI(azAlan(m, "pasif_fatura_30g"));
    d.bakiyeOzet = CariBakiyeOzet::oku(azAlan(m, "bakiye_ozet"));
    return d;
}

QString CariDetay::gorunenAd() const {
    // The raw "ad" comes last and matters when "baslik" was sent empty, as json then never looks
    // at "ad": "baslik" "" with "ad" "Deniz" and no other name shows "Deniz".
    for (const QString &s : {baslik, unvan, adiSoyadi, crMetin(azAlan(ham, "ad")).trimmed()})
        if (!s.isEmpty())
            return s;
    return QStringLiteral("İsimsiz cari");
}

// The landline stands in only when the main number is empty; the second number is not tried, and
// the result can be empty.
QString CariDetay::anaTelefon() const {
    return telefon.isEmpty() ? sabitTelefon : telefon;
}

// The separator goes only between parts that exist: "Kadıköy", "" and "Türkiye" give "Kadıköy /
// Türkiye", and three empty parts give an empty text.
QString CariDetay::bolge() const {
    QStringList parcalar;
    for (const QString &s : {ilce, sehir, ulke})
        if (!s.isEmpty())
            parcalar << s;
    return parcalar.join(QStringLiteral(" / "));
}

} // namespace tarvix
