/*
 * Turns the typed form values into a normalised JSON snapshot and derives the save body and the
 * change check from it. Values come from CariFormDegerleri::detaydan or bos, cariAnlik cleans
 * them, and cariKayitGovdesi compares the current snapshot with the initial one key by key.
 * cariFormDogrula reads the same raw texts with the same number rules, so what it accepts is what
 * the snapshot can hold as numbers. The remaining functions take a CariHatalar list and find the
 * field, tab or row line for its keys. The lookup tables are static constants filled on first use.
 */
#include "app/ekranlar/cari/cari_form_mantigi.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvix {

namespace {

using Alan = QString CariFormDegerleri::*;

// Pairs a body key with a pointer to the member that holds its text, so that one lookup serves
// both reading and writing.
struct MetinAlani {
    QString anahtar;
    Alan alan;
};

// The order here is the order cariFormMetinAnahtarlari gives. A new entry is reachable through
// metin and metinle at once, but detaydan and cariAnlik name their fields one by one and need
// their own line for it.
const QList<MetinAlani> &metinAlanlari() {
    static const QList<MetinAlani> kAlanlar = {
        {QStringLiteral("baslik"), &CariFormDegerleri::baslik},
        {QStringLiteral("unvan"), &CariFormDegerleri::unvan},
        {QStringLiteral("adi_soyadi"), &CariFormDegerleri::adiSoyadi},
        {QStringLiteral("vergi_no"), &CariFormDegerleri::vergiNo},
        {QStringLiteral("vergi_dairesi"), &CariFormDegerleri::vergiDairesi},
        {QStringLiteral("cari_kodu"), &CariFormDegerleri::cariKodu},
        {QStringLiteral("yetkili_adi"), &CariFormDegerleri::yetkiliAdi},
        {QStringLiteral("email"), &CariFormDegerleri::email},
        {QStringLiteral("telefon"), &CariFormDegerleri::telefon},
        {QStringLiteral("telefon2"), &CariFormDegerleri::telefon2},
        {QStringLiteral("sabit_telefon"), &CariFormDegerleri::sabitTelefon},
        {QStringLiteral("faks"), &CariFormDegerleri::faks},
        {QStringLiteral("diger_iletisim"), &CariFormDegerleri::digerIletisim},
        {QStringLiteral("website"), &CariFormDegerleri::website},
        {QStringLiteral("adres"), &CariFormDegerleri::adres},
        {QStringLiteral("sevk_adresi"), &CariFormDegerleri::sevkAdresi},
        {QStringLiteral("ilce"), &CariFormDegerleri::ilce},
        {QStringLiteral("sehir"), &CariFormDegerleri::sehir},
        {QStringLiteral("ulke"), &CariFormDegerleri::ulke},
        {QStringLiteral("posta_kodu"), &CariFormDegerleri::postaKodu},
        {QStringLiteral("risk_limiti"), &CariFormDegerleri::riskLimiti},
        {QStringLiteral("acilis_bakiyesi"), &CariFormDegerleri::acilisBakiyesi},
        {QStringLiteral("vade_gun"), &CariFormDegerleri::vadeGun},
        {QStringLiteral("sabit_iskonto"), &CariFormDegerleri::sabitIskonto},
        {QStringLiteral("notlar"), &CariFormDegerleri::notlar},
    };
    return kAlanlar;
}

// The match is exact and case-sensitive. Keys that are in the body but not in the table, such as
// "resim" or "para_birimi", give none.
std::optional<Alan> alanBul(const QString &anahtar) {
    for (const MetinAlani &m : metinAlanlari())
        if (m.anahtar == anahtar)
            return m.alan;
    return std::nullopt;
}

// Trimming happens here, on the way into the snapshot, so blanks typed around a text do not count
// as a change.
std::string u8(const QString &s) {
    return s.trimmed().toStdString();
}

// The largest whole number a double holds exactly: beyond it "equals its rounding" says nothing.
constexpr double kTamSinir = 9007199254740992.0;

// A typed whole number: empty is 0; "1.000" is a thousand; "2,0" is 2 (a value that equals its
// rounding); "1,5", text and overlarge values are none.
std::optional<qint64> tamSayi(const QString &metin) {
    // Starts from the term's own rule, so zero fractions are read the same way, but replaces its
    // upper limit with 2^53, up to which a double holds whole numbers exactly and the cast below
    // loses nothing.
    DpxSayiKurali kural = cariVadeKurali();
    kural.enCok = kTamSinir;
    const DpxSayiOkumasi o = dpxSayiCoz(metin, kural);
    if (o.bos())
        return 0;
    if (!o.tamam())
        return std::nullopt;
    return static_cast<qint64>(std::round(o.deger));
}

// A typed amount as its number; text that does not read as itself (the checks refuse it first).
Json tutar(const QString &metin, const DpxSayiKurali &kural) {
    // An empty text gives 0 here, not "". Refused text stays a string, which esit never finds
    // equal to a number.
    if (const std::optional<double> d = cariSayiOku(metin, kural))
        return *d;
    return u8(metin);
}

// No choice is stored as null, so clearing a classification is a visible change: going from 5 to 0
// compares null with 5 and sends null.
Json siniflandirma(qint64 id) {
    return id >= 1 ? Json(id) : Json(nullptr);
}

// Numbers are compared by value with a small tolerance, so an integer 30 equals a real 30.0, while
// amounts one hundredth apart still differ. Arrays are compared position by position, which makes
// a changed row order a change. Mixed types, such as null against 0, fall through to the plain
// comparison and differ.
bool esit(const Json &a, const Json &b) {
    if (a.is_number() && b.is_number())
        return std::fabs(a.get<double>() - b.get<double>()) < 0.0001;
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!esit(a[i], b[i]))
                return false;
        return true;
    }
    if (a.is_object() && b.is_object()) {
        if (a.size() != b.size())
            return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            // The sizes are already equal, so finding every key of a in b proves that both have
            // the same keys.
            const auto karsi = b.find(it.key());
            if (karsi == b.end() || !esit(it.value(), *karsi))
                return false;
        }
        return true;
    }
    return a == b;
}

