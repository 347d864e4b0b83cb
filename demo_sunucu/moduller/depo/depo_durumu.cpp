/*
 * Gives the warehouse state its lookups, its code index and its balances, and guards the routes
 * that write to it. A card sits at the same position in kartlar, kartAnahtarlari and
 * dizinliKodlar; kartSirasi leads from its id to that position and kodDizini from an exact code to
 * ids. kartEkle makes them grow together, and anahtarYenile has to run again once a card's name,
 * code or barcodes change. A write passes depoYazma first, which checks the right, raises surum
 * and replays a stored answer before the route's own handler is reached.
 */
#include "demo_sunucu/moduller/depo/depo_durumu.h"

#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/arama_katlama.h"

#include <QDateTime>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace tarvix::demo::depo {

namespace {

// Returns a reference, so the fallback is a static empty object that outlives the call; a missing
// user or "access" entry then reads as an object without keys.
const Json &erisim(const DemoIstek &istek) {
    static const Json kBos = Json::object();
    if (!istek.kullanici.is_object())
        return kBos;
    const auto it = istek.kullanici.find("access");
    return it != istek.kullanici.end() && it->is_object() ? *it : kBos;
}

// Counts only a JSON true; a 1 or the text "true" is taken as false.
bool bayrak(const Json &e, const char *ad) {
    const auto it = e.find(ad);
    return it != e.end() && it->is_boolean() && it->get<bool>();
}

// The pointer leads into the array's own storage, so it must not be kept across a push_back or an
// erase on that list.
Json *idIle(Json &liste, qint64 id) {
    for (Json &oge : liste)
        if (oge.is_object() && dTam(oge.value("id", Json())) == id)
            return &oge;
    return nullptr;
}

// A lower-case UUID of version 4, as the client makes them.
bool islemIdGecerli(const QByteArray &id) {
    // QUuid::fromString also accepts braces and upper case; the length and lower-case tests leave
    // one spelling per id, so one operation cannot end up under two keys.
    const QUuid uuid = QUuid::fromString(QString::fromLatin1(id));
    return !uuid.isNull() && uuid.version() == QUuid::Random && id == id.toLower() && id.size() == 36;
}

} // namespace

// Integers are tested first so that ids keep all their digits; other numbers are printed with
// QString's default of six significant digits. Null, booleans, arrays and objects give an empty
// text.
QString dMetin(const Json &v) {
    if (v.is_string())
        return jsonMetni(v);
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    if (v.is_number())
        return QString::number(v.get<double>());
    return {};
}

double dSayi(const Json &v) {
    if (v.is_number())
        return v.get<double>();
    QString s = dMetin(v).trimmed();
    // Dots are thousands separators only when a comma is present: "1.234,50" becomes 1234.5, while
    // "1234.5" keeps its dot.
    if (s.contains(u','))
        s = s.remove(u'.').replace(u',', u'.');
    bool tamam = false;
    const double d = s.toDouble(&tamam);
    return tamam && std::isfinite(d) ? d : 0;
}

qint64 dTam(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    // A fraction is cut off, so the number 3.9 gives 3, but the text "3.9" is not a whole number
    // and gives 0 below.
    if (v.is_number())
        return qint64(v.get<double>());
    bool tamam = false;
    const qint64 n = dMetin(v).trimmed().toLongLong(&tamam);
    return tamam ? n : 0;
}

// Looks the position up instead of searching; the pointer is valid only until kartlar grows.
Json *DepoDurumu::kart(qint64 id) {
    const auto it = kartSirasi.constFind(id);
    return it == kartSirasi.constEnd() ? nullptr : &kartlar[size_t(*it)];
}

Json *DepoDurumu::depo(qint64 id) {
    return idIle(depolar, id);
}

Json *DepoDurumu::lokasyon(qint64 id) {
    return idIle(lokasyonlar, id);
}

QString DepoDurumu::depoAdi(qint64 id) const {
    for (const Json &d : depolar)
        if (dTam(d.value("id", Json())) == id)
            return dMetin(d.value("ad", Json()));
    return {};
}

void DepoDurumu::kartEkle(Json yeni) {
    const qint64 id = dTam(yeni.value("id", Json()));
    sonKartId = std::max(sonKartId, id);
    // The size before the push is the position the new card will get.
    kartSirasi.insert(id, qsizetype(kartlar.size()));
    kartlar.push_back(std::move(yeni));
    // Both parallel lists need their empty row before anahtarYenile writes to that position.
    kartAnahtarlari.emplace_back();
    dizinliKodlar.emplace_back();
    anahtarYenile(qsizetype(kartlar.size()) - 1);
}

