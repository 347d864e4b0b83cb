/*
 * Reads the wizard's server answers into plain values that hold no JSON.
 * TeklifSihirbazVerisi::json takes one customer's answer: the document types first, falling back
 * to the built-in ones, then the default texts, contacts, addresses and the customer's name.
 * TeklifCariAdayi::liste does the same for the items of the customer search. Both drop records
 * whose id is below 1 before they call the single-record readers, which do not check the id
 * themselves.
 */
#include "app/ekranlar/teklif/tkl_sihirbaz.h"

#include "app/ekranlar/ortak/metin_tablosu.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"

#include <QStringList>

namespace tarvix {

namespace {

const QString kSozlesme = QStringLiteral("sozlesme");

// The built-in label of a document type, else none.
QString turEtiketi(const QString &kod) {
    for (const auto &[k, etiket] : tklBelgeTurleri())
        if (k == kod)
            return etiket;
    return {};
}

QString varsayilanEtiketi(const QString &anahtar) {
    return tablodakiMetin(anahtar,
                          {{u"odeme_plani", u"Ödeme planı"},
                           {u"teslim_sekli", u"Teslim şekli"},
                           {u"gecerlilik", u"Geçerlilik"},
                           {u"gecerlilik_gun", u"Geçerlilik (gün)"},
                           {u"banka", u"Banka"},
                           {u"ticari_kosul", u"Ticari koşul"}},
                          anahtar);
}

// Takes either shape: an object from code to label, or an array of bare codes or of objects with a
// code and a label. The contract is left out in both. Any other value gives an empty list, on
// which the caller falls back to the built-in types.
QList<std::pair<QString, QString>> belgeTurleriOku(const Json &v) {
    QList<std::pair<QString, QString>> sonuc;
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            const QString kod = QString::fromStdString(it.key());
            if (kod == kSozlesme)
                continue;
            QString etiket = tklS(it.value());
            if (etiket.isEmpty())
                etiket = turEtiketi(kod);
            // An empty code cannot serve as its own label, so tklBelgeTuruEtiketi supplies one; an
            // array entry with an empty code is dropped instead.
            if (etiket.isEmpty())
                etiket = kod.isEmpty() ? tklBelgeTuruEtiketi(kod) : kod;
            sonuc.append({kod, etiket});
        }
        return sonuc;
    }
    if (!v.is_array())
        return sonuc;
    for (const Json &e : v) {
        QString kod, etiket;
        if (e.is_object()) {
            kod = tklIlk(e, {"kod", "deger"});
            // tklIlk takes pointers here, so the built-in label needs a named Json to point at.
            // The entry's own label stands before it in the list.
            const Json tablodaki(turEtiketi(kod).toStdString());
            etiket = tklIlk({&azAlan(e, "etiket"), &tablodaki});
        } else {
            kod = tklS(e);
            etiket = turEtiketi(kod);
        }
        if (kod.isEmpty() || kod == kSozlesme)
            continue;
        sonuc.append({kod, etiket.isEmpty() ? kod : etiket});
    }
    return sonuc;
}

} // namespace

TeklifCariAdayi TeklifCariAdayi::json(const Json &m) {
    TeklifCariAdayi a{.cariId = crI(azAlan(m, "id")), .ad = tklIlk(m, {"baslik", "unvan", "ad"})};
    // With baslik "Ada", unvan "Ada Ltd", vergi_no "123" and no telephone or e-mail, ad is "Ada"
    // and detay "Ada Ltd · VKN 123". An empty part is not added, so it leaves no stray separator.
    QStringList parcalar;
    if (const QString unvan = tklS(azAlan(m, "unvan")); !unvan.isEmpty() && unvan != a.ad)
        parcalar << unvan;
    if (const QString vkn = tklS(azAlan(m, "vergi_no")); !vkn.isEmpty())
        parcalar << QStringLiteral("VKN ") + vkn;
    if (const QString iletisim = tklIlk(m, {"telefon", "email", "eposta"}); !iletisim.isEmpty())
        parcalar << iletisim;
    a.detay = parcalar.join(QStringLiteral(" · "));
    return a;
}

