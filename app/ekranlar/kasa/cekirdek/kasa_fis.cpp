/*
 * Builds the receipt model from JSON in a flat or a nested shape, or from the till's own day-end
 * structs. KasaFis::json merges the nested object over the outer one and settles the kind of
 * receipt first, because payments, title, items and totals depend on it. A Z report carries its
 * figures as labelled summary lines instead of items, payments and a grand total: zOzeti derives
 * them when the JSON brings none, and zRaporu writes them from the structs. Payment words in
 * several spellings go through KsOdemeTipi, which supplies the printed labels.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include <QDateTime>
#include <QRegularExpression>

namespace tarvix {

namespace {

const QString kZRaporu = QStringLiteral("Z RAPORU");

// A printed text: a list or an object in a text field prints nothing rather than its JSON.
QString yazi(const Json &v) {
    return v.is_object() || v.is_array() ? QString() : ksS(v);
}

// The first key's text as ksIlk finds it, passing over lists and objects.
QString ilkYazi(const Json &m, std::initializer_list<std::string_view> anahtarlar) {
    for (const std::string_view anahtar : anahtarlar) {
        // Asked one key at a time: with all keys in one call, a list under the first would end the
        // search. With "baslik" holding an object and "header" holding "X", the result is "X".
        const Json v = ksIlk(m, {anahtar});
        if (!v.is_null() && !v.is_object() && !v.is_array())
            return ksS(v);
    }
    return {};
}

// Stays optional so that a caller can leave a total unset, where tutar always yields a text.
std::optional<double> ilkSayi(const Json &m, std::initializer_list<std::string_view> anahtarlar) {
    return ksDn(ksIlk(m, anahtarlar));
}

QString tutar(const Json &v) {
    return ksSayi(ksD(v));
}

// The summary of a Z object that came without summary lines.
QList<KsEtiketliMetin> zOzeti(const Json &m) {
    // The order of the appends is the printed order. Lines without a condition appear in every
    // derived summary, even when their field is missing from the object.
    QList<KsEtiketliMetin> ozet;
    const Json donem = azM(azAlan(m, "donem"));
    if (const QString t = yazi(azAlan(donem, "baslangic")); !t.isEmpty())
        ozet.append({QStringLiteral("Dönem başı"), ksTarihSaat(t)});
    if (const QString t = yazi(azAlan(donem, "bitis")); !t.isEmpty())
        ozet.append({QStringLiteral("Dönem sonu"), ksTarihSaat(t)});
    ozet.append({QStringLiteral("Satış adedi"), QString::number(ksI(azAlan(m, "satis_adedi")))});
    ozet.append({QStringLiteral("Brüt satış"), tutar(azAlan(m, "brut_satis"))});
    ozet.append(
        {QStringLiteral("İade (%1)").arg(ksI(azAlan(m, "iade_adedi"))), tutar(azAlan(m, "iade_toplam"))});
    if (ksD(azAlan(m, "indirim")) != 0)
        ozet.append({QStringLiteral("İndirim"), tutar(azAlan(m, "indirim"))});
    ozet.append({QStringLiteral("Net satış"), tutar(azAlan(m, "net_satis"))});
    if (ksD(azAlan(m, "kdv")) != 0)
        ozet.append({QStringLiteral("KDV (dahil)"), tutar(azAlan(m, "kdv"))});
    for (const Json &o : ksL(azAlan(m, "odeme_kirilimi"))) {
        // Skipped only when both figures are zero. A type with sales of 100 fully returned has net
        // 0 but satis 100, so its line stays.
        if (ksD(azAlan(o, "net")) == 0 && ksD(azAlan(o, "satis")) == 0)
            continue;
        QString etiket = yazi(azAlan(o, "etiket"));
        // Without a label of its own, the entry is named from its type word, as the payments of a
        // sale are.
        if (etiket.isEmpty())
            etiket = KsOdemeTipi::etiketi(yazi(azAlan(o, "tip")));
        ozet.append({etiket, tutar(azAlan(o, "net"))});
    }
    const double devreden = ksD(azAlan(m, "devreden_nakit"));
    const double kafe = ksD(azAlan(m, "kafe_nakit"));
    if (devreden != 0)
        ozet.append({QStringLiteral("Devreden nakit"), ksSayi(devreden)});
    // Market cash is shown only beside carried-over or café cash. The contains check must come
    // first: m is const here, and operator[] on a const object requires the key to exist.
    if (m.contains("market_nakit") && (devreden != 0 || kafe != 0))
        ozet.append({QStringLiteral("Market nakit"), tutar(m["market_nakit"])});
    if (kafe != 0)
        ozet.append({QStringLiteral("Kafe nakit"), ksSayi(kafe)});
    ozet.append({QStringLiteral("Beklenen nakit"), tutar(azAlan(m, "beklenen_nakit"))});
    ozet.append({QStringLiteral("Sayılan nakit"), tutar(azAlan(m, "sayilan_nakit"))});
    ozet.append({QStringLiteral("Fark"), tutar(azAlan(m, "fark"))});
    // Presence decides here, not the amount: a zero that was sent is printed, a missing key gives
    // no line.
    if (m.contains("kasada_birakilan"))
        ozet.append({QStringLiteral("Kasada bırakılan"), tutar(m["kasada_birakilan"])});
    if (m.contains("kasadan_alinan"))
        ozet.append({QStringLiteral("Kasadan alınan"), tutar(m["kasadan_alinan"])});
    // Users follow as indented lines with their net; an entry without a name is dropped.
    for (const Json &k : ksL(azAlan(m, "kullanicilar")))
        if (const QString ad = yazi(azAlan(k, "kullanici_adi")); !ad.isEmpty())
            ozet.append({QStringLiteral("  ") + ad, tutar(azAlan(k, "net"))});
    // The underscore is needed because "not" is an operator token in C++.
    if (const QString not_ = yazi(azAlan(m, "not")); !not_.isEmpty())
        ozet.append({QStringLiteral("Not"), not_});
    return ozet;
}

// Appends in list order and skips elements that give no text. Anything but an array adds nothing,
// so callers pass the field unchecked.
void listeEkle(QStringList &hedef, const Json &liste) {
    if (!liste.is_array())
        return;
    for (const Json &e : liste)
        if (const QString t = yazi(e); !t.isEmpty())
            hedef.append(t);
}

// The key and the label of a payment type; anything out of the list is "diger".
struct OdemeTipiAdi {
    const char16_t *anahtar;
    const char16_t *etiket;
};

// The value is the index into the table, so the rows must keep the order of the enumerators, and a
// new type needs its row here. A value outside nakit to diger takes the last row instead of
// reading past the array.
const OdemeTipiAdi &odemeTipiAdi(KsOdemeTipi::Deger deger) {
    static constexpr OdemeTipiAdi kAdlar[] = {
        {u"nakit", u"Nakit"},       {u"kart", u"Kart"},     {u"yemek_karti", u"Yemek Kartı"},
        {u"havale", u"Havale/EFT"}, {u"cari", u"Veresiye"}, {u"diger", u"Diğer"}};
    const int i =
        deger >= KsOdemeTipi::nakit && deger <= KsOdemeTipi::diger ? int(deger) : int(KsOdemeTipi::diger);
    return kAdlar[i];
}

} // namespace

// Each of these keys is also among the words oku accepts, so a stored key can be read back to its
// type.
QString KsOdemeTipi::anahtar() const {
    return QStringView(odemeTipiAdi(deger_).anahtar).toString();
}

QString KsOdemeTipi::etiket() const {
    return QStringView(odemeTipiAdi(deger_).etiket).toString();
}

// Compares whole words after folding the text and turning spaces into underscores, so "credit
// card" matches "credit_card". The bare word "credit" means an account sale, not a card. An
// unknown word gives none rather than diger, which lets etiketi print it as it came.
std::optional<KsOdemeTipi> KsOdemeTipi::oku(const QString &metin) {
    const QString a = ksAramaAnahtari(metin).replace(QLatin1Char(' '), QLatin1Char('_'));
    const auto biri = [&](std::initializer_list<const char *> sozler) {
        for (const char *s : sozler)
            if (a == QLatin1String(s))
                return true;
        return false;
    };
    if (biri({"cash", "nakit"}))
        return nakit;
    if (biri({"card", "kart", "kredi_karti", "credit_card", "pos"}))
        return kart;
    if (biri({"yemek_karti", "yemek", "meal", "meal_card"}))
        return yemekKarti;
    if (biri({"transfer", "havale", "eft", "havale/eft"}))
        return havale;
    if (biri({"cari", "veresiye", "credit", "account"}))
        return cari;
    if (biri({"other", "diger"}))
        return diger;
    return std::nullopt;
}

QString KsOdemeTipi::etiketi(const QString &metin) {
    if (const auto tip = oku(metin))
        return tip->etiket();
    // A mixed payment is no type of its own, so oku does not know it and only its label is settled
    // here. Other unknown words are printed as sent, trimmed.
    const QString a = ksAramaAnahtari(metin);
    if (a == u"karma" || a == u"parcali" || a == u"split" || a == u"mixed")
        return QStringLiteral("Karma");
    return metin.trimmed();
}

KasaFisKalemi KasaFisKalemi::json(const Json &m) {
    KasaFisKalemi k;
    k.ad = ilkYazi(m, {"ad", "name", "title", "urun_adi"});
    if (k.ad.isEmpty())
        k.ad = QStringLiteral("Ürün");
    k.miktar = ksD(ksIlk(m, {"miktar", "qty", "quantity", "adet"}));
    k.birim = ilkYazi(m, {"birim", "unit"});
    k.birimFiyat = ksD(ksIlk(m, {"birim_fiyat", "unit_price", "price", "fiyat"}));
    // The line total is taken as given, not computed: 2 at 10 with a total of 18 keeps 18.
    k.tutar = ksD(ksIlk(m, {"tutar", "total", "line_total", "satir_toplam"}));
    return k;
}

KasaFis KasaFis::json(const Json &girdi) {
    const Json p = azM(girdi);
    Json m = p;
    const Json &icerik = azAlan(p, "receipt");
    // The nested object's keys win over the outer ones. The merge is shallow: an object under the
    // same key is replaced whole, not combined.
    if (icerik.is_object())
        m.update(icerik);
    // Decides below which names the totals are read under. An empty "receipt" object does not
    // count as nested, so such a receipt is still read as flat.
    const bool icIce = (icerik.is_object() && !icerik.empty()) || azAlan(p, "totals").is_object() ||
                       azAlan(p, "company").is_object();
    const Json t = azAlan(p, "totals").is_object() ? p["totals"] : azM(azAlan(m, "toplamlar"));
    const Json e = azM(azAlan(p, "meta"));
    const Json c = azAlan(p, "company").is_object() ? p["company"] : azM(azAlan(m, "firma"));

    // "firma" may be the company's name itself or an object with its details; c serves the second
    // form and the "company" object.
    const QString firma =
        azAlan(m, "firma").is_string() ? ksS(m["firma"]) : ilkYazi(c, {"ad", "name", "unvan"});

    KasaFis f;
    // A word that matches neither group leaves f.tur at its default.
    const QString turAnahtari = ksAramaAnahtari(ilkYazi(m, {"tur", "tip", "type", "fis_tipi"}));
    if (turAnahtari == u"iade" || turAnahtari == u"refund")
        f.tur = QStringLiteral("iade");
    else if (turAnahtari == u"z" || turAnahtari == u"z_raporu" || turAnahtari == u"gun_sonu" ||
             turAnahtari == u"day_end" || turAnahtari == u"closing")
        f.tur = QStringLiteral("z");
    const bool z = f.tur == u"z";

    // A missing key means the tax is shown. When it is switched off, both the breakdown and the
    // tax total are left out.
    const bool kdvGoster = !m.contains("kdv_goster") || ksB(m["kdv_goster"]);
    const std::optional<double> fisAlinan = ksDn(azAlan(m, "alinan"));

    if (!z) {
        for (const Json &o : ksL(ksIlk(m, {"odemeler", "payments"}))) {
            const QString tip = ilkYazi(o, {"tip", "type"});
            KasaFisOdemesi odeme;
            odeme.etiket = ilkYazi(o, {"etiket", "label"});
            if (odeme.etiket.isEmpty())
                odeme.etiket = KsOdemeTipi::etiketi(tip);
            odeme.tutar = ksD(ksIlk(o, {"tutar", "amount"}));
            const Json alinan = ksIlk(o, {"alinan", "received"});
            if (!alinan.is_null())
                odeme.alinan = ksDn(alinan);
            else if (KsOdemeTipi::oku(tip) == KsOdemeTipi(KsOdemeTipi::nakit))
                odeme.alinan = fisAlinan;
            f.odemeler.append(odeme);
        }
        // Without a usable payment list, a single payment is made from the receipt's own fields,
        // provided it names a type. "split" there gives one payment labelled "Karma".
        if (f.odemeler.isEmpty())
            if (const QString tip = ilkYazi(m, {"payment_type", "odeme_tipi"}); !tip.isEmpty())
                f.odemeler.append(KasaFisOdemesi{.etiket = KsOdemeTipi::etiketi(tip),
                                                 .tutar = ksD(ksIlk(m, {"paid_amount", "odenen"})),
                                                 .alinan = ilkSayi(m, {"received_amount", "alinan"})});
    }

    if (kdvGoster)
        for (const Json &r : ksL(ksIlk(m, {"kdv_dokumu", "tax_breakdown"})))
            f.kdvDokumu.append({QStringLiteral("%") + ksMiktar(ksD(ksIlk(r, {"oran", "rate"}))),
                                ksD(ksIlk(r, {"kdv", "tax", "tutar"}))});

    for (const Json &r : ksL(ksIlk(m, {"ozet", "summary_lines"})))
        if (const QString etiket = ilkYazi(r, {"etiket", "label"}); !etiket.isEmpty())
            f.ozet.append({etiket, ilkYazi(r, {"deger", "value"})});
    // Summary lines that were sent take precedence; deriving them too would print the figures
    // twice.
    if (z && f.ozet.isEmpty())
        f.ozet = zOzeti(m);

    // These names are not alternatives: each one that has text adds its line, in this order.
    for (const char *anahtar :
         {"alt_bilgi", "footer", "yasal_not", "legal_note", "web_sitesi", "web", "website_url"})
        if (const QString s = yazi(azAlan(m, anahtar)); !s.isEmpty())
            f.altSatirlar.append(s);
    listeEkle(f.altSatirlar, azAlan(m, "alt_satirlar"));

    const Json cari = azM(azAlan(m, "cari"));
    const Json onay = azM(azAlan(m, "onay"));

    QString kagit = ksS(ksIlk(m, {"kagit_mm", "paper_mm", "paper_width"}));
    static const QRegularExpression kRakamDisi(QStringLiteral("[^0-9]"));
    // Keeps the digits alone, so "80 mm" gives 80. With no digits, or a number too large for int,
    // the default width stays.
    kagit.remove(kRakamDisi);
    if (!kagit.isEmpty()) {
        bool tamam = false;
        const int mm = kagit.toInt(&tamam);
        if (tamam)
            f.kagitMm = mm;
    }

    const QString baslikMetni = ilkYazi(m, {"baslik", "header", "title"});
    // The title is the text sent, else the Z heading, else the company. When a title was sent, the
    // company and the Z heading move to the lines under it, the company only if it differs from
    // the title after folding.
    f.baslik = !baslikMetni.isEmpty() ? baslikMetni : z ? kZRaporu : firma;
    if (!firma.isEmpty() && !baslikMetni.isEmpty() && ksAramaAnahtari(firma) != ksAramaAnahtari(baslikMetni))
        f.ustSatirlar.append(firma);
    if (z && !baslikMetni.isEmpty())
        f.ustSatirlar.append(kZRaporu);
    for (const char *anahtar : {"adres", "address", "telefon", "phone", "vergi", "tax_info"}) {
        // The company object's value comes before the receipt's own for the same name.
        QString s = yazi(azAlan(c, anahtar));
        if (s.isEmpty())
            s = yazi(azAlan(m, anahtar));
        if (!s.isEmpty())
            f.ustSatirlar.append(s);
    }
    listeEkle(f.ustSatirlar, azAlan(m, "ust_satirlar"));
    // Appended last, so the reprint mark closes the header lines.
    if (ksB(azAlan(m, "yeniden_basim")))
        f.ustSatirlar.append(QStringLiteral("*** YENİDEN BASIM ***"));

    f.fisNo = ilkYazi(m, {"fis_no", "z_no", "satis_no", "sale_no"});
    // The "meta" object is only a fallback for number, date and till, used when the merged receipt
    // has no text for them.
    if (f.fisNo.isEmpty())
        f.fisNo = ilkYazi(e, {"sale_no", "satis_no"});
    f.tarih = ilkYazi(m, {"tarih", "created_at"});
    if (f.tarih.isEmpty())
        f.tarih = yazi(azAlan(e, "created_at"));
    f.kasiyer = ilkYazi(m, {"kasiyer", "kapatan", "cashier", "user_name"});
    f.kasa = ilkYazi(m, {"kasa", "kasa_adi", "register", "terminal_name"});
    if (f.kasa.isEmpty())
        f.kasa = yazi(azAlan(e, "terminal_name"));

    if (const QString s = yazi(azAlan(m, "asil_fis_no")); !s.isEmpty())
        f.bilgiler.append({QStringLiteral("Asıl fiş"), s});
    if (const QString s = yazi(azAlan(cari, "ad")); !s.isEmpty())
        f.bilgiler.append({QStringLiteral("Müşteri"), s});
    if (const QString s = yazi(azAlan(onay, "ad")); !s.isEmpty())
        f.bilgiler.append({QStringLiteral("Onaylayan"), s});

    if (!z) {
        const Json &disSatirlar = azAlan(p, "lines");
        // The outer "lines" wins as soon as it is not null: an empty list there gives a receipt
        // without items and does not fall back to the other names.
        const Json satirlar =
            disSatirlar.is_null() ? ksIlk(m, {"satirlar", "kalemler", "items"}) : disSatirlar;
        for (const Json &s : ksL(satirlar))
            f.kalemler.append(KasaFisKalemi::json(s));
    }

    if (icIce) {
        f.araToplam = ksDn(azAlan(t, "subtotal"));
        f.indirim = ksDn(azAlan(t, "discount"));
        f.kdvToplam = ksDn(azAlan(t, "tax"));
        f.toplam = ilkSayi(t, {"grand_total", "total"});
    } else {
        f.araToplam = ilkSayi(m, {"ara_toplam", "subtotal"});
        f.indirim = ilkSayi(m, {"indirim", "discount"});
        f.kdvToplam = ilkSayi(m, {"kdv_toplam", "kdv", "tax"});
        f.toplam = ilkSayi(m, {"toplam", "total", "grand_total", "genel_toplam"});
    }
    // Runs after both shapes are read, so it holds for either. A Z report shows tax and sales in
    // its summary, hence no separate totals.
    if (!kdvGoster || z)
        f.kdvToplam.reset();
    if (z)
        f.toplam.reset();

    f.paraUstu = ilkSayi(m, {"para_ustu", "change", "change_amount"});
    // A missing or null key keeps the model's default for the cut.
    if (const Json kes = ksIlk(m, {"kes", "cut_receipt"}); !kes.is_null())
        f.kes = ksB(kes);
    if (m.contains("otomatik_yazdir"))
        f.otomatikYazdir = ksB(m["otomatik_yazdir"]);
    return f;
}

// Values of the close come before the fallbacks: the closer's name before the given user, and the
// close's date before the present local time in ISO form. For the till it is the argument that
// wins over the name in g.
KasaFis KasaFis::zRaporu(const KasaGunSonu &g, const KasaKapanis &k, const QString &kullaniciAdi,
                         const QString &kasaAdi) {
    KasaFis f;
    f.tur = QStringLiteral("z");
    f.baslik = kZRaporu;
    f.fisNo = k.zNo;
    f.tarih = k.tarih.isEmpty() ? QDateTime::currentDateTime().toString(Qt::ISODate) : k.tarih;
    f.kasiyer = k.kapatan.isEmpty() ? kullaniciAdi : k.kapatan;
    f.kasa = kasaAdi.isEmpty() ? g.kasaAdi : kasaAdi;
    auto &o = f.ozet;
    if (!g.donemBaslangic.trimmed().isEmpty())
        o.append({QStringLiteral("Dönem başı"), ksTarihSaat(g.donemBaslangic)});
    o.append({QStringLiteral("Satış adedi"), QString::number(g.satisAdedi)});
    if (g.brutToplam != 0)
        o.append({QStringLiteral("Brüt satış"), ksSayi(g.brutToplam)});
    o.append({QStringLiteral("İade (%1)").arg(g.iadeAdedi), ksSayi(g.iadeToplam)});
    o.append({QStringLiteral("Net satış"), ksSayi(g.netToplam)});
    o.append({QStringLiteral("Nakit"), ksSayi(g.nakit)});
    o.append({QStringLiteral("Kart"), ksSayi(g.kart)});
    // Printed only when not zero, to keep the slip short; cash and card above are printed even at
    // zero.
    const std::pair<QString, double> secimli[] = {
        {QStringLiteral("Yemek Kartı"), g.yemekKarti},
        {QStringLiteral("Havale/EFT"), g.havale},
        {QStringLiteral("Veresiye"), g.cari},
        {QStringLiteral("Diğer"), g.diger},
        {QStringLiteral("Devreden nakit"), k.devredenNakit},
        {QStringLiteral("Kafe nakit"), k.kafeNakit},
    };
    for (const auto &[etiket, deger] : secimli)
        if (deger != 0)
            o.append({etiket, ksSayi(deger)});
    o.append({QStringLiteral("Beklenen nakit"), ksSayi(k.beklenenNakit)});
    o.append({QStringLiteral("Sayılan nakit"), ksSayi(k.sayilanNakit)});
    o.append({QStringLiteral("Fark"), ksSayi(k.fark)});
    o.append({QStringLiteral("Kasada bırakılan"), ksSayi(k.kasadaBirakilan)});
    o.append({QStringLiteral("Kasadan alınan"), ksSayi(k.kasadanAlinan)});
    // Replaces the footer as a whole, so this report ends with that one line.
    f.altSatirlar = {KasaFis::kMaliDegeriYok};
    return f;
}

} // namespace tarvix