bool eposta(const QString &metin) {
    static const QRegularExpression kDesen(QStringLiteral("\\A[^@\\s]+@[^@\\s]+\\.[^@\\s]+\\z"));
    return kDesen.match(metin).hasMatch();
}

// The server keys that stand for a form field, in the order they are tried.
QStringList sunucuAnahtarlari(const QString &formAnahtari) {
    static const QMap<QString, QStringList> kTakmaAdlar = {
        {QStringLiteral("baslik"), {QStringLiteral("baslik"), QStringLiteral("ad")}},
        {QStringLiteral("email"), {QStringLiteral("email"), QStringLiteral("eposta")}},
        {QStringLiteral("telefon"), {QStringLiteral("telefon"), QStringLiteral("cep_telefonu")}},
        {QStringLiteral("telefon2"), {QStringLiteral("telefon2"), QStringLiteral("cep_telefonu_2")}},
        {QStringLiteral("yetkili_adi"), {QStringLiteral("yetkili_adi"), QStringLiteral("yetkili_kisi")}},
        {QStringLiteral("risk_limiti"),
         {QStringLiteral("risk_limiti"), QStringLiteral("kredi_limiti"),
          QStringLiteral("acik_hesap_risk_limiti")}},
    };
    // A key without aliases stands for itself alone.
    return kTakmaAdlar.value(formAnahtari, QStringList{formAnahtari});
}

} // namespace

const QStringList &cariFormSekmeAdlari() {
    // The position of a name is its tab index, so this list must keep the order of the cari_sekme
    // constants.
    static const QStringList kAdlar = {QStringLiteral("Kimlik"),   QStringLiteral("İletişim"),
                                       QStringLiteral("Cari"),     QStringLiteral("Sınıflandırma"),
                                       QStringLiteral("Yetkiler"), QStringLiteral("Şubeler")};
    return kAdlar;
}

const QStringList &cariFormMetinAnahtarlari() {
    static const QStringList kAnahtarlar = [] {
        QStringList l;
        for (const MetinAlani &m : metinAlanlari())
            l << m.anahtar;
        return l;
    }();
    return kAnahtarlar;
}

CariFormDegerleri CariFormDegerleri::bos(const QString &tip) {
    CariFormDegerleri d;
    // The other fields keep their member defaults, so a new form starts with "TRY" and without
    // rows.
    d.tip = cariTipNormal(tip);
    return d;
}