QList<TeklifCariAdayi> TeklifCariAdayi::liste(const Json &icerik) {
    QList<TeklifCariAdayi> sonuc;
    for (const Json &m : tklL(azAlan(icerik, "items")))
        if (crI(azAlan(m, "id")) >= 1)
            sonuc << json(m);
    return sonuc;
}

TeklifKisi TeklifKisi::json(const Json &m) {
    return {.id = crI(azAlan(m, "id")),
            .ad = tklIlk(m, {"ad_soyad", "ad", "isim"}),
            .gorev = tklS(crYoksa(m, "gorev", "unvan")),
            .telefon = tklIlk(m, {"telefon", "cep_telefonu", "tel"}),
            .eposta = tklIlk(m, {"eposta", "email", "mail"})};
}

TeklifAdres TeklifAdres::json(const Json &m) {
    TeklifAdres a{.id = crI(azAlan(m, "id")), .ad = tklIlk(m, {"sube_adi", "baslik", "ad"})};
    if (a.ad.isEmpty())
        a.ad = QStringLiteral("Adres");
    QStringList yer;
    if (const QString ilce = tklS(azAlan(m, "ilce")); !ilce.isEmpty())
        yer << ilce;
    if (const QString sehir = tklS(crYoksa(m, "sehir", "il")); !sehir.isEmpty())
        yer << sehir;
    // Street "Gül Sk. 3", ilce "Kadıköy" and sehir "İstanbul" give "Gül Sk. 3 — Kadıköy /
    // İstanbul"; without a street the text starts at the district.
    QStringList satir;
    if (const QString adres = tklS(azAlan(m, "adres")); !adres.isEmpty())
        satir << adres;
    if (!yer.isEmpty())
        satir << yer.join(QStringLiteral(" / "));
    a.metin = satir.join(QStringLiteral(" — "));
    return a;
}

TeklifSihirbazVerisi TeklifSihirbazVerisi::json(const Json &icerik) {
    TeklifSihirbazVerisi v;
    v.belgeTurleri = belgeTurleriOku(azAlan(icerik, "belge_turleri"));
    // Also reached when the server offered nothing but the contract, since belgeTurleriOku has
    // already taken that out.
    if (v.belgeTurleri.isEmpty())
        for (const auto &tur : tklBelgeTurleri())
            if (tur.first != kSozlesme)
                v.belgeTurleri << tur;
    const Json &varsayilan = azAlan(icerik, "varsayilanlar");
    if (varsayilan.is_object())
        for (auto it = varsayilan.begin(); it != varsayilan.end(); ++it) {
            const Json &d = it.value();
            // A default is either a text or an object with a title or description; one that reads
            // as empty gets no entry.
            const QString metin = d.is_object() ? tklIlk(d, {"baslik", "aciklama"}) : tklS(d);
            if (!metin.isEmpty())
                v.varsayilanlar.append({varsayilanEtiketi(QString::fromStdString(it.key())), metin});
        }
    for (const Json &m : tklL(azAlan(icerik, "kisiler")))
        if (crI(azAlan(m, "id")) >= 1)
            v.kisiler << TeklifKisi::json(m);
    for (const Json &m : tklL(azAlan(icerik, "adresler")))
        if (crI(azAlan(m, "id")) >= 1)
            v.adresler << TeklifAdres::json(m);
    const Json &cari = azAlan(icerik, "cari");
    // The customer block's own names come before the flat cari_unvan.
    v.cariAd = tklIlk({&azAlan(cari, "baslik"), &azAlan(cari, "unvan"), &azAlan(cari, "ad"),
                       &azAlan(icerik, "cari_unvan")});
    return v;
}

} // namespace tarvix
