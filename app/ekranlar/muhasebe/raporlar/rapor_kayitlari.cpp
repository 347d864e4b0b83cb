/*
 * Reads the blocks the report answers have in common and derives what the server left out. The
 * block readers look values up under alternative key names; totals that were not sent are computed
 * from the ones that were, so the order of the assignments matters. The month code from rpAyKodu
 * identifies a monthly row, and rpAyNo and rpCokYilli take such codes apart again.
 */
#include "app/ekranlar/muhasebe/raporlar/rapor_kayitlari.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"

#include <QRegularExpression>
#include <QSet>

namespace tarvix {

namespace {

// The elements of a list, or an object's values in order; nothing for anything else.
QList<Json> ogeler(const Json &v) {
    QList<Json> l;
    if (v.is_array() || v.is_object())
        for (const Json &e : v)
            l.append(e);
    return l;
}

// Folds the server's level names into three: "Danger" gives "hata", "INFO" gives "bilgi", and an
// unknown or empty level gives "uyari".
QString seviye(const QString &ham) {
    const QString t = ham.toLower();
    if (t == u"bilgi" || t == u"info")
        return QStringLiteral("bilgi");
    if (t == u"hata" || t == u"error" || t == u"danger" || t == u"kritik")
        return QStringLiteral("hata");
    return QStringLiteral("uyari");
}

// The keys' amount when one of them is given, else the derived default.
double verilmisseD(const Json &m, RpAnahtarlar anahtarlar, double yoksa) {
    // The choice rests on rpVar, not on the amount, so a total read as 0 is not in itself taken
    // for a missing one.
    return rpVar(m, anahtarlar) ? rpD(m, anahtarlar) : yoksa;
}

} // namespace

RpUyari RpUyari::json(const Json &v) {
    // A plain-text warning has no code and keeps the default level "uyari".
    if (!v.is_object())
        return {.kod = {}, .metin = crS(v)};
    return {.kod = rpS(v, {"kod", "code", "anahtar"}),
            .metin = rpS(v, {"mesaj", "metin", "message", "aciklama"}),
            .tur = seviye(rpS(v, {"tur", "seviye", "level", "tip"}))};
}

bool RpUyari::acilisIle() const {
    if (kod.contains(u"acilis") || kod.contains(u"devir"))
        return true;
    // A code that names neither word settles the matter, even if the text speaks of the opening;
    // the wording counts only for warnings without a code.
    if (!kod.isEmpty())
        return false;
    const QString m = crKucuk(metin);
    // Both parts are needed: the word for the opening and one that says it is not defined.
    return m.contains(u"açılış") && (m.contains(u"tanımsız") || m.contains(u"tanımlı değil"));
}

QList<RpUyari> rpUyarilar(const Json &v) {
    QList<RpUyari> l;
    for (const Json &e : ogeler(v))
        if (RpUyari u = RpUyari::json(e); !u.metin.isEmpty())
            l.append(std::move(u));
    return l;
}

QStringList rpMetinler(const Json &v) {
    QStringList l;
    for (const Json &e : ogeler(v)) {
        // Points at the chosen value instead of copying it. Only a missing or null "mesaj" falls
        // back to "metin"; a "mesaj" that is an empty string is still chosen, and the element is
        // then dropped.
        const Json *kaynak = &e;
        if (e.is_object()) {
            const Json &mesaj = azAlan(e, "mesaj");
            kaynak = mesaj.is_null() ? &azAlan(e, "metin") : &mesaj;
        }
        if (const QString t = crS(*kaynak); !t.isEmpty())
            l.append(t);
    }
    return l;
}

RpKapsamDisi RpKapsamDisi::json(const Json &v) {
    RpKapsamDisi k;
    if (!v.is_object())
        return k;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const Json m = azM(it.value());
        const qint64 adet = rpI(m, {"adet", "sayi"});
        // Kinds with no invoices are skipped together with their amount. The entries kept all
        // count at least one, so adet() is zero exactly when the list is empty, which bos() and
        // metin() rely on.
        if (adet < 1)
            continue;
        k.kalemler.append({QString::fromStdString(it.key()), adet, rpD(m, {"brut", "tutar", "toplam"})});
    }
    return k;
}

qint64 RpKapsamDisi::adet() const {
    qint64 n = 0;
    for (const Kalem &k : kalemler)
        n += k.adet;
    return n;
}

QString rpKapsamTuruEtiketi(const QString &tur) {
    if (tur == u"iptal")
        return QStringLiteral("iptal");
    if (tur == u"red")
        return QStringLiteral("reddedilen");
    if (tur == u"duzenlenmemis")
        return QStringLiteral("taslak/kuyrukta");
    if (tur == u"hata")
        return QStringLiteral("hatalı");
    if (tur == u"ic_red")
        return QStringLiteral("iç onayda reddedilen");
    // The server's key for foreign-currency invoices, in its Turkish spelling.
    if (tur == u"doviz")
        return QStringLiteral("döviz");
    return tur;
}

