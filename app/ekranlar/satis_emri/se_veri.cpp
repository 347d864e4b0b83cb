/*
 * Turns the server's JSON into the sales-order records and holds the rules for preparing and
 * returning goods. Reading is lenient: a missing text becomes empty, and a missing or unreadable
 * number becomes 0. The scan and the two quantity builders work on the lines together with the raw
 * texts of their fields, read through seGirilenMiktar, and return new values or a message. They
 * touch neither widgets nor the server, so the caller applies what they return.
 */
#include "app/ekranlar/satis_emri/se_veri.h"

#include "app/core/tema.h"
#include "app/kit/dpx_sayi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QRegularExpression>

#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// A plain decimal number: an optional sign, digits with at most one "." among them. No exponent,
// no "inf" or "nan", no group separators: what the server or a user wrote as a quantity.
std::optional<double> duzOndalik(const QString &metin) {
    // "12.", ".5" and "-3" match; "1,5", "1e3" and a lone "." do not.
    static const QRegularExpression kSayi(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!kSayi.match(metin).hasMatch())
        return std::nullopt;
    bool tamam = false;
    const double d = metin.toDouble(&tamam);
    // A very long run of digits matches the pattern and can still exceed what a double holds, so
    // the match alone is not enough.
    return tamam && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

// One lasting null value, so that al can return a reference even when it finds nothing.
const Json &bosJson() {
    static const Json kBos;
    return kBos;
}

Json harita(const Json &v) {
    return v.is_object() ? v : Json::object();
}

QList<Json> nesneler(const Json &v) {
    return azL(v);
}

// Only a JSON true counts: the number 1 and the text "true" both give false.
bool jsonDogru(const Json &v) {
    return v.is_boolean() && v.get<bool>();
}

} // namespace

namespace se {

// The result refers into v, so v has to outlive it. Asking a missing field for a key gives null
// again, never an error.
const Json &al(const Json &v, const char *anahtar) {
    if (!v.is_object())
        return bosJson();
    const auto it = v.find(anahtar);
    return it == v.end() ? bosJson() : *it;
}

QString metin(const Json &v) {
    if (v.is_null())
        return {};
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    if (v.is_number_unsigned())
        return QString::number(v.get<quint64>());
    // Fifteen significant digits keep 0.1 as "0.1", and 3.0 comes out as "3".
    if (v.is_number_float())
        return QString::number(v.get<double>(), 'g', 15);
    return QString::fromStdString(v.dump());
}

qint64 tam(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_number_unsigned())
        return qint64(v.get<quint64>());
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The range is tested before the cast because converting a double that does not fit a
        // qint64 is undefined. The fraction is cut, not rounded: 2.9 gives 2 and -2.9 gives -2.
        return std::isfinite(d) && std::fabs(d) < 9.2e18 ? qint64(std::trunc(d)) : 0;
    }
    bool tamam = false;
    // Text and whatever is left go through here: " 42 " gives 42, while "4.5" and null give 0.
    const qint64 n = metin(v).trimmed().toLongLong(&tamam);
    return tamam ? n : 0;
}

double ondalik(const Json &v) {
    if (v.is_number())
        return v.get<double>();
    // Text is accepted with a decimal point only: "2.50" gives 2.5, "2,50" gives 0.
    return duzOndalik(metin(v).trimmed()).value_or(0);
}

} // namespace se

double seGirilenMiktar(const QString &metin) {
    // The kit's one reader; the point before one or two digits stays the decimal point, as the
    // preparation has always read "2.5".
    DpxSayiKurali kural = DpxSayiKurali::miktar(4);
    kural.nokta = DpxNokta::ondalik;
    // Unreadable text counts as 0, so callers can't tell it from a typed 0. In seHedefler that
    // makes the line's target 0.
    return dpxSayiOku(metin, kural).value_or(0);
}

QString seAdet(double deger) {
    if (!std::isfinite(deger))
        return QStringLiteral("0");
    if (deger == std::trunc(deger))
        return QString::number(deger, 'f', 0);
    // Two decimals at most, without trailing zeros: 2.5 becomes "2,5" and 0.126 becomes "0,13".
    // 2.999 rounds to "3.00", loses its zeros and then the point left at the end.
    QString m = QString::number(deger, 'f', 2);
    while (m.endsWith(u'0'))
        m.chop(1);
    if (m.endsWith(u'.'))
        m.chop(1);
    m.replace(u'.', u',');
    // A small negative such as -0.001 rounds to "-0.00" and is trimmed to "-0", which is shown as
    // plain 0.
    return m == u"-0" ? QStringLiteral("0") : m;
}

// The text is rearranged, not read as a point in time: seconds or a zone after the minutes are
// dropped without conversion, and text of another form comes back unchanged.
QString seTarih(const QString &metin) {
    static const QRegularExpression kTarih(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})[ T](\\d{2}):(\\d{2})"));
    const QRegularExpressionMatch m = kTarih.match(metin);
    if (!m.hasMatch())
        return metin;
    return m.captured(3) + u'.' + m.captured(2) + u'.' + m.captured(1) + u' ' + m.captured(4) + u':' +
           m.captured(5);
}