// The result can serve both as the starting values of an edit and as the ilk that later values are
// compared with. Each text written here must read back in cariAnlik as the value it came from, or
// an untouched field would look changed.
CariFormDegerleri CariFormDegerleri::detaydan(const CariDetay &c) {
    CariFormDegerleri d;
    d.tip = c.tip;
    d.baslik = c.baslik;
    d.unvan = c.unvan;
    d.adiSoyadi = c.adiSoyadi;
    d.vergiNo = c.vergiNo;
    d.vergiDairesi = c.vergiDairesi;
    d.cariKodu = c.cariKodu;
    d.resim = c.resim;
    d.yetkiliAdi = c.yetkiliAdi;
    d.email = c.eposta;
    d.telefon = c.telefon;
    d.telefon2 = c.telefon2;
    d.sabitTelefon = c.sabitTelefon;
    d.faks = c.faks;
    d.digerIletisim = c.digerIletisim;
    d.website = c.website;
    d.adres = c.adres;
    d.sevkAdresi = c.sevkAdresi;
    d.ilce = c.ilce;
    d.sehir = c.sehir;
    d.ulke = c.ulke;
    d.postaKodu = c.postaKodu;
    d.vergidenMuaf = c.vergidenMuaf;
    d.paraBirimi = c.paraBirimi;
    d.riskLimiti = crSayiGirdisi(c.riskLimiti);
    d.acilisBakiyesi = crSayiGirdisi(c.acilisBakiyesi);
    // A term of 0 is shown as an empty field; tamSayi reads the empty text as 0 again, so the
    // round trip gives no change.
    d.vadeGun = c.vadeGun == 0 ? QString() : QString::number(c.vadeGun);
    d.sabitIskonto = crSayiGirdisi(c.sabitIskonto);
    // A missing reference becomes 0, which siniflandirma later writes as null.
    d.siniflandirma1 = c.siniflandirma1 ? c.siniflandirma1->id : 0;
    d.siniflandirma2 = c.siniflandirma2 ? c.siniflandirma2->id : 0;
    d.notlar = c.notlar;
    d.bankalar = c.bankalar;
    d.iletisimKisileri = c.iletisimKisileri;
    d.subeler = c.subeler;
    for (const CariRef &r : c.yetkiliCalisanlar)
        d.yetkiliCalisanlar << r.id;
    return d;
}

QString CariFormDegerleri::metin(const QString &anahtar) const {
    const std::optional<Alan> alan = alanBul(anahtar);
    // Reads as this->*(*alan): the inner star opens the optional and ->* applies the member
    // pointer to this object.
    return alan ? this->**alan : QString();
}

CariFormDegerleri CariFormDegerleri::metinle(const QString &anahtar, const QString &deger) const {
    CariFormDegerleri kopya = *this;
    if (const std::optional<Alan> alan = alanBul(anahtar))
        kopya.**alan = deger;
    return kopya;
}

CariHatalar::CariHatalar(std::initializer_list<Satir> satirlar) {
    // Going through koy keeps the class rules for lists written in code too: a repeated key keeps
    // its first place with the last message, and blank messages are dropped.
    for (const Satir &s : satirlar)
        koy(s.first, s.second);
}

CariHatalar CariHatalar::sunucudan(const Json &veri) {
    // Anything but an object under "hatalar", such as a missing value or a list, moves the search
    // to "_kok_hatalar".
    const Json &ic = azAlan(veri, "hatalar");
    const Json kaynak = azM(ic.is_object() ? ic : azAlan(veri, "_kok_hatalar"));
    CariHatalar h;
    for (auto it = kaynak.begin(); it != kaynak.end(); ++it)
        h.koy(QString::fromStdString(it.key()), crS(it.value()));
    return h;
}

bool CariHatalar::var(const QString &anahtar) const {
    return std::any_of(satirlar_.cbegin(), satirlar_.cend(),
                       [&](const Satir &s) { return s.first == anahtar; });
}

QString CariHatalar::deger(const QString &anahtar) const {
    for (const Satir &s : satirlar_)
        if (s.first == anahtar)
            return s.second;
    return {};
}

QStringList CariHatalar::anahtarlar() const {
    QStringList l;
    for (const Satir &s : satirlar_)
        l << s.first;
    return l;
}

void CariHatalar::koy(const QString &anahtar, const QString &mesaj) {
    // A blank message is never stored, so an entry in the list means there is something to show.
    // Writing a blank one over a present key clears that error.
    if (mesaj.trimmed().isEmpty()) {
        sil(anahtar);
        return;
    }
    // Overwriting in place keeps one entry per key and leaves the order of first finding as it
    // was.
    for (Satir &s : satirlar_)
        if (s.first == anahtar) {
            s.second = mesaj;
            return;
        }
    satirlar_.append({anahtar, mesaj});
}