QString RpKapsamDisi::metin() const {
    const qint64 n = adet();
    if (n == 0)
        return {};
    QStringList parcalar;
    for (const Kalem &k : kalemler)
        parcalar << QString::number(k.adet) + u' ' + rpKapsamTuruEtiketi(k.tur);
    return rpAdet(n) + QStringLiteral(" fatura toplamlara girmedi: ") + parcalar.join(QStringLiteral(", ")) +
           u'.';
}

RpFaturaToplami RpFaturaToplami::json(const Json &m) {
    RpFaturaToplami t{.adet = rpI(m, {"adet", "sayi", "count"}),
                      .matrah = rpD(m, {"matrah", "kdv_haric", "tax_excluded", "net"}),
                      .kdv = rpD(m, {"kdv", "tax", "kdv_tutari"})};
    // Runs after the net amount and VAT are read, since they form the default: 100 net and 20 VAT
    // give 120 gross when no gross was sent.
    t.brut = verilmisseD(m, {"brut", "toplam", "kdv_dahil", "total"}, t.matrah + t.kdv);
    return t;
}

RpGelirGider RpGelirGider::json(const Json &m) {
    // A side that is missing from the answer becomes all zeros, so the differences below can still
    // be computed.
    const auto toplam = [&](RpAnahtarlar a) {
        const Json *v = rpAl(m, a);
        return v ? RpFaturaToplami::json(azM(*v)) : RpFaturaToplami{};
    };
    RpGelirGider g{.gelir = toplam({"gelir", "giden", "satis"}), .gider = toplam({"gider", "gelen", "alis"})};
    // The defaults need both sides filled first. Income of 1000 against an expense of 1200 gives
    // -200; the sign is kept.
    g.farkMatrah = verilmisseD(m, {"fark_matrah", "net_matrah"}, g.gelir.matrah - g.gider.matrah);
    g.farkBrut = verilmisseD(m, {"fark_brut", "net_brut"}, g.gelir.brut - g.gider.brut);
    g.aktifCari = rpI(m, {"aktif_cari", "cari_sayisi", "cari"});
    return g;
}

RpDonemYanki RpDonemYanki::json(const Json &m) {
    return {.baslangic = rpS(m, {"baslangic", "bas", "start"}),
            .bitis = rpS(m, {"bitis", "bit", "end"}),
            .varsayilan = crB(azAlan(m, "varsayilan")),
            .notlar = rpMetinler(azAlan(m, "notlar"))};
}

RpAylik RpAylik::json(const Json &m) {
    RpAylik a{.kod = rpAyKodu(m),
              .gelirMatrah = rpD(m, {"gelir_matrah", "gelir"}),
              .giderMatrah = rpD(m, {"gider_matrah", "gider"})};
    // A missing gross amount falls back to the net one, not to zero. With only "gelir" 500 and
    // "gider" 300 sent, the gross figures are 500 and 300 and the net result is 200.
    a.gelirBrut = verilmisseD(m, {"gelir_brut"}, a.gelirMatrah);
    a.giderBrut = verilmisseD(m, {"gider_brut"}, a.giderMatrah);
    a.netMatrah = verilmisseD(m, {"net_matrah", "net"}, a.gelirMatrah - a.giderMatrah);
    return a;
}

QList<RpAylik> rpAylikListe(const Json &v) {
    QList<RpAylik> l;
    for (const Json &m : crL(v))
        if (RpAylik a = RpAylik::json(m); !a.kod.isEmpty())
            l.append(std::move(a));
    return l;
}

QString rpAyKodu(const Json &satir, int yil) {
    static const QRegularExpression kTam(QStringLiteral(R"(^\d{4}-\d{2}$)"));
    static const QRegularExpression kBas(QStringLiteral(R"(^\d{4}-\d{2})"));
    // These keys are accepted only as a complete year-month code; anything else, a full date
    // included, moves on to "ay".
    if (const QString k = rpS(satir, {"ay_kodu", "donem"}); kTam.match(k).hasMatch())
        return k;
    const QString ay = azS(azAlan(satir, "ay"));
    // A date is cut to its month: "2025-03-15" gives "2025-03".
    if (kBas.match(ay).hasMatch())
        return ay.left(7);
    bool tamam = false;
    const int no = ay.trimmed().toInt(&tamam);
    // A bare month needs a year to become a code: 3 with 2025 gives "2025-03", while with the
    // default year 0 it stays "3".
    if (tamam && no >= 1 && no <= 12 && yil > 0)
        return QStringLiteral("%1-%2").arg(yil).arg(no, 2, 10, QChar(u'0'));
    return ay;
}

// Returns 0 when there is no valid month: "2025-03" gives 3, "2025-13" and "2025" give 0.
int rpAyNo(const QString &kod) {
    const QStringList p = kod.split(u'-');
    if (p.size() < 2)
        return 0;
    bool tamam = false;
    const int n = p.at(1).toInt(&tamam);
    return tamam && n >= 1 && n <= 12 ? n : 0;
}

bool rpCokYilli(const QStringList &kodlar) {
    QSet<QString> yillar;
    // The set collapses repeated years, so "2024-12" with "2025-01" spans two years, but "2025-01"
    // with "2025-02" only one.
    for (const QString &k : kodlar)
        yillar.insert(k.section(u'-', 0, 0));
    return yillar.size() > 1;
}

} // namespace tarvix
