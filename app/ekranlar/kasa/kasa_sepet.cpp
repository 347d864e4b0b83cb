/*
 * Implements the basket as a value: each change copies the basket, alters the copy and returns it,
 * leaving the one it was called on as it was. The copies share their line list until the first
 * write, which keeps them cheap and lets a caller recognise an unchanged result. Reading JSON is
 * lenient, dropping unusable lines and filling in missing fields. Quantities that pass through the
 * change methods are rounded to 3 decimals, while totals are rounded only after summing.
 */
#include "app/ekranlar/kasa/kasa_sepet.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/kasa_zaman.h"

#include <chrono>
#include <cmath>

namespace tarvix {

std::optional<KasaSepetSatiri> KasaSepetSatiri::json(const Json &deger) {
    const Json m = azM(deger);
    KasaSepetSatiri s;
    s.urun = KasaUrun::json(azM(m.value("urun", Json())));
    s.miktar = ksD(m.value("miktar", Json()));
    // Written as !(x > 0) so that NaN is refused along with zero and negative quantities.
    if (s.urun.id <= 0 || !(s.miktar > 0))
        return std::nullopt;
    s.anahtar = ksS(m.value("anahtar", Json()));
    if (s.anahtar.isEmpty())
        s.anahtar = QStringLiteral("s") + QString::number(s.urun.id);
    s.birim = ksS(m.value("birim", Json()));
    if (s.birim.isEmpty())
        s.birim = s.urun.gecerliBirim();
    s.teraziBarkod = ksS(m.value("terazi_barkod", Json()));
    // A label amount has meaning only together with its barcode, so one stored without a barcode
    // is ignored.
    if (!s.teraziBarkod.isEmpty())
        s.etiketTutar = ksDn(m.value("etiket_tutar", Json()));
    return s;
}

Json KasaSepetSatiri::toJson() const {
    Json j = Json::object();
    j["anahtar"] = anahtar.toStdString();
    j["urun"] = urun.toJson();
    j["miktar"] = miktar;
    j["birim"] = birim.toStdString();
    if (!teraziBarkod.isEmpty())
        j["terazi_barkod"] = teraziBarkod.toStdString();
    if (etiketTutar)
        j["etiket_tutar"] = *etiketTutar;
    return j;
}

KasaSepet KasaSepet::json(const Json &deger) {
    const Json m = azM(deger);
    KasaSepet s;
    // An unusable line is skipped and the others are kept, so one bad entry does not cost the
    // whole basket.
    for (const Json &satir : ksL(m.value("satirlar", Json())))
        if (std::optional<KasaSepetSatiri> okunan = KasaSepetSatiri::json(satir))
            s.satirlar.append(std::move(*okunan));
    const double indirim = ksD(m.value("indirim", Json()));
    s.indirim = indirim > 0 ? indirim : 0;
    s.not_ = ksS(m.value("not", Json()));
    return s;
}

Json KasaSepet::toJson() const {
    Json satirlarJ = Json::array();
    for (const KasaSepetSatiri &s : satirlar)
        satirlarJ.push_back(s.toJson());
    Json j = Json::object();
    j["satirlar"] = std::move(satirlarJ);
    if (indirim > 0)
        j["indirim"] = indirim;
    if (!not_.isEmpty())
        j["not"] = not_.toStdString();
    return j;
}

std::optional<KasaBekleyenSepet> KasaBekleyenSepet::json(const Json &deger) {
    const Json m = azM(deger);
    KasaBekleyenSepet b;
    b.sepet = KasaSepet::json(m.value("sepet", Json()));
    if (b.sepet.isEmpty())
        return std::nullopt;
    b.id = ksS(m.value("id", Json()));
    if (b.id.isEmpty())
        b.id = ksIslemIdUret();
    b.ad = ksS(m.value("ad", Json()));
    // A time that is missing or cannot be read becomes the moment of reading.
    b.zaman = kasaZamanOku(ksS(m.value("zaman", Json()))).value_or(QDateTime::currentDateTime());
    return b;
}

Json KasaBekleyenSepet::toJson() const {
    Json j = Json::object();
    j["id"] = id.toStdString();
    j["ad"] = ad.toStdString();
    j["zaman"] = kasaZamanMetni(zaman).toStdString();
    j["sepet"] = sepet.toJson();
    return j;
}

KasaSepetSatiri KasaSepetSatiri::copyWith(std::optional<double> yeniMiktar,
                                          std::optional<KasaUrun> yeniUrun) const {
    KasaSepetSatiri s = *this;
    if (yeniMiktar)
        s.miktar = *yeniMiktar;
    if (yeniUrun)
        s.urun = std::move(*yeniUrun);
    return s;
}

double KasaSepetSatiri::tahminiBrut() const {
    return ksFiyatCevir(urun.birim, birim, urun.fiyat) * miktar;
}

double KasaSepetSatiri::tahminiTutar() const {
    return ksYuvarla(tahminiBrut());
}

// The gap is counted in thousandths and differs from 5 upwards. A label of 12.50 against an
// estimate of 12.49 gives 10 and differs; against 12.50 it gives 0. Rounding to a whole number
// keeps floating point residue from deciding.
bool KasaSepetSatiri::etiketFarkli() const {
    // Compared in whole cents so 12.50 against 12.495 is no difference.
    return etiketTutar && std::llround(std::abs(*etiketTutar - tahminiTutar()) * 1000) >= 5;
}

namespace {

// Left unrounded so that the total is rounded once: three lines of 1.004 give 3.012 and so 3.01,
// where adding the rounded lines would give 3.00.
double brutToplam(const QList<KasaSepetSatiri> &satirlar) {
    double t = 0;
    for (const KasaSepetSatiri &s : satirlar)
        t += s.tahminiBrut();
    return t;
}

} // namespace

double KasaSepet::tahminiAraToplam() const {
    return ksYuvarla(brutToplam(satirlar));
}

double KasaSepet::tahminiToplam() const {
    // A discount larger than the goods, say 60 on 50, ends at 0 here; indirimAyarla does not cap
    // it.
    const double t = ksYuvarla(brutToplam(satirlar) - indirim);
    return t > 0 ? t : 0;
}

KasaSepet KasaSepet::ekle(const KasaUrun &urun, double miktar, const QString &birim,
                          const QString &teraziBarkod, std::optional<double> etiketTutar) const {
    // An unusable quantity returns the same basket, which ayniNesne reports as unchanged.
    if (!(miktar > 0) || !std::isfinite(miktar))
        return *this;
    QString b = birim.trimmed();
    if (b.isEmpty())
        b = urun.gecerliBirim();
    KasaSepet yeni = *this;
    if (teraziBarkod.isEmpty() && !urun.tartili) {
        for (qsizetype i = 0; i < yeni.satirlar.size(); ++i) {
            const KasaSepetSatiri &s = yeni.satirlar.at(i);
            if (s.urun.id == urun.id && s.teraziBarkod.isEmpty() && s.birim == b) {
                // The merged line also takes the product just passed in, so its whole quantity is
                // estimated at that price. Rounding to 3 decimals turns 0.1 + 0.2 back into 0.3.
                yeni.satirlar[i] = s.copyWith(ksYuvarla(s.miktar + miktar, 3), urun);
                return yeni;
            }
        }
    }
    const qint64 mikro = std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    KasaSepetSatiri s;
    // The line count separates two additions of one product within the same microsecond, since sil
    // and miktarAyarla find lines by this key alone.
    s.anahtar = QStringLiteral("s%1-%2-%3").arg(urun.id).arg(mikro).arg(yeni.satirlar.size());
    s.urun = urun;
    s.miktar = ksYuvarla(miktar, 3);
    s.birim = b;
    s.teraziBarkod = teraziBarkod;
    if (!teraziBarkod.isEmpty())
        s.etiketTutar = etiketTutar;
    yeni.satirlar.append(std::move(s));
    return yeni;
}

KasaSepet KasaSepet::sil(const QString &anahtar) const {
    KasaSepet yeni = *this;
    yeni.satirlar.removeIf([&](const KasaSepetSatiri &s) { return s.anahtar == anahtar; });
    // The discount belonged to the lines that are gone and must not pass to the next goods. The
    // note stays.
    if (yeni.satirlar.isEmpty())
        yeni.indirim = 0;
    return yeni;
}

KasaSepet KasaSepet::miktarAyarla(const QString &anahtar, double miktar) const {
    // Setting 0, a negative or a non-finite quantity removes the line, unlike ekle, which ignores
    // such a value.
    if (!(miktar > 0) || !std::isfinite(miktar))
        return sil(anahtar);
    KasaSepet yeni = *this;
    for (KasaSepetSatiri &s : yeni.satirlar)
        if (s.anahtar == anahtar)
            s.miktar = ksYuvarla(miktar, 3);
    return yeni;
}

KasaSepet KasaSepet::notAyarla(const QString &metin) const {
    KasaSepet yeni = *this;
    yeni.not_ = metin.trimmed();
    return yeni;
}

KasaSepet KasaSepet::indirimAyarla(double tutar) const {
    KasaSepet yeni = *this;
    // A negative, NaN or infinite amount clears the discount.
    yeni.indirim = tutar > 0 && std::isfinite(tutar) ? ksYuvarla(tutar) : 0;
    return yeni;
}

KasaSepet KasaSepet::urunleriTazele(const std::function<std::optional<KasaUrun>(qint64)> &bul) const {
    KasaSepet yeni = *this;
    bool degisti = false;
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const KasaSepetSatiri &s = satirlar.at(i);
        std::optional<KasaUrun> guncel = bul(s.urun.id);
        // A product that bul does not find keeps its old snapshot, so the line stays in the
        // basket.
        if (!guncel || *guncel == s.urun)
            continue;
        // The first write detaches yeni's lines from ours; until then they stay shared.
        yeni.satirlar[i] = s.copyWith(std::nullopt, std::move(*guncel));
        degisti = true;
    }
    return degisti ? yeni : *this;
}

bool ksAdetBirimi(const QString &birim) {
    // Compares the search key without spaces, and the whole text must match, not just its
    // beginning.
    QString k = ksAramaAnahtari(birim);
    k.remove(QLatin1Char(' '));
    return k == QLatin1String("adet");
}

} // namespace tarvix