bool CariHatalar::sil(const QString &anahtar) {
    return satirlar_.removeIf([&](const Satir &s) { return s.first == anahtar; }) > 0;
}

// Both sides of a comparison pass through here, so differences that cleaning removes never reach
// the save body. The keys are written one by one in a fixed order; a new form field needs its line
// here to be saved or noticed as changed.
Json cariAnlik(const CariFormDegerleri &d) {
    Json a = Json::object();
    a["cari_tipi"] = cariTipNormal(d.tip).toStdString();
    a["baslik"] = u8(d.baslik);
    a["unvan"] = u8(d.unvan);
    a["adi_soyadi"] = u8(d.adiSoyadi);
    // Only the digits count: "123 456 7890" and "1234567890" give the same value.
    a["vergi_no"] = yalnizRakam(d.vergiNo).toStdString();
    a["vergi_dairesi"] = u8(d.vergiDairesi);
    a["cari_kodu"] = u8(d.cariKodu);
    a["resim"] = u8(d.resim);
    a["yetkili_adi"] = u8(d.yetkiliAdi);
    a["email"] = u8(d.email);
    a["telefon"] = u8(d.telefon);
    a["telefon2"] = u8(d.telefon2);
    a["sabit_telefon"] = u8(d.sabitTelefon);
    a["faks"] = u8(d.faks);
    a["diger_iletisim"] = u8(d.digerIletisim);
    a["website"] = u8(d.website);
    a["adres"] = u8(d.adres);
    a["sevk_adresi"] = u8(d.sevkAdresi);
    a["ilce"] = u8(d.ilce);
    a["sehir"] = u8(d.sehir);
    a["ulke"] = u8(d.ulke);
    a["posta_kodu"] = u8(d.postaKodu);
    a["vergiden_muaf"] = d.vergidenMuaf;
    a["para_birimi"] = paraBirimiNormal(d.paraBirimi).toStdString();
    a["risk_limiti"] = tutar(d.riskLimiti, cariTutarKurali());
    a["acilis_bakiyesi"] = tutar(d.acilisBakiyesi, cariTutarKurali(true));
    // A readable term is written as an integer. Otherwise the trimmed text stands in, so an edit
    // from "30" to "abc" is still seen as a change.
    if (const std::optional<qint64> gun = tamSayi(d.vadeGun))
        a["vade_gun"] = *gun;
    else
        a["vade_gun"] = u8(d.vadeGun);
    a["sabit_iskonto"] = tutar(d.sabitIskonto, cariOranKurali());
    a["siniflandirma_1"] = siniflandirma(d.siniflandirma1);
    a["siniflandirma_2"] = siniflandirma(d.siniflandirma2);
    a["notlar"] = u8(d.notlar);

    // Rows that report bos() are left out of all three groups, so adding a card and leaving it
    // blank neither changes the form nor sends an empty record.
    Json bankalar = Json::array();
    for (const CariBanka &b : d.bankalar)
        if (!b.bos())
            bankalar.push_back(b.toJson());
    a["bankalar"] = std::move(bankalar);
    Json kisiler = Json::array();
    for (const CariIletisimKisisi &k : d.iletisimKisileri)
        if (!k.bos())
            kisiler.push_back(k.toJson());
    a["iletisim_kisileri"] = std::move(kisiler);
    Json subeler = Json::array();
    for (const CariSube &s : d.subeler)
        if (!s.bos())
            subeler.push_back(s.toJson());
    a["subeler"] = std::move(subeler);

    // The chosen users are treated as a set: 7, 3, 7, 0 becomes 3, 7. Choosing the same people in
    // another order is therefore no change.
    QList<qint64> idler;
    for (qint64 id : d.yetkiliCalisanlar)
        if (id > 0)
            idler << id;
    std::sort(idler.begin(), idler.end());
    // std::unique removes only neighbouring duplicates, so the sort above has to come first.
    idler.erase(std::unique(idler.begin(), idler.end()), idler.end());
    Json calisanlar = Json::array();
    for (qint64 id : idler)
        calisanlar.push_back(id);
    a["yetkili_calisanlar"] = std::move(calisanlar);
    return a;
}