void DepoDurumu::anahtarYenile(qsizetype sira) {
    const Json &k = kartlar[size_t(sira)];
    kartAnahtarlari[size_t(sira)] =
        katla(dMetin(k.value("ad", Json())) + u' ' + dMetin(k.value("kod", Json())) + u' ' +
              dMetin(k.value("barkod", Json())));
    // Filed again under what the card carries now.
    const qint64 id = dTam(k.value("id", Json()));
    // The card itself may no longer carry its old codes, so dizinliKodlar tells where its id must
    // be taken out; lists left empty are dropped from the index.
    for (const QString &eski : dizinliKodlar[size_t(sira)]) {
        QList<qint64> &liste = kodDizini[eski];
        liste.removeAll(id);
        if (liste.isEmpty())
            kodDizini.remove(eski);
    }
    QStringList kodlar;
    // A card whose barcode equals its code is filed once, so a scan does not return it twice.
    const auto ekle = [&kodlar](const QString &kod) {
        if (!kod.isEmpty() && !kodlar.contains(kod))
            kodlar.append(kod);
    };
    ekle(dMetin(k.value("barkod", Json())).trimmed());
    ekle(dMetin(k.value("kod", Json())).trimmed());
    if (const auto ek = k.find("ek_barkodlar"); ek != k.end() && ek->is_array())
        for (const Json &b : *ek)
            ekle(dMetin(b).trimmed());
    for (const QString &kod : kodlar)
        kodDizini[kod].append(id);
    dizinliKodlar[size_t(sira)] = std::move(kodlar);
}

QList<const Json *> DepoDurumu::koduTasiyanlar(const QString &kod) const {
    QList<const Json *> kartlarda;
    const auto it = kodDizini.constFind(kod);
    if (it == kodDizini.constEnd())
        return kartlarda;
    QList<qsizetype> siralar;
    for (const qint64 id : *it)
        if (const auto s = kartSirasi.constFind(id); s != kartSirasi.constEnd())
            siralar.append(*s);
    // Ids stand in the order they were filed, which changes when a card is filed again; sorting
    // the positions restores the catalogue's order.
    std::sort(siralar.begin(), siralar.end());
    for (const qsizetype s : siralar)
        kartlarda.append(&kartlar[size_t(s)]);
    return kartlarda;
}

double DepoDurumu::bakiye(const Json &kart, qint64 depoId) {
    const auto it = kart.find("depolar");
    if (it == kart.end() || !it->is_array())
        return 0;
    for (const Json &b : *it)
        if (dTam(b.value("depo_id", Json())) == depoId)
            return dSayi(b.value("miktar", Json()));
    return 0;
}

void DepoDurumu::bakiyeKoy(Json &kart, qint64 depoId, double miktar) const {
    if (!kart["depolar"].is_array())
        kart["depolar"] = Json::array();
    Json &liste = kart["depolar"];
    bool bulundu = false;
    double toplam = 0;
    // The total is summed after the new amount is written: with rows 5 and 3, setting the second
    // to 4 gives 9.
    for (Json &b : liste) {
        if (dTam(b.value("depo_id", Json())) == depoId) {
            b["miktar"] = miktar;
            bulundu = true;
        }
        toplam += dSayi(b.value("miktar", Json()));
    }
    if (!bulundu) {
        liste.push_back({{"depo_id", depoId}, {"depo_ad", std8(depoAdi(depoId))}, {"miktar", miktar}});
        toplam += miktar;
    }
    // Four decimals remove the noise of binary fractions: 0.1 + 0.2 is stored as 0.3.
    kart["mevcut_miktar"] = std::round(toplam * 10000) / 10000;
}

QString depoSimdi() {
    return demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

bool depoYazabilir(const DemoIstek &istek) {
    const Json &e = erisim(istek);
    // The list of permissions is consulted only for version 2; an absent version reads as 0 and
    // passes here.
    if (e.value("version", 0) != 2 || bayrak(e, "is_owner") || bayrak(e, "is_super_admin"))
        return true;
    const auto it = e.find("permissions");
    if (it == e.end() || !it->is_array())
        return false;
    return std::find(it->begin(), it->end(), Json("depo.edit")) != it->end();
}

// The handler keeps a pointer to d, so the state has to outlive the route.
DemoIsleyici depoYazma(DepoDurumu &d, QString yol, DemoIsleyici isleyici) {
    DepoDurumu *durum = &d;
    return [durum, yol, isleyici](const DemoIstek &istek) {
        if (!depoYazabilir(istek))
            return zarfHata(403, QStringLiteral("Depo kayıtlarını değiştirme yetkiniz yok."),
                            Json{{"code", "DEPO_YETKI"}});
        const QByteArray id = istek.baslik("X-Istek-Kimligi").trimmed();
        // Raised before the handler runs, also for replays and for requests the handler refuses,
        // so a higher number does not prove that a card changed.
        ++durum->surum;
        if (id.isEmpty())
            return isleyici(istek);
        if (!islemIdGecerli(id))
            return zarfHata(422, QStringLiteral("Geçersiz işlem kimliği."));
        // The path is part of the key, so the same id sent to another route is a separate
        // operation; a request without a user id is filed under 0.
        const QString anahtar =
            QString::number(istek.kullaniciId.value_or(0)) + u'|' + yol + u'|' + QString::fromLatin1(id);
        if (const auto it = durum->yazmaYanitlari.constFind(anahtar); it != durum->yazmaYanitlari.constEnd())
            return *it;
        DemoYanit yanit = isleyici(istek);
        // Error answers are stored too: a request corrected after a 422 needs a new operation id
        // to be carried out.
        durum->yazmaYanitlari.insert(anahtar, yanit);
        return yanit;
    };
}

} // namespace tarvix::demo::depo
