/*
 * Works out what was typed or scanned at the till and turns the server's reply about a code into a
 * result the screen can query. The free functions look at the text alone: one splits off a
 * quantity, the others judge the form of a code. The result is filled once from the reply, and its
 * const methods then only read it. The scale quantity is worked out per chosen product, because
 * the label's figures need converting when the cashier picks a candidate other than the server's
 * own.
 */
#include "app/ekranlar/kasa/kasa_tarama.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_sayi_oku.h"

#include <QRegularExpression>

#include <algorithm>

namespace tarvix {

namespace {

const QString kBulunamadi = QStringLiteral("Ürün bulunamadı.");

bool asciiRakam(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

std::pair<double, QString> ksCarpanAyir(const QString &metin) {
    // The part after the sign must hold no spaces: "2 x A100" splits, while "2*süt ekmek" does not
    // match and comes back whole with quantity 1.
    static const QRegularExpression desen(
        QStringLiteral("^\\s*(\\d+(?:[.,]\\d+)?)\\s*[*xX\\x{00D7}]\\s*(\\S+)\\s*$"));
    const QRegularExpressionMatch m = desen.match(metin);
    if (!m.hasMatch())
        return {1.0, metin.trimmed()};
    // The kit's reader, three decimals below a thousand: "2,5*" is two and a half, "1.500*" is
    // refused (fifteen hundred) and the text goes on as a code, found or not found as it stands.
    const std::optional<double> adet = ksSayiOku(m.captured(1), ksSayiKurali(3, {}, 999.999));
    if (!adet)
        return {1.0, metin.trimmed()};
    // "0*A100" still loses its multiplier but counts as 1, so a zero quantity is not passed on.
    return {*adet > 0 ? *adet : 1.0, m.captured(2)};
}

// "A100" passes; "EKMEK" fails for want of a digit, and "süt1" fails because only ASCII letters
// are accepted.
bool ksBarkodGibi(const QString &metin) {
    if (metin.size() < 4)
        return false;
    bool rakamVar = false;
    for (const QChar c : metin) {
        if (asciiRakam(c)) {
            rakamVar = true;
            continue;
        }
        const bool izinli = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('-') ||
                            c == QLatin1Char('_') || c == QLatin1Char('.');
        if (!izinli)
            return false;
    }
    return rakamVar;
}

bool ksTeraziBarkodu(const QString &kod, const QStringList &onekler) {
    if (kod.size() != 13)
        return false;
    for (const QChar c : kod)
        if (!asciiRakam(c))
            return false;
    static const QStringList varsayilan{QStringLiteral("27"), QStringLiteral("28"), QStringLiteral("29")};
    // A non-empty onekler replaces the defaults instead of adding to them. Exactly two characters
    // are compared, so an entry of another length matches nothing.
    return (onekler.isEmpty() ? varsayilan : onekler).contains(kod.left(2));
}

KasaTaramaSonucu KasaTaramaSonucu::json(const Json &veriHam, const QString &mesaj) {
    const Json veri = azM(veriHam);
    KasaTaramaSonucu s;
    s.mesaj = mesaj;
    // When neither key holds an object, the reply itself is read as the product.
    const Json &urunJ = azAlan(veri, "product").is_object() ? azAlan(veri, "product")
                        : azAlan(veri, "urun").is_object()  ? azAlan(veri, "urun")
                                                            : veri;
    // An id below 1 leaves urun empty, and the candidates further down are then not read either.
    if (ksI(ksIlk(urunJ, {"id", "product_id", "stok_kart_id"})) >= 1)
        s.urun = KasaUrun::json(urunJ);

    const Json terazi =
        azAlan(veri, "terazi").is_object() ? azAlan(veri, "terazi") : azM(azAlan(veri, "scale"));
    s.teraziMiktar = ksDn(ksIlk(terazi, {"miktar", "quantity", "agirlik"}));
    s.teraziBirim = ksS(ksIlk(terazi, {"birim", "unit"}));
    s.teraziTutar = ksDn(ksIlk(terazi, {"tutar", "amount"}));
    s.teraziTip = ksS(ksIlk(terazi, {"tip", "type"}));

    if (s.urun) {
        // The list starts with the product, and later repeats of an id are dropped: product 7 with
        // candidates 7, 9, 9, 0 gives 7, 9. With candidate 7 alone the list has one entry, so
        // adaylar stays empty.
        QList<KasaUrun> liste{*s.urun};
        const Json &adayJ =
            azAlan(veri, "adaylar").is_null() ? azAlan(veri, "candidates") : azAlan(veri, "adaylar");
        for (const Json &a : ksL(adayJ)) {
            KasaUrun u = KasaUrun::json(a);
            if (u.id <= 0)
                continue;
            const bool varMi =
                std::any_of(liste.cbegin(), liste.cend(), [&](const KasaUrun &x) { return x.id == u.id; });
            if (!varMi)
                liste.append(std::move(u));
        }
        if (liste.size() >= 2)
            s.adaylar = std::move(liste);
    }
    return s;
}

KasaTaramaSonucu KasaTaramaSonucu::bulunamadi(const QString &mesaj) {
    KasaTaramaSonucu s;
    s.mesaj = mesaj.trimmed().isEmpty() ? kBulunamadi : mesaj;
    return s;
}

QList<KasaUrun> KasaTaramaSonucu::secenekler() const {
    if (!urun)
        return {};
    if (adaylar.size() < 2)
        return {*urun};
    return adaylar;
}

std::optional<std::pair<double, QString>> KasaTaramaSonucu::teraziMiktari(const KasaUrun &secilen) const {
    if (!teraziMiktar && !teraziTutar)
        return std::nullopt;
    // For the server's own product the label's quantity is taken unconverted; an amount without a
    // quantity gives nothing here.
    if (urun && urun->id == secilen.id) {
        if (teraziMiktar && *teraziMiktar > 0)
            return std::pair{*teraziMiktar, teraziBirim.isEmpty() ? secilen.birim : teraziBirim};
        return std::nullopt;
    }
    // An amount label is divided by the chosen product's price: 45 at a price of 30 gives 1.5. The
    // price check also keeps the division away from zero.
    if (teraziTip == QLatin1String("tutar") && teraziTutar) {
        if (secilen.fiyat > 0)
            return std::pair{ksYuvarla(*teraziTutar / secilen.fiyat, 3), secilen.birim};
        return std::nullopt;
    }
    if (teraziMiktar && *teraziMiktar > 0) {
        const std::optional<QString> kaynak = ksAgirlikTuru(teraziBirim);
        const std::optional<QString> hedef = ksAgirlikTuru(secilen.birim);
        // Only two different weight units are converted: 0.75 becomes 750 when the target is "gr",
        // and 750 becomes 0.75 the other way.
        if (kaynak && hedef && *kaynak != *hedef) {
            const bool kgdanGra = *hedef == QLatin1String("gr");
            const double m = kgdanGra ? *teraziMiktar * 1000 : *teraziMiktar / 1000;
            return std::pair{ksYuvarla(m, 3), secilen.birim};
        }
        return std::pair{*teraziMiktar, secilen.birim.isEmpty() ? teraziBirim : secilen.birim};
    }
    return std::nullopt;
}

} // namespace tarvix
