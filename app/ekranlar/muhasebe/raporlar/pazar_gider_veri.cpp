/*
 * Turns the server's JSON answer into plain structs and works out totals, table columns and
 * display names from them. PgGiderVerisi::json is the way in: it reads the top-level fields and
 * hands the elements of three lists to the json functions of PgPazaryeri, PgOneri and PgHarcama.
 * The const queries then work on the filled fields alone; nothing is cached, so a changed field
 * shows in the next call.
 */
#include "app/ekranlar/muhasebe/raporlar/pazar_gider_veri.h"

#include "app/ekranlar/ortak/api_zarf.h"

namespace tarvix {

namespace {

// A value that is not an object gives an empty list; with no category names, kategoriSutunlari
// then yields no columns.
QList<std::pair<QString, QString>> adlar(const Json &o) {
    QList<std::pair<QString, QString>> l;
    if (o.is_object())
        for (auto it = o.begin(); it != o.end(); ++it)
            l.append({QString::fromStdString(it.key()), azS(it.value())});
    return l;
}

} // namespace

PgPazaryeri PgPazaryeri::json(const Json &o) {
    PgPazaryeri p;
    p.ad = azS(azAlan(o, "ad"));
    if (const Json &k = azAlan(o, "kategoriler"); k.is_object())
        for (auto it = k.begin(); it != k.end(); ++it)
            p.kategoriler.append({QString::fromStdString(it.key()), azD(it.value())});
    p.gelen = azD(azAlan(azAlan(o, "gelen"), "matrah"));
    p.gider = azD(azAlan(azAlan(o, "gider"), "matrah"));
    const Json &r = azAlan(o, "reklam");
    // ciro stays unset when the field reads as null, which keeps an unknown turnover apart from a
    // turnover of 0; toplamCiro adds an unset one as 0.
    if (const Json &c = azAlan(r, "ciro"); !c.is_null())
        p.ciro = azD(c);
    p.reklamFatura = azD(azAlan(r, "fatura_matrah"));
    p.reklamHarcama = azD(azAlan(r, "harcama_matrah"));
    p.reklamEtkin = azD(azAlan(r, "etkin_matrah"));
    p.harcamaEtkin = azS(azAlan(r, "etkin_kaynak")) == u"harcama";
    return p;
}

double PgPazaryeri::kategori(const QString &anahtar) const {
    for (const auto &[k, v] : kategoriler)
        if (k == anahtar)
            return v;
    return 0;
}

PgOneri PgOneri::json(const Json &o) {
    return {.cariId = azI(azAlan(o, "cari_id")),
            .ad = azS(azAlan(o, "ad")),
            .pazaryeri = azS(azAlan(o, "pazaryeri"))};
}

PgHarcama PgHarcama::json(const Json &o) {
    PgHarcama h;
    h.id = azI(azAlan(o, "id"));
    h.tarih = azS(azAlan(o, "tarih"));
    h.pazaryeri = azS(azAlan(o, "pazaryeri"));
    h.kampanya = azS(azAlan(o, "kampanya"));
    h.aciklama = azS(azAlan(o, "aciklama"));
    h.kaynak = azS(azAlan(o, "kaynak"));
    h.aktarimGrup = azS(azAlan(o, "aktarim_grup"));
    h.tutar = azD(azAlan(o, "tutar"));
    // The object and key tests must come first: indexing a const value is meant for a key that is
    // there.
    h.baskaModulden = o.is_object() && o.contains("modul_aktarim") && !o["modul_aktarim"].is_null();
    return h;
}

// A group id on a row with another kaynak is held back, so such a row never passes for part of a
// spreadsheet import.
QString PgHarcama::excelGrubu() const {
    return kaynak == u"excel" ? aktarimGrup : QString();
}

QString PgHarcama::metin() const {
    QStringList l;
    if (!kampanya.isEmpty())
        l << kampanya;
    if (!aciklama.isEmpty())
        l << aciklama;
    return l.join(QStringLiteral(" · "));
}

PgGiderVerisi PgGiderVerisi::json(const Json &v) {
    PgGiderVerisi d;
    d.bas = azS(azAlan(v, "bas"));
    d.bit = azS(azAlan(v, "bit"));
    // Compared with the JSON boolean itself, so a 1 or the text "true" does not grant writing.
    d.yazabilir = azAlan(v, "yazabilir") == Json(true);
    d.kategoriAdlari = adlar(azAlan(v, "kategori_adlari"));
    // A list of keys: azL would make objects of them.
    if (const Json &g = azAlan(v, "gider_disi"); g.is_array())
        for (const Json &k : g)
            d.giderDisi << azS(k);
    for (const Json &p : azL(azAlan(v, "pazaryerleri")))
        d.pazaryerleri << PgPazaryeri::json(p);
    for (const Json &o : azL(azAlan(v, "oneriler")))
        d.oneriler << PgOneri::json(o);
    for (const Json &h : azL(azAlan(v, "harcamalar")))
        d.harcamalar << PgHarcama::json(h);
    d.pazaryeriAdlari = adlar(azAlan(v, "pazaryeri_adlari"));
    return d;
}

QList<std::pair<QString, QString>> PgGiderVerisi::kategoriSutunlari() const {
    QList<std::pair<QString, QString>> l;
    for (const auto &[k, ad] : kategoriAdlari) {
        if (giderDisi.contains(k))
            continue;
        // A category a marketplace lacks reads as 0, the same as one without an amount, while a
        // negative amount counts. With 0, -5 and 8 at three marketplaces the column is added at
        // the second, and the break keeps it from being added again at the third.
        for (const PgPazaryeri &p : pazaryerleri)
            if (p.kategori(k) != 0) {
                l.append({k, ad});
                break;
            }
    }
    return l;
}

double PgGiderVerisi::toplamGelen() const {
    double t = 0;
    for (const PgPazaryeri &p : pazaryerleri)
        t += p.gelen;
    return t;
}

double PgGiderVerisi::toplamGider() const {
    double t = 0;
    for (const PgPazaryeri &p : pazaryerleri)
        t += p.gider;
    return t;
}

double PgGiderVerisi::toplamCiro() const {
    double t = 0;
    for (const PgPazaryeri &p : pazaryerleri)
        t += p.ciro.value_or(0);
    return t;
}

// A key listed with an empty name is treated like an unlisted one, so the result is blank only for
// a blank key.
QString PgGiderVerisi::pazaryeriAdi(const QString &anahtar) const {
    for (const auto &[k, ad] : pazaryeriAdlari)
        if (k == anahtar && !ad.isEmpty())
            return ad;
    return anahtar;
}

} // namespace tarvix