Json cariKayitGovdesi(const CariFormDegerleri &degerler, const std::optional<CariFormDegerleri> &ilk) {
    const Json simdi = cariAnlik(degerler);
    Json govde = Json::object();
    if (!ilk) {
        govde = simdi;
    } else {
        const Json once = cariAnlik(*ilk);
        // A changed key is sent with its whole new value: editing one IBAN sends the full
        // "bankalar" array. Retyping a term of "30" as "30,0" sends nothing, since both are read
        // as 30.
        for (auto it = simdi.begin(); it != simdi.end(); ++it) {
            const auto eski = once.find(it.key());
            if (eski == once.end() || !esit(it.value(), *eski))
                govde[it.key()] = it.value();
        }
    }
    // Added after the comparison, so "ad" appears exactly when "baslik" is being sent and cannot
    // make an unchanged edit look changed.
    if (govde.contains("baslik"))
        govde["ad"] = govde["baslik"];
    return govde;
}

bool cariFormDegisti(const CariFormDegerleri &degerler, const std::optional<CariFormDegerleri> &ilk) {
    // Without initial values the body is the full snapshot, which is never empty, so a new form
    // counts as changed even before anything is typed.
    return !cariKayitGovdesi(degerler, ilk).empty();
}

CariHatalar cariFormDogrula(const CariFormDegerleri &d, const std::optional<CariFormDegerleri> &ilk) {
    CariHatalar h;
    if (d.baslik.trimmed().isEmpty())
        h.koy(QStringLiteral("baslik"), QStringLiteral("Kısa isim / firma adı zorunludur."));

    // Comparing digits only means that regrouping a stored number does not trigger the length
    // check. An empty number is accepted; otherwise 10 or 11 digits are needed.
    const QString vkn = yalnizRakam(d.vergiNo);
    if (!ilk || vkn != yalnizRakam(ilk->vergiNo)) {
        if (vkn.size() != 0 && vkn.size() != 10 && vkn.size() != 11)
            h.koy(QStringLiteral("vergi_no"), QStringLiteral("VKN/TCKN 10 veya 11 hane olmalıdır."));
    }

    // Checked only when it is new or differs from the initial text after trimming, and an empty
    // address is allowed.
    const QString posta = d.email.trimmed();
    if ((!ilk || posta != ilk->email.trimmed()) && !posta.isEmpty() && !eposta(posta))
        h.koy(QStringLiteral("email"), QStringLiteral("Geçerli bir e-posta adresi girin."));

    // A minus is refused with its own sentence, before the range's.
    if (const std::optional<double> risk = cariSayiOku(d.riskLimiti, cariTutarKurali(true));
        risk && *risk < 0)
        h.koy(QStringLiteral("risk_limiti"), QStringLiteral("Risk limiti eksi olamaz."));
    else if (const std::optional<QString> hata = dpxSayiHatasi(d.riskLimiti, cariTutarKurali()))
        h.koy(QStringLiteral("risk_limiti"), *hata);

    // Read with the signed rule, so an opening balance of -250 is allowed where the risk limit
    // would refuse it.
    if (const std::optional<QString> hata = dpxSayiHatasi(d.acilisBakiyesi, cariTutarKurali(true)))
        h.koy(QStringLiteral("acilis_bakiyesi"), *hata);

    // An empty term counts as 0 and passes. Text such as "1,5" gives none and a minus is below 0,
    // and both get this one message.
    if (const std::optional<qint64> gun = tamSayi(d.vadeGun); !gun || *gun < 0)
        h.koy(QStringLiteral("vade_gun"), QStringLiteral("Vade 0 ya da daha büyük bir tam sayı olmalıdır."));

    if (const std::optional<QString> hata = dpxSayiHatasi(d.sabitIskonto, cariOranKurali()))
        h.koy(QStringLiteral("sabit_iskonto"), *hata);
    return h;
}

DpxSayiKurali cariTutarKurali(bool eksi) {
    DpxSayiKurali k;
    // A point is set to be read as a decimal point here and in cariOranKurali, so amounts and
    // rates are typed alike.
    k.nokta = DpxNokta::ondalik;
    if (eksi)
        k.enAz = -1e12;
    return k;
}

DpxSayiKurali cariVadeKurali() {
    DpxSayiKurali k = DpxSayiKurali::miktar(0, QStringLiteral("gün"), 100000);
    // Lets "2,0" through and still refuses "2,5". tamSayi builds on this rule, so loosening it
    // would also change what the snapshot rounds.
    k.fazlaOndalik = DpxFazlaOndalik::sifirsa;
    return k;
}

DpxSayiKurali cariOranKurali() {
    DpxSayiKurali k = DpxSayiKurali::oran();
    k.nokta = DpxNokta::ondalik;
    return k;
}