std::pair<QColor, QColor> seDurumRenk(const QString &durum) {
    const auto c = [](QRgb a, QRgb b) {
        return std::pair<QColor, QColor>(QColor::fromRgba(a), QColor::fromRgba(b));
    };
    if (durum == u"depo_bekliyor")
        return c(P::turuncu50, P::turuncu700);
    if (durum == u"hazirlaniyor")
        return c(P::mavi50, P::mavi700);
    if (durum == u"fatura_bekliyor")
        return c(P::mor50, P::mor700);
    if (durum == u"faturalandi")
        return c(P::yesil50, P::yesil700);
    if (durum == u"iptal")
        return c(P::kirmizi50, P::kirmizi600);
    return c(P::gri50, P::gri400);
}

QString seOlayEtiketi(const QString &olay) {
    static const QHash<QString, QString> kEtiketler = {
        {QStringLiteral("olusturuldu"), QStringLiteral("Emir oluşturuldu")},
        {QStringLiteral("rezerve"), QStringLiteral("Rezerve edildi")},
        {QStringLiteral("hazirlandi"), QStringLiteral("Hazırlandı")},
        {QStringLiteral("iptal"), QStringLiteral("İptal edildi")},
        {QStringLiteral("iade"), QStringLiteral("İade alındı")},
        {QStringLiteral("faturalandi"), QStringLiteral("Faturalandı")},
    };
    // An event code without a label is shown as the code itself.
    return kEtiketler.value(olay, olay);
}

// ---- records ----

SatisEmri SatisEmri::json(const Json &v) {
    using namespace se;
    SatisEmri e;
    e.id = tam(al(v, "id"));
    e.teklifId = tam(al(v, "teklif_id"));
    e.eFaturaId = tam(al(v, "e_fatura_id"));
    e.satisNo = metin(al(v, "satis_no"));
    e.durum = metin(al(v, "durum"));
    e.durumEtiket = metin(al(v, "durum_etiket"));
    e.musteri = metin(al(v, "musteri"));
    e.teklifNo = metin(al(v, "teklif_no"));
    e.depoAd = metin(al(v, "depo_ad"));
    e.faturaNo = metin(al(v, "fatura_no"));
    e.hazirlandiAt = metin(al(v, "hazirlandi_at"));
    e.toplam = ondalik(al(v, "toplam"));
    e.rezerve = ondalik(al(v, "rezerve"));
    e.hazirlanan = ondalik(al(v, "hazirlanan"));
    e.iptalAdet = ondalik(al(v, "iptal_adet"));
    return e;
}

SatisEmriListesi SatisEmriListesi::json(const Json &v) {
    SatisEmriListesi l;
    for (const Json &e : nesneler(se::al(v, "emirler")))
        l.emirler.append(SatisEmri::json(e));
    // Kept in a local because begin and end in the loop must belong to the same object.
    const Json sayilar = harita(se::al(v, "sayilar"));
    for (auto it = sayilar.begin(); it != sayilar.end(); ++it)
        l.sayilar.insert(QString::fromStdString(it.key()), se::tam(it.value()));
    // Both flags stay off unless the server sends true; without kesebilir the queue draws no
    // action for a waiting order.
    l.eFaturaAktif = jsonDogru(se::al(v, "e_fatura_aktif"));
    l.kesebilir = jsonDogru(se::al(v, "kesebilir"));
    return l;
}

// A status without a count adds 0. With 3 orders in "depo_bekliyor" and 2 in "hazirlaniyor", the
// tab that names both shows 5.
qint64 SatisEmriListesi::say(const QStringList &durumlar) const {
    qint64 n = 0;
    for (const QString &d : durumlar)
        n += sayilar.value(d, 0);
    return n;
}

SatisEmriKalemi SatisEmriKalemi::json(const Json &v) {
    using namespace se;
    SatisEmriKalemi k;
    k.id = tam(al(v, "id"));
    k.urunAdi = metin(al(v, "urun_adi"));
    k.urunKodu = metin(al(v, "urun_kodu"));
    k.barkod = metin(al(v, "barkod"));
    k.birim = metin(al(v, "birim"));
    // Only an explicit false makes a line untracked.
    const Json &takipli = al(v, "takipli");
    k.takipli = !(takipli.is_boolean() && !takipli.get<bool>());
    k.miktar = ondalik(al(v, "miktar"));
    k.rezerve = ondalik(al(v, "rezerve"));
    k.hazirlanan = ondalik(al(v, "hazirlanan"));
    k.iptal = ondalik(al(v, "iptal"));
    k.iade = ondalik(al(v, "iade"));
    k.eksik = ondalik(al(v, "eksik"));
    k.mevcut = ondalik(al(v, "mevcut"));
    return k;
}

