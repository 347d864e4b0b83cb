/*
 * Turns order rows into CSV text and keeps column choices in a JSON file, both built around one
 * fixed catalogue of columns. For an export, the chosen keys are filtered against the catalogue,
 * and each row is then turned into cells by key, so headings and cells follow the same list. On
 * the storage side, the file store returns raw text lists per key, and two reader functions turn
 * such lists into usable column keys or a view name. The store itself does no checking against the
 * catalogue.
 */
#include "app/ekranlar/pazaryeri/pzm_sip_sutun.h"

#include "app/core/tr_bicim.h"
#include "app/core/uygulama_veri_klasoru.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"
#include "app/tarvix_shared/core/json.h"

#include <QDir>
#include <QSet>

namespace tarvix {

// Built on the first call and not changed afterwards, so references and pointers into it stay
// valid. In each entry the first flag is sayisal and the second is finans. A new key here also
// needs a branch in hucre(), otherwise its CSV cells stay empty.
const QList<PzmSutun> &pzmSutunKatalogu() {
    static const QList<PzmSutun> k{
        {QStringLiteral("tarih"), QStringLiteral("Tarih"), 124, false, false},
        {QStringLiteral("musteri"), QStringLiteral("Müşteri"), 180, false, false},
        {QStringLiteral("durum"), QStringLiteral("Durum"), 132, false, false},
        {QStringLiteral("tutar"), QStringLiteral("Tutar"), 110, true, false},
        {QStringLiteral("kargo"), QStringLiteral("Kargo / Takip"), 170, false, false},
        {QStringLiteral("fatura"), QStringLiteral("Fatura"), 118, false, false},
        {QStringLiteral("etiket"), QStringLiteral("Etiket"), 92, false, false},
        {QStringLiteral("bekleme"), QStringLiteral("Bekleme"), 96, false, false},
        {QStringLiteral("net_kar"), QStringLiteral("Net Kâr"), 110, true, true},
        {QStringLiteral("marj"), QStringLiteral("Marj"), 72, true, true},
        {QStringLiteral("dogruluk"), QStringLiteral("Doğruluk"), 104, false, true},
    };
    return k;
}

// Exact, case-sensitive match. The result points into the static catalogue, so the caller must not
// delete it, and an unknown key gives null.
const PzmSutun *pzmSutunBul(const QString &anahtar) {
    for (const PzmSutun &s : pzmSutunKatalogu())
        if (s.anahtar == anahtar)
            return &s;
    return nullptr;
}

// Finance keys are included whatever the user's rights; pzmGorunenSutunlar is what holds them
// back.
QStringList pzmVarsayilanSutunlar() {
    QStringList l;
    for (const PzmSutun &s : pzmSutunKatalogu())
        l << s.anahtar;
    return l;
}

QList<PzmSutun> pzmGorunenSutunlar(const QStringList &secilen, bool karGor) {
    // Used only for membership, so order, duplicates and unknown keys in the choice have no
    // effect: "tutar", "x", "tarih", "tutar" yields Tarih, then Tutar.
    const QSet<QString> k(secilen.begin(), secilen.end());
    QList<PzmSutun> l;
    for (const PzmSutun &s : pzmSutunKatalogu())
        if (k.contains(s.anahtar) && (karGor || !s.finans))
            l << s;
    return l;
}

QString pzmCsvFaturaEtiketi(const QString &durum) {
    static const QHash<QString, QString> k{{QStringLiteral("bekliyor"), QStringLiteral("Fatura bekliyor")},
                                           {QStringLiteral("kesildi"), QStringLiteral("Kesildi")},
                                           {QStringLiteral("son_gun"), QStringLiteral("Son gün")},
                                           {QStringLiteral("gecikmis"), QStringLiteral("Gecikmiş")},
                                           {QStringLiteral("harici"), QStringLiteral("Harici")},
                                           {QStringLiteral("kesilebilir"), QStringLiteral("Kesilebilir")},
                                           {QStringLiteral("yok"), QStringLiteral("—")}};
    return k.value(durum, durum);
}

QString pzmDogrulukEtiketi(const QString &anahtar) {
    if (anahtar == u"gercek")
        return QStringLiteral("Gerçek veri");
    if (anahtar == u"kismi")
        return QStringLiteral("Kısmen tahmini");
    if (anahtar == u"tahmini")
        return QStringLiteral("Tahmini");
    return anahtar;
}

namespace {

// The text of one cell, chosen by catalogue key; a key without a branch falls through to an empty
// cell.
QString hucre(const PzmSiparisSatiri &s, const QString &k, const QDateTime &simdi) {
    if (k == u"tarih")
        return crTarihSaat(s.tarih);
    if (k == u"musteri")
        return s.musteri;
    if (k == u"durum")
        return s.durumMetni();
    if (k == u"tutar")
        return crSayi(s.tutar, 2);
    if (k == u"kargo") {
        QStringList p;
        if (!s.kargoFirma.isEmpty())
            p << s.kargoFirma;
        if (!s.kargoTakip.isEmpty())
            p << s.kargoTakip;
        // Joining a list puts the separator in only when both carrier and tracking number are
        // present.
        return p.join(QStringLiteral(" · "));
    }
    if (k == u"fatura")
        return pzmCsvFaturaEtiketi(s.faturaGorunum());
    if (k == u"etiket")
        return s.etiketBasildi ? QString::number(s.etiketBasildi->sayi) + QStringLiteral(" kez") : QString();
    if (k == u"bekleme")
        return s.bekliyor ? pzmBeklemeMetni(s.tarih, simdi) : QString();
    // Without profit data, or with karDisi set, the cell is blank, so it cannot be mistaken for a
    // real zero. The margin follows the same rule.
    if (k == u"net_kar")
        return s.kar && !s.kar->karDisi ? crSayi(s.kar->netKar, 2) : QString();
    if (k == u"marj")
        return s.kar && !s.kar->karDisi ? crSayi(s.kar->karMarji, 1) : QString();
    // karDisi is not tested here, so such a row can show its data quality while profit and margin
    // stay blank.
    if (k == u"dogruluk")
        return s.kar ? pzmDogrulukEtiketi(s.kar->karKalitesi) : QString();
    return {};
}

} // namespace

QString pzmSiparisCsv(const QList<PzmSiparisSatiri> &satirlar, const QStringList &secilen, bool finans,
                      const QDateTime &simdi) {
    // Headings and cells both loop over this one list, which keeps them aligned. The order number
    // is added outside it, so it is exported even when no column is chosen.
    const QList<PzmSutun> sutunlar = pzmGorunenSutunlar(secilen, finans);
    QStringList basliklar{QStringLiteral("Sipariş No")};
    QSet<int> sayilar;
    for (const PzmSutun &s : sutunlar) {
        // The index is taken before the heading is appended, and the order number already holds 0.
        // With Tarih and Tutar chosen, Tutar sees a size of 2 and is recorded as column 2.
        if (s.sayisal)
            sayilar.insert(int(basliklar.size()));
        basliklar << s.baslik;
    }
    QList<QStringList> hucreler;
    hucreler.reserve(satirlar.size());
    for (const PzmSiparisSatiri &r : satirlar) {
        QStringList satir{r.siparisNo};
        for (const PzmSutun &s : sutunlar)
            satir << hucre(r, s.anahtar, simdi);
        hucreler << satir;
    }
    return crCsvMetni(basliklar, hucreler, sayilar);
}

QString pzmSiparisCsvAdi(const QString &kanal, const QDate &bugun) {
    return kanal + QStringLiteral("-siparisler-") + crGun(bugun) + QStringLiteral(".csv");
}

// ---- the column file ----

namespace {

// Has no try block of its own; oku() and yaz() both call it inside theirs. The result is always an
// object, so they can look up or set keys directly.
Json hepsi(const QString &dosya) {
    const DosyaIcerigi icerik = dosyaIcerigiOku(dosya);
    if (!icerik.var || !icerik.hata.isEmpty())
        return Json::object();
    Json kok = jsonOku(icerik.icerik.toStdString());
    return kok.is_object() ? kok : Json::object();
}

} // namespace

PzmSutunDosyaDeposu::PzmSutunDosyaDeposu(QString dosya) : dosya_(std::move(dosya)) {}

QString PzmSutunDosyaDeposu::varsayilanDosya() {
    return QDir(uygulamaVeriKlasoru()).filePath(QStringLiteral("pazaryeri_sutunlar.json"));
}

std::optional<QStringList> PzmSutunDosyaDeposu::oku(const QString &anahtar) const {
    try {
        const Json kok = hepsi(dosya_);
        const auto it = kok.find(anahtar.toStdString());
        // A missing key or a non-array value means nothing is stored, whereas a stored empty array
        // comes back as an empty list.
        if (it == kok.end() || !it->is_array())
            return std::nullopt;
        QStringList l;
        // Elements that are not strings are kept as their JSON text, so the number 5 becomes "5";
        // pzmSutunlariOku later drops it as an unknown key.
        for (const Json &e : *it)
            l << (e.is_string() ? QString::fromStdString(e.get<std::string>())
                                : QString::fromStdString(e.dump()));
        return l;
    } catch (...) {
        return std::nullopt;
    }
}

void PzmSutunDosyaDeposu::yaz(const QString &anahtar, const QStringList &liste) {
    try {
        // Starts from the current content so that the other channels' lists and the view entry are
        // written back along with the changed key.
        Json kok = hepsi(dosya_);
        Json dizi = Json::array();
        for (const QString &s : liste)
            dizi.push_back(s.toStdString());
        kok[anahtar.toStdString()] = std::move(dizi);
        ozelDosyayaYaz(dosya_, QByteArray::fromStdString(kok.dump()));
    } catch (...) {
        // The choice then lasts only while the tab is open.
    }
}

std::shared_ptr<PzmSutunDeposu> &pzmSutunDeposuProvider() {
    // Returned by reference, so assigning to the result swaps the store for every later call.
    static std::shared_ptr<PzmSutunDeposu> depo = std::make_shared<PzmSutunDosyaDeposu>();
    return depo;
}

std::optional<QStringList> pzmSutunlariOku(const std::optional<QStringList> &kayitli) {
    if (!kayitli)
        return std::nullopt;
    QStringList l;
    // The first occurrence of a key wins: "tutar", "x", "tutar", "tarih" becomes "tutar", "tarih".
    for (const QString &k : *kayitli)
        if (pzmSutunBul(k) && !l.contains(k))
            l << k;
    // A list with no known key left gives the same result as no stored list, so callers have one
    // case to handle.
    if (l.isEmpty())
        return std::nullopt;
    return l;
}

std::optional<QString> pzmGorunumuOku(const std::optional<QStringList> &kayitli) {
    if (!kayitli || kayitli->isEmpty())
        return std::nullopt;
    return kayitli->first() == u"kompakt" ? QStringLiteral("kompakt") : QStringLiteral("web");
}

} // namespace tarvix