// Callers can tell an unreadable text (none) from an empty one (0). tutar relies on that to keep
// the unreadable text.
std::optional<double> cariSayiOku(const QString &metin, const DpxSayiKurali &kural) {
    const DpxSayiOkumasi o = dpxSayiCoz(metin, kural);
    if (o.bos())
        return 0.0;
    return o.sayi();
}

std::optional<QString> cariAlanHatasi(const CariHatalar &hatalar, const QString &formAnahtari) {
    // The first key with a message wins, so for risk_limiti a message under its own name hides one
    // under "kredi_limiti".
    for (const QString &anahtar : sunucuAnahtarlari(formAnahtari))
        if (const QString m = hatalar.deger(anahtar); !m.trimmed().isEmpty())
            return m;
    return std::nullopt;
}

int cariAlanSekmesi(const QString &hataAnahtari) {
    // Lists the heads of the tabs other than "Kimlik", in both the form's and the server's
    // spelling. A field missing here has its errors counted on "Kimlik", so a new field on another
    // tab must be added together with its aliases.
    static const QHash<QString, int> kBaslar = [] {
        QHash<QString, int> h;
        for (const char *a :
             {"yetkili_adi", "yetkili_kisi", "email", "eposta", "telefon", "cep_telefonu", "telefon2",
              "cep_telefonu_2", "sabit_telefon", "faks", "diger_iletisim", "website", "adres", "sevk_adresi",
              "ilce", "sehir", "ulke", "posta_kodu", "iletisim_kisileri"})
            h.insert(QString::fromLatin1(a), cari_sekme::iletisim);
        for (const char *a :
             {"vergiden_muaf", "bankalar", "banka_adi", "iban", "para_birimi", "risk_limiti", "kredi_limiti",
              "acik_hesap_risk_limiti", "vade_gun", "sabit_iskonto", "acilis_bakiyesi"})
            h.insert(QString::fromLatin1(a), cari_sekme::cari);
        for (const char *a : {"siniflandirma_1", "siniflandirma_2", "notlar"})
            h.insert(QString::fromLatin1(a), cari_sekme::siniflandirma);
        h.insert(QStringLiteral("yetkili_calisanlar"), cari_sekme::yetkiler);
        h.insert(QStringLiteral("subeler"), cari_sekme::subeler);
        return h;
    }();
    // Cuts at whichever separator comes first: in "bankalar[0].iban" the "[" is at 8 and the "."
    // at 11, so the head is "bankalar". Without a separator the whole key is the head.
    qsizetype son = hataAnahtari.size();
    for (QChar ayirici : {QChar(u'.'), QChar(u'[')})
        if (const qsizetype i = hataAnahtari.indexOf(ayirici); i >= 0)
            son = std::min(son, i);
    return kBaslar.value(hataAnahtari.left(son).trimmed(), cari_sekme::kimlik);
}

QMap<int, int> cariSekmeHatalari(const CariHatalar &hatalar) {
    QMap<int, int> sayilar;
    for (const CariHatalar::Satir &s : hatalar)
        ++sayilar[cariAlanSekmesi(s.first)];
    return sayilar;
}

QStringList cariDiziHatalari(const CariHatalar &hatalar, const QString &onek, const QString &etiket) {
    // Captures the row number directly after the first separator, so "bankalar.0.iban" and
    // "bankalar[0].iban" both give 0, shown as row 1.
    static const QRegularExpression kSira(QStringLiteral("^\\w+[.\\[](\\d+)"));
    QStringList satirlar;
    for (const CariHatalar::Satir &s : hatalar) {
        // This is a plain prefix test, so onek has to be specific enough for one group: "banka"
        // would take "banka_adi" as well as "bankalar.0.iban".
        if (!s.first.startsWith(onek))
            continue;
        const QRegularExpressionMatch m = kSira.match(s.first);
        bool tamam = false;
        const qint64 sira = m.hasMatch() ? m.captured(1).toLongLong(&tamam) : 0;
        // A number too large for qint64 clears tamam, and the largest value is excluded because
        // adding 1 would overflow. Both cases fall back to the bare message.
        if (tamam && sira < std::numeric_limits<qint64>::max())
            satirlar << etiket + u' ' + QString::number(sira + 1) + QStringLiteral(": ") + s.second;
        else
            satirlar << s.second;
    }
    return satirlar;
}

} // namespace tarvix