SatisEmriOlayi SatisEmriOlayi::json(const Json &v) {
    using namespace se;
    SatisEmriOlayi o;
    o.olay = metin(al(v, "olay"));
    o.urunAdi = metin(al(v, "urun_adi"));
    o.kisi = metin(al(v, "kisi"));
    o.aciklama = metin(al(v, "aciklama"));
    o.createdAt = metin(al(v, "created_at"));
    const Json &miktar = al(v, "miktar");
    // An event without a quantity keeps miktar unset, which stays distinct from a quantity of 0.
    if (!miktar.is_null())
        o.miktar = ondalik(miktar);
    return o;
}

SatisEmriDetay SatisEmriDetay::json(const Json &v) {
    SatisEmriDetay d;
    d.emir = SatisEmri::json(harita(se::al(v, "emir")));
    for (const Json &k : nesneler(se::al(v, "kalemler")))
        d.kalemler.append(SatisEmriKalemi::json(k));
    for (const Json &o : nesneler(se::al(v, "olaylar")))
        d.olaylar.append(SatisEmriOlayi::json(o));
    d.yazabilir = jsonDogru(se::al(v, "yazabilir"));
    return d;
}

// ---- preparation rules ----

SeTarama seTara(const QList<SatisEmriKalemi> &kalemler, const QHash<qint64, QString> &alanlar,
                const QString &kod) {
    // The first matching line with room takes the scan, so two lines of the same product fill one
    // after the other. What counts is the text in the fields, not the saved hazirlanan, so scans
    // not yet saved add up.
    SeTarama t;
    const SatisEmriKalemi *hedef = nullptr;
    const SatisEmriKalemi *ilk = nullptr;
    for (const SatisEmriKalemi &k : kalemler) {
        if (k.barkod != kod && k.urunKodu != kod)
            continue;
        if (!ilk)
            ilk = &k;
        // A field short of its limit by no more than kSeTolerans counts as full, so a rounding
        // remainder does not draw another scan.
        if (seGirilenMiktar(alanlar.value(k.id)) < k.hazirlikSiniri() - kSeTolerans) {
            hedef = &k;
            break;
        }
    }
    if (!ilk) {
        t.mesaj = QStringLiteral("Bu emirde \"") + kod + QStringLiteral("\" yok.");
        return t;
    }
    // Each matching line is full. The first one lends its name to the message, and the test below
    // returns without a new text.
    if (!hedef)
        hedef = ilk;
    t.kalemId = hedef->id;
    const double sinir = hedef->hazirlikSiniri();
    const double deger = seGirilenMiktar(alanlar.value(hedef->id));
    if (deger >= sinir - kSeTolerans) {
        t.mesaj = hedef->urunAdi + QStringLiteral(": üst sınıra ulaşıldı.");
        return t;
    }
    // One scan adds 1 but stops at the limit: with a limit of 2.5, a field at 2 goes to 2.5 and
    // not to 3.
    const double yeni = std::min(deger + 1, sinir);
    t.yeniMetin = seAdet(yeni);
    t.mesaj = hedef->urunAdi + QStringLiteral(": ") + seAdet(yeni) + QStringLiteral(" / ") + seAdet(sinir);
    return t;
}

SeHedefler seHedefler(const QList<SatisEmriKalemi> &kalemler, const QHash<qint64, QString> &alanlar) {
    SeHedefler h;
    for (const SatisEmriKalemi &k : kalemler) {
        const double deger = seGirilenMiktar(alanlar.value(k.id));
        if (deger > k.hazirlikSiniri() + kSeTolerans) {
            h.hata = k.urunAdi + QStringLiteral(": en çok ") + seAdet(k.hazirlikSiniri()) + u' ' + k.birim +
                     QStringLiteral(" hazırlanabilir.");
            // One line over its limit voids the whole result, so the targets gathered from earlier
            // lines are thrown away and no partial set is returned.
            h.hedefler = Json::object();
            return h;
        }
        // Lines at 0 go in too, because the targets are absolute: a field taken from 3 back to 0
        // has to be sent as 0. The id is written as text since JSON object keys are strings.
        h.hedefler[QString::number(k.id).toStdString()] = deger;
    }
    return h;
}

SeIadeAdetleri seIadeAdetleri(const QList<SatisEmriKalemi> &kalemler, const QHash<qint64, QString> &alanlar) {
    SeIadeAdetleri a;
    for (const SatisEmriKalemi &k : kalemler) {
        const double deger = seGirilenMiktar(alanlar.value(k.id));
        if (deger > k.iadeSiniri() + kSeTolerans) {
            a.hata = k.urunAdi + QStringLiteral(": en çok ") + seAdet(k.iadeSiniri()) +
                     QStringLiteral(" iade alınabilir.");
            a.adetler = Json::object();
            return a;
        }
        // A return names amounts, not targets, so a line at 0 is left out.
        if (deger > 0)
            a.adetler[QString::number(k.id).toStdString()] = deger;
    }
    // Reached only when no line is over its limit; with nothing above 0 there is nothing to
    // return, and the message asks for a quantity.
    if (a.adetler.empty())
        a.hata = QStringLiteral("İade adedi girin.");
    return a;
}

} // namespace tarvix
