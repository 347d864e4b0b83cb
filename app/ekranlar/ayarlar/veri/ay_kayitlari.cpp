/*
 * Holds the table of company fields and reads the company, country and group records from the
 * server's JSON. The table drives more than the form: AyFirmaProfili::json walks it to fill its
 * values, and ayFirmaDogrula walks it to check lengths. AyFirmaGorunumu::json assembles the whole
 * screen's data from the profile, country and logo parts. Where the answer lacks a usable logo
 * rule, defaults take its place, so later checks have a limit and a list of extensions to work
 * with.
 */
#include "app/ekranlar/ayarlar/veri/ay_kayitlari.h"

#include "app/core/tr_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <nlohmann/json.hpp>

namespace tarvix {

// Built on the first call and shared afterwards, so the returned reference stays valid for callers
// that loop over it. Keys must stay unique, because ayFirmaAlani stops at the first match and the
// profile stores values by key.
const QList<AyFirmaAlani> &ayFirmaAlanlari() {
    static const QList<AyFirmaAlani> alanlar{
        {QStringLiteral("name"), QStringLiteral("Firma Ünvanı"), 200},
        {QStringLiteral("tax_number"), QStringLiteral("Vergi No"), 20},
        {QStringLiteral("tax_office"), QStringLiteral("Vergi Dairesi"), 100},
        {QStringLiteral("email"), QStringLiteral("Firma E-posta"), 200},
        {QStringLiteral("phone"), QStringLiteral("Firma Telefon"), 20},
        {QStringLiteral("website"), QStringLiteral("Web Sitesi"), 200},
        {QStringLiteral("address"), QStringLiteral("Adres"), 5000},
        {QStringLiteral("city"), QStringLiteral("İl"), 100},
        {QStringLiteral("country"), QStringLiteral("Ülke"), 100},
        {QStringLiteral("kep_address"), QStringLiteral("KEP Adresi"), 200},
        {QStringLiteral("mersis_no"), QStringLiteral("MERSİS No"), 32},
        {QStringLiteral("trade_registry_no"), QStringLiteral("Ticaret Sicil No"), 64},
        {QStringLiteral("district"), QStringLiteral("İlçe"), 100},
        {QStringLiteral("postal_code"), QStringLiteral("Posta Kodu"), 20},
        {QStringLiteral("authorized_name"), QStringLiteral("Yetkili Ad Soyad"), 200},
        {QStringLiteral("authorized_title"), QStringLiteral("Yetkili Ünvan"), 120},
        {QStringLiteral("authorized_email"), QStringLiteral("Yetkili E-posta"), 200},
        {QStringLiteral("authorized_phone"), QStringLiteral("Yetkili Telefon"), 30},
        {QStringLiteral("accounting_email"), QStringLiteral("Muhasebe E-posta"), 200},
        {QStringLiteral("support_email"), QStringLiteral("Destek E-posta"), 200},
        {QStringLiteral("invoice_notes"), QStringLiteral("Fatura Notu / Ek Bilgi"), 20000},
    };
    return alanlar;
}

std::optional<AyFirmaAlani> ayFirmaAlani(const QString &anahtar) {
    for (const AyFirmaAlani &a : ayFirmaAlanlari())
        if (a.anahtar == anahtar)
            return a;
    return std::nullopt;
}

// The code is the one required part: without it there is no country, while a missing name falls
// back to the code. With code "tr" and no name, both become "TR".
std::optional<AyUlke> AyUlke::json(const Json &j) {
    AyUlke u;
    u.kod = crS(azAlan(j, "kod")).toUpper();
    if (u.kod.isEmpty())
        return std::nullopt;
    u.ad = crS(azAlan(j, "ad"));
    if (u.ad.isEmpty())
        u.ad = u.kod;
    u.tel = crS(azAlan(j, "tel"));
    return u;
}

QString AyUlke::etiket() const {
    return tel.isEmpty() ? ad : ad + QStringLiteral(" (+") + tel + u')';
}

AyFirmaProfili AyFirmaProfili::json(const Json &j) {
    AyFirmaProfili p;
    p.firmaNo = crI(azAlan(j, "company_id"));
    p.firmaUid = crS(azAlan(j, "company_uid"));
    p.logo = crS(azAlan(j, "logo"));
    // Each table key gets an entry, so a field added to the table is read here without another
    // change.
    for (const AyFirmaAlani &a : ayFirmaAlanlari())
        p.degerler.insert(a.anahtar, crS(azAlan(j, a.anahtar.toStdString())));
    return p;
}

// The number serves only when the uid is empty, and a number below 1 counts as absent.
QString AyFirmaProfili::kimlik() const {
    if (!firmaUid.isEmpty())
        return firmaUid;
    return firmaNo >= 1 ? QString::number(firmaNo) : QString();
}

AyFirmaGorunumu AyFirmaGorunumu::json(const Json &j) {
    AyFirmaGorunumu g;
    g.profil = AyFirmaProfili::json(azM(azAlan(j, "profil")));
    g.logoUrl = crS(azAlan(j, "logo_url"));
    g.duzenleyebilir = crB(azAlan(j, "duzenleyebilir"));
    // Entries AyUlke::json rejects are left out; the others keep the server's order.
    for (const Json &u : crL(azAlan(j, "ulkeler")))
        if (std::optional<AyUlke> ulke = AyUlke::json(u))
            g.ulkeler.append(*ulke);
    const Json &kural = azAlan(j, "logo_kurali");
    const qint64 bayt = crI(azAlan(kural, "en_fazla_bayt"));
    // A limit below 1 would refuse every file, so it yields to the default of 2097152 bytes.
    g.logoEnFazlaBayt = bayt < 1 ? kLogoVarsayilanBayt : bayt;
    const Json &dosya = azAlan(kural, "dosya");
    if (dosya.is_array())
        for (const Json &e : dosya)
            if (const QString u = crS(e).toLower(); !u.isEmpty())
                g.logoUzantilari.append(u);
    if (g.logoUzantilari.isEmpty())
        g.logoUzantilari = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                            QStringLiteral("webp")};
    return g;
}

// Whole megabytes print without a decimal: 2097152 gives "2 MB". Others are rounded to one decimal
// with a comma: 1572864 / 1048576 is 1.5, giving "1,5 MB".
QString AyFirmaGorunumu::logoSiniriMetni() const {
    const qint64 mb = 1048576;
    if (logoEnFazlaBayt % mb == 0)
        return QString::number(logoEnFazlaBayt / mb) + QStringLiteral(" MB");
    return QString::number(double(logoEnFazlaBayt) / double(mb), 'f', 1).replace(u'.', u',') +
           QStringLiteral(" MB");
}

AyGrup AyGrup::json(const Json &j) {
    AyGrup g;
    g.id = crI(azAlan(j, "id"));
    g.ad = crS(azAlan(j, "name"));
    // The display name is used only when the plain name is empty.
    if (g.ad.isEmpty())
        g.ad = crS(azAlan(j, "display_name"));
    g.aciklama = crS(azAlan(j, "description"));
    g.kullaniciSayisi = crI(azAlan(j, "user_count"));
    g.sistem = crB(azAlan(j, "is_system"));
    return g;
}

} // namespace tarvix
